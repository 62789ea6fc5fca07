#pragma once

#include "lab/Command.h"

// The lab's verbs. Each says what it does in its own help text.
namespace tussle::lab {

// Content
Command checkCommand();
Command landscapeCommand();
Command modelCommand();
Command piecesCommand();
Command resaveCommand();
Command soundCommand();

// Units and weapons
Command auditionCommand();
Command battleCommand();
Command listCommand();
Command sheetCommand();
Command trialCommand();
Command weaponCommand();
Command worthCommand();

// Endurance
Command memoryCommand();
Command randomBattlesCommand();
Command randomPlayCommand();

}  // namespace tussle::lab
