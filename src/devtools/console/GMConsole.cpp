#include "devtools/console/GMConsole.h"

#include "devtools/console/GMCommands.h"
#include "engine/core/NotBuilt.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

struct Registry {
  OrderedMap<std::string, CommandHandler> Handlers;
  OrderedMap<std::string, std::string> Descriptions;
  bool Registered = false;
  GMConsole* Instance = nullptr;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

GMCommandAttribute::GMCommandAttribute(std::string_view keyword, std::string description, CommandHandler handler)
    : Keyword(ToLowerAscii(keyword)), Description(std::move(description)), Handler(std::move(handler)) {}

GMConsole* GMConsole::Instance() {
  return TheRegistry().Instance;
}

void GMConsole::EnsureRegistered() {
  if (std::exchange(TheRegistry().Registered, true)) return;
  RegisterCommandsFrom<GMCommands>();
}

void GMConsole::RegisterCommands(std::span<const GMCommandAttribute> commands) {
  for (const GMCommandAttribute& command : commands) {
    TheRegistry().Handlers[command.Keyword] = command.Handler;
    TheRegistry().Descriptions[command.Keyword] = command.Description;
  }
}

const OrderedMap<std::string, std::string>& GMConsole::_GetDescriptions() {
  return TheRegistry().Descriptions;
}

bool GMConsole::HasCommand(std::string_view keyword) {
  return TheRegistry().Handlers.contains(keyword);
}

std::optional<std::string> GMConsole::Execute(std::string_view /*commandLine*/) {
  NotBuilt();
  return {};
}

void GMConsole::Show() {
  NotBuilt();
}

void GMConsole::Hide() {
  NotBuilt();
}

void GMConsole::RebuildStyles(int fontSize) {
  _fontSizeOverride = fontSize;
  _stylesInited = false;
}

void GMConsole::_ClearLogs() {
  _logs.clear();
}

void GMConsole::SetInputText(std::string text) {
  _inputText = std::move(text);
}

int GMConsole::FontSize() const {
  NotBuilt();
  return 0;
}

int GMConsole::CalcAutoFontSize(float /*dpi*/) {
  NotBuilt();
  return 0;
}

std::vector<GMConsole::ColorRun> GMConsole::ParseColorTags(std::string_view /*text*/) {
  NotBuilt();
  return {};
}

void GMConsole::HandleTabComplete() {
  NotBuilt();
}

void GMConsole::SubmitInput() {
  NotBuilt();
}

void GMConsole::HistoryPrev() {
  NotBuilt();
}

void GMConsole::HistoryNext() {
  NotBuilt();
}

void GMConsole::PushHistory(std::string_view /*line*/) {
  NotBuilt();
}

void GMConsole::AppendLog(std::string /*text*/, Vec4 /*color*/) {
  NotBuilt();
}

void GMConsole::Awake() {}
void GMConsole::OnEnable() {}
void GMConsole::OnDisable() {}
void GMConsole::OnDestroy() {}
void GMConsole::Update() {}

}  // namespace sprout
