/*
 * Declares the function that passes a TypeRegistry to the news code.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterNews(TypeRegistry& types);

}  // namespace sprout
