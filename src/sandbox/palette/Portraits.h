#pragma once

#include <filesystem>
#include <memory>

// The pictures of templates and landscapes. The build draws them, so that the game has only to read each once.
namespace tussle {

class Texture;
struct PrefabEntry;

std::filesystem::path portraitPath(const PrefabEntry& entry);
std::filesystem::path landscapePortraitPath(int mapIndex);

/// Null when it has not been drawn.
std::shared_ptr<const Texture> portraitOf(const PrefabEntry& entry);
std::shared_ptr<const Texture> portraitOfLandscape(int mapIndex);

}  // namespace tussle
