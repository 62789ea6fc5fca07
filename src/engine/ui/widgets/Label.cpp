#include "engine/ui/widgets/Label.h"

#include "engine/ui/paint/Painter.h"

namespace tussle {
namespace {

/// Points to the em below which nobody could read it.
constexpr float kSmallestSize = 11;
constexpr float kShrinkStep = 0.94f;
/// Points by which rounding may make a text longer than the place that was measured for it.
constexpr float kSlack = 0.1f;

}  // namespace

Label& Label::setText(const Text& text) {
  if (text.value != text_.value || text.isKey != text_.isKey) shapedIn_.reset();
  return set(text_, text);
}

const Paragraph& Label::paragraph() {
  if (shapedIn_ != Texts::language()) {
    shapedIn_ = Texts::language();
    paragraph_ = Paragraph(shownText(), *shapedIn_);
  }
  return paragraph_;
}

Vec2 Label::measureContent(float maxWidth) {
  return Paragraph::sizeOf(paragraph().wrap((maxWidth + kSlack) / style_.size)) * style_.size;
}

void Label::arrangeContent(const Rect& area) {
  const Vec2 room = area.size() + kSlack;
  for (const bool splitsWords : {false, true}) {
    splitsWords_ = splitsWords;
    for (fittedSize_ = style_.size;; fittedSize_ *= kShrinkStep) {
      const Vec2 size = Paragraph::sizeOf(paragraph().wrap(room.x / fittedSize_, splitsWords)) * fittedSize_;
      cut_ = size.x > room.x || size.y > room.y;
      if (!cut_) return;
      if (fittedSize_ * kShrinkStep < kSmallestSize) break;
    }
  }
}

void Label::paint(Painter& painter) {
  const Rect area = layout.padding.inside(rect());
  TextStyle style = style_;
  style.size = fittedSize_;
  const Painter::Scope scope(painter);
  // What cannot fit even so stays in its place rather than over its neighbours.
  if (cut_) painter.clip(area);
  const auto lines = paragraph().wrap((area.width() + kSlack) / style.size, splitsWords_);
  const float share = textAlign_ == Align::Start ? 0 : textAlign_ == Align::End ? 1 : 0.5f;
  float top = area.centre().y - Paragraph::sizeOf(lines).y * style.size / 2;
  for (const Paragraph::Line& line : lines) {
    painter.text(line.glyphs, {area.min.x + (area.width() - line.width * style.size) * share, top}, style);
    top += Paragraph::kLineHeight * style.size;
  }
}

}  // namespace tussle
