#pragma once

#include <memory>
#include <optional>
#include <span>

#include "plants/model/crops/PlantConfig.h"
#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

// Which fruits evolve during one growth of a plant, and into what. It writes the outcome to the strategy context, and
// lives no longer than that growth.
struct FruitEvolutionContext {
  // Rolls the evolution of a mature plant, or takes up the one that it already shows. `atlasSource` is the crop of
  // its fruits.
  static FruitEvolutionContext Begin(PhaseExecutionContext& context, const PlantSkinData& skin, E_GrowthStage stage,
                                     const PlantConfig& atlasSource, int plantId);
  // From 0 to 1, of the low 32 bits.
  static double StableRandom01(uint64_t value);

  // The same slot of the same run always has the same answer.
  bool ShouldTriggerPartialEvolution(uint64_t slotKey) const;
  // The sprite index of the next fruit, if it evolves.
  std::optional<uint16_t> TryEvolveFruit(uint64_t slotKey, std::span<const int> blacklist);
  // A random sprite of the chosen atlas, packed.
  std::optional<uint16_t> PickEvolvedSprite(std::span<const int> blacklist) const;
  int ProtocolCode() const { return ProtocolIndex + 1; }

  // Only with an atlas and a context.
  bool Enabled = false;
  int ProtocolIndex = 0;
  bool GlobalHit = false;
  float PartialProbability = 0;
  int GuaranteedPartialCount = 0;
  std::shared_ptr<SpriteAtlas> ProtocolAtlas;
  int AtlasIndex = 0;
  PhaseExecutionContext* Context = nullptr;
};

}  // namespace sprout
