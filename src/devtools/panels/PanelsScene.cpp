/*
 * Binds buttons, found by node name, to handlers that bring up shared pieces of the interface on a
 * tap. Start runs the Wire methods, which all go through OnTap. Views are opened through
 * UIManager, while floating texts and skill tips travel as events through EventManager. Where a
 * panel takes its content from game data, such as the expo history or the pending income, the
 * handler first writes samples into that data and then opens the view. Those writes go to shared
 * managers and save objects, so they stay there after the handler returns.
 */
#include "devtools/panels/PanelsScene.h"

#include <tuple>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "devtools/plants/Specimen.h"
#include "engine/assets/Packages.h"
#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "home/achievements/AchievementMgr.h"
#include "idle/AFKManager.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/skills/TipWindowPanel.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/ToponAdController.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "platform/device/AndroidUtils.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

using namespace UIManagerExtend;

constexpr float MaskSeconds = 2;
constexpr int ManyTexts = 200;
// Sent with both kinds of tip window event, the plain one and the one of a skill.
constexpr Vec2 TipOffset{0, 300};
// Entries that already wait in the queue count too, so a queue of three gets nothing added.
constexpr size_t ToastSamples = 3;
// Editions, names and fans of the past expos that the profile sample charts; one lost fans.
constexpr std::tuple<int, const char*, int> ProfileExpoSamples[] = {{1, "新芽博览会", 120},
                                                                    {2, "新芽博览会", 0},
                                                                    {3, "新芽博览会", 450},
                                                                    {4, "星穗博览会", 260},
                                                                    {5, "星穗博览会", 1200}};

// WireFloatingTexts wires one button for each entry by the name of its type, so two samples of one
// type would land on the same button. The first entry leaves its type to the constructor. All
// entries carry the given point, which is why the list is built anew for a new place.
std::vector<TextHudData> SampleTexts(Vec2 point) {
  using enum TextHudType;
  return {
      {"发芽了", point},
      {PlantGrowPos, "味道涨啦！(☆▽☆)", "<size=40><sprite name=ms></size><voffset=0.3em> +12</voffset>", point},
      {PlantGrowNeg, "存储跌啦！(T_T)", "<size=40><sprite name=cc></size><voffset=0.3em> -3</voffset>", point},
      {Critical, "暴击!!", point},
      {SkillTip, "我已启动！(>_<)", point},
      {LotteryReward, "金币 +1200", point, 1, true},
      {SKillText, "光合增产 +20%", "GREEN|3", point},
      {CardGainBaseScore, "+18", point},
      {CardGainMultiplier, "x2.5", point, TextHudScaleUtility::ResolveCardGainMultiplierScale(2.5f)},
  };
}

// A kept plant of each of the first crops that can be kept: grown, or without a picture as a room from the generated
// rankings holds it, and the second one past its freshness.
std::vector<std::shared_ptr<InventorySlot>> SampleRoomPlants(bool pictures) {
  std::vector<std::shared_ptr<InventorySlot>> slots;
  for (const RofPropsRow& row : RofManagerConfig::Instance()->PropsTable()->Rows()) {
    // Once two slots are filled, the remaining rows are passed over. With fewer than two fitting
    // rows the result is shorter, down to empty, so callers must not count on two.
    if (row.PropType != 3 || row.ID < 1 || slots.size() >= 2) continue;
    auto plant = std::make_shared<PlantInventoryData>();
    plant->PlantId = row.PlantType;
    // Raise takes the specimen to its default stage, maturity, and only the skin of the result is
    // kept. The stats below are fixed and do not come from it.
    if (pictures) plant->Skin = Specimen{.CropId = row.PlantType, .Grade = EQualityLevel::S}.Raise().PlantSkinData;
    plant->BaseData = {.Appearance = 96.5f, .Taste = 88, .Quality = 120, .Storage = 45.2f, .Nutrition = 73};
    plant->PutInTimestamp = Clock::UtcNow().UnixSeconds();
    // Freshness, index and rarity all depend on how many slots there are, so they are read before
    // the push: the first plant gets 86400 seconds, index 0 and rarity 5, the second 0 seconds,
    // index 1 and rarity 3.
    const double fresh = slots.empty() ? 86400 : 0;
    plant->BaseFreshDurationSeconds = 86400;
    plant->ExpirationHandler = OfflineTimeHandler::CreateHandler(fresh);
    auto slot = std::make_shared<InventorySlot>();
    slot->Index = int(slots.size());
    slot->ItemId = row.ID;
    slot->Count = 1;
    slot->RarityId = slots.empty() ? 5 : 3;
    slot->PlantData = plant;
    slots.push_back(std::move(slot));
  }
  return slots;
}

