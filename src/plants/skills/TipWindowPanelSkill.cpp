/*
 * Fills the tip window for a skill node and animates the change after an upgrade. RefreshSkillTip
 * either writes the node's state at once or starts a routine that slides the old texts out, writes
 * the state while they are invisible and slides the new ones in. Both ways first stop a running
 * switch, so two routines never move the same labels.
 */
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/motion/Smoothing.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "plants/skills/SkillNode.h"
#include "plants/skills/TipWindowPanel.h"

namespace sprout {
namespace {

constexpr float CostCountSeconds = 0.25f;
// Of the 0.42 seconds, the old texts take 0.189 to leave and the new ones 0.231 to arrive.
constexpr float LeaveShare = 0.45f;

}  // namespace

void TipWindowPanel::ProcessGenericData(const PayloadValue& data) {
  Log::Info("[TipWindowPanel] ProcessGenericData 被调用，data: {0}", data.TypeLabel());
  // The payload serves only the log; the node comes from currentSkillNode, which OnShowTip must
  // have set before. The window itself is arriving, so the texts don't slide.
  RefreshSkillTip(currentSkillNode, false);
}

void TipWindowPanel::RefreshSkillTip(Ref<SkillNode> skillNode, bool animated) {
  // A tip without a skill keeps the title, description and button that OnShowTip gave it.
  if (!skillNode || !skillNode->SkillData()) return;
  StopTextSwitch();
  if (animated) {
    textRefreshCoroutine = StartRoutine(SwitchText(skillNode));
  } else {
    ApplySkillState(*skillNode);
  }
}

void TipWindowPanel::ApplySkillState(const SkillNode& node) {
  const bool isFinished = node.IsReached() && node.IsAtMaximum();
  Title->SetText(node.TipTitle());
  Desc->SetText(node.TipDescription().append(isFinished ? SkillNode::MaximumNote : ""));
  // An unreached node shows the required level, and a purchased one below its maximum shows the
  // button. In the other two cases the footer is empty.
  ShowFooter(!node.IsReached(), node.IsReached() && node.IsPurchased() && !isFinished);
  if (!node.IsReached()) {
    LevelNumber->SetText(std::to_string(node.RequiredLevel()));
    Log::Info("[TipWindowPanel] 等级不足，需要等级: {0}", node.RequiredLevel());
  } else if (!node.IsPurchased()) {
    Log::Info("[TipWindowPanel] 技能尚未解锁，自动解锁模式，隐藏按钮");
  } else if (isFinished) {
    Log::Info("[TipWindowPanel] 技能已满级，全部隐藏");
  } else {
    const int cost = node.SkillData()->GetNextLevelUpCost(node.CurrentLevel());
    Cost->ToNumber(float(cost), CostCountSeconds);
    SetCostIcon(CostType::TechPoint);
    Log::Info("[TipWindowPanel] 技能升级，显示科技点消耗: {0}", cost);
  }
}

void TipWindowPanel::ShowFooter(bool levelNumber, bool button) {
  // Hides the number together with the rest of its group.
  LevelNumber->GetNode().Parent()->SetActive(levelNumber);
  SubBtn->GetNode().SetActive(button);
}

void TipWindowPanel::SetCostIcon(CostType type) {
  const bool isGold = type == CostType::Gold;
  Icon->SetSprite(
      SpriteCacheManager::Instance()->Get(isGold ? "AutoSource/UI/Cost/Cion.png" : "AutoSource/UI/Cost/Point.png"));
  if (isGold) Icon->SetNativeSize();
}

void TipWindowPanel::StopTextSwitch() {
  textRefreshCoroutine.Stop();
  // A switch stopped midway would leave the texts displaced and half transparent.
  PoseTexts(0, 1);
}

Routine TipWindowPanel::SwitchText(Ref<SkillNode> node) {
  co_await SlideTexts(TextSwitchDuration * LeaveShare, 0, TextSwitchOffsetY);
  // The node may be gone after the first slide; the old texts then simply come back.
  if (node) ApplySkillState(*node);
  co_await SlideTexts(TextSwitchDuration * (1 - LeaveShare), -TextSwitchOffsetY, 0);
}

// The texts fade with their distance from where they rest.
Routine TipWindowPanel::SlideTexts(float seconds, float fromOffset, float toOffset) {
  for (float elapsed = 0;; elapsed += Time::UnscaledDelta()) {
    // Clamping makes the last pass land exactly on toOffset and lets the test for 1 end the loop.
    // Unscaled time keeps the slide independent of the game's speed.
    const float fraction = Clamp01(elapsed / seconds);
    const float offset = SmoothStep(fromOffset, toOffset, fraction);
    // Halfway, at an offset of 18 out of 36, the opacity is 0.5.
    PoseTexts(offset, 1 - std::abs(offset) / TextSwitchOffsetY);
    if (fraction == 1) co_return;
    co_await NextFrame();
  }
}

void TipWindowPanel::PoseTexts(float offsetY, float opacity) {
  const auto pose = [&](Label& label, Vec2 origin) {
    // Setting the position from the stored origin, not the current one, keeps repeated poses from
    // adding up.
    label.GetNode().SetAnchoredPosition(origin + Vec2(0, offsetY));
    label.SetAlpha(opacity);
  };
  pose(*Title, titleOrigin);
  pose(*Desc, descOrigin);
  pose(*LevelNumber, levelNumberOrigin);
  pose(*Cost->GetComponent<Label>(), costOrigin);
}

}  // namespace sprout
