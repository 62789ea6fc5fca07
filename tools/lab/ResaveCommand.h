/*
 * Declares one function, which builds a Command for the lab.
 */
#pragma once

#include "lab/Command.h"

namespace tussle::lab {

Command resaveCommand();

}  // namespace tussle::lab
