#include "engine/assets/layout/XmlFieldReader.h"

#include <fmt/format.h>

#include "engine/assets/reading/Words.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace sprout {
namespace {

constexpr std::string_view ListSeparators = " \t\r\n,;";

// "@Path" or "@Path:Component".
struct WrittenReference {
  explicit WrittenReference(std::string_view text) {
    if (!text.starts_with('@')) throw std::runtime_error(fmt::format("a reference begins with '@', unlike '{}'", text));
    const size_t colon = std::min(text.find(':'), text.size());
    Path = text.substr(1, colon - 1);
    ComponentName = text.substr(std::min(colon + 1, text.size()));
  }

  std::string_view Path;
  std::string_view ComponentName;
};

// Points the field at the node itself, or else at the first of its components that fits.
void PointAt(const ReferenceType& type, void* value, const NodeDraft& target, std::string_view componentName) {
  if (componentName.empty() && type.Set(value, target.Built.Get())) return;
  for (const ComponentDraft& component : target.Components) {
    const bool isMeant = componentName.empty() || component.Kind->Type->Name == componentName;
    if (isMeant && type.Set(value, component.Built.get())) return;
  }
  const std::string_view wanted = componentName.empty() ? type.TargetName : componentName;
  throw std::runtime_error(fmt::format("the node '{}' has no {} that fits", target.Name, wanted));
}

void* InnerOf(const NullableType& type, void* value) {
  void* inner = type.Get(value);
  if (!inner) inner = type.Emplace(value);
  if (!inner) throw std::runtime_error(fmt::format("a {} cannot be made", type.Inner().Name));
  return inner;
}

// The value of an element that is written as <Item value="…"/> or <Item>…</Item>.
std::optional<std::string> PlainValueOf(const XmlElement& element) {
  if (element.Attributes.size() == 1 && element.Children.empty() && element.Find("value")) {
    return element.ValueOr("value");
  }
  if (element.Attributes.empty() && element.Children.size() == 1 && element.Children.front().Name.empty()) {
    return std::string(Trim(element.Children.front().Text));
  }
  return std::nullopt;
}

}  // namespace

void Blame(const XmlPlace& place, std::string_view prefix, const std::function<void()>& work) {
  try {
    work();
  } catch (const ContentError&) {
    throw;
  } catch (const std::exception& error) {
    place.Fail(prefix.empty() ? error.what() : fmt::format("{}: {}", prefix, error.what()));
  }
}

BoundField XmlFieldReader::Reach(const RecordType& type, void* record, std::string_view path) {
  const size_t dot = path.find('.');
  const BoundField field = RequireField(type, record, path.substr(0, dot));
  if (dot == std::string_view::npos) return field;

  const TypeInfo* inner = &field.Info->Type();
  void* value = field.Value;
  if (inner->Kind == TypeKind::Nullable) {
    value = InnerOf(inner->As<NullableType>(), value);
    inner = &inner->As<NullableType>().Inner();
  }
  if (inner->Kind != TypeKind::Record) throw std::runtime_error(fmt::format("a {} has no fields", inner->Name));
  return Reach(inner->As<RecordType>(), value, path.substr(dot + 1));
}

void XmlFieldReader::ReadRecord(const RecordType& type, void* record, const XmlElement& element) const {
  for (const XmlAttribute& attribute : element.Attributes) {
    BoundField field;
    Blame(attribute.Place, {}, [&] { field = Reach(type, record, attribute.Name); });
    Blame(attribute.Place, attribute.Name,
          [&] { ReadText(field.Info->Type(), field.Value, attribute.Value, attribute.Place); });
  }
  for (const XmlElement& child : element.Children) {
    Blame(child.Place, {}, [&] {
      const BoundField field = Reach(type, record, child.Name.empty() ? "text" : child.Name);
      if (child.Name.empty()) return ReadText(field.Info->Type(), field.Value, Trim(child.Text), child.Place);
      ReadElement(field.Info->Type(), field.Value, child);
    });
  }
}

void XmlFieldReader::ReadElement(const TypeInfo& declared, void* value, const XmlElement& element) const {
  const TypeInfo& type = AuthoredForm(declared);
  if (type.Kind == TypeKind::Record) return ReadRecord(type.As<RecordType>(), value, element);
  if (type.Kind == TypeKind::Nullable) {
    return ReadElement(type.As<NullableType>().Inner(), InnerOf(type.As<NullableType>(), value), element);
  }
  if (const std::optional<std::string> text = PlainValueOf(element)) return ReadText(type, value, *text, element.Place);
  if (type.Kind == TypeKind::Sequence) return ReadItems(type.As<SequenceType>(), value, element);
  if (type.Kind == TypeKind::Map) return ReadMap(type.As<MapType>(), value, element);
  if (type.Kind == TypeKind::Asset) return ReadInlineAsset(type.As<AssetType>(), value, element);
  throw std::runtime_error(fmt::format("<{}> takes only a 'value'", element.Name));
}

