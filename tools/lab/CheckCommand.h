/*
 * Declares the maker of the command that loads every asset.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command checkCommand();

}  // namespace tussle::lab
