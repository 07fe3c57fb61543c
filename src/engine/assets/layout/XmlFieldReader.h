#pragma once

#include "engine/assets/layout/NodeDraft.h"
#include "engine/assets/reading/FieldText.h"

namespace sprout {

// Runs `work`, and gives `place` to any mistake that has none yet.
void Blame(const XmlPlace& place, std::string_view prefix, const std::function<void()>& work);

// Sets the fields of a component of `node` from its element. Every node of the layout is built by then.
class XmlFieldReader {
 public:
  XmlFieldReader(const ContentNames& names, NodeDraft& node) : _names(names), _node(node) {}

  void ReadRecord(const RecordType& type, void* record, const XmlElement& element) const;

 private:
  // `path` may reach into records, as "tween.duration" does.
  static BoundField Reach(const RecordType& type, void* record, std::string_view path);

  void ReadElement(const TypeInfo& type, void* value, const XmlElement& element) const;
  void ReadItems(const SequenceType& type, void* value, const XmlElement& element) const;
  void ReadMap(const MapType& type, void* value, const XmlElement& element) const;
  void ReadInlineAsset(const AssetType& type, void* value, XmlElement element) const;

  void ReadText(const TypeInfo& type, void* value, std::string_view text, const XmlPlace& place) const;
  void ReadList(const SequenceType& type, void* value, std::string_view text, const XmlPlace& place) const;
  void ReadReferences(const SequenceType& type, void* value, std::string_view text, const XmlPlace& place) const;
  NodeDraft& FindNode(std::string_view path, const XmlPlace& place) const;

  const ContentNames& _names;
  NodeDraft& _node;
};

}  // namespace sprout
