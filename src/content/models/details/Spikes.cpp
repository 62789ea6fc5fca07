// Horns, and the rows and scatters of small ones that make teeth, spines, scutes and fur.

#include <algorithm>
#include <cmath>

#include "content/models/ModelDefinition.h"
#include "content/models/Noise.h"
#include "content/text/Statement.h"

namespace tussle {
namespace {

// Limits the segments along a spike as well as the sides around it.
constexpr int kMostSides = 32;
constexpr int kMostSpikes = 400;

/// A curved cone.
struct Spike {
  // Every corner of the spike starts as a copy of this one, so its skin and lean apply from root
  // to tip.
  Soup::Corner root;
  Vec3 control{0};
  Vec3 tip{0};
  float radius = 0;
  Vec3 across{1, 0, 0};
};

struct SpikeStyle {
  int sides = 4;
  int segments = 1;
  float flat = 1;
  /// The shade at the root, which lightens to 1 at the tip.
  float rootShade = 1;

  // Returns a copy in which each option that the statement gives replaces the value held here.
  SpikeStyle overriddenBy(Statement& statement) const {
    const Value ownSides = statement.option("sides");
    const Value ownSegments = statement.option("segs");
    return {ownSides ? ownSides.integerIn(3, kMostSides) : sides,
            ownSegments ? ownSegments.integerIn(1, kMostSides) : segments, statement.option("flat").positive(flat),
            statement.option("base").number(rootShade)};
  }
};

/// Without colours of its own, a spike takes the shell's. A second colour is for the tip.
void addSpike(Soup& soup, const Spike& spike, const SpikeStyle& style, const DetailContext& context) {
  // Makes the sides swell: halfway up, the radius is 1 - 0.5^1.5 = 0.65 of the root's, where a
  // straight cone has 0.5. At the tip it reaches 0, so the last ring is a single point.
  constexpr float kBulge = 1.5f;
  const Vec3 root = spike.root.position;
  // A spike is skipped only when both its length and its radius are too small to see.
  if (std::max(glm::distance(root, spike.tip), spike.radius) < context.smallest()) return;
  // Each coarser level takes away one segment, down to one: a horn of three has 3, 2 and 1.
  const int segments = std::max(1, style.segments - context.level);
  Sweep sweep(context.level > 0 && segments == 1 ? 3 : context.sides(style.sides), style.flat, spike.across);
  // Empty on the first pass, so the first ring adds no wall and the root end stays open.
  Soup::Ring previous;
  for (int segment = 0; segment <= segments; ++segment) {
    const float share = static_cast<float>(segment) / static_cast<float>(segments);
    Soup::Corner centre = spike.root;
    centre.position = curvePoint(root, spike.control, spike.tip, share);
    centre.shade = glm::mix(style.rootShade, 1.f, share);
    // The direction of the curve at `share`. Keeping off both ends matters when the control point
    // lies on the root or the tip: the direction there would be zero and could not be normalised.
    const Vec3 direction = glm::mix(spike.control - root, spike.tip - spike.control, std::clamp(share, 0.01f, 0.99f));
    Soup::Ring ring = sweep.ring(centre, direction, spike.radius * (1 - std::pow(share, kBulge)));
    // A spike without colours is painted whole in the shell's colour at its root. Otherwise the
    // last segment takes colour 1, which is the entire spike when there is only one segment.
    const int colour =
        context.detail.colours.empty() ? context.shell().colourAt(root) : context.colour(segment == segments ? 1 : 0);
    soup.addBand(previous, ring, colour);
    previous = std::move(ring);
  }
}

class Horn : public DetailShape {
public:
  // Braced initialisers are evaluated from left to right, so the fields of the spike are read in
  // the order in which they stand in the statement.
  explicit Horn(Statement& statement)
      : spike_{{statement.nextVec3("the root")},
               statement.nextVec3("the point it curves towards"),
               statement.nextVec3("the tip"),
               statement.next("a radius").positive(),
               statement.option("across").vec3({1, 0, 0})},
        style_(SpikeStyle{.sides = 5, .segments = 3, .rootShade = 0.72f}.overriddenBy(statement)) {
    // With the tip on the root, the curve would turn back on itself and have no direction halfway.
    if (spike_.tip == spike_.root.position) statement.fail("expected the tip to differ from the root");
  }

