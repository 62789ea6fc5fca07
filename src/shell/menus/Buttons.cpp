/*
 * Turns pointer events into one small act each, and keeps a folder path in a label.
 * `ClickingButton` plays its click and then calls `press`, where a subclass puts its act.
 */
#include "shell/menus/Buttons.h"

#include "engine/core/Folders.h"
#include "engine/platform/Application.h"
#include "engine/ui/widgets/Label.h"
#include "shell/behaviours/Chains.h"

namespace tussle {

void ClickingButton::onPointerDown(const PointerEvent&) {
  playClipAtPoint(click, Vec3(0), kClickVolume);
  press();
}

void TransitionButton::press() {
  // In this order, because the panel that opens may hand straight back: a campaign that has just been completed does.
  switchIfPresent(toDeactivate, false);
  switchIfPresent(toActivate, true);
}

// Opens before it closes, the reverse of `TransitionButton`; an object named as both ends up
// hidden.
void TransitionButton2::onPointerDown(const PointerEvent&) {
  switchIfPresent(toActivate, true);
  switchIfPresent(toDeactivate, false);
  buttonPingAtCam->playClickSound();
}

void ActivateButton::onPointerDown(const PointerEvent&) {
  toActivate->setActive(!toActivate->isActive());
  buttonPingAtCam->playClickSound();
}

void CloseOnHighlight::onPointerEnter(const PointerEvent&) {
  toDeactivate->setActive(false);
}

void ExitGame::onPointerDown(const PointerEvent&) {
  Application::quit();
}

void MapFilesFolderStringPutter::start() {
  // Kept apart because `update` overwrites the label; reading it back there would append the path
  // again every frame.
  caption_ = object().get<Label>().text();
}

void MapFilesFolderStringPutter::update() {
  object().get<Label>().setText(verbatim(caption_.resolve() + writableFolder().string()));
}

}  // namespace tussle
