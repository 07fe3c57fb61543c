#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The nodes of the skill tree.
class SkillTreeConfig : public Asset {
  FIELDS(SkillTreeConfig)
};

}  // namespace sprout
