#include "lab/BattleCommand.h"
#include "lab/CheckCommand.h"
#include "lab/Command.h"
#include "lab/EnduranceCommands.h"
#include "lab/ModelCommand.h"
#include "lab/ResaveCommand.h"
#include "lab/SoundCommand.h"
#include "lab/UnitCommands.h"
#include "lab/WeaponCommand.h"
#include "lab/WorldCommands.h"

int main(int argc, char** argv) {
  using namespace tussle::lab;
  const std::vector<Command> commands{
      // One command a line, each made by a function in a file of its own.
      auditionCommand(), battleCommand(),        checkCommand(),      listCommand(),   landscapeCommand(),
      piecesCommand(),   modelCommand(),         resaveCommand(),     sheetCommand(),  soundCommand(),
      weaponCommand(),   randomBattlesCommand(), randomPlayCommand(), memoryCommand(),
  };
  return runCommandLine(commands, argc, argv);
}
