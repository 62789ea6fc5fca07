#pragma once

#include <string>

#include "shell/menus/Buttons.h"

namespace tussle {

class Animator;
class Panel;

inline constexpr const char* kLogoScene = "Logo";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kSandboxScene = "Sandbox";

/// What covers a scene while it is left.
struct Curtain {
  Ref<Object> blockerForAllButton;
  Ref<Animator> phaderAnimator;
  Ref<Object> loadingScreen;
  Ref<Object> fillBar;
};

Curtain addCurtain(Panel& screen);

/// Fades out, and loads a scene behind the loading bar.
class MoveToScene : public ClickingButton {
public:
  MoveToScene(Curtain curtain, std::string sceneToLoad)
      : curtain_(std::move(curtain)), sceneToLoad_(std::move(sceneToLoad)) {}

protected:
  void press() override;

private:
  Routine moveToScene(float waitTime);

  Curtain curtain_;
  std::string sceneToLoad_;
};

/// Loads a scene with no fade and no bar.
class LoadSceneTest final : public PointerHandler {
public:
  std::string sceneName;

  void onPointerDown(const PointerEvent&) override;
};

/// Lifts the frame rate's limit.
class SceneMainScript final : public Component {
  void start() override;
};

}  // namespace tussle
