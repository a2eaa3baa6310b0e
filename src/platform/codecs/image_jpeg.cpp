// JPEG decoding and encoding with libjpeg, from and to memory.
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <new>

#include "platform/codecs/image.h"

// libjpeg reports errors through an error manager; ours jumps back to the call that started
// the work and never exits or prints. Every function below that calls setjmp holds only plain
// locals, so a jump never skips a C++ destructor.

namespace kit {
namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (level -1) are libjpeg's word for damaged data: a cut-off file, a bad Huffman code.
// The picture would come out partly grey, so every warning about the data fails the decode.
void WarningsAreErrors(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace messages
  int code = cinfo->err->msg_code;
  if (code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM || code == JWRN_BOGUS_ICC) return;
  JumpBack(cinfo);
}

void SaySilence(j_common_ptr) {}

void InstallErrors(ErrorManager* err) {
  jpeg_std_error(&err->pub);
  err->pub.error_exit = JumpBack;
  err->pub.emit_message = WarningsAreErrors;
  err->pub.output_message = SaySilence;
}

// A progressive file may hold any number of scans, each a pass over the whole picture; a
// normal one has about ten. Past this many the file is taken as hostile.
constexpr int kMaxScans = 256;

void LimitScans(j_common_ptr cinfo) {
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
    JumpBack(cinfo);
  }
}

// Working memory libjpeg may take: its whole-picture buffer of a progressive or multi-scan file
// is the only large one. This bounds what an arithmetic-coded header can make it allocate.
constexpr long kMaxWorkBytes = 256L << 20;

// Decodes into the sink a row at a time through row (room for the widest row, three samples a pixel).
bool Decode(j_decompress_ptr cinfo, ErrorManager* err, jpeg_progress_mgr* progress, const std::uint8_t* data,
            std::size_t size, std::vector<std::uint8_t>* row, ImageSink* sink) {
  if (setjmp(err->jump)) return false;
  jpeg_create_decompress(cinfo);  // clears every field but err
  cinfo->progress = progress;
  cinfo->mem->max_memory_to_use = kMaxWorkBytes;
  jpeg_mem_src(cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(cinfo, TRUE);
  if (cinfo->image_width == 0 || cinfo->image_height == 0 || cinfo->image_width > static_cast<JDIMENSION>(kMaxImageSide) ||
      cinfo->image_height > static_cast<JDIMENSION>(kMaxImageSide)) {
    return false;
  }
  // With Huffman coding every 8 x 8 block costs at least one bit (its DC code), so a header
  // promising more blocks than the rest of the file has bits is refused before libjpeg sets up
  // its buffers (a progressive file's whole-picture buffer among them). Arithmetic coding has no
  // such floor; there the working-memory cap above applies.
  if (!cinfo->arith_code) {
    const std::uint64_t blocks =
        static_cast<std::uint64_t>(cinfo->comp_info[0].width_in_blocks) * cinfo->comp_info[0].height_in_blocks;
    if (blocks > static_cast<std::uint64_t>(cinfo->src->bytes_in_buffer) * 8) return false;
  }
  switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
      cinfo->out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_YCbCr:
    case JCS_RGB:
      cinfo->out_color_space = JCS_RGB;
      break;
    default:  // CMYK and YCCK (and unknown layouts) are refused, not guessed at
      return false;
  }
  jpeg_start_decompress(cinfo);
  const int channels = cinfo->output_components;
  if ((channels != 1 && channels != 3) || cinfo->output_width != cinfo->image_width ||
      cinfo->output_height != cinfo->image_height) {
    return false;
  }
  if (!sink->Start(static_cast<int>(cinfo->output_width), static_cast<int>(cinfo->output_height))) return false;
  while (cinfo->output_scanline < cinfo->output_height) {
    const int y = static_cast<int>(cinfo->output_scanline);
    JSAMPROW samples = row->data();
    if (jpeg_read_scanlines(cinfo, &samples, 1) != 1) return false;
    sink->Row(y, samples, channels);
  }
  jpeg_finish_decompress(cinfo);
  return true;
}

struct VectorDestination {
  jpeg_destination_mgr pub;
  std::vector<std::uint8_t>* out;
  JOCTET buffer[4096];
};

