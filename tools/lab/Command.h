#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tussle::lab {

/// "NAME" is required and positional; "--name" is optional, and a switch when its value is a bool.
struct Argument {
  std::string name;
  std::variant<bool*, int*, float*, std::string*> value;
  std::string help;
};

/// One verb of the lab. `run` answers the exit code; an exception becomes a one-line reason and exit code 1.
struct Command {
  std::string name;
  std::string help;
  std::vector<Argument> arguments;
  std::function<int()> run;
};

/// Parses the command line and runs the command that it names.
int runCommandLine(const std::vector<Command>& commands, int argc, char** argv);

}  // namespace tussle::lab
