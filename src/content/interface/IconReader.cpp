/*
 * Reads a folder of icon files into a table of icons by name. An icon line opens an icon, and the
 * lines after it in the same file each add a layer to it. A layer's keyword and options set its
 * style, while PathReader turns its drawing commands into lists of points, with curves and arcs
 * cut into straight pieces.
 */
#include <fmt/core.h>

#include <cmath>

#include "content/interface/InterfaceContent.h"
#include "content/text/TextFile.h"

namespace tussle {
namespace {

constexpr int kCurvePieces = 12;
constexpr float kDegreesPerArcPiece = 7.5f;

/// Reads the drawing commands of one layer into straight pieces.
class PathReader {
public:
  // Good for one read(), which moves the paths out.
  explicit PathReader(Statement& statement) : statement_(statement) {}

  std::vector<std::vector<Vec2>> read() {
    using Command = void (PathReader::*)();
    do {
      const auto command = statement_.next("a drawing command")
                               .choice<Command>({
                                   {"M", &PathReader::move},
                                   {"L", &PathReader::line},
                                   {"Q", &PathReader::curve},
                                   {"C", &PathReader::doubleCurve},
                                   {"A", &PathReader::arc},
                                   {"Z", &PathReader::close},
                                   {"O", &PathReader::circle},
                                   {"R", &PathReader::rectangle},
                               });
      (this->*command)();
    } while (statement_.hasNext());
    return std::move(paths_);
  }

private:
  Vec2 point() { return statement_.nextVec2("a point"); }

  // Commands that continue a path work on the last one begun.
  std::vector<Vec2>& path() {
    if (paths_.empty()) statement_.fail("a path starts with M, A, O or R");
    return paths_.back();
  }

  void move() { paths_.push_back({point()}); }
  void line() { path().push_back(point()); }
  // Repeats the first point and leaves the path open to more commands, which then go on from
  // there.
  void close() { path().push_back(Vec2(path().front())); }
  // Braces evaluate from left to right, so the start is the path's last point and the points are
  // read in the order written.
  void curve() { bezier({path().back(), point(), point()}); }
  void doubleCurve() { bezier({path().back(), point(), point(), point()}); }

  // Finds each point by mixing neighbours until one is left. For (0,0), (1,2), (2,0) halfway, that
  // gives (.5,1) and (1.5,1), then (1,1). Pieces count from 1 because the start is in the path
  // already; the last piece lands on the end point.
  void bezier(const std::vector<Vec2>& controls) {
    for (int piece = 1; piece <= kCurvePieces; ++piece) {
      std::vector<Vec2> points = controls;
      for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
          points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(piece) / kCurvePieces);
        }
      }
      path().push_back(points.front());
    }
  }

  void arc() {
    // An arc carries on the current path, joined to it by a straight line, and begins one only if
    // there is none. A circle begins its own.
    if (paths_.empty()) paths_.emplace_back();
    const Vec2 centre = point();
    const float radius = statement_.next("a radius").positive();
    sweep(centre, radius, statement_.nextVec2("two angles"));
  }

  void circle() {
    paths_.emplace_back();
    const Vec2 centre = point();
    sweep(centre, statement_.next("a radius").positive(), {0, 360});
  }

  void sweep(Vec2 centre, float radius, Vec2 degrees) {
    // The added 1 rules out a division by zero and keeps pieces below the limit: 90 degrees make
    // 13 pieces and 14 points. Angles that fall sweep the other way.
    const int pieces = 1 + static_cast<int>(std::abs(degrees.y - degrees.x) / kDegreesPerArcPiece);
    for (int piece = 0; piece <= pieces; ++piece) {
      const float angle = glm::mix(degrees.x, degrees.y, static_cast<float>(piece) / pieces) * kDegreesToRadians;
      path().push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }

  void rectangle() {
    const Vec2 min = point();
    const Vec2 max = min + statement_.nextVec2("a width and a height");
    // The first corner is repeated at the end to close the outline.
    paths_.push_back({min, {max.x, min.y}, max, {min.x, max.y}, min});
  }

  Statement& statement_;
  std::vector<std::vector<Vec2>> paths_;
};

Icon::Layer readLayer(Statement& statement) {
  auto layer = statement.keywordValue().choice<Icon::Layer>({
      {"fill", {}},
      {"line", {.filled = false}},
      {"cut", {.cuts = true}},
      {"cutline", {.filled = false, .cuts = true}},
  });
  // The same field holds the rounding of a filled layer and half the width of a line.
  layer.radius = layer.filled ? statement.option("round").number(0) : statement.option("width").positive() / 2;
  layer.top = statement.option("c").colour(Color());
  // Without to= both colours are equal, so the layer has a single colour.
  layer.bottom = statement.option("to").colour(layer.top);
  layer.paths = PathReader(statement).read();
  return layer;
}

Icon& beginIcon(Statement& statement, Icons::Table& icons) {
  const auto [entry, isNew] = icons.try_emplace(statement.next("a name").text());
  // The table spans all files, so a name can be used once in the whole folder.
  if (!isNew) statement.fail(fmt::format("there already is an icon {}", entry->first));
  Icon& icon = entry->second;
  icon.size = statement.option("size").vec2(icon.size);
  icon.edge = statement.option("edge").number(icon.edge);
  return icon;
}

}  // namespace

Icons::Table readIcons(const std::filesystem::path& folder) {
  Icons::Table icons;
  for (const std::string& name : textFileNames(folder)) {
    // Reset for each file, so that a layer above a file's first icon line fails instead of joining
    // the previous file's icon.
    Icon* icon = nullptr;
    forEachStatement(readStatements(textFilePath(folder, name)), [&](Statement& statement) {
      if (statement.keyword() == "icon") {
        icon = &beginIcon(statement, icons);
      } else if (icon) {
        icon->layers.push_back(readLayer(statement));
      } else {
        statement.fail("expected \"icon NAME\" first");
      }
    });
  }
  return icons;
}

}  // namespace tussle
