/*
 * Declares the single call that registers the widget scene's components.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterWidgetPages(TypeRegistry& types);

}  // namespace sprout
