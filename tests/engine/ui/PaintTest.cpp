/*
 * Checks what ends up as pixels: glyphs drawn for different languages, each icon of the table, and
 * a fade that darkens the frame. The painting test lays the icons out in a grid, captures a frame,
 * and cuts each icon out by the rectangle its view got.
 */
#include "engine/core/Image.h"
#include "engine/ui/paint/Icons.h"
#include "engine/ui/text/Fonts.h"
#include "support/ui/UiDriver.h"

namespace tussle {
namespace {

TEST(Fonts, EachEastAsianLanguageDrawsASharedCharacterItsOwnWay) {
  // One code point has different regional shapes, so the language alone must lead to a different
  // drawing.
  const auto drawn = [](Language language) { return rasteriseGlyph(shapeText("直", language).at(0), 40, 0).coverage; };
  EXPECT_NE(drawn(Language::Japanese), drawn(Language::Chinese));
  EXPECT_EQ(missingGlyphs("Aé Я 한 あ 中 \U0001F996", Language::English), "\U0001F996");
}

TEST(Painting, AFrameShowsEveryIconAndTheFaderCoversThem) {
  Scene scene;
  UiDriver ui(scene);
  Canvas& canvas = Canvas::of(scene);
  Panel& grid = canvas.screen().wash(theme::kBlue, theme::kBlue).padding(20).grid(15);
  // The views are kept because their rectangles are known only once frames have run.
  std::vector<const IconView*> views;
  for (const auto& [name, icon] : Icons::table()) {
    Panel& cell = grid.column().gap(2).align(Align::Centre);
    views.push_back(&cell.icon(name, 60));
    cell.label(verbatim(name), theme::kCaption).textSize(13);
  }
  Fader& fader = canvas.screen().fader("fader");
  ui.runFrames();
  ui.screenshot("icons");

  const Image frame = canvas.capture();
  for (const IconView* view : views) {
    const Image cell = frame.cropped(view->rect().min.x, view->rect().min.y, 60, 60);
    // An icon counts as drawn when more than 100 of its 3600 pixels are bright in red, which the
    // blue behind it must not be.
    EXPECT_GT(std::ranges::count_if(cell.pixels, [](Pixel pixel) { return pixel.r > 200; }), 100) << view->iconName();
  }

  fader.animator().play(Fader::kFadeOut);
  ui.wait(0.3f);
  EXPECT_TRUE(std::ranges::all_of(canvas.capture().pixels, [](Pixel pixel) { return pixel.r < 20; }));
}

}  // namespace
}  // namespace tussle
