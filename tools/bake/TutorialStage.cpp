/*
 * Drives the sandbox by posted pointer input and photographs it with marks painted on top. A
 * picture starts with load; press and hover then each run the scene for a moment, so that their
 * effect is there for the next call. ring and hand add widgets to the canvas, where they stay
 * while photograph is called for one language after another. Widgets are looked up by name through
 * find, and a step whose widget is missing is skipped after the fault is logged.
 */
#include "TutorialStage.h"

#include "app/sandbox/SandboxScene.h"
#include "content/text/TextFile.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/paint/Painter.h"
#include "sandbox/maps/MapText.h"

namespace tussle {
namespace {

constexpr float kSettleSeconds = 0.4f;
constexpr Color kMarkColor = Color::hex(0xfff23d);
constexpr float kHandSize = 96;
/// From the middle of the icon to its fingertip, in its own size.
constexpr Vec2 kFingertip{-0.1f, -0.4f};

/// A mark over everything else.
class Mark final : public Widget {
public:
  explicit Mark(std::function<void(Painter&)> paintMark) : paintMark_(std::move(paintMark)) { level_ = Level::Cover; }

private:
  void paint(Painter& painter) override { paintMark_(painter); }

  std::function<void(Painter&)> paintMark_;
};

// Searches depth first and tests a widget before its children, so the outermost of nested
// namesakes wins.
Widget* findShown(Widget& widget, std::string_view name) {
  if (widget.object().name == name) return &widget;
  for (Widget* child : widget.children()) {
    if (Widget* found = findShown(*child, name)) return found;
  }
  return nullptr;
}

Vec2 seenAt(const Vec3& place) {
  return Camera::main()->worldToScreenPoint(place);
}

}  // namespace

TutorialStage::TutorialStage() {
  scene_.populate([this](Scene& scene) { sandbox_.emplace(buildSandboxScene(scene)); });
  wait(kSettleSeconds);
  sandbox_->unitPlacer.edited.call();
}

void TutorialStage::load(std::string_view mapText) {
  sandbox_->mainScript.restoreSavedMap(readMapText(parseStatements(mapText)), true);
  sandbox_->mainScript.saveMapAndHistory();
  if (sandbox_->mainScript.restoreProblems()) logFault("the tutorial's map names something that does not exist");
  wait(kSettleSeconds);
}

Widget* TutorialStage::find(std::string_view name) {
  for (Widget* level : Canvas::of(scene_).levels()) {
    if (Widget* found = findShown(*level, name)) return found;
  }
  logFault("the sandbox shows no \"{}\" for the tutorial", name);
  return nullptr;
}

void TutorialStage::press(std::string_view name) {
  const Widget* widget = find(name);
  if (!widget) return;
  // Both events are posted before the scene runs again, at one position and with one id, so they
  // make a click and not a drag.
  for (const auto action : {PointerInput::Action::Down, PointerInput::Action::Up}) {
    Input::post(PointerInput{action, Canvas::toPosition(widget->rect().centre()), /*id=*/0});
  }
  wait(kSettleSeconds);
}

void TutorialStage::hover(const Vec3& place) {
  Input::post(PointerInput{PointerInput::Action::Move, seenAt(place)});
  wait(kSettleSeconds);
}

void TutorialStage::ring(std::initializer_list<std::string_view> names) {
  std::vector<const Widget*> widgets;
  // All names are looked up before giving up, so each missing one is logged.
  for (const std::string_view name : names) widgets.push_back(find(name));
  if (std::ranges::count(widgets, nullptr) > 0) return;
  // Their places change with the language.
  Canvas::of(scene_).screen().child<Mark>("ring", [widgets](Painter& painter) {
    Rect area = widgets.front()->rect();
    for (const Widget* widget : widgets) {
      area = {glm::min(area.min, widget->rect().min), glm::max(area.max, widget->rect().max)};
    }
    const float radius = widgets.front()->object().find<Joystick>() ? area.width() : 20;
    // The ink goes first and is wider, 11 against 7, so that it edges the golden ring painted over
    // it.
    painter.ring(area.inset(-10), radius + 2, 11, theme::kInk);
    painter.ring(area.inset(-8), radius, 7, kMarkColor);
  });
}

void TutorialStage::hand(const Vec3& place) {
  // The tip is worked out now, with the camera where it stands; a camera moved later does not move
  // the hand.
  Canvas::of(scene_).screen().child<Mark>("hand", [tip = Canvas::toPoint(seenAt(place))](Painter& painter) {
    painter.ring(Rect::around(tip, Vec2(56)), 28, 6, kMarkColor);
    // With the tip at (0, 0), the icon is centred on (9.6, 38.4), and its fingertip, (-9.6, -38.4)
    // from there, lands on the tip.
    painter.icon("hand", Rect::around(tip - kFingertip * kHandSize, Vec2(kHandSize)));
  });
}

Image TutorialStage::photograph(Language language) {
  Texts::setLanguage(static_cast<int>(language));
  // A frame of zero seconds lets the interface take up the new language while the battle stands
  // still, so all languages show the same moment.
  scene_.runFrame(0);
  Overlay overlay;
  Canvas::of(scene_).draw(overlay);
  // It is shown smaller than it is drawn, which smooths its edges.
  return drawPicture(scene_, {.overlay = &overlay, .quality = {.samples = 0, .shadowMapSize = 2048}});
}

}  // namespace tussle
