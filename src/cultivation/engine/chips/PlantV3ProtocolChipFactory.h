#pragma once

#include <memory>
#include <string_view>

#include "cultivation/engine/chips/ProtocolChipEffectBase.h"

namespace sprout {

// Makes the effect that a chip names.
namespace PlantV3ProtocolChipFactory {

bool HasEffectClass(std::string_view effectClass);
// Never null: an unknown class is logged, and gives an effect that does nothing.
std::unique_ptr<IPlantV3ProtocolChipEffect> Create(const PlantV3ProtocolChipDefinition& definition);

}  // namespace PlantV3ProtocolChipFactory

}  // namespace sprout
