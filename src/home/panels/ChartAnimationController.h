#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

class BasilTween;
struct ExpoHistoryRecord;

// One bar of the chart: the bar is a filled picture, with its number riding on top and the expo's name below.
struct ChartColumn {
  Ref<Image> BarImage;
  Ref<Label> ValueText;
  Ref<Label> ExpoNameText;

  FIELDS(ChartColumn, BarImage, ValueText, ExpoNameText)
};

// The profile's bar chart of the fans won at the latest star expos, grown bar by bar when the profile opens.
class ChartAnimationController : public Component {
 public:
  // Left to right; the oldest of the shown expos stands leftmost.
  std::vector<ChartColumn> Columns;
  float AnimDuration = 0.5f;

  void PlayChartAnimation();
  // The short name, else the name without "博览会", else the edition as "{0}届".
  static std::vector<std::string> BuildDisplayExpoNames(const std::vector<const ExpoHistoryRecord*>& records);
  // Strictly rising, even where the stored editions repeat or are missing.
  static std::vector<int> BuildDisplayEditions(const std::vector<const ExpoHistoryRecord*>& records);

 protected:
  void OnDestroy() override;

 private:
  void KillTweens();

  std::vector<std::shared_ptr<BasilTween>> _tweens;

  FIELDS_DERIVED(ChartAnimationController, Component, Columns, AnimDuration)
};

}  // namespace sprout
