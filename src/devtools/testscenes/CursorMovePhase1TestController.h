#pragma once

#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {

// The developer scene `cursor`: a cursor that travels to one of three markers, and a mock step of logic that runs only
// once it has arrived. A press while the cursor travels is ignored.
class CursorMovePhase1TestController : public Component {
 public:
  static constexpr std::string_view ReadyStatus = "Phase 1 ready: move cursor first, run logic after arrival.";

  // By the marker's index; ignored while a move or the sequence runs.
  void MoveToTarget(int index);
  void RunSequence();
  bool IsRunning() const { return _isRunning; }
  // How long a move over that distance takes, in seconds.
  float MoveDuration(float distance) const;

 protected:
  void Start() override;

 private:
  Task<> MoveToTargetAsync(int index);
  Task<> RunSequenceAsync();
  Task<> MoveCursorAsync(int index);
  void RunMockLogic(int index);
  void BuildInterface();
  void AddTarget(const std::string& name, Vec2 position, Color tint);
  void AddControlButton(Node& column, const std::string& caption, int index);
  void SetStatus(const std::string& text);

  Ref<Node> _cursorRect;
  float _cursorMoveSpeedNormalized = 0.5f;
  // Canvas units a second.
  float _minMoveSpeed = 900;
  float _maxMoveSpeed = 3600;
  float _minMoveDuration = 0.08f;
  float _maxMoveDuration = 0.45f;
  Vec2 _targetSize{220, 72};
  Vec2 _controlButtonSize{220, 48};

  std::vector<Ref<Node>> _targetPoints;
  std::vector<std::string> _targetNames;
  Ref<Canvas> _testCanvas;
  Ref<Node> _canvasRect;
  Ref<Label> _statusText;
  bool _isRunning = false;

  FIELDS_DERIVED(CursorMovePhase1TestController, Component, (_cursorRect, Required), _cursorMoveSpeedNormalized,
                 _minMoveSpeed, _maxMoveSpeed, _minMoveDuration, _maxMoveDuration, _targetSize, _controlButtonSize)
};

}  // namespace sprout
