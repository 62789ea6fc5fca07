/*
 * Visits the components that want one kind of step, and weeds its lists on the way. A bit in
 * `listedSteps_` keeps a component from being listed twice: `add` sets it, and `prune` clears it
 * on dropping the component, which can then join again.
 */
#include "engine/scene/StepList.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"

namespace tussle {

void StepList::add(Component& component) {
  own_.add(component);
  apart_.add(component);
}

void StepList::run(const SideBySide& sideBySide) {
  besideOthers_.clear();
  apart_.prune([&](Component& component) { besideOthers_.push_back(&component); });
  if (!besideOthers_.empty()) {
    const Object::ReadSideBySide reading;
    sideBySide(besideOthers_.size(), [&](std::size_t i) {
      Component& component = *besideOthers_[i];
      guarded(component, [&] { (component.*apart_.callback)(); });
    });
  }
  own_.prune([&](Component& component) { guarded(component, [&] { (component.*own_.callback)(); }); });
}

void StepList::Visits::add(Component& component) {
  if (!(component.wantedSteps_ & step) || component.listedSteps_ & step || component.resting_) return;
  component.listedSteps_ |= step;
  components.emplace_back(component);
}

template <class Visit>
void StepList::Visits::prune(Visit visit) {
  // Fixed before the visits, since a visit may append to the list.
  const std::size_t count = components.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components[i].get();
    if (!component) continue;
    if (!component->running_ || component->resting_ || !(component->wantedSteps_ & step)) {
      component->listedSteps_ &= ~step;
      continue;
    }
    visit(*component);
    if (kept != i) components[kept] = std::move(components[i]);
    ++kept;
  }
  // Closes only the gap. With four entries, three kept and one newcomer at index 4, index 3 is
  // erased and the newcomer moves there.
  components.erase(components.begin() + kept, components.begin() + count);
}

}  // namespace tussle
