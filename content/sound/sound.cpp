// Content module: sound. The table of the 28 shipped sounds, their making (on several threads,
// with results written in table order so the output never depends on timing), and the review
// files: a WAV, a picture and waveform figures per sound under the review folder.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "generator.h"
#include "sound/effects.h"
#include "sound/mp3.h"
#include "sound/sounds.h"

namespace content {
namespace sound {
namespace {

// Bit rates passed to EncodeMp3: effects use 96 kbps, music uses 112 kbps.
constexpr int kEffectKbps = 96;
constexpr double kDoorLevelDb = -16;  // short-term level of both door sounds
constexpr int kMusicKbps = 112;

// Reads the whole file in binary mode, so line endings reach the score parser unchanged. It
// returns false only when the file cannot be opened.
bool ReadText(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Counts the CPUs this process may run on, from its affinity mask, and falls back to 1 if that
// call fails. It then clamps the count to at most the number of jobs and at least 1. For example,
// 16 CPUs and 28 files give 16 workers, and 0 jobs still give 1.
int WorkerCount(std::size_t jobs) {
  cpu_set_t set;
  int cpus = 1;
  if (sched_getaffinity(0, sizeof set, &set) == 0) cpus = CPU_COUNT(&set);
  return static_cast<int>(std::clamp<std::size_t>(static_cast<std::size_t>(cpus), 1, std::max<std::size_t>(jobs, 1)));
}

// Returns the text between the last '/' and the last '.', so "material/sound/click.mp3" gives
// "click". If there is no slash, rfind returns npos, and npos + 1 wraps to 0, so the name starts
// at the beginning.
std::string BaseName(const char* path) {
  std::string p(path);
  std::size_t slash = p.rfind('/');
  std::size_t dot = p.rfind('.');
  return p.substr(slash + 1, dot - slash - 1);
}

// A radix-2 FFT in place (size a power of two) with its twiddle factors precomputed.
class Fft {
 public:
  // Holds cos and -sin of 2πk/n for k < n/2, which are the factors of a forward transform. Smaller
  // stages reuse this one table by stepping through it with a stride.
  explicit Fft(std::size_t n) : n_(n), cos_(n / 2), sin_(n / 2) {
    for (std::size_t k = 0; k < n / 2; ++k) {
      cos_[k] = std::cos(2 * 3.14159265358979323846 * static_cast<double>(k) / static_cast<double>(n));
      sin_[k] = -std::sin(2 * 3.14159265358979323846 * static_cast<double>(k) / static_cast<double>(n));
    }
  }
  // Expects re and im to hold at least n_ values. The first loop reorders them by bit-reversed
  // index. j is the bit-reversed count of i, kept up to date by carrying from the top bit
  // downward. For n = 8, i = 1 gives j = 4 and i = 3 gives j = 6. The swap runs only when i < j,
  // so each pair swaps once.
  void Run(std::vector<double>* re, std::vector<double>* im) const {
    for (std::size_t i = 1, j = 0; i < n_; ++i) {
      std::size_t bit = n_ >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) {
        std::swap((*re)[i], (*re)[j]);
        std::swap((*im)[i], (*im)[j]);
      }
    }
    // Butterfly stages run over block sizes 2, 4, … n. stride = n/len maps stage factor k into the
    // full table, so at len = 2 only entry 0, the factor 1, is used.
    for (std::size_t len = 2; len <= n_; len <<= 1) {
      std::size_t stride = n_ / len;
      for (std::size_t i = 0; i < n_; i += len) {
        for (std::size_t k = 0; k < len / 2; ++k) {
          double wr = cos_[k * stride], wi = sin_[k * stride];
          std::size_t a = i + k, b = a + len / 2;
          // v is the lower element times the factor. The lower element is rewritten before the
          // upper one, using the upper one's value from before this step.
          double vr = (*re)[b] * wr - (*im)[b] * wi;
          double vi = (*re)[b] * wi + (*im)[b] * wr;
          (*re)[b] = (*re)[a] - vr;
          (*im)[b] = (*im)[a] - vi;
          (*re)[a] += vr;
          (*im)[a] += vi;
        }
      }
    }
  }

 private:
  std::size_t n_;
  std::vector<double> cos_, sin_;
};

}  // namespace

// The table is a function-local static, built once on the first call. Music rows leave peakDb at
// 0, and only the door rows set loudDb.
const std::vector<SoundFile>& SoundFiles() {
  static const std::vector<SoundFile> files = {
      {"material/sound/click.mp3", "click", false, 0.04, 0.08, kEffectKbps, -6},
      {"material/sound/swing.mp3", "swing", false, 0.2, 0.4, kEffectKbps, -4},
      {"material/sound/punch.mp3", "punch", false, 0.2, 0.4, kEffectKbps, -2},
      {"material/sound/key_lock.mp3", "key_lock", false, 0.1, 0.3, kEffectKbps, -4},
      {"material/sound/hanatsu.mp3", "hanatsu", false, 1.2, 1.8, kEffectKbps, -2},
      {"material/sound/bonda.mp3", "bonda", false, 0.1, 0.3, kEffectKbps, -3},
      {"material/sound/school_chime.mp3", "school_chime", false, 3.0, 5.0, kEffectKbps, -3},
      {"material/sound/opening.mp3", "opening", true, 60, 90, kMusicKbps, 0},
      {"material/sound/poka.mp3", "poka", false, 0.05, 0.12, kEffectKbps, -6},
      // The two doors are heard one after the other: brought to one level.
      {"material/sound/Room_door.mp3", "Room_door", false, 0.35, 0.7, kEffectKbps, -3, kDoorLevelDb},
      {"material/sound/Room_door_C.mp3", "Room_door_C", false, 0.35, 0.7, kEffectKbps, -3, kDoorLevelDb},
      {"material/sound/notice.mp3", "notice", false, 0.45, 0.8, kEffectKbps, -5},
      {"material/sound/powerup.mp3", "powerup", false, 0.8, 1.2, kEffectKbps, -5},
      {"material/sound/Clapping.mp3", "Clapping", false, 1.6, 2.4, kEffectKbps, -4},
      {"material/sound/Cutter.mp3", "Cutter", false, 0.3, 0.5, kEffectKbps, -4},
      {"material/sound/Tarvin1.mp3", "Tarvin1", true, 8, 15, kMusicKbps, 0},
      {"material/sound/sinano1.mp3", "sinano1", true, 20, 120, kMusicKbps, 0},
      {"material/sound/tw055.mp3", "tw055", true, 20, 120, kMusicKbps, 0},
      {"material/sound/chocolatedaisakusen.mp3", "chocolatedaisakusen", true, 30, 120, kMusicKbps, 0},
      {"material/sound/ashitaetudukusora.mp3", "ashitaetudukusora", true, 60, 90, kMusicKbps, 0},
      {"material/sound/tw037.mp3", "tw037", true, 45, 120, kMusicKbps, 0},
      {"material/sound/tozasaretaseihoukei.mp3", "tozasaretaseihoukei", true, 30, 120, kMusicKbps, 0},
      {"material/sound/funenotabi.mp3", "funenotabi", true, 20, 120, kMusicKbps, 0},
      {"material/sound/harugakita.mp3", "harugakita", true, 30, 120, kMusicKbps, 0},
      {"material/sound/tw052.mp3", "tw052", true, 40, 120, kMusicKbps, 0},
      {"material/sound/senka.mp3", "senka", true, 40, 120, kMusicKbps, 0},
      {"material/sound/ryunomai.mp3", "ryunomai", true, 20, 120, kMusicKbps, 0},
      {"material/sound/aveverumcorpus.mp3", "aveverumcorpus", true, 60, 120, kMusicKbps, 0},
  };
  return files;
}

// Music reads sourceRoot/sound/data/<source>.txt, parses it into out->score and renders it as
// 2-channel PCM. An effect is rendered by its name and stored as 1-channel PCM. On failure, *error
// says why, and out may already be partly filled.
bool MakeSound(const SoundFile& file, const std::string& sourceRoot, MadeSound* out, std::string* error) {
  Stereo audio;
  if (file.music) {
    std::string text, why;
    std::string path = sourceRoot + "/sound/data/" + file.source + ".txt";
    if (!ReadText(path, &text)) {
      *error = "cannot read " + path;
      return false;
    }
    if (!ParseScore(text, &out->score, &why)) {
      *error = std::string(file.source) + ".txt " + why;
      return false;
    }
    audio = RenderScore(out->score);
    out->pcm = ToPcm(audio, 2);
  } else {
    if (!RenderEffect(file.source, &audio)) {
      *error = std::string("no effect ") + file.source;
      return false;
    }
    // When loudDb is left at its default of 0, the else branch runs and the effect is simply
    // normalised to peakDb.
    if (file.loudDb < 0) {
      LevelEffect(file.loudDb, file.peakDb, &audio);
    } else {
      Normalize(0.0, file.peakDb, 0.0, &audio);
    }
    out->pcm = ToPcm(audio, 1);
  }
  if (!EncodeMp3(out->pcm, file.kbps, &out->mp3)) {
    *error = std::string("cannot encode ") + file.path;
    return false;
  }
  return true;
}

// The image is 1024 columns wide, with a 120-row waveform above a 256-row spectrogram. It starts
// all white, with every byte including alpha set to 255.
kit::Image DrawReview(const Pcm& pcm, const std::vector<double>& marks) {
  constexpr int kWidth = 1024, kWave = 120, kSpectrum = 256;
  kit::Image img;
  img.width = kWidth;
  img.height = kWave + kSpectrum;
  img.rgba.assign(static_cast<std::size_t>(img.width * img.height * 4), 255);
  // Writes only RGB, so alpha stays 255. There is no bounds check, so callers keep x and y inside
  // the image.
  auto put = [&](int x, int y, int r, int g, int b) {
    std::size_t at = static_cast<std::size_t>((y * img.width + x) * 4);
    img.rgba[at] = static_cast<std::uint8_t>(r);
    img.rgba[at + 1] = static_cast<std::uint8_t>(g);
    img.rgba[at + 2] = static_cast<std::uint8_t>(b);
  };
  const long frames = pcm.Frames();
  // Empty PCM returns the blank white image. This also keeps the later divisions by frames from
  // ever seeing zero.
  if (frames == 0) return img;
  // Averages the channels and scales 16-bit samples to roughly [-1, 1].
  auto mono = [&](long i) {
    double s = 0;
    for (int c = 0; c < pcm.channels; ++c) s += pcm.samples[static_cast<std::size_t>(i * pcm.channels + c)];
    return s / (32767.0 * pcm.channels);
  };
  for (int x = 0; x < kWidth; ++x) {
    // Each column covers frames·x/1024 up to frames·(x+1)/1024 and always at least one frame. With
    // 512 frames, columns 0 and 1 both read frame 0, and the RMS never divides by zero.
    long from = frames * x / kWidth, to = std::max(from + 1, frames * (x + 1) / kWidth);
    // lo and hi start at 0, so each column's peak band always includes the centre line.
    double lo = 0, hi = 0, sum = 0;
    for (long i = from; i < to; ++i) {
      double v = mono(i);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
      sum += v * v;
    }
    double rms = std::sqrt(sum / static_cast<double>(to - from));
    // Maps +1 to row 0, 0 to row 59 and -1 to row 119, and clamps anything outside that range.
    auto row = [&](double v) { return std::clamp(static_cast<int>((0.5 - 0.5 * v) * (kWave - 1)), 0, kWave - 1); };
    for (int y = row(hi); y <= row(lo); ++y) put(x, y, 90, 120, 200);
    for (int y = row(rms); y <= row(-rms); ++y) put(x, y, 30, 50, 140);
  }
  constexpr std::size_t kFft = 2048;
  std::vector<double> re(kFft), im(kFft), window(kFft);
  // A Hann window of 2048 frames.
  for (std::size_t k = 0; k < kFft; ++k) window[k] = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * static_cast<double>(k) / kFft);
  const Fft fft(kFft);
  const double lowHz = 40, highHz = 16000;
  for (int x = 0; x < kWidth; ++x) {
    // The FFT window is centred on the middle of the column's span. Frames before the start or
    // past the end read as zero.
    long centre = frames * x / kWidth + frames / (2 * kWidth);
    for (std::size_t k = 0; k < kFft; ++k) {
      long i = centre - static_cast<long>(kFft / 2) + static_cast<long>(k);
      re[k] = (i >= 0 && i < frames) ? mono(i) * window[k] : 0;
      im[k] = 0;
    }
    fft.Run(&re, &im);
    for (int y = 0; y < kSpectrum; ++y) {
      // Rows are spaced logarithmically from 40 Hz at the bottom to 16 kHz at the top. Each row
      // takes the strongest bin between f0 and f1, and always at least one bin, so the narrow low
      // rows still read a value. Bins at or above half the FFT size are skipped.
      double f0 = lowHz * std::pow(highHz / lowHz, static_cast<double>(kSpectrum - 1 - y) / kSpectrum);
      double f1 = lowHz * std::pow(highHz / lowHz, static_cast<double>(kSpectrum - y) / kSpectrum);
      std::size_t b0 = static_cast<std::size_t>(f0 * kFft / kRate), b1 = std::max(b0 + 1, static_cast<std::size_t>(f1 * kFft / kRate));
      double e = 0;
      for (std::size_t b = b0; b < b1 && b < kFft / 2; ++b) e = std::max(e, re[b] * re[b] + im[b] * im[b]);
      double db = 10 * std::log10(e + 1e-12) - 50;  // about 0 for a loud partial, -80 for silence
      // Maps -80..0 dB onto 0..1. Blue rises first, then red, then green. At v = 0.5 the colour is
      // (102, 0, 204), and at v = 1 it is (255, 204, 0).
      double v = std::clamp((db + 80) / 80, 0.0, 1.0);
      int r = static_cast<int>(255 * std::clamp(v * 2 - 0.6, 0.0, 1.0));
      int g = static_cast<int>(255 * std::clamp(v * 2 - 1.2, 0.0, 1.0));
      int b = static_cast<int>(255 * std::clamp(v < 0.5 ? v * 2 : 2 - v * 2.4, 0.0, 1.0));
      put(x, kWave + y, r, g, b);
    }
  }
  for (double m : marks) {
    // A mark at m seconds falls in column m / duration · 1024. It is drawn as a dashed red line,
    // on every second row, through both panes.
    int x = std::clamp(static_cast<int>(m / (static_cast<double>(frames) / kRate) * kWidth), 0, kWidth - 1);
    for (int y = 0; y < img.height; y += 2) put(x, y, 255, 80, 80);
  }
  return img;
}

}  // namespace sound

