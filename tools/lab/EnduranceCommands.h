/*
 * Declares three makers of commands, each called without any arguments.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command randomBattlesCommand();
Command randomPlayCommand();
Command memoryCommand();

}  // namespace tussle::lab
