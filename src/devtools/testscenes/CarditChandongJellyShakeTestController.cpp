/*
 * Shows one preview card and shakes it on key presses or in a cancellable loop. Awake builds the
 * stage, spawns the card, registers a per-frame key check and may start the loop. Manual play and
 * rebuilding both stop the loop first, so that two sources do not drive the same effect. The loop
 * is a coroutine that can outlive the moment it is stopped; a cancellation token ends it, and a
 * sequence number tells it whether the loop state is still its own. Tearing down stops the loop
 * and removes the updater before the card goes.
 */
#include "devtools/testscenes/CarditChandongJellyShakeTestController.h"

#include "cultivation/engine/records/PlantV3Card.h"
#include "devtools/testscenes/TestSceneKit.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/input/Input.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {
namespace {

struct Shake {
  float Duration;
  float Intensity;
  const char* Name;
};

// Indexed by the Strength value, so the order must match the enum: Weak is 0, Medium 1, Strong 2.
constexpr Shake Shakes[] = {{0.38f, 0.72f, "weak"}, {0.58f, 1.0f, "medium"}, {0.85f, 1.35f, "strong"}};

std::shared_ptr<PlantV3Card> PreviewCard() {
  auto card = std::make_shared<PlantV3Card>();
  card->CardName = "Jelly Shake Test Card";
  card->HasActive = true;
  card->CardId = 20260421;
  card->CardDrawState = CardDrawState::Normal;
  card->Suit = CardSuit::Fruit;
  card->Rank = 12;
  card->Points = 8;
  card->BaccaratValue = 8;
  card->BlackjackValue = 8;
  return card;
}

bool Pressed(char key) {
  return Input::Get().WasPressed({.Code = Key(key)});
}

}  // namespace

void CarditChandongJellyShakeTestController::SetUpAfterSceneLoad(std::string_view scenePath) {
  TestSceneKit::SetUpInOwnScene<CarditChandongJellyShakeTestController>(scenePath);
}

void CarditChandongJellyShakeTestController::Awake() {
  BuildStage();
  SpawnCard();
  GameUpdateMgr::Instance()->AddUpdater({this, &CarditChandongJellyShakeTestController::OnFrame});
  // Remembers the registration, so that RemoveUpdater undoes it once.
  _hasRegisteredUpdater = true;
  Log::Info("[CarditChandongJellyShakeTestController] 按键: 1 弱 2 中 3 强, 空格 循环开关, R 重建卡牌");
  if (PlayOnCreate) StartLoop();
}

void CarditChandongJellyShakeTestController::BuildStage() {
  using namespace TestSceneKit;
  // The screen is 1080 units wide whatever the window, so the canvas needs no scaling of its own.
  const Ref<Canvas> canvas = AddOverlayCanvas("CarditChandongCanvas", 900);
  canvas->GetNode().SetParent(&GetNode());
  const Ref<Node> root = &canvas->GetNode();
  AddFill("Background", root, Color{0.07f, 0.06f, 0.12f, 1});
  AddImage("Stage", root, {860, 1080}, {0, 40}, Color{0.16f, 0.14f, 0.26f, 1});
  AddImage("StageGlow", root, {620, 620}, {0, 70}, Color{0.55f, 0.45f, 0.95f, 0.22f});
  AddImage("CardShadow", root, {320, 56}, {0, -240}, Color{0, 0, 0, 0.35f});
  _cardRoot = AddBox("CardRoot", root, {320, 520}, {0, -20});
}

// Replaces the preview card and returns whether a usable one stands. Without a template it fails
// before touching the old card, which then stays; later failures leave no card at all.
bool CarditChandongJellyShakeTestController::SpawnCard() {
  if (!CardTemplate) {
    Log::Error("[CarditChandongJellyShakeTestController] 卡牌模板未设置: {}", CardTemplatePath);
    return false;
  }
  DestroyCard();
  _previewCardEntity = TestSceneKit::SpawnCard(*CardTemplate, _cardRoot, "CarditChandongPreviewCard", Vec2(0),
                                               _cardScale, PreviewCard());
  if (!_previewCardEntity) {
    Log::Error("[CarditChandongJellyShakeTestController] 卡牌模板上没有 CardEntity");
    return false;
  }
  const Ref<Node> node = &_previewCardEntity->GetNode();
  _previewCardObject = node;
  _previewShakeEffect = node->GetComponentInChildren<CardJellyShakeEffect>(Search::IncludeInactive);
  if (!_previewShakeEffect) {
    Log::Error("[CarditChandongJellyShakeTestController] 卡牌模板上没有 CardJellyShakeEffect");
    // A card without the effect is of no use here; removing it also clears the handles, so the
    // next EnsureCard tries a fresh spawn.
    DestroyCard();
    return false;
  }
  _previewShakeEffect->RefreshOriginState();
  return true;
}

