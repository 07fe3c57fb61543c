/*
 * Checks the story table line by line and then as a graph, while content is baked. The package
 * check decodes the table, collects the known speakers and hands both to a RowChecker, whose
 * messages become content errors. The first pass checks each line's fields and, on the way,
 * records the tagged lines where a story starts and the jumps that actions make. The later passes
 * follow those records and the NextID links to find endless chains and lines that nothing leads
 * to, so they must come after it.
 */
#include "bake/StoryChecks.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Package.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofTable.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "story/dialogue/CharacterTable.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryCMDKeywordExtension.h"
#include "story/dialogue/StoryExpressionParser.h"
#include "story/dialogue/StoryKeywordController.h"

namespace sprout {
namespace {

constexpr std::string_view Opener = "[@";
// Errors point at the CSV, not at the baked bytes that are read.
constexpr std::string_view TableSource = "content/tables/Config/Rof/RofStory.csv";
// A flow that finds its step changed under it never reaches its end.
const std::set<std::string, std::less<>> FlowStepKeys = {"InitStory_GreenStep", "InitStory_BlueStep",
                                                         "InitStory_RedStep"};

// Looks at the characters only and computes nothing: "3*(2+1)" is arithmetic, "Gold+1" is not, and
// neither is empty text.
bool IsArithmetic(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789 ()*+-./") == std::string_view::npos;
}

// An action may be registered under either of two full names, the built-in form or the game's own;
// one match is enough.
bool ActionExists(std::string_view name) {
  return StoryActionManager::FindAction(
             fmt::format("{}{}{}", StoryActionManager::BuiltInPrefix, name, StoryActionManager::BuiltInSuffix)) ||
         StoryActionManager::FindAction(fmt::format("Game.Story.Actions.{}", name));
}

// Good for a single Run: the starts and jumps pile up in members, and the messages are moved out
// at the end. The rows and the speaker test are held by reference and must outlive it.
class RowChecker {
 public:
  RowChecker(const std::vector<RofStoryRow>& rows, const std::function<bool(int)>& hasCharacter)
      : _rows(rows), _hasCharacter(hasCharacter) {
    // All ids are collected before any line is checked, because a line may lead to a later one.
    for (const RofStoryRow& row : rows)
      _ids.insert(row.ID);
    StoryCMDKeywordExtension::RegisterKeywords(&_keywords);
  }

  std::vector<std::string> Run() {
    std::map<std::string, int> tags;
    for (const RofStoryRow& row : _rows) {
      _row = &row;
      CheckLine(row);
      if (row.StoryTable.empty()) continue;
      // The first line with a tag owns it. A later line with the same tag is reported and is no
      // start, so it counts as reached only if another line leads to it.
      const auto [first, isNew] = tags.emplace(row.StoryTable, row.ID);
      if (isNew) {
        _starts.push_back(row.ID);
      } else {
        Fail(fmt::format("the tag \"{}\" starts story {} already, so it never starts this one", row.StoryTable,
                         first->second));
      }
    }
    CheckChains();
    CheckReach();
    return std::move(_messages);
  }

 private:
  // Needs _row to point at the line in question; each pass sets it before it checks a line.
  void Fail(const std::string& message) { _messages.push_back(fmt::format("story {}: {}", _row->ID, message)); }

  void CheckLine(const RofStoryRow& row) {
    if (row.StoryType < 0 || row.StoryType > 2)
      Fail(fmt::format("StoryType {} is none of 0, 1 and 2, and the story would stop there", row.StoryType));
    // -1 means that no line follows, and for CharacterID below that there is no speaker.
    if (row.NextID != -1 && !_ids.contains(row.NextID))
      Fail(fmt::format("NextID {} is no line of the table", row.NextID));
    if (row.CharacterID != -1 && !_hasCharacter(row.CharacterID))
      Fail(fmt::format("the speaker {} is not in the character table", row.CharacterID));
    CheckExpressions("Content", row.Content);
    CheckExpressions("MenuStr", row.MenuStr);
    CheckActions("TextAction", row.TextAction);
    CheckActions("CloseAction", row.CloseAction);
    CheckActions("MenuAction", row.MenuAction);
    CheckMenus(row);
  }

  // A value that a caller puts into the story's bag.
  static bool IsCallerValue(std::string_view name) {
    return std::ranges::find(ExpoEntryFlowService::StoryValueKeys, name) != ExpoEntryFlowService::StoryValueKeys.end();
  }

