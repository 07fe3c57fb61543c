/*
 * Declares the call that registers the upgrade panels, needing only the registry's name.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterUpgrade(TypeRegistry& types);

}  // namespace sprout
