#include "support/NimboStub.h"

namespace sprout {

void AddClientRoutes(NimboStub& /*stub*/) {}

}  // namespace sprout
