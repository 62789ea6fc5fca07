#pragma once

#include <array>
#include <functional>

#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/settings/MapPopUp.h"

// Saving, loading and deleting the player's maps.
namespace tussle {

class Label;
class Picture;
class TextField;

/// Runs `work`. When that throws a `FileError`, tells the player why and answers false.
bool tryOnFile(const std::function<void()>& work);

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
  void write(const std::string& mapName);
};

/// On the pop-up that lists the maps.
class LoadSandBoxMapManager final : public MapPopUp {
public:
  static constexpr int kMapsPerPage = 9;

  struct Plate {
    Ref<Object> plate;
    Ref<Label> name;
    Ref<Picture> landscape;
  };

  using MapPopUp::MapPopUp;

  std::array<Plate, kMapsPerPage> plates;
  Ref<Label> pageInfo;
  Ref<Object> noMapsNote;
  Ref<Object> confirmPopUp;
  Ref<Label> nameToDelete;

  void loadPreviousPage() { loadPage(page_ - 1); }
  void loadNextPage() { loadPage(page_ + 1); }
  /// These take the number of a plate. Loading is one undo step; deleting asks first.
  void loadSelectedMap(int i);
  void deleteSelectedMap(int i);
  void confirmDeleteSelectedMap();

private:
  void onEnable() override;
  void loadMapsInfo();
  /// Stops at the first and the last page.
  void loadPage(int page);
  StoredMap* mapOn(int plate);

  std::vector<StoredMap> maps_;
  int page_ = 0;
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
