#pragma once

#include "creations/editor/TemplateBrowser.h"
#include "creations/sharing/WorkshopUploader.h"
#include "sandbox/maps/SandBoxMapPersister.h"

// Offering a map or a template to the sharing service: choosing it, describing it, and waiting for an answer.
namespace tussle {

class TextField;
class Viewfinder;

/// Leads the chosen creation through to the hand-off. Its own object stays on.
class SteamWorkshopPopUp final : public Component {
public:
  /// The pop-up with the three tabs.
  Ref<Object> content;
  Ref<Object> detailsPopUp;
  Ref<TextField> title;
  Ref<TextField> description;
  Ref<Viewfinder> viewfinder;
  Ref<Object> submittingToWorkshopPopUp;

  /// Each stages the creation and asks for its details, or tells the player why it cannot.
  void selectMapToBeUploaded(const SandBoxMap& map);
  void selectPrefabToBeUploaded(const StoredTemplate& entry, const ItemTag& tag);
  /// Needs a description. A map then still needs its picture.
  void proceed();
  static void redirectToLegal();

private:
  void askForDetails(const std::string& name, const ItemTag& tag);
  void submit();

  const ItemTag* tag_ = nullptr;
};

// The tabs open on their first page.

class SteamWorkshopPopUpMaps final : public Component {
public:
  PagedSlots pages;

  const SandBoxMap& mapOn(std::size_t slot) const { return maps_[pages.entryOn(slot)].map; }

private:
  void onEnable() override;

  std::vector<StoredMap> maps_;
};

class SteamWorkshopPopUpPrefabs final : public TemplateList {
  void onEnable() override;
};
using SteamWorkshopPopUpWepAnimPrefabs = SteamWorkshopPopUpPrefabs;

/// Waits for the service to report through one of the results, and gives up by itself after two minutes.
class SteamUploadProgressPopUp final : public Component {
public:
  /// The spinner and its text.
  Ref<Object> uploading;
  Ref<Label> resultText;
  Ref<Object> okButton;
  Ref<Object> termsOfServiceButton;

  void setSteamNotInitialisedMessage() { showResult("upload.notInitialised"); }
  void setUserNotLoggedOn() { showResult("upload.notLoggedOn"); }
  void setWorkshopUnavailable() { showResult("upload.unavailable"); }
  void setStorageQuotaExceeded() { showResult("upload.quotaExceeded"); }
  void setAcceptTermsOfService();
  void setUploadFailed(const std::string& reason) { showResult(verbatim(Texts::get("upload.failed") + reason)); }
  void setUploadSuccessful() { showResult("upload.successful"); }

private:
  void onEnable() override;
  void setWaiting(bool isWaiting);
  void showResult(const Text& result);
};

}  // namespace tussle
