#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"

namespace sprout {

struct XmlFile;

// Where an element or attribute was written.
struct XmlPlace {
  std::shared_ptr<const XmlFile> File;
  int Line = 0;

  SourcePosition Position() const;
  // Throws a ContentError that also names the places from which the file was used.
  [[noreturn]] void Fail(std::string message) const;
};

// One reading of a file. A template is read anew for each place that uses it.
struct XmlFile {
  std::string Name;
  XmlPlace UsedAt;
};

struct XmlAttribute {
  std::string Name;
  std::string Value;
  XmlPlace Place;
};

// An element of an XML document, as a plain value. A run of text is a child without a name.
struct XmlElement {
  std::string Name;
  std::string Text;
  std::vector<XmlAttribute> Attributes;
  std::vector<XmlElement> Children;
  XmlPlace Place;

  // Gives the root. Throws ContentError.
  static XmlElement Parse(std::string_view xml, const std::string& fileName);
  std::string Format() const;

  const XmlAttribute* Find(std::string_view attribute) const;
  // Fails when the attribute is absent.
  const XmlAttribute& Require(std::string_view attribute) const;
  std::string ValueOr(std::string_view attribute, std::string_view fallback = {}) const;
  void Remove(std::string_view attribute);
  // Replaces any attribute of the same name.
  void Put(XmlAttribute attribute);
};

}  // namespace sprout
