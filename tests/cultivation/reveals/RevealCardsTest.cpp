/*
 * Opens reveal pop-ups by panel name with the data they take, steps time forward, and reads
 * labels, buttons, light clips and sounds back from the live view. Timing carries much of the
 * checking: a reading straight after opening shows the state before the reveal has moved, and the
 * same reading after a run of seconds shows where it ended. The level pop-up's tests inherit the
 * card helpers, which find parts by node name, so renaming a node in a layout breaks them. The
 * views are shared, so a panel is closed, and often its motion waited out, where the next opening
 * must start afresh.
 */
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/reveals/Chipsanel.h"
#include "cultivation/reveals/LevelPanel.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::HasSubstr;

class RevealCardsTest : public PanelTest {
 protected:
  // The component is dereferenced unchecked, so the named node must carry a Button.
  static bool CanClose(std::string_view table, std::string_view button) {
    return NodeOf(table, button).GetComponent<Button>()->IsInteractable();
  }
  static std::string TextOf(std::string_view table, std::string_view name) {
    return NodeOf(table, name).GetComponent<Label>()->Text();
  }
  static std::string_view FxClip(std::string_view table) {
    return NodeOf(table, "Rays").GetComponent<ClipPlayer>()->CurrentClip();
  }
  static void Open(std::string_view table, SW_ViewData values) { Views().OpenView(table, std::move(values)); }
};

TEST_F(RevealCardsTest, OnATallerScreenTheHeadingStaysWithItsCard) {
  // The payload's type differs by card: the seed card takes a number, the protocol card a text
  // key.
  const std::pair<std::string_view, SW_ViewData> cards[] = {{UIPanel::SeedPanel, SW_ViewData(4)},
                                                            {UIPanel::StrategyPanel, SW_ViewData(std::string("RED"))}};
  for (const auto& [table, values] : cards) {
    std::vector<float> gaps;
    // The width stays the same and only the height grows, so a change in the gap can only come
    // from the taller screen.
    for (const int height : {1920, 2400}) {
      Screen::Get().SetWindowPixels({1080, height});
      Open(table, values);
      RunSeconds(1);
      // The gap itself may have any size; the test needs it to be equal at both heights to within
      // 1 unit.
      gaps.push_back(NodeOf(table, "Heading").WorldCorners()[0].y - NodeOf(table, "Card").WorldCorners()[2].y);
      Views().CloseAllView();
      RunSeconds(1);
    }
    EXPECT_NEAR(gaps[0], gaps[1], 1) << table;
  }
}

TEST_F(RevealCardsTest, TheSeedCardClosesOnlyAfterItsRevealAndThenTurnsItsLight) {
  Open(UIPanel::SeedPanel, SW_ViewData(4));
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_Win_S));
  EXPECT_EQ(TextOf(UIPanel::SeedPanel, "Name"), "星灯果种子");
  EXPECT_THAT(TextOf(UIPanel::SeedPanel, "Text"), testing::StartsWith("NO."));
  // No time has run since opening, so the button is still shut here; one second later the reveal
  // is over and both the button and the light have changed.
  EXPECT_FALSE(CanClose(UIPanel::SeedPanel, "Close"));
  EXPECT_EQ(FxClip(UIPanel::SeedPanel), "");

  RunSeconds(1);
  EXPECT_TRUE(CanClose(UIPanel::SeedPanel, "Close"));
  EXPECT_EQ(FxClip(UIPanel::SeedPanel), "旋转");
}

TEST_F(RevealCardsTest, EachOpeningOfTheSeedCardDrawsItsOwnSerialNumber) {
  std::set<std::string> numbers;
  for (int opening = 0; opening < 6; ++opening) {
    // The card is opened again without being closed, so the number must be drawn on opening and
    // not when the panel is built. Random draws may repeat, so two different numbers among the six
    // are enough.
    Open(UIPanel::SeedPanel, SW_ViewData(0));
    numbers.insert(TextOf(UIPanel::SeedPanel, "Text"));
  }
  EXPECT_GT(numbers.size(), 1u);
}

TEST_F(RevealCardsTest, TheProtocolCardNamesItsProtocolAndClosesAfterItsReveal) {
  Open(UIPanel::StrategyPanel, SW_ViewData(std::string("BLUE")));
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_Win_A));
  EXPECT_THAT(TextOf(UIPanel::StrategyPanel, "Name"), testing::EndsWith("培育"));
  EXPECT_FALSE(TextOf(UIPanel::StrategyPanel, "Desc").empty());
  EXPECT_FALSE(CanClose(UIPanel::StrategyPanel, "Close"));
  RunSeconds(1);
  EXPECT_TRUE(CanClose(UIPanel::StrategyPanel, "Close"));
  EXPECT_EQ(FxClip(UIPanel::StrategyPanel), "旋转");
}

