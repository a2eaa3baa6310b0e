// Faces and glyphs with FreeType and fontconfig.
#include "platform/detail/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <strings.h>
#include <thread>
#include <tuple>
#include <unordered_map>

#include "platform/detail/encoding.h"

namespace kit::detail {
namespace {

// Where the baseline sits in the cell, as a share of the size: glyphs hang from the cell's top
// with room for descenders below, as the layouts expect.
constexpr double kAscent = 0.86;
constexpr int kMaxSize = 768;

// A face inside a font file.
struct FaceFile {
  std::string path;
  int index = 0;
  bool operator<(const FaceFile& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
  bool operator==(const FaceFile& o) const { return path == o.path && index == o.index; }
};

// A face chosen for a name, with the synthetic bold it is drawn with (the stroke grows by
// weight * size pixels). Glyphs a heavy face lacks are borrowed from lighter faces, so they
// are thickened to keep the line even.
struct FaceChoice {
  FaceFile file;
  double weight = 0;
  bool heavy = false;
};

// The synthetic bold of glyphs a heavy face borrows.
constexpr double kBorrowedWeight = 0.07;

// One source of glyphs in a font's chain.
struct Source {
  FaceFile file;
  double weight = 0;
};

struct Style {
  FaceChoice primary;
  int size = 0;
  int thickness = -1;
  int baseline = 0;
  std::vector<Source> chain;  // the main face, then the default face
  double fallbackWeight = 0;  // weight of glyphs taken from faces found by character
  std::unordered_map<std::uint32_t, Glyph> glyphs;
};

struct FontState {
  bool ftTried = false;
  FT_Library ft = nullptr;
  bool fcTried = false;
  FcConfig* fc = nullptr;  // our own configuration, so that nothing of it outlives the process
  std::thread fcLoader;    // reads the configuration ahead (PrepareFonts) into fcLoaded
  FcConfig* fcLoaded = nullptr;
  // Faces opened at one pixel size; nullptr for a file that would not open.
  std::map<std::pair<FaceFile, int>, FT_Face> faces;
  // Faces fontconfig offers for a character no chain face has, best first.
  std::unordered_map<std::uint32_t, std::vector<FaceFile>> byCharacter;
  std::vector<std::unique_ptr<Style>> styles;
  std::vector<Style*> fonts;  // fonts[id - firstId]
  int firstId = 1;
  std::optional<std::optional<FaceFile>> defaultFace;  // resolved once

