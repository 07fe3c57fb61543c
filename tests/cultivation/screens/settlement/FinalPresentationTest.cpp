/*
 * Checks the result card of a run at three levels. The config tests build card content from rank
 * rules, the tip tests show such content on a real layout part, and the presenter tests drive the
 * card together with its share button and close button. Content flows from a config's TryBuild
 * call into Show, which fills the title and may give it a runtime copy of a material. The
 * presenter fixture shares one run between the host and the saved record, so a change made through
 * Run is what the presenter finds in the record.
 */
#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationConfig.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "home/panels/ShareRewardButton.h"
#include "support/Content.h"
#include "support/RunTableTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

using Config = PlantV3FinalPresentationConfig;

std::shared_ptr<Config::RankRule> Rule(PlantV3Rank rank, std::string format, std::vector<std::string> words,
                                       std::vector<std::string> subtitles = {}) {
  auto rule = std::make_shared<Config::RankRule>();
  rule->Rank = rank;
  rule->TitleFormat = std::move(format);
  rule->TitleWords = std::move(words);
  rule->Subtitles = std::move(subtitles);
  return rule;
}

TEST(FinalPresentationConfigTest, RankCardsFollowTheFirstRuleOfTheirRank) {
  Config config;
  // The null entry has to be skipped, and the second A rule must not be reached: it would give
  // "番茄·别的". In a title format {0} is the word and {1} the plant's name, while in a subtitle {0}
  // is the plant's name.
  config.rankRules = {nullptr, Rule(PlantV3Rank::A, " ", {"", "漂亮"}, {"{0}长得真好"}),
                      Rule(PlantV3Rank::A, "{1}·{0}", {"别的"}), Rule(PlantV3Rank::S, "{0}", {"惊世之作"})};
  Config::Content content;
  // A blank entry may be drawn up to six times; the word always wins, and a blank format is the default one.
  for (int attempt = 0; attempt < 20; ++attempt) {
    ASSERT_TRUE(config.TryBuildContent(PlantV3Rank::A, "番茄", content));
    EXPECT_EQ(content.Title(), "漂亮的番茄");
    EXPECT_EQ(content.Subtitle(), "番茄长得真好");
  }
  EXPECT_FLOAT_EQ(content.TitleFontSize(), 48);
  EXPECT_FALSE(content.TitleMaterial());
  EXPECT_FLOAT_EQ(content.TitleEffectIntensity(), 0);

  // The same content object is filled again. The S rule has no subtitles, so the subtitle of the A
  // card has to be cleared, not kept.
  ASSERT_TRUE(config.TryBuildContent(PlantV3Rank::S, "番茄", content));
  EXPECT_EQ(content.Title(), "惊世之作");
  EXPECT_EQ(content.Subtitle(), "");

  // No rule names rank D. The failed build also wipes the content, down to a font size of 0, so a
  // caller that ignores the result does not show the previous card.
  EXPECT_FALSE(config.TryBuildContent(PlantV3Rank::D, "番茄", content));
  EXPECT_EQ(content.Title(), "");
  EXPECT_FLOAT_EQ(content.TitleFontSize(), 0);
}

class FinalPresentationTipTest : public RunTableTest {
 protected:
  FinalPresentationTipTest() {
    Root = BuildPart("EvolutionTip");
    Tip = Root->GetComponent<PlantV3FinalPresentationTip>();
    Tip->Init();
  }

  Ref<Node> Root;
  Ref<PlantV3FinalPresentationTip> Tip;
};

TEST_F(FinalPresentationTipTest, EveryRankHasACardInTheShippedRules) {
  ASSERT_TRUE(Tip->Config());
  Config::Content content;
  for (const PlantV3Rank rank : {PlantV3Rank::D, PlantV3Rank::C, PlantV3Rank::B, PlantV3Rank::A, PlantV3Rank::S}) {
    SCOPED_TRACE(int(rank));
    ASSERT_TRUE(Tip->Config()->TryBuildContent(rank, "番茄", content));
    EXPECT_FALSE(content.Title().empty());
    EXPECT_FALSE(content.Subtitle().empty());
  }
  // The effect is driven by property name, so the shipped material must offer these names. The
  // next test reads _EffectIntensity back from the runtime copy.
  const std::shared_ptr<Material>& pearl = Tip->Config()->evolutionRule.TitleMaterial;
  ASSERT_TRUE(pearl);
  for (const char* property : {"_EffectIntensity", "_PearlWhite", "_SoftBlue", "_SoftPink"}) {
    EXPECT_TRUE(pearl->HasProperty(property)) << property;
  }
}

