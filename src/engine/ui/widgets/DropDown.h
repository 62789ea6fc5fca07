#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

/// Its value is the number of the chosen option. While it is open, the options are the buttons "option0", "option1"...
class DropDown final : public ValueControl<DropDown, int> {
public:
  void assemble(std::vector<Text> options);

  /// Keeps the value where it still names an option.
  DropDown& setOptions(std::vector<Text> options);
  const std::vector<Text>& options() const { return options_; }

  void onPointerDown(const PointerEvent&) override;

private:
  int accept(int value) override;
  void onDisable() override { close(); }
  void paint(Painter& painter) override;
  void open();
  void close();
  void choose(int option);

  std::vector<Text> options_;
  Ref<Label> caption_;
  Ref<Object> menu_;
};

}  // namespace tussle
