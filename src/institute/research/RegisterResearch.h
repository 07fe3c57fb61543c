/*
 * Declares the research registration; the caller supplies the registry to be filled.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterResearch(TypeRegistry& types);

}  // namespace sprout
