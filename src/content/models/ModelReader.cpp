/*
 * Reads a model's statements one after another into a ModelDefinition. Each keyword selects a
 * handler, and the handlers share a little state: the current frame, the bone that gear is mounted
 * on, and the open shell. A `frame` line resets all three, a `shell` line opens a shell and
 * returns to its frame, and volumes and details then use whatever is current. Names must therefore
 * be declared before they are used, and the order of lines carries meaning.
 */
#include <fmt/format.h>

#include <algorithm>

#include "content/models/ModelDefinition.h"
#include "content/models/shells/VolumeReader.h"
#include "content/text/TextFile.h"

namespace tussle {
namespace {

/// A vertex names its bones in a byte each.
constexpr std::size_t kMostBones = 256;
constexpr int kMostRepeats = 100;
constexpr int kMostTriangles = 50'000;
/// Keeps a slip in `cell=` from taking all memory.
constexpr float kMostSamples = 1e8f;

/// "tibiaR" gives "tibiaL", "footR2" "footL2" and "rightArm1" "leftArm1". Other bones have no side.
std::string otherSide(std::string name) {
  // The prefix is tried first. Otherwise trailing digits are skipped: in "footR2" the last
  // character that is no digit is the R, which becomes an L. A name made of digits alone has no
  // side.
  constexpr std::string_view kRight = "right";
  if (name.starts_with(kRight)) return name.replace(0, kRight.size(), "left");
  const std::size_t letter = name.find_last_not_of("0123456789");
  if (letter == std::string::npos || name[letter] != 'R') return {};
  name[letter] = 'L';
  return name;
}

class ModelReader {
public:
  void read(Statement& statement) {
    using Handler = void (ModelReader::*)(Statement&);
    const Handler handler = statement.keywordValue().choice<Handler>({
        {"size", &ModelReader::size},
        {"scale", &ModelReader::scale},
        {"mirror", &ModelReader::mirror},
        {"sway", &ModelReader::sway},
        {"colours", &ModelReader::colours},
        {"bone", &ModelReader::bone},
        {"frame", &ModelReader::frame},
        {"shell", &ModelReader::shell},
        {"limb", &ModelReader::volume},
        {"ball", &ModelReader::volume},
        {"box", &ModelReader::volume},
        {"cut", &ModelReader::volume},
        {"paint", &ModelReader::volume},
        {"tint", &ModelReader::volume},
        {"horn", &ModelReader::detail<readHorn>},
        {"row", &ModelReader::detail<readRow>},
        {"scatter", &ModelReader::detail<readScatter>},
        {"eye", &ModelReader::detail<readEye>},
        {"lathe", &ModelReader::detail<readLathe>},
        {"plate", &ModelReader::detail<readPlate>},
        {"tube", &ModelReader::detail<readTube>},
        {"membrane", &ModelReader::detail<readMembrane>},
    });
    (this->*handler)(statement);
  }

  ModelDefinition model;

private:
  /// Gear that is included in a frame has a size and a scale of its own, which are not the wearer's.
  void size(Statement& statement) {
    const float size = statement.next("a size").positive();
    if (!mount_) model.size = size;
  }

  void scale(Statement& statement) {
    Vec3 scale(statement.next("a factor").positive());
    if (statement.hasNext()) scale = {scale.x, statement.next("y").positive(), statement.next("z").positive()};
    // Factors multiply, so several `scale` lines and `mirror` add up instead of replacing one
    // another.
    if (!mount_) model.scale *= scale;
  }

  /// The left-hand twin of a design written for the right hand.
  void mirror(Statement& /*statement*/) {
    if (!mount_) model.scale *= kMirror;
  }

  void sway(Statement& statement) { model.sway = statement.next("an amount from 0 to 1").number(); }

  /// Naming a colour again recolours the whole model, and keeps the finish unless a new one is given.
  void colours(Statement& statement) {
    // The finish options are taken out first, because every option that remains is read as the
    // name of a colour.
    const Value gloss = statement.option("gloss");
    const Value metal = statement.option("metal");
    const Value team = statement.option("team");
    const Value glow = statement.option("glow");
    for (const auto& [name, value] : statement.remainingOptions()) {
      auto paint = std::ranges::find(model.palette, name, &Paint::name);
      // A new paint goes to the end, so the indices that shells and details already hold stay
      // valid. Inserting may move the palette, hence the fresh iterator.
      if (paint == model.palette.end()) paint = model.palette.insert(paint, Paint{name});
      const Color colour = value.colour();
      *paint = {name,
                {colour.r, colour.g, colour.b},
                gloss.number(paint->gloss),
                metal.number(paint->metal),
                team.number(paint->team),
                glow.number(paint->glow)};
    }
  }

