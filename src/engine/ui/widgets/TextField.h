#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/input/Input.h"

namespace tussle {

/// What may be typed. The numeric ones still let "-" and "." stand alone: parse with care.
enum class TextFilter { Any, Integer, Decimal };

/// One line of typed text, in UTF-8. A press selects all of it, so that typing replaces it.
class TextField final : public ValueControl<TextField, std::string> {
public:
  TextField();

  const std::string& text() const { return value(); }
  void setText(std::string text) { setValue(std::move(text)); }

  TextField& filter(TextFilter filter) { return set(filter_, filter); }
  /// In characters.
  TextField& maxLength(std::size_t length) { return set(maxLength_, length); }
  /// Shown while it is empty.
  TextField& placeholder(const Text& text) { return set(placeholder_, text); }
  /// On Enter or Escape, on a press elsewhere (before that press acts), and when it is hidden while in focus.
  TextField& onEndEdit(std::function<void()> listener);
  /// On Enter alone, once the edit has ended.
  TextField& onSubmit(std::function<void()> listener);

  void focus();
  bool hasFocus() const;
  /// Whether it is empty, and its placeholder does not fit.
  bool isPlaceholderCut() const;
  void onPointerDown(const PointerEvent& event) override;

private:
  friend class PointerRouter;

  void type(const TextInput& input);
  void pressKey(InputKey key);
  void endEdit();

  std::string accept(std::string text) override;
  void onDisable() override;
  void paint(Painter& painter) override;
  bool allows(std::u32string_view text) const;
  /// Replaces the selection, else `erased` characters from `from` on.
  void edit(std::size_t from, std::size_t erased, std::u32string_view inserted);
  float widthOf(std::u32string_view text) const;

  TextFilter filter_ = TextFilter::Any;
  std::size_t maxLength_ = 40;
  Text placeholder_;
  Listeners editEnded_;
  Listeners submitted_;
  std::u32string characters_;
  std::u32string provisional_;
  std::size_t caret_ = 0;
  bool allSelected_ = false;
  /// Points by which the text is pushed left to keep the caret in view.
  float scroll_ = 0;
  float blink_ = 0;
};

}  // namespace tussle
