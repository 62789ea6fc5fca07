/*
 * Turns two army texts into map records for two facing blocks. A text is split at commas into
 * companies, which are stacked from the front rank backwards with spacing taken from the bounds of
 * the company's model. Places are laid out for a block that looks along z and then turned by the
 * team's facing, so one layout serves both sides.
 */
#include "lab/units/Formation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/TemplateTable.h"
#include "content/models/Models.h"
#include "lab/units/Arena.h"
#include "sandbox/maps/MapSettings.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/world/LandscapeMapManager.h"

namespace tussle::lab {
namespace {

/// Metres from the middle of the field to each front rank, and between neighbours.
constexpr float kNoMansLand = 14;
constexpr float kElbowRoom = 0.7f;
constexpr int kLargestCompany = 5000;

struct Company {
  const PrefabEntry* entry;
  int count;
};

Company parseCompany(const std::string& text, const PrefabsManager& prefabs) {
  std::istringstream words(text);
  int index = 0;
  int count = 0;
  char times = 0;
  // Reaching the end of the text is part of the check, so "33x20" passes while "33x20 " and
  // "33x20m" are refused.
  if (!(words >> index >> times >> count) || !words.eof() || times != 'x' || count < 1 || count > kLargestCompany) {
    throw std::invalid_argument(fmt::format("'{}' is not INDEXxCOUNT, as in 33x20", text));
  }
  return {&unitEntry(prefabs, index), count};
}

void addBlock(SandBoxMap& map, const std::string& army, const UnitSettings& settings, const PrefabsManager& prefabs) {
  const int team = settings.team;
  const int landscape = map.getProp(MapSettings::kLandscape);
  const Quat facing = fromYaw(team == 1 ? 0 : 180);
  if (army.empty()) throw std::invalid_argument(fmt::format("Team {} has no army", team));
  float depth = kNoMansLand;
  std::istringstream companies(army);
  for (std::string text; std::getline(companies, text, ',');) {
    const auto [entry, count] = parseCompany(text, prefabs);
    const Vec3 room = (modelMesh(entry->model)->bounds.size() + kElbowRoom) * settings.scale;
    // Aims at a front about twice as wide as the company is deep. With 20 units of square room,
    // sqrt(40) rounds up to 7 files, giving ranks of 7, 7 and 6. The minimum keeps a lone unit at
    // 1 file instead of 2.
    const int files = std::min(count, static_cast<int>(std::ceil(std::sqrt(2.f * count * room.z / room.x))));
    for (int i = 0; i < count; ++i) {
      const int rank = i / files;
      // A short last rank is centred by its own size: 6 units stand from -2.5 to 2.5 rooms.
      const int inRank = std::min(files, count - rank * files);
      const Vec3 place{(i % files - (inRank - 1) / 2.f) * room.x, 0, -depth - (rank + 0.5f) * room.z};
      Vec3 position = facing * place;
      position.y = groundHeight(landscape, {position.x, position.z});
      MapUnitRecordUtil::setUnitSettings(map.animals.emplace_back(entry->index, position, facing, team), settings);
    }
    const int ranks = (count - 1) / files + 1;
    depth += ranks * room.z;
  }
}

}  // namespace

SandBoxMap drawUp(const std::array<std::string, 2>& armies, float scale, float healthMultiplier) {
  const PrefabsManager prefabs(templateTable());
  SandBoxMap map;
  for (const int team : {1, 2}) {
    addBlock(map, armies[team - 1], {.team = team, .healthMultiplier = healthMultiplier, .scale = scale}, prefabs);
  }
  return map;
}

}  // namespace tussle::lab
