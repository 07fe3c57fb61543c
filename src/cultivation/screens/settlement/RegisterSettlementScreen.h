/*
 * Declares the one function that registers the settlement screen's types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterSettlementScreen(TypeRegistry& types);

}  // namespace sprout
