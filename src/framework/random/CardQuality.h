#pragma once

#include <array>

#include "engine/fields/Fields.h"

namespace sprout {

// How rare something drawn is, from the commonest up.
enum class CardQuality { N, R, SR, SSR, UR, SP };
ENUM_NAMES(CardQuality, N, R, SR, SSR, UR, SP)

inline constexpr std::array AllCardQualities{CardQuality::N,   CardQuality::R,  CardQuality::SR,
                                             CardQuality::SSR, CardQuality::UR, CardQuality::SP};

}  // namespace sprout
