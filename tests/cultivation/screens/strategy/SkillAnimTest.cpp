/*
 * Drives a single skill badge, instantiated from its layout without any screen around it. Init
 * picks the skill, caption, lock and icon for a protocol and level, SetSkillData replaces the
 * skill alone, and PlayJokerAnim and StopAnim move the icon's scale and tilt. The helpers read the
 * badge's live nodes, so each check sees the state after the latest call.
 */
#include "cultivation/screens/strategy/SkillAnim.h"
#include "engine/assets/Layout.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "plants/skills/SkillData.h"
#include "plants/skills/SpecialSkill.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

// A badge from its template, over a loaded account.
class SkillAnimTest : public PanelTest {
 protected:
  SkillAnimTest() {
    // The account comes first because the caption's level is read from its SkillTreeData.
    LoadAccount();
    _badge = AssetManager::Instance()->LoadAsset<Layout>("parts/strategy/SkillBadge")->Instantiate();
  }

  SkillAnim& Badge() const { return *_badge->GetComponent<SkillAnim>(); }
  std::string Caption() const { return Badge().SkillName->Text(); }
  bool Locked() const { return Badge().SkillLock->GetNode().IsActiveSelf(); }
  Node& Icon() const { return Badge().SkillIcon->GetNode(); }

  Ref<Node> _badge;
};

TEST_F(SkillAnimTest, ALevelWithoutASkillIsUnknownAndItsIconStillFollowsTheLevel) {
  // The protocol is given in lower case on purpose: Init turns it into GREEN, which the icon's
  // path needs too.
  Badge().Init("green", 5, 10);
  EXPECT_EQ(Badge().Protocol(), "GREEN");
  EXPECT_EQ(Badge().Skill(), nullptr);
  EXPECT_EQ(Caption(), "未知技能");
  EXPECT_EQ(Badge().SkillIcon->GetSprite(), SpriteCacheManager::Instance()->Get("AutoSource/UI/Skill/GREEN/5"));
  Badge().Init("RED", 6, 10);
  EXPECT_EQ(Badge().SkillIcon->GetSprite(), SpriteCacheManager::Instance()->Get("AutoSource/UI/Skill/RED/6"));
  // Two missing sprites would compare equal, so this proves that the RED icon was really found.
  EXPECT_NE(Badge().SkillIcon->GetSprite(), nullptr);
}

TEST_F(SkillAnimTest, AnAutoUnlockedBondShowsLevelOneAndAnUnlevelledSkillLevelZero) {
  Badge().Init("BLUE", 0, 0);
  EXPECT_EQ(Caption(), "精密共鸣 Lv.1");
  EXPECT_FALSE(Locked());
  // The number in the caption is the level stored in the account: 0 here, then 2 once
  // SetSkillLevel has stored 2 for BLUE at 3.
  Badge().Init("BLUE", 3, 2);
  EXPECT_EQ(Caption(), "超限红利 Lv.0");
  EXPECT_TRUE(Locked());
  Account::Instance()->AccountGameData->SkillTreeData->SetSkillLevel("BLUE", 3, 2);
  Badge().Init("BLUE", 3, 3);
  EXPECT_EQ(Caption(), "超限红利 Lv.2");
  EXPECT_FALSE(Locked());
}

TEST_F(SkillAnimTest, AnotherSkillLocksUnlessItIsUnlocked) {
  Badge().Init("RED", 0, 0);
  auto skill = std::make_shared<SpecialSkill>();
  skill->skillName = "试验";
  Badge().SetSkillData(skill);
  EXPECT_TRUE(Locked());
  skill->isUnlock = true;
  // The same object is handed over again after its flag changed, and the lock is read only after
  // that call.
  Badge().SetSkillData(skill);
  EXPECT_FALSE(Locked());
  Badge().SetSkillData(nullptr);
  EXPECT_TRUE(Locked());
  EXPECT_EQ(Caption(), "未知技能");
}

TEST_F(SkillAnimTest, TheWobbleSwellsTiltsSwingsAndSettles) {
  Badge().Init("GREEN", 3, 3);
  Badge().PlayJokerAnim(1.25f, 25, 0.2f);
  // The wobble lasts 0.2 s and is sampled at 0.05, 0.15 and 0.25 s: swollen and tilted one way,
  // tilted the other way, then finished and back at scale 1 and angle 0.
  RunSeconds(0.05);
  EXPECT_GT(Icon().LocalScale().x, 1.0f);
  EXPECT_LT(Icon().LocalEulerAngles().z, 0.0f);
  RunSeconds(0.1);
  EXPECT_GT(Icon().LocalEulerAngles().z, 0.0f);
  RunSeconds(0.1);
  EXPECT_FALSE(Badge().IsWobbling());
  EXPECT_FLOAT_EQ(Icon().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(Icon().LocalEulerAngles().z, 0);
}

TEST_F(SkillAnimTest, StoppingResetsTheIcon) {
  Badge().Init("GREEN", 3, 3);
  Badge().PlayJokerAnim(1.25f, 25, 1);
  // Only a fifth of the one-second wobble has run, so the reset checked below comes from StopAnim
  // and not from the animation's own end.
  RunSeconds(0.2);
  Badge().StopAnim();
  EXPECT_FALSE(Badge().IsWobbling());
  EXPECT_FLOAT_EQ(Icon().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(Icon().LocalEulerAngles().z, 0);
}

}  // namespace
}  // namespace sprout
