/*
 * Drives the gallery pages that need code: text, controls, drawing, the world, motion and a custom
 * mesh. Awake binds the controls, and the per-frame methods work out poses from the scaled time,
 * so the time slider in the developer GUI slows or stops those too. Several pages reach outside
 * themselves, to the game camera, a pass on the UI camera or the developer GUI, and their
 * OnDisable takes that back through the same toggle or slider that the player uses.
 */
#include "devtools/gallery/GalleryPages.h"

#include <imgui.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Smoothing.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/DeveloperGui.h"
#include "engine/render/PostPass.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

constexpr std::string_view TapsKey = "GalleryTaps";

}  // namespace

void GalleryText::Awake() {
  _field->Changed.Add(this, [this](const std::string& text) { _echo->SetText(text); });
}

void GalleryText::Update() {
  constexpr float CharactersPerSecond = 12;
  constexpr int PauseInCharacters = 30;
  // The extra 30 steps hold the finished text. A label of 20 characters repeats after 50 steps,
  // about 4.2 seconds, and stands complete for the last 2.5. They also keep the divisor above zero
  // for an empty label.
  _typed->SetVisibleLimit(int(Time::Scaled() * CharactersPerSecond) % (_typed->CharacterCount() + PauseInCharacters));
  for (int index = 0; index < _wavy->CharacterCount(); ++index) {
    // Each character runs 0.7 radians behind the one before it, so one wave spans about nine
    // characters.
    const float phase = Time::Scaled() * 5 - float(index) * 0.7f;
    _wavy->SetCharacterPose(index, {.Offset = {0, 10 * std::sin(phase)}, .Degrees = 6 * std::cos(phase)});
  }
}

void GalleryControls::Awake() {
  _musicSwitch->Changed.Add(this, [this](bool on) {
    if (!on) return _music->Pause();
    // Paused music goes on from where it was; otherwise it starts.
    _music->IsPaused() ? _music->Resume() : _music->Play();
  });
  _volume->Changed.Add(this, [this](float volume) { _music->Volume = volume; });
  // Half an octave each way: 0 gives about 0.71, 0.5 the normal pitch, and 1 about 1.41.
  _pitch->Changed.Add(this, [this](float fraction) { _music->Pitch = std::exp2(fraction - 0.5f); });
  _guiSwitch->Changed.Add(this, &GalleryControls::ShowDeveloperGui);
  _counter->Clicked.Add(this, &GalleryControls::CountTap);
  ShowTaps();
}

void GalleryControls::OnDisable() {
  _guiSwitch->SetOn(false);
}

void GalleryControls::Update() {
  _clockText->SetText(Clock::Now().Format("yyyy/M/d HH:mm:ss"));
}

void GalleryControls::CountTap() {
  // The count lives in the preferences and not in a field, so ShowTaps reads it back from there.
  Preferences::Get().SetInt(std::string(TapsKey), Preferences::Get().GetInt(TapsKey) + 1);
  ShowTaps();
}

void GalleryControls::ShowTaps() {
  _countText->SetText(fmt::format("浇过 {} 次水", Preferences::Get().GetInt(TapsKey)));
}

void GalleryControls::ShowDeveloperGui(bool shown) {
  // Removed first in either case, so that showing it twice does not draw it twice.
  DeveloperGui::Get().Draw.RemoveOwnedBy(this);
  if (shown) DeveloperGui::Get().Draw.Add(this, &GalleryControls::DrawDeveloperGui);
}

