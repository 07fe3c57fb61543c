#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/BakeJob.h"
#include "bake/sound/Wave.h"

namespace sprout {

// The outside programs that one job makes its sound with. Each gives the same bytes for the same input.
class Studio {
 public:
  explicit Studio(BakeJob& job) : _job(job) {}

  // Stops the job at the line of the first error or warning.
  std::string AbcToMidi(std::string_view abc);
  // Dry stereo, with all that rings on after the last note.
  Wave Perform(std::string_view midi);
  // With the echo of a room, whose size is from 0 to 1.
  Wave Reverberate(Wave wave, double room);
  std::string EncodeOgg(const Wave& wave);

 private:
  std::string PathOf(std::string_view name) const;
  std::string Put(std::string_view name, std::string_view bytes) const;
  // Gives what the program printed, and stops the job if it fails.
  std::string Run(const std::vector<std::string>& arguments) const;
  // `rest` is the output with its options, and the effects.
  void RunSox(const Wave& input, const std::vector<std::string>& rest) const;

  BakeJob& _job;
};

}  // namespace sprout
