#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/Fonts.h"

namespace tussle {

/// A shaped text that can be broken into lines. Lengths are in ems.
class Paragraph {
public:
  static constexpr float kLineHeight = 1.24f;
  /// From the top of a line; centres the capitals in it.
  static constexpr float kBaseline = 0.98f;

  struct Line {
    std::span<const Glyph> glyphs;
    float width = 0;
  };

  Paragraph() = default;
  Paragraph(std::string_view utf8, Language language) : glyphs_(shapeText(utf8, language)) {}

  /// At least one line. They point into the paragraph. A word longer than `width` is left whole and sticks out,
  /// unless `splitsWords`: then it is broken where it reaches the end of the line.
  std::vector<Line> wrap(float width, bool splitsWords = false) const;

  static Vec2 sizeOf(std::span<const Line> lines);

private:
  bool mayBreakBefore(std::size_t index) const;
  Line line(std::size_t begin, std::size_t end) const;

  std::vector<Glyph> glyphs_;
};

}  // namespace tussle
