#pragma once

#include "engine/ui/Ui.h"
#include "shell/menus/PagedSlots.h"

namespace tussle {

/// On a pop-up: a row of buttons, of which each shows a page of its own.
class Tabs final : public Component {
public:
  /// Otherwise it opens on the tab that it showed last.
  bool opensOnFirst = false;

  explicit Tabs(PopUp& popUp);
  /// Answers the page to fill.
  Panel& addTab(const std::string& name, const Text& caption, std::string icon);

private:
  struct Tab {
    Ref<Button> button;
    Ref<Panel> page;
  };

  void onEnable() override { switchTo(opensOnFirst ? 0 : shown_); }
  void switchTo(std::size_t tab);

  Panel& body_;
  Panel& buttons_;
  std::vector<Tab> tabs_;
  std::size_t shown_ = 0;
};

struct GalleryLook {
  int columns = 0;
  int rows = 0;
  /// Stands in for a missing picture, and above the text of an empty gallery.
  const char* icon = nullptr;
  Text whenEmpty;
};

/// Fills a page with tiles of a picture over a name, "slot1" onwards, and a pager. Answers the row of the pager.
Panel& addGallery(Panel& page, PagedSlots& pages, const GalleryLook& look, const std::function<void(int slot)>& onPick);

}  // namespace tussle
