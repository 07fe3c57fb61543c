/*
 * Turns requests for floating text into pooled objects, placed and styled on the view. Opening
 * rebuilds the pool from the prefabs, ShowText draws an object of the wanted kind from it, and the
 * object's finish callback gives it back.
 */
#include "ui/panels/floating/TextHudPanel.h"

#include "engine/system/Random.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

void TextHudPanel::OnInitView() {
  BindUIEvent(GameEventCode::ShowTextHud, &TextHudPanel::OnShowHubText);
}

void TextHudPanel::OnOpenView(const SW_ViewData&) {
  _rectTransformRT = ViewRectTransform();
  _camera = CameraGroup::GetCamera(CameraType::Ui);
  // The view can open more than once, so the old pool is released before the prefabs are
  // registered anew.
  _pool.ReleasePool();
  _pool.Init(_rectTransformRT, _rectTransformRT).RegisterPrefab(TextHudType::Default, defaultPrefab);
  for (const TextHudPrefabEntry& entry : extraPrefabs) {
    _pool.RegisterPrefab(entry.type, entry.prefab);
  }
}

void TextHudPanel::ShowText(const TextHudData& data) {
  const Ref<DelayTextObject> text = ViewConnector->IsOpen() ? _pool.Create(data.Type) : nullptr;
  // With the view closed, or no object for the kind, the requester still hears that the text is
  // over.
  if (!text) return data.OnComplete();
  Node& node = text->GetNode();
  node.SetAnchoredPosition(UIKit::ScreenPosToRectLocalPos(data.ScreenPos, *_rectTransformRT, _camera));
  ApplyRuntimeStyle(node, data);
  text->Init(data, {this, [this, text] { DestroyPoolObject(text); }});
}

void TextHudPanel::ApplyRuntimeStyle(Node& rect, const TextHudData& data) {
  const float scale = data.Scale > 0 ? data.Scale : 1;
  const float tilt = data.EnableRandomTilt ? Random::Range(-data.RandomTiltMaxAngle, data.RandomTiltMaxAngle) : 0;
  // Scale and tilt are both written even at their defaults, or a recycled object would keep those
  // of its last text.
  rect.SetLocalScale({scale, scale, 1});
  rect.SetLocalEulerAngles({0, 0, tilt});
}

}  // namespace sprout
