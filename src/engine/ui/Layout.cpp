#include "engine/ui/Layout.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/ui/Widget.h"

namespace tussle {
namespace {

using Children = std::span<Widget* const>;
enum Axis { kX, kY };

float gapsBetween(const Layout& layout, std::size_t count) {
  return count > 1 ? layout.gap * (count - 1) : 0;
}

float shareOf(Align align) {
  return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

float sum(const std::vector<float>& lengths) {
  return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

/// Where the row is too long, the widest of the children without a fixed width give way first.
std::vector<float> rowWidths(const Layout& layout, Children children, float maxWidth) {
  std::vector<float> widths;
  std::vector<std::size_t> flexible;
  float room = maxWidth - gapsBetween(layout, children.size());
  for (Widget* child : children) {
    widths.push_back(child->measure(maxWidth).x);
    const bool fixed = child->layout.size.x > 0 || widths.back() <= child->layout.minSize.x;
    if (fixed) room -= widths.back();
    if (!fixed) flexible.push_back(widths.size() - 1);
  }
  std::ranges::sort(flexible, {}, [&](std::size_t i) { return widths[i]; });
  std::size_t waiting = flexible.size();
  for (const std::size_t i : flexible) {
    widths[i] = std::max(std::min(widths[i], room / waiting--), children[i]->layout.minSize.x);
    room -= widths[i];
  }
  return widths;
}

std::vector<float> columnHeights(Children children, float width) {
  std::vector<float> heights;
  for (Widget* child : children) heights.push_back(child->measure(width).y);
  return heights;
}

Vec2 largestOf(Children children, float maxWidth) {
  Vec2 largest(0);
  for (Widget* child : children) largest = glm::max(largest, child->measure(maxWidth));
  return largest;
}

/// Sets one axis of `place` to the child's share of `area`.
void alignWithin(const Rect& area, Axis axis, Align align, Widget& child, float wanted, Rect& place) {
  const bool stretches = align == Align::Stretch && child.layout.size[axis] == 0;
  const float length = std::min(area.size()[axis], stretches ? child.layout.maxSize[axis] : wanted);
  place.min[axis] = area.min[axis] + (area.size()[axis] - length) * shareOf(align);
  place.max[axis] = place.min[axis] + length;
}

void arrangeWithin(const Rect& area, Align align, Widget& child) {
  Rect place;
  const Vec2 wanted = child.measure(area.width());
  for (const Axis axis : {kX, kY}) alignWithin(area, axis, align, child, wanted[axis], place);
  child.arrange(place);
}

void arrangeLine(const Layout& layout, Children children, const Rect& area, Axis along, std::vector<float> lengths) {
  const Axis across = along == kX ? kY : kX;
  const float spare = area.size()[along] - sum(lengths) - gapsBetween(layout, children.size());
  float totalGrow = 0;
  for (const Widget* child : children) totalGrow += child->layout.grow;

  float pen = area.min[along] + (totalGrow > 0 ? 0 : std::max(spare, 0.f) * shareOf(layout.justify));
  for (std::size_t i = 0; i < children.size(); ++i) {
    Widget& child = *children[i];
    if (totalGrow > 0) lengths[i] = std::max(0.f, lengths[i] + spare * child.layout.grow / totalGrow);
    Rect place;
    place.min[along] = pen;
    place.max[along] = pen + lengths[i];
    const Vec2 wanted = child.measure(along == kX ? lengths[i] : area.width());
    alignWithin(area, across, layout.align, child, wanted[across], place);
    child.arrange(place);
    pen += lengths[i] + layout.gap;
  }
}

float cellWidth(const Layout& layout, float width) {
  return (width - gapsBetween(layout, layout.columns)) / layout.columns;
}

std::size_t rowCount(const Layout& layout, Children children) {
  return (children.size() + layout.columns - 1) / layout.columns;
}

void arrangeGrid(const Layout& layout, Children children, const Rect& area) {
  const float width = cellWidth(layout, area.width());
  const Vec2 cell(width, largestOf(children, width).y);
  for (int i = 0; Widget * child : children) {
    const Vec2 index(i % layout.columns, i / layout.columns);
    arrangeWithin(Rect::at(area.min + index * (cell + layout.gap), cell), layout.align, *child);
    ++i;
  }
}

Vec2 measureRow(const Layout& layout, Children children, float maxWidth) {
  const std::vector<float> widths = rowWidths(layout, children, maxWidth);
  float height = 0;
  for (std::size_t i = 0; i < children.size(); ++i) height = std::max(height, children[i]->measure(widths[i]).y);
  return {sum(widths) + gapsBetween(layout, children.size()), height};
}

Vec2 measureGrid(const Layout& layout, Children children, float maxWidth) {
  const std::size_t rows = rowCount(layout, children);
  return largestOf(children, cellWidth(layout, maxWidth)) * Vec2(layout.columns, rows) +
         Vec2(gapsBetween(layout, layout.columns), gapsBetween(layout, rows));
}

}  // namespace

Vec2 measureFlow(const Layout& layout, Children children, float maxWidth) {
  switch (layout.flow) {
    case Flow::Stack: break;
    case Flow::Row: return measureRow(layout, children, maxWidth);
    case Flow::Column:
      return {largestOf(children, maxWidth).x,
              sum(columnHeights(children, maxWidth)) + gapsBetween(layout, children.size())};
    case Flow::Grid: return measureGrid(layout, children, maxWidth);
  }
  return largestOf(children, maxWidth);
}

void arrangeFlow(const Layout& layout, Children children, const Rect& area) {
  switch (layout.flow) {
    case Flow::Stack:
      for (Widget* child : children) arrangeWithin(area, layout.align, *child);
      break;
    case Flow::Row: arrangeLine(layout, children, area, kX, rowWidths(layout, children, area.width())); break;
    case Flow::Column: arrangeLine(layout, children, area, kY, columnHeights(children, area.width())); break;
    case Flow::Grid: arrangeGrid(layout, children, area); break;
  }
}

void arrangeAnchored(Widget& child, const Rect& area) {
  const int anchor = static_cast<int>(*child.layout.anchor);
  const Vec2 share = Vec2(anchor % 3, anchor / 3) / 2.f;
  const Vec2 inwards(share.x == 1 ? -1 : 1, share.y == 1 ? -1 : 1);
  const Vec2 room = area.size() - child.layout.margin;
  const Vec2 size = glm::min(child.measure(room.x), glm::max(room, child.layout.size));
  child.arrange(Rect::at(area.min + (area.size() - size) * share + child.layout.margin * inwards, size));
}

}  // namespace tussle
