// The headless input script: parsing its text form and building it in code.
#include <algorithm>
#include <climits>
#include <sstream>

#include "platform/headless/headless.h"

namespace kit::headless {

namespace {
using T = Event::Type;

// Parses one non-comment line and appends its events to out; on a mistake it returns false with
// the reason in why, and the caller adds the line number.
bool ParseLine(const std::string& line, Script* out, std::string* why) {
  std::istringstream in(line);
  int frame = 0;
  std::string verb;
  // The frame must come first and be non-negative; the verb's own checks follow.
  if (!(in >> frame >> verb) || frame < 0) {
    *why = "expected <frame> <verb>";
    return false;
  }
  // Every event goes through Add, so the script stays sorted by frame whatever order the lines
  // come in.
  auto add = [&](T type, int a = 0, int b = 0, std::string text = {}) {
    Event e;
    e.frame = frame;
    e.type = type;
    e.a = a;
    e.b = b;
    e.text = std::move(text);
    out->Add(std::move(e));
  };
  if (verb == "key") {
    int code = 0;
    std::string state;
    if (!(in >> code >> state) || code < 0 || code > 255 || (state != "down" && state != "up")) {
      *why = "expected key <0..255> down|up";
      return false;
    }
    add(state == "down" ? T::KeyDown : T::KeyUp, code);
  } else if (verb == "press") {
    int code = 0;
    if (!(in >> code) || code < 0 || code > 255) {
      *why = "expected press <0..255>";
      return false;
    }
    // Expands to a KeyDown at frame and a KeyUp at frame+1 (via Hold with one frame).
    out->Press(frame, code);
  } else if (verb == "mouse") {
    int x = 0, y = 0;
    if (!(in >> x >> y)) {
      *why = "expected mouse <x> <y>";
      return false;
    }
    add(T::Move, x, y);
  } else if (verb == "click") {
    int x = 0, y = 0;
    std::string which;
    if (!(in >> x >> y)) {
      *why = "expected click <x> <y> [right]";
      return false;
    }
    in >> which;
    out->Click(frame, x, y, which == "right");
  } else if (verb == "button") {
    std::string which, state;
    if (!(in >> which >> state) || (which != "left" && which != "right") || (state != "down" && state != "up")) {
      *why = "expected button left|right down|up";
      return false;
    }
    // The bit values match kMouseLeft (1) and kMouseRight (2).
    add(state == "down" ? T::ButtonDown : T::ButtonUp, which == "left" ? 1 : 2);
  } else if (verb == "wheel") {
    long long steps = 0;
    if (!(in >> steps)) {
      *why = "expected wheel <steps>";
      return false;
    }
    // A count past what an event can carry arrives as the most an event carries.
    add(T::Wheel, static_cast<int>(std::clamp<long long>(steps, INT_MIN, INT_MAX)));
  } else if (verb == "text") {
    std::string rest;
    std::getline(in, rest);
    // Drops only the one blank that separates the verb from its text, so further leading blanks
    // are kept. A bare "5 text" yields an empty Text event.
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    add(T::Text, 0, 0, rest);
  } else if (verb == "pad") {
    std::string state;
    if (!(in >> state) || (state != "down" && state != "up")) {
      *why = "expected pad down|up";
      return false;
    }
    add(state == "down" ? T::PadDown : T::PadUp);
  } else if (verb == "close") {
    add(T::Close);
  } else if (verb == "dump") {
    std::string name;
    // The name is later joined to the dump folder, so it must be a plain file name with no '/' and
    // no "..".
    if (!(in >> name) || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
      *why = "expected dump <name> (a plain file name)";
      return false;
    }
    add(T::Dump, 0, 0, name);
  } else {
    *why = "unknown verb '" + verb + "'";
    return false;
  }
  return true;
}
}  // namespace

bool Script::Parse(const std::string& text, Script* out, std::string* error) {
  *out = Script{};
  std::istringstream in(text);
  std::string line;
  // Counts every line, blank and comment lines included, so an error's number matches the line in
  // the text.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    // Strips a CRLF ending so that the last token (such as "down\r") still compares equal.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string why;
    if (!ParseLine(line, out, &why)) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  return true;
}

Script& Script::Add(Event e) {
  // upper_bound puts the event after every event of the same frame. For frames 3,5,5, a new
  // frame-5 event lands at index 3, so same-frame events keep the order they were added.
  auto pos = std::upper_bound(events.begin(), events.end(), e.frame,
                              [](int f, const Event& x) { return f < x.frame; });
  events.insert(pos, std::move(e));
  return *this;
}

Script& Script::Press(int frame, int code) { return Hold(frame, code, 1); }

Script& Script::Hold(int frame, int code, int frames) {
  Event down;
  down.frame = frame;
  down.type = T::KeyDown;
  down.a = code;
  Add(down);
  Event up = down;
  // Holding for fewer than one frame still releases one frame later: Hold(10, 28, 0) gives down at
  // 10 and up at 11.
  up.frame = frame + std::max(frames, 1);
  up.type = T::KeyUp;
  return Add(up);
}

Script& Script::Move(int frame, int x, int y) {
  Event e;
  e.frame = frame;
  e.type = T::Move;
  e.a = x;
  e.b = y;
  return Add(e);
}

Script& Script::Click(int frame, int x, int y, bool right) {
  // The move is added before the press at the same frame, and Add keeps that order, so the button
  // goes down at the new position.
  Move(frame, x, y);
  Event down;
  down.frame = frame;
  down.type = T::ButtonDown;
  down.a = right ? 2 : 1;
  Add(down);
  Event up = down;
  up.frame = frame + 1;
  up.type = T::ButtonUp;
  return Add(up);
}

Script& Script::Close(int frame) {
  Event e;
  e.frame = frame;
  e.type = T::Close;
  return Add(e);
}

}  // namespace kit::headless
