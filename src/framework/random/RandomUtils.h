#pragma once

// Chance tests and uniform draws from the shared generator.
namespace sprout::RandomUtils {

// From 0 to 1, both included.
float RandomFloat();
// A rate of 1 or more always passes.
bool HasRandom(float rota);

// `max` is never drawn.
int RandomInt(int min, int max);
int RandomInt(int max);
int RandomInt();

// Despite the name, a whole number: the draw is cut toward zero.
int RandomFloat(float min, float max);
// Its remainder by `maxInt`. Throws std::invalid_argument when that is 0.
int RandomFloat(float min, float max, int maxInt);

}  // namespace sprout::RandomUtils
