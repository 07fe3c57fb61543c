/*
 * Checks the quest table against itself, the story table and the game's registered handlers while
 * content is baked. The package check decodes both tables and collects the story tags;
 * FindQuestTableFaults then indexes the rows by id, gathers the variables that play can set, and
 * runs one RowCheck for each row. Both collections cover the whole table before the first row is
 * checked, because a row may refer to a later one. A fault does not stop the work: faults gather
 * as text in one shared list, and each becomes a content error at the quest table's source.
 */
#include "bake/QuestChecks.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofTable.h"
#include "framework/text/StringUtils.h"
#include "home/economy/GameRewardExtensions.h"
#include "home/economy/RewardTokenUtil.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestExtensions.h"
#include "story/quests/QuestVarKeys.h"

namespace sprout {
namespace {

constexpr std::string_view QuestsLocation = "Assets/GameRes/Config/Rof/RofQuests.bytes";
constexpr std::string_view StoriesLocation = "Assets/GameRes/Config/Rof/RofStory.bytes";

// Six quests may still be live from the day before while six new ones are drawn: 6 + 6 = 12.
constexpr int MinimumDailyQuests = 12;

// A condition on one of these is refused even if an action of the table sets the variable.
constexpr std::string_view ServerOnlyKeys[] = {"Main_11080_ViewOtherCollection", "Main_11090_LikeOtherCollection"};
// Counters that no screen of the game writes.
constexpr std::string_view UnwrittenKeys[] = {
    QuestVarKeys::Seed_Roll,
    QuestVarKeys::Run_Start,
    QuestVarKeys::Run_End_Bag,
    QuestVarKeys::Run_End_Submit,
    QuestVarKeys::Stage1_Confirm,
    QuestVarKeys::Stage2_Confirm,
    QuestVarKeys::Stage3_Confirm,
    QuestVarKeys::Protocol_Confirm_Green,
    QuestVarKeys::Protocol_Confirm_Blue,
    QuestVarKeys::Protocol_Confirm_Red,
    QuestVarKeys::Protocol_Streak2,
    QuestVarKeys::Protocol_Streak3,
    QuestVarKeys::Protocol_Streak3_Green,
    QuestVarKeys::Protocol_Streak3_Blue,
    QuestVarKeys::Protocol_Streak3_Red,
    QuestVarKeys::Result_Rank_GE_B,
    QuestVarKeys::Result_Rank_GE_A,
    QuestVarKeys::Result_Rank_S,
    QuestVarKeys::Result_SBypass,
    QuestSystemVarKeys::JoinHome,
    QuestSystemVarKeys::ClickGreen1,
    QuestSystemVarKeys::ClickGreen2,
    QuestSystemVarKeys::ClickGreen3,
    QuestSystemVarKeys::ClickBlue1,
    QuestSystemVarKeys::ClickBlue2,
    QuestSystemVarKeys::ClickBlue3,
    QuestSystemVarKeys::ClickRed1,
    QuestSystemVarKeys::ClickRed2,
    QuestSystemVarKeys::ClickRed3,
    QuestSystemVarKeys::SubmitGreenPlant,
    QuestSystemVarKeys::SubmitBluePlant,
    QuestSystemVarKeys::SubmitRedPlant,
};

using KeySet = std::set<std::string, std::less<>>;

// The variables that something in play sets: the milestones and the daily counters, each feature's flags, the
// introductions' own, and whatever an action of the table sets.
KeySet KeysWrittenInPlay(const std::vector<const RofQuestsRow*>& rows) {
  // A variable missing from this set turns a quest that waits for it into a fault, so a new place
  // in the game that sets quest variables has to be added here. The features' keys follow their
  // definitions; the introductions' keys are listed by hand.
  KeySet keys(MainQuestVarKeys::All.begin(), MainQuestVarKeys::All.end());
  keys.insert(DailyQuestProgressGate::DailyProgressKeys.begin(), DailyQuestProgressGate::DailyProgressKeys.end());
  for (const FeatureUnlockDefinition& feature : FeatureUnlockFlow::Definitions) {
    keys.insert(FeatureUnlockFlow::UnlockKey(feature.FeatureKey));
    keys.insert(FeatureUnlockFlow::ShowKey(feature.FeatureKey));
    keys.insert(FeatureUnlockFlow::PendingIntroKey(feature.FeatureKey));
    keys.insert(FeatureUnlockFlow::IntroProgressKey(feature.FeatureKey));
  }
  for (const std::string_view key :
       {InitStoryFlowKeys::GreenStep, InitStoryFlowKeys::GreenCompleted, InitStoryFlowKeys::SelectedProtocol,
        InitStoryFlowKeys::InitBlue, InitStoryFlowKeys::InitRed, InitStoryFlowKeys::BlueStep,
        InitStoryFlowKeys::BlueCompleted, InitStoryFlowKeys::RedStep, InitStoryFlowKeys::RedCompleted,
        InitStoryFlowKeys::Chapter4StoryStartPlayed}) {
    keys.emplace(key);
  }
  // A row whose RewardAction is [SetQuestVar:Gate,1] adds "Gate", and another row may then wait
  // for [QuestsVar:Gate,1]. Actions nested in an argument are not looked at.
  for (const RofQuestsRow* row : rows) {
    for (const std::string* text : {&row->StartQuestAction, &row->CompleteAction, &row->RewardAction}) {
      std::vector<ActionParser> actions;
      try {
        actions = ActionReader::ReadActionParsers(*text, true);
      } catch (const std::exception&) {
        continue;  // the row's own check reports it
      }
      for (const ActionParser& action : actions) {
        if (action.ActionName == "SetQuestVar") keys.insert(action.GetString(0));
      }
    }
  }
  return keys;
}

// Checks one row. It keeps references only, so the row, the index, the variables, the tag test and
// the fault list must all outlive it.
class RowCheck {
 public:
  RowCheck(const RofQuestsRow& row, const std::map<int, const RofQuestsRow*>& byId, const KeySet& written,
           const std::function<bool(std::string_view)>& hasStoryTag, std::vector<std::string>& faults)
      : _row(row), _byId(byId), _written(written), _hasStoryTag(hasStoryTag), _faults(faults) {}

