#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace tussle {

class Label;
class Pager;
class Picture;

/// A fixed number of slots that show a longer list, a page at a time.
class PagedSlots {
public:
  struct Slot {
    Ref<Object> plate;
    Ref<Label> name;
    Ref<Picture> picture;
  };
  using Filler = std::function<void(const Slot& slot, std::size_t entry)>;

  std::vector<Slot> slots;
  /// Shown in place of an empty list.
  Ref<Object> emptyNote;

  /// From now on the pager turns the pages, and shows their number.
  void turnBy(Pager& pager);
  /// Stays on its page, or on the last one if the list has shrunk below that.
  void showEntries(std::size_t count, Filler fill);
  /// For the next `showEntries`.
  void rewind() { page_ = 0; }
  /// The place in the list of what a slot shows.
  std::size_t entryOn(std::size_t slot) const { return page_ * slots.size() + slot; }

private:
  void loadPage(int page);

  Ref<Label> pageInfo_;
  std::size_t count_ = 0;
  Filler fill_;
  int page_ = 0;
};

}  // namespace tussle
