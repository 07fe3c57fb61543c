#pragma once

namespace sprout {

class TypeRegistry;

void RegisterUtility(TypeRegistry& types);

}  // namespace sprout
