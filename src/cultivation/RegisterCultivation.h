/*
 * Declares the single entry point that registers the cultivation types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCultivation(TypeRegistry& types);

}  // namespace sprout
