/*
 * Keeps named numbers and texts in a map and saves them as a text file with a digest, plus a
 * second copy. Loading tries the main file and then the copy. Setters change only the map and mark
 * it; the handler at the end of the frame, the destructor or a direct Flush writes it out. Files
 * that could not be read are remembered and moved aside before the next save, so that they are not
 * overwritten.
 */
#include "engine/system/Preferences.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/NumberText.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/net/Url.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

// The file has a line "int KEY 12" or "text KEY VALUE" for each value, with keys and texts escaped as in an address.
// Its last line, "end DIGEST", shows that it is whole. A bare "end" is taken on trust, for a file edited by hand.
constexpr std::string_view FileName = "preferences.txt";
constexpr std::string_view BackupName = "preferences.txt.bak";
constexpr std::string_view EndMark = "end";

std::string LastLineAfter(std::string_view lines) {
  return fmt::format("{} {}", EndMark, Digest::Sha256Hex(lines));
}

// The parser splits at newlines and spaces, so keys and texts are escaped. A number 12 under
// "volume" becomes "int volume 12".
std::string FormatValues(const Preferences::Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      text += fmt::format("int {} {}\n", Url::Escape(key), *number);
    } else {
      text += fmt::format("text {} {}\n", Url::Escape(key), Url::Escape(std::get<std::string>(value)));
    }
  }
  return fmt::format("{}{}\n", text, LastLineAfter(text));
}

Preferences::Values ParseValues(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n', EmptyPieces::Drop);
  if (lines.empty() || !lines.back().starts_with(EndMark)) throw std::runtime_error("the file is cut short");
  // The digest covers every byte before the last line, newlines included. For "int volume 7", a
  // newline and the end line, that is the first line with its newline.
  if (lines.back() != EndMark && lines.back() != LastLineAfter(text.substr(0, text.rfind(lines.back())))) {
    throw std::runtime_error("the file does not match its digest");
  }
  lines.pop_back();

  Preferences::Values values;
  for (const std::string& line : lines) {
    const std::vector<std::string> words = Split(line, ' ');
    // A line without exactly three words gets an empty type, which matches neither kind and ends
    // as damaged.
    const std::string type = words.size() == 3 ? words[0] : "";
    if (type == "text") {
      values[Url::Unescape(words[1])] = Url::Unescape(words[2]);
    } else if (const std::optional<int> number = ParseInt(words.back()); number && type == "int") {
      values[Url::Unescape(words[1])] = *number;
    } else {
      throw std::runtime_error("a line is damaged");
    }
  }
  return values;
}

template <class T>
T ValueOr(const Preferences::Values& values, std::string_view key, T fallback) {
  const auto found = values.find(key);
  // get_if gives null for a value of the other type, so that case and a missing key both end in
  // the fallback.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Preferences& Preferences::Get() {
  return Singletons::Get<Preferences>();
}

Preferences::Preferences() : _folder(Application::Get().DataFolder()) {
  Load();
  FrameLoop::Get().On(FrameStage::Cleanup).Add(this, &Preferences::OnFrameEnd);
}

Preferences::~Preferences() {
  Flush();
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return ValueOr(_values, key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return ValueOr(_values, key, fallback);
}

void Preferences::Remove(const std::string& key) {
  // Removing a key that is not there causes no write.
  if (_values.erase(key) > 0) MarkChanged();
}

void Preferences::Clear() {
  _values.clear();
  MarkChanged();
}

bool Preferences::Flush() {
  // Cleared before the attempt, so a failed save is not repeated every frame but waits for the
  // next change or a direct call.
  _changedThisFrame = false;
  if (!_unsaved) return true;
  // If the disk refused the files earlier, their values are fetched now, before the files are
  // replaced. The save goes on even if it refuses again, as the files are then set aside.
  EnsureRead();
  try {
    SetUnreadableFilesAside();
    const std::string text = FormatValues(_values);
    // In this order the copy is never older than the file.
    Files::WriteAtomically(_folder / BackupName, text);
    // Not reached when writing the copy throws. An unflushed folder is a FileError too, so the
    // values then stay unsaved and are written again.
    Files::WriteAtomically(_folder / FileName, text);
    _unsaved = false;
  } catch (const FileError& error) {
    Log::Error("The preferences were not saved: {}", error.what());
  }
  _hasFlushFailed = _unsaved;
  return !_unsaved;
}

bool Preferences::EnsureRead() {
  if (_diskRefusedRead) Load();
  return !_diskRefusedRead;
}

void Preferences::Load() {
  _diskRefusedRead = false;
  _unreadableFiles.clear();
  // The copy is read only when the main file gave nothing. On a first run neither exists, and the
  // map stays empty with nothing recorded as unreadable.
  if (TryLoad(_folder / FileName) || !TryLoad(_folder / BackupName)) return;
  Log::Info("The preferences are restored from their copy");
  // The copy has supplied the values, so a refusal of the main file no longer matters. Marking the
  // change makes the next flush write both files anew.
  _diskRefusedRead = false;
  MarkChanged();
}

// False for a missing file as well as an unreadable one, but only the second is recorded. Parsing
// finishes before the merge, so a damaged file adds nothing, and merge leaves keys already in the
// map alone: a volume set to 5 stays 5 when the file says 3.
bool Preferences::TryLoad(const std::filesystem::path& path) {
  try {
    const std::optional<std::string> text = Files::Read(path);
    // What has been set since an earlier attempt stays.
    if (text) _values.merge(ParseValues(*text));
    return text.has_value();
  } catch (const std::runtime_error& error) {
    Log::Warning("The preferences in {} cannot be read: {}", path.string(), error.what());
    // A refusal by the disk may pass, so EnsureRead tries again; damaged content would be no
    // better the next time.
    if (dynamic_cast<const FileError*>(&error)) _diskRefusedRead = true;
    _unreadableFiles.push_back(path);
    return false;
  }
}

void Preferences::Set(std::string key, Values::mapped_type value) {
  const auto found = _values.find(key);
  // Setting 7 over 7 marks nothing and so costs no write.
  if (found != _values.end() && found->second == value) return;
  _values[std::move(key)] = std::move(value);
  MarkChanged();
}

void Preferences::MarkChanged() {
  _unsaved = true;
  _changedThisFrame = true;
}

// Left until there is something to write: a file that failed to open may well open next time.
void Preferences::SetUnreadableFilesAside() {
  // If setting one aside throws, the list is not cleared. A file that was already moved no longer
  // exists and is passed over.
  for (const std::filesystem::path& path : _unreadableFiles) {
    if (Files::Exists(path)) Log::Info("The unreadable preferences are kept as {}", Files::SetAside(path).string());
  }
  _unreadableFiles.clear();
  _diskRefusedRead = false;
}

void Preferences::OnFrameEnd() {
  if (_changedThisFrame) Flush();
}

}  // namespace sprout
