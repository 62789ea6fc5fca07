/*
 * Checks what the game settings write to the preferences and when they read them back. A scene
 * with the settings object is loaded and dropped again, so whatever a test sees afterwards lives
 * in the preferences or in process-wide state.
 */
#include "shell/settings/GameSettings.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

void loadSceneWithSettings() {
  Scene scene;
  scene.createObject("settings").add<GameSettings>();
}

TEST(GameSettings, TheFirstRunStoresDefaultsButNoVolumes) {
  loadSceneWithSettings();
  // The fallback of -1 tells a missing key from a stored 0 or 1.
  EXPECT_EQ(preferences().getInt("LANGUAGE_KEY", -1), 1);
  EXPECT_EQ(preferences().getInt("RESOLUTION_KEY", -1), 1);
  EXPECT_EQ(preferences().getInt("GORE_KEY", -1), 0);
  EXPECT_EQ(preferences().getFloat("CAM_PANNING_SPEED_KEY"), 1);
  EXPECT_EQ(preferences().getFloat("CAM_ROTATE_SPEED_KEY"), 1);
  // The volume reads as 1 although nothing was stored, so the default comes from the getter.
  EXPECT_FALSE(preferences().hasKey("GLOBAL_VOLUME_KEY"));
  EXPECT_EQ(GameSettings::getGlobalVolume(), 1);
}

TEST(GameSettings, SurviveARestartAndAreLoadedOnlyOnce) {
  const std::filesystem::path file = scratchFolder() / "preferences";
  preferences().open(file);
  loadSceneWithSettings();
  GameSettings::setLanguage(6);
  GameSettings::setGoreOn();
  GameSettings::setCameraRotateSpeed(2);
  GameSettings::setMainMenuMusicVolume(0.25f);

  // Restarting drops the state held in memory, so the file has to be opened again before the
  // settings load from it.
  restartProcessState(1);
  preferences().open(file);
  loadSceneWithSettings();
  // Changes the stored language behind the settings' back. The second load in this process must
  // not read it, so 6 stays in force.
  preferences().setInt("LANGUAGE_KEY", 2);
  loadSceneWithSettings();
  EXPECT_EQ(GameSettings::getLanguage(), 6);
  EXPECT_TRUE(GameSettings::isGoreOn());
  EXPECT_EQ(GameSettings::getCameraRotateSpeed(), 2);
  EXPECT_EQ(GameSettings::getCameraPanningSpeed(), 1);
  EXPECT_EQ(GameSettings::getMainMenuMusicVolume(), 0.25f);
  EXPECT_EQ(preferences().getFloat("MAINMENU_MUSIC_VOLUME_KEY"), 0.25f);
}

}  // namespace
}  // namespace tussle
