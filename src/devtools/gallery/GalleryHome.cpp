/*
 * Runs a small make-believe economy on the home page. Growing plays a clip, then pays gold and
 * experience; trading turns 1000 gold into 10 points. Both change the amounts first, then call
 * ShowAmounts and bump the pill that changed.
 */
#include "devtools/gallery/GalleryHome.h"

#include "engine/flow/Waits.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/system/Random.h"
#include "framework/text/NumberShowText.h"

namespace sprout {
namespace {

constexpr int LeastHarvest = 800;
constexpr int GreatestHarvest = 2400;
constexpr float ExperiencePerHarvest = 0.12f;
constexpr int GoldPerTrade = 1000;
constexpr int PointsPerTrade = 10;

void Bump(const Label& amount) {
  const Ref<Node> pill = amount.GetNode().Parent();
  // A punch cut short leaves the scale off, so it is reset before the next one.
  Tween::KillAllOf(pill.Get());
  pill->SetLocalScale(Vec3(1));
  PunchScale(pill, Vec3(0.1f), 0.3f, 1);
}

}  // namespace

void GalleryHome::Awake() {
  _growButton->Clicked.Add(this, &GalleryHome::GrowAsync);
  _shopButton->Clicked.Add(this, &GalleryHome::Trade);
  _questButton->Clicked.Add(this, [this] { ShowQuests(true); });
  _closeButton->Clicked.Add(this, [this] { ShowQuests(false); });
  ShowAmounts();
}

Task<> GalleryHome::GrowAsync() {
  // Disabled until the clip ends, so one growth cannot overlap another and pay twice.
  _growButton->SetInteractable(false);
  _growSound->Play();
  _plant->Play("grow");
  co_await Delay(_plant->ClipSeconds("grow").value_or(0));
  // The page may have been destroyed during the wait.
  if (IsDestroyed()) co_return;

  _growButton->SetInteractable(true);
  _harvest->Restart();
  _rewardSound->Play();
  _gold += Random::Range(LeastHarvest, GreatestHarvest);
  // A full bar wraps round: 0.95 + 0.12 leaves 0.07.
  _experience->SetValue(Repeat(_experience->Value() + ExperiencePerHarvest, 1));
  ShowAmounts();
  Bump(*_goldText);
}

void GalleryHome::Trade() {
  // Too little gold changes nothing; the bump points at what is short.
  if (_gold < GoldPerTrade) return Bump(*_goldText);
  _gold -= GoldPerTrade;
  _points += PointsPerTrade;
  _rewardSound->Play();
  ShowAmounts();
  Bump(*_pointsText);
}

void GalleryHome::ShowQuests(bool shown) {
  _questDot->SetActive(false);
  _questWindow->SetActive(shown);
}

void GalleryHome::ShowAmounts() {
  _goldText->SetText(NumberShowText::ShowText(_gold));
  _pointsText->SetText(NumberShowText::ShowText(_points));
}

}  // namespace sprout
