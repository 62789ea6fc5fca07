#pragma once

namespace tussle {

class GameSettingsUtil;
class Scene;

/// What every scene holds, so that the game can start in any of them: the settings, advert pacing, the frame rate and
/// the click of its controls. Call it first.
GameSettingsUtil& addServices(Scene& scene);

}  // namespace tussle
