/*
 * Covers its rectangle with a dark veil whose opacity follows the clip being played. The clips
 * animate a colour, of which only the alpha is used.
 */
#include "engine/ui/widgets/Fader.h"

#include "engine/animation/Animator.h"
#include "engine/ui/paint/Painter.h"

namespace tussle {
namespace {

constexpr const char* kVeil = "veil";
constexpr Color kOpaque = Color::hex(0x0b0e20);
// Shares its colour with the opaque end, so a fade changes nothing but alpha.
constexpr Color kClear = kOpaque.withAlpha(0);

// Equal ends make a clip that holds one look.
Clip fade(const char* state, float seconds, const Color& from, const Color& to) {
  return Clip(state, seconds).color(kVeil, {{0, from}, {seconds, to}});
}

const Clips& faderClips() {
  static const Clips clips = makeClips({
      fade("Clear", 0.1f, kClear, kClear),
      fade(Fader::kFadeInSlowly, 0.5f, kOpaque, kClear),
      fade(Fader::kFadeIn, 0.25f, kOpaque, kClear),
      fade(Fader::kFadeOut, 0.25f, kClear, kOpaque),
      fade(Fader::kFadedOut, 0.1f, kOpaque, kOpaque),
      fade(Fader::kDark, 0.1f, kOpaque, kOpaque),
  });
  return clips;
}

}  // namespace

void Fader::assemble() {
  // Clear until a clip says otherwise.
  opacity = 0;
  animator_ = add<Animator>(faderClips());
  animator_->bindColor(kVeil, [this](const Color& veil) { opacity = veil.a; });
}

void Fader::paint(Painter& painter) {
  // Always filled with the opaque colour; the widget's opacity does the fading.
  painter.fill(rect(), 0, kOpaque);
}

}  // namespace tussle
