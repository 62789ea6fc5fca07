/*
 * Turns UTF-8 text into positioned glyphs with HarfBuzz, and single glyphs into coverage bitmaps
 * with FreeType. Shaping cuts the text into runs that share a face and stores that face and a
 * glyph index in each glyph; rasterising looks the outline up by the same pair, so both libraries
 * must open the same file and index. The opened fonts and the stroker sit in one static library
 * that is started by the first call to need a font.
 */
#include "engine/ui/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/ui/text/Utf8.h"

namespace tussle {
namespace {

struct FontFile {
  const char* path;
  // Picks a face inside a collection file: the three CJK entries open one path with 0, 1 and 2.
  unsigned index;
  /// Ems added to each side of every stroke: the European bold is made heavier still.
  float extraWeight;
};

// The order must follow Typeface, whose value is the index into this array.
constexpr std::array kFontFiles{
    FontFile{TUSSLE_EUROPEAN_FONT, 0, 0.014f},
    FontFile{TUSSLE_CJK_FONT, 0, 0},
    FontFile{TUSSLE_CJK_FONT, 1, 0},
    FontFile{TUSSLE_CJK_FONT, 2, 0},
};
// FreeType's stroker takes its radius in 1/64 of a pixel.
constexpr float kFixedPointOne = 64;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

struct Font {
  Owned<FT_FaceRec_, FT_Done_Face> outlines;
  Owned<hb_font_t, hb_font_destroy> shaper;
  float extraWeight = 0;

  // Index 0 is FreeType's answer for a character that the face does not map.
  bool has(char32_t character) const { return FT_Get_Char_Index(outlines.get(), character) != 0; }
};

/// Opens each font on first use.
class FontLibrary {
public:
  FontLibrary() {
    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start the font library");
    library_.reset(library);
    if (FT_Stroker_New(library, &stroker) != 0) throw std::runtime_error("cannot start the font library");
    stroker_.reset(stroker);
  }

  // The reference stays valid because the array never grows. When opening throws, the slot stays
  // empty and the next call tries again.
  const Font& font(Typeface face) {
    const auto index = static_cast<std::size_t>(face);
    if (!fonts_[index].outlines) fonts_[index] = open(kFontFiles[index]);
    return fonts_[index];
  }

  // The radius is added on each side: 0.56 pixels become 35.84, rounded to 36 units. On success
  // the old glyph is freed and the pointer replaced, hence the reference to the caller's pointer.
  void widen(FT_Glyph& glyph, float pixels) {
    FT_Stroker_Set(stroker_.get(), std::lround(pixels * kFixedPointOne), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker_.get(), /*inside=*/false, /*destroy=*/true);
  }

private:
  Font open(const FontFile& file) const {
    FT_Face outlines = nullptr;
    if (FT_New_Face(library_.get(), file.path, file.index, &outlines) != 0) {
      throw std::runtime_error(std::string("cannot read the font ") + file.path);
    }
    Font font;
    font.outlines.reset(outlines);
    // HarfBuzz counts references: the font keeps its face and the face its blob, so both handles
    // may be released on return.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.index));
    font.shaper.reset(hb_font_create(face.get()));
    font.extraWeight = file.extraWeight;
    return font;
  }

  // Must stay the first member: members are destroyed in reverse order, and the stroker and faces
  // have to go before the library they came from.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  Owned<FT_StrokerRec_, FT_Stroker_Done> stroker_;
  std::array<Font, kFontFiles.size()> fonts_;
};

FontLibrary& fonts() {
  static FontLibrary library;
  return library;
}

// The European face wins in every language. What it lacks goes to the face of the language, with
// Japanese for all but Korean and Chinese, even if that face lacks it too.
Typeface faceFor(char32_t character, Language language) {
  if (character < U' ' || fonts().font(Typeface::European).has(character)) return Typeface::European;
  if (language == Language::Korean) return Typeface::Korean;
  return language == Language::Chinese ? Typeface::Chinese : Typeface::Japanese;
}

void shapeRun(std::u32string_view run, Typeface face, Language language, std::vector<Glyph>& glyphs) {
  const Font& font = fonts().font(face);
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The cluster number is the position in the run, which lets the loop below find the character
  // behind each glyph.
  for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer.get(), run[i], i);
  const std::string_view tag = kLanguageTags[indexOf(language)];
  hb_buffer_set_language(buffer.get(), hb_language_from_string(tag.data(), static_cast<int>(tag.size())));
  // Fills in the direction and script from the characters; the language set above is kept.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font.shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // A new HarfBuzz font is scaled to its units per em, so dividing by them gives ems.
  const float em = font.outlines->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    // With 1000 units per em, an advance of 600 gives 0.6, and 0.628 in the European face, whose
    // strokes grow by 0.014 on both sides. A zero advance stays zero, so that a combining mark
    // does not push the pen on. The offset moves right by one side's growth, and its y is negated
    // because HarfBuzz counts upwards.
    const float advance = static_cast<float>(places[i].x_advance) / em;
    glyphs.push_back({.face = face,
                      .index = infos[i].codepoint,
                      .advance = advance > 0 ? advance + 2 * font.extraWeight : 0,
                      .offset = Vec2(places[i].x_offset, -places[i].y_offset) / em + Vec2(font.extraWeight, 0),
                      .character = run[infos[i].cluster]});
  }
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  GlyphBitmap result{.width = static_cast<int>(glyph.bitmap.width),
                     .height = static_cast<int>(glyph.bitmap.rows),
                     .origin = Vec2(glyph.left, -glyph.top),
                     .coverage = {}};
  for (int y = 0; y < result.height; ++y) {
    // Rows may be padded, so the step is the pitch while just the width is copied; the coverage
    // ends up with no gaps.
    const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    result.coverage.insert(result.coverage.end(), row, row + result.width);
  }
  return result;
}

}  // namespace

std::vector<Glyph> shapeText(std::string_view utf8, Language language) {
  const std::u32string text = decodeUtf8(utf8);
  std::vector<Glyph> glyphs;
  for (auto start = text.begin(); start != text.end();) {
    const Typeface face = faceFor(*start, language);
    // The character at the start always matches its own face, so a run holds at least one
    // character and the loop advances.
    const auto end = std::find_if(start, text.end(), [&](char32_t next) { return faceFor(next, language) != face; });
    shapeRun({start, end}, face, language, glyphs);
    start = end;
  }
  return glyphs;
}

GlyphBitmap rasteriseGlyph(const Glyph& glyph, int pixelsPerEm, float outline) {
  const Font& font = fonts().font(glyph.face);
  FT_Face face = font.outlines.get();
  FT_Glyph shape = nullptr;
  // The shape is loaded as an unhinted outline, since the stroker needs an outline and the
  // advances in ems do not depend on a pixel size.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
      FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  // At 50 pixels per em, an outline of 2 gives 2.7 pixels in the European face.
  const float widening = outline + font.extraWeight * static_cast<float>(pixelsPerEm);
  if (widening > 0) fonts().widen(shape, widening);
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
  // Taken only now because the conversion swaps the outline for a bitmap and frees the former.
  // After a failure the pointer still holds the outline, which is released here as well.
  const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
  return drawn ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

// Asks the same face that shaping would choose. Order and repeats are kept.
std::string missingGlyphs(std::string_view utf8, Language language) {
  std::u32string missing = decodeUtf8(utf8);
  std::erase_if(missing, [&](char32_t character) {
    return character == U'\n' || fonts().font(faceFor(character, language)).has(character);
  });
  return encodeUtf8(missing);
}

}  // namespace tussle
