#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

class PlantV3ProtocolFeedbackConfig;

// Turns a protocol's result into the situation it stands for, and that into an exclamation: the designers' text for the
// situation when the feedback settings have one, else the built-in one. Each answer is empty when its situation does
// not apply. Nothing here throws or logs.
namespace PlantV3ProtocolFeedbackResolver {

inline constexpr float FinalWinFallbackScale = 1.5f;
inline constexpr float FinalLoseFallbackScale = 1.35f;
inline constexpr float ActionFallbackScale = 1.2f;
inline constexpr float ExtremeGuessFallbackScale = 1.35f;
inline constexpr float ExtremeEqualFallbackScale = 1.5f;

inline constexpr std::string_view GoodColorHex = "#73FF7A";
inline constexpr std::string_view BadColorHex = "#FF5252";
inline constexpr std::string_view NeutralColorHex = "#DDE6FF";
inline constexpr std::string_view WarnColorHex = "#FFD66B";

inline constexpr std::string_view NaturalComebackWinKey = "natural_comeback_win";
inline constexpr std::string_view NaturalEqualWinKey = "natural_equal_win";
inline constexpr std::string_view NaturalBlindWinKey = "natural_blind_win";
inline constexpr std::string_view NaturalNaturalWinKey = "natural_natural_win";
inline constexpr std::string_view NaturalNineWinKey = "natural_nine_win";
inline constexpr std::string_view NaturalDoubleDrawWinKey = "natural_double_draw_win";
inline constexpr std::string_view NaturalGeneralWinKey = "natural_general_win";
inline constexpr std::string_view NaturalBlindLoseKey = "natural_blind_lose";
inline constexpr std::string_view NaturalPeekedLoseKey = "natural_peeked_lose";
inline constexpr std::string_view NaturalGeneralLoseKey = "natural_general_lose";
inline constexpr std::string_view NaturalInspectFirstKey = "natural_inspect_first";
inline constexpr std::string_view NaturalInspectSecondKey = "natural_inspect_second";
inline constexpr std::string_view NaturalPredictLeftKey = "natural_predict_left";
inline constexpr std::string_view NaturalPredictEqualKey = "natural_predict_equal";
inline constexpr std::string_view NaturalPredictRightKey = "natural_predict_right";
inline constexpr std::string_view PrecisionDealerBustWinKey = "precision_dealer_bust_win";
inline constexpr std::string_view PrecisionPlayer21WinKey = "precision_player_21_win";
inline constexpr std::string_view PrecisionFiveCardWinKey = "precision_five_card_win";
inline constexpr std::string_view PrecisionGeneralWinKey = "precision_general_win";
inline constexpr std::string_view PrecisionPlayerBustKey = "precision_player_bust";
inline constexpr std::string_view PrecisionPlayer21LoseKey = "precision_player_21_lose";
inline constexpr std::string_view PrecisionGeneralLoseKey = "precision_general_lose";
inline constexpr std::string_view PrecisionHitSafeKey = "precision_hit_safe";
inline constexpr std::string_view PrecisionHit21Key = "precision_hit_21";
inline constexpr std::string_view PrecisionHitFiveCardKey = "precision_hit_five_card";
inline constexpr std::string_view PrecisionHitBustKey = "precision_hit_bust";
inline constexpr std::string_view PrecisionStandKey = "precision_stand";
inline constexpr std::string_view ExtremeGuess1Key = "extreme_guess_1";
inline constexpr std::string_view ExtremeGuess2Key = "extreme_guess_2";
inline constexpr std::string_view ExtremeGuess3Key = "extreme_guess_3";
inline constexpr std::string_view ExtremeGuess4Key = "extreme_guess_4";
inline constexpr std::string_view ExtremeGuess5PlusKey = "extreme_guess_5plus";
inline constexpr std::string_view ExtremeEqualKey = "extreme_equal";
inline constexpr std::string_view ExtremeFinalLoseKey = "extreme_final_lose";
inline constexpr std::string_view ExtremeFinalCashOutKey = "extreme_final_cashout";
inline constexpr std::string_view ExtremeFinalPerfectClearKey = "extreme_final_perfect_clear";
inline constexpr std::string_view ExtremeFinalWinKey = "extreme_final_win";

// `runData` may be null.
PlantV3ProtocolFeedbackData ResolveFinalResultHud(const std::shared_ptr<const ProtocolResult>& result,
                                                  const PlantV3RunData* runData);
PlantV3ProtocolFeedbackData ResolveNaturalInspectHud(const std::shared_ptr<const ProtocolResult>& result);
PlantV3ProtocolFeedbackData ResolveNaturalPredictionHud(const std::shared_ptr<const ProtocolResult>& result);
PlantV3ProtocolFeedbackData ResolvePrecisionHitHud(const std::shared_ptr<const ProtocolResult>& result);
PlantV3ProtocolFeedbackData ResolvePrecisionStandHud(const std::shared_ptr<const ProtocolResult>& result);
PlantV3ProtocolFeedbackData ResolveExtremeGuessHud(const std::shared_ptr<const ProtocolResult>& result,
                                                   const PlantV3RunData* runData);

// The text in the tone's colour tag; a blank text as it stands.
std::string BuildColoredText(std::string_view text, PlantV3ProtocolFeedbackTone tone);
std::string_view GetColorHex(PlantV3ProtocolFeedbackTone tone);
// Whether some tag with an id has one of these ids.
bool HasAnyBonusTag(std::span<const ProtocolBonusTag> tags, std::initializer_list<std::string_view> ids);

// The settings in use, taken from the main constants on first use and again once those have let them go. May be null.
std::shared_ptr<const PlantV3ProtocolFeedbackConfig> GetConfig();

}  // namespace PlantV3ProtocolFeedbackResolver

}  // namespace sprout
