#pragma once

#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/tween/BasilAnim.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/timed/UIArrow.h"

namespace sprout {

// Celebrates one level gained by a protocol ("GREEN", "BLUE", "RED") or by the laboratory ("Lab"), opened with the
// previous level, the new one and the key. It changes nothing; it can be closed a second after its sequence.
class LevelPanel : public SW_AbstractModule {
 public:
  static constexpr float MinCloseDelaySeconds = 1;

  // What is shown for that key and level: the laboratory from 1 to its cap, a protocol from 0 to its cap.
  int ResolveDisplayLevel(std::string_view key, int level);
  // The headline, then the subtitle and the detail on lines of their own where they are not empty.
  std::string BuildTip(std::string_view key, int previousLevel, int newLevel);

  // For a test that brings its own balance numbers.
  void SetConfigProvider(std::shared_ptr<IPlantV3ConfigProvider> provider) { _configProvider = std::move(provider); }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  void CreateLevelTween();
  void ApplyArt(std::string_view key);
  UpgradePopupCopyConfig ResolveCopy(std::string_view key, int newLevel);
  Task<> PlayOpenSequenceAsync(int version, int newLevel, std::string key);
  Task<> EnableCloseLaterAsync(int version);
  Task<bool> PlayBasilAnimationAsync(Ref<BasilAnimBase> anim, int version);
  Task<bool> PlayLevelTweenAsync(int version);
  bool IsCurrent(int version) const { return version == _openViewVersion && ViewConnector && ViewConnector->IsOpen(); }
  void PlayLevelSound(std::string_view key);

  Ref<Label> levelText;
  // A layout cannot tell this name from LevelImage's, so it is found by its node's name, "Badge".
  Ref<BasilAnimBase> levelImage;
  Ref<BasilAnimBase> levelAnim;
  Ref<BasilAnimBase> TipBg;
  Ref<BasilAnimBase> LightBg;
  Ref<Label> Tip;
  Ref<QButton> QuitBtn;
  Ref<UIArrowEmitter> ArrowEmitter;
  Ref<Image> LevelImage;
  Ref<Image> LevelBg;

  std::shared_ptr<BasilTween> LevelUpTween;
  int _openViewVersion = 0;
  std::shared_ptr<IPlantV3ConfigProvider> _configProvider = std::make_shared<PlantV3ConfigProvider>();

  FIELDS_DERIVED(LevelPanel, SW_AbstractModule, (levelText, Required), levelImage, (levelAnim, Required),
                 (TipBg, Required), (LightBg, Required), (Tip, Required), (QuitBtn, Required), (ArrowEmitter, Required),
                 (LevelImage, Required), (LevelBg, Required))
};

// A screen with nothing to do.
class LevelUpPanel : public SW_AbstractModule {
  FIELDS_DERIVED(LevelUpPanel, SW_AbstractModule)
};

}  // namespace sprout
