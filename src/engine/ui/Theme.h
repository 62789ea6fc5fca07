#pragma once

#include "engine/core/Color.h"

// The one look of the interface. Lengths are points: pixels of a 1280 x 720 window.
namespace tussle {

/// What a button means: Green goes ahead, Red destroys, Gold costs or rewards, Blue is any other action, and Slate
/// stands back (a choice among many, a cancel).
enum class Tone { Blue, Green, Gold, Red, Slate };

/// What lies behind a group of widgets.
enum class Backing {
  None,
  /// Solid, framed and raised.
  Card,
  /// Sunk into a card.
  Well,
  /// Dark and see-through, for what lies over the battlefield.
  Glass,
};

struct TextStyle {
  /// Points to the em.
  float size = 22;
  Color color;
  /// With a dark edge and a drop, to stand on any background.
  bool outlined = false;
};

namespace theme {

/// The least width and height of anything that is pressed.
constexpr float kTouchSize = 48;
/// Window pixels that a target keeps at the least on a window smaller than the canvas's least size.
constexpr float kLeastTouchPixels = 40;
constexpr float kControlHeight = 56;
constexpr float kGap = 10;
/// Between the edge of the screen and what is anchored there.
constexpr float kMargin = 14;
/// Seconds that a control takes from one state to another.
constexpr float kTransition = 0.09f;

constexpr Color kInk = Color::hex(0x161a33);
constexpr Color kPaper = Color::hex(0xffffff);
constexpr Color kSoft = Color::hex(0xbfcdf2);
constexpr Color kGold = Color::hex(0xffd84d);
constexpr Color kGreen = Color::hex(0x8be04e);
constexpr Color kRed = Color::hex(0xff6b5b);
constexpr Color kBlue = Color::hex(0x58bcff);

constexpr TextStyle kBanner{56, kPaper, true};
constexpr TextStyle kTitle{32, kPaper, true};
constexpr TextStyle kHeading{24, kPaper, true};
constexpr TextStyle kBody{21, Color::hex(0xf0f4ff)};
constexpr TextStyle kNote{17, kSoft};
/// Small, on a tile or over the battlefield.
constexpr TextStyle kCaption{16, kPaper, true};
/// Prices, gold and counts.
constexpr TextStyle kFigure{24, kGold, true};

}  // namespace theme
}  // namespace tussle
