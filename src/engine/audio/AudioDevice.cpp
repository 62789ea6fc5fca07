/*
 * Opens OpenAL Soft, for the speakers or for mixing into memory, and drives the voices that play
 * on it. Starting a sound asks for its samples and files a voice under a new id; each update then
 * moves the voices on and drops those that report their end. Everything hangs on connection_,
 * which is null after a failed opening or an unplugging. From then on calls do nothing, and a
 * recording is silent.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/ClipBuffers.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace tussle {
namespace {

constexpr int kRecordingRate = 44'100;
constexpr int kRecordingChannels = 2;

// The limiter turns thirty sounds at once down, where they would otherwise clip.
constexpr std::array<ALCint, 3> kSpeakerSettings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// A loopback device renders in the format its context was made with, so this has to agree with the
// stereo float samples that record hands to it.
constexpr std::array<ALCint, 9> kMemorySettings{ALC_OUTPUT_LIMITER_SOFT,
                                                ALC_TRUE,  //
                                                ALC_FREQUENCY,
                                                kRecordingRate,  //
                                                ALC_FORMAT_CHANNELS_SOFT,
                                                ALC_STEREO_SOFT,  //
                                                ALC_FORMAT_TYPE_SOFT,
                                                ALC_FLOAT_SOFT,
                                                0};

AudioDevice* currentDevice = nullptr;

/// Without a sound card the drivers print a page of complaints, which would bury our one line.
ALCdevice* openSpeakersQuietly() {
  const int errors = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Without a copy of stderr to put back, it is left alone.
  if (errors >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(nowhere);
  close(errors);
  return device;
}

void destroyContext(ALCcontext* context) {
  // OpenAL does not destroy a context that is still current, so it is released first.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

bool isPluggedIn(ALCdevice* device) {
  // Starts as connected, so that a driver that cannot answer the query counts as plugged in.
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
  return connected != ALC_FALSE;
}

}  // namespace

/// Each member needs those before it.
struct AudioDevice::Connection {
  // Destruction runs from the last member up: the voices go before the buffers, the buffers while
  // their context is still current, and the device last.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&destroyContext)> context{nullptr, destroyContext};
  // Its worker thread runs before a device is open, but makes no sound calls until a clip is
  // queued.
  ClipBuffers buffers;
  std::map<VoiceId, Voice> voices;
  std::uint64_t voicesStarted = 0;

  bool open(Output output) {
    const bool speakers = output == Output::Speakers;
    device.reset(speakers ? openSpeakersQuietly() : alcLoopbackOpenDeviceSOFT(nullptr));
    if (device)
      context.reset(alcCreateContext(device.get(), speakers ? kSpeakerSettings.data() : kMemorySettings.data()));
    // The current context belongs to the whole process, so the loading thread's uploads reach it
    // too.
    return context && alcMakeContextCurrent(context.get());
  }

  Voice* find(VoiceId id) {
    const auto found = voices.find(id);
    return found == voices.end() ? nullptr : &found->second;
  }
};

AudioDevice::AudioDevice(Output output) : connection_(std::make_unique<Connection>()) {
  if (connection_->open(output)) {
    currentDevice = this;
  } else {
    logWarning("No sound device was found. Playing without sound.");
    close();
  }
}

AudioDevice::~AudioDevice() {
  close();
}

AudioDevice* AudioDevice::current() {
  return currentDevice;
}

void AudioDevice::preload(const AudioClip& clip) {
  if (connection_) connection_->buffers.preload(clip);
}

void AudioDevice::update() {
  if (!connection_) return;
  // Closing here makes later updates return at the line above, so the warning comes once.
  if (!isPluggedIn(connection_->device.get())) {
    logWarning("The sound device was unplugged. Playing on without sound.");
    close();
    return;
  }
  // Loading fails on the worker thread; its messages are collected there and logged from here.
  for (const std::string& error : connection_->buffers.takeErrors()) logWarning("{}", error);

  alListenerf(AL_GAIN, AudioListener::volume());
  const Pose listener = AudioListener::currentPose();
  auto& voices = connection_->voices;
  for (auto voice = voices.begin(); voice != voices.end();) {
    voice = voice->second.update(connection_->buffers, listener) ? std::next(voice) : voices.erase(voice);
  }
}

Pcm AudioDevice::record(float seconds) {
  // Half a second is 22050 frames, and 44100 samples in two channels.
  const int frames = roundToInt(seconds * kRecordingRate);
  Pcm mix{kRecordingRate, kRecordingChannels, std::vector<float>(frames * kRecordingChannels)};
  // Loading is waited for before the update, so that the voices find their samples and can start
  // within this mix.
  if (connection_) connection_->buffers.waitUntilIdle();
  update();
  // Asked again, because the update may just have closed the connection.
  if (connection_) alcRenderSamplesSOFT(connection_->device.get(), mix.samples.data(), frames);
  return mix;
}

VoiceId AudioDevice::start(const AudioClip& clip, const Playback& playback, float fromTime) {
  if (!connection_) return VoiceId::None;
  connection_->buffers.request(clip);
  // Counting up first makes the first id 1, as 0 is VoiceId::None. Ids are not used twice, so that
  // of an ended voice finds nothing in the map.
  const VoiceId id{++connection_->voicesStarted};
  connection_->voices.try_emplace(id, clip, playback, fromTime);
  return id;
}

void AudioDevice::adjust(VoiceId voice, const Playback& playback) {
  if (Voice* found = connection_ ? connection_->find(voice) : nullptr) found->playback = playback;
}

void AudioDevice::stop(VoiceId voice) {
  if (Voice* found = connection_ ? connection_->find(voice) : nullptr) found->stop();
}

void AudioDevice::close() {
  // A device that never opened, or that a later one has replaced, must not clear the other's
  // place.
  if (currentDevice == this) currentDevice = nullptr;
  connection_.reset();
}

}  // namespace tussle
