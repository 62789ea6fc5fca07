#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/widgets/Label.h"
#include "shell/menus/Buttons.h"

// What the menu puts before the player unasked, and the tutorial.
namespace tussle {

/// Asks the store for a review on every tenth start, four times in all.
class GooglePlayReview final : public Component {
public:
  static constexpr const char* ASK_FOR_REVIEW_COUNT = "ASK_FOR_REVIEW_COUNT";

private:
  void start() override;
  Routine requestReview();
};

/// Shows the panel that promotes the desktop edition on a few given starts, if it has an address.
class AddForSteam final : public Component {
public:
  static constexpr const char* ADD_FOR_STEAM = "ADD_FOR_STEAM";

  Ref<Object> content;
  std::string address;

  void openSteamLink();

private:
  void start() override;
};

/// Opens the invitation to the players' discussion group.
class JoinDiscord final : public ClickingButton {
public:
  std::string address;

private:
  void press() override;
};

/// Shows what is new in an update, once.
class UpdateSummaryScript final : public Component {
public:
  std::string updateKey;
  Ref<Object> updatePopUp;
  Ref<Label> text;
  /// "|||" in it breaks the line.
  Text summary;

private:
  void start() override;
  void translate();
};

/// Pages through the tutorial, from the first page each time it is switched on.
class MobileTutorial final : public Component {
public:
  const AudioClip* click = soundClip("click");
  std::vector<Ref<Object>> pages;
  Ref<Object> tutorial;

  /// Told of each page shown, from 1, so that the buttons can say where they lead.
  std::function<void(int page)> pageShown;

  /// From 1.
  void setPage(int pageNum);
  /// Closes the tutorial after the last page.
  void nextPage();
  /// Stays on the first page.
  void previousPage();

private:
  void onEnable() override { setPage(1); }

  int page_ = 1;
};

}  // namespace tussle
