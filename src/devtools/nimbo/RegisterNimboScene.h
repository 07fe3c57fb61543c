/*
 * Declares the call that adds the nimbo sample to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterNimboScene(TypeRegistry& types);

}  // namespace sprout
