/*
 * Lets one slider drive whichever screen effect was chosen last. Offer ties a button to a function
 * that takes a strength; a tap stores that function in _setStrength and runs it at full strength,
 * and the slider then calls the stored one. Choosing another effect leaves the earlier one on, so
 * effects can be combined until Clear takes them off. Clear also runs when the page is disabled,
 * because the effects live outside the page.
 */
#include "devtools/effects/FiltersPage.h"

#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Canvas.h"
#include "ui/effects/blur/GaussBlurFeature.h"
#include "ui/effects/blur/UIBlurBackground.h"
#include "ui/effects/film/CGRenderFeature.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

constexpr float FadeSeconds = 0.4f;
constexpr float Darkness = 0.8f;

// Zero switches the feature off as well as setting its progress, and a strength above zero
// switches it on again.
void SetGauss(float strength) {
  auto& setting = RendererList::Current().Find<GaussBlurFeature>()->setting;
  setting.enable = strength > 0;
  setting.blurProgress = strength;
}

void SetSepia(float strength) {
  auto& settings = RendererList::Current().Find<CGRenderFeature>()->settings;
  settings.enable = strength > 0;
  settings.globalIntensity = strength;
}

}  // namespace

void FiltersPage::Start() {
  const Ref<CameraEffectUtils> effects = CameraEffectUtils::Instance();
  Offer("Blur", [effects](float strength) { effects->SetDualBlur(strength, FadeSeconds); });
  Offer("Grey", [effects](float strength) { effects->SetGrayscale(strength, FadeSeconds); });
  Offer("Film", [effects](float strength) { effects->SetOldFilmIntensityAnim(strength, FadeSeconds); });
  Offer("Fringe", [effects](float strength) { effects->SetAberration(strength, FadeSeconds); });
  Offer("Highlight", [effects, plant = _plant](float strength) {
    effects->EnablePlantHighlight(plant, Canvas::RootOf(*plant), Camera::Game(), Darkness, FadeSeconds);
    effects->SetPlantHighlight(strength, FadeSeconds);
  });
  Offer("Gauss", &SetGauss);
  Offer("Sepia", &SetSepia);
  const auto frost = [this](float strength) {
    // Clear deactivates the glass, so it is activated again before its intensity is set.
    Part("Glass").SetActive(true);
    Part<UIBlurBackground>("Glass").SetIntensity(strength, FadeSeconds);
  };
  Offer("Frost", {this, frost});
  // Reads _setStrength at each move, so one listener serves all the effects.
  Part<Slider>("Strength").Changed.Add(this, [this](float strength) { _setStrength(strength); });

  // The config is added before a tap can ask for its default view.
  UIManager::Instance()->AddConfig(_panels);
  OnTap("Panel", [this] {
    const Ref<SW_AbstractView> view = UIManager::Instance()->OpenView(_panels->DefaultViewTable);
    const auto close = [view] { UIManager::Instance()->CloseViewFromView(view); };
    view->GetNode().FindDescendant("Agree")->GetComponent<Button>()->Clicked.Add(close);
  });
  OnTap("Clear", &FiltersPage::Clear);
}

void FiltersPage::Offer(std::string_view name, Callback<float> setStrength) {
  OnTap(name, [this, setStrength] {
    _setStrength = setStrength;
    // Set silently, so that the effect starts once, by the direct call below, and not through the
    // slider's listener too.
    Part<Slider>("Strength").SetValueSilently(1);
    setStrength(1);
  });
}

void FiltersPage::Clear() {
  // OnDisable can come here when the effects' instance is already gone.
  if (!CameraEffectUtils::HasInstance()) return;
  CameraEffectUtils::Instance()->ClearAllEffect();
  // A duration of 0 takes the fringe off without a fade.
  CameraEffectUtils::Instance()->SetAberration(0, 0);
  SetGauss(0);
  SetSepia(0);
  Part("Glass").SetActive(false);
  _setStrength = nullptr;
}

}  // namespace sprout
