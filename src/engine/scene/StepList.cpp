#include "engine/scene/StepList.h"

#include "engine/scene/Guard.h"

namespace tussle {

void StepList::add(Component& component) {
  if (!(component.wantedSteps_ & step_) || component.listedSteps_ & step_) return;
  component.listedSteps_ |= step_;
  components_.emplace_back(component);
}

void StepList::run() {
  const std::size_t count = components_.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = components_[i].get();
    if (!component) continue;
    if (!component->running_ || !(component->wantedSteps_ & step_)) {
      component->listedSteps_ &= ~step_;
      continue;
    }
    guarded(*component, [&] { (component->*callback_)(); });
    if (kept != i) components_[kept] = std::move(components_[i]);
    ++kept;
  }
  components_.erase(components_.begin() + kept, components_.begin() + count);
}

}  // namespace tussle
