/*
 * Builds the tutorial pop-up: a page with a picture and words for each name in kTutorialPages, all
 * stacked in one body. The back and next buttons only call MobileTutorial, which turns the pages
 * and reports the new one through pageShown. That callback keeps the footer in step with the page.
 * A page's name leads to its texts and, with the language's tag, to its picture file.
 */
#include "app/menu/Tutorial.h"

#include <fmt/core.h>

#include "app/menu/MenuParts.h"
#include "engine/core/Folders.h"
#include "shell/menus/Localised.h"
#include "shell/prompts/Prompts.h"

namespace tussle {
namespace {

// Both sizes have the shape 16 to 9, so a picture is not distorted when the form changes: 784 × 9
// / 16 = 441 and 480 × 9 / 16 = 270.
constexpr Vec2 kPictureSize{784, 441};
/// On a narrow canvas, which leaves the words no room beside the full size.
constexpr Vec2 kSmallPictureSize{480, 270};

Panel& addPage(Panel& pages, std::size_t index) {
  const std::string name(kTutorialPages[index]);
  Panel& page = pages.row(name).gap(22).align(Align::Centre);
  Panel& frame = page.stack().backing(Backing::Well).padding(0);
  frame.add<NarrowForm>([&frame](bool isNarrow) {
    const Vec2 size = isNarrow ? kSmallPictureSize : kPictureSize;
    frame.size(size.x, size.y);
  });
  // Added before the picture, which is then laid over it in the same stack.
  frame.icon("book", 120);
  auto& picture = frame.picture("picture").framed().add<TextureLanguage>();
  // Language codes count from one and the variants from zero, so code 1 fills variants[0].
  for (int code = 1; code <= kLanguageCount; ++code) {
    picture.variants[code - 1] = tutorialPicturePath(name, *languageOf(code));
  }

  Panel& words = page.column().grow().gap(12).justify(Align::Centre);
  // The index counts from zero and the reader from one: the first page says "1 / 11".
  words.label(verbatim(fmt::format("{} / {}", index + 1, kTutorialPages.size())), theme::kNote)
      .textSize(22)
      .textAlign(Align::Start);
  Label& title = words.label(textKey("tutorial." + name + ".title"), theme::kTitle).color(theme::kGold);
  Label& text = words.label(textKey("tutorial." + name)).maxHeight(300);
  for (Label* label : {&title, &text}) label->textAlign(Align::Start);
  // The narrow column beside a small picture holds the words in smaller type.
  words.add<NarrowForm>([&title, &text](bool isNarrow) {
    title.textSize(isNarrow ? 30 : 38);
    text.textSize(isNarrow ? 24 : 28);
  });
  return page;
}

}  // namespace

std::filesystem::path tutorialPicturePath(std::string_view page, Language language) {
  return dataFolder() / "baked/tutorial" / fmt::format("{}-{}.jpg", page, kLanguageTags[indexOf(language)]);
}

PopUp& addTutorial(Panel& screen) {
  PopUp& popUp = screen.popUp("tutorialPanel", "menu.tutorial").cardWidth(1190).closable();
  auto& script = popUp.add<MobileTutorial>();
  script.tutorial = popUp.object();
  Panel& pages = popUp.body().stack().height(kPictureSize.y);
  // The pages enter the script in the order of kTutorialPages, which is also the order of their
  // numbers.
  for (std::size_t i = 0; i < kTutorialPages.size(); ++i) script.pages.emplace_back(addPage(pages, i).object());
  Button& back = popUp.footer().button("back", "common.back", "left").tone(Tone::Slate).width(260);
  back.onPress([&script] { script.previousPage(); });
  Button& next = popUp.footer().button("next", "common.next", "right").tone(Tone::Green).width(260);
  next.onPress([&script] { script.nextPage(); });
  // Set after the loop, because the number of pages is copied into the callback here. `page`
  // counts from one: page 1 hides the back button, and page 11 turns the next button into one that
  // closes.
  script.pageShown = [&back, &next, pages = std::ssize(script.pages)](int page) {
    back.object().setActive(page > 1);
    const bool isLast = page == pages;
    next.caption().setText(isLast ? "common.close" : "common.next");
    next.symbol().setIcon(isLast ? "check" : "right");
  };
  return popUp;
}

}  // namespace tussle
