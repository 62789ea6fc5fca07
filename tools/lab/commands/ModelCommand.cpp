/*
 * Draws one or more models onto a contact sheet and prints their size, bones and triangles. For
 * each name a Studio builds a small scene with the figure, its bones, what they hold, ground and
 * sun. drawRow then has that Studio draw one panel after another and pastes them from left to
 * right. The Studio is reused between panels, so each drawing sets the joints, yaw, level of
 * detail and camera afresh.
 */
#include <fmt/core.h>

#include "content/models/Models.h"
#include "content/text/TextFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Pictures.h"
#include "lab/commands/Commands.h"

namespace tussle::lab {
namespace {

// The panel widths of each row below add up to this: 590 + 630 + 380, and 280 + 420 + 3 x 300. A
// changed panel needs its neighbours changed to match.
constexpr int kSheetWidth = 1600;
constexpr int kTopHeight = 460;
constexpr int kBottomHeight = 300;
constexpr float kFieldOfView = 16;
constexpr Vec3 kSunDirection{0.45f, -0.72f, -0.55f};

enum class Stance { Bind, Posed, Bent };

/// The camera looks back along z, and the model turns before it.
struct Panel {
  int width;
  /// Degrees by which the model is turned from facing the camera, and by which the camera looks down.
  float yaw;
  float pitch;
  Stance stance = Stance::Bind;
  // Index of the mesh's level of detail, forced on the figure and on whatever it holds.
  int level = 0;
  bool closeUp = false;
};

constexpr std::array kTopRow{
    Panel{590, -48, 18, Stance::Posed},
    Panel{630, -90, 3},
    Panel{380, -38, 8, Stance::Posed, 0, true},
};
// The last three panels differ only in their level, so whatever changes between them comes from
// the level of detail.
constexpr std::array kBottomRow{
    Panel{280, 0, 5},
    Panel{420, -125, 42, Stance::Bent},
    Panel{300, -48, 18, Stance::Bind, 0},
    Panel{300, -48, 18, Stance::Bind, 1},
    Panel{300, -48, 18, Stance::Bind, 2},
};

/// A model on a patch of ground, with what it holds.
class Studio {
public:
  // Bones must all exist before bind, which takes them in skeleton order. Pose entries for bones
  // that this model lacks are passed over, so one pose can serve several models.
  Studio(const std::string& name, Statement pose) : skeleton_(modelSkeleton(name)), turns_(skeleton_.bones.size()) {
    for (const Bone& bone : skeleton_.bones) addBone(bone);
    auto& skin = figure_.add<SkinnedRenderer>(modelMesh(name));
    skin.bind(bones_);
    renderers_.push_back(&skin);
    for (const auto& [bone, angles] : pose.remainingOptions()) {
      if (const auto index = skeleton_.find(bone)) turns_[*index] = angles.vec3();
    }
    pose.finish();

    // The ground drops to the lowest point of the mesh, but never rises above 0: a mesh reaching
    // down to -0.2 gets its ground at -0.2, one that starts at 0.3 keeps it at 0. It is measured
    // before any panel turns a joint.
    const float floor = std::min(skin.measureBounds().min.y, 0.f);
    addLevelGround(scene_.createObject("ground", {{0, floor, 0}}));
    scene_.createObject("sun", {{}, lookRotation(kSunDirection)}).add<SunLight>(daySky().ownLight);
    camera_.fieldOfView = kFieldOfView;
    camera_.nearClip = 0.1f;
  }

  // Every joint is set again, zero turns included, or the stance of the panel before would linger.
  // Bounds are measured only after the stance and the yaw, so that the camera frames what this
  // panel shows.
  Image draw(const Panel& panel, int height) {
    for (std::size_t bone = 0; bone < bones_.size(); ++bone)
      bones_[bone]->setLocalEulerAngles(turn(bone, panel.stance));
    figure_.setRotation(fromYaw(panel.yaw));
    Bounds bounds;
    for (MeshRenderer* renderer : renderers_) {
      renderer->forcedLevel = panel.level;
      bounds.include(renderer->measureBounds());
    }
    // A model without a usable head or neck outline falls back to a view of the whole figure.
    if (panel.closeUp) bounds = headBounds().value_or(bounds);
    camera_.frame(bounds, fromEuler({panel.pitch, 180, 0}) * kForward,
                  static_cast<float>(panel.width) / static_cast<float>(height));
    return drawPicture(scene_, {.width = panel.width, .height = height});
  }

private:
  // Parents must come before their children in the skeleton, since the parent is looked up in
  // bones_ while that list is still being filled. One entry is added per bone, so an index means
  // the same bone in both.
  void addBone(const Bone& bone) {
    Object& object = (bone.parent == Bone::kNone ? figure_ : *bones_[bone.parent]).addChild(bone.name);
    object.setPosition(bone.position);
    bones_.push_back(&object);
    if (bone.holds.empty()) return;
    // As a child of its bone, the held mesh follows every turn of it; listed among the renderers,
    // it also counts towards the bounds.
    renderers_.push_back(&object.addChild(bone.holds, {{}, bone.mount}).add<MeshRenderer>(modelMesh(bone.holds)));
  }

