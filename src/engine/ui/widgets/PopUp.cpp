/*
 * Builds a centred card with a title ribbon across its top edge, and paints a shade behind it.
 * `assemble` makes the frame, the card and the ribbon that the other methods reach through, so it
 * has to run before them. The corner button and the footer's dismiss buttons both end in
 * `dismiss`, which clicks and hides.
 */
#include "engine/ui/widgets/PopUp.h"

#include "engine/ui/Ui.h"
#include "engine/ui/paint/Skin.h"

namespace tussle {
namespace {

constexpr float kRibbonHeight = 62;
/// How far the ribbon and the closing button stand out above the card.
constexpr float kOverhang = 26;
/// Kept free on both sides of the ribbon, for the closing button.
constexpr float kCornerRoom = 56;
/// How far the close button reaches out of the card's right edge.
constexpr float kCloseReach = 12;

}  // namespace

class PopUp::Ribbon final : public Chained<Ribbon> {
public:
  Tone tone = Tone::Blue;

private:
  void paint(Painter& painter) override { skin::paintRibbon(painter, rect(), tone); }
};

PopUp::PopUp() {
  level_ = Level::PopUp;
  pointerRole = PointerRole::Solid;
}

void PopUp::assemble(const Text& title) {
  frame_ = padding(8).align(Align::Centre).stack().poppingIn();
  // The card starts this far below the frame's top, while the ribbon is anchored to the top itself
  // and so stands out above the card.
  frame_->layout.padding.topLeft.y = kOverhang;
  card_ = frame_->panel().gap(18).padding(26, 22);
  // The ribbon covers 62 - 26 = 36 points of the card; with 18 more to spare, the content starts
  // 54 points down.
  card_->layout.padding.topLeft.y = kRibbonHeight - kOverhang + 18;
  body_ = card_->column().gap(12).grow();

  ribbon_ = frame_->child<Ribbon>({}).anchor(Anchor::Top, Vec2(0)).height(kRibbonHeight).minWidth(260);
  ribbon_->layout.padding = {{30, 4}, {30, 4 + skin::kLip}};
  title_ = ribbon_->label(title, theme::kTitle);
  // Comes last, because it sets widths on both the frame and the ribbon.
  cardWidth(580);
}

Panel& PopUp::footer() {
  if (!footer_) footer_ = card_->row().gap(16).justify(Align::Centre);
  return *footer_;
}

PopUp& PopUp::cardWidth(float points) {
  cardWidth_ = points;
  frame_->width(points);
  // A card of 580 leaves the ribbon 580 - 2 * 56 = 468 points at most.
  ribbon_->maxWidth(points - 2 * kCornerRoom);
  return *this;
}

PopUp& PopUp::tone(Tone tone) {
  return set(ribbon_->tone, tone);
}

PopUp& PopUp::closable() {
  Button& close = frame_->iconButton("close", "close").tone(Tone::Red).size(52, 52).inset(9);
  close.anchor(Anchor::TopRight, {-kCloseReach, kOverhang - 16}).onPress([this] { dismiss(); });
  dismissals_.emplace_back(close);
  return *this;
}

Button& PopUp::dismissButton(std::string name, const Text& caption) {
  Button& button = footer().button(std::move(name), caption).tone(Tone::Slate).onPress([this] { dismiss(); });
  dismissals_.emplace_back(button);
  return button;
}

void PopUp::dismiss() {
  canvas().playClick();
  hide();
}

void PopUp::arrangeContent(const Rect& area) {
  // Worked out afresh from `cardWidth_` at each arrangement, so a narrowed card can widen again.
  // In an area 500 wide, a card of 580 gets 476.
  frame_->layout.size.x = std::min(cardWidth_, area.width() - 2 * kCloseReach);
  Chained<PopUp>::arrangeContent(area);
}

void PopUp::paint(Painter& painter) {
  painter.fill(rect(), 0, Color::hex(0x0b0e20, 0.6f * entrance()));
}

}  // namespace tussle
