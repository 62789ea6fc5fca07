/*
 * Builds the commands that list templates and that test, film or price a single unit. The audition
 * and the sheet share a Casting and the arguments that fill it, while the worth command has
 * options of its own. Each command's lambda reads its options only when it runs, hands them to the
 * lab's unit code, prints one result as JSON and turns the outcome into an exit code.
 */
#include <nlohmann/json.hpp>

#include "app/TemplateTable.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Pictures.h"
#include "lab/commands/Commands.h"
#include "lab/units/Audition.h"
#include "lab/units/Sheet.h"
#include "lab/units/Worth.h"

namespace tussle::lab {
namespace {

// Gathers all entries into one array and prints it on a single line, so the output parses as one
// JSON document. It takes no options and returns 0 once the list is printed.
int listTemplates() {
  const PrefabsManager prefabs(templateTable());
  auto list = nlohmann::ordered_json::array();
  for (const PrefabEntry& entry : prefabs.entries()) {
    list.push_back({{"index", entry.index},
                    {"name", entry.name},
                    {"kind", nameOf(entry.kind())},
                    {"family", entry.family},
                    {"title", entry.title},
                    {"group", entry.group},
                    {"model", entry.model},
                    {"price", entry.price}});
  }
  fmt::print("{}\n", list.dump());
  return 0;
}

// Puts INDEX ahead of the command's own arguments, so for the sheet it comes before OUT. The
// arguments point into casting, which must therefore outlive them; both callers pass a member of
// the struct that their lambda owns.
std::vector<Argument> castingArguments(Casting& casting, std::initializer_list<Argument> further) {
  std::vector<Argument> arguments{{"INDEX", &casting.index, "The unit's template index"},
                                  {"--scale", &casting.scale, "Its size"},
                                  {"--seed", &casting.seed, "The same seed gives the same run"}};
  arguments.insert(arguments.end(), further);
  return arguments;
}

}  // namespace

Command listCommand() {
  return {"list", "Prints every template", {}, listTemplates};
}

Command auditionCommand() {
  struct Options {
    Casting casting;
    std::string only;
  };
  const auto options = std::make_shared<Options>();
  return {"audition", "Has a unit stand, walk, run, get up, kill the dummy and die; fails unless it can",
          castingArguments(options->casting, {{"--only", &options->only, "The one trial to hold"}}), [options] {
            // The verdict is the audition's own passed(), and the result is printed whether or not
            // it passed.
            const Audition result = audition(options->casting, options->only);
            fmt::print("{}\n", result.toJson());
            return result.passed() ? 0 : 1;
          }};
}

Command sheetCommand() {
  struct Options {
    Casting casting;
    SheetOptions sheet;
    std::string out;
  };
  const auto options = std::make_shared<Options>();
  // A shorthand for filling the argument list. The lambda captures options and not this reference,
  // which keeps the struct alive for the pointers taken through it.
  SheetOptions& sheet = options->sheet;
  return {
      "sheet", "Draws film strips of a unit walking, running, attacking, getting up and dying",
      castingArguments(options->casting,
                       {{"OUT", &options->out, "The picture to write"},
                        {"--only", &sheet.only, "Fills the sheet with one strip, such as walk, attack, getUp or land"},
                        {"--every", &sheet.every, "Seconds between pictures"},
                        {"--against", &sheet.opponent, "The index of a unit to attack in place of the dummy"},
                        {"--from", &sheet.from, "Seconds to let pass before the first picture"},
                        {"--killed", &sheet.killed, "Kills the unit as the filming begins, before --from"},
                        {"--mount", &sheet.mount, "Films the unit's mount, such as the hussar's horse"},
                        {"--move", &sheet.move,
                         "A demon's attack (0 to 9) or a hill giant's (punches 1 to 10, 11 the grab, 12 the leap) by "
                         "its number, played in place of its draw"},
                        {"--yaw", &sheet.viewpoint.yaw, "Degrees: -90 is from its right, 180 from the front"},
                        {"--pitch", &sheet.viewpoint.pitch, "Degrees by which the camera looks down"}}),
      [options] {
        // Only faults raised while drawing and saving count against the sheet: a count that goes
        // from 2 to 5 reports 3. The picture is saved before the verdict, so a run that fails for
        // its faults still leaves one to look at.
        const int faultsBefore = faultCount();
        savePicture(options->out, drawSheet(options->casting, options->sheet));
        const int faults = faultCount() - faultsBefore;
        fmt::print("{}\n", nlohmann::ordered_json{{"picture", options->out}, {"faults", faults}}.dump());
        return faults == 0 ? 0 : 1;
      }};
}

Command worthCommand() {
  const auto options = std::make_shared<WorthOptions>();
  // Held apart from the worth options, so the lambda must capture it as well; otherwise the
  // pointer given to --threads would dangle once this function returns.
  const auto threads = std::make_shared<int>(0);
  return {"worth",
          "Finds how many legionnaires a unit beats on half of the seeds, and sets their price against its own",
          {{"INDEX", &options->index, "The unit's template index; one cheaper than a squad fights as a group"},
           {"--seeds", &options->seeds, "Battles for each count of legionnaires, on seeds from the first"},
           {"--first-seed", &options->firstSeed, "The first of those seeds"},
           {"--seconds", &options->seconds, "The longest that each battle may last; undecided is not won"},
           {"--threads", threads.get(), "For the physics; 0 for all the cores. The worth is the same on any number"}},
          [options, threads] {
            // Read here and not while the command is built, when it would still be 0, and applied
            // before the first battle is measured.
            setPhysicsThreads(*threads);
            const Worth worth = measureWorth(*options);
            fmt::print("{}\n", worth.toJson());
            // Only faults fail the command. A poor worth is a result like any other and still
            // returns 0.
            return worth.faults == 0 ? 0 : 1;
          }};
}

}  // namespace tussle::lab
