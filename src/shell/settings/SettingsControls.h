#pragma once

#include <vector>

#include "engine/ui/widgets/Label.h"
#include "shell/menus/Buttons.h"
#include "shell/settings/GameSettings.h"

// The behaviours of the settings panel.
namespace tussle {

/// One setting: a label between two arrows. It shows the stored value each time it is switched on.
class IArrowProcessor : public Component {
public:
  Ref<Label> text;

  void processLeftArrowClick() { process(-1); }
  void processRightArrowClick() { process(1); }

private:
  void onEnable() override { setText(); }
  void process(int direction);
  /// Stores the next value in that direction.
  virtual void step(int direction) = 0;
  /// A stored value that has no label leaves the label as it is.
  virtual void setText() = 0;
};

class LeftArrow final : public ClickingButton {
public:
  Ref<IArrowProcessor> arrowProcessor;

private:
  void press() override { arrowProcessor->processLeftArrowClick(); }
};

class RightArrow final : public ClickingButton {
public:
  Ref<IArrowProcessor> arrowProcessor;

private:
  void press() override { arrowProcessor->processRightArrowClick(); }
};

/// Every label that was given a key follows by itself.
class LanguageProcessor final : public IArrowProcessor {
  void step(int direction) override;
  void setText() override { text->setText("settings.languageName"); }
};

class GoreProcessor final : public IArrowProcessor {
  void step(int direction) override;
  void setText() override;
};

/// The screen changes only when the settings are confirmed.
class ResolutionProcessor final : public IArrowProcessor {
  void step(int direction) override;
  void setText() override;
};

class VolumeProcessor : public IArrowProcessor {
protected:
  explicit VolumeProcessor(BACKGROUND_MUSIC_TYPE type) : type_(type) {}

private:
  void step(int direction) override;
  void setText() override;
  /// For what is heard in the menu itself.
  virtual void apply(float) {}

  BACKGROUND_MUSIC_TYPE type_;
};

class GlobalVolumeMainMenuProcessor final : public VolumeProcessor {
public:
  GlobalVolumeMainMenuProcessor() : VolumeProcessor(BACKGROUND_MUSIC_TYPE::GLOBAL) {}

private:
  void apply(float volume) override;
};

class MainMenuVolumeMainMenuProcessor final : public VolumeProcessor {
public:
  MainMenuVolumeMainMenuProcessor() : VolumeProcessor(BACKGROUND_MUSIC_TYPE::MAIN_MENU_MUSIC) {}

  Ref<AudioSource> mainMenuMusic;

private:
  void apply(float volume) override { mainMenuMusic->setVolume(volume); }
};

struct BattleVolumeMainMenuProcessor final : VolumeProcessor {
  BattleVolumeMainMenuProcessor() : VolumeProcessor(BACKGROUND_MUSIC_TYPE::BATTLE_MUSIC) {}
};

struct AmbienceVolumeMainMenuProcessor final : VolumeProcessor {
  AmbienceVolumeMainMenuProcessor() : VolumeProcessor(BACKGROUND_MUSIC_TYPE::AMBIENCE_MUSIC) {}
};

class CameraSpeedProcessor : public IArrowProcessor {
protected:
  CameraSpeedProcessor(float (*get)(), void (*set)(float)) : get_(get), set_(set) {}

private:
  void step(int direction) override;
  void setText() override;

  float (*get_)();
  void (*set_)(float);
};

struct CameraMovementSpeedProcessor final : CameraSpeedProcessor {
  CameraMovementSpeedProcessor()
      : CameraSpeedProcessor(GameSettings::getCameraPanningSpeed, GameSettings::setCameraPanningSpeed) {}
};

struct CameraRotationSpeedProcessor final : CameraSpeedProcessor {
  CameraRotationSpeedProcessor()
      : CameraSpeedProcessor(GameSettings::getCameraRotateSpeed, GameSettings::setCameraRotateSpeed) {}
};

/// A setting that is shown and changes nothing.
class FixedProcessor : public IArrowProcessor {
  void step(int) override {}
  void setText() override {}
};

struct AAProcessor final : FixedProcessor {};
struct BloomProcessor final : FixedProcessor {};
struct ShadowsProcessor final : FixedProcessor {};
struct CameraInertiaProcessor final : FixedProcessor {};
struct CameraXInvertProcessor final : FixedProcessor {};
struct CameraYInvertProcessor final : FixedProcessor {};

/// The keys are fixed, so it only clicks.
class ControlsResetButton final : public ClickingButton {
  void press() override {}
};

/// The panel's pages. It opens on the first.
class SettingsPart final : public Component {
public:
  std::vector<Ref<Object>> pages;
  /// One for each page, shown in `pageTitle`.
  std::vector<Text> titles;
  Ref<Label> pageTitle;

  /// Stops at both ends.
  void turnPage(int by) { openPage(page_ + by); }

private:
  void onEnable() override { openPage(0); }
  void openPage(int page);

  int page_ = 0;
};

class SettingsArrow final : public ClickingButton {
public:
  SettingsArrow(SettingsPart& settingsPart, bool isLeftArrow)
      : settingsPart_(settingsPart), isLeftArrow_(isLeftArrow) {}

private:
  void press() override { settingsPart_->turnPage(isLeftArrow_ ? -1 : 1); }

  Ref<SettingsPart> settingsPart_;
  bool isLeftArrow_;
};

class SettingsOKButton final : public TransitionButton {
public:
  using TransitionButton::TransitionButton;

  Ref<GameSettingsUtil> gameSettingsUtil;

private:
  void press() override;
};

}  // namespace tussle
