/*
 * Deals a row of cards, lets them fall together, and repeats until told to stop. The interface is
 * built in code, and its button calls Toggle, which only sets a flag when stopping; the coroutine
 * reads that flag between its waits and does the cleaning up. Asking to run and still playing are
 * kept as two separate flags, because the task may go on for a while after a stop. The cards of
 * the current round are held in one list, which is emptied after the fall, before a new deal and
 * at the end.
 */
#include "devtools/testscenes/CarditFallFreeFallLoopTest.h"

#include <fmt/format.h>

#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "devtools/testscenes/TestSceneKit.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

constexpr Color RunningTint{0.69f, 0.24f, 0.22f, 0.95f};
constexpr Color IdleTint{0.2f, 0.55f, 0.34f, 0.95f};
constexpr Color PanelColor{0.1f, 0.09f, 0.16f, 0.82f};

}  // namespace

void CarditFallFreeFallLoopTest::SetUpAfterSceneLoad(std::string_view scenePath) {
  TestSceneKit::SetUpInOwnScene<CarditFallFreeFallLoopTest>(scenePath);
}

// Derives the values from round and place alone, so the same pair gives the same card. Round 2,
// index 6 gives id 206, suit 6 % 4 = 2, rank (6 + 6) % 13 + 1 = 13 and 7 points. Each round shifts
// the ranks by 3. Ids stay distinct while the index is below 100.
std::shared_ptr<PlantV3Card> CarditFallFreeFallLoopTest::TestCard(int round, int index) {
  auto card = std::make_shared<PlantV3Card>();
  card->CardName = fmt::format("测试牌_{}_{}", round, index);
  card->HasActive = true;
  card->CardId = round * 100 + index;
  card->CardDrawState = CardDrawState::Normal;
  card->Suit = CardSuit(index % 4);
  card->Rank = (index + 3 * round) % 13 + 1;
  card->Points = index % 10 + 1;
  // Ten points count as 0 here but stay 10 in the blackjack value below; index 9 is the first to
  // get there.
  card->BaccaratValue = card->Points % 10;
  card->BlackjackValue = std::min(card->Points, 10);
  return card;
}

void CarditFallFreeFallLoopTest::Awake() {
  // Comes first because the next two calls write to the label, text and image it creates; they
  // skip whatever is not there.
  BuildInterface();
  RefreshButton();
  SetStatus("点击下方按钮，循环预览卡牌自由掉落效果。");
}

void CarditFallFreeFallLoopTest::BuildInterface() {
  using namespace TestSceneKit;
  // The screen is 1080 units wide whatever the window, so the canvas needs no scaling of its own.
  const Ref<Canvas> canvas = AddOverlayCanvas("CarditFallTestCanvas", 500);
  canvas->GetNode().SetParent(&GetNode());
  const Ref<Node> root = &canvas->GetNode();

  const Ref<Image> panel = AddImage("InfoPanel", root, {980, 260}, {0, 0}, PanelColor);
  panel->GetNode().SetPlacement({.AnchorMin = {0.5f, 1},
                                 .AnchorMax = {0.5f, 1},
                                 .Pivot = {0.5f, 1},
                                 .AnchoredPosition = {0, -120},
                                 .SizeDelta = {980, 260}});
  const Ref<Node> title = AddBox("Title", &panel->GetNode(), {940, 90}, {0, 70});
  AddLabel(title, "PlantV3Card 自由掉落测试", 52);
  const Ref<Node> status = AddBox("Status", &panel->GetNode(), {940, 110}, {0, -50});
  _statusText = AddLabel(status, "", 36, Color{0.85f, 0.82f, 1, 1});
  _statusText->SetWrap(true);

  _cardRoot = AddBox("CardRoot", root, {1080, 900}, {0, 120});

  // Made without text: RefreshButton fills in the caption and tint from the loop flag.
  const Ref<Button> button = AddButton("ToggleButton", root, {420, 120}, IdleTint, "", 44);
  button->GetNode().SetPlacement({.AnchorMin = {0.5f, 0},
                                  .AnchorMax = {0.5f, 0},
                                  .Pivot = {0.5f, 0},
                                  .AnchoredPosition = {0, 200},
                                  .SizeDelta = {420, 120}});
  _toggleButton = button;
  _buttonImage = button->GetComponent<Image>();
  _buttonText = button->GetNode().GetComponentInChildren<Label>();
  _toggleButton->Clicked.Add(this, &CarditFallFreeFallLoopTest::Toggle);
}

void CarditFallFreeFallLoopTest::RefreshButton() {
  if (_buttonText) _buttonText->SetText(_isLoopRunning ? "停止循环预览" : "开始循环预览");
  if (_buttonImage) _buttonImage->SetColor(_isLoopRunning ? RunningTint : IdleTint);
}