// Sends the text as an event, so the scene needs no reference to the view that draws it.
void Show(const TextHudData& text) {
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud, text);
}

// Kept in Singletons and not in the scene, as the ad manager that it speaks for is reached through
// a global instance too.
struct SampleAds {
  bool Started = false;
};

// The scene skips the game's start-up, so the ads start here on first use, with the shipped configuration and the
// same mask and analytics as in the game.
void StartAds() {
  // The exchange sets the flag and returns its former value in one step: the first call gets false
  // and goes on, later calls get true and leave. This keeps Init from running again with a second
  // controller.
  if (std::exchange(Singletons::Get<SampleAds>().Started, true)) return;
  const auto controller = std::make_shared<ToponAdController>();
  // The listener is set before Init receives the controller, so that the mask and the log are
  // already connected when the manager starts to use it.
  controller->SetListener(
      [](bool isOpen) {
        if (isOpen) {
          UIManager::Instance()->OpenView(UIPanel::MaskPanel);
        } else {
          UIManager::Instance()->CloseView(UIPanel::MaskPanel);
        }
      },
      [](const std::string& eventName, const std::string& label) {
        AnalysisEventMgr::Instance()->EventLog(eventName, label);
      });
  ADManager::Instance()->Init({}, "developer", LoadResource<ADConfig>("ToponAdConfig"), controller,
                              {std::string("Private"), false});
}

// Starts the ads first, since the request goes to the manager that StartAds initialises. The flag
// given to the callback picks the banner; the reward is only a text here and nothing is credited.
void PlaySampleAd() {
  StartAds();
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, "", [](bool watched) {
    OpenPropTip(watched ? "广告看完了，奖励到手" : "广告没有看完，没有奖励");
  });
}

}  // namespace

// The upgrade callback does no more than raise this component's own level. The skill passes itself
// as the last argument, where the plain tip in WireTips passes placement data.
void SampleSkillNode::ShowTip() {
  const Callback<> upgrade{this, [this] { ++_currentLevel; }};
  EventManager::Instance()->SendEvent(GameEventCode::SHOW_TipWindow, "", "", GetNode(), upgrade, TipOffset, this);
}

void PanelsScene::Start() {
  WireDialogs();
  WireBanners();
  WireTips();
  WireFloatingTexts();
  WireReveals();
  _choice->Init();
}

// The name must belong to a descendant that has a Button, since both lookups are dereferenced
// without a test. The action is added to the button's listeners and does not replace those already
// there.
void PanelsScene::OnTap(std::string_view buttonName, Callback<> action) {
  GetNode().FindDescendant(buttonName)->GetComponent<Button>()->Clicked.Add(std::move(action));
}

void PanelsScene::WireDialogs() {
  OnTap("Notice", [] { OpenTip("金币不足，无法开始育苗。", nullptr); });
  OnTap("Question", [] {
    // The two answers lead to different places: the first callback opens another dialog, the
    // second shows a banner.
    OpenTip(
        "放弃培育", "这株番茄已经长出了<color=yellow>三片叶子</color>，还给自己取好了名字。真的要放弃它吗？",
        [] { OpenTip("它说没关系，下次再见。", nullptr); }, [] { OpenPropTip("番茄松了一口气"); });
  });
  OnTap("Picture", [] { OpenImageTip("新的幼苗", "温室里冒出了一株没人认识的幼苗。", "Sprout", nullptr, nullptr); });
  OnTap("Mask", [] {
    UIManager::Instance()->OpenView(UIPanel::MaskPanel);
    // Another tap would only ask for the mask again, so a timer takes it away after MaskSeconds,
    // here 2.
    GameUpdateMgr::Instance()->CreateTimer(MaskSeconds, [] { UIManager::Instance()->CloseView(UIPanel::MaskPanel); });
  });
  OnTap("Advice", [] {
    SystemUIMgr::Instance()->OpenView(SystemUIMgr::GameAdvicePanel,
                                      SW_ViewData(Callback<>(SystemUIMgr::ReleaseSystem)));
  });
  OnTap("Toast", [] { AndroidUtils::ShowToast("已复制邀请码，快去分享给好友吧"); });
  OnTap("Share", [] { TapTapMomentUtil::ShareCurrentScreen("分享喵"); });
  OnTap("Ad", [] { PlaySampleAd(); });
}

