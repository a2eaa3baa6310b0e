// The headless backend: virtual 60 Hz clock, scripted input, logs and frame dumps.
#include "platform/headless/headless.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/codecs/image.h"
#include "platform/kit.h"
#include "platform/codecs/mp3_info.h"

namespace kit::headless {
namespace {

// Only the fixed part goes through the 64-byte buffer and the file name is appended after it, so a
// long name is never cut short; frame 12, action "play" and file "a.mp3" give "12 sound play
// a.mp3".
std::string SoundLine(const SoundEntry& s) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%d sound %s ", s.frame, s.action.c_str());
  return buf + s.file + "\n";
}

// The caption comes before the text, split by " | ": frame 3, caption "Note" and text "Saved" give
// "3 message Note | Saved".
std::string MessageLine(const MessageEntry& m) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%d message ", m.frame);
  return buf + m.caption + " | " + m.text + "\n";
}

std::string EditorLine(const EditorEntry& e) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), "%d editor %s\n", e.frame, e.on ? "open" : "closed");
  return buf;
}

}  // namespace

// The sort is stable, so events scripted for the same frame keep their written order; a KeyDown
// followed by a KeyUp in one frame leaves the key up.
HeadlessBackend::HeadlessBackend(Script script) : script_(std::move(script)) {
  std::stable_sort(script_.events.begin(), script_.events.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
}

bool HeadlessBackend::Open(const WindowConfig& config) {
  config_ = config;
  opened_ = true;
  closed_ = false;
  return true;
}

void HeadlessBackend::Close() { opened_ = false; }

// The frame count grows first, so a Dump event for frame N is written by the Nth Present. The scan
// starts at next_ but does not advance it; consuming events is left to Pump, which skips Dump
// events. Once frameLimit_ frames are shown, this and every later call returns false.
bool HeadlessBackend::Present(const std::uint16_t*) {
  if (closed_) return false;
  ++frame_;
  // Dumps named for this frame show what was just presented.
  for (std::size_t i = next_; i < script_.events.size() && script_.events[i].frame <= frame_; ++i) {
    const Event& e = script_.events[i];
    if (e.type == Event::Type::Dump && e.frame == frame_) {
      std::string path = dumpFolder_ + "/" + e.text + ".png";
      if (DumpCanvas(path)) dumps_.push_back(path);
    }
  }
  if (frame_ >= frameLimit_) closed_ = true;
  return !closed_;
}

// Key codes outside 0..255 are dropped. Buttons act as a bit mask, so one event can press or
// release several at once. The pad keeps a single on/off flag whatever the event's value.
void ApplyInput(const Event& e, InputState& input) {
  switch (e.type) {
    case Event::Type::KeyDown:
      if (e.a >= 0 && e.a < 256) input.keys[e.a] = 1;
      break;
    case Event::Type::KeyUp:
      if (e.a >= 0 && e.a < 256) input.keys[e.a] = 0;
      break;
    case Event::Type::Move:
      input.mouseX = e.a;
      input.mouseY = e.b;
      break;
    case Event::Type::ButtonDown:
      input.buttons |= e.a;
      break;
    case Event::Type::ButtonUp:
      input.buttons &= ~e.a;
      break;
    case Event::Type::Wheel:
      AddWheelSteps(input, e.a);
      break;
    case Event::Type::Text:
      input.text.push_back(e.text);
      break;
    case Event::Type::PadDown:
      input.padButtons = 1;
      break;
    case Event::Type::PadUp:
      input.padButtons = 0;
      break;
    case Event::Type::Close:
    case Event::Type::Dump:
      break;
  }
}

// With frameLimit_ 600, the 2401st pump closes the window. A Close event does not stop the loop,
// so the rest of that frame's events are still applied. pointerInside is worked out again on every
// pump from the last known mouse position.
bool HeadlessBackend::Pump(InputState& input) {
  // A loop that pumps without ever showing a frame still ends: pumps count toward the limit.
  if (++pumps_ > 4LL * frameLimit_) closed_ = true;
  while (next_ < script_.events.size() && script_.events[next_].frame <= frame_) {
    const Event& e = script_.events[next_++];
    if (e.type == Event::Type::Close) closed_ = true;
    ApplyInput(e, input);
  }
  input.pointerInside = input.mouseX >= 0 && input.mouseY >= 0 && input.mouseX < config_.width &&
                        input.mouseY < config_.height;
  return !closed_;
}

void HeadlessBackend::Sleep(int ms) {
  if (ms > 0) waitedMs_ += ms;
}

// Each frame counts as 1000/60 ms, floored, plus the time slept: frame 1 gives 16 ms and frame 90
// gives 1500 ms before any sleeps.
std::uint64_t HeadlessBackend::Ticks() {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(frame_) * 1000 / 60 + waitedMs_);
}

