#pragma once

#include "engine/ui/paint/Painter.h"

// How the theme's shapes are painted.
namespace tussle::skin {

/// The thickness that shows along the lower edge of a raised key.
constexpr float kLip = 5;

/// Each share is in 0..1.
struct KeyLook {
  Tone tone = Tone::Blue;
  float sunk = 0;
  float lit = 0;
  float chosen = 0;
  bool dead = false;
};

/// The raised face of a button or a drop-down. What is painted next sinks with it.
void paintKey(Painter& painter, const Rect& rect, const KeyLook& look);
void paintBacking(Painter& painter, const Rect& rect, Backing backing);
float paddingOf(Backing backing);
void paintRibbon(Painter& painter, const Rect& rect, Tone tone);
/// Filled from the left, or from the bottom when it is taller than wide.
void paintTrack(Painter& painter, const Rect& rect, float share, Tone tone);
void paintKnob(Painter& painter, Vec2 centre, float diameter);
void paintField(Painter& painter, const Rect& rect, bool focused);

}  // namespace tussle::skin
