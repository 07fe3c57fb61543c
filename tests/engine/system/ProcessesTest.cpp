/*
 * Starts real programs with their streams tied to files in a temporary folder, waits for them and
 * compares exit status and file contents. It shows that arguments arrive unchanged and that a
 * failed start is reported as an error number.
 */
#include <cerrno>

#include <sys/wait.h>

#include "engine/system/Files.h"
#include "engine/system/Processes.h"
#include "support/Folders.h"

namespace sprout {
namespace {

// Waits for the program and gives its exit status.
int Finish(pid_t process) {
  int status = -1;
  // A signal can interrupt the wait, which then has to begin again.
  while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProcessesTest, TheStreamsGoToTheirFilesAndTheArgumentsReachNoShell) {
  const TemporaryFolder folder;
  const std::string input = folder.Write("in.txt", "from the file\n");
  const std::string output = folder.Path() / "out.txt";
  const std::string errors = folder.Path() / "errors.txt";
  const std::string script = "cat; echo \"$1\"; echo wrong >&2; exit 3";
  // Without a file of their own, errors go to the output file. Without an input file, cat finds
  // nothing to read and ends at once.
  const struct {
    ProcessStreams Streams;
    std::string Output;
    std::string Errors;
  } cases[] = {
      {{.Input = input, .Output = output}, "from the file\n$(date) ;\nwrong\n", ""},
      {{.Input = input, .Output = output, .Errors = errors}, "from the file\n$(date) ;\n", "wrong\n"},
      {{.Output = output, .Errors = errors}, "$(date) ;\n", "wrong\n"},
  };
  for (const auto& each : cases) {
    // An errors file left by the case before would otherwise pass for this one's.
    std::filesystem::remove(errors);
    pid_t process = 0;
    // After the script, sh takes the next argument as $0, so the text with $(date) becomes $1 and
    // must be echoed literally.
    ASSERT_EQ(StartProcess(process, {"sh", "-c", script, "sh", "$(date) ;"}, each.Streams), 0);
    EXPECT_EQ(Finish(process), 3);
    EXPECT_EQ(Files::Read(output).value_or("none"), each.Output);
    EXPECT_EQ(Files::Read(errors).value_or(""), each.Errors);
  }
}

TEST(ProcessesTest, AProgramThatIsNotThereGivesItsError) {
  const TemporaryFolder folder;
  pid_t process = 0;
  EXPECT_EQ(StartProcess(process, {"no-such-program-here"}, {.Output = folder.Path() / "out.txt"}), ENOENT);
}

}  // namespace
}  // namespace sprout
