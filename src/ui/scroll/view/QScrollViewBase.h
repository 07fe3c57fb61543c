#pragma once

#include <optional>

#include "engine/ui/controls/Scrollbar.h"
#include "ui/scroll/cells/QScrollRecycler.h"
#include "ui/scroll/model/QScrollSelectionController.h"
#include "ui/scroll/motion/QCellAnimators.h"
#include "ui/scroll/motion/QScrollAnimator.h"
#include "ui/scroll/motion/QScrollInputController.h"
#include "ui/scroll/motion/QScrollPhysicsController.h"

namespace sprout {

class GameUpdateMgr;

// All of a QScrollView that does not depend on the type of its items: its settings, scrolling, selection and
// animations. The offset grows towards the end of the list; at 0 the first item lies at the start padding.
class QScrollViewBase : public Component, public DragHandler, public WheelHandler {
 public:
  // With the key and the index.
  Signal<int, int> OnCellClick;
  // With the first and last index that have cells, at every refresh, changed or not.
  Signal<int, int> OnVisibleRangeChanged;
  Signal<QScrollState> OnScrollStateChanged;
  // Not raised when new data puts the list back to its start.
  Signal<float> OnScrollOffsetChanged;
  // With the key, and whether it is now selected.
  Signal<int, bool> OnSelectionChanged;

  // Done at Awake, unless it was done before. It reads the viewport's size across the list once and for all.
  void Initialize();
  void Dispose();

  bool IsInitialized() const { return _isInitialized; }
  QScrollState State() const { return _state; }
  QScrollDirection Direction() const { return _direction; }
  int Count() const { return _dataSource ? _dataSource->Count() : 0; }
  float ScrollOffset() const { return _scrollOffset; }
  float MinScrollOffset() const;
  float MaxScrollOffset() const;
  float ContentSize() const { return _layoutEngine.ContentSize(); }
  float ViewportSize() const { return _viewport ? _viewport->Size()[MainAxis(_direction)] : 0; }
  float PaddingStart() const { return IsVertical() ? _paddingTop : _paddingLeft; }
  float PaddingEnd() const { return IsVertical() ? _paddingBottom : _paddingRight; }
  float AvailableViewportSize() const { return std::max(ViewportSize() - PaddingStart() - PaddingEnd(), 0.0f); }

  // Gives one item a size of its own along the list. It stays with the key, also across SetData.
  void RequestSizeByKey(int key, float size, bool animate = true);
  void RequestSizeByIndex(int index, float size, bool animate = true);

  // Targets are clamped. With no duration they jump.
  void ScrollTo(float offset, float duration);
  void ScrollToIndex(int index, QScrollAlignment alignment, float duration);
  void ScrollToKey(int key, QScrollAlignment alignment, float duration);
  void JumpTo(float offset);
  void JumpToIndex(int index, QScrollAlignment alignment);
  // A running animation lands on its target.
  void StopScroll();

  // These do nothing without a selection mode. Selected keys outlast SetData.
  void Select(int key);
  void Deselect(int key);
  void ClearSelection();
  void SyncSelectionState();
  std::vector<int> GetSelectedKeys() const;
  bool IsSelected(int key) const { return _selectionController && _selectionController->IsSelected(key); }
  // True also in the buffer.
  bool IsCellVisible(int key) const { return bool(FindLiveCell(key)); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event);
  void OnPointerDown(const PointerEvent& event);

 protected:
  void Awake() override;
  void OnDestroy() override;

  virtual std::shared_ptr<IQScrollKeys> CreateInternalDataSource() = 0;
  virtual std::unique_ptr<QScrollRecyclerBase> CreateRecycler(Ref<Node> cellTemplate, Ref<Node> content) = 0;
  virtual void RaiseCellBind(int key, int index, IQScrollAnyCell& cell) = 0;
  virtual void RaiseCellRecycle(int key, IQScrollAnyCell& cell) = 0;

