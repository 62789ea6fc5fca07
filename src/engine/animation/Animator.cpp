/*
 * Plays the states of a clip set on bound or found targets. An animator lists itself with the
 * scene's AnimatorSystem when first enabled, and the system advances it from then on while it
 * runs. Each advance moves the clock of the current state, and during a fade also that of the next
 * one, then writes a value to every channel that has a track. The play and fade calls only change
 * the current playback and the fade; the targets follow at the next advance. Channels and targets
 * share one index throughout.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/animation/Packed.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace tussle {

using Property = Channel::Property;

/// Advances a scene's animators, each on its own clock and in the order in which they were first enabled.
class AnimatorSystem final : public System {
public:
  void add(Animator& animator) { list(animator.clock_).emplace_back(animator); }

  void beforeStep() override { advance(AnimatorClock::PhysicsStep, deltaTime()); }
  void afterUpdate() override {
    advance(AnimatorClock::Frame, deltaTime());
    advance(AnimatorClock::RealTime, realDeltaTime());
  }

private:
  std::vector<Ref<Animator>>& list(AnimatorClock clock) { return animators_[static_cast<int>(clock)]; }

  /// Those that keep to their own bones go first, side by side; then the others, which may run other scripts, in order.
  void advance(AnimatorClock clock, float seconds) {
    std::vector<Ref<Animator>>& animators = list(clock);
    // Animators are never taken off the list when disabled; entries whose reference has become
    // null are dropped here.
    std::erase(animators, nullptr);
    aside_.resize(animators.size());
    // Decided once for both passes. A script run in the second pass may change the answer, and
    // asking again could then advance an animator twice or not at all.
    for (std::size_t i = 0; i < animators.size(); ++i) aside_[i] = animators[i]->keepsToItsBones();
    onPhysicsThreads(animators.size(), kAnimatorsPerTask, [&](std::size_t from, std::size_t to) {
      for (std::size_t i = from; i < to; ++i) {
        Animator& animator = *animators[i];
        if (aside_[i] && animator.isRunning()) guarded(animator, [&] { animator.advance(seconds); });
      }
    });
    // By index, because a switch track may wake more animators.
    for (std::size_t i = 0; i < animators.size(); ++i) {
      Animator& animator = *animators[i];
      // Animators added during this loop lie beyond the flags, and are advanced in this same pass.
      if ((i >= aside_.size() || !aside_[i]) && animator.isRunning())
        guarded(animator, [&] { animator.advance(seconds); });
    }
  }

  /// How many are worth handing to another thread.
  static constexpr std::size_t kAnimatorsPerTask = 32;

  // Indexed by the value of the clock, so there must be as many lists as clocks.
  std::array<std::vector<Ref<Animator>>, 3> animators_;
  std::vector<std::uint8_t> aside_;  ///< Scratch of `advance`, by animator: whether it went first.
};

// Starts in the first state, so the clip set must have at least one.
Animator::Animator(Clips clips, AnimatorClock clock)
    : clips_(std::move(clips)),
      clock_(clock),
      current_{&clips_->states().front()},
      targets_(clips_->channels().size()),
      onlyTurnsAndMoves_(std::ranges::all_of(clips_->channels(), [](const Channel& channel) {
        return channel.property == Property::Rotation || channel.property == Property::Position;
      })) {}

// Several channels may share a target name, and all of them receive the object. Binding before the
// first advance or fade spares the search by name, which skips targets that are already set.
void Animator::bind(std::string_view target, Object& object) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (clips_->channels()[i].target == target) targets_[i].object = object;
  }
}

void Animator::bind(std::string_view target, Component& component) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (clips_->channels()[i].target == target) targets_[i].component = component;
  }
}

void Animator::bindColor(std::string_view target, const std::function<void(const Color&)>& setColor) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (clips_->channels()[i].target == target) targets_[i].setColor = setColor;
  }
}

void Animator::play(std::string_view state) {
  const ClipSet::State* wanted = require(state);
  if (!wanted) return;
  // A state that is already current goes on without a restart. One that is being faded in keeps
  // the time it has reached, and the rest of the fade is skipped.
  if (wanted != current_.state) current_ = fade_ && fade_->next.state == wanted ? fade_->next : Playback{wanted};
  fade_.reset();
}

void Animator::playFromStart(std::string_view state, float offset) {
  const ClipSet::State* wanted = require(state);
  if (!wanted) return;
  // The offset is a share of the clip: 0.25 of a clip of 2 seconds starts at 0.5. Unlike play,
  // this also restarts the current state.
  current_ = {wanted, offset * wanted->clip.length};
  fade_.reset();
}

void Animator::crossFade(std::string_view state, float fraction) {
  const ClipSet::State* wanted = require(state);
  // Asking again for the state that is being entered, or that plays without a fade, changes
  // nothing, so this can be called repeatedly.
  if (!wanted || wanted == (fade_ ? fade_->next : current_).state) return;
  // Turning back to the state that is being left picks it up at its present time.
  const Playback next = wanted == current_.state ? current_ : Playback{wanted, entryTime(*wanted)};
  beginFade(next, fraction * current_.state->clip.length);
}

void Animator::crossFade(std::string_view state, float fraction, float offset) {
  const ClipSet::State* wanted = require(state);
  // Without a fade under way, the current state may be asked for here, and then fades into itself
  // from the offset.
  if (!wanted || (fade_ && fade_->next.state == wanted)) return;
  beginFade({wanted, offset * wanted->clip.length}, fraction * current_.state->clip.length);
}

void Animator::advance(float seconds) {
  if (!targetsFound_) findTargets();
  // Tested before the time moves, so that scripts see every state reach its end.
  const ClipSet::State& playing = *current_.state;
  // The exit state is entered from its start, and the clip being left runs on during the fade.
  if (!fade_ && playing.exit && current_.time >= playing.clip.length) beginFade({playing.exit}, playing.clip.exitFade);

  // A negative speed counts as zero, so time never runs backwards.
  const float step = seconds * std::max(speed, 0.f);
  const float leaving = step * tempoOf(current_);
  current_.time += leaving;
  if (fade_) {
    fade_->next.time += step * tempoOf(fade_->next);
    // The fade is measured in the time of the state being left: at tempo 2 and speed 1, a fade of
    // length 0.5 is over after 0.25 seconds.
    fade_->elapsed += leaving;
    // A fade of length zero ends at once, so writeFade never divides by zero and its weight stays
    // below 1.
    if (fade_->elapsed < fade_->length) return writeFade();
    current_ = fade_->next;
    fade_.reset();
  }
  writePlaying();
}

float Animator::Playback::timeInClip() const {
  const double length = state->clip.length;
  // In a looping clip of length 2, time 5 gives 5 - 2 * 2 = 1. In others the time may pass the
  // end.
  return static_cast<float>(state->clip.loops ? time - std::floor(time / length) * length : time);
}

void Animator::onEnable() {
  // Being enabled again neither lists the animator twice nor changes its place in the order.
  if (!std::exchange(listed_, true)) scene().system<AnimatorSystem>().add(*this);
}

void Animator::onDisable() {
  // Disabling just the component keeps its state and time; an inactive object sends it back to the
  // first state.
  if (object().isActiveInHierarchy()) return;
  current_ = {&clips_->states().front()};
  fade_.reset();
}

const ClipSet::State* Animator::require(std::string_view state) const {
  const ClipSet::State* found = clips_->find(state);
  if (!found) logFault("The animator of {} has no state \"{}\"", object().path(), state);
  return found;
}

double Animator::entryTime(const ClipSet::State& state) const {
  const Clip& playing = current_.state->clip;
  // Gaits are entered at the same share of their cycle: 0.5 into a walk of length 2 becomes 0.25
  // in a run of length 1. Everything else starts at 0.
  return playing.isGait && state.clip.isGait ? current_.timeInClip() / playing.length * state.clip.length : 0;
}

void Animator::beginFade(const Playback& next, float length) {
  if (!targetsFound_) findTargets();
  // The present values are kept in case the new fade has to start from them, which needs the
  // targets to be found first.
  for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i].held = read(i);
  // When a fade is interrupted, the pose on show belongs to neither clip, so the new fade starts
  // from the held values instead of the old state's tracks.
  fade_ = Fade{.next = next, .length = length, .leavesHeldValues = fade_.has_value()};
}

bool Animator::keepsToItsBones() const {
  // The first advance is kept off the other threads, as it still has to search for targets and may
  // log.
  return targetsFound_ && onlyTurnsAndMoves_ && std::ranges::none_of(targets_, [](const Target& target) {
           return target.object && target.object->isWatched();
         });
}

void Animator::findTargets() {
  targetsFound_ = true;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const auto& [name, property] = clips_->channels()[i];
    Target& target = targets_[i];
    // An empty name means the animator's own object.
    if (!target.object.isReadable()) target.object = name.empty() ? &object() : object().findDescendant(name);
    const bool found = property == Property::Color     ? static_cast<bool>(target.setColor)
                       : property == Property::Enabled ? target.component.isReadable()
                                                       : target.object.isReadable();
    if (!found) logFault("The animator of {} has no target \"{}\"", object().path(), name);
  }
}

// A switch that is written runs other scripts, which may steer this animator: both writers work on copies.

void Animator::writePlaying() {
  const std::vector<const Track*>& tracks = current_.state->tracks;
  const float time = current_.timeInClip();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (tracks[i]) write(i, tracks[i]->sample(time));
  }
}

void Animator::writeFade() {
  const Fade fade = *fade_;
  const ClipSet::State& left = *current_.state;
  const float leftTime = current_.timeInClip();
  const float enteredTime = fade.next.timeInClip();
  const float weight = fade.elapsed / fade.length;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const Track* from = fade.leavesHeldValues ? nullptr : left.tracks[i];
    if (const Track* to = fade.next.state->tracks[i]) {
      const Vec4 entered = to->sample(enteredTime);
      // A channel without a track to leave blends from its held value. Where none could be read,
      // as for switches, the entered value applies from the first step.
      write(i, to->channel.blend(from ? from->sample(leftTime) : targets_[i].held.value_or(entered), entered, weight));
    } else if (from) {
      // A channel that only the old state drives keeps following it until the fade ends.
      write(i, from->sample(leftTime));
    }
  }
}

std::optional<Vec4> Animator::read(std::size_t channel) const {
  const Property property = clips_->channels()[channel].property;
  // A color goes out through a function and cannot be read back, so the last one written stands in
  // for it.
  if (property == Property::Color) return targets_[channel].lastColor;
  const Object* object = targets_[channel].object.get();
  if (!object) return std::nullopt;
  switch (property) {
    case Property::Rotation: return packed(normalized(object->localRotation()));
    case Property::Position: return packed(object->localPosition());
    case Property::Scale: return packed(object->localScale());
    default: return std::nullopt;
  }
}

void Animator::write(std::size_t channel, const Vec4& value) {
  Target& target = targets_[channel];
  Object* object = target.object.get();
  switch (clips_->channels()[channel].property) {
    case Property::Rotation:
      if (object) object->setLocalRotation(unpackedRotation(value));
      break;
    case Property::Position:
      if (object && object->localPosition() != Vec3(value)) object->setLocalPosition(Vec3(value));
      break;
    case Property::Scale:
      if (object && object->localScale() != Vec3(value)) object->setLocalScale(Vec3(value));
      break;
    case Property::Color:
      target.lastColor = value;
      if (target.setColor) target.setColor(unpackedColor(value));
      break;
    case Property::Active:
      if (object) object->setActive(unpackedSwitch(value));
      break;
    case Property::Enabled:
      if (target.component) target.component->setEnabled(unpackedSwitch(value));
      break;
  }
}

}  // namespace tussle