  void Run() {
    // The cast takes any number. An unknown type is reported and then treated as not system, so it
    // needs an ExpirationTime too.
    const auto type = QuestType(_row.QuestType);
    if (type != QuestType::System && type != QuestType::Cyclic && type != QuestType::Urgent) {
      Fault("its QuestType must be 1 (system), 2 (daily) or 3 (urgent)");
    }
    if (QuestCycleControl::IsDeprecatedInitStoryQuest(_row.ID)) Fault("the ids 10001 to 10009 are taken out of play");
    if (type == QuestType::System && _row.ExpirationTime != 0) {
      Fault("a system quest has no ExpirationTime: a failed one would be accepted again at once");
    }
    if (type != QuestType::System && _row.ExpirationTime < 1) Fault("a daily or urgent quest needs an ExpirationTime");
    CheckMask();
    CheckIds("PerQusetID", _row.PerQusetID, "its prerequisite");
    CheckIds("NextQuestID", _row.NextQuestID, "its follow-up");
    CheckFollowUpsNameTheirParent();
    CheckActions("StartQuestAction", _row.StartQuestAction);
    CheckActions("CompleteAction", _row.CompleteAction);
    CheckActions("RewardAction", _row.RewardAction);
    CheckConditions("Conditions", _row.Conditions);
    CheckConditions("RerConditions", _row.RerConditions);
    CheckRewards();
    for (const std::string* text :
         {&_row.StartQuestAction, &_row.Conditions, &_row.RerConditions, &_row.CompleteAction, &_row.RewardAction}) {
      CheckKeywords(*text);
    }
    CheckShownAsWritten("Title", _row.Title);
    CheckShownAsWritten("Description", _row.Description);
    if (IsBlank(_row.Title)) Fault("it has no Title");
    if (IsBlank(_row.Description)) {
      Fault("it has no Description: the list shows no progress, so it must say the target");
    } else {
      CheckDescriptionSaysTheTarget();
    }
    CheckFirstQuestWaitsForTheList();
  }

 private:
  template <class... Args>
  void Fault(fmt::format_string<Args...> format, Args&&... args) {
    // The message is formatted first and then passed as an argument, so braces in text from the
    // table are printed as they are. The result reads like "quest 12: it has no Title".
    _faults.push_back(fmt::format("quest {}: {}", _row.ID, fmt::format(format, std::forward<Args>(args)...)));
  }

