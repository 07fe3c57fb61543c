#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/texts/RichTextTyper.h"

namespace sprout {

// One judge's verdict on the plant.
struct ActorResponseData {
  std::string Name;
  float Score = 0;
  // What the judge says, one line after another.
  std::vector<std::string> Texts;
  std::shared_ptr<Sprite> Sprite;
};

// The judges' show: each judge in turn scores the current plant and says a line, typed out, which the player moves on
// with "next"; then the host closes the show, and the close button leads to the result screen.
class EvaluationPendingPanel : public SW_AbstractModule {
 public:
  const std::vector<ActorResponseData>& Verdicts() const { return _actorResponseData; }
  bool IsOpenViewRequestValid(int openVersion) const;
  void InvalidateOpenViewRequest() { ++_openViewVersion; }

  void OnClick_Next();
  void OnCloseBtnClick();

 protected:
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnInitView() override;
  void OnDestroyView() override;

 private:
  Task<> OpenViewAsync();
  Task<> ShowActorReport(int openVersion);
  // Completes only through the player's "next".
  Task<> PlayTextsAsync(std::vector<std::string> texts);
  void PlayTexts(std::vector<std::string> texts, Callback<> onComplete);
  void PlayNextText();
  Task<> SkipAsync();
  void BuildVerdicts();

  Ref<Button> ActionBtn;
  Ref<Button> CloseBtn;
  Ref<Image> ActorImg;
  Ref<RichTextTyper> TextTyper;
  Ref<Label> ActorName;
  Ref<BasilAnimBase> InfoAim;
  Ref<BasilAnimBase> DelogAim;
  Ref<BasilAnimBase> ActorAim;

  std::vector<ActorResponseData> _actorResponseData;
  int _openViewVersion = 0;
  int _dialogOpenVersion = 0;
  std::deque<std::string> _textQueue;
  Callback<> _onCompleteDielog;

  FIELDS_DERIVED(EvaluationPendingPanel, SW_AbstractModule, (ActionBtn, Required), (CloseBtn, Required),
                 (ActorImg, Required), (TextTyper, Required), (ActorName, Required), InfoAim, DelogAim, ActorAim)
};

}  // namespace sprout
