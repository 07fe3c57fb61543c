#pragma once

#include "devtools/plants/Specimen.h"
#include "engine/scene/Component.h"

namespace sprout {

// What a sheet shows of each crop.
enum class PlantSheetKind { Stages, Grades, Hybrids, Evolutions };
ENUM_NAMES(PlantSheetKind, Stages, Grades, Hybrids, Evolutions)

// A contact sheet of every crop. All its plants are drawn to one scale, the largest at which they fit.
class PlantSheet : public Component {
 public:
  // With new chance.
  void Redraw();

  // A plant has been tapped.
  Signal<const Specimen&, const UserCultivateData&> Chosen;

 private:
  std::string CaptionOf(const Specimen& specimen, const UserCultivateData& plant) const;
  // `share` is in fractions of the sheet.
  void AddCell(const Specimen& specimen, Rect share);
  void FitPlants();

  PlantSheetKind _kind = PlantSheetKind::Stages;
  // A button with the nodes Bed, Plant (which stands on Bed's pivot) and Caption.
  std::shared_ptr<Layout> _cell;
  // By stage index.
  std::vector<std::string> _stageNames;

  FIELDS_DERIVED(PlantSheet, Component, _kind, (_cell, Required), _stageNames)
};

}  // namespace sprout
