#pragma once

#include <string>
#include <vector>

namespace sprout {

// Hands a link to whatever the system opens such links with. The one among the Singletons, or else the desktop's.
class SystemOpener {
 public:
  static SystemOpener& Get();

  virtual ~SystemOpener() = default;

  // The link reaches the opener as one argument and never passes through a shell. False when it could not be handed
  // over.
  virtual bool Open(const std::string& link);
};

// Keeps the links in place of opening them, for tests and the playtest driver.
class RecordingOpener : public SystemOpener {
 public:
  // What `Open` answers.
  bool Succeeds = true;
  std::vector<std::string> Links;

  bool Open(const std::string& link) override;
};

}  // namespace sprout
