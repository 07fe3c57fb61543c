/*
 * Declares the single call that registers the developer tools' types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterDevtools(TypeRegistry& types);

}  // namespace sprout
