/*
 * Turns a mature run into a catalogue entry, or a hybrid run into a mark that its appearance was
 * shown. The calls that take a run first gather its facts in TryBuildUnlockContext, and the
 * validity checks then judge those facts. Crop id, protocol name and atlas index together make the
 * entry id, which is looked up in the definitions and then in the save data. That save data is the
 * shared state: both writing paths check its maps, change them in memory and then save.
 */
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"

#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/system/Clock.h"
#include "game/startup/clock/OfflineMgr.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

// No source still gives a skin object, so callers can store the result without a null check.
std::shared_ptr<PlantSkinData> PlantSkinDataCloneUtility::Clone(const PlantSkinData* source) {
  auto skin = std::make_shared<PlantSkinData>();
  if (!source) return skin;
  // Node records are values, so the entry keeps the appearance of this moment whatever the run does later.
  for (const PlantNodeData& node : source->Nodes())
    skin->Upsert(node);
  return skin;
}

// The cast relies on both enums giving D to S the same numbers. The range is checked on the plain
// integer first, so a level outside it becomes Any and not a grade without a name.
E_PlantQuality IllustratedQualityExtensions::ToPlantQuality(EQualityLevel level) {
  const int value = int(level);
  return value >= int(EQualityLevel::D) && value <= int(EQualityLevel::S) ? E_PlantQuality(value) : E_PlantQuality::Any;
}

int64_t IllustratedUnlockService::ResolveNowTimestamp() {
  DateTime local = OfflineMgr::NowLocalTime();
  // A default DateTime means OfflineMgr has no time yet. Both sources must give local time,
  // because the result is converted to UTC below.
  if (local == DateTime()) local = Clock::Now();
  return Clock::ToUtc(local).UnixSeconds();
}

std::optional<std::string> IllustratedUnlockService::NormalizeProtocolName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string upper(name);
  for (char& c : upper) {
    // Converts ASCII letters by hand, so the result does not depend on the locale. "Green" becomes
    // "GREEN" and passes, while "Green " with a trailing space is refused. One spelling per
    // protocol matters because the name goes into the entry id.
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  }
  if (upper == "GREEN" || upper == "BLUE" || upper == "RED") return upper;
  return std::nullopt;
}

std::string IllustratedUnlockService::ResolveCropName(int cropId) {
  return IllustratedDefinitionService::ResolveCropName(cropId);
}

std::shared_ptr<IllustratedPlantStatsSnapshot> IllustratedUnlockService::BuildStatsSnapshot(
    const PlantBaseData& stats) {
  auto snapshot = std::make_shared<IllustratedPlantStatsSnapshot>();
  snapshot->Appearance = stats.Appearance;
  snapshot->Taste = stats.Taste;
  snapshot->Quality = stats.Quality;
  snapshot->Storage = stats.Storage;
  snapshot->Nutrition = stats.Nutrition;
  return snapshot;
}

std::shared_ptr<IllustratedPlantStatsSnapshot> IllustratedUnlockService::CloneStatsSnapshot(
    const IllustratedPlantStatsSnapshot* stats) {
  // Copies the values into a new object; null gives a default snapshot, so a recorded entry has a
  // stats object either way.
  return std::make_shared<IllustratedPlantStatsSnapshot>(stats ? *stats : IllustratedPlantStatsSnapshot());
}

// Gives nothing unless the run has its phase and skin, is mature, carries a known protocol and has
// an atlas index of 0 or more. Global evolution and hybrid state are only copied here; the
// validity checks below decide on them.
std::optional<IllustratedUnlockContext> IllustratedUnlockService::TryBuildUnlockContext(const UserCultivateData* run) {
  if (!run || !run->PhaseContext || !run->PlantSkinData) return std::nullopt;
  if (run->GetGrowthStage() != GrowthStage::Maturity) return std::nullopt;
  const PhaseExecutionContext& phase = *run->PhaseContext;
  const std::optional<std::string> protocol = NormalizeProtocolName(phase.CurrentStrategyName);
  if (!protocol || phase.EvolutionAtlasIndex < 0) return std::nullopt;

  IllustratedUnlockContext context;
  context.CropId = run->CropId;
  context.CropName = ResolveCropName(run->CropId);
  context.ProtocolName = *protocol;
  context.AtlasIndex = phase.EvolutionAtlasIndex;
  context.IsGlobalEvolution = phase.IsGlobalEvolution;
  context.IsPartialEvolution = phase.IsPartialEvolution;
  context.IsHybridPlant = run->IsHybridPlant;
  context.Quality = IllustratedQualityExtensions::ToPlantQuality(run->GetQualityLevel());
  context.PlantScale = run->Scale;
  context.TrunkScale = run->TrunkScale;
  context.LeafScale = run->LeafScale;
  context.FlowerFruitScale = run->FlowerFruitScale;
  // Shared with the run, not copied, so later changes to the run's skin show through the context.
  // TryUnlock makes the separate copy. The stats on the next line are already a copy.
  context.CurrentSkin = run->PlantSkinData;
  context.StatsSnapshot = BuildStatsSnapshot(run->PlantAttributes());
  return context;
}

