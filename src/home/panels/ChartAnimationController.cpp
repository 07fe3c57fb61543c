/*
 * Draws the latest expos as bars that grow together, each scaled against the largest fan count
 * among those shown. A play first stops the tweens of the one before and hides the columns, then
 * fills as many as there are records. Each column gets its own tween, whose value drives the bar's
 * fill, the height of the number and the number itself. Names come from the records, with a
 * computed edition as the last resort.
 */
#include "home/panels/ChartAnimationController.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/tween/BasilTween.h"

namespace sprout {
namespace {

void ShowColumn(const ChartColumn& column, bool visible) {
  if (column.BarImage) column.BarImage->GetNode().SetActive(visible);
  if (column.ValueText) column.ValueText->GetNode().SetActive(visible);
  if (column.ExpoNameText) column.ExpoNameText->GetNode().SetActive(visible);
}

void SetValueY(const ChartColumn& column, float y) {
  if (!column.ValueText) return;
  Node& node = column.ValueText->GetNode();
  node.SetAnchoredPosition({node.AnchoredPosition().x, y});
}

// The word must not be empty: an empty one is found at every position and the loop would not end.
void RemoveAll(std::string& text, std::string_view word) {
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
    text.erase(at, word.size());
}

}  // namespace

void ChartAnimationController::PlayChartAnimation() {
  // Tweens left from an earlier play would write to the same bars as the new ones.
  KillTweens();
  // Columns without a record stay hidden after this; the loop below turns on only those it fills.
  for (const ChartColumn& column : Columns)
    ShowColumn(column, false);

  const auto& history = ResearchInstituteMgr::Data().ExpoHistoryList;
  std::vector<const ExpoHistoryRecord*> records;
  // The sizes are unsigned, so the subtraction is made only when it cannot wrap. With 8 records
  // and 5 columns it gives 3, and records 3 to 7 are shown.
  const size_t first = history.size() > Columns.size() ? history.size() - Columns.size() : 0;
  for (size_t i = first; i < history.size(); ++i)
    records.push_back(history[i].get());
  const std::vector<std::string> names = BuildDisplayExpoNames(records);

  auto fansOf = [](const ExpoHistoryRecord* record) {
    // A null record or a negative total counts as 0, which keeps the bar heights from going below
    // the base.
    return record ? std::max(0, record->FansGained.TotalFans()) : 0;
  };
  int largest = 0;
  for (const ExpoHistoryRecord* record : records)
    largest = std::max(largest, fansOf(record));

  for (size_t i = 0; i < records.size() && i < Columns.size(); ++i) {
    const ChartColumn column = Columns[i];
    ShowColumn(column, true);
    if (column.BarImage) column.BarImage->SetFillAmount(0);
    if (column.ValueText) column.ValueText->SetText("0");
    SetValueY(column, 0);
    const int fans = fansOf(records[i]);
    if (column.ExpoNameText) column.ExpoNameText->SetText(names[i]);

    // The largest bar fills completely: 30 fans against a largest of 120 give 0.25. When nobody
    // won fans the target is 0, which also avoids dividing by zero.
    const float target = largest > 0 ? float(fans) / float(largest) : 0;
    const float barHeight = column.BarImage ? column.BarImage->GetNode().Size().y : 0;
    // The step holds its own copies of the column's handles and numbers, because it runs long
    // after this loop has ended.
    auto step = [column, target, fans, barHeight](float v) {
      if (column.BarImage) column.BarImage->SetFillAmount(v);
      SetValueY(column, barHeight * v);
      if (!column.ValueText) return;
      const bool counts = target > 0 && fans > 0;
      // The number follows the bar: with target 0.25 and 30 fans, v = 0.125 shows 15. OutBack
      // overshoots, so v = 0.275 briefly shows 33 before both settle at 30.
      column.ValueText->SetText(counts ? std::to_string(RoundToInt(double(v / target * float(fans)))) : "0");
    };
    auto tween = BasilTween::Create(Callback<float>(this, step), 0.0f, target,
                                    BasilTweenOptions::Create(TweenType::Game, AnimDuration, Ease::OutBack));
    tween->Start(0);
    _tweens.push_back(std::move(tween));
  }
}

std::vector<int> ChartAnimationController::BuildDisplayEditions(const std::vector<const ExpoHistoryRecord*>& records) {
  std::vector<int> editions;
  int shown = 0;
  for (const ExpoHistoryRecord* record : records) {
    const int stored = record ? record->ExpoEdition : 0;
    // A stored edition is taken only if it is above the last one shown, otherwise the count goes
    // on by one: 3, 3, 0, 7 become 3, 4, 5, 7. A null record counts as 0.
    shown = stored > shown ? stored : shown + 1;
    editions.push_back(shown);
  }
  return editions;
}

std::vector<std::string> ChartAnimationController::BuildDisplayExpoNames(
    const std::vector<const ExpoHistoryRecord*>& records) {
  // Editions are worked out for the whole list first, since each depends on those before it, even
  // where a name makes the number unnecessary.
  const std::vector<int> editions = BuildDisplayEditions(records);
  std::vector<std::string> names;
  for (size_t i = 0; i < records.size(); ++i) {
    const ExpoHistoryRecord* record = records[i];
    if (record && !record->ExpoShortName.empty()) {
      names.push_back(record->ExpoShortName);
    } else if (!record || record->ExpoDisplayName.empty()) {
      names.push_back(std::to_string(editions[i]) + "届");
    } else {
      std::string name = record->ExpoDisplayName;
      RemoveAll(name, "博览会");
      names.push_back(std::move(name));
    }
  }
  return names;
}

void ChartAnimationController::OnDestroy() {
  KillTweens();
}

void ChartAnimationController::KillTweens() {
  for (const std::shared_ptr<BasilTween>& tween : _tweens)
    tween->Kill();
  _tweens.clear();
}

}  // namespace sprout
