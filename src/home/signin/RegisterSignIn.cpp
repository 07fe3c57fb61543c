/*
 * Adds the sign-in view types SignInDayItem and SignPanel to the registry it is given.
 */
#include "home/signin/RegisterSignIn.h"

#include "engine/fields/TypeRegistry.h"
#include "home/signin/views/SignInDayItem.h"
#include "home/signin/views/SignPanel.h"

namespace sprout {

void RegisterSignIn(TypeRegistry& types) {
  types.Add<SignInDayItem>();
  types.Add<SignPanel>();
}

}  // namespace sprout
