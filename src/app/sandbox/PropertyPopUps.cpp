// The pop-ups for the units and the spawners that are placed next.
#include "app/sandbox/SandboxScreen.h"
#include "sandbox/inputs/PropertyBoxes.h"
#include "sandbox/palette/Catalogue.h"

namespace tussle {
namespace {

constexpr float kUnitChoiceWidth = 320;
constexpr float kNarrowChoiceWidth = 240;

// Fills the part that the unit and spawner pop-ups have in common. Both call it before `init`,
// which comes once the inputs are in place.
void addFighterInputs(Panel& form, FighterInputs& inputs) {
  inputs.aiModeInput = addAIModeDropDown(form.entry("props.behaviour"), "aiMode");
  inputs.detectionDistanceInput = addNumberField(form, "detection", "props.detection", TextFilter::Decimal);
  inputs.hpMultiplierInput = addNumberField(form, "health", "props.health", TextFilter::Decimal);
  inputs.attackMultiplierInput = addNumberField(form, "damage", "props.damage", TextFilter::Decimal);
}

}  // namespace

DropDown& addAIModeDropDown(Widget& parent, std::string name) {
  return parent.dropDown(std::move(name), {"props.hunt", "props.idle", "props.guard"});
}

PopUp& addUnitPropertiesPopUp(const SandboxScreen& ui, DropDown& aiMode) {
  PopUp& popUp = ui.screen.popUp("unitProperties", "props.title").cardWidth(620).closable();
  auto& properties = popUp.add<UnitPropertiesPopUp>();
  properties.unitPlacer = ui.sandbox.unitPlacer;
  popUp.body().label("props.text", theme::kNote).textSize(19);
  addFighterInputs(popUp.body(), properties);
  // Has to follow the lines that assign the inputs.
  properties.init();
  keepInStep(aiMode, *properties.aiModeInput);
  // The drop-down in the bar acts at once, without the pop-up's "ok": its position is written
  // straight into the properties for the next units.
  aiMode.onChange([&aiMode, &placer = ui.sandbox.unitPlacer] { placer.unitProperties.aiOverride = aiMode.value(); });
  addOkButton(popUp, [&properties] { properties.confirm(); });
  // Each way of dismissing the pop-up cancels the edit. The "ok" button is a plain footer button
  // and not a dismissal, so confirming does not run into this.
  for (const Ref<Button>& dismissal : popUp.dismissals()) dismissal->onPress([&properties] { properties.cancel(); });
  return popUp;
}

PopUp& addSpawnerPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("spawnerPopUp", "spawner.title").cardWidth(1140);
  auto& box = popUp.add<SpawnerPropertiesBox>();
  box.unitPlacer = ui.sandbox.unitPlacer;
  std::vector<Text> names;
  // Names and indices are collected in the same loop, so position n in the drop-down stands for
  // `prefabIndexMap[n]`. Filtering or sorting one of them alone would make the spawner produce
  // another unit than the one chosen.
  for (const PrefabEntry* unit : spawnableUnits(ui.sandbox.prefabsManager)) {
    names.push_back(titleOf(*unit));
    box.prefabIndexMap.push_back(unit->index);
  }

  popUp.body().label("spawner.text", theme::kNote).textSize(19);
  Panel& halves = popUp.body().grid(2).gap(44);
  Panel& units = halves.column();
  box.animalInput = units.entry("spawner.unit").dropDown("unit", std::move(names)).width(kUnitChoiceWidth);
  addFighterInputs(units, box);
  // The half of a narrow card leaves their captions no room beside the widths they take on a wide one.
  box.animalInput->add<NarrowForm>([&unit = *box.animalInput, &behaviour = *box.aiModeInput](bool isNarrow) {
    unit.width(isNarrow ? kNarrowChoiceWidth : kUnitChoiceWidth);
    // The behaviour drop-down is added without a width of its own, so the wide form gives it 0,
    // where the unit's gets its fixed 320.
    behaviour.width(isNarrow ? kNarrowChoiceWidth : 0);
  });
  box.removeCorpses = units.entry("spawner.removeCorpses").toggle("removeCorpses");

  Panel& pace = halves.column();
  box.totalCount = addNumberField(pace, "total", "spawner.total", TextFilter::Integer);
  box.maxSimultaneously = addNumberField(pace, "ofType", "spawner.ofType", TextFilter::Integer);
  box.maxTeamCount = addNumberField(pace, "ofTeam", "spawner.ofTeam", TextFilter::Integer);
  box.initialDelay = addNumberField(pace, "initialDelay", "spawner.initialDelay", TextFilter::Decimal);
  box.delay = addNumberField(pace, "delay", "spawner.delay", TextFilter::Decimal);
  box.canBeDeactivated = pace.entry("spawner.canBeDeactivated").toggle("canBeDeactivated");
  // Comes last, when all the inputs above have been assigned.
  box.init();
  // The values are applied by the click handler, and the pop-up closes through a second one.
  // `addOkButton` does not close anything by itself.
  addOkButton(popUp, [&box] { box.apply(); }).onPress([&popUp] { popUp.hide(); });
  return popUp;
}

}  // namespace tussle
