/*
 * Gives quest variable keys as compile-time strings in two namespaces, so that code can name them
 * without repeating the literals. The text is what counts, not the constant's name: quest
 * variables are stored and saved by string key, so changing a text leaves counts already saved
 * under the old one unread.
 */
#pragma once

#include <string_view>

// Run counters that quest tables may name. No screen of the game writes them; the developer console's run simulator
// counts them in the daily table.
namespace sprout::QuestVarKeys {

// A string_view does not turn into a std::string by itself, so a call such as GetQuestVar needs
// std::string(Seed_Roll).
inline constexpr std::string_view Seed_Roll = "Seed_Roll";
inline constexpr std::string_view Run_Start = "Run_Start";
inline constexpr std::string_view Run_End_Bag = "Run_End_Bag";
inline constexpr std::string_view Run_End_Submit = "Run_End_Submit";
inline constexpr std::string_view Stage1_Confirm = "Stage1_Confirm";
inline constexpr std::string_view Stage2_Confirm = "Stage2_Confirm";
inline constexpr std::string_view Stage3_Confirm = "Stage3_Confirm";
inline constexpr std::string_view Protocol_Confirm_Green = "Protocol_Confirm_Green";
inline constexpr std::string_view Protocol_Confirm_Blue = "Protocol_Confirm_Blue";
inline constexpr std::string_view Protocol_Confirm_Red = "Protocol_Confirm_Red";
inline constexpr std::string_view Protocol_Streak2 = "Protocol_Streak2";
inline constexpr std::string_view Protocol_Streak3 = "Protocol_Streak3";
inline constexpr std::string_view Protocol_Streak3_Green = "Protocol_Streak3_Green";
inline constexpr std::string_view Protocol_Streak3_Blue = "Protocol_Streak3_Blue";
inline constexpr std::string_view Protocol_Streak3_Red = "Protocol_Streak3_Red";
// The rank keys are independent: nothing here makes a count under Result_Rank_S raise
// Result_Rank_GE_A as well, so each key has to be counted in its own right.
inline constexpr std::string_view Result_Rank_GE_B = "Result_Rank_GE_B";
inline constexpr std::string_view Result_Rank_GE_A = "Result_Rank_GE_A";
inline constexpr std::string_view Result_Rank_S = "Result_Rank_S";
inline constexpr std::string_view Result_SBypass = "Result_SBypass";

}  // namespace sprout::QuestVarKeys

// The same, named for table-driven system quests.
namespace sprout::QuestSystemVarKeys {

// These views point at literals and own nothing, so they can be held for the whole run.
inline constexpr std::string_view JoinHome = "JoinHome";
inline constexpr std::string_view ClickGreen1 = "ClickGreen1";
inline constexpr std::string_view ClickGreen2 = "ClickGreen2";
inline constexpr std::string_view ClickGreen3 = "ClickGreen3";
inline constexpr std::string_view ClickBlue1 = "ClickBlue1";
inline constexpr std::string_view ClickBlue2 = "ClickBlue2";
inline constexpr std::string_view ClickBlue3 = "ClickBlue3";
inline constexpr std::string_view ClickRed1 = "ClickRed1";
inline constexpr std::string_view ClickRed2 = "ClickRed2";
inline constexpr std::string_view ClickRed3 = "ClickRed3";
inline constexpr std::string_view SubmitGreenPlant = "SubmitGreenPlant";
inline constexpr std::string_view SubmitBluePlant = "SubmitBluePlant";
inline constexpr std::string_view SubmitRedPlant = "SubmitRedPlant";

}  // namespace sprout::QuestSystemVarKeys