  // Null after a fault.
  std::optional<std::vector<ActionParser>> Read(std::string_view field, const std::string& text) {
    // The reader throws on text that it cannot parse. Turning that into a fault lets the row's
    // other fields and the remaining rows still be checked.
    try {
      return ActionReader::ReadActionParsers(text, true);
    } catch (const std::exception& exception) {
      Fault("its {} cannot be read: {}", field, exception.what());
      return std::nullopt;
    }
  }

  // The lowest level at which the quest can be live.
  int LowestLevel() const { return QuestType(_row.QuestType) == QuestType::System ? 1 : std::max(1, MaskMinimum()); }
  // There is a minimum only if the mask decodes to at least two numbers: 8 and 20 give 8, while a
  // lone 20 is a maximum and gives 0, which LowestLevel raises to 1.
  int MaskMinimum() const {
    const std::vector<int> numbers = Decoded(_row.mask);
    return numbers.size() >= 2 ? numbers[0] : 0;
  }
  // Nothing for a list that cannot be read; its own check reports that.
  static std::vector<int> Decoded(std::string_view text) {
    try {
      return StringUtils::DecodeRangeNumList(text);
    } catch (const std::exception&) {
      return {};
    }
  }

  void CheckMask() {
    if (_row.mask.empty()) return;
    // An empty mask has returned by now, so front and back are valid. "6,20" and "20" pass; "6,"
    // and ",20" fail on the comma at the edge, "1,2,3" on its second comma and "6-20" on the dash.
    const bool plain = std::ranges::all_of(_row.mask, [](char c) { return (c >= '0' && c <= '9') || c == ','; });
    const size_t commas = size_t(std::ranges::count(_row.mask, ','));
    if (!plain || commas > 1 || _row.mask.front() == ',' || _row.mask.back() == ',') {
      Fault("its mask \"{}\" must be \"min,max\", or one number for a maximum", _row.mask);
    }
  }

  void CheckIds(std::string_view field, const std::string& text, std::string_view what) {
    if (IsBlank(text)) return;
    // Decoded swallows a failure and gives an empty list, so the text is decoded here first, just
    // to report the error.
    try {
      StringUtils::DecodeRangeNumList(text);
    } catch (const std::exception& exception) {
      Fault("its {} cannot be read: {}", field, exception.what());
      return;
    }
    for (const int id : Decoded(text)) {
      if (!_byId.contains(id)) Fault("{} {} ({}) does not exist", what, id, field);
    }
  }

  void CheckFollowUpsNameTheirParent() {
    if (IsBlank(_row.NextQuestID)) return;
    // If quest 10 names 11 in NextQuestID, the row of 11 must have 10 in its PerQusetID. A
    // follow-up without a row is passed over, because CheckIds has reported it. A parent list that
    // cannot be read counts as not naming this quest.
    for (const int id : Decoded(_row.NextQuestID)) {
      const auto found = _byId.find(id);
      if (found == _byId.end()) continue;
      const std::vector<int> parents = Decoded(found->second->PerQusetID);
      if (std::ranges::find(parents, _row.ID) != parents.end()) continue;
      Fault("its follow-up {} must name it in PerQusetID, or a scan may start that early and pay twice", id);
    }
  }

  void CheckActions(std::string_view field, const std::string& text) {
    const auto actions = Read(field, text);
    if (!actions) return;
    // Surplus actions are a fault, yet each is still checked, so all wrong names show in one bake.
    if (actions->size() > 1) Fault("its {} holds {} actions, but only the first runs", field, actions->size());
    for (const ActionParser& action : *actions) {
      if (!QuestActionExecutor::HasAction(action.ActionName)) {
        Fault("its {} names the action \"{}\", which does not exist", field, action.ActionName);
        continue;
      }
      if (action.ActionName == "PlayStory") {
        const std::string tag = action.GetString(0);
        if (!_hasStoryTag(tag)) Fault("its {} plays the story \"{}\", which the story table does not have", field, tag);
      }
      if (action.ActionName == "StartQuest" && !_byId.contains(action.GetInt(0, -1))) {
        Fault("its {} starts quest {}, which does not exist", field, action.GetString(0));
      }
    }
  }

