/*
 * Checks the catalogue's list panel and the detail page behind its cards on a loaded account,
 * without playing a run to fill it. Entries are written by hand into the save gateway's entry map,
 * then a view is opened and its widgets are read back. A test that needs records writes them
 * before it opens the view. Taps go through the cards and buttons themselves, so they also show
 * whether a control reacts at all.
 */
#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "cultivation/strategy/catalogue/screens/DetailedPanel.h"
#include "cultivation/strategy/catalogue/screens/IllustratedPanel.h"
#include "engine/system/Clock.h"
#include "engine/ui/graphics/Canvas.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

class CatalogueScreensTest : public PanelTest {
 protected:
  // The account is loaded here, before a test body runs, because the records and the panels work
  // on its save data.
  CatalogueScreensTest() { LoadAccount(); }

  // Records an entry by hand, as the unlock does, at that Unix time.
  static void Record(const std::string& id, int64_t time, float taste = 0) {
    const auto definition = IllustratedDefinitionService::GetDefinition(id);
    // A failed ASSERT leaves this helper but not the test that called it, so the test would run on
    // without the record.
    ASSERT_TRUE(definition) << id;
    auto entry = std::make_shared<IllustratedEntrySaveData>();
    entry->EntryId = id;
    entry->CropId = definition->CropId;
    entry->ProtocolName = definition->ProtocolName;
    entry->AtlasIndex = definition->AtlasIndex;
    entry->FirstUnlockTimestamp = time;
    // StatsSnapshot is used straight after make_shared, so a new entry must come with its snapshot
    // already made.
    entry->StatsSnapshot->Taste = taste;
    IllustratedSaveGateway::Data()->EntryMap.Set(id, entry);
  }

  static Ref<IllustratedPanel> OpenCatalogue() {
    Views().OpenView(UIPanel::IllustratedPanel);
    // The opening motion has to run out before a test taps a card or measures where one stands.
    RunSeconds(MotionSeconds);
    // The result may be empty when the view did not open, so callers assert it before use.
    return IllustratedPanel::CurrentPanel();
  }

  static std::vector<std::string> CardTitles(const IllustratedPanel& panel) {
    std::vector<std::string> titles;
    for (const auto& card : panel.CardItems) {
      // A hidden card becomes a dash instead of being left out, so an index in the result is still
      // the slot on the page and empty slots can be counted.
      titles.push_back(card->GetNode().IsActiveSelf() ? card->NameText->Text() : "-");
    }
    return titles;
  }
};

