#include "framework/utility/ShowFpsInfo.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace sprout {

void ShowFpsInfo::Update() {
  ++_count;
  _deltaTime += Time::Delta();
  if (_deltaTime < showTime) return;
  tvFpsInfo->SetText(FormatText(" FPS: {0:0.}", _count / _deltaTime));
  _count = 0;
  _deltaTime = 0;
}

}  // namespace sprout
