// The one-line editor: typed text kept as whole CP932 characters within its byte limit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kit.h"
#include "support/test_support.h"

#include "platform/banned.h"

namespace {

using kit::headless::Event;
using kit::headless::Script;
using testing_support::HeadlessKit;
using testing_support::TempDir;
using testing_support::U8;

// Queues one Text event with the UTF-8 string at the given frame and returns the script itself, so
// a Press or Hold can be chained after it in one expression.
Script& Type(Script& s, int frame, const std::string& utf8) {
  Event e;
  e.frame = frame;
  e.type = Event::Type::Text;
  e.text = utf8;
  return s.Add(e);
}

// What one editing session gives back: EditLine's return code and the buffer's text after the
// editor closed.
struct Result {
  int code;
  std::string text;
};

// Runs EditLine under a headless kit over a fresh temporary folder; the local buffer is 64 bytes,
// but `size` is what EditLine is told it may use, so a small size bounds the text independently of
// maxBytes.
Result Edit(Script script, int maxBytes, const char* initial = "", std::size_t size = 20) {
  TempDir dir;
  HeadlessKit on(dir.Path(), dir.Path(), script);
  char buf[64] = {};
  // Copies at most 63 bytes so the zeroed last byte always terminates the initial text.
  std::strncpy(buf, initial, sizeof(buf) - 1);
  int code = kit::EditLine(500, 400, maxBytes, buf, size);
  // The string is built from buf up to its first zero byte, so whatever EditLine left after the
  // terminator is not compared.
  return {code, buf};
}

TEST(Editor, KeepsWholeCharactersWithinTheByteLimit) {
  struct Case {
    const char* what;
    std::string typed;  // UTF-8
    int limit;
    std::string want;   // CP932
  } cases[] = {
      {"a name", U8(u8"もちまる"), 18, "もちまる"},
      {"the 19th byte is refused", U8(u8"あいうえおかきくけa") + "b", 18, "あいうえおかきくけ"},
      {"a two-byte character never split", U8(u8"abcdefghijklmnopq") + U8(u8"こ"), 18, "abcdefghijklmnopq"},
      {"characters CP932 lacks are refused alone", "a\xF0\x9F\x98\x80" "b", 18, "ab"},
      {"half-width kana and 0x5C trail bytes", U8(u8"ｿﾌﾄソ表"), 18, "ｿﾌﾄソ表"},
  };
  // Each case types its whole string at frame 2 and presses Enter at frame 4, so the result is
  // what the limit and the CP932 conversion let through.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    Type(s, 2, c.typed).Press(4, kit::key::kEnter);
    Result r = Edit(s, c.limit);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.text, c.want);
  }
}

TEST(Editor, BackspaceRemovesAWholeCharacterAndHeldEnterWaitsForAPress) {
  Script s;
  // Enter is held when the editor opens: it must be released and pressed again.
  s.Hold(0, kit::key::kEnter, 3);
  // The text arrives while Enter is still held; only the press at frame 8 may end the edit, after
  // Backspace at frame 5 has removed ク as one two-byte CP932 character.
  Type(s, 2, U8(u8"かきく"));
  s.Press(5, kit::key::kBackspace).Press(8, kit::key::kEnter);
  Result r = Edit(s, 18);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.text, "かき");
}

TEST(Editor, ClosingTheWindowKeepsTheTextAndTheBufferBoundsTheLimit) {
  Script s;
  Type(s, 1, U8(u8"abソ"));
  // Closing the window at frame 3 ends the edit with -1, yet the typed text stays in the buffer.
  s.Close(3);
  Result r = Edit(s, 18, "");
  EXPECT_EQ(r.code, -1);
  EXPECT_EQ(r.text, "abソ");
  Script t;
  Type(t, 1, "abcdefgh").Press(3, kit::key::kEnter);
  // The byte limit is 18 but the buffer size of 5 wins: four bytes plus the terminator.
  Result small = Edit(t, 18, "", 5);  // room for 4 bytes and the terminator
  EXPECT_EQ(small.text, "abcd");
  Script u;
  u.Press(2, kit::key::kEnter);
  EXPECT_EQ(Edit(u, 18, "もちまる").text, "もちまる");  // the initial text stays
}

}  // namespace
