/*
 * Two commands each draw a set of pictures and save them as one sheet. Both are built by
 * `pictureCommand`, which ties the command-line options to a drawing function and saves the image
 * that it returns. The drawing functions render one picture per view, landscape or piece, and
 * `sheetOf` lays them out in a grid. Picture width times columns comes to about twice `width` in
 * each, so a change to one needs a change to the other.
 */
#include "content/landscapes/Landscapes.h"
#include "content/pieces/Pieces.h"
#include "engine/render/Camera.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Pictures.h"
#include "lab/commands/Commands.h"
#include "sandbox/maps/MapSettings.h"

namespace tussle::lab {
namespace {

struct Options {
  std::string name;
  std::string out;
  int width = 960;
};

/// Left to right, and then down.
Image sheetOf(const std::vector<Image>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size());
  if (count == 0) throw std::runtime_error("There is nothing of that name");
  // The first picture sets the cell size for the whole grid, so all of them must be equally large.
  const int width = pictures.front().width;
  const int height = pictures.front().height;
  // The rows are rounded up: 9 pictures in 8 columns give (9 + 7) / 8 = 2 rows, and the cells left
  // over keep the fill colour.
  Image sheet(columns * width, (count + columns - 1) / columns * height, {0, 0, 0, 255});
  for (int i = 0; i < count; ++i) sheet.paste(pictures[i], i % columns * width, i / columns * height);
  return sheet;
}

Image landscapeSheet(const std::string& name, int width) {
  const CameraPose start;
  const Pose view = battlefield(name).view;
  // In two columns, the daylight pictures fill the top row, with dusk and night below.
  const std::pair<Pose, SkyLook> shots[] = {{view, daySky()},
                                            {{start.position, fromEuler(start.eulerAngles)}, daySky()},
                                            {view, duskSky()},
                                            {view, nightSky()}};
  std::vector<Image> pictures;
  for (const auto& [pose, sky] : shots) {
    // A new scene for each shot keeps the sky and camera of the one before out of the picture.
    Scene scene;
    addLandscapeLook(scene.createObject("Landscape"), name);
    scene.createObject("Camera", pose).add<Camera>();
    scene.createObject("Sky").add<Sky>(sky);
    scene.runFor(3);
    pictures.push_back(drawPicture(scene, {width, width * 9 / 16}));
  }
  return sheetOf(pictures, 2);
}

Image chooserSheet(int width) {
  std::vector<Image> pictures;
  for (const std::string& name : landscapeNames()) pictures.push_back(drawLandscape(name, width / 2, width * 9 / 32));
  return sheetOf(pictures, 4);
}

Image pieceSheet(const std::string& file, int width) {
  std::vector<Image> pictures;
  for (const std::string& name : pieceNames()) {
    // If no name begins this way, the list stays empty and `sheetOf` throws, so no picture is
    // saved.
    if (!name.starts_with(file)) continue;
    Scene scene;
    addLevelGround(scene.createObject("Ground"));
    const auto& shown = scene.createObject(name).add<MeshRenderer>(piece(name).model);
    auto& camera = scene.createObject("Camera").add<Camera>();
    camera.fieldOfView = 25;
    camera.frame(shown.model->bounds, {0.55f, -0.45f, -0.75f});
    pictures.push_back(drawPicture(scene, {width / 4, width / 4}));
  }
  return sheetOf(pictures, 8);
}

Command pictureCommand(std::string verb, std::string help, std::string nameHelp,
                       Image (*draw)(const std::string&, int)) {
  // The argument table holds bare pointers into these options. The closure below shares their
  // ownership, which keeps them alive until the command runs.
  const auto options = std::make_shared<Options>();
  return {std::move(verb),
          std::move(help),
          {{"NAME", &options->name, std::move(nameHelp)},
           {"OUT", &options->out, "The picture to write"},
           {"--width", &options->width, "Half the sheet's width, in pixels"}},
          [options, draw] {
            savePicture(options->out, draw(options->name, options->width));
            return 0;
          }};
}

}  // namespace

Command landscapeCommand() {
  return pictureCommand("landscape", "Draws a landscape by day, at dusk and at night", "A landscape, or all",
                        [](const std::string& name, int width) {
                          // The word `all` is taken before any lookup, so it can't serve as a
                          // landscape's name here.
                          return name == "all" ? chooserSheet(width) : landscapeSheet(name, width);
                        });
}

Command piecesCommand() {
  return pictureCommand("pieces", "Draws blocks, plants or ruins side by side", "How their names begin: stone/",
                        pieceSheet);
}

}  // namespace tussle::lab
