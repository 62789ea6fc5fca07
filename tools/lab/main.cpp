/*
 * Gathers the lab's commands in one list and hands it, with the program's arguments, to
 * `runCommandLine`, whose answer becomes the exit code.
 */
#include "lab/commands/Commands.h"

int main(int argc, char** argv) {
  using namespace tussle::lab;
  const std::vector<Command> commands{
      auditionCommand(),   battleCommand(), checkCommand(), listCommand(),  landscapeCommand(), piecesCommand(),
      modelCommand(),      resaveCommand(), sheetCommand(), soundCommand(), weaponCommand(),    randomBattlesCommand(),
      randomPlayCommand(), memoryCommand(), worthCommand(), trialCommand(),
  };
  return runCommandLine(commands, argc, argv);
}
