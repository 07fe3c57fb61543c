/*
 * Sells a decoration for gold and switches its ceiling colour on and off. Init reads the offer
 * from the configuration, wires the three buttons and shows the one that fits the saved state.
 * Each click handler then sends its event, writes a quest variable, saves, and swaps the button.
 * The quest variables are the lasting record: the static queries read them directly, so
 * CeilingColorInUse needs no open page.
 */
#include "home/shop/Decoration.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/saves/SaveData.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

// White at full alpha, sent as the ceiling colour when the decoration is switched off.
constexpr Color Plain{1, 1, 1, 1};

// Saves the game right after the write, so a purchase or switch does not wait for some later save.
void SetPermanentVar(const std::string& key, int value) {
  QuestManager::Instance()->SetQuestVar(key, value, /*isDaily=*/false);
  Account::Instance()->Save(SaveData::Game);
}

}  // namespace

std::string DecorationContent::OwnedVarKey(std::string_view offerId) {
  return fmt::format("Shop_Decoration_{}_Owned", offerId);
}

std::string DecorationContent::InUseVarKey(std::string_view offerId) {
  return fmt::format("Shop_Decoration_{}_InUse", offerId);
}

bool DecorationContent::IsOwned(std::string_view offerId) {
  return QuestManager::Instance()->GetQuestVar(OwnedVarKey(offerId)) > 0;
}

// The in-use variable counts only together with ownership: in use 1 with owned 0 still gives
// false.
bool DecorationContent::IsInUse(std::string_view offerId) {
  return IsOwned(offerId) && QuestManager::Instance()->GetQuestVar(InUseVarKey(offerId)) > 0;
}

void DecorationContent::Init() {
  const AppearanceItem* offer = AppearanceConfig::Instance()->GetAppearanceById(OfferId);
  if (!offer) {
    // Without its offer the content offers nothing.
    Log::Warning("[Decoration] 找不到装饰配置: {}", OfferId);
    _offer.reset();
    BuyBtn->GetNode().SetActive(false);
    UseBtn->GetNode().SetActive(false);
    UsedBtn->GetNode().SetActive(false);
    return;
  }
  // The handlers work on this copy and do nothing while it is empty.
  _offer = *offer;
  Name->SetText(offer->appearanceName);
  Desc->SetText(offer->Desc);
  cost = offer->price;
  Cost->SetText(std::to_string(cost));
  UIManagerExtend::AddListener(BuyBtn->Clicked, {this, &DecorationContent::OnBuyClick}, SeAudio::None);
  UIManagerExtend::AddListener(UseBtn->Clicked, {this, &DecorationContent::OnUseClick}, SeAudio::None);
  UIManagerExtend::AddListener(UsedBtn->Clicked, {this, &DecorationContent::OnUsedClick}, SeAudio::None);
  ShowState(IsOwned(OfferId), IsInUse(OfferId));
}

void DecorationContent::ShowState(bool owned, bool inUse) {
  BuyBtn->GetNode().SetActive(!owned);
  UseBtn->GetNode().SetActive(owned && !inUse);
  UsedBtn->GetNode().SetActive(owned && inUse);
}

void DecorationContent::OnBuyClick() {
  // Ownership is read again here, so a second click cannot charge the price twice.
  if (!_offer || IsOwned(_offer->id)) return;
  // Enough gold is as much as the price.
  if (cost > Account::Instance()->AccountGameData->GoldCurrency()) return;
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost);
  SetPermanentVar(OwnedVarKey(_offer->id), 1);
  ShowState(true, false);
}

void DecorationContent::OnUseClick() {
  if (!_offer) return;
  EventManager::Instance()->SendEvent(GameEventCode::Decoration_Ceiling, _offer->themeColor);
  SetPermanentVar(InUseVarKey(_offer->id), 1);
  ShowState(true, true);
}

void DecorationContent::OnUsedClick() {
  if (!_offer) return;
  EventManager::Instance()->SendEvent(GameEventCode::Decoration_Ceiling, Plain);
  SetPermanentVar(InUseVarKey(_offer->id), 0);
  ShowState(true, false);
}

std::optional<Color> Decoration::CeilingColorInUse() {
  if (!DecorationContent::IsInUse(DecorationContent::OfferId)) return std::nullopt;
  const AppearanceItem* offer = AppearanceConfig::Instance()->GetAppearanceById(DecorationContent::OfferId);
  // The variables can outlast the offer's configuration entry; without the entry there is no
  // colour to return.
  if (!offer) return std::nullopt;
  return offer->themeColor;
}

void Decoration::Init() {
  for (const Ref<DecorationContent>& content : _contents) {
    if (content) content->Init();
  }
}

}  // namespace sprout
