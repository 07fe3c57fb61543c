/*
 * Shows one modal error dialog with a title, a message and a confirm button, and runs the caller's
 * action once it has faded out. Show finds or creates a single host that stays across scenes,
 * builds the panel on first use and fills in the words. From then on Update drives the phases from
 * opening to hidden, and lays the panel out again as it goes. The same dialog is also drawn
 * through ImGui while it is visible, reading its words from the panel's labels. Presses, Escape,
 * Enter, Space and the ImGui button all end in BeginClose, so however the dialog is dismissed the
 * action runs by one path.
 */
#include "server/NimboDefaultErrorDialog.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/render/DeveloperGui.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneTree.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"

namespace sprout {
namespace {

// The small line above the title. It is the same for every error, whereas the three fallbacks
// below stand in for blank arguments of Show.
constexpr std::string_view Eyebrow = "NIMBO SERVICE";
constexpr std::string_view FallbackTitle = "Nimbo";
constexpr std::string_view FallbackMessage = "服务暂时不可用，请稍后再试。";
constexpr std::string_view FallbackConfirm = "知道了";
// How many units below its resting place the panel starts when it opens; CloseMargin is how far it
// sinks while it closes.
constexpr float StartMargin = 14;
constexpr float CloseMargin = 10;

// The radius, in pixels, of the corners of the rounded sprite below.
constexpr int CornerPixels = 32;

// Shared by the static functions. Current is emptied by OnDestroy, so a later Show looks for a
// host or makes one again; Rounded is drawn once and then kept.
struct DialogSlot {
  Ref<NimboDefaultErrorDialog> Current;
  std::shared_ptr<Sprite> Rounded;
};

// A white square with round corners, which a sliced image stretches between them and tints with its colour. It is
// drawn here, so that the dialog needs no picture of the game's.
std::shared_ptr<Sprite> RoundedSprite() {
  DialogSlot& slot = Singletons::Get<DialogSlot>();
  if (slot.Rounded) return slot.Rounded;
  // Two corners and two pixels between them, 66 in all. Those two middle pixels are what a sliced
  // image stretches.
  constexpr int Side = 2 * CornerPixels + 2;
  Picture picture({Side, Side});
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const float px = float(x) + 0.5f;
      const float py = float(y) + 0.5f;
      // The nearest point of the inner square from 32 to 34. For a pixel beside a straight edge it
      // differs on one axis only, so the distance below is measured straight to that edge; in a
      // corner it is the centre of the arc.
      const float cx = std::clamp(px, float(CornerPixels), float(Side - CornerPixels));
      const float cy = std::clamp(py, float(CornerPixels), float(Side - CornerPixels));
      const float distance = std::hypot(px - cx, py - cy);
      // Full cover up to half a pixel inside the radius and none from half a pixel outside it,
      // which smooths the curve. Pixel (0, 32) is 31.5 away and gets 1; pixel (0, 0) is about 44.5
      // away and gets 0.
      const float cover = std::clamp(float(CornerPixels) - distance + 0.5f, 0.0f, 1.0f);
      picture.At(x, y) = {255, 255, 255, uint8_t(std::lround(cover * 255))};
    }
  }
  const auto texture = std::make_shared<Texture>(picture, Sampling{.Mipmaps = false});
  slot.Rounded = Sprite::Create(texture);
  constexpr auto Corner = float(CornerPixels);
  // The border equals the corner radius, so that the curves lie wholly in the slices that are not
  // stretched.
  slot.Rounded->Border = {Corner, Corner, Corner, Corner};
  return slot.Rounded;
}

// Gives the image round corners of that radius.
void Round(Image& image, float radius) {
  image.SetSprite(RoundedSprite());
  image.SetMode(ImageMode::Sliced);
  // The sprite's corners are 32 pixels, so a radius of 20 asks for a border scale of 0.625.
  image.SetBorderScale(radius / float(CornerPixels));
}

