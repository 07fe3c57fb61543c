/*
 * Names the quest variables that mark main line milestones and gathers them in All for code that
 * must go through the whole set. The array's size is written out, so a new milestone needs its
 * constant, its entry in All and a larger size. Raising the size without adding the entry would
 * still compile and leave an empty name at the end.
 */
#pragma once

#include <array>
#include <string_view>

// The milestones of the main quest line, each set to 1 in the permanent table when it happens.
namespace sprout::MainQuestVarKeys {

inline constexpr std::string_view OpenComm = "Main_10010_OpenComm";
// A constant's name and its text can differ, as here, where the text ends in "Submit"; use the
// constant and don't build the key from its name.
inline constexpr std::string_view SubmitAnyPlant = "Main_10020_Submit";
inline constexpr std::string_view OpenUpgrade = "Main_10040_OpenUpgrade";
inline constexpr std::string_view UpgradeProtocol = "Main_10050_UpgradeProtocol";
inline constexpr std::string_view SubmitChili = "Main_10070_SubmitChili";
inline constexpr std::string_view SavePlant = "Main_10080_SavePlant";
inline constexpr std::string_view OpenHeat = "Main_11010_OpenHeat";
inline constexpr std::string_view GainHeat = "Main_11020_GainHeat";
inline constexpr std::string_view FanChanged = "Main_11040_FanChanged";
inline constexpr std::string_view OpenRanking = "Main_11050_OpenRanking";
inline constexpr std::string_view OpenIllustrated = "Main_11070_OpenIllustrated";
// Both need the game server.
inline constexpr std::string_view ViewOtherCollection = "Main_11080_ViewOtherCollection";
inline constexpr std::string_view LikeOtherCollection = "Main_11090_LikeOtherCollection";
inline constexpr std::string_view FinishFirstExpo = "Main_11110_FinishFirstExpo";
inline constexpr std::string_view OpenAFK = "Main_12020_OpenAFK";
// Separate from DailyQuestVarKeys::StartAFK, which is a counter that is reset, while this one
// stays in the permanent table.
inline constexpr std::string_view StartAFK = "Main_12030_StartAFK";

// Every milestone above.
inline constexpr std::array<std::string_view, 16> All{
    OpenComm, SubmitAnyPlant, OpenUpgrade, UpgradeProtocol, SubmitChili,         SavePlant,           OpenHeat,
    GainHeat, FanChanged,     OpenRanking, OpenIllustrated, ViewOtherCollection, LikeOtherCollection, FinishFirstExpo,
    OpenAFK,  StartAFK};

}  // namespace sprout::MainQuestVarKeys
