/*
 * Runs a scripted dialogue in which each judge, and then a host, says a line and waits for the
 * player. OpenViewAsync builds the verdicts, ShowActorReport walks through them, and
 * PlayTextsAsync suspends it until SkipAsync calls the stored completion. The typer feeds
 * PlayNextText from _textQueue, and the action button appears once that queue is empty. Opening,
 * closing and destroying all change _openViewVersion, and the coroutines compare their own number
 * with it after a wait before they touch the widgets again.
 */
#include "institute/assessment/EvaluationPendingPanel.h"

#include "engine/core/Log.h"
#include "engine/fields/TypeOf.h"
#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/UserCultivateData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

constexpr float OpenDelay = 0.5f;
constexpr float IntroAnimDuration = 0.5f;
constexpr float IntroWait = 0.7f;
constexpr float ActorEnterWait = 0.45f;
constexpr float TypeDuration = 0.5f;
constexpr float SkipPause = 0.15f;
constexpr std::string_view HostPicture = "Image/Renwu/zhuchiren.png";

void StartWithDuration(const Ref<BasilAnimBase>& anim, float duration) {
  if (!anim) return;
  anim->BasilAnimation().TweenOptions->Duration = duration;
  anim->StartAnim();
}

}  // namespace

void EvaluationPendingPanel::OnInitView() {
  ActorImg->GetNode().SetActive(false);
  BindUIButton(ActionBtn, &EvaluationPendingPanel::OnClick_Next);
  BindUIButton(CloseBtn, &EvaluationPendingPanel::OnCloseBtnClick, SeAudio::Gameplay_ShortBtn_02);
}

// Being active is not enough, because the panel may have been closed and opened again during a
// wait. The first opening holds 1, the close moves the counter to 2 and the next opening to 3, so
// the first sequence wakes with 1, fails here and ends.
bool EvaluationPendingPanel::IsOpenViewRequestValid(int openVersion) const {
  return !IsDestroyed() && IsActiveAndEnabled() && openVersion == _openViewVersion;
}

void EvaluationPendingPanel::OnOpenView(const SW_ViewData&) {
  OpenViewAsync();
}

void EvaluationPendingPanel::OnCloseView() {
  InvalidateOpenViewRequest();
  // Drops the running line's wait, so that nothing waits for a press that can no longer come.
  _textQueue.clear();
  _onCompleteDielog = {};
}

void EvaluationPendingPanel::OnDestroyView() {
  InvalidateOpenViewRequest();
}

// Scores the plant once for each configured judge, and picks the line by the grade of that judge's
// own score, so two judges may disagree. Without a record the judges score default stats and plant
// 0, and the show still runs.
void EvaluationPendingPanel::BuildVerdicts() {
  _actorResponseData.clear();
  const std::shared_ptr<UserCultivateData> record = Account::Instance()->AccountGameData->CultivateData;
  const JudgeScoreConfig& judges = *GameConstConfig::Instance()->JudgeScoreConfig;
  const int plantId = record ? record->CropId : 0;
  const PlantBaseData stats = record ? record->PlantAttributes() : PlantBaseData();
  for (const JudgeScoreConfig::ActorData& judge : judges.ActorDataList()) {
    ActorResponseData verdict;
    verdict.Name = judge.Name;
    verdict.Score = judges.PlantJudgeScore(stats, plantId, judge);
    verdict.Sprite = judge.ActorSprite;
    verdict.Texts = {JudgeScoreConfig::GetRandomJudgeText(judge.ActorID, judges.GetQuality(verdict.Score))};
    _actorResponseData.push_back(std::move(verdict));
  }
}

Task<> EvaluationPendingPanel::OpenViewAsync() {
  const int openVersion = ++_openViewVersion;
  AudioManagerExpend::PlayBGM(BgmAudio::ExpoBgm, 1, 0.5f, true);
  _dialogOpenVersion = openVersion;
  BuildVerdicts();
  CloseBtn->GetNode().SetActive(false);
  co_await Delay(OpenDelay);
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  co_await ShowActorReport(openVersion);
}