  Soup build(const DetailContext& context) const override {
    Soup soup;
    addSpike(soup, spike_, style_, context);
    return soup;
  }
  Vec3 anchor() const override { return spike_.root.position; }
  bool hasBulk() const override { return true; }

private:
  Spike spike_;
  SpikeStyle style_;
};

/// What rows and scatters share: small spikes of one make, each rooted at a point.
class SpikeField : public DetailShape {
protected:
  // Reads the part that rows and scatters have in common. Derived constructors call it after their
  // own leading values, since the length and radius come next in the statement.
  void readSpikes(Statement& statement, float rootShade) {
    length_ = statement.next("a length").positive();
    radius_ = statement.next("a radius").positive();
    direction_ = statement.option("dir").vec3(Vec3(0));
    // Without a direction, spikes stand straight out from the shell; with one, they follow it
    // alone unless `out` is given.
    outward_ = statement.option("out").number(direction_ == Vec3(0) ? 1 : 0);
    hook_ = statement.option("hook").vec3(Vec3(0));
    // A hooked spike gets a second segment by default, as a single one could not show the curve.
    style_ = SpikeStyle{.segments = hook_ == Vec3(0) ? 1 : 2, .rootShade = rootShade}.overriddenBy(statement);
  }

  Spike spikeFrom(const Soup::Corner& root, Vec3 reach, float radius) const {
    constexpr float kControlShare = 0.55f;
    // The control point lies on the straight reach and only the tip is moved by the hook, so a
    // spike sets out straight and then curves. The hook scales with length: a reach of 0.1 and a
    // hook of (0, -0.5, 0) lower the tip by 0.05.
    return {root, root.position + reach * kControlShare, root.position + reach + hook_ * glm::length(reach), radius};
  }

  float length_ = 0;
  float radius_ = 0;
  Vec3 direction_{0};
  /// How much of the shell's normal is added to the direction.
  float outward_ = 0;
  Vec3 hook_{0};
  SpikeStyle style_;
};

class Row : public SpikeField {
public:
  explicit Row(Statement& statement)
      : snap_(statement.flag("snap")),
        count_(statement.next("a count").integerIn(1, kMostSpikes)),
        first_(statement.nextVec3("the first point")),
        middle_(statement.nextVec3("the middle point")),
        last_(statement.nextVec3("the last point")),
        endSize_(statement.option("ends").positive(0.6f)),
        jitter_(statement.option("jit").number(0)) {
    readSpikes(statement, 0.85f);
    // A fan centre makes the spikes point away from it, and `dir` and `out` then have no effect.
    if (const Value fan = statement.option("fan")) fanCentre_ = fan.vec3();
  }

  Soup build(const DetailContext& context) const override {
    Soup soup;
    for (int index = 0; index < count_; ++index) addSpike(soup, spikeAt(index, context), style_, context);
    return soup;
  }
  // A row that starts on the plane x = 0 is placed by its other end.
  Vec3 anchor() const override { return first_.x != 0 ? first_ : last_; }
  bool needsShell() const override { return snap_ || (outward_ != 0 && !fanCentre_); }

private:
  Spike spikeAt(int index, const DetailContext& context) const {
    constexpr float kSink = 0.3f;
    constexpr float kBuried = 0.2f;
    // A lone spike stands at the middle point, at full size.
    const float share = count_ > 1 ? static_cast<float>(index) / static_cast<float>(count_ - 1) : 0.5f;
    // This control point makes the curve pass through `middle_` itself. Halfway, a quadratic
    // weighs its points 1/4, 1/2 and 1/4, and the ends cancel out.
    Vec3 root = curvePoint(first_, 2.f * middle_ - (first_ + last_) / 2.f, last_, share);
    if (snap_) root = context.shell().snap(root);
    // The shell is consulted only when `needsShell` has asked for it; otherwise the normal is zero
    // and adds nothing below.
    const Vec3 normal = needsShell() ? context.shell().normal(root, context.shell().cell) : Vec3(0);
    if (snap_) root -= normal * radius_ * kSink;

    // Odd spikes get 1 more than even ones before the hash is added, so jitter tends to alternate
    // long and short.
    const float alternation = static_cast<float>(index % 2) + latticeHash(index, count_) - 1;
    // Sizes swell from `endSize_` at both ends of the row to 1 in the middle.
    const float size = glm::mix(endSize_, 1.f, std::sin(share * kPi)) * (1 + jitter_ * alternation);
    const Vec3 reach =
        glm::normalize(fanCentre_ ? root - *fanCentre_ : direction_ + normal * outward_) * length_ * size;
    // The root moves back by a fifth of the reach and the reach grows by the same fifth, so the
    // base is buried while an unhooked tip stays where it was. The radius varies less than the
    // length: a size of 0.6 gives 0.76 of the radius.
    return spikeFrom({root - reach * kBuried, 1, context.skinAt(root)}, reach * (1 + kBuried),
                     radius_ * glm::mix(size, 1.f, 0.4f));
  }

