/*
 * Decides for one growth whether a mature plant evolves as a whole, in single fruits or not at
 * all, and supplies the evolved sprites. Begin comes first: it keeps or rolls the outcome, settles
 * on an atlas and writes both to the strategy context, where the next redraw finds them.
 * TryEvolveFruit then answers for one fruit slot at a time, spending the guaranteed fruits in the
 * order of the calls. A global hit is rolled once, while a partial one follows from a hash of the
 * slot.
 */
#include "plants/appearance/factory/FruitEvolution.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "framework/random/RandomUtils.h"
#include "framework/utility/ListExtend.h"
#include "plants/appearance/factory/PartPicks.h"

namespace sprout {
namespace {

constexpr uint64_t ProtocolSpread = 2654435769;
constexpr uint64_t AtlasSpread = 2246822507;

// A plant is grown again at every redraw, and its fruits keep their sprites. So must it keep its evolution.
bool ShowsItsEvolution(const PhaseExecutionContext& context, const PlantSkinData& skin) {
  const bool isFlagged = context.IsGlobalEvolution || context.IsPartialEvolution;
  return isFlagged && std::ranges::any_of(skin.Nodes(), &PlantNodeData::IsEvolved);
}

void ForgetEvolution(PhaseExecutionContext& context) {
  context.IsGlobalEvolution = false;
  context.IsPartialEvolution = false;
  // A locked index stays, because Begin still has to read it as the atlas to use.
  if (!context.HasLockedEvolutionAtlasIndex) context.EvolutionAtlasIndex = 0;
}

bool TryPickLockedAtlas(const PlantConfig::Atlases& atlases, int lockedIndex) {
  // A negative index becomes a huge size_t, so this one comparison rejects it along with those
  // past the end.
  return size_t(lockedIndex) < atlases.size() && atlases[size_t(lockedIndex)];
}

// 0 when there is none.
int PickOneAtlasRandom(const PlantConfig::Atlases& atlases) {
  // Gathers positions, not atlases, so that gaps do not shift the result: with entries 1 and 2
  // present and entry 0 null, it returns 1 or 2.
  std::vector<int> present;
  for (int index = 0; index < std::ssize(atlases); ++index) {
    if (atlases[index]) present.push_back(index);
  }
  return present.empty() ? 0 : ListExtend::RandomGet(present);
}

}  // namespace

FruitEvolutionContext FruitEvolutionContext::Begin(PhaseExecutionContext& context, const PlantSkinData& skin,
                                                   E_GrowthStage stage, const PlantConfig& atlasSource, int plantId) {
  const bool isKept = stage == E_GrowthStage::Maturity && ShowsItsEvolution(context, skin);
  if (!isKept) ForgetEvolution(context);
  if (stage != E_GrowthStage::Maturity) return {};

  const float partial = context.PartialEvolutionProbability;
  const float global = context.GlobalEvolutionProbability;
  const int guaranteed = context.GuaranteedPartialEvolutionFruitCount;
  Log::Info("局部进化概率:{},整体进化概率:{}", NumberToText(partial), NumberToText(global));
  // A kept global evolution goes on even when all chances have dropped to zero since it was
  // rolled.
  if (guaranteed <= 0 && partial <= 0 && global <= 0 && !context.IsGlobalEvolution) return {};

  FruitEvolutionContext evolution{.ProtocolIndex = context.GetCurrentStrategyIndex(), .Context = &context};
  evolution.GlobalHit = isKept ? context.IsGlobalEvolution : RandomUtils::HasRandom(global);
  evolution.PartialProbability = Clamp01(partial);
  // After a global hit no fruit needs a guarantee, so the context's own count is left unspent.
  evolution.GuaranteedPartialCount = evolution.GlobalHit ? 0 : std::max(guaranteed, 0);
  Log::Info("整体进化概率：{} 局部进化概率：{}", NumberToText(global), NumberToText(partial));

  const std::string_view protocol = ProtocolNames[evolution.ProtocolIndex];
  const PlantConfig::Atlases& atlases = *atlasSource.GetEvolutionAtlases(protocol);
  const bool isLocked = isKept || context.HasLockedEvolutionAtlasIndex;
  // A kept or locked index is used again only while it still leads to an atlas; otherwise a new
  // one is drawn and stored for later redraws.
  if (!isLocked || !TryPickLockedAtlas(atlases, context.EvolutionAtlasIndex)) {
    context.EvolutionAtlasIndex = PickOneAtlasRandom(atlases);
  }
  context.IsGlobalEvolution = evolution.GlobalHit;
  evolution.AtlasIndex = context.EvolutionAtlasIndex;
  evolution.ProtocolAtlas = atlasSource.GetEvolutionAtlas(protocol, evolution.AtlasIndex);
  evolution.Enabled = evolution.ProtocolAtlas != nullptr;
  if (!evolution.Enabled) {
    Log::Warning(
        "<color=yellow>[PlantDataFactory] 警告: 未找到植物 {} 协议 {} 的变异图集，视觉回退为普通外观！</color>",
        plantId, evolution.ProtocolIndex);
  }
  return evolution;
}

double FruitEvolutionContext::StableRandom01(uint64_t value) {
  return double(uint32_t(value)) / double(UINT32_MAX);
}

bool FruitEvolutionContext::ShouldTriggerPartialEvolution(uint64_t slotKey) const {
  if (GlobalHit || PartialProbability <= 0) return false;
  // The sign of the seed does not matter: -7 and 7 make the same fruits evolve.
  const auto seed = uint64_t(Context ? std::abs(int64_t(Context->LockedEvolutionSeed)) : 0);
  // Adding 1 lets index 0 count too. Another protocol or atlas gives another salt, and so another
  // set of evolving slots.
  const uint64_t salt = uint32_t(ProtocolIndex + 1) * ProtocolSpread ^ uint32_t(AtlasIndex + 1) * AtlasSpread;
  return StableRandom01(MixKey(slotKey ^ seed ^ salt)) < PartialProbability;
}

std::optional<uint16_t> FruitEvolutionContext::TryEvolveFruit(uint64_t slotKey, std::span<const int> blacklist) {
  if (!Enabled) return std::nullopt;
  const bool isGuaranteed = !GlobalHit && GuaranteedPartialCount > 0;
  const bool isPartial = isGuaranteed || ShouldTriggerPartialEvolution(slotKey);
  if (!GlobalHit && !isPartial) return std::nullopt;
  const std::optional<uint16_t> spriteIndex = PickEvolvedSprite(blacklist);
  if (!spriteIndex) return std::nullopt;
  // Stays unset after a global hit, since ShouldTriggerPartialEvolution then answers false.
  if (isPartial) Context->IsPartialEvolution = true;
  // Spent only once a sprite was found, so a slot whose sprites are all barred does not use up a
  // guarantee. The context's count falls too, which keeps a later growth from granting the same
  // fruit again.
  if (isGuaranteed) {
    --GuaranteedPartialCount;
    --Context->GuaranteedPartialEvolutionFruitCount;
  }
  return spriteIndex;
}

std::optional<uint16_t> FruitEvolutionContext::PickEvolvedSprite(std::span<const int> blacklist) const {
  const std::optional<int> number = TryPickSpriteIndexFromAtlas(ProtocolAtlas, blacklist);
  if (!number) return std::nullopt;
  return PackedSpriteIndex{ProtocolCode(), AtlasIndex, *number}.Pack();
}

}  // namespace sprout
