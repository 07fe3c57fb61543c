/*
 * Queues what the host feeds as closures and applies them once a frame, when RunFrame is called in
 * the Input stage. RunFrame first clears the one-frame flags and strokes, then drops a focus whose
 * component is no longer active, then runs the queue in order. Pointer events go on to the router,
 * which finds the nodes and calls their handlers, while keys and text go to the component with the
 * keyboard focus. The developer GUI is told of moves, buttons, wheel, keys and text first, and may
 * keep presses, wheel turns and the keyboard from the game.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/render/DeveloperGui.h"
#include "engine/ui/graphics/GraphicQueries.h"

namespace sprout {
namespace {

// The keys that are passed on to the developer GUI. A key missing here, such as Key('b'), still
// counts for the game.
constexpr std::pair<Key, GuiKey> GuiKeys[] = {
    {Key::Tab, GuiKey::Tab},
    {Key::Left, GuiKey::Left},
    {Key::Right, GuiKey::Right},
    {Key::Up, GuiKey::Up},
    {Key::Down, GuiKey::Down},
    {Key::PageUp, GuiKey::PageUp},
    {Key::PageDown, GuiKey::PageDown},
    {Key::Home, GuiKey::Home},
    {Key::End, GuiKey::End},
    {Key::Insert, GuiKey::Insert},
    {Key::Delete, GuiKey::Delete},
    {Key::Backspace, GuiKey::Backspace},
    {Key::Space, GuiKey::Space},
    {Key::Enter, GuiKey::Enter},
    {Key::Escape, GuiKey::Escape},
    {Key('a'), GuiKey::A},
    {Key('c'), GuiKey::C},
    {Key('v'), GuiKey::V},
    {Key('x'), GuiKey::X},
    {Key('y'), GuiKey::Y},
    {Key('z'), GuiKey::Z},
    {Key::Control, GuiKey::Control},
    {Key::Shift, GuiKey::Shift},
    {Key::Alt, GuiKey::Alt},
};

}  // namespace

Input& Input::Get() {
  return Singletons::Get<Input>();
}

Input::Input() {
  FrameLoop::Get().On(FrameStage::Input).Add(this, &Input::RunFrame);
}

void Input::FeedPointerMove(Vec2 screenPoint) {
  _fed.push_back([this, screenPoint] { ApplyPointerMove(screenPoint); });
}

void Input::FeedPointerButton(bool down) {
  _fed.push_back([this, down] { ApplyPointerButton(down); });
}

void Input::FeedPointerCancel() {
  _fed.push_back([this] {
    // Cancel has to come before the button goes up: it clears the router's click target, so the
    // Release that follows finds nothing to click. WasPointerReleased still turns true if the
    // pointer was down.
    _router.Cancel();
    ApplyPointerButton(false);
  });
}

void Input::FeedWheel(Vec2 notches) {
  _fed.push_back([this, notches] {
    DeveloperGui::Get().Scroll(notches);
    if (PointerReachesGame()) _router.Turn(notches);
  });
}

void Input::FeedKey(Key key, bool down) {
  _fed.push_back([this, key, down] { ApplyKey(key, down); });
}

void Input::FeedText(std::string text) {
  _fed.push_back([this, text = std::move(text)] {
    DeveloperGui::Get().Type(text);
    if (KeyboardHandler* listener = Listener()) listener->OnText(text);
  });
}

void Input::FeedComposition(std::string text) {
  _fed.push_back([this, text = std::move(text)] {
    if (KeyboardHandler* listener = Listener()) listener->OnComposition(text);
  });
}

bool Input::WasPressed(KeyStroke stroke) const {
  return std::ranges::find(_strokes, stroke) != _strokes.end();
}

void Input::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled) return;
  // With this cleared, the button going up later is dropped by ApplyPointerButton and is not
  // reported as a release. Held keys are left as they are.
  _pointerDown = false;
  _router.Cancel();
  SetKeyboardFocus(nullptr);
}

void Input::SetKeyboardFocus(Ref<Component> handler) {
  if (handler == _keyboardFocus) return;
  // The new focus is in place before the former holder hears of its loss, so a handler that asks
  // for the focus, or sets it again, works on the new state.
  const Ref<Component> former = std::exchange(_keyboardFocus, handler);
  if (auto* listener = dynamic_cast<KeyboardHandler*>(former.Get())) listener->OnKeyboardFocusLost();
}

bool Input::WantsText() const {
  return _keyboardFocus || DeveloperGui::Get().WantsText();
}

void Input::RunFrame() {
  _pointerPressed = false;
  _pointerReleased = false;
  _strokes.clear();
  if (_keyboardFocus && !_keyboardFocus->IsActiveAndEnabled()) SetKeyboardFocus(nullptr);
  if (_fed.empty()) return;
  // The queue is emptied before it runs. What a handler feeds meanwhile lands in the new queue and
  // waits for the next frame, and the loop's own vector does not change under it.
  for (const auto& event : std::exchange(_fed, {})) {
    Guarded("input", event);
  }
}

void Input::ApplyPointerMove(Vec2 screenPoint) {
  _position = screenPoint;
  DeveloperGui::Get().MovePointer(screenPoint);
  if (_enabled) _router.Move(screenPoint);
}

void Input::ApplyPointerButton(bool down) {
  DeveloperGui::Get().SetButton(0, down);
  if (!down) {
    // Only a press that reached the game has a release. One that the developer GUI took never set
    // _pointerDown, so it ends here.
    if (!std::exchange(_pointerDown, false)) return;
    _pointerReleased = true;
    _router.Release();
    return;
  }
  if (!PointerReachesGame()) return;
  _pointerDown = true;
  _pointerPressed = true;
  // Done before the press is routed, so that a handler that takes the focus on being pressed keeps
  // it.
  if (_keyboardFocus) {
    const Ref<Graphic> hit = TopGraphicAt(_position);
    if (!hit || !hit->GetNode().IsWithin(_keyboardFocus->GetNode())) SetKeyboardFocus(nullptr);
  }
  // The router hears no moves while the input is off, and Press works at the router's own
  // position, so that is brought up to date first.
  _router.Move(_position);
  _router.Press();
}

void Input::ApplyKey(Key key, bool down) {
  for (const auto& [ours, theirs] : GuiKeys) {
    if (ours == key) DeveloperGui::Get().SetKey(theirs, down);
  }
  // Read before the new state is stored, or each press would look like a repeat. A repeat stays
  // out of _strokes but still reaches the listener, as a held backspace must.
  const bool repeated = IsKeyDown(key);
  _keysDown[size_t(key)] = down;
  if (!down) return;
  // Taken after the store, so a modifier counts itself: Control going down alone gives a stroke
  // with Code and Control both set.
  const KeyStroke stroke{key, IsKeyDown(Key::Control), IsKeyDown(Key::Shift), IsKeyDown(Key::Alt)};
  if (!repeated) _strokes.push_back(stroke);
  if (KeyboardHandler* listener = Listener()) listener->OnKey(stroke);
}

bool Input::PointerReachesGame() const {
  return _enabled && !DeveloperGui::Get().WantsPointer();
}

KeyboardHandler* Input::Listener() const {
  // The cast gives null both for no focus and for a component that is no KeyboardHandler.
  return DeveloperGui::Get().WantsKeys() ? nullptr : dynamic_cast<KeyboardHandler*>(_keyboardFocus.Get());
}

}  // namespace sprout
