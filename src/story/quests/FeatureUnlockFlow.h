#pragma once

#include <string>
#include <string_view>

namespace sprout {

// A feature that story switches on, and the introduction that does it.
struct FeatureUnlockDefinition {
  std::string FeatureKey;
  std::string StoryTag;
  std::string DisplayName;
};

// Which features the player has been shown and has unlocked, kept as quest variables.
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

  static bool IsFeatureUnlocked(std::string_view key);
  // Its entry shows, though it may still be locked.
  static bool IsFeatureVisible(std::string_view key);
  // False, with an empty definition, for a key that has none.
  static bool TryGetDefinition(std::string_view key, FeatureUnlockDefinition& definition);
  // Shows the feature's entry and queues its introduction at the home, unless it is unlocked already.
  static void PrepareFeatureIntro(std::string_view key);
};

}  // namespace sprout
