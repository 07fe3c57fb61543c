#pragma once

#include <vector>

#include "engine/ui/graphics/Polyline.h"

namespace sprout {

// A line through a chain of points that trail behind its node. It does nothing until Init.
class Tentacle2D : public Component {
 public:
  // The number of points, and the distance between neighbours.
  int length = 0;
  float targetDist = 0;
  Ref<Polyline> lineRend;
  // Above 0, the points hang down from the root, with a lag that grows along the chain and shrinks as this grows.
  float trailSpeed = 0;
  // Swings the root to and fro: radians a second, and degrees.
  bool wiggle = false;
  float wiggleSpeed = 0;
  float wiggleMagnitude = 0;
  bool HasFixedLength = false;
  // In world space.
  std::vector<Vec3> segmentPoses;

  void Init();
  // Lets the chain hang straight down.
  void ResetPos();
  void UpdateLineRend();

 private:
  void Update() override { UpdateLineRend(); }
  void Follow(size_t index, Vec3 hang);
  // From one point to the next in a chain at rest.
  Vec3 Hang() const;
  void PushPoints();

  // In hundredths of a second.
  float _smoothSpeed = 0;
  // The root; empty before Init.
  Ref<Node> _targetDir;
  Vec3 _defaultAngle{0};
  std::vector<Vec3> _segmentV;
  std::vector<Vec2> _linePoints;

  FIELDS_DERIVED(Tentacle2D, Component, length, (lineRend, Required), targetDist, _smoothSpeed, trailSpeed, wiggle,
                 wiggleSpeed, wiggleMagnitude, HasFixedLength)
};

}  // namespace sprout
