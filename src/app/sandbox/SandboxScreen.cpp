/*
 * Builds the frame of the sandbox and the pieces its screens share: pull-down menus, messages,
 * questions and lines of forms. The constructor creates the layers once, and the other functions
 * add children to them and return references for the caller to refine. Handlers capture the panels
 * themselves and not the small structs that refer to them, so a `PullDown` or `SandboxScreen` may
 * go out of scope after building.
 */
#include "app/sandbox/SandboxScreen.h"

#include "sandbox/hud/EditorButtons.h"
#include "sandbox/hud/SandboxOpening.h"
#include "sandbox/shop/Shop.h"

namespace tussle {
namespace {

constexpr float kMenuItemHeight = 52;

Panel& addHintBubble(Panel& screen) {
  Panel& bubble = screen.panel("hint", Backing::Glass).padding(12, 6).anchor(Anchor::TopLeft).hidden();
  bubble.pointerRole = PointerRole::None;
  bubble.label({}, theme::kCaption).textSize(18);
  return bubble;
}

}  // namespace

Button& PullDown::openFrom(Button& button) const {
  // Binds to the cover panel rather than to this struct, which is often a local copy.
  return button.onClick([&menu = cover] { menu.show(); });
}

Button& PullDown::addItem(std::string name, const Text& caption, std::string icon, std::function<void()> action) const {
  Button& item = card.button(std::move(name), caption, std::move(icon)).tone(Tone::Slate).height(kMenuItemHeight);
  item.justify(Align::Start).gap(14).caption().textSize(21).textAlign(Align::Start);
  item.layout.padding.topLeft.x = 14;
  // The menu closes in the click handler before the action runs, so a pop-up opened by the action
  // does not come up under an open menu. An empty action leaves the item bare, for callers that
  // attach their own component.
  return action ? item.onClick([&menu = cover] { menu.hide(); }).onPress(std::move(action)) : item;
}

Button& PullDown::addItem(std::string name, const Text& caption, std::string icon, PopUp& popUp) const {
  return addItem(std::move(name), caption, std::move(icon), [&popUp] { popUp.show(); });
}

// Members are initialised in the order of their declaration, and each layer needs its parent
// first: the screen, then the editor, then its four edges. Hiding the editor thus hides all four.
// The battle layer starts hidden, as the scene opens in the editor.
SandboxScreen::SandboxScreen(Scene& scene, const Sandbox& parts)
    : sandbox(parts),
      screen(Canvas::of(scene).screen()),
      battle(screen.stack("battle").hidden()),
      editor(screen.stack("editor")),
      top(editor.stack("top")),
      left(editor.stack("left")),
      right(editor.stack("right")),
      bottom(editor.stack("bottom")),
      hintBubble(addHintBubble(screen)),
      curtain(addCurtain(screen)),
      shop(Shop::addTo(screen)) {
  // Added here because `hideInCampaign` looks this component up, and tools are registered with it
  // as soon as the frame exists.
  screen.add<SandboxOpening>(sandbox.campaign, curtain);
}

// Hides nothing yet; it puts the tool on the list that the opening component keeps.
void SandboxScreen::hideInCampaign(Widget& tool) const {
  screen.object().get<SandboxOpening>().hiddenInCampaign.emplace_back(tool.object());
}

Button& SandboxScreen::hinted(Button& button, const Text& hint) const {
  button.add<HooverPopUp>(hintBubble, hint);
  return button;
}

PullDown SandboxScreen::addPullDown(std::string name, Anchor corner, Vec2 margin) const {
  Panel& cover = screen.child<Panel>(std::move(name), Level::Menu).hidden();
  // The cover takes the presses that miss the card, so they close the menu instead of reaching
  // what lies behind it. The transition opens nothing and hides the cover, and the card goes with
  // it as its child.
  cover.pointerRole = PointerRole::Solid;
  cover.add<TransitionButton>(nullptr, cover.object());
  return {cover, cover.panel().padding(12).gap(5).minWidth(260).anchor(corner, margin).poppingIn()};
}

PopUp& SandboxScreen::addMessage(std::string name, const Text& title, std::string icon, const Text& message) const {
  PopUp& popUp = screen.popUp(std::move(name), title).cardWidth(620);
  Panel& line = popUp.body().row().gap(20).padding(6, 8);
  line.icon(std::move(icon), 68);
  line.label(message).named("message").textSize(23).textAlign(Align::Start).grow();
  return popUp;
}

PopUp& SandboxScreen::addNotice(std::string name, const Text& title, std::string icon, const Text& message) const {
  PopUp& popUp = addMessage(std::move(name), title, std::move(icon), message);
  popUp.dismissButton("ok", "common.ok").tone(Tone::Green).minWidth(180);
  return popUp;
}

std::pair<PopUp&, Label&> SandboxScreen::addDeleteQuestion(std::string name, const Text& title, const Text& message,
                                                           std::function<void()> confirm) const {
  PopUp& question = addMessage(std::move(name), title, "trash", message).tone(Tone::Red);
  // Starts empty. The caller writes the file's name into it before showing the question.
  Label& doomed = question.body().panel({}, Backing::Well).label({}, theme::kFigure);
  question.dismissButton("cancel", "common.cancel");
  // Unlike "cancel" this is no dismissal: it runs `confirm`, and closing the question is left to
  // that.
  question.footer().button("ok", "common.delete").tone(Tone::Red).onClick(std::move(confirm));
  return {question, doomed};
}

// A plain button, which leaves closing to the caller or to `confirm`. The version below uses a
// dismissal instead and closes by itself.
Button& addOkButton(PopUp& popUp, std::function<void()> confirm) {
  return popUp.footer().button("ok", "common.ok").tone(Tone::Green).minWidth(180).onClick(std::move(confirm));
}

Button& addOkButton(PopUp& popUp) {
  return popUp.dismissButton("ok", "common.ok").tone(Tone::Green).minWidth(180);
}

Panel& addEmptyNote(Widget& well, std::string name, std::string icon, const Text& text) {
  Panel& note = well.column(std::move(name)).align(Align::Centre).justify(Align::Centre);
  note.icon(std::move(icon), 80).color(theme::kSoft);
  note.label(text).maxWidth(620);
  return note;
}

// The width is a default: the field is returned, so a caller can set another, as the budget limits
// do with 240.
TextField& addNumberField(Widget& form, std::string name, const Text& caption, TextFilter filter) {
  return form.entry(caption).field(std::move(name)).filter(filter).width(150);
}

Label& addFigure(Widget& parent, std::string name, std::string icon, const TextStyle& style) {
  Panel& line = parent.row().gap(6).justify(Align::Centre);
  // Two units larger than the text beside it, so the icon scales along with the style.
  line.icon(std::move(icon), style.size + 2);
  return line.label({}, style).named(std::move(name));
}

}  // namespace tussle
