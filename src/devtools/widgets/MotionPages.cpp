/*
 * Wires four demo pages of cards, moving objects, placing helpers and cameras. Start connects the
 * named buttons, and the handlers call the widgets directly, except that three of the camera
 * buttons send events for the controller to pick up. A card goes from Open through its opening
 * callback to PayOut, which sends coins to the purse. Handlers that can be tapped again while
 * their effect runs first stop or remove the earlier one, or skip the card.
 */
#include "devtools/widgets/MotionPages.h"

#include "engine/system/Random.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/pools/GamePoolManager.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/cameras/CameraImpulseUtils.h"
#include "ui/motion/BurstAnimation.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/view/events/EventManager.h"
#include "ui/widgets/cards/CardEffectShower.h"
#include "ui/widgets/cards/CardJellyShakeEffect.h"
#include "ui/widgets/placing/AdjustBox.h"
#include "ui/widgets/placing/SampleLayouts.h"
#include "ui/widgets/placing/SpriteAdjust.h"
#include "ui/widgets/texts/TextNumber.h"
#include "ui/widgets/timed/UIArrow.h"
#include "ui/widgets/values/GameSlider.h"

namespace sprout {
namespace {

constexpr int CoinsPerCard = 8;
constexpr float GoldPerCoin = 10;
constexpr float JellySeconds = 0.58f;
constexpr float JitterIntensity = 0.5f;

constexpr float DealSeconds = 0.7f;
constexpr float KnockSeconds = 0.4f;
constexpr float SampleMembers = 3;

constexpr int WindowCamera = 2;
constexpr float AttackSeconds = 0.15f;
constexpr float SustainSeconds = 0.5f;
constexpr float DecaySeconds = 0.5f;
constexpr float BlastForce = 2.5f;

CardJellyShakeEffect& JellyOf(const CardEffectShower& card) {
  // The card must have this component at or below its node, as the result is dereferenced at once.
  return *card.GetNode().GetComponentInChildren<CardJellyShakeEffect>();
}

}  // namespace

void CardsPage::Start() {
  _cards = GetNode().GetComponentsInChildren<CardEffectShower>();
  for (size_t index = 0; index < _cards.size(); ++index) {
    const Ref<CardEffectShower> card = _cards[index];
    // The card's place among the children picks its quality: the third gets CardQuality(2). There
    // should be no more cards than qualities.
    card->Init(CardQuality(index), CameraGroup::GetCamera(CameraType::Ui)->GetNode());
    // The handler holds its own reference to the card, so each button opens the card it sits on.
    card->GetComponent<Button>()->Clicked.Add(this, [this, card] { Open(card); });
  }
  OnTap("Reveal", [this] { std::ranges::for_each(_cards, [this](const auto& card) { Open(card); }); });
  OnTap("Cover", [this] { std::ranges::for_each(_cards, [](const auto& card) { card->ClickClose(); }); });
  Part<Toggle>("Jitter").Changed.Add(this, &CardsPage::SetJitter);
}

void CardsPage::Open(Ref<CardEffectShower> card) {
  // Cards that are open already are skipped, so Reveal pays only for those it turns over.
  if (!card->IsOpen()) card->ClickOpen({this, [this, card] { PayOut(card); }});
}

void CardsPage::PayOut(Ref<CardEffectShower> card) {
  // With the jitter on, the card is shaking already, and the single shake is left out so as not to
  // disturb the loop.
  if (!JellyOf(*card).IsLoopShaking()) JellyOf(*card).PlayShake(JellySeconds, 1);
  const Ref<FlyingParticleItem> coins = card->GetNode().GetComponentInChildren<FlyingParticleItem>();
  coins->Play(CoinsPerCard, Part("Purse").Find("Icon")->WorldPosition());
  // Each finished coin adds 10, so the 8 coins of one card come to 80 and the amount climbs in
  // steps as they land.
  const auto collect = [this] { Part<TextNumber>("Amount").OverlyNumber(GoldPerCoin, TextNumber::DefaultDuration); };
  // Assigned, not added, so a card opened a second time does not count its coins twice.
  coins->OnSingleParticleFinish = {this, collect};
}

void CardsPage::SetJitter(bool jitters) {
  for (const Ref<CardEffectShower>& card : _cards) {
    // Switching the jitter off goes through the same call, with an intensity of 0.
    JellyOf(*card).StartLoopShake(jitters ? JitterIntensity : 0);
  }
}

// Paired with OnDisable, so that the arrows run only while the page is enabled and start anew each
// time its tab is chosen.
void MovesPage::OnEnable() {
  Part<UIArrowEmitter>("Arrows").Init();
  Part<UIArrowEmitter>("Arrows").Play();
}

void MovesPage::OnDisable() {
  Part<UIArrowEmitter>("Arrows").Stop();
}

void MovesPage::Start() {
  OnTap("Deal", &MovesPage::Deal);
  OnTap("Knock", [this] { Part<ObjectShake>("Spot").Shake(KnockSeconds); });
  OnTap("Pop", &MovesPage::Pop);
  Part<Tentacle2D>("Vine").Init();
  Pop();
}

void MovesPage::Deal() {
  using Point = MatrixAnimator::UiPoint;
  // Two flights at once would both move the same card, so the earlier one is stopped first.
  _flight.Stop();
  _flight = MatrixAnimator::FlyWithMatrix(Part("Dealt"), Point::Of(Part("Pile")), Point::Of(Part("Spot")), DealSeconds,
                                          *this);
}

// A burst plays once, so each is a new copy.
void MovesPage::Pop() {
  if (_bouquet) _bouquet->Destroy();
  // The named node serves as the template and is left as it is. The copy is switched on
  // separately, which lets the template stay inactive.
  _bouquet = Part("Bouquet").Clone(Part("Pop"));
  _bouquet->SetActive(true);
}

void PlacingPage::Start() {
  for (const Ref<Button>& crop : Part("Crops").GetComponentsInChildren<Button>()) {
    crop->Clicked.Add(this, [this, crop] { ShowTip(crop->GetNode()); });
  }
  // The listener is added before the first value is set, so that the change it raises lays out the
  // members.
  Part<GameSlider>("Members").OnValueChange.Add(this, &PlacingPage::ShowMembers);
  Part<GameSlider>("Members").SetValue(SampleMembers);
  // The counter wraps by remainder, so after the last picture comes the first. The list must not
  // be empty.
  OnTap("Frame", [this] { Part<SpriteAdjust>("Picture").SetAdjust(_pictures[_nextPicture++ % _pictures.size()]); });
  OnTap("Night", &PlacingPage::BorrowStar);
  // Loaded ahead of the first tap; BorrowStar asks the pool for it by the last part of this path.
  GamePoolManager::Instance()->LoadPoolObject("DevScenes/PooledStar", "DevScenes");
}

void PlacingPage::ShowTip(Ref<Node> beside) {
  Node& tip = Part("Tip");
  // The tip is hidden while it moves. Switching it off and on also runs its enable hooks again,
  // even when it was showing beside another crop.
  tip.SetActive(false);
  AdjustBox(CameraGroup::GetCamera(CameraType::Ui), tip.Parent(), tip).AutoController(*beside, {}, /*isBorder=*/true);
  tip.SetActive(true);
}

void PlacingPage::ShowMembers(float count) {
  for (const std::string_view line : {"Row", "Column"}) {
    for (int index = 0; index < Part(line).ChildCount(); ++index) {
      // A count of 3 shows children 0, 1 and 2. A fraction rounds up, so 2.5 shows three as well.
      Part(line).Child(index)->SetActive(float(index) < count);
    }
  }
  // Both layouts come after the switching, so that they work on the final set of children.
  Part<SampleHorizontalLayout>("Row").Layout();
  Part<SampleVerticalLayout>("Column").RequestLayout();
}

void PlacingPage::BorrowStar() {
  Node& field = Part("Starfield");
  const auto star = GamePoolManager::Instance()->InstantiatePoolObject<GamePoolAbstract>("PooledStar", field);
  // Two random shares, one for the width and one for the height, pick a point inside the field.
  star->GetNode().SetAnchoredPosition(field.LocalRect().At({Random::Value(), Random::Value()}));
}

void LensesPage::Start() {
  // The controller is set up before the buttons that send it events are connected.
  _cameras->Init();
  OnTap("Next", [] { EventManager::Instance()->SendEvent(CameraController::NextEvent); });
  OnTap("Watch", [] { EventManager::Instance()->SendEvent(CameraController::ChangeTypeEvent, WindowCamera); });
  OnTap("Tremble", [] {
    EventManager::Instance()->SendEvent(CameraController::ShakeEvent, AttackSeconds, SustainSeconds, DecaySeconds,
                                        1.0f);
  });
  OnTap("Bump", [] {
    CameraImpulseUtils::Instance()->SampleImpulseCamera(DecaySeconds, {1, 0, 0}, 1, ImpulseType::Uniform,
                                                        ImpulseShape::Bump);
  });
  // The times are in another order than for Tremble: sustain comes first, and attack and decay
  // follow the strength.
  OnTap("Rumble",
        [] { CameraImpulseUtils::Instance()->UniformImpulseCamera(SustainSeconds, 1, AttackSeconds, DecaySeconds); });
  OnTap("Blast",
        [] { CameraImpulseUtils::Instance()->ExplosionImpulseCamera(AttackSeconds, BlastForce, 0, DecaySeconds); });
}

}  // namespace sprout