  void CheckConditions(std::string_view field, const std::string& text) {
    const auto conditions = Read(field, text);
    if (!conditions) return;
    // A blank field passes; text that is present but yields an empty list does not.
    if (!IsBlank(text) && conditions->empty()) Fault("its {} holds no condition, so it is never met", field);
    for (const ActionParser& condition : *conditions) {
      if (!QuestActionExecutor::HasCondition(condition.ActionName)) {
        Fault("its {} names the condition \"{}\", which does not exist", field, condition.ActionName);
        continue;
      }
      if (condition.ActionName != "QuestsVar" && condition.ActionName != "QuestsVarEqus") continue;
      const std::string key = condition.GetString(0);
      if (std::ranges::find(ServerOnlyKeys, key) != std::end(ServerOnlyKeys)) {
        Fault("its {} waits for {}, which needs the game server", field, key);
      }
      // A key of this list is refused even if _written holds it, and the else keeps it from being
      // reported again as one that nothing sets.
      if (std::ranges::find(UnwrittenKeys, key) != std::end(UnwrittenKeys)) {
        Fault("its {} waits for {}, which nothing in play writes", field, key);
      } else if (!_written.contains(key)) {
        Fault("its {} waits for {}, which nothing in the game sets", field, key);
      }
      // With an unlock level of 6, a daily quest with the mask "8,20" passes, since 8 is not below
      // 6. With the mask "20" its lowest level is 1 and it is refused, as is any system quest,
      // which counts as live from level 1.
      if (key.starts_with("Daily_") && LowestLevel() < QuestCycleControl::DailyQuestUnlockLevel) {
        Fault("its {} counts {}, which counts only from level 6: its mask must start at 6 or more", field, key);
      }
    }
  }

  void CheckRewards() {
    const auto tokens = Read("Reward", _row.Reward);
    if (!tokens) return;
    for (const ActionParser& token : *tokens) {
      if (RewardTokenUtil::CanGrant(token.ActionName)) continue;
      Fault("its Reward names \"{}\", which is no reward", token.ActionName);
    }
  }

  // The list shows the title and the description as they stand.
  void CheckShownAsWritten(std::string_view field, const std::string& text) {
    if (text.find("[@") != std::string::npos)
      Fault("its {} holds a keyword, which the quest list shows unexpanded", field);
  }

  // The list shows no progress: a count or a level that the conditions ask for must be in the description.
  void CheckDescriptionSaysTheTarget() {
    const auto conditions = Read("Conditions", _row.Conditions);
    if (!conditions) return;
    for (const ActionParser& condition : *conditions) {
      // Conditions other than these two leave the target at 0, and a target below 2 need not be
      // written out. [QuestsVar:Gate,3] gives 3, so the description must contain "3".
      int target = 0;
      if (condition.ActionName == "QuestsVar") target = condition.GetInt(1, 0);
      if (condition.ActionName == "ResearchLevel") target = condition.GetInt(0, 1);
      if (target < 2 || _row.Description.find(std::to_string(target)) != std::string::npos) continue;
      Fault("its Description does not say the {} that its {} asks for: the list shows no progress", target,
            condition.ActionName);
    }
  }

  // A system quest with no prerequisite is accepted at the first scan. Before the communication screen is open the
  // player cannot see it, and nothing scans again when that happens, so it must wait for it.
  void CheckFirstQuestWaitsForTheList() {
    if (QuestType(_row.QuestType) != QuestType::System || !IsBlank(_row.PerQusetID)) return;
    // This compares text, not parsed conditions: the condition must stand in exactly this
    // spelling, without added spaces.
    if (_row.RerConditions.find("[QuestsVarEqus:Unlock_Comm,1]") != std::string::npos) return;
    Fault("it has no prerequisite, so its RerConditions must hold [QuestsVarEqus:Unlock_Comm,1]");
  }

  void CheckKeywords(const std::string& text) {
    // The search goes on just behind the opener, not behind the closing bracket, so nested
    // keywords are found too. In "[@A:[@B]]" the first pass has at = 0 and end = 3 and gives "A";
    // the next has at = 4 and end = 7 and gives "B".
    for (size_t at = text.find("[@"); at != std::string::npos; at = text.find("[@", at + 2)) {
      const size_t end = text.find_first_of(":]", at + 2);
      if (end == std::string::npos) continue;
      const std::string key = text.substr(at + 2, end - at - 2);
      if (!QuestKeywordResolver::HasKeyword(key)) Fault("it names the keyword [@{}], which does not exist", key);
    }
  }

