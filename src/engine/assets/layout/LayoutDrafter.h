#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/layout/NodeDraft.h"
#include "engine/assets/reading/FieldText.h"

namespace sprout {

// Turns the elements of a layout file into drafts, working in templates, parameters, styles and overrides.
class LayoutDrafter {
 public:
  explicit LayoutDrafter(const ContentNames& names) : _names(names) {}

  std::unique_ptr<NodeDraft> Draft(XmlElement root);

 private:
  // Whether an element describes a node for the first time, or changes one that came from a template.
  enum class Writing { Fresh, Override };

  // `use` gives the parameters, and loses the attributes that were taken as such. Null for a file read by itself.
  std::unique_ptr<NodeDraft> DraftFile(XmlElement root, XmlElement* use);
  std::unique_ptr<NodeDraft> DraftNode(XmlElement element);
  std::unique_ptr<NodeDraft> DraftUse(XmlElement& use);
  XmlElement ReadTemplate(const XmlElement& use);

  void Fill(NodeDraft& node, XmlElement element, Writing writing);
  // New children go to `holder`: the node itself, or the one within it that has its template's slot.
  void AddContent(NodeDraft& node, NodeDraft& holder, XmlElement element, Writing writing);
  void AddChild(NodeDraft& parent, XmlElement element);
  void AddComponent(NodeDraft& node, XmlElement element, Writing writing);

  const ContentNames& _names;
  std::map<const ManifestEntry*, XmlElement> _templates;
};

// Whether the file has required parameters, and so means nothing until another uses it.
bool NeedsParameters(const XmlElement& root);

}  // namespace sprout
