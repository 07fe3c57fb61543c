/*
 * Gives callers one spelling for each panel's table, the key by which configurations find its
 * template. The lookup compares whole strings, case included. A folder of layouts is keyed by the
 * name of each layout's root node, while a resource configuration appends the table to its path
 * and loads what is there. A constant here registers nothing by itself: the panel can be found
 * only once a configuration has a template under the same name, with a view on its root.
 */
#pragma once

#include <string_view>

// The panels' table names. Each is also the name of its layout in View/, so the misspelt ones stay as they are.
namespace sprout::UIPanel {

// Opened by each OpenTip and OpenImageTip. Its bag starts with title, text and picture, at indices
// 0 to 2, and the callbacks follow.
inline constexpr std::string_view CommonTipPanel = "CommonTipPanel";
// OpenLoading passes one bag with the game type at index 0. CloseLoading closes this table alone,
// not the other tables whose names end in LoadingPanel.
inline constexpr std::string_view LoadingPanel = "LoadingPanel";
inline constexpr std::string_view SettingPanel = "SettingPanel";
inline constexpr std::string_view GuidePanel = "GuidePanel";
inline constexpr std::string_view ScreenEffectPanel = "ScreenEffectPanel";
// ShowBanner opens it with no bag; the texts come afterwards as PropTip and Prop2Tip events.
inline constexpr std::string_view PropTipPanel = "PropTipPanel";
inline constexpr std::string_view MaskPanel = "MaskPanel";
inline constexpr std::string_view OfflineAwardPanel = "OfflineAwardPanel";
inline constexpr std::string_view OfflineTipPanel = "OfflineTipPanel";
inline constexpr std::string_view HomePanel = "HomePanel";
inline constexpr std::string_view SeedPanel = "SeedPanel";
inline constexpr std::string_view CultivatePanel = "CultivatePanel";
inline constexpr std::string_view SettlementPanel = "SettlementPanel";
inline constexpr std::string_view NewsPanel = "NewsPanel";
inline constexpr std::string_view ArchivePanel = "ArchivePanel";
inline constexpr std::string_view CultivateLoadingPanel = "CultivateLoadingPanel";
inline constexpr std::string_view AssessmentLoadingPanel = "AssessmentLoadingPanel";
inline constexpr std::string_view EvaluationPendingPanel = "EvaluationPendingPanel";
inline constexpr std::string_view EvaluationResultPanel = "EvaluationResultPanel";
inline constexpr std::string_view CGLoadingPanel = "CGLoadingPanel";
inline constexpr std::string_view CGPlayerPanel = "CGPlayerPanel";
inline constexpr std::string_view AchievementPanel = "AchievementPanel";
// The name has no "Panel" at its end, so code must not build or recognise tables by that suffix.
inline constexpr std::string_view AchievementTip = "AchievementTip";
inline constexpr std::string_view MvpSeedSelectPanel = "MvpSeedSelectPanel";
inline constexpr std::string_view MvpHomePanel = "MvpHomePanel";
inline constexpr std::string_view MvpHubPanel = "MvpHubPanel";
inline constexpr std::string_view BagPanel = "BagPanel";
inline constexpr std::string_view SwitchPanel = "SwitchPanel";
inline constexpr std::string_view StoryPanel = "StoryPanel";
// The constant and its text are spelt alike. Changing the text alone would make the lookup miss
// the template; renaming the constant alone would only touch the callers.
inline constexpr std::string_view UpGradPanel = "UpGradPanel";
inline constexpr std::string_view TipWindowPanel = "TipWindowPanel";
inline constexpr std::string_view QuestPanel = "QuestPanel";
inline constexpr std::string_view ShopPanel = "ShopPanel";
inline constexpr std::string_view ShopAnimPanel = "ShopAnimPanel";
inline constexpr std::string_view UserPanel = "UserPanel";
inline constexpr std::string_view UserInfoPanel = "UserInfoPanel";
// The text has to change together with the root name of the layout, or not at all.
inline constexpr std::string_view SubmintPlantPanel = "SubmintPlantPanel";
inline constexpr std::string_view TextHudPanel = "TextHudPanel";
inline constexpr std::string_view LevelUpPanel = "LevelUpPanel";
inline constexpr std::string_view PlantAnimHudPanel = "PlantAnimHudPanel";
inline constexpr std::string_view NoneBlackPanel = "NoneBlackPanel";
inline constexpr std::string_view LevelPanel = "LevelPanel";
inline constexpr std::string_view HeatPanel = "HeatPanel";
inline constexpr std::string_view CompetitionPanel = "CompetitionPanel";
inline constexpr std::string_view CompetitionResltPanel = "CompetitionResltPanel";
inline constexpr std::string_view HeatLotteryPanel = "HeatLotteryPanel";
// A separate table from RankingPanel and CommonRankingPanel; each leads to a template of its own.
inline constexpr std::string_view RankPanel = "RankPanel";
inline constexpr std::string_view AdvertisementPanel = "AdvertisementPanel";
inline constexpr std::string_view StrategyPanel = "StrategyPanel";
inline constexpr std::string_view PlantV3HostPanel = "PlantV3HostPanel";
inline constexpr std::string_view SignPanel = "SignPanel";
inline constexpr std::string_view SurveyPanel = "SurveyPanel";
inline constexpr std::string_view IllustratedPanel = "IllustratedPanel";
inline constexpr std::string_view DetailedPanel = "DetailedPanel";
inline constexpr std::string_view RankingPanel = "RankingPanel";
// A sample of the common list, for the developer scene `ranking`.
inline constexpr std::string_view CommonRankingPanel = "CommonRankingPanel";
inline constexpr std::string_view AFKMainPanel = "AFKMainPanel";
inline constexpr std::string_view AFKMaskPanel = "AFKMaskPanel";
inline constexpr std::string_view BlueGuidePanel = "BlueGuidePanel";
inline constexpr std::string_view GreenGuidePanel = "GreenGuidePanel";
inline constexpr std::string_view RedGuidePanel = "RedGuidePanel";
inline constexpr std::string_view CardPanel = "CardPanel";
// No second "P" in the text either: a lookup of "ChipsPanel" does not find this entry.
inline constexpr std::string_view Chipsanel = "Chipsanel";

// The settings' local agreement pages.
inline constexpr std::string_view AgreementPanel = "AgreementPanel";

}  // namespace sprout::UIPanel
