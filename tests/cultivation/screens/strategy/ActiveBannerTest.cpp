/*
 * Checks the banner that offers the options of one growth type as toggles. Init takes a menu,
 * builds its toggles and places the marker on a choice already made; a later pick stores its index
 * in the menu, moves the marker and calls OnOptionChanged. The fixture records these calls in
 * Heard, which lets the tests tell a restored choice from a player's pick. Several tests call Init
 * twice, because the banner is reused for another menu while its marks have to survive.
 */
#include "cultivation/screens/strategy/ActiveBanner.h"
#include "engine/assets/Layout.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tables/RofRows.h"
#include "game/startup/assets/AssetManager.h"
#include "support/Accounts.h"
#include "support/LogCheck.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

// A banner from its template.
class ActiveBannerTest : public PanelTest {
 protected:
  ActiveBannerTest() {
    LoadAccount();
    _root = AssetManager::Instance()->LoadAsset<Layout>("parts/strategy/ActiveBanner")->Instantiate();
    // Bound before any Init, so a call raised during Init would be recorded too. The row may be
    // null, which is stored as an empty name.
    Banner().OnOptionChanged = {&Banner(), [this](GrowthOptionConfig::EType type, const RofGrowthOptionsRow* row) {
                                  Heard.emplace_back(type, row ? row->OptionName : "");
                                }};
  }

  ActiveBanner& Banner() const { return *_root->GetComponent<ActiveBanner>(); }
  // The choice is an index into the options, and -1 stands for none made yet.
  static std::shared_ptr<GrowthOptionMenuData> Menu(int chosen, GrowthOptionConfig::EType type) {
    return GrowthOptionConfig::CreateGrowthOptionData(0, 0, type, chosen);
  }
  bool Shown(std::string_view name) const { return _root->Find(name)->IsActiveSelf(); }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const Ref<ActiveBannerMenuToggle>& toggle : Banner().Toggles())
      labels.push_back(toggle->text->Text());
    return labels;
  }

  Ref<Node> _root;
  std::vector<std::pair<GrowthOptionConfig::EType, std::string>> Heard;
};

TEST_F(ActiveBannerTest, AMenuWithoutAChoiceShowsNoMarkerUntilThePlayerPicks) {
  const auto menu = Menu(-1, GrowthOptionConfig::EType::Light);
  Banner().Init(menu);
  EXPECT_FALSE(Banner().HasSelect());
  EXPECT_EQ(Labels(), std::vector<std::string>({"柔光", "日光", "强光"}));
  EXPECT_FALSE(Banner().selectNutient->IsActiveSelf());
  // The lamps are shown in pairs: with no choice the red one is lit and the green one dark, and a
  // pick lights the green.
  EXPECT_TRUE(Shown("Lights/LightRed"));
  EXPECT_TRUE(Shown("Lights/DarkGreen"));
  EXPECT_FALSE(Shown("Lights/LightGreen"));
  EXPECT_EQ(Banner().table->Text(), GrowthOptionConfig::GetGrowthOptionName(GrowthOptionConfig::EType::Light));

  Banner().Toggles()[1]->OnSelectClick();
  // The banner works on the menu object it was given, so the pick can be read from the caller's
  // pointer.
  EXPECT_EQ(menu->CurIndex, 1);
  ASSERT_EQ(Heard.size(), 1u);
  EXPECT_EQ(Heard[0].second, "日光");
  EXPECT_TRUE(Shown("Lights/LightGreen"));
  // The marker is moved under the chosen toggle, so its parent tells which option is marked.
  EXPECT_EQ(Banner().selectNutient->Parent().Get(), &Banner().Toggles()[1]->GetNode());
}

TEST_F(ActiveBannerTest, TheRestoredChoiceRaisesNothingAndEveryLaterPickDoes) {
  Banner().Init(Menu(2, GrowthOptionConfig::EType::Light));
  EXPECT_TRUE(Banner().HasSelect());
  EXPECT_TRUE(Heard.empty());
  EXPECT_EQ(Banner().selectNutient->Parent().Get(), &Banner().Toggles()[2]->GetNode());
  Banner().Toggles()[0]->OnSelectClick();
  Banner().Toggles()[2]->OnSelectClick();
  // Option 2 was the restored choice, but after the pick of 0 it is a change again and is
  // reported.
  EXPECT_EQ(Heard.size(), 2u);
}

