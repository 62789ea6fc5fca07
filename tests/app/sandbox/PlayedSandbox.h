/*
 * Takes the running game from its main menu into the sandbox scene and gives tests short calls for
 * what a player does there. enterSandbox() has to come first, because the lookups search the
 * current scene. Presses go through ui by widget name, while a tap on the ground first turns its
 * world point into a screen point through the main camera, so it lands right only while that
 * camera sees the point.
 */
#pragma once

#include "app/PlayedGame.h"
#include "engine/render/Camera.h"
#include "sandbox/SandboxMainScript.h"
#include "shell/menus/SceneChange.h"
#include "units/framework/core/IAnimal.h"

namespace tussle {

/// The real game, once the player has gone from the main menu into the sandbox.
class PlayedSandbox : public PlayedGame {
protected:
  void enterSandbox() {
    launchIntoMenu();
    ui->press("sandbox");
    ASSERT_TRUE(ui->waitUntil([] { return Scene::current().name() == kSandboxScene; }, 5));
    ui->wait(0.6f);
  }

  template <class T>
  static T& part() {
    // The search runs anew at each call, so no reference outlives a scene load here, but a T must
    // exist in the current scene.
    return *Scene::current().root().findInChildren<T>();
  }
  static SandboxMainScript& mainScript() { return part<SandboxMainScript>(); }
  static SandBoxMap& map() { return mainScript().sandBoxMap; }

  static Vec2 onScreen(const Vec3& point) { return Vec2(Camera::main()->worldToScreenPoint(point)); }
  /// The first view looks along x, and sees the level ground from about -18 to 10.
  void tapGround(float x, float z) {
    ui->tap(onScreen({x, 0, z}));
    ui->wait(0.15f);
  }

  void pick(const std::string& shelf, const std::string& group, const std::string& icon) {
    ui->press("palette/" + shelf);
    if (ui->isShown("palette/group")) press({"palette/group", "groupMenu/" + group});
    ui->press(group + "/" + icon);
  }
  void press(std::initializer_list<std::string> names) {
    for (const std::string& name : names) ui->press(name);
  }
  void openSetting(const std::string& name) { press({"top/settings", "settingsMenu/" + name}); }
  void saveAs(const std::string& name) {
    press({"maps", "mapMenu/saveAs"});
    // The name goes in as plain text input, with no field named, so the pop-up must have given its
    // name field the focus.
    Input::post(TextInput{name});
    ui->press("saveAs/ok");
  }
  void startBattle() {
    ui->press("start");
    ui->wait(0.4f);
  }
};

}  // namespace tussle
