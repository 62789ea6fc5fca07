/*
 * Looks at the sandbox's screens in every language and window shape and reports text or widgets
 * that do not fit. Each screen is brought up directly through its widget instead of by playing up
 * to it. A second test checks that the palette and the translations cover the prefabs.
 */
#include "app/sandbox/PlayedSandbox.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/palette/Catalogue.h"
#include "sandbox/palette/Palette.h"
#include "shell/settings/GameSettings.h"

namespace tussle {
namespace {

/// A language, and a window.
using LayoutCase = std::tuple<int, glm::ivec2>;

std::string nameOfCase(const LayoutCase& layout) {
  // Languages count from 1 and the tags from 0, so language 1 takes the first tag.
  return fmt::format("{}_{}", kLanguageTags[std::get<0>(layout) - 1], nameOfWindow(std::get<1>(layout)));
}

class SandboxLayout : public PlayedSandbox, public testing::WithParamInterface<LayoutCase> {
protected:
  void expectFit(const std::string& name) {
    // The picture is taken before the check, so a failing layout leaves one to look at.
    ui->screenshot(fmt::format("sandbox-{}-{}", nameOfCase(GetParam()), name));
    EXPECT_THAT(ui->layoutFaults(), testing::IsEmpty()) << name;
  }
};

TEST_P(SandboxLayout, EveryPopUpMenuAndGroupFits) {
  launchIntoMenu();
  GameSettings::setLanguage(std::get<0>(GetParam()));
  enterSandbox();
  ui->setWindowSize(std::get<1>(GetParam()));
  // A long name puts the list of maps to the test.
  SandBoxMapPersister::saveMap(SandBoxMap("A map with rather a long name, forty long"));

  auto& palette = part<Palette>();
  for (std::size_t group = 0; group < palette.groups.size(); ++group) {
    palette.showGroup(group);
    expectFit(std::string(palette.groups[group].kind.name));
  }
  palette.showGroup(0);

  for (Widget* widget : Canvas::of(Scene::current()).screen().object().findAllInChildren<Widget>()) {
    // A widget without a parent that is hidden at the start is a pop-up or menu of its own. It is
    // hidden again after its check so that it does not cover the next.
    const bool coversScreen = !widget->parent() && !widget->isShown();
    if (!coversScreen) continue;
    widget->show();
    expectFit(widget->object().name);
    widget->hide();
  }

  ui->find("editor").hide();
  // Shows the battle's controls without starting a battle, so no armies are needed.
  Scene::current().root().findDescendant("battle")->setActive(true);
  expectFit("battle");
}

INSTANTIATE_TEST_SUITE_P(, SandboxLayout,
                         testing::Combine(testing::Range(1, kLanguageCount + 1), testing::ValuesIn(kLayoutWindows)),
                         [](const auto& test) { return nameOfCase(test.param); });

using SandboxPalette = PlayedSandbox;

TEST_F(SandboxPalette, OffersEveryTemplateThatHasALookUnderATranslatedName) {
  enterSandbox();
  Texts::setLanguage(static_cast<int>(Language::Korean));
  const Object& screen = Canvas::of(Scene::current()).screen().object();
  for (const PrefabEntry& entry : part<PrefabsManager>().entries()) {
    // Compares two truths, so it fails both when a prefab is missing from the screen and when a
    // filler appears there.
    EXPECT_EQ(screen.findDescendant(entry.name) != nullptr, !entry.name.starts_with("filler")) << entry.name;
    if (entry.name.starts_with("filler")) continue;
    // A title that comes back unchanged in Korean has no translation.
    EXPECT_NE(titleOf(entry).resolve(), entry.title) << "It has no text in assets/texts";
  }
}

}  // namespace
}  // namespace tussle
