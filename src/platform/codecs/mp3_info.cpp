// MPEG audio frame header walking (MPEG-1/2/2.5, layer III).
#include "platform/codecs/mp3_info.h"

namespace kit {
namespace {

// Frame length in bytes and samples of the header at p, or 0 when it is no layer III header.
int FrameLength(const std::uint8_t* p, int* samples, int* rate, int* channels) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
  int version = (p[1] >> 3) & 3;  // 0 = 2.5, 2 = 2, 3 = 1
  int layer = (p[1] >> 1) & 3;    // 1 = layer III
  if (version == 1 || layer != 1) return 0;
  int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
  if (bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
  static const int kBitrateV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  static const int kBitrateV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  static const int kRates[3] = {44100, 48000, 32000};
  int sr = kRates[rateIndex];
  if (version == 2) sr /= 2;
  if (version == 0) sr /= 4;
  int kbps = version == 3 ? kBitrateV1[bitrateIndex] : kBitrateV2[bitrateIndex];
  int spf = version == 3 ? 1152 : 576;
  *samples = spf;
  *rate = sr;
  *channels = ((p[3] >> 6) == 3) ? 1 : 2;
  return spf / 8 * kbps * 1000 / sr + padding;
}

// An encoder's info frame (Xing or Info) in the frame at p: a silent frame that describes the
// stream. With a LAME extension it also gives the samples of padding at both ends. Returns
// false when the frame is ordinary audio.
bool InfoFrame(const std::uint8_t* p, std::size_t len, bool mpeg1, int channels, long* delay, long* padding) {
  std::size_t at = 4 + (mpeg1 ? (channels == 1 ? 17 : 32) : (channels == 1 ? 9 : 17)) + ((p[1] & 1) ? 0 : 2);
  if (at + 8 > len) return false;
  const std::uint8_t* t = p + at;
  bool xing = t[0] == 'X' && t[1] == 'i' && t[2] == 'n' && t[3] == 'g';
  bool info = t[0] == 'I' && t[1] == 'n' && t[2] == 'f' && t[3] == 'o';
  if (!xing && !info) return false;
  std::uint32_t flags = (static_cast<std::uint32_t>(t[4]) << 24) | (t[5] << 16) | (t[6] << 8) | t[7];
  std::size_t ext = at + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) + ((flags & 8) ? 4 : 0);
  if (ext + 24 <= len && p[ext] >= 'A' && p[ext] <= 'Z') {  // "LAME3.100", "Lavc..."
    const std::uint8_t* d = p + ext + 21;
    *delay = (d[0] << 4) | (d[1] >> 4);
    *padding = ((d[1] & 0x0F) << 8) | d[2];
  }
  return true;
}

}  // namespace

bool ReadMp3Info(const std::uint8_t* data, std::size_t size, Mp3Info* info) {
  *info = Mp3Info{};
  std::size_t pos = 0;
  if (size >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
    std::size_t tag = (static_cast<std::size_t>(data[6] & 0x7F) << 21) | ((data[7] & 0x7F) << 14) |
                      ((data[8] & 0x7F) << 7) | (data[9] & 0x7F);
    pos = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
  }
  long long samples = 0;
  long delay = 0, padding = 0;
  while (pos + 4 <= size) {
    int spf = 0, rate = 0, ch = 0;
    int len = FrameLength(data + pos, &spf, &rate, &ch);
    if (len <= 4) break;
    if (pos + static_cast<std::size_t>(len) > size) {
      // A last frame cut short still plays; count it only when it is most of a frame.
      if (size - pos < static_cast<std::size_t>(len) / 2) break;
    }
    if (info->frames == 0) {
      info->sampleRate = rate;
      info->channels = ch;
    } else if (rate != info->sampleRate) {
      break;
    }
    ++info->frames;
    // An info frame is no sound, and a gapless player drops the padding it names.
    bool silent = info->frames == 1 && pos + static_cast<std::size_t>(len) <= size &&
                  InfoFrame(data + pos, static_cast<std::size_t>(len), spf == 1152, ch, &delay, &padding);
    if (!silent) samples += spf;
    pos += static_cast<std::size_t>(len);
  }
  // Trailing bytes that are no frame (an ID3v1 tag is 128) are tolerated; anything larger is not audio.
  if (info->frames < 2 || (size > pos && size - pos > 1024)) {
    *info = Mp3Info{};
    return false;
  }
  if (delay + padding < samples) samples -= delay + padding;
  info->seconds = info->sampleRate ? static_cast<double>(samples) / info->sampleRate : 0;
  return true;
}

}  // namespace kit
