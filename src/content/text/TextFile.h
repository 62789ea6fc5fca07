#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/text/Statement.h"

// The one syntax of every text asset (docs/content.md):
//
//     // A comment runs to the end of the line.
//     extend trex                      // first, if at all: the parent's statements, marked as inherited
//     include gear/helmet              // the statements of gear/helmet.txt, in place
//     keyword word 1.5 "two words" key=1,2,3 label="say \"hi\"\n" flag
//
// A line that ends in a backslash goes on in the next. Included names start at the folder of the file that names them.

namespace tussle {

/// The statements of a file, with `include` and `extend` resolved. Throws ContentError.
std::vector<Statement> readStatements(const std::filesystem::path& file);

/// The same for text in memory, as if it stood in `file`.
std::vector<Statement> parseStatements(std::string_view text, const std::filesystem::path& file = "text");

/// Hands each statement to `read`, then checks that all of its words were used.
void forEachStatement(std::vector<Statement> statements, const std::function<void(Statement&)>& read);

/// `folder/name.txt`. Throws ContentError for a name that is not letters, digits, `-` and `_` with `/` between.
std::filesystem::path textFilePath(const std::filesystem::path& folder, std::string_view name);

/// The sorted names of the text files in `folder` and below it ("trex", "props/spear"). Folders called `common` hold
/// fragments for inclusion, and are left out.
std::vector<std::string> textFileNames(const std::filesystem::path& folder);

}  // namespace tussle
