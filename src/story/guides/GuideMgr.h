#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/singletons/MgrBase.h"
#include "story/guides/GuideNode.h"

namespace sprout {

// Runs the tutorials. A guide is a chain of steps known by its table name; once it has run to its end that name is
// recorded in the system document and it never plays again. The same overlay also blocks all touches while any screen
// holds an intercept key and no step is showing.
class GuideMgr : public MgrBase<GuideMgr> {
 public:
  static constexpr std::string_view GuideNaturalProtocolFirst = "PlantV3_NaturalProtocol_FirstGuide";
  static constexpr std::string_view GuideExtremeProtocolFirst = "PlantV3_ExtremeProtocol_FirstGuide";
  static constexpr std::string_view GuidePrecisionProtocolFirst = "PlantV3_PrecisionProtocol_FirstGuide";
  static constexpr std::string_view GuideCardShape = "PlantV3_CardShapeGuide";
  // What the overlay is opened with when it only blocks touches.
  static constexpr std::string_view InterceptOnlyViewCode = "GUIDE_INTERCEPT_ONLY";
  using Predicate = std::function<bool(const std::string&)>;

  // Does nothing at all, the callback included, for a guide that has completed. Callers make sure no other runs.
  void PlayGuide(GuideNode& node, std::string_view guideTable, std::function<void()> callback);
  bool HasGuide(std::string_view guideTable) const;
  bool HasGuiding(std::string_view guideTable) const { return _curGuideTable == guideTable; }
  // Records the running guide, then calls its callback, which may start another.
  void CompleteGuide();
  // Drops the running guide, unrecorded and without its callback, unless `guideTable` names one that has completed.
  void StopGuide(std::string_view guideTable);
  // Walks the records from the last; the document is marked only when one went.
  void ClearGuideRecords(const Predicate& match);

  void BeginInputIntercept(std::string_view interceptKey);
  void EndInputIntercept(std::string_view interceptKey);
  bool IsInputIntercepting() const { return !_inputInterceptKeys.empty(); }
  bool HasInputIntercept(std::string_view interceptKey) const;

  // The step shown now; set exactly while a guide is showing.
  Ref<GuideNode> CurGuideNode() const { return _curGuideNode; }
  const std::optional<std::string>& CurGuideTable() const { return _curGuideTable; }
  bool IsGuideEnabled() const { return true; }
  void ForceCloseGuidePanel();

  // For the steps themselves.
  void ShowGuideNode(GuideNode& node);
  // Ignored for a step that is not the current one: a trigger or button left over from a guide that was dropped.
  void NextNode(GuideNode& node);
  void ResetData();
  void RefreshInterceptPanel();
  void OpenInterceptPanel();
  void CloseInterceptPanel();

 protected:
  void OnCreateMge() override {}

 private:
  std::set<std::string, std::less<>> _inputInterceptKeys;
  std::optional<std::string> _curGuideTable;
  Ref<GuideNode> _curGuideNode;
  std::function<void()> _callback;
};

}  // namespace sprout
