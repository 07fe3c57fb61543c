#pragma once

#include <array>
#include <string_view>

// The effects that are played by their clips' names rather than by an id. The bake checks that each exists.
namespace sprout::AudioPaths {

inline constexpr std::string_view V3ButtonChoice = "GamePlay/V3Button_Choice_01";
inline constexpr std::string_view V3ButtonEqual = "GamePlay/V3Button_Equal_01";
inline constexpr std::string_view V3ButtonEndFlipCashout = "GamePlay/V3Button_EndFlipCashout_01";
inline constexpr std::array<std::string_view, 3> BeanBatchArrive = {
    "GamePlay/BeanBatch_Arrive_01", "GamePlay/BeanBatch_Arrive_02", "GamePlay/BeanBatch_Arrive_03"};

inline constexpr std::array All = {V3ButtonChoice,     V3ButtonEqual,      V3ButtonEndFlipCashout,
                                   BeanBatchArrive[0], BeanBatchArrive[1], BeanBatchArrive[2]};

}  // namespace sprout::AudioPaths
