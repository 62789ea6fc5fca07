/*
 * Declares a function that returns a single command by value.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command weaponCommand();

}  // namespace tussle::lab
