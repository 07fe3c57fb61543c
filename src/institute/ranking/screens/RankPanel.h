/*
 * Declares the panel for one rank change, with its widgets and timings filled in through the field
 * list at the end. The public members cover drawing a rank, running the flow and reading its
 * progress, while the private steps are driven by the flash tween.
 */
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/panels/ShareRewardButton.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// Announces one change of the institute's rank: the old badge flashes, and at the flash's peak the new one takes its
// place with a punch. Closable, and shareable, a second after opening.
class RankPanel : public SW_AbstractModule {
 public:
  // Counted from the opening, not from the end of the flash. A flash that outlasts it delays
  // closing further.
  static constexpr float MinCloseDelaySeconds = 1.0f;
  // The flash's value from which the new rank shows.
  static constexpr float PeakValue = 0.95f;

  void SetRankUIState(int rank, int level);
  // Stops a flow already running and starts over. minCloseEnableTime is a moment on the unscaled
  // clock, and openVersion must be the current _openViewVersion, or the buttons stay locked at the
  // end.
  void PlayUpgradeFlow(int newRank, int newLevel, bool isLevelUpOnly, float duration, int openVersion,
                       double minCloseEnableTime, bool isDemotion);
  void OnShareLinkRequest();
  bool IsOpenViewRequestValid(int openVersion) const;

  bool CanClose() const { return _canClose; }
  bool HasReachedPeak() const { return _hasReachedPeak; }
  // Null while the panel is closed, as is FlashTween.
  const std::shared_ptr<Material>& MaterialInstance() const { return _materialInstance; }
  const std::shared_ptr<BasilTween>& FlashTween() const { return flashTween; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  void EnsureMaterialInstance();
  void ResetMaterial();
  void ApplyFlash(float value);
  void RunPeak(int newRank, int newLevel, bool isLevelUpOnly, bool isDemotion);
  Task<> FinishAsync(int openVersion, double minCloseEnableTime);
  void OnClickClose();

  Ref<Button> CloseBtn;
  Ref<ShareRewardButton> ShareRewardBtn;
  Ref<Image> Rank;
  Ref<ClipPlayer> RankFX;
  Ref<Label> RankName;
  Ref<Label> RankLevel;
  Ref<Node> RankInfo;
  Ref<Label> Title;
  std::shared_ptr<Material> rankStencilMaterial;

  float flashDuration = 0.5f;
  float punchScale = 1.25f;
  float punchDuration = 0.35f;
  std::string AnimName = "旋转";
  // Indexed by rank, 0 to 7, so the order matters and the last name belongs to the top rank.
  std::vector<std::string> RankNames = {"青铜", "白银", "黄金", "铂金", "钻石", "超凡", "王者", "宇宙王者"};

  // Stays set but killed after a closing, unlike the two tweens below, which become null.
  std::shared_ptr<BasilTween> LevelUpTween;
  std::shared_ptr<BasilTween> flashTween;
  std::shared_ptr<BasilTween> scaleTween;
  // The panel's own copy of rankStencilMaterial, so the flash leaves the source unchanged.
  std::shared_ptr<Material> _materialInstance;
  bool _canClose = false;
  // Raised on opening and on closing; delayed work keeps the number it started with and stops if
  // it no longer matches.
  int _openViewVersion = 0;
  bool _isDemotionFlow = false;
  bool _hasReachedPeak = false;

  FIELDS_DERIVED(RankPanel, SW_AbstractModule, (CloseBtn, Required), (ShareRewardBtn, Required), (Rank, Required),
                 (RankFX, Required), (RankName, Required), (RankLevel, Required), (RankInfo, Required),
                 (Title, Required), (rankStencilMaterial, Required), flashDuration, punchScale, punchDuration, AnimName,
                 RankNames)
};

}  // namespace sprout
