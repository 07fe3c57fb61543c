/*
 * Swaps a graphic's material for a private copy and restores the shared one, unless something else
 * has replaced the copy meanwhile.
 */
#include "ui/effects/materials/MaterialCopy.h"

namespace sprout {

void MaterialCopy::Give(Ref<Graphic> graphic) {
  if (!graphic || !graphic->GetMaterial()) return;
  _graphic = graphic;
  _shared = graphic->GetMaterial();
  _copy = _shared->Copy();
  graphic->SetMaterial(_copy);
}

void MaterialCopy::TakeBack() {
  if (_graphic && _graphic->GetMaterial() == _copy) _graphic->SetMaterial(_shared);
  *this = {};
}

}  // namespace sprout
