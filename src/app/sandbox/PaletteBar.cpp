// The palette along the bottom: a row of shelves and tools, over a strip of one group's icons.
#include "app/creations/CreationScreens.h"

#include <fmt/format.h>
#include "app/sandbox/PaletteTiles.h"
#include "sandbox/inputs/PropertyBoxes.h"
#include "sandbox/palette/Palette.h"
#include "sandbox/palette/UnitIcon.h"
#include "shell/behaviours/Timers.h"

namespace tussle {
namespace {

// None shares the wording of Obstructed, and the return after the switch also covers a value
// outside the listed cases, so a caller always gets a text to show.
Text refusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::MapFull: return "refusal.mapFull";
    case Refusal::OverCountLimit: return "refusal.overCountLimit";
    case Refusal::OverBudget: return "refusal.overBudget";
    case Refusal::Obstructed:
    case Refusal::None: break;
  }
  return "refusal.obstructed";
}

/// Kept free on both sides, for the joystick and the start button.
constexpr float kCornerWidth = 176;
// The strip pads its content by 7 above and below, so of the 26 extra units 12 remain as play
// around a tile: 122 + 26 = 148.
constexpr float kStripHeight = kPaletteTileSize.y + 26;
constexpr float kToolHeight = 52;
// The sum of what `build` stacks up from the bottom: strip 148, bar gap 6, tool row 52, then the
// margin. The group menu is anchored at this height plus 6, so a change to the bar's gap or rows
// has to be repeated here.
constexpr float kBarHeight = kStripHeight + kToolHeight + 6 + theme::kMargin;

struct ShelfLook {
  Shelf shelf;
  const char* name;
  const char* icon;
};

// The order here is the order of the buttons. The name serves twice, as the button's name and as
// the end of its text key: "units" gives "shelf.units".
constexpr ShelfLook kShelves[]{
    {Shelf::Units, "units", "dinosaur"},       {Shelf::Weapons, "weapons", "swords"},
    {Shelf::Building, "building", "blocks"},   {Shelf::Nature, "nature", "tree"},
    {Shelf::Creations, "creations", "wrench"},
};

/// Templates of which the palette shows one at a time, beside a drop-down.
struct Variants {
  const char* name;
  // Runs parallel to the options: the third rock index, 2002, goes with the third text,
  // "rock.red". An entry added to one list needs its partner at the same position in the other.
  std::vector<int> indices;
  /// Texts of the drop-down's options, and what they mean.
  std::vector<Text> options;
  // May be left empty, as for rocks and trees; `addOptions` then makes a narrower card without a
  // caption.
  std::vector<Text> descriptions;
};

// The first index of a set has a special part: `addIcon` builds the whole set when it meets that
// one, and skips the others.
const Variants kVariants[]{
    {"gateType",
     {kOneWayGateIndex, kTwoWayGateIndex},
     {"gate.oneWay", "gate.twoWay"},
     {"gate.oneWayText", "gate.twoWayText"}},
    {"rockType", {2000, 2001, 2002, 2003}, {"rock.brown", "rock.grey", "rock.red", "rock.moss"}},
    {"treeColour",
     {2004, 2005, 2006, 2007, 2008, 2009},
     {"tree.green", "tree.yellow", "tree.red", "tree.pink", "tree.bare", "tree.palm"}},
};

// Answers the set that holds the template, or null for an ordinary one: 2005 finds "treeColour".
// The pointer leads into the constant table above, so it stays valid after the call.
const Variants* variantsOf(int prefabIndex) {
  const auto holds = [prefabIndex](const Variants& variants) {
    return std::ranges::count(variants.indices, prefabIndex) > 0;
  };
  const Variants* found = std::ranges::find_if(kVariants, holds);
  return found != std::end(kVariants) ? found : nullptr;
}

/// A drop-down in the strip, over what its choice means.
DropDown& addOptions(Widget& parent, std::string name, std::vector<Text> options, std::vector<Text> descriptions) {
  // The drop-down is what callers get back, but the card around it is what has to be shown and
  // hidden. They reach it through `parent()`, so the drop-down must stay a direct child of the
  // card.
  Panel& card =
      parent.column().size(descriptions.empty() ? 190 : 230, kPaletteTileSize.y).gap(4).justify(Align::Centre);
  DropDown& dropDown = card.dropDown(std::move(name), std::move(options)).size(0, kToolHeight);
  if (!descriptions.empty())
    describeOptions(dropDown, card.label({}, theme::kCaption).textSize(14).grow(), std::move(descriptions));
  return dropDown;
}

