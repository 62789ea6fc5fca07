/*
 * Runs the callback on the first check, when `applied_` is still empty, and afterwards only on a
 * change.
 */
#include "engine/ui/NarrowForm.h"

#include "engine/ui/Canvas.h"

namespace tussle {

void NarrowForm::follow() {
  const bool isNarrow = Canvas::isNarrow();
  if (applied_ == isNarrow) return;
  applied_ = isNarrow;
  apply_(isNarrow);
}

}  // namespace tussle
