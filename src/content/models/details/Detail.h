#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/models/Submesh.h"
#include "content/models/details/Soup.h"

namespace tussle {

class Statement;
struct Detail;
struct ModelDefinition;
struct Shell;

/// What a shape may ask while it is built for one level of detail.
struct DetailContext {
  const ModelDefinition& model;
  const Detail& detail;
  /// 0 is the finest.
  int level;

  const Shell& shell() const;
  /// The detail's colour number `index`, or its last.
  int colour(std::size_t index) const;
  Skin skinAt(Vec3 point) const;
  /// Metres: anything smaller is left out at this level.
  float smallest() const;
  /// Metres by which an outline may stray at this level.
  float tolerance() const;
  /// How many sides something round has at this level.
  int sides(int finest) const;
};

/// Something too thin or too sharp for a shell, made straight from triangles.
class DetailShape {
public:
  virtual ~DetailShape() = default;

  virtual Soup build(const DetailContext& context) const = 0;
  /// The point that repeats turn and grow about. A shape whose anchor is off centre is mirrored.
  virtual Vec3 anchor() const = 0;
  /// Whether it is placed on the surface of a shell. It may then take the shell's colours.
  virtual bool needsShell() const { return false; }
  /// Whether it can stand for the body of a bone.
  virtual bool hasBulk() const { return false; }
  /// How much of the shade in the model's hollows it takes.
  virtual float occlusion() const { return 0.65f; }
};

/// Each reads its shape from the words that follow the bone.
using ShapeReader = std::unique_ptr<DetailShape> (*)(Statement&, const ModelDefinition&);
std::unique_ptr<DetailShape> readHorn(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readRow(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readScatter(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readEye(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readLathe(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readPlate(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readTube(Statement& statement, const ModelDefinition& model);
std::unique_ptr<DetailShape> readMembrane(Statement& statement, const ModelDefinition& model);

/// A shape with its place in the model.
struct Detail {
  /// Copies of the shape, each moved, turned (Euler degrees) and grown once more than the last.
  struct Repeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};
    float grow = 1;
  };

  std::unique_ptr<DetailShape> shape;
  /// One bone, or one for each link of a tube. None when it follows the skin.
  std::vector<int> bones;
  bool followsSkin = false;
  std::optional<std::size_t> shell;
  Frame frame;
  std::vector<int> colours;
  Repeat repeat;
  bool mirrored = false;
  /// The coarsest level that still shows it.
  int lastLevel = 2;
  float facet = 0.5f;

  /// In model space.
  Submesh build(const ModelDefinition& model, int level) const;
};

}  // namespace tussle
