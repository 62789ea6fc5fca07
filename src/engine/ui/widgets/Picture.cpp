/*
 * Paints an icon, a bitmap and a progress bar, each into the place its widget was given.
 */
#include "engine/ui/widgets/Picture.h"

#include "engine/render/Overlay.h"
#include "engine/ui/paint/Skin.h"

namespace tussle {

void IconView::paint(Painter& painter) {
  painter.icon(icon_, rect(), color_);
}

Picture& Picture::setImage(Image image) {
  return setTexture(image.empty() ? nullptr : std::make_shared<Texture>(std::move(image), Texture::Shrinking::Smooth));
}

void Picture::paint(Painter& painter) {
  constexpr float kFrameRadius = 12;
  constexpr float kFrameWidth = 3;
  if (!texture_) return;
  const Vec2 bitmap(texture_->image().width, texture_->image().height);
  const Vec2 ratio = rect().size() / bitmap;
  if (!framed_) {
    // The smaller ratio lets the whole bitmap in: 200 by 100 in a place of 100 by 100 gives 0.5
    // and 1, so it is drawn 100 by 50.
    const Rect fitted = Rect::around(rect().centre(), bitmap * std::min(ratio.x, ratio.y));
    return painter.bitmap(texture_, fitted, {Vec2(0), Vec2(1)}, 0, color_);
  }
  // Here the larger ratio rules: the same bitmap gives a crop of (0.5, 1), the middle half of its
  // width.
  const Rect cropped = Rect::around(Vec2(0.5f), ratio / std::max(ratio.x, ratio.y));
  painter.bitmap(texture_, rect().inset(kFrameWidth / 2), cropped, kFrameRadius - kFrameWidth / 2, color_);
  painter.ring(rect(), kFrameRadius, kFrameWidth, theme::kInk);
}

void ProgressBar::assemble() {
  height(30).minWidth(200);
  fill_ = object().addChild("fill");
  // The bar starts empty. Progress is stored nowhere but in this scale, which `paint` clamps to 0
  // to 1.
  fill_->setLocalScale({0, 1, 1});
}

void ProgressBar::paint(Painter& painter) {
  skin::paintTrack(painter, rect(), clamp01(fill_->localScale().x), Tone::Gold);
}

}  // namespace tussle
