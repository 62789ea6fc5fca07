/*
 * Builds the overlay's triangles from shapes, icons, text and bitmaps. Lengths arrive in points
 * and become pixels first; the state's scale and offset apply after that, and its tint multiplies
 * the colours. `fill`, `ring` and `shadow` differ only in the corner shape they give `stretch`,
 * while icons and glyphs go through `place`. Drawing gets the overlay from `clippedOverlay`, which
 * sets the current clip. Changes to the state add up until a `Scope` restores it.
 */
#include "engine/ui/paint/Painter.h"

#include <array>

#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Icons.h"
#include "engine/ui/text/Paragraph.h"

namespace tussle {
namespace {

/// In ems.
constexpr float kTextEdge = 0.085f;
constexpr float kTextDrop = 0.075f;
/// Points by which shadows and badges may reach beyond their widget.
constexpr float kOverhang = 40;

// Divides by the size of the sprite's own texture, as a large picture does not lie in the common
// one.
Vec2 uvOf(const AtlasImage& sprite, Vec2 pixel) {
  return (sprite.corner + pixel) / Vec2(sprite.texture->image().width, sprite.texture->image().height);
}

}  // namespace

Painter::Painter(Overlay& overlay, float pixelsPerPoint, const Rect& bounds)
    : overlay_(overlay), pixelsPerPoint_(pixelsPerPoint), state_{.clip = snapped(bounds)} {}

void Painter::move(Vec2 points) {
  state_.offset += glm::round(points * pixelsPerPoint_) * state_.scale;
}

void Painter::scale(Vec2 factor, Vec2 about) {
  // Keeps `about` in place: at pixel 100 with factor 0.5 the offset grows by 50, and 100 * 0.5 +
  // 50 is 100 again. This needs the old scale, so it comes before the next line.
  state_.offset += about * pixelsPerPoint_ * (1.f - factor) * state_.scale;
  state_.scale *= factor;
}

void Painter::clip(const Rect& rect) {
  const Rect box = snapped(rect);
  // Stored after the transform, so a later `move` or `scale` leaves it where it is.
  state_.clip = state_.clip.within({transformed(box.min), transformed(box.max)});
}

bool Painter::shows(const Rect& rect) const {
  const Rect box = snapped(rect.inset(-kOverhang));
  return state_.tint.a > 0 && !state_.clip.within({transformed(box.min), transformed(box.max)}).isEmpty();
}

void Painter::fill(const Rect& rect, float radius, const Gradient& colors) {
  stretch({.radius = pixels(radius)}, rect, colors);
}

void Painter::ring(const Rect& rect, float radius, float width, const Gradient& colors) {
  // At least one pixel, because a band of 0 would mean a solid shape.
  stretch({.radius = pixels(radius), .band = std::max(1, pixels(width))}, rect, colors);
}

void Painter::shadow(const Rect& rect, float radius, float blur, const Color& color) {
  stretch({.radius = pixels(std::max(radius, blur)), .blur = std::max(1, pixels(blur))}, rect, color);
}

void Painter::icon(const std::string& name, const Rect& rect, const Color& color) {
  if (name.empty()) return;
  const Vec2 units = Icons::get(name).size;
  // Fits the icon into both sides: one of 48 by 24 units in a square of 40 points becomes 20 high.
  // The border comes on top of that.
  const int height = pixels(std::min(rect.height(), rect.width() * units.y / units.x));
  if (height > 0) place(Atlas::shared().icon(name, height), rect.centre() * pixelsPerPoint_, color);
}

void Painter::text(std::span<const Glyph> glyphs, Vec2 topLeft, const TextStyle& style) {
  const float em = style.size * pixelsPerPoint_;
  const Vec2 pen = topLeft * pixelsPerPoint_ + Vec2(0, Paragraph::kBaseline * em);
  if (style.outlined) {
    // In half pixels, and at least one: an em of 20 gives 3.4, rounded to 3 and halved to 1.5.
    const float outline = std::max(1.f, std::round(2 * kTextEdge * em) / 2);
    const Color ink = theme::kInk.withAlpha(style.color.a);
    // Whole runs are laid over each other, drop first and face last, so that no glyph's outline
    // covers its neighbour's face.
    glyphRun(glyphs, pen + Vec2(0, std::round(kTextDrop * em)), em, outline, ink);
    glyphRun(glyphs, pen, em, outline, ink);
  }
  glyphRun(glyphs, pen, em, 0, style.color);
}

void Painter::bitmap(const TexturePtr& texture, const Rect& rect, const Rect& uv, float radius, const Color& color) {
  const Rect box = snapped(rect);
  const auto corner = [&](Vec2 pixel) {
    return Overlay::Corner{transformed(pixel), uv.min + (pixel - box.min) / box.size() * uv.size(),
                           color * state_.tint};
  };
  const float round = static_cast<float>(pixels(radius));
  const int steps = round > 0 ? 6 : 1;
  const Rect centres = box.inset(round);
  // Bottom right, bottom left, top left, top right: the order in which the angle sweeps with y
  // down.
  const std::array turns{centres.max, Vec2(centres.min.x, centres.max.y), centres.min,
                         Vec2(centres.max.x, centres.min.y)};

  // The end of the last turn. The first step of each turn thus spans the straight side before it,
  // and the fan around the centre closes.
  Vec2 last = turns[3] + Vec2(round, 0);
  for (int turn = 0; turn < 4; ++turn) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = (turn + static_cast<float>(step) / steps) * kPi / 2;
      const Vec2 next = turns[turn] + round * Vec2(std::cos(angle), std::sin(angle));
      clippedOverlay().triangles(texture, std::array{corner(box.centre()), corner(last), corner(next)});
      last = next;
    }
  }
}