// Fast at first, then slowing: half of the time gives 0.875 of the way. Expects t from 0 to 1.
float EaseOutCubic(float t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Screen units are y up; the dialog is laid out from the top, so these take a distance from the parent's top edge.
Ref<Node> AddBox(std::string name, const Ref<Node>& parent) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetPlacement({.AnchorMin = {0, 1}, .AnchorMax = {1, 1}, .Pivot = {0.5f, 1}});
  return node;
}

// For nodes anchored across their parent's top edge, as AddBox makes them. The width is then
// relative to the parent's, which is why an inset on both sides is a negative delta of twice its
// size.
void PlaceFromTop(Node& node, float top, float height, float inset = 0) {
  node.SetAnchoredPosition({0, -top});
  node.SetSizeDelta({-2 * inset, height});
}

// Touches are off unless asked for, so decorations such as the shadow and the accent do not take a
// press meant for what lies around them.
Ref<Image> AddFill(std::string name, const Ref<Node>& parent, Color color, bool takesTouches = false) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetPlacement(Placement::Fill());
  const Ref<Image> image = node->AddComponent<Image>();
  image->SetColor(color);
  image->SetTakesTouches(takesTouches);
  return image;
}

Ref<Label> AddLabel(std::string name, const Ref<Node>& parent, Color color, bool bold, Align align) {
  const Ref<Node> node = AddBox(std::move(name), parent);
  const Ref<Label> label = node->AddComponent<Label>();
  label->SetColor(color);
  label->SetBold(bold);
  label->SetAlign(align);
  label->SetWrap(true);
  label->SetLiteral(true);
  return label;
}

ImU32 ToImGui(Color color, float alpha = 1) {
  return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a * alpha});
}

// The backdrop of the retained panel: it takes every press and key, so nothing below reacts.
class NimboDialogBackdrop final : public Component, public PressHandler, public KeyboardHandler {
 public:
  Ref<NimboDefaultErrorDialog> Dialog;

  void OnPointerDown(const PointerEvent& event) override {
    // Only a press on this very node counts as one on the backdrop; a press over the panel has
    // another node under it.
    if (Dialog) Dialog->OnBackdropPressed(event.Over.Get() == &GetNode());
  }
  void OnKey(KeyStroke stroke) override {
    // Keys arrive here once Update has given this component the keyboard focus, on the second
    // update after Show.
    if (Dialog && stroke.Code == Key::Escape) Dialog->OnEscape();
  }
  // Typed text is taken and dropped, since the dialog has nothing to type into.
  void OnText(std::string_view) override {}
};

// The confirm button of the retained panel, with its hover and pressed looks.
class NimboDialogConfirm final : public Component,
                                 public PressHandler,
                                 public ClickHandler,
                                 public HoverHandler,
                                 public KeyboardHandler {
 public:
  Ref<NimboDefaultErrorDialog> Dialog;
  Ref<Image> Background;

  void OnPointerEnter(const PointerEvent&) override { Look(NimboDefaultErrorDialog::InkSoft, 0); }
  void OnPointerExit(const PointerEvent&) override { Look(NimboDefaultErrorDialog::Dark, 0); }
  void OnPointerDown(const PointerEvent&) override { Look(NimboDefaultErrorDialog::Ink, 1); }
  void OnPointerUp(const PointerEvent&) override { Look(NimboDefaultErrorDialog::InkSoft, 0); }
  void OnClick(const PointerEvent&) override {
    if (Dialog) Dialog->BeginClose();
  }
  void OnKey(KeyStroke stroke) override {
    if (Dialog && (stroke.Code == Key::Enter || stroke.Code == Key::Space)) Dialog->BeginClose();
  }
  void OnText(std::string_view) override {}

  // The pressed look sits one unit lower.
  float PressOffset = 0;

 private:
  // The colour changes at once; the offset is only stored, and moves the button when
  // ApplyResponsiveLayout next reads it.
  void Look(Color color, float offset) {
    if (Background) Background->SetColor(color);
    PressOffset = offset;
  }
};

}  // namespace

