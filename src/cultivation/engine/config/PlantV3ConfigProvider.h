#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cultivation/engine/config/PlantV3ConfigData.h"

namespace sprout {

// The balance file. All but its `config` is for the people who edit it.
struct PlantV3ActiveConfigRecord {
  const std::optional<PlantV3ConfigData>& Config() const { return config; }

  std::string type;
  int schemaVersion = 0;
  std::string name;
  std::string appliedAt;
  std::string fileName;
  std::optional<PlantV3ConfigData> config;

  FIELDS(PlantV3ActiveConfigRecord, type, schemaVersion, name, appliedAt, fileName, config)
};

// Where a run gets its balance numbers.
class IPlantV3ConfigProvider {
 public:
  virtual ~IPlantV3ConfigProvider() = default;

  // Never null, and repaired already.
  virtual std::shared_ptr<const PlantV3ConfigData> GetActiveConfig() = 0;
};

// Reads the game's balance file, once for each provider.
class PlantV3ConfigProvider : public IPlantV3ConfigProvider {
 public:
  static constexpr std::string_view ConfigPath = "Assets/GameRes/Config/PlantV3/_active-config.json";

  // Throws std::runtime_error when the file is missing, blank or damaged.
  std::shared_ptr<const PlantV3ConfigData> GetActiveConfig() override;

 private:
  std::shared_ptr<const PlantV3ConfigData> _cachedConfig;
};

}  // namespace sprout
