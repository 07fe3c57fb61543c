/*
 * Presents one news item as a chain of animations. Opening picks the id, sets the picture and
 * title, marks the item read and keeps its resolved text back for the last step. Aim plays first,
 * then the image and info animations side by side; the info branch goes on to the actor, the typed
 * text and the close button. An animator that is not set is skipped by running its follow-up at
 * once. The opening counter rises at each open and close, so an animator callback from an earlier
 * opening does nothing.
 */
#include "home/news/views/NewsPanel.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "framework/tables/RofRows.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "home/news/NewsEventSystem.h"
#include "home/news/PlayerNewsData.h"
#include "story/quests/TextKeywordUtil.h"
#include "ui/effects/screen/CameraEffectUtils.h"

namespace sprout {
namespace {

constexpr float FilmInSeconds = 0.45f;
constexpr float FilmOutSeconds = 0.35f;
constexpr float GlitchSeconds = 0.5f;

}  // namespace

void NewsPanel::OnInitView() {
  Log::Info("初始化新闻面板");
  BindUIButton(CloseBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
}

void NewsPanel::OnOpenView(const SW_ViewData& data) {
  const int version = ++_openVersion;
  // Hidden until OnActorAnimComplete, the end of the chain, brings it back.
  CloseBtn->GetNode().SetActive(false);
  if (ActorImage) ActorImage->GetNode().SetActive(false);
  CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(1, FilmInSeconds);

  // The record is the account's own, which a login replaces, so it is looked up afresh at each opening.
  int id = -1;
  if (data.MsgCount() > 0) {
    id = data[0].GetNumber<int>();
  } else {
    const std::vector<int> all = NewsEventSystem::Record().GetAllNews();
    if (!all.empty()) id = all.back();
  }
  // With no item the chain below still runs, since its last step is what shows the close button.
  if (id == -1) {
    Log::Error("<color=red>[NewsPanel] 没有找到需要显示的新闻ID！</color>");
    _shownId = -1;
    _newsContent.clear();
  } else {
    ShowNews(id);
  }

  const Callback<> next{this, [this, version] {
                          if (version == _openVersion) OnAimComplete();
                        }};
  if (Aim) {
    Aim->StartAnim(next);
  } else {
    next();
  }
}

void NewsPanel::ShowNews(int id) {
  _shownId = id;
  const RofNewsEventRow* row = NewsEventSystem::Instance()->FindRow(id);
  if (!row) return;
  if (NewsImage) {
    const std::shared_ptr<Sprite> picture = SpriteCacheManager::Instance()->Get(row->path);
    if (picture) NewsImage->SetSprite(picture);
  }
  NewsTitle->SetText(row->Title);
  _newsContent = TextKeywordUtil::Resolve(row->Content);
  // The typer is emptied now, so the text does not stand there before the actor has appeared.
  NewsTextTyper->SetText("");
  NewsEventSystem::Record().ReadNews(id);
}

void NewsPanel::OnAimComplete() {
  const int version = _openVersion;
  // Wraps a step so that it runs only if the panel has not been closed or reopened since the
  // animation began.
  const auto guard = [this, version](void (NewsPanel::*step)()) {
    return Callback<>(this, [this, version, step] {
      if (version == _openVersion) (this->*step)();
    });
  };
  if (NewsImageAnim) {
    NewsImageAnim->StartAnim(guard(&NewsPanel::OnNewsImageAnimComplete));
  } else {
    OnNewsImageAnimComplete();
  }
  if (InfoAnim) {
    InfoAnim->StartAnim(guard(&NewsPanel::OnInfoAnimComplete));
  } else {
    OnInfoAnimComplete();
  }
}

void NewsPanel::OnNewsImageAnimComplete() {
  if (!HoloTV) return;
  HoloTV->GlitchThreshold = 0;
  // The effect is captured by its own handle and checked at each tick, as it may go away while the
  // tween runs.
  const Callback<float> glitch{this, [holo = HoloTV](float value) {
                                 if (holo) holo->GlitchThreshold = value;
                               }};
  Tween::Value(this, 0, 1, GlitchSeconds, glitch).WithEase(Ease::Linear);
}

void NewsPanel::OnInfoAnimComplete() {
  const int version = _openVersion;
  if (ActorImage) ActorImage->GetNode().SetActive(true);
  const Callback<> typeOut{this, [this, version] {
                             if (version == _openVersion) OnActorAnimComplete();
                           }};
  if (ActorAnim) {
    ActorAnim->StartAnim(typeOut);
  } else {
    typeOut();
  }
}

void NewsPanel::OnActorAnimComplete() {
  // Typing and the close button start together, so the reader need not wait for the text to
  // finish.
  NewsTextTyper->ShowTextFixed(_newsContent, TypingSecondsPerCharacter);
  CloseBtn->GetNode().SetActive(true);
}

void NewsPanel::OnCloseView() {
  // Animations still under way now hold an outdated number and their callbacks stop here.
  ++_openVersion;
  CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(0, FilmOutSeconds);
}

}  // namespace sprout
