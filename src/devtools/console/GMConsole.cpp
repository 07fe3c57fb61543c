/*
 * Draws a command console along the bottom of the screen with ImGui and runs the lines typed into
 * it. Control+G shows and hides it through Update; while it is visible, DrawGui runs in each
 * DeveloperGui pass, takes the special keys first, then lays out the log, the input line and the
 * buttons. A submitted line goes through SubmitInput and Execute to a handler in a process-wide
 * registry, and the answer comes back as a log entry. The log position and the input text are
 * changed by request: methods set _scrollPos or _inputReplaced, and the next drawing carries the
 * change into ImGui.
 */
#include "devtools/console/GMConsole.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include <imgui.h>
#include <imgui_internal.h>

#include "devtools/console/GMCommands.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DeveloperGui.h"
#include "engine/text/RichText.h"

namespace sprout {
namespace {

constexpr Color EchoTint{0.6f, 0.9f, 1, 1};
constexpr Color UnknownTint{1, 0.92156863f, 0.015686275f, 1};
constexpr Color AnswerTint{1, 1, 1, 1};
constexpr Color FailureTint{1, 0, 0, 1};
// In pixels, as EntryGap and Margin are; each is multiplied by UnitsPerPixel where it is used.
constexpr float PageStep = 150;
constexpr float MillimetresPerInch = 25.4f;
constexpr float AutoFontMillimetres = 3.5f;
constexpr float UnknownDpi = 96;
constexpr int SmallestAutoFont = 16;
constexpr int LargestAutoFont = 40;
constexpr float EntryGap = 2;
constexpr float Margin = 8;

// One registry serves every console object, so the commands outlast the console that registered
// them. Handlers and Descriptions are filled together and hold the same keywords.
struct Registry {
  OrderedMap<std::string, CommandHandler> Handlers;
  OrderedMap<std::string, std::string> Descriptions;
  bool Registered = false;
  GMConsole* Instance = nullptr;
};

Registry& TheRegistry() {
  // Built on first use, so it is ready even for a caller that runs during static initialisation.
  static Registry registry;
  return registry;
}

ImU32 ToImGui(Color color) {
  return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

// Whether the key went down in this frame; the input line will not see it.
bool TakeKey(ImGuiKey key) {
  ImGuiIO& io = ImGui::GetIO();
  const int index = io.KeyMap[key];
  // KeyMap holds a negative index for a key that the backend has not mapped.
  if (index < 0 || !ImGui::IsKeyPressed(index)) return false;
  // Puts the key back to the state of one that is up. Without this the input line would act on the
  // same press, and AnyKeyPressed would count it as typing.
  io.KeysDown[index] = false;
  io.KeysDownDuration[index] = -1;
  io.KeysDownDurationPrev[index] = -1;
  return true;
}

bool AnyKeyPressed() {
  const ImGuiIO& io = ImGui::GetIO();
  // ImGui gives a duration of exactly 0 to a key in the frame it goes down. The character queue
  // adds text that arrives without a mapped key.
  return std::ranges::any_of(io.KeysDownDuration, [](float duration) { return duration == 0; }) ||
         !io.InputQueueCharacters.empty();
}

// Floats equal but for rounding.
bool RoughlyEqual(float left, float right) {
  // The tolerance grows with the larger value: near 0.8 it is about 8e-7. The tiny floor lets two
  // zeros pass, since 0 < 0 would fail the strict comparison below.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(left), std::abs(right)), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(left - right) < tolerance;
}

// What a command's exception says; one that is no std::exception says only that it is not.
std::string ExceptionMessage(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

bool ControlGWentDown() {
  const Input& input = Input::Get();
  if (!input.IsKeyDown(Key::Control)) return false;
  // Asks for the chord with every combination of Shift and Alt, so holding either does not stop
  // Control+G from working.
  for (const bool shift : {false, true}) {
    for (const bool alt : {false, true}) {
      if (input.WasPressed({.Code = Key('g'), .Control = true, .Shift = shift, .Alt = alt})) return true;
    }
  }
  return false;
}

}  // namespace

// Keywords are stored in lower case, and Execute lowers the typed word to match, so "HELP" finds
// "help".
GMCommandAttribute::GMCommandAttribute(std::string_view keyword, std::string description, CommandHandler handler)
    : Keyword(ToLowerAscii(keyword)), Description(std::move(description)), Handler(std::move(handler)) {}

// The registry.

GMConsole* GMConsole::Instance() {
  return TheRegistry().Instance;
}

void GMConsole::EnsureRegistered() {
  // The flag is set before registering, so a second console, or a call made during registration,
  // does not register the built-in commands again.
  if (std::exchange(TheRegistry().Registered, true)) return;
  RegisterCommandsFrom<GMCommands>();
}

void GMConsole::RegisterCommands(std::span<const GMCommandAttribute> commands) {
  for (const GMCommandAttribute& command : commands) {
    // A keyword registered twice keeps the later handler and description.
    TheRegistry().Handlers[command.Keyword] = command.Handler;
    TheRegistry().Descriptions[command.Keyword] = command.Description;
  }
}

const OrderedMap<std::string, std::string>& GMConsole::_GetDescriptions() {
  return TheRegistry().Descriptions;
}

bool GMConsole::HasCommand(std::string_view keyword) {
  // Looks the keyword up as given; unlike Execute it does not lower the case, so callers pass it
  // in lower case.
  return TheRegistry().Handlers.contains(keyword);
}

// Life.

void GMConsole::Awake() {
  // The first console wins. A later one destroys its own node and never becomes the instance,
  // which is why Update and OnDestroy check for that first.
  if (TheRegistry().Instance && TheRegistry().Instance != this) {
    GetNode().Destroy();
    return;
  }
  TheRegistry().Instance = this;
  GetNode().KeepAcrossScenes();
  EnsureRegistered();
}

void GMConsole::OnEnable() {
  // A console that was disabled while visible starts drawing again here. _listening keeps DrawGui
  // from being added twice, which would draw the panel twice in a pass.
  if (_visible && !_listening) {
    DeveloperGui::Get().Draw.Add(this, &GMConsole::DrawGui);
    _listening = true;
  }
}

void GMConsole::OnDisable() {
  DeveloperGui::Get().Draw.RemoveOwnedBy(this);
  _listening = false;
}

void GMConsole::OnDestroy() {
  // A duplicate being destroyed must neither clear the live console's registration nor give input
  // back to the game.
  if (TheRegistry().Instance != this) return;
  TheRegistry().Instance = nullptr;
  if (_visible) SetGameInput(true);
}

void GMConsole::Update() {
  if (TheRegistry().Instance != this) return;
  if (!_visible) {
    if (ControlGWentDown()) Show();
    return;
  }
  // Control+G closes the panel, but not in the frame that opened it.
  if (_shownFrame != Time::Frame() && ControlGWentDown()) {
    Hide();
    return;
  }
  // Execute, history, completion, paging and typing each restart this delay through Touch.
  if (_autoHideEnabled && Time::Unscaled() - _lastInteractTime > _autoHideDelay) Hide();
}

void GMConsole::Show() {
  // Must return early when already visible: a second SetGameInput(false) would record the input as
  // disabled, and Hide would then restore that.
  if (_visible) return;
  _visible = true;
  _shownFrame = Time::Frame();
  Touch();
  _needFocus = true;
  _historyIndex = -1;
  SetGameInput(false);
  if (IsActiveAndEnabled() && !_listening) {
    DeveloperGui::Get().Draw.Add(this, &GMConsole::DrawGui);
    _listening = true;
  }
}

void GMConsole::Hide() {
  if (!_visible) return;
  _visible = false;
  SetGameInput(true);
  DeveloperGui::Get().Draw.RemoveOwnedBy(this);
  _listening = false;
}

// Remembers whether input was enabled before the console took it, and restores that state instead
// of simply enabling it. Restoring consumes the memory, so a second call with true does nothing.
void GMConsole::SetGameInput(bool enabled) {
  Input& input = Input::Get();
  if (!enabled) {
    _eventSystemWasEnabled = input.IsEnabled();
    input.SetEnabled(false);
  } else if (_eventSystemWasEnabled) {
    input.SetEnabled(*std::exchange(_eventSystemWasEnabled, std::nullopt));
  }
}

void GMConsole::Touch() {
  _lastInteractTime = Time::Unscaled();
}

// Running lines.

std::optional<std::string> GMConsole::Execute(std::string_view commandLine) {
  Touch();
  if (IsBlank(commandLine)) return std::nullopt;
  AppendLog(fmt::format("> {}", commandLine), EchoTint);
  std::vector<std::string> words = Split(Trim(commandLine), ' ', EmptyPieces::Drop);
  const std::string keyword = ToLowerAscii(words.front());
  const std::vector<std::string> args(words.begin() + 1, words.end());
  const auto found = TheRegistry().Handlers.find(keyword);
  if (found == TheRegistry().Handlers.end()) {
    std::string answer = fmt::format("未知命令: {}，输入 help 查看可用命令", keyword);
    AppendLog(answer, UnknownTint);
    return answer;
  }
  // The handler may outlive a re-registration of its keyword while it runs.
  const CommandHandler handler = found->second;
  try {
    std::string answer = handler(args);
    if (!answer.empty()) AppendLog(answer, AnswerTint);
    return answer;
  } catch (...) {
    Log::Exception(fmt::format("the console's command {}", keyword), std::current_exception());
    std::string answer = fmt::format("命令执行异常: {}", ExceptionMessage(std::current_exception()));
    AppendLog(answer, FailureTint);
    return answer;
  }
}

void GMConsole::SubmitInput() {
  const std::string line(Trim(_inputText));
  if (!line.empty()) {
    // Recorded before running, so a line that is unknown or throws can still be recalled with the
    // up arrow.
    PushHistory(line);
    Execute(line);
  }
  // Comes after Execute, so any text a command puts into the input line is cleared as well.
  ReplaceInput("");
  _historyStash.clear();
  _historyIndex = -1;
  Touch();
  _needFocus = true;
}

void GMConsole::AppendLog(std::string text, Color color) {
  _logs.push_back({std::move(text), color});
  const size_t most = size_t(std::max(_maxLogLines, 0));
  // Drops the oldest entries: with a limit of 3, a fourth entry removes the first. A limit of 0 or
  // below keeps none.
  if (_logs.size() > most) _logs.erase(_logs.begin(), _logs.end() - ptrdiff_t(most));
  // The largest float is the mark by which DrawLog recognises a request to scroll to the end.
  _scrollPos.y = std::numeric_limits<float>::max();
}

void GMConsole::_ClearLogs() {
  _logs.clear();
}

// History.

void GMConsole::PushHistory(std::string_view line) {
  if (IsBlank(line)) return;
  // Only a repeat of the newest line is dropped; the same line further back stays and is added
  // again.
  if (!_history.empty() && _history.back() == line) return;
  _history.emplace_back(line);
  const size_t most = size_t(std::max(_maxHistoryCount, 0));
  if (_history.size() > most) _history.erase(_history.begin(), _history.end() - ptrdiff_t(most));
}

// An index of -1 means that no history is being browsed, and the first step back stashes the
// unfinished line. With "a" and "b" in the history and "c" typed, going back shows "b", then "a",
// and stays there; going forward shows "b", then the stashed "c".
void GMConsole::HistoryPrev() {
  if (_history.empty()) return;
  if (_historyIndex < 0) {
    _historyStash = _inputText;
    _historyIndex = int(_history.size()) - 1;
  } else {
    _historyIndex = std::max(_historyIndex - 1, 0);
  }
  ReplaceInput(_history[size_t(_historyIndex)]);
  Touch();
}

void GMConsole::HistoryNext() {
  if (_historyIndex < 0) return;
  if (_historyIndex < int(_history.size()) - 1) {
    ++_historyIndex;
    ReplaceInput(_history[size_t(_historyIndex)]);
  } else {
    ReplaceInput(_historyStash);
    _historyIndex = -1;
  }
  Touch();
}

// Completion.

void GMConsole::HandleTabComplete() {
  Touch();
  const std::string text(TrimStart(_inputText));
  if (Contains(text, " ")) return;
  // A cycle continues only while the line still holds the typed prefix or the candidate last
  // inserted. Any other text starts a new search.
  const bool cycleFollows =
      _tabIndex >= 0 &&
      (text == _tabPrefix || (size_t(_tabIndex) < _tabCandidates.size() && text == _tabCandidates[size_t(_tabIndex)]));
  if (!cycleFollows) {
    _tabPrefix = text;
    _tabCandidates.clear();
    for (const auto& [keyword, description] : TheRegistry().Handlers) {
      if (text.empty() || StartsWithIgnoreCase(keyword, text)) _tabCandidates.push_back(keyword);
    }
    std::ranges::sort(_tabCandidates);
    _tabIndex = -1;
    if (text.empty()) {
      if (!_tabCandidates.empty()) {
        AppendLog(fmt::format("<color=#88DDFF>可用命令:</color> {}", Join(_tabCandidates, "  ")), AnswerTint);
      }
      // The index stays at -1, so the next Tab searches afresh instead of stepping through the
      // whole list.
      return;
    }
  }
  if (_tabCandidates.empty()) return;
  if (_tabCandidates.size() == 1) {
    // The added space readies the line for arguments and also keeps a further Tab from completing
    // again.
    ReplaceInput(_tabCandidates.front() + " ");
    ResetTabComplete();
    return;
  }
  _tabIndex = (_tabIndex + 1) % int(_tabCandidates.size());
  ReplaceInput(_tabCandidates[size_t(_tabIndex)]);
  // The matches are logged when the cycle starts and each time it wraps to the first, not on every
  // Tab.
  if (_tabIndex != 0) return;
  std::string line = "<color=#88DDFF>匹配:</color> ";
  for (size_t index = 0; index < _tabCandidates.size(); ++index) {
    const std::string& candidate = _tabCandidates[index];
    line += int(index) == _tabIndex ? fmt::format("<color=#FFDD44>[{}]</color>", candidate) : candidate;
    line += "  ";
  }
  AppendLog(std::move(line), AnswerTint);
}

void GMConsole::ResetTabComplete() {
  _tabIndex = -1;
  _tabPrefix.clear();
  _tabCandidates.clear();
}

void GMConsole::SetInputText(std::string text) {
  ReplaceInput(std::move(text));
}

void GMConsole::ReplaceInput(std::string text) {
  _inputText = std::move(text);
  // While the input line is active ImGui edits its own copy, so the new text alone would be
  // overwritten. The flag has InputCallback carry it over.
  _inputReplaced = true;
}

// Styles.

void GMConsole::RebuildStyles(int fontSize) {
  _fontSizeOverride = fontSize;
  _stylesInited = false;
}

int GMConsole::CalcAutoFontSize(float dpi) {
  // Aims at a fixed physical height: 160 dpi gives 160 * 3.5 / 25.4 = 22.05, so 22. At 96 dpi the
  // 13 is raised to 16, and at 326 dpi the 45 is cut to 40.
  const float size = (dpi > 0 ? dpi : UnknownDpi) * AutoFontMillimetres / MillimetresPerInch;
  return std::clamp(int(std::nearbyint(size)), SmallestAutoFont, LargestAutoFont);
}

int GMConsole::FontSize() const {
  if (_fontSizeOverride >= 1) return _fontSizeOverride;
  if (_defaultFontSize >= 1) return _defaultFontSize;
  return CalcAutoFontSize(Screen::Get().Dpi());
}

float GMConsole::UnitsPerPixel() const {
  const float perUnit = Screen::Get().PixelsPerUnit();
  return perUnit > 0 ? 1 / perUnit : 1;
}

void GMConsole::BuildStyles() {
  const float size = float(FontSize());
  _logFontUnits = size * UnitsPerPixel();
  _inputFontUnits = (size + 2) * UnitsPerPixel();
  _boxColor = Color::Black().WithAlpha(_panelAlpha);
  _lastAppliedAlpha = _panelAlpha;
  _stylesInited = true;
  // Every line changes its height, so the view goes back to the newest.
  _scrollPos.y = std::numeric_limits<float>::max();
}

// Follows changes of _panelAlpha on its own, because BuildStyles would also throw the log back to
// its end.
void GMConsole::ApplyBgAlpha() {
  if (RoughlyEqual(_panelAlpha, _lastAppliedAlpha)) return;
  _boxColor = Color::Black().WithAlpha(_panelAlpha);
  _lastAppliedAlpha = _panelAlpha;
}

std::vector<GMConsole::ColorRun> GMConsole::ParseColorTags(std::string_view text) {
  std::vector<ColorRun> runs;
  char utf8[5];
  for (const StyledCharacter& character : ParseText(text, Markup::Rich, 1)) {
    if (character.Code == PictureCharacter) continue;
    // Neighbouring characters of one tint share a run. A run without a tint takes the entry's own
    // colour in DrawEntry.
    if (runs.empty() || runs.back().Tint != character.Tint) runs.push_back({"", character.Tint});
    runs.back().Text += ImTextCharToUtf8(utf8, unsigned(character.Code));
  }
  return runs;
}

// The panel.

void GMConsole::DrawGui() {
  if (!_visible) return;
  if (!_stylesInited) BuildStyles();
  ApplyBgAlpha();
  // Keys are taken before the input line is drawn, or ImGui would handle Tab, Enter and the arrows
  // itself. Nothing has begun yet, so returning here leaves no window open.
  if (HandleKeys()) return;

  const float unit = UnitsPerPixel();
  const Vec2 screen = Screen::Get().Size();
  const float width = screen.x;
  const float height = screen.y;
  const float panel = height * std::clamp(_panelHeightRatio, 0.15f, 0.8f);
  const float top = height - panel;
  const float button = std::max(_inputFontUnits * 1.8f, 36 * unit);
  const float margin = Margin * unit;

  ImGui::SetNextWindowPos({0, top});
  ImGui::SetNextWindowSize({width, panel});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(_boxColor));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                     ImGuiWindowFlags_NoBringToFrontOnFocus;
  ImGui::Begin("##GMConsole", nullptr, Flags);
  // Begin has already read these styles; popping them now keeps them from reaching the log's child
  // window and the widgets.
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(_inputFontUnits / DeveloperGui::FontSize);

  ImGui::SetCursorPos({width - button - margin, margin});
  if (ImGui::Button("×", {button, button})) {
    // Begin needs its End on this early way out too.
    ImGui::End();
    Hide();
    return;
  }

  ImGui::SetCursorPos({margin, margin});
  DrawLog(width - button - 3 * margin, panel - button - 3 * margin);

  ImGui::SetCursorPos({margin, panel - button - margin});
  // The widths leave one margin between neighbours. With a width of 1000, buttons of 40 and
  // margins of 8, the line spans 8 to 904 and the send button 912 to 992.
  DrawInputLine(width - 2 * button - 3 * margin, button);

  ImGui::SetCursorPos({width - 2 * button - margin, panel - button - margin});
  if (ImGui::Button("发送", {2 * button, button})) SubmitInput();
  ImGui::End();
}

// Returns true only when Escape has closed the panel, which tells DrawGui to stop. The other keys
// act and let drawing go on.
bool GMConsole::HandleKeys() {
  if (TakeKey(ImGuiKey_Escape)) {
    Hide();
    return true;
  }
  bool handled = false;
  if (TakeKey(ImGuiKey_Tab)) {
    HandleTabComplete();
    handled = true;
  }
  if (TakeKey(ImGuiKey_Enter)) {
    SubmitInput();
    handled = true;
  }
  if (TakeKey(ImGuiKey_UpArrow)) {
    HistoryPrev();
    handled = true;
  }
  if (TakeKey(ImGuiKey_DownArrow)) {
    HistoryNext();
    handled = true;
  }
  if (TakeKey(ImGuiKey_PageUp)) {
    // Pages from the position last read back, which includes scrolling by wheel or scroll bar. It
    // is -1 just after a jump to the end, hence the inner limit of 0.
    _scrollPos.y = std::max(std::max(_readScrollY, 0.0f) - PageStep * UnitsPerPixel(), 0.0f);
    Touch();
    handled = true;
  }
  if (TakeKey(ImGuiKey_PageDown)) {
    _scrollPos.y = std::max(_readScrollY, 0.0f) + PageStep * UnitsPerPixel();
    Touch();
    handled = true;
  }
  if (!handled && AnyKeyPressed()) {
    // Typing ends a completion cycle. The keys handled above do not, so Tab can continue it.
    ResetTabComplete();
    Touch();
  }
  return false;
}

void GMConsole::DrawLog(float width, float height) {
  // Room for the scroll bar.
  const float content = width - 20 * UnitsPerPixel();
  // The end of the log is known only once it has been laid out, so a scroll to it waits for that.
  const bool toEnd = _scrollPos.y == std::numeric_limits<float>::max();
  // Sets a position only when something other than ImGui changed it; otherwise the user's own
  // scrolling would be undone in each pass. The -1 leaves the horizontal position alone.
  if (!toEnd && _scrollPos.y != _readScrollY) ImGui::SetNextWindowScroll({-1, _scrollPos.y});
  ImGui::BeginChild("##GMConsoleLog", {width, height}, false, ImGuiWindowFlags_NoNav);
  ImGui::SetWindowFontScale(_logFontUnits / DeveloperGui::FontSize);
  float total = 0;
  for (const LogEntry& entry : _logs) {
    total += DrawEntry(entry, content, true) + EntryGap * UnitsPerPixel();
  }
  _logContentHeight = total;
  _readScrollY = ImGui::GetScrollY();
  if (toEnd) {
    // Read back where that led in the next pass.
    ImGui::SetScrollHereY(1);
    // With both equal, the next pass requests no position and only reads the one ImGui settled on.
    _scrollPos.y = _readScrollY = -1;
  } else {
    _scrollPos.y = _readScrollY;
  }
  ImGui::EndChild();
}

// Lays one entry out at `width`, character by character so that each keeps its colour, and draws it when asked.
float GMConsole::DrawEntry(const LogEntry& entry, float width, bool draw) {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const float scale = size / font->FontSize;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  ImDrawList* list = ImGui::GetWindowDrawList();
  float x = 0;
  float y = 0;
  char utf8[5];
  for (const ColorRun& run : ParseColorTags(entry.Text)) {
    // Untagged text is multiplied by white and so keeps the entry's colour.
    const Color tint = run.Tint.value_or(Color::White()) * entry.Color;
    const char* cursor = run.Text.data();
    const char* end = cursor + run.Text.size();
    while (cursor < end) {
      unsigned code = 0;
      const int length = ImTextCharFromUtf8(&code, cursor, end);
      if (length <= 0) break;
      cursor += length;
      if (code == '\n') {
        x = 0;
        y += size;
        continue;
      }
      // Advances are given at the font's own size and need scaling to the size drawn.
      const float advance = font->GetCharAdvance(ImWchar(code)) * scale;
      // Wraps before the character that would cross the edge: at a width of 100 and advances of
      // 30, the fourth starts a new line. The x > 0 test keeps a character wider than the line
      // from leaving an empty line before it.
      if (x > 0 && x + advance > width) {
        x = 0;
        y += size;
      }
      if (draw && code != ' ') {
        const char* glyph = ImTextCharToUtf8(utf8, code);
        list->AddText(font, size, {origin.x + x, origin.y + y}, ToImGui(tint), glyph, glyph + std::strlen(glyph));
      }
      x += advance;
    }
  }
  // Even an empty entry takes one line.
  const float height = y + size;
  // Text added to the draw list takes no layout space, so the dummy item reserves it and lets the
  // child window know how far it can scroll. The cursor is then set by hand to make the gap
  // exactly EntryGap.
  ImGui::Dummy({width, height});
  ImGui::SetCursorScreenPos({origin.x, origin.y + height + EntryGap * UnitsPerPixel()});
  return height;
}

void GMConsole::DrawInputLine(float width, float height) {
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32_WHITE);
  // Splits the spare height evenly above and below the text: a height of 40 with a font of 20 pads
  // by 10.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {Margin * UnitsPerPixel(), (height - ImGui::GetFontSize()) / 2});
  ImGui::SetNextItemWidth(width);
  // Focus is requested once, after opening or submitting; asking in every pass would keep taking
  // it from the other widgets.
  if (_needFocus) {
    ImGui::SetKeyboardFocusHere();
    _needFocus = false;
  }
  // ImGui wants room for its terminating zero in the buffer it edits.
  _inputText.reserve(_inputText.size() + 1);
  ImGui::InputText(fmt::format("##{}", INPUT_NAME).c_str(), _inputText.data(), _inputText.capacity() + 1,
                   ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackAlways, &GMConsole::InputCallback,
                   this);
  // ImGui writes straight into the buffer, so the string's length is brought back to the
  // terminating zero.
  _inputText.resize(std::strlen(_inputText.c_str()));
  // An idle line shows the text as it stands.
  if (!ImGui::IsItemActive()) _inputReplaced = false;
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
}

// Static, because ImGui takes a plain function; the console comes back through UserData.
int GMConsole::InputCallback(ImGuiInputTextCallbackData* data) {
  auto* console = static_cast<GMConsole*>(data->UserData);
  if (data->EventFlag == ImGuiInputTextFlags_CallbackResize) {
    console->_inputText.resize(size_t(data->BufTextLen));
    // Resizing may move the string's storage, so ImGui must be given the new address.
    data->Buf = console->_inputText.data();
  } else if (data->EventFlag == ImGuiInputTextFlags_CallbackAlways && console->_inputReplaced) {
    // The buffer is the text itself, which the deletion overwrites.
    const std::string replacement = console->_inputText;
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, replacement.data(), replacement.data() + replacement.size());
    // Puts the cursor after the new text with nothing selected, so typing continues from a
    // recalled or completed line.
    data->CursorPos = data->SelectionStart = data->SelectionEnd = data->BufTextLen;
    console->_inputReplaced = false;
  }
  return 0;
}

}  // namespace sprout
