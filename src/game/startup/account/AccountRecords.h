#pragma once

// The two documents with every record that they hold, for the source that builds their tables and for the tests that
// fill a whole document.

#include "collection/inventory/InventorySlot.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/account/AccountSystemData.h"
#include "home/achievements/AchievementData.h"
#include "home/heat/HeatEngineData.h"
#include "home/news/PlayerNewsData.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/research/ResearchInstituteData.h"
#include "plants/model/PlantHistoryData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/SkillData.h"
#include "story/quests/QuestsPackage.h"
