/*
 * Runs the linked fuzz target over the files named on the command line, one after another, and
 * stops with status 1 at the first that cannot be opened.
 */
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Stands where libFuzzer would: gives each file that is named to the target.
int main(int argc, char** argv) {
  sprout::ProgramOptions options("Gives each input file to the fuzz target, as the fuzzer would.");
  std::vector<std::string> names;
  options.AddArguments("INPUT", "A file of the target's corpus", [&](const std::string& name) {
    names.push_back(name);
    return true;
  });
  if (const std::optional<int> status = options.Parse(argc, argv)) return *status;
  for (const std::string& name : names) {
    // Printed before the run, so that when an input ends the program the last name shown is the
    // one to blame.
    std::cerr << name << '\n';
    std::ifstream file(name, std::ios::binary);
    if (!file) {
      std::cerr << "cannot be read\n";
      return 1;
    }
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
}