TEST_F(RevealCardsTest, AProtocolCardWithNothingToRevealCanBeClosedAtOnce) {
  for (const std::string name : {"", "PURPLE"}) {
    Open(UIPanel::StrategyPanel, SW_ViewData(name));
    // No time runs before this check: the button must be usable at the moment of opening, whereas
    // a BLUE card keeps it shut until its reveal ends.
    EXPECT_TRUE(CanClose(UIPanel::StrategyPanel, "Close")) << name;
    EXPECT_EQ(FxClip(UIPanel::StrategyPanel), "") << name;
  }
}

TEST_F(RevealCardsTest, AChipShowsTheSameWhetherGivenByIdUnlockInfoOrDefinition) {
  const std::string id = "chip_natural_laser";
  // The three forms share nothing but the id. The definition leaves its other fields at their
  // defaults, so the name on the card has to be looked up by id and not read from the value passed
  // in.
  const std::vector<SW_ViewData> forms = {
      SW_ViewData(id),
      SW_ViewData(PlantV3ProtocolChipUnlockInfo{.ChipId = id, .IsNewUnlock = true}),
      SW_ViewData(PlantV3ProtocolChipDefinition{.Id = id}),
  };
  for (const SW_ViewData& form : forms) {
    Open(UIPanel::StrategyPanel, SW_ViewData(std::string("GREEN")));
    // No time runs between this close and the next opening, so the chip pop-up has to work
    // straight after another card.
    Views().CloseView(UIPanel::StrategyPanel);
    Open(UIPanel::Chipsanel, form);
    EXPECT_EQ(TextOf(UIPanel::Chipsanel, "Name"), "自然镭射");
    Views().CloseView(UIPanel::Chipsanel);
    RunSeconds(MotionSeconds);
  }
}

TEST_F(RevealCardsTest, AnUnknownChipKeepsWhatThePopUpLastShowedAndItsLightStillTurnsAfterTheBackground) {
  Open(UIPanel::Chipsanel, SW_ViewData(std::string("chip_natural_laser")));
  // This second opening lands on a pop-up that is still showing the first chip, which is where the
  // kept name comes from.
  Open(UIPanel::Chipsanel, SW_ViewData(std::string("no_such_chip")));
  EXPECT_EQ(TextOf(UIPanel::Chipsanel, "Name"), "自然镭射");
  // The rays start hidden at opening and appear within the second that follows, even though no
  // chip was found for the id.
  EXPECT_FALSE(NodeOf(UIPanel::Chipsanel, "Rays").IsActiveSelf());
  RunSeconds(1);
  EXPECT_TRUE(NodeOf(UIPanel::Chipsanel, "Rays").IsActiveSelf());
  EXPECT_EQ(FxClip(UIPanel::Chipsanel), "旋转");
}

TEST_F(RevealCardsTest, TheChipPopUpCarriesAFoilTemplate) {
  Open(UIPanel::Chipsanel, SW_ViewData(std::string("chip_natural_laser")));
  // Taken before the close, so the module can still be questioned afterwards.
  const Ref<Chipsanel> panel = Views().GetViewModule<Chipsanel>(UIPanel::Chipsanel);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->HasFoilTemplate());
  Views().CloseView(UIPanel::Chipsanel);
  // No frame runs after the close, so the material must be dropped and the foil stopped within the
  // closing call, not when its motion ends.
  EXPECT_FALSE(panel->HasChipMaterial());
  EXPECT_FALSE(panel->IsFoilMoving());
}

TEST_F(RevealCardsTest, TheSettlementPanelLeadsBackToTheHome) {
  Views().OpenView(UIPanel::SettlementPanel);
  RunSeconds(MotionSeconds);
  // Emits the click directly, without a pointer. The wait before it lets the panel arrive, and the
  // one after it lets the change of screens finish.
  NodeOf(UIPanel::SettlementPanel, "Home").GetComponent<Button>()->Clicked.Emit();
  RunSeconds(MotionSeconds);
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::HomePanel));
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::SettlementPanel));
}

// Level pop-ups are opened with three values in this order: old level, new level, protocol key.
class LevelPanelTest : public RevealCardsTest {
 protected:
  static Ref<LevelPanel> Panel() { return Views().GetViewModule<LevelPanel>(UIPanel::LevelPanel); }
  static std::string Level() { return TextOf(UIPanel::LevelPanel, "Number"); }
  // The provider is a temporary; the returned shared pointer is what holds the config while a
  // caller reads from it.
  static std::shared_ptr<const PlantV3ConfigData> Config() { return PlantV3ConfigProvider().GetActiveConfig(); }
};

