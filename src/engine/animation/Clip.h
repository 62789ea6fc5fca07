#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace tussle {

template <class T>
struct Key {
  /// Seconds from the clip's start. Keys are given in order.
  float time = 0;
  T value{};
  Ease ease = Ease::Smooth;
};

/// One animated value: a property of a target that each animator finds by name.
struct Channel {
  enum class Property { Rotation, Position, Scale, Color, Active, Enabled };

  std::string target;
  Property property = Property::Rotation;

  bool operator==(const Channel&) const = default;
  /// Rotations take the shorter arc, and switches jump to `to` at once.
  Vec4 blend(const Vec4& from, const Vec4& to, float t) const;
};

/// The keys of one channel. Every kind of value is held as four numbers.
struct Track {
  Channel channel;
  std::vector<Key<Vec4>> keys;

  /// Holds the first and the last value outside the keys.
  Vec4 sample(float time) const;
};

/// One state of an animator, built in a chain:
///   Clip("Flash", 0.3f).color("veil", {{0, kWhite}, {0.3f, kClear}}).exitTo("Rest")
///
/// A target is the name of an object under the animator's own, "" for that object itself, or a name given to
/// `Animator::bind`. Places are local. Without `loop` or `exitTo` a clip holds its last values.
struct Clip {
  /// `seconds` is its length at speed 1.
  Clip(std::string stateName, float seconds);

  Clip& loop();
  /// Loops, and is entered at the phase of any other gait that it takes over from, so that feet keep their order.
  Clip& loopAsGait();
  /// At its end the clip fades into `state`.
  Clip& exitTo(std::string state, float fadeSeconds = 0);

  Clip& rotation(std::string target, const std::vector<Key<Quat>>& keys);
  Clip& position(std::string target, const std::vector<Key<Vec3>>& keys);
  Clip& scale(std::string target, const std::vector<Key<Vec3>>& keys);
  /// The target must be bound with `Animator::bindColor`.
  Clip& color(std::string target, const std::vector<Key<Color>>& keys);
  /// Switches an object on and off.
  Clip& active(std::string target, const std::vector<Key<bool>>& keys);
  /// Switches a component on and off; it must be bound with `Animator::bind`.
  Clip& enabled(std::string target, const std::vector<Key<bool>>& keys);

  std::string name;
  float length;
  bool loops = false;
  bool isGait = false;
  std::string exit;
  float exitFade = 0;
  std::vector<Track> tracks;
};

/// The states of an animator, linked once and shared by all that play them. The first is where an animator starts.
class ClipSet {
public:
  struct State {
    Clip clip;
    const State* exit = nullptr;
    /// By channel; null where the clip does not key it.
    std::vector<const Track*> tracks;
  };

  /// Throws `std::invalid_argument` on no clips, a repeated name or an exit that leads nowhere.
  explicit ClipSet(std::vector<Clip> clips);
  ClipSet(const ClipSet&) = delete;
  ClipSet& operator=(const ClipSet&) = delete;

  const std::vector<State>& states() const { return states_; }
  const std::vector<Channel>& channels() const { return channels_; }
  /// Null when there is none of that name.
  const State* find(std::string_view name) const;

private:
  void link(State& state);

  std::vector<State> states_;
  std::vector<Channel> channels_;
};

using Clips = std::shared_ptr<const ClipSet>;

inline Clips makeClips(std::vector<Clip> clips) {
  return std::make_shared<const ClipSet>(std::move(clips));
}

}  // namespace tussle
