/*
 * Builds clips from keyed tracks, samples them, and joins clips into a set that animators play
 * from. The keying calls pack their keys into one track and return the clip, so that they chain. A
 * ClipSet gives each distinct channel an index by first appearance, then links its states, turning
 * exit names and channels into pointers into the set itself.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Packed.h"

namespace tussle {
namespace {

using Property = Channel::Property;

/// Seconds. A clip that only holds a pose still needs a length to measure its time in.
constexpr float kShortestClip = 0.001f;

template <class T>
Clip& addTrack(Clip& clip, Channel channel, const std::vector<Key<T>>& keys) {
  // No keys make no track, so Track::sample may take the first and last key without asking.
  if (keys.empty()) return clip;
  Track& track = clip.tracks.emplace_back(Track{std::move(channel)});
  for (const Key<T>& key : keys) {
    // Switches hold whatever ease was given, because blend answers the new value at once and would
    // flip them before their key is reached.
    track.keys.push_back({key.time, packed(key.value), std::is_same_v<T, bool> ? Ease::Hold : key.ease});
  }
  return clip;
}

}  // namespace

Vec4 Channel::blend(const Vec4& from, const Vec4& to, float t) const {
  if (property == Property::Active || property == Property::Enabled) return to;
  if (property != Property::Rotation) return glm::mix(from, to, t);
  // A quaternion and its negative are the same turn, so the nearer one is taken. Mixing two
  // different unit quaternions gives one shorter than 1, hence the normalizing.
  return glm::normalize(glm::mix(from, dot(from, to) < 0 ? -to : to, t));
}

Vec4 Track::sample(float time) const {
  const float first = keys.front().time;
  const float last = keys.back().time;
  // These two tests also answer for a single key, or keys all at one time, where the guess below
  // would divide by zero.
  if (time >= last) return keys.back().value;
  if (time <= first) return keys.front().value;

  // Long tracks are evenly spaced, so this guess is right or next to it.
  auto next = keys.begin() + static_cast<int>((time - first) / (last - first) * static_cast<float>(keys.size() - 1));
  while (next->time <= time) ++next;
  while ((next - 1)->time > time) --next;
  // The time now lies at or after the previous key and before the next, so the division below is
  // never by zero. With keys at 0, 1, 2 and 3 and time 1.5, the guess is key 1, the first loop
  // steps to key 2, and the share is 0.5.
  const Key<Vec4>& previous = *(next - 1);
  if (next->ease == Ease::Hold) return previous.value;
  return channel.blend(previous.value, next->value,
                       eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

Clip::Clip(std::string stateName, float seconds)
    : name(std::move(stateName)), length(std::max(seconds, kShortestClip)) {}

Clip& Clip::loop() {
  loops = true;
  return *this;
}

Clip& Clip::loopAsGait() {
  isGait = true;
  return loop();
}

Clip& Clip::exitTo(std::string state, float fadeSeconds) {
  exit = std::move(state);
  exitFade = fadeSeconds;
  return *this;
}

Clip& Clip::rotation(std::string target, const std::vector<Key<Quat>>& keys) {
  return addTrack(*this, {std::move(target), Property::Rotation}, keys);
}

Clip& Clip::position(std::string target, const std::vector<Key<Vec3>>& keys) {
  return addTrack(*this, {std::move(target), Property::Position}, keys);
}

Clip& Clip::scale(std::string target, const std::vector<Key<Vec3>>& keys) {
  return addTrack(*this, {std::move(target), Property::Scale}, keys);
}

Clip& Clip::color(std::string target, const std::vector<Key<Color>>& keys) {
  return addTrack(*this, {std::move(target), Property::Color}, keys);
}

Clip& Clip::active(std::string target, const std::vector<Key<bool>>& keys) {
  return addTrack(*this, {std::move(target), Property::Active}, keys);
}

Clip& Clip::enabled(std::string target, const std::vector<Key<bool>>& keys) {
  return addTrack(*this, {std::move(target), Property::Enabled}, keys);
}

ClipSet::ClipSet(std::vector<Clip> clips) {
  if (clips.empty()) throw std::invalid_argument("an animator needs at least one state");
  for (Clip& clip : clips) {
    if (find(clip.name)) throw std::invalid_argument("two states are named " + clip.name);
    for (const Track& track : clip.tracks) {
      if (std::ranges::count(channels_, track.channel) == 0) channels_.push_back(track.channel);
    }
    states_.push_back({std::move(clip)});
  }
  // Linking waits until all states are in, since a growing vector would move them and leave the
  // pointers dangling, and since a state may exit to a later one.
  for (State& state : states_) link(state);
}

const ClipSet::State* ClipSet::find(std::string_view name) const {
  const auto found = std::ranges::find_if(states_, [&](const State& state) { return state.clip.name == name; });
  return found == states_.end() ? nullptr : &*found;
}

void ClipSet::link(State& state) {
  const Clip& clip = state.clip;
  state.tracks.resize(channels_.size());
  for (const Track& track : clip.tracks) {
    // When a clip keys a channel twice, the later track wins.
    state.tracks[std::ranges::find(channels_, track.channel) - channels_.begin()] = &track;
  }
  if (clip.exit.empty()) return;
  state.exit = find(clip.exit);
  if (!state.exit) throw std::invalid_argument(clip.name + " exits to the unknown state " + clip.exit);
}

}  // namespace tussle
