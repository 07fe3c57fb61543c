/*
 * Starts the timer on leaving the pool and kills it on going back, so an early return leaves none
 * running.
 */
#include "ui/widgets/timed/DelayPoolObject.h"

namespace sprout {

void DelayPoolObject::Pool_Enable() {
  GamePoolAbstract::Pool_Enable();
  _timeHandler.Start(DelayTime, {this, &GamePoolAbstract::DestroyPoolObject});
}

void DelayPoolObject::Pool_Disable() {
  _timeHandler.Kill();
  GamePoolAbstract::Pool_Disable();
}

}  // namespace sprout
