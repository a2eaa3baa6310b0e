// Sounds on SDL_mixer, decoded on a worker: short ones as soon as they are loaded, music when
// first played.
#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

#include "platform/codecs/mp3_info.h"

namespace kit::sdl {

namespace {
constexpr int kFirstChannels = 64;

Mix_Chunk* Decode(const std::vector<std::uint8_t>& bytes) {
  // The game thread and the music worker may both decode; the mixer does not promise that
  // two decodes may run at once.
  static std::mutex decoding;
  std::lock_guard<std::mutex> lock(decoding);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}
}  // namespace

SoundBank::~SoundBank() { Close(); }

bool SoundBank::Open() {
  if (audio_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio (%s); the game stays silent\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "sound: cannot open the audio device (%s); the game stays silent\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int have = Mix_AllocateChannels(kFirstChannels);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    channels_.assign(static_cast<std::size_t>(have), Channel{});
    stopping_ = false;
  }
  audio_ = true;
  worker_ = std::thread([this] { DecodeLoop(); });
  return true;
}

void SoundBank::StopWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SoundBank::Close() {
  ReleaseAll();
  if (!audio_) return;
  StopWorker();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_ = false;
}

int SoundBank::Load(const std::vector<std::uint8_t>& bytes, int buffers, const std::string& pathUtf8,
                    std::function<bool(std::vector<std::uint8_t>*)> reread) {
  Mp3Info info;
  if (!ReadMp3Info(bytes.data(), bytes.size(), &info)) {
    std::fprintf(stderr, "sound: %s is no MP3\n", pathUtf8.c_str());
    return -1;
  }
  Sound sound;
  sound.path = pathUtf8;
  sound.buffers = buffers < 1 ? 1 : buffers;
  if (audio_) {
    sound.lazy = info.seconds > kLazySeconds;
    if (sound.lazy && reread) {
      sound.reread = std::make_shared<const std::function<bool(std::vector<std::uint8_t>*)>>(std::move(reread));
    } else {
      sound.bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes);
    }
    // A short sound is decoded on the worker at once, off the game's start-up; music waits for
    // its first play.
    sound.decoding = !sound.lazy;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  sounds_.push_back(std::move(sound));
  const int id = static_cast<int>(sounds_.size()) - 1;
  if (sounds_.back().decoding) {
    jobs_.push_back(id);
    wake_.notify_one();
  }
  return id;
}

void SoundBank::StartLocked(int id, bool loop) {
  Sound& s = sounds_[static_cast<std::size_t>(id)];
  int running = 0, oldest = -1;
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].sound != id) continue;
    if (!Mix_Playing(static_cast<int>(ch))) {
      channels_[ch].sound = -1;
      continue;
    }
    ++running;
    if (oldest < 0 || channels_[ch].started < channels_[static_cast<std::size_t>(oldest)].started) {
      oldest = static_cast<int>(ch);
    }
  }
  const int loops = loop ? -1 : 0;
  int ch = -1;
  if (running >= s.buffers) {
    ch = Mix_PlayChannel(oldest, s.chunk, loops);
  } else {
    ch = Mix_PlayChannel(-1, s.chunk, loops);
    if (ch < 0) {
      // Every channel is busy with other sounds: add channels rather than drop the play.
      int have = Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2);
      channels_.resize(static_cast<std::size_t>(have));
      ch = Mix_PlayChannel(-1, s.chunk, loops);
    }
  }
  if (ch < 0 || ch >= static_cast<int>(channels_.size())) return;
  channels_[static_cast<std::size_t>(ch)] = Channel{id, ++serial_};
}

