/*
 * Keeps one group in a singleton slot that Awake fills and the static lookups read. The list is
 * searched anew at each call, so a change to Cameras counts at once.
 */
#include "ui/cameras/CameraGroup.h"

#include <algorithm>

#include "engine/core/Singletons.h"

namespace sprout {
namespace {

struct CurrentCameraGroup {
  Ref<CameraGroup> Group;
};

}  // namespace

Ref<CameraGroup> CameraGroup::Instance() {
  return Singletons::Get<CurrentCameraGroup>().Group;
}

Ref<Camera> CameraGroup::GetCamera(CameraType type) {
  const CameraNode* record = Find(type);
  return record ? record->Camera : nullptr;
}

const CameraGroup::CameraNode* CameraGroup::Find(CameraType type) {
  const Ref<CameraGroup> group = Instance();
  if (!group) return nullptr;
  const auto found = std::ranges::find(group->Cameras, type, &CameraNode::Type);
  // Points into the group's own vector, so use it before Cameras changes.
  return found == group->Cameras.end() ? nullptr : &*found;
}

void CameraGroup::Awake() {
  if (Instance()) {
    GetNode().Destroy();
  } else {
    Singletons::Get<CurrentCameraGroup>().Group = this;
  }
}

}  // namespace sprout
