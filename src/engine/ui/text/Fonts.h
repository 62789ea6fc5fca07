#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/text/Language.h"

namespace tussle {

/// The three East Asian faces share most characters but draw them differently.
enum class Typeface : std::uint8_t { European, Japanese, Korean, Chinese };

/// Lengths are in ems, so that a text is shaped once for all sizes.
struct Glyph {
  Typeface face = Typeface::European;
  std::uint32_t index = 0;
  float advance = 0;
  Vec2 offset{0};
  /// The character it stands for, the first one for a ligature.
  char32_t character = 0;
};

/// Coverage of a glyph, top row first. `origin` leads from the pen on the baseline to the top left corner.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  Vec2 origin{0};
  std::vector<std::uint8_t> coverage;
};

/// Throws std::runtime_error when a font file is missing, as do the others.
std::vector<Glyph> shapeText(std::string_view utf8, Language language);

/// `outline` widens the shape on every side, in pixels.
GlyphBitmap rasteriseGlyph(const Glyph& glyph, int pixelsPerEm, float outline);

/// The characters of the text that no face can draw.
std::string missingGlyphs(std::string_view utf8, Language language);

}  // namespace tussle
