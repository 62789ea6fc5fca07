/*
 * Starts a wait when a component is switched on or started; for a `SwitchTimer`, the subclass's
 * `expire` is what happens at its end.
 */
#include "shell/behaviours/Timers.h"

#include "engine/scene/Object.h"

namespace tussle {

void SwitchTimer::onEnable() {
  after(seconds(time), [this] { expire(); });
}

void TimedDeactivator::expire() {
  object().setActive(false);
}

void Trailer::start() {
  constexpr float kFirstShotSeconds = 5;
  after(seconds(kFirstShotSeconds), [this] {
    one->setActive(false);
    two->setActive(true);
  });
}

}  // namespace tussle
