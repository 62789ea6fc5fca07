/*
 * Passes a stored file through rewriteStoredFile and writes out the result.
 */
#include <memory>

#include "creations/templates/StoredFile.h"
#include "lab/commands/Commands.h"

namespace tussle::lab {

Command resaveCommand() {
  struct Paths {
    std::string in, out;
  };
  const auto paths = std::make_shared<Paths>();
  return {"resave",
          "Reads a map, a template or a progress registry, and writes it again",
          {{"IN", &paths->in, "The file to read"}, {"OUT", &paths->out, "The file to write"}},
          [paths] {
            // Reading and rewriting both finish before writeFile is called, so an exception from
            // either leaves OUT untouched.
            writeFile(paths->out, rewriteStoredFile(readFile(paths->in)));
            return 0;
          }};
}

}  // namespace tussle::lab
