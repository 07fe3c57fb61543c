#pragma once

#include <filesystem>

namespace sprout {

// The build folder of the running program: the build puts every program it links at its top. Programs that serve
// developers find the build's other products there, and its sources through the next function, so that no program
// holds the path where the project happens to be cloned.
std::filesystem::path ProgramFolder();

// The top of the source tree that the build in `buildFolder` was configured from, as its CMakeCache.txt names it.
// Throws when that file is missing or names none.
std::filesystem::path SourceFolderOfBuild(const std::filesystem::path& buildFolder);

}  // namespace sprout