TEST_F(CatalogueScreensTest, RecordedEntriesComeFirstLatestFirstAndPagesHoldFour) {
  const auto& definitions = IllustratedDefinitionService::GetAllDefinitions();
  ASSERT_GE(definitions.size(), 9u);
  // The later definition gets the earlier time, so sorting by time and keeping the definitions'
  // order give different results.
  Record(definitions[5]->EntryId, 1000);
  Record(definitions[2]->EntryId, 2000);
  const Ref<IllustratedPanel> panel = OpenCatalogue();
  ASSERT_TRUE(panel);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar(std::string(MainQuestVarKeys::OpenIllustrated)), 1);

  const auto& entries = panel->CurrentEntries();
  ASSERT_EQ(entries.size(), definitions.size());
  // With 5 recorded at 1000 and 2 at 2000, the order is 2, 5, then the locked ones in definition
  // order: 0, 1, 3 and so on.
  EXPECT_EQ(entries[0].EntryId, definitions[2]->EntryId);
  EXPECT_EQ(entries[1].EntryId, definitions[5]->EntryId);
  EXPECT_EQ(entries[2].EntryId, definitions[0]->EntryId);
  EXPECT_EQ(entries[3].EntryId, definitions[1]->EntryId);
  EXPECT_EQ(entries[4].EntryId, definitions[3]->EntryId);
  EXPECT_EQ(panel->ProgressText->Text(), fmt::format("2/{}", definitions.size()));
  EXPECT_FLOAT_EQ(panel->Progress->FillAmount(), 2.0f / float(definitions.size()));
  EXPECT_FALSE(panel->LeftBtn->IsInteractable());
  EXPECT_TRUE(panel->RightBtn->IsInteractable());
  EXPECT_FALSE(panel->CardItems[0]->LockMask->GetNode().IsActiveSelf());
  EXPECT_TRUE(panel->CardItems[2]->LockMask->GetNode().IsActiveSelf());
  EXPECT_FALSE(panel->CardItems[2]->ClickBtn->IsInteractable());

  // Paging to the last page and back. The last page, which is not full, keeps its cards in the slots of a full page.
  const Rect firstSlot = ScreenBounds(panel->CardItems[0]->GetNode());
  const int pages = IllustratedPanel::PageCountOf(int(entries.size()));
  // The first page is already shown, so pages - 1 taps would reach the last one. The three extra
  // taps show that paging stops there and does not wrap or run over.
  for (int i = 0; i < pages + 2; ++i)
    Finger::Tap(panel->RightBtn->GetNode());
  EXPECT_EQ(panel->CurrentPageIndex(), pages - 1);
  EXPECT_FALSE(panel->RightBtn->IsInteractable());
  const size_t onLast = entries.size() - size_t(pages - 1) * 4;
  // This holds while the number of definitions is not a multiple of four. Nine entries, for
  // example, make three pages with one card on the last and three hidden.
  ASSERT_LT(onLast, 4u);
  const auto titles = CardTitles(*panel);
  EXPECT_EQ(std::ranges::count(titles, "-"), 4 - int(onLast));
  // A frame runs before measuring, so that a layout which moved the remaining card would show in
  // its bounds.
  RunFrames(1);
  EXPECT_EQ(ScreenBounds(panel->CardItems[0]->GetNode()), firstSlot);
  Finger::Tap(panel->LeftBtn->GetNode());
  EXPECT_EQ(panel->CurrentPageIndex(), pages - 2);
}

TEST_F(CatalogueScreensTest, AFilterShowsOneCropAndAnUnknownOneShowsAll) {
  Record("1_GREEN_0", 10);
  const Ref<IllustratedPanel> panel = OpenCatalogue();
  ASSERT_TRUE(panel);
  ASSERT_GE(panel->Filters().size(), 3u);
  EXPECT_EQ(panel->Filters()[0].DisplayName, "全部");
  EXPECT_EQ(panel->Filters()[2].FilterId, "1");
  // Leaves the first page on purpose: otherwise the check that a filter returns to page 0 would
  // pass without any reset.
  Finger::Tap(panel->RightBtn->GetNode());
  panel->OnClickFilter("1");
  EXPECT_EQ(panel->CurrentFilterId(), "1");
  EXPECT_EQ(panel->CurrentPageIndex(), 0);
  EXPECT_TRUE(std::ranges::all_of(panel->CurrentEntries(), [](const auto& item) { return item.CropId == 1; }));
  // Both numbers follow the filter: one recorded entry out of the entries of crop 1, not out of
  // the whole catalogue.
  EXPECT_EQ(panel->ProgressText->Text(), fmt::format("1/{}", panel->CurrentEntries().size()));
  panel->OnClickFilter("99");
  EXPECT_EQ(panel->CurrentFilterId(), IllustratedPanel::AllFilterId);
}

