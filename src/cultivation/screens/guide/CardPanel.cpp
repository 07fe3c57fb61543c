/*
 * Teaches the card game in rounds: each deals cards from a seeded deck, plays them into the plant
 * and shows what the plant becomes. HandleNextClicked drives it, calling StartRoundAsync to deal
 * and ResolveRoundAsync to play the cards, which also moves _roundIndex on. Both are flows that
 * wait on animations; _openVersion tells them after a wait whether their opening of the panel
 * still stands, and _isResolving shuts out clicks meanwhile. OnInitView must have run before a
 * round can start, as it makes the animation helper.
 */
#include "cultivation/screens/guide/CardPanel.h"

#include <algorithm>
#include <cmath>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

constexpr float RowSpacing = 20;
constexpr float RowAnimTime = 0.35f;
constexpr float RowInterval = 0.08f;
constexpr float FlashPeak = 0.95f;
constexpr float FlashFade = 0.75f;
constexpr std::string_view NextCaption = "下一步";
constexpr std::string_view LastCaption = "我知道了";

// Depth first, a node's own name before its children's, children in order.
Ref<Node> FindByName(const Node& root, std::string_view name) {
  if (root.Name() == name) return const_cast<Node&>(root);
  for (const std::shared_ptr<Node>& child : root.Children()) {
    if (const Ref<Node> found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

const PlantConfig::Atlases* AtlasesOf(const PlantConfig& plant, ProtocolType protocol) {
  return plant.GetEvolutionAtlases(PlantV3EnumUtility::ToLegacyColor(protocol));
}

}  // namespace

// Called as the panel opens, so the guide counts as complete even if the player leaves early. The
// key is added once, and only a new entry triggers a save; without account data nothing is
// recorded.
void CardPanel::MarkGuideComplete() {
  const Ref<Account> account = Account::Instance();
  if (!account->AccountSystemData) return;
  auto& guides = account->AccountSystemData->CompleteGuideTable;
  if (std::ranges::find(guides, GuideRecordKey) != guides.end()) return;
  guides.emplace_back(GuideRecordKey);
  account->Save(SaveData::System);
}

// Computes draw + 31 * (31 * userNumber + millisecond): 10, 2 and 5 give 10 + 2077 = 2087. The
// wrapping helpers avoid signed overflow, which is undefined in C++, and a result of 0 becomes 1.
int CardPanel::CreateStableGuideSeed(int draw, int userNumber, int millisecond) {
  const int inner = WrappingAdd(WrappingMultiply(31, userNumber), millisecond);
  const int seed = WrappingAdd(draw, WrappingMultiply(31, inner));
  return seed == 0 ? 1 : seed;
}

// Splits a total of zero or more into whole stats that differ by at most 1, the first ones getting
// the remainder: 23 gives 5, 5, 5, 4, 4.
PlantBaseData CardPanel::BuildBalancedPlantData(int total) {
  const int each = total / 5;
  const int extra = total - 5 * each;
  float stats[5];
  for (int index = 0; index < 5; ++index)
    stats[index] = float(each + (index < extra ? 1 : 0));
  return {.Appearance = stats[0], .Taste = stats[1], .Quality = stats[2], .Storage = stats[3], .Nutrition = stats[4]};
}

PlantBaseData CardPanel::EnsureLegacySQuality(PlantBaseData stats, float sMinimum) {
  const float minimum = std::max(sMinimum, 1.0f);
  const float sum = stats.Sum();
  if (sum >= minimum) return stats;
  // Scaling cannot lift a sum of zero, so the minimum is spread evenly instead: 103 gives 21, 21,
  // 21, 20, 20.
  if (sum <= 0) {
    const int each = FloorToInt(minimum / 5);
    const int remainder = RoundToInt(minimum - 5.0f * float(each));
    return BuildBalancedPlantData(5 * each + remainder);
  }
  // Scaling keeps the proportions, and the extra 0.05 lands a little above the minimum: a sum of
  // 80 against 100 is multiplied by 1.3 and becomes 104.
  return stats * std::max(minimum / sum + 0.05f, 1.0f);
}

// Keeps the order of the candidates and lists a protocol only if at least one of its atlases is
// set, so a pick from the result has something to draw. A null plant gives an empty list.
std::vector<ProtocolType> CardPanel::EvolutionProtocolsOf(const PlantConfig* plant) {
  std::vector<ProtocolType> protocols;
  if (!plant) return protocols;
  for (const ProtocolType protocol : EvolutionProtocolCandidates) {
    const PlantConfig::Atlases* atlases = AtlasesOf(*plant, protocol);
    if (atlases && std::ranges::any_of(*atlases, [](const auto& atlas) { return bool(atlas); })) {
      protocols.push_back(protocol);
    }
  }
  return protocols;
}

// References already set are kept; the others are sought by node name, which must match exactly. A
// plant or card node that isn't found stays null, while particleRoot falls back to the panel
// itself.
void CardPanel::ResolveReferences() {
  const Node& root = GetNode();
  if (!plantRoot) plantRoot = FindByName(root, "PlantPos");
  if (!cardRoot) cardRoot = FindByName(root, "CardPos");
  if (!tipText) {
    if (const Ref<Node> node = FindByName(root, "Tip")) tipText = node->GetComponent<Label>();
  }
  if (!tipAlphaAnim && tipText) tipAlphaAnim = tipText->GetComponent<BasilAnimGraphicAlpha>();
  if (!multiplierText) {
    if (const Ref<Node> node = FindByName(root, "Muitity")) multiplierText = node->GetComponent<Label>();
  }
  if (!nextButton) {
    if (const Ref<Node> node = FindByName(root, "NextBtn")) nextButton = node->GetComponent<Button>();
  }
  if (nextButton && !(nextButtonText && nextButtonText->GetNode().IsWithin(nextButton->GetNode()))) {
    nextButtonText = nextButton->GetNode().GetComponentInChildren<Label>(Search::IncludeInactive);
  }
  if (!particleRoot) particleRoot = GetNode();
  if (!dealStartAnchor) dealStartAnchor = cardRoot;
}

void CardPanel::OnInitView() {
  ResolveReferences();
  particleRoot->SetAsLastSibling();
  if (cardRoot) {
    _cardTarget = cardRoot->GetOrAddComponent<CardMotionTarget>();
    _cardTarget->HasLayoutGroup = true;
    _cardTarget->SetSpacing(RowSpacing);
    _cardTarget->SetAnimTime(RowAnimTime);
    _cardTarget->SetInterval(RowInterval);
  }
  _uiCamera = CameraGroup::GetCamera(CameraType::Base);
  _panelRect = GetNode();
  _cardAnimHelper = std::make_shared<V3CardAnimHelper>();
  _cardAnimHelper->Init(_uiCamera, _panelRect, positiveParticlePrefab, negativeParticlePrefab, particleRoot,
                        dealStartAnchor, dealStartCardOffset, _animBridge, enableParticleDebugLog, 1);
  _cardAnimHelper->SetParticleTargetOverride(plantRoot);
  // Taken before a flash can change the scale, because RestorePlant returns to this value.
  _plantBaseScale = plantRoot ? plantRoot->LocalScale() : Vec3(1);
  BindUIButton(nextButton, &CardPanel::HandleNextClicked);
}

void CardPanel::OnOpenView(const SW_ViewData& data) {
  // Flows left over from an earlier opening hold an older number and end at their next IsCurrent
  // check.
  ++_openVersion;
  const std::shared_ptr<const PlantV3ConfigData> active = _configProvider->GetActiveConfig();
  // A copy, so that filling in defaults leaves the provider's config untouched; with no active
  // config the defaults alone serve.
  _config = std::make_shared<PlantV3ConfigData>(active ? *active : PlantV3ConfigData());
  _config->EnsureDefaults();

  const Ref<Account> account = Account::Instance();
  const int userNumber = account->AccountSystemData ? account->AccountSystemData->UserNumber : 0;
  const int draw = _random.Range(1, 2147483646);
  _deck.emplace(CreateStableGuideSeed(draw, userNumber, Clock::Now().Millisecond()));

  _roundIndex = 0;
  _isResolving = false;
  _hasResolvedCurrentRound = false;
  _hasRoundOneScale = false;
  _currentEvolutionProtocol = ProtocolType::Natural;
  _currentEvolutionAtlasIndex = 0;
  _onClosed = data.MsgCount() > 0 && data[0].Is<Callback<>>() ? data.GetValue<Callback<>>(0) : Callback<>();
  RestorePlant();
  MarkGuideComplete();
  StartRoundAsync(0);
}

void CardPanel::OnCloseView() {
  ++_openVersion;
  _isResolving = false;
  KillFlash();
  RestorePlant();
  if (_cardAnimHelper && _cardTarget) _cardAnimHelper->ClearCardsFromTarget(_cardTarget);
  if (plantRoot) RenderSystem::ClearUI(plantRoot);
  // Taken out of the member before the call, so it runs once at most, and a callback that opens
  // the panel again doesn't have its new _onClosed wiped. It comes after the cleanup for the same
  // reason.
  const Callback<> onClosed = std::exchange(_onClosed, Callback<>());
  if (onClosed) onClosed();
}

void CardPanel::OnDestroyView() {
  ++_openVersion;
  if (nextButton) nextButton->Clicked.RemoveOwnedBy(this);
  if (_cardAnimHelper) _cardAnimHelper->Dispose();
  KillFlash();
  RestorePlant();
}

void CardPanel::SetNextInteractable(bool interactable) {
  if (nextButton) nextButton->SetInteractable(interactable);
}

// Used both for the plant's data and for the particles of each card, so the two agree: only the
// round with index 1 multiplies.
float CardPanel::RoundStatMultiplier() const {
  return _roundIndex == 1 ? DisplayedMultiplier : 1;
}

// One button serves each step. After a resolved round _roundIndex already names the next one: past
// HybridRoundIndex the panel closes, otherwise that round is dealt. With cards still on the table
// it plays them, and with none it deals the current round again.
void CardPanel::HandleNextClicked() {
  if (_isResolving) return;
  if (_hasResolvedCurrentRound && _roundIndex > HybridRoundIndex) {
    CloseView();
    return;
  }
  if (_hasResolvedCurrentRound) {
    StartRoundAsync(_roundIndex);
    return;
  }
  if (!_currentCards.empty() && _cardTarget && _cardTarget->Count() > 0) {
    ResolveRoundAsync();
  } else {
    StartRoundAsync(_roundIndex);
  }
}

Task<> CardPanel::StartRoundAsync(int roundIndex) {
  const int version = _openVersion;
  _isResolving = true;
  SetNextInteractable(false);
  if (_cardTarget && _cardTarget->Count() > 0) {
    co_await _cardAnimHelper->PlayCardsFreeFallDismissAsync(_cardTarget, nullptr, std::string(),
                                                            CardDismissDurationSeconds);
    // The flags are left alone here: closing or reopening has dealt with them, and they may now
    // belong to a newer flow.
    if (!IsCurrent(version)) co_return;
  } else if (_cardTarget) {
    _cardAnimHelper->ClearCardsFromTarget(_cardTarget);
  }
  RenderSeedling();
  PrepareRound(roundIndex);
  _hasResolvedCurrentRound = false;
  _resolvedDeltas.clear();
  if (_cardTarget) {
    _cardAnimHelper->ClearCardsFromTarget(_cardTarget);
    const std::vector<Ref<CardEntity>> spawned =
        co_await _cardAnimHelper->SpawnCardsAsync(_cardTarget, _currentCards, /*forceFaceUp=*/true);
    if (!IsCurrent(version)) co_return;
    _cardAnimHelper->PrepareDealCards(_cardTarget, spawned);
    co_await _cardAnimHelper->WaitForCardLayoutAsync(_cardTarget, spawned, SeAudio::Gameplay_Deal_01);
    if (!IsCurrent(version)) co_return;
  }
  SetRoundTexts(roundIndex);
  SetNextInteractable(true);
  _isResolving = false;
}

void CardPanel::PrepareRound(int roundIndex) {
  _roundIndex = roundIndex;
  static constexpr int CardCounts[TotalRoundCount] = {3, 4, 5, 3};
  _currentCards = _deck->DrawRandomCards(CardCounts[std::clamp(roundIndex, 0, TotalRoundCount - 1)], true);
  if (roundIndex == EvolutionRoundIndex) {
    ChooseEvolutionProtocol();
    ReplaceWithSuits(3);
  } else if (roundIndex == HybridRoundIndex) {
    ReplaceWithSuits(3);
    _currentEvolutionProtocol = ProtocolType::Natural;
    _currentEvolutionAtlasIndex = 0;
  } else {
    _currentEvolutionProtocol = ProtocolType::Natural;
    _currentEvolutionAtlasIndex = 0;
  }
  // Each round starts from empty plant data, so nothing carries over from the round before.
  _currentRoundData = PlantV3Calculator::ApplyCards(*_config, PlantV3Data(), _currentCards, RoundStatMultiplier());
}

// The first cards become Root, Leaf and Fruit in turn, so a count of three guarantees one of each;
// cards after that stay as drawn. A count above the hand's size stops at its end.
void CardPanel::ReplaceWithSuits(int count) {
  static constexpr CardSuit Suits[] = {CardSuit::Root, CardSuit::Leaf, CardSuit::Fruit};
  for (int index = 0; index < count && index < int(_currentCards.size()); ++index) {
    _currentCards[index] = _deck->CreateRandomCard(true, Suits[index % 3]);
  }
}

void CardPanel::ChooseEvolutionProtocol() {
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(GuidePlantId);
  const std::vector<ProtocolType> protocols = EvolutionProtocolsOf(plant.get());
  _currentEvolutionProtocol =
      protocols.empty() ? ProtocolType::Natural : protocols[_deck->RangeInt(0, int(protocols.size()))];
  // Holds positions in the full list, since empty slots are skipped: slots {empty, A, empty, B}
  // give 1 and 3, and picking the second yields index 3. With nothing to pick from, 0 is used.
  std::vector<int> atlasIndexes;
  if (plant) {
    if (const PlantConfig::Atlases* atlases = AtlasesOf(*plant, _currentEvolutionProtocol)) {
      for (int index = 0; index < int(atlases->size()); ++index) {
        if ((*atlases)[index]) atlasIndexes.push_back(index);
      }
    }
  }
  _currentEvolutionAtlasIndex = atlasIndexes.empty() ? 0 : atlasIndexes[_deck->RangeInt(0, int(atlasIndexes.size()))];
}

void CardPanel::SetRoundTexts(int roundIndex) {
  static constexpr std::string_view Hints[TotalRoundCount] = {PhaseShapeText, PhaseMultiplierText, PhaseEvolutionText,
                                                              PhaseHybridText};
  if (tipText) tipText->SetText(Hints[std::clamp(roundIndex, 0, TotalRoundCount - 1)]);
  if (multiplierText) {
    const bool shown = roundIndex == 1 || roundIndex == EvolutionRoundIndex;
    multiplierText->GetNode().SetActive(shown);
    if (roundIndex == 1) multiplierText->SetText(fmt::format("倍率 X{}", FormatNumber(DisplayedMultiplier, "0.#")));
    if (roundIndex == EvolutionRoundIndex) {
      multiplierText->SetText(PlantV3LabelHelper::GetProtocolLabel(_currentEvolutionProtocol) + "协议");
    }
  }
  if (nextButtonText) nextButtonText->SetText(NextCaption);
  if (tipAlphaAnim) {
    tipAlphaAnim->StopAnim();
    tipAlphaAnim->StartAnim();
  }
}

Task<> CardPanel::ResolveRoundAsync() {
  const int version = _openVersion;
  _isResolving = true;
  SetNextInteractable(false);
  const float multiplier = RoundStatMultiplier();
  std::vector<Ref<CardEntity>> entities = _cardTarget->CardEntityList();
  std::vector<Task<>> effects;
  for (size_t index = 0; index < entities.size(); ++index) {
    const Ref<CardEntity> entity = entities[index];
    if (!entity) continue;
    const std::shared_ptr<PlantV3Card> card = entity->GetData<PlantV3Card>();
    if (!card) continue;
    int delta = RoundToInt(float(card->Points) * multiplier);
    // A played card counts for at least 1: with a multiplier of 2, 3 points give 6, while 0 points
    // or fewer give 1.
    if (delta < 2) delta = 1;
    _resolvedDeltas.push_back(delta);
    // Started without waiting for the end, so the effects can overlap, one interval apart. The
    // interval is skipped after the last active card.
    effects.push_back(PlayCardEffectAsync(entity, delta, card->Points));
    if (V3CardAnimHelper::HasRemainingActiveCard(entities, int(index) + 1)) {
      co_await Delay(CardResolveIntervalSeconds);
      if (!IsCurrent(version)) co_return;
    }
  }
  co_await WhenAll(std::move(effects));
  if (!IsCurrent(version)) co_return;
  const int round = _roundIndex;
  co_await PlayPlantTransitionAsync([this, round] {
    if (round == HybridRoundIndex) {
      RenderHybrid();
    } else {
      RenderMaturityForRound(round);
    }
  });
  if (!IsCurrent(version)) co_return;
  _hasResolvedCurrentRound = true;
  ++_roundIndex;
  if (_roundIndex > HybridRoundIndex && nextButtonText) nextButtonText->SetText(LastCaption);
  SetNextInteractable(true);
  _isResolving = false;
}

Task<> CardPanel::PlayCardEffectAsync(Ref<CardEntity> entity, int delta, int points) {
  const std::shared_ptr<V3CardAnimHelper> helper = _cardAnimHelper;
  co_await helper->PlayCardWobbleAsync(entity, points);
  if (!entity) co_return;
  const Vec2 start = helper->GetCardCenterScreenPosition(entity);
  co_await helper->PlayParticlesToPlantAsync(entity, delta, start, /*notifyPlantProgress=*/false);
}

// Fades and swells the plant, swaps its picture through peakAction near the peak, then restores
// it. If the flash is killed before the peak, peakAction doesn't run, yet the wait still ends.
Task<> CardPanel::PlayPlantTransitionAsync(std::function<void()> peakAction) {
  const int transition = ++_plantTransitionVersion;
  if (plantRoot) _plantCanvasGroup = plantRoot->GetOrAddComponent<AlphaGroup>();
  KillFlash();
  // Shared with the tween, which may outlive this flow.
  struct Flash {
    bool Peaked = false;
    bool Done = false;
  };
  const auto flash = std::make_shared<Flash>();
  auto options = BasilTweenOptions::Create(TweenType::Game, PlantTransitionDurationSeconds, BasilEaseMethod::OutQuad);
  options->IsBack = true;
  const Callback<float> onProcess(this, [this, flash, peakAction = std::move(peakAction)](float intensity) {
    const float x = std::clamp(intensity, 0.0f, 1.0f);
    if (_plantCanvasGroup) _plantCanvasGroup->SetAlpha(1 - FlashFade * x);
    if (plantRoot) plantRoot->SetLocalScale(_plantBaseScale * (1 + (PlantTransitionPunchScale - 1) * x));
    // Frames seldom land exactly on 1, so a threshold serves; the plant's alpha is then about 0.29
    // or less, which masks the swap. The flag stops later frames above the threshold from swapping
    // again.
    if (!flash->Peaked && intensity >= FlashPeak) {
      flash->Peaked = true;
      peakAction();
    }
  });
  _plantFlashTween = BasilTween::Create(onProcess, 0.0f, 1.0f, options);
  _plantFlashTween->SetOnComplete(Callback<>(this, [this, transition, flash] {
    // An older flash that finishes late must not reset a plant that a newer one is animating.
    if (transition == _plantTransitionVersion) RestorePlant();
    flash->Done = true;
  }));
  const std::shared_ptr<BasilTween> tween = _plantFlashTween;
  tween->Start();
  // A killed tween counts as finished, or the flow could hang. The local copy stays valid when
  // KillFlash clears the member.
  co_await WaitUntil([flash, tween] { return flash->Done || tween->IsKilled(); });
}

// Leaves alpha and scale as they are, so closing and destroying the view follow it with
// RestorePlant.
void CardPanel::KillFlash() {
  if (_plantFlashTween) _plantFlashTween->Kill();
  _plantFlashTween = nullptr;
}

void CardPanel::RestorePlant() {
  if (_plantCanvasGroup) _plantCanvasGroup->SetAlpha(1);
  if (plantRoot) plantRoot->SetLocalScale(_plantBaseScale);
}

// Null without the plant or its override. The pointer is borrowed from the plant's config, so it
// shouldn't be stored.
const PlantGrowthConfig* CardPanel::GuideGrowthConfig() const {
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(GuidePlantId);
  return plant ? plant->growthOverride.get() : nullptr;
}

// The first S entry decides, raised to at least 1; without a table or an S entry the result is 1.
float CardPanel::SQualityMinimum() const {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  if (constants && constants->JudgeScoreConfig) {
    for (const JudgeScoreConfig::Data& level : constants->JudgeScoreConfig->DataConfig) {
      if (level.Quality == EQualityLevel::S) return std::max(float(level.MinScore), 1.0f);
    }
  }
  return 1;
}

void CardPanel::PlayPreviewFeedback(std::string_view text) {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_PlantEvolution_02, 1);
  EventManager::Instance()->SendEvent(
      GameEventCode::ShowTextHud, TextHudData(TextHudType::LotteryReward, std::string(text), PlantRootScreenCenter(), 1,
                                              false, TextHudData::DefaultMaxTilt));
}

// Uses the middle of the rectangle, so the place of the pivot doesn't matter. Without a plant node
// it gives the middle of the screen, (540, 960) on one of 1080 by 1920.
Vec2 CardPanel::PlantRootScreenCenter() const {
  if (!plantRoot) return Screen::Get().Size() / 2.0f;
  const Ref<Camera> camera = _cardAnimHelper ? _cardAnimHelper->GetReferenceCamera(plantRoot) : _uiCamera;
  const Rect rect = plantRoot->LocalRect();
  return UIKit::World3DToScreenPos(plantRoot->LocalToWorld(Vec3(rect.Center(), 0)), camera);
}

}  // namespace sprout
