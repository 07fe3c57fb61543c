/*
 * Ties weak references to an object through a counted cell, made for the first reference; the
 * object holds one share itself, and the last holder deletes it.
 */
#include "engine/core/Object.h"

namespace sprout {

Object::~Object() {
  MarkDestroyed();
}

void Object::MarkDestroyed() {
  _destroyed = true;
  if (!_cell) return;
  _cell->Target = nullptr;
  if (--_cell->Holders == 0) delete _cell;
  _cell = nullptr;
}

UntypedRef::UntypedRef(const Object* object) {
  if (!object) return;
  // The object has given up its cell, so this reference gets one without a target: assigned, yet
  // dead.
  if (object->_destroyed) {
    _cell = new detail::LifeCell{.Holders = 1};
    return;
  }
  if (!object->_cell) object->_cell = new detail::LifeCell{.Target = const_cast<Object*>(object), .Holders = 1};
  _cell = object->_cell;
  ++_cell->Holders;
}

void UntypedRef::ThrowDead() const {
  throw DeadReference(_cell ? "used a reference to a destroyed object" : "used an empty reference");
}

}  // namespace sprout