TEST_F(ActiveBannerTest, InitialisingAgainRebuildsTheToggles) {
  Banner().Init(Menu(-1, GrowthOptionConfig::EType::Light));
  Banner().Init(Menu(-1, GrowthOptionConfig::EType::Temperature));
  // The frames run before the children are counted, so that nodes whose removal waits for the end
  // of a frame are gone.
  RunFrames();
  EXPECT_EQ(Banner().Toggles().size(), 3u);
  // The template and one node for each option, the marker and the choice image among them at most.
  int options = 0;
  for (const auto& child : Banner().togglePrefab->GetNode().Parent()->Children()) {
    // The template carries the toggle component as well, so a count of exactly 3 also requires it
    // to be inactive.
    if (child->IsActiveSelf() && child->GetComponent<ActiveBannerMenuToggle>()) ++options;
  }
  EXPECT_EQ(options, 3);
  Banner().Toggles()[0]->OnSelectClick();
  ASSERT_EQ(Heard.size(), 1u);
  // The pick is reported with the second menu's type, so nothing of the first one is left in the
  // handlers.
  EXPECT_EQ(Heard[0].first, GrowthOptionConfig::EType::Temperature);
}

TEST_F(ActiveBannerTest, EachOptionTypeHasItsOwnFixedPaleTint) {
  for (int type = 0; type < 7; ++type) {
    const Color tint = ActiveBanner::TintOf(GrowthOptionConfig::EType(type));
    // Asked twice, the same type must give the same colour, which rules out a tint drawn at random
    // for each call.
    EXPECT_EQ(tint, ActiveBanner::TintOf(GrowthOptionConfig::EType(type)));
    for (float channel : {tint.r, tint.g, tint.b}) {
      EXPECT_GE(channel, 0.7f);
      EXPECT_LT(channel, 1.0f);
    }
    EXPECT_EQ(tint.a, 1);
  }
  EXPECT_NE(ActiveBanner::TintOf(GrowthOptionConfig::EType::Light),
            ActiveBanner::TintOf(GrowthOptionConfig::EType::Oxygen));
}

TEST_F(ActiveBannerTest, AMissingPictureIsLoggedAndTheIconStays) {
  auto menu = Menu(-1, GrowthOptionConfig::EType::Light);
  menu->ImagePath = "Image/Growth/nowhere.png";
  // Announced before Init, because the error is logged while the banner is being built. The
  // toggles must still be made.
  ExpectError("[ActiveBanner] 找不到图片: Image/Growth/nowhere.png");
  Banner().Init(menu);
  EXPECT_EQ(Banner().Toggles().size(), 3u);
}

TEST_F(ActiveBannerTest, TheMarksOutliveTheTogglesTheyStoodOn) {
  // The first Init hangs the marker under toggle 1, which the second one replaces. If the marker
  // went down with its parent, the reference would be empty afterwards and the next pick would
  // have nothing to move.
  Banner().Init(Menu(1, GrowthOptionConfig::EType::Light));
  Banner().Init(Menu(-1, GrowthOptionConfig::EType::Temperature));
  RunFrames();
  ASSERT_TRUE(Banner().selectNutient);
  ASSERT_TRUE(Banner().ChoiceImage);
  EXPECT_FALSE(Banner().selectNutient->IsActiveSelf());
  Banner().Toggles()[2]->OnSelectClick();
  EXPECT_TRUE(Banner().selectNutient->IsActiveSelf());
  EXPECT_EQ(Banner().selectNutient->Parent().Get(), &Banner().Toggles()[2]->GetNode());
  EXPECT_EQ(Banner().ChoiceImage->Parent().Get(), &Banner().Toggles()[2]->GetNode());
}

TEST_F(ActiveBannerTest, WithoutAMenuNothingIsChosenAndNothingBreaks) {
  Banner().Init(nullptr);
  EXPECT_FALSE(Banner().HasSelect());
  // An Init without a menu must leave the banner usable: the next menu, with option 0 chosen, is
  // taken up as usual.
  Banner().Init(Menu(0, GrowthOptionConfig::EType::Light));
  EXPECT_TRUE(Banner().HasSelect());
}

}  // namespace
}  // namespace sprout
