// The SDL backend's sounds on SDL_mixer: play buffers on mixer channels, decoded in the background.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace kit::sdl {

// Every call is made from the game's thread; a decoding thread of its own decodes the sounds in
// the background (short ones right after their load, music on its first play), and a play that
// comes before its sound's decode starts when the decode is done. Without an audio device it
// stays silent: loads still succeed, plays do nothing.
class SoundBank {
 public:
  SoundBank() = default;
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // Opens the audio device; false (and silence from then on) when there is none.
  bool Open();
  // Frees every sound and closes the device. Safe to call twice.
  void Close();
  bool HasAudio() const { return audio_; }

  // An id for MP3 data, or -1 when it is none. Data the decoder then refuses stays silent. With
  // reread (which reads the file again, from any thread), music keeps no bytes while it is not
  // being decoded: it reads its file for each decode.
  int Load(const std::vector<std::uint8_t>& bytes, int buffers, const std::string& pathUtf8,
           std::function<bool(std::vector<std::uint8_t>*)> reread = {});
  // From the beginning, once or looping; with every buffer busy the oldest play restarts.
  void Play(int id, bool loop);
  void Stop(int id);
  // A play is running, or waiting for its sound to be decoded.
  bool Playing(int id);
  void ReleaseAll();
  // Frees the decoded audio of music that no play uses.
  void Collect();

  // Sounds longer than this are decoded on first play and freed when idle.
  static constexpr double kLazySeconds = 8.0;

  // For tests: whether the sound's audio is decoded in memory right now.
  bool Decoded(int id);

 private:
  struct Sound {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // the file, until a short one is decoded
    std::shared_ptr<const std::function<bool(std::vector<std::uint8_t>*)>> reread;  // music: in place of bytes
    Mix_Chunk* chunk = nullptr;
    std::string path;
    int buffers = 1;
    bool lazy = false;
    bool decoding = false;   // a decode is queued or running
    bool failed = false;     // the decoder refused it; it stays silent
    std::vector<bool> waiting;  // plays asked for while decoding (loop flags)
  };
  struct Channel {
    int sound = -1;
    std::uint64_t started = 0;
  };

  void StartLocked(int id, bool loop);
  bool PlayingLocked(int id);
  void DecodeLoop();
  void StopWorker();

  std::mutex mutex_;  // guards everything below but audio_ and the worker handle
  std::vector<Sound> sounds_;
  std::vector<Channel> channels_;
  std::uint64_t serial_ = 0;
  std::uint64_t generation_ = 0;  // bumped by ReleaseAll, so a stale decode is dropped
  std::deque<int> jobs_;
  std::condition_variable wake_;
  bool stopping_ = false;
  bool audio_ = false;
  std::thread worker_;
};

}  // namespace kit::sdl
