/*
 * Paints the parts of the interface by stacking the painter's shapes from the bottom up, so the
 * order of calls decides what covers what. Keys, cards and ribbons share `paintSlab` and differ in
 * shades, lip and rim; tracks, knobs and fields stack their own fills and rings. Nothing is kept
 * between calls, but `paintKey` leaves the painter moved for what follows.
 */
#include "engine/ui/paint/Skin.h"

#include <array>

namespace tussle::skin {
namespace {

using theme::kInk;
using theme::kPaper;

constexpr float kEdge = 2.5f;
constexpr float kKeyRadius = 14;
constexpr float kCardRadius = 22;
constexpr float kWellRadius = 14;

struct Shades {
  Color top;
  Color bottom;
  Color lip;
};

constexpr Shades shades(std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
  return {Color::hex(top), Color::hex(bottom), Color::hex(lip)};
}

/// In the order of `Tone`.
constexpr std::array kTones{
    shades(0x55bdff, 0x2a83ea, 0x1a56ad), shades(0x98e84f, 0x46b42b, 0x2a7a1f), shades(0xffdf55, 0xf7a11c, 0xb8660f),
    shades(0xff8068, 0xe53e3e, 0x9c2230), shades(0x7388c7, 0x536aa9, 0x344477),
};
constexpr Shades kDead = shades(0x59617c, 0x4a516b, 0x343a50);
constexpr Shades kCard = shades(0x3b4d8c, 0x2a3669, 0x1d2650);

const Shades& shadesOf(Tone tone) {
  // The index is not checked, so a new tone needs its row in the table.
  return kTones[static_cast<std::size_t>(tone)];
}

Shades mixed(const Shades& from, const Shades& to, float t) {
  return {blend(from.top, to.top, t), blend(from.bottom, to.bottom, t), blend(from.lip, to.lip, t)};
}

/// A dark edge, a lip, and a face with light along its upper rim.
void paintSlab(Painter& painter, const Rect& rect, float radius, float lip, const Shades& colors, float rim) {
  // One point wider than the inset below, so the ink runs under the face and no gap shows between
  // them.
  painter.ring(rect, radius, kEdge + 1, kInk);
  Rect face = rect.inset(kEdge);
  // Only the bottom strip, high enough for the rounded corners and the lip, since the face covers
  // the rest. A low slab gets it over its full height.
  painter.fill({{face.min.x, std::max(face.min.y, face.max.y - 2 * radius - lip)}, face.max}, radius - kEdge,
               colors.lip);
  // Shortening the face is what leaves the lip in view below it.
  face.max.y -= lip;
  painter.fill(face, radius - kEdge, {colors.top, colors.bottom});
  painter.ring(face, radius - kEdge, 2, {kPaper.withAlpha(rim), kPaper.withAlpha(rim / 8)});
}

void paintGloss(Painter& painter, const Rect& rect, float radius) {
  constexpr float kTallestGloss = 30;
  Rect gloss = rect.inset(2 * kEdge);
  // A rectangle 50 high leaves 40 after the inset, so the gloss is 17.6 high. Above 90 it fades
  // out completely, as the capped strip would otherwise end in a visible line.
  gloss.max.y = gloss.min.y + std::min(gloss.height() * 0.44f, kTallestGloss);
  const bool tall = rect.height() > 3 * kTallestGloss;
  painter.fill(gloss, radius - 2 * kEdge, {kPaper.withAlpha(0.2f), kPaper.withAlpha(tall ? 0 : 0.07f)});
}

}  // namespace

void paintKey(Painter& painter, const Rect& rect, const KeyLook& look) {
  // A dead key ignores its tone and takes no gold from `chosen`, though the mixes for `lit` and
  // `sunk` still apply.
  Shades colors = look.dead ? kDead : mixed(shadesOf(look.tone), shadesOf(Tone::Gold), look.chosen);
  // The face goes towards paper, but the lip only towards the face's lower shade, so it stays
  // darker.
  colors = mixed(colors, {kPaper, kPaper, colors.bottom}, 0.16f * look.lit);
  colors = mixed(colors, {colors.lip, colors.lip, colors.lip}, 0.25f * look.sunk);

  // The top sinks while the bottom stays, and the lip gives up the same depth. Fully sunk, one
  // point of it is left.
  const float depth = (kLip - 1) * look.sunk;
  const Rect body{{rect.min.x, rect.min.y + depth}, rect.max};
  painter.shadow(body.inset(2).moved({0, 4 - depth}), kKeyRadius, 5, kInk.withAlpha(0.45f));
  paintSlab(painter, body, kKeyRadius, kLip - depth, colors, look.dead ? 0.12f : 0.5f);
  if (!look.dead) paintGloss(painter, body, kKeyRadius);
  painter.ring(body, kKeyRadius, kEdge, kPaper.withAlpha(look.chosen));
  // Still in force on return, so a label painted next sinks with the key. A `Scope` around both
  // undoes it.
  painter.move({0, depth});
}

void paintBacking(Painter& painter, const Rect& rect, Backing backing) {
  switch (backing) {
    case Backing::None: break;
    case Backing::Card:
      painter.shadow(rect.moved({0, 8}), kCardRadius, 16, kInk.withAlpha(0.5f));
      paintSlab(painter, rect, kCardRadius, kLip, kCard, 0.3f);
      break;
    case Backing::Well:
      // Darker at the top, with a light lower rim, so that it looks sunk.
      painter.fill(rect, kWellRadius, {kInk.withAlpha(0.62f), kInk.withAlpha(0.45f)});
      painter.ring(rect, kWellRadius, 2, {kInk.withAlpha(0.5f), theme::kSoft.withAlpha(0.16f)});
      break;
    case Backing::Glass:
      painter.fill(rect, kWellRadius + 4, {kCard.bottom.withAlpha(0.8f), kInk.withAlpha(0.8f)});
      painter.ring(rect, kWellRadius + 4, 2, {kPaper.withAlpha(0.3f), kPaper.withAlpha(0.08f)});
      break;
  }
}

float paddingOf(Backing backing) {
  return backing == Backing::None ? 0 : backing == Backing::Card ? 18 : 10;
}

void paintRibbon(Painter& painter, const Rect& rect, Tone tone) {
  constexpr float kRadius = 18;
  painter.shadow(rect.inset(2).moved({0, 6}), kRadius, 7, kInk.withAlpha(0.55f));
  paintSlab(painter, rect, kRadius, kLip, shadesOf(tone), 0.5f);
  paintGloss(painter, rect, kRadius);
}

void paintTrack(Painter& painter, const Rect& rect, float share, Tone tone) {
  const float thickness = std::min(rect.width(), rect.height());
  painter.fill(rect, thickness / 2, kInk);
  Rect inside = rect.inset(kEdge);
  painter.fill(inside, thickness / 2, {Color::hex(0x1c2347), Color::hex(0x2b3562)});
  if (share <= 0) return;
  // Only the length beyond a round end shrinks. A track of 200 by 20 at 0.25 loses 180 * 0.75 =
  // 135 of its inner 195, which leaves 60. Near zero a full circle of 15 remains.
  const float empty = std::abs(rect.width() - rect.height()) * (1 - share);
  if (rect.height() > rect.width()) {
    // An upright track fills from the bottom, a level one from the left.
    inside.min.y += empty;
  } else {
    inside.max.x -= empty;
  }
  painter.fill(inside, thickness / 2, {shadesOf(tone).top, shadesOf(tone).bottom});
  painter.ring(inside, thickness / 2, 2, {kPaper.withAlpha(0.45f), kPaper.withAlpha(0)});
}

void paintKnob(Painter& painter, Vec2 centre, float diameter) {
  const Rect knob = Rect::around(centre, Vec2(diameter));
  painter.shadow(knob.inset(2).moved({0, 3}), diameter / 2, 4, kInk.withAlpha(0.5f));
  painter.fill(knob, diameter / 2, kInk);
  // The radius is too large for the smaller squares, but `Painter` limits it to half their side,
  // so they stay circles.
  painter.fill(knob.inset(kEdge), diameter / 2, {kPaper, Color::hex(0x9fb0dc)});
  // Blends the other way round from the face, which makes it look like a dent.
  painter.fill(knob.inset(diameter * 0.2f), diameter / 2, {Color::hex(0xd3ddf6), kPaper});
}

void paintField(Painter& painter, const Rect& rect, bool focused) {
  constexpr float kRadius = 12;
  // Lies 3 points outside and is 4 wide, so its inner point runs under the ink painted next.
  if (focused) painter.ring(rect.inset(-3), kRadius + 3, 4, theme::kGold);
  painter.ring(rect, kRadius, kEdge + 1, kInk);
  painter.fill(rect.inset(kEdge), kRadius - kEdge, {Color::hex(0xd5def5), kPaper});
}

}  // namespace tussle::skin