  // Adds a bone and, if its name has a side or `twin` gives a name, its mirror image as well.
  // Frame, mount and parent are resolved for the written bone first, and the twin is derived from
  // it.
  void bone(Statement& statement) {
    Bone bone;
    bone.name = statement.next("the bone's name").text();
    // A number here means that the position follows at once and no parent was named. The bone then
    // hangs from the mount, or is the root if there are no bones yet.
    if (!statement.nextIsNumber()) {
      bone.parent = model.boneNamed(statement.next("a parent bone"));
    } else if (mount_) {
      bone.parent = *mount_;
    } else if (!model.skeleton.bones.empty()) {
      statement.fail("expected a parent: only the first bone has none");
    }
    bone.position = frame_.toModel(statement.nextVec3("the joint's position"));
    bone.holds = statement.option("holds").text("");
    if (!bone.holds.empty()) bone.mount = frame_.rotation * fromEuler(statement.option("rot").vec3(Vec3(0)));
    // An explicit `twin` wins over the name derived from the bone's own, which serves names that
    // follow neither pattern.
    const std::string twinName = statement.option("twin").text(otherSide(bone.name));
    const int index = addBone(bone, statement);
    if (twinName.empty()) return;

    // The root has no parent whose twin could be looked up below.
    if (bone.parent == Bone::kNone) statement.fail("expected the first bone to have no side");
    bone.name = twinName;
    // A left shin hangs from the left thigh. If the parent has no side it is its own twin, and
    // both bones share it.
    bone.parent = model.skeleton[bone.parent].twin;
    bone.position *= kMirror;
    // Mirroring in x keeps a turn about the x axis and reverses turns about y and z.
    bone.mount = quatXyzw(bone.mount.x, -bone.mount.y, -bone.mount.z, bone.mount.w);
    const int twin = addBone(bone, statement);
    // addBone made each bone its own twin, so the swap links them: bones 3 and 4 with twins 3 and
    // 4 end up with twins 4 and 3.
    std::swap(model.skeleton[index].twin, model.skeleton[twin].twin);
  }

  // Returns the new bone's index, which is also its first twin. The bone is taken by value, so the
  // caller can go on to alter its own copy into the twin.
  int addBone(Bone bone, const Statement& statement) {
    auto& bones = model.skeleton.bones;
    if (model.skeleton.find(bone.name)) statement.fail(fmt::format("there is a bone '{}' already", bone.name));
    if (bones.size() == kMostBones) statement.fail(fmt::format("expected at most {} bones", kMostBones));
    bone.twin = static_cast<int>(bones.size());
    return bones.emplace_back(std::move(bone)).twin;
  }

  // A bare `frame` goes back to the model's own axes. In either case the open shell and the mount
  // are dropped, so a volume needs a new `shell` line after it.
  void frame(Statement& statement) {
    shell_.reset();
    mount_.reset();
    frame_ = {};
    if (!statement.hasNext()) return;
    // Values in braces are evaluated from left to right, so the origin is read before the options.
    frame_ = {statement.nextVec3("an origin"), fromEuler(statement.option("rot").vec3(Vec3(0))),
              statement.option("scale").positive(1), statement.flag("both")};
    if (const Value bone = statement.option("on")) mount_ = model.boneNamed(bone);
  }

  /// Naming a shell again goes back to it, and to its frame.
  void shell(Statement& statement) {
    const std::string name = statement.next("the shell's name").text();
    auto shell = std::ranges::find(model.shells, name, &Shell::name);
    // The frame, `cell` and `one` are read only here, when the shell is new; the options below can
    // also be changed by a later line that names it again.
    if (shell == model.shells.end()) shell = model.shells.insert(shell, newShell(name, statement));
    shell_ = static_cast<std::size_t>(shell - model.shells.begin());
    frame_ = shell->frame;

    if (const Value colour = statement.option("c")) shell->colour = model.paintNamed(colour);
    if (const Value triangles = statement.option("tris")) shell->triangles = triangles.integerIn(1, kMostTriangles);
    // The present value serves as the default, so a later line changes just what it mentions.
    shell->blend = statement.option("k").number(shell->blend);
    shell->softness = statement.option("soft").positive(shell->softness);
    shell->facet = statement.option("facet").number(shell->facet);
    shell->bump = statement.option("bump").number(shell->bump);
    if (const Value focus = statement.option("focus")) {
      // The three numbers are y, z and the focus's second member; its x is fixed at 0.
      shell->focus = {{0, focus.vec3().x, focus.vec3().y}, focus.vec3().z};
    }
  }