void GalleryControls::DrawDeveloperGui() {
  ImGui::SetNextWindowPos({60, 1150}, ImGuiCond_Appearing);
  if (ImGui::Begin("开发者面板", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::Text("节点 %d，绘制调用 %d", SceneTree::Get().CountNodes(), Renderer::Get().DrawCalls());
    float scale = Time::Scale();
    if (ImGui::SliderFloat("时间倍率", &scale, 0, 3)) Time::SetScale(scale);
  }
  // ImGui needs End after each Begin, even when Begin returns false for a collapsed window.
  ImGui::End();
}

// Draws the whole picture again through one material.
class GalleryDrawing::Pass : public PostPass {
 public:
  Pass(Ref<Toggle> toggle, std::shared_ptr<Material> material) : _toggle(toggle), _material(std::move(material)) {}

  // The camera shares ownership of the pass, which can therefore outlive the page. Without its
  // toggle the pass is off.
  bool IsOn() const override { return _toggle && _toggle->IsOn(); }
  void Run(PostContext& context) override { context.Blit(context.Frame(), context.Frame(), _material.get()); }

 private:
  Ref<Toggle> _toggle;
  std::shared_ptr<Material> _material;
};

void GalleryDrawing::Awake() {
  // The target takes the monitor's size in Awake, cut to whole pixels. It must be set before the
  // monitor asks for it below.
  _monitorCamera->SetTarget(Texture::CreateTarget(glm::ivec2(_monitor->GetNode().Size())));
  _monitorCamera->SetEnabled(true);
  _monitor->SetTexture(_monitorCamera->Target());
  Camera::Ui()->AddPass(std::make_shared<Pass>(_filterSwitch, _filter));
  _photoButton->Clicked.Add(this, &GalleryDrawing::TakePhotoAsync);
}

void GalleryDrawing::OnDisable() {
  _filterSwitch->SetOn(false);
}

Task<> GalleryDrawing::TakePhotoAsync() {
  const Picture picture = co_await Renderer::Get().CaptureAtEndOfFrame();
  // The page may have gone before the frame was captured.
  if (IsDestroyed()) co_return;
  _photo->SetTexture(std::make_shared<Texture>(picture));
  _photo->GetNode().SetActive(true);
}

void GalleryWorld::Awake() {
  constexpr float GreatestZoom = 1.8f;
  _zoom->Changed.Add(this, [](float fraction) { Camera::Game()->SetZoom(Lerp(1.0f, GreatestZoom, fraction)); });
}

void GalleryWorld::OnEnable() {
  _planet->SetActive(true);
}

void GalleryWorld::OnDisable() {
  // At the end of the scene it has gone first, and the camera with it.
  if (!_planet) return;
  _planet->SetActive(false);
  // Through the slider's handler, 0 brings the game camera back to a zoom of 1.
  _zoom->SetValue(0);
}

void GalleryWorld::LateUpdate() {
  // Worked out each frame, because the zoom and the node's movement both change which world
  // position lies behind the node.
  _planet->SetWorldPosition(Camera::Game()->ScreenToWorld(LocalToScreen(GetNode())));
  const Vec2 place = _orbit * Vec2(std::cos(Time::Scaled()), std::sin(Time::Scaled()));
  const Ref<Node> moon = _planet->Child(0);
  moon->SetAnchoredPosition(place);
  // On the lower half of the orbit the moon passes in front of the planet, on the upper half
  // behind it.
  moon->GetComponent<WorldSprite>()->SetSortOrder(place.y < 0 ? 1 : -1);
}

void GalleryMotion::Awake() {
  _turnButton->Clicked.Add(this, &GalleryMotion::TurnCards);
  _burstButton->Clicked.Add(this, [this] { _burst->Restart(); });
  for (const Runner& runner : _runners) {
    // Both anchors share one point, so way runs from the parent's left edge at 0 to its right edge
    // at 1.
    const auto place = [mover = runner.Mover](float way) { mover->SetAnchors({way, 0.5f}, {way, 0.5f}); };
    // The runners share the same timing, 1.8 seconds each way with the pauses, so they differ by
    // ease alone.
    Tween::Sequence(runner.Mover.Get())
        .AppendInterval(0.3f)
        .Append(Tween::Progress(runner.Mover.Get(), 1.2f, place).WithEase(runner.Ease))
        .AppendInterval(0.3f)
        .Loop(Tween::Forever, LoopStyle::Yoyo);
  }
}

void GalleryMotion::Update() {
  for (const Ref<Node>& card : _cards) {
    // Changes over when the card is edge-on, halfway through its turn.
    card->Find("Front")->SetActive(card->Forward().z > 0);
  }

  // It comes to a finger that is down, and otherwise wanders.
  const Node& field = *_firefly->Parent();
  // Each axis moves through the noise along its own line, so x and y do not drift in step.
  Vec2 target =
      field.LocalRect().At({GradientNoise(Time::Scaled() * 0.4f, 3), GradientNoise(7, Time::Scaled() * 0.4f)});
  // If the pointer has no place on the field, the firefly goes on wandering.
  if (Input::Get().IsPointerDown()) target = ScreenToLocal(field, Input::Get().PointerPosition()).value_or(target);
  _firefly->SetAnchoredPosition(
      SmoothDamp(_firefly->AnchoredPosition(), target, _fireflyVelocity, 0.3f, Time::Delta()));
}

void GalleryMotion::TurnCards() {
  constexpr float Stagger = 0.12f;
  // The turn is added to the current angle. Starting again at 70 degrees would aim for 250 and
  // leave the card askew.
  if (_turning.IsRunning()) return;
  _swish->Play();
  _turning = Tween::Sequence(this);
  for (size_t index = 0; index < _cards.size(); ++index) {
    const Vec3 turned = _cards[index]->LocalEulerAngles() + Vec3(0, 180, 0);
    // The turn and the punch of a card start together, 0.12 seconds after the card before: the
    // third starts at 0.24 and ends at 0.64.
    _turning.Insert(float(index) * Stagger, TweenRotation(_cards[index], turned, 0.4f).WithEase(Ease::InOutSine));
    _turning.Insert(float(index) * Stagger, PunchScale(_cards[index], Vec3(0.15f), 0.4f, 1));
  }
}

void GalleryRosette::BuildMesh(Mesh& mesh) {
  constexpr int Segments = 120;
  const Rect rect = GetNode().LocalRect();
  const int centre = mesh.AddVertex({.Position = rect.Center(), .Color = _heart});
  // Runs to 120 inclusive: the last corner repeats the first one's place and closes the ring,
  // giving 121 corners and 120 triangles.
  for (int segment = 0; segment <= Segments; ++segment) {
    const float angle = 2 * Pi * float(segment) / Segments;
    // The absolute sine peaks once for each petal in a full turn. With six petals the reach is
    // 0.55 at 0 degrees, 1 at 30 and 0.55 again at 60.
    const float reach = 0.55f + 0.45f * std::abs(std::sin(angle * float(_petals) / 2));
    const Vec2 outward = Vec2(std::cos(angle), std::sin(angle)) * reach * rect.Size() / 2.0f;
    const int corner = mesh.AddVertex({.Position = rect.Center() + outward, .Color = _rim});
    // Joins this corner to the one before, so the corners must be added in sequence, with nothing
    // between them.
    if (segment > 0) mesh.AddTriangle(centre, corner - 1, corner);
  }
}

}  // namespace sprout
