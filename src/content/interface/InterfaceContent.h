#pragma once

#include <filesystem>
#include <string>

#include "engine/ui/paint/Icons.h"
#include "engine/ui/text/Texts.h"

namespace tussle {

/// All files of a folder as one table. Both throw `ContentError`, also for a repeated name or a missing language.
Texts::Table readTexts(const std::filesystem::path& folder);
Icons::Table readIcons(const std::filesystem::path& folder);

/// Gives the interface assets/texts and assets/icons. Only the first call in a process does anything.
void loadInterfaceContent();

/// Logs a fault for each language in which the fonts cannot draw that text.
void checkText(const std::string& key);

}  // namespace tussle
