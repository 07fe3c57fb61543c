/*
 * Marks the label's mesh dirty and asks for it at once, so the rebuild happens within Refresh.
 */
#include "ui/widgets/texts/RichTextMaterialAutoRefresh.h"

namespace sprout {

void RichTextMaterialAutoRefresh::Refresh() {
  if (!_text) _text = GetComponent<Label>();
  if (!_text) return;
  _text->MarkMeshDirty();
  _text->CurrentMesh();
}

void RichTextMaterialAutoRefresh::Update() {
  if (refreshEveryFrame) Refresh();
}

}  // namespace sprout