TEST_F(CatalogueScreensTest, ARecordedCardOpensItsPageAndALockedOneNothing) {
  // 2026-03-02 10:07 in the test's time zone.
  const int64_t time = Clock::ToUtc(DateTime(2026, 3, 2, 10, 7, 30)).UnixSeconds();
  Record("0_BLUE_0", time, 57.9f);
  const Ref<IllustratedPanel> panel = OpenCatalogue();
  ASSERT_TRUE(panel);
  // With a single record the second card is a locked one, so this tap must leave the detail page
  // closed.
  Finger::Tap(panel->CardItems[1]->GetNode());
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::DetailedPanel));

  Finger::Tap(panel->CardItems[0]->GetNode());
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(Views().IsOpenedView(UIPanel::DetailedPanel));
  EXPECT_FALSE(panel->ContentRoot->IsActiveSelf());
  const Ref<DetailedPanel> detail = Views().GetViewModule<DetailedPanel>(UIPanel::DetailedPanel);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->ProtocolText->Text(), "来源协议：精密协议");
  // The time was given with 30 seconds, and the line stops at the minute.
  EXPECT_EQ(detail->TimeText->Text(), "首次收录：2026-03-02 10:07");
  // The taste of 57.9 is cut to 57. Rounding would give 58.
  EXPECT_EQ(detail->TasteText->Text(), "57");
  EXPECT_EQ(detail->NameText->Text(), IllustratedDefinitionService::GetDefinition("0_BLUE_0")->DefaultTitle);

  Finger::Tap(detail->QuitBtn->GetNode());
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::DetailedPanel));
  EXPECT_TRUE(panel->ContentRoot->IsActiveSelf());
}

TEST_F(CatalogueScreensTest, APageWithoutADefinitionKeepsItsTexts) {
  // The page is opened directly with an id that has no definition, a path that the cards of the
  // list do not offer.
  Views().OpenView(UIPanel::DetailedPanel, SW_ViewData(std::string("9_PURPLE_0")));
  RunSeconds(MotionSeconds);
  const Ref<DetailedPanel> detail = Views().GetViewModule<DetailedPanel>(UIPanel::DetailedPanel);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->ProtocolText->Text(), "来源协议：—");
  EXPECT_EQ(detail->TasteText->Text(), "0");
  // A protocol name without a text of its own is shown as it stands.
  EXPECT_EQ(DetailedPanel::ProtocolLine("PURPLE"), "来源协议：PURPLE");
  EXPECT_EQ(DetailedPanel::ProtocolLine("GREEN"), "来源协议：自然协议");
  EXPECT_EQ(DetailedPanel::ProtocolLine("RED"), "来源协议：极限协议");
}

// A damaged file may hold any time, quality and parts: the card and the page still open, with no time where it cannot
// be told.
TEST_F(CatalogueScreensTest, ADamagedEntryStillShowsWithoutATime) {
  ExpectError("has no template");
  // Both ends of the 64-bit range, and a value between them: 2 to the 40th seconds lies more than
  // 34,000 years after 1970.
  for (const int64_t time : {INT64_MAX, int64_t(1) << 40, INT64_MIN}) {
    Record("0_BLUE_0", time);
    // A reference into the stored map, so the damage lands in the save data that the views will
    // read.
    auto& entry = *IllustratedSaveGateway::Data()->EntryMap["0_BLUE_0"];
    entry.QualityAtUnlock = E_PlantQuality(99);
    entry.SnapshotSkin->Upsert({.Key = 1, .NodeType = PlantNodeType(77), .VariantIndex = 65535, .SpriteIndex = 65535});
    // This part names the broken part 1 as its parent, so a known type below an unknown one is
    // covered too.
    entry.SnapshotSkin->Upsert({.Key = 2, .ParentKey = 1, .NodeType = PlantNodeType::Fruit, .SpriteIndex = 65535});
    ASSERT_TRUE(OpenCatalogue());
    Views().CloseView(UIPanel::IllustratedPanel);
    Views().OpenView(UIPanel::DetailedPanel, SW_ViewData(std::string("0_BLUE_0")));
    RunSeconds(MotionSeconds);
    const Ref<DetailedPanel> detail = Views().GetViewModule<DetailedPanel>(UIPanel::DetailedPanel);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->TimeText->Text(), "首次收录：—") << time;
    EXPECT_EQ(detail->ProtocolText->Text(), "来源协议：精密协议");
    // Closed before the next round, so that each damaged time is read by a page opened anew.
    Views().CloseView(UIPanel::DetailedPanel);
    RunSeconds(MotionSeconds);
  }
}

}  // namespace
}  // namespace sprout
