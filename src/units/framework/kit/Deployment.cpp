/*
 * Carries a unit's settings in both directions. deployUnit connects a new animal to its
 * battlefield and prefabs and then writes the settings into it; settingsOf reads the same six
 * values back. A field added to UnitSettings needs a line in both functions, or a saved unit comes
 * back with the default.
 */
#include "units/framework/kit/Deployment.h"

#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/targeting/Pathfinding.h"

namespace tussle {

void deployUnit(IAnimal& animal, const UnitSettings& settings, IBattlefield& battlefield, PrefabsManager& prefabs) {
  animal.setTeam(settings.team);
  animal.turnOffAI();
  animal.pathFindingScript->setMainScript(battlefield);
  animal.rigidBodyControlScript->setPrefabManager(prefabs);
  // Runs after the prefab manager has been handed over, so the control has it during its setup.
  animal.rigidBodyControlScript->init();

  AnimalPropsOverride& props = animal.getPropsOverride();
  props.setAIMode(settings.aiOverride);
  props.setMaxDetectionRange(settings.detectionRange);
  props.setHPMultiplier(settings.healthMultiplier);
  props.setDamageMultiplier(settings.damageMultiplier);
  props.setScale(settings.scale);
}

UnitSettings settingsOf(const IAnimal& animal) {
  // Reads the overrides, not the resulting health or damage, so a unit saved with a health
  // multiplier of 2 is deployed with 2 again.
  const AnimalPropsOverride& props = animal.getPropsOverride();
  return {.team = animal.getTeam(),
          .aiOverride = props.getAIOverride(),
          .detectionRange = props.getMaxDetectionRange(),
          .healthMultiplier = props.getHPMultiplier(),
          .damageMultiplier = props.getDamageMultiplier(),
          .scale = props.getScale()};
}

}  // namespace tussle