  // Every expression names a keyword, a caller's value, or is arithmetic; the player's name stays out of actions and
  // captions.
  void CheckExpressions(std::string_view field, std::string_view text, bool isAction = false) {
    // The search resumes one character on, so expressions nested in this one get their own turn.
    // The depth count finds the bracket that closes this one: in "[@A:[@B]]" it falls to 1 at
    // position 7 and to 0 at position 8.
    for (size_t start = text.find(Opener); start != std::string_view::npos; start = text.find(Opener, start + 1)) {
      size_t end = start;
      for (int depth = 0; end < text.size(); ++end) {
        if (text[end] == '[') ++depth;
        if (text[end] == ']' && --depth == 0) break;
      }
      if (end >= text.size()) {
        Fail(fmt::format("{} opens an expression that never closes", field));
        return;
      }
      // The innermost ones are checked on their own; here each stands for the number it gives.
      std::string inner(text.substr(start + Opener.size(), end - start - Opener.size()));
      for (size_t nested = inner.find(Opener); nested != std::string::npos; nested = inner.find(Opener)) {
        size_t close = inner.find(']', nested);
        if (close == std::string::npos) break;
        inner.replace(nested, close - nested + 1, "0");
      }
      if (inner.empty() || IsArithmetic(inner) || IsCallerValue(inner)) continue;
      std::optional<ActionParser> keyword;
      try {
        // The opener and the closing bracket were cut off above; the reader gets the text back in
        // brackets, as it would an action.
        keyword = ActionReader::ReadActionParser("[" + inner + "]");
      } catch (const std::exception& error) {
        Fail(fmt::format("{} has the expression [@{}], which cannot be read: {}", field, inner, error.what()));
        continue;
      }
      if (!keyword || !_keywords.ContainsKeyword(keyword->ActionName)) {
        Fail(fmt::format("{} has the expression [@{}], and there is no keyword \"{}\"", field, inner,
                         keyword ? keyword->ActionName : inner));
      } else if ((isAction || field == "MenuStr") && keyword->ActionName == StoryCMDKeywordExtension::PLAYER_NAME_KEY) {
        Fail(fmt::format("{} holds the player's name, which may be anything", field));
      }
    }
  }

  // Expressions are expanded when the line runs; for reading the actions, each stands for a number.
  static std::string WithoutExpressions(std::string text) {
    // "[Add:[@A:[@B]]]" becomes "[Add:0]": the outer expression runs from 5 to 13 and goes as a
    // whole, with the nested one. Text from an unclosed expression on is dropped; CheckExpressions
    // reports that case.
    for (size_t start = text.find(Opener); start != std::string::npos; start = text.find(Opener)) {
      size_t end = start;
      for (int depth = 0; end < text.size(); ++end) {
        if (text[end] == '[') ++depth;
        if (text[end] == ']' && --depth == 0) break;
      }
      if (end >= text.size()) return text.substr(0, start);
      text.replace(start, end - start + 1, "0");
    }
    return text;
  }

  std::vector<ActionParser> ReadActions(std::string_view field, const std::string& text) {
    // This must see the raw text, since the names inside expressions are gone once they are
    // replaced by numbers.
    CheckExpressions(field, text, true);
    try {
      return ActionReader::ReadActionParsers(WithoutExpressions(text));
    } catch (const std::exception& error) {
      Fail(fmt::format("{} cannot be read: {}", field, error.what()));
      return {};
    }
  }

  void CheckActions(std::string_view field, const std::string& text) {
    for (const ActionParser& action : ReadActions(field, text))
      CheckAction(field, action);
  }

  void CheckAction(std::string_view field, const ActionParser& action) {
    const std::string& name = action.ActionName;
    if (!ActionExists(name)) {
      Fail(fmt::format("{} names the action \"{}\", and there is none of that name", field, name));
      return;
    }
    if (name == "ToStory") {
      const int target = action.GetInt(0, -1);
      if (!_ids.contains(target)) {
        Fail(fmt::format("{} goes to story {}, which is no line of the table", field, action.GetString(0)));
      } else {
        // Recorded for CheckReach. Jumps in both branches of an IF arrive here too, as either may
        // run.
        _jumps[_row->ID].push_back(target);
      }
    } else if (name == "IF") {
      if (action.Count() < 3) Fail(fmt::format("{}: IF needs two actions and a value", field));
      // The limit of 2 keeps the index inside a shorter argument list. A branch is either an
      // action already parsed or plain text, which is put in brackets and read as one. CheckAction
      // calls itself, so an IF inside an IF is followed.
      for (int branch = 0; branch < std::min(action.Count(), 2); ++branch) {
        const ActionArgument& arg = action.ActionArgs[size_t(branch)];
        if (const ActionParser* nested = arg.GetIf<ActionParser>()) {
          CheckAction(field, *nested);
        } else if (const std::optional<ActionParser> named =
                       ActionReader::ReadActionParser("[" + arg.ToString() + "]")) {
          CheckAction(field, *named);
        }
      }
    } else if (name == "SetQuestVar" && FlowStepKeys.contains(action.GetString(0))) {
      Fail(fmt::format("{} writes {}, the step of a flow, which would then never end", field, action.GetString(0)));
    }
  }

