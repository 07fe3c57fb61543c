#pragma once

#include <memory>
#include <string_view>

#include "cultivation/cardkit/CardEntity.h"
#include "engine/assets/Layout.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "ui/widgets/cards/CardJellyShakeEffect.h"

namespace sprout {

// The developer scene `jelly`: one large run card that wobbles at three strengths, by key (1, 2, 3), or in a loop
// (Space). R builds the card again.
class CarditChandongJellyShakeTestController : public Component {
 public:
  static constexpr std::string_view TargetScenePath = "DevScenes/jelly";
  static constexpr std::string_view CardTemplatePath = "GamePool/UI/PlantV3Card";

  enum class Strength { Weak, Medium, Strong };

  // After the first scene has loaded: makes the controller when that scene is its own.
  static void SetUpAfterSceneLoad(std::string_view scenePath);

  // Stops the loop first.
  void PlayFromKey(Strength strength);
  void ToggleLoop();
  void StartLoop();
  void StopLoop();
  // Stops the loop, makes the card again and lets the loop go on if it ran.
  void Rebuild();

  bool IsLoopRunning() const { return _isLoopRunning; }
  int LoopSequence() const { return _loopSequence; }
  Ref<CardJellyShakeEffect> ShakeEffect() const { return _previewShakeEffect; }

  // Must be set; the set-up gives the shipped one.
  std::shared_ptr<Layout> CardTemplate;
  bool PlayOnCreate = true;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildStage();
  bool SpawnCard();
  bool EnsureCard();
  void DestroyCard();
  void OnFrame();
  void Play(Strength strength);
  Task<> RunLoopAsync(CancellationToken token, int sequence);
  void RemoveUpdater();

  float _cardScale = 1.55f;
  float _presetGapSeconds = 0.22f;
  float _loopIntervalSeconds = 0.75f;

  Ref<Node> _cardRoot;
  Ref<Node> _previewCardObject;
  Ref<CardEntity> _previewCardEntity;
  Ref<CardJellyShakeEffect> _previewShakeEffect;
  std::shared_ptr<CancellationSource> _loopCts;
  bool _isLoopRunning = false;
  bool _isDisposed = false;
  bool _hasRegisteredUpdater = false;
  int _loopSequence = 0;

  FIELDS_DERIVED(CarditChandongJellyShakeTestController, Component, _cardScale, PlayOnCreate, _presetGapSeconds,
                 _loopIntervalSeconds, CardTemplate)
};

}  // namespace sprout