// A builder that lives just as long as the call in `addPalette`. Handlers therefore must not
// capture `this`: they capture references to panels and components, which outlast it. Capturing
// `&locks = locks_` binds to the manager itself, not to the member that refers to it.
class PaletteBar {
public:
  explicit PaletteBar(const SandboxScreen& ui)
      : ui_(ui),
        bar_(ui.bottom.column("palette").padding(kCornerWidth, theme::kMargin).gap(6).justify(Align::End)),
        palette_(bar_.add<Palette>()),
        locks_(bar_.add<UnitsLockManager>()),
        tabs_(ui.addPullDown("groupMenu", Anchor::BottomLeft, {0, kBarHeight + 6})) {}

  // The order of the steps matters twice. Children of the bar stack in the order they are added,
  // so signs come first and the strip last. And later steps read what earlier ones leave: the
  // creator's tools need the choice of behaviour from `addUnitTools`, and the fold button needs
  // the buttons that `addShelves` has stored in the palette.
  UnitsLockManager& build(Viewfinder& viewfinder) {
    addInstruction(Shelf::Units, "palette.instruction").label("palette.cameraInstruction", theme::kNote);
    addInstruction(Shelf::Weapons, "palette.weaponInstruction");
    addInstruction(Shelf::Creations, "creator.text");
    addRefusalSign();
    // Added before the main row so that it lies over it. It stays hidden until a narrow canvas
    // moves the tools into it.
    Panel& above = bar_.row().hidden();
    Panel& row = bar_.row().gap(6);
    Panel& strip = bar_.row("strip").backing(Backing::Glass).padding(8, 7).height(kStripHeight).align(Align::Stretch);
    addShelves(row.row().gap(6));
    Panel& tools = row.row().gap(6).grow().justify(Align::End);
    liftOnNarrowCanvas(tools, row, above);
    DropDown& aiMode = addUnitTools(tools);
    addBrowserButton(tools, Shelf::Building, "savedBuildings", "castle", addBuildingBrowser(ui_, viewfinder));
    addBrowserButton(tools, Shelf::Creations, "savedUnits", "demon", addCustomUnitBrowser(ui_, viewfinder));
    addCreatorTools(tools, strip, aiMode);
    addFoldButton(tools, strip);
    addBlockMode(strip);
    // Runs after the temperament and block drop-downs have been added to the same strip, so those
    // stand before the icons.
    for (const PaletteGroup& group : paletteGroups()) addGroup(strip, group);

    locks_.mainScript = ui_.sandbox.mainScript;
    locks_.palette = palette_;
    ui_.sandbox.mainScript.mapRestored.add([&locks = locks_] { locks.applySandboxUnitLocks(); });
    return locks_;
  }

private:
  /// It goes with the first thing that is placed from its shelf. Answers its lines.
  Panel& addInstruction(Shelf shelf, const Text& text) {
    Panel& line = bar_.row().justify(Align::Centre).padding(0, 6);
    // The line and the sign inside it are switched separately. The line is registered as a tool of
    // the shelf, while the sign is hidden for good after a placement. With one panel for both,
    // choosing the shelf again could bring a used instruction back.
    palette_.shelfTools.emplace(shelf, line.object());
    Panel& sign = line.row("instruction").backing(Backing::Glass).padding(16, 7);
    sign.pointerRole = PointerRole::None;
    sign.icon("hand", 30);
    // A placement made from another shelf finds this line hidden and leaves the sign alone, so
    // each instruction waits until its own shelf has been used.
    ui_.sandbox.unitPlacer.edited.add([&line, &sign] {
      if (line.isShown()) sign.hide();
    });
    Panel& lines = sign.column().gap(0);
    lines.label(text, theme::kCaption).textSize(19);
    return lines;
  }

  /// Says for a while why the last tap placed nothing.
  void addRefusalSign() {
    constexpr float kShownFor = 2.5f;
    Panel& line = bar_.row("refusal").justify(Align::Centre).padding(0, 6).hidden();
    line.add<TimedDeactivator>().time = kShownFor;
    Panel& sign = line.row().backing(Backing::Glass).padding(16, 7).gap(10);
    sign.pointerRole = PointerRole::None;
    sign.icon("ban", 28).color(theme::kRed);
    Label& reason = sign.label({}, theme::kCaption).textSize(19);
    UnitPlacer& placer = ui_.sandbox.unitPlacer;
    placer.refused.add([&line, &reason, &placer] {
      reason.setText(refusalText(placer.lastRefusal));
      // Hiding first makes `show` a real change even if the line is still up from a refusal a
      // moment ago, so the new reason gets its own 2.5 seconds rather than the rest of the old
      // one.
      line.hide();
      line.show();
    });
  }

