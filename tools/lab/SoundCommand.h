/*
 * Declares one maker of a Command for the lab's list.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command soundCommand();

}  // namespace tussle::lab