  const RofQuestsRow& _row;
  const std::map<int, const RofQuestsRow*>& _byId;
  const KeySet& _written;
  const std::function<bool(std::string_view)>& _hasStoryTag;
  std::vector<std::string>& _faults;
};

void CheckQuestTable(Package& package, std::vector<ContentError>& errors) {
  // A missing table is reported by the tables' own check.
  if (!package.Contains(QuestsLocation) || !package.Contains(StoriesLocation)) return;
  const ManifestEntry* questEntry = package.Find(QuestsLocation);
  const RofTable<RofQuestsRow> quests(AssetSource(package, *questEntry).ReadBytes());
  const RofTable<RofStoryRow> stories(AssetSource(package, *package.Find(StoriesLocation)).ReadBytes());
  // std::less<> allows a search by string_view without building a string. Lines without a tag are
  // left out, or an empty tag would count as a story.
  std::set<std::string, std::less<>> tags;
  for (const RofStoryRow& row : stories.Rows()) {
    if (!row.StoryTable.empty()) tags.insert(row.StoryTable);
  }
  const auto hasTag = [&](std::string_view tag) { return tags.contains(tag); };
  for (const std::string& fault : FindQuestTableFaults(quests.GetAllRow(), hasTag)) {
    errors.emplace_back(SourcePosition{questEntry->Source}, fault);
  }
}

}  // namespace

// The row checks look names up in shared registries, so the registrations must come before them;
// otherwise names that do exist would be reported as missing. They are not undone on return.
std::vector<std::string> FindQuestTableFaults(const std::vector<const RofQuestsRow*>& rows,
                                              const std::function<bool(std::string_view)>& hasStoryTag) {
  // The game's own handlers, as the quest system registers them at start-up.
  QuestActionExecutor::RegisterActionFrom<QuestActionExtensions>();
  QuestActionExecutor::RegisterConditionFrom<QuestConditionExtensions>();
  QuestKeywordResolver::RegisterFrom<QuestKeywordExtensions>();
  RewardTokenUtil::RegisterFrom<GameRewardExtensions>();

  std::vector<std::string> faults;
  std::map<int, const RofQuestsRow*> byId;
  std::map<int, int> cycleHours;
  for (const RofQuestsRow* row : rows) {
    // emplace keeps the first row of an id, and lookups find that one. The duplicate still gets
    // its own row check below.
    if (!byId.emplace(row->ID, row).second) faults.push_back(fmt::format("quest {}: the id is used twice", row->ID));
    if (row->QuestType != int(QuestType::Cyclic) && row->QuestType != int(QuestType::Urgent)) continue;
    // If the first daily row has 24 and a later one 48, the later one is reported. The map's key
    // is the type, so daily and urgent rows are never compared with each other.
    const auto [first, isNew] = cycleHours.emplace(row->QuestType, row->ExpirationTime);
    if (!isNew && first->second != row->ExpirationTime) {
      faults.push_back(
          fmt::format("quest {}: its ExpirationTime {} differs from the {} of its type's first row, "
                      "which sets the type's cycle",
                      row->ID, row->ExpirationTime, first->second));
    }
  }
  const KeySet written = KeysWrittenInPlay(rows);
  for (const RofQuestsRow* row : rows)
    RowCheck(*row, byId, written, hasStoryTag, faults).Run();
  // A new day draws up to six, none of them still live from the day before.
  const auto dailies =
      std::ranges::count_if(rows, [](const RofQuestsRow* row) { return row->QuestType == int(QuestType::Cyclic); });
  // A table without daily quests is accepted; 1 to 11 of them are refused.
  if (dailies > 0 && dailies < MinimumDailyQuests) {
    faults.push_back(
        fmt::format("the table has {} daily quests: a day draws up to six, none of them still live from "
                    "the day before, so it needs {} or more",
                    dailies, MinimumDailyQuests));
  }
  return faults;
}

// Only adds the check to the plan; the tables are read when the plan runs it.
void AddQuestChecks(BakePlan& plan) {
  plan.PackageChecks.push_back(CheckQuestTable);
}

}  // namespace sprout