// Sizes that both drawings share, worked out from the screen alone. A screen of 1280 by 720 gives
// scale 1, margin 43.2, least height 360 and greatest width 900.
NimboDefaultErrorDialog::Metrics NimboDefaultErrorDialog::Metrics::For(Vec2 screen, std::optional<Rect> safeArea) {
  Metrics metrics;
  const float width = screen.x;
  const float height = screen.y;
  const float smaller = std::min(width, height);
  // The shorter side decides, so turning the screen keeps the scale. It stays 1 up to 720 units
  // and stops growing at 1.22, reached at about 878.
  metrics.Scale = std::clamp(smaller / 720, 1.0f, 1.22f);
  metrics.Margin = std::max(24 * metrics.Scale, 0.06f * smaller);
  // A quarter of the height, roughly, but never under 360 scaled units. At 1080 by 1920 the scale
  // is 1.22, so 460.8 beats 439.2 and is taken; at 1920 by 1080 it is 259.2 against 439.2, and the
  // latter wins.
  const float wanted = 0.24f * height < 360 * metrics.Scale ? 360 * metrics.Scale : std::min(0.24f * height, 620.0f);
  metrics.MinHeight = std::min(std::max(320.0f, height - 2 * metrics.Margin), wanted);
  metrics.MaxWidth = std::min(900.0f, std::max(320.0f, width - 2 * metrics.Margin));
  // The inner maximum keeps the upper bound from falling below 320 on a narrow screen; std::clamp
  // is undefined when its bounds are crossed.
  metrics.OverlayWidth =
      std::clamp(0.82f * width, 320.0f, std::max(320.0f, std::min(900.0f, width - 2 * metrics.Margin)));
  // The padding keeps the dialog off notches and rounded screen corners, and never comes closer than the base.
  const Rect safe = safeArea.value_or(Rect{{0, 0}, screen});
  const float base = std::max(20.0f, 0.04f * smaller);
  // Y is up, so the bottom padding comes from the safe area's Min.y and the top one from its
  // Max.y. With a base of 28.8 and a safe area that begins 100 units from the left, SafeLeft is
  // 128.8.
  metrics.SafeLeft = std::max(base, safe.Min.x + base);
  metrics.SafeRight = std::max(base, base + width - safe.Max.x);
  metrics.SafeTop = std::max(base, base + height - safe.Max.y);
  metrics.SafeBottom = std::max(base, safe.Min.y + base);
  return metrics;
}

// How far a bar along the top edge must be drawn in at each end to stay within the rounded corner.
// Radius 20 and height 2 give a rise of 19 and an inset of 20 - sqrt(400 - 361), about 13.75. The
// clamp keeps the root's argument from going negative, and a radius of no more than half the bar's
// height gives 0.
float NimboDefaultErrorDialog::CornerInset(float radius, float barHeight) {
  // Where the corner's curve is at the middle of the bar.
  const float rise = std::clamp(radius - barHeight / 2, 0.0f, radius);
  return radius - std::sqrt(radius * radius - rise * rise);
}

void NimboDefaultErrorDialog::Show(std::string title, std::string message, std::string confirmText,
                                   Callback<> onConfirm, bool closeOnBackdrop, bool closeOnEscape) {
  FindOrCreate()->ShowInternal(std::move(title), std::move(message), std::move(confirmText), std::move(onConfirm),
                               closeOnBackdrop, closeOnEscape);
}

// Stays true while the dialog fades out, and turns false just before the action runs.
bool NimboDefaultErrorDialog::IsVisible() {
  const DialogSlot* slot = Singletons::Find<DialogSlot>();
  return slot && slot->Current && slot->Current->_visible;
}

