/*
 * Builds a pop-up on the current scene's screen and attaches its message as a `Notice`, by which
 * later calls recognise it.
 */
#include "shell/menus/Notice.h"

#include "engine/ui/Ui.h"

namespace tussle {
namespace {

struct Notice final : Component {
  std::string message;
};

}  // namespace

void showNotice(const Text& message) {
  Panel& screen = Canvas::of(Scene::current()).screen();
  for (const Object* child : screen.object().children()) {
    const Notice* shown = child->find<Notice>();
    // Resolved texts are compared, so two keys that read the same count as one message. A hidden
    // notice does not block a new one.
    if (shown && child->isActive() && shown->message == message.resolve()) return;
  }
  PopUp& popUp = screen.popUp("notice", "common.problem").tone(Tone::Red).cardWidth(640);
  popUp.add<Notice>().message = message.resolve();
  Panel& line = popUp.body().row().gap(18);
  line.icon("warning", 64);
  line.label(message).textAlign(Align::Start).grow();
  popUp.dismissButton("ok", "common.ok").tone(Tone::Blue).onPress([&popUp] { destroy(popUp.object()); });
  popUp.show();
}

}  // namespace tussle
