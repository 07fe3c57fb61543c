/*
 * Shows the tip window on SHOW_TipWindow, places it by its target, runs its button's action and
 * hides it again. An event fills in the texts and the button, positions the window and starts the
 * opening animation; when that ends, the auto-close timer starts. The timer also serves as the
 * sign that the window is fully open, since a press outside closes it only while the timer is
 * playing. For a skill, the state of currentSkillNode finally replaces the texts and footer taken
 * from the event.
 */
#include "plants/skills/TipWindowPanel.h"

#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/skills/SkillNode.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

using AudioManagerExpend::PlaySoundEffect;

void TipWindowPanel::OnInitView() {
  BindUIEvent(GameEventCode::SHOW_TipWindow, &TipWindowPanel::OnShowTip);
  uiCamera = CameraGroup::GetCamera(CameraType::Ui);
  adjustBox.emplace(uiCamera, ViewRectTransform(), Window, glm::ivec2(0));
  // The resting positions must be read before any tip is shown, because every later pose of the
  // texts is computed from them.
  titleOrigin = Title->GetNode().AnchoredPosition();
  descOrigin = Desc->GetNode().AnchoredPosition();
  levelNumberOrigin = LevelNumber->GetNode().AnchoredPosition();
  costOrigin = Cost->GetNode().AnchoredPosition();
  Window->SetActive(false);
  GameUpdateMgr::Instance()->AddUpdater({this, &TipWindowPanel::DoUpdate});
}

void TipWindowPanel::OnDestroyView() {
  GameUpdateMgr::Instance()->RemoveUpdater({this, &TipWindowPanel::DoUpdate});
}

void TipWindowPanel::OnShowTip(const EventArg& event) {
  const auto title = event.GetValue<std::string>(0);
  const auto description = event.GetValue<std::string>(1);
  const auto target = event.GetValue<Ref<Node>>(2);
  const auto action = event.GetValue<Callback<>>(3);
  const auto offset = event.GetValue<Vec2>(4);
  const PayloadValue data = event.IsNotNull(5) ? event[5] : PayloadValue();
  // Value 5 has two uses: a SkillNode makes this a skill tip, while TipWindowDirectPlacementData
  // only changes the placement below.
  currentSkillNode = event.GetValueOr<Ref<SkillNode>>(5);
  const Vec2 position = target ? target->AnchoredPosition() : Vec2(0);
  Log::Info("[TipWindowPanel] 接收到参数 - Title: {0}, Desc: {1}, 目标位置: {2}, {3}, 回调方法: {4}, {5}", title,
            description, position.x, position.y, BoolToText(bool(action)),
            fmt::format("偏移位置：{0}", fmt::format("({:.2f}, {:.2f})", offset.x, offset.y)));

  // The switch of an earlier skill would write over this tip.
  StopTextSwitch();
  Title->SetText(title);
  Desc->SetText(description);
  PlaySoundEffect(SeAudio::Gameplay_MechBtn_01);
  SetAction(action);
  // Without a target neither branch runs, and the window stays where it was.
  if (target && data.Is<TipWindowDirectPlacementData>()) {
    PlaceDirectly(*target, offset);
  } else if (target) {
    adjustBox->AutoController(*target, offset);
  }
  ShowWindow();
  // Has to follow SetAction: for a skill it decides the footer anew from the node's state, whether
  // or not the event brought an action.
  ProcessGenericData(data);
}

void TipWindowPanel::SetAction(Callback<> action) {
  // The button is shared by all tips, so the last tip's action must go or one click would run
  // both.
  SubBtn->Clicked.Clear();
  ShowFooter(false, bool(action));
  if (action) SubBtn->Clicked.Add(this, [this, action] { RunAction(action); });
}

