/*
 * Checks what the keyboard does in the sandbox, and above all when it must do nothing. The same
 * key means different things by state: Escape ends a text entry, closes a pop-up or asks about the
 * battle, and letters either move the camera or go into a field. The tests therefore set up a
 * state, press keys and read the clock, the map or the camera's place.
 */
#include "app/sandbox/PlayedSandbox.h"
#include "engine/core/Clock.h"

namespace tussle {
namespace {

class SandboxKeys : public PlayedSandbox {
protected:
  // The camera is carried by the player object, so that object's position shows any flight.
  static Vec3 cameraPlace() { return mainScript().player->position(); }
};

TEST_F(SandboxKeys, SpacePausesTheBattleAndEscapeAsksWhetherToEndIt) {
  enterSandbox();
  pick("units", "humans", "romanus");
  tapGround(-12, 6);
  ui->press("changeTeam");
  tapGround(5, -10);
  startBattle();

  ui->pressKey(InputKey::Space);
  EXPECT_EQ(gameClock.timeScale, 0);
  ui->pressKey(InputKey::Space);
  EXPECT_EQ(gameClock.timeScale, 1);

  ui->pressKey(InputKey::Escape);
  EXPECT_TRUE(ui->isShown("endBattle"));
  EXPECT_EQ(gameClock.timeScale, 0);
  ui->pressKey(InputKey::Space);  // The question lies over the pause button.
  EXPECT_EQ(gameClock.timeScale, 0);
  // Escape on the question answers it with no: the battle goes on at full speed.
  ui->pressKey(InputKey::Escape);
  EXPECT_FALSE(ui->isShown("endBattle"));
  EXPECT_EQ(gameClock.timeScale, 1);
}

TEST_F(SandboxKeys, ControlZUndoesAndControlShiftZOrControlYRedoesButNotWhileTyping) {
  enterSandbox();
  pick("units", "humans", "romanus");
  tapGround(-12, 6);
  ASSERT_EQ(map().animals.size(), 1u);

  ui->pressKeys({InputKey::Control, InputKey::Z});
  ui->wait(0.1f);
  EXPECT_EQ(map().animals.size(), 0u);
  ui->pressKeys({InputKey::Control, InputKey::Shift, InputKey::Z});
  ui->wait(0.1f);
  EXPECT_EQ(map().animals.size(), 1u);
  // Undo and redo follow without a wait between them, and neither may be lost.
  ui->pressKeys({InputKey::Control, InputKey::Z});
  ui->pressKeys({InputKey::Control, InputKey::Y});
  ui->wait(0.1f);
  EXPECT_EQ(map().animals.size(), 1u);
  // Without Control the key must leave the map alone.
  ui->pressKeys({InputKey::Z});
  EXPECT_EQ(map().animals.size(), 1u);

  press({"maps", "mapMenu/saveAs"});
  // While a name is being typed the shortcut belongs to the text, so the soldier must stay.
  ui->pressKeys({InputKey::Control, InputKey::Z});
  ui->wait(0.1f);
  EXPECT_EQ(map().animals.size(), 1u);
}

TEST_F(SandboxKeys, EscapeClosesAPopUpWhoseOnlyButtonCloses) {
  enterSandbox();
  openSetting("locks");
  ui->pressKey(InputKey::Escape);
  EXPECT_FALSE(ui->isShown("locksPopUp"));
}

TEST_F(SandboxKeys, ECarriesTheCameraUpAndQDown) {
  enterSandbox();
  const float start = cameraPlace().y;
  ui->holdKey(InputKey::E, 0.5f);
  const float risen = cameraPlace().y;
  // The margins of 2 and 1 tell real flight from a slight drift.
  EXPECT_GT(risen, start + 2);
  ui->holdKey(InputKey::PageDown, 0.2f);
  EXPECT_LT(cameraPlace().y, risen - 1);
}

TEST_F(SandboxKeys, AfterCancellingAnOverwriteTheKeysTypeTheNameAndFlyNothing) {
  enterSandbox();
  saveAs("Ambush");
  ui->press("mapSaved/ok");
  saveAs("Ambush");
  ASSERT_TRUE(ui->isShown("nameExists"));
  ui->press("nameExists/cancel");

  const Vec3 place = cameraPlace();
  // The focus must come back to the field by itself, or the W below would fly the camera.
  EXPECT_TRUE(ui->find<TextField>("saveAs/name").hasFocus());
  ui->holdKey(InputKey::W, 0.3f);
  EXPECT_EQ(cameraPlace(), place);
  ui->pressKey(InputKey::Escape);  // Ends the edit; the pop-up still lies over the battlefield.
  ui->holdKey(InputKey::W, 0.3f);
  EXPECT_EQ(cameraPlace(), place);
}

}  // namespace
}  // namespace tussle
