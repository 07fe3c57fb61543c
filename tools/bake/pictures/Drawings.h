#pragma once

#include <string>
#include <vector>

#include "bake/BakeJob.h"
#include "engine/assets/PictureAssets.h"
#include "engine/assets/reading/Xml.h"

namespace sprout {

// A file of this name holds definitions and defaults for its folder and those below, and is no picture itself.
inline constexpr std::string_view SharedDefinitionsName = "_defs.svg";

// One picture that an SVG source asks for.
struct Drawing {
  // From the source's folder, without extension.
  std::string Name;
  // A document that needs no other.
  std::string Svg;
  // All but the page and the area's corner.
  PictureRecord Record;
  // Drawings of one group share pages.
  std::string PageGroup;
  bool IsInAtlas = false;
  XmlPlace Place;
};

// Every sprite and variant of the job's source, with shared definitions, palettes and theme colours worked in.
std::vector<Drawing> ReadDrawings(BakeJob& job);

}  // namespace sprout
