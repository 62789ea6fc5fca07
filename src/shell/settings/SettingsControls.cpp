/*
 * Turns arrow presses into changed settings and refreshed labels. Each processor steps its value
 * through GameSettings, then reads it back for the label, so the label shows what was stored.
 * Volumes may be heard at once, while the resolution waits for the OK button, which applies it and
 * saves the preferences.
 */
#include "shell/settings/SettingsControls.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "shell/menus/Notice.h"

namespace tussle {
namespace {

constexpr float kVolumeStep = 0.1f;
constexpr float kSpeedStep = 0.25f;
constexpr float kSlowest = 0.5f;
constexpr float kFastest = 2;
constexpr int kResolutionCount = GameSettingsUtil::kResolutions.size();

/// The neighbour of a stored choice among 1..`count`, whatever was stored.
int stepped(int choice, int direction, int count) {
  // The inner clamp brings a stray value next to the range before stepping, which also keeps the
  // sum from overflowing. With a count of 6, a stored 99 becomes 7, and a step left gives 6. At
  // either end a further step stays put.
  return std::clamp(std::clamp(choice, 0, count + 1) + direction, 1, count);
}

}  // namespace

void IArrowProcessor::process(int direction) {
  // Must come before setText(), which reads the stored value.
  step(direction);
  setText();
}

void LanguageProcessor::step(int direction) {
  GameSettings::setLanguage(stepped(GameSettings::getLanguage(), direction, kLanguageCount));
}

void GoreProcessor::step(int) {
  GameSettings::isGoreOn() ? GameSettings::setGoreOff() : GameSettings::setGoreOn();
}

void GoreProcessor::setText() {
  text->setText(GameSettings::isGoreOn() ? "settings.on" : "settings.off");
}

void ResolutionProcessor::step(int direction) {
  GameSettings::setResolution(stepped(GameSettings::getResolution(), direction, kResolutionCount));
}

void ResolutionProcessor::setText() {
  const int preset = GameSettings::getResolution();
  if (preset < 1 || preset > kResolutionCount) return;
  const auto [width, height] = GameSettingsUtil::kResolutions[preset - 1];
  // The label shows the size the application answers for the preset, which need not be the
  // preset's own.
  const glm::ivec2 applied = Application::current().appliedSize({width, height});
  text->setText(verbatim(fmt::format("{}x{}", applied.x, applied.y)));
}

void VolumeProcessor::step(int direction) {
  // Held in 0..1, so a step up from 0.95 gives 1.
  const float volume = clamp01(GameSettings::getVolume(type_) + direction * kVolumeStep);
  GameSettings::setVolume(type_, volume);
  apply(volume);
}

void VolumeProcessor::setText() {
  // Rounded, because repeated steps of 0.1 are not exact in binary.
  text->setText(verbatim(fmt::format("{}%", roundToInt(GameSettings::getVolume(type_) * 100))));
}

void GlobalVolumeMainMenuProcessor::apply(float volume) {
  AudioListener::setVolume(volume);
}

void CameraSpeedProcessor::step(int direction) {
  set_(std::clamp(get_() + direction * kSpeedStep, kSlowest, kFastest));
}

void CameraSpeedProcessor::setText() {
  const float speed = get_();
  // The exact comparison works because quarters have exact float values: 1.25 gets a label, while
  // a stored 0.6 leaves the old one.
  const bool labelled = speed >= kSlowest && speed <= kFastest && std::fmod(speed, kSpeedStep) == 0;
  if (labelled) text->setText(verbatim(fmt::format("x{}", speed)));
}

void SettingsPart::openPage(int page) {
  // Needs at least one page, or the upper bound would fall below the lower. Turning left from page
  // 0 asks for -1 and stays at 0.
  page_ = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
  for (int i = 0; i < std::ssize(pages); ++i) pages[i]->setActive(i == page_);
  pageTitle->setText(titles[page_]);
}

void SettingsOKButton::press() {
  TransitionButton::press();
  gameSettingsUtil->applyAllSettings();
  // A failed save is only reported; the resolution applied above stays.
  if (!preferences().save()) showNotice("settings.unsaved");
}

}  // namespace tussle
