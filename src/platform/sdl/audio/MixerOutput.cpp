/*
 * Plays clips through SDL_mixer and lets callers control each playback by a voice id. Play decodes
 * the clip once, finds a channel and ties a new id to it; the other methods go back from the id to
 * the channel through ChannelOf. The tie is kept on both sides, in voiceChannels_ and in the
 * channel's slot, and channels_ is indexed by mixer channel number, so it must grow together with
 * the mixer.
 */
#include "platform/sdl/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: effects follow the taps closely
constexpr int kInitialChannels = 16;

}  // namespace

// Returns null after a warning when audio cannot start, having undone whatever was started.
std::unique_ptr<MixerOutput> MixerOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("MixerOutput: no audio, the game plays silently: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
    Log::Warning(std::string("MixerOutput: cannot open the audio device, the game plays silently: ") +
                 Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerOutput> output(new MixerOutput());
  output->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
  return output;
}

MixerOutput::~MixerOutput() {
  // Playback stops first because a playing channel still reads its chunk; the chunks are freed
  // while the mixer is open.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Keyed by path, so clips with the same file share one chunk. A failed load is stored as null,
// which limits the error to one per file.
Mix_Chunk* MixerOutput::Chunk(const AudioClip& clip) {
  if (clip.file.empty()) return nullptr;
  const std::string file = clip.file.string();
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk == nullptr)
    Log::Error("MixerOutput: cannot decode clip \"" + clip.name + "\" (" + file +
               "): " + Mix_GetError());
  chunks_.emplace(file, chunk);
  return chunk;
}

// When all 16 channels are busy the mixer is asked for 32, and channel 16 is returned. The result
// is -1 if it grants no more.
int MixerOutput::FreeChannel() {
  for (int channel = 0; channel < ChannelCount(); ++channel)
    if (!Mix_Playing(channel)) return channel;
  const int first = ChannelCount();
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::max(1, first * 2))));
  return first < ChannelCount() ? first : -1;
}

// A finished voice keeps its channel until Play reuses it, so a result of 0 or more does not mean
// that it still sounds.
int MixerOutput::ChannelOf(VoiceId voice) const {
  const auto it = voiceChannels_.find(voice);
  if (it == voiceChannels_.end() || channels_[static_cast<std::size_t>(it->second)].voice != voice)
    return -1;
  return it->second;
}

void MixerOutput::ApplyVolume(int channel) {
  // The product is clamped, not the voice's own volume: 0.5 under a master of 0.5 gives 0.25, or
  // 32 of the mixer's 128.
  const float level = std::clamp(channels_[static_cast<std::size_t>(channel)].volume * master_, 0.f, 1.f);
  Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

VoiceId MixerOutput::Play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* chunk = Chunk(clip);
  if (chunk == nullptr) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) {
    Log::Error("MixerOutput: no free mixer channel for \"" + clip.name + "\"");
    return kNoVoice;
  }
  // Taken only after FreeChannel, whose resize can move the slots.
  Channel& slot = channels_[static_cast<std::size_t>(channel)];
  // The finished voice that last held this channel is forgotten here, which keeps the map from
  // growing with every sound.
  if (slot.voice != kNoVoice) voiceChannels_.erase(slot.voice);
  // If the counter wraps around, the value that means no voice is skipped.
  if (++last_ == kNoVoice) ++last_;
  slot = {last_, volume};
  // Set before playback starts, so the first samples already have the right level.
  ApplyVolume(channel);
  // A loop count of -1 repeats until stopped; 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("MixerOutput: cannot play \"" + clip.name + "\": " + Mix_GetError());
    slot.voice = kNoVoice;
    return kNoVoice;
  }
  voiceChannels_[last_] = channel;
  return last_;
}

// An unknown or already replaced voice is ignored, so a late Stop cannot silence the sound that
// took over its channel.
void MixerOutput::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  voiceChannels_.erase(voice);
  if (channel < 0) return;
  channels_[static_cast<std::size_t>(channel)].voice = kNoVoice;
  Mix_HaltChannel(channel);
}

void MixerOutput::SetVolume(VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  channels_[static_cast<std::size_t>(channel)].volume = volume;
  ApplyVolume(channel);
}

bool MixerOutput::IsPlaying(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerOutput::SetMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.f, 1.f);
  // Each slot keeps its volume without the master, so raising the master from 0 brings back the
  // former levels.
  for (int channel = 0; channel < ChannelCount(); ++channel) ApplyVolume(channel);
}

}  // namespace engine::sdl
