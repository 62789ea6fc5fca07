/*
 * Feeds small texts and icons to the content readers through a scratch folder and checks that
 * faults are refused or logged with a fitting complaint.
 */
#include "content/interface/InterfaceContent.h"

#include <fstream>

#include "content/text/ContentError.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

using testing::HasSubstr;

// Leaves out it=, so that each case can omit it, break its placeholder or give it properly.
const std::string kNine = R"(en="{}" de="{}" es="{}" pt="{}" fr="{}" ru="{}" ko="{}" ja="{}" zh="{}")";

std::filesystem::path folderWith(const std::string& text) {
  // Opening the stream empties file.txt, so it holds just the latest text, and the temporary
  // stream is closed before a reader opens the file.
  std::ofstream(scratchFolder() / "file.txt") << text;
  return scratchFolder();
}

TEST(InterfaceContent, AFaultyTextNamesItsLineAndWhatIsWrong) {
  const std::pair<std::string, std::string> cases[] = {
      {"a " + kNine, "file.txt:1: a has no text for it="},
      {"a " + kNine + " it=x", "file.txt:1: it= and en= must both hold {}"},
      {"a " + kNine + " it={}\na " + kNine + " it={}", "file.txt:2: there already is a text a"},
  };
  for (const auto& [text, complaint] : cases) {
    const auto folder = folderWith(text);
    EXPECT_THAT([&] { readTexts(folder); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
  }
}

TEST(InterfaceContent, ACharacterThatNoFontHasIsAFault) {
  // The table is shared state, so the shipped one is kept here and put back once the check has
  // run.
  const Texts::Table shipped = Texts::table();
  Texts::setTable(readTexts(folderWith("a " + kNine + " it=\"{} \U0001F996\"")));
  const CapturedLog log;
  checkText("a");
  Texts::setTable(shipped);
  EXPECT_THAT(log.faults, testing::ElementsAre(HasSubstr("a it=: there is no glyph")));
}

TEST(InterfaceContent, AFaultyIconIsRefused) {
  for (const char* text :
       {"fill O 1 1 1", "icon a\nfill L 1 1", "icon a\nline M 1 1 L 2 2", "icon a\nfill M 1 1 X", "icon a\nicon a"}) {
    EXPECT_THROW(readIcons(folderWith(text)), ContentError) << text;
  }
}

}  // namespace
}  // namespace tussle
