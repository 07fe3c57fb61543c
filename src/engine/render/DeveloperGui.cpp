/*
 * Runs ImGui within the engine's frame and turns its draw lists into engine batches. RunFrame, in
 * the LateUpdate stage, creates the session once Draw has a listener, feeds it the latched input,
 * lets the listeners build their windows and renders; AppendTo then converts the result. _shown
 * tells whether the latest RunFrame got that far, and input calls and queries check it first,
 * since without a session there is no ImGui context to use. The engine counts y upwards and ImGui
 * downwards, so y is flipped on the way in and out.
 */
#include "engine/render/DeveloperGui.h"

#include <array>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/render/FrameBatches.h"
#include "engine/render/Renderer.h"

namespace sprout {
namespace {

constexpr float StyleScale = 2;
// ImGui requires time to advance between frames, so a delta of 0 is raised to this.
constexpr float ShortestFrame = 1e-4f;
constexpr int ButtonCount = 3;
// Relies on Alt being the last GuiKey, as the key array is sized by it and indexed by key.
constexpr int KeyCount = int(GuiKey::Alt) + 1;

// Tells ImGui at which index of KeysDown to find each key it knows by name. Control, Shift and Alt
// are not here because FeedInput hands them over as flags.
constexpr std::pair<ImGuiKey, GuiKey> KeyMap[] = {
    {ImGuiKey_Tab, GuiKey::Tab},
    {ImGuiKey_LeftArrow, GuiKey::Left},
    {ImGuiKey_RightArrow, GuiKey::Right},
    {ImGuiKey_UpArrow, GuiKey::Up},
    {ImGuiKey_DownArrow, GuiKey::Down},
    {ImGuiKey_PageUp, GuiKey::PageUp},
    {ImGuiKey_PageDown, GuiKey::PageDown},
    {ImGuiKey_Home, GuiKey::Home},
    {ImGuiKey_End, GuiKey::End},
    {ImGuiKey_Insert, GuiKey::Insert},
    {ImGuiKey_Delete, GuiKey::Delete},
    {ImGuiKey_Backspace, GuiKey::Backspace},
    {ImGuiKey_Space, GuiKey::Space},
    {ImGuiKey_Enter, GuiKey::Enter},
    {ImGuiKey_Escape, GuiKey::Escape},
    {ImGuiKey_A, GuiKey::A},
    {ImGuiKey_C, GuiKey::C},
    {ImGuiKey_V, GuiKey::V},
    {ImGuiKey_X, GuiKey::X},
    {ImGuiKey_Y, GuiKey::Y},
    {ImGuiKey_Z, GuiKey::Z},
};

// A key or a button, whose press is seen even if it is over before the next frame.
class Latch {
 public:
  void Set(bool down) {
    _down = down;
    _pressed |= down;
  }
  // After a press and release between two frames, the first call returns true and the next false.
  // The exchange must stand first: behind a true _down it would be skipped, and the press would be
  // reported once more after the release.
  bool Take() { return std::exchange(_pressed, false) || _down; }

 private:
  bool _down = false;
  bool _pressed = false;
};

// ImGui counts y and v downwards.
Vertex ToVertex(const ImDrawVert& source) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(source.col);
  return {.Position = {source.pos.x, -source.pos.y},
          .Uv = {source.uv.x, 1 - source.uv.y},
          .Color = {color.x, color.y, color.z, color.w}};
}

}  // namespace

