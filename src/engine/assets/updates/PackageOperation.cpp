/*
 * Settles an operation once: the first outcome stores its status and text before it completes the
 * task, and later calls are ignored.
 */
#include "engine/assets/updates/PackageOperation.h"

namespace sprout {

void PackageOperation::Succeed(std::string answer) {
  if (_status != LoadStatus::Processing) return;
  _status = LoadStatus::Succeeded;
  _progress = 1;
  _answer = std::move(answer);
  _completion.Complete();
}

void PackageOperation::Fail(std::string error) {
  if (_status != LoadStatus::Processing) return;
  _status = LoadStatus::Failed;
  _error = std::move(error);
  _completion.Complete();
}

}  // namespace sprout
