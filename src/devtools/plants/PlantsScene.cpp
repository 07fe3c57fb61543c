/*
 * Runs a greenhouse with one plant beside the sheets that offer others. The specimen says what was
 * ordered and the plant is its current state, and the two are replaced together through Plant.
 * Growing and evolving are coroutines that send animation events and wait between them. While one
 * runs, _isAnimating keeps the other from starting and Plant from swapping the plant. Redraws
 * requested by the animation controller come back to the scene, which grows the plant to its stage
 * and draws it.
 */
#include "devtools/plants/PlantsScene.h"

#include "engine/flow/Waits.h"
#include "engine/system/Random.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

// One pulse apiece in GrowAsync, which sends them for display and adds none of them to the plant.
constexpr int SampleStatChanges[] = {20, -45, 110};
constexpr float PulseSeconds = 0.45f;
constexpr float ChargeScale = 0.85f;
constexpr float WhiteHoldSeconds = 0.4f;

template <class... Values>
void SendAnimState(AnimState state, Values... values) {
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, state, values...);
}

}  // namespace

void PlantsScene::Start() {
  RenderSystem::Instance()->plantRoot = _plantRoot;
  _animation->Init(_animation->GetComponent<PlantHighlightUI>());
  _animation->Enable();
  // Needs a specimen, which the SowNextCrop at the end of Start supplies.
  _animation->OnRequestRenderUpdate.Add(this, [this] {
    _specimen->Grow(_plant);
    DrawPlant();
  });
  // Inactive sheets are included because those on hidden pages must be wired and filled as well.
  for (const Ref<PlantSheet>& sheet : GetNode().GetComponentsInChildren<PlantSheet>(Search::IncludeInactive)) {
    sheet->Chosen.Add(this, &PlantsScene::Adopt);
    sheet->Redraw();
  }
  UIManagerExtend::AddListener(_reroll->Clicked, {this, &PlantsScene::Reroll}, SeAudio::Btn_Click);
  UIManagerExtend::AddListener(_nextCrop->Clicked, {this, &PlantsScene::SowNextCrop}, SeAudio::Btn_Click);
  UIManagerExtend::AddListener(_grow->Clicked, {this, [this] { GrowAsync(); }}, SeAudio::Btn_Click);
  UIManagerExtend::AddListener(_evolve->Clicked, {this, [this] { EvolveAsync(); }}, SeAudio::Btn_Click);
  // The handler is set before the refresh, so that a selection reported by it already reaches
  // ShowPage.
  _tabs->OnSelect = {this, &PlantsScene::ShowPage};
  _tabs->RefreshChoose();
  SowNextCrop();
}

void PlantsScene::ShowPage(Ref<ChooseEntity> tab) {
  for (int index = 0; index < std::ssize(_pages); ++index) {
    _pages[index]->SetActive(index == tab->ChooseIndex);
  }
}

void PlantsScene::Reroll() {
  // This search leaves out inactive nodes, so it finds the sheet of the visible page. In the
  // greenhouse it finds none, and the single plant is rolled again.
  if (const Ref<PlantSheet> sheet = GetNode().GetComponentInChildren<PlantSheet>()) return sheet->Redraw();
  if (!_specimen) return;
  // Raise stops at the specimen's stage, so this lets the new plant come out as old as the current
  // one.
  _specimen->Stage = E_GrowthStage(_plant.CurrentStageIndex);
  Plant(*_specimen, _specimen->Raise());
}

void PlantsScene::Adopt(const Specimen& specimen, const UserCultivateData& plant) {
  // The sheet keeps its own.
  UserCultivateData copy = plant;
  // Copying the plant copies only the pointers to these two, so growing it in the greenhouse would
  // otherwise change the plant on the sheet.
  copy.PlantSkinData = std::make_shared<PlantSkinData>(*plant.PlantSkinData);
  copy.PhaseContext = std::make_shared<PhaseExecutionContext>(*plant.PhaseContext);
  Plant(specimen, std::move(copy));
  _tabs->ActiveChoose(int(_pages.size()) - 1);
}

