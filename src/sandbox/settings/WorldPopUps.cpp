/*
 * Lets the player edit a map's wind, lighting, camera and landscape. Wind values wait for confirm,
 * while light and camera choices reach the map at once. Choosing a landscape or a prepared map
 * closes the pop-up first and then replaces the map's contents.
 */
#include "sandbox/settings/WorldPopUps.h"

#include <fmt/format.h>

#include "engine/ui/Ui.h"
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/files/MapFileScreens.h"
#include "sandbox/inputs/TypedNumber.h"
#include "sandbox/maps/ShippedMaps.h"
#include "sandbox/world/LightingManager.h"

namespace tussle {

void WindEffectPopUp::onEnable() {
  showNumber(*strengthInput, mainScript->getWindStrength());
  showNumber(*turbublenceInput, mainScript->getWindTurbulence());
  showNumber(*pulseInput, mainScript->getWindPulse());
  showNumber(*pulseFrequencyInput, mainScript->getWindPulseFrequency());
}

void WindEffectPopUp::confirm() {
  // Each field stands alone: one that cannot be read as a decimal keeps its old setting, and the
  // others are still applied.
  if (const auto value = parseDecimal(strengthInput->text())) mainScript->setWindStrength(*value);
  if (const auto value = parseDecimal(turbublenceInput->text())) mainScript->setWindTurbulence(*value);
  if (const auto value = parseDecimal(pulseInput->text())) mainScript->setWindPulse(*value);
  if (const auto value = parseDecimal(pulseFrequencyInput->text())) mainScript->setWindPulseFrequency(*value);
  // Called once after all four setters, so the effect is rebuilt from the complete set.
  mainScript->updateWindEffect();
  close();
}

void TimeOfDayPopUp::setTimeOfDay(int timeOfDay) {
  mainScript->lightingManager->set(timeOfDay);
  highlightChosenTimeOfDay(timeOfDay);
}

void TimeOfDayPopUp::highlightChosenTimeOfDay(int timeOfDay) {
  // Lightings count from 1 in the order of choices, so 2 selects the second button. A value
  // outside the range selects none.
  for (int lighting = 1; const Ref<Button>& choice : choices) choice->select(lighting++ == timeOfDay);
}

void CameraSettingsPopUp::awake() {
  // The toggle says "locked" while the map stores "panning enabled", hence the negation here and
  // in onEnable.
  lockCameraField->onChange([this] { mainScript->setCameraPanningEnabledFlag(!lockCameraField->isOn()); });
}

void CameraSettingsPopUp::onEnable() {
  lockCameraField->setValueSilently(!mainScript->getCameraPanningEnabledFlag());
}

void CameraSettingsPopUp::setDefaultCamPosRot() {
  mainScript->setInitPlayerPositionRotation();
  cameraPosRotSetPopUp->setActive(true);
}

void ChangeLandscapePopPup::showPage(int page) {
  // There must be at least one page, or the upper bound falls below the lower. With three pages,
  // turning on from the last asks for 3, gets 2 and shows "3/3".
  page_ = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
  for (int i = 0; const Ref<Object>& each : pages) each->setActive(i++ == page_);
  pageInfo->setText(verbatim(fmt::format("{}/{}", page_ + 1, pages.size())));
}

void ChangeLandscapePopPup::selectLandscape(int mapIndex) {
  close();
  changeLandscape(*mainScript, mapIndex);
}

void ChangeLandscapePopPup::selectPreparedMap(const std::string& mapName) {
  close();
  // The map is loaded before openMap is entered, so a load that throws leaves the current map
  // untouched.
  tryOnFile([&] { openMap(*mainScript, loadShippedMap(mapName)); });
}

}  // namespace tussle
