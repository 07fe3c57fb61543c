/*
 * Carries a quest from acceptance to removal. An accepted quest waits in the package's queue,
 * OnUpdate moves it into the map of its type, and a check pass hands it to the updater for one
 * step at a time. `_updateMark` counts the reasons for another pass, and `_hasRunning` keeps a
 * second pass from starting while one is suspended. After the steps a pass removes the ended
 * quests, tells the listener and saves. RebindData has to come first, because OnUpdate does
 * nothing until the cycle control is bound.
 */
#include "story/quests/QuestManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/text/StringUtils.h"
#include "game/startup/account/Account.h"
#include "story/quests/QuestActionExecutor.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestKeywordResolver.h"
#include "story/quests/QuestRandomPool.h"
#include "story/quests/QuestRows.h"
#include "story/quests/QuestRuntimeUpdater.h"

namespace sprout {

namespace {

// Null for None and for any number that is not one of the three types. Callers take that as "no
// such map": AppendQuest refuses the quest, and the walks end.
QuestsPackage::QuestMap* MapOf(QuestsPackage& package, int questType) {
  switch (QuestType(questType)) {
    case QuestType::System:
      return &package.SystemQuests;
    case QuestType::Cyclic:
      return &package.CyclicQuests;
    case QuestType::Urgent:
      return &package.UrgentQuests;
    default:
      return nullptr;
  }
}

}  // namespace

QuestManager::QuestManager()
    : _cycleControl(std::make_unique<QuestCycleControl>()), _updater(std::make_unique<QuestRuntimeUpdater>(*this)) {}

QuestManager::~QuestManager() = default;

void QuestManager::OnCreateMge() {
  GameUpdateMgr::Instance()->AddUpdater(Callback<>(this, [this] { OnUpdate(); }));
}

QuestsPackage* QuestManager::Package() {
  if (!Account::HasInstance()) return nullptr;
  const std::shared_ptr<AccountGameData>& game = Account::Instance()->AccountGameData;
  if (!game) return nullptr;
  // The package is made on first use, so a null result means that there is no account or no game
  // document, never an account without quests.
  if (!game->QuestsPackageData) game->QuestsPackageData = std::make_shared<QuestsPackage>();
  return game->QuestsPackageData.get();
}

// --- Variables

void QuestManager::SetQuestVar(const std::string& key, int value, bool isDaily) {
  if (QuestsPackage* package = Package()) (isDaily ? package->CyclicQuestVars : package->QuestVars).Set(key, value);
  ++_updateMark;
}

// The sum is stored without limits: a key at 3 with a delta of -5 becomes -2. Only the chosen
// table is read, so a daily change never starts from the permanent value.
void QuestManager::OverlyQuestVar(const std::string& key, int delta, bool isDaily) {
  if (QuestsPackage* package = Package()) {
    LiteDictionary<std::string, int>& table = isDaily ? package->CyclicQuestVars : package->QuestVars;
    int value = 0;
    table.TryGetValue(key, value);
    table.Set(key, value + delta);
  }
  ++_updateMark;
}

// A key in both tables is answered by the day's one: 2 there and 7 in the permanent table give 2.
// A stored -1 looks the same as a missing key.
int QuestManager::GetQuestVar(const std::string& key) {
  const QuestsPackage* package = Package();
  if (!package) return -1;
  int value = 0;
  if (package->CyclicQuestVars.TryGetValue(key, value)) return value;
  if (package->QuestVars.TryGetValue(key, value)) return value;
  return -1;
}

// --- Binding and acceptance

void QuestManager::RebindData() {
  QuestsPackage* package = Package();
  std::vector<const RofQuestsRow*> cyclic;
  std::vector<const RofQuestsRow*> urgent;
  for (const RofQuestsRow* row : QuestRows::All()) {
    if (row->QuestType == int(QuestType::Cyclic)) cyclic.push_back(row);
    if (row->QuestType == int(QuestType::Urgent)) urgent.push_back(row);
  }
  // The urgent pool is made first, and so numbered first.
  auto urgentPool = std::make_shared<QuestRandomPool>(urgent);
  auto dailyPool = std::make_shared<QuestRandomPool>(cyclic);
  // The binding comes before the recovery. The recovery is not awaited, so frames and passes may
  // go on while it is suspended; a quest's pending target keeps the passes off it until its
  // transition has ended.
  _cycleControl->Init(package, dailyPool, urgentPool);
  RecoverInterruptedTransitions();
}

void QuestManager::RefreshCheckQuests(bool onlySystem) {
  int added = _cycleControl->ScanAndRefreshSystemQuests();
  if (!onlySystem) added += _cycleControl->ScanAndRefreshCyclicQuests();
  // The mark grows by what the scans report, so a refresh that adds nothing asks for no pass.
  _updateMark += added;
}

void QuestManager::RefreshCheckQuestsIfNewSlice() {
  if (!_cycleControl->HasNewSliceBegun() && !_cycleControl->HaveTheDailiesRunOut()) return;
  if (HasRunOutCycleQuest()) {
    // CheckAllQuests takes this flag up at its end. The mark is raised with it, since otherwise no
    // pass might come to fail the quest that has run out.
    _refreshAfterPass = true;
    ++_updateMark;
    return;
  }
  RefreshCheckQuests(/*onlySystem=*/false);
}

// System quests are not looked at. A quest that has run out but has a transition under way does
// not count either, because IsDueToFail leaves such quests out.
bool QuestManager::HasRunOutCycleQuest() {
  QuestsPackage* package = Package();
  if (!package) return false;
  for (const QuestsPackage::QuestMap* map : {&package->CyclicQuests, &package->UrgentQuests}) {
    for (const std::shared_ptr<QuestRuntimeData>& quest : map->Values) {
      if (quest && QuestRuntimeUpdater::IsDueToFail(*quest)) return true;
    }
  }
  return false;
}

bool QuestManager::TryAcceptQuest(int questId, bool isSample) {
  const RofQuestsRow* row = QuestRows::Find(questId);
  // An unknown id and unmet conditions end alike, in the error below and false.
  if (row && HasConditionStart(*row, isSample)) {
    ForceAcceptQuest(*row);
    ++_updateMark;
    return true;
  }
  Log::Error("任务前置条件不满足：任务id：{0}", questId);
  return false;
}

void QuestManager::ForceAcceptQuest(int questId) {
  const RofQuestsRow* row = QuestRows::Find(questId);
  if (!row) {
    Log::Error("强制接取任务失败：任务不存在，任务id：{0}", questId);
    return;
  }
  ForceAcceptQuest(*row);
  ++_updateMark;
}

// Nothing is checked for duplicates here. If a quest with this id is already live when the queue
// is emptied, AppendQuest drops the new one.
void QuestManager::ForceAcceptQuest(const RofQuestsRow& row) {
  if (QuestsPackage* package = Package()) {
    package->AppendQuestIds.push_back(std::make_shared<QuestRuntimeData>(row, QuestState::Start));
  }
}

bool QuestManager::HasConditionStart(const RofQuestsRow& row, bool isSample) {
  if (!IsBlank(row.PerQusetID)) {
    // A list that cannot be read is never met, as a condition that cannot be read.
    const std::optional<std::vector<int>> prerequisites = QuestRows::ReadIds(row, "PerQusetID", row.PerQusetID);
    if (!prerequisites) return false;
    // Every listed quest has to be complete; the first one that is not settles the answer.
    for (const int id : *prerequisites) {
      if (!HasCompleteQuest(id, isSample)) return false;
    }
  }
  if (IsBlank(row.RerConditions)) return true;
  // A text that cannot be read is logged and never met, as a failing condition would be.
  try {
    // There is no quest yet at this point, so the keyword handlers and the conditions below get a
    // null quest.
    const std::vector<ActionParser> conditions =
        ActionReader::ReadActionParsers(QuestKeywordResolver::Resolve(row.RerConditions), true);
    // A text that is not blank but yields no condition counts as unmet, unlike a blank one. This
    // also keeps the division below from dividing by zero.
    if (conditions.empty()) return false;
    float sum = 0;
    for (const ActionParser& condition : conditions)
      sum += QuestActionExecutor::ExecuteCondition(nullptr, &condition);
    // The mean of the results has to reach 1: results of 1, 1 and 0.5 give about 0.83, and the
    // quest is refused.
    return sum / float(conditions.size()) >= 1.0f;
  } catch (const std::exception& exception) {
    Log::Error("[QuestCondition] 执行异常: {0}\n{1}", row.RerConditions, exception.what());
    return false;
  }
}

bool QuestManager::HasCompleteQuest(int questId, bool isSample) {
  const QuestsPackage* package = Package();
  if (!package) return false;
  if (package->HistoryCompleteQuestIds.ContainsKey(questId) ||
      package->HistoryCyclicCompleteQuestIds.ContainsKey(questId)) {
    return true;
  }
  // A Finished quest enters the history only when CleanQuestRuntimeData removes it. Until then its
  // state in the map is the only sign that it is complete, so the maps are searched as well.
  for (const QuestsPackage::QuestMap* map : {&package->SystemQuests, &package->CyclicQuests, &package->UrgentQuests}) {
    std::shared_ptr<QuestRuntimeData> quest;
    if (!map->TryGetValue(questId, quest) || !quest) continue;
    if (quest->State == QuestState::Finished || (isSample && quest->State == QuestState::Completed)) return true;
  }
  return false;
}

// A quest still in the queue is not found; it has to be moved into its map first.
std::shared_ptr<QuestRuntimeData> QuestManager::FindQuest(int questId) {
  QuestsPackage* package = Package();
  if (!package) return nullptr;
  for (const QuestsPackage::QuestMap* map : {&package->SystemQuests, &package->UrgentQuests, &package->CyclicQuests}) {
    std::shared_ptr<QuestRuntimeData> quest;
    if (map->TryGetValue(questId, quest) && quest) return quest;
  }
  return nullptr;
}

// The list is a copy, so it stays valid while a pass adds or removes quests. The quests in it are
// shared, and their states go on changing.
std::vector<std::shared_ptr<QuestRuntimeData>> QuestManager::GetQuestRuntimeDataArray(QuestType type) {
  QuestsPackage* package = Package();
  if (!package) return {};
  if (type == QuestType::None) {
    std::vector<std::shared_ptr<QuestRuntimeData>> all;
    for (const QuestsPackage::QuestMap* map :
         {&package->SystemQuests, &package->UrgentQuests, &package->CyclicQuests}) {
      all.insert(all.end(), map->Values.begin(), map->Values.end());
    }
    return all;
  }
  const QuestsPackage::QuestMap* map = MapOf(*package, int(type));
  return map ? map->Values : std::vector<std::shared_ptr<QuestRuntimeData>>{};
}

// --- Claims and waits

Task<> QuestManager::SubmitQuest(std::shared_ptr<QuestRuntimeData> quest, SubmitContent submitContent) {
  if (!quest) co_return;
  // Only a reward that is waiting may be claimed, and only once: a second tap, or a claim beside the recovery, finds
  // the transition under way and leaves it to finish.
  if (quest->State != QuestState::Completed || quest->PendingTargetState >= 0) co_return;
  // Set before the change of state, which runs the reward action with this same quest.
  quest->SC = submitContent;
  Log::Info("完成任务 【任务id：{0}】", quest->ID);
  // ChangeState records the pending target before it first waits, and that is what turns a second
  // claim away above. The quest stays in its map as Finished until a later cleaning counts and
  // removes it.
  co_await _updater->ChangeState(quest, QuestState::Finished, false);
  // Whatever was queued during the claim is moved into the maps first, so the listener finds it
  // there.
  FlushPendingQuestAppends();
  if (OnUpdateQuest) OnUpdateQuest();
}

Task<> QuestManager::WaitForQuestState(int questId, QuestState target) {
  // The state is taken at its word only when no pass is running or due. The comparison follows the
  // order of QuestState, so a quest already past the target satisfies it too.
  if (!_hasRunning && _updateMark == 0) {
    if (const std::shared_ptr<QuestRuntimeData> quest = FindQuest(questId); quest && quest->State >= target) co_return;
  }
  auto waiter = std::make_shared<QuestWaiter>();
  waiter->QuestId = questId;
  waiter->TargetState = target;
  _waiters.push_back(waiter);
  // Forces a pass even if nothing else changes, since waiters are answered only there. A waiter
  // for a quest that is not live stays until a quest with that id is stepped.
  ++_updateMark;
  co_await waiter->Source.GetTask();
}

void QuestManager::ResolveWaiters(const QuestRuntimeData& quest) {
  // Walked from the back, so erasing an entry does not shift those still to be visited.
  for (int index = int(_waiters.size()) - 1; index >= 0; --index) {
    // Completing a waiter may let other code run, and the list may be shorter afterwards; the
    // index is tested again for that case.
    if (index >= int(_waiters.size())) continue;
    const std::shared_ptr<QuestWaiter> waiter = _waiters[size_t(index)];
    if (waiter->QuestId != quest.ID || waiter->TargetState > quest.State) continue;
    // Taken out before it is completed, so that code run by the completion cannot meet the same
    // waiter again. The local pointer keeps it alive after the erase.
    _waiters.erase(_waiters.begin() + index);
    waiter->Source.Complete();
  }
}

// --- The frame and the check pass

void QuestManager::OnUpdate() {
  // Nothing is checked before the binding, which comes after every handler is registered; variables set before it are
  // kept, and counted in the mark.
  QuestsPackage* package = _cycleControl->IsBound() ? Package() : nullptr;
  if (!package) return;
  if (!package->AppendQuestIds.empty()) {
    Log::Info("装载任务队列: 数量:[{0}]", package->AppendQuestIds.size());
    while (!package->AppendQuestIds.empty()) {
      const std::shared_ptr<QuestRuntimeData> quest = package->AppendQuestIds.front();
      package->AppendQuestIds.pop_front();
      // A quest that is refused here is dropped, as it has already left the queue. The mark rises
      // either way.
      AppendQuest(quest);
      ++_updateMark;
    }
  }
  // While a pass is suspended the mark goes on counting, and the first frame after its end starts
  // the next pass. The pass is not awaited, so the frame does not wait for it.
  if (_updateMark > 0 && !_hasRunning) {
    Log::Info("检查并更新所有任务状态 mark:[{0}]", _updateMark);
    CheckAllQuests();
  }
}

// Unlike the frame update, this does not raise the mark; what asks for the next pass is left to
// the callers.
void QuestManager::FlushPendingQuestAppends() {
  QuestsPackage* package = Package();
  if (!package) return;
  while (!package->AppendQuestIds.empty()) {
    const std::shared_ptr<QuestRuntimeData> quest = package->AppendQuestIds.front();
    package->AppendQuestIds.pop_front();
    AppendQuest(quest);
  }
}

bool QuestManager::AppendQuest(const std::shared_ptr<QuestRuntimeData>& quest) {
  QuestsPackage* package = Package();
  if (!package || !quest) return false;
  const RofQuestsRow* row = quest->QuestRow();
  if (!row) return false;
  QuestsPackage::QuestMap* map = MapOf(*package, row->QuestType);
  // The live quest wins over a newcomer with the same id, so its state and progress are kept.
  if (!map || map->ContainsKey(quest->ID)) return false;
  map->Add(quest->ID, quest);
  return true;
}

Task<> QuestManager::CheckAllQuests() {
  // A call during a running pass steps nothing; it only cleans, reports and saves.
  if (_hasRunning) {
    CleanQuestRuntimeData();
    if (OnUpdateQuest) OnUpdateQuest();
    SaveData();
    co_return;
  }
  // Reset before the steps, not after them, so that changes made during the pass count towards the
  // next one. A quest that goes from Start to Active leaves the mark at 1, and the next pass then
  // reads its conditions.
  _updateMark = 0;
  _hasRunning = true;
  for (const QuestType type : {QuestType::System, QuestType::Urgent, QuestType::Cyclic}) {
    // Walked by index, each quest held while it is stepped: a step may add quests to the map, or a claim remove one.
    for (size_t index = 0;; ++index) {
      // Fetched again on each turn, because the package may have been replaced while the step
      // before was suspended.
      QuestsPackage* package = Package();
      QuestsPackage::QuestMap* map = package ? MapOf(*package, int(type)) : nullptr;
      if (!map || index >= map->Values.size()) break;
      const std::shared_ptr<QuestRuntimeData> quest = map->Values[index];
      if (!quest) continue;
      try {
        co_await _updater->CheckQuest(quest);
      } catch (const std::exception& exception) {
        // A row whose text cannot be read must not hold every other quest up.
        Log::Error("[Quest] 任务 {0} 检查异常: {1}", quest->ID, exception.what());
      }
      // Has to come before the cleaning, which removes Finished and Failed quests and would leave
      // their waiters unanswered. It also runs after a step that threw.
      ResolveWaiters(*quest);
    }
  }
  _hasRunning = false;
  CleanQuestRuntimeData();
  if (OnUpdateQuest) OnUpdateQuest();
  SaveData();
  // Asked for by a caller that could draw; the pass has failed what had run out, so the draw waits no longer, even for
  // a quest that this pass could not fail.
  if (std::exchange(_refreshAfterPass, false) &&
      (_cycleControl->HasNewSliceBegun() || _cycleControl->MayDrawDailiesAgain())) {
    // The flag has been cleared by now even if the draw turned out not to be due, so one request
    // leads to one draw at most.
    RefreshCheckQuests(/*onlySystem=*/false);
  }
}

bool QuestManager::CleanQuestRuntimeData() {
  QuestsPackage* package = Package();
  if (!package) return false;
  bool removedAny = false;
  bool removedSystem = false;
  for (QuestsPackage::QuestMap* map : {&package->SystemQuests, &package->CyclicQuests, &package->UrgentQuests}) {
    // From the back, since RemoveAt moves the later entries down. Null entries are removed too.
    for (int index = map->Count() - 1; index >= 0; --index) {
      const std::shared_ptr<QuestRuntimeData> quest = map->Values[size_t(index)];
      if (quest && quest->State != QuestState::Finished && quest->State != QuestState::Failed) continue;
      map->RemoveAt(index);
      // A Failed quest leaves without a count, so it does not serve as a prerequisite.
      if (quest && quest->State == QuestState::Finished) LogCompleteQuest(quest->ID);
      removedAny = true;
      if (map == &package->SystemQuests) removedSystem = true;
    }
  }
  // Done after the loop, when the quests just finished are already in the history and can meet the
  // prerequisites of others.
  if (removedSystem) RefreshCheckQuests(true);
  return removedAny;
}

// Both tables are raised whatever the quest's type: a first finish gives 1, a second 2.
// HasCompleteQuest is content with either table.
void QuestManager::LogCompleteQuest(int id) {
  QuestsPackage* package = Package();
  if (!package) return;
  for (LiteDictionary<int, int>* history :
       {&package->HistoryCompleteQuestIds, &package->HistoryCyclicCompleteQuestIds}) {
    int count = 0;
    history->TryGetValue(id, count);
    history->Set(id, count + 1);
  }
}

void QuestManager::SaveData() {
  // Before `::` only types and namespaces are looked up, so SaveData here names the kind of save
  // and not this method.
  if (Account::HasInstance()) Account::Instance()->Save(SaveData::Game);
}

// --- Recovery

void QuestManager::RecoverInterruptedTransitions() {
  for (const QuestType type : {QuestType::System, QuestType::Cyclic, QuestType::Urgent}) {
    RecoverMap(type);
  }
}

Task<> QuestManager::RecoverMap(QuestType type) {
  for (size_t index = 0;; ++index) {
    QuestsPackage* package = Package();
    QuestsPackage::QuestMap* map = package ? MapOf(*package, int(type)) : nullptr;
    if (!map || index >= map->Values.size()) co_return;
    const std::shared_ptr<QuestRuntimeData> quest = map->Values[index];
    if (!quest || quest->PendingTargetState < 0) continue;
    const auto target = QuestState(quest->PendingTargetState);
    Log::Info("[恢复] 任务 {0} 检测到中断转换 → {1}, ActionCompleted={2}", quest->ID, EnumName(target),
              quest->ActionCompleted);
    try {
      // The action has already run, so only the rest of the transition is made up for; going
      // through ChangeState would run the action a second time.
      if (quest->ActionCompleted) {
        _updater->FinishTransition(quest, target);
      } else {
        co_await _updater->ChangeState(quest, target, true);
      }
    } catch (const std::exception& exception) {
      // One quest's failure does not stop the others. If its target is still pending, passes and
      // claims keep leaving it alone until a later recovery.
      Log::Error("[恢复] 任务 {0} 恢复异常: {1}", quest->ID, exception.what());
    }
  }
}

}  // namespace sprout