// The ImGui context and what belongs to it.
struct DeveloperGui::Session {
  explicit Session(std::string fontFile) : Context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without file names, ImGui writes neither settings nor a log to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Promises that VtxOffset is honoured, as Append does. ImGui may then put more vertices into
    // one list than a 16-bit index can reach.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [theirs, ours] : KeyMap) {
      io.KeyMap[theirs] = int(ours);
    }
    ImGui::GetStyle().ScaleAllSizes(StyleScale);
    BuildFont(*io.Fonts, std::move(fontFile));
  }
  ~Session() { ImGui::DestroyContext(Context); }

  void BuildFont(ImFontAtlas& atlas, std::string file) {
    ImFontConfig config;
    config.SizePixels = FontSize;
    config.OversampleH = 1;
    if (file.empty()) {
      atlas.AddFontDefault(&config);
    } else {
      // The bytes belong to this function's string, so the atlas must not free them.
      // ClearInputData below drops its references before the string goes.
      config.FontDataOwnedByAtlas = false;
      atlas.AddFontFromMemoryTTF(file.data(), int(file.size()), FontSize, &config, atlas.GetGlyphRangesChineseFull());
    }
    // Has to be set before Build, which would otherwise round the texture's height up to a power
    // of two.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    if (!atlas.Build()) {
      Log::Error("The developer GUI cannot read its font");
      // Removes the unreadable font, so that the second attempt builds only ImGui's built-in one.
      atlas.Clear();
      return BuildFont(atlas, "");
    }
    uint8_t* pixels = nullptr;
    glm::ivec2 size{0};
    atlas.GetTexDataAsAlpha8(&pixels, &size.x, &size.y);
    Font = std::make_shared<Texture>(size, TextureFormat::SingleChannel);
    Font->Write({0, 0, size.x, size.y}, {pixels, size_t(size.x) * size.y});
    // The pixels lie in the atlas's own memory and can be released only after the texture has been
    // written.
    atlas.ClearTexData();
    atlas.ClearInputData();
  }

  void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    for (int button = 0; button < ButtonCount; ++button) {
      io.MouseDown[button] = Buttons[button].Take();
    }
    for (int key = 0; key < KeyCount; ++key) {
      io.KeysDown[key] = Keys[key].Take();
    }
    io.KeyCtrl = io.KeysDown[int(GuiKey::Control)];
    io.KeyShift = io.KeysDown[int(GuiKey::Shift)];
    io.KeyAlt = io.KeysDown[int(GuiKey::Alt)];
  }

  void Append(const ImDrawList& list, const ImDrawCmd& command, FrameBatches& batches) {
    Scratch.Clear();
    Scratch.SetTexture(Font);
    for (unsigned index = 0; index < command.ElemCount; ++index) {
      // Indices count from the command's own first vertex: an offset of 70000 and an index of 5
      // mean vertex 70005.
      const int source = int(command.VtxOffset + list.IdxBuffer[int(command.IdxOffset + index)]);
      const int added = Scratch.AddVertex(ToVertex(list.VtxBuffer[source]));
      // Every index has added a vertex of its own, so each third one completes a triangle from the
      // last three.
      if (index % 3 == 2) Scratch.AddTriangle(added - 2, added - 1, added);
    }
    const ImVec4 clip = command.ClipRect;
    // Flipping y swaps top and bottom: a clip from 10 down to 30 becomes -30 to -10, so w supplies
    // the minimum.
    Placed.Place(Scratch, Mat4(1), {.Clip = Rect{{clip.x, -clip.w}, {clip.z, -clip.y}}});
    batches.Add(Scratch, Placed, {});
  }

  ImGuiContext* Context;
  std::shared_ptr<Texture> Font;
  std::array<Latch, ButtonCount> Buttons;
  std::array<Latch, KeyCount> Keys;
  Mesh Scratch;
  PlacedMesh Placed;
};

DeveloperGui& DeveloperGui::Get() {
  return Singletons::Get<DeveloperGui>();
}

DeveloperGui::DeveloperGui() {
  Renderer::Get();
  FrameLoop::Get().On(FrameStage::LateUpdate).Add(this, &DeveloperGui::RunFrame);
}

// Defined here because Session is a complete type only in this file.
DeveloperGui::~DeveloperGui() = default;

void DeveloperGui::SetFontSource(std::function<std::string()> source) {
  _fontSource = std::move(source);
}

