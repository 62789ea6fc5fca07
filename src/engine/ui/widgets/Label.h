#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/text/Paragraph.h"

namespace tussle {

/// A text that wraps, and then shrinks, until it fits its place; a word too long for it even at the smallest size is
/// broken, as a name typed without spaces. One given by key follows the language.
class Label final : public Chained<Label> {
public:
  explicit Label(const TextStyle& style) : style_(style) {}

  /// `setText("menu.play")` for a text of the table, `setText(verbatim(name))` for any other.
  Label& setText(const Text& text);
  Label& setNumber(long long number) { return setText(verbatim(std::to_string(number))); }
  const Text& text() const { return text_; }
  /// As the player reads it.
  std::string shownText() const { return text_.resolve(); }

  Label& color(const Color& color) { return set(style_.color, color); }
  Label& textSize(float points) { return set(style_.size, points); }
  /// Centred unless told otherwise.
  Label& textAlign(Align align) { return set(textAlign_, align); }

  /// Whether it does not fit even at its smallest.
  bool isCut() const { return cut_; }

private:
  Vec2 measureContent(float maxWidth) override;
  void arrangeContent(const Rect& area) override;
  void paint(Painter& painter) override;
  const Paragraph& paragraph();

  Text text_;
  TextStyle style_;
  Align textAlign_ = Align::Centre;
  Paragraph paragraph_;
  /// Empty until `paragraph_` holds the present text.
  std::optional<Language> shapedIn_;
  float fittedSize_ = 0;
  bool splitsWords_ = false;
  bool cut_ = false;
};

}  // namespace tussle
