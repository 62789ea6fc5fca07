/*
 * Declares the maker of the command that fights one battle.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command battleCommand();

}  // namespace tussle::lab
