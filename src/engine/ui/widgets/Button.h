#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

class Animator;

/// Fires when the pointer comes down on it: its own listeners, then every `PointerHandler` on its object.
class Button final : public Chained<Button> {
public:
  // The states of its animator.
  static constexpr const char* kInit = "ButtonInit";
  static constexpr const char* kSelected = "ButtonSelected";
  /// Grey, and deaf to the pointer.
  static constexpr const char* kDeactivated = "ButtonDeactivated";

  Button();

  Button& tone(Tone tone) { return set(tone_, tone); }
  /// Padding that keeps clear of the lip along its lower edge.
  Button& inset(float points);
  Button& onPress(std::function<void()> listener);
  /// The same with the canvas's click, for a button that has no behaviour to play one.
  Button& onClick(std::function<void()> listener);
  /// Plays `kSelected` or `kInit`.
  Button& select(bool selected);

  /// Made on first use.
  Animator& animator();
  bool isSelected() const { return isIn(kSelected); }
  bool isInteractive() const override { return interactive && !isIn(kDeactivated); }

  /// The label of one made with a caption, and the icon of one made with an icon.
  Label& caption() const;
  IconView& symbol() const;

  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override { held_ = false; }
  void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void onPointerExit(const PointerEvent&) override { hovered_ = false; }

private:
  void onEnable() override;
  void arrangeContent(const Rect& area) override;
  void paint(Painter& painter) override;
  bool isIn(const char* state) const;

  Tone tone_ = Tone::Blue;
  Listeners pressed_;
  Ref<Animator> animator_;
  bool held_ = false;
  bool hovered_ = false;
  /// How far it shows each of its states, in 0..1.
  float sunk_ = 0;
  float lit_ = 0;
  float chosen_ = 0;
};

/// A text between two arrow buttons: a page number, or the value of a setting.
class Pager final : public Chained<Pager> {
public:
  void assemble();

  Button& previous() const { return *previous_; }
  Button& next() const { return *next_; }
  Label& info() const { return *info_; }

private:
  Ref<Button> previous_;
  Ref<Button> next_;
  Ref<Label> info_;
};

}  // namespace tussle
