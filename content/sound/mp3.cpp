// LAME encoding and decoding of the generated sounds.
#include "sound/mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace content::sound {
namespace {

// Added to the stored delay and subtracted from the stored padding when decoding.
constexpr int kDecoderDelay = 528 + 1;  // what the layer III synthesis filter adds

// Discards LAME's messages, so nothing is printed.
void Quiet(const char*, va_list) {}

}  // namespace

bool EncodeMp3(const Pcm& pcm, int kbps, std::vector<std::uint8_t>* out) {
  out->clear();
  const int frames = static_cast<int>(pcm.Frames());
  // out is cleared first, so any failure leaves it empty. Only mono or stereo with at least one
  // frame is accepted.
  if (frames <= 0 || (pcm.channels != 1 && pcm.channels != 2)) return false;
  lame_t lame = lame_init();
  if (!lame) return false;
  lame_set_errorf(lame, Quiet);
  lame_set_debugf(lame, Quiet);
  lame_set_msgf(lame, Quiet);
  lame_set_in_samplerate(lame, kRate);
  lame_set_out_samplerate(lame, kRate);
  lame_set_num_channels(lame, pcm.channels);
  lame_set_mode(lame, pcm.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame, kbps);
  lame_set_VBR(lame, vbr_off);
  lame_set_quality(lame, 5);
  // The info frame is reserved even at constant bit rate. It is filled in after the flush.
  lame_set_bWriteVbrTag(lame, 1);
  lame_set_write_id3tag_automatic(lame, 0);
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return false;
  }
  // Room for 1.25 bytes per frame plus 7200, with 16384 more for the flush.
  std::vector<std::uint8_t> buf(static_cast<std::size_t>(frames) * 5 / 4 + 7200 + 16384);
  std::vector<short> left(static_cast<std::size_t>(frames)), right;
  if (pcm.channels == 2) {
    right.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
      // The interleaved stereo samples are split into the separate left and right arrays LAME
      // takes.
      left[static_cast<std::size_t>(i)] = pcm.samples[static_cast<std::size_t>(2 * i)];
      right[static_cast<std::size_t>(i)] = pcm.samples[static_cast<std::size_t>(2 * i + 1)];
    }
  } else {
    std::copy(pcm.samples.begin(), pcm.samples.end(), left.begin());
  }
  int n = lame_encode_buffer(lame, left.data(), pcm.channels == 2 ? right.data() : nullptr, frames, buf.data(),
                             static_cast<int>(buf.size()));
  if (n < 0) {
    lame_close(lame);
    return false;
  }
  int m = lame_encode_flush(lame, buf.data() + n, static_cast<int>(buf.size()) - n);
  if (m < 0) {
    lame_close(lame);
    return false;
  }
  buf.resize(static_cast<std::size_t>(n + m));
  // The first frame was left blank for the info frame, which is only known now.
  std::uint8_t tag[2880];
  std::size_t tagSize = lame_get_lametag_frame(lame, tag, sizeof tag);
  lame_close(lame);
  // The tag must fit inside the encoded data, because it overwrites the frame left blank at the
  // start.
  if (tagSize == 0 || tagSize > buf.size()) return false;
  std::memcpy(buf.data(), tag, tagSize);
  *out = std::move(buf);
  return true;
}

bool DecodeMp3(const std::vector<std::uint8_t>& mp3, Pcm* out) {
  *out = Pcm{};
  hip_t hip = hip_decode_init();
  if (!hip) return false;
  hip_set_errorf(hip, Quiet);
  hip_set_debugf(hip, Quiet);
  hip_set_msgf(hip, Quiet);
  std::vector<short> left, right;
  std::vector<short> l(1152 * 2), r(1152 * 2);
  mp3data_struct info{};
  int delay = -1, padding = -1, channels = 0;
  std::vector<unsigned char> data(mp3.begin(), mp3.end());
  std::size_t fed = 0;
  const std::size_t chunk = 4096;
  // The loop ends on the second of these.
  int idle = 0;  // calls in a row, after all was fed, that gave nothing
  for (;;) {
    std::size_t len = 0;
    if (fed < data.size()) {
      len = std::min(chunk, data.size() - fed);
    }
    // Feeds at most 4096 bytes per call. Once everything has been fed, it keeps calling with len 0
    // to drain the frames still buffered.
    int got = hip_decode1_headersB(hip, data.data() + fed, len, l.data(), r.data(), &info, &delay, &padding);
    fed += len;
    if (got < 0) {
      hip_decode_exit(hip);
      return false;
    }
    if (info.header_parsed) channels = info.stereo;
    if (got > 0) {
      left.insert(left.end(), l.begin(), l.begin() + got);
      right.insert(right.end(), r.begin(), r.begin() + got);
    }
    idle = (got == 0 && len == 0) ? idle + 1 : 0;
    if (idle == 2) break;  // the info frame gives one empty call; a second means the end
  }
  hip_decode_exit(hip);
  if (channels != 1 && channels != 2) return false;
  // For example, a delay of 576 and padding of 1000 give skip 1105 and drop 471. When the headers
  // give no value, nothing is trimmed.
  long skip = delay >= 0 ? delay + kDecoderDelay : 0;
  long drop = padding >= 0 ? padding - kDecoderDelay : 0;
  long total = static_cast<long>(left.size()) - skip - std::max(0L, drop);
  if (total <= 0) return false;
  out->channels = channels;
  out->samples.reserve(static_cast<std::size_t>(total * channels));
  for (long i = skip; i < skip + total; ++i) {
    out->samples.push_back(left[static_cast<std::size_t>(i)]);
    if (channels == 2) out->samples.push_back(right[static_cast<std::size_t>(i)]);
  }
  return true;
}

// Encodes 4410 silent mono samples at 64 kbps and discards the result.
void WarmUpEncoder() {
  Pcm pcm;
  pcm.channels = 1;
  pcm.samples.assign(4410, 0);
  std::vector<std::uint8_t> unused;
  EncodeMp3(pcm, 64, &unused);
}

}  // namespace content::sound
