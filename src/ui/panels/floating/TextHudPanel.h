/*
 * Declares the panel for floating texts and the entry that ties a text kind to its prefab. The
 * event handler unpacks a request for ShowText, and DestroyPoolObject takes the object back when
 * its text is done.
 */
#pragma once

#include "framework/pools/MiniGameObjectPool.h"
#include "ui/panels/floating/TextObjects.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The header only holds a reference to the camera, so a declaration is enough here.
class Camera;

// The template of one kind of floating text.
struct TextHudPrefabEntry {
  TextHudType type = TextHudType::Default;
  Ref<DelayTextObject> prefab;

  FIELDS(TextHudPrefabEntry, type, (prefab, Required))
};

// Shows the floating texts that are asked for with GameEventCode::ShowTextHud, and recycles them.
class TextHudPanel : public SW_AbstractModule {
 public:
  void ShowText(const TextHudData& data);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  // Texts still on show are taken down with the panel rather than left to finish.
  void OnCloseView() override { _pool.DestroyAll(); }

 private:
  static constexpr int InitialKinds = 4;

  static void ApplyRuntimeStyle(Node& rect, const TextHudData& data);

  void OnShowHubText(const EventArg& event) { ShowText(event.GetValue<TextHudData>(0)); }
  void DestroyPoolObject(Ref<DelayTextObject> textObject) { _pool.Destroy(textObject); }

  // Registered under the Default kind, ahead of the extra prefabs.
  Ref<DelayTextObject> defaultPrefab;
  std::vector<TextHudPrefabEntry> extraPrefabs;
  MiniMultiGameObjectPool<TextHudType, DelayTextObject> _pool{InitialKinds};
  // This and the camera are set at opening, so ShowText needs an open view before it converts a
  // position.
  Ref<Node> _rectTransformRT;
  Ref<Camera> _camera;

  FIELDS_DERIVED(TextHudPanel, SW_AbstractModule, (defaultPrefab, Required), extraPrefabs)
};

}  // namespace sprout
