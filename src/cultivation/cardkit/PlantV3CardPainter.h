#pragma once

#include <string>
#include <string_view>

#include "cultivation/cardkit/CardPainter.h"
#include "cultivation/engine/records/PlantV3Enums.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// Draws a run card: its back while it lies face down, otherwise its face, a frame in the colours of its suit with its
// rank written on it.
class PlantV3CardPainter : public CardPainter {
 public:
  static constexpr std::string_view CardSpritePathPrefix = "AutoSource/UI/Card/";

  // Draws nothing for data that is no run card.
  void DrawCard(const std::shared_ptr<CardBaseData>& data) override;

  // The frame of the suit; Root's for any value that is no suit.
  static std::string ResolveSuitSpritePath(CardSuit suit);
  // The colour in which the suit's texts are written elsewhere; the painter does not use it.
  static Color ResolveSuitTextColor(CardSuit suit);
  // Gives the image the red, green and blue of the colour, and keeps its own alpha.
  static void SetImageRgb(Image& image, Color targetColor);

 private:
  Ref<Node> faceRoot;
  Ref<Node> backRoot;
  Ref<Image> faceFrameImage;
  Ref<Label> rankText;

  FIELDS_DERIVED(PlantV3CardPainter, CardPainter, (faceRoot, Required), (backRoot, Required),
                 (faceFrameImage, Required), (rankText, Required))
};

}  // namespace sprout