void TipWindowPanel::RunAction(const Callback<>& action) {
  PlaySoundEffect(SeAudio::Gameplay_ShortBtn_02);
  // The action may show another tip and so replace currentSkillNode; the local copy keeps the
  // comparison on the node that was clicked.
  const Ref<SkillNode> node = currentSkillNode;
  const int levelBefore = node ? node->CurrentLevel() : -1;
  action();
  // Only a level that has risen by the time the action returns counts. Going from 2 to 3 plays the
  // upgrade sound and slides in the new texts; a refused purchase stays at 2 and leaves the tip
  // alone.
  if (!node || node->CurrentLevel() <= levelBefore) return;
  PlaySoundEffect(SeAudio::Skill_Up);
  RefreshSkillTip(node, true);
}

void TipWindowPanel::PlaceDirectly(const Node& target, Vec2 offset) {
  const Node& panel = *ViewRectTransform();
  const Ref<Canvas> canvas = Canvas::RootOf(target);
  const Vec2 screenPoint = UIKit::World3DToScreenPos(target.WorldPosition(), canvas ? canvas->GetCamera() : nullptr);
  const Vec2 wanted = UIKit::ScreenPosToRectLocalPos(screenPoint, panel, uiCamera) + offset;
  // The limits keep the whole window inside the panel, wherever its pivot lies. If the panel spans
  // -500 to 500 and the window -100 to 100 about its pivot, x may run from -400 to 400, and a
  // wanted 450 becomes 400.
  const Vec2 lowest = panel.LocalRect().Min - Window->LocalRect().Min;
  const Vec2 highest = panel.LocalRect().Max - Window->LocalRect().Max;
  Window->SetLocalPosition({Clamp(wanted.x, lowest.x, highest.x), Clamp(wanted.y, lowest.y, highest.y), 0});
}

void TipWindowPanel::ShowWindow() {
  Log::Info("[TipWindowPanel] 显示窗口，当前Window的激活状态: {}", BoolToText(Window->IsActiveSelf()));
  Window->SetActive(true);
  Log::Info("[TipWindowPanel] Window已设置为激活，当前状态: {}", BoolToText(Window->IsActiveSelf()));
  // The last tip's timer must not close this one while it arrives.
  if (timeHandler) timeHandler->Kill();
  // The timer starts when the opening animation ends, so the opening doesn't count towards the 15
  // seconds.
  PlayAnim(false, {this, &TipWindowPanel::StartTimer});
}

void TipWindowPanel::CloseAnim(bool playSound) {
  if (playSound) PlaySoundEffect(SeAudio::Gameplay_ShortBtn_02);
  // The window stays active until the reversed animation has ended, or the closing would not be
  // seen.
  PlayAnim(true, {this, [this] { Window->SetActive(false); }});
}

void TipWindowPanel::PlayAnim(bool backwards, Callback<> onComplete) {
  // One animation serves both directions, so the flag is set before each start.
  Anim->BasilAnimation().TweenOptions->IsFlip = backwards;
  Anim->StartAnim(std::move(onComplete));
}

void TipWindowPanel::StartTimer() {
  timeHandler = GameUpdateMgr::Instance()->CreateTimer(this, AutoCloseSeconds, [this] { CloseAnim(false); });
}

void TipWindowPanel::DoUpdate() {
  const Input& input = Input::Get();
  if (!input.WasPointerPressed() || !timeHandler || !timeHandler->IsPlaying()) return;
  if (IsInsideWindow(input.PointerPosition())) return;
  // Stopped first, so that the timer can't start a second closing.
  timeHandler->Kill();
  CloseAnim(true);
}

bool TipWindowPanel::IsInsideWindow(Vec2 screenPoint) const {
  const auto isOfWindow = [this](const Ref<Graphic>& graphic) { return graphic->GetNode().IsWithin(*Window); };
  const auto isInRect = [&](const Ref<Camera>& camera) {
    return Window->LocalRect().Contains(UIKit::ScreenPosToRectLocalPos(screenPoint, *Window, camera));
  };
  // One hit is enough. The graphics test also accepts children that stick out of the window's
  // rectangle; the rectangle tests cover spots without a graphic, once without a camera and once
  // with the UI camera.
  return std::ranges::any_of(GraphicsAt(screenPoint), isOfWindow) || isInRect(nullptr) || isInRect(uiCamera);
}

}  // namespace sprout
