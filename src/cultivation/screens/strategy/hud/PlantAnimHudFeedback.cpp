// The result screen's fly-ins: sprays that carry a change from its flavour line to its stat slot, punch the slot's
// icon and shake the screen as they land, and the places around the plant where the lines appear.

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "engine/system/Random.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// Where a prewarmed spray plays, out of sight.
constexpr Vec2 PrewarmPosition{99999, 99999};
// The height of a floating text's two lines.
constexpr float TextSpacingY = 150;

// Where the texts fall is cosmetic, so it draws from a stream of its own.
struct HudTextDraws {
  RandomStream Stream = Random::Fork();
};

RandomStream& TextDraws() {
  return Singletons::Get<HudTextDraws>().Stream;
}

// "+3" for a rise, "-3" for a fall and "0" for nothing.
std::string SignedChange(int delta) {
  return delta >= 1 ? fmt::format("+{}", delta) : std::to_string(delta);
}

// A point of the panel's own space on the screen.
Vec2 PanelPointToScreen(const Ref<Node>& panel, const Ref<Camera>& camera, Vec2 localPoint) {
  if (!panel) return localPoint;
  return UIKit::World3DToScreenPos(panel->LocalToWorld(Vec3(localPoint, 0)), camera);
}

}  // namespace

void PlantAnimHudPanel::SendShowText(const ShowTextHudMsg& message) {
  const bool known = message.AttrIndex >= 0 && message.AttrIndex < int(AttrSpriteNames.size());
  const std::string_view icon = AttrSpriteNames[known ? size_t(message.AttrIndex) : 0];
  const std::string subText =
      fmt::format("<size=40><sprite name={}></size><voffset=0.3em> {}</voffset>", icon, SignedChange(message.Delta));
  EventManager::Instance()->SendEvent(
      GameEventCode::ShowTextHud,
      TextHudData(message.IsPositive ? TextHudType::PlantGrowPos : TextHudType::PlantGrowNeg, message.Content, subText,
                  message.ScreenPos, 1, false));
}

Task<> PlantAnimHudPanel::PlayAttrDeltaAsync(int attrType, int delta, Vec2 startScreenPos) {
  if (attrType < 0 || attrType >= int(_slots.size())) co_return;
  const Ref<PlantAnimHudAttrSlot> slot = _slots[size_t(attrType)];
  if (!slot) co_return;
  const float intensity = CalcIntensity01(float(delta));
  const bool isPositive = delta > 0;
  const bool rising = delta >= 1;
  MiniGameObjectPool<FlyingParticleItem>* pool = rising ? &_positivePool : &_negativePool;
  const int count = CalcParticleCount(float(delta));
  // Without a template the change lands at once, as it does for a spray that cannot play.
  const Ref<FlyingParticleItem> fx =
      (rising ? PositiveParticlePrefab : NegativeParticlePrefab) ? SpawnEffect(*pool, startScreenPos) : nullptr;
  // A skip, or the close, sets the final numbers at once; a spray that lands after that changes none of them.
  const CancellationToken run = _animCts ? _animCts->Token() : CancellationToken();
  co_await WhenCalled([&](Callback<> done) {
    Callback<> OnAllParticlesArrived{this, [this, pool, fx, slot, delta, run, done] {
                                       if (fx) pool->Destroy(fx);
                                       if (slot && !run.IsCancelled()) {
                                         slot->ApplyDeltaToNumber(float(delta));
                                         const Vec2 at = slot->GetPostTextScreenPos(_uiCamera, PostTextYOffset);
                                         EventManager::Instance()->SendEvent(
                                             GameEventCode::ShowTextHud,
                                             TextHudData(TextHudType::Default, SignedChange(delta), at));
                                       }
                                       done();
                                     }};
    if (!fx) {
      OnAllParticlesArrived();
      return;
    }
    fx->Play(count, slot->GetFlyTargetWorldPos(), std::move(OnAllParticlesArrived));
    Callback<> OnSingleParticleArrived{this, [this, slot, isPositive, intensity] {
                                         if (slot) {
                                           slot->PlayIconFeedback(isPositive, intensity, PunchAddPosMin, PunchAddPosMax,
                                                                  PunchSubNegMin, PunchSubNegMax);
                                         }
                                         PlayGlobalShake(intensity);
                                       }};
    fx->OnSingleParticleFinish = std::move(OnSingleParticleArrived);
  });
}

