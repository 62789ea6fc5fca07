/*
 * Breaks shaped glyphs into lines greedily, in one pass that remembers the last place where a
 * break is allowed. Each line is a span of the glyphs with its summed advance, so nothing is
 * shaped again for another width.
 */
#include "engine/ui/text/Paragraph.h"

#include <algorithm>

namespace tussle {
namespace {

constexpr std::u32string_view kNeverFirst = U"、。，．！？：；）」』】ー・ァィゥェォッャュョぁぃぅぇぉっゃゅょ.,!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

/// Japanese and Chinese have no spaces, and break between almost any two characters.
bool breaksAnywhere(char32_t character) {
  // Hangul syllables start at 0xAC00, outside both ranges, so Korean breaks at spaces like
  // European text.
  return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool isAmong(char32_t character, std::u32string_view set) {
  return set.find(character) != set.npos;
}

}  // namespace

std::vector<Paragraph::Line> Paragraph::wrap(float width, bool splitsWords) const {
  std::vector<Line> lines;
  std::size_t begin = 0;
  std::size_t lastBreak = 0;
  float pen = 0;
  for (std::size_t i = 0; i < glyphs_.size(); ++i) {
    const Glyph& glyph = glyphs_[i];
    if (glyph.character == U'\n') {
      lines.push_back(line(begin, i));
      begin = i + 1;
      pen = 0;
      continue;
    }
    // The check on begin also keeps mayBreakBefore from reading in front of the first glyph.
    if (i > begin && mayBreakBefore(i)) lastBreak = i;
    pen += glyph.advance;
    // A space may hang over the edge without forcing a break. A break at or before begin belongs
    // to an earlier line and does not count.
    if (pen > width && glyph.character != U' ' && (lastBreak > begin || (splitsWords && i > begin))) {
      const std::size_t end = lastBreak > begin ? lastBreak : i;
      lines.push_back(line(begin, end));
      begin = end;
      // Glyphs after the break move down and are measured anew: with a break at 5 and the overflow
      // at 8, the new line already holds 5 to 8.
      pen = line(begin, i + 1).width;
    }
  }
  // An empty text, or one that ends in a line feed, gets an empty last line here.
  lines.push_back(line(begin, glyphs_.size()));
  return lines;
}

Vec2 Paragraph::sizeOf(std::span<const Line> lines) {
  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  return {width, static_cast<float>(lines.size()) * kLineHeight};
}

bool Paragraph::mayBreakBefore(std::size_t index) const {
  const char32_t before = glyphs_[index - 1].character;
  const char32_t after = glyphs_[index].character;
  if (after == U' ' || isAmong(after, kNeverFirst) || isAmong(before, kNeverLast)) return false;
  return isAmong(before, U" -/") || breaksAnywhere(before) || breaksAnywhere(after);
}

Paragraph::Line Paragraph::line(std::size_t begin, std::size_t end) const {
  // Spaces before a break are dropped from the line and its width; those at the very end of the
  // text are kept.
  const bool wrapped = end < glyphs_.size();
  while (wrapped && end > begin && glyphs_[end - 1].character == U' ') --end;
  Line result{.glyphs = std::span(glyphs_).subspan(begin, end - begin)};
  for (const Glyph& glyph : result.glyphs) result.width += glyph.advance;
  return result;
}

}  // namespace tussle
