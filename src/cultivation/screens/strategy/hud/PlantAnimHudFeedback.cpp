// The result screen's fly-ins: sprays that carry a change from its flavour line to its stat slot, punch the slot's
// icon and shake the screen as they land, and the places around the plant where the lines appear.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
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

// How many points of a side are drawn before the side counts as full of lines.
constexpr int DrawsPerSide = 12;

// Heights, from low to high.
struct Span {
  float Low = 0;
  float High = 0;
};

// A rectangle of that size about the point.
Rect RoomAround(Vec2 point, Vec2 size) {
  return {point - size * 0.5f, point + size * 0.5f};
}

// A height drawn evenly from what `range` keeps once the open spans `taken` are left out; none when they leave
// nothing.
std::optional<float> DrawFreeHeight(Span range, std::vector<Span> taken, RandomStream& draws) {
  std::ranges::sort(taken, {}, &Span::Low);
  std::vector<Span> free;
  float from = range.Low;
  for (const Span& span : taken) {
    if (span.Low > from) free.push_back({from, std::min(span.Low, range.High)});
    from = std::max(from, span.High);
    if (from >= range.High) break;
  }
  if (from <= range.High) free.push_back({from, range.High});
  std::erase_if(free, [](const Span& span) { return span.High < span.Low; });
  float total = 0;
  for (const Span& span : free)
    total += span.High - span.Low;
  if (free.empty()) return std::nullopt;
  // A range that is a single height keeps it, when that is free.
  if (total <= 0) return free.front().Low;
  float pick = draws.Range(0.0f, total);
  for (const Span& span : free) {
    if (pick <= span.High - span.Low) return span.Low + pick;
    pick -= span.High - span.Low;
  }
  return free.back().High;
}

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
  const float now = Time::Scaled();
  std::erase_if(_placedTexts, [now](const PlacedText& placed) { return placed.Until <= now; });
  RandomStream& draws = TextDraws();
  // The point falls where the side asks, as long as that leaves its line clear of those still shown. On a side full
  // of lines it is where a line would cover the fewest, and no line is shown there.
  const Rect points = TextPointsOnSide(rightSide);
  std::optional<Vec2> chosen;
  Vec2 leastCovered = points.Center();
  size_t leastCovers = SIZE_MAX;
  for (int draw = 0; draw < DrawsPerSide; ++draw) {
    const float x = draws.Range(points.Min.x, points.Max.x);
    std::vector<Span> taken;
    for (const PlacedText& placed : _placedTexts) {
      const Vec2 other = placed.Room.Center();
      if (std::abs(other.x - x) < PlantTextSize.x)
        taken.push_back({other.y - PlantTextSize.y, other.y + PlantTextSize.y});
    }
    if (const std::optional<float> y = DrawFreeHeight({points.Min.y, points.Max.y}, std::move(taken), draws)) {
      chosen = Vec2(x, *y);
      break;
    }
    const Vec2 point(x, draws.Range(points.Min.y, points.Max.y));
    const size_t covers = size_t(std::ranges::count_if(_placedTexts, [&](const PlacedText& placed) {
      return !placed.Room.Intersection(RoomAround(point, PlantTextSize)).IsEmpty();
    }));
    if (covers < leastCovers) {
      leastCovers = covers;
      leastCovered = point;
    }
  }
  _lastTextFoundRoom = chosen.has_value();
  const Vec2 point = chosen.value_or(leastCovered);
  if (chosen) _placedTexts.push_back({RoomAround(point, PlantTextSize), now + PlantTextSeconds});
  return PanelPointToScreen(_panelRect, _uiCamera, point);
}

Rect PlantAnimHudPanel::TextPointsOnSide(bool rightSide) const {
  const Rect& area = PlantTextRect;
  const float middle = area.Min.x + area.Width() * 0.5f;
  Rect points{{rightSide ? middle + PlantTextCenterGap : area.Min.x, area.Min.y},
              {rightSide ? area.Max.x : middle - PlantTextCenterGap, area.Max.y}};
  if (_panelRect) {
    const Rect screen = _panelRect->LocalRect();
    const Vec2 half = PlantTextSize * 0.5f;
    points.Min = glm::max(points.Min, screen.Min + half);
    points.Max = glm::min(points.Max, screen.Max - half);
  }
  points.Max = glm::max(points.Max, points.Min);
  return points;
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