// With a sink set, the line is streamed at once and not kept, so LogText will not show it.
void HeadlessBackend::MessageBox(const std::string& textUtf8, const std::string& captionUtf8) {
  MessageEntry m{frame_, textUtf8, captionUtf8};
  if (sink_) {
    sink_(MessageLine(m));
  } else {
    messageLog_.push_back(std::move(m));
  }
}

// Only changes are recorded; asking for the state already in force logs nothing.
void HeadlessBackend::SetTextInput(bool on) {
  if (on == editorOn_) return;
  editorOn_ = on;
  if (sink_) {
    sink_(EditorLine({frame_, on}));
  } else {
    editorLog_.push_back({frame_, on});
  }
}

// Only the MP3 header is read, to get the duration; bytes it cannot parse give -1. Ids are indices
// into sounds_, and ReleaseSounds clears that list, so the old ids then fail the bounds checks.
int HeadlessBackend::LoadSound(const std::vector<std::uint8_t>& bytes, int, const std::string& pathUtf8,
                               const SoundReader&) {
  Mp3Info info;
  if (!ReadMp3Info(bytes.data(), bytes.size(), &info)) return -1;
  sounds_.push_back({pathUtf8, info.seconds, false, -1});
  return static_cast<int>(sounds_.size()) - 1;
}

// Playing again restarts the clock for this sound.
void HeadlessBackend::PlaySound(int id, bool loop) {
  if (id < 0 || id >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[id];
  s.looping = loop;
  s.startedMs = static_cast<double>(Ticks());
  LogSound({frame_, loop ? "loop" : "play", s.file});
}

void HeadlessBackend::StopSound(int id) {
  if (id < 0 || id >= static_cast<int>(sounds_.size())) return;
  sounds_[id].startedMs = -1;
  LogSound({frame_, "stop", sounds_[id].file});
}

void HeadlessBackend::LogSound(SoundEntry s) {
  if (sink_) {
    sink_(SoundLine(s));
  } else {
    soundLog_.push_back(std::move(s));
  }
}

void HeadlessBackend::StreamLog(std::function<void(const std::string& line)> sink) { sink_ = std::move(sink); }

// With seconds 2.5 and a start at 1000 ms, the sound plays while Ticks is below 3500. A looping
// sound plays until StopSound.
bool HeadlessBackend::SoundPlaying(int id) {
  if (id < 0 || id >= static_cast<int>(sounds_.size())) return false;
  const Sound& s = sounds_[id];
  if (s.startedMs < 0) return false;
  return s.looping || static_cast<double>(Ticks()) - s.startedMs < s.seconds * 1000.0;
}

void HeadlessBackend::ReleaseSounds() { sounds_.clear(); }

double HeadlessBackend::SoundSeconds(int id) const {
  return (id >= 0 && id < static_cast<int>(sounds_.size())) ? sounds_[id].seconds : 0;
}

// Entries are grouped by kind, not by time: first all sounds, then messages, then editor changes.
std::string HeadlessBackend::LogText() const {
  std::string out;
  for (const SoundEntry& s : soundLog_) out += SoundLine(s);
  for (const MessageEntry& m : messageLog_) out += MessageLine(m);
  for (const EditorEntry& e : editorLog_) out += EditorLine(e);
  return out;
}

HeadlessBackend* InstallHeadless(Script script) {
  auto backend = std::make_unique<HeadlessBackend>(std::move(script));
  HeadlessBackend* raw = backend.get();
  InstallBackend(std::move(backend));
  return raw;
}

// One RGBA row buffer is reused: each call converts one 565 canvas row, with alpha always opaque.
bool DumpCanvas(const std::string& pathUtf8) {
  // A row at a time: the whole canvas as RGBA would be 3 MB of fresh memory for every dump.
  struct Rows {
    const std::uint16_t* canvas;
    std::uint8_t rgba[kScreenWidth * 4];
  } rows{Canvas(), {}};
  auto row = [](void* context, int y) -> const std::uint8_t* {
    Rows& r = *static_cast<Rows*>(context);
    const std::uint16_t* px = r.canvas + static_cast<std::size_t>(y) * kScreenWidth;
    for (int x = 0; x < kScreenWidth; ++x) {
      From565(px[x], &r.rgba[4 * x], &r.rgba[4 * x + 1], &r.rgba[4 * x + 2]);
      r.rgba[4 * x + 3] = 255;
    }
    return r.rgba;
  };
  std::vector<std::uint8_t> png;
  if (!EncodePngRows(kScreenWidth, kScreenHeight, false, row, &rows, &png)) return false;
  int fd = ::open(pathUtf8.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // A short write counts as failure, and so does a failed close.
  bool ok = ::write(fd, png.data(), png.size()) == static_cast<ssize_t>(png.size());
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace kit::headless
