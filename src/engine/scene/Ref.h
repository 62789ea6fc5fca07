#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tussle {

/// Thrown on using a reference to something that is gone. It ends the one callback and is logged as a fault.
class MissingReference : public std::logic_error {
public:
  using std::logic_error::logic_error;
  [[noreturn]] static void raise(const std::type_info& type);
};

/// What objects and components have in common: they are destroyed at the end of a frame, and a `Ref` can tell.
class Entity {
public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// False from the end of the frame in which it was destroyed.
  bool exists() const { return life_->state == State::Alive; }

protected:
  Entity() = default;

private:
  template <class T>
  friend class Ref;
  friend class Object;

  enum class State { Alive, Destroyed, Freed };

  /// Shared with the references, and so outlives the entity.
  struct Life {
    int holders = 1;
    State state = State::Alive;
  };

  static void release(Life* life) {
    if (life && --life->holders == 0) forget(life);
  }
  static void forget(Life* life);
  bool isReferenced() const { return life_->holders > 1; }

  Life* life_ = new Life;
};

/// A weak reference to an object or a component: the type of every link that is kept beyond one callback.
///
/// It tests false once its target is destroyed. `->` still reads a destroyed target while the template instance that
/// it was part of lives (a corpse knows its team); after that, and on an empty reference, it throws `MissingReference`.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : Ref(target, target ? lifeOf(*target) : nullptr) {}
  Ref(const Ref& other) : Ref(other.target_, other.life_) {}
  Ref(Ref&& other) noexcept
      : target_(std::exchange(other.target_, nullptr)), life_(std::exchange(other.life_, nullptr)) {}
  template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
  Ref(const Ref<Derived>& other) : Ref(other.isReadable() ? other.target_ : nullptr, other.life_) {}
  ~Ref() { Entity::release(life_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(life_, other.life_);
    return *this;
  }

  explicit operator bool() const { return life_ && life_->state == Entity::State::Alive; }
  /// Null when the target is missing.
  T* get() const { return *this ? target_ : nullptr; }
  /// Whether `->` may be used, as it may on what was destroyed but not yet freed.
  bool isReadable() const { return life_ && life_->state != Entity::State::Freed; }

  T* operator->() const {
    if (!isReadable()) MissingReference::raise(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// Two references are equal when they were made from the same thing, whether or not it still exists.
  bool operator==(const Ref& other) const { return life_ == other.life_; }
  bool operator==(const T* other) const { return get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

private:
  template <class Other>
  friend class Ref;

  Ref(T* target, Entity::Life* life) : target_(target), life_(life) {
    if (life_) ++life_->holders;
  }

  /// `T` may also be an interface that a component implements.
  static Entity::Life* lifeOf(T& target) {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<const Entity&>(target).life_;
    } else {
      return dynamic_cast<const Entity&>(target).life_;
    }
  }

  T* target_ = nullptr;
  Entity::Life* life_ = nullptr;
};

}  // namespace tussle
