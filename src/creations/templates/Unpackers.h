#pragma once

#include <filesystem>

#include "creations/templates/Templates.h"
#include "sandbox/editor/UnitPlacer.h"

namespace tussle {

class PlacedThings;

/// Holds the template that was loaded last, of which the placement tool makes copies.
class PrefabUnpacker : public Component, public TemplateUnpacker {
public:
  explicit PrefabUnpacker(SandboxMainScript& sandbox);

  /// Checks the whole template, so that no copy can fail half placed. Throws `FileError`, as `Damaged` for one that
  /// names what the template table lacks, and then keeps the template that it had.
  void initUnpacker(const std::filesystem::path& filePath);
  /// Where the present template came from.
  const std::filesystem::path& file() const { return file_; }

protected:
  PlacedThings& placedThings() const;

  Ref<SandboxMainScript> mainScript;

private:
  virtual void load(const std::filesystem::path& filePath) = 0;

  std::filesystem::path file_;
};

/// A copy has the lowest corner of its box on the placement point, and is scaled and turned about that.
class BuildingPrefabUnpacker final : public PrefabUnpacker {
public:
  using PrefabUnpacker::PrefabUnpacker;

  int placementIndex() const override { return PrefabsManager::BUILDING_PREFAB_INDEX; }
  /// It needs the room of its whole box, but shows its blocks.
  Highlight highlight() const override;
  void unpack(const Pose& pose, float scale) override;

private:
  void load(const std::filesystem::path& filePath) override;

  BuildingPrefab buildingPrefab_;
};

/// A copy joins the selected team, and keeps the scale that it was saved with.
class WeaponisedAnimalPrefabUnpacker final : public PrefabUnpacker {
public:
  using PrefabUnpacker::PrefabUnpacker;

  int placementIndex() const override { return PrefabsManager::WEAPONISED_ANIMAL_PREFAB_INDEX; }
  /// The unit with all its parts, which also count towards the budget.
  Highlight highlight() const override;
  void unpack(const Pose& pose, float scale) override;

private:
  void load(const std::filesystem::path& filePath) override;

  WeaponisedAnimalPrefab wepAnimPrefab_;
};

}  // namespace tussle