void XmlFieldReader::ReadItems(const SequenceType& type, void* value, const XmlElement& element) const {
  if (!element.Attributes.empty()) throw std::runtime_error(fmt::format("<{}> holds only <Item>s", element.Name));
  type.Build(value, element.Children.size(), [&](size_t index, void* item) {
    const XmlElement& child = element.Children[index];
    if (child.Name != "Item") child.Place.Fail(fmt::format("<{}> holds only <Item>s", element.Name));
    Blame(child.Place, element.Name, [&] { ReadElement(type.Element(), item, child); });
  });
}

void XmlFieldReader::ReadMap(const MapType& type, void* value, const XmlElement& element) const {
  const auto insert = [&](std::string_view keyText, const XmlPlace& place) {
    const std::shared_ptr<void> key = type.Key().Create();
    ReadText(type.Key(), key.get(), keyText, place);
    return type.Insert(value, key.get());
  };
  for (const XmlAttribute& entry : element.Attributes) {
    Blame(entry.Place, entry.Name,
          [&] { ReadText(type.Value(), insert(entry.Name, entry.Place), entry.Value, entry.Place); });
  }
  for (XmlElement item : element.Children) {
    const XmlAttribute key = item.Require("key");
    item.Remove("key");
    Blame(item.Place, element.Name, [&] { ReadElement(type.Value(), insert(key.Value, key.Place), item); });
  }
}

void XmlFieldReader::ReadInlineAsset(const AssetType& type, void* value, XmlElement element) const {
  const std::string typeName = element.ValueOr("type", type.TargetName);
  element.Remove("type");
  const auto fill = [&](const RecordType& recordType, void* record) { ReadRecord(recordType, record, element); };
  SetAssetField(type, value, MakeConfiguration(typeName, fill));
}

void XmlFieldReader::ReadText(const TypeInfo& type, void* value, std::string_view text, const XmlPlace& place) const {
  const bool mayBeNull = type.Kind == TypeKind::Nullable || type.Kind == TypeKind::Reference;
  if (mayBeNull && text.empty()) {
    type.Reset(value);
  } else if (type.Kind == TypeKind::Nullable) {
    ReadText(type.As<NullableType>().Inner(), InnerOf(type.As<NullableType>(), value), text, place);
  } else if (type.Kind == TypeKind::Reference) {
    const WrittenReference reference(text);
    PointAt(type.As<ReferenceType>(), value, FindNode(reference.Path, place), reference.ComponentName);
  } else if (type.Kind == TypeKind::Sequence) {
    ReadList(type.As<SequenceType>(), value, text, place);
  } else if (type.Kind == TypeKind::Text) {
    ParseFieldText(type, value, ReplaceAll(text, "\\n", "\n"), _names);
  } else {
    ParseFieldText(type, value, text, _names);
  }
}

void XmlFieldReader::ReadList(const SequenceType& type, void* value, std::string_view text,
                              const XmlPlace& place) const {
  const TypeInfo& element = type.Element();
  if (element.Kind == TypeKind::Reference) return ReadReferences(type, value, text, place);
  const bool mayHoldCommas = element.Kind == TypeKind::Text || element.Kind == TypeKind::Textual;
  const std::vector<std::string> items = SplitWords(text, mayHoldCommas ? ";" : ListSeparators);
  type.Build(value, items.size(), [&](size_t index, void* item) { ReadText(element, item, items[index], place); });
}

void XmlFieldReader::ReadReferences(const SequenceType& type, void* value, std::string_view text,
                                    const XmlPlace& place) const {
  std::vector<std::pair<const NodeDraft*, std::string>> targets;
  for (const std::string& word : SplitWords(text, ListSeparators)) {
    WrittenReference reference(word);
    if (!reference.Path.ends_with('*')) {
      targets.emplace_back(&FindNode(reference.Path, place), reference.ComponentName);
      continue;
    }
    reference.Path.remove_suffix(1);
    for (const auto& child : FindNode(reference.Path, place).Children) {
      targets.emplace_back(child.get(), reference.ComponentName);
    }
  }
  type.Build(value, targets.size(), [&](size_t index, void* item) {
    PointAt(type.Element().As<ReferenceType>(), item, *targets[index].first, targets[index].second);
  });
}

NodeDraft& XmlFieldReader::FindNode(std::string_view path, const XmlPlace& place) const {
  const XmlFile* file = place.File.get();
  NodeDraft& root = _node.RootFor(file);
  NodeDraft* found = path.starts_with('/') ? nullptr : _node.Follow(path);
  if (!found) found = root.Follow(path);
  if (!found) found = _node.Seek(path, file);
  if (!found) found = root.Seek(path, file);
  if (!found) throw std::runtime_error(fmt::format("there is no node '{}'", path));
  return *found;
}

}  // namespace sprout
