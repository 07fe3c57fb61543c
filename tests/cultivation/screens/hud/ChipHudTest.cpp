/*
 * Feeds chip triggers to the protocol chip badge and records the floating texts it sends out. A
 * trigger travels from Fire through the runtime's static signal to the badge, which either queues
 * it at once or holds it until a Notify call says that its cards are on screen. Queued triggers
 * play one at a time, so the tests step through time and count the texts to see which one has
 * started. The badge must be built, initialised and given the run before the first Fire, which the
 * constructor does.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"
#include "support/Content.h"
#include "support/RunTableTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using Trigger = PlantV3ProtocolChipTriggerType;
using Action = PlantV3ProtocolFeedbackAction;
namespace Foil = PlantV3ProtocolChipMaterialUtility;

// The chip that the run is begun with, so triggers of this id are the badge's own and those of
// another id are not.
constexpr const char* ChipId = "chip_precision_laser";

class ChipHudTest : public RunTableTest {
 protected:
  ChipHudTest() {
    Begin(3, ChipId);
    Host.ExecutePhase1();
    Host.ExecutePhase2();
    Badge = BuildPart("ChipBadge");
    Hud = Badge->GetComponent<PlantV3ProtocolChipHud>();
    Hud->Init();
    Hud->Refresh(&Run(), {});
    // The badge announces its text by an event and does not draw it itself, so listening here is
    // enough to see what would be shown and in what order.
    EventManager::Instance()->BindEvent(GameEventCode::ShowTextHud, {Badge.Get(), [this](const EventArg& event) {
                                                                       Texts.push_back(event.GetValue<TextHudData>(0));
                                                                     }});
    RunFrames();
  }

  // Emits on the signal that the runtime itself uses, so the badge cannot tell the difference. The
  // id must be in the catalog, since the result of Get is dereferenced. The context carries the
  // card as a bare pointer, so the card has to live as long as its trigger may be held. With the
  // base score left at 1 the text shown is TriggerText; a value such as 2 shows "x2" in its place.
  static void Fire(const char* chipId, Trigger trigger, ProtocolType protocol = ProtocolType::Precision,
                   Action action = Action::Stand, const PlantV3Card* card = nullptr, float baseScore = 1) {
    PlantV3ProtocolChipContext context{.ProtocolType = protocol,
                                       .TriggerType = trigger,
                                       .Action = action,
                                       .Card = card,
                                       .CardBaseScoreMultiplier = baseScore,
                                       .TriggerText = "触发"};
    PlantV3ProtocolChipRuntime::OnChipTriggered().Emit(*PlantV3ProtocolChipCatalog::Get(chipId), context);
  }

  // Only the id is set; it tells apart cards that are otherwise equal.
  static PlantV3Card CardNumbered(int id) {
    PlantV3Card card;
    card.CardId = id;
    return card;
  }

  Ref<Node> Badge;
  Ref<PlantV3ProtocolChipHud> Hud;
  std::vector<TextHudData> Texts;
};

TEST_F(ChipHudTest, TheBadgeShowsTheRunsChip) {
  ASSERT_TRUE(Hud->CurrentDefinition());
  EXPECT_EQ(Hud->CurrentDefinition()->Id, ChipId);
  EXPECT_TRUE(Hud->root->IsActiveSelf());
  EXPECT_NE(Hud->chipButton->Text().find("精密镭射"), std::string::npos);
  ASSERT_TRUE(Hud->RuntimeMaterial());
  // The icon must use the badge's runtime material, as the sweep is switched on and off through
  // that material's properties.
  EXPECT_EQ(Hud->chipIcon->GetMaterial(), Hud->RuntimeMaterial());

  // No run means no chip: the badge hides and its old name must not stay on the button.
  Hud->Refresh(nullptr, {});
  EXPECT_FALSE(Hud->root->IsActiveSelf());
  EXPECT_EQ(Hud->chipButton->Text(), "");
}

TEST_F(ChipHudTest, TriggersPlayOneAfterAnotherAndOthersChipsAreIgnored) {
  // Had this other chip's trigger been queued, a fourth text would have appeared by the end.
  Fire("chip_common_leaf_boost", Trigger::BeforePrecisionStandResolve);
  for (int count = 0; count < 3; ++count)
    Fire(ChipId, Trigger::BeforePrecisionStandResolve);
  RunSeconds(0.1);
  EXPECT_TRUE(Texts.empty());  // each waits 0.15 s of real time
  RunSeconds(0.1);
  EXPECT_EQ(Texts.size(), 1u);
  EXPECT_TRUE(Hud->IsBusy());
  // Counted from the first Fire, the texts come at about 0.15, 0.9 and 1.65 s: a wait of 0.15 s
  // and a sweep of 0.6 s for each. The clock now stands at 0.8 s, between the first sweep's end
  // and the second text.
  RunSeconds(0.6);  // the first sweep lasts 0.6 s
  EXPECT_EQ(Texts.size(), 1u);
  RunSeconds(0.2);
  EXPECT_EQ(Texts.size(), 2u);
  // The clock reaches 2.5 s, past the end of the third sweep at about 2.25 s, so the queue must be
  // empty.
  RunSeconds(1.5);
  EXPECT_EQ(Texts.size(), 3u);
  EXPECT_FALSE(Hud->IsBusy());
  EXPECT_EQ(Texts[0].Text, "触发");
  EXPECT_EQ(Texts[0].SubText, "协议");
  EXPECT_TRUE(Texts[0].UseCustomBackgroundColor);
}

TEST_F(ChipHudTest, APrecisionHitPlaysOnlyOnceItsCardIsOnScreen) {
  Fire(ChipId, Trigger::AfterPrecisionHit, ProtocolType::Precision, Action::Hit);
  // Taken while the hit is still held. If held triggers counted as busy, whoever waits for the
  // badge before showing the cards would wait for ever.
  Task<> wait = Hud->WaitForTriggerFeedbackIdleAsync();
  RunSeconds(1);
  EXPECT_TRUE(Texts.empty());
  EXPECT_EQ(Hud->PendingPrecisionHitCount(), 1);
  EXPECT_TRUE(wait.IsDone());  // held triggers are not busy

  Hud->NotifyPrecisionHitCardsReady();
  EXPECT_EQ(Hud->PendingPrecisionHitCount(), 0);
  RunSeconds(0.2);
  EXPECT_EQ(Texts.size(), 1u);
}

TEST_F(ChipHudTest, SettlementTriggersWaitForTheirOwnCard) {
  // With nothing held, the call reports that it released nothing.
  EXPECT_FALSE(Hud->NotifySettlementCardsBuiltReady());
  const PlantV3Card first = CardNumbered(11);
  const PlantV3Card second = CardNumbered(12);
  const PlantV3Card third = CardNumbered(13);
  Fire(ChipId, Trigger::BeforeCardBaseScoreApply, ProtocolType::Precision, Action::Stand, &first, 1.5f);
  Fire(ChipId, Trigger::BeforeCardBaseScoreApply, ProtocolType::Precision, Action::Stand, &second, 2);
  Fire(ChipId, Trigger::BeforeCardBaseScoreApply, ProtocolType::Precision, Action::Stand, &third, 3);
  // This one waits for the whole row of cards and not for a single card, so the count below stays
  // at 3.
  Fire(ChipId, Trigger::BeforeSettlementCardsBuilt);
  EXPECT_EQ(Hud->PendingSettlementCardResolveCount(), 3);

  EXPECT_TRUE(Hud->NotifySettlementCardResolveReady(&second));
  // The first call took the trigger out, so the same card has nothing left to release; a null card
  // matches nothing either.
  EXPECT_FALSE(Hud->NotifySettlementCardResolveReady(&second));
  EXPECT_FALSE(Hud->NotifySettlementCardResolveReady(nullptr));
  EXPECT_EQ(Hud->PendingSettlementCardResolveCount(), 2);
  RunSeconds(0.2);
  ASSERT_EQ(Texts.size(), 1u);
  EXPECT_EQ(Texts[0].Text, "x2");
  EXPECT_EQ(Texts[0].SubText, "底分");

  // Texts follow the order of release, not of firing: the second card's came first, then the
  // trigger for the built row, then the third card's x3 and the first card's x1.5.
  EXPECT_TRUE(Hud->NotifySettlementCardsBuiltReady());
  EXPECT_TRUE(Hud->NotifySettlementCardResolveReady(&third));
  EXPECT_TRUE(Hud->NotifySettlementCardResolveReady(&first));
  RunSeconds(3);
  ASSERT_EQ(Texts.size(), 4u);
  EXPECT_EQ(Texts[2].Text, "x3");
  EXPECT_EQ(Texts[3].Text, "x1.5");
}

TEST_F(ChipHudTest, TheFloatingTextSaysWhatTheChipDid) {
  struct Case {
    PlantV3ProtocolChipHudTrigger Trigger;
    const char* Text;
    const char* SubText;
    TextHudType Type;
  };
  // When several effects are set, one is chosen: in the first case the base score is shown and the
  // two extra fertilizer cards are not. A scale of 1.0001 counts as no change, so the third case
  // falls through to the evolution bonus. Percentages ending in a half go to the even neighbour:
  // 12.5 gives 12 and 37.5 gives 38.
  const Case cases[] = {
      {{.ExtraFertilizerCardCount = 2, .CardBaseScoreMultiplier = 1.5f},
       "x1.5",
       "底分",
       TextHudType::CardGainBaseScore},
      {{.HitMultiplierScale = 2}, "x2", "抽卡倍率", TextHudType::CardGainMultiplier},
      {{.CardBaseScoreMultiplier = 1.0001f, .TagMultiplierScale = 1.0001f, .EvolutionChanceBonus = 0.125f},
       "+12%",
       "进化率",
       TextHudType::CardGainMultiplier},
      {{.EvolutionChanceBonus = 0.375f}, "+38%", "进化率", TextHudType::CardGainMultiplier},
      {{.ExtraFertilizerCardCount = 3}, "+3", "肥料牌", TextHudType::CardGainBaseScore},
      {{}, "效果触发", "协议", TextHudType::CardGainMultiplier},
      {{.IsEmpty = true}, "效果触发", "协议", TextHudType::CardGainMultiplier},
  };
  for (const Case& test : cases) {
    const TextHudData data = Hud->BuildTriggerHudData(test.Trigger, Vec2(0));
    EXPECT_EQ(data.Text, test.Text);
    EXPECT_EQ(data.SubText, test.SubText);
    EXPECT_EQ(data.Type, test.Type) << test.Text;
    EXPECT_EQ(data.CustomBackgroundColor, test.Type == TextHudType::CardGainMultiplier
                                              ? Hud->triggerHudMultiplierBackgroundColor
                                              : Hud->triggerHudBaseBackgroundColor);
  }
  // With a length of 0.32 the pop reaches its peak of 1.22 at 0.1024, which is 32% of the way, and
  // is back at 1 by the end. A peak below 1, such as 0.9, is not allowed to shrink the icon.
  EXPECT_FLOAT_EQ(PlantV3ProtocolChipHud::EvaluatePop(0.32f * 0.32f, 0.32f, 1.22f), 1.22f);
  EXPECT_FLOAT_EQ(PlantV3ProtocolChipHud::EvaluatePop(0.32f, 0.32f, 1.22f), 1);
  EXPECT_FLOAT_EQ(PlantV3ProtocolChipHud::EvaluatePop(0.1f, 0.32f, 0.9f), 1);
}

TEST_F(ChipHudTest, HidingInTheMiddleOfASweepPutsTheIconAtRest) {
  const Vec3 restScale = Hud->chipIcon->GetNode().LocalScale();
  Fire(ChipId, Trigger::BeforePrecisionStandResolve);
  // After the wait of 0.15 s this is 0.1 s into the sweep, so the icon and the material are both
  // away from rest.
  RunSeconds(0.25);
  ASSERT_TRUE(Hud->IsBusy());
  // The material keeps its effect flags as a float. The cast and the mask pick out the sweep's
  // bits, so other effects that may be on do not matter.
  EXPECT_EQ(int(Hud->RuntimeMaterial()->GetFloat("_EffectMask")) & Foil::SweepMask, Foil::SweepMask);

  Hud->Hide();
  EXPECT_FALSE(Hud->IsBusy());
  EXPECT_EQ(Hud->chipIcon->GetNode().LocalScale(), restScale);
  EXPECT_EQ(int(Hud->RuntimeMaterial()->GetFloat("_EffectMask")) & Foil::SweepMask, 0);
  RunSeconds(1);
  // The text that was already sent stays the only one: the hidden badge does not go on with the
  // sweep.
  EXPECT_EQ(Texts.size(), 1u);
}

TEST_F(ChipHudTest, InSettlementTheBadgeRisesClearOfTheFinalScore) {
  Node& hud = Hud->GetNode();
  // Built under the badge's own parent, so that the positions of both can be compared directly.
  const Ref<Node> score = BuildNodes(R"(<Label name="Score" style="score" size="500,120" text="516"/>)", hud.Parent());
  const Ref<Label> text = score->GetComponent<Label>();
  RunFrames();
  // Only the drawn text counts, not the label's rectangle.
  const float textTop = text->TextBounds().Max.y;
  Run().CurrentPhase = PlantV3Phase::Settlement;
  const Vec2 rest = hud.AnchoredPosition();
  // The anchored position is that of the pivot, so the part of the height below the pivot is taken
  // off to get the lower edge.
  const float badgeBottom = rest.y - hud.Size().y * hud.Pivot().y;

  struct Case {
    float TopAboveBottom;
    float SideShift;
    float Offset;
  };
  // Text that reaches 30 above the badge's lower edge lifts it by 54, which leaves 24 between
  // them. At 300 the same gap would need 324, but the lift stops at 110. Text 800 to the side does
  // not overlap the badge, so nothing moves.
  for (const Case& test : {Case{30, 0, 54}, Case{300, 0, 110}, Case{30, 800, 0}}) {
    score->SetAnchoredPosition(Vec2(rest.x + test.SideShift, badgeBottom + test.TopAboveBottom - textTop));
    Hud->Refresh(&Run(), text);
    RunSeconds(1.5);
    EXPECT_NEAR(Hud->SettlementOffsetY(), test.Offset, 0.01f) << test.TopAboveBottom << "," << test.SideShift;
    EXPECT_NEAR(hud.AnchoredPosition().y, rest.y + test.Offset, 0.01f);
  }

  // Outside settlement the badge goes back in the Refresh itself; no frame runs before the check.
  Run().CurrentPhase = PlantV3Phase::Maturity;
  Hud->Refresh(&Run(), text);
  EXPECT_EQ(hud.AnchoredPosition(), rest);
}

}  // namespace
}  // namespace sprout
