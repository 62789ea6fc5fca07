#pragma once

#include <string>
#include <vector>

#include "content/models/Skeleton.h"
#include "content/models/Skin.h"
#include "content/models/details/Detail.h"
#include "content/models/shells/Shell.h"

namespace tussle {

class Statement;
class Value;

/// A named colour and its finish. All but the colour are 0..1.
struct Paint {
  std::string name;
  /// sRGB.
  Vec3 colour{1};
  float gloss = 0.15f;
  float metal = 0;
  /// How far the team's colour multiplies it.
  float team = 0;
  float glow = 0;
};

/// A model as its file describes it: checked, but not yet meshed.
struct ModelDefinition {
  /// Roughly its height in metres: the measure of what is a small detail, and of how far shade reaches.
  float size = 2;
  /// Applied last, to the finished mesh and skeleton. A negative x mirrors them.
  Vec3 scale{1};
  /// Metres by which the wind moves its top, up to 1.
  float sway = 0;
  std::vector<Paint> palette;
  Skeleton skeleton;
  std::vector<Shell> shells;
  std::vector<Detail> details;

  /// Look a name up, and reject it when it is unknown.
  int paintNamed(const Value& name) const;
  int boneNamed(const Value& name) const;

  const Paint& paint(int index) const { return palette[index]; }
  bool isMirrored() const { return scale.x < 0; }
  /// At a point in the shell's frame.
  Skin skinAt(const Shell& shell, Vec3 point) const;
  Vec3 tinted(const Shell& shell, Vec3 point, int paintIndex) const;

  /// The skeleton at its final scale, with each bone's outline.
  Skeleton finishedSkeleton() const;
};

/// Throws ContentError.
ModelDefinition readModel(std::vector<Statement> statements);

}  // namespace tussle
