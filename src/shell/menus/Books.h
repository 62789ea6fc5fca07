#pragma once

#include <vector>

#include "engine/ui/input/PointerHandler.h"
#include "shell/audio/Players.h"

namespace tussle {

class Animator;
class Label;

/// Shows the children of `pagesObject` one at a time; there must be at least one.
class BookLet final : public Component {
public:
  Ref<ButtonPingAtCam> buttonPingAtCam;
  Ref<Object> pagesObject;
  Ref<Label> pageInfo;

  void pageLeft() { turn(-1); }
  void pageRight() { turn(1); }

private:
  void start() override;
  void turn(int by);
  void showPage();

  std::vector<Ref<Object>> pages_;
  int currentPage_ = 0;
};

/// Pages with a tab each.
class Book final : public Component {
public:
  Ref<Animator> currentButtonAnimator;
  Ref<Object> currentPage;

  void changePage(Object& newPage, Animator& newButtonAnimator);

private:
  void onEnable() override;
};

class BookPageSelect final : public PointerHandler {
public:
  Ref<ButtonPingAtCam> buttonPingAtCam;
  Ref<Book> bookScript;
  Ref<Animator> buttonAnimator;
  Ref<Object> page;

  void onPointerDown(const PointerEvent&) override;
};

}  // namespace tussle
