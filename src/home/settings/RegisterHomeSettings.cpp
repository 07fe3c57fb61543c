#include "home/settings/RegisterHomeSettings.h"

#include "engine/fields/TypeRegistry.h"
#include "home/settings/QQGroupJumpHelper.h"
#include "home/settings/SettingPanel.h"
#include "platform/device/AgreementPages.h"

namespace sprout {

void RegisterHomeSettings(TypeRegistry& /*types*/) {}

}  // namespace sprout