// Draws at once, for a caller that wants the dialog over its own ImGui output. Without a visible
// dialog it does nothing.
void NimboDefaultErrorDialog::RenderTopmostLegacyOverlay() {
  const DialogSlot* slot = Singletons::Find<DialogSlot>();
  if (slot && slot->Current && slot->Current->_visible) slot->Current->DrawOverlay();
}

Ref<NimboDefaultErrorDialog> NimboDefaultErrorDialog::FindOrCreate() {
  DialogSlot& slot = Singletons::Get<DialogSlot>();
  if (slot.Current) return slot.Current;
  // The slot may be empty while a host already stands in the scene tree; taking that one avoids a
  // second dialog on top of it.
  for (const std::shared_ptr<Node>& top : SceneTree::Get().TopNodes()) {
    if (top->Name() != HostName) continue;
    if (const Ref<NimboDefaultErrorDialog> found = top->GetComponent<NimboDefaultErrorDialog>()) {
      slot.Current = found;
      return found;
    }
  }
  const Ref<Node> host = Node::Create(std::string(HostName));
  // An error may be shown just before a scene change, and the dialog with its pending action has
  // to outlast it.
  host->KeepAcrossScenes();
  slot.Current = host->AddComponent<NimboDefaultErrorDialog>();
  return slot.Current;
}

void NimboDefaultErrorDialog::ShowInternal(std::string title, std::string message, std::string confirmText,
                                           Callback<> onConfirm, bool closeOnBackdrop, bool closeOnEscape) {
  // The panel is built once and reused; the labels used below exist only after this.
  if (!_root) BuildPanel();
  ApplyResponsiveLayout();
  _title->SetText(IsBlank(title) ? FallbackTitle : std::string_view(title));
  _message->SetText(IsBlank(message) ? FallbackMessage : std::string_view(message));
  _confirmLabel->SetText(IsBlank(confirmText) ? FallbackConfirm : std::string_view(confirmText));
  // A Show during an earlier one takes the dialog over: the earlier action is replaced without
  // being run, even when its fade-out had already begun.
  _onConfirm = std::move(onConfirm);
  _closingAction = {};
  _closeOnBackdrop = closeOnBackdrop;
  _closeOnEscape = closeOnEscape;
  _visible = true;
  _phase = Phase::Opening;
  _openingFrame = 0;
  _clock = 0;
  _root->SetActive(true);
  // Lays the panel out again with the new words, whose measured heights decide its size, and
  // starts it invisible.
  ApplyAnimation(0, StartMargin);
  ListenToOverlay(true);
}

