#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

/// A titled card in the middle of the screen, over a shade that takes every other press. Fill `body()` and `footer()`.
class PopUp final : public Chained<PopUp> {
public:
  PopUp();
  void assemble(const Text& title);

  /// A column. A `list` in it scrolls once the card is as tall as the screen.
  Panel& body() const { return *body_; }
  /// A centred row for the buttons, made on first use.
  Panel& footer();
  Label& title() const { return *title_; }

  PopUp& cardWidth(float points);
  /// The colour of the title's ribbon.
  PopUp& tone(Tone tone);
  /// Adds the button "close" in the corner.
  PopUp& closable();
  /// Adds a button to the footer that only hides the pop-up.
  Button& dismissButton(std::string name, const Text& caption);
  /// Those that only hide it: the one in the corner, and those of `dismissButton`.
  const std::vector<Ref<Button>>& dismissals() const { return dismissals_; }

private:
  class Ribbon;

  void arrangeContent(const Rect& area) override;
  void paint(Painter& painter) override;
  void dismiss();

  /// Narrower on a screen that has less room.
  float cardWidth_ = 0;

  Ref<Panel> frame_;
  Ref<Panel> card_;
  Ref<Ribbon> ribbon_;
  Ref<Label> title_;
  Ref<Panel> body_;
  Ref<Panel> footer_;
  std::vector<Ref<Button>> dismissals_;
};

}  // namespace tussle
