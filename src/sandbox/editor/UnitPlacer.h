#pragma once

#include <optional>

#include "engine/core/Listeners.h"
#include "engine/ui/input/PointerHandler.h"
#include "sandbox/editor/Highlight.h"
#include "sandbox/editor/UnitPlacementMarker.h"
#include "sandbox/maps/MapUnitRecordUtil.h"

namespace tussle {

class CamRotationTouch;
class SandboxMainScript;
class UnitPlacementMarker;

/// Places copies of a saved building or custom unit for the placement tool. A component implements it.
class TemplateUnpacker {
public:
  virtual ~TemplateUnpacker() = default;

  /// `PrefabsManager::BUILDING_PREFAB_INDEX` or `WEAPONISED_ANIMAL_PREFAB_INDEX`.
  virtual int placementIndex() const = 0;
  /// Of the loaded template: see `highlightOf` and `boxHighlight`.
  virtual Highlight highlight() const = 0;
  /// Creates one copy through `PlacedThings`. The undo step, the statistics and the sound are the tool's.
  virtual void unpack(const Pose& pose, float scale) = 0;
};

/// The placement tool: turns a tap on the battlefield into a placed thing, or in delete mode into a deletion.
/// It rests during a battle.
class UnitPlacer final : public PointerHandler {
public:
  Ref<SandboxMainScript> mainScript;
  Ref<CamRotationTouch> camRotation;
  Ref<UnitPlacementMarker> unitHighlightScript;

  // What the editor's inputs set

  /// The yaw, in degrees.
  float placementRotation = 180;
  float unitScale = 1;
  /// Blocks become part of the fixed world in battle.
  bool placesStaticBlocks = false;
  /// For the next unit, but for its team and its scale.
  UnitSettings unitProperties;
  /// For the next spawner, which takes the selected team in place of this one.
  SpawnerSettings spawnerProperties;
  bool deleteMode = false;

  /// After every placement and deletion.
  Listeners edited;
  /// After a tap that placed nothing because `lastRefusal` forbade it.
  Listeners refused;
  Refusal lastRefusal = Refusal::None;

  /// Chooses what the next tap places: a template of the table, or what an unpacker has loaded.
  void setUnitPrefabs(int unitPrefabIndex);
  void setUnitPrefabs(TemplateUnpacker& unpacker);
  /// 0 before the first choice.
  int getPrefabIndex() const { return unitPrefabIndex_; }

  /// Shows the ghost in the middle of the view for a moment.
  void flashPreview();

  /// What a tap does, given the ray through it.
  void creating(const Ray& ray);
  void deleting(const Ray& ray);

  void onPointerUp(const PointerEvent& event) override;
  void onPointerEnter(const PointerEvent&) override { isHovered_ = true; }
  void onPointerExit(const PointerEvent&) override { isHovered_ = false; }

private:
  struct Placement {
    Pose pose;
    /// What the ray hit: a part is attached to its body.
    Ref<Object> surface;
  };

  void update() override;
  std::optional<Placement> aim(const Ray& ray) const;
  Routine placeUnit(float time, Placement placement);
  bool attachPart(const Placement& placement);
  void createThing(const Pose& pose);
  bool deletePart(Object& piece);
  bool deleteThing(Object& piece);
  void finishEdit(const char* soundName);

  int unitPrefabIndex_ = 0;
  Ref<TemplateUnpacker> unpacker_;
  bool isHovered_ = false;
  /// Scene time. A finger does not hover, so the ghost stays a moment where it tapped.
  float ghostStaysUntil_ = 0;
};

}  // namespace tussle
