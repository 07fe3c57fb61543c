/*
 * Declares the single entry point that registers the institute's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterInstitute(TypeRegistry& types);

}  // namespace sprout
