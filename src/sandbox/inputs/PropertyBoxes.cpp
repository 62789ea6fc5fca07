/*
 * Moves typed values into the placement tool's settings for the next unit or spawner. Each text
 * field is checked when an edit ends, and read again as a number only when its box is confirmed or
 * applied. The unit pop-up also reads the settings back whenever it opens, while the spawner box
 * fills in first values once and from then on only hands values over.
 */
#include "sandbox/inputs/PropertyBoxes.h"

#include <limits>

#include "engine/ui/Ui.h"
#include "sandbox/editor/UnitPlacer.h"
#include "sandbox/inputs/TypedNumber.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/spawners/Spawner.h"

namespace tussle {
namespace {

// A typed 0 is below this and becomes 0.01.
constexpr float kLeastMultiplier = 0.01f;
// Typed numbers saturate near the largest int, far below this, so a field with this limit is never
// cut down.
constexpr float kNoMost = std::numeric_limits<float>::max();
using MapUnitRecordUtil::kLargestMultiplier;
using MapUnitRecordUtil::kLongestDelay;

/// `most` is what a map keeps of the value, so that one typed larger shows what will be kept.
void setUp(TextField& field, const char* firstText, float minimum, float most = kNoMost) {
  field.setText(firstText);
  // The callback keeps a reference to the field, so the field must live as long as the callback
  // can run.
  field.onEndEdit([&field, minimum, most] { validateWithin(field, minimum, most); });
}

float decimalIn(const TextField& field) {
  return parseDecimal(field.text()).value_or(0);
}

int wholeIn(const TextField& field) {
  // A fraction is cut off, so "2.7" counts as 2; a field without a number counts as 0.
  return parseWhole(field.text()).value_or(0);
}

}  // namespace

void FighterInputs::init() const {
  setUp(*detectionDistanceInput, "100", 0);
  setUp(*hpMultiplierInput, "1", kLeastMultiplier, kLargestMultiplier);
  setUp(*attackMultiplierInput, "1", kLeastMultiplier, kLargestMultiplier);
}

int FighterInputs::getAIMode() const {
  return aiModeInput->value();
}

float FighterInputs::getDetectionDistance() const {
  return decimalIn(*detectionDistanceInput);
}

float FighterInputs::getHPMultiplier() const {
  return decimalIn(*hpMultiplierInput);
}

float FighterInputs::getDamageMultiplier() const {
  return decimalIn(*attackMultiplierInput);
}

void UnitPropertiesPopUp::confirm() {
  UnitSettings& next = unitPlacer->unitProperties;
  next.aiOverride = getAIMode();
  next.detectionRange = getDetectionDistance();
  next.healthMultiplier = getHPMultiplier();
  next.damageMultiplier = getDamageMultiplier();
  object().setActive(false);
}

void UnitPropertiesPopUp::cancel() const {
  aiModeInput->setValue(openedAIMode_);
}

void UnitPropertiesPopUp::onEnable() {
  // Enabling can come before the links are set, and then there is nothing to show. The text fields
  // are not tested, so they must be linked by the time these two are.
  if (!unitPlacer || !aiModeInput) return;
  const UnitSettings& next = unitPlacer->unitProperties;
  // Kept for cancel(), and taken from the settings rather than from the drop-down, which may still
  // show something else.
  openedAIMode_ = next.aiOverride;
  aiModeInput->setValue(next.aiOverride);
  showNumber(*detectionDistanceInput, next.detectionRange);
  showNumber(*hpMultiplierInput, next.healthMultiplier);
  showNumber(*attackMultiplierInput, next.damageMultiplier);
}

void SpawnerPropertiesBox::init() {
  FighterInputs::init();
  setUp(*totalCount, "10", 0);
  setUp(*maxSimultaneously, "5", 0);
  setUp(*maxTeamCount, "50", 0);
  setUp(*initialDelay, "1", 0, kLongestDelay);
  setUp(*delay, "3", Spawner::kShortestPeriod, kLongestDelay);
  removeCorpses->setValue(true);
  apply();
}

void SpawnerPropertiesBox::apply() {
  // The drop-down yields the position of an option, not a template: with a map of {4, 7}, option 1
  // places template 7. The map must have an entry for each option; an empty one falls back to
  // template 0. The whole record is replaced, so no value from an earlier apply() stays behind.
  unitPlacer->spawnerProperties = {.unitPrefabIndex = prefabIndexMap.empty() ? 0 : prefabIndexMap[animalInput->value()],
                                   .maxUnitsToBeSpawned = wholeIn(*totalCount),
                                   .maxUnitsOfThisTypeAtAGivenTime = wholeIn(*maxSimultaneously),
                                   .maxUnitsOfAnyTypeAtAGivenTime = wholeIn(*maxTeamCount),
                                   .initialSpawnDelay = decimalIn(*initialDelay),
                                   .spawnPeriod = decimalIn(*delay),
                                   .removeCorpses = removeCorpses->isOn(),
                                   .canBeDeactivated = canBeDeactivated->isOn(),
                                   .AIMode = getAIMode(),
                                   .maxDetectionRange = getDetectionDistance(),
                                   .HPMultiplier = getHPMultiplier(),
                                   .damageMultiplier = getDamageMultiplier()};
}

// Both callbacks hold references to both drop-downs, so neither may be destroyed while the other
// can still change.
void keepInStep(DropDown& baseAIDropDown, DropDown& animAIDropDown) {
  baseAIDropDown.onChange([&] { animAIDropDown.setValue(baseAIDropDown.value()); });
  animAIDropDown.onChange([&] { baseAIDropDown.setValue(animAIDropDown.value()); });
}

}  // namespace tussle
