/*
 * Orders the ranks from lowest to highest; their values also index the rank table.
 */
#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

enum class EResearchRank { Bronze, Silver, Gold, Platinum, Diamond, Super, King, UniverseKing };
ENUM_NAMES(EResearchRank, Bronze, Silver, Gold, Platinum, Diamond, Super, King, UniverseKing)

}  // namespace sprout
