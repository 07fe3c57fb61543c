#pragma once

#include <string_view>

namespace sprout {

// The names that the introduction flows and the screens share: the flows' quest variables, their guide tables and the
// keys under which the screens hold their input intercepts.
namespace InitStoryFlowKeys {

inline constexpr std::string_view GreenStep = "InitStory_GreenStep";
inline constexpr std::string_view GreenCompleted = "InitStory_GreenCompleted";
// 1 Natural, 2 Precision, 3 Extreme.
inline constexpr std::string_view SelectedProtocol = "InitStory_SelectedProtocol";
inline constexpr std::string_view InitBlue = "InitBlue";
inline constexpr std::string_view InitRed = "InitRed";
inline constexpr std::string_view BlueStep = "InitStory_BlueStep";
inline constexpr std::string_view BlueCompleted = "InitStory_BlueCompleted";
inline constexpr std::string_view RedStep = "InitStory_RedStep";
inline constexpr std::string_view RedCompleted = "InitStory_RedCompleted";
inline constexpr std::string_view Chapter4StoryStartPlayed = "InitStory_C4_StoryStartPlayed";

#define SPROUT_INIT_STORY_GUIDES(Colour)                                                                     \
  inline constexpr std::string_view Guide##Colour##SeedEntry = "InitStory_" #Colour "_SeedEntry";            \
  inline constexpr std::string_view Guide##Colour##SeedSpin = "InitStory_" #Colour "_SeedSpin";              \
  inline constexpr std::string_view Guide##Colour##SeedCultivate = "InitStory_" #Colour "_SeedCultivate";    \
  inline constexpr std::string_view Guide##Colour##Stage1Console = "InitStory_" #Colour "_Stage1Console";    \
  inline constexpr std::string_view Guide##Colour##Stage2Console = "InitStory_" #Colour "_Stage2Console";    \
  inline constexpr std::string_view Guide##Colour##Stage3Console = "InitStory_" #Colour "_Stage3Console";    \
  inline constexpr std::string_view Guide##Colour##Stage1Protocol = "InitStory_" #Colour "_Stage1Protocol";  \
  inline constexpr std::string_view Guide##Colour##Stage2Protocol = "InitStory_" #Colour "_Stage2Protocol";  \
  inline constexpr std::string_view Guide##Colour##Stage3Protocol = "InitStory_" #Colour "_Stage3Protocol";  \
  inline constexpr std::string_view Guide##Colour##FinalSubmit = "InitStory_" #Colour "_FinalSubmit";        \
  inline constexpr std::string_view Intercept##Colour##Archive = "InitStory_" #Colour "_ArchiveIntercept";   \
  inline constexpr std::string_view Intercept##Colour##Protocol = "InitStory_" #Colour "_ProtocolIntercept"; \
  inline constexpr std::string_view Intercept##Colour##FinalSubmit = "InitStory_" #Colour "_FinalSubmitIntercept";

SPROUT_INIT_STORY_GUIDES(Green)
SPROUT_INIT_STORY_GUIDES(Blue)
SPROUT_INIT_STORY_GUIDES(Red)
#undef SPROUT_INIT_STORY_GUIDES

// The blue and red flows start only guides that pass this: at present the green seed entry alone.
bool IsActiveGuideTable(std::string_view guideTable);
// Any of the thirty guide tables of the introductions.
bool IsInitStoryGuideTable(std::string_view guideTable);

}  // namespace InitStoryFlowKeys

}  // namespace sprout
