#include "support/PanelSamples.h"

#include "autoplay/RunPlayer.h"
#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"
#include "engine/core/Screen.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/settings/AgreementPanel.h"
#include "home/shop/ShopData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PhaseExecutionContext.h"
#include "story/dialogue/StoryManager.h"
#include "story/guides/GuideNode.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestRows.h"
#include "story/quests/QuestSystemAdapter.h"
#include "support/Accounts.h"
#include "support/StoryFixture.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using namespace UIManagerExtend;

constexpr std::string_view LongText =
    "研究所的温室今天格外热闹：番茄在讨论谁更红，胡萝卜坚持自己的优点都藏在地下，而角落里那株新来的幼苗一句话也没说，"
    "只是悄悄又长高了一点。";

void Open(std::string_view table, SW_ViewData values = {}) {
  UIManager::Instance()->OpenView(table, std::move(values));
}

void ShowFloatingTexts() {
  Open(UIPanel::TextHudPanel);
  for (int kind = 0; kind <= int(TextHudType::CardGainMultiplier); ++kind) {
    const std::string subText = TextHudType(kind) == TextHudType::SKillText ? "RED|10" : "+12";
    const TextHudData text(TextHudType(kind), "科研点转化 +12.99万", subText, Screen::Get().Size() / 2.0f);
    EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud, text);
  }
}

void ShowTipWindow() {
  Open(UIPanel::TipWindowPanel);
  EventManager::Instance()->SendEvent(GameEventCode::SHOW_TipWindow, "庄家爆牌红利Lv.MAX",
                                      std::string(LongText) + "\n\n已达最大等级", nullptr, Callback<>([] {}));
}

// Records the catalogue entry with the longest story, as a run at maturity would, and gives its id.
std::string RecordLongestCatalogueEntry() {
  std::shared_ptr<const IllustratedEntryDefinition> longest;
  for (const auto& definition : IllustratedDefinitionService::GetAllDefinitions()) {
    if (!longest || definition->DefaultDescription.size() > longest->DefaultDescription.size()) longest = definition;
  }
  if (!longest) return {};
  UserCultivateData plant;
  plant.CropId = longest->CropId;
  plant.CurrentStageIndex = 3;
  plant.PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData());
  plant.PhaseContext->CurrentStrategyName = longest->ProtocolName;
  plant.PhaseContext->GlobalEvolutionProbability = 1;
  plant.PhaseContext->HasLockedEvolutionAtlasIndex = true;
  plant.PhaseContext->EvolutionAtlasIndex = longest->AtlasIndex;
  PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::S, 1);
  plant.PhaseContext->PlantData = {188.6f, 142.2f, 99.9f, 57.9f, 120};
  IllustratedUnlockService::TryUnlockByCultivateResult(&plant);
  return longest->EntryId;
}

// The toast with the achievement whose name is the longest, hidden or not.
void ShowAchievementToast(bool hidden) {
  const RofAchievementRow* longest = nullptr;
  for (const RofAchievementRow& row : RofManagerConfig::Instance()->RofAchievementTable()->Rows()) {
    if ((row.State != 0) == hidden && (!longest || row.Name.size() > longest->Name.size())) longest = &row;
  }
  if (longest) AchievementMgr::Instance()->CurAchievementCompletes.push_back(longest);
  Open(UIPanel::AchievementTip);
}

// A step on a button at the bottom of the screen, as the home's first guide has, with the longest tip of the game's.
void ShowGuideStep(bool isMask) {
  const Ref<Node> screen = Node::Create("GuideSample", UIManager::Instance()->GetCanvasParent(10));
  screen->SetPlacement(Placement::Fill());
  const Ref<Node> button = Node::Create("Button", screen);
  button->SetPlacement({.AnchorMin = {0.5f, 0}, .AnchorMax = {0.5f, 0}, .AnchoredPosition = {0, 323}});
  button->SetSize({620, 200});
  const Ref<GuideNode> step = button->AddComponent<GuideNode>();
  step->IsMask = isMask;
  step->fromCameraType = CameraType::Ui;
  step->Tip = "研究所的第一颗种子在等你！点一下「开始培育」，看看今天会抽到什么。";
  Open(UIPanel::GuidePanel, SW_ViewData(step));
}

// The longest line of each view: the speaker with three choices, a notice, and a page.
// A draw of one card, or of five of every kind.
void ShowShopDraw(bool five) {
  ShopCards cards;
  if (five) {
    for (const CardQuality quality :
         {CardQuality::N, CardQuality::R, CardQuality::SR, CardQuality::SSR, CardQuality::R}) {
      const ShopRewardType type = quality == CardQuality::SR ? ShopRewardType::TechPoint : ShopRewardType::Gold;
      cards.push_back(std::make_shared<ShopData>(quality, type));
    }
  } else {
    cards.push_back(std::make_shared<ShopData>(CardQuality::SSR, ShopRewardType::Gold));
  }
  Open(UIPanel::ShopAnimPanel, SW_ViewData(cards, five));
}