void StartOutput(j_compress_ptr cinfo) {
  auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
  d->pub.next_output_byte = d->buffer;
  d->pub.free_in_buffer = sizeof d->buffer;
}

bool Append(VectorDestination* d, std::size_t n) {
  try {
    d->out->insert(d->out->end(), d->buffer, d->buffer + n);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

boolean FlushOutput(j_compress_ptr cinfo) {
  auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
  if (!Append(d, sizeof d->buffer)) JumpBack(reinterpret_cast<j_common_ptr>(cinfo));
  StartOutput(cinfo);
  return TRUE;
}

void FinishOutput(j_compress_ptr cinfo) {
  auto* d = reinterpret_cast<VectorDestination*>(cinfo->dest);
  if (!Append(d, sizeof d->buffer - d->pub.free_in_buffer)) JumpBack(reinterpret_cast<j_common_ptr>(cinfo));
}

// Baseline, 4:4:4 (no chroma subsampling, so pixel art keeps its edges), optimised Huffman
// tables and the exact integer DCT: fixed choices, so the same pixels give the same bytes.
bool Encode(j_compress_ptr cinfo, ErrorManager* err, VectorDestination* dest, const Image& image, int quality,
            std::uint8_t* rgb) {
  if (setjmp(err->jump)) return false;
  jpeg_create_compress(cinfo);
  dest->pub.init_destination = StartOutput;
  dest->pub.empty_output_buffer = FlushOutput;
  dest->pub.term_destination = FinishOutput;
  cinfo->dest = &dest->pub;
  cinfo->image_width = static_cast<JDIMENSION>(image.width);
  cinfo->image_height = static_cast<JDIMENSION>(image.height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality, TRUE);
  for (int i = 0; i < cinfo->num_components; ++i) {
    cinfo->comp_info[i].h_samp_factor = 1;
    cinfo->comp_info[i].v_samp_factor = 1;
  }
  cinfo->optimize_coding = TRUE;
  cinfo->dct_method = JDCT_ISLOW;
  jpeg_start_compress(cinfo, TRUE);
  const std::size_t width = static_cast<std::size_t>(image.width);
  while (cinfo->next_scanline < cinfo->image_height) {
    const std::uint8_t* s = image.rgba.data() + static_cast<std::size_t>(cinfo->next_scanline) * width * 4;
    for (std::size_t x = 0; x < width; ++x) {
      rgb[3 * x] = s[4 * x];
      rgb[3 * x + 1] = s[4 * x + 1];
      rgb[3 * x + 2] = s[4 * x + 2];
    }
    JSAMPROW row = rgb;
    jpeg_write_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_compress(cinfo);
  return true;
}

}  // namespace

bool DecodeJpegTo(const std::uint8_t* data, std::size_t size, ImageSink* sink) {
  if (!data || size < 3 || data[0] != 0xFF || data[1] != 0xD8) return false;
  // Room for the widest row accepted, made before the decode: nothing with a destructor may be
  // made between the setjmp and a jump back.
  std::vector<std::uint8_t> row;
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  std::memset(&cinfo, 0, sizeof cinfo);
  InstallErrors(&err);
  cinfo.err = &err.pub;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = LimitScans;
  bool ok = false;
  try {
    row.resize(static_cast<std::size_t>(kMaxImageSide) * 3);
    ok = Decode(&cinfo, &err, &progress, data, size, &row, sink);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  jpeg_destroy_decompress(&cinfo);
  return ok;
}

bool EncodeJpeg(const Image& image, int quality, std::vector<std::uint8_t>* out) {
  out->clear();
  if (image.width <= 0 || image.height <= 0 || image.width > kMaxEncodeSide || image.height > kMaxEncodeSide ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    return false;
  }
  if (quality < 1) quality = 1;
  if (quality > 100) quality = 100;
  bool ok = false;
  jpeg_compress_struct cinfo;
  ErrorManager err;
  std::memset(&cinfo, 0, sizeof cinfo);
  InstallErrors(&err);
  cinfo.err = &err.pub;
  try {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * 3);
    VectorDestination dest{};
    dest.out = out;
    ok = Encode(&cinfo, &err, &dest, image, quality, rgb.data());
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  jpeg_destroy_compress(&cinfo);
  if (!ok) out->clear();
  return ok;
}

}  // namespace kit
