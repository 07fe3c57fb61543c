/*
 * Makes random numbers of several distributions and computes statistics of lists. The draws share
 * one generator held among the Singletons, so each moves the sequence on for the next, but RandExp
 * seeds a new stream on every call. Random_Normal_Old takes both its candidate and its threshold
 * from AverageRandom.
 */
#include "framework/random/NormalDistribution.h"

#include <numeric>

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singletons.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"

namespace sprout {
namespace {

constexpr double GridSteps = 10000;
constexpr double RootOfTwoPi = 2.5066282746310002;
constexpr double TwoPi = 2 * Pi;

struct SharedGenerator {
  RandomStream Stream{uint32_t(Clock::Now().Ticks() / TimeSpan::TicksPerMillisecond)};
};

RandomStream& Generator() {
  return Singletons::Get<SharedGenerator>().Stream;
}

double RoundToHundredths(double value) {
  return RoundHalfToEven(value * 100) / 100;
}

}  // namespace

double NormalDistribution::AverageRandom(double min, double max) {
  // The ends become whole grid steps: 0.1 to 50 draws an integer from 1000 up to 500000.
  return Generator().Range(SaturatingCast<int>(min * GridSteps), SaturatingCast<int>(max * GridSteps)) / GridSteps;
}

double NormalDistribution::Normal(double x, double miu, double sigma) {
  const double deviation = std::log(x) - miu;
  return 1 / (x * RootOfTwoPi * sigma) * std::exp(-deviation * deviation / (2 * sigma * sigma));
}

double NormalDistribution::Random_Normal_Old(double miu, double sigma, double min, double max) {
  while (true) {
    const double x = AverageRandom(min, max);
    const double density = Normal(x, miu, sigma);
    const double threshold = AverageRandom(0, Normal(miu, miu, sigma));
    // Negated, the test also ends the loop when the density is NaN.
    if (!(threshold > density)) return x;
  }
}

double NormalDistribution::Random_Normal(double miu, double sigma) {
  const double first = Generator().Fraction();
  const double second = Generator().Fraction();
  // This is the Box-Muller transform. Taking 1 - first turns a fraction of 0 into log(1) instead
  // of log(0).
  return std::sqrt(-2 * std::log(1 - first)) * std::sin((1 - second) * TwoPi) * sigma + miu;
}

double NormalDistribution::RandExp(double const_a) {
  if (const_a == 0) throw std::invalid_argument("除数不能为零！不能产生参数为零的指数分布！");
  if (!(const_a > 0)) throw std::invalid_argument("An exponential distribution needs a rate above 0");
  RandomStream stream(std::hash<std::string>()(Random::Guid()));
  double draw = 0;
  // Draws at or above the rate are thrown away, so the quotient below stays under 1. At rate 0.5,
  // a draw of 0.25 gives -2 * log(0.5), about 1.39.
  do {
    draw = stream.Fraction();
  } while (draw >= const_a);
  return -(1 / const_a) * std::log(draw / const_a);
}

double NormalDistribution::average(std::span<const double> values) {
  return RoundToHundredths(std::accumulate(values.begin(), values.end(), 0.0) / double(values.size()));
}

double NormalDistribution::stdev(std::span<const double> values) {
  // The mean is already rounded: for 1, 2 and 4 it is 2.33, and the result 2.16.
  const double mean = average(values);
  double squares = 0;
  for (const double value : values) {
    squares += (value - mean) * (value - mean);
  }
  return RoundToHundredths(std::sqrt(squares));
}

}  // namespace sprout
