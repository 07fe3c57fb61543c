/*
 * Declares the call that registers the autoskip folder's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterAutoSkip(TypeRegistry& types);

}  // namespace sprout
