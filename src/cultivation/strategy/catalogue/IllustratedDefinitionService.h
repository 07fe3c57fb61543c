#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plants/model/crops/PlantConfig.h"

namespace sprout {

// One possible catalogue entry: a crop, a protocol colour and one of that protocol's evolution atlases.
struct IllustratedEntryDefinition {
  std::string EntryId;
  int CropId = 0;
  std::string CropName;
  std::string ProtocolName;
  int AtlasIndex = 0;
  std::string DefaultTitle;
  std::string DefaultDescription;
  bool IsValid = false;
};

class IllustratedIdUtility {
 public:
  // "7_BLUE_0".
  static std::string BuildEntryId(int cropId, std::string_view protocolName, int atlasIndex);
};

// Every possible entry, derived from the crops table and the crops' configurations once for the process.
class IllustratedDefinitionService {
 public:
  using DefinitionList = std::vector<std::shared_ptr<const IllustratedEntryDefinition>>;

  static const DefinitionList& GetAllDefinitions();
  // Null for an empty or unknown id.
  static std::shared_ptr<const IllustratedEntryDefinition> GetDefinition(std::string_view entryId);
  static void EnsureCache();
  static void RebuildCache();
  // Forgets the cache, as at the start of the process.
  static void ResetCache();

  static void AppendProtocolDefinitions(const PlantConfig& config, const std::string& cropName,
                                        std::string_view protocolName, const PlantConfig::Atlases* atlases);
  // Less than 0, 0 or more than 0.
  static int CompareDefinition(const IllustratedEntryDefinition& left, const IllustratedEntryDefinition& right);
  // The place in GREEN, BLUE, RED; 3 for any other name.
  static int ProtocolSortIndex(std::string_view protocolName);
  // The crops table's name, or "Plant_<id>".
  static std::string ResolveCropName(int cropId);
};

}  // namespace sprout
