#pragma once

#include "engine/ui/text/Texts.h"

namespace tussle {

/// Tells the player of a problem, in a pop-up "notice" of the current scene with the button "ok".
/// The same message is not shown twice at a time.
void showNotice(const Text& message);

}  // namespace tussle
