#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace tussle {

/// Plays one clip at a time from its object's position, in real time: pausing the game does not pause it.
/// It keeps its own place in the clip and never asks the device, so it answers the same with or without one.
class AudioSource final : public Component {
public:
  /// Plays whenever it is switched on. Switching it off always stops it.
  bool playOnEnable = false;

  const AudioClip* clip() const { return clip_; }
  /// Stops what was playing.
  void setClip(const AudioClip* clip);

  float volume() const { return playback_.volume; }
  void setVolume(float volume) { playback_.volume = clamp01(volume); }
  /// Also the speed: 0.5 is an octave down and twice as long.
  float pitch() const { return playback_.pitch; }
  void setPitch(float pitch) { playback_.pitch = pitch > 0 ? pitch : 0; }
  /// 0, the default, is flat; 1 is placed in the world.
  float spatialBlend() const { return playback_.spatialBlend; }
  void setSpatialBlend(float blend) { playback_.spatialBlend = clamp01(blend); }
  bool loops() const { return playback_.loop; }
  void setLoop(bool loop) { playback_.loop = loop; }

  /// Starts over, or from where a stopped source was sought to. Does nothing without a clip or while switched off.
  void play();
  /// Also rewinds.
  void stop();
  bool isPlaying() const { return playing_; }

  /// The place in the clip, in seconds.
  float time() const { return time_; }
  void setTime(float time);

private:
  void onEnable() override;
  void onDisable() override { stop(); }
  void lateUpdate() override;

  void startVoice();
  void stopVoice();

  const AudioClip* clip_ = nullptr;
  Playback playback_;
  float time_ = 0;
  bool playing_ = false;
  VoiceId voice_ = VoiceId::None;
};

/// Plays a clip once, with no source, to its end even if the scene changes. At the origin it plays flat, as the
/// interface's clicks do. No clip is silence.
void playClipAtPoint(const AudioClip* clip, const Vec3& position, float volume = 1);

}  // namespace tussle
