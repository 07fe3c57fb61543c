#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// How a plant's five stats become the judges' score.
class JudgeScoreConfig : public Asset {
  FIELDS(JudgeScoreConfig)
};

}  // namespace sprout
