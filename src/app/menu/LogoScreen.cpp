/*
 * Builds the opening scene: an emblem, the game's name and a tagline on a dark wash, with a fade
 * over them. The clip moves the name and the tagline, while LogoScene is given the animator of the
 * fader.
 */
#include "app/Services.h"
#include "app/menu/MenuScenes.h"
#include "engine/ui/Ui.h"
#include "shell/menus/MainMenu.h"

namespace tussle {
namespace {

/// The name slams down, and the line under it follows.
Clips logoClips() {
  // The name is invisible until 0.25 seconds, appears at 2.4 times its size, drops to 0.92 by 0.5
  // and settles at 1 by 0.7. Only then does the tagline fade in, from 0.8 to 1.2.
  return makeClips({
      Clip("Arrive", 1.2f)
          .scale("logo", {{0.25f, Vec3(0)}, {0.26f, Vec3(2.4f)}, {0.5f, Vec3(0.92f), Ease::In}, {0.7f, Vec3(1)}})
          .color("tagline", {{0.8f, theme::kPaper.withAlpha(0)}, {1.2f, theme::kPaper}}),
  });
}

void buildLogoScreen(Scene& scene) {
  addServices(scene);
  Panel& screen = Canvas::of(scene).screen().wash(Color::hex(0x3b4d8c), Color::hex(0x0b0e20));
  Panel& middle = screen.column().anchor(Anchor::Centre).align(Align::Centre).gap(22);
  middle.icon("emblem", 170);
  middle.icon("logo").size(700, 284).named("logo");
  Label& tagline = middle.label("menu.tagline", theme::kTitle).color(theme::kSoft);
  // Only the alpha of the animated colour is used, so the label keeps its own tint.
  middle.add<Animator>(logoClips()).bindColor("tagline", [&tagline](const Color& tint) { tagline.opacity = tint.a; });

  Animator& fader = screen.fader("fader").animator();
  fader.play(Fader::kFadeIn);
  screen.add<LogoScene>().logoAnimator = fader;
}

}  // namespace

SceneRecipe logoScene() {
  return {.build = buildLogoScreen};
}

}  // namespace tussle
