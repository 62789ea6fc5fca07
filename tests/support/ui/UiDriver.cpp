/*
 * Drives the interface as a player would: it finds shown widgets by name, posts pointer, wheel,
 * key and text input, and runs frames so that the input takes effect. The higher actions rest on
 * reach(), which scrolls a widget into view and throws if something covers it. A second part
 * inspects the layout of all shown widgets and reports cut texts, small targets, overlaps and
 * widgets outside their place.
 */
#include "support/ui/UiDriver.h"

#include <cstdlib>
#include <stdexcept>

#include "content/interface/InterfaceContent.h"
#include "engine/render/Camera.h"
#include "engine/storage/Pictures.h"

namespace tussle {
namespace {

using Action = PointerInput::Action;

// Slack for sizes and edges that miss each other by a fraction when positions are rounded.
constexpr float kRounding = 0.6f;

Canvas& canvas() {
  return Canvas::of(Scene::current());
}

// Lists a widget before its children and these in their order. findOverlaps relies on it when it
// takes the later of two as the upper one.
void collect(Widget& widget, std::vector<Widget*>& all) {
  all.push_back(&widget);
  for (Widget* child : widget.children()) collect(*child, all);
}

std::vector<Widget*> shownIn(const std::vector<Widget*>& tops) {
  std::vector<Widget*> all;
  for (Widget* top : tops) collect(*top, all);
  return all;
}

// A name may carry ancestors: "options/option2" fits an object option2 with an object options
// anywhere above it, not just as its parent. The search goes on upwards if a nearer match does not
// lead to the whole path.
bool hasName(const Object& object, std::string_view name) {
  const std::size_t slash = name.rfind('/');
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
  if (object.name != name.substr(slash + 1)) return false;
  if (slash == name.npos) return true;
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (hasName(*above, name.substr(0, slash))) return true;
  }
  return false;
}

// Gives the nearest list above the widget that has something to scroll; a list whose content fits
// is passed over. The widget itself is not considered.
ScrollList* listAround(const Widget& widget) {
  for (const Widget* above = widget.parent(); above; above = above->parent()) {
    auto* list = above->object().find<ScrollList>();
    if (list && list->canScroll()) return list;
  }
  return nullptr;
}

bool holds(const Rect& outer, const Rect& inner) {
  const Rect roomy = outer.inset(-kRounding);
  return roomy.contains(inner.min) && roomy.contains(inner.max);
}

// Depends on the order of the roles: those from Control upwards can be operated, and Solid ranks
// lower.
bool isControl(const Widget& widget) {
  return widget.pointerRole >= PointerRole::Control;
}

/// A thumb's width in window pixels: less only on a window smaller than the canvas's least size.
float leastTargetPixels() {
  const bool isSmall = glm::any(glm::lessThan(screenSize(), Canvas::kLeastSize));
  return isSmall ? theme::kLeastTouchPixels : theme::kTouchSize;
}

// Returns the first fault found, or an empty text. The order decides which one is reported when a
// widget has several.
std::string faultOf(const Widget& widget) {
  const Rect& rect = widget.rect();
  const auto* label = widget.object().find<Label>();
  if (label && label->isCut()) return "is cut";
  const auto* field = widget.object().find<TextField>();
  if (field && field->isPlaceholderCut()) return "has its placeholder cut";
  const Vec2 target = widget.targetSize() * Canvas::pixelsPerPoint();
  const float least = leastTargetPixels();
  // The smaller side counts. With a least size of 40, a target 39.5 high passes and one 39.3 high
  // does not.
  if (isControl(widget) && std::min(target.x, target.y) < least - kRounding)
    return fmt::format("is too small: {:.0f} x {:.0f} px, under {:.0f}", target.x, target.y, least);
  const Widget* parent = widget.parent();
  // Only widgets laid out by their parent must fit in it. Anchored ones may hang over, and the
  // direct content of a scrolling list is naturally longer than the list.
  const bool flows = parent && !widget.layout.anchor && listAround(widget) != parent;
  // A widget that has been shifted from its laid-out position is not held to its parent's bounds.
  if (flows && widget.object().localPosition() == Vec3(0) && !holds(parent->rect(), rect)) return "sticks out";
  // Inside a scrolling list a widget may lie off the screen, since it can be scrolled to.
  return listAround(widget) || holds(Canvas::bounds(), rect) ? "" : "is off the screen";
}

// What a list clips away can neither cover nor be covered, so just the rest takes part in the
// overlap check.
Rect seenPart(const Widget& widget) {
  const ScrollList* list = listAround(widget);
  return list ? widget.rect().within(list->rect()) : widget.rect();
}

/// A tile's corner button is pinned over it on purpose: it hangs beside the tile, in the same stack.
bool isPinnedOn(const Widget& upper, const Widget& lower) {
  return upper.layout.anchor && upper.parent() == lower.parent();
}

/// Controls that overlap, and panels that cover part of a control that is not theirs.
void findOverlaps(std::vector<Widget*> solids, std::vector<std::string>& faults) {
  // Works on its own copy of the list, so the caller's widgets are not lost.
  std::erase_if(solids, [](const Widget* widget) { return widget->pointerRole < PointerRole::Solid; });
  for (auto lower = solids.begin(); lower != solids.end(); ++lower) {
    for (auto upper = lower + 1; upper != solids.end(); ++upper) {
      // Two panels may overlap; at least one of the pair has to be a control.
      if (!isControl(**lower) && !isControl(**upper)) continue;
      // Asks what a press in the middle of the lower one would meet. If that is a third widget,
      // the pair is hidden under it and not reported.
      const Widget* hit = canvas().widgetAt(seenPart(**lower).centre());
      // Shared edges are no overlap: the common area must survive being shrunk by the rounding
      // slack.
      const bool touches = !seenPart(**lower).within(seenPart(**upper)).inset(kRounding).isEmpty();
      // One that is wholly behind a panel is covered on purpose.
      if (touches && (hit == *lower || hit == *upper) && !(*upper)->object().isUnder((*lower)->object()) &&
          !isPinnedOn(**upper, **lower)) {
        faults.push_back(fmt::format("{} lies over {}", (*upper)->object().path(), (*lower)->object().path()));
      }
    }
  }
}

}  // namespace

