/*
 * Leads a map or a stored template to the Steam Workshop. Choosing one stages it and opens the
 * details form; proceed() then submits it, for a map only after the viewfinder has been through
 * its preview image. The progress screen waits for a result and gives up by itself after a while.
 */
#include "creations/sharing/SharingScreens.h"

#include "creations/editor/Viewfinder.h"
#include "engine/platform/Application.h"
#include "engine/ui/Ui.h"
#include "sandbox/files/MapFileScreens.h"

namespace tussle {
namespace {

// Seconds.
constexpr float kSubmitDelay = 0.1f;
constexpr float kFailSafe = 120;

constexpr const char* kLegalAgreement = "https://steamcommunity.com/sharedfiles/workshoplegalagreement";

}  // namespace

void SteamWorkshopPopUp::selectMapToBeUploaded(const SandBoxMap& map) {
  // The form opens only when staging reports success.
  if (tryOnFile([&] { WorkshopUploader::stage(map); })) askForDetails(map.mapName, ItemTag::MAP);
}

void SteamWorkshopPopUp::selectPrefabToBeUploaded(const StoredTemplate& entry, const ItemTag& tag) {
  if (tryOnFile([&] { WorkshopUploader::stage(entry); })) askForDetails(entry.name, tag);
}

void SteamWorkshopPopUp::askForDetails(const std::string& name, const ItemTag& tag) {
  // Kept as a pointer, so the tag must outlive the form; proceed() also tells maps by this
  // address, which a copy of MAP would not match.
  tag_ = &tag;
  title->setText(captionOfStoredName(name).value);
  description->setText({});
  detailsPopUp->setActive(true);
  description->focus();
}

void SteamWorkshopPopUp::proceed() {
  if (description->text().empty()) return;
  detailsPopUp->setActive(false);
  if (tag_ != &ItemTag::MAP) return after(seconds(kSubmitDelay), [this] { submit(); });
  content->setActive(false);
  viewfinder->open(kMapPreviewFrame, [this] {
    viewfinder->snapImage(WorkshopUploader::previewImageLocation(), [this](bool) { submit(); });
  });
}

void SteamWorkshopPopUp::submit() {
  submittingToWorkshopPopUp->setActive(true);
  WorkshopUploader::createNewItem(title->text(), description->text(), *tag_);
}

void SteamWorkshopPopUp::redirectToLegal() {
  Application::openLink(kLegalAgreement);
}

void SteamWorkshopPopUpMaps::onEnable() {
  maps_ = SandBoxMapPersister::loadMaps();
  pages.rewind();
  pages.showEntries(maps_.size(),
                    [this](const PagedSlots::Slot& slot, std::size_t entry) { showMap(slot, maps_[entry].map); });
}

void SteamWorkshopPopUpPrefabs::onEnable() {
  pages.rewind();
  init();
}

void SteamUploadProgressPopUp::onEnable() {
  setWaiting(true);
  // Reports a failure if no result has come within 120 s.
  after(seconds(kFailSafe), [this] { setUploadFailed({}); });
}

void SteamUploadProgressPopUp::setWaiting(bool isWaiting) {
  uploading->setActive(isWaiting);
  resultText->show(!isWaiting);
  okButton->setActive(!isWaiting);
  termsOfServiceButton->setActive(false);
}

void SteamUploadProgressPopUp::showResult(const Text& result) {
  // Stops the pending fail-safe, which would otherwise replace this result with a failure.
  stopRoutines();
  setWaiting(false);
  resultText->setText(result);
}

void SteamUploadProgressPopUp::setAcceptTermsOfService() {
  showResult("upload.acceptTerms");
  // Has to follow showResult(), whose setWaiting() hides this button.
  termsOfServiceButton->setActive(true);
}

}  // namespace tussle
