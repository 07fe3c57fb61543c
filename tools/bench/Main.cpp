#include <benchmark/benchmark.h>

#include "app/CommandLine.h"

// The library reads its own options and prints their usage for --help. What it leaves is an option nobody knows.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return sprout::ProgramOptions::BadUsage;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
