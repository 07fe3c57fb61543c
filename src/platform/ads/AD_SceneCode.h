/*
 * Gives names to the scene texts that tell one ad offer from another, so that callers need not
 * spell them out. Being inline, each string is one object shared by all sources that include the
 * header.
 */
#pragma once

#include <string>

// The places that offer a rewarded video, as the ad network and analytics know them.
namespace sprout::AD_SceneCode {

inline const std::string PowerAdd = "PowerAdd";
inline const std::string WorkDoubleAward = "WorkDoubleAward";
// The one constant whose text differs from its name.
inline const std::string PlayDoubleCoin = "DoubleCoin";
inline const std::string DoubleRaffle = "DoubleRaffle";
inline const std::string HangUplevel = "HangUplevel";
inline const std::string PlantUnlock = "PlantUnlock";
inline const std::string AdReduceCooldown = "AdReduceCooldown";
inline const std::string AdSign = "AdSign";
inline const std::string AdHeatReWard = "AdHeatReWard";
inline const std::string AdLottery = "AdLottery";
inline const std::string AdEvaluation = "AdEvaluation";
inline const std::string AdUnlockProtocol = "AdUnlockProtocol";
inline const std::string AdShop = "AdShop";
inline const std::string ShopAim = "ShopAim";
inline const std::string AFKTime = "AFKTime";
inline const std::string AdPassTime = "AdPassTime";

}  // namespace sprout::AD_SceneCode
