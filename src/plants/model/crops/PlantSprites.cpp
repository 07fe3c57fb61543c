/*
 * Picks the picture of a crop part for a growth stage and a grade, turns the short written form of
 * a part into slots, and keeps one sorted sprite list per atlas. A lookup goes from
 * PrefabSpriteConfig to the data of the stage and then to a slot, with isSingleSprite deciding
 * whether that slot must hold a sprite or an atlas. Lookups do not read the short form, so
 * ExpandShortForm must run before them.
 */
#include "plants/model/crops/PlantSprites.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/assets/reading/Words.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

// The sorted sprites of every atlas that a plant has used.
struct AtlasSpritesCache {
  // Each key shares ownership, so an atlas lives as long as its entry, and lookup goes by pointer,
  // not by content.
  std::unordered_map<std::shared_ptr<SpriteAtlas>, std::vector<std::shared_ptr<Sprite>>> Sorted;
};

// Missing sprites come last.
std::pair<bool, std::string> SortKey(const std::shared_ptr<Sprite>& sprite) {
  return {!sprite, sprite ? ToUpperAscii(NormalizedSpriteName(*sprite)) : ""};
}

}  // namespace

const QualitySpriteSlot* StageSpriteData::GetQualitySlot(E_PlantQuality quality, bool needSprite) const {
  const QualitySpriteSlot* forAny = nullptr;
  const QualitySpriteSlot* first = nullptr;
  for (const QualitySpriteSlot& slot : slots) {
    if (needSprite ? !slot.sprite : !slot.atlas) continue;
    if (slot.quality == quality) return &slot;
    if (!forAny && slot.quality == E_PlantQuality::Any) forAny = &slot;
    if (!first) first = &slot;
  }
  return forAny ? forAny : first;
}

const StageSpriteData* PrefabSpriteConfig::GetStageSpriteData(E_GrowthStage stage) const {
  const auto index = size_t(stage);
  // The stage's number is tried as an index first; the comparison sends a list in another order on
  // to the search.
  if (index < stageSprites.size() && stageSprites[index].stage == stage) return &stageSprites[index];
  const auto found = std::ranges::find(stageSprites, stage, &StageSpriteData::stage);
  return found == stageSprites.end() ? nullptr : &*found;
}

const QualitySpriteSlot* PrefabSpriteConfig::TryGetStageSlot(E_GrowthStage stage, E_PlantQuality quality) const {
  const StageSpriteData* data = GetStageSpriteData(stage);
  return data ? data->GetQualitySlot(quality, isSingleSprite) : nullptr;
}

void PrefabSpriteConfig::ExpandShortForm() {
  if (!_sprites.empty() && !_atlases.empty()) throw std::runtime_error("a part has sprites or atlases, not both");
  if (!_sprites.empty()) isSingleSprite = true;
  // The exchange empties the member, so a second call adds nothing twice.
  for (const auto& [uses, sprite] : std::exchange(_sprites, {})) {
    AddSlots(uses, {.sprite = sprite});
  }
  for (const auto& [uses, atlas] : std::exchange(_atlases, {})) {
    AddSlots(uses, {.atlas = atlas});
  }
}

void PrefabSpriteConfig::AddSlots(const std::string& stagesAndGrades, QualitySpriteSlot slot) {
  std::vector<E_GrowthStage> stages;
  std::vector<E_PlantQuality> grades;
  // "Maturity A S" yields one stage and two grades, hence two slots, and the words may come in any
  // order.
  for (const std::string& word : SplitWords(stagesAndGrades)) {
    if (const auto stage = TypeOf<E_GrowthStage>().ValueOf(word)) {
      stages.push_back(E_GrowthStage(*stage));
    } else if (const auto grade = TypeOf<E_PlantQuality>().ValueOf(word)) {
      grades.push_back(E_PlantQuality(*grade));
    } else {
      throw std::runtime_error(fmt::format("\"{}\" is neither a stage nor a grade", word));
    }
  }
  if (stages.empty()) throw std::runtime_error(fmt::format("\"{}\" names no stage", stagesAndGrades));
  if (grades.empty()) grades.push_back(E_PlantQuality::Any);

  for (const E_GrowthStage stage : stages) {
    if (!GetStageSpriteData(stage)) stageSprites.push_back({.stage = stage});
    StageSpriteData& data = *std::ranges::find(stageSprites, stage, &StageSpriteData::stage);
    for (const E_PlantQuality grade : grades) {
      slot.quality = grade;
      // Repeats are kept, and GetQualitySlot then returns the earlier one.
      data.slots.push_back(slot);
    }
  }
}

std::string NormalizedSpriteName(const Sprite& sprite) {
  return std::string(Trim(ReplaceAll(sprite.Name(), "(Clone)", "")));
}

std::span<const std::shared_ptr<Sprite>> GetCachedSprites(const std::shared_ptr<SpriteAtlas>& atlas) {
  if (!atlas) return {};
  std::vector<std::shared_ptr<Sprite>>& sorted = Singletons::Get<AtlasSpritesCache>().Sorted[atlas];
  // The span views the cached list, so it holds until the same atlas is sorted again.
  if (sorted.size() == atlas->Sprites.size()) return sorted;
  sorted.clear();
  for (const auto& [name, sprite] : atlas->Sprites) {
    sorted.push_back(sprite);
  }
  // A stable sort keeps sprites whose names differ only in case in the atlas's own order.
  std::ranges::stable_sort(sorted, {}, SortKey);
  return sorted;
}

}  // namespace sprout