void PanelsScene::WireBanners() {
  OnTap("Banner", [] { OpenPropTip("获得 <sprite name=gold> 金币 +1200"); });
  OnTap("Banner2", [] { OpenProp2Tip("研究所达到 5 级后解锁星际博览会，先去多培育几株植物吧"); });
  OnTap("Interrupt", [] { EventManager::Instance()->SendEvent(GameEventCode::InterruptPropTip); });
}

void PanelsScene::WireTips() {
  OnTap("Tip", {this, [this] {
                  EventManager::Instance()->SendEvent(
                      GameEventCode::SHOW_TipWindow, "幸运筹码", "每次猜对时，总倍率额外 <color=yellow>+0.5</color>。",
                      GetNode().FindDescendant("Tip"), nullptr, TipOffset, TipWindowDirectPlacementData());
                }});
  // OnTap looks the button up again by the skill's node name, so these names have to differ: two
  // skills with the same name would both be wired to one button.
  for (const Ref<SampleSkillNode>& skill : GetNode().GetComponentsInChildren<SampleSkillNode>()) {
    OnTap(skill->GetNode().Name(), {skill.Get(), &SampleSkillNode::ShowTip});
  }
}

void PanelsScene::WireFloatingTexts() {
  // The screen position is taken once, while wiring, so the samples stay at that place even if the
  // point moves later. The lambda copies its text because the list is gone when the loop ends.
  for (const TextHudData& text : SampleTexts(UIKit::GetUIScreenPos(_textPoint))) {
    OnTap(EnumName(text.Type), [text] { Show(text); });
  }
  // Every tap starts a further routine, and routines that overlap mix their texts.
  OnTap("Many", {this, [this] { StartRoutine(ShowManyTexts()); }});
}

