/*
 * Turns commands into CLI11 subcommands, parses the line straight into the variables that their
 * arguments point to, and then runs the one that was named.
 */
#include "lab/Command.h"

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

namespace tussle::lab {
namespace {

void declare(CLI::App& parser, const Argument& argument) {
  std::visit(
      [&]<class Value>(Value* value) {
        if constexpr (std::is_same_v<Value, bool>) {
          parser.add_flag(argument.name, *value, argument.help);
        } else {
          parser.add_option(argument.name, *value, argument.help)->required(!argument.name.starts_with('-'));
        }
      },
      argument.value);
}

int run(const Command& command) {
  try {
    return command.run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace

int runCommandLine(const std::vector<Command>& commands, int argc, char** argv) {
  CLI::App lab("The bench of Tussle's developers");
  lab.require_subcommand(1);
  for (const Command& command : commands) {
    CLI::App* parser = lab.add_subcommand(command.name, command.help);
    for (const Argument& argument : command.arguments) declare(*parser, argument);
  }
  // On a parse error or a request for help, this macro returns from the function itself, so no
  // command runs.
  CLI11_PARSE(lab, argc, argv);

  for (const Command& command : commands) {
    if (lab.got_subcommand(command.name)) return run(command);
  }
  // Not reached after a successful parse, since exactly one subcommand is required above.
  return 1;
}

}  // namespace tussle::lab
