/*
 * Turns a card over and shows the effects that suit its quality. ClickOpen plays the opening
 * effects, waits and then flips, while NotAnimOpen flips at once; both finish in ShowCardComplete,
 * which colours the frame and calls the opener back. Init and ClickClose stop the timer before
 * resetting, or a delayed flip would still open the card.
 */
#include "ui/widgets/cards/CardEffectShower.h"

#include <array>

namespace sprout {
namespace {

// By quality.
constexpr std::array QualityFrameColors{
    Color{0.86f, 0.91f, 1}, Color{0.23f, 0.65f, 1}, Color{0.73f, 0.31f, 1},
    Color{1, 0.47f, 0.07f}, Color{1, 0.95f, 0},     Color{1, 0.26f, 0.3f},
};

}  // namespace

void CardEffectNode::CheckNode(EffectAnimState state, CardQuality quality) {
  if (state == State) {
    if (OverlyColor) Tint(quality);
    // A sole-quality node wants an exact match; otherwise Quality is the minimum, so a node set to
    // 2 also shows for 3.
    if (IsSoleQuality ? quality == Quality : quality >= Quality) {
      SetActive(true);
      return;
    }
  }
  // Without IsCloseActive, a node lit in an earlier state stays lit.
  if (IsCloseActive) SetActive(false);
}

void CardEffectNode::Tint(CardQuality quality) {
  // A quality with no entry in the list keeps the effect's present colour.
  if (size_t(quality) >= QualityColors.size()) return;
  const Color color = QualityColors[size_t(quality)];
  if (HasUIParticle) {
    UiEffect->SetColor(color);
  } else {
    Effect->SetStartColor(color);
  }
}

void CardEffectNode::SetActive(bool isActive) {
  EffectObject().SetActive(isActive);
  if (!isActive) return;
  if (HasUIParticle) {
    UiEffect->Restart();
  } else {
    Effect->Restart(EmitterScope::Alone);
  }
}

Color CardEffectShower::ColorOf(CardQuality quality) {
  // Throws std::out_of_range for a quality beyond the six colours.
  return QualityFrameColors.at(size_t(quality));
}

void CardEffectShower::Init(CardQuality quality, Ref<Node> cameraTransform) {
  _timeHandler.Kill();
  ResetNode();
  DoubleCardEntity::Init(cameraTransform, Break);
  _quality = quality;
}

void CardEffectShower::ClickOpen(Callback<> action) {
  _callback = std::move(action);
  // Another click during the delay replaces the callback but does not restart the wait.
  if (_timeHandler.IsPlaying()) return;
  CheckEffectNode(EffectAnimState::StartShow);
  _timeHandler.Start(_openDelay,
                     {this, [this] { ToFore(_openDuration, {this, &CardEffectShower::ShowCardComplete}); }});
}

void CardEffectShower::NotAnimOpen(Callback<> action) {
  _callback = std::move(action);
  _timeHandler.Kill();
  ToFore(0, {this, &CardEffectShower::ShowCardComplete});
}

void CardEffectShower::ClickClose() {
  _timeHandler.Kill();
  ResetNode();
  ToBreak(0);
}

void CardEffectShower::ResetNode() {
  for (const Ref<CardEffectNode>& node : _effectNodes) {
    node->ResetNode();
  }
  _graphicControl->GetNode().SetActive(false);
}

void CardEffectShower::ShowCardComplete() {
  _graphicControl->GetNode().SetActive(true);
  _graphicControl->SetColor(ColorOf(_quality));
  CheckEffectNode(EffectAnimState::Opened);
  // The field is emptied before the call, so a callback that opens the card again can store a new
  // one.
  std::exchange(_callback, nullptr)();
}

void CardEffectShower::CheckEffectNode(EffectAnimState state) {
  for (const Ref<CardEffectNode>& node : _effectNodes) {
    node->CheckNode(state, _quality);
  }
}

}  // namespace sprout
