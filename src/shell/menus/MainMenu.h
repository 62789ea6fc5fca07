#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

class Animator;
class AudioSource;

/// Goes on to the main menu after a few seconds, or at a touch.
class LogoScene final : public Component {
public:
  Ref<Animator> logoAnimator;

private:
  void start() override;
  void update() override;
};

/// Reopens the campaign that the player left the menu by.
class OnReturnToMainMenuScript final : public Component {
public:
  enum class MENU_TO_SHOW {
    NONE,
    HUMAN_SALVATION_CAMPAIGN,
    RISE_OF_THE_APES_CAMPAIGN,
    FANTASTIC_BEASTS,
    DEAD_RISING,
    INSECT_STORM,
    LIZARD_HELL,
  };

  static inline MENU_TO_SHOW menuToShowOnReturn = MENU_TO_SHOW::NONE;
  std::map<MENU_TO_SHOW, Ref<Object>> campaigns;

  /// Answers the request once.
  void showOnReturnMenu();
};

/// Starts the menu's music, and brings the menu in.
class MainMenu final : public Component {
public:
  Ref<Object> mainPart;
  Ref<Animator> phaderAnimator;
  Ref<AudioSource> music;
  Ref<OnReturnToMainMenuScript> onReturnToMainMenuScript;

private:
  void start() override;
};

/// Brings the main buttons in one after another, each time it is switched on.
class MainPart final : public Component {
public:
  std::vector<Ref<Object>> buttons;

private:
  void onEnable() override;
};

}  // namespace tussle
