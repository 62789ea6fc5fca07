#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

namespace tussle {

enum class AnimatorClock {
  /// Every frame on unscaled time, also while the game is paused: for the interface.
  RealTime,
  /// Every frame on scaled time: for what is only seen.
  Frame,
  /// Before the scripts of every physics step: for whatever a battle depends on.
  PhysicsStep,
};

/// Plays one state of a `ClipSet` at a time onto objects and components, and fades between states.
///
/// It writes only what the playing clips key; the rest, and everything once the animator is disabled or destroyed,
/// stays as it was left. It starts in the first state, and goes back there when its object is switched off. Asking for
/// a state that it does not have is a fault and changes nothing.
class Animator final : public Component {
public:
  explicit Animator(Clips clips, AnimatorClock clock = AnimatorClock::RealTime);

  /// The rate of its clips and fades; not negative.
  float speed = 1;
  /// A further factor on the rate of its gaits alone, which belongs to the owner of the animated thing: one drawn at
  /// twice the size strides at half the rate, so that its feet cover the ground at the same speed.
  float gaitTempo = 1;

  /// For a target that is not found by its name under this object.
  void bind(std::string_view target, Object& object);
  void bind(std::string_view target, Component& component);
  void bindColor(std::string_view target, const std::function<void(const Color&)>& setColor);

  /// Switches at once and cancels a fade. The state that is playing goes on.
  void play(std::string_view state);
  /// The same, but starts again when the state is playing. `offset` is a fraction of its length.
  void playFromStart(std::string_view state, float offset = 0);
  /// Fades over `fraction` of the length of the state being left. May be asked every step: a state that is playing or
  /// fading in goes on.
  void crossFade(std::string_view state, float fraction);
  /// The same, but enters at `offset`, a fraction of the new state's length, even when that state is playing.
  void crossFade(std::string_view state, float fraction, float offset);

  /// During a fade these three tell of the state being left.
  const std::string& currentState() const { return current_.state->clip.name; }
  bool isPlaying(std::string_view state) const { return currentState() == state; }
  /// In lengths of the state. It goes on past 1, whether the state loops or not.
  float normalizedTime() const { return static_cast<float>(current_.time / current_.state->clip.length); }
  bool isFading() const { return fade_.has_value(); }
  bool hasState(std::string_view state) const { return clips_->find(state) != nullptr; }

  /// Moves on by `seconds` times its speed and writes the result. Its clock calls this.
  void advance(float seconds);

private:
  friend class AnimatorSystem;

  struct Playback {
    const ClipSet::State* state = nullptr;
    /// Not wrapped, and so kept exact enough for a loop that plays for hours.
    double time = 0;

    float timeInClip() const;
  };

  float tempoOf(const Playback& playback) const { return playback.state->clip.isGait ? gaitTempo : 1; }

  struct Fade {
    Playback next;
    float length = 0;
    float elapsed = 0;
    /// It cut into another fade, and so leaves from the values held at that moment rather than from a clip.
    bool leavesHeldValues = false;
  };

  /// What one channel is written to.
  struct Target {
    Ref<Object> object;
    Ref<Component> component;
    std::function<void(const Color&)> setColor;
    /// A colour cannot be read back, so the last one written is kept.
    std::optional<Vec4> lastColor;
    /// Its value when the fade began.
    std::optional<Vec4> held;
  };

  void onEnable() override;
  void onDisable() override;

  const ClipSet::State* require(std::string_view state) const;
  double entryTime(const ClipSet::State& state) const;
  void beginFade(const Playback& next, float length);
  void findTargets();
  /// Whether its next step only turns and moves bones that nothing watches, and so may run beside other animators.
  bool keepsToItsBones() const;
  void writePlaying();
  void writeFade();
  std::optional<Vec4> read(std::size_t channel) const;
  void write(std::size_t channel, const Vec4& value);

  Clips clips_;
  AnimatorClock clock_;
  Playback current_;
  std::optional<Fade> fade_;
  /// By channel.
  std::vector<Target> targets_;
  bool targetsFound_ = false;
  bool listed_ = false;
  bool onlyTurnsAndMoves_ = false;  ///< Of its channels.
};

}  // namespace tussle