Vec2 PlantAnimHudPanel::GetAlternatingTextScreenPos() {
  const bool rightSide = _flipSide;
  _flipSide = !_flipSide;
  const Rect& area = PlantTextRect;
  const float middle = area.Min.x + area.Width() * 0.5f;
  RandomStream& draws = TextDraws();
  const float x = rightSide ? draws.Range(middle + PlantTextCenterGap, area.Max.x)
                            : draws.Range(area.Min.x, middle - PlantTextCenterGap);
  // Texts close together on one side would cover each other, so the band around the side's last one is left out
  // while the area has room beside it.
  std::optional<float>& last = _lastTextY[rightSide ? 1 : 0];
  float y = 0;
  const float below = last ? std::max(0.0f, *last - TextSpacingY - area.Min.y) : 0;
  const float above = last ? std::max(0.0f, area.Max.y - (*last + TextSpacingY)) : 0;
  if (below + above > 0) {
    const float pick = draws.Range(0.0f, below + above);
    y = pick < below ? area.Min.y + pick : area.Max.y - (pick - below);
  } else {
    y = draws.Range(area.Min.y, area.Max.y);
  }
  last = y;
  return PanelPointToScreen(_panelRect, _uiCamera, Vec2(x, y));
}

Vec2 PlantAnimHudPanel::GetRandomPlantScreenPos() {
  const Rect& area = PlantTextRect;
  RandomStream& draws = TextDraws();
  const float x = draws.Range(area.Min.x, area.Max.x);
  const float y = draws.Range(area.Min.y, area.Max.y);
  return PanelPointToScreen(_panelRect, _uiCamera, Vec2(x, y));
}

Vec2 PlantAnimHudPanel::GetPlantCenterScreenPos() const {
  return PanelPointToScreen(_panelRect, _uiCamera, PlantTextRect.Center());
}

float PlantAnimHudPanel::CalcIntensity01(float delta) const {
  return Clamp01(std::abs(delta) / std::max(ValueStep, 1.0f));
}

int PlantAnimHudPanel::CalcParticleCount(float delta) const {
  const int count = CeilToInt(std::abs(delta) / std::max(ParticleValueStep, 1.0f));
  return std::max(MinParticles, std::min(count, MaxParticles));
}

void PlantAnimHudPanel::PlayGlobalShake(float intensity01) {
  if (!GlobalShake) return;
  const float t = Clamp01(intensity01);
  GlobalShake->ShakeFor(ShakeDurationMin + t * (ShakeDurationMax - ShakeDurationMin),
                        ShakeScaleMin + t * (ShakeScaleMax - ShakeScaleMin));
}

void PlantAnimHudPanel::InitPools() {
  if (PositiveParticlePrefab) {
    _positivePool.InitPool(PositiveParticlePrefab, _panelRect, PositiveParticlePrefab->GetNode().Parent());
  }
  if (NegativeParticlePrefab) {
    _negativePool.InitPool(NegativeParticlePrefab, _panelRect, NegativeParticlePrefab->GetNode().Parent());
  }
}

void PlantAnimHudPanel::InitSlotTweensOnce() {
  for (const Ref<PlantAnimHudAttrSlot>& slot : _slots) {
    if (slot) slot->InitIconTweenOnce(PunchDuration);
  }
}

void PlantAnimHudPanel::KillSlotTweens() {
  for (const Ref<PlantAnimHudAttrSlot>& slot : _slots) {
    if (slot) slot->KillTween();
  }
}

Task<> PlantAnimHudPanel::PrewarmFlyingPoolAsync(MiniGameObjectPool<FlyingParticleItem>* pool, Ref<Node> hideParent) {
  if (!pool) co_return;
  const Ref<Node> under = pool->FreePrent ? pool->FreePrent : hideParent;
  const Ref<FlyingParticleItem> item = under ? pool->Create(under) : pool->Create();
  if (!item) co_return;
  item->GetNode().SetAnchoredPosition(PrewarmPosition);
  std::exception_ptr failure;
  try {
    co_await item->PrewarmOnceAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (item) pool->Destroy(item);
  if (failure) std::rethrow_exception(failure);
}

Ref<FlyingParticleItem> PlantAnimHudPanel::SpawnEffect(MiniGameObjectPool<FlyingParticleItem>& pool, Vec2 screenPos) {
  const Ref<FlyingParticleItem> fx = pool.Create();
  if (!fx) return nullptr;
  if (_panelRect) fx->GetNode().SetAnchoredPosition(UIKit::ScreenPosToRectLocalPos(screenPos, *_panelRect, _uiCamera));
  fx->GetNode().SetAsLastSibling();
  return fx;
}

}  // namespace sprout