  /// A narrow canvas has no room for the shelf's tools beside the shelves: they go on a line of their own, above.
  static void liftOnNarrowCanvas(Panel& tools, Panel& row, Panel& above) {
    // The tools are moved, not built twice, so handlers and references to them hold in both forms.
    // The upper line is shown and hidden in the same step, and takes no room while it is empty.
    tools.add<NarrowForm>([&tools, &row, &above](bool isNarrow) {
      above.show(isNarrow);
      tools.object().setParent(isNarrow ? &above.object() : &row.object());
    });
  }

  void addShelves(Panel& tools) {
    for (const auto& [shelf, name, icon] : kShelves) {
      Button& button = tools.iconButton(name, icon).tone(Tone::Slate).size(60, kToolHeight).inset(5);
      // `hinted` returns the button it was given, so this both attaches the hint and stores the
      // button. `addFoldButton` goes through this map later.
      palette_.shelfButtons[shelf] = ui_.hinted(button, textKey(fmt::format("shelf.{}", name)));
      button.onClick([&palette = palette_, shelf = shelf] { palette.showShelf(shelf); });
    }
    Button& group = tools.button("group", {}, "grid").height(kToolHeight).inset(6).gap(8);
    group.layout.padding.topLeft.x = group.layout.padding.bottomRight.x = 12;
    group.caption().textSize(20);
    group.icon("up", 18);
    // The menu's left edge is set on each press, not once while building: the button has no final
    // place before layout, and moves when the canvas changes between its wide and narrow form.
    group.onPress([&group, &menu = tabs_.card] { menu.layout.margin.x = group.rect().min.x; });
    palette_.groupButton = tabs_.openFrom(group);
  }

  /// Answers the choice of behaviour.
  DropDown& addUnitTools(Panel& tools) {
    Panel& unitTools = tools.row().gap(6);
    DropDown& aiMode = addAIModeDropDown(unitTools, "behaviour").size(200, kToolHeight);
    Button& more = unitTools.iconButton("properties", "sliders").tone(Tone::Slate).size(kToolHeight, kToolHeight);
    // The first argument of `TransitionButton` is what a press opens. The pop-up receives the
    // bar's drop-down, so that both show the same behaviour.
    ui_.hinted(more, "props.title").add<TransitionButton>(addUnitPropertiesPopUp(ui_, aiMode).object());
    ui_.hideInCampaign(more);
    palette_.shelfTools.emplace(Shelf::Units, unitTools.object());
    return aiMode;
  }

  /// A saved template would get round a campaign's locks.
  void addBrowserButton(Panel& tools, Shelf shelf, std::string name, std::string icon, PopUp& browser) {
    // The button gets a row of its own because two rules decide whether it is seen. The shelf
    // switches the row and a campaign hides the button, so choosing the shelf does not undo the
    // campaign's rule.
    Panel& place = tools.row();
    Button& button = place.button(std::move(name), browser.title().text(), std::move(icon)).height(kToolHeight);
    button.inset(8).gap(6).maxWidth(230).caption().textSize(19);
    button.layout.padding.bottomRight.x = 14;
    ui_.hideInCampaign(button.onClick([&browser] { browser.show(); }));
    palette_.shelfTools.emplace(shelf, place.object());
  }

  /// A generic body takes the choice of behaviour as its temperament, so its shelf shows that choice by those names.
  void addCreatorTools(Panel& tools, Panel& strip, DropDown& aiMode) {
    // The options match those of `addAIModeDropDown` by position: hunt with attack, idle with
    // circle, guard with flee. Reordering either list would change what a choice means in the
    // other.
    DropDown& temperament =
        addOptions(strip, "temperament", {"temperament.attack", "temperament.circle", "temperament.flee"},
                   {"temperament.attackText", "temperament.circleText", "temperament.fleeText"});
    keepInStep(aiMode, temperament);
    Button& more = tools.iconButton("creator", "sliders").tone(Tone::Slate).size(kToolHeight, kToolHeight);
    ui_.hinted(more, "creator.title").add<TransitionButton>(addCreatorPopUp(ui_).object());
    // The card is registered rather than the drop-down, so the explanation under it comes and goes
    // with it.
    palette_.shelfTools.emplace(Shelf::Creations, temperament.parent()->object());
    palette_.shelfTools.emplace(Shelf::Creations, more.object());
  }

