#pragma once

#include "engine/scene/Component.h"

namespace tussle {

/// Acts `time` seconds after each time it is switched on. Switching its object off cancels the wait.
class SwitchTimer : public Component {
public:
  float time = 0;

private:
  void onEnable() override;
  virtual void expire() = 0;
};

/// Switches its own object off.
class TimedDeactivator final : public SwitchTimer {
  void expire() override;
};

/// Destroys its own object.
class TimedDestroyer final : public SwitchTimer {
  void expire() override { destroy(object()); }
};

/// Destroys one component.
class TimedScriptDestroyer final : public SwitchTimer {
public:
  Ref<Component> script;

private:
  void expire() override { destroy(script); }
};

/// Swaps one object for another five seconds into the scene.
class Trailer final : public Component {
public:
  Ref<Object> one;
  Ref<Object> two;

private:
  void start() override;
};

}  // namespace tussle
