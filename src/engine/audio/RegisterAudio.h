/*
 * Declares the function that adds the audio types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);

}  // namespace sprout
