#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sprout {

// A feature that story switches on, and the introduction that does it.
struct FeatureUnlockDefinition {
  std::string FeatureKey;
  std::string StoryTag;
  std::string DisplayName;
};

// Which features the player has been shown and has unlocked, kept as quest variables of the permanent table so that
// they are saved with the quests and quest conditions can test them. An introduction story, watched on the home,
// is what unlocks a feature.
class FeatureUnlockFlow {
 public:
  static constexpr std::string_view Comm = "Comm";
  static constexpr std::string_view ProtocolUpgrade = "ProtocolUpgrade";
  static constexpr std::string_view CollectionRoom = "CollectionRoom";
  static constexpr std::string_view HeatEngine = "HeatEngine";
  static constexpr std::string_view Rank = "Rank";
  static constexpr std::string_view Illustrated = "Illustrated";
  static constexpr std::string_view Expo = "Expo";
  static constexpr std::string_view AFK = "AFK";
  static constexpr std::string_view Hybrid = "Hybrid";

  // Searched in this order. The hybrid's story tag may be set in the institute's configuration instead.
  static inline const std::array<FeatureUnlockDefinition, 9> Definitions{{
      {"Comm", "Story_Unlock_Comm", "通信"},
      {"ProtocolUpgrade", "Story_Unlock_ProtocolUpgrade", "协议升级"},
      {"CollectionRoom", "Story_Unlock_CollectionRoom", "收藏室"},
      {"HeatEngine", "Story_Unlock_HeatEngine", "热度引擎"},
      {"Rank", "Story_Unlock_Rank", "粉丝与排行榜"},
      {"Illustrated", "Story_Unlock_Illustrated", "图鉴"},
      {"Expo", "Story_Unlock_Expo", "博览会"},
      {"AFK", "Story_Unlock_AFK", "挂机研究"},
      {"Hybrid", "Unlock_zaojiao", "杂交"},
  }};

  static std::string ShowKey(std::string_view key) { return "Show_" + std::string(key); }
  static std::string PendingIntroKey(std::string_view key) { return "PendingIntro_" + std::string(key); }
  static std::string UnlockKey(std::string_view key) { return "Unlock_" + std::string(key); }
  static std::string IntroProgressKey(std::string_view key) { return "IntroProgress_" + std::string(key); }

  // False, with an empty definition, for a key that has none.
  static bool TryGetDefinition(std::string_view key, FeatureUnlockDefinition& definition);
  static bool IsFeatureUnlocked(std::string_view key);
  // Its entry shows, though it may still be locked.
  static bool IsFeatureVisible(std::string_view key);
  static bool IsFeaturePendingIntro(std::string_view key);
  // Dialogues of the introduction already finished.
  static int GetIntroCompletedDialogCount(std::string_view key);
  static void RecordIntroDialogComplete(std::string_view key);
  // Shows the feature's entry and queues its introduction at the home, unless it is unlocked already.
  static void PrepareFeatureIntro(std::string_view key);
  // Unlocks it, whether or not an introduction was pending.
  static void CompleteFeatureIntro(std::string_view key);
};

}  // namespace sprout
