/*
 * Declares the call that registers the assessment's panels with a type registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterAssessment(TypeRegistry& types);

}  // namespace sprout
