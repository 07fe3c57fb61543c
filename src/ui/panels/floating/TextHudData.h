#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The kinds of floating text, with what the sub text means to each.
enum class TextHudType {
  Default,
  PlantGrowPos,  // a second line
  PlantGrowNeg,  // the same
  Critical,
  SkillTip,
  LotteryReward,
  SKillText,           // "GREEN|3": the protocol and the level of the skill's icon
  CardGainBaseScore,   // the caption
  CardGainMultiplier,  // the same
};
ENUM_NAMES(TextHudType, Default, PlantGrowPos, PlantGrowNeg, Critical, SkillTip, LotteryReward, SKillText,
           CardGainBaseScore, CardGainMultiplier)

// A request for one floating text, sent with GameEventCode::ShowTextHud.
struct TextHudData {
  static constexpr float DefaultMaxTilt = 15;

  TextHudData() = default;
  TextHudData(std::string text, Vec2 screenPos) : Text(std::move(text)), ScreenPos(screenPos) {}
  TextHudData(TextHudType type, std::string text, Vec2 screenPos, float scale = 1, bool enableRandomTilt = false,
              float randomTiltMaxAngle = DefaultMaxTilt)
      : TextHudData(type, std::move(text), std::string(), screenPos, scale, enableRandomTilt, randomTiltMaxAngle) {}
  TextHudData(TextHudType type, std::string text, std::string subText, Vec2 screenPos, float scale = 1,
              bool enableRandomTilt = false, float randomTiltMaxAngle = DefaultMaxTilt)
      : Type(type),
        Text(std::move(text)),
        SubText(std::move(subText)),
        ScreenPos(screenPos),
        Scale(scale),
        EnableRandomTilt(enableRandomTilt),
        RandomTiltMaxAngle(randomTiltMaxAngle) {}

  TextHudType Type = TextHudType::Default;
  std::string Text;
  std::string SubText;
  Vec2 ScreenPos{0};
  // 0 or less means 1.
  float Scale = 1;
  bool EnableRandomTilt = false;
  float RandomTiltMaxAngle = DefaultMaxTilt;
  // For the two card-gain kinds.
  bool UseCustomBackgroundColor = false;
  Color CustomBackgroundColor = Color::White();
  // Runs when the text has finished, or at once if it cannot be shown; never if the panel closes under it.
  Callback<> OnComplete;
};

namespace TextHudScaleUtility {

inline constexpr float MinScale = 1;
inline constexpr float MidScale = 1.5f;
inline constexpr float MaxScale = 2.25f;
inline constexpr float MidMultiplier = 10;
inline constexpr float MaxMultiplier = 100;

// The greater the multiplier, of either sign, the larger its text.
inline float ResolveCardGainMultiplierScale(float multiplier) {
  const float size = std::abs(multiplier);
  if (size <= MidMultiplier) return Lerp(MinScale, MidScale, InverseLerp(1, MidMultiplier, size));
  return Lerp(MidScale, MaxScale, InverseLerp(MidMultiplier, MaxMultiplier, size));
}

}  // namespace TextHudScaleUtility
}  // namespace sprout
