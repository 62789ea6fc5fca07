/*
 * Ends an entity's life record: the destructor marks it freed, and the last holder deletes it.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Guard.h"

namespace tussle {

void MissingReference::raise(const std::type_info& type) {
  throw MissingReference("missing " + typeName(type));
}

Entity::~Entity() {
  life_->state = State::Freed;
  release(life_);
}

void Entity::forget(Life* life) {
  delete life;
}

}  // namespace tussle