void DeveloperGui::RunFrame() {
  // Cleared first, so that input and drawing stop as soon as a frame passes without listeners.
  const bool wasShown = std::exchange(_shown, false);
  if (!Draw.HasListeners()) {
    // The releases of whatever is still held will not be heard.
    if (wasShown) {
      _session->Buttons = {};
      _session->Keys = {};
    }
    return;
  }
  if (!_session) {
    std::string font;
    if (_fontSource) Guarded("loading the developer GUI's font", [&] { font = _fontSource(); });
    _session = std::make_unique<Session>(std::move(font));
  }
  // Set only once the session exists, because other methods use _session on the strength of this
  // flag.
  _shown = true;
  const Vec2 size = Screen::Get().Size();
  ImGui::GetIO().DisplaySize = {size.x, size.y};
  ImGui::GetIO().DeltaTime = std::max(Time::UnscaledDelta(), ShortestFrame);
  _session->FeedInput();
  ImGui::NewFrame();
  Draw.Emit();
  // A listener that threw has left its windows open, over which ImGui would abort.
  ImGui::ErrorCheckEndFrameRecover(nullptr);
  ImGui::Render();
}

void DeveloperGui::AppendTo(FrameBatches& batches) {
  const ImDrawData* data = _shown ? ImGui::GetDrawData() : nullptr;
  if (!data) return;
  const Vec2 size(data->DisplaySize.x, data->DisplaySize.y);
  // ToVertex puts the picture below the x axis. For a size of 800 by 600 the center is (400,
  // -300), so the view covers x from 0 to 800 and y from -600 to 0.
  batches.BeginGroup({.View = {.Center = size * Vec2(0.5f, -0.5f), .Size = size}, .IsDeveloperGui = true});
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      _session->Append(*list, command, batches);
    }
  }
}

void DeveloperGui::MovePointer(Vec2 screenPoint) {
  if (_shown) ImGui::GetIO().MousePos = {screenPoint.x, Screen::Get().Size().y - screenPoint.y};
}

void DeveloperGui::SetButton(int button, bool down) {
  if (_shown && button >= 0 && button < ButtonCount) _session->Buttons[button].Set(down);
}

void DeveloperGui::Scroll(Vec2 notches) {
  if (!_shown) return;
  // Added up, since several scroll events can arrive before the next frame; ImGui resets both at
  // the end of one.
  ImGui::GetIO().MouseWheelH += notches.x;
  ImGui::GetIO().MouseWheel += notches.y;
}

void DeveloperGui::SetKey(GuiKey key, bool down) {
  if (_shown) _session->Keys[size_t(key)].Set(down);
}

void DeveloperGui::Type(std::string_view text) {
  // The copy supplies the closing zero that ImGui needs and a string_view may lack.
  if (_shown) ImGui::GetIO().AddInputCharactersUTF8(std::string(text).c_str());
}

bool DeveloperGui::WantsPointer() const {
  if (!_shown) return false;
  const ImGuiContext& context = *_session->Context;
  // A drag stays with the side on which it began.
  if (ImGui::IsAnyMouseDown()) return context.IO.WantCaptureMouse;
  // That flag is worked out only in NewFrame, so with no button down the windows are tested
  // against the pointer's present position.
  const auto isUnderPointer = [&](const ImGuiWindow* window) {
    const bool takesPointer = window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
    return takesPointer && window->OuterRectClipped.Contains(context.IO.MousePos);
  };
  // While a popup is open, the pointer belongs to ImGui everywhere, so that a click outside can
  // close it.
  return !context.OpenPopupStack.empty() || std::ranges::any_of(context.Windows, isUnderPointer);
}

bool DeveloperGui::WantsKeys() const {
  return _shown && ImGui::GetIO().WantCaptureKeyboard;
}

bool DeveloperGui::WantsText() const {
  return _shown && ImGui::GetIO().WantTextInput;
}

}  // namespace sprout
