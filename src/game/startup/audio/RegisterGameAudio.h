/*
 * Declares the function that registers the audio components.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterGameAudio(TypeRegistry& types);

}  // namespace sprout