// Spawns only when the card or its effect is missing, so repeated plays reuse the same card.
bool CarditChandongJellyShakeTestController::EnsureCard() {
  return (_previewCardObject && _previewShakeEffect) || SpawnCard();
}

// Clears all three handles together, as EnsureCard judges by them whether a card exists. Calling
// it with no card is harmless.
void CarditChandongJellyShakeTestController::DestroyCard() {
  if (_previewCardObject) _previewCardObject->Destroy();
  _previewCardObject = {};
  _previewCardEntity = {};
  _previewShakeEffect = {};
}

void CarditChandongJellyShakeTestController::OnFrame() {
  if (Pressed('1')) PlayFromKey(Strength::Weak);
  if (Pressed('2')) PlayFromKey(Strength::Medium);
  if (Pressed('3')) PlayFromKey(Strength::Strong);
  if (Pressed(' ')) ToggleLoop();
  if (Pressed('r')) Rebuild();
}

void CarditChandongJellyShakeTestController::Play(Strength strength) {
  if (!EnsureCard()) return;
  const Shake& shake = Shakes[size_t(strength)];
  _previewShakeEffect->PlayShake(shake.Duration, shake.Intensity);
}

void CarditChandongJellyShakeTestController::PlayFromKey(Strength strength) {
  StopLoop();
  Play(strength);
  Log::Info("[CarditChandongJellyShakeTestController] Play {} shake.", Shakes[size_t(strength)].Name);
}

void CarditChandongJellyShakeTestController::ToggleLoop() {
  if (_isLoopRunning) {
    StopLoop();
    Log::Info("[CarditChandongJellyShakeTestController] Loop preview stopped.");
  } else {
    StartLoop();
  }
}

void CarditChandongJellyShakeTestController::StartLoop() {
  // Refuses a second loop, a start during teardown, and a start without a card to shake.
  if (_isLoopRunning || _isDisposed || !EnsureCard()) return;
  _loopCts = std::make_shared<CancellationSource>();
  // Each loop gets its own number. If loop 1 is stopped and loop 2 starts before the first task
  // has woken, that task finds 2 where it holds 1 and leaves the new loop's state alone.
  const int sequence = ++_loopSequence;
  _isLoopRunning = true;
  Log::Info("[CarditChandongJellyShakeTestController] Loop preview started.");
  RunLoopAsync(_loopCts->Token(), sequence);
}

Task<> CarditChandongJellyShakeTestController::RunLoopAsync(CancellationToken token, int sequence) {
  try {
    while (!token.IsCancelled()) {
      Play(Strength::Weak);
      // The gap runs from the start of a shake, not its end. With the default values the medium
      // one starts at 0.22 s, while the weak one lasts 0.38 s; the strong one follows at 0.44 s
      // and the next round at 1.19 s. Cancelling during a wait leaves through the catch below.
      co_await DelayUnscaled(_presetGapSeconds, token);
      Play(Strength::Medium);
      co_await DelayUnscaled(_presetGapSeconds, token);
      Play(Strength::Strong);
      co_await DelayUnscaled(_loopIntervalSeconds, token);
    }
  } catch (const Cancelled&) {
    // Stopped: nothing more to do.
  }
  // Destruction is checked first, and then whether a newer loop owns the fields; only the current
  // loop may reset them.
  if (IsDestroyed() || _loopSequence != sequence) co_return;
  _isLoopRunning = false;
  _loopCts.reset();
}

void CarditChandongJellyShakeTestController::StopLoop() {
  // Cancels before letting go of the source, as dropping the pointer alone would not tell the task
  // to end.
  if (_loopCts) _loopCts->Cancel();
  _loopCts.reset();
  _isLoopRunning = false;
}

void CarditChandongJellyShakeTestController::Rebuild() {
  // Must be read before StopLoop, which clears the flag.
  const bool wasRunning = _isLoopRunning;
  StopLoop();
  SpawnCard();
  Log::Info("[CarditChandongJellyShakeTestController] Preview card rebuilt.");
  if (wasRunning && !_isDisposed) StartLoop();
}

void CarditChandongJellyShakeTestController::RemoveUpdater() {
  // OnDisable and OnDestroy both come here, so the second call has to do nothing.
  if (!_hasRegisteredUpdater) return;
  GameUpdateMgr::Instance()->RemoveUpdater({this, &CarditChandongJellyShakeTestController::OnFrame});
  _hasRegisteredUpdater = false;
}

void CarditChandongJellyShakeTestController::OnDisable() {
  StopLoop();
  RemoveUpdater();
}

void CarditChandongJellyShakeTestController::OnDestroy() {
  // Set first, so that nothing called during the teardown can start the loop again.
  _isDisposed = true;
  StopLoop();
  RemoveUpdater();
  DestroyCard();
}

}  // namespace sprout