void PlantsScene::SowNextCrop() {
  const std::vector<std::shared_ptr<PlantConfig>> crops = AllCrops();
  if (crops.empty()) return;
  // Finds the first id above the current one, which relies on AllCrops being sorted. With ids 3, 5
  // and 9, 5 leads to 9, and 9 wraps to 3. Without a specimen the search starts from -1.
  const auto next = std::ranges::upper_bound(crops, _specimen ? _specimen->CropId : -1, {}, &PlantConfig::plantID);
  const Specimen specimen{.CropId = (next == crops.end() ? crops.front() : *next)->plantID, .Grade = EQualityLevel::S};
  Plant(specimen, specimen.Sow());
}

void PlantsScene::Plant(const Specimen& specimen, UserCultivateData plant) {
  // A running coroutine goes on using the plant after each wait, so a new one is dropped until it
  // has finished.
  if (_isAnimating) return;
  _specimen = specimen;
  _plant = std::move(plant);
  DrawPlant();
}

void PlantsScene::DrawPlant() {
  RenderSystem::Instance()->RenderCultivate(_plant, _specimen->Score(), _plant.Scale, _plant.TrunkScale,
                                            _plant.LeafScale, _plant.FlowerFruitScale, /*playPopIn=*/true);
  _plantName->SetText(NameOfPlant(_plant));
}

Task<> PlantsScene::GrowAsync() {
  if (_isAnimating || !_specimen) co_return;
  // A ripe plant starts again as a seed of the same specimen. This comes before the flag is set,
  // because Plant would then refuse.
  if (_plant.CurrentStageIndex == int(E_GrowthStage::Maturity)) co_return Plant(*_specimen, _specimen->Sow());
  _isAnimating = true;
  SendAnimState(AnimState::OnStart);
  for (const int change : SampleStatChanges) {
    SendAnimState(AnimState::OnProgress, change);
    co_await Delay(PulseSeconds);
  }
  // Raised before OnComplete, so that a redraw requested from then on grows and shows the new
  // stage.
  ++_plant.CurrentStageIndex;
  // Waits until the receiver of the event calls `done`; until then the flag stays set.
  co_await WhenCalled([](Callback<> done) { SendAnimState(AnimState::OnComplete, done); });
  SendAnimState(AnimState::OnEnd);
  _isAnimating = false;
}

Task<> PlantsScene::EvolveAsync() {
  if (_isAnimating || !_specimen) co_return;
  _isAnimating = true;
  // The evolution is drawn from the atlases of the crop that supplied the fruits, read before the
  // plant is replaced below.
  const int fruitCropId = _plant.HybridFlowerFruitCropId;
  _specimen->Protocol = ProtocolNames[Random::Range(0, int(std::size(ProtocolNames)))];
  const auto* atlases =
      PlantsDataManager::Instance()->GetPlantData(fruitCropId)->GetEvolutionAtlases(_specimen->Protocol);
  _specimen->AtlasIndex = Random::Range(0, int(atlases->size()));
  _specimen->Stage = E_GrowthStage::Maturity;
  // Lifts lower grades to B and leaves higher ones alone: D becomes B, S stays S.
  _specimen->Grade = std::max(_specimen->Grade, EQualityLevel::B);
  // Assigned directly, since Plant does nothing while the flag is set.
  _plant = _specimen->Raise();
  _animation->PlayFinalChargeScale(ChargeScale, PulseSeconds);
  co_await _animation->PlayFlashHoldAsync(nullptr, {}, WhiteHoldSeconds,
                                          {this, [this] { _animation->PlayFinalPlantBounce(); }});
  SendAnimState(AnimState::OnEnd);
  _isAnimating = false;
}

}  // namespace sprout
