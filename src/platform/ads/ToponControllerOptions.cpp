/*
 * Builds one set of ad options by laying sources over each other, so that a later source wins
 * where it has something usable to say. Resolve drives it: configuration pairs go through
 * ApplyMap, the first two arguments are then read by position, and last the arguments are scanned
 * for whole option sets and dictionaries. Dictionaries are turned into text and end in ApplyMap
 * too, so the same parsers serve both routes. Text that ApplyMap finds blank or cannot parse
 * leaves the earlier setting in place, without an error.
 */
#include "platform/ads/ToponControllerOptions.h"

#include <charconv>

#include "engine/core/Strings.h"

namespace sprout {

// Keys that differ only in case are equivalent here, so an AdOptionMap holds a single entry for
// "topon.debug" and "Topon.Debug".
bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
  return CompareIgnoreCase(a, b) < 0;
}

namespace {

// An empty result means unreadable, not false: "yes" yields nothing, and the option then keeps
// what it had.
std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true") || text == "1") return true;
  if (EqualsIgnoreCase(text, "false") || text == "0") return false;
  return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus, so the plus of "+5" is removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12ms" stops at the m and is refused, and so is a number too
  // large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Thousands separators are allowed, as the invariant culture allows them.
std::optional<double> ParseDouble(std::string_view text) {
  // Commas are removed wherever they stand, so "1,234.5" reads as 1234.5 but "1,5" reads as 15.
  // The decimal mark is a point in any locale.
  std::string digits = ReplaceAll(Trim(text), ",", "");
  std::string_view number = digits;
  if (number.starts_with('+')) number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

// Brackets and quotes go; items split at , ; | and line breaks; blanks and later duplicates of any case go.
std::vector<std::string> ParseList(std::string_view text) {
  std::string cleaned;
  for (const char c : text) {
    if (c != '[' && c != ']' && c != '"' && c != '\'') cleaned += c;
  }
  std::vector<std::string> items;
  for (const std::string& piece : SplitAtAny(cleaned, ",;|\r\n", EmptyPieces::Drop)) {
    const std::string item(Trim(piece));
    if (item.empty()) continue;
    // Items keep their order of arrival and the spelling seen first: "b, A; a" gives b and A.
    if (std::ranges::none_of(items, [&](const std::string& kept) { return EqualsIgnoreCase(kept, item); })) {
      items.push_back(item);
    }
  }
  return items;
}

// A blank incoming value cannot erase an entry, and a key already present keeps its spelling while
// its value is replaced.
void MergeInto(AdOptionMap& current, const AdOptionMap& incoming) {
  for (const auto& [key, value] : incoming) {
    if (IsBlank(key) || IsBlank(value)) continue;
    if (const auto found = current.find(key); found != current.end()) {
      found->second = value;
    } else {
      current.emplace(key, value);
    }
  }
}

// The first of the keys whose value is not blank, trimmed.
std::optional<std::string> Read(const AdOptionMap& values, std::initializer_list<std::string_view> keys) {
  // The order of the keys is their priority, and a blank value does not stop the search: with
  // "topon.channel" blank and "channel" set to "beta", the result is "beta".
  for (const std::string_view key : keys) {
    const auto found = values.find(std::string(key));
    if (found != values.end() && !IsBlank(found->second)) return std::string(Trim(found->second));
  }
  return std::nullopt;
}

void ReadString(const AdOptionMap& values, std::string& option, std::initializer_list<std::string_view> keys) {
  if (const auto text = Read(values, keys)) option = *text;
}

// T may be a plain field or an optional one. A value that fails to parse changes nothing, so
// "fast" as a retry delay of 1000 leaves 1000.
template <class T, class Parse>
void ReadParsed(const AdOptionMap& values, T& option, Parse parse, std::initializer_list<std::string_view> keys) {
  if (const auto text = Read(values, keys)) {
    if (const auto parsed = parse(*text)) option = *parsed;
  }
}

// A list replaces the earlier one as a whole and is not appended to it. Text without items, such
// as "[]", leaves the earlier list.
void ReadList(const AdOptionMap& values, std::vector<std::string>& option, std::string_view key) {
  if (const auto text = Read(values, {key})) {
    if (std::vector<std::string> items = ParseList(*text); !items.empty()) option = std::move(items);
  }
}

// Gathers entries whose names start with the key and a dot: "topon.custom_map.level" set to "7"
// puts level = 7 into the map. A value under the bare key, without the dot, is not picked up.
void ReadMap(const AdOptionMap& values, AdOptionMap& option, std::string_view key) {
  const std::string prefix = std::string(key) + ".";
  AdOptionMap found;
  for (const auto& [name, value] : values) {
    if (!StartsWithIgnoreCase(name, prefix)) continue;
    const std::string subKey(Trim(std::string_view(name).substr(prefix.size())));
    const std::string trimmed(Trim(value));
    if (!subKey.empty() && !trimmed.empty()) found.emplace(subKey, trimmed);
  }
  MergeInto(option, found);
}

std::optional<std::string> TextOf(const std::any& value);

// any_cast matches the exact stored type, so a type not tried here, such as unsigned, gives no
// text and its option stays unset. Lists are joined with commas, which ParseList splits again;
// items without a text are left out.
std::optional<std::string> TextOf(const std::any& value) {
  if (!value.has_value()) return std::nullopt;
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
  if (const auto* text = std::any_cast<const char*>(&value))
    return *text ? std::optional<std::string>(*text) : std::nullopt;
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag ? "true" : "false";
  if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
  if (const auto* number = std::any_cast<int64_t>(&value)) return std::to_string(*number);
  if (const auto* number = std::any_cast<double>(&value)) return fmt::format("{}", *number);
  if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{}", *number);
  if (const auto* items = std::any_cast<std::vector<std::string>>(&value)) return Join(*items, ",");
  if (const auto* items = std::any_cast<std::vector<std::any>>(&value)) {
    std::vector<std::string> present;
    for (const std::any& item : *items) {
      if (auto text = TextOf(item)) present.push_back(std::move(*text));
    }
    return Join(present, ",");
  }
  return std::nullopt;
}

// Non-bool values go through their text, so the int 1 counts as true, while 2 is neither true nor
// false and gives nothing.
std::optional<bool> BoolOf(const std::any& value) {
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
  const auto text = TextOf(value);
  return text ? ParseBool(*text) : std::nullopt;
}

}  // namespace

ToponControllerOptions ToponControllerOptions::Resolve(const ADConfig* adConfig, const std::vector<std::any>& args) {
  ToponControllerOptions options;
  if (adConfig && !adConfig->CommonKeyValues.empty()) {
    AdOptionMap values;
    for (const AdKeyValue& pair : adConfig->CommonKeyValues) {
      if (IsBlank(pair.key)) continue;
      // When a key is repeated in any case, the last pair stands, even if its value is blank;
      // ApplyMap then ignores that blank.
      if (const auto found = values.find(pair.key); found != values.end()) {
        found->second = pair.value;
      } else {
        values.emplace(pair.key, pair.value);
      }
    }
    options.ApplyMap(values);
  }
  // Only the three text types set the channel here. Any other type in first place, such as a
  // dictionary, is left for the loop below.
  if (!args.empty()) {
    if (const auto* text = std::any_cast<std::string>(&args[0])) options.Channel = *text;
    if (const auto* text = std::any_cast<std::string_view>(&args[0])) options.Channel = std::string(*text);
    if (const auto* text = std::any_cast<const char*>(&args[0]); text && *text) options.Channel = *text;
  }
  if (args.size() > 1) {
    if (const auto flag = BoolOf(args[1])) options.Debug = *flag;
  }
  // Runs after the positional reads, so it overrides them: a debug flag of true followed by a
  // dictionary with "debug" set to false ends as false. Among several such arguments, the later
  // one wins.
  for (const std::any& argument : args) {
    if (const auto* other = std::any_cast<ToponControllerOptions>(&argument)) options.MergeExplicit(*other);
    if (const auto* dictionary = std::any_cast<AdOptionDictionary>(&argument)) options.ApplyDictionary(*dictionary);
  }
  return options;
}

// An absent key leaves its field untouched, which lets this run once for the configuration and
// again for each dictionary.
void ToponControllerOptions::ApplyMap(const AdOptionMap& values) {
  ReadString(values, Channel, {ChannelKey, "channel"});
  ReadString(values, SubChannel, {SubChannelKey, "sub_channel"});
  ReadParsed(values, Debug, ParseBool, {DebugKey, "debug"});
  ReadString(values, DebuggerKey, {DebuggerKeyKey});
  ReadParsed(values, AutoOpenDebuggerUI, ParseBool, {AutoOpenDebuggerUiKey});
  ReadParsed(values, SDKArea, ParseInt, {SDKAreaKey});
  ReadParsed(values, Longitude, ParseDouble, {LongitudeKey});
  ReadParsed(values, Latitude, ParseDouble, {LatitudeKey});
  ReadList(values, ExcludeBundleIds, ExcludeBundleIdsKey);
  ReadList(values, RewardedExcludeAdSourceIds, RewardedExcludeAdSourceIdsKey);
  ReadParsed(values, QueryAreaOnInit, ParseBool, {QueryAreaOnInitKey});
  ReadMap(values, InitCustomMap, InitCustomMapKey);
  ReadMap(values, RewardedCustomData, RewardedCustomDataKey);
  ReadParsed(values, RewardedAutoLoad, ParseBool, {RewardedAutoLoadKey});
  ReadParsed(values, RewardedPrewarmOnInit, ParseBool, {RewardedPrewarmOnInitKey});
  ReadParsed(values, RewardedMaxLoadAttempts, ParseInt, {RewardedMaxLoadAttemptsKey});
  ReadParsed(values, RewardedLoadRetryDelayMs, ParseInt, {RewardedLoadRetryDelayMsKey});
  ReadParsed(values, InterstitialAutoLoad, ParseBool, {InterstitialAutoLoadKey});
  ReadParsed(values, InterstitialPrewarmOnInit, ParseBool, {InterstitialPrewarmOnInitKey});
  ReadParsed(values, InterstitialMaxLoadAttempts, ParseInt, {InterstitialMaxLoadAttemptsKey});
  ReadParsed(values, InterstitialLoadRetryDelayMs, ParseInt, {InterstitialLoadRetryDelayMsKey});
  ReadString(values, LocalStrategyAssetPath, {LocalStrategyAssetPathKey});
}

void ToponControllerOptions::ApplyDictionary(const AdOptionDictionary& dictionary) {
  AdOptionMap values;
  for (const auto& [key, value] : dictionary) {
    const auto* inner = std::any_cast<AdOptionDictionary>(&value);
    const bool toCustomMap = EqualsIgnoreCase(key, InitCustomMapKey);
    // A nested dictionary is accepted only under the two map keys. Elsewhere TextOf has no text
    // for it, and the entry is dropped.
    if (inner && (toCustomMap || EqualsIgnoreCase(key, RewardedCustomDataKey))) {
      AdOptionMap entries;
      for (const auto& [innerKey, innerValue] : *inner) {
        const std::string name(Trim(innerKey));
        const std::string text(Trim(TextOf(innerValue).value_or("")));
        if (!name.empty() && !text.empty()) entries.emplace(name, text);
      }
      MergeInto(toCustomMap ? InitCustomMap : RewardedCustomData, entries);
      continue;
    }
    if (auto text = TextOf(value)) values[key] = std::move(*text);
  }
  // Comes after the nested maps are merged, so a dotted key such as "topon.custom_map.level"
  // overrides the same name from a nested dictionary.
  ApplyMap(values);
}

// Takes a field only where the other set shows that it was filled in. Load switches, attempts,
// delays and the strategy path are not merged, so within Resolve they change only by key.
void ToponControllerOptions::MergeExplicit(const ToponControllerOptions& other) {
  if (!other.Channel.empty()) Channel = other.Channel;
  if (!other.SubChannel.empty()) SubChannel = other.SubChannel;
  if (!other.DebuggerKey.empty()) DebuggerKey = other.DebuggerKey;
  if (!other.ExcludeBundleIds.empty()) ExcludeBundleIds = other.ExcludeBundleIds;
  if (!other.RewardedExcludeAdSourceIds.empty()) RewardedExcludeAdSourceIds = other.RewardedExcludeAdSourceIds;
  if (other.OnAreaReceived) OnAreaReceived = other.OnAreaReceived;
  if (other.OnAreaError) OnAreaError = other.OnAreaError;
  // Tests whether a value is present, not what it is: an explicit false replaces an earlier true,
  // and an area of 0 counts as set.
  if (other.Debug) Debug = other.Debug;
  if (other.SDKArea) SDKArea = other.SDKArea;
  if (other.Longitude) Longitude = other.Longitude;
  if (other.Latitude) Latitude = other.Latitude;
  // A plain bool cannot tell an unset false from a chosen one, so this merge can only switch these
  // two on. A key read by ApplyMap can switch them off.
  AutoOpenDebuggerUI = AutoOpenDebuggerUI || other.AutoOpenDebuggerUI;
  QueryAreaOnInit = QueryAreaOnInit || other.QueryAreaOnInit;
  MergeInto(InitCustomMap, other.InitCustomMap);
  MergeInto(RewardedCustomData, other.RewardedCustomData);
}

}  // namespace sprout