  // Logs an error unless it is set up.
  bool RequireInitialized() const;
  void BindDataSource(std::shared_ptr<IQScrollKeys> dataSource);
  Ref<IQScrollAnyCell> FindLiveCell(int key) const { return _recycler ? _recycler->GetCell(key) : nullptr; }

 private:
  // A press on a cell goes to the cell, so the list hears of it as a drag that may come.
  void OnDragPossible(const PointerEvent& event) override { OnPointerDown(event); }
  void OnWheel(const PointerEvent& event) override { OnScroll(event); }
  bool IsVertical() const { return _direction == QScrollDirection::Vertical; }

  // Set-up.
  void SetUpLayout();
  void SetUpRecycler();
  void SetUpMotion();
  void SetUpSelection();
  void BindDataSourceEvents();
  void UnbindDataSourceEvents();

  // Data and cells.
  void HandleDataReset();
  void HandleDataInserted(int index, int key);
  void HandleDataRemoved(int index, int key);
  void HandleDataMoved(int fromIndex, int toIndex, int key);
  void HandleDataReplaced(int index, int key);
  void RestartFromDataSource();
  std::optional<QReflowAnimator::Positions> BeginDataChange();
  std::optional<QReflowAnimator::Positions> RecordCellPositions() const;
  void ShowLayoutChange(const std::optional<QReflowAnimator::Positions>& oldPositions);
  void StopAllAnimationsToEnd();
  void RefreshVisibleRange();
  void UpdateContentTransform();
  void HandleCellBind(int key, int index, IQScrollAnyCell& cell);
  void HandleCellRecycle(int key, IQScrollAnyCell& cell);
  void HandleCellClick(int key, int index);
  void HandleSelectionChanged(int key, bool selected);

  // The entrance.
  QStaggerConfig CreateStaggerConfig() const;
  void StartEntrance();
  void UpdateEntrance(float deltaTime);
  void FinishEntrance();
  void ClearEntranceState();

  // Scrolling.
  void OnTick();
  void StepElastic(float deltaTime);
  void StepClamped(float deltaTime);
  void EndInertiaStep();
  void SetState(QScrollState state);
  void MoveTo(float offset);
  void AnimateTo(float offset, float duration);
  void StopMotion();
  float Clamped(float offset) const { return Clamp(offset, MinScrollOffset(), MaxScrollOffset()); }
  float OffsetAfter(float delta) const;
  bool IsInMotion() const { return _state == QScrollState::Inertia || _state == QScrollState::BounceBack; }
  bool IsOverscrolled() const;
  void StartBounceBack();
  void CheckBounceBack();
  void CheckViewportSizeChanged();
  std::optional<float> NearestSnapOffset() const;
  bool ShouldTriggerSnap(float velocity) const;
  void TrySnapToNearest();
  float CalculateScrollOffset(int index, QScrollAlignment alignment) const;

  // The scrollbar.
  void BindScrollbar();
  void UnbindScrollbar();
  void OnScrollbarValueChanged(float value);
  void UpdateScrollbar();
  void UpdateScrollbarVisibility();