void PlaySampleLine(int storyType, int characterId, std::string menus) {
  RofStoryRow line = StoryLine(1, -1, characterId, std::string(LongText), storyType);
  line.MenuStr = std::move(menus);
  InstallStoryFixture({line});
  StoryManager::Instance()->PlayStory(1, nullptr, nullptr, StoryPlayMode::Override, 0, nullptr);
}

// The quests of the shipped table whose texts are the longest, one waiting for its claim and the others under way.
void ShowQuests() {
  LoadAccountAndStartClock();
  QuestSystemAdapter::Init();
  QuestManager& quests = *QuestManager::Instance();
  for (const auto& [id, state] : {std::pair{11005, QuestState::Active},
                                  {21009, QuestState::Active},
                                  {31002, QuestState::Active},
                                  {21012, QuestState::Completed}}) {
    quests.ForceAcceptQuest(*QuestRows::Find(id));
    quests.FlushPendingQuestAppends();
    quests.FindQuest(id)->State = state;
  }
  Open(UIPanel::QuestPanel);
}

// The run screen over a new run of the account's, and over one that waits for the choice of its protocol.
void ShowRunScreen(PlantV3Phase phase) {
  if (!Account::IsLoaded()) LoadAccount();
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.CultivateData = NewSeededRun(3);
  if (phase != PlantV3Phase::Seedling) {
    BindPurse();
    game.OverlyCurrency(1'000'000, false);
    PlantV3Host host;
    host.Init(game.CultivateData);
    RunPlayer player(ProtocolType::Natural, PlayStyle::Sensible);
    while (host.RunData()->CurrentPhase < phase && player.Step(host)) {
    }
  }
  Open(UIPanel::PlantV3HostPanel);
}

// A strategy stage of the account's record replayed, with a skill tip of each kind.
void ShowStageResult() {
  if (!Account::IsLoaded()) LoadAccount();
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.CultivateData = std::make_shared<UserCultivateData>();
  game.CultivateData->InitData(0);
  game.CultivateData->SelectAndConfirmStrategy("GREEN");
  PhaseExecutionContext& context = *game.CultivateData->PhaseContext;
  context.PostBaseStrategyData = context.PlantData;
  context.TriggeredSkillTips = {"GOLD|30|GREEN|3|丰收", "RP|12|GREEN|0|基础科研", "TEXT|0|GREEN|6|宣告"};
  Open(UIPanel::PlantAnimHudPanel, SW_ViewData(game.CultivateData));
}

// A run played to its end, and one of its screens of assessment opened over it.
void ShowAssessment(std::string_view table) {
  if (!Account::IsLoaded()) LoadAccount();
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.CultivateData = NewSeededRun(5);
  // At the top level, whose experience counter shows 0, so that the assessment brings no new level's pop-ups, whose
  // stories these samples do not have.
  ResearchInstituteMgr::Data().TotalExp = 100'000;
  BindPurse();
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, /*saveNow=*/false);
  game.OverlyCurrency(1'000'000, false);
  PlantV3Host host;
  host.Init(game.CultivateData);
  RunPlayer player(ProtocolType::Natural, PlayStyle::Sensible);
  while (host.RunData()->CurrentPhase < PlantV3Phase::Submit && player.Step(host)) {
  }
  // The result screen ends the account's record; it is put back, so that a transit still under way finds a run.
  const std::shared_ptr<UserCultivateData> record = game.CultivateData;
  Open(table);
  game.CultivateData = record;
}

// An expo due, with its ticket paid and an entry that wins, or the result of one just settled with the longest texts.
void ShowExpo(std::string_view table) {
  if (!Account::IsLoaded()) LoadAccount();
  // The ceremony's announcements, with the longest line of the table.
  InstallStoryFixture({StoryLine(14300, -1, 4, std::string(LongText)), StoryLine(14301, -1, 4, std::string(LongText))});
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  data.HasPlayedFirstExpoStory = true;
  data.DaysToExpo = 0;
  data.CachePendingExpoTicket(70000, "70000 金币", EResearchRank::UniverseKing, 0);
  data.ConfirmPendingExpoTicket();
  if (table == UIPanel::CompetitionResltPanel) {
    auto record = std::make_shared<ExpoHistoryRecord>();
    record->ExpoEdition = 1;
    record->WonAnyAward = true;
    record->WonAwards = {"全能新星奖", "米其林之味奖", "耐储冠军奖"};
    record->RewardGold = 189000;
    record->RewardRp = 150;
    record->FansGained.AddRandomDistribution(-1300);
    data.ExpoHistoryList.push_back(record);
    data.FansData.WangWangCount = 99999;
  }
  Open(table);
}

