/*
 * Draws one picture of a scene in a fixed order that leans on GL state set once in the
 * constructor. First the draw list is gathered, sorted and uploaded, and the shadow map is drawn
 * with the sun's view in the frame block. Then the block gets the camera's view, and the target
 * receives solid meshes, sky, water, ghosts and effects. Solid, shadow and ghost meshes share one
 * list of batches, from which each pass picks its own.
 */
#include "engine/render/gl/WorldPass.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/Land.h"
#include "engine/render/Patterns.h"
#include "engine/render/gl/shaders/Backdrop.h"
#include "engine/render/gl/shaders/Surface.h"

namespace tussle::gl {
namespace {

using Pass = DrawList::Pass;
using Surface = DrawList::Surface;

/// As the vertex shader has them.
constexpr int kBonesPerRow = 256;
// Locations 0 to 5 belong to the vertex attributes that Uploads sets.
constexpr GLuint kFirstInstanceAttribute = 6;

// The texture stays bound to its unit, and nothing below binds another there, so the shaders find
// it without further calls.
void uploadPattern(TextureUnit unit, GLuint texture, const Image& image, GLint shrinking) {
  bindTexture(unit, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  setSampling(shrinking, GL_LINEAR, GL_REPEAT);
}

// The buffer gets new storage each time, so shadow draws that still wait keep the sun's view when
// the camera's is sent.
void sendFrame(GLuint buffer, const FrameUniforms& frame) {
  fill(GL_UNIFORM_BUFFER, buffer, std::span(&frame, 1));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
}

/// OpenGL ES 3.0 cannot start a draw at a given instance, so the attributes are moved there instead.
void pointAtInstance(GLuint buffer, int first) {
  // The attributes are recorded in the bound vertex array, so the mesh must be bound first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  for (GLuint i = 0; i < sizeof(DrawList::Instance) / sizeof(Vec4); ++i) {
    // Each Vec4 of an instance takes a location of its own. For instance 10, the third Vec4 starts
    // 10 instances and 2 Vec4s into the buffer.
    setAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, Reading::AsItIs, sizeof(DrawList::Instance),
                 first * sizeof(DrawList::Instance) + i * sizeof(Vec4));
    // Steps once per instance instead of once per vertex.
    glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
  }
}

// An eye at 12 above ground at -30 counts as 12 high, not 42. Without terrain the height is taken
// from 0.
float heightAboveGround(const Scene& scene, const Vec3& eye) {
  const Terrain* terrain = Terrain::oneIn(scene);
  // Over a chasm the fighting is still up here.
  return eye.y - (terrain ? std::max(terrain->heightAt({eye.x, eye.z}), 0.f) : 0);
}

}  // namespace

WorldPass::WorldPass(Device& device, FlatPass& flat) : device_(device), flat_(flat) {
  uploadPattern(kCellsUnit, cells_, paintCells(), GL_LINEAR_MIPMAP_NEAREST);
  uploadPattern(kBillowsUnit, billows_, paintBillows(), GL_LINEAR);
  // Float textures of 32 bits cannot be filtered in plain OpenGL ES 3.0, so both filters must be
  // nearest.
  bindTexture(kBonesUnit, bones_);
  setSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
  // Overlays alone need no frame, but a program may not run with its block unbound.
  fill(GL_UNIFORM_BUFFER, frame_, std::span<const std::byte>(std::array<std::byte, sizeof(FrameUniforms)>{}));
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, frame_);
  glFrontFace(GL_CW);
  // Equal depths must pass: the sky lies exactly at the cleared depth of 1, and a ghost's colour
  // is drawn at the depth it has just written.
  glDepthFunc(GL_LEQUAL);
  // Colours arrive already multiplied by their alpha, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void WorldPass::draw(const Scene& scene, const Target& target, const Quality& quality, bool withSky) {
  const Camera* camera = Camera::oneIn(scene);
  // Without the sky the background stays see-through, with alpha 0.
  glClearColor(0, 0, 0, withSky ? 1 : 0);
  if (!camera) {
    target.bind();
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  const View view(*camera, target.size());
  FrameUniforms frame(scene, view);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Blending is still on from the end of the last picture.
  glDisable(GL_BLEND);
  // This binds the shadow map's framebuffer, so the target can only be bound afterwards.
  prepare(scene, view, frame, quality);

  target.bind();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  drawMeshes(Pass::Solid, scene);
  // Coming after the solid meshes, the sky is shaded only where none of them covers it.
  if (withSky) drawSky();

  glEnable(GL_BLEND);
  drawWater(scene, view);
  drawGhosts(scene);

  effects_.gather(scene, view, frame.surroundings(scene));
  // Effects are still hidden by what is nearer, but do not hide one another.
  glDepthMask(GL_FALSE);
  flat_.drawEffects(effects_);
  // Clearing depth obeys this mask too, so the next picture needs it on.
  glDepthMask(GL_TRUE);
}

