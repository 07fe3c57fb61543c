/*
 * Names the keywords that story texts can use and declares the calls that add them to a keyword
 * handler or take them out again.
 */
#pragma once

#include <memory>
#include <string_view>

#include "story/dialogue/StoryTypes.h"

// The game's keywords of story texts, such as "[@Gold]" or "[@Add:1,2.5]".
namespace sprout::StoryCMDKeywordExtension {

// Also the key under which the amount is kept in the story's common data. OverlyGoldAction writes
// that entry with its own literal, so the two spellings have to change together.
inline constexpr std::string_view GOLD_KEY = "Gold";
// Doubles as a key in the common data, like GOLD_KEY.
inline constexpr std::string_view PLAYER_NAME_KEY = "PlayerName";
inline constexpr std::string_view ACTOR_NAME_KEY = "ActorName";
inline constexpr std::string_view GREEN_NAME_KEY = "GreenName";
inline constexpr std::string_view BLUE_NAME_KEY = "BlueName";
inline constexpr std::string_view RED_NAME_KEY = "RedName";
inline constexpr std::string_view RAND_RANGE_KEY = "RandRange";
inline constexpr std::string_view ADD_KEY = "Add";
inline constexpr std::string_view SUB_KEY = "Sub";
inline constexpr std::string_view MUL_KEY = "Mul";
inline constexpr std::string_view DIV_KEY = "Div";
// Unlike RandRange, works without arguments.
inline constexpr std::string_view RAND_KEY = "Rand";
inline constexpr std::string_view FLOOR_KEY = "Floor";
inline constexpr std::string_view MOD_KEY = "Mod";
inline constexpr std::string_view FRACTION_KEY = "Fraction";
inline constexpr std::string_view BOOL2INT_KEY = "Bool2Int";
inline constexpr std::string_view INT2BOOL_KEY = "Int2Bool";

// Enters, or removes, all seventeen keywords.
void RegisterKeywords(IStoryKeywordHandler* handler);
void UnregisterKeywords(IStoryKeywordHandler* handler);

}  // namespace sprout::StoryCMDKeywordExtension
