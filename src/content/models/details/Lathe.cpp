// Surfaces of revolution: helmets, armour, barrels and eyes.

#include <algorithm>
#include <cmath>

#include "content/models/ModelDefinition.h"
#include "content/text/Statement.h"

namespace tussle {
namespace {

constexpr int kMostSides = 64;
constexpr float kInsideShade = 0.6f;

/// A profile of (height, radius) points turned about the y axis.
struct Revolution {
  std::vector<Vec2> profile;
  int sides = 10;
  /// Degrees from +z towards +x.
  Vec2 arc{0, 360};
  /// Stretch along x and z.
  Vec2 stretch{1};
  /// The share of each side that is left open: the strips of a skirt.
  float gap = 0;

  // `share` runs along the arc from 0 to 1. In a full circle 0.25 is 90 degrees, which lies on +x:
  // sine gives x and cosine gives z.
  Vec3 pointAt(std::size_t index, float share) const {
    const float angle = glm::radians(glm::mix(arc.x, arc.y, share));
    const Vec2 flat = Vec2(std::sin(angle), std::cos(angle)) * stretch * profile[index].y;
    return {flat.x, profile[index].x, flat.y};
  }

  /// Where several links of the profile become one, the longest gives the colour.
  std::size_t longestLink(std::size_t from, std::size_t to) const {
    const auto length = [this](std::size_t link) { return glm::distance(profile[link], profile[link + 1]); };
    std::size_t longest = from;
    // `to` is a point, so the links run up to the one before it. On a tie the earlier link wins.
    for (std::size_t link = from; link < to; ++link) longest = length(link) > length(longest) ? link : longest;
    return longest;
  }

  // Lays one quad for every side between neighbouring key points of the profile. Listing the
  // profile in the opposite direction turns the surface inside out.
  Soup build(const DetailContext& context, float tolerance, Vec3 origin, const Mat3& axes) const {
    // With a gap, every side is a strip of its own, so the number of strips stays the same at each
    // level.
    const int count = gap > 0 ? sides : context.sides(sides);
    // With fewer sides it would shrink into what it covers.
    const auto flatness = [this](int sideCount) { return std::cos(glm::radians(arc.y - arc.x) / (2.f * sideCount)); };
    // The middle of a flat side lies at the cosine of half its angle. In a full circle, going from
    // 12 sides to 5 takes that from 0.97 to 0.81, and the root of the ratio, 1.09, shares the
    // error between corners and sides. The floor of 0.5 covers one or two sides, where the cosine
    // is about 0 or negative.
    const float swell = std::sqrt(std::max(flatness(sides), 0.5f) / std::max(flatness(count), 0.5f));
    const std::vector<std::size_t> keys = keyPoints(profile, tolerance);
    Soup soup;
    for (std::size_t key = 0; key + 1 < keys.size(); ++key) {
      const int colour = context.colour(longestLink(keys[key], keys[key + 1]));
      for (int side = 0; side < count; ++side) {
        // `level` here counts key points, not levels of detail.
        const auto at = [&](std::size_t level, float across) {
          const float share = (static_cast<float>(side) + across) / static_cast<float>(count);
          return Soup::Corner{origin + axes * (pointAt(keys[level], share) * Vec3(swell, 1, swell))};
        };
        // A gap of 0.2 leaves the quad from 0.1 to 0.9 of its side.
        soup.addQuad(at(key, gap / 2), at(key, 1 - gap / 2), at(key + 1, 1 - gap / 2), at(key + 1, gap / 2), colour);
      }
    }
    return soup;
  }
};

class Lathe : public DetailShape {
public:
  explicit Lathe(Statement& statement)
      : twoSided_(statement.flag("two")),
        origin_(statement.nextVec3("an origin")),
        axes_(fromEuler(statement.option("rot").vec3(Vec3(0)))) {
    while (shape_.profile.size() < 2 || statement.nextIsNumber()) {
      shape_.profile.push_back(statement.nextVec2("a height and a radius"));
    }
    if (const Value sides = statement.option("sides")) shape_.sides = sides.integerIn(1, kMostSides);
    shape_.arc = statement.option("arc").vec2(shape_.arc);
    shape_.stretch = statement.option("sc").vec2(shape_.stretch);
    shape_.gap = statement.option("gap").number(0);
  }

