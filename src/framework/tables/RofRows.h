#pragma once

#include <string>

#include "engine/fields/Fields.h"
#include "framework/tables/RofFormat.h"

// The rows of the tables. Each FIELDS line is the order of the columns, in the source and in the baked file alike.
namespace sprout {

// An achievement.
struct RofAchievementRow : RofRow<RofAchievementRow> {
  int ID = 0;
  std::string Name;
  int State = 0;
  std::string InfoDesc;
  std::string Key;
  int AchievementCode = 0;
  int Condition = 0;
  int TargetValue = 0;
  FIELDS(RofAchievementRow, ID, Name, State, InfoDesc, Key, AchievementCode, Condition, TargetValue)
};

// A crop and its five base stats.
struct RofCropsRow : RofRow<RofCropsRow> {
  int ID = 0;
  std::string Name;
  int Appearance = 0;
  int Taste = 0;
  int Quality = 0;
  int Storage = 0;
  int Nutrition = 0;
  int StageCount = 0;
  std::string Icon;
  FIELDS(RofCropsRow, ID, Name, Appearance, Taste, Quality, Storage, Nutrition, StageCount, Icon)
};

// A way to tend a plant, and what it adds to each stat.
struct RofGrowthOptionsRow : RofRow<RofGrowthOptionsRow> {
  int ID = 0;
  std::string Type;
  std::string OptionName;
  int AppearanceBonus = 0;
  int TasteBonus = 0;
  int QualityBonus = 0;
  int StorageBonus = 0;
  int NutritionBonus = 0;
  int Cost = 0;
  std::string BigImage;
  FIELDS(RofGrowthOptionsRow, ID, Type, OptionName, AppearanceBonus, TasteBonus, QualityBonus, StorageBonus,
         NutritionBonus, Cost, BigImage)
};

// One stage of a crop's growth, with a text for each growing condition.
struct RofGrowthStagesRow : RofRow<RofGrowthStagesRow> {
  int ID = 0;
  int CropID = 0;
  std::string StageName;
  std::string Light;
  std::string Temperature;
  std::string Humidity;
  std::string Gravity;
  std::string Nutruent;
  std::string Radiation;
  std::string Oxygen;
  FIELDS(RofGrowthStagesRow, ID, CropID, StageName, Light, Temperature, Humidity, Gravity, Nutruent, Radiation, Oxygen)
};

// What a judge says about a score.
struct RofJudgeTextRow : RofRow<RofJudgeTextRow> {
  int ID = 0;
  int ActorID = 0;
  int JudgePoints = 0;
  std::string Dialogs;
  FIELDS(RofJudgeTextRow, ID, ActorID, JudgePoints, Dialogs)
};

// One page of news. `Next_ID` is the page that follows, and `path` its picture.
struct RofNewsEventRow : RofRow<RofNewsEventRow> {
  int ID = 0;
  int Next_ID = 0;
  std::string Title;
  std::string Content;
  int stage = 0;
  std::string path;
  FIELDS(RofNewsEventRow, ID, Next_ID, Title, Content, stage, path)
};

// An item. `PlantType` is the id of a crop.
struct RofPropsRow : RofRow<RofPropsRow> {
  int ID = 0;
  int PlantType = 0;
  int PropType = 0;
  std::string Name;
  int RarityId = 0;
  std::string CommonValue;
  int ExpirationTime = 0;
  int MaxStackCount = 0;
  std::string IconPath;
  std::string Desc;
  FIELDS(RofPropsRow, ID, PlantType, PropType, Name, RarityId, CommonValue, ExpirationTime, MaxStackCount, IconPath,
         Desc)
};

// A quest. `RerConditions` and `PerQusetID` are the conditions and the quests that must come before it.
struct RofQuestsRow : RofRow<RofQuestsRow> {
  int ID = 0;
  int QuestType = 0;
  std::string QuestGroup;
  std::string Title;
  std::string Description;
  std::string StartQuestAction;
  std::string Conditions;
  std::string RerConditions;
  std::string PerQusetID;
  std::string NextQuestID;
  int ExpirationTime = 0;
  std::string mask;
  int weight = 0;
  std::string CompleteAction;
  int IsAutoComplete = 0;
  std::string Reward;
  std::string RewardAction;
  int TriggerNextType = 0;
  FIELDS(RofQuestsRow, ID, QuestType, QuestGroup, Title, Description, (StartQuestAction, ActionText),
         (Conditions, ActionText), (RerConditions, ActionText), (PerQusetID, IdList), (NextQuestID, IdList),
         ExpirationTime, mask, weight, (CompleteAction, ActionText), IsAutoComplete, (Reward, ActionText),
         (RewardAction, ActionText), TriggerNextType)
};

// A day's reward for signing in, and the one after an advertisement.
struct RofSignInDayRow : RofRow<RofSignInDayRow> {
  int ID = 0;
  int DayIndex = 0;
  std::string Reward;
  std::string AdReward;
  int AdRewardMultiplier = 0;
  FIELDS(RofSignInDayRow, ID, DayIndex, (Reward, ActionText), (AdReward, ActionText), AdRewardMultiplier)
};

// A day's sign-in reward in numbers. No table has such rows.
struct RofSignIn_DayRow : RofRow<RofSignIn_DayRow> {
  int ID = 0;
  int DayIndex = 0;
  int BaseRewardType = 0;
  int BaseRewardId = 0;
  int BaseRewardAmount = 0;
  int AdRewardType = 0;
  int AdRewardId = 0;
  int AdRewardAmount = 0;
  int AdRewardMultiplier = 0;
  FIELDS(RofSignIn_DayRow, ID, DayIndex, BaseRewardType, BaseRewardId, BaseRewardAmount, AdRewardType, AdRewardId,
         AdRewardAmount, AdRewardMultiplier)
};

// A sign-in reward for one date.
struct RofSignIn_SpecialDateRewardRow : RofRow<RofSignIn_SpecialDateRewardRow> {
  int ID = 0;
  std::string Date;
  int BaseRewardType = 0;
  int BaseRewardId = 0;
  int BaseRewardAmount = 0;
  int AdRewardType = 0;
  int AdRewardId = 0;
  int AdRewardAmount = 0;
  int AdRewardMultiplier = 0;
  int OverrideMode = 0;
  std::string Desc;
  FIELDS(RofSignIn_SpecialDateRewardRow, ID, Date, BaseRewardType, BaseRewardId, BaseRewardAmount, AdRewardType,
         AdRewardId, AdRewardAmount, AdRewardMultiplier, OverrideMode, Desc)
};

// A sign-in reward for the days that a rule picks.
struct RofSignIn_SpecialLogicRewardRow : RofRow<RofSignIn_SpecialLogicRewardRow> {
  int ID = 0;
  int LogicType = 0;
  int LogicValue = 0;
  int BaseRewardType = 0;
  int BaseRewardId = 0;
  int BaseRewardAmount = 0;
  int AdRewardType = 0;
  int AdRewardId = 0;
  int AdRewardAmount = 0;
  int AdRewardMultiplier = 0;
  int OverrideMode = 0;
  std::string StartDate;
  std::string EndDate;
  std::string Desc;
  FIELDS(RofSignIn_SpecialLogicRewardRow, ID, LogicType, LogicValue, BaseRewardType, BaseRewardId, BaseRewardAmount,
         AdRewardType, AdRewardId, AdRewardAmount, AdRewardMultiplier, OverrideMode, StartDate, EndDate, Desc)
};

// One line of a story. `StoryTable` is the tag by which a story that begins here is found.
struct RofStoryRow : RofRow<RofStoryRow> {
  int ID = 0;
  int NextID = 0;
  int StoryType = 0;
  int CharacterID = 0;
  std::string StoryTable;
  std::string Content;
  float Time = 0;
  std::string MenuStr;
  std::string MenuAction;
  std::string TextAction;
  std::string CloseAction;
  FIELDS(RofStoryRow, ID, NextID, StoryType, CharacterID, StoryTable, Content, Time, (MenuStr, ActionText),
         (MenuAction, ActionText), (TextAction, ActionText), (CloseAction, ActionText))
};

}  // namespace sprout
