#pragma once

#include "engine/core/Object.h"

namespace sprout {

// Applies the gold, research points and experience that features announce on the event bus to the account.
class SystemScript : public Object {
 public:
  void Active();
};

}  // namespace sprout
