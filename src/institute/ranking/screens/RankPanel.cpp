/*
 * Plays the announcement of a rank change and holds back closing until it is done. Opening reads
 * the pending change from the institute, draws the old rank and starts a flash; the flash's steps
 * or its completion call RunPeak, which swaps in the new rank, and the completion then runs
 * FinishAsync to reveal the close and share buttons. _openViewVersion ties that delayed work to
 * one opening, since both opening and closing raise it. The material copy lives from opening to
 * closing.
 */
#include "institute/ranking/screens/RankPanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

// Top rank, the one that also shows a level. It has a name of its own but shares badge art with
// rank 6.
constexpr int TopRank = 7;
constexpr std::string_view TintIntensity = "_TintIntensity";
constexpr std::string_view Brightness = "_Brightness";
constexpr std::string_view Saturation = "_Saturation";
constexpr Vec3 One{1, 1, 1};
constexpr Vec3 SwellScale{1.5f, 1.5f, 1};
constexpr float SwellSeconds = 0.3f;

}  // namespace

void RankPanel::OnInitView() {
  UIManagerExtend::AddListener(CloseBtn->Clicked, {this, &RankPanel::OnClickClose}, SeAudio::Gameplay_ShortBtn_02);
  EnsureLevelUpTween();
  EnsureMaterialInstance();
}

// A closing kills it, and a killed tween plays no more, so a later opening makes it again.
void RankPanel::EnsureLevelUpTween() {
  // OnCloseView kills this tween but keeps the pointer, so a test for null alone would leave a
  // dead tween in use.
  if (LevelUpTween && !LevelUpTween->IsKilled()) return;
  auto options = BasilTweenOptions::Create(TweenType::Game, SwellSeconds, Ease::OutQuad);
  options->IsBack = true;
  LevelUpTween =
      BasilTween::Create(Callback<Vec3>(this, [this](Vec3 scale) { RankLevel->GetNode().SetLocalScale(scale); }), One,
                         SwellScale, options);
}

void RankPanel::OnClickClose() {
  // _canClose turns true in FinishAsync, so a click that arrives before then does nothing.
  if (_canClose) CloseView();
}

void RankPanel::EnsureMaterialInstance() {
  // Runs at both init and opening, because closing drops the copy. An existing copy is kept, so
  // the second call does nothing on a first opening.
  if (_materialInstance || !rankStencilMaterial) return;
  // The flash writes shader values, and on a copy they stay away from whatever else draws with
  // rankStencilMaterial.
  _materialInstance = rankStencilMaterial->Copy();
  Rank->SetMaterial(_materialInstance);
}

void RankPanel::ResetMaterial() {
  if (!_materialInstance) return;
  // These are the values ApplyFlash gives for 0, so a reset after the flash makes no visible jump.
  _materialInstance->SetFloat(Brightness, 1);
  _materialInstance->SetFloat(Saturation, 1);
  _materialInstance->SetFloat(TintIntensity, 0);
}

void RankPanel::OnOpenView(const SW_ViewData&) {
  EnsureLevelUpTween();
  EnsureMaterialInstance();
  const int version = ++_openViewVersion;
  // Taken before the setup, so the closing delay counts from the start of the opening and the
  // flash runs within it.
  const double openedAt = Time::Unscaled();

  _canClose = false;
  CloseBtn->GetNode().SetActive(false);
  CloseBtn->SetInteractable(false);

  ShareRewardBtn->Initialize(this);
  ShareRewardBtn->SetLockButtons({CloseBtn});
  ShareRewardBtn->SetRewardBeforeShare(true);
  ShareRewardBtn->SetShareAction({this, &RankPanel::OnShareLinkRequest});
  ShareRewardBtn->ResetState();
  ShareRewardBtn->GetNode().SetActive(false);
  RankFX->GetNode().SetActive(false);

  const Ref<ResearchInstituteMgr> institute = ResearchInstituteMgr::Instance();
  // Without a pending change no flow would run, and so nothing would bring back the close button
  // hidden above. The view therefore closes itself at once.
  if (!institute->PendingUpgrade) {
    CloseView();
    return;
  }
  // A copy, not a reference, because ClearPendingUpgrade below discards the original.
  const UpgradeCacheData change = *institute->PendingUpgrade;
  // Rank decides first, and level counts when the ranks are equal. From rank 7 level 3 to rank 7
  // level 5 is a promotion by level alone; from rank 6 to rank 5 is a demotion whatever the
  // levels. An unchanged rank and level also counts as a promotion.
  const bool isPromotion =
      change.NewRank > change.OldRank || (change.NewRank == change.OldRank && change.NewLevel >= change.OldLevel);
  const bool isLevelUpOnly = isPromotion && change.NewRank == change.OldRank;

  // The old rank has to be on screen before the flash starts, since the new one replaces it at the
  // peak.
  SetRankUIState(change.OldRank, change.OldLevel);
  if (isPromotion) {
    Title->SetText("段位晋升");
  } else {
    Title->SetText("段位降级");
    // The demotion sound plays at the opening, while the promotion sound waits for the peak in
    // RunPeak.
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_CommonFail);
  }
  PlayUpgradeFlow(change.NewRank, change.NewLevel, isLevelUpOnly, flashDuration, version,
                  openedAt + MinCloseDelaySeconds, !isPromotion);
  institute->ClearPendingUpgrade();
}

