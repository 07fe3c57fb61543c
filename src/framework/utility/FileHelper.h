#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/flow/Task.h"

// Whole files, each named by a folder and a name within it. Bytes are held in a std::string. Every failure is a
// FileError, and no write can leave a file torn.
namespace sprout::FileHelper {

// The folder below which every stored file lies.
std::string RootPath();

// Whether a file or a folder is there.
bool CheckPath(const std::string& path);
// With its parents, unless something is there already.
void CreateDirectory(const std::string& path);
// Only an empty one.
void DeleteDirectory(const std::string& path);
void DeleteFile(const std::string& path, const std::string& fileName);

void WriteFile(const std::string& path, const std::string& fileName, std::string_view content);
// Writes on another thread. Whatever is asked of FileHelper afterwards waits its turn.
Task<> WriteFileAsync(std::string path, std::string fileName, std::string content);
// Nothing when nothing is there.
std::optional<std::string> ReadFile(const std::string& path, const std::string& fileName);

// No byte-order mark is added or taken away, and what is not UTF-8 becomes U+FFFD.
std::string StringToArrayByteUtf8(std::string_view value);
std::string ArrayByteUtf8ToString(std::string_view bytes);

// These read the whole stream and leave it at its start.
std::string StreamToBytes(std::istream& stream);
void StreamToFile(std::istream& stream, const std::string& fileName);
std::stringstream BytesToStream(std::string bytes);
// A missing file is an error.
std::stringstream FileToStream(const std::string& fileName);

}  // namespace sprout::FileHelper
