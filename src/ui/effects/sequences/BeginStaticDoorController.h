#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace sprout {

// The doors of the boot screen.
class BeginStaticDoorController : public Component {
 public:
  void ResetClosedState();
  void PlayOpen(Callback<> onComplete);
};

}  // namespace sprout