  bool snap_;
  int count_;
  Vec3 first_;
  Vec3 middle_;
  Vec3 last_;
  float endSize_;
  float jitter_;
  std::optional<Vec3> fanCentre_;
};

/// Studs over the part of a shell inside an ellipsoid; with a direction, tufts of fur combed that way.
class Scatter : public SpikeField {
public:
  explicit Scatter(Statement& statement)
      : centre_(statement.nextVec3("a centre")),
        radii_(statement.nextVec3("three radii")),
        gap_(statement.option("gap").positive(0.2f)) {
    // Combed fur isn't darkened at the root by default, but studs are.
    readSpikes(statement, statement.option("dir") ? 1 : 0.85f);
  }

  Soup build(const DetailContext& context) const override {
    Soup soup;
    if (context.level > 1) return soup;
    // The roots don't depend on the level. Level 1 uses every second one, and since size follows
    // the index, the spikes that remain keep their size.
    const std::vector<Vec3> roots = pickRoots(context.shell());
    for (std::size_t index = 0; index < roots.size(); index += context.level == 0 ? 1 : 2) {
      const float size = 0.7f + 0.6f * latticeHash(static_cast<int>(index), 9);
      addSpike(soup, spikeAt(roots[index], size, context), style_, context);
    }
    return soup;
  }
  /// Only one side is scattered, so even a scatter in the middle is mirrored.
  Vec3 anchor() const override { return centre_ + Vec3(gap_, 0, 0); }
  bool needsShell() const override { return true; }

private:
  // Tries points in the box around the ellipsoid and keeps those that can be moved onto the shell
  // with room around them. It ends after a fixed number of tries, so a small or crowded region
  // simply yields fewer roots.
  std::vector<Vec3> pickRoots(const Shell& shell) const {
    constexpr int kTries = 2500;
    std::vector<Vec3> roots;
    const auto isFree = [&](Vec3 point, float room) {
      return std::ranges::none_of(roots, [&](Vec3 root) { return glm::distance(root, point) < room; });
    };
    for (int attempt = 0; attempt < kTries && roots.size() < kMostSpikes; ++attempt) {
      const Vec3 unit = Vec3(latticeHash(attempt, 1), latticeHash(attempt, 2), latticeHash(attempt, 3)) * 2.f - 1.f;
      const Vec3 near = centre_ + unit * radii_;
      // These tests come first because `snap` is costly: twelve steps of five distance lookups
      // each.
      if (!isFree(near, gap_) || std::abs(shell.distance(near)) > gap_ / 2) continue;
      const Vec3 root = shell.snap(near);
      // Snapping moves the point, so its room is checked again. The limit on x keeps spikes apart
      // from their mirror images: a gap of 0.3 demands x above 0.1.
      if (root.x > gap_ / 3 && glm::length((root - centre_) / radii_) < 1 && isFree(root, gap_)) roots.push_back(root);
    }
    return roots;
  }

  Spike spikeAt(Vec3 root, float size, const DetailContext& context) const {
    constexpr float kSink = 0.2f;
    constexpr float kTuftOverlap = 0.3f;
    constexpr float kLeastOutward = 0.05f;
    const Vec3 normal = context.shell().normal(root, context.shell().cell);
    // Taking out the part along the normal lays the tuft along the skin, however the surface
    // turns.
    const Vec3 combed = direction_ - normal * glm::dot(direction_, normal);
    // The least outward share keeps the sum from being zero where the direction runs straight
    // along the normal.
    const Vec3 reach = glm::normalize(combed + normal * std::max(outward_, kLeastOutward)) * length_ * size;
    const Soup::Corner stud{root - normal * radius_ * kSink, 1, context.skinAt(root)};
    if (direction_ == Vec3(0)) return spikeFrom(stud, reach, radius_ * size);
    // The whole tuft slides back by 0.3 of its reach, so it overlaps the one behind it. The
    // doubled normal is its lean, which lights it mostly like the skin.
    Spike tuft = spikeFrom({stud.position - reach * kTuftOverlap, 1, stud.skin, normal * 2.f}, reach, radius_ * size);
    // The style's `flat` now acts along the normal, so a value below 1 makes tufts that lie flat
    // on the skin.
    tuft.across = normal;
    return tuft;
  }

  Vec3 centre_;
  Vec3 radii_;
  float gap_;
};

}  // namespace

std::unique_ptr<DetailShape> readHorn(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Horn>(statement);
}
std::unique_ptr<DetailShape> readRow(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Row>(statement);
}
std::unique_ptr<DetailShape> readScatter(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Scatter>(statement);
}

}  // namespace tussle