void SoundBank::Play(int id, bool loop) {
  if (!audio_) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (id < 0 || id >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[static_cast<std::size_t>(id)];
  if (s.failed) return;
  if (s.chunk) {
    StartLocked(id, loop);
    return;
  }
  if (!s.lazy && !s.decoding) return;
  // The sound starts when its decode is done; beyond its buffers the oldest wish gives way.
  if (static_cast<int>(s.waiting.size()) >= s.buffers) s.waiting.erase(s.waiting.begin());
  s.waiting.push_back(loop);
  // A sound someone waits for is decoded before the ones loaded ahead of it.
  auto queued = std::find(jobs_.begin(), jobs_.end(), id);
  if (queued != jobs_.end()) {
    jobs_.erase(queued);
    jobs_.push_front(id);
  } else if (!s.decoding) {
    s.decoding = true;
    jobs_.push_front(id);
    wake_.notify_one();
  }
}

void SoundBank::Stop(int id) {
  if (!audio_) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (id < 0 || id >= static_cast<int>(sounds_.size())) return;
  sounds_[static_cast<std::size_t>(id)].waiting.clear();
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].sound != id) continue;
    Mix_HaltChannel(static_cast<int>(ch));
    channels_[ch].sound = -1;
  }
}

bool SoundBank::PlayingLocked(int id) {
  if (!sounds_[static_cast<std::size_t>(id)].waiting.empty()) return true;
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].sound == id && Mix_Playing(static_cast<int>(ch))) return true;
  }
  return false;
}

bool SoundBank::Playing(int id) {
  if (!audio_) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (id < 0 || id >= static_cast<int>(sounds_.size())) return false;
  return PlayingLocked(id);
}

bool SoundBank::Decoded(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  return id >= 0 && id < static_cast<int>(sounds_.size()) && sounds_[static_cast<std::size_t>(id)].chunk;
}

void SoundBank::Collect() {
  if (!audio_) return;
  bool freed = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::size_t id = 0; id < sounds_.size(); ++id) {
      Sound& s = sounds_[id];
      if (!s.lazy || !s.chunk || s.decoding || PlayingLocked(static_cast<int>(id))) continue;
      Mix_FreeChunk(s.chunk);
      s.chunk = nullptr;
      freed = true;
    }
  }
  // A piece of music is megabytes of samples, decoded on the worker: the allocator would keep
  // them for the worker's next decode, so the game grows by a piece or two as the music changes.
  if (freed) malloc_trim(0);
}

void SoundBank::ReleaseAll() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (audio_) Mix_HaltChannel(-1);
  for (Sound& s : sounds_) {
    if (s.chunk) Mix_FreeChunk(s.chunk);
  }
  sounds_.clear();
  jobs_.clear();
  for (Channel& c : channels_) c = Channel{};
  ++generation_;
}

void SoundBank::DecodeLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    int id = jobs_.front();
    jobs_.pop_front();
    std::shared_ptr<const std::vector<std::uint8_t>> bytes = sounds_[static_cast<std::size_t>(id)].bytes;
    auto reread = sounds_[static_cast<std::size_t>(id)].reread;
    std::uint64_t generation = generation_;
    lock.unlock();
    Mix_Chunk* chunk = nullptr;
    std::string error;
    if (bytes) {
      chunk = Decode(*bytes);
    } else {
      // Music reads its file for the decode; the bytes go once the audio is made.
      std::vector<std::uint8_t> file;
      if (reread && (*reread)(&file)) {
        chunk = Decode(file);
      } else {
        error = "the file cannot be read again";
      }
    }
    if (!chunk && error.empty()) error = Mix_GetError();
    lock.lock();
    if (generation != generation_ || stopping_) {
      // Released meanwhile: nobody wants this audio any more.
      if (chunk) Mix_FreeChunk(chunk);
      continue;
    }
    Sound& s = sounds_[static_cast<std::size_t>(id)];
    s.decoding = false;
    if (!chunk) {
      std::fprintf(stderr, "sound: cannot decode %s (%s)\n", s.path.c_str(), error.c_str());
      s.failed = true;
      s.waiting.clear();
      continue;
    }
    s.chunk = chunk;
    if (!s.lazy) s.bytes.reset();  // a short sound stays decoded: its file is no longer needed
    std::vector<bool> waiting;
    waiting.swap(s.waiting);
    for (bool loop : waiting) StartLocked(id, loop);
  }
}

}  // namespace kit::sdl
