/*
 * Declares a function that returns one command, ready for runCommandLine.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command modelCommand();

}  // namespace tussle::lab
