#pragma once

#include <string>
#include <vector>

// What the playtest driver reads of the running game. Nothing here changes it, or makes a manager that is not there.
namespace sprout::Inspection {

// Back to front.
std::vector<std::string> OpenPanels();
// Empty when no panel has the focus.
std::string FocusedPanel();

// The two save documents as they stand in memory, each as a JSON object.
std::string GameDocument();
std::string SystemDocument();

}  // namespace sprout::Inspection