Rect Painter::snapped(const Rect& rect) const {
  return {glm::round(rect.min * pixelsPerPoint_), glm::round(rect.max * pixelsPerPoint_)};
}

void Painter::stretch(CornerShape shape, const Rect& rect, const Gradient& colors) {
  Rect box = snapped(rect);
  if (box.isEmpty() || (colors.from.a <= 0 && colors.to.a <= 0)) return;
  // No more than half the shorter side, so a radius that is too large gives round ends: 14 on a
  // box of 30 by 10 becomes 5.
  shape.radius = std::min(shape.radius, static_cast<int>(std::min(box.width(), box.height()) / 2));
  box = box.inset(-shape.blur);
  const AtlasImage sprite = Atlas::shared().corners(shape);

  // Nine cells: the corners keep their size, and the rest is stretched.
  const Vec2 cell = glm::min(Vec2(shape.radius + shape.blur + 1), box.size() / 2.f);
  const std::array places{box.min, box.min + cell, box.max - cell, box.max};
  const std::array texels{Vec2(0), cell, sprite.size - cell, sprite.size};
  const auto corner = [&](int x, int y) {
    const Vec2 pixel(places[x].x, places[y].y);
    // Measured over the whole box, so the blend runs on across the cells.
    const float share = ((pixel - box.min) / box.size())[colors.sideways ? 0 : 1];
    return Overlay::Corner{transformed(pixel), uvOf(sprite, {texels[x].x, texels[y].y}),
                           blend(colors.from, colors.to, share) * state_.tint};
  };
  const bool hollow = shape.band > 0 || shape.blur > 0;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (hollow && x == 1 && y == 1) continue;
      clippedOverlay().quad(sprite.texture, corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1));
    }
  }
}

void Painter::place(const AtlasImage& sprite, Vec2 pixel, const Color& color) {
  // An empty picture draws nothing, but `glyphRun` still advances past it.
  if (sprite.size.x <= 0) return;
  const Vec2 corner = glm::floor(pixel + sprite.origin + 0.5f);
  clippedOverlay().rectangle(sprite.texture, {transformed(corner), transformed(corner + sprite.size)},
                             color * state_.tint, {uvOf(sprite, Vec2(0)), uvOf(sprite, sprite.size)});
}

void Painter::glyphRun(std::span<const Glyph> glyphs, Vec2 pen, float em, float outline, const Color& color) {
  for (const Glyph& glyph : glyphs) {
    // The picture is made for a whole number of pixels, while the pen moves by the exact em, so
    // rounding does not add up along the line.
    place(Atlas::shared().glyph(glyph, roundToInt(em), outline), pen + glyph.offset * em, color);
    pen.x += glyph.advance * em;
  }
}

Overlay& Painter::clippedOverlay() {
  // Where clips do not overlap, this leaves an empty box and not one turned inside out.
  overlay_.clip = {state_.clip.min, glm::max(state_.clip.min, state_.clip.max)};
  return overlay_;
}

}  // namespace tussle
