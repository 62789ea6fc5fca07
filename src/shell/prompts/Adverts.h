#pragma once

#include "engine/scene/Component.h"

namespace tussle {

/// Paces the full-screen adverts between battles: one every four minutes or five battles.
class ReklamaManager final : public Component {
public:
  static constexpr const char* LAST_TIME_REKLAMA_SHOWN = "LAST_TIME_REKLAMA_SHOWN";
  static constexpr const char* NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA = "NUMBER_OF_BATTLES_SINCE_LAST_REKLAMA";

  /// When an advert is due, starts the pacing anew and asks for one, whether or not one is loaded.
  static void processReklama();
  static void incrementBattleNumber();

private:
  bool startsEarly() const override { return true; }
  /// The first one of the process starts the clock.
  void start() override;
};

/// The first one of the process starts the advertising service.
class AdsManager final : public Component {
public:
  static void showAdd();

private:
  void start() override;
};

}  // namespace tussle
