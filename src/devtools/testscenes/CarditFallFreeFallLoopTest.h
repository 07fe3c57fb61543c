#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cultivation/cardkit/CardEntity.h"
#include "engine/assets/Layout.h"
#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

struct PlantV3Card;

// The developer scene `fall`: a row of run cards dealt and dropped off the screen, round after round, for as long as
// the loop runs. Stopping lets the round that plays finish first.
class CarditFallFreeFallLoopTest : public Component {
 public:
  static constexpr std::string_view TargetScenePath = "DevScenes/fall";
  static constexpr std::string_view CardTemplatePath = "GamePool/UI/PlantV3Card";

  // After the first scene has loaded: makes the controller when that scene is its own.
  static void SetUpAfterSceneLoad(std::string_view scenePath);
  // The card of round `round`, place `index`.
  static std::shared_ptr<PlantV3Card> TestCard(int round, int index);

  void Toggle();
  bool IsLoopRunning() const { return _isLoopRunning; }
  int RoundIndex() const { return _roundIndex; }

  // Must be set; the set-up gives the shipped one.
  std::shared_ptr<Layout> CardTemplate;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildInterface();
  void RefreshButton();
  void SetStatus(const std::string& text);
  Task<> RunLoopAsync();
  void DealRound(int round);
  Task<> PlayFallAsync();
  void DestroyCards();

  int _cardCount = 7;
  float _cardSpacing = 165;
  float _cardScale = 0.92f;
  float _readyHoldSeconds = 0.45f;
  float _roundIntervalSeconds = 0.3f;

  std::vector<Ref<CardEntity>> _activeCards;
  Ref<Node> _cardRoot;
  Ref<Label> _statusText;
  Ref<Label> _buttonText;
  Ref<Button> _toggleButton;
  Ref<Image> _buttonImage;
  bool _isLoopRunning = false;
  // While the loop's task lives, which may be a round longer than it is asked to run.
  bool _isLoopPlaying = false;
  bool _isDisposed = false;
  int _roundIndex = 0;

  FIELDS_DERIVED(CarditFallFreeFallLoopTest, Component, _cardCount, _cardSpacing, _cardScale, _readyHoldSeconds,
                 _roundIntervalSeconds, CardTemplate)
};

}  // namespace sprout
