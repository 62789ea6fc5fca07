/*
 * Reads the command line and plays the game, on the full screen unless a window is asked for; an
 * exception that gets this far is printed and becomes a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/GameLoop.h"
#include "sandbox/shop/ShopManager.h"

int main(int argc, char** argv) {
  constexpr int kLongestSide = 16384;
  bool windowed = false;
  bool unlockAll = false;
  std::array size{1280, 720};

  CLI::App options("Tussle, a 3D battle sandbox.", "tussle");
  options.set_version_flag("--version", "Tussle " TUSSLE_VERSION);
  CLI::Option* inWindow = options.add_flag("--windowed", windowed, "Play in a window instead of on the full screen");
  // Without --windowed this option is refused, not ignored.
  options.add_option("--size", size, "The window's size, as in 1280x720")
      ->type_name("WIDTHxHEIGHT")
      ->delimiter('x')
      ->check(CLI::Range(1, kLongestSide).description(""))
      ->needs(inWindow);
  options.add_flag("--unlock-all", unlockAll, "Open every unit for this run; your saved progress stays as it is");
  // The macro returns from main on a bad option, and also after --help or --version, so the game
  // does not start then.
  CLI11_PARSE(options, argc, argv);

  try {
    // This has to come before play, which runs the game.
    if (unlockAll) tussle::ShopManager::unlockAllForThisRun();
    tussle::play(windowed ? std::optional(glm::ivec2(size[0], size[1])) : std::nullopt);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tussle: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
