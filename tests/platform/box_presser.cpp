// Presses Enter on a message box as a player would, for the SDL smoke test. It runs as a process
// of its own because SDL shows a box from a forked copy of the game's process: a thread of the
// test talking to the X server at that moment could leave a lock taken in the copy, and the box
// would then never appear.
// box_presser <title, UTF-8>   (the display comes from DISPLAY)
// Until it is sent SIGTERM: finds the window with that title and presses and lets go of Enter on
// it every 100 ms (a box still mapping drops a press, and a box can be missed for a moment while
// it maps, so not finding it proves nothing). Exits 0 when the box was seen, 3 when never.
#include <signal.h>
#include <unistd.h>

#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

volatile sig_atomic_t gStop = 0;
void Stop(int) { gStop = 1; }

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // the box may go between find and send

// The window's title as UTF-8 (_NET_WM_NAME), or "".
std::string TitleOf(Display* display, Window window) {
  Atom netName = XInternAtom(display, "_NET_WM_NAME", 0), utf8 = XInternAtom(display, "UTF8_STRING", 0);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, 0, utf8, &type, &format, &count, &after, &data) == 0 &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return title;
}

// The window with this title under root, or 0.
Window FindWindowNamed(Display* display, Window root, const std::string& title) {
  Window rootReturn = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    if (TitleOf(display, children[i]) == title) found = children[i];
    if (!found) found = FindWindowNamed(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  struct sigaction stop {};
  stop.sa_handler = Stop;
  sigaction(SIGTERM, &stop, nullptr);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 2;
  XSetErrorHandler(IgnoreXErrors);
  const std::string title = argv[1];
  bool seen = false;
  while (!gStop) {
    Window box = FindWindowNamed(display, DefaultRootWindow(display), title);
    if (!box) {
      usleep(10000);
      continue;
    }
    seen = true;
    usleep(100000);
    for (int type : {KeyPress, KeyRelease}) {
      XEvent e{};
      e.xkey.type = type;
      e.xkey.display = display;
      e.xkey.window = box;
      e.xkey.root = DefaultRootWindow(display);
      e.xkey.same_screen = 1;
      e.xkey.keycode = XKeysymToKeycode(display, XK_Return);
      XSendEvent(display, box, 1, type == KeyPress ? KeyPressMask : KeyReleaseMask, &e);
    }
    XSync(display, False);
  }
  XCloseDisplay(display);
  return seen ? 0 : 3;
}
