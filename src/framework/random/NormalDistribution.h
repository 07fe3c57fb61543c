#pragma once

#include <span>

namespace sprout {

// Normal, log-normal and exponential draws, from a generator of their own, and statistics of lists.
class NormalDistribution {
 public:
  static constexpr int N = 100;
  static constexpr double MAX = 50;
  static constexpr double MIN = 0.1;
  static constexpr double MIU = 40;
  static constexpr double SIGMA = 1;

  // Uniform in [min, max), on a grid of 0.0001.
  static double AverageRandom(double min, double max);
  // The log-normal density.
  static double Normal(double x, double miu, double sigma);
  // By rejection sampling under Normal.
  static double Random_Normal_Old(double miu, double sigma, double min, double max);
  static double Random_Normal(double miu, double sigma);
  // Exponential with that rate. Throws std::invalid_argument unless the rate is above 0.
  static double RandExp(double const_a);

  // Both are rounded to two decimals.
  static double average(std::span<const double> values);
  // The root of the summed squared deviations, which is not divided by the count.
  static double stdev(std::span<const double> values);
};

}  // namespace sprout
