#pragma once

#include <optional>

#include "app/Game.h"
#include "engine/core/ProcessState.h"
#include "support/ui/UiDriver.h"

namespace tussle {

/// The real game, with the player's files in the test's own folder.
class PlayedGame : public testing::Test {
protected:
  /// As a new process would, with the files that the last run left.
  void launch(Game::Sound sound = Game::Sound::Heard) {
    game_.reset();
    restartProcessState(1);
    ui.emplace(game_.emplace(sound).director);
    ui->runFrames();
  }

  void launchIntoMenu() {
    launch();
    ui->tap({10, 10});
    ui->wait(0.5f);
    if (ui->isShown("news")) ui->press("news/ok");
  }

  std::optional<UiDriver> ui;

private:
  std::optional<Game> game_;
};

}  // namespace tussle
