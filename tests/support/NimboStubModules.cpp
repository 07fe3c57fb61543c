#include "support/NimboStub.h"

namespace sprout {

void AddModuleRoutes(NimboStub& /*stub*/) {}

}  // namespace sprout
