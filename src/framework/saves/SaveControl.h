#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/system/WritesBehind.h"
#include "framework/saves/SaveConfig.h"
#include "framework/utility/FileHelper.h"

namespace sprout {

// Stores each value under a kind, which chooses the configuration, and a table, which with the kind names the file.
// Whatever writes answers whether all of it reached the disk, unless the kind's handler throws.
template <class SaveType>
class SaveControl {
 public:
  void SetConfig(SaveType kind, SaveConfig config) {
    Files::FinishWritesBehind();
    if (HasConfig(kind)) _saveConfigs.at(kind).Release();
    _saveConfigs[kind] = std::move(config);
  }
  bool HasConfig(SaveType kind) const { return _saveConfigs.contains(kind); }
  const SaveConfig& GetConfig(SaveType kind) const { return HasConfig(kind) ? _saveConfigs.at(kind) : BaseConfig; }

  std::string HashName(SaveType kind, const std::string& table) const {
    return GetConfig(kind).HashName(EnumName(kind), table);
  }
  // The full path of the table's main file.
  std::string PathOf(SaveType kind, const std::string& table) const {
    return GetConfig(kind).RootPath + "/" + HashName(kind, table);
  }

  bool HasSave(SaveType kind, const std::string& table) const {
    Files::FinishWritesBehind();
    return GetConfig(kind).Handler().HasPath(GetConfig(kind).RootPath, HashName(kind, table));
  }
  // The handler's side files stay.
  void DeleteSave(SaveType kind, const std::string& table) {
    FileHelper::DeleteFile(GetConfig(kind).RootPath, HashName(kind, table));
    ClearCache(kind, table);
  }

  // Writes at once.
  template <class T>
  bool Save(SaveType kind, const T& value, const std::string& table) {
    const SaveBytes bytes = GetConfig(kind).Serializer().Serialize(value);
    if (bytes && FindCached(kind, table)) _bytesCaches[kind][table] = *bytes;
    return Write(kind, table, bytes);
  }
  // Null is no document, and never replaces one.
  template <class T>
  bool Save(SaveType kind, const std::shared_ptr<T>& value, const std::string& table) {
    return value && Save(kind, *value, table);
  }
  // Takes the value at once, as the serializer's snapshot, and on the disk's own thread (Files::WriteBehind) makes its
  // bytes and writes them, then tells `written` whether all of them reached the disk. `mayWrite`, when given, is asked
  // there first: when it answers false nothing is written, and `written` hears false.
  template <class T>
  void SaveBehind(SaveType kind, const T& value, const std::string& table, std::function<void(bool)> written,
                  std::function<bool()> mayWrite = {}) {
    SaveSnapshot snapshot = GetConfig(kind).Serializer().Snapshot(value);
    if (FindCached(kind, table)) {
      const SaveBytes bytes = snapshot();
      if (bytes) _bytesCaches[kind][table] = *bytes;
      snapshot = [bytes] { return bytes; };
    }
    // The copy shares the handler and the serializer, which may be replaced meanwhile.
    Files::WriteBehind([config = GetConfig(kind), name = HashName(kind, table), snapshot = std::move(snapshot),
                        written = std::move(written), mayWrite = std::move(mayWrite)] {
      bool isWritten = false;
      if (mayWrite && !mayWrite()) {
        written(false);
        return;
      }
      try {
        isWritten = config.Handler().WriteData(config.RootPath, name, snapshot());
      } catch (const std::exception& error) {
        Log::Error("数据写入失败： {}: {}", name, error.what());
      }
      written(isWritten);
    });
  }
  // Null when there is nothing, and after any failure, which is logged.
  template <class T>
  std::shared_ptr<T> Load(SaveType kind, const std::string& table) const {
    try {
      return GetConfig(kind).Serializer().template Deserialize<T>(Read(kind, table));
    } catch (const std::exception& error) {
      Log::Error("数据加载失败： {}_{}{}: {}", EnumName(kind), table, TypeName(typeid(error)), error.what());
      return nullptr;
    }
  }

  // Keeps the bytes in memory, until a Flush writes them.
  template <class T>
  void QuickSave(SaveType kind, const T& value, const std::string& table) {
    if (SaveBytes bytes = GetConfig(kind).Serializer().Serialize(value)) _bytesCaches[kind][table] = std::move(*bytes);
  }
  template <class T>
  void QuickSave(SaveType kind, const std::shared_ptr<T>& value, const std::string& table) {
    if (value) QuickSave(kind, *value, table);
  }
  // Reads the file only the first time. Unlike Load, it lets failures through.
  template <class T>
  std::shared_ptr<T> QuickLoad(SaveType kind, const std::string& table) {
    const std::string* cached = FindCached(kind, table);
    const SaveBytes bytes = cached ? *cached : Read(kind, table);
    if (bytes && !cached) _bytesCaches[kind][table] = *bytes;
    return GetConfig(kind).Serializer().template Deserialize<T>(bytes);
  }

  bool Flush(SaveType kind, const std::string& table) {
    const std::string* cached = FindCached(kind, table);
    if (!cached) return true;
    Log::Info("写入数据： {}{}", EnumName(kind), table);
    return Write(kind, table, *cached);
  }
  bool Flush(SaveType kind) {
    bool isWritten = true;
    for (const auto& [table, bytes] : _bytesCaches[kind]) {
      isWritten &= Flush(kind, table);
    }
    return isWritten;
  }
  bool FlushAll() {
    bool isWritten = true;
    for (const auto& [kind, tables] : _bytesCaches) {
      isWritten &= Flush(kind);
    }
    return isWritten;
  }

  // These write nothing.
  void ClearCache(SaveType kind, const std::string& table) { _bytesCaches[kind].erase(table); }
  void ClearCache(SaveType kind) { _bytesCaches.erase(kind); }
  void ClearCacheAll() { _bytesCaches.clear(); }

  // For the game's exit.
  void Release() {
    FlushAll();
    ClearCacheAll();
  }

  // For every kind that has no configuration of its own.
  SaveConfig BaseConfig = SaveConfig::CreateConfig("", true);

 private:
  const std::string* FindCached(SaveType kind, const std::string& table) const {
    const auto tables = _bytesCaches.find(kind);
    if (tables == _bytesCaches.end()) return nullptr;
    const auto found = tables->second.find(table);
    return found == tables->second.end() ? nullptr : &found->second;
  }
  SaveBytes Read(SaveType kind, const std::string& table) const {
    Files::FinishWritesBehind();
    return GetConfig(kind).Handler().ReadData(GetConfig(kind).RootPath, HashName(kind, table));
  }
  bool Write(SaveType kind, const std::string& table, const SaveBytes& bytes) {
    Files::FinishWritesBehind();
    return GetConfig(kind).Handler().WriteData(GetConfig(kind).RootPath, HashName(kind, table), bytes);
  }

  std::map<SaveType, SaveConfig> _saveConfigs;
  std::map<SaveType, std::map<std::string, std::string>> _bytesCaches;
};

}  // namespace sprout
