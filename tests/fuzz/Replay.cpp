#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Stands where libFuzzer would: gives each file that is named to the target.
int main(int count, char** arguments) {
  if (count < 2) {
    std::cerr << "There are no inputs to replay\n";
    return 1;
  }
  for (const char* name : std::span(arguments + 1, arguments + count)) {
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