// Hybrids pass this check, because it also serves the hybrid mark. The skin must hold at least one
// node, so an entry is not recorded without a picture.
bool IllustratedUnlockService::IsGlobalEvolutionAppearanceContextValid(const IllustratedUnlockContext* context) {
  return context && context->IsGlobalEvolution && !context->ProtocolName.empty() && context->AtlasIndex >= 0 &&
         context->CurrentSkin && context->CurrentSkin->Count() > 0;
}

// Adds the rule that keeps hybrids out of the entry map; they can only get a mark.
bool IllustratedUnlockService::IsUnlockContextValid(const IllustratedUnlockContext* context) {
  return context && !context->IsHybridPlant && IsGlobalEvolutionAppearanceContextValid(context);
}

bool IllustratedUnlockService::TryResolveFirstGlobalEvolutionEntryId(const IllustratedUnlockContext* context,
                                                                     std::string& entryId) {
  // Cleared first, so an invalid context leaves an empty id and not the caller's old text. Past
  // that point the id is filled in before the later checks, so judge success by the return value
  // and not by the id.
  entryId.clear();
  if (!IsGlobalEvolutionAppearanceContextValid(context)) return false;
  entryId = IllustratedIdUtility::BuildEntryId(context->CropId, context->ProtocolName, context->AtlasIndex);
  const auto definition = IllustratedDefinitionService::GetDefinition(entryId);
  if (!definition || !definition->IsValid) return false;
  return !IllustratedSaveGateway::Data()->EntryMap.ContainsKey(entryId);
}

// Each check returns before anything is changed, so false means that the catalogue is as it was.
bool IllustratedUnlockService::TryUnlock(const IllustratedUnlockContext* context) {
  if (!IsUnlockContextValid(context)) return false;
  const std::string entryId =
      IllustratedIdUtility::BuildEntryId(context->CropId, context->ProtocolName, context->AtlasIndex);
  const auto definition = IllustratedDefinitionService::GetDefinition(entryId);
  if (!definition || !definition->IsValid) return false;
  const std::shared_ptr<IllustratedSaveData> catalogue = IllustratedSaveGateway::Data();
  // The first recording stays.
  if (catalogue->EntryMap.ContainsKey(entryId)) return false;

  auto entry = std::make_shared<IllustratedEntrySaveData>();
  entry->EntryId = entryId;
  entry->CropId = context->CropId;
  entry->ProtocolName = context->ProtocolName;
  entry->AtlasIndex = context->AtlasIndex;
  entry->FirstUnlockTimestamp = ResolveNowTimestamp();
  entry->QualityAtUnlock = context->Quality;
  entry->PlantScale = context->PlantScale;
  entry->TrunkScale = context->TrunkScale;
  entry->LeafScale = context->LeafScale;
  entry->FlowerFruitScale = context->FlowerFruitScale;
  // The entry outlives the run, so it takes its own skin and stats and shares neither with the
  // context.
  entry->SnapshotSkin = PlantSkinDataCloneUtility::Clone(context->CurrentSkin.get());
  entry->StatsSnapshot = CloneStatsSnapshot(context->StatsSnapshot.get());
  catalogue->EntryMap.Set(entryId, entry);
  // A failed write is told to the player; the entry stays recorded in memory, and the next write point writes it.
  IllustratedSaveGateway::Save();
  return true;
}

bool IllustratedUnlockService::TryUnlockByCultivateResult(const UserCultivateData* run) {
  const std::optional<IllustratedUnlockContext> context = TryBuildUnlockContext(run);
  // The context is a local value, and its address is valid just for this call. TryUnlock keeps no
  // pointer to it.
  return context && TryUnlock(&*context);
}

// Marks live in a map apart from the entries, so a mark does not stop a later non-hybrid run from
// recording the same id. Once that entry is recorded, a hybrid gets no new mark for it.
bool IllustratedUnlockService::TryMarkHybridGlobalEvolutionAppearanceShown(const UserCultivateData* run) {
  const std::optional<IllustratedUnlockContext> context = TryBuildUnlockContext(run);
  if (!context || !context->IsHybridPlant) return false;
  std::string entryId;
  if (!TryResolveFirstGlobalEvolutionEntryId(&*context, entryId)) return false;
  auto& marks = IllustratedSaveGateway::Data()->HybridAppearanceShownEntryMap;
  if (marks.ContainsKey(entryId)) return false;
  marks.Set(entryId, 1);
  IllustratedSaveGateway::Save();
  return true;
}

// Looks at recorded entries and not at the hybrid marks, so a hybrid that is already marked still
// gets true until the entry itself is recorded.
bool IllustratedUnlockService::IsFirstGlobalEvolutionAppearance(const IllustratedUnlockContext* context) {
  std::string entryId;
  return TryResolveFirstGlobalEvolutionEntryId(context, entryId);
}

bool IllustratedUnlockService::IsFirstGlobalEvolutionAppearance(const UserCultivateData* run) {
  const std::optional<IllustratedUnlockContext> context = TryBuildUnlockContext(run);
  return context && IsFirstGlobalEvolutionAppearance(&*context);
}

}  // namespace sprout
