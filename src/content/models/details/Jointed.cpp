// Details that span several bones: thin legs and fingers, and the skin of a wing.

#include <algorithm>
#include <cmath>

#include "content/models/ModelDefinition.h"
#include "content/models/shells/VolumeReader.h"
#include "content/text/Statement.h"

namespace tussle {
namespace {

constexpr int kMostSides = 32;

/// A chain of rings, closed at both ends. Each link has its own bone and colour; the last named goes on.
class Tube : public DetailShape {
public:
  explicit Tube(Statement& statement)
      : flat_(statement.option("flat").positive(1)), across_(statement.option("across").vec3({1, 0, 0})) {
    knots_ = readKnots(statement);
    if (const Value sides = statement.option("sides")) sides_ = sides.integerIn(3, kMostSides);
  }

  Soup build(const DetailContext& context) const override {
    Soup soup;
    // Measured straight from end to end, so a curled tube is judged by the gap between its ends.
    // Level 0 has a limit of 0 and keeps every tube.
    if (glm::distance(knots_.front().centre, knots_.back().centre) < context.smallest()) return soup;
    Sweep sweep(context.sides(sides_), flat_, across_);
    const std::size_t last = knots_.size() - 1;
    Soup::Ring previous;
    for (std::size_t index = 0; index <= last; ++index) {
      // The links on either side of this knot; an end knot has the same one twice. With three
      // knots the pairs are 0 and 0, 0 and 1, 1 and 1. At least two knots are needed.
      const std::size_t before = std::max<std::size_t>(index, 1) - 1;
      const std::size_t after = std::min(index, last - 1);
      // The sum of two unit directions halves the bend, so the ring is mitred between the links.
      const Vec3 direction = linkDirection(before) + linkDirection(after);
      const Soup::Corner centre{knots_[index].centre, 1, skinBetween(before, after, context.detail)};
      const Soup::Ring ring = sweep.ring(centre, direction, knots_[index].radius);
      // All its corners lie at the centre, so the band between it and the ring closes the end as a
      // fan.
      const Soup::Ring cap(ring.size(), centre);
      soup.addBand(index == 0 ? cap : previous, ring, context.colour(before));
      if (index == last) soup.addBand(ring, cap, context.colour(after));
      previous = ring;
    }
    return soup;
  }
  // A tube may start on the mirror plane and still run to one side: from x = 0 to x = 0.3 the
  // anchor is the far end, which gets it mirrored.
  Vec3 anchor() const override { return knots_.front().centre.x != 0 ? knots_.front().centre : knots_.back().centre; }
  bool hasBulk() const override { return true; }

private:
  Vec3 linkDirection(std::size_t link) const { return glm::normalize(knots_[link + 1].centre - knots_[link].centre); }

  static std::optional<Skin> skinBetween(std::size_t before, std::size_t after, const Detail& detail) {
    // Left empty, each corner takes the skin of the shell when the submesh is built.
    if (detail.followsSkin) return std::nullopt;
    const auto boneOf = [&detail](std::size_t link) { return detail.bones[std::min(link, detail.bones.size() - 1)]; };
    // A joint is split evenly between its two bones, and at an end the two shares merge into one
    // full weight.
    return Skin::blend(std::array{Skin::Share{boneOf(after), 1}, Skin::Share{boneOf(before), 1}});
  }

  float flat_;
  Vec3 across_;
  std::vector<Knot> knots_;
  int sides_ = 6;
};

/// A sheet stretched over ribs. Each end of each rib rides a bone, so the sheet folds as the bones close up.
/// A second colour is for the free edge.
class Membrane : public DetailShape {
public:
  Membrane(Statement& statement, const ModelDefinition& model)
      : scallop_(statement.option("scallop").number(0.15f)), billow_(statement.option("billow").vec3(Vec3(0))) {
    // Braces fix the order of reading, left to right: a bone and then its point, the root and then
    // the tip.
    const auto readEnd = [&] { return End{model.boneNamed(statement.next("a bone")), statement.nextVec3("a point")}; };
    while (ribs_.size() < 2 || statement.hasNext()) ribs_.push_back({readEnd(), readEnd()});
  }

  Soup build(const DetailContext& context) const override {
    // The rows crowd towards the free edge. Only levels 0 and 1 have a strip that starts beyond
    // `kEdgeRow`, so level 2 never shows the second colour.
    static const std::array<std::vector<float>, 3> kRows{{{0, 0.35f, 0.68f, 0.92f, 1}, {0, 0.5f, 0.92f, 1}, {0, 1}}};
    constexpr std::array kColumns{6, 3, 2};
    constexpr float kEdgeRow = 0.9f;
    const auto level = context.level;
    const std::vector<float>& rows = kRows.at(level);
    const float step = 1 / static_cast<float>(kColumns.at(level));
    Soup soup;
    for (std::size_t panel = 0; panel + 1 < ribs_.size(); ++panel) {
      for (int column = 0; column < kColumns.at(level); ++column) {
        const float from = static_cast<float>(column) * step;
        for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
          soup.addQuad(cornerAt(panel, from, rows[row]), cornerAt(panel, from + step, rows[row]),
                       cornerAt(panel, from + step, rows[row + 1]), cornerAt(panel, from, rows[row + 1]),
                       context.colour(rows[row] > kEdgeRow ? 1 : 0));
        }
      }
    }
    soup.addBacks(1);
    return soup;
  }
  Vec3 anchor() const override { return ribs_.back().tip.point; }
  float occlusion() const override { return 0.3f; }

private:
  struct End {
    int bone;
    Vec3 point;
  };
  struct Rib {
    End root;
    End tip;
  };

  /// `across` runs from one rib to the next, `along` from the roots to the free edge.
  Soup::Corner cornerAt(std::size_t panel, float across, float along) const {
    constexpr float kShadeAtRibs = 0.78f;
    const Rib& a = ribs_[panel];
    const Rib& b = ribs_[panel + 1];
    // 0 at the ribs and 1 midway, so neighbouring panels meet on the rib they share.
    const float slack = 4 * across * (1 - across);
    // Pulls the free edge in between ribs: with a scallop of 0.15 its middle stops at 0.85. The
    // weights below use the shortened value, so the skin fits the point.
    along *= 1 - scallop_ * slack;
    // The four weights add up to 1. Blending keeps the three strongest, so where four different
    // bones meet one is dropped.
    const std::array shares{Skin::Share{a.root.bone, (1 - across) * (1 - along)},
                            Skin::Share{b.root.bone, across * (1 - along)},
                            Skin::Share{a.tip.bone, (1 - across) * along}, Skin::Share{b.tip.bone, across * along}};
    const Vec3 taut =
        glm::mix(glm::mix(a.root.point, b.root.point, across), glm::mix(a.tip.point, b.tip.point, across), along);
    // The clamp keeps a negative product, as a scallop over 1 would give, out of the square root.
    return {taut + billow_ * slack * along, glm::mix(kShadeAtRibs, 1.f, std::sqrt(std::max(slack * along, 0.f))),
            Skin::blend(shares)};
  }

  float scallop_;
  Vec3 billow_;
  std::vector<Rib> ribs_;
};

}  // namespace

std::unique_ptr<DetailShape> readTube(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Tube>(statement);
}
std::unique_ptr<DetailShape> readMembrane(Statement& statement, const ModelDefinition& model) {
  return std::make_unique<Membrane>(statement, model);
}

}  // namespace tussle
