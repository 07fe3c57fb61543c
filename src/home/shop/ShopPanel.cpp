/*
 * Switches the shop between its three pages and passes drawn cards on to the draw screen. The tab
 * list raises OnSelect with a category name, and UpdateView shows that page's root and hides the
 * other two. Of the page components, only the gold claim is told when the panel opens and closes.
 */
#include "home/shop/ShopPanel.h"

#include "engine/core/Log.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

void ShopPanel::OnInitView() {
  BindUIButton(CloseBtn, &ShopPanel::CloseOnclick, SeAudio::Gameplay_ShortBtn_02);
  // Subscribed before Init, so that a selection made during Init already reaches UpdateView.
  LeftControl->OnSelect.Add(this, [this](const std::string& name) { UpdateView(name); });
  LeftControl->Init();
  claimMoney->Init();
  decoration->Init();
}

void ShopPanel::OnOpenView(const SW_ViewData&) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdShop);
  claimMoney->OnPanelOpen();
}

void ShopPanel::OnCloseView() {
  claimMoney->OnPanelClose();
}

void ShopPanel::UpdateView(const std::string& categoryName) {
  if (!_hasInitializedCategory) {
    _hasInitializedCategory = true;
  } else {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_MechBtn_01);
  }
  // A name that matches none of the three leaves the pages as they stand; the sound above does not
  // depend on the name.
  if (categoryName == "Tool") {
    Tool->SetActive(true);
    Money->SetActive(false);
    DecorationPage->SetActive(false);
    Log::Info("[ShopPanel] Show tool page");
  } else if (categoryName == "Money") {
    Money->SetActive(true);
    Tool->SetActive(false);
    DecorationPage->SetActive(false);
    Log::Info("[ShopPanel] Show money page");
  } else if (categoryName == "Decoration") {
    DecorationPage->SetActive(true);
    Tool->SetActive(false);
    Money->SetActive(false);
    Log::Info("[ShopPanel] Show decoration page");
  }
}

void ShopPanel::CloseOnclick() {
  UIManager::Instance()->OpenView(UIPanel::HomePanel);
  UIManager::Instance()->OpenView(UIPanel::SwitchPanel);
  UIManager::Instance()->CloseView(UIPanel::ShopPanel);
}

void ShopPanel::OpenShopAnimPanel(const ShopCards& cards, bool enableBonusAd, Callback<int> onRewardSettled) {
  // On an empty draw the callback is dropped without being called, so a caller must not wait for
  // it to end the draw.
  if (cards.empty()) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
    Log::Warning("[ShopPanel] Missing shop draw data");
    return;
  }
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_ChipThrow_01);
  UIManager::Instance()->OpenView(UIPanel::ShopAnimPanel, SW_ViewData(cards, enableBonusAd, onRewardSettled));
}

}  // namespace sprout
