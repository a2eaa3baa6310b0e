// Reads the frame headers of an MP3 stream: whether it is one, and how long it plays.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

struct Mp3Info {
  int frames = 0;
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0;
};

// True when the data holds a run of valid MPEG audio frames (after an optional ID3v2 tag)
// that covers the file; info gets their count and playing time.
bool ReadMp3Info(const std::uint8_t* data, std::size_t size, Mp3Info* info);

}  // namespace kit
