#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace sprout {

class FrameBatches;

// The keys that the developer GUI's widgets answer to.
enum class GuiKey {
  Tab,
  Left,
  Right,
  Up,
  Down,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  Backspace,
  Space,
  Enter,
  Escape,
  A,
  C,
  V,
  X,
  Y,
  Z,
  Control,
  Shift,
  Alt,
};

// Dear ImGui, drawn above everything. Its coordinates are canvas units from the top left of the screen. Until Draw has
// a listener it has no context and no font, and costs nothing.
class DeveloperGui : public Object {
 public:
  static constexpr float FontSize = 36;

  static DeveloperGui& Get();
  DeveloperGui();
  ~DeveloperGui() override;

  // Raised in every frame's LateUpdate stage, and the only place for calls to ImGui. Listen only while there is
  // something to show.
  Signal<> Draw;

  // Gives the bytes of a font file with Chinese glyphs, and is called when the GUI is first shown. Without one there
  // is only a small Latin font.
  void SetFontSource(std::function<std::string()> source);

  // What the player does; ignored while nothing is shown. Buttons are 0 left, 1 right and 2 middle.
  void MovePointer(Vec2 screenPoint);
  void SetButton(int button, bool down);
  void Scroll(Vec2 notches);
  void SetKey(GuiKey key, bool down);
  void Type(std::string_view text);

  // Whether the game should leave these to the GUI. The first is right straight after MovePointer.
  bool WantsPointer() const;
  bool WantsKeys() const;
  bool WantsText() const;

  // For the renderer.
  void AppendTo(FrameBatches& batches);

 private:
  struct Session;

  void RunFrame();

  std::function<std::string()> _fontSource;
  std::unique_ptr<Session> _session;
  bool _shown = false;
};

}  // namespace sprout
