#pragma once

#include "app/sandbox/SandboxScreen.h"

// The screens for what the player makes: saved buildings and custom units, the unit creator, and sharing.
namespace tussle {

/// Each lists the saved templates of its kind, and saves new ones.
PopUp& addBuildingBrowser(const SandboxScreen& ui, Viewfinder& viewfinder);
PopUp& addCustomUnitBrowser(const SandboxScreen& ui, Viewfinder& viewfinder);
PopUp& addSharingPopUp(const SandboxScreen& ui, Viewfinder& viewfinder);
/// One serves all three.
Viewfinder& addViewfinder(const SandboxScreen& ui);

PopUp& addCreatorPopUp(const SandboxScreen& ui);
PopUp& addDetachPopUp(const SandboxScreen& ui);

}  // namespace tussle
