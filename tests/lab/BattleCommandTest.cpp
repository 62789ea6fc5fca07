/*
 * Runs the battle command for a moment with picture taking on, and looks for health bars in the
 * first picture. The command's arguments are set directly through give(), with no command line to
 * parse. The picture is judged by counting pixels close to the bar's green.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/storage/Pictures.h"
#include "lab/commands/Commands.h"
#include "support/TestSupport.h"

namespace tussle::lab {
namespace {

/// Pixels of the colour that a player's health bar shows while it faces the camera, give or take the picture's blur.
long healthBarPixels(const Image& picture) {
  // The bound is exclusive and applies to each channel, so red may run from 65 to 87 and green
  // from 209 to 231.
  constexpr int kTolerance = 12;
  const auto isHealth = [](const Pixel& pixel) {
    return std::abs(pixel.r - 0x4c) < kTolerance && std::abs(pixel.g - 0xdc) < kTolerance &&
           std::abs(pixel.b - 0x3c) < kTolerance;
  };
  return std::ranges::count_if(picture.pixels, isHealth);
}

// T must be exactly the type that the argument points to, or std::get throws. Hence the explicit
// std::string and the 0.1f in the calls. The name must be one the command has, as the search
// result is used unchecked.
template <class T>
void give(Command& command, std::string_view name, T value) {
  *std::get<T*>(std::ranges::find(command.arguments, name, &Argument::name)->value) = std::move(value);
}

TEST(BattleCommand, ShowsTheHealthBarsFacingTheCameraFromTheFirstPicture) {
  const std::filesystem::path shots = scratchFolder() / "shots";
  Command battle = battleCommand();
  give(battle, "--team1", std::string("33x4"));
  give(battle, "--team2", std::string("13x1"));
  give(battle, "--seconds", 0.1f);
  give(battle, "--shots", shots.string());
  ASSERT_EQ(battle.run(), 0);
  const std::optional<Image> first = loadPicture(shots / "000.00.png");
  ASSERT_TRUE(first);
  EXPECT_GT(healthBarPixels(*first), 100);
}

}  // namespace
}  // namespace tussle::lab