void NimboDefaultErrorDialog::BuildPanel() {
  const Ref<Canvas> canvas = GetNode().AddComponent<Canvas>();
  canvas->SetLayer(DrawLayer::Overlay);
  canvas->SetSortOrder(SortOrder);
  const Ref<NimboDefaultErrorDialog> self(this);

  const Ref<Image> backdrop = AddFill("Root", Ref<Node>(&GetNode()), Backdrop, true);
  _root = Ref<Node>(&backdrop->GetNode());
  _rootFade = _root->AddComponent<AlphaGroup>();
  _root->AddComponent<NimboDialogBackdrop>()->Dialog = self;

  _stage = Node::Create("Stage", _root);
  _stageFade = _stage->AddComponent<AlphaGroup>();
  _shadow = AddFill("Shadow", _stage, Color::Black().WithAlpha(0.09f));
  _shadow->GetNode().SetAnchoredPosition({0, -10});
  Round(*_shadow, 18);

  // The frame in Line, and the paper one unit inside it; the frame's rounded shape clips everything in the panel.
  _frame = AddFill("Panel", _stage, Line, true);
  _panel = Ref<Node>(&_frame->GetNode());
  _panel->AddComponent<Mask>();
  _paper = AddFill("Paper", _panel, Paper);
  _paper->GetNode().SetSizeDelta({-2, -2});

  _accent = AddBox("Accent", _panel);
  const Color parts[] = {Blue, Teal, Violet};
  for (int index = 0; index < 3; ++index) {
    const Ref<Image> part = AddFill(fmt::format("Accent{}", index), _accent, parts[index]);
    // Each part is anchored to a third of the bar, 0 to 1/3, 1/3 to 2/3 and 2/3 to 1, so the parts
    // follow the bar's width with no further layout.
    part->GetNode().SetPlacement({.AnchorMin = {float(index) / 3, 0}, .AnchorMax = {float(index + 1) / 3, 1}});
  }

  _eyebrow = AddLabel("Eyebrow", _panel, Muted, true, Align::Left);
  _eyebrow->SetText(Eyebrow);

  _title = AddLabel("Title", _panel, Ink, true, Align::Left);
  _message = AddLabel("Message", _panel, Muted, false, Align::TopLeft);
  _divider = AddFill("Divider", _panel, Line);
  // The divider and the button hang from the bottom edge, unlike the texts. When the panel is
  // taller than its content, the spare room falls between message and divider.
  _divider->GetNode().SetPlacement({.AnchorMin = {0, 0}, .AnchorMax = {1, 0}, .Pivot = {0.5f, 0}});

  const Ref<Node> button = AddBox("Confirm", _panel);
  button->SetPlacement({.AnchorMin = {0, 0}, .AnchorMax = {1, 0}, .Pivot = {0.5f, 0}});
  _confirmBackground = button->AddComponent<Image>();
  _confirmBackground->SetColor(Dark);
  const Ref<NimboDialogConfirm> confirm = button->AddComponent<NimboDialogConfirm>();
  confirm->Dialog = self;
  confirm->Background = _confirmBackground;
  _confirm = button;
  _confirmLabel = AddLabel("Label", button, Color::White(), true, Align::Center);
  _confirmLabel->GetNode().SetPlacement(Placement::Fill());
  _root->SetActive(false);
}

// Runs on nearly every update while the dialog is visible, and so follows changes of screen size,
// the button's press offset and the animation's margin. Needs BuildPanel to have run.
void NimboDefaultErrorDialog::ApplyResponsiveLayout() {
  const Vec2 screen = Screen::Get().Size();
  const Metrics metrics = Metrics::For(screen);
  const float s = metrics.Scale;
  const float padding = 34 * s;
  const float width = std::min(0.82f * (screen.x - metrics.SafeLeft - metrics.SafeRight), metrics.MaxWidth);
  const float inner = width - 2 * padding;

  _eyebrow->SetFontSize(12 * s);
  // 1.4 units between letters, whatever the scale.
  _eyebrow->SetLetterSpacing(1.4f / (12 * s));
  _title->SetFontSize(28 * s);
  _message->SetFontSize(20 * s);
  _confirmLabel->SetFontSize(17 * s);
  // The heights depend on where the text wraps, so the fonts must be sized and the inner width
  // known before measuring. A short text still gets the least height given here.
  const float titleHeight = std::max(40 * s, _title->Measure(_title->Text(), inner).y);
  const float messageHeight = std::max(64 * s, _message->Measure(_message->Text(), inner).y);

  const float radius = 20 * s;
  Round(*_frame, radius);
  // One unit less than the frame, because the paper lies one unit inside it and the two curves
  // should run parallel.
  Round(*_paper, radius - 1);
  Round(*_confirmBackground, 28 * s);
  // The mask clips by the shape's outline, which a bar two units high meets well inside the corners.
  PlaceFromTop(*_accent, 0, 2, CornerInset(radius, 2));

  float top = padding;
  PlaceFromTop(_eyebrow->GetNode(), top, 18 * s, padding);
  top += 18 * s + 12 * s;
  PlaceFromTop(_title->GetNode(), top, titleHeight, padding);
  top += titleHeight + 16 * s;
  PlaceFromTop(_message->GetNode(), top, messageHeight, padding);
  top += messageHeight + 22 * s;
  // What lies below the message: a gap, the divider, a gap, the button and the padding. At scale 1
  // that is 131; with the texts at their least heights top is 206, and the sum of 337 is raised to
  // 360 on a 720 high screen.
  const float bottomPart = 18 * s + 1 + 22 * s + 56 * s + padding;
  const float height =
      std::clamp(top + bottomPart, metrics.MinHeight, std::max(metrics.MinHeight, screen.y - 2 * metrics.Margin));

  const float press = _confirm->GetComponent<NimboDialogConfirm>()->PressOffset;
  // Measured up from the bottom edge, so subtracting the press offset lowers the button.
  _confirm->SetAnchoredPosition({0, padding - press});
  _confirm->SetSizeDelta({-2 * padding, 56 * s});
  _divider->GetNode().SetAnchoredPosition({0, padding + 56 * s + 22 * s});
  _divider->GetNode().SetSizeDelta({-2 * padding, 1});

  _stage->SetSize({width, height});
  // The safe area's padding shifts the centre when the sides differ.
  const Vec2 centre{(metrics.SafeLeft - metrics.SafeRight) / 2, (metrics.SafeBottom - metrics.SafeTop) / 2};
  // Y is up, so a positive margin puts the panel below its resting place: it rises as it opens and
  // sinks as it closes.
  _stage->SetAnchoredPosition(centre - Vec2(0, _topMargin));
}

