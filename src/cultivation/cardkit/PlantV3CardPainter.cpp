/*
 * Shows a run card by switching between its face and back nodes and choosing a frame sprite by
 * suit. DrawCard does this from the card data in one pass; the static helpers hold no state and
 * map a suit to a sprite path or a text colour.
 */
#include "cultivation/cardkit/PlantV3CardPainter.h"

#include "cultivation/engine/records/PlantV3Card.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/assets/SpriteCacheManager.h"

namespace sprout {

void PlantV3CardPainter::DrawCard(const std::shared_ptr<CardBaseData>& data) {
  // Data of another type, or none, casts to null and leaves the last look in place.
  const auto card = std::dynamic_pointer_cast<PlantV3Card>(data);
  if (!card) return;
  const bool faceUp = card->CardDrawState == CardDrawState::Normal;
  if (faceRoot) faceRoot->SetActive(faceUp);
  if (backRoot) backRoot->SetActive(!faceUp);
  if (faceFrameImage) {
    // White leaves the sprite's own colours untinted.
    SetImageRgb(*faceFrameImage, Color::White());
    faceFrameImage->SetSprite(SpriteCacheManager::Instance()->Get(ResolveSuitSpritePath(card->Suit), true));
  }
  if (rankText) rankText->SetText(card->RankLabel());
}

std::string PlantV3CardPainter::ResolveSuitSpritePath(CardSuit suit) {
  // Root and unknown values keep this letter; Leaf gives AutoSource/UI/Card/l.
  const char* name = "r";
  switch (suit) {
    case CardSuit::Leaf:
      name = "l";
      break;
    case CardSuit::Fruit:
      name = "f";
      break;
    case CardSuit::Wild:
      name = "w";
      break;
    default:
      break;
  }
  return std::string(CardSpritePathPrefix) + name;
}

Color PlantV3CardPainter::ResolveSuitTextColor(CardSuit suit) {
  // Turns channels of 0 to 255 into the 0 to 1 that Color holds.
  const auto rgb = [](int red, int green, int blue) { return Color{red / 255.0f, green / 255.0f, blue / 255.0f, 1}; };
  switch (suit) {
    case CardSuit::Leaf:
      return rgb(97, 149, 43);
    case CardSuit::Fruit:
      return rgb(187, 33, 35);
    case CardSuit::Wild:
      return rgb(88, 51, 154);
    default:
      return rgb(150, 98, 35);
  }
}

void PlantV3CardPainter::SetImageRgb(Image& image, Color targetColor) {
  const Color current = image.GetColor();
  image.SetColor(targetColor.WithAlpha(current.a));
}

}  // namespace sprout