/// Lists the meshes, draws the shadow map and leaves all that the lit programs read in place.
void WorldPass::prepare(const Scene& scene, const View& view, FrameUniforms& frame, const Quality& quality) {
  if (!shadowMap_ || shadowMap_->size() != quality.shadowMapSize) shadowMap_.emplace(quality.shadowMapSize);
  // The order is fixed by what each step needs: gathering finds the casters, they shape the shadow
  // view, its frustum takes part in the sorting, and only then are the instances ready to upload.
  list_.gather(scene, view, quality.detail);
  const ShadowView shadow(view, heightAboveGround(scene, frame.eye), list_.casters(), frame.toSun, shadowMap_->size());
  list_.sortIntoBatches(view.frustum, Frustum(shadow.viewProjection));
  fill(GL_ARRAY_BUFFER, instances_, list_.instances());
  uploadBones();

  frame.setShadow(shadow, shadowMap_->size());
  // The vertex shaders read a single view, so the sun's stands in for the camera's while the
  // shadow map is drawn.
  frame.viewProjection = shadow.viewProjection;
  sendFrame(frame_, frame);
  shadowMap_->begin();
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun a little, so that lit surfaces do not shade
  // themselves in specks.
  glPolygonOffset(2, 2);
  drawMeshes(Pass::Shadow, scene);
  glDisable(GL_POLYGON_OFFSET_FILL);

  frame.viewProjection = view.viewProjection;
  sendFrame(frame_, frame);
  // The map's `begin` emptied this unit, so it is bound again now that drawing into it is over.
  bindTexture(kShadowUnit, shadowMap_->texture());
  // Only a software renderer gains by programs without lamps, and a second set would stall the first explosion.
  lighting_ = quality.softShadows ? " SOFT_SHADOWS LAMPS" : frame.lampCount > 0 ? " LAMPS" : "";
}

// Lays the bones out in rows of 256, with three texels each. 600 bones make 2 full rows and 88
// bones, or 264 texels, in a third.
void WorldPass::uploadBones() {
  const auto bones = list_.bones();
  const int fullRows = static_cast<int>(bones.size()) / kBonesPerRow;
  const int rest = static_cast<int>(bones.size()) % kBonesPerRow;
  bindTexture(kBonesUnit, bones_);
  // Keeps at least one row beyond the full ones for the rest. 2 full rows give 6, which last until
  // there are 1536 bones. New storage loses the old contents, but all bones are sent each time
  // anyway.
  if (fullRows >= boneRows_) {
    boneRows_ = 2 * (fullRows + 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3 * kBonesPerRow, boneRows_, 0, GL_RGBA, GL_FLOAT, nullptr);
  }
  if (fullRows > 0)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 3 * kBonesPerRow, fullRows, GL_RGBA, GL_FLOAT, bones.data());
  if (rest > 0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, 3 * rest, 1, GL_RGBA, GL_FLOAT, bones.last(rest).data());
}

void WorldPass::drawMeshes(Pass pass, const Scene& scene) {
  const DrawList::Batch* previous = nullptr;
  for (const DrawList::Batch& batch : list_.batches()) {
    if (batch.pass != pass) continue;
    // Batches of other passes never become `previous`, so the first one drawn always chooses its
    // program. Later ones do so only when the surface or the skinning changes.
    if (!previous || previous->surface != batch.surface || previous->skinned != batch.skinned)
      useProgramFor(batch, scene);
    previous = &batch;
    const GLsizei indices = device_.uploads.bind(*batch.model, batch.level);
    // Must follow the mesh's bind, since it alters that mesh's vertex array.
    pointAtInstance(instances_, batch.firstInstance);
    glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, batch.instanceCount);
    device_.count(indices * batch.instanceCount);
  }
}

// Puts the switches together, so a skinned, shiny batch lit by lamps gets "SKINNED SHINY LAMPS".
// Shadows and ghosts leave out both surface and lighting.
void WorldPass::useProgramFor(const DrawList::Batch& batch, const Scene& scene) {
  Programs& programs = device_.programs;
  const std::string shape = batch.skinned ? "SKINNED" : "";
  if (batch.pass == Pass::Shadow) return programs.use(kSurfaceVertexShader, kDepthFragmentShader, shape + " DEPTH");
  if (batch.pass == Pass::Ghost) return programs.use(kSurfaceVertexShader, kSurfaceFragmentShader, shape + " GHOST");

  const char* surface = batch.surface == Surface::Shiny     ? " SHINY"
                        : batch.surface == Surface::Terrain ? " TERRAIN"
                                                            : "";
  programs.use(kSurfaceVertexShader, kSurfaceFragmentShader, shape + surface + lighting_);
  if (batch.surface != Surface::Terrain) return;
  const GroundLook& look = Terrain::oneIn(scene)->look;
  programs.setColor("patchColour", look.patch, look.mottling);
  // The angle is sent as its cosine, so 60 degrees becomes 0.5.
  programs.setColor("cliffColour", look.cliff, std::cos(look.cliffDegrees * kDegreesToRadians));
  programs.setColor("strataColour", look.strata, look.patchGlow);
}

void WorldPass::drawSky() {
  device_.programs.use(kSkyVertexShader, kSkyFragmentShader);
  // The corners come from the vertex number alone, so an array without attributes is bound in
  // place of the last mesh's.
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  device_.count(3);
}

void WorldPass::drawWater(const Scene& scene, const View& view) {
  for (const Water* water : Water::shownIn(scene)) {
    // Water without a mesh, or whose bounding sphere is out of view, is skipped.
    if (!water->surface || !view.frustum.touches({water->surface->bounds.center(), water->surface->bounds.radius()})) {
      continue;
    }
    device_.programs.use(kWaterVertexShader, kWaterFragmentShader, lighting_);
    device_.programs.setColor("shallowColour", water->look.shallow, water->look.shoreOpacity);
    device_.programs.setColor("deepColour", water->look.deep, water->look.glow);
    device_.programs.setColor("foamColour", water->look.foam, water->look.speed);
    const GLsizei indices = device_.uploads.bind(water->surface, 0);
    glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    device_.count(indices);
  }
}

/// Depth first and colour second, so that only a ghost's nearest surface shows and not its insides.
void WorldPass::drawGhosts(const Scene& scene) {
  // The second round draws the same batches with the same programs, so its depths match those of
  // the first. The mask must be opened again, as clearing colour obeys it too.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  drawMeshes(Pass::Ghost, scene);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  drawMeshes(Pass::Ghost, scene);
}

}  // namespace tussle::gl
