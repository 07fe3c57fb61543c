#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

PlantAnimHudPanel::SkillTip PlantAnimHudPanel::SkillTip::Parse(std::string_view) {
  NotBuilt();
  return {};
}

void PlantAnimHudPanel::SetProgress01(float) {
  NotBuilt();
}

void PlantAnimHudPanel::HandleVisualEvent(const PlantAnimVisualEvent&) {
  NotBuilt();
}

Task<> PlantAnimHudPanel::PlayRatingBurstAsync() {
  NotBuilt();
  co_return;
}

void PlantAnimHudPanel::PlaySingleRatingBurst(const Ref<ParticleEmitter>&) {
  NotBuilt();
}

float PlantAnimHudPanel::GetRatingFxDuration(const Ref<ParticleEmitter>&) {
  NotBuilt();
  return 0;
}

void PlantAnimHudPanel::ResetRatingFxState() {
  NotBuilt();
}

void PlantAnimHudPanel::ResetSingleRatingFxState(const Ref<ParticleEmitter>&) {
  NotBuilt();
}

Task<> PlantAnimHudPanel::PrewarmRatingFxAsync(Ref<ParticleEmitter>) {
  NotBuilt();
  co_return;
}

bool PlantAnimHudPanel::HasEvolutionResult() const {
  NotBuilt();
  return false;
}

bool PlantAnimHudPanel::ShowEvolutionPlant(bool& isFullEvolution) {
  NotBuilt();
  isFullEvolution = false;
  return false;
}

void PlantAnimHudPanel::HideEvolutionPlant() {
  NotBuilt();
}

bool PlantAnimHudPanel::IsFullyEvolved(std::string_view) const {
  NotBuilt();
  return false;
}

int PlantAnimHudPanel::GetProtocolCode(std::string_view) {
  NotBuilt();
  return 0;
}

void PlantAnimHudPanel::ShowEvolutionTip(bool) {
  NotBuilt();
}

void PlantAnimHudPanel::ShowEvolutionShareButton() {
  NotBuilt();
}

void PlantAnimHudPanel::HideEvolutionShareButton() {
  NotBuilt();
}

void PlantAnimHudPanel::OnEvolutionShareLinkRequest() {
  NotBuilt();
}

void PlantAnimHudPanel::CacheSkipButtonLabel() {
  NotBuilt();
}

void PlantAnimHudPanel::ShowEvolutionContinueHint(bool) {
  NotBuilt();
}

Task<> PlantAnimHudPanel::WaitForEvolutionContinueAsync() {
  NotBuilt();
  co_return;
}

bool PlantAnimHudPanel::HasEvolutionContinueInput() const {
  NotBuilt();
  return false;
}

bool PlantAnimHudPanel::TryGetPointerDownPosition(Vec2& screenPos) {
  NotBuilt();
  screenPos = Vec2(0);
  return false;
}

bool PlantAnimHudPanel::IsPointerOverEvolutionShareButton(Vec2) const {
  NotBuilt();
  return false;
}

void PlantAnimHudPanel::OnOpenView(const SW_ViewData&) {
  NotBuilt();
}

void PlantAnimHudPanel::OnCloseView() {
  NotBuilt();
}

void PlantAnimHudPanel::OnInitView() {
  NotBuilt();
}

void PlantAnimHudPanel::OnDestroyView() {
  NotBuilt();
}

}  // namespace sprout
