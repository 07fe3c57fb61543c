/*
 * Hands a profile to the film feature when a hash over both and the profile's values has changed.
 * Update asks each frame if `applyInPlayMode` is set, and enabling forces it.
 */
#include "ui/effects/film/OldFilmCrtProfilePreview.h"

#include "engine/core/Numbers.h"

namespace sprout {
namespace {

constexpr int HashSeed = 17;
constexpr int HashFactor = 31;
constexpr float HashSteps = 1000;

// An asset has no number but its address.
int IdentityOf(const void* asset) {
  return int(reinterpret_cast<uintptr_t>(asset));
}

}  // namespace

void OldFilmCrtProfilePreview::Awake() {
  if (!feature) feature = RendererList::Current().Find<OldFilmCrtRendererFeature>();
}

void OldFilmCrtProfilePreview::Update() {
  if (applyInPlayMode) ApplyIfNeeded(false);
}

void OldFilmCrtProfilePreview::ApplyIfNeeded(bool force) {
  if (!feature || !profile) return;
  const int hash = CalcProfileHash(profile);
  // The exchange stands first so that a forced call stores the hash too, and the next Update
  // doesn't apply the same look again.
  if (std::exchange(_lastHash, hash) != hash || force) feature->SetProfile(profile);
}

int OldFilmCrtProfilePreview::CalcProfileHash(const std::shared_ptr<OldFilmCrtProfile>& hashed) const {
  int hash = HashSeed;
  // Wraps because signed overflow is undefined in C++.
  const auto add = [&hash](int part) { hash = WrappingAdd(WrappingMultiply(hash, HashFactor), part); };
  add(IdentityOf(feature.get()));
  add(IdentityOf(hashed.get()));
  if (!hashed) return hash;
  for (const OldFilmCrtValue& value : OldFilmCrtValues) {
    // 0.35 counts as 350, while 0.1201 and 0.12 both count as 120.
    add(RoundToInt((*hashed).*value.Member * HashSteps));
  }
  return hash;
}

}  // namespace sprout
