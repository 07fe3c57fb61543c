/*
 * Declares the card kit's registration, with TypeRegistry forward-declared to avoid an include.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCardKit(TypeRegistry& types);

}  // namespace sprout
