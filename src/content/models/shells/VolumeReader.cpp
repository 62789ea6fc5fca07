/*
 * Turns one statement into a `Volume` and appends it to the shell, followed by its reflection
 * where one is due. Each step leans on those before it: repeats copy solids that already have
 * their bones, the bounds take in the repeats, the default colour growth uses the blend, and the
 * choice to mirror uses the bounds. Input that breaks a rule is reported through `statement.fail`.
 */
#include "content/models/shells/VolumeReader.h"

#include <algorithm>

#include "content/models/ModelDefinition.h"
#include "content/text/Statement.h"

namespace tussle {
namespace {

using Role = Volume::Role;
using SolidReader = std::vector<Solid> (*)(Statement&);

Vec3 readExtent(Statement& statement, std::string_view what) {
  // The braces matter: they fix the reading order as x, y, z, which the arguments of a call in
  // parentheses would not.
  return Vec3{statement.next(what).positive(), statement.next(what).positive(), statement.next(what).positive()};
}

Mat3 readAxes(Statement& statement) {
  // Transposing a rotation inverts it, so the result takes offsets from the shell's axes into the
  // solid's own.
  return glm::transpose(Mat3(fromEuler(statement.option("rot").vec3(Vec3(0)))));
}

std::vector<Solid> readLimb(Statement& statement) {
  const float width = statement.option("w").positive(1);
  const std::vector<Knot> knots = readKnots(statement);
  std::vector<Solid> links;
  // Neighbouring links share a knot, so four knots give three cones.
  for (std::size_t link = 0; link + 1 < knots.size(); ++link)
    links.push_back({Cone{knots[link], knots[link + 1], width}});
  return links;
}

std::vector<Solid> readBall(Statement& statement) {
  return {{Ellipsoid{statement.nextVec3("a centre"), readExtent(statement, "three radii"), readAxes(statement)}}};
}

std::vector<Solid> readBox(Statement& statement) {
  return {{RoundBox{statement.nextVec3("a centre"), readExtent(statement, "three half sizes"), readAxes(statement),
                    statement.option("r").number(0), statement.option("taper").vec2(Vec2(1))}}};
}

std::vector<Solid> readSolids(Statement& statement, const Value& kind) {
  return kind.choice<SolidReader>({{"limb", readLimb}, {"ball", readBall}, {"box", readBox}})(statement);
}

/// One bone for each link; the last named goes on.
std::vector<Solid> readCarriedSolids(Statement& statement, const ModelDefinition& model) {
  const std::vector<Value> bones = statement.next("a bone").list();
  std::vector<Solid> solids = readSolids(statement, statement.keywordValue());
  if (bones.size() > solids.size()) statement.fail("expected at most one bone for each link");
  for (std::size_t link = 0; link < solids.size(); ++link) {
    // With bones a and b and four links, the links get a, b, b, b.
    solids[link].bone = model.boneNamed(bones[std::min(link, bones.size() - 1)]);
  }
  return solids;
}

void readRepeats(Statement& statement, std::vector<Solid>& solids) {
  constexpr int kMostRepeats = 100;
  const Value count = statement.option("n");
  if (!count) return;
  const Vec3 step = statement.option("step").vec3();
  const std::size_t copies = solids.size() * (count.integerIn(1, kMostRepeats) - 1);
  // `n` counts the originals too. Two links with `n` 3 need four copies: the first two come from
  // the originals, and the next two from those copies, so they lie two steps away. The copies keep
  // the bones of their sources.
  for (std::size_t index = 0; index < copies; ++index) solids.push_back(solids[index].moved(step));
}

Pattern readPattern(Statement& statement) {
  Pattern pattern;
  pattern.rough = statement.option("rough").number(0);
  pattern.stripes = statement.option("stripes").vec3(pattern.stripes);
  pattern.spots = statement.option("spots").vec2(pattern.spots);
  pattern.patches = statement.option("patches").vec2(pattern.patches);
  pattern.bands = statement.option("bands").vec2(pattern.bands);
  pattern.along = statement.option("along").vec3(pattern.along);
  return pattern;
}

void readColouring(Statement& statement, const ModelDefinition& model, const Shell& shell, Volume& volume) {
  const Value colour = statement.option("c");
  // A shape without a colour of its own keeps `kNoColour`, so `paints()` is false for it and its
  // growth and pattern are not read.
  if (!colour && (volume.role == Role::Add || volume.role == Role::Cut)) return;
  volume.colour = model.paintNamed(colour);
  if (const Value under = statement.option("on")) volume.onlyOver = model.paintNamed(under);
  if (volume.role == Role::Tint) {
    volume.amount = statement.option("amt").number(0.7f);
    return;
  }
  // Blending swells the surface beyond the volume, and the colour must reach it there.
  const float swell = volume.role == Role::Paint ? 0 : 0.2f * volume.blend + 0.3f * shell.cell;
  volume.grow = statement.option("grow").number(swell);
  volume.pattern = readPattern(statement);
}

Volume reflectionOf(Volume volume, const ModelDefinition& model, const Shell& shell) {
  for (Solid& solid : volume.solids) {
    // Added solids on a centred frame pass to the twin of their bone, as a left arm to the right.
    // Off centre, both halves stay on the same bone, and a cut has no bone read for it.
    const bool crosses = volume.role == Role::Add && shell.frame.centred();
    solid = solid.mirrored(crosses ? model.skeleton[solid.bone].twin : solid.bone);
  }
  volume.bounds.centre *= kMirror;
  // Makes `paints()` false, so the colour is applied only through the volume on the original side.
  volume.isReflection = true;
  return volume;
}

}  // namespace

std::vector<Knot> readKnots(Statement& statement) {
  std::vector<Knot> knots;
  // Takes two knots in any case, then goes on for as long as a number follows.
  while (knots.size() < 2 || statement.nextIsNumber()) {
    const Knot knot{statement.nextVec3("a point and its radius"), statement.next("a radius").number()};
    // The distance to a cone divides by the length of its link, which must not be 0. Only
    // neighbours are compared, so a limb may return to an earlier point.
    if (!knots.empty() && knots.back().centre == knot.centre)
      statement.fail("expected each point to differ from the last");
    knots.push_back(knot);
  }
  return knots;
}

void readVolume(Statement& statement, const ModelDefinition& model, Shell& shell) {
  Volume volume;
  volume.role = statement.keywordValue().choice<Role>({{"limb", Role::Add},
                                                       {"ball", Role::Add},
                                                       {"box", Role::Add},
                                                       {"cut", Role::Cut},
                                                       {"paint", Role::Paint},
                                                       {"tint", Role::Tint}});
  // For an added volume the keyword itself names the shape and a bone follows it; the other roles
  // name the shape in the next word and take no bone.
  volume.solids = volume.role == Role::Add ? readCarriedSolids(statement, model)
                                           : readSolids(statement, statement.next("a kind of volume"));
  readRepeats(statement, volume.solids);
  volume.fitBounds();
  // A tint must fade over more than 0, so its default is at least one cell, while the blend of a
  // shape may be 0.
  if (volume.role == Role::Tint) volume.blend = statement.option("k").positive(std::max(shell.blend, shell.cell));
  const bool shapes = volume.role == Role::Add || volume.role == Role::Cut;
  if (shapes) volume.blend = statement.option("k").number(shell.blend);
  if (volume.role == Role::Add) volume.isFitted = !statement.flag("skin");
  readColouring(statement, model, shell, volume);

  if (shell.symmetric && volume.bounds.centre.x < 0) statement.fail("expected x >= 0: this shell is mirrored");
  shell.volumes.push_back(volume);
  // A volume centred on x = 0 is taken to span both sides and gets no reflection. The reflection
  // must directly follow its original.
  if (shell.symmetric && shapes && volume.bounds.centre.x > 0)
    shell.volumes.push_back(reflectionOf(volume, model, shell));
}

}  // namespace tussle
