#pragma once

#include <span>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"
#include "ui/scroll/model/QScrollTypes.h"
#include "ui/tween/BasilEaseAction.h"

// The animators here speak of a cell's y, which is minus its distance along the list. In a horizontal list that stands
// for minus its x.
namespace sprout {

class IQScrollCellEffect;
class QScrollLayoutEngine;
class QScrollRecyclerBase;

// Slides cells from where they were before a change of the layout to where they now belong.
class QReflowAnimator {
 public:
  // By key.
  using Positions = OrderedMap<int, float>;

  QReflowAnimator(float duration, QScrollDirection direction) : _duration(duration), _direction(direction) {}

  Positions RecordCellPositions(const QScrollRecyclerBase& recycler) const;
  // A cell without an old position stays where it is.
  void PlayReflow(const QScrollRecyclerBase& recycler, const Positions& oldPositions,
                  const QScrollLayoutEngine& layoutEngine);
  void Update(float deltaTime);
  // Puts every cell at its end.
  void StopAll();
  // Lets go of a cell that is about to show another item.
  void Forget(const Node& cell);
  // The cells have just been placed anew: each now ends where it stands.
  void Retarget();

 private:
  struct ReflowData {
    Ref<Node> Target;
    float StartY = 0;
    float EndY = 0;
    float Progress = 0;
  };

  float _duration;
  QScrollDirection _direction;
  std::vector<ReflowData> _activeAnimations;
};

// How the cells of a freshly filled list arrive.
struct QStaggerConfig {
  // From the first cell's start to the last one's, and how the starts are spread over that.
  float StaggerDuration = 0.6f;
  BasilEaseMethod SequenceEase = Ease::InQuad;
  float CellDuration = 0.25f;
  BasilEaseMethod CellEase = Ease::OutCubic;
  // A cell starts this much further along the list than its place.
  bool EnableOffset = true;
  float OffsetY = 30;

  // What is wrong with it. Every configuration can be played.
  std::string Validate() const { return {}; }
};

namespace QStaggerHelper {

// When each of `count` cells starts.
std::vector<float> CalculateDelays(int count, float staggerDuration, BasilEaseMethod ease);

}  // namespace QStaggerHelper

// Flies arriving cells to their places and drives their effects meanwhile.
class QStaggerAnimator {
 public:
  explicit QStaggerAnimator(QScrollDirection direction) : _direction(direction) {}

  // The cell's place is where it stands now.
  void PlayCell(Node& cell, std::span<const Ref<IQScrollCellEffect>> effects, const QStaggerConfig& config);
  void Update(float deltaTime);
  bool IsPlaying() const { return !_anims.empty(); }
  // These three are as in QReflowAnimator.
  void StopAll();
  void Forget(const Node& cell);
  void Retarget();

 private:
  struct CellEntranceAnim {
    Ref<Node> Target;
    float TargetY = 0;
    float Elapsed = 0;
    QStaggerConfig Config;
    std::vector<Ref<IQScrollCellEffect>> Effects;
  };

  void Place(const CellEntranceAnim& anim, float progress) const;

  QScrollDirection _direction;
  std::vector<CellEntranceAnim> _anims;
};

}  // namespace sprout
