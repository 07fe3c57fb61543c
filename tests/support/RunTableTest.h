#pragma once

#include <memory>
#include <string_view>

#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "support/RunTest.h"

namespace sprout {

// A run of an account with every protocol open, and the game's cameras and canvases, on which the run table's parts
// are laid out as the run screen lays them.
class RunTableTest : public RunTest {
 protected:
  RunTableTest();

  // A part of parts/run/, on the first canvas.
  static Ref<Node> BuildPart(std::string_view part, std::string_view attributes = {});
  // The host as the views hold it; it stays the fixture's.
  std::shared_ptr<const PlantV3Host> SharedHost() const { return {std::shared_ptr<void>(), &Host}; }

  std::shared_ptr<V3CardAnimHelper> CardHelper = std::make_shared<V3CardAnimHelper>();
};

}  // namespace sprout
