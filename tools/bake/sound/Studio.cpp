/*
 * Runs abc2midi, fluidsynth and sox as child processes that exchange data through files in the
 * job's work folder. Each step puts its input there, runs the program, and reads the output back
 * into memory before returning. The file names are fixed, so a later call overwrites the files of
 * an earlier one, and calls for one job must not overlap.
 */
#include "bake/sound/Studio.h"

#include <cstring>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "engine/system/Processes.h"

namespace sprout {
namespace {

constexpr std::string_view SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double LongestEcho = 4;
// sox counts in integers, so an echo needs room above the peak.
constexpr float PeakBeforeEcho = 0.1f;

std::string ReadOutput(const std::string& path) {
  std::optional<std::string> bytes = Files::Read(path);
  if (!bytes || bytes->empty()) throw std::runtime_error(fmt::format("nothing was written to {}", path));
  // The string belongs to the optional, so without the move it would be copied.
  return std::move(*bytes);
}

// Raw samples have no header, so the caller must know the channel count, and the program must have
// been told to write floats at Wave::SampleRate.
Wave ReadWave(const std::string& path, int channels) {
  const std::string bytes = ReadOutput(path);
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(wave.Samples.data(), bytes.data(), wave.Samples.size() * sizeof(float));
  return wave;
}

// Complaints read "Error in line-char 7-14 : text" or "Warning in line-char …".
void FailAtFirstComplaint(const BakeJob& job, const std::string& printed) {
  constexpr std::string_view Place = " in line-char ";
  for (const std::string& line : Split(printed, '\n')) {
    const size_t place = line.find(Place);
    const size_t colon = line.find(':');
    if (place == std::string::npos || colon == std::string::npos) continue;
    const std::string lineNumber = Split(line.substr(place + Place.size()), '-').front();
    job.Fail(ParseInt(lineNumber).value_or(0), std::string(Trim(line.substr(colon + 1))));
  }
}

}  // namespace

std::string Studio::AbcToMidi(std::string_view abc) {
  const std::string output = PathOf("tune.mid");
  // Run fails only on a bad exit status, so its text is searched here as well, to catch complaints
  // from a run that succeeded.
  FailAtFirstComplaint(_job, Run({"abc2midi", Put("tune.abc", abc), "-o", output}));
  if (!Files::Exists(output)) _job.Fail(1, "there is no tune: one begins with X:1 and has a K: line");
  return ReadOutput(output);
}

Wave Studio::Perform(std::string_view midi) {
  if (!Files::IsFile(SoundFont)) {
    _job.Fail(0, fmt::format("{} is missing: install musescore-general-soundfont-small", SoundFont));
  }
  _job.DependOn(SoundFont);
  const std::string output = PathOf("performed.raw");
  // Loaded thus, only the instruments that play are unpacked, which takes a tenth of the time.
  const std::string commands = Put("commands.txt", fmt::format("load {} 0\n", SoundFont));
  // Reverb and chorus are off because Reverberate adds the echo later, with a room that the caller
  // chooses.
  Run({"fluidsynth", "-niq", "--reverb=0", "--chorus=0", "--load-config=" + commands,
       "-osynth.default-soundfont=", "-osynth.dynamic-sample-loading=1", "-osynth.lock-memory=0",
       "-oplayer.reset-synth=0", fmt::format("--sample-rate={}", Wave::SampleRate), "--audio-file-type=raw",
       "--audio-file-format=float", "--fast-render=" + output, Put("notes.mid", midi)});
  return ReadWave(output, 2);
}

Wave Studio::Reverberate(Wave wave, double room) {
  // Without a room the wave keeps its level and length. Otherwise it comes back much quieter and
  // four seconds longer, so callers trim or loop it and set the level afterwards. Its peak must be
  // above zero, as the scale divides by it.
  if (room <= 0) return wave;
  wave.Scale(PeakBeforeEcho / wave.Peak());
  wave.Samples.resize(wave.Samples.size() + wave.SamplesIn(LongestEcho));
  const std::string output = PathOf("echoed.raw");
  const std::string reverberance = fmt::format("{:.0f}", std::lerp(15, 80, room));
  const std::string damping = "60";
  // The room blends linearly between two settings: 0.5 gives a size of 70 and a wet level of -4.5
  // dB.
  const std::string size = fmt::format("{:.0f}", std::lerp(40, 100, room));
  // A mono wave gets no stereo depth, since the result is read back with the channel count of the
  // input.
  const std::string stereoDepth = wave.Channels == 1 ? "0" : "100";
  const std::string delayMilliseconds = "10";
  const std::string wetDecibels = fmt::format("{:.1f}", std::lerp(-8, -1, room));
  RunSox(wave,
         {"-t", "f32", output, "reverb", reverberance, damping, size, stereoDepth, delayMilliseconds, wetDecibels});
  return ReadWave(output, wave.Channels);
}

std::string Studio::EncodeOgg(const Wave& wave) {
  const std::string output = PathOf("sound.ogg");
  RunSox(wave, {"--compression", "5", "--comment", "", output});
  return ReadOutput(output);
}

std::string Studio::PathOf(std::string_view name) const {
  // An absolute path holds whatever the working directory of the program that receives it.
  return std::filesystem::absolute(_job.WorkFolder() / name);
}

std::string Studio::Put(std::string_view name, std::string_view bytes) const {
  const std::string path = PathOf(name);
  WriteBakedFile(path, bytes);
  return path;
}

std::string Studio::Run(const std::vector<std::string>& arguments) const {
  const std::string outputFile = PathOf("printed.txt");
  pid_t process = 0;
  if (const int error = StartProcess(process, arguments, {.Output = outputFile})) {
    _job.Fail(0, fmt::format("cannot run {}: {}", arguments.front(), std::generic_category().message(error)));
  }
  // If waitpid fails for any reason but an interrupting signal, the -1 remains and counts as a
  // failure below.
  int status = -1;
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
  const std::string printed = Files::Read(outputFile).value_or("");
  if (status != 0) {
    // A complaint that names a line is the more useful message, so the general one is used only if
    // there is none.
    FailAtFirstComplaint(_job, printed);
    _job.Fail(0, fmt::format("{} failed: {}", arguments.front(), Trim(printed)));
  }
  return printed;
}

void Studio::RunSox(const Wave& input, const std::vector<std::string>& rest) const {
  const std::string_view bytes(reinterpret_cast<const char*>(input.Samples.data()),
                               input.Samples.size() * sizeof(float));
  // -R fixes what sox would choose at random.
  std::vector<std::string> arguments{
      "sox", "-R", "-t", "f32", "-r", std::to_string(Wave::SampleRate), "-c", std::to_string(input.Channels)};
  // sox applies options to the file name that follows them. The input must therefore come after
  // its format and before `rest`, whose options describe the output.
  arguments.push_back(Put("input.raw", bytes));
  arguments.insert(arguments.end(), rest.begin(), rest.end());
  Run(arguments);
}

}  // namespace sprout
