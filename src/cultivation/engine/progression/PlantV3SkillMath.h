#pragma once

namespace sprout {

// The ember bonus of the Extreme protocol, which grows with each correct guess.
namespace PlantV3SkillMath {

inline constexpr float ExtremeEmberFirstBonusPct = 0.01f;

// What the k-th correct guess is worth, counted from 1.
inline float ResolveExtremeEmberSingleBonusPct(float step, int k) {
  if (step <= 0 || k < 1) return 0;
  return ExtremeEmberFirstBonusPct + step * float(k - 1);
}

// What that many are worth together.
inline float ResolveExtremeEmberTotalBonusPct(float step, int count) {
  if (step <= 0 || count < 1) return 0;
  return ExtremeEmberFirstBonusPct * float(count) + step * float(count) * float(count - 1) / 2;
}

}  // namespace PlantV3SkillMath

}  // namespace sprout
