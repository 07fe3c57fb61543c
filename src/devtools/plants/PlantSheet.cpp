/*
 * Lays out a grid of plants that fills the sheet's node and draws them all to one scale. Redraw
 * clears the old cells, has ColumnsOf list the specimens, adds a cell for each and lets FitPlants
 * scale the result. Each cell raises its own plant and passes that same plant on through Chosen
 * when it is tapped. The scale comes last because it depends on the largest plant of the whole
 * sheet.
 */
#include "devtools/plants/PlantSheet.h"

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "plants/appearance/RenderSystem.h"

namespace sprout {
namespace {

using Crops = std::vector<std::shared_ptr<PlantConfig>>;
using Columns = std::vector<std::vector<Specimen>>;

std::vector<Specimen> ColumnOf(PlantSheetKind kind, const Crops& crops, size_t column) {
  const PlantConfig& crop = *crops[column];
  std::vector<Specimen> rows;
  switch (kind) {
    case PlantSheetKind::Stages:
      for (int stage = 0; stage <= int(E_GrowthStage::Maturity); ++stage) {
        rows.push_back({.CropId = crop.plantID, .Stage = E_GrowthStage(stage)});
      }
      break;
    case PlantSheetKind::Grades:
      for (int grade = int(EQualityLevel::D); grade <= int(EQualityLevel::S); ++grade) {
        rows.push_back({.CropId = crop.plantID, .Grade = EQualityLevel(grade)});
      }
      break;
    case PlantSheetKind::Hybrids:
      // Each other crop supplies the fruits once, and the leaves once.
      for (size_t step = 1; step < crops.size(); ++step) {
        // Leaves step backwards and fruits forwards through the crops. With four crops, column 1
        // gets leaves from 0, 3, 2 and fruits from 2, 3, 0. The size is added before the
        // subtraction because the unsigned index would otherwise wrap below zero.
        rows.push_back({.CropId = crop.plantID,
                        .LeafCropId = crops[(column + crops.size() - step) % crops.size()]->plantID,
                        .FruitCropId = crops[(column + step) % crops.size()]->plantID});
      }
      break;
    case PlantSheetKind::Evolutions:
      for (const std::string_view protocol : ProtocolNames) {
        // The list is dereferenced without a test, so a crop must have one, even if empty, for
        // each name in ProtocolNames.
        for (int atlas = 0; atlas < std::ssize(*crop.GetEvolutionAtlases(protocol)); ++atlas) {
          rows.push_back({.CropId = crop.plantID, .Protocol = std::string(protocol), .AtlasIndex = atlas});
        }
      }
      break;
  }
  return rows;
}

// None is longer than the first.
Columns ColumnsOf(PlantSheetKind kind, const Crops& crops) {
  Columns columns;
  for (size_t column = 0; column < crops.size(); ++column) {
    columns.push_back(ColumnOf(kind, crops, column));
  }
  if (kind != PlantSheetKind::Evolutions) return columns;

  // Crops differ in their number of evolutions, so these fill a square, row by row.
  std::vector<Specimen> all;
  for (const std::vector<Specimen>& column : columns) {
    all.insert(all.end(), column.begin(), column.end());
  }
  // The root is rounded up so that all fit: 7 evolutions give 3 columns, which receive 3, 2 and 2.
  // Dealing them out in turn keeps the first column the longest, as Redraw expects. Without
  // evolutions there are no columns.
  Columns square(size_t(std::ceil(std::sqrt(all.size()))));
  for (size_t index = 0; index < all.size(); ++index) {
    square[index % square.size()].push_back(all[index]);
  }
  return square;
}

// The largest scale, up to 1, at which the unscaled plant stays within its bed at the sides and at the top.
float FittingScale(const Node& plant) {
  const Node& bed = *plant.Parent();
  const Vec2 room = bed.LocalRect().Max;
  // Starting from the room itself keeps both quotients at 1 or below, so a small plant is never
  // enlarged. With a room of 100 by 200 and a corner at (-150, 160), the reach is 150 by 200 and
  // the scale 100 / 150, about 0.67.
  Vec2 reach = room;
  for (const Ref<Image>& part : plant.GetComponentsInChildren<Image>()) {
    for (const Vec3 corner : part->GetNode().WorldCorners()) {
      const Vec3 point = bed.WorldToLocal(corner);
      // The sideways distance counts without its sign, so both sides are held to the right edge's
      // distance. Height keeps its sign, so parts below the pivot do not shrink the plant.
      reach = glm::max(reach, Vec2(std::abs(point.x), point.y));
    }
  }
  return std::min(room.x / reach.x, room.y / reach.y);
}

}  // namespace

void PlantSheet::Redraw() {
  Node& sheet = GetNode();
  while (sheet.ChildCount() > 0) {
    // The renderer clears its plant while the node still exists. DestroyNow then removes the cell
    // at once, which the loop needs in order to end.
    RenderSystem::ClearUI(sheet.Child(0)->FindDescendant("Plant"));
    sheet.Child(0)->DestroyNow();
  }
  const Columns columns = ColumnsOf(_kind, AllCrops());
  if (columns.empty()) return;
  const size_t rowCount = columns.front().size();
  const Vec2 share = 1.0f / Vec2(columns.size(), rowCount);
  for (size_t column = 0; column < columns.size(); ++column) {
    for (size_t row = 0; row < columns[column].size(); ++row) {
      // Anchors count upwards from the bottom, so the row is turned round to put row 0 at the top.
      // With 4 columns and 3 rows, column 1 of row 0 spans x from 0.25 to 0.5 and y from 2/3 to 1.
      const Vec2 corner = Vec2(column, rowCount - 1 - row) * share;
      AddCell(columns[column][row], {corner, corner + share});
    }
  }
  FitPlants();
}

void PlantSheet::AddCell(const Specimen& specimen, Rect share) {
  const UserCultivateData plant = specimen.Raise();
  const Ref<Node> cell = _cell->Instantiate(GetNode());
  cell->SetAnchors(share.Min, share.Max);
  cell->FindDescendant("Caption")->GetComponent<Label>()->SetText(CaptionOf(specimen, plant));
  // The handler keeps copies of the specimen and of the plant drawn here, so a tap yields this
  // very plant and not a new roll.
  cell->GetComponent<Button>()->Clicked.Add(this, [this, specimen, plant] { Chosen.Emit(specimen, plant); });
  RenderSystem::Instance()->RenderSnapshotToUI(*plant.PlantSkinData, plant.CropId, cell->FindDescendant("Plant"),
                                               specimen.Stage, E_PlantQuality(specimen.Grade), 1, plant.Scale,
                                               plant.TrunkScale, plant.LeafScale, plant.FlowerFruitScale);
}

std::string PlantSheet::CaptionOf(const Specimen& specimen, const UserCultivateData& plant) const {
  const std::string name = NameOfPlant(plant);
  // The lookup throws when the scene lists fewer names than there are stages.
  if (_kind == PlantSheetKind::Stages) return fmt::format("{} {}", name, _stageNames.at(size_t(specimen.Stage)));
  return _kind == PlantSheetKind::Grades ? fmt::format("{} {}", name, EnumName(specimen.Grade)) : name;
}

// Measures every plant before scaling the first, since FittingScale needs them unscaled, and then
// gives all of them the smallest result.
void PlantSheet::FitPlants() {
  float scale = 1;
  for (const std::shared_ptr<Node>& cell : GetNode().Children()) {
    scale = std::min(scale, FittingScale(*cell->FindDescendant("Plant")));
  }
  for (const std::shared_ptr<Node>& cell : GetNode().Children()) {
    cell->FindDescendant("Plant")->SetLocalScale(Vec3(scale));
  }
}

}  // namespace sprout