  void DropFaces() {
    for (auto& [key, face] : faces) {
      if (face) FT_Done_Face(face);
    }
    faces.clear();
  }
  ~FontState() {
    if (fcLoader.joinable()) fcLoader.join();
    if (fcLoaded) FcConfigDestroy(fcLoaded);
    DropFaces();
    if (ft) FT_Done_FreeType(ft);
    if (fc) FcConfigDestroy(fc);
  }
};

FontState& State() {
  static FontState state;
  return state;
}

const Glyph gEmpty;

FcConfig* FontConfig() {
  FontState& s = State();
  if (!s.fcTried) {
    s.fcTried = true;
    if (s.fcLoader.joinable()) {
      s.fcLoader.join();
      s.fc = s.fcLoaded;
      s.fcLoaded = nullptr;
    } else {
      s.fc = FcInitLoadConfigAndFonts();
    }
  }
  return s.fc;
}

FT_Library FreeType() {
  FontState& s = State();
  if (!s.ftTried) {
    s.ftTried = true;
    if (FT_Init_FreeType(&s.ft) != 0) s.ft = nullptr;
  }
  return s.ft;
}

bool HasFamily(FcPattern* font, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  }
  return false;
}

std::optional<FaceFile> FileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return std::nullopt;
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FaceFile{reinterpret_cast<const char*>(file), index};
}

// The installed face of the family (at least minWeight, a fontconfig weight), or none. With
// family empty, whatever fontconfig offers for the pattern text.
std::optional<FaceFile> MatchFamily(const std::string& family, int weight, int minWeight,
                                    const char* patternText = nullptr) {
  FcConfig* fc = FontConfig();
  if (!fc) return std::nullopt;
  FcPattern* pattern = patternText ? FcNameParse(reinterpret_cast<const FcChar8*>(patternText)) : FcPatternCreate();
  if (!pattern) return std::nullopt;
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (weight >= 0) FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(fc, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(fc, pattern, &result);
  FcPatternDestroy(pattern);
  if (!font) return std::nullopt;
  std::optional<FaceFile> file;
  int got = FC_WEIGHT_REGULAR;
  FcPatternGetInteger(font, FC_WEIGHT, 0, &got);
  if ((family.empty() || HasFamily(font, family.c_str())) && got >= minWeight) file = FileOf(font);
  FcPatternDestroy(font);
  return file;
}

// The default face: IPAGothic, else any Japanese face, else any face at all.
std::optional<FaceFile> DefaultFace() {
  FontState& s = State();
  if (!s.defaultFace) {
    std::optional<FaceFile> f = MatchFamily("IPAGothic", -1, 0);
    if (!f) f = MatchFamily("", -1, 0, "sans-serif:lang=ja");
    if (!f) f = MatchFamily("", -1, 0, "sans-serif");
    s.defaultFace = f;
  }
  return *s.defaultFace;
}

// The title face: a heavy rounded pop face. The rounded Motoya face, thickened by about a tenth
// of the size, has both the mass and the soft corners; the black weight of M PLUS 1 (heavy but
// square) stands in when it is missing, then the default face thickened.
std::optional<FaceChoice> PopFace() {
  if (auto f = MatchFamily("MotoyaLMaru", -1, 0)) return FaceChoice{*f, 0.09, true};
  if (auto f = MatchFamily("M PLUS 1", FC_WEIGHT_BLACK, FC_WEIGHT_EXTRABOLD)) return FaceChoice{*f, 0, true};
  if (auto f = DefaultFace()) return FaceChoice{*f, kBorrowedWeight, true};
  return std::nullopt;
}

std::optional<FaceChoice> ResolveFace(const std::string& nameUtf8) {
  static const std::string kDefaultName = Cp932ToUtf8("ＭＳ ゴシック");
  static const std::string kPopName = Cp932ToUtf8("HG創英角ﾎﾟｯﾌﾟ体");
  if (nameUtf8.empty() || nameUtf8 == kDefaultName) {
    if (auto f = DefaultFace()) return FaceChoice{*f, 0};
    return std::nullopt;
  }
  if (nameUtf8 == kPopName) return PopFace();
  if (auto f = MatchFamily(nameUtf8, -1, 0)) return FaceChoice{*f, 0};
  if (auto f = DefaultFace()) return FaceChoice{*f, 0};
  return std::nullopt;
}

FT_Face OpenFace(const FaceFile& file, int size) {
  FontState& s = State();
  auto key = std::make_pair(file, size);
  auto it = s.faces.find(key);
  if (it != s.faces.end()) return it->second;
  FT_Face face = nullptr;
  FT_Library ft = FreeType();
  if (ft && FT_New_Face(ft, file.path.c_str(), file.index, &face) == 0) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) {
      FT_Done_Face(face);
      face = nullptr;
    }
  } else {
    face = nullptr;
  }
  s.faces.emplace(key, face);
  return face;
}

// Faces that have the character, as fontconfig ranks them for it.
const std::vector<FaceFile>& FacesWith(std::uint32_t codePoint) {
  FontState& s = State();
  auto it = s.byCharacter.find(codePoint);
  if (it != s.byCharacter.end()) return it->second;
  std::vector<FaceFile>& list = s.byCharacter[codePoint];
  FcConfig* fc = FontConfig();
  if (!fc) return list;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  if (pattern && wanted) {
    FcCharSetAddChar(wanted, codePoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(fc, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* set = FcFontSort(fc, pattern, FcFalse, nullptr, &result);
    if (set) {
      for (int i = 0; i < set->nfont && list.size() < 4; ++i) {
        FcCharSet* has = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch) continue;
        if (!FcCharSetHasChar(has, codePoint)) continue;
        if (auto f = FileOf(set->fonts[i])) list.push_back(*f);
      }
      FcFontSetDestroy(set);
    }
  }
  if (wanted) FcCharSetDestroy(wanted);
  if (pattern) FcPatternDestroy(pattern);
  return list;
}

// Renders the glyph with the given extra stroke (26.6 pixels); false when the face cannot.
bool Render(FT_Face face, FT_UInt index, FT_Pos strength, int baseline, Glyph* out) {
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 &&
      FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) {
    return false;
  }
  FT_GlyphSlot slot = face->glyph;
  FT_Pos advance = slot->advance.x;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && strength > 0) {
    FT_Outline_Embolden(&slot->outline, strength);
    advance += strength;
  }
  if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return false;
  Glyph g;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = slot->bitmap_left;
  g.top = baseline - slot->bitmap_top;
  g.advance = static_cast<int>((advance + 32) >> 6);
  g.coverage.resize(static_cast<std::size_t>(g.width) * g.height);
  int pitch = std::abs(bm.pitch);
  int maxGrey = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
  for (int r = 0; r < g.height; ++r) {
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(bm.pitch >= 0 ? r : g.height - 1 - r) * pitch;
    std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(r) * g.width;
    for (int c = 0; c < g.width; ++c) {
      if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        dst[c] = (row[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
      } else {
        dst[c] = static_cast<std::uint8_t>(maxGrey == 255 ? row[c] : row[c] * 255 / maxGrey);
      }
    }
  }
  *out = std::move(g);
  return true;
}