void RankPanel::SetRankUIState(int rank, int level) {
  // The badge art stops at 6, so rank 7 draws the same picture as rank 6 and is told apart by its
  // name and level.
  const int art = std::min(rank, TopRank - 1);
  Rank->SetSprite(SpriteCacheManager::Instance()->Get("AutoSource/UI/Rank/" + std::to_string(art)));
  Rank->SetNativeSize();
  // A rank outside the list leaves the previous name standing instead of reading past the end.
  if (rank >= 0 && rank < int(RankNames.size())) RankName->SetText(RankNames[size_t(rank)]);
  const bool isTop = rank == TopRank;
  RankInfo->SetActive(isTop);
  if (isTop) RankLevel->SetText(std::to_string(level));
}

void RankPanel::ApplyFlash(float value) {
  if (!_materialInstance) return;
  // The clamp keeps an overshooting value from pushing the shader further. At 0.5 brightness is
  // 1.75, saturation 0.6 and tint 0.5; at 1 they are 2.5, 0.2 and 1.
  const float a = std::clamp(value, 0.0f, 1.0f);
  _materialInstance->SetFloat(Brightness, 1 + 1.5f * a);
  _materialInstance->SetFloat(Saturation, 1 - 0.8f * a);
  _materialInstance->SetFloat(TintIntensity, a);
}

void RankPanel::PlayUpgradeFlow(int newRank, int newLevel, bool isLevelUpOnly, float duration, int openVersion,
                                double minCloseEnableTime, bool isDemotion) {
  // Earlier tweens stop before the material and scale are reset, or one still running could write
  // over the reset values.
  if (flashTween) flashTween->Kill();
  if (scaleTween) scaleTween->Kill();
  _isDemotionFlow = isDemotion;
  ResetMaterial();
  Rank->GetNode().SetLocalScale(One);
  _hasReachedPeak = false;

  const auto onStep = [this, newRank, newLevel, isLevelUpOnly, isDemotion](float value) {
    ApplyFlash(value);
    // The value stays at or above PeakValue for several steps, so the flag lets the swap, punch
    // and sound happen once per flow.
    if (!_hasReachedPeak && value >= PeakValue) RunPeak(newRank, newLevel, isLevelUpOnly, isDemotion);
  };
  auto options = BasilTweenOptions::Create(TweenType::Game, duration, Ease::OutQuad);
  options->IsBack = true;
  flashTween = BasilTween::Create(Callback<float>(this, onStep), 0.0f, 1.0f, options);
  flashTween->SetOnComplete(
      {this, [this, newRank, newLevel, isLevelUpOnly, isDemotion, openVersion, minCloseEnableTime] {
         // A slow frame can step over the peak's short window; the new rank must still show.
         if (!_hasReachedPeak) RunPeak(newRank, newLevel, isLevelUpOnly, isDemotion);
         ResetMaterial();
         FinishAsync(openVersion, minCloseEnableTime);
       }});
  flashTween->Start(0);
}

void RankPanel::RunPeak(int newRank, int newLevel, bool isLevelUpOnly, bool isDemotion) {
  _hasReachedPeak = true;
  SetRankUIState(newRank, newLevel);
  // Two live scale tweens would both write the badge's scale, so the old one goes first.
  if (scaleTween) scaleTween->Kill();
  scaleTween = BasilTween::Create(Callback<Vec3>(this, [this](Vec3 scale) { Rank->GetNode().SetLocalScale(scale); }),
                                  Vec3{punchScale, punchScale, 1}, One,
                                  BasilTweenOptions::Create(TweenType::Game, punchDuration, Ease::OutBack));
  scaleTween->Start(0);
  // A level shows at the top rank alone, so its number swells just when the rank stays at 7 and
  // the level is what rose.
  if (isLevelUpOnly && newRank == TopRank) LevelUpTween->Start(0);
  if (!isDemotion) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Rank_Upgrade_02);
    RankFX->GetNode().SetActive(true);
    RankFX->Play(AnimName, true);
  }
}

Task<> RankPanel::FinishAsync(int openVersion, double minCloseEnableTime) {
  // The end time is a moment on the unscaled clock, not a length. If the flash finishes 0.6
  // seconds after opening, the wait is the remaining 0.4; if it finishes after 1.2, there is none.
  const double remaining = minCloseEnableTime - Time::Unscaled();
  if (remaining > 0) co_await DelayUnscaled(float(remaining));
  // The panel may have closed, or closed and opened again, during the wait. An outdated run must
  // not unlock the buttons of a newer opening.
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  _canClose = true;
  CloseBtn->GetNode().SetActive(true);
  CloseBtn->SetInteractable(true);
  ShareRewardBtn->GetNode().SetActive(true);
}

bool RankPanel::IsOpenViewRequestValid(int openVersion) const {
  return openVersion == _openViewVersion && ViewConnector && ViewConnector->IsOpen();
}

void RankPanel::OnShareLinkRequest() {
  TapTapMomentUtil::ShareCurrentScreen("分享喵");
}

void RankPanel::OnCloseView() {
  _canClose = false;
  // Makes a FinishAsync still waiting for this opening give up when it resumes.
  ++_openViewVersion;
  // Tweens die before the scales below are restored, so that no later step can change them again.
  for (const std::shared_ptr<BasilTween>& tween : {LevelUpTween, flashTween, scaleTween}) {
    if (tween) tween->Kill();
  }
  flashTween = nullptr;
  scaleTween = nullptr;
  RankLevel->GetNode().SetLocalScale(One);
  Rank->GetNode().SetLocalScale(One);
  CloseBtn->SetInteractable(false);
  CloseBtn->GetNode().SetActive(false);
  ShareRewardBtn->ResetState();
  ShareRewardBtn->GetNode().SetActive(false);
  RankFX->GetNode().SetActive(false);
  // Has to precede the release, because ResetMaterial does nothing once the instance is null.
  ResetMaterial();
  _materialInstance = nullptr;
  Rank->SetMaterial(nullptr);
}

}  // namespace sprout