// Adds one Sound item per table row, in table order, carrying the path and the allowed playing
// time.
std::vector<InventoryItem> SoundInventory() {
  std::vector<InventoryItem> items;
  for (const sound::SoundFile& f : sound::SoundFiles()) {
    InventoryItem item{InventoryItem::Kind::Sound, f.path};
    item.minSeconds = f.minSeconds;
    item.maxSeconds = f.maxSeconds;
    items.push_back(item);
  }
  return items;
}

// Each worker claims the next slot of a longest-first order from an atomic counter. It stores its
// result in jobs at the file's table index. After the join, this thread writes every output in
// table order.
void GenerateSounds(Output& out) {
  using namespace sound;
  const std::vector<SoundFile>& files = SoundFiles();
  struct Job {
    MadeSound made;
    std::string error, stats;
    kit::Image picture;
    bool ok = false;
  };
  std::vector<Job> jobs(files.size());
  // Longest first, so no long piece is left to run alone at the end.
  std::vector<std::pair<double, std::size_t>> order;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // The cost estimate is maxSeconds, or, for music, the loop length of its parsed score in
    // seconds. If reading or parsing fails here, maxSeconds is kept, and MakeSound reports the
    // failure later.
    double cost = files[i].maxSeconds;
    std::string text, why;
    Score score;
    if (files[i].music && ReadText(out.SourceRoot() + "/sound/data/" + files[i].source + ".txt", &text) &&
        ParseScore(text, &score, &why)) {
      cost = static_cast<double>(LoopSamples(score)) / kRate;
    }
    // The cost is negated so that an ascending sort puts the longest first. Equal costs fall back
    // to index order.
    order.push_back({-cost, i});
  }
  std::sort(order.begin(), order.end());
  // Called once on this thread before any worker starts.
  WarmUpEncoder();
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // fetch_add hands each order slot to exactly one thread. A thread stops once the counter
    // passes the number of files.
    for (std::size_t k; (k = next.fetch_add(1)) < files.size();) {
      std::size_t i = order[k].second;
      Job& job = jobs[i];
      job.ok = MakeSound(files[i], out.SourceRoot(), &job.made, &job.error);
      // A failed job keeps only its error and gets no stats or picture.
      if (!job.ok) continue;
      WaveStats s = Measure(job.made.pcm);
      job.stats = Describe(s);
      if (files[i].music) {
        // Each form section marks its start in seconds: ticks accumulate bars × barTicks, and
        // TickSeconds applies the swing.
        std::vector<double> marks;
        long tick = 0;
        for (const auto& [name, bars] : job.made.score.form) {
          marks.push_back(TickSeconds(job.made.score, tick));
          tick += bars * job.made.score.barTicks;
        }
        job.picture = DrawReview(job.made.pcm, marks);
      }
    }
  };
  std::vector<std::thread> workers;
  // This thread also runs work, so only WorkerCount − 1 extra threads are started.
  for (int w = 1; w < WorkerCount(files.size()); ++w) workers.emplace_back(work);
  work();
  // Every thread is joined before jobs is read.
  for (std::thread& t : workers) t.join();

  const std::string review = out.ReviewRoot() + "/sounds";
  std::error_code ec;
  // The error_code overload means a failure here does not throw.
  std::filesystem::create_directories(review, ec);
  std::ostringstream report;
  std::size_t total = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const Job& job = jobs[i];
    // A failed sound is reported through out.Fail, and the loop goes on to write the others.
    if (!job.ok) {
      out.Fail("sound " + std::string(files[i].path) + ": " + job.error);
      continue;
    }
    out.Write(files[i].path, job.made.mp3);
    total += job.made.mp3.size();
    std::string name = BaseName(files[i].path);
    // Sizes are in KB truncated by integer division, so a 900-byte file shows 0 KB.
    report << name << "  " << job.stats << "  " << job.made.mp3.size() / 1024 << " KB";
    if (files[i].music) {
      const Score& sc = job.made.score;
      report << "  tempo " << sc.tempo << "  " << sc.bars << " bars  form";
      for (const auto& [section, bars] : sc.form) report << " " << section;
    }
    report << "\n";
    // The WAV goes straight into the review folder through an ofstream, while the PNG goes through
    // out.WriteReview.
    std::vector<std::uint8_t> wav = EncodeWav(job.made.pcm);
    std::ofstream(review + "/" + name + ".wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    if (files[i].music) out.WriteReview("sounds/" + name + ".png", job.picture);
  }
  // The total counts only the sounds that were written.
  report << "total " << total / 1024 << " KB\n";
  std::ofstream(review + "/stats.txt", std::ios::binary) << report.str();
}

}  // namespace content
