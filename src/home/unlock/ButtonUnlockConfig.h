#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

namespace sprout {

enum class UnlockConditionType { Level, QuestCompleted, StoryCompleted, FeatureVisible, FeatureUnlocked, Custom };
ENUM_NAMES(UnlockConditionType, Level, QuestCompleted, StoryCompleted, FeatureVisible, FeatureUnlocked, Custom)

enum class ConditionCombineType { Any, All };
ENUM_NAMES(ConditionCombineType, Any, All)

// One test of an entry; only the field of its type is read.
struct UnlockCondition {
  UnlockConditionType Type = UnlockConditionType::Level;
  int RequiredLevel = 0;
  int QuestId = 0;
  std::string StoryTag;
  std::string FeatureKey;
  std::string CustomKey;

  FIELDS(UnlockCondition, Type, RequiredLevel, QuestId, StoryTag, FeatureKey, CustomKey)
};

// When one button opens, and how it looks and answers until then.
struct ButtonUnlockEntry {
  static constexpr std::string_view DefaultLockTip = "功能尚未解锁";

  // The name of the button on the hub's bar.
  std::string ButtonId;
  // Tested in this order. None at all means unlocked.
  std::vector<UnlockCondition> UnlockConditions;
  ConditionCombineType CombineType = ConditionCombineType::Any;
  std::shared_ptr<Sprite> LockSprite;
  std::shared_ptr<Sprite> UnlockSprite;
  // When empty, the tip is made from the conditions that fail.
  std::string LockTipText{DefaultLockTip};
  bool ShowLockTipOnClick = true;
  bool DisableInteractableWhenLocked = false;

  FIELDS(ButtonUnlockEntry, ButtonId, UnlockConditions, CombineType, LockSprite, UnlockSprite, LockTipText,
         ShowLockTipOnClick, DisableInteractableWhenLocked)
};

// When each feature's button opens.
class ButtonUnlockConfig : public Asset {
 public:
  // The first entry of that id, or null.
  const ButtonUnlockEntry* GetEntry(std::string_view buttonId) const;

  std::vector<ButtonUnlockEntry> ButtonEntries;

  FIELDS(ButtonUnlockConfig, ButtonEntries)
};

}  // namespace sprout