void PanelsScene::WireReveals() {
  // Makes a handler that opens one view with fixed values. These are built while wiring and copied
  // into the handler, so each tap passes the same ones. The table name is held as a view, so its
  // characters must outlive the handler.
  const auto open = [](std::string_view table, SW_ViewData values) {
    return [table, values] { UIManager::Instance()->OpenView(table, values); };
  };
  // Written out instead of using `open`, so that the number is drawn anew at each tap and not once
  // while wiring.
  OnTap("Seed", [] { UIManager::Instance()->OpenView(UIPanel::SeedPanel, SW_ViewData(Random::Range(0, 5))); });
  OnTap("Strategy", open(UIPanel::StrategyPanel, SW_ViewData(std::string("BLUE"))));
  OnTap("Chip", open(UIPanel::Chipsanel, SW_ViewData(std::string("chip_natural_laser"))));
  OnTap("LevelUp", open(UIPanel::LevelPanel, SW_ViewData(4, 5, std::string("Lab"))));
  OnTap("Profile", [] {
    // With the expo open and a few past expos, so that the profile shows its chart.
    FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
    // A reference to the list itself, so the records pushed below remain in it. Filling it only
    // when empty keeps existing records and stops a second tap from adding the five samples again.
    auto& history = ResearchInstituteMgr::Data().ExpoHistoryList;
    if (history.empty()) {
      for (const auto& [edition, name, fans] : ProfileExpoSamples) {
        auto record = std::make_shared<ExpoHistoryRecord>();
        record->ExpoEdition = edition;
        record->ExpoDisplayName = name;
        record->FansGained.JIuJiuCount = fans;
        history.push_back(std::move(record));
      }
    }
    UIManager::Instance()->OpenView(UIPanel::UserPanel);
  });
  OnTap("Survey", open(UIPanel::SurveyPanel, {}));
  OnTap("OfflineIncome", [] {
    // As if the room had earned for a whole day away.
    CollectionRoomPendingIncomeData& pending = *CollectionRoomSaveGateway::PendingIncomeData();
    // Set again at each tap, so the panel starts from the same sums however often it is opened.
    // The time is one second short of a day: 24 * 3600 - 1 = 86399.
    pending.PendingOfflineGold = 128600;
    pending.PendingOfflineRp = 45;
    pending.PendingOfflineSeconds = 86399;
    UIManager::Instance()->OpenView(UIPanel::OfflineTipPanel);
  });
  OnTap("HangUpAward", open(UIPanel::OfflineAwardPanel, {}));
  OnTap("Robot", open(UIPanel::AFKMainPanel, {}));
  OnTap("RobotAtWork", [] {
    // Ten minutes of idle time, spent at once: the manager lays its overlay over the scene.
    AFKManager::Instance()->AddDuration(600);
    AFKManager::Instance()->TryStartSessionAndControl();
  });
  OnTap("Room", [] {
    // The own room with a fresh and an expired plant, a free place and the way to expand.
    const std::shared_ptr<CollectionRoomSaveData> room = CollectionRoomSaveGateway::MainData();
    // Changes the main room in place, and its former plants give way to the samples. Two plants in
    // a cabinet of three leave one place free.
    room->CabinetCapacity = 3;
    room->ExpandCount = 2;
    room->PlantSlots = SampleRoomPlants(true);
    UIManager::Instance()->OpenView(UIPanel::BagPanel);
  });
  OnTap("VisitedRoom", [] {
    // Another player's room as the generated rankings give it: its plants have no pictures.
    auto args = std::make_shared<CollectionRoomOpenArgs>();
    args->Mode = CollectionRoomMode::Visitor;
    args->PlayerName = "小番茄";
    // A save object of its own, so the visit leaves the main room as it is. Mode and data travel
    // to the same view in the arguments, while the Room button opens it without any.
    args->TargetSaveData = std::make_shared<CollectionRoomSaveData>();
    args->TargetSaveData->CabinetCapacity = 4;
    args->TargetSaveData->PlantSlots = SampleRoomPlants(false);
    UIManager::Instance()->OpenView(UIPanel::BagPanel, SW_ViewData(args));
  });
  OnTap("Achievements", open(UIPanel::AchievementPanel, {}));
  OnTap("Toasts", [] {
    // The first rows of the table, one of them hidden, as if they had just been earned.
    const RofTable<RofAchievementRow>* table = RofManagerConfig::Instance()->RofAchievementTable();
    auto& queue = AchievementMgr::Instance()->CurAchievementCompletes;
    for (const RofAchievementRow& row : table->Rows()) {
      // The first two places take whatever row comes, while the third takes only a row whose State
      // is 1. With an empty queue and the states 0, 0, 0, 1, the first, second and fourth rows go
      // in. If no such row follows, the queue stays at two. It is given the address of the row, so
      // the table has to outlive it.
      if (queue.size() < ToastSamples && (row.State == 1 || queue.size() + 1 < ToastSamples)) queue.push_back(&row);
    }
    UIManager::Instance()->OpenView(UIPanel::AchievementTip);
  });
  OnTap("BottomBar", [] {
    auto& views = *UIManager::Instance();
    // Asks the manager for the state instead of keeping a flag, so the toggle stays right when the
    // bar is closed from elsewhere.
    if (views.IsOpenedView(UIPanel::SwitchPanel)) {
      views.CloseView(UIPanel::SwitchPanel);
    } else {
      views.OpenView(UIPanel::SwitchPanel);
    }
  });
}

// Runs through the samples in turn, one text every second frame, so that many are under way
// together without all being sent in a single frame.
Routine PanelsScene::ShowManyTexts() {
  for (int count = 0; count < ManyTexts; ++count) {
    // Keeps the texts off the edges: on a screen of 1000 by 2000, x falls between 250 and 750 and
    // y between 200 and 1800.
    const Vec2 point = Screen::Get().Size() * Vec2{Random::Range(0.25f, 0.75f), Random::Range(0.1f, 0.9f)};
    const std::vector<TextHudData> texts = SampleTexts(point);
    // The remainder wraps the counter round the list: with nine samples, count 8 shows the last
    // and count 9 the first again.
    Show(texts[count % texts.size()]);
    co_await WaitFrames(2);
  }
}

}  // namespace sprout
