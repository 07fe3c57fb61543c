#include "framework/utility/FileHelper.h"

#include <future>
#include <sstream>

#include "engine/core/Singletons.h"
#include "engine/core/Utf.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"

namespace sprout::FileHelper {
namespace {

// Each write on another thread waits for the one before, so the latest stands for them all.
struct BackgroundWrites {
  std::shared_future<void> Latest;
};

void FinishBackgroundWrites() {
  const BackgroundWrites* writes = Singletons::Find<BackgroundWrites>();
  if (writes && writes->Latest.valid()) writes->Latest.wait();
}

std::shared_future<void> StartBackgroundWrite(std::string file, std::string content) {
  std::shared_future<void>& latest = Singletons::Get<BackgroundWrites>().Latest;
  auto write = [earlier = latest, file = std::move(file), content = std::move(content)]() mutable {
    if (earlier.valid()) std::exchange(earlier, {}).wait();
    Files::WriteAtomically(file, std::exchange(content, {}));
  };
  latest = std::async(std::launch::async, std::move(write));
  return latest;
}

std::string FullPath(const std::string& path, const std::string& fileName) {
  return path + "/" + fileName;
}

}  // namespace

std::string RootPath() {
  return Application::Get().DataFolder();
}

bool CheckPath(const std::string& path) {
  FinishBackgroundWrites();
  return Files::Exists(path);
}

void CreateDirectory(const std::string& path) {
  if (!CheckPath(path)) Files::MakeFolders(path);
}

void DeleteDirectory(const std::string& path) {
  if (CheckPath(path) && Files::IsFolder(path)) Files::Remove(path);
}

void DeleteFile(const std::string& path, const std::string& fileName) {
  if (CheckPath(FullPath(path, fileName))) Files::Remove(FullPath(path, fileName));
}

void WriteFile(const std::string& path, const std::string& fileName, std::string_view content) {
  FinishBackgroundWrites();
  Files::WriteAtomically(FullPath(path, fileName), content);
}

Task<> WriteFileAsync(std::string path, std::string fileName, std::string content) {
  const std::shared_future<void> write = StartBackgroundWrite(FullPath(path, fileName), std::move(content));
  co_await WaitUntil([write] { return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  write.get();
}

std::optional<std::string> ReadFile(const std::string& path, const std::string& fileName) {
  FinishBackgroundWrites();
  return Files::Read(FullPath(path, fileName));
}

std::string StringToArrayByteUtf8(std::string_view value) {
  return ToValidUtf8(value);
}

std::string ArrayByteUtf8ToString(std::string_view bytes) {
  return ToValidUtf8(bytes);
}

std::string StreamToBytes(std::istream& stream) {
  stream.clear();
  stream.seekg(0);
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  stream.seekg(0);
  return bytes;
}

void StreamToFile(std::istream& stream, const std::string& fileName) {
  FinishBackgroundWrites();
  Files::WriteAtomically(fileName, StreamToBytes(stream));
}

std::stringstream BytesToStream(std::string bytes) {
  return std::stringstream(std::move(bytes));
}

std::stringstream FileToStream(const std::string& fileName) {
  FinishBackgroundWrites();
  std::optional<std::string> bytes = Files::Read(fileName);
  if (!bytes) throw FileError(std::make_error_code(std::errc::no_such_file_or_directory), "cannot open " + fileName);
  return BytesToStream(std::move(*bytes));
}

}  // namespace sprout::FileHelper
