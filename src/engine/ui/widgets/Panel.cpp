/*
 * Paints an optional colour wash with the backing over it, and lets the choice of backing settle
 * the pointer's role too.
 */
#include "engine/ui/widgets/Panel.h"

#include "engine/ui/paint/Skin.h"

namespace tussle {

Panel& Panel::backing(Backing backing) {
  backing_ = backing;
  pointerRole = backing == Backing::None ? PointerRole::None : PointerRole::Solid;
  // This sets the padding anew, so a caller's own padding must come after `backing`.
  return padding(skin::paddingOf(backing));
}

Panel& Panel::wash(const Color& from, const Color& to, Flow direction) {
  wash_ = {from, to, direction};
  return *this;
}

void Panel::paint(Painter& painter) {
  if (wash_) painter.fill(rect(), 0, {wash_->from, wash_->to, wash_->direction == Flow::Row});
  skin::paintBacking(painter, rect(), backing_);
}

}  // namespace tussle