FT_Pos Strength(const Style& style, double faceWeight) {
  // Thickness 2 adds about a sixteenth of the size to every stroke (one pixel at 16).
  double thick = style.thickness >= 2 ? 0.065 * (style.thickness - 1) : 0.0;
  double pixels = (faceWeight + thick) * style.size;
  return static_cast<FT_Pos>(std::lround(pixels * 64.0));
}

bool TryFace(const Style& style, const FaceFile& file, double weight, std::uint32_t codePoint, Glyph* out) {
  FT_Face face = OpenFace(file, style.size);
  if (!face) return false;
  FT_UInt index = FT_Get_Char_Index(face, codePoint);
  if (index == 0) return false;
  return Render(face, index, Strength(style, weight), style.baseline, out);
}

Glyph RenderGlyph(const Style& style, std::uint32_t codePoint) {
  Glyph g;
  for (const Source& src : style.chain) {
    if (TryFace(style, src.file, src.weight, codePoint, &g)) return g;
  }
  for (const FaceFile& file : FacesWith(codePoint)) {
    bool inChain = std::any_of(style.chain.begin(), style.chain.end(), [&](const Source& s) { return s.file == file; });
    if (!inChain && TryFace(style, file, style.fallbackWeight, codePoint, &g)) return g;
  }
  return Glyph{};
}

Style* Lookup(int id) {
  FontState& s = State();
  if (id < s.firstId || id - s.firstId >= static_cast<int>(s.fonts.size())) return nullptr;
  return s.fonts[static_cast<std::size_t>(id - s.firstId)];
}

}  // namespace

void PrepareFonts() {
  FontState& s = State();
  if (s.fcTried || s.fcLoader.joinable()) return;
  try {
    s.fcLoader = std::thread([&s] { s.fcLoaded = FcInitLoadConfigAndFonts(); });
  } catch (const std::exception&) {
    // No thread to be had: the first font reads the configuration itself.
  }
}

void FinishPreparingFonts() {
  if (State().fcLoader.joinable()) FontConfig();
}

int OpenFont(const std::string& faceUtf8, int size, int thickness) {
  if (size < 1 || size > kMaxSize) return -1;
  if (thickness < 2) thickness = -1;
  std::optional<FaceChoice> choice = ResolveFace(faceUtf8);
  if (choice && !OpenFace(choice->file, size)) {
    // A file fontconfig lists but FreeType cannot read: the default face takes its place.
    std::optional<FaceFile> def = DefaultFace();
    choice = def ? std::optional<FaceChoice>(FaceChoice{*def, 0, false}) : std::nullopt;
  }
  if (!choice || !OpenFace(choice->file, size)) return -1;
  FontState& s = State();
  Style* style = nullptr;
  for (auto& st : s.styles) {
    if (st->primary.file == choice->file && st->primary.weight == choice->weight &&
        st->primary.heavy == choice->heavy && st->size == size && st->thickness == thickness) {
      style = st.get();
    }
  }
  if (!style) {
    auto st = std::make_unique<Style>();
    st->primary = *choice;
    st->size = size;
    st->thickness = thickness;
    st->baseline = static_cast<int>(std::lround(kAscent * size));
    st->chain.push_back({choice->file, choice->weight});
    st->fallbackWeight = choice->heavy ? std::max(choice->weight, kBorrowedWeight) : 0;
    if (auto def = DefaultFace(); def && !(*def == choice->file)) st->chain.push_back({*def, st->fallbackWeight});
    style = st.get();
    s.styles.push_back(std::move(st));
  }
  s.fonts.push_back(style);
  return s.firstId + static_cast<int>(s.fonts.size()) - 1;
}

int FontSize(int id) {
  Style* style = Lookup(id);
  return style ? style->size : 0;
}

const Glyph& GetGlyph(int id, std::uint32_t codePoint) {
  Style* style = Lookup(id);
  if (!style) return gEmpty;
  auto it = style->glyphs.find(codePoint);
  if (it != style->glyphs.end()) return it->second;
  return style->glyphs.emplace(codePoint, RenderGlyph(*style, codePoint)).first->second;
}

void CloseFonts() {
  FontState& s = State();
  s.firstId += static_cast<int>(s.fonts.size());
  s.fonts.clear();
  s.styles.clear();
  s.DropFaces();
  s.byCharacter.clear();
}

std::string FontFamily(int id) {
  Style* style = Lookup(id);
  FT_Face face = style ? OpenFace(style->primary.file, style->size) : nullptr;
  return face && face->family_name ? face->family_name : "";
}

}  // namespace kit::detail
