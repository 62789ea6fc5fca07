#pragma once

#include <string_view>

namespace tussle::lab {

/// The rule of its own by which a unit cannot pass a trial of the audition; empty when there is none.
std::string_view exclusionOf(int prefabIndex, std::string_view trial);

}  // namespace tussle::lab
