/*
 * Finds nodes in a tree of drafts by their names. Follow walks a path exactly, while Seek tries
 * the nodes below as its start and lets Follow do the rest. Both refuse a name that fits several
 * nodes instead of taking the first.
 */
#include "engine/assets/layout/NodeDraft.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace sprout {
namespace {

void CollectNamed(const NodeDraft& node, std::string_view name, std::vector<NodeDraft*>& found) {
  for (const auto& child : node.Children) {
    if (child->Name == name) found.push_back(child.get());
    CollectNamed(*child, name, found);
  }
}

NodeDraft* OnlyOne(const std::vector<NodeDraft*>& found) {
  if (found.size() <= 1) return found.empty() ? nullptr : found.front();
  throw std::runtime_error(fmt::format("several nodes are called '{}', at {} and {}", found[0]->Name,
                                       found[0]->Own.Place.Position().ToString(),
                                       found[1]->Own.Place.Position().ToString()));
}

}  // namespace

NodeDraft* NodeDraft::Follow(std::string_view path) {
  NodeDraft* node = this;
  // Empty pieces are dropped, so an empty path gives the node itself, and the slash in front of
  // the rest that Seek passes makes no difference.
  for (const std::string& name : Split(path, '/', EmptyPieces::Drop)) {
    if (name == "..") {
      node = node->Parent;
    } else if (name != ".") {
      std::vector<NodeDraft*> found;
      for (const auto& child : node->Children) {
        if (child->Name == name) found.push_back(child.get());
      }
      node = OnlyOne(found);
    }
    // Reached when no child fits, or when ".." goes above the topmost node.
    if (!node) return nullptr;
  }
  return node;
}

NodeDraft* NodeDraft::Seek(std::string_view path, const XmlFile* file) {
  const std::string_view first = path.substr(0, path.find('/'));
  // Keeps its slash: "Row/Icon" splits into "Row" and "/Icon".
  const std::string_view rest = path.substr(first.size());
  std::vector<NodeDraft*> found;
  CollectNamed(*this, first, found);
  // Comes before the count, so two nodes called "Row" do not clash if only one of them has an
  // "Icon".
  std::erase_if(found, [&](NodeDraft* node) { return !node->Follow(rest); });

  const auto isForeign = [&](const NodeDraft* node) { return node->Own.Place.File.get() != file; };
  // Nodes from other files are dropped only if one from `file` remains, so a name found just
  // inside a used template still works.
  if (!std::ranges::all_of(found, isForeign)) std::erase_if(found, isForeign);
  NodeDraft* start = OnlyOne(found);
  return start ? start->Follow(rest) : nullptr;
}

NodeDraft& NodeDraft::RootFor(const XmlFile* file) {
  const bool isRoot = std::ranges::any_of(RootOf, [&](const auto& candidate) { return candidate.get() == file; });
  return isRoot || !Parent ? *this : Parent->RootFor(file);
}

}  // namespace sprout
