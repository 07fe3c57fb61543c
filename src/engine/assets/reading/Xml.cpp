#include "engine/assets/reading/Xml.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace sprout {
namespace {

// Parses in place, so that the address of every name tells its line.
class XmlParser {
 public:
  XmlParser(std::string_view xml, const std::string& fileName)
      : _buffer(xml), _file(std::make_shared<XmlFile>(XmlFile{.Name = fileName})) {
    for (size_t end = xml.find('\n'); end != std::string_view::npos; end = xml.find('\n', end + 1)) {
      _lineEnds.push_back(ptrdiff_t(end));
    }
  }

  XmlElement Parse() {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer_inplace(_buffer.data(), _buffer.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) PlaceAt(result.offset).Fail(fmt::format("bad XML: {}", result.description()));
    const pugi::xml_node root = document.document_element();
    if (root.next_sibling()) PlaceAt(root.next_sibling().offset_debug()).Fail("a file has only one root element");
    return Convert(root);
  }

 private:
  XmlPlace PlaceAt(ptrdiff_t offset) const {
    return {_file, int(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
  }

  XmlElement Convert(pugi::xml_node node) const {
    XmlElement element{.Name = node.name(), .Text = node.value(), .Place = PlaceAt(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const XmlPlace place = PlaceAt(attribute.name() - _buffer.data());
      if (element.Find(attribute.name())) place.Fail(fmt::format("'{}' is given twice", attribute.name()));
      element.Attributes.push_back({attribute.name(), attribute.value(), place});
    }
    for (const pugi::xml_node child : node.children()) {
      element.Children.push_back(Convert(child));
    }
    return element;
  }

  std::string _buffer;
  std::shared_ptr<const XmlFile> _file;
  std::vector<ptrdiff_t> _lineEnds;
};

void Append(pugi::xml_node parent, const XmlElement& element) {
  if (element.Name.empty()) {
    parent.append_child(pugi::node_pcdata).set_value(element.Text.c_str());
    return;
  }
  pugi::xml_node node = parent.append_child(element.Name.c_str());
  for (const XmlAttribute& attribute : element.Attributes) {
    node.append_attribute(attribute.Name.c_str()).set_value(attribute.Value.c_str());
  }
  for (const XmlElement& child : element.Children) {
    Append(node, child);
  }
}

}  // namespace

SourcePosition XmlPlace::Position() const {
  return {File ? File->Name : std::string(), Line};
}

void XmlPlace::Fail(std::string message) const {
  for (const XmlFile* file = File.get(); file && file->UsedAt.File; file = file->UsedAt.File.get()) {
    message += fmt::format(" (used at {})", file->UsedAt.Position().ToString());
  }
  throw ContentError(Position(), std::move(message));
}

XmlElement XmlElement::Parse(std::string_view xml, const std::string& fileName) {
  return XmlParser(xml, fileName).Parse();
}

std::string XmlElement::Format() const {
  pugi::xml_document document;
  Append(document, *this);
  std::ostringstream text;
  document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return std::move(text).str();
}

const XmlAttribute* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(Attributes, attribute, &XmlAttribute::Name);
  return found == Attributes.end() ? nullptr : &*found;
}

const XmlAttribute& XmlElement::Require(std::string_view attribute) const {
  const XmlAttribute* found = Find(attribute);
  if (!found) Place.Fail(fmt::format("<{}> needs '{}'", Name, attribute));
  return *found;
}

std::string XmlElement::ValueOr(std::string_view attribute, std::string_view fallback) const {
  const XmlAttribute* found = Find(attribute);
  return found ? found->Value : std::string(fallback);
}

void XmlElement::Remove(std::string_view attribute) {
  std::erase_if(Attributes, [&](const XmlAttribute& candidate) { return candidate.Name == attribute; });
}

void XmlElement::Put(XmlAttribute attribute) {
  Remove(attribute.Name);
  Attributes.push_back(std::move(attribute));
}

}  // namespace sprout