void CarditFallFreeFallLoopTest::SetStatus(const std::string& text) {
  if (_statusText) _statusText->SetText(text);
}

void CarditFallFreeFallLoopTest::Toggle() {
  if (_isLoopRunning) {
    // Only asks the loop to stop. The cards stay for now, and RunLoopAsync removes them once its
    // current wait is over.
    _isLoopRunning = false;
    SetStatus("当前轮次播放完毕后停止。");
    RefreshButton();
    return;
  }
  if (_isDisposed) return;
  // Checked before the flag is set, because DealRound dereferences the template.
  if (!CardTemplate) {
    Log::Error("[CarditFallFreeFallLoopTest] 卡牌模板未设置: {}", CardTemplatePath);
    SetStatus("卡牌模板加载失败，无法预览。");
    return;
  }
  _isLoopRunning = true;
  RefreshButton();
  SetStatus("开始循环预览，点击按钮可停止。");
  // A loop told to stop may still play its last round: it goes on, and no second loop deals over its cards.
  if (!_isLoopPlaying) RunLoopAsync();
}

Task<> CarditFallFreeFallLoopTest::RunLoopAsync() {
  _isLoopPlaying = true;
  while (_isLoopRunning && !_isDisposed) {
    const int round = ++_roundIndex;
    DealRound(round);
    SetStatus(fmt::format("第 {} 轮：卡牌已排好，准备掉落。", round));
    co_await Delay(_readyHoldSeconds);
    // Checked again after each wait, since Toggle or OnDestroy may have run meanwhile. Stopping
    // and starting again within one wait goes unnoticed, and the loop carries on with its round.
    if (!_isLoopRunning || _isDisposed) break;
    SetStatus(fmt::format("第 {} 轮：卡牌自由掉落中...", round));
    co_await PlayFallAsync();
    if (!_isLoopRunning || _isDisposed) break;
    SetStatus(fmt::format("第 {} 轮完成，准备下一轮。", round));
    co_await Delay(_roundIntervalSeconds);
  }
  _isLoopPlaying = false;
  // The nodes and labels used below belong to a living component, so a destroyed one ends here.
  if (IsDestroyed()) co_return;
  DestroyCards();
  // Already false after a stop by button; this settles it for an end by disposal too, before the
  // button is redrawn.
  _isLoopRunning = false;
  RefreshButton();
  if (!_isDisposed) SetStatus("循环预览已停止，可再次点击开始。");
}

void CarditFallFreeFallLoopTest::DealRound(int round) {
  DestroyCards();
  for (int i = 0; i < _cardCount; ++i) {
    // Centres the row on x = 0. With 7 cards at a spacing of 165 the first lies at 165 * -6 / 2 =
    // -495, the fourth at 0 and the last at 495.
    const Vec2 position{_cardSpacing * float(1 - _cardCount) / 2 + _cardSpacing * float(i), 0};
    const Ref<CardEntity> entity =
        TestSceneKit::SpawnCard(*CardTemplate, _cardRoot, fmt::format("CarditFallTestCard_{}_{}", round, i), position,
                                _cardScale, TestCard(round, i));
    // A card that could not be spawned is left out; the others keep their places, so a gap
    // remains.
    if (entity) _activeCards.push_back(entity);
  }
}

Task<> CarditFallFreeFallLoopTest::PlayFallAsync() {
  std::vector<Task<>> falls;
  for (const Ref<CardEntity>& card : _activeCards) {
    if (card) falls.push_back(card->GetNode().GetOrAddComponent<PlantV3CardFreeFallExit>()->PlayAsync());
  }
  // The falls are gathered first and awaited together, so the cards drop at once and the round
  // lasts as long as the slowest of them.
  co_await WhenAll(std::move(falls));
  // The component may have been destroyed during the fall, and OnDestroy has then dealt with the
  // cards already.
  if (IsDestroyed()) co_return;
  DestroyCards();
}

void CarditFallFreeFallLoopTest::DestroyCards() {
  for (const Ref<CardEntity>& card : _activeCards) {
    // An entry may have lost its card in the meantime, so each is tested before its node is
    // destroyed.
    if (card) card->GetNode().Destroy();
  }
  _activeCards.clear();
}

void CarditFallFreeFallLoopTest::OnDestroy() {
  _isLoopRunning = false;
  _isDisposed = true;
  // Names the same object and method as the Add in BuildInterface, which is how the listener is
  // found.
  if (_toggleButton) _toggleButton->Clicked.Remove({this, &CarditFallFreeFallLoopTest::Toggle});
  DestroyCards();
}

}  // namespace sprout
