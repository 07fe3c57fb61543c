#pragma once

#include "devtools/plants/PlantSheet.h"
#include "engine/text/Label.h"
#include "plants/appearance/PlantAnimController.h"
#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {

// The developer scene `plants`: contact sheets of every crop, and a greenhouse in which one plant grows as it does on
// the home screen. A plant that is tapped on a sheet moves into the greenhouse.
class PlantsScene : public Component {
 protected:
  void Start() override;

 private:
  void ShowPage(Ref<ChooseEntity> tab);
  void Reroll();
  void Adopt(const Specimen& specimen, const UserCultivateData& plant);
  void SowNextCrop();
  void Plant(const Specimen& specimen, UserCultivateData plant);
  void DrawPlant();

  // Neither starts while one is under way.
  Task<> GrowAsync();
  Task<> EvolveAsync();

  Ref<ChooseController> _tabs;
  // One for each tab; the greenhouse is the last.
  std::vector<Ref<Node>> _pages;
  Ref<Node> _plantRoot;
  Ref<PlantAnimController> _animation;
  Ref<Label> _plantName;
  Ref<Button> _reroll;
  Ref<Button> _nextCrop;
  Ref<Button> _grow;
  Ref<Button> _evolve;

  std::optional<Specimen> _specimen;
  UserCultivateData _plant;
  bool _isAnimating = false;

  FIELDS_DERIVED(PlantsScene, Component, (_tabs, Required), (_pages, Required), (_plantRoot, Required),
                 (_animation, Required), (_plantName, Required), (_reroll, Required), (_nextCrop, Required),
                 (_grow, Required), (_evolve, Required))
};

}  // namespace sprout
