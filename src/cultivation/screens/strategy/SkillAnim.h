#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"

namespace sprout {

class Image;
class Label;
struct SpecialSkill;

// The badge of one protocol skill on the result screen: its icon, a lock while the player's protocol level is below
// the skill's, and a caption with the skill's name and the player's level of it. It wobbles when the skill fires.
class SkillAnim : public Component {
 public:
  static constexpr std::string_view IconFolder = "AutoSource/UI/Skill/";
  static constexpr std::string_view UnknownSkillCaption = "未知技能";

  // The protocol is "GREEN", "BLUE" or "RED" in any case; level 0 is the bond skill.
  void Init(std::string_view protocol, int targetTriggerLevel, int playerCurrentLevel);
  // Shows another skill; the lock follows whether it is unlocked.
  void SetSkillData(std::shared_ptr<SpecialSkill> skill);
  // Null when the skill tree has none for them.
  static std::shared_ptr<SpecialSkill> GetSkillByProtocolAndLevel(std::string_view protocol, int level);
  void LoadSkillIcon(std::string_view protocol);
  void UpdateSkillInfo();
  void SetLockState(bool isLocked);

  // Swells and tilts the icon to `scale` and `shakeAngle` degrees, swings it across, and settles, in `duration`.
  void PlayJokerAnim(float scale, float shakeAngle, float duration);
  void StopAnim();

  const std::string& Protocol() const { return _currentProtocol; }
  int ProtocolLevel() const { return _protocolLevel; }
  const std::shared_ptr<SpecialSkill>& Skill() const { return _skillData; }
  bool IsWobbling() const { return _shakeCoroutine.IsRunning(); }

  Ref<Image> SkillIcon;
  Ref<Image> SkillLock;
  Ref<Label> SkillName;

 protected:
  void OnDestroy() override;

 private:
  Routine Wobble(float scale, float shakeAngle, float duration);
  void ResetIcon();

  std::string _currentProtocol;
  int _protocolLevel = 0;
  std::shared_ptr<SpecialSkill> _skillData;
  RoutineHandle _shakeCoroutine;
  int _playerCurrentLevel = 0;

  FIELDS_DERIVED(SkillAnim, Component, SkillIcon, SkillLock, SkillName)
};

}  // namespace sprout