  // Takes a copy of the current frame, which the shell keeps when later lines change it. Unless
  // `soft` is given, the softness follows the cell: a cell of 0.05 gives 0.1.
  Shell newShell(const std::string& name, Statement& statement) const {
    constexpr float kSoftnessInCells = 2;
    Shell shell;
    shell.name = name;
    shell.frame = frame_;
    shell.symmetric = !statement.flag("one");
    shell.cell = statement.option("cell").positive();
    shell.colour = model.paintNamed(statement.option("c"));
    shell.softness = kSoftnessInCells * shell.cell;
    return shell;
  }

  void volume(Statement& statement) {
    Shell& shell = model.shells[openShell(statement)];
    readVolume(statement, model, shell);
    const auto [low, high] = shell.sampledBox();
    // Checked after every volume, before anything is meshed. A cube of 2 m with a cell of 0.01
    // needs 200 * 200 * 200 = 8 million samples and passes; with 0.004 it needs 125 million and is
    // refused. The product is a float, so a huge box cannot wrap round to a small count.
    const Vec3 samples = (high - low) / shell.cell;
    if (samples.x * samples.y * samples.z > kMostSamples)
      statement.fail("expected a larger cell= for so large a shell");
  }

  std::size_t openShell(const Statement& statement) const {
    if (!shell_) statement.fail(fmt::format("expected a 'shell' line before this '{}'", statement.keyword()));
    return *shell_;
  }

  // Wraps a shape reader in a member function with the signature that the table in read() needs.
  template <ShapeReader kReadShape>
  void detail(Statement& statement) {
    addDetail(statement, kReadShape);
  }

  void addDetail(Statement& statement, ShapeReader readShape) {
    Detail detail;
    detail.frame = frame_;
    const bool one = statement.flag("one");
    const bool both = statement.flag("both");
    // A membrane names a bone at every point.
    if (readShape != readMembrane) readDetailBones(statement, detail);
    detail.shape = readShape(statement, model);
    // A detail away from the middle is mirrored unless `one` is given; one at x = 0 would coincide
    // with its mirror image and is mirrored only with `both`.
    detail.mirrored = both || (!one && detail.shape->anchor().x != 0);

    const Value colours = statement.option("c");
    // Rows and scatters may leave out `c`; they then need an open shell, which is recorded below.
    const bool mayTakeShellColour = readShape == readRow || readShape == readScatter;
    if (!colours && !mayTakeShellColour) statement.fail("expected c=");
    for (const Value& colour : colours.list()) detail.colours.push_back(model.paintNamed(colour));
    // A detail that follows the skin, asks for a shell or has no colour of its own depends on one,
    // so a missing `shell` line is reported here and not during meshing.
    if (detail.followsSkin || detail.shape->needsShell() || !colours) detail.shell = openShell(statement);

    // The default is the upper limit, so `lod` can only make a detail vanish at an earlier level.
    if (const Value level = statement.option("lod")) detail.lastLevel = level.integerIn(0, detail.lastLevel);
    // Eyes are smooth unless the line says otherwise.
    detail.facet = statement.option("facet").number(readShape == readEye ? 0 : detail.facet);
    if (const Value count = statement.option("n")) {
      detail.repeat = {count.integerIn(1, kMostRepeats), statement.option("step").vec3(Vec3(0)),
                       statement.option("turn").vec3(Vec3(0)), statement.option("grow").positive(1)};
    }
    model.details.push_back(std::move(detail));
  }

  void readDetailBones(Statement& statement, Detail& detail) const {
    const Value bones = statement.next("a bone, or * to follow the skin");
    // With a star the list of bones stays empty, and followsSkin tells the mesher's side to look
    // elsewhere.
    detail.followsSkin = bones.text() == "*";
    if (detail.followsSkin) return;
    for (const Value& bone : bones.list()) detail.bones.push_back(model.boneNamed(bone));
  }

  // New shells and details copy this frame, and the joints of bones are taken through it into
  // model space.
  Frame frame_;
  /// The bone that included gear hangs from.
  std::optional<int> mount_;
  // An index and not a pointer, since adding a shell may move the others in memory. Empty until
  // the first `shell` line and after each `frame` line.
  std::optional<std::size_t> shell_;
};

}  // namespace

// The state lives in a reader made for this one call, so nothing carries over between models.
ModelDefinition readModel(std::vector<Statement> statements) {
  ModelReader reader;
  forEachStatement(std::move(statements), [&reader](Statement& statement) { reader.read(statement); });
  return std::move(reader.model);
}

}  // namespace tussle