TEST_F(FinalPresentationTipTest, ARankCardAfterAnEvolutionCardGivesTheTitleItsOwnMaterialBack) {
  const Ref<Label> title = Root->FindDescendant("Title")->GetComponent<Label>();
  // Taken before the first Show, because an evolution card replaces the material on the label and
  // this pointer is what the rank card must bring back.
  const std::shared_ptr<Material> own = title->GetMaterial();
  Config::Content evolved;
  Tip->Config()->TryBuildEvolutionContent("完美番茄", "它会被记住", evolved);
  Tip->Show(evolved);
  const std::shared_ptr<Material> copy = Tip->RuntimeTitleMaterial();
  ASSERT_TRUE(copy);
  EXPECT_EQ(title->GetMaterial(), copy);
  // The title gets a copy, so the intensity written for this card does not land in the material
  // that the config shares.
  EXPECT_NE(copy, evolved.TitleMaterial());
  EXPECT_FLOAT_EQ(copy->GetFloat("_EffectIntensity"), evolved.TitleEffectIntensity());
  EXPECT_EQ(title->Text(), "完美番茄");
  EXPECT_TRUE(Root->IsActiveSelf());

  Config::Content plain;
  Tip->Config()->TryBuildContent(PlantV3Rank::B, "番茄", plain);
  Tip->Show(plain);
  EXPECT_FALSE(Tip->RuntimeTitleMaterial());
  EXPECT_EQ(title->GetMaterial(), own);
}

class EvolutionPresenterTest : public RunTableTest {
 protected:
  EvolutionPresenterTest() {
    Begin(3);
    Root = BuildPart("EvolutionTip");
    Tip = Root->GetComponent<PlantV3FinalPresentationTip>();
    Close = BuildNodes(R"(<Button name="Close" size="100"/>)", UIManager::Instance()->GetCanvasParent(0))
                ->GetComponent<Button>();
    // The two callbacks count the start of a share and the return from it, so a test can tell that
    // each ran once.
    Presenter.Init(Tip, Close, {}, nullptr, {}, [this] { ++Prepared; }, [this] { ++Restored; });
    Record = Saved().CultivateData;
    // The record points at the host's own run data. With a separate copy, the flags set through
    // Run would not reach RestoreFinalState.
    Record->V3RunData = Host.RunData();
    Run().FinalPlantRank = PlantV3Rank::B;
  }

  Ref<ShareRewardButton> Share() const { return Root->FindDescendant("Share")->GetComponent<ShareRewardButton>(); }

  Ref<Node> Root;
  Ref<PlantV3FinalPresentationTip> Tip;
  Ref<Button> Close;
  PlantV3EvolutionPresenter Presenter;
  std::shared_ptr<UserCultivateData> Record;
  int Prepared = 0;
  int Restored = 0;
};

TEST_F(EvolutionPresenterTest, ARestoredRunShowsItsCardAndItsShareButtonUntilTheRewardIsClaimed) {
  ASSERT_TRUE(Record);
  Presenter.RestoreFinalState(Record);
  EXPECT_TRUE(Root->IsActiveSelf());
  EXPECT_TRUE(Share()->GetNode().IsActiveSelf());

  // A claimed reward hides the share button but leaves the card up, so the two visibilities are
  // decided separately.
  Run().EvolutionShareRewardClaimed = true;
  Presenter.RestoreFinalState(Record);
  EXPECT_TRUE(Root->IsActiveSelf());
  EXPECT_FALSE(Share()->GetNode().IsActiveSelf());

  Presenter.ResetViewState();
  EXPECT_FALSE(Root->IsActiveSelf());
}

TEST_F(EvolutionPresenterTest, AShareCompletesOnlyAfterTheGameLeftTheForegroundAndCameBack) {
  Presenter.RestoreFinalState(Record);
  // Nothing waits: focus changes do nothing.
  Presenter.HandleApplicationFocusChanged(false);
  Presenter.HandleApplicationFocusChanged(true);
  EXPECT_FALSE(Run().EvolutionShareRewardClaimed);

  Share()->ShareBtn->Clicked.Emit();
  RunFrames();
  ASSERT_TRUE(Presenter.IsWaitingEvolutionShareReturn());
  EXPECT_EQ(Prepared, 1);
  EXPECT_FALSE(Share()->GetNode().IsActiveSelf());
  // Coming back without having left settles nothing.
  Presenter.HandleApplicationFocusChanged(true);
  EXPECT_TRUE(Presenter.IsWaitingEvolutionShareReturn());

  // The pause pair counts as leaving and returning, just as a loss and gain of focus would. The
  // order matters: the return settles the share only because the departure was noted first.
  Presenter.HandleApplicationPauseChanged(true);
  Presenter.HandleApplicationPauseChanged(false);
  EXPECT_FALSE(Presenter.IsWaitingEvolutionShareReturn());
  EXPECT_EQ(Restored, 1);
  EXPECT_TRUE(Run().EvolutionShareRewardClaimed);
  EXPECT_TRUE(Share()->HasShared());
  // The button's own node stays hidden while its reward plays; the close button is unlocked all the same.
  EXPECT_FALSE(Share()->GetNode().IsActiveSelf());
  EXPECT_FALSE(Close->IsInteractable());
  // The close button is still locked right after the return and opens within 1.2 seconds, although
  // the share button's node is inactive by then. The unlocking therefore cannot depend on that
  // node being active.
  RunSeconds(1.2);
  EXPECT_TRUE(Close->IsInteractable());
}

}  // namespace
}  // namespace sprout
