/*
 * Builds the pop-ups for sharing maps, buildings and custom units, and wires them to one
 * SteamWorkshopPopUp on the screen. The main pop-up has a tab for each kind, and a click on a tile
 * passes the item in that slot to the component. The details pop-up collects a title and a
 * description and then calls proceed. The progress pop-up shows the spinner and the result, and
 * its OK button brings the main pop-up back.
 */
#include "app/creations/CreationScreens.h"
#include "app/creations/Galleries.h"
#include "creations/editor/Viewfinder.h"
#include "creations/sharing/SharingScreens.h"
#include "engine/core/Folders.h"
#include "engine/ui/paint/Painter.h"

namespace tussle {
namespace {

// In the unit that the field's maxLength counts.
constexpr std::size_t kLongestDescription = 400;

/// A ring of dots with a swell that runs round it.
class Spinner final : public Chained<Spinner> {
  // Each dot jumps to its largest and then shrinks for a second, when its turn comes again.
  // Neighbours are a tenth of a second apart, so the swell goes round once a second. In a square
  // of 90 the radius is 36, and the dots measure from 5.4 to 18.
  void paint(Painter& painter) override {
    constexpr int kDots = 10;
    const float radius = rect().height() * 0.4f;
    for (int dot = 0; dot < kDots; ++dot) {
      const float share = static_cast<float>(dot) / kDots;
      // fract stays within 0 to 1 for negative numbers too: a share of 0.3 at 10.5 seconds gives
      // fract(-10.2) = 0.8.
      const float swell = glm::fract(share - now());
      // The spoke is turned about the vertical axis, so it lies in x and z. Those two become the
      // screen's axes below, with z negated because y grows downwards on the screen.
      const Vec3 spoke = fromYaw(360 * share) * kForward * radius;
      const float size = radius * glm::mix(0.15f, 0.5f, swell);
      painter.fill(Rect::around(rect().centre() + Vec2(spoke.x, -spoke.z), Vec2(size)), size / 2, theme::kGold);
    }
  }
};

void addMapsTab(Tabs& tabs, SteamWorkshopPopUp& sharing) {
  Panel& page = tabs.addTab("maps", "maps.title", "map");
  auto& list = page.add<SteamWorkshopPopUpMaps>();
  // The gallery fills list.pages, and the click handler keeps references to both list and sharing,
  // so neither may go before the tiles do.
  addGallery(page, list.pages, {.columns = 3, .rows = 3, .icon = "map", .whenEmpty = "maps.none"},
             [&sharing, &list](int slot) { sharing.selectMapToBeUploaded(list.mapOn(slot)); });
}

// The click handler keeps tag by reference, so the caller must pass one that lives as long as the
// gallery.
template <class Template>
void addTemplatesTab(Tabs& tabs, SteamWorkshopPopUp& sharing, const std::string& name, const char* icon,
                     const ItemTag& tag) {
  Panel& page = tabs.addTab(name, textKey(name + ".title"), icon);
  auto& list = page.add<SteamWorkshopPopUpPrefabs>();
  // The list component is the same for both kinds of template. This function is what ties it to
  // one kind, and the folder is read when it is called, not while the screen is being built.
  list.loadPrefabs = [](auto* unreadable) {
    return TemplateStore<Template>::loadPrefabs(writableFolder(), unreadable);
  };
  addGallery(page, list.pages, {.columns = 6, .rows = 2, .icon = icon, .whenEmpty = textKey(name + ".none")},
             [&sharing, &list, &tag](int slot) { sharing.selectPrefabToBeUploaded(list.templateOn(slot), tag); });
}

Button& addLegalButton(Widget& parent) {
  Button& button = parent.button("legal", "sharing.legal", "book").onClick(SteamWorkshopPopUp::redirectToLegal);
  button.caption().textSize(19);
  return button;
}

void addDetailsPopUp(const SandboxScreen& ui, SteamWorkshopPopUp& sharing) {
  PopUp& popUp = ui.screen.popUp("sharingDetails", "sharing.title").cardWidth(760).closable();
  sharing.detailsPopUp = popUp.object();
  popUp.body().label("sharing.itemTitle").textAlign(Align::Start);
  sharing.title = popUp.body().field("title").width(0);
  popUp.body().label("sharing.description").textAlign(Align::Start);
  sharing.description = popUp.body().field("description").width(0).maxLength(kLongestDescription);
  addLegalButton(popUp.footer()).tone(Tone::Slate);
  popUp.footer().button("ok", "common.next", "upload").tone(Tone::Green).onClick([&sharing] { sharing.proceed(); });
}

PopUp& addProgressPopUp(const SandboxScreen& ui, PopUp& content) {
  PopUp& popUp = ui.screen.popUp("uploadProgress", "sharing.title").cardWidth(680).closable();
  auto& progress = popUp.add<SteamUploadProgressPopUp>();
  Panel& uploading = popUp.body().column("uploading").align(Align::Centre);
  uploading.child<Spinner>("spinner").size(90, 90);
  uploading.label("sharing.uploading", theme::kHeading);
  progress.uploading = uploading.object();
  progress.resultText = popUp.body().label().named("result").textSize(23).minHeight(70);
  progress.termsOfServiceButton = addLegalButton(popUp.footer()).object();
  // The button closes this pop-up and also shows the one the upload was started from, so the
  // player can share something else.
  progress.okButton =
      popUp.dismissButton("ok", "common.ok").tone(Tone::Green).onPress([&content] { content.show(); }).object();
  return popUp;
}

}  // namespace

PopUp& addSharingPopUp(const SandboxScreen& ui, Viewfinder& viewfinder) {
  PopUp& popUp = ui.screen.popUp("sharing", "sharing.title").cardWidth(1140).closable();
  auto& sharing = ui.screen.add<SteamWorkshopPopUp>();
  sharing.content = popUp.object();
  sharing.viewfinder = viewfinder;
  sharing.submittingToWorkshopPopUp = addProgressPopUp(ui, popUp).object();
  addDetailsPopUp(ui, sharing);

  Tabs& tabs = popUp.add<Tabs>(popUp);
  // Without this the pop-up would come back on the tab used last; now it starts on the maps each
  // time it is enabled.
  tabs.opensOnFirst = true;
  addMapsTab(tabs, sharing);
  addTemplatesTab<BuildingPrefab>(tabs, sharing, "buildings", "castle", ItemTag::BUILDING_PREFAB);
  addTemplatesTab<WeaponisedAnimalPrefab>(tabs, sharing, "customUnits", "demon", ItemTag::WEAPONISED_ANIMAL_PREFAB);
  return popUp;
}

}  // namespace tussle