  Ref<Node> _viewport;
  // The cells' parent, which moves.
  Ref<Node> _content;
  Ref<Node> _cellPrefab;
  // The size of an item, unless the next says to take it from the template.
  float _defaultItemSize = 100;
  bool _usePreafbHeight = true;
  QScrollDirection _direction = QScrollDirection::Vertical;
  float _paddingTop = 0;
  float _paddingBottom = 0;
  float _paddingLeft = 0;
  float _paddingRight = 0;
  float _spacing = 0;
  bool _stretchCrossAxis = true;
  QScrollCellAlignment _cellAlignment = QScrollCellAlignment::None;
  // Items that keep their cells beyond each end of the viewport.
  int _buffer = 2;
  // Where an item's top comes to rest: 0 at the viewport's top, 0.5 in its middle, 1 at its bottom.
  float _anchorOffset = 0;
  // With the limit, the last item's bottom stops at the end anchor; without, its top may reach the anchor above.
  bool _enableEndLimit = true;
  float _endAnchorOffset = 1;
  bool _enableInertia = true;
  QScrollMovementType _movementType = QScrollMovementType::Elastic;
  // When scrolling ends, the nearest item moves to the anchor.
  bool _enableSnap = false;
  // Derives from the distance both the speed at which a snap begins and the duration of a short one.
  bool _adaptiveSnapTransition = true;
  float _snapDuration = 0.25f;
  // The speed below which a snap begins, when that is not adaptive.
  float _snapVelocityThreshold = 100;
  // For these see QScrollPhysicsController and QScrollInputController.
  float _decelerationRate = 0.135f;
  float _minVelocityThreshold = 1;
  float _elasticityFactor = 0.5f;
  float _bounceBackDuration = 0.3f;
  float _inertiaScale = 1;
  float _scrollWheelSensitivity = 40;
  bool _invertDrag = false;
  bool _invertScrollWheel = false;
  float _velocitySampleWindow = 0.1f;
  bool _enableReflow = true;
  float _reflowDuration = 0.22f;
  // For these see QStaggerConfig.
  bool _enableStagger = true;
  float _staggerTotalDuration = 0.6f;
  BasilEaseMethod _staggerSequenceEase = Ease::InQuad;
  float _staggerCellDuration = 0.25f;
  BasilEaseMethod _staggerCellEase = Ease::OutCubic;
  bool _enableStaggerOffset = true;
  float _staggerOffsetY = 30;
  QScrollSelectionMode _selectionMode = QScrollSelectionMode::None;
  // For either direction. Its value is 1 at the start of the list, so it should run Up or Left.
  Ref<Scrollbar> _verticalScrollbar;
  ScrollbarVisibility _scrollbarVisibility = ScrollbarVisibility::AutoHide;

  std::shared_ptr<IQScrollKeys> _dataSource;
  QScrollLayoutEngine _layoutEngine;
  std::unique_ptr<QScrollRecyclerBase> _recycler;
  QScrollInputController _inputController;
  QScrollPhysicsController _physicsController;
  std::optional<QScrollSelectionController> _selectionController;
  std::shared_ptr<QScrollAnimator> _scrollAnimator;
  std::optional<QReflowAnimator> _reflowAnimator;
  std::optional<QStaggerAnimator> _staggerAnimator;
  Ref<GameUpdateMgr> _loop;

  float _scrollOffset = 0;
  float _velocity = 0;
  QScrollState _state = QScrollState::Idle;
  bool _isInitialized = false;
  float _lastViewportSize = 0;
  bool _isScrollbarDragging = false;
  // The next cell to arrive, and the last.
  int _entranceIndex = 0;
  int _entranceLastIndex = -1;
  float _entranceTimer = 0;
  std::vector<float> _entranceDelays;
  QStaggerConfig _entranceConfig;

  FIELDS_DERIVED(QScrollViewBase, Component, _viewport, _content, _cellPrefab, _defaultItemSize, _usePreafbHeight,
                 _direction, _paddingTop, _paddingBottom, _paddingLeft, _paddingRight, _spacing, _stretchCrossAxis,
                 _cellAlignment, _buffer, _anchorOffset, _enableEndLimit, _endAnchorOffset, _enableInertia,
                 _movementType, _enableSnap, _adaptiveSnapTransition, _snapDuration, _snapVelocityThreshold,
                 _decelerationRate, _minVelocityThreshold, _elasticityFactor, _bounceBackDuration, _inertiaScale,
                 _scrollWheelSensitivity, _invertDrag, _invertScrollWheel, _velocitySampleWindow, _enableReflow,
                 _reflowDuration, _enableStagger, _staggerTotalDuration, _staggerSequenceEase, _staggerCellDuration,
                 _staggerCellEase, _enableStaggerOffset, _staggerOffsetY, _selectionMode, _verticalScrollbar,
                 _scrollbarVisibility)
};

}  // namespace sprout
