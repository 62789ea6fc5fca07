#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"

namespace tussle {

class Overlay;
class Texture;
struct CornerShape;
struct Glyph;
struct AtlasImage;

/// One colour, or a blend of two from top to bottom.
struct Gradient {
  Gradient(const Color& color) : from(color), to(color) {}
  Gradient(const Color& from, const Color& to, bool sideways = false) : from(from), to(to), sideways(sideways) {}

  Color from;
  Color to;
  bool sideways = false;
};

/// Turns shapes, icons and text into the overlay's triangles. Takes points, and keeps edges on whole pixels.
class Painter {
  struct State {
    Vec2 scale{1};
    Vec2 offset{0};
    Rect clip;
    Color tint;
  };

public:
  /// Puts the painter's state back when it ends.
  class Scope {
  public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    ~Scope() { painter_.state_ = saved_; }

  private:
    Painter& painter_;
    State saved_;
  };

  Painter(Overlay& overlay, float pixelsPerPoint, const Rect& bounds);

  // Each of these holds for all that is painted afterwards.
  void tint(const Color& color) { state_.tint = state_.tint * color; }
  void fade(float opacity) { state_.tint.a *= opacity; }
  void move(Vec2 points);
  void scale(Vec2 factor, Vec2 about);
  void clip(const Rect& rect);
  /// False when nothing in or near the rectangle could be seen.
  bool shows(const Rect& rect) const;

  void fill(const Rect& rect, float radius, const Gradient& colors);
  void ring(const Rect& rect, float radius, float width, const Gradient& colors);
  /// Soft at the edge and hollow in the middle, to lie under something solid.
  void shadow(const Rect& rect, float radius, float blur, const Color& color);
  void icon(const std::string& name, const Rect& rect, const Color& color = {});
  /// One line.
  void text(std::span<const Glyph> glyphs, Vec2 topLeft, const TextStyle& style);
  void bitmap(const std::shared_ptr<const Texture>& texture, const Rect& rect, const Rect& uv, float radius,
              const Color& color);

private:
  int pixels(float points) const { return roundToInt(points * pixelsPerPoint_); }
  Rect snapped(const Rect& rect) const;
  Vec2 transformed(Vec2 pixel) const { return pixel * state_.scale + state_.offset; }
  void stretch(CornerShape shape, const Rect& rect, const Gradient& colors);
  void place(const AtlasImage& sprite, Vec2 pixel, const Color& color);
  void glyphRun(std::span<const Glyph> glyphs, Vec2 pen, float em, float outline, const Color& color);
  Overlay& clippedOverlay();

  Overlay& overlay_;
  float pixelsPerPoint_;
  /// In pixels.
  State state_;
};

}  // namespace tussle
