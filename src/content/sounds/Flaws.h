#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace tussle {

/// What would be heard as wrong in a sound: silence, clipping, a click at an end or at a loop's seam, or a length other
/// than the one it claims. Each is a phrase such as "clips".
std::vector<std::string> findFlaws(const Pcm& pcm, float length, bool loops);

}  // namespace tussle
