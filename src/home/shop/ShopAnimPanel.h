#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/flow/Routine.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/shop/ShopData.h"
#include "ui/motion/ObjectShake.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/cards/CardEffectShower.h"

namespace sprout {

// The face of a drawn card: the picture of its quality and reward, and its value once turned.
class ShopAnimRewardView : public Component {
 public:
  static constexpr std::string_view RewardIconRootPath = "Assets/GameRes/AutoSource/UI/Shop/";

  static std::string GetIconPath(CardQuality quality, ShopRewardType rewardType);
  void Refresh(std::shared_ptr<ShopData> card);
  void RefreshRewardValue();

 private:
  Ref<Image> _diamond;
  Ref<Label> _titleReward;
  std::shared_ptr<ShopData> _shopData;

  FIELDS_DERIVED(ShopAnimRewardView, Component, (_diamond, Required), (_titleReward, Required))
};

// One card slot of the draw screen.
class ShopAnimItem : public Component {
 public:
  bool IsOpen = false;
  bool IsOpened = false;
  // Played when the card is turned on its own, not in a batch.
  SeAudio SoundToShow = SeAudio::None;

  void Init(Ref<Node> cameraTransform, const std::shared_ptr<ShopData>& card, Ref<Node> foreObject,
            Callback<> openCallback);
  void ClearState();
  // Cleared and hidden.
  void ResetState();
  // Once per card.
  void ShowCard(bool together);
  void OnClickShow() { ShowCard(false); }
  void TryPlayOpenSound();
  void SetMultiperTxt(int multiplier);
  void OnCompleteOpen();
  void ClearForeObjects();

 private:
  Ref<CardEffectShower> _cardEffectShower;
  Ref<Button> _openBtn;
  Ref<Node> _objMultiper;
  Ref<Label> _multiperText;
  Callback<> _openCallback;
  Ref<ShopAnimRewardView> _rewardView;

  FIELDS_DERIVED(ShopAnimItem, Component, (_cardEffectShower, Required), (_openBtn, Required), (_objMultiper, Required),
                 (_multiperText, Required), SoundToShow)
};

// The draw presentation: the drawn cards lie face down and are turned one by one or all at once; after a draw of
// several an ad can double them. Everything is paid when the screen opens, so that quitting midway loses nothing;
// turning a card only plays its fly-in, and closing lets the counters show what unturned cards paid.
class ShopAnimPanel : public SW_AbstractModule {
 public:
  static constexpr float SrShakeDuration = 0.15f;
  static constexpr float SrShakeScale = 0.25f;
  static constexpr float SsrShakeDuration = 0.2f;
  static constexpr float SsrShakeScale = 0.5f;
  static constexpr float BatchRevealInterval = 0.1f;

  void ResetViewState();
  void RefreshCardItems(Ref<Node> cameraTransform);
  Ref<Node> CreateCardForeObject(const std::shared_ptr<ShopData>& card);
  void OnItemOpened(int cardIndex, const std::shared_ptr<ShopData>& card, Ref<ShopAnimItem> item);
  void OnComplete();
  void PlayQualityShake(CardQuality quality);
  void GrantSingleReward(const std::shared_ptr<ShopData>& card, Ref<ShopAnimItem> item, int multiplier);
  void GrantMultiReward(int multiplier);
  void MultiRewardCards(int multiplier);
  void OpenAllGroup();
  void TryPlayBatchRevealSound();
  void LockMask();
  int CompleteCount() const;

  int64_t RewardGold() const { return _rewardGold; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  // Pays every shown card at once, silently, and holds the counters back until its fly-in.
  void CreditShownCards();
  // Sends the card's fly-in of what was paid already.
  void PlayCardFlyIn(const std::shared_ptr<ShopData>& card, Ref<ShopAnimItem> item);
  // Lets the counters show what the cards not yet turned paid.
  void ReleaseUnturnedHolds();
  Routine BatchReveal();

  Ref<Node> _mask;
  Ref<Button> _closeBtn;
  Ref<Button> _openAllBtn;
  Ref<Button> _multiBtn;
  Ref<ShopAnimItem> _onceItem;
  std::vector<Ref<ShopAnimItem>> _tenItems;
  Ref<Node> _cardTemplate;
  SeAudio _batchRevealSound = SeAudio::None;
  Ref<ObjectShake> _shake;

  ShopCards _cards;
  std::vector<Ref<ShopAnimItem>> _activeItems;
  std::set<int> _openedRewardIndexSet;
  // The card indices whose pay is held back from the counters until their fly-in.
  std::set<int> _heldRewardIndexSet;
  int64_t _rewardGold = 0;
  bool _enableBonusAd = false;
  Callback<int> _onRewardSettled;
  RoutineHandle _openAllRoutine;
  bool _isBatchOpening = false;

  FIELDS_DERIVED(ShopAnimPanel, SW_AbstractModule, (_mask, Required), (_closeBtn, Required), (_openAllBtn, Required),
                 (_multiBtn, Required), (_onceItem, Required), _tenItems, (_cardTemplate, Required), _batchRevealSound,
                 (_shake, Required))
};

}  // namespace sprout