void ShowSeedOffer(int watched) {
  if (!Account::IsLoaded()) LoadAccount();
  AchievementMgr::Instance()->UpdateCode(AchievementCode::WatchAd, watched);
  Open(UIPanel::AdvertisementPanel);
}

void ShowRankChange(int oldRank, int oldLevel, int newRank, int newLevel) {
  if (!Account::IsLoaded()) LoadAccount();
  ResearchInstituteMgr::Instance()->PendingUpgrade =
      UpgradeCacheData{.OldRank = oldRank, .NewRank = newRank, .OldLevel = oldLevel, .NewLevel = newLevel};
  Open(UIPanel::RankPanel);
}

// Another player's room, with the longest name a player may have and a plant whose picture did not travel.
void ShowVisitedRoom() {
  if (!Account::IsLoaded()) LoadAccount();
  auto args = std::make_shared<CollectionRoomOpenArgs>();
  args->Mode = CollectionRoomMode::Visitor;
  args->PlayerId = "visited";
  args->PlayerName = "一二三四五六七八九十一二三四五六";
  args->TargetSaveData = std::make_shared<CollectionRoomSaveData>();
  auto slot = std::make_shared<InventorySlot>();
  slot->ItemId = 3000;
  slot->Count = 1;
  slot->RarityId = 5;
  slot->PlantData = std::make_shared<PlantInventoryData>();
  slot->PlantData->FinalPlantName = "一二三四五六七八九十一二";
  args->TargetSaveData->PlantSlots.push_back(slot);
  Open(UIPanel::BagPanel, SW_ViewData(args));
}

void ShowOfflineIncome(int64_t gold, int64_t points, double seconds) {
  if (!Account::IsLoaded()) LoadAccount();
  CollectionRoomPendingIncomeData& pending = *CollectionRoomSaveGateway::PendingIncomeData();
  pending.PendingOfflineGold = gold;
  pending.PendingOfflineRp = points;
  pending.PendingOfflineSeconds = seconds;
  Open(UIPanel::OfflineTipPanel);
}

// The strategy choice and the stage report read the account's record: one at a stage, or one that is finished.
void ShowStrategyStep(std::string_view table, int stageIndex) {
  if (!Account::IsLoaded()) LoadAccount();
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.UpdateUserGrowthData(0);
  while (game.CultivateData->CurrentStageIndex < stageIndex)
    game.CultivateData->CommitStage();
  Open(table);
}

void ShowRankings() {
  if (!Account::IsLoaded()) LoadAccount();
  Open(UIPanel::RankingPanel);
}

