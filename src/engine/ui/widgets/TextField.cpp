/*
 * Edits one line of text held twice: as the UTF-8 value, and as `characters_`, in which the caret
 * counts. Typed characters and the erasing keys go through `edit`, which checks the filter and
 * sets the value; `accept` then refreshes `characters_` from it. Text still being composed waits
 * in `provisional_` and is only drawn, at the caret. `paint` also works out the scroll that
 * `onPointerDown` needs to find the pressed character.
 */
#include "engine/ui/widgets/TextField.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Skin.h"
#include "engine/ui/text/Paragraph.h"
#include "engine/ui/text/Utf8.h"

namespace tussle {
namespace {

constexpr TextStyle kTyped{22, theme::kInk};
constexpr TextStyle kHint{22, Color::hex(0x8b96ba)};
constexpr float kCaretWidth = 2.5f;

}  // namespace

TextField::TextField() {
  pointerRole = PointerRole::Control;
  height(52).minWidth(180).padding(14, 10);
}

TextField& TextField::onSubmit(std::function<void()> listener) {
  submitted_.add(std::move(listener));
  return *this;
}

TextField& TextField::onEndEdit(std::function<void()> listener) {
  editEnded_.add(std::move(listener));
  return *this;
}

void TextField::focus() {
  canvas().router().setFocus(this);
  caret_ = characters_.size();
  allSelected_ = true;
}

bool TextField::hasFocus() const {
  return canvas().router().focus() == this;
}

bool TextField::isPlaceholderCut() const {
  constexpr float kSlack = 0.5f;
  return characters_.empty() &&
         widthOf(decodeUtf8(placeholder_.resolve())) > layout.padding.inside(rect()).width() + kSlack;
}

void TextField::onPointerDown(const PointerEvent& event) {
  // The first press only takes the focus and selects everything; a later one places the caret.
  if (!hasFocus()) return focus();
  allSelected_ = false;
  const float reach = event.point.x - layout.padding.inside(rect()).min.x + scroll_;
  // The middle of character i is the mean of the widths before and after it. If it spans 10 to 20,
  // a press at 14 puts the caret before it and one at 16 behind it.
  const auto middleOf = [&](std::size_t i) {
    return (widthOf(characters_.substr(0, i)) + widthOf(characters_.substr(0, i + 1))) / 2;
  };
  for (caret_ = 0; caret_ < characters_.size() && middleOf(caret_) < reach;) ++caret_;
}

void TextField::type(const TextInput& input) {
  std::u32string typed = decodeUtf8(input.text);
  // Each input replaces the composed text as a whole, and a final one clears it.
  provisional_ = input.provisional ? typed : U"";
  if (input.provisional) return;
  if (filter_ == TextFilter::Decimal) std::ranges::replace(typed, U',', U'.');
  // One at a time, so that a refused character is dropped alone: with the Integer filter, "1a2"
  // typed into an empty field leaves "12".
  for (const char32_t character : typed) edit(caret_, 0, {&character, 1});
}

void TextField::pressKey(InputKey key) {
  // The keys belong to the input method while it is composing.
  if (!provisional_.empty()) return;
  switch (key) {
    // At the start this erases 0 characters from 0, yet it must still call `edit`, which clears a
    // selection whatever the caret.
    case InputKey::Backspace: return edit(caret_ - (caret_ > 0), caret_ > 0, {});
    case InputKey::Delete: return edit(caret_, 1, {});
    case InputKey::Enter: canvas().router().setFocus(nullptr); return submitted_.call();
    case InputKey::Escape: return canvas().router().setFocus(nullptr);
    // The caret is unsigned, so it is lowered only when above 0; otherwise it would wrap round.
    case InputKey::Left: caret_ -= caret_ > 0; break;
    case InputKey::Right: caret_ += caret_ < characters_.size(); break;
    case InputKey::Home: caret_ = 0; break;
    case InputKey::End: caret_ = characters_.size(); break;
    default: return;
  }
  // Only the keys that move the caret get here; the others have returned.
  allSelected_ = false;
  blink_ = 0;
}

void TextField::edit(std::size_t from, std::size_t erased, std::u32string_view inserted) {
  if (allSelected_) {
    from = 0;
    erased = characters_.size();
  }
  const std::u32string edited = std::u32string(characters_).replace(from, erased, inserted);
  // Erasing skips the filter, so a text set by code that the filter would refuse can still be
  // shortened.
  if (!inserted.empty() && !allows(edited)) return;
  allSelected_ = false;
  blink_ = 0;
  // Set before the value, since `accept` clamps the caret to the new length.
  caret_ = from + inserted.size();
  guarded(*this, [&] { setValue(encodeUtf8(edited)); });
}

bool TextField::allows(std::u32string_view text) const {
  if (text.size() > maxLength_) return false;
  // Refuses control characters such as tab and line break.
  if (filter_ == TextFilter::Any) return std::ranges::all_of(text, [](char32_t typed) { return typed >= U' '; });
  // One leading minus is taken off first, so "-5" passes and "5-" does not: the minus is not among
  // the characters allowed below.
  if (text.starts_with(U'-')) text.remove_prefix(1);
  const auto points = std::ranges::count(text, U'.');
  return text.find_first_not_of(U"0123456789.") == text.npos && points <= (filter_ == TextFilter::Decimal ? 1 : 0);
}

void TextField::endEdit() {
  provisional_.clear();
  allSelected_ = false;
  editEnded_.call();
}

std::string TextField::accept(std::string text) {
  characters_ = decodeUtf8(text);
  // A text set from outside may be shorter than the caret's place.
  caret_ = std::min(caret_, characters_.size());
  return text;
}

void TextField::onDisable() {
  if (hasFocus()) canvas().router().setFocus(nullptr);
}

float TextField::widthOf(std::u32string_view text) const {
  float width = 0;
  for (const Glyph& glyph : shapeText(encodeUtf8(text), Texts::language())) width += glyph.advance;
  return width * kTyped.size;
}

void TextField::paint(Painter& painter) {
  skin::paintField(painter, rect(), hasFocus());
  const Rect area = layout.padding.inside(rect());
  // Widened by the caret's width, so that the caret is not cut off at either end.
  painter.clip(area.inset(-kCaretWidth));

  const std::u32string shown = std::u32string(characters_).insert(caret_, provisional_);
  // The caret is drawn behind the composed text. Without focus it counts as 0, which brings the
  // start of the text back into view.
  const float caret = hasFocus() ? widthOf(shown.substr(0, caret_ + provisional_.size())) : 0;
  // A caret at 250 in an area 200 wide pushes the text 50 points left; one that fits leaves it
  // unmoved.
  scroll_ = std::max(0.f, caret - area.width());
  const Rect line = area.moved({-scroll_, 0});
  const auto span = [&](float from, float to) {
    return Rect{{line.min.x + from, line.min.y}, {line.min.x + to, line.max.y}};
  };

  const float marked = widthOf(allSelected_ ? shown : provisional_);
  // The mark ends at the caret, which `focus` put at the end of the selected text.
  if (marked > 0) painter.fill(span(caret - marked, caret), 3, theme::kBlue.withAlpha(0.55f));
  painter.text(shapeText(shown.empty() ? placeholder_.resolve() : encodeUtf8(shown), Texts::language()),
               {line.min.x, line.centre().y - Paragraph::kLineHeight * kTyped.size / 2},
               shown.empty() ? kHint : kTyped);
  // The caret shows for 0.6 of each second. Edits and caret keys reset the count, so it is visible
  // right after them.
  blink_ = std::fmod(blink_ + realDeltaTime(), 1.f);
  if (hasFocus() && blink_ < 0.6f) painter.fill(span(caret, caret + kCaretWidth), 0, theme::kInk);
}

}  // namespace tussle
