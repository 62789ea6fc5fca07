/*
 * Hands the arguments after the program's name to bakeStep; exceptions become exit code 1.
 */
#include <fmt/core.h>

#include <exception>

#include "Step.h"

int main(int argc, char** argv) {
  try {
    tussle::bakeStep({argv + 1, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
