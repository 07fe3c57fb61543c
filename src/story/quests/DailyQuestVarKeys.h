/*
 * Gives each daily counter one constant for its quest variable name, so that the code that counts
 * and the code that resets use the same text. Each value is "Daily_" followed by the constant's
 * own name. DailyQuestProgressGate lists all of them for its reset.
 */
#pragma once

#include <string_view>

// The counters that daily quests watch.
namespace sprout::DailyQuestVarKeys {

// The text is the key under which the count is stored, so changing it would start a new counter
// and leave the old value behind under the old name.
inline constexpr std::string_view RunSubmit = "Daily_RunSubmit";
inline constexpr std::string_view ResultRankGEB = "Daily_ResultRankGEB";
inline constexpr std::string_view ResultRankGEA = "Daily_ResultRankGEA";
inline constexpr std::string_view ResultRankS = "Daily_ResultRankS";
inline constexpr std::string_view UseAnyProtocol = "Daily_UseAnyProtocol";
inline constexpr std::string_view UseNaturalProtocol = "Daily_UseNaturalProtocol";
inline constexpr std::string_view NaturalPeek = "Daily_NaturalPeek";
inline constexpr std::string_view NaturalBlindWin = "Daily_NaturalBlindWin";
inline constexpr std::string_view UsePrecisionProtocol = "Daily_UsePrecisionProtocol";
inline constexpr std::string_view PrecisionHit = "Daily_PrecisionHit";
inline constexpr std::string_view PrecisionStand = "Daily_PrecisionStand";
inline constexpr std::string_view PrecisionTwentyOne = "Daily_PrecisionTwentyOne";
inline constexpr std::string_view PrecisionDealerBustWin = "Daily_PrecisionDealerBustWin";
inline constexpr std::string_view UseExtremeProtocol = "Daily_UseExtremeProtocol";
inline constexpr std::string_view ExtremeGuess = "Daily_ExtremeGuess";
inline constexpr std::string_view ExtremeCorrect3 = "Daily_ExtremeCorrect3";
inline constexpr std::string_view ExtremeCashOut = "Daily_ExtremeCashOut";
inline constexpr std::string_view ExtremePerfectClear = "Daily_ExtremePerfectClear";
// SavePlant, UpgradeProtocol and StartAFK also exist in MainQuestVarKeys; the "Daily_" prefix
// keeps the two sets of variables apart.
inline constexpr std::string_view SavePlant = "Daily_SavePlant";
inline constexpr std::string_view UpgradeProtocol = "Daily_UpgradeProtocol";
inline constexpr std::string_view ExpoFinish = "Daily_ExpoFinish";
inline constexpr std::string_view StartAFK = "Daily_StartAFK";

}  // namespace sprout::DailyQuestVarKeys