  Soup build(const DetailContext& context) const override {
    float widest = 0;
    for (const Vec2& point : shape_.profile) widest = std::max(widest, point.y);
    // Taken from the first point to the last, so a profile that comes back to its starting height
    // is judged by its width alone.
    const float height = std::abs(shape_.profile.back().x - shape_.profile.front().x);
    if (std::max(2 * widest, height) < context.smallest()) return {};
    // A thin shaft must not be simplified into its own axis.
    Soup soup = shape_.build(context, std::min(context.tolerance(), widest / 3), origin_, axes_);
    if (twoSided_ && context.level < 2) soup.addBacks(kInsideShade);
    return soup;
  }
  Vec3 anchor() const override { return origin_; }
  bool hasBulk() const override { return true; }

private:
  bool twoSided_;
  Vec3 origin_;
  Mat3 axes_;
  Revolution shape_;
};

/// A dome of white, iris and pupil, set into the nearest point of the shell.
class Eye : public DetailShape {
public:
  explicit Eye(Statement& statement)
      : near_(statement.nextVec3("a point near the surface")),
        radius_(statement.next("a radius").positive()),
        gaze_(statement.option("dir").vec3(Vec3(0))),
        pupil_(std::min(statement.option("pupil").positive(0.4f), kIris)),
        slit_(statement.option("slit").positive(1)),
        sink_(statement.option("sink").number(0.45f)) {}

  Soup build(const DetailContext& context) const override {
    if (context.level > 1) return {};
    const Vec3 surface = context.shell().snap(near_);
    const Vec3 gaze = gaze_ == Vec3(0) ? context.shell().normal(surface, radius_) : glm::normalize(gaze_);
    // The slight tilt towards z keeps the product from vanishing when the gaze is straight up,
    // where it gives +x.
    const Vec3 across = glm::normalize(glm::cross(gaze, Vec3(0, 1, 1e-3f)));
    const Vec3 up = glm::cross(across, gaze);
    // With a sink of 0.45 the dome's rim lies 0.45 of a radius beneath the surface point and its
    // top 0.55 above it.
    const Vec3 centre = surface - gaze * radius_ * sink_;
    const int sides = context.level == 0 ? 10 : 5;

    Soup soup;
    Soup::Ring previous;
    // Four rings make three bands, white, iris and pupil, in the order of the colours. The widths
    // must not grow, which is why the pupil is held to `kIris` at most.
    for (std::size_t index = 0; const float width : {1.f, kIris, pupil_, 0.f}) {
      const float squeeze = index == 2 ? slit_ : 1;
      Soup::Ring ring = Sweep(sides, squeeze, across).ring({}, gaze, width);
      for (Soup::Corner& corner : ring) {
        const Vec2 flat(glm::dot(corner.position, across), glm::dot(corner.position, up));
        // Lifts the flat ring onto a unit sphere: a width of 0.8 stands 0.6 high. Rounding at the
        // rim could make the difference negative, hence the clamp.
        const float height = std::sqrt(std::max(1 - glm::dot(flat, flat), 0.f));
        corner.position = centre + (corner.position + gaze * height) * radius_;
      }
      if (index > 0) soup.addBand(previous, ring, context.colour(index - 1));
      previous = std::move(ring);
      ++index;
    }
    return soup;
  }
  Vec3 anchor() const override { return near_; }
  bool needsShell() const override { return true; }
  float occlusion() const override { return 0; }

private:
  static constexpr float kIris = 0.8f;

  // Members are initialised in the order declared, and the first two take the next words of the
  // statement, so they must not change places.
  Vec3 near_;
  float radius_;
  Vec3 gaze_;
  float pupil_;
  float slit_;
  float sink_;
};

}  // namespace

std::unique_ptr<DetailShape> readLathe(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Lathe>(statement);
}
std::unique_ptr<DetailShape> readEye(Statement& statement, const ModelDefinition&) {
  return std::make_unique<Eye>(statement);
}

}  // namespace tussle
