#pragma once

#include "engine/ui/input/PointerHandler.h"
#include "engine/ui/text/Texts.h"
#include "shell/audio/Players.h"

// The one-purpose behaviours of buttons and labels.
namespace tussle {

/// A button of the menus: it plays its own click, flat, and then acts.
class ClickingButton : public PointerHandler {
public:
  /// Null is silence.
  const AudioClip* click = soundClip("click");

  void onPointerDown(const PointerEvent&) final;

protected:
  virtual void press() = 0;
};

/// Swaps panels. Either may be missing.
class TransitionButton : public ClickingButton {
public:
  TransitionButton(Ref<Object> toActivate = {}, Ref<Object> toDeactivate = {})
      : toActivate(std::move(toActivate)), toDeactivate(std::move(toDeactivate)) {}

  Ref<Object> toActivate;
  Ref<Object> toDeactivate;

protected:
  void press() override;
};

/// The same with the standard click.
class TransitionButton2 final : public PointerHandler {
public:
  Ref<ButtonPingAtCam> buttonPingAtCam;
  Ref<Object> toActivate;
  Ref<Object> toDeactivate;

  void onPointerDown(const PointerEvent&) override;
};

/// Shows its target when hidden, and hides it when shown.
class ActivateButton final : public PointerHandler {
public:
  Ref<ButtonPingAtCam> buttonPingAtCam;
  Ref<Object> toActivate;

  void onPointerDown(const PointerEvent&) override;
};

class CloseOnHighlight final : public PointerHandler {
public:
  Ref<Object> toDeactivate;

  void onPointerEnter(const PointerEvent&) override;
};

class ExitGame final : public PointerHandler {
public:
  void onPointerDown(const PointerEvent&) override;
};

/// Appends the writable folder's path to the caption of its label.
class MapFilesFolderStringPutter final : public Component {
private:
  void start() override;
  /// The language may change while the label is shown.
  void update() override;

  Text caption_;
};

}  // namespace tussle
