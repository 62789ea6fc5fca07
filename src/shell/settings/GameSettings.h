#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace tussle {

/// Which of the stored volumes something follows. GLOBAL is the listener's.
enum class BACKGROUND_MUSIC_TYPE { BATTLE_MUSIC, AMBIENCE_MUSIC, MAIN_MENU_MUSIC, GLOBAL };

/// Applies the settings that concern the screen.
class GameSettingsUtil final : public Component {
public:
  struct Resolution {
    int width;
    int height;
  };

  /// The presets 1 to 6.
  static constexpr std::array<Resolution, 6> kResolutions{
      {{1920, 1080}, {1768, 992}, {1600, 900}, {1366, 768}, {1280, 720}, {1176, 664}}};

  /// A preset that does not exist leaves the screen as it is.
  void applyResolution() const;
  void applyAllSettings() const { applyResolution(); }

private:
  /// F11, or Alt and Enter, switch between full screen and a window.
  void update() override;
};

/// The player's settings, for the whole process. The first of these components to wake loads them from the
/// preferences; until then they read as their defaults. Setters store at once, and neither check nor apply the value.
class GameSettings final : public Component {
public:
  /// Applies the loaded resolution. A scene that has no screen leaves it empty.
  Ref<GameSettingsUtil> gameSettingsUtil;

  /// 1 to 10; 1 is English.
  static int getLanguage();
  static void setLanguage(int language);
  /// 1 to 6; see `GameSettingsUtil::kResolutions`.
  static int getResolution();
  static void setResolution(int resolution);

  /// Full screen unless the player chose a window.
  static bool isFullScreen();
  static void setFullScreen(bool fullScreen);

  static bool isGoreOn();
  static void setGoreOn();
  static void setGoreOff();

  /// Factors on the camera's own speeds.
  static float getCameraPanningSpeed();
  static void setCameraPanningSpeed(float camPanningSpeed);
  static float getCameraRotateSpeed();
  static void setCameraRotateSpeed(float camRotateSpeed);

  /// In 0..1.
  static float getVolume(BACKGROUND_MUSIC_TYPE type);
  static void setVolume(BACKGROUND_MUSIC_TYPE type, float volume);

  static float getBattleMusicVolume() { return getVolume(BACKGROUND_MUSIC_TYPE::BATTLE_MUSIC); }
  static float getAmbienceMusicVolume() { return getVolume(BACKGROUND_MUSIC_TYPE::AMBIENCE_MUSIC); }
  static float getMainMenuMusicVolume() { return getVolume(BACKGROUND_MUSIC_TYPE::MAIN_MENU_MUSIC); }
  static float getGlobalVolume() { return getVolume(BACKGROUND_MUSIC_TYPE::GLOBAL); }
  static void setBattleMusicVolume(float volume) { setVolume(BACKGROUND_MUSIC_TYPE::BATTLE_MUSIC, volume); }
  static void setAmbienceMusicVolume(float volume) { setVolume(BACKGROUND_MUSIC_TYPE::AMBIENCE_MUSIC, volume); }
  static void setMainMenuMusicVolume(float volume) { setVolume(BACKGROUND_MUSIC_TYPE::MAIN_MENU_MUSIC, volume); }
  static void setGlobalVolume(float volume) { setVolume(BACKGROUND_MUSIC_TYPE::GLOBAL, volume); }

private:
  void awake() override;
};

}  // namespace tussle
