/*
 * Hooks text into the engine: its types, the loader for font files and the developer GUI's font.
 */
#include "engine/text/RegisterText.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/render/DeveloperGui.h"
#include "engine/text/Label.h"
#include "engine/text/TextSettings.h"

namespace sprout {

void RegisterText(TypeRegistry& types) {
  types.Add<Label, TextSettings>();
  types.AddLoader(std::string(Font::Extension), Font::Load);
  // The default font is looked up when the source is called, not at registration.
  DeveloperGui::Get().SetFontSource([] { return std::string(TextSettings::Current().GetDefaultFont().Face().File()); });
}

}  // namespace sprout
