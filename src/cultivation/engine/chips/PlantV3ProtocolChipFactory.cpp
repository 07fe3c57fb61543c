/*
 * Turns the class name in a chip definition into a ready effect object. A constant table pairs
 * each name with a function that makes that class, and one lookup serves both the existence check
 * and the creation. Create ends with Init, so the caller gets an effect that has already been
 * handed its definition and parsed arguments. A name without a table row is logged and replaced by
 * an effect that refuses every trigger.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipFactory.h"

#include <algorithm>

#include "cultivation/engine/chips/ChipEffects.h"
#include "engine/core/Log.h"

namespace sprout::PlantV3ProtocolChipFactory {
namespace {

using Effect = std::unique_ptr<IPlantV3ProtocolChipEffect>;

struct EffectClass {
  std::string_view Name;
  Effect (*Make)();
};

// Gives each class a maker with the same signature, so that different types fit in one table
// column.
template <class T>
Effect Make() {
  return std::make_unique<T>();
}

// A new effect class needs a row here, or chips that name it get the effect that does nothing.
// Names are matched exactly, including case.
constexpr EffectClass Classes[] = {
    {"LeafBaseScoreBoostChip", Make<LeafBaseScoreBoostChip>},
    {"FruitBaseScoreBoostChip", Make<FruitBaseScoreBoostChip>},
    {"RootBaseScoreBoostChip", Make<RootBaseScoreBoostChip>},
    {"EvolutionAndCardCritChip", Make<EvolutionAndCardCritChip>},
    {"ExtraFertilizerCardsChip", Make<ExtraFertilizerCardsChip>},
    {"RainbowUniversalChip", Make<RainbowUniversalChip>},
    {"NaturalTagBonusChip", Make<NaturalTagBonusChip>},
    {"NaturalNoPeekPenaltyChip", Make<NaturalNoPeekPenaltyChip>},
    {"NaturalCloseLossWinChip", Make<NaturalCloseLossWinChip>},
    {"PrecisionTagBonusChip", Make<PrecisionTagBonusChip>},
    {"PrecisionLimitAndHitCritChip", Make<PrecisionLimitAndHitCritChip>},
    {"PrecisionRainbowChip", Make<PrecisionRainbowChip>},
    {"ExtremeSuccessBonusChip", Make<ExtremeSuccessBonusChip>},
    {"ExtremeFuseChip", Make<ExtremeFuseChip>},
    {"ExtremeRainbowFuseChip", Make<ExtremeRainbowFuseChip>},
    {"NoneProtocolChipEffect", Make<NoneProtocolChipEffect>},
};

// Classes of the effect family that a definition may name but that cannot act on their own.
constexpr std::string_view NotEffects[] = {"ProtocolChipEffectBase", "BaseScoreBoostChip"};

const EffectClass* Find(std::string_view name) {
  const EffectClass* found = std::ranges::find(Classes, name, &EffectClass::Name);
  return found == std::end(Classes) ? nullptr : found;
}

}  // namespace

bool HasEffectClass(std::string_view effectClass) {
  return Find(effectClass) != nullptr;
}

Effect Create(const PlantV3ProtocolChipDefinition& definition) {
  const EffectClass* effectClass = Find(definition.EffectClass);
  // A listed base class gets its own message, which sets it apart in the log from an unknown name.
  // Both cases go on to the same fallback.
  if (!effectClass && std::ranges::find(NotEffects, definition.EffectClass) != std::end(NotEffects)) {
    Log::Error("[ProtocolChip] 芯片效果类未实现接口: Game.PlantV3.Chips.Effects.{}", definition.EffectClass);
  } else if (!effectClass) {
    Log::Error("[ProtocolChip] 未找到芯片效果类: Game.PlantV3.Chips.Effects.{}", definition.EffectClass);
  }
  Effect effect = effectClass ? effectClass->Make() : Make<NoneProtocolChipEffect>();
  effect->Init(definition, PlantV3ProtocolChipArgs::Parse(definition.Args));
  return effect;
}

}  // namespace sprout::PlantV3ProtocolChipFactory
