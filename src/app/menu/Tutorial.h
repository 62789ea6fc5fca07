#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "engine/ui/text/Language.h"

namespace tussle {

/// In order. Each has the texts "tutorial.NAME" and "tutorial.NAME.title".
inline constexpr std::array<std::string_view, 11> kTutorialPages{"choose", "place", "teams", "camera", "size",  "build",
                                                                 "arm",    "undo",  "rules", "fight",  "orders"};

/// The build takes these pictures of the real sandbox, in tools/bake/Tutorial.cpp.
std::filesystem::path tutorialPicturePath(std::string_view page, Language language);

}  // namespace tussle
