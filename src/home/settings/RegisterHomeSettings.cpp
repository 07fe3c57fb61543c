/*
 * Registers the agreement page, its text configuration and the settings panel with the given
 * registry, in a single call.
 */
#include "home/settings/RegisterHomeSettings.h"

#include "engine/fields/TypeRegistry.h"
#include "home/settings/AgreementPanel.h"
#include "home/settings/QQGroupJumpHelper.h"
#include "home/settings/SettingPanel.h"

namespace sprout {

void RegisterHomeSettings(TypeRegistry& types) {
  types.Add<AgreementPanel, LocalAgreementConfig, SettingPanel>();
}

}  // namespace sprout
