/*
 * Loads the balance file through the asset manager, parses it and keeps the repaired config for
 * later calls. Problems found here go through Fail, which throws an error naming the problem and
 * the path. The cache is filled only after full success, so a call after a failure tries the file
 * again.
 */
#include "cultivation/engine/config/PlantV3ConfigProvider.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Configuration.h"
#include "engine/core/Strings.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout {
namespace {

constexpr std::string_view NotFound = "未找到 V3 配置资源";
constexpr std::string_view Blank = "V3 配置资源为空";
constexpr std::string_view Unreadable = "解析 V3 配置失败";

[[noreturn]] void Fail(std::string_view problem, std::string_view detail = {}) {
  std::string message = fmt::format("[PlantV3ConfigProvider] {}：{}", problem, PlantV3ConfigProvider::ConfigPath);
  if (!detail.empty()) message += fmt::format(" ({})", detail);
  throw std::runtime_error(message);
}

PlantV3ConfigData Parse(std::string_view text) {
  if (IsBlank(text)) Fail(Blank);
  PlantV3ActiveConfigRecord record;
  try {
    record = ReadPlainJson<PlantV3ActiveConfigRecord>(text, "_active-config.json", UnknownMembers::Skip);
  } catch (const ContentError& error) {
    Fail(Unreadable, error.what());
  }
  // A record that parses but has no config is a failure too; built-in values do not take its
  // place.
  if (!record.config) Fail(Unreadable);
  // The repair must come before the config is shared, since holders get it as const.
  record.config->EnsureDefaults();
  return std::move(*record.config);
}

}  // namespace

std::shared_ptr<const PlantV3ConfigData> PlantV3ConfigProvider::GetActiveConfig() {
  if (_cachedConfig) return _cachedConfig;
  const Ref<AssetManager> assets = AssetManager::Instance();
  if (!assets->CheckLocationValid(ConfigPath, false)) Fail(NotFound);
  const auto file = assets->LoadAssetRequest(ConfigPath, false).Get<RawAsset>();
  if (!file) Fail(NotFound);
  _cachedConfig = std::make_shared<const PlantV3ConfigData>(Parse(file->Bytes));
  return _cachedConfig;
}

}  // namespace sprout
