/*
 * Builds a scroll view from its parts and takes it down again. Initialize() creates the data
 * source, configures layout, recycler, motion and selection from the component's fields, and only
 * then connects the data source, the scrollbar and the frame loop. Dispose() undoes those three
 * connections, disposes of the recycler and ends running animations. Both depend on
 * _isInitialized, so a second Initialize() or Dispose() in a row does nothing.
 */
#include "framework/loop/GameUpdateMgr.h"
#include "ui/scroll/view/QScrollViewBase.h"

namespace sprout {
namespace {

// Made beforehand, beside those of the two buffers.
constexpr int PrewarmedVisibleCells = 5;

// Expects a node that is not null; one without a parent is its own top.
Ref<Node> TopOf(Ref<Node> node) {
  while (node->Parent()) {
    node = node->Parent();
  }
  return node;
}

}  // namespace

// With a reference missing this stays silent, whereas a direct call to Initialize() logs an error.
// A view that gets its references after waking is not set up here.
void QScrollViewBase::Awake() {
  if (_viewport && _content && _cellPrefab) Initialize();
}

void QScrollViewBase::OnDestroy() {
  // Finishing an entrance would make cells under a dying node.
  _state = QScrollState::Idle;
  Dispose();
}

void QScrollViewBase::Initialize() {
  if (_isInitialized) return;
  if (!_viewport || !_content) return Log::Error("[QScrollView] viewport 或 content 为 null");
  if (!_cellPrefab) return Log::Error("[QScrollView] cellPrefab 为空");
  // Has to exist before BindDataSourceEvents(), which dereferences it.
  _dataSource = CreateInternalDataSource();
  SetUpLayout();
  SetUpRecycler();
  SetUpMotion();
  SetUpSelection();
  BindDataSourceEvents();
  BindScrollbar();
  _loop = GameUpdateMgr::Instance();
  // Added after the set-up steps, so that a tick finds the layout, recycler and scroll animator in
  // place.
  _loop->AddUpdater({this, &QScrollViewBase::OnTick});
  _isInitialized = true;
  _lastViewportSize = ViewportSize();
}

void QScrollViewBase::Dispose() {
  if (!_isInitialized) return;
  FinishEntrance();
  if (_loop) _loop->RemoveUpdater({this, &QScrollViewBase::OnTick});
  UnbindDataSourceEvents();
  UnbindScrollbar();
  _recycler->Dispose();
  _scrollAnimator->Kill();
  StopAllAnimationsToEnd();
  // Lets Initialize() run again, which replaces the data source, layout engine, recycler and
  // scroll animator with new ones.
  _isInitialized = false;
}

bool QScrollViewBase::RequireInitialized() const {
  if (!_isInitialized) Log::Error("[QScrollView] 未初始化，请先调用 Initialize()");
  return _isInitialized;
}

void QScrollViewBase::SetUpLayout() {
  // Despite the field's name, this is the prefab's size along the scroll axis, so a horizontal
  // view takes its width.
  const float itemSize = _usePreafbHeight ? _cellPrefab->Size()[MainAxis(_direction)] : _defaultItemSize;
  _layoutEngine = {};
  _layoutEngine.ConfigureDirection(_direction, /*rebuild=*/false);
  _layoutEngine.ConfigurePadding(PaddingStart(), PaddingEnd(), /*rebuild=*/false);
  _layoutEngine.ConfigureSpacing(_spacing, /*rebuild=*/false);
  _layoutEngine.ConfigureDefaultItemSize(itemSize, /*rebuild=*/false);
}

void QScrollViewBase::SetUpRecycler() {
  // A stored template is shared with others, and shows nothing anyway.
  const bool isInScene = _cellPrefab->IsActiveInHierarchy() || _cellPrefab->IsWithin(*TopOf(GetNode()));
  if (isInScene) _cellPrefab->SetActive(false);
  _recycler = CreateRecycler(_cellPrefab, _content);
  _recycler->SetDirection(_direction);
  _recycler->SetStretchMode(_stretchCrossAxis);
  _recycler->SetCellAlignment(_cellAlignment);
  _recycler->SetViewportCrossAxisSize(_viewport->Size()[CrossAxis(_direction)]);
  // With a _buffer of 2 this asks for 2 * 2 + 5 = 9 cells.
  _recycler->Initialize(2 * _buffer + PrewarmedVisibleCells);
  _recycler->OnCellBind.Add(this, &QScrollViewBase::HandleCellBind);
  _recycler->OnCellRecycle.Add(this, &QScrollViewBase::HandleCellRecycle);
  _recycler->OnCellClick.Add(this, &QScrollViewBase::HandleCellClick);
  // The padding on either side of the scroll direction: left and right in a vertical view, top and
  // bottom otherwise.
  _recycler->SetCrossAxisPadding(IsVertical() ? _paddingLeft : _paddingTop,
                                 IsVertical() ? _paddingRight : _paddingBottom);
}

void QScrollViewBase::SetUpMotion() {
  _inputController = {};
  _inputController.Direction = _direction;
  _inputController.ScrollWheelSensitivity = _scrollWheelSensitivity;
  _inputController.InvertScrollWheel = _invertScrollWheel;
  _inputController.InvertDrag = _invertDrag;
  _inputController.VelocitySampleWindow = _velocitySampleWindow;

  _physicsController = {};
  _physicsController.DecelerationRate = _decelerationRate;
  _physicsController.MinVelocityThreshold = _minVelocityThreshold;
  _physicsController.ElasticityFactor = _elasticityFactor;
  _physicsController.BounceBackDuration = _bounceBackDuration;
  _physicsController.InertiaScale = _inertiaScale;

  // The reflow and stagger animators are made only when switched on, so code that uses them has to
  // allow for their absence.
  if (_enableReflow) _reflowAnimator.emplace(_reflowDuration, _direction);
  if (_enableStagger) _staggerAnimator.emplace(_direction);
  _scrollAnimator = std::make_shared<QScrollAnimator>();
}

void QScrollViewBase::SetUpSelection() {
  // Without a selection mode there is no controller at all.
  if (_selectionMode == QScrollSelectionMode::None) return;
  _selectionController.emplace(_selectionMode == QScrollSelectionMode::Multiple);
  _selectionController->OnSelectionChanged.Add(this, &QScrollViewBase::HandleSelectionChanged);
}

void QScrollViewBase::BindDataSourceEvents() {
  _dataSource->OnReset.Add(this, &QScrollViewBase::HandleDataReset);
  _dataSource->OnInserted.Add(this, &QScrollViewBase::HandleDataInserted);
  _dataSource->OnRemoved.Add(this, &QScrollViewBase::HandleDataRemoved);
  _dataSource->OnReplaced.Add(this, &QScrollViewBase::HandleDataReplaced);
  _dataSource->OnMoved.Add(this, &QScrollViewBase::HandleDataMoved);
}

// Mirrors BindDataSourceEvents() pair by pair. A handler added there needs its removal here, or
// the data source would keep calling a disposed view.
void QScrollViewBase::UnbindDataSourceEvents() {
  _dataSource->OnReset.Remove({this, &QScrollViewBase::HandleDataReset});
  _dataSource->OnInserted.Remove({this, &QScrollViewBase::HandleDataInserted});
  _dataSource->OnRemoved.Remove({this, &QScrollViewBase::HandleDataRemoved});
  _dataSource->OnReplaced.Remove({this, &QScrollViewBase::HandleDataReplaced});
  _dataSource->OnMoved.Remove({this, &QScrollViewBase::HandleDataMoved});
}

}  // namespace sprout
