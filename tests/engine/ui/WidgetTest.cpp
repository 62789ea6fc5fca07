/*
 * Drives the interface as a player would, with pointers, keys, typed text and changes of window
 * size, and checks what the widgets report. Each test builds its widgets on the fixture's screen,
 * sends input through UiDriver or posts it to Input, and lets frames run before it looks. Recorder
 * shows which events reach an object and in what order. The later tests ask layoutFaults() for
 * text that is cut and controls that are covered, across languages and window shapes.
 */
#include "engine/render/Camera.h"
#include "support/ui/UiDriver.h"

namespace tussle {
namespace {

using Action = PointerInput::Action;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down the pointer events that reach its object.
struct Recorder final : PointerHandler {
  void onPointerDown(const PointerEvent&) override { events += "down "; }
  void onDrag(const PointerEvent&) override { events += "drag "; }
  void onPointerUp(const PointerEvent&) override { events += "up "; }
  void onPointerEnter(const PointerEvent&) override { events += "enter "; }
  void onPointerExit(const PointerEvent&) override { events += "exit "; }

  std::string events;
};

struct Widgets : testing::Test {
  // The order of the three matters: the driver is built on the scene and the screen is looked up
  // in it, and they are destroyed in reverse.
  Scene scene;
  UiDriver ui{scene};
  Panel& screen = Canvas::of(scene).screen();
};

TEST_F(Widgets, TheTopOneTakesAPressAndKeepsItsDragAndRelease) {
  // Fills the place of the game world behind the interface, so it shows what gets past the button.
  const Recorder& world = screen.surface("world").add<Recorder>();
  Button& button = screen.button("ok", "common.ok").anchor(Anchor::Centre);
  // Two handlers on one object, to show that an event goes to each of them and not just to the
  // first.
  const Recorder& first = button.add<Recorder>();
  const Recorder& second = button.add<Recorder>();

  ui.point(Action::Down, ui.reach("ok"));
  // The pointer leaves the button with the press still held. The button hears the exit and goes on
  // getting the drag and the release, while the surface now under the pointer hears it enter but
  // gets no press.
  ui.point(Action::Move, {5, 5});
  EXPECT_TRUE(Input::isPointerOverInterface());
  ui.point(Action::Up, {5, 5});

  EXPECT_EQ(first.events, "enter down exit drag up ");
  EXPECT_EQ(second.events, first.events);
  EXPECT_EQ(world.events, "enter exit ");
  // A new press at the same point starts on the world, so the interface no longer claims it. What
  // counts is where the press began.
  ui.point(Action::Down, {5, 5});
  EXPECT_FALSE(Input::isPointerOverInterface());
}

TEST_F(Widgets, APressThatHidesItsButtonStillCountsAsOverTheInterface) {
  Button& button = screen.button("ok", "common.ok").anchor(Anchor::Centre);
  // The recorder is added after the handler that hides the button, and must still hear the press.
  const Recorder& later = button.onPress([&] { button.hide(); }).add<Recorder>();
  ui.press("ok");
  // By the frame of the release the button is already hidden, but the press began on it, so the
  // world behind must not take the release for its own.
  EXPECT_TRUE(Input::wasReleased(InputKey::Primary));
  EXPECT_TRUE(Input::isPointerOverInterface());
  EXPECT_THAT(later.events, HasSubstr("down"));
}

TEST_F(Widgets, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  // Both events wait in the queue before a frame runs. Handled together, the press would be over
  // before any code could see it, so the release is held back for the next frame.
  for (const Action action : {Action::Down, Action::Up}) Input::post(PointerInput{action, {9, 9}});
  ui.runFrames();
  EXPECT_TRUE(Input::wasPressed(InputKey::Primary));
  ui.runFrames();
  EXPECT_TRUE(Input::wasReleased(InputKey::Primary));
  // An ended touch stays listed for the frame of its release and is gone in the one after.
  EXPECT_EQ(Input::touches().front().phase, TouchPhase::Ended);
  ui.runFrames();
  EXPECT_THAT(Input::touches(), IsEmpty());
}

TEST_F(Widgets, DeactivatedButtonsAndThoseUnderAPopUpHearNothing) {
  int presses = 0;
  Button& button = screen.button("go", "common.ok").anchor(Anchor::TopLeft).onPress([&] { ++presses; });
  PopUp& lower = screen.popUp("lower", "common.problem").closable();
  PopUp& upper = screen.popUp("upper", "common.problem").closable();
  // Taken as a point before anything covers the button, so the later taps land on the same spot
  // whatever lies above it.
  const Vec2 place = ui.reach("go");

  // Shown in the reverse of the order they were made in, so the one made first is opened last, and
  // is closed first.
  upper.show();
  lower.show();
  ui.tap(place);
  ui.press("lower/close");
  ui.press("upper/close");
  button.animator().play(Button::kDeactivated);
  ui.tap(place);
  // Covers two taps: one while the pop-ups were open, and one after they closed with the button in
  // its deactivated state. That state alone has to stop presses, and kInit undoes it.
  EXPECT_EQ(presses, 0);

  button.animator().play(Button::kInit);
  ui.tap(place);
  EXPECT_EQ(presses, 1);
}

TEST_F(Widgets, EscapeClosesAPopUpByItsCancelOrElseByAButtonThatOnlyClosesIt) {
  int cancels = 0;
  PopUp& question = screen.popUp("question", "common.problem").closable();
  // This pop-up has a close cross and a cancel button. Escape must go through the cancel button,
  // so that its handler runs.
  question.dismissButton("cancel", "common.cancel").onPress([&] { ++cancels; });
  question.footer().button("ok", "common.ok");
  PopUp& notice = screen.popUp("notice", "common.problem");
  notice.dismissButton("ok", "common.ok");
  PopUp& form = screen.popUp("form", "common.problem");
  form.footer().button("ok", "common.ok");

  // The question is shown last, so Escape reaches it first, then the notice, then the form.
  for (PopUp* popUp : {&form, &notice, &question}) popUp->show();
  ui.pressKey(InputKey::Escape);
  EXPECT_FALSE(question.isShown());
  EXPECT_EQ(cancels, 1);
  ui.pressKey(InputKey::Escape);
  EXPECT_FALSE(notice.isShown());
  ui.pressKey(InputKey::Escape);
  EXPECT_TRUE(form.isShown()) << "Its only button does more than close it";
}

TEST_F(Widgets, ControlsReportRealChangesOnly) {
  std::vector<std::string> changes;
  Panel& panel = screen.panel().anchor(Anchor::Centre);
  Toggle& toggle = panel.toggle("toggle").onChange([&] { changes.push_back("toggle"); });
  Slider& slider = panel.slider("slider", -1, 1).onChange([&] { changes.push_back("slider"); });
  DropDown& choice =
      panel.dropDown("choice", {"common.yes", "common.no"}).onChange([&] { changes.push_back("choice"); });

  // Three settings that change nothing: the toggle is already off, the slider is silently put at
  // its upper end where 7 is clamped to the same 1, and the choice is already at entry 0.
  toggle.setValue(false);
  slider.setValueSilently(1).setValue(7);
  ui.choose("choice", 0);
  EXPECT_THAT(changes, IsEmpty());

  ui.press("toggle");
  ui.slide("slider", 0.25f);
  ui.choose("choice", 1);
  EXPECT_THAT(changes, ElementsAre("toggle", "slider", "choice"));
  EXPECT_TRUE(toggle.isOn());
  // A quarter of the way along a range from -1 to 1 is -1 + 0.25 * 2 = -0.5.
  EXPECT_NEAR(slider.value(), -0.5f, 1e-4f);
  EXPECT_EQ(choice.value(), 1);
  EXPECT_EQ(ui.textOf("choice"), "No");
}

TEST_F(Widgets, FieldsFilterWhatIsTyped) {
  TextField& field = screen.field("field").maxLength(6).anchor(Anchor::Centre);
  // The limit of 6 counts characters, not bytes: without the tab, four Cyrillic letters and two
  // Japanese ones fill it and the last is dropped. A whole number keeps a minus only at its start.
  // For a decimal the comma becomes the point, so the second separator is dropped and "1,5.2e"
  // gives 1.52.
  const std::tuple<TextFilter, std::string, std::string> cases[] = {
      {TextFilter::Any, "Ящер\t竜の巣", "Ящер竜の"},
      {TextFilter::Integer, "-1a2.-3", "-123"},
      {TextFilter::Decimal, "1,5.2e", "1.52"},
  };
  for (const auto& [filter, typed, kept] : cases) {
    field.filter(filter);
    ui.type("field", typed);
    EXPECT_EQ(field.text(), kept);
  }
}

TEST_F(Widgets, AnEditTakesTheKeysAndEndsBeforeThePressThatLeavesIt) {
  std::vector<std::string> heard;
  Panel& panel = screen.panel().anchor(Anchor::Centre);
  TextField& field = panel.field("name").setValueSilently("Рекс");
  field.onEndEdit([&] { heard.push_back(field.text()); });
  panel.button("ok", "common.ok").onPress([&] { heard.push_back("ok"); });
  const Joystick& stick = panel.joystick("stick");

  ui.press("name");
  // The cursor goes to the end, then one step back, and Backspace takes the letter before it:
  // "Рекс" becomes "Рес" with the cursor before the last letter.
  for (const InputKey key : {InputKey::End, InputKey::Left, InputKey::Backspace}) ui.pressKey(key);
  // Provisional text is still being composed. The Backspace that follows belongs to the
  // composition and must not delete a letter of the field; the final text then takes the
  // provisional text's place.
  Input::post(TextInput{"りゅう", /*provisional=*/true});
  ui.pressKey(InputKey::Backspace);
  Input::post(TextInput{"竜"});
  // W would push the stick up if the field did not hold the keyboard.
  Input::post(KeyInput{InputKey::W});
  ui.runFrames();
  EXPECT_EQ(stick.vertical(), 0);

  ui.press("ok");
  // The end of the edit is heard before the button's press, so a handler behind "ok" already finds
  // the finished text.
  EXPECT_THAT(heard, ElementsAre("Ре竜с", "ok"));
}

TEST_F(Widgets, OneFingerSteersWhileAnotherPresses) {
  int presses = 0;
  const Joystick& stick = screen.joystick("stick").anchor(Anchor::BottomLeft);
  screen.button("ok", "common.ok").anchor(Anchor::Centre).onPress([&] { ++presses; });
  const Vec2 centre = ui.reach("stick");
  // The finger has an id of its own, so the stick keeps it while ui.press works the button with
  // another pointer.
  Input::post(PointerInput{Action::Down, centre, 1});
  // A pull of 400 goes far past the edge of the stick, whose reading is limited to 1.
  Input::post(PointerInput{Action::Move, centre + Vec2(0, 400), 1});
  ui.press("ok");
  EXPECT_EQ(presses, 1);
  EXPECT_NEAR(stick.vertical(), 1, 1e-4f);

  Input::post(PointerInput{Action::Up, centre, 1});
  Input::post(KeyInput{InputKey::A});
  ui.runFrames();
  // With the finger lifted, the upward pull is gone and the key alone steers: -1 to the left, 0
  // vertically.
  EXPECT_EQ(stick.axes(), Vec2(-1, 0));
}

TEST_F(Widgets, AListScrollsOnADragAndPressesOnATap) {
  std::vector<int> pressed;
  ScrollList& list = screen.list("list").size(300, 200).anchor(Anchor::Centre);
  for (int i = 0; i < 20; ++i) {
    // The number is captured by value, since the loop variable is gone by the time a button is
    // pressed.
    list.button(std::to_string(i), "common.ok").onPress([&, i] { pressed.push_back(i); });
  }
  const Vec2 second = ui.reach("1");
  // The drag begins on button 1. Had it counted as a press, 1 would stand before 19 in the list
  // below.
  ui.drag(second, second + Vec2(0, 90));
  EXPECT_GT(list.scroll(), 60);
  // Gives the list time to come to rest, so that the next tap does not meet a moving button.
  ui.wait(2);
  ui.press("19");
  EXPECT_THAT(pressed, ElementsAre(19));
}

TEST_F(Widgets, TextWrapsThenShrinksAndIsReportedWhenEvenThatFails) {
  Panel& column = screen.column().width(300).anchor(Anchor::Centre);
  const Label& wrapped = column.label("campaign.unsavedProgress");
  Button& button = column.button("long", "campaign.unreadableMap");
  // Languages are numbered from 1, so the last number is included.
  for (int language = 1; language <= kLanguageCount; ++language) {
    Texts::setLanguage(language);
    EXPECT_THAT(ui.layoutFaults(), IsEmpty()) << language;
    // More than twice the text size in height shows that the text has wrapped and was not just
    // shrunk onto one line.
    EXPECT_GT(wrapped.rect().height(), 2 * theme::kBody.size) << language;
  }
  // Too small for the text at any size it may shrink to, so two faults are expected: the button's
  // size and the cut text.
  button.size(90, 30);
  EXPECT_THAT(ui.layoutFaults(), ElementsAre(HasSubstr("too small"), HasSubstr("is cut")));
}

TEST_F(Widgets, ANameTypedWithoutSpacesIsBrokenWhereShrinkingCannotFitIt) {
  // As a map's name in a slot of the list.
  const Label& name = screen.label(verbatim(std::string(40, 'W'))).size(190, 60).anchor(Anchor::Centre);
  EXPECT_THAT(ui.layoutFaults(), IsEmpty());
  EXPECT_FALSE(name.isCut());
}

TEST_F(Widgets, APanelOverAControlBesideItAndACutPlaceholderAreReported) {
  Panel& bar = screen.row("bar").anchor(Anchor::TopLeft);
  bar.iconButton("bin", "trash");
  // Set 40 to the right and 14 down from the corner where the bar starts, so it covers part of the
  // icon button there.
  screen.panel("board", Backing::Glass).size(200, 56).anchor(Anchor::TopLeft, {40, 14});
  screen.field("limit").width(120).placeholder("campaign.unsavedProgress").anchor(Anchor::Centre);
  EXPECT_THAT(ui.layoutFaults(),
              ElementsAre(HasSubstr("board lies over screen/bar/bin"), HasSubstr("placeholder cut")));
}

TEST_F(Widgets, ANarrowFormFollowsTheWindowAcrossTheCanvasesLeastWidth) {
  Panel& row = screen.row("row").anchor(Anchor::Top);
  std::vector<bool> forms;
  // Runs once for the form at the start and afterwards only when the form changes, so the list of
  // calls is a history of changes.
  row.add<NarrowForm>([&](bool isNarrow) {
    forms.push_back(isNarrow);
    row.flow(isNarrow ? Flow::Column : Flow::Row);
  });
  row.iconButton("one", "undo");
  row.iconButton("two", "redo");
  // 1280 is wide and 800 narrow. 1024 stays narrow and adds no entry, 2560 is wide again, and 1176
  // stays wide: three entries for five sizes.
  for (const auto& [width, height] : {std::pair{1280, 720}, {800, 600}, {1024, 768}, {2560, 1080}, {1176, 664}}) {
    ui.setWindowSize(width, height);
  }
  EXPECT_THAT(forms, ElementsAre(false, true, false));
  EXPECT_GT(ui.find("two").rect().min.x, ui.find("one").rect().max.x);

  ui.setWindowSize(800, 600);
  // While hidden, the row hears nothing of the wide 1280 window. When it is shown again it must
  // agree with the narrow 1024 one, and since it was narrow before, no entry is added.
  row.hide();
  ui.setWindowSize(1280, 720);
  ui.setWindowSize(1024, 768);
  row.show();
  ui.runFrames();
  EXPECT_THAT(forms, ElementsAre(false, true, false, true));
  EXPECT_GT(ui.find("two").rect().min.y, ui.find("one").rect().max.y);
}

// Puts the kinds of widget together on one screen and in one pop-up, then goes through the window
// shapes. Some buttons are set to their selected and deactivated states first, so those looks are
// measured too.
TEST_F(Widgets, AllOfThemFitEveryShapeOfWindow) {
  screen.wash(Color::hex(0x8fc3ee), Color::hex(0x6fae3f));
  screen.joystick("stick").anchor(Anchor::BottomLeft);
  Panel& tools = screen.panel("tools", Backing::Glass).flow(Flow::Row).anchor(Anchor::TopLeft);
  for (const char* icon : {"menu", "undo", "redo", "trash"}) tools.iconButton(icon, icon);
  ui.find<Button>("trash").animator().play(Button::kSelected);
  ui.find<Button>("redo").animator().play(Button::kDeactivated);
  screen.button("start", "menu.sandbox", "play").tone(Tone::Green).anchor(Anchor::BottomRight);
  ui.screenshot("widgets-screen");

  PopUp& popUp = screen.popUp("popUp", "menu.settings").closable();
  ScrollList& list = popUp.body().list("list");
  list.entry("settings.gore").toggle("toggle").setValue(true);
  list.entry("settings.globalVolume").slider("slider", -1, 1);
  list.entry("settings.language").dropDown("choice", {"common.yes", "common.no", "common.next"});
  list.entry("settings.panningSpeed").field("field").setText("1000");
  list.entry("settings.resolution").pager("pager").info().setText(verbatim("1/3"));
  list.progressBar("bar").fill().setLocalScale({0.6f, 1, 1});
  for (int i = 0; i < 6; ++i) list.panel({}, Backing::Well).label("campaign.unsavedProgress", theme::kNote);
  popUp.dismissButton("cancel", "common.cancel");
  popUp.footer().button("ok", "common.ok", "check").tone(Tone::Green);
  popUp.show();

  std::vector<glm::ivec2> windows(kLayoutWindows.begin(), kLayoutWindows.end());
  // Adds a very large window to the usual ones.
  windows.emplace_back(3840, 2160);
  for (const glm::ivec2& window : windows) {
    ui.setWindowSize(window);
    EXPECT_THAT(ui.layoutFaults(), IsEmpty()) << nameOfWindow(window);
    // The press also shows that the toggle can still be reached in this window.
    ui.press("toggle");
  }
  // Pressed once in each window, from on.
  EXPECT_EQ(ui.find<Toggle>("toggle").isOn(), windows.size() % 2 == 0);
  ui.press("choice");
  ui.screenshot("widgets-popup");
}

}  // namespace
}  // namespace tussle
