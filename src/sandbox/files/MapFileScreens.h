#pragma once

#include <functional>

#include "engine/ui/text/Texts.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/settings/MapPopUp.h"
#include "shell/menus/PagedSlots.h"

// Saving, loading and deleting the player's maps.
namespace tussle {

class Label;
class TextField;

/// Runs `work`. When that throws a `FileError`, tells the player why and answers false.
bool tryOnFile(const std::function<void()>& work);

/// A name from a file may be megabytes long, and would take minutes to lay out.
Text captionOfStoredName(const std::string& name);
/// A few names, for a line of text.
std::string namesOf(const std::vector<std::string>& names);
/// Shows a map by its name and its landscape.
void showMap(const PagedSlots::Slot& slot, SandBoxMap& map);

/// On the pop-up that asks for a map's name.
class SaveMapPopUp final : public MapPopUp {
public:
  using MapPopUp::MapPopUp;

  Ref<TextField> input;
  Ref<Object> mapSavedPopUp;
  Ref<Object> mapNameAlreadyExistsPopUp;

  /// Under the map's own name; one that has none yet opens this pop-up.
  void saveMap();
  /// Under the typed name, after a warning if a map has it.
  void saveMapAs();
  void saveMapConfirm();

private:
  void onEnable() override;
  /// Without the spaces that trail it, which a file name would keep unseen.
  std::string typedName() const;
  void write(const std::string& mapName);
};

/// On the pop-up that lists the maps.
class LoadSandBoxMapManager final : public MapPopUp {
public:
  static constexpr int kMapsPerPage = 9;

  using MapPopUp::MapPopUp;

  PagedSlots pages;
  Ref<Object> confirmPopUp;
  Ref<Label> nameToDelete;

  /// These take the number of a plate. Loading is one undo step; deleting asks first.
  void loadSelectedMap(int i);
  void deleteSelectedMap(int i);
  void confirmDeleteSelectedMap();

private:
  void onEnable() override;
  void loadMapsInfo();

  std::vector<StoredMap> maps_;
  std::vector<std::string> unreadable_;
  int deleteIndex_ = 0;
};

/// On a label.
class PutMapNameToText final : public MapPopUp {
  using MapPopUp::MapPopUp;
  void onEnable() override;
};

/// Tells the player what the last restore had to leave out, if anything.
void reportRestoreProblems(const SandboxMainScript& mainScript);

}  // namespace tussle
