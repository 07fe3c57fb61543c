/*
 * Holds what the real effects share: the stored definition and arguments, the mark they leave in
 * the context, and values that grow with the protocol level.
 */
#include "cultivation/engine/chips/ProtocolChipEffectBase.h"

namespace sprout {

void ProtocolChipEffectBase::Init(const PlantV3ProtocolChipDefinition& definition, PlantV3ProtocolChipArgs args) {
  Definition = &definition;
  Args = std::move(args);
}

void ProtocolChipEffectBase::MarkTriggered(PlantV3ProtocolChipContext& context, std::string_view text) {
  context.TriggerText = text;
  context.Triggered = true;
}

int ProtocolChipEffectBase::GetProtocolLevel(const PlantV3ProtocolChipContext& context) const {
  return Definition ? context.GetProtocolLevel(Definition->Protocol) : 0;
}

// With 0.1 under the key, a levelScale of 0.02 and level 5, the result is 0.1 + 0.02 * 5 = 0.2.
float ProtocolChipEffectBase::GetLevelledValue(const PlantV3ProtocolChipContext& context, std::string_view key,
                                               float fallback, float fallbackLevelScale) const {
  return Args.GetFloat(key, fallback) +
         Args.GetFloat("levelScale", fallbackLevelScale) * float(GetProtocolLevel(context));
}

}  // namespace sprout