void NimboDefaultErrorDialog::ApplyAnimation(float opacity, float topMargin) {
  _rootFade->SetAlpha(opacity);
  _stageFade->SetAlpha(opacity);
  // Stored before the layout, which reads it to place the stage.
  _topMargin = topMargin;
  ApplyResponsiveLayout();
}

// Calls while hidden or already closing are ignored, so a double press cannot run the action
// twice. The action is only set aside here; Update runs it when the fade has ended. The backdrop
// and Escape run it too, not just the button.
void NimboDefaultErrorDialog::BeginClose() {
  if (!_visible || _phase == Phase::Closing) return;
  _closingAction = std::exchange(_onConfirm, {});
  _phase = Phase::Closing;
  _clock = 0;
}

void NimboDefaultErrorDialog::OnBackdropPressed(bool onRootItself) {
  if (_closeOnBackdrop && onRootItself) BeginClose();
}

void NimboDefaultErrorDialog::OnEscape() {
  if (_closeOnEscape) BeginClose();
}

// The text as shown, so a blank title reads as its fallback. Empty until the first Show has built
// the panel.
std::string NimboDefaultErrorDialog::Title() const {
  return _title ? _title->Text() : std::string();
}

std::string NimboDefaultErrorDialog::Message() const {
  return _message ? _message->Text() : std::string();
}

void NimboDefaultErrorDialog::Update() {
  if (!_visible) return;
  // Unscaled time, so that the dialog still opens and closes while the game's own time is slowed
  // or stopped.
  const float delta = Time::UnscaledDelta();
  switch (_phase) {
    case Phase::Opening:
      // The first two updates only hold the panel invisible and take the focus. Their deltas are
      // not counted, so a long frame spent building the panel does not swallow the fade.
      if (++_openingFrame == 1) {
        ApplyAnimation(0, StartMargin);
        return;
      }
      if (_openingFrame == 2) {
        Input::Get().SetKeyboardFocus(Ref<Component>(_root->GetComponent<NimboDialogBackdrop>()));
        _clock = 0;
        return;
      }
      _clock += delta;
      if (_clock >= OpenDuration) {
        _phase = Phase::Open;
        ApplyAnimation(1, 0);
      } else {
        const float e = EaseOutCubic(std::clamp(_clock / OpenDuration, 0.0f, 1.0f));
        // Opacity and margin share one eased value: halfway through the time the opacity is 0.875
        // and the margin 14 - 14 * 0.875 = 1.75.
        ApplyAnimation(e, StartMargin - StartMargin * e);
      }
      return;
    case Phase::Closing: {
      _clock += delta;
      const float t = std::clamp(_clock / CloseDuration, 0.0f, 1.0f);
      // Slow at first, then faster, the reverse of the opening: halfway through, e is 0.125, the
      // opacity 0.875 and the margin 1.25.
      const float e = t * t * t;
      ApplyAnimation(1 - e, CloseMargin * e);
      if (_clock < CloseDuration) return;
      _root->SetActive(false);
      _visible = false;
      _phase = Phase::Hidden;
      ListenToOverlay(false);
      // Comes last, with the dialog already hidden, so that the action may itself call Show. The
      // exchange moves it out of the field first; that Show clears the field, and must not destroy
      // the action while it runs.
      std::exchange(_closingAction, {})();
      return;
    }
    default:
      // Fully open there is no animation to call the layout, so it is done here on each update.
      ApplyResponsiveLayout();
  }
}

