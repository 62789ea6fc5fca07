/*
 * Holds the player's settings in one process-wide object and mirrors each change into the
 * preferences. The first GameSettings to wake fills that object, hands the language to Texts and
 * applies the resolution; later ones find it marked as initiated and leave it alone. Getters read
 * only the memory copy, so they cost no lookup. GameSettingsUtil reads the same copy when it sets
 * up the screen.
 */
#include "shell/settings/GameSettings.h"

#include <string_view>
#include <type_traits>

#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/text/Texts.h"

namespace tussle {
namespace {

/// A value, which starts as its default, and the key that it is stored under.
template <class T>
struct Setting {
  // A view, not a copy: the text must outlive the setting, as the literals below do.
  std::string_view key;
  T value;

  void load() {
    if constexpr (std::is_same_v<T, int>) {
      // The present value is the fallback, so a missing key leaves the default in place and stores
      // nothing.
      value = preferences().getInt(key, value);
    } else {
      value = preferences().getFloat(key, value);
    }
  }

  // Changes memory and preferences together, so that getters and the stored value agree.
  void set(T newValue) {
    value = newValue;
    if constexpr (std::is_same_v<T, int>) {
      preferences().setInt(key, value);
    } else {
      preferences().setFloat(key, value);
    }
  }

  /// Loads it, or stores the default when it has never been stored.
  void init() { preferences().hasKey(key) ? load() : set(value); }
};

constexpr int kGoreOff = 0, kGoreOn = 1;

struct Settings {
  bool initiated = false;
  Setting<int> LANGUAGE{"LANGUAGE_KEY", 1};
  Setting<int> RESOLUTION{"RESOLUTION_KEY", 1};
  Setting<int> GORE{"GORE_KEY", kGoreOff};
  /// Stored only once the player has switched.
  Setting<int> FULL_SCREEN{"FULL_SCREEN_KEY", 1};
  Setting<float> CAM_PANNING_SPEED{"CAM_PANNING_SPEED_KEY", 1};
  Setting<float> CAM_ROTATE_SPEED{"CAM_ROTATE_SPEED_KEY", 1};
  /// By BACKGROUND_MUSIC_TYPE.
  std::array<Setting<float>, 4> audioMaxVolumes{{{"BATTLE_MUSIC_VOLUME_KEY", 1},
                                                 {"AMBIENCE_MUSIC_VOLUME_KEY", 1},
                                                 {"MAINMENU_MUSIC_VOLUME_KEY", 1},
                                                 {"GLOBAL_VOLUME_KEY", 1}}};
};

Settings settings;

// A fresh object brings back the defaults and clears initiated as well, so the next awake() loads
// everything again.
const OnRestart forgetSettings([] { settings = {}; });

// The enum's number is the index, so audioMaxVolumes must keep the order of BACKGROUND_MUSIC_TYPE.
Setting<float>& volumeOf(BACKGROUND_MUSIC_TYPE type) {
  return settings.audioMaxVolumes[static_cast<std::size_t>(type)];
}

}  // namespace

void GameSettingsUtil::applyResolution() const {
  const int preset = GameSettings::getResolution();
  // Stored numbers are not checked on loading, so the range is tested here before indexing.
  // Presets count from 1: preset 3 reads kResolutions[2], which is 1600 by 900.
  if (preset < 1 || preset > std::ssize(kResolutions)) return;
  Application::setResolution(kResolutions[preset - 1].width, kResolutions[preset - 1].height,
                             GameSettings::isFullScreen());
}

void GameSettingsUtil::update() {
  // The last key must be newly pressed while Alt may merely be held, so holding the keys down does
  // not keep switching.
  const bool switches =
      Input::wasPressed(InputKey::F11) || (Input::isHeld(InputKey::Alt) && Input::wasPressed(InputKey::Enter));
  if (!switches) return;
  // Stored first; the line after reads the new value back and applies it.
  GameSettings::setFullScreen(!GameSettings::isFullScreen());
  Application::setFullScreen(GameSettings::isFullScreen());
}

void GameSettings::awake() {
  // Sets the flag and tests its old value in one step.
  if (std::exchange(settings.initiated, true)) return;
  settings.LANGUAGE.init();
  Texts::setLanguage(getLanguage());
  settings.RESOLUTION.init();
  settings.GORE.init();
  settings.CAM_PANNING_SPEED.init();
  settings.CAM_ROTATE_SPEED.init();
  // Volumes and full screen are only loaded, unlike the settings above, whose defaults init() also
  // writes.
  for (Setting<float>& volume : settings.audioMaxVolumes) volume.load();
  settings.FULL_SCREEN.load();
  // Has to follow the loading of both RESOLUTION and FULL_SCREEN, since applyResolution() reads
  // the two.
  if (gameSettingsUtil) gameSettingsUtil->applyResolution();
}

int GameSettings::getLanguage() {
  return settings.LANGUAGE.value;
}
void GameSettings::setLanguage(int language) {
  settings.LANGUAGE.set(language);
  // Unlike the other setters, this one also puts its value into effect.
  Texts::setLanguage(language);
}
int GameSettings::getResolution() {
  return settings.RESOLUTION.value;
}
void GameSettings::setResolution(int resolution) {
  // Only stores the preset; the screen follows when applyResolution() is next called.
  settings.RESOLUTION.set(resolution);
}
bool GameSettings::isFullScreen() {
  // Any number but 0 counts as full screen, whereas gore is on only at exactly kGoreOn.
  return settings.FULL_SCREEN.value != 0;
}
void GameSettings::setFullScreen(bool fullScreen) {
  settings.FULL_SCREEN.set(fullScreen ? 1 : 0);
}
bool GameSettings::isGoreOn() {
  return settings.GORE.value == kGoreOn;
}
void GameSettings::setGoreOn() {
  settings.GORE.set(kGoreOn);
}
void GameSettings::setGoreOff() {
  settings.GORE.set(kGoreOff);
}
float GameSettings::getCameraPanningSpeed() {
  return settings.CAM_PANNING_SPEED.value;
}
void GameSettings::setCameraPanningSpeed(float camPanningSpeed) {
  settings.CAM_PANNING_SPEED.set(camPanningSpeed);
}
float GameSettings::getCameraRotateSpeed() {
  return settings.CAM_ROTATE_SPEED.value;
}
void GameSettings::setCameraRotateSpeed(float camRotateSpeed) {
  settings.CAM_ROTATE_SPEED.set(camRotateSpeed);
}
float GameSettings::getVolume(BACKGROUND_MUSIC_TYPE type) {
  return volumeOf(type).value;
}
void GameSettings::setVolume(BACKGROUND_MUSIC_TYPE type, float volume) {
  volumeOf(type).set(volume);
}

}  // namespace tussle
