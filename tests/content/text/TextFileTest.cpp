/*
 * Checks how text is split into statements and how their words and options are read, from single
 * lines up to files that include or extend others. A Statement is consumed as it is read: words
 * are taken in order, options by key, and finish complains about what is left. Each statement
 * remembers the file and line it came from, and errors and the inherited mark rest on that.
 */
#include "content/text/TextFile.h"

#include <fstream>

#include "support/TestSupport.h"

namespace tussle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Returns the path so that a call can stand inside readStatements. The stream is a temporary, so
// the text is on disk by then.
std::filesystem::path write(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
  return file;
}

TEST(TextFile, ReadsWordsOptionsQuotesAndContinuedLines) {
  auto statements = parseStatements(
      "\xEF\xBB\xBF// heading\r\n\r\n"
      "body head mass=2.5 .1 -2 3e1 \\\r\n"
      "  hollow c=#ff000080 at=1,2,3  // remark\n"
      R"(say "a=b // \"c\"\n" "7" link="https://x" to=a,b)");
  ASSERT_EQ(statements.size(), 2U);

  Statement& body = statements[0];
  // The flag is taken out from among the words wherever it stands, so it is not in the way of the
  // ones read in order.
  EXPECT_TRUE(body.flag("hollow"));
  EXPECT_EQ(body.next("a bone").text(), "head");
  EXPECT_EQ(body.nextVec3("a centre"), Vec3(0.1f, -2, 30));
  EXPECT_EQ(body.option("mass").number(1), 2.5f);
  // An option that is absent gives the default passed in.
  EXPECT_EQ(body.option("drag").number(1), 1);
  EXPECT_EQ(body.option("c").colour(), Color::hex(0xff0000, 128 / 255.f));
  EXPECT_EQ(body.option("at").vec3(), Vec3(1, 2, 3));
  EXPECT_NO_THROW(body.finish());

  Statement& say = statements[1];
  EXPECT_EQ(say.where().line, 5);
  EXPECT_EQ(say.next("a text").text(), "a=b // \"c\"\n");
  // Quotes make the 7 a text.
  EXPECT_FALSE(say.nextIsNumber());
  EXPECT_EQ(say.option("link").text(), "https://x");
  EXPECT_THAT(say.option("to").words(), ElementsAre("a", "b"));
}

TEST(TextFile, EveryFaultNamesItsLineAndWhatWasExpected) {
  // Does not call finish itself; forEachStatement finds the words and options left over, as the
  // cases with a second number and with ta= show.
  const auto readBall = [](Statement& statement) {
    statement.keywordValue().choice<int>({{"ball", 0}, {"box", 1}});
    statement.next("a radius").positive();
    statement.option("at").vec3(Vec3(0));
    statement.option("c").colour(Color{});
  };
  const std::pair<const char*, const char*> faults[] = {
      {"bal 1", "expected one of ball, box for the keyword, found 'bal'"},
      {"ball", "expected a radius, found the end"},
      {"ball 1x", "expected a number for a radius, found '1x'"},
      {"ball nan", "expected a number"},
      {"ball 0", "above 0"},
      {"ball 1 2", "found '2'"},
      {"ball 1 ta=1", "no option 'ta'"},
      {"ball 1 at=1,2", "expected 3 numbers"},
      {"ball 1 c=#12345", "expected a colour"},
      {"ball 1 c=#111111 c=#222222", "given twice"},
      {"ball 1 c= 1", "expected key=value"},
      {"ball \"1\nball 1\"", "closing quote"},
      {"extend other", "first statement"},
      {"include nothing", "cannot read"},
  };
  for (const auto& [line, message] : faults) {
    const std::string text = std::string("ball 1\n") + line;
    EXPECT_THAT([&] { forEachStatement(parseStatements(text, "a.txt"), readBall); },
                ThrowsMessage<ContentError>(AllOf(testing::StartsWith("a.txt:2: "), HasSubstr(message))));
  }
}

TEST(TextFile, IncludesAndParentsKeepTheirOwnPlaces) {
  const auto folder = scratchFolder();
  write(folder / "common/legs.txt", "\nleg");
  write(folder / "beasts/parent.txt", "include ../common/legs\nhead");
  const auto child = readStatements(write(folder / "child.txt", "extend beasts/parent\ninclude common/legs"));

  // The parent gives leg and head, and the child's own include gives leg again. Both legs come
  // from one file, but only the one that came through the parent is inherited. Each include path
  // is resolved from the folder of the file that holds it.
  ASSERT_EQ(child.size(), 3U);
  EXPECT_THAT(child[0].where().file, testing::EndsWith("common/legs.txt"));
  EXPECT_EQ(child[0].where().line, 2);
  EXPECT_TRUE(child[0].inherited() && child[1].inherited());
  EXPECT_FALSE(child[2].inherited());
  EXPECT_THAT(textFileNames(folder), ElementsAre("beasts/parent", "child"));

  // Closes a circle: child leads to legs, and legs back to child.
  write(folder / "common/legs.txt", "include ../child");
  EXPECT_THAT([&] { readStatements(folder / "child.txt"); }, ThrowsMessage<ContentError>(HasSubstr("includes itself")));
}

TEST(TextFile, ANameCannotLeaveItsFolder) {
  EXPECT_EQ(textFilePath("models", "gear/pilum"), "models/gear/pilum.txt");
  // An empty name, a step upwards and an absolute path are refused before a file is opened.
  for (const char* name : {"", "../secret", "/etc/passwd"}) EXPECT_THROW(textFilePath("models", name), ContentError);
}

}  // namespace
}  // namespace tussle