void NimboDefaultErrorDialog::OnDestroy() {
  ListenToOverlay(false);
  // The slot is cleared only when it names this dialog, so the end of another instance does not
  // drop the current one.
  if (DialogSlot* slot = Singletons::Find<DialogSlot>(); slot && slot->Current.Get() == this) slot->Current = {};
}

void NimboDefaultErrorDialog::ListenToOverlay(bool listen) {
  // Removing first means that a Show while the dialog is visible does not subscribe it twice and
  // draw it twice a frame.
  DeveloperGui::Get().Draw.RemoveOwnedBy(this);
  if (listen) DeveloperGui::Get().Draw.Add(this, &NimboDefaultErrorDialog::DrawOverlay);
}

// The ImGui drawing of the dialog. It has no fade or slide: it stands at full opacity from Show
// until the closing fade is over. ImGui's y runs down, so positions here are added to the top left
// corner. It reads the panel's labels and so needs the panel built, which holds whenever the
// dialog is visible.
void NimboDefaultErrorDialog::DrawOverlay() {
  const Vec2 screen = Screen::Get().Size();
  const Metrics metrics = Metrics::For(screen);
  const float s = metrics.Scale;
  // Whole font sizes only: at scale 1.22 a size of 20 becomes 24.4 and is drawn at 24.
  const auto fontSize = [s](float size) { return std::nearbyint(size * s); };
  const float padding = 34 * s;
  const float width = metrics.OverlayWidth;
  const float inner = width - 2 * padding;
  ImFont* font = ImGui::GetFont();
  const std::string title = _title->Text();
  const std::string message = _message->Text();
  const std::string confirm = _confirmLabel->Text();
  const auto measure = [&](const std::string& text, float size) {
    return font->CalcTextSizeA(size, FLT_MAX, inner, text.c_str()).y;
  };
  const float titleHeight = std::max(34.0f, measure(title, fontSize(28)));
  const float messageHeight = std::max(48.0f, measure(message, fontSize(20)));
  // The parts in the order they are drawn below; a gap changed here must be changed there too. At
  // scale 1 with the least text heights they add up to 299, which a 720 high screen raises to 360.
  const float wanted =
      2 * padding + 18 * s + 12 * s + titleHeight + 16 * s + messageHeight + 24 * s + 1 + 22 * s + 56 * s;
  const float height =
      std::clamp(wanted, metrics.MinHeight, std::max(metrics.MinHeight, screen.y - 2 * metrics.Margin));
  const ImVec2 corner{(screen.x - width) / 2, (screen.y - height) / 2};

  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen.x, screen.y});
  // Asked for on every draw, so that this full-screen window stays in front of other ImGui windows
  // and receives their presses.
  ImGui::SetNextWindowFocus();
  constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoNav;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  if (ImGui::Begin("##NimboDefaultErrorDialog", nullptr, Flags)) {
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled({0, 0}, {screen.x, screen.y}, ToImGui(Backdrop));
    const ImVec2 far{corner.x + width, corner.y + height};
    const float rounding = 20 * s;
    draw->AddRectFilled({corner.x, corner.y + 12}, {far.x, far.y + 12}, ToImGui(Color::Black().WithAlpha(0.08f)),
                        rounding);
    draw->AddRectFilled(corner, far, ToImGui(Paper), rounding);
    draw->AddRect(corner, far, ToImGui(Line), rounding);
    // The accent bar along the top edge, where the rounded corners leave room for it.
    const float inset = CornerInset(rounding, 2);
    // Whole widths for the first two parts; the last runs to the inset and takes the remainder. A
    // width of 900 at scale 1 gives 290, 290 and about 292.5.
    const float third = std::floor((width - 2 * inset) / 3);
    const float left = corner.x + inset;
    draw->AddRectFilled({left, corner.y}, {left + third, corner.y + 2}, ToImGui(Blue));
    draw->AddRectFilled({left + third, corner.y}, {left + 2 * third, corner.y + 2}, ToImGui(Teal));
    draw->AddRectFilled({left + 2 * third, corner.y}, {far.x - inset, corner.y + 2}, ToImGui(Violet));

    const float textLeft = corner.x + padding;
    const float top = corner.y + padding;
    // A string_view carries no promise of a closing zero, hence the explicit end pointer.
    draw->AddText(font, fontSize(12), {textLeft, top}, ToImGui(Muted), Eyebrow.data(), Eyebrow.data() + Eyebrow.size());
    const float titleTop = top + 30 * s;
    draw->AddText(font, fontSize(28), {textLeft, titleTop}, ToImGui(Ink), title.c_str(), nullptr, inner);
    // Drawn a second time slightly to the right, which thickens the strokes to look bold. The
    // button's label does the same.
    draw->AddText(font, fontSize(28), {textLeft + 0.6f, titleTop}, ToImGui(Ink), title.c_str(), nullptr, inner);
    draw->AddText(font, fontSize(20), {textLeft, titleTop + titleHeight + 16 * s}, ToImGui(Muted), message.c_str(),
                  nullptr, inner);

    // Placed up from the bottom edge, as in the panel, so spare height again falls above the
    // divider.
    const ImVec2 buttonCorner{textLeft, far.y - padding - 56 * s};
    draw->AddRectFilled({textLeft, buttonCorner.y - 22 * s - 1}, {textLeft + inner, buttonCorner.y - 22 * s},
                        ToImGui(Line));
    ImGui::SetCursorScreenPos(buttonCorner);
    // The button goes before its rectangle because the hover and active states asked for next
    // belong to the last item submitted. It draws nothing itself, so the colour can follow the
    // state in the same frame.
    const bool pressed = ImGui::InvisibleButton("##NimboConfirm", {inner, 56 * s});
    const bool lit = ImGui::IsItemHovered() || ImGui::IsItemActive();
    draw->AddRectFilled(buttonCorner, {textLeft + inner, buttonCorner.y + 56 * s}, ToImGui(lit ? InkSoft : Dark), 24);
    const ImVec2 textSize = font->CalcTextSizeA(fontSize(17), FLT_MAX, 0, confirm.c_str());
    const ImVec2 textCorner{textLeft + (inner - textSize.x) / 2, buttonCorner.y + (56 * s - textSize.y) / 2};
    draw->AddText(font, fontSize(17), textCorner, ToImGui(Color::White()), confirm.c_str());
    draw->AddText(font, fontSize(17), {textCorner.x + 0.5f, textCorner.y}, ToImGui(Color::White()), confirm.c_str());
    // Only starts the closing, so the rest of this frame's drawing can finish as usual.
    if (pressed) BeginClose();
  }
  // ImGui wants End after every Begin, even one that returned false, and the two pushed style
  // values must be popped on both paths.
  ImGui::End();
  ImGui::PopStyleVar(2);
}

}  // namespace sprout
