#include "app/sandbox/PlayedSandbox.h"
#include "sandbox/maps/SandBoxMapPersister.h"
#include "sandbox/palette/Catalogue.h"
#include "sandbox/palette/Palette.h"
#include "shell/settings/GameSettings.h"

namespace tussle {
namespace {

class SandboxLayout : public PlayedSandbox, public testing::WithParamInterface<int> {
protected:
  void expectFit(const std::string& name) {
    ui->screenshot(fmt::format("sandbox-{}-{}", kLanguageTags[GetParam() - 1], name));
    EXPECT_THAT(ui->layoutFaults(), testing::IsEmpty()) << name;
  }
};

TEST_P(SandboxLayout, EveryPopUpMenuAndGroupFits) {
  launchIntoMenu();
  GameSettings::setLanguage(GetParam());
  enterSandbox();
  SandBoxMapPersister::saveMap(SandBoxMap("A map with rather a long name, forty long"));

  auto& palette = part<Palette>();
  for (std::size_t group = 0; group < palette.groups.size(); ++group) {
    palette.showGroup(group);
    expectFit(std::string(palette.groups[group].kind.name));
  }
  palette.showGroup(0);

  for (Widget* widget : Canvas::of(Scene::current()).screen().object().findAllInChildren<Widget>()) {
    const bool coversScreen = !widget->parent() && !widget->isShown();
    if (!coversScreen) continue;
    widget->show();
    expectFit(widget->object().name);
    widget->hide();
  }

  ui->find("editor").hide();
  Scene::current().root().findDescendant("battle")->setActive(true);
  expectFit("battle");
}

INSTANTIATE_TEST_SUITE_P(, SandboxLayout, testing::Range(1, kLanguageCount + 1),
                         [](const auto& test) { return std::string(kLanguageTags[test.param - 1]); });

using SandboxPalette = PlayedSandbox;

TEST_F(SandboxPalette, OffersEveryTemplateThatHasALookUnderATranslatedName) {
  enterSandbox();
  Texts::setLanguage(static_cast<int>(Language::Korean));
  const Object& screen = Canvas::of(Scene::current()).screen().object();
  for (const PrefabEntry& entry : part<PrefabsManager>().entries()) {
    EXPECT_EQ(screen.findDescendant(entry.name) != nullptr, !entry.name.starts_with("filler")) << entry.name;
    if (entry.name.starts_with("filler")) continue;
    EXPECT_NE(titleOf(entry).resolve(), entry.title) << "It has no text in assets/texts";
  }
}

}  // namespace
}  // namespace tussle
