#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

class Animator;

/// Darkens the whole screen as its animator says. It starts clear, and the pointer goes through it.
class Fader final : public Widget {
public:
  static constexpr const char* kFadeInSlowly = "PhadeIn0_5";
  static constexpr const char* kFadeIn = "PhadeIn0_25";
  static constexpr const char* kFadeOut = "PhadeOut0_25";
  static constexpr const char* kFadedOut = "PhadedOut";
  /// Dark at once, as `kFadedOut`; the logo screen's name for it.
  static constexpr const char* kDark = "Dark";

  Fader() { level_ = Level::Cover; }
  void assemble();

  Animator& animator() const { return *animator_; }

private:
  void paint(Painter& painter) override;

  Ref<Animator> animator_;
};

}  // namespace tussle
