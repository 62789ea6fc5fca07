#pragma once

#include "engine/scene/Object.h"
#include "sandbox/SandboxMainScript.h"

namespace tussle {

/// On a pop-up that shows and changes the current map. It reads the map whenever it is switched on.
class MapPopUp : public Component {
public:
  explicit MapPopUp(SandboxMainScript& controller) : mainScript(controller) {}

  Ref<SandboxMainScript> mainScript;

protected:
  void close() { object().setActive(false); }
};

}  // namespace tussle