  // Must run after `addShelves`: it uses the group button and loops over the shelf buttons stored
  // so far. A shelf button added later would not unfold the strip. The small `unfold` function is
  // copied into each handler, as the local one ends with this call.
  void addFoldButton(Panel& tools, Panel& strip) {
    Button& fold = tools.iconButton("fold", "down").tone(Tone::Slate).size(kToolHeight, kToolHeight).inset(11);
    const auto unfold = [&fold, &strip](bool isOpen) {
      strip.show(isOpen);
      fold.symbol().setIcon(isOpen ? "down" : "up");
    };
    fold.onClick([unfold, &strip] { unfold(!strip.isShown()); });
    palette_.groupButton->onPress([unfold] { unfold(true); });
    for (const auto& [shelf, button] : palette_.shelfButtons) button->onPress([unfold] { unfold(true); });
  }

  void addBlockMode(Panel& strip) {
    DropDown& mode = addOptions(strip, "blockMode", {"blocks.movable", "blocks.static"},
                                {"blocks.movableText", "blocks.staticText"});
    // Value 1 is the second option, "blocks.static". The placer is written on a change and not
    // while building.
    mode.onChange([&mode, &placer = ui_.sandbox.unitPlacer] { placer.placesStaticBlocks = mode.value() == 1; });
    palette_.shelfTools.emplace(Shelf::Building, mode.parent()->object());
  }

  // Builds a group's list of icons and its tab, and ties them together by position. All the lists
  // share the one strip.
  void addGroup(Panel& strip, const PaletteGroup& kind) {
    const std::string name(kind.name);
    ScrollList& icons = strip.list(name).flow(Flow::Row).gap(6).align(Align::Centre);
    for (const PrefabEntry* entry : entriesOf(kind, ui_.sandbox.prefabsManager)) addIcon(icons, *entry);

    // Without an action the item neither closes the menu nor does anything else by itself;
    // `UnitGroupSelect` handles the choice, and is given the menu's cover for that.
    Button& tab = tabs_.addItem(name, textKey("group." + name), std::string(kind.icon), nullptr);
    auto& select = tab.add<UnitGroupSelect>();
    select.palette = palette_;
    // Read before the `push_back` below, so it is the index the group is about to get: 0 for the
    // first, 1 for the second. Moving this line after it would make each tab point one group too
    // far.
    select.unitGroup = palette_.groups.size();
    select.unitGroupSelectionPart = tabs_.cover.object();
    palette_.groups.push_back({kind, icons, tab});
  }

  void addIcon(ScrollList& icons, const PrefabEntry& entry) {
    if (const Variants* variants = variantsOf(entry.index)) {
      // Template 2000 adds all four rocks here, and 2001 to 2003 then add nothing, so a set
      // appears once, at the place of its first member. A group that lacks the first member shows
      // none of the set.
      if (entry.index == variants->indices.front()) addVariants(icons, *variants);
      return;
    }
    UnitIcon& icon = addUnitIcon(ui_, icons, entry);
    // The lock manager finds a tile by this key, the same one that the toggles in the locks pop-up
    // use. Templates that are not units are not entered.
    if (entry.kind() == PrefabKind::Unit) locks_.units.emplace(lockKeyOf(entry), icon.object());
    // The pop-up is built here, once, when the handler is created; pressing the tile just shows
    // it.
    if (entry.index == kSpawnerIndex)
      icon.object().get<Button>().onPress([&popUp = addSpawnerPopUp(ui_)] { popUp.show(); });
  }

  // Makes a tile for each variant up front and hands them to the drop-down in the order of the
  // indices, which is also the order of its options. Each index must exist in the template table,
  // since the result of the lookup is dereferenced.
  void addVariants(ScrollList& icons, const Variants& variants) {
    std::vector<Ref<UnitIcon>> choices;
    for (const int index : variants.indices) {
      choices.emplace_back(addUnitIcon(ui_, icons, *ui_.sandbox.prefabsManager.getPrefab(index)));
    }
    addOptions(icons, variants.name, variants.options, variants.descriptions).add<VariantDropDown>().variants = choices;
  }

  // Members are initialised in this order, and the palette and the lock manager are added to the
  // bar, so the bar has to be declared before them.
  const SandboxScreen& ui_;
  Panel& bar_;
  Palette& palette_;
  UnitsLockManager& locks_;
  const PullDown tabs_;
};

}  // namespace

UnitsLockManager& addPalette(const SandboxScreen& ui, Viewfinder& viewfinder) {
  return PaletteBar(ui).build(viewfinder);
}

}  // namespace tussle