TEST_F(LevelPanelTest, ShowsTheOldLevelThenTheNewAndClosesASecondAfterTheLight) {
  Open(UIPanel::LevelPanel, SW_ViewData(2, 3, std::string("BLUE")));
  EXPECT_EQ(Level(), "2");
  EXPECT_FALSE(CanClose(UIPanel::LevelPanel, "Close"));
  EXPECT_THAT(TextOf(UIPanel::LevelPanel, "Text"), HasSubstr("Lv.2 → Lv.3"));

  RunSeconds(2);
  EXPECT_EQ(Level(), "3");
  EXPECT_THAT(SoundingEffects(), Contains(SeAudio::Gameplay_Protocol_Level_Upgrade_01));
  EXPECT_TRUE(NodeOf(UIPanel::LevelPanel, "Light").IsActiveSelf());
  // The light came on at some point in the first 2 seconds, so 1.2 more always passes the
  // one-second delay before the button opens.
  RunSeconds(1.2);
  EXPECT_TRUE(CanClose(UIPanel::LevelPanel, "Close"));
}

TEST_F(LevelPanelTest, AStaleSequenceNeverEnablesTheNextOpeningsCloseButton) {
  Open(UIPanel::LevelPanel, SW_ViewData(1, 2, std::string("GREEN")));
  // Closes the first opening before its button would open. When the second has run 1 second, the
  // first one's clock stands at 2.9 plus the closing motion, so a leftover timer would have fired
  // by then. The second's own button is due only by its third second.
  RunSeconds(1.9);
  Views().CloseView(UIPanel::LevelPanel);
  RunSeconds(MotionSeconds);
  Open(UIPanel::LevelPanel, SW_ViewData(2, 3, std::string("RED")));
  // The first opening's close delay ends meanwhile.
  RunSeconds(1);
  EXPECT_FALSE(CanClose(UIPanel::LevelPanel, "Close"));
  RunSeconds(2);
  EXPECT_TRUE(CanClose(UIPanel::LevelPanel, "Close"));
}

TEST_F(LevelPanelTest, LevelsAreHeldToWhatTheBalanceNumbersAllow) {
  // Opened first because Panel() asks the view system for the module of this panel.
  Open(UIPanel::LevelPanel, SW_ViewData(1, 2, std::string("Lab")));
  // Both caps come from the active config, so a change in balance numbers needs no change here.
  // The precision cap is the number of upgrade costs.
  const int labCap = Config()->progression.lab.levelCap;
  const int precisionCap = int(Config()->progression.precision.upgradeCosts.size());
  // Lab levels are held between 1 and the lab cap, in either letter case: 0 and -3 both show 1.
  // Protocol keys and PRECISION share the range from 0 to the precision cap, so -1 shows 0. An
  // unknown key is not held at all, and 77 stays 77.
  const struct {
    std::string Key;
    int Level;
    int Shown;
  } cases[] = {
      {"Lab", 0, 1},  {"Lab", labCap + 2, labCap},     {"lab", -3, 1},    {"BLUE", precisionCap + 2, precisionCap},
      {"RED", -1, 0}, {"PRECISION", 99, precisionCap}, {"Other", 77, 77},
  };
  for (const auto& item : cases) {
    EXPECT_EQ(Panel()->ResolveDisplayLevel(item.Key, item.Level), item.Shown) << item.Key << " " << item.Level;
  }
}

// The light turns behind the card. Laid over it, its cool glow washed the red card to grey.
TEST_F(LevelPanelTest, TheRedCardStaysRedWhileItsLightTurns) {
  Open(UIPanel::LevelPanel, SW_ViewData(2, 3, std::string("RED")));
  RunSeconds(2.5);
  ASSERT_TRUE(NodeOf(UIPanel::LevelPanel, "Light").IsActiveSelf());
  // Inside the card, clear of its badge, in canvas units from the middle of the screen.
  const glm::ivec2 pixel = Screen::Get().ToWindow(Vec2(200, 60) + Screen::Get().Size() / 2.0f);
  const Color color = Renderer::Get().CaptureWindow().Crop({pixel.x, pixel.y, 1, 1}).At(0, 0).ToColor();
  // Red must lead the stronger of the other two channels by more than 0.3. A colour of 0.8, 0.3,
  // 0.4 leads by 0.4 and passes; an even grey leads by 0 and fails.
  EXPECT_GT(color.r - std::max(color.g, color.b), 0.3f) << color.r << " " << color.g << " " << color.b;
}

TEST_F(LevelPanelTest, AnUnknownKeyShowsOnlyTheHeadlineAndPlaysNoSound) {
  Open(UIPanel::LevelPanel, SW_ViewData(4, 5, std::string("PURPLE")));
  // An exact match, where the BLUE test looks for a part of the text: nothing may follow or
  // precede the headline.
  EXPECT_EQ(TextOf(UIPanel::LevelPanel, "Text"), "Lv.4 → Lv.5");
  RunSeconds(3.5);
  EXPECT_EQ(Level(), "5");
  EXPECT_THAT(SoundingEffects(), testing::Not(Contains(SeAudio::Gameplay_Protocol_Level_Upgrade_01)));
  // The sequence still runs to its end without a known protocol, so the number changes and the
  // player is not left with a shut button.
  EXPECT_TRUE(CanClose(UIPanel::LevelPanel, "Close"));
}

}  // namespace
}  // namespace sprout