  /// The bent stance turns every joint a little, to show where the skin would tear or pinch.
  Vec3 turn(std::size_t bone, Stance stance) const {
    constexpr Vec3 kBend{0, 14, 0};
    constexpr Vec3 kSwing{-18, 0, 0};
    const Bone& joint = skeleton_.bones[bone];
    if (stance == Stance::Posed) return turns_[bone];
    if (stance == Stance::Bind || joint.parent == Bone::kNone || !joint.holds.empty()) return {};
    // Bones on the centre line turn 14 degrees about y, in alternating runs of eight by index:
    // bone 3 gets 14, bone 10 gets -14. Bones off it swing about x, -18 where x is positive and 18
    // where it is negative, so the two sides move oppositely.
    return joint.position.x == 0 ? kBend * (bone % 16 < 8 ? 1.f : -1.f) : kSwing * glm::sign(joint.position.x);
  }

  std::optional<Bounds> headBounds() const {
    constexpr float kMargin = 0.15f;
    const auto head = skeleton_.find("head") ? skeleton_.find("head") : skeleton_.find("neck");
    if (!head || skeleton_[*head].outline.empty()) return std::nullopt;
    Bounds bounds;
    for (const Vec3& point : skeleton_[*head].outline) {
      // Subtracting the bone's position makes the outline point relative to the bone, and
      // toWorldPoint then carries it through the current stance and yaw.
      bounds.include(bones_[*head]->toWorldPoint(point - skeleton_[*head].position));
    }
    // The margin is added on both sides, so a head 0.40 m high is framed as 0.52 m.
    return Bounds{bounds.min - bounds.size() * kMargin, bounds.max + bounds.size() * kMargin};
  }

  // The scene is declared first because the camera and the figure are created in it; likewise
  // skeleton_ must precede turns_, which takes its size from it.
  Scene scene_;
  Camera& camera_ = scene_.createObject("camera").add<Camera>();
  Object& figure_ = scene_.createObject("figure");
  const Skeleton& skeleton_;
  std::vector<Vec3> turns_;
  std::vector<Object*> bones_;
  std::vector<MeshRenderer*> renderers_;
};

// The left edge moves on by each panel's width, which puts the top row's panels at 0, 590 and
// 1220.
void drawRow(Image& sheet, Studio& studio, std::span<const Panel> row, int top, int height) {
  for (int left = 0; const Panel& panel : row) {
    sheet.paste(studio.draw(panel, height), left, top);
    left += panel.width;
  }
}

struct Options {
  std::string names;
  std::string out;
  std::string pose = "jaw=28,0,0";
};

int drawSheet(const Options& options) {
  const std::vector<std::string> names = Value(options.names, "NAME", {}).words();
  const bool single = names.size() == 1;
  // Three names make a sheet 3 x 460 = 1380 high; a single one gets 460 + 300 = 760, with room for
  // the bottom row.
  Image sheet(kSheetWidth, static_cast<int>(names.size()) * kTopHeight + (single ? kBottomHeight : 0));
  for (int top = 0; const std::string& name : names) {
    Studio studio(name, parseStatements("pose " + options.pose, "--pose").front());
    drawRow(sheet, studio, kTopRow, top, kTopHeight);
    top += kTopHeight;
    if (single) drawRow(sheet, studio, kBottomRow, top, kBottomHeight);
    // Three levels are read below, so each model must have at least that many.
    const std::vector<Mesh>& levels = modelMesh(name)->levels;
    const Vec3 size = modelMesh(name)->bounds.size();
    fmt::print("{}: {:.2f} x {:.2f} x {:.2f} m, {} bones, {} / {} / {} triangles\n", name, size.x, size.y, size.z,
               modelSkeleton(name).bones.size(), levels[0].triangleCount(), levels[1].triangleCount(),
               levels[2].triangleCount());
  }
  // Written once, after the last model; an exception on the way leaves no picture from this run.
  savePicture(options.out, sheet);
  return 0;
}

}  // namespace

Command modelCommand() {
  const auto options = std::make_shared<Options>();
  return {
      "model",
      "Draws a contact sheet: posed, side and head; then front, bent, and the three levels of detail",
      {{"NAME", &options->names, "A model, or several with commas between for the first row of each"},
       {"OUT", &options->out, "The picture to write"},
       {"--pose", &options->pose, "Euler angles for those of the named bones that it has: \"jaw=28,0,0 head=0,20,0\""}},
      [options] { return drawSheet(*options); }};
}

}  // namespace tussle::lab
