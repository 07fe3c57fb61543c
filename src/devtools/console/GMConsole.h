#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"

struct ImGuiInputTextCallbackData;

namespace sprout {

// Runs one typed command: takes the words after the keyword, and answers with the text to log. An empty answer logs
// nothing.
using CommandArgs = std::span<const std::string>;
using CommandHandler = std::function<std::string(CommandArgs args)>;

// Declares one command of a command class. The keyword is kept in lower case; the description, by convention
// "summary | usage", is shown as it stands. One handler may be declared under several keywords.
struct GMCommandAttribute {
  GMCommandAttribute(std::string_view keyword, std::string description, CommandHandler handler);

  std::string Keyword;
  std::string Description;
  CommandHandler Handler;
};

// One line of the console's log: rich text with <color=…> tags, drawn in a tint.
struct LogEntry {
  std::string Text;
  sprout::Color Color = Color::White();
};

// The developers' command line, over the lower part of the screen in the developer GUI. Control+G opens it. While it
// is open the game hears no pointer, and every key goes to the console. There is one at a time: it lives across
// scenes, and a second copy destroys itself.
class GMConsole : public Component {
 public:
  static constexpr std::string_view INPUT_NAME = "GMConsoleInput";

  // Settings, with the ranges a layout may give them.
  bool _autoHideEnabled = false;
  float _autoHideDelay = 5;         // 1 to 60 seconds
  float _panelAlpha = 0.85f;        // 0 to 1
  float _panelHeightRatio = 0.35f;  // 0.15 to 0.8 of the screen's height
  int _defaultFontSize = 0;         // 0 to 64 pixels; 0 is automatic
  int _maxLogLines = 80;            // 20 to 500
  int _maxHistoryCount = 50;        // 10 to 200

  // The live console, or null.
  static GMConsole* Instance();

  // The command table, once for the process.
  static void EnsureRegistered();
  // Adds a command class's table, in its order. A keyword registered again replaces the former handler.
  template <class Commands>
  static void RegisterCommandsFrom() {
    RegisterCommands(Commands::Table());
  }
  static void RegisterCommands(std::span<const GMCommandAttribute> commands);
  // Keyword to description, in registration order.
  static const OrderedMap<std::string, std::string>& _GetDescriptions();
  static bool HasCommand(std::string_view keyword);

  // Runs one line as if typed, without adding it to the history. Gives what was logged as its answer; nothing for a
  // blank line.
  std::optional<std::string> Execute(std::string_view commandLine);

  void Show();
  void Hide();
  bool IsVisible() const { return _visible; }
  // 0 goes back to the automatic size.
  void RebuildStyles(int fontSize);
  void _ClearLogs();

  // What a developer sees, for tests.
  const std::vector<LogEntry>& Logs() const { return _logs; }
  const std::vector<std::string>& History() const { return _history; }
  const std::string& InputText() const { return _inputText; }
  void SetInputText(std::string text);
  int FontSize() const;
  Vec2 ScrollPosition() const { return _scrollPos; }

  // 3.5 mm in pixels at this many dots per inch (96 when not positive), from 16 to 40.
  static int CalcAutoFontSize(float dpi);
  // The text without its <color> tags, as runs of one colour each; the tint applies to runs without a tag.
  struct ColorRun {
    std::string Text;
    std::optional<sprout::Color> Tint;
  };
  static std::vector<ColorRun> ParseColorTags(std::string_view text);

  // The steps the keys take, for tests and the GUI alike.
  void HandleTabComplete();
  void SubmitInput();
  void HistoryPrev();
  void HistoryNext();
  void PushHistory(std::string_view line);
  void AppendLog(std::string text, Color color);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Update() override;
  void DrawGui();
  void BuildStyles();
  void ApplyBgAlpha();
  // True when the key was the console's.
  bool HandleKeys();
  void ResetTabComplete();
  void SetGameInput(bool enabled);
  void Touch();
  void ReplaceInput(std::string text);
  void DrawLog(float width, float height);
  float DrawEntry(const LogEntry& entry, float width, bool draw);
  void DrawInputLine(float width, float height);
  float UnitsPerPixel() const;
  static int InputCallback(ImGuiInputTextCallbackData* data);

  bool _visible = false;
  std::string _inputText;
  float _lastInteractTime = 0;
  bool _needFocus = false;
  bool _inputReplaced = false;
  std::optional<bool> _eventSystemWasEnabled;

  std::vector<LogEntry> _logs;
  Vec2 _scrollPos{0};
  float _logContentHeight = 0;

  std::vector<std::string> _history;
  int _historyIndex = -1;
  std::string _historyStash;

  std::vector<std::string> _tabCandidates;
  int _tabIndex = -1;
  std::string _tabPrefix;

  bool _stylesInited = false;
  // In canvas units.
  float _logFontUnits = 0;
  float _inputFontUnits = 0;
  Color _boxColor = Color::Black();
  // Where the log view stood in the last pass.
  float _readScrollY = 0;
  int64_t _shownFrame = -1;
  float _lastAppliedAlpha = -1;
  int _fontSizeOverride = 0;
  bool _listening = false;

  friend class GMCommands;

 public:
  FIELDS_DERIVED(GMConsole, Component, _autoHideEnabled, _autoHideDelay, _panelAlpha, _panelHeightRatio,
                 _defaultFontSize, _maxLogLines, _maxHistoryCount)
};

}  // namespace sprout
