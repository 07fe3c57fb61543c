/*
 * Declares the call that registers the cards scene.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCardsScene(TypeRegistry& types);

}  // namespace sprout