  // A choice runs exactly one action, and is told from the others by its caption.
  void CheckMenus(const RofStoryRow& row) {
    std::vector<ActionParser> captions;
    try {
      captions = ActionReader::ReadActionParsers(WithoutExpressions(row.MenuStr), false);
    } catch (const std::exception& error) {
      Fail(fmt::format("MenuStr cannot be read: {}", error.what()));
      return;
    }
    std::set<std::string> seen;
    for (const ActionParser& caption : captions) {
      // The reader splits a caption at its colon into a name and an argument; joining them again
      // shows the author the whole caption.
      const std::string text =
          caption.ActionStrArg() ? caption.ActionName + ":" + *caption.ActionStrArg() : caption.ActionName;
      if (caption.ActionStrArg() || text.find("：") != std::string::npos)
        Fail(fmt::format("the choice \"{}\" holds a colon, which cuts its caption short", text));
      // Captions are compared after expressions became 0, so "Pay [@A]" and "Pay [@B]" both count
      // as "Pay 0" and are reported as the same.
      if (!seen.insert(text).second) Fail(fmt::format("the choice \"{}\" is given twice", text));
    }
    const size_t actions = ReadActionCount(row.MenuAction);
    if (!captions.empty() && actions != captions.size())
      Fail(fmt::format("it offers {} choices and {} actions for them", captions.size(), actions));
    if (captions.empty() && actions > 0) Fail("MenuAction has actions, and MenuStr no choice to run them");
  }

  static size_t ReadActionCount(const std::string& text) {
    try {
      return ActionReader::ReadActionParsers(WithoutExpressions(text), false).size();
    } catch (const std::exception&) {
      // An unreadable MenuAction counts as no actions, so a line that offers choices gets the
      // message about the numbers as well.
      return 0;
    }
  }

  void CheckChains() {
    for (const RofStoryRow& row : _rows) {
      _row = &row;
      // Each line is walked afresh along NextID alone; jumps are not followed. With 1 to 2, 2 to 3
      // and 3 back to 2, all three lines are reported: 1 and 2 come back to story 2, and 3 comes
      // back to itself.
      std::set<int> visited{row.ID};
      for (const RofStoryRow* line = &row; line->NextID != -1;) {
        line = Find(line->NextID);
        if (!line) break;
        if (!visited.insert(line->ID).second) {
          Fail(fmt::format("its chain comes back to story {} and never ends", line->ID));
          break;
        }
      }
    }
  }

  void CheckReach() {
    std::set<int> reached;
    std::vector<int> pending = _starts;
    while (!pending.empty()) {
      const int id = pending.back();
      pending.pop_back();
      const RofStoryRow* line = Find(id);
      if (!line || !reached.insert(id).second) continue;
      if (line->NextID != -1) pending.push_back(line->NextID);
      for (const int target : _jumps[id])
        pending.push_back(target);
    }
    for (const RofStoryRow& row : _rows) {
      _row = &row;
      if (!reached.contains(row.ID)) Fail("it can never be shown: it has no tag, and no line leads to it");
    }
  }

  // Null if no line has the id; if several have it, the first one is found.
  const RofStoryRow* Find(int id) const {
    for (const RofStoryRow& row : _rows) {
      if (row.ID == id) return &row;
    }
    return nullptr;
  }

  const std::vector<RofStoryRow>& _rows;
  const std::function<bool(int)>& _hasCharacter;
  std::set<int> _ids;
  StoryKeywordController _keywords;
  const RofStoryRow* _row = nullptr;
  std::vector<int> _starts;
  std::map<int, std::vector<int>> _jumps;
  std::vector<std::string> _messages;
};

void CheckStoryTable(Package& package, std::vector<ContentError>& errors) {
  const ManifestEntry* tableEntry = package.Find(std::string(AssetRoot) + "Config/Rof/RofStory.bytes");
  if (!tableEntry) return;
  const RofTable<RofStoryRow> table(AssetSource(package, *tableEntry).ReadBytes());
  std::set<int> characters;
  // Without a character table the set stays empty, and every line with a speaker other than -1 is
  // reported.
  if (const ManifestEntry* entry = package.Find(std::string(AssetRoot) + std::string(CharacterTable::AssetPath))) {
    for (const CharacterConfigItem& item : package.Require<CharacterTable>(entry->Path)->_characterList)
      characters.insert(item.ID);
  }
  for (const std::string& message : CheckStoryRows(table.Rows(), [&](int id) { return characters.contains(id); })) {
    errors.emplace_back(SourcePosition{std::string(TableSource)}, message);
  }
}

}  // namespace

std::vector<std::string> CheckStoryRows(const std::vector<RofStoryRow>& rows,
                                        const std::function<bool(int characterId)>& hasCharacter) {
  return RowChecker(rows, hasCharacter).Run();
}

// Only adds the check to the plan, which runs it later with the package.
void AddStoryChecks(BakePlan& plan) {
  plan.PackageChecks.push_back(CheckStoryTable);
}

}  // namespace sprout