std::string nameOfWindow(glm::ivec2 size) {
  return fmt::format("{}x{}", size.x, size.y);
}

// Only a reference to the scene is kept, so the scene must outlive the driver.
UiDriver::UiDriver(Scene& scene) : runFrame_([&scene](float seconds) { scene.runFrame(seconds); }) {
  loadInterfaceContent();
}

UiDriver::UiDriver(SceneDirector& director) : runFrame_([&director](float seconds) { director.runFrame(seconds); }) {
  loadInterfaceContent();
}

void UiDriver::runFrames(int count) {
  for (int i = 0; i < count; ++i) runFrame_(kFrame);
}

bool UiDriver::waitUntil(const std::function<bool()>& done, float realSeconds) {
  // The condition is tested before each frame and once more at the end, so one that comes true in
  // the last frame still counts. With 0 seconds no frame runs.
  for (float waited = 0; waited < realSeconds && !done(); waited += kFrame) runFrames();
  return done();
}

void UiDriver::setWindowSize(int width, int height) {
  setScreenSize(Vec2(width, height));
  runFrames();
}

std::vector<Widget*> UiDriver::matches(std::string_view name) const {
  if (!Scene::hasCurrent()) return {};
  std::vector<Widget*> found = shownIn(canvas().levels());
  std::erase_if(found, [&](const Widget* widget) { return !hasName(widget->object(), name); });
  return found;
}

// Throws for no match as well as for several, so that a vague name cannot silently pick the wrong
// widget.
Widget& UiDriver::only(std::string_view name) const {
  const std::vector<Widget*> found = matches(name);
  if (found.size() != 1) throw std::runtime_error(fmt::format("{} shown widgets are named {}", found.size(), name));
  return *found.front();
}

std::string UiDriver::textOf(std::string_view name) const {
  std::string text;
  for (const Widget* widget : shownIn({&only(name)})) {
    if (const auto* field = widget->object().find<TextField>()) text += " " + field->text();
    if (const auto* label = widget->object().find<Label>()) text += " " + label->shownText();
  }
  // Each piece was added with a space before it, so the first character goes: " OK Cancel" becomes
  // "OK Cancel". An empty text stays empty.
  return text.erase(0, 1);
}