Task<> EvaluationPendingPanel::ShowActorReport(int openVersion) {
  StartWithDuration(InfoAim, IntroAnimDuration);
  StartWithDuration(DelogAim, IntroAnimDuration);
  co_await Delay(IntroWait);
  if (!IsOpenViewRequestValid(openVersion)) co_return;

  const JudgeScoreConfig& judges = *GameConstConfig::Instance()->JudgeScoreConfig;
  // A copy, because this coroutine keeps a reference into the list across its waits, while a new
  // opening clears and refills _actorResponseData.
  const std::vector<ActorResponseData> verdicts = _actorResponseData;
  for (const ActorResponseData& verdict : verdicts) {
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    ActorImg->GetNode().SetActive(false);
    ActorName->SetText(verdict.Name);
    ActorImg->SetSprite(verdict.Sprite);
    ActorImg->SetNativeSize();
    TextTyper->ShowText("", 0);
    ActorImg->GetNode().SetActive(true);
    if (ActorAim) ActorAim->StartAnim();
    co_await Delay(ActorEnterWait);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    co_await PlayTextsAsync(verdict.Texts);
    if (!IsOpenViewRequestValid(openVersion)) co_return;
    const EQualityLevel quality = judges.GetQuality(verdict.Score);
    Log::Info("角色对话完毕 : {}给出评分：{} , 评级：{}", verdict.Name, verdict.Score, EnumName(quality));
  }

  if (!IsOpenViewRequestValid(openVersion)) co_return;
  ActorName->SetText("主持人");
  const std::shared_ptr<Texture> host = AssetManager::Instance()->LoadAlwaysAsset<Texture>(HostPicture);
  Log::Info("asset是否为{}", !host);
  std::shared_ptr<Sprite> picture = host ? Sprite::Create(host) : nullptr;
  if (picture) picture->Pivot = Vec2(0, 0);
  ActorImg->SetSprite(std::move(picture));
  ActorImg->SetNativeSize();
  if (ActorAim) ActorAim->StartAnim();
  co_await PlayTextsAsync({"以上就是本次评选全部内容，本台记者为你报道！！"});
  if (!IsOpenViewRequestValid(openVersion)) co_return;
  // After the host's line the "next" button gives way to the close button, which OpenViewAsync
  // hid, so the result screen is reached only from the end of the show.
  ActionBtn->GetNode().SetActive(false);
  CloseBtn->GetNode().SetActive(true);
}

Task<> EvaluationPendingPanel::PlayTextsAsync(std::vector<std::string> texts) {
  co_await WhenCalled([this, texts](Callback<> done) { PlayTexts(texts, std::move(done)); });
}

void EvaluationPendingPanel::PlayTexts(std::vector<std::string> texts, Callback<> onComplete) {
  // The typer calls PlayNextText back without a version, so the opening this dialogue belongs to
  // is remembered here.
  _dialogOpenVersion = _openViewVersion;
  _textQueue.assign(texts.begin(), texts.end());
  _onCompleteDielog = std::move(onComplete);
  PlayNextText();
}

void EvaluationPendingPanel::PlayNextText() {
  if (!IsOpenViewRequestValid(_dialogOpenVersion)) return;
  // An empty queue means that the last line is fully typed. It only offers the button; the
  // completion stays stored until the player presses it. One line thus takes two calls: the first
  // types it, the second ends up here.
  if (_textQueue.empty()) {
    ActionBtn->GetNode().SetActive(true);
    return;
  }
  std::string text = std::move(_textQueue.front());
  _textQueue.pop_front();
  TextTyper->ShowText(std::move(text), TypeDuration, {this, [this] { PlayNextText(); }});
}

void EvaluationPendingPanel::OnClick_Next() {
  AudioManagerExpend::PlaySoundEffect(
      TextTyper->IsPlaying() ? SeAudio::Gameplay_ShortBtn_03 : SeAudio::Gameplay_ShortBtn_02, 1);
  SkipAsync();
}

// A press during typing shows the whole line, hides the button for SkipPause and then completes
// the dialogue without a second press. A press after typing completes it at once. Lines still
// queued are dropped in both cases.
Task<> EvaluationPendingPanel::SkipAsync() {
  const int dialogVersion = _dialogOpenVersion;
  if (TextTyper->IsPlaying()) {
    TextTyper->SkipAnim();
    ActionBtn->GetNode().SetActive(false);
    co_await Delay(SkipPause);
    if (!IsOpenViewRequestValid(dialogVersion)) co_return;
    ActionBtn->GetNode().SetActive(true);
  }
  _textQueue.clear();
  if (_onCompleteDielog) {
    // Moved out and cleared before the call: completing may resume ShowActorReport, whose next
    // PlayTexts stores a new completion that a later clear would wipe.
    const Callback<> complete = std::move(_onCompleteDielog);
    _onCompleteDielog = {};
    complete();
  }
}

void EvaluationPendingPanel::OnCloseBtnClick() {
  UIManager::Instance()->CloseView(UIPanel::EvaluationPendingPanel);
  UIManager::Instance()->OpenView(UIPanel::EvaluationResultPanel, SW_ViewData());
}

}  // namespace sprout
