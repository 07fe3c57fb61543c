/*
 * Hands card data to an instance of the game's card template and looks at what is drawn. Card
 * makes the data, Init on the entity passes it to the linked painter, and Shows, Frame and Rank
 * read the result back from child nodes found by name. Changes of state go through the entity too,
 * which updates both the data and the picture.
 */
#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/PlantV3CardPainter.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "engine/assets/Layout.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "support/Content.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

// The card of the game's own template, with its painter linked as the card presenter links it.
class PlantV3CardPainterTest : public PanelTest {
 protected:
  PlantV3CardPainterTest() {
    node = AssetManager::Instance()->LoadAsset<Layout>("GamePool/UI/PlantV3Card")->Instantiate();
    entity = node->GetComponent<CardEntity>();
    // The search includes inactive nodes, so the painter is found even if its part of the template
    // is switched off. The link has to be there before Init, which draws through it.
    entity->CardPainter = node->GetComponentInChildren<CardPainter>(Search::IncludeInactive);
  }

  static std::shared_ptr<PlantV3Card> Card(CardSuit suit, int rank, bool faceUp) {
    auto card = std::make_shared<PlantV3Card>();
    card->Suit = suit;
    card->Rank = rank;
    card->SetFaceUp(faceUp);
    return card;
  }

  // Reads the node's own switch, not that of its parents, so a true result does not prove that the
  // node is visible.
  bool Shows(std::string_view name) const { return node->FindDescendant(name)->IsActiveSelf(); }
  Image& Frame() const { return *node->FindDescendant("Frame")->GetComponent<Image>(); }
  std::string Rank() const { return std::string(node->FindDescendant("Rank")->GetComponent<Label>()->Text()); }

  Ref<Node> node;
  Ref<CardEntity> entity;
};

TEST_F(PlantV3CardPainterTest, AFaceDownCardShowsItsBackAndTurnsToItsFace) {
  entity->Init(Card(CardSuit::Fruit, 12, false));
  EXPECT_TRUE(Shows("Back") && !Shows("Face"));
  // The new state is written into the card's data as well as drawn, so the two cannot drift apart.
  entity->SetCardState(CardDrawState::Normal);
  EXPECT_TRUE(Shows("Face") && !Shows("Back"));
  EXPECT_EQ(entity->GetData<PlantV3Card>()->CardDrawState, CardDrawState::Normal);
  EXPECT_EQ(Rank(), "Q");
  EXPECT_EQ(Frame().GetSprite(), SpriteCacheManager::Instance()->Get("AutoSource/UI/Card/f"));
}

TEST_F(PlantV3CardPainterTest, EachSuitHasItsFrame) {
  const std::pair<CardSuit, std::string_view> cases[] = {{CardSuit::Root, "AutoSource/UI/Card/r"},
                                                         {CardSuit::Leaf, "AutoSource/UI/Card/l"},
                                                         {CardSuit::Fruit, "AutoSource/UI/Card/f"},
                                                         {CardSuit::Wild, "AutoSource/UI/Card/w"},
                                                         {CardSuit(9), "AutoSource/UI/Card/r"}};
  for (const auto& [suit, path] : cases) {
    EXPECT_EQ(PlantV3CardPainter::ResolveSuitSpritePath(suit), path);
    entity->Init(Card(suit, 1, true));
    // A missing sprite could make both sides of the next comparison null and equal, so this check
    // has to come with it.
    EXPECT_NE(Frame().GetSprite(), nullptr) << path;
    EXPECT_EQ(Frame().GetSprite(), SpriteCacheManager::Instance()->Get(path));
  }
  EXPECT_EQ(PlantV3CardPainter::ResolveSuitTextColor(CardSuit::Leaf),
            (Color{97 / 255.0f, 149 / 255.0f, 43 / 255.0f, 1}));
  EXPECT_EQ(PlantV3CardPainter::ResolveSuitTextColor(CardSuit(9)), (Color{150 / 255.0f, 98 / 255.0f, 35 / 255.0f, 1}));
}

TEST_F(PlantV3CardPainterTest, TheFrameIsWhiteWithItsOwnAlpha) {
  // The painter replaces red, green and blue by white but keeps the alpha of 0.6, so a frame faded
  // by its template stays faded.
  Frame().SetColor({0.2f, 0.3f, 0.4f, 0.6f});
  entity->Init(Card(CardSuit::Leaf, 5, true));
  EXPECT_EQ(Frame().GetColor(), (Color{1, 1, 1, 0.6f}));
}

TEST_F(PlantV3CardPainterTest, OtherCardsAreNotDrawnAndAnInactiveCardIsLocked) {
  entity->Init(Card(CardSuit::Leaf, 1, true));
  auto other = std::make_shared<CardBaseData>();
  other->CardDrawState = CardDrawState::Back;
  // Data of another type is accepted by the entity but not painted: the face of the previous card
  // stays although the new state is Back, and asking for a PlantV3Card gives null.
  entity->Init(other);
  EXPECT_TRUE(Shows("Face"));
  EXPECT_EQ(entity->GetData<PlantV3Card>(), nullptr);
  EXPECT_FALSE(Shows("Lock"));
  // The lock does not depend on the type of data: it follows the active state even for a card that
  // the painter leaves undrawn.
  entity->SetActiveState(false);
  EXPECT_TRUE(Shows("Lock"));
  EXPECT_FALSE(other->HasActive);
  entity->SetActiveState(true);
  EXPECT_FALSE(Shows("Lock"));
}

}  // namespace
}  // namespace sprout