Vec2 UiDriver::reach(std::string_view name) {
  constexpr int kMostNotches = 200;
  runFrames();
  const Widget& widget = only(name);
  const ScrollList* list = listAround(widget);
  // Turns the wheel one notch per frame until the widget's centre is inside the list. The limit
  // ends the loop for a widget that never gets there; the check below then decides.
  for (int i = 0; list && i < kMostNotches && !list->rect().contains(widget.rect().centre()); ++i) {
    const Vec2 way = widget.rect().centre() - list->rect().centre();
    Input::post(PointerInput{Action::Move, Canvas::toPosition(list->rect().centre())});
    // A widget further along than the list's centre needs a notch of -1, one before it a notch of
    // 1. The pointer was moved over the list first, so that the wheel has a target.
    Input::post(WheelInput{(list->layout.flow == Flow::Row ? way.x : way.y) > 0 ? -1.f : 1.f});
    runFrames();
  }
  const Widget* top = canvas().widgetAt(widget.rect().centre());
  // A child such as a button's label may be on top; anything else would take the press instead of
  // the widget.
  if (!top || !top->object().isUnder(widget.object())) {
    throw std::runtime_error(
        fmt::format("{} cannot be pressed: {} is there", name, top ? top->object().path() : "nothing"));
  }
  return Canvas::toPosition(widget.rect().centre());
}

// Each event gets a frame of its own, so a press and its release are never seen in the same one.
void UiDriver::point(Action action, Vec2 position) {
  Input::post(PointerInput{action, position, pointer});
  runFrames();
}

void UiDriver::tap(Vec2 position) {
  point(Action::Down, position);
  point(Action::Up, position);
}

void UiDriver::drag(Vec2 from, Vec2 to, int frames) {
  point(Action::Down, from);
  // With 4 frames the moves go to 1/4, 2/4, 3/4 and the end itself, so the release adds no jump.
  // With 0 frames there is no move and no division.
  for (int i = 1; i <= frames; ++i) point(Action::Move, glm::mix(from, to, static_cast<float>(i) / frames));
  point(Action::Up, to);
}

void UiDriver::hover(std::string_view name) {
  Input::post(PointerInput{Action::Move, reach(name)});
  runFrames();
}

void UiDriver::rightClick(Vec2 position) {
  Input::post(PointerInput{Action::Move, position});
  pressKey(InputKey::Secondary);
}

void UiDriver::pressKey(InputKey key) {
  pressKeys({key});
}

void UiDriver::pressKeys(std::initializer_list<InputKey> keys) {
  // All keys go down in one frame and up in the next, which makes several of them a chord.
  for (const bool down : {true, false}) {
    for (const InputKey key : keys) Input::post(KeyInput{key, down});
    runFrames();
  }
}

void UiDriver::holdKey(InputKey key, float realSeconds) {
  Input::post(KeyInput{key, true});
  wait(realSeconds);
  Input::post(KeyInput{key, false});
  runFrames();
}

void UiDriver::type(std::string_view field, const std::string& text) {
  // A field that is already being edited is closed first, so that the press below opens it afresh.
  if (find<TextField>(field).hasFocus()) pressKey(InputKey::Enter);
  press(field);
  // A single Backspace has to clear the old text, which relies on the press having selected all of
  // it.
  pressKey(InputKey::Backspace);
  Input::post(TextInput{text});
  pressKey(InputKey::Enter);
}

void UiDriver::choose(std::string_view dropDown, int option) {
  press(dropDown);
  press(fmt::format("options/option{}", option));
}

void UiDriver::slide(std::string_view slider, float share) {
  // Called for its effect: it scrolls the slider into view and throws if it is covered. The knob's
  // place is worked out afterwards, when the slider has come to rest there.
  reach(slider);
  tap(Canvas::toPosition(find<Slider>(slider).knobAt(share)));
}

std::vector<std::string> UiDriver::layoutFaults() {
  runFrames(2);
  std::vector<std::string> faults;
  // Overlaps are sought within one level at a time, since a higher level may cover a lower one.
  for (Widget* level : canvas().levels()) findOverlaps(shownIn({level}), faults);
  for (const Widget* widget : shownIn(canvas().levels())) {
    const std::string fault = faultOf(*widget);
    if (fault.empty()) continue;
    const auto* label = widget->object().find<Label>();
    faults.push_back(fmt::format("{} {} {}", widget->object().path(), label ? label->shownText() : "", fault));
  }
  return faults;
}

void UiDriver::screenshot(const std::string& name) {
  // The wait comes before the look at the variable, so a test runs through the same frames whether
  // or not pictures are saved.
  wait(0.2f);
  const char* folder = std::getenv("TUSSLE_SHOTS");
  if (!folder) return;
  savePicture(std::filesystem::path(folder) / (name + ".png"), canvas().capture());
}

}  // namespace tussle
