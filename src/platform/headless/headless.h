// The headless backend: the real game loop on a virtual clock, driven by a script of input
// events, recording what was played, said and shown. For tests and tools.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace kit::headless {

// One scripted event, applied at the first pump after `frame` frames have been shown.
struct Event {
  enum class Type { KeyDown, KeyUp, Move, ButtonDown, ButtonUp, Wheel, Text, PadDown, PadUp, Close, Dump };
  int frame = 0;
  Type type = Type::KeyDown;
  int a = 0, b = 0;   // key code / x,y / button bit / wheel steps
  std::string text;   // typed text (UTF-8) or dump name
};

// The script format, one event a line ('#' starts a comment):
//   <frame> key <code> down|up        <frame> press <code>      (down, and up a frame later)
//   <frame> mouse <x> <y>             <frame> click <x> <y> [right]  (move, press, release)
//   <frame> button left|right down|up <frame> wheel <steps>
//   <frame> text <utf-8 text>         <frame> pad down|up
//   <frame> close                     <frame> dump <name>      (PNG of the frame shown then)
struct Script {
  std::vector<Event> events;
  // Parses the text; false with a message naming the line on a mistake.
  static bool Parse(const std::string& text, Script* out, std::string* error);
  // Appends events (keeps the script ordered by frame).
  Script& Add(Event e);
  Script& Press(int frame, int code);
  Script& Hold(int frame, int code, int frames);
  Script& Click(int frame, int x, int y, bool right = false);
  Script& Move(int frame, int x, int y);
  Script& Close(int frame);
};

struct SoundEntry {
  int frame;
  std::string action;  // "play", "loop" or "stop"
  std::string file;    // the store path, UTF-8
};
struct MessageEntry {
  int frame;
  std::string text, caption;  // UTF-8
};
struct EditorEntry {
  int frame;
  bool on;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Script script = {});

  bool Open(const WindowConfig& config) override;
  void Close() override;
  bool Present(const std::uint16_t* pixels) override;
  bool Pump(InputState& input) override;
  void Sleep(int ms) override;
  std::uint64_t Ticks() override;
  std::uint32_t WallSeconds() override { return 1; }
  void MessageBox(const std::string& textUtf8, const std::string& captionUtf8) override;
  void SetTextInput(bool on) override;
  int LoadSound(const std::vector<std::uint8_t>& bytes, int buffers, const std::string& pathUtf8,
                const SoundReader& reread) override;
  void PlaySound(int id, bool loop) override;
  void StopSound(int id) override;
  bool SoundPlaying(int id) override;
  void ReleaseSounds() override;

  // Frames shown so far.
  int Frame() const { return frame_; }
  // After this many frames the window counts as closed, so no test can hang.
  void SetFrameLimit(int frames) { frameLimit_ = frames; }
  // Folder for the script's dump events.
  void SetDumpFolder(const std::string& folder) { dumpFolder_ = folder; }
  const WindowConfig& Config() const { return config_; }
  bool WasOpened() const { return opened_; }

  const std::vector<SoundEntry>& SoundLog() const { return soundLog_; }
  const std::vector<MessageEntry>& MessageLog() const { return messageLog_; }
  const std::vector<EditorEntry>& EditorLog() const { return editorLog_; }
  // Every picture the frames showed as PNG files, by the dump events.
  const std::vector<std::string>& Dumps() const { return dumps_; }
  // Writes the log lines (sounds, messages, editor) as text.
  std::string LogText() const;
  // From now on every log line goes to `sink` as it happens, in LogText's form, and is not
  // kept (the logs above stay as they were), so a long run's log takes no memory. An empty
  // sink keeps the lines again.
  void StreamLog(std::function<void(const std::string& line)> sink);
  // Seconds of a loaded sound (from its frame headers).
  double SoundSeconds(int id) const;

 private:
  void LogSound(SoundEntry s);

  struct Sound {
    std::string file;
    double seconds = 0;
    bool looping = false;
    double startedMs = -1;
  };
  Script script_;
  std::size_t next_ = 0;
  WindowConfig config_;
  bool opened_ = false;
  bool closed_ = false;
  int frame_ = 0;
  int frameLimit_ = 216000;  // an hour of frames
  long long pumps_ = 0;
  std::int64_t waitedMs_ = 0;  // clock = frames * 1000 / 60 + waits, exactly
  std::string dumpFolder_ = ".";
  std::vector<Sound> sounds_;
  std::vector<SoundEntry> soundLog_;
  std::vector<MessageEntry> messageLog_;
  std::vector<EditorEntry> editorLog_;
  bool editorOn_ = false;
  std::function<void(const std::string&)> sink_;
  std::vector<std::string> dumps_;
};

// Applies one scripted event to the input (keys, pointer, buttons, wheel, text, pad); a close
// or a dump changes no input.
void ApplyInput(const Event& e, InputState& input);

// Installs a headless backend with the script and returns it (the kit owns it).
HeadlessBackend* InstallHeadless(Script script = {});
// Writes the back buffer as a PNG file; false when it cannot.
bool DumpCanvas(const std::string& pathUtf8);

}  // namespace kit::headless
