#pragma once

#include <string>
#include <vector>

namespace tussle {

/// Each program of this folder is main.cpp and one definition of this. It writes into data/baked, and throws on
/// failure.
void bakeStep(const std::vector<std::string>& arguments);

}  // namespace tussle