// A panel gets a row for each state that is worth checking, with the longest texts that it really shows.
std::vector<std::pair<std::string_view, PanelSample>> ListedSamples() {
  return {
      {UIPanel::MvpHomePanel, [] { ShowStrategyStep(UIPanel::MvpHomePanel, 1); }},
      {UIPanel::SubmintPlantPanel, [] { ShowStrategyStep(UIPanel::SubmintPlantPanel, 1); }},
      {UIPanel::SubmintPlantPanel, [] { ShowStrategyStep(UIPanel::SubmintPlantPanel, 3); }},
      {UIPanel::AgreementPanel,
       [] { Open(UIPanel::AgreementPanel, SW_ViewData("隐私政策", LocalAgreementConfig::Instance()->PrivacyText)); }},
      {UIPanel::AgreementPanel,
       [] { Open(UIPanel::AgreementPanel, SW_ViewData("服务协议", LocalAgreementConfig::Instance()->ServiceText)); }},
      {UIPanel::ShopAnimPanel, [] { ShowShopDraw(false); }},
      {UIPanel::ShopAnimPanel, [] { ShowShopDraw(true); }},
      {UIPanel::AchievementTip, [] { ShowAchievementToast(false); }},
      {UIPanel::AchievementTip, [] { ShowAchievementToast(true); }},
      {UIPanel::Chipsanel, [] { Open(UIPanel::Chipsanel, SW_ViewData(std::string("chip_natural_laser"))); }},
      {UIPanel::Chipsanel, [] { Open(UIPanel::Chipsanel, SW_ViewData(std::string("no_such_chip"))); }},
      {UIPanel::CommonTipPanel, [] { OpenTip("好", nullptr); }},
      {UIPanel::CommonTipPanel, [] { OpenImageTip("服务器正在维护中", LongText, "Sprout", nullptr, nullptr); }},
      {UIPanel::GuidePanel, [] { Open(UIPanel::GuidePanel, SW_ViewData(std::string("GUIDE_INTERCEPT_ONLY"))); }},
      {UIPanel::GuidePanel, [] { ShowGuideStep(true); }},
      {UIPanel::GuidePanel, [] { ShowGuideStep(false); }},
      {UIPanel::IllustratedPanel, [] { Open(UIPanel::IllustratedPanel); }},
      {UIPanel::IllustratedPanel,
       [] {
         RecordLongestCatalogueEntry();
         Open(UIPanel::IllustratedPanel);
       }},
      {UIPanel::DetailedPanel, [] { Open(UIPanel::DetailedPanel, SW_ViewData(RecordLongestCatalogueEntry())); }},
      {UIPanel::LevelPanel, [] { Open(UIPanel::LevelPanel, SW_ViewData(2, 3, std::string("BLUE"))); }},
      {UIPanel::LevelPanel, [] { Open(UIPanel::LevelPanel, SW_ViewData(9, 12, std::string("Lab"))); }},
      {UIPanel::LoadingPanel, [] { Open(UIPanel::LoadingPanel); }},
      // The news item with the longest text.
      {UIPanel::NewsPanel, [] { Open(UIPanel::NewsPanel, SW_ViewData(13)); }},
      {UIPanel::LoadingPanel, [] { Open(UIPanel::LoadingPanel, SW_ViewData(2)); }},
      {UIPanel::PlantAnimHudPanel, [] { ShowStageResult(); }},
      {UIPanel::PlantV3HostPanel, [] { ShowRunScreen(PlantV3Phase::Seedling); }},
      {UIPanel::PlantV3HostPanel, [] { ShowRunScreen(PlantV3Phase::Maturity); }},
      {UIPanel::AssessmentLoadingPanel, [] { ShowAssessment(UIPanel::AssessmentLoadingPanel); }},
      {UIPanel::EvaluationPendingPanel, [] { ShowAssessment(UIPanel::EvaluationPendingPanel); }},
      {UIPanel::EvaluationResultPanel, [] { ShowAssessment(UIPanel::EvaluationResultPanel); }},
      {UIPanel::CompetitionPanel, [] { ShowExpo(UIPanel::CompetitionPanel); }},
      {UIPanel::CompetitionResltPanel, [] { ShowExpo(UIPanel::CompetitionResltPanel); }},
      {UIPanel::AdvertisementPanel, [] { ShowSeedOffer(3); }},
      {UIPanel::AdvertisementPanel, [] { ShowSeedOffer(6); }},
      // Two days away, with the most that a room can hold.
      {UIPanel::OfflineTipPanel, [] { ShowOfflineIncome(2147483647, 99999999, 172799); }},
      {UIPanel::OfflineTipPanel, [] { ShowOfflineIncome(150, 0, 65); }},
      {UIPanel::PropTipPanel, [] { Open(UIPanel::PropTipPanel, SW_ViewData(LongText)); }},
      {UIPanel::PropTipPanel, [] { OpenProp2Tip("金币不足"); }},
      {UIPanel::QuestPanel, [] { Open(UIPanel::QuestPanel); }},
      {UIPanel::RankPanel, [] { ShowRankChange(6, 0, 7, 12); }},
      {UIPanel::RankPanel, [] { ShowRankChange(4, 0, 3, 0); }},
      {UIPanel::RankingPanel, ShowRankings},
      {UIPanel::QuestPanel, ShowQuests},
      {UIPanel::SeedPanel, [] { Open(UIPanel::SeedPanel, SW_ViewData(4)); }},
      {UIPanel::StoryPanel,
       [] { PlaySampleLine(0, 1, "[就从最稳妥的自然协议开始吧][先让我看看精密协议][极限协议听起来最刺激]"); }},
      {UIPanel::StoryPanel, [] { PlaySampleLine(1, -1, {}); }},
      {UIPanel::StoryPanel, [] { PlaySampleLine(2, -1, {}); }},
      {UIPanel::CGPlayerPanel, [] { Open(UIPanel::CGPlayerPanel, SW_ViewData(std::string("StartCG"))); }},
      {UIPanel::CGLoadingPanel, [] { Open(UIPanel::CGLoadingPanel, SW_ViewData(std::string("StartCG"))); }},
      {UIPanel::StrategyPanel, [] { Open(UIPanel::StrategyPanel, SW_ViewData(std::string("RED"))); }},
      {UIPanel::TextHudPanel, ShowFloatingTexts},
      {UIPanel::BagPanel, [] { Open(UIPanel::BagPanel); }},
      {UIPanel::BagPanel, ShowVisitedRoom},
      {UIPanel::TipWindowPanel, ShowTipWindow},
  };
}

}  // namespace

std::vector<PanelSample> SamplesOf(std::string_view table) {
  std::vector<PanelSample> samples;
  for (const auto& [listedTable, sample] : ListedSamples()) {
    if (listedTable == table) samples.push_back(sample);
  }
  if (samples.empty()) samples.push_back([name = std::string(table)] { UIManager::Instance()->OpenView(name); });
  return samples;
}

}  // namespace sprout
