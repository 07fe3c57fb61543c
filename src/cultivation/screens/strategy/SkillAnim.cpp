/*
 * Shows one skill as an icon, a caption with its level and a lock, and can wobble the icon. Init
 * looks the skill up by protocol and trigger level, while SetSkillData takes a skill directly;
 * both then refresh the caption and the lock. The wobble is a routine whose handle is kept, so it
 * can be stopped when replayed, cancelled or destroyed.
 */
#include "cultivation/screens/strategy/SkillAnim.h"

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "plants/skills/SkillData.h"
#include "plants/skills/SkillTreeConfig.h"

namespace sprout {

namespace {

int SavedSkillLevel(std::string_view protocol, int triggerLevel) {
  const Ref<Account> account = Account::Instance();
  if (!account || !account->AccountGameData || !account->AccountGameData->SkillTreeData) return 0;
  return account->AccountGameData->SkillTreeData->GetSkillLevel(protocol, triggerLevel);
}

}  // namespace

// The protocol and level are stored first because the icon path and the caption read them from the
// members. A skill for level 3 is locked at player level 2 and open at 3.
void SkillAnim::Init(std::string_view protocol, int targetTriggerLevel, int playerCurrentLevel) {
  _currentProtocol = ToUpperAscii(protocol);
  _protocolLevel = targetTriggerLevel;
  _playerCurrentLevel = playerCurrentLevel;
  _skillData = GetSkillByProtocolAndLevel(_currentProtocol, _protocolLevel);
  LoadSkillIcon(_currentProtocol);
  UpdateSkillInfo();
  SetLockState(_playerCurrentLevel < _protocolLevel);
}

// Leaves the icon, protocol and level of the last Init in place. A null skill shows the unknown
// caption and counts as locked.
void SkillAnim::SetSkillData(std::shared_ptr<SpecialSkill> skill) {
  _skillData = std::move(skill);
  UpdateSkillInfo();
  SetLockState(!_skillData || !_skillData->IsUnlocked());
}

std::shared_ptr<SpecialSkill> SkillAnim::GetSkillByProtocolAndLevel(std::string_view protocol, int level) {
  const std::shared_ptr<GameConstConfig> config = GameConstConfig::Instance();
  if (!config || !config->SkillTreeConfig) return nullptr;
  const StrategySkills* group = config->SkillTreeConfig->GetStrategyGroup(protocol);
  if (!group) return nullptr;
  // Level 0 stands for the group's bond skill; other levels are searched among its special skills.
  if (level == 0) return group->bondSkill;
  return group->FindSpecialSkill(level);
}

void SkillAnim::LoadSkillIcon(std::string_view protocol) {
  if (!SkillIcon) return;
  SkillIcon->SetSprite(
      SpriteCacheManager::Instance()->Get(fmt::format("{0}{1}/{2}", IconFolder, protocol, _protocolLevel)));
}

void SkillAnim::UpdateSkillInfo() {
  if (!SkillName) return;
  if (!_skillData) {
    SkillName->SetText(UnknownSkillCaption);
    return;
  }
  int level = SavedSkillLevel(_currentProtocol, _protocolLevel);
  // A skill that unlocks by itself may have no saved level, so it is shown as Lv.1 instead of
  // Lv.0.
  if (level == 0 && _skillData->isAutoUnlock) level = 1;
  SkillName->SetText(fmt::format("{0} Lv.{1}", _skillData->skillName, level));
}

void SkillAnim::SetLockState(bool isLocked) {
  if (SkillLock) SkillLock->GetNode().SetActive(isLocked);
}

void SkillAnim::PlayJokerAnim(float scale, float shakeAngle, float duration) {
  // Stopped first, so that two routines never write the icon's scale and angle at the same time.
  _shakeCoroutine.Stop();
  _shakeCoroutine = StartRoutine(Wobble(scale, shakeAngle, duration));
}

void SkillAnim::StopAnim() {
  _shakeCoroutine.Stop();
  _shakeCoroutine = {};
  ResetIcon();
}

void SkillAnim::OnDestroy() {
  _shakeCoroutine.Stop();
}

void SkillAnim::ResetIcon() {
  if (!SkillIcon) return;
  SkillIcon->GetNode().SetLocalScale(Vec3(1));
  SkillIcon->GetNode().SetLocalEulerAngles(Vec3(0));
}

Routine SkillAnim::Wobble(float scale, float shakeAngle, float duration) {
  if (!SkillIcon) co_return;
  const float half = duration / 2;
  Node& icon = SkillIcon->GetNode();

  // Swell and tilt one way.
  for (float elapsed = 0; elapsed < half;) {
    // Time is added before the pose is set, and the progress is clamped, so the last step lands
    // exactly on the full scale and tilt. A duration of 0 skips both loops and goes straight to
    // the reset.
    elapsed += Time::Delta();
    const float p = Clamp01(elapsed / half);
    icon.SetLocalScale(Vec3(1 + (scale - 1) * p));
    icon.SetLocalEulerAngles(Vec3(0, 0, -p * shakeAngle));
    co_await NextFrame();
    // The icon may be gone after a frame's wait, and the node reference taken above must not be
    // used then.
    if (!SkillIcon) co_return;
  }

  // Shrink back while swinging across to the other side and home.
  for (float elapsed = 0; elapsed < half;) {
    elapsed += Time::Delta();
    const float a = elapsed / half;
    icon.SetLocalScale(Vec3(scale + (1 - scale) * Clamp01(a)));
    // With a shake angle of 10 the tilt goes from -10 through 0 at a quarter of this half to 10 at
    // its middle, then back to 0 at the end.
    const float angle =
        a < 0.5f ? -shakeAngle + Clamp01(2 * a) * 2 * shakeAngle : shakeAngle * (1 - Clamp01((a - 0.5f) * 2));
    icon.SetLocalEulerAngles(Vec3(0, 0, angle));
    co_await NextFrame();
    if (!SkillIcon) co_return;
  }

  ResetIcon();
  _shakeCoroutine = {};
}

}  // namespace sprout
