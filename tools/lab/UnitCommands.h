/*
 * Declares three functions that each build one separate lab command.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command listCommand();
Command auditionCommand();
Command sheetCommand();

}  // namespace tussle::lab
