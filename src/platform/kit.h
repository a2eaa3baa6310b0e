// The kit: the game's only door to the machine (window, canvas, pictures, text, sound, input,
// time, chance and files). Every string the game passes in is Shift-JIS (CP932).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

static_assert(sizeof("もちまる") == 9, "game code must be compiled with -fexec-charset=CP932");

namespace kit {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kNoHandle = -1;

// ---------------------------------------------------------------- start-up and frame

// Window settings; they take effect at Start().
void SetWindowed(bool windowed);
void SetScreenMode(int width, int height, int colourBits, int refreshHz);
void SetCaption(const char* text);

// Opens the window through the installed backend: 0, or -1 when it cannot. From then on a write
// past the file-size limit fails instead of its signal ending the game.
int Start();
// Releases every picture, sound and font and closes the window. Safe to call twice.
void Shutdown();
// Makes the back buffer the drawing target (it is the only target; kept for the screens' order).
void UseBackBuffer();

// Fills the back buffer with black.
void ClearScreen();
// Presents the back buffer, leaving its content in place, paced on a fixed 60 Hz grid.
// 0, or -1 once the window has been closed.
int ShowFrame();
// Handles the window's events: 0 while the window is open, non-zero on every call once it has
// been closed. While the window is inactive it does not return (the game pauses).
int PumpMessages();
// Sleeps for ms milliseconds (input is not read meanwhile).
void Wait(int ms);
// Milliseconds since Start().
int Millis();

// ---------------------------------------------------------------- pictures and shapes

// Colours are ints whose low 16 bits are an RGB565 code: 0xFF0000 draws black, 0xFFFFFF white.

// Loads a PNG, JPEG or BMP into a handle (> 0), or kNoHandle. Loading the same path again
// returns the handle it already has. (A picture asked for ahead loads as PrefetchPictures says.)
int LoadPicture(const char* path);
// Cuts a picture into equal w x h tiles, read row-major, and fills out[0 .. min(count, cols*rows)-1]
// with their handles. 0 on success, -1 (out untouched) when the file cannot be loaded.
int LoadTiles(const char* path, int count, int cols, int rows, int w, int h, int* out);
// Starts decoding these pictures on worker threads, for the LoadPicture or LoadTiles calls that
// follow (in any order). Such a call returns at once when the file is there (kNoHandle or -1
// when it is not), with its handles given in the order the calls are made; the first draw or
// size of a handle waits for its decode. A file that then proves broken leaves its handles
// drawing nothing and without a size (PictureSize false), as kNoHandle. Call it only once the
// window is open: opening the window may fork the process, which must then run no other thread.
void PrefetchPictures(const char* const* paths, int count);
// Draws a picture at its natural size with its top-left corner at (x, y), clipped to the
// screen. With transparency, pixels whose 565 value is 0 are skipped. kNoHandle draws nothing.
void DrawPicture(int x, int y, int handle, bool transparent);
// The picture's size; false for an unknown handle.
bool PictureSize(int handle, int* width, int* height);

// Rectangle covering x1 <= x < x2, y1 <= y < y2 (so (0,0)-(1024,768) is the whole screen).
void FillRect(int x1, int y1, int x2, int y2, int colour);
void StrokeRect(int x1, int y1, int x2, int y2, int colour);
// Circle of radius r centred on (cx, cy).
void FillCircle(int cx, int cy, int r, int colour);
void StrokeCircle(int cx, int cy, int r, int colour);

enum class Blend { None, Alpha };
// Every draw after this call is blended with the given alpha (0..255) until it is set back.
void SetBlend(Blend mode, int alpha);

// ---------------------------------------------------------------- fonts and text

constexpr int kDefaultThickness = -1;
// Creates a font: face nullptr (or "ＭＳ ゴシック") is the default face; size is the cell
// height in pixels; thickness 2 or more is bolder. Returns a handle (> 0) or kNoHandle.
int MakeFont(const char* face, int size, int thickness);
// Draws text with its first cell's top-left corner at (x, y). One-byte characters take
// half the font size across, two-byte characters the full size.
void DrawText(int x, int y, const char* text, int colour, int font);
void DrawTextF(int x, int y, int colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Width in pixels that DrawText would take.
int TextWidth(const char* text, int font);

// ---------------------------------------------------------------- sound

enum class Play { Once, Loop };
// Loads an MP3 into a handle with the given number of play buffers, or kNoHandle.
int LoadSound(const char* path, int buffers = 3);
// Starts the sound from its beginning and returns at once; a play while earlier plays run
// takes another buffer. kNoHandle does nothing.
void PlaySound(int handle, Play mode);
// Stops every play of the sound.
void StopSound(int handle);
bool SoundPlaying(int handle);

// ---------------------------------------------------------------- input

// Scan codes as the game reads them.
namespace key {
constexpr int kEscape = 1, kBackspace = 14, kR = 19, kT = 20, kEnter = 28, kZ = 44;
constexpr int kCapsLock = 58, kKana = 112, kKanji = 148;
constexpr int kUp = 200, kLeft = 203, kRight = 205, kDown = 208;
}  // namespace key
constexpr int kMouseLeft = 1, kMouseRight = 2;

bool KeyDown(int scanCode);
// keys[i] is 1 while the key with scan code i is down, else 0.
void GetKeys(std::uint8_t keys[256]);
// Pointer position in client pixels (the true position, also outside the window).
void GetMouse(int* x, int* y);
// Buttons held, as a bit set of kMouseLeft and kMouseRight.
int MouseButtons();
// Wheel steps since the last call (forward positive); the count is reset by the call.
int WheelSteps();
// Any key but Caps Lock, Kana and Kanji, any pad button, or a mouse button while the
// pointer is inside the window.
bool AnyInput();
// Makes every mouse button and key held now read as up until it is released. A screen calls it
// when a sub-screen returns to it (and a menu when it opens), so that the click or key that
// closed the other screen does not act again here.
void IgnoreHeldInput();

// ---------------------------------------------------------------- dialogs

// A modal box with one OK button. Returns once the keys and buttons held when it closed
// have been released.
void ShowMessage(const char* text, const char* caption);
// A modal one-line editor at (x, y), drawn on the canvas, taking text input. text holds the
// initial content and receives the result, at most maxBytes CP932 bytes (never splitting a
// two-byte character; characters CP932 lacks are refused). 0 on Enter, -1 when the window closes.
int EditLine(int x, int y, int maxBytes, char* text, std::size_t textSize);

// ---------------------------------------------------------------- time and chance

// The generator the game's odds were tuned on: 0..32767. Inline: a match draws it a few
// times a pitch.
namespace detail {
inline std::uint32_t gRandState = 1;
}  // namespace detail
// One step of the generator on a state held elsewhere: Rand() is NextRand on the kit's own
// state. A tight loop may draw from a copy of RandState() and hand it back with SeedRand, as
// long as nothing else draws in between: the numbers are the same.
inline int NextRand(std::uint32_t& state) {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}
inline int Rand() { return NextRand(detail::gRandState); }
inline void SeedRand(std::uint32_t seed) { detail::gRandState = seed; }
inline std::uint32_t RandState() { return detail::gRandState; }
// Wall-clock seconds, for seeding.
std::uint32_t NowSeconds();

// ---------------------------------------------------------------- files
//
// Paths are relative CP932 names ("material/...", "./material/...", with / or \). Reads look in
// the player's save folder first, then in the shipped data; writes go to the save folder through
// a temporary file that is synced and renamed into place. The save folder is outside input (it
// may be copied from another player, or damaged): nothing in it is reached through a symbolic
// link, a file there that is no regular file reads as missing, and no FIFO blocks a read. One
// game writes to the save folder at a time (a write waits a few seconds at most for another
// game's to end, then fails). A temp that a stopped writer left behind is removed by the next
// write of its file and at start-up, which also finishes a set of files whose replacing was cut
// off after it was committed (see WriteFileSet). A write past the file-size limit fails like one
// on a full disk. A whole-file read (ReadFile, OpenText, pictures, sounds) takes at most 64 MB: a
// larger file reads as unreadable.

// Reads the whole file; false when it is missing, unreadable or larger than 64 MB.
bool ReadFile(const char* path, std::vector<std::uint8_t>* out);
// Whether the file is there and can be opened for reading; nothing of it is read.
bool CanReadFile(const char* path);
// Replaces the file with data; false on any failure, the previous file then left whole unless
// the failure came after the new one was renamed into place (its folder could not be synced).
bool WriteFile(const char* path, const void* data, std::size_t size);

// What the start-up found in the save folder (SetStoreRoots settles it before anything reads it).
enum class SaveFolderState {
  kReady,      // each set in it whole, or no save folder yet
  kBusy,       // another game went on writing to it past the wait: it was left alone
  kUnsettled,  // a set that a stopped game left could not be read or finished: left as it is
};
SaveFolderState SaveFolderAtStart();

// One file of a set written by WriteFileSet.
struct FileWrite {
  const char* path;
  const void* data;
  std::size_t size;
};
// WriteFileSet's results besides the index of a file that failed.
constexpr int kSetInPlace = -1;
// The set is committed and partly in place, but the disk refused the rest and the undoing
// too: the next start (or the next save) puts the whole new set in place.
constexpr int kSetFinishedLater = -2;
// Replaces several files as one save: every new content is written and synced first, then a
// journal of the set is committed, and only then are the old files replaced. A failure at any
// step leaves every old file as it was and no temp behind, and gives the index of the file that
// failed (the first for a failure of no one file, such as the journal's or another game's write
// that does not end); kSetFinishedLater when even the undoing of renames was refused after the
// commit. Should the disk refuse to finish either way, the files of the set read as unreadable
// (neither half of a set nor the shipped files) until a later read, save or start finishes it.
// A process killed partway leaves a folder that the next start turns into the whole old set
// (killed before the commit) or the whole new one (after it). kSetInPlace when the whole set is
// in place. A folder where a file of the set belongs is refused at that file.
int WriteFileSet(std::span<const FileWrite> files);

// A text file written in one piece: Printf appends ("\n" becomes CR LF on disk), Commit writes.
class TextWriter {
 public:
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool Commit(const char* path) const;
  // This text as one file of a set for WriteFileSet.
  FileWrite AsWrite(const char* path) const { return {path, bytes_.data(), bytes_.size()}; }
  const std::vector<char>& Bytes() const { return bytes_; }

 private:
  std::vector<char> bytes_;
};

// Text files for reading. OpenText returns a handle > 0, or 0 when the file cannot be opened.
int OpenText(const char* path);
void CloseText(int file);
// True when nothing but separators (blanks, CR, LF) is left.
bool AtEnd(int file);
// Reads the rest of the current line (without its line end) into buf, at most size-1 bytes.
// False at the end of the file.
bool ReadLine(int file, char* buf, std::size_t size);

// One destination of ReadFields: an int, a 16-bit int, an unsigned int, a double or a
// string field whose capacity is known.
struct Field {
  enum class Kind { Int32, Int16, UInt32, Double, String } kind;
  void* target;
  std::size_t capacity;
};
inline Field F(std::int32_t& v) { return {Field::Kind::Int32, &v, 0}; }
inline Field F(std::int16_t& v) { return {Field::Kind::Int16, &v, 0}; }
inline Field F(std::uint32_t& v) { return {Field::Kind::UInt32, &v, 0}; }
inline Field F(double& v) { return {Field::Kind::Double, &v, 0}; }
template <std::size_t N>
inline Field F(char (&s)[N]) {
  return {Field::Kind::String, s, N};
}

constexpr int kEndOfFile = -1;
// The scanf-like reader. Fields are separated by runs of blanks, CR and LF (a tab is part of a
// field). Reads one token per destination: a number that does not parse is consumed, leaves its
// destination as it was and is not counted; a string longer than its field is cut (always
// terminated). Returns the number of fields stored, or kEndOfFile when the file ended before
// the first token.
int ReadFields(int file, std::initializer_list<Field> fields);

}  // namespace kit
