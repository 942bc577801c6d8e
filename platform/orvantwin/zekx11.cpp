// The X11 back end: one top-level window on DISPLAY that shows the frame
// buffer (cairo RGB24 pixels put with XPutImage, converted by pixman for a
// TrueColor screen of another pixel format) and turns the window's pointer,
// key and window-manager events into the library's raw events.
#include "platform/orvantwin/zekx11.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <pixman.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

struct X11_State {
  Display *display;
  Visual *visual;
  int depth;
  int bits_per_pixel;             // of the visual's pixels on the server
  pixman_format_code_t converted; // their format when it is not the frame's, else 0
  pixman_image_t *screen_pixels;  // the frame converted to it, as large as the frame
  int screen;
  Colormap colormap; // own colour map when the visual is not the default one
  Window window;
  GC gc;
  int width, height; // window size as last configured
  Atom wm_protocols, wm_delete_window, net_wm_name, utf8_string, net_wm_pid, net_wm_user_time;
  Cursor cursors[4]; // arrow, watch, hand, hidden; created on first use
  int limits[4];     // size limits last given to the window manager
  int hints_set;     // the normal hints have been given once
  // Where open puts the next window and how (Zek_X11_Set_Placement).
  int place_x, place_y, placement, quiet;
  int managed;       // a window manager ran when the window opened
  char title[1024];  // UTF-8, kept for a window opened after set_title
  // Exposed region collected until the last Expose of a series.
  int expose_x1, expose_y1, expose_x2, expose_y2, expose_pending;
};
X11_State Xw;

// The state of a display that has gone: kept, so that what Xlib holds for
// it stays known until the process ends; no call goes to it any more.
X11_State Lost_State;
int Display_Lost = 0;

int Report_X_Error(Display *display, XErrorEvent *error) {
  char text[160];
  XGetErrorText(display, error->error_code, text, sizeof text);
  fprintf(stderr, "X11: %s (request %d)\n", text, int(error->request_code));
  return 0;
}

int Ignore_X_Error(Display *, XErrorEvent *) {
  return 0;
}

// The connection to the display broke (the server ended, the network went):
// Xlib would end the process with exit status 1, which tells the
// environment that the data was saved. The program ends through its own
// clean-up instead, with 0; nothing is sent to the connection again.
int On_Display_Lost(Display *) {
  Display_Lost = 1;
  Lost_State = Xw;
  char title[sizeof Xw.title];
  memcpy(title, Xw.title, sizeof title);
  Xw = X11_State();
  memcpy(Xw.title, title, sizeof title);
  Zek_Frame_Lost();
}

void Append_Latin1_As_UTF8(std::string &out, const unsigned char *text, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    if (text[i] < 0x80) {
      out += char(text[i]);
    } else {
      out += char(0xC0 | (text[i] >> 6));
      out += char(0x80 | (text[i] & 0x3F));
    }
  }
}

// The title of a window as UTF-8: _NET_WM_NAME, else WM_NAME.
std::string Window_Title(Window window) {
  std::string title;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  if (XGetWindowProperty(Xw.display, window, Xw.net_wm_name, 0, 1024, False, Xw.utf8_string, &type,
                         &format, &count, &after, &data) == Success &&
      data && type == Xw.utf8_string && format == 8) {
    title.assign(reinterpret_cast<const char *>(data), count);
    XFree(data);
    return title;
  }
  if (data) XFree(data);
  XTextProperty property;
  if (XGetWMName(Xw.display, window, &property) && property.value) {
    if (property.encoding == XA_STRING)
      Append_Latin1_As_UTF8(title, property.value, property.nitems);
    else
      title.assign(reinterpret_cast<const char *>(property.value), property.nitems);
    XFree(property.value);
  }
  return title;
}

// The first top-level window (or the window one level below it, where a
// window manager has put its frame around the client) that match accepts.
// Windows that vanish during the walk are passed over quietly.
Window Find_Top_Level(bool (*match)(Window, const void *), const void *context) {
  XSync(Xw.display, False);
  int (*previous)(Display *, XErrorEvent *) = XSetErrorHandler(Ignore_X_Error);
  Window found = 0;
  Window root = RootWindow(Xw.display, Xw.screen), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(Xw.display, root, &root, &parent, &children, &count)) {
    for (unsigned int i = count; i-- > 0 && !found;) {
      if (match(children[i], context)) {
        found = children[i];
        break;
      }
      Window *inner = nullptr;
      unsigned int inner_count = 0;
      Window inner_root, inner_parent;
      if (!XQueryTree(Xw.display, children[i], &inner_root, &inner_parent, &inner, &inner_count))
        continue;
      for (unsigned int k = 0; k < inner_count && !found; ++k)
        if (match(inner[k], context)) found = inner[k];
      if (inner) XFree(inner);
    }
  }
  if (children) XFree(children);
  XSync(Xw.display, False);
  XSetErrorHandler(previous);
  return found;
}

bool Title_Begins_With(Window window, const void *context) {
  const std::string &prefix = *static_cast<const std::string *>(context);
  std::string title = Window_Title(window);
  return !title.empty() && title.compare(0, prefix.size(), prefix) == 0;
}

bool Has_Process(Window window, const void *context) {
  long process = *static_cast<const long *>(context);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  bool same = false;
  if (XGetWindowProperty(Xw.display, window, Xw.net_wm_pid, 0, 1, False, XA_CARDINAL, &type,
                         &format, &count, &after, &data) == Success &&
      data && type == XA_CARDINAL && format == 32 && count == 1)
    same = *reinterpret_cast<const long *>(data) == process;
  if (data) XFree(data);
  return same;
}

// A property of 32-bit items (CARDINAL, WINDOW) of the window, at most most
// of them; empty when it is missing or of another type. Errors of a window
// that has gone are passed over quietly.
std::vector<long> Long_Property(Window window, const char *name, Atom type, long most) {
  std::vector<long> values;
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char *data = nullptr;
  XSync(Xw.display, False);
  int (*previous)(Display *, XErrorEvent *) = XSetErrorHandler(Ignore_X_Error);
  if (XGetWindowProperty(Xw.display, window, XInternAtom(Xw.display, name, False), 0, most, False,
                         type, &actual, &format, &count, &after, &data) == Success &&
      data && actual == type && format == 32) {
    const long *items = reinterpret_cast<const long *>(data);
    values.assign(items, items + count);
  }
  if (data) XFree(data);
  XSync(Xw.display, False);
  XSetErrorHandler(previous);
  return values;
}

// The client area of the window on the screen (its root coordinates); 0
// when the window is not there.
int Client_Place(Window window, Zek_Screen_Rect *place) {
  XSync(Xw.display, False);
  int (*previous)(Display *, XErrorEvent *) = XSetErrorHandler(Ignore_X_Error);
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = 0;
  int found = XGetWindowAttributes(Xw.display, window, &attributes) &&
              XTranslateCoordinates(Xw.display, window, RootWindow(Xw.display, Xw.screen), 0, 0, &x,
                                    &y, &child);
  XSync(Xw.display, False);
  XSetErrorHandler(previous);
  if (!found) return 0;
  *place = {x, y, attributes.width, attributes.height};
  return 1;
}

// The window with what a window manager put around it: the top-level
// window that holds it (the manager's frame, or the window itself), on the
// screen with its border; 0 when the window is not there.
int Outer_Place(Window window, Zek_Screen_Rect *place) {
  XSync(Xw.display, False);
  int (*previous)(Display *, XErrorEvent *) = XSetErrorHandler(Ignore_X_Error);
  const Window root = RootWindow(Xw.display, Xw.screen);
  Window top = window;
  int found = 1;
  for (int depth = 0; found && depth < 16; ++depth) {
    Window root_return = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    found = XQueryTree(Xw.display, top, &root_return, &parent, &children, &count);
    if (children) XFree(children);
    if (!found || parent == root || !parent) break;
    top = parent;
  }
  XWindowAttributes attributes;
  found = found && XGetWindowAttributes(Xw.display, top, &attributes);
  XSync(Xw.display, False);
  XSetErrorHandler(previous);
  if (!found) return 0;
  const int border = attributes.border_width;
  *place = {attributes.x, attributes.y, attributes.width + 2 * border,
            attributes.height + 2 * border};
  return 1;
}

// 1 when an EWMH window manager runs: the root names its check window, and
// that window names itself.
int Window_Manager_Runs(void) {
  Window root = RootWindow(Xw.display, Xw.screen);
  std::vector<long> check = Long_Property(root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  if (check.size() != 1 || !check[0]) return 0;
  std::vector<long> self =
      Long_Property(Window(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
  return self.size() == 1 && self[0] == check[0];
}

// The decoration the window manager will put around the window (left,
// right, top, bottom), asked for before the window is mapped; 0 when it
// does not tell within half a second.
int Frame_Extents(long extents[4]) {
  XEvent request;
  memset(&request, 0, sizeof request);
  request.xclient.type = ClientMessage;
  request.xclient.window = Xw.window;
  request.xclient.message_type = XInternAtom(Xw.display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  XSendEvent(Xw.display, RootWindow(Xw.display, Xw.screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(Xw.display);
  for (int tries = 0; tries < 25; ++tries) {
    std::vector<long> values = Long_Property(Xw.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    if (values.size() == 4) {
      for (int i = 0; i < 4; ++i) {
        if (values[i] < 0 || values[i] > 1000) return 0;
        extents[i] = values[i];
      }
      return 1;
    }
    usleep(20 * 1000);
  }
  return 0;
}

// A top-level window of any program whose title (code page 1252) begins
// with the first n characters of title; the window id as the token.
void *Find_Window(const char *title, int n) {
  if (!Xw.display || !title) return nullptr;
  std::string cp1252(title, n >= 0 ? strnlen(title, size_t(n)) : strlen(title));
  std::string prefix(cp1252.size() * 3 + 1, '\0');
  Zek_Frame_Title_UTF8(cp1252.c_str(), &prefix[0], prefix.size());
  prefix.resize(strlen(prefix.c_str()));
  Window window = Find_Top_Level(Title_Begins_With, &prefix);
  return window ? reinterpret_cast<void *>(uintptr_t(window)) : nullptr;
}

void Send_WM_Message(Window window, const char *type, long l0, long l1, long l2) {
  XEvent message;
  memset(&message, 0, sizeof message);
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(Xw.display, type, False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = l0;
  message.xclient.data.l[1] = l1;
  message.xclient.data.l[2] = l2;
  message.xclient.data.l[3] = 2; // asked for by the user's tools
  XSendEvent(Xw.display, RootWindow(Xw.display, Xw.screen), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

// Shows the window of the process (by its _NET_WM_PID) as ShowZekProcessWindow
// asks; 1 when the process has a window.
int Raise_Window(long process, int how) {
  if (!Xw.display || process <= 0) return 0;
  Window window = Find_Top_Level(Has_Process, &process);
  if (!window) return 0;
  long maximised_v = long(XInternAtom(Xw.display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  long maximised_h = long(XInternAtom(Xw.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  switch (how) {
  case ZEK_SHOW_MINIMISED:
    XIconifyWindow(Xw.display, window, Xw.screen);
    break;
  case ZEK_SHOW_MAXIMISED:
    XMapWindow(Xw.display, window);
    Send_WM_Message(window, "_NET_WM_STATE", 1, maximised_v, maximised_h);
    break;
  case ZEK_SHOW_TO_FRONT:
    // Above the others, without the keyboard: the user goes on typing in
    // the window that has it. A window manager restacks it as a pager asks.
    XMapRaised(Xw.display, window);
    if (Window_Manager_Runs()) Send_WM_Message(window, "_NET_RESTACK_WINDOW", 2, None, Above);
    break;
  default:
    XMapWindow(Xw.display, window);
    Send_WM_Message(window, "_NET_WM_STATE", 0, maximised_v, maximised_h);
    break;
  }
  XFlush(Xw.display);
  return 1;
}

// Why the display gives no window, for the program to say; empty while it
// does.
char Failure[512];

// The bits a pixel of the depth takes on the server; 0 when it has no
// format for it.
int Bits_Per_Pixel(Display *display, int depth) {
  int count = 0, bits = 0;
  XPixmapFormatValues *formats = XListPixmapFormats(display, &count);
  for (int i = 0; i < count; ++i)
    if (formats[i].depth == depth) bits = formats[i].bits_per_pixel;
  if (formats) XFree(formats);
  return bits;
}

// A TrueColor visual of 15, 16, 24 or 32 bits whose pixels pixman writes:
// the default one when it is such, else the first of depth 24, 32, 16 and
// 15 that the screen offers. 0 when there is none.
int Choose_Visual(Display *display, int screen, Visual **visual, int *depth, int *bits,
                  pixman_format_code_t *format) {
  auto usable = [&](Visual *v, int d) {
    if (!v || v->c_class != TrueColor || (d != 15 && d != 16 && d != 24 && d != 32)) return false;
    const int b = Bits_Per_Pixel(display, d);
    const pixman_format_code_t f =
        pixman_format_code_t(Zek_Screen_Pixman_Format(b, v->red_mask, v->green_mask, v->blue_mask));
    if (!f) return false;
    *visual = v;
    *depth = d;
    *bits = b;
    *format = f;
    return true;
  };
  if (usable(DefaultVisual(display, screen), DefaultDepth(display, screen))) return 1;
  for (int d : {24, 32, 16, 15}) {
    XVisualInfo info;
    if (XMatchVisualInfo(display, screen, d, TrueColor, &info) && usable(info.visual, d)) return 1;
  }
  return 0;
}

// The display of DISPLAY with a visual the frame can be shown in; the
// cause goes to Failure when there is none.
int Open_Display(void) {
  if (Xw.display) return 1;
  if (Display_Lost) return 0;
  const char *name = getenv("DISPLAY");
  if (!name || !*name) {
    Failure[0] = '\0';
    return 0;
  }
  Display *display = XOpenDisplay(name);
  if (!display) {
    snprintf(Failure, sizeof Failure,
             "the X display \"%s\" cannot be opened (no X server answers there, or it refuses "
             "the connection)",
             name);
    return 0;
  }
  const int screen = DefaultScreen(display);
  Visual *visual = nullptr;
  int depth = 0, bits = 0;
  pixman_format_code_t format = pixman_format_code_t(0);
  if (!Choose_Visual(display, screen, &visual, &depth, &bits, &format)) {
    snprintf(Failure, sizeof Failure,
             "the X display \"%s\" has no TrueColor visual of 15, 16, 24 or 32 bits a pixel "
             "(its screen shows %d bits a pixel)",
             name, DefaultDepth(display, screen));
    XCloseDisplay(display);
    return 0;
  }
  Failure[0] = '\0';
  XSetErrorHandler(Report_X_Error);
  XSetIOErrorHandler(On_Display_Lost);
  Xw.display = display;
  Xw.screen = screen;
  Xw.visual = visual;
  Xw.depth = depth;
  Xw.bits_per_pixel = bits;
  // The frame's own pixels go as they are; any other format is converted.
  Xw.converted = format == PIXMAN_x8r8g8b8 ? pixman_format_code_t(0) : format;
  Xw.wm_protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Xw.wm_delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Xw.net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
  Xw.utf8_string = XInternAtom(display, "UTF8_STRING", False);
  Xw.net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  Xw.net_wm_user_time = XInternAtom(display, "_NET_WM_USER_TIME", False);
  Zek_Set_Window_Services(Find_Window, Raise_Window);
  return 1;
}

// UTF-8 to Latin-1 for WM_NAME, which holds ISO 8859-1 text; characters
// beyond it become '?'.
std::string Utf8_To_Latin1(const char *utf8) {
  std::string out;
  const unsigned char *p = reinterpret_cast<const unsigned char *>(utf8);
  while (*p) {
    unsigned int c = *p++;
    int more = 0;
    if (c >= 0xF0) {
      c &= 0x07;
      more = 3;
    } else if (c >= 0xE0) {
      c &= 0x0F;
      more = 2;
    } else if (c >= 0xC0) {
      c &= 0x1F;
      more = 1;
    } else if (c >= 0x80) {
      out += '?';
      continue;
    }
    for (; more > 0 && (*p & 0xC0) == 0x80; --more) c = (c << 6) | (*p++ & 0x3F);
    out += more == 0 && c <= 0xFF ? char(c) : '?';
  }
  return out;
}

void Apply_Title(void) {
  if (!Xw.display || !Xw.window) return;
  size_t n = strlen(Xw.title);
  XChangeProperty(Xw.display, Xw.window, Xw.net_wm_name, Xw.utf8_string, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(Xw.title), int(n));
  std::string latin1 = Utf8_To_Latin1(Xw.title);
  XTextProperty property;
  property.value = reinterpret_cast<unsigned char *>(&latin1[0]);
  property.encoding = XA_STRING;
  property.format = 8;
  property.nitems = latin1.size();
  XSetWMName(Xw.display, Xw.window, &property);
  XSetWMIconName(Xw.display, Xw.window, &property);
  XFlush(Xw.display);
}

// Tells the window manager the limits of ZekSetMinMaxSize whenever they
// changed, and before the window is mapped also where it is to stand: the
// place of the client area (static gravity), so that a window put back at
// a stored place stands where it was, whatever the decoration.
void Apply_Normal_Hints(void) {
  if (!Xw.window) return;
  int limits[4];
  Zek_Frame_Size_Limits(&limits[0], &limits[1], &limits[2], &limits[3]);
  if (Xw.hints_set && memcmp(limits, Xw.limits, sizeof limits) == 0) return;
  memcpy(Xw.limits, limits, sizeof limits);
  XSizeHints *hints = XAllocSizeHints();
  if (!hints) return;
  hints->flags = PWinGravity | (Xw.hints_set ? 0 : USPosition | USSize);
  Xw.hints_set = 1;
  hints->x = Xw.place_x;
  hints->y = Xw.place_y;
  hints->width = Xw.width;
  hints->height = Xw.height;
  hints->win_gravity = StaticGravity;
  if (limits[0] > 0 || limits[1] > 0) {
    hints->flags |= PMinSize;
    hints->min_width = std::max(limits[0], 1);
    hints->min_height = std::max(limits[1], 1);
  }
  if (limits[2] > 0 || limits[3] > 0) {
    hints->flags |= PMaxSize;
    hints->max_width = limits[2] > 0 ? limits[2] : 32767;
    hints->max_height = limits[3] > 0 ? limits[3] : 32767;
  }
  XSetWMNormalHints(Xw.display, Xw.window, hints);
  XFree(hints);
}

// A window placed with its decoration: the decoration the window manager
// tells comes off the place, so that the whole window stands there.
void Fit_Client_Into_Frame(void) {
  long e[4]; // left, right, top, bottom
  if (!Frame_Extents(e)) return;
  const int width = Xw.width - int(e[0] + e[1]), height = Xw.height - int(e[2] + e[3]);
  if (width < 100 || height < 100) return;
  Xw.place_x += int(e[0]);
  Xw.place_y += int(e[2]);
  Xw.width = width;
  Xw.height = height;
  XMoveResizeWindow(Xw.display, Xw.window, Xw.place_x, Xw.place_y, unsigned(width),
                    unsigned(height));
}

// A window that takes the work area under a window manager: it asks to be
// maximised, and its decoration comes off its size, so that the frame
// fits the work area when the window manager tells how large it is.
void Fit_Maximised_Into_Work_Area(void) {
  Atom state[2] = {XInternAtom(Xw.display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                   XInternAtom(Xw.display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
  XChangeProperty(Xw.display, Xw.window, XInternAtom(Xw.display, "_NET_WM_STATE", False), XA_ATOM,
                  32, PropModeReplace, reinterpret_cast<const unsigned char *>(state), 2);
  Fit_Client_Into_Frame();
}

// The machine the program runs on, as the window manager pairs it with
// _NET_WM_PID to end a program that hangs.
void Set_Client_Machine(void) {
  char host[256];
  if (gethostname(host, sizeof host) != 0) return;
  host[sizeof host - 1] = '\0';
  XTextProperty property;
  property.value = reinterpret_cast<unsigned char *>(host);
  property.encoding = XA_STRING;
  property.format = 8;
  property.nitems = strlen(host);
  XSetWMClientMachine(Xw.display, Xw.window, &property);
}

int X11_Open(int width, int height) {
  if (width < 1 || height < 1 || !Open_Display()) return 0;
  if (Xw.window) {
    if (width != Xw.width || height != Xw.height)
      XResizeWindow(Xw.display, Xw.window, unsigned(width), unsigned(height));
    return 1;
  }
  Display *display = Xw.display;
  Window root = RootWindow(display, Xw.screen);
  XSetWindowAttributes attributes;
  memset(&attributes, 0, sizeof attributes);
  unsigned long mask = CWBackPixel | CWBorderPixel | CWEventMask | CWColormap;
  if (Xw.visual != DefaultVisual(display, Xw.screen))
    Xw.colormap = XCreateColormap(display, root, Xw.visual, AllocNone);
  attributes.colormap = Xw.colormap ? Xw.colormap : DefaultColormap(display, Xw.screen);
  attributes.background_pixel = 0xD4D0C8; // the window colour until the frame shows
  attributes.border_pixel = 0;
  attributes.event_mask = ExposureMask | StructureNotifyMask | PointerMotionMask | ButtonPressMask |
                          ButtonReleaseMask | KeyPressMask;
  Xw.window =
      XCreateWindow(display, root, Xw.place_x, Xw.place_y, unsigned(width), unsigned(height), 0,
                    Xw.depth, InputOutput, Xw.visual, mask, &attributes);
  if (!Xw.window) return 0;
  Xw.gc = XCreateGC(display, Xw.window, 0, nullptr);
  Xw.width = width;
  Xw.height = height;
  XSetWMProtocols(display, Xw.window, &Xw.wm_delete_window, 1);
  // The class of the program's own file: trelix and scenex are told apart
  // by the window manager and the user's tools.
  std::string res_name = Zek_Program_Name(), res_class = res_name;
  if (!res_class.empty() && res_class[0] >= 'a' && res_class[0] <= 'z')
    res_class[0] = char(res_class[0] - 'a' + 'A');
  XClassHint hint;
  hint.res_name = &res_name[0];
  hint.res_class = &res_class[0];
  XSetClassHint(display, Xw.window, &hint);
  XWMHints wm_hints;
  memset(&wm_hints, 0, sizeof wm_hints);
  wm_hints.flags = InputHint | StateHint;
  wm_hints.input = True;
  wm_hints.initial_state = NormalState;
  XSetWMHints(display, Xw.window, &wm_hints);
  long pid = long(getpid());
  XChangeProperty(display, Xw.window, Xw.net_wm_pid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char *>(&pid), 1);
  Set_Client_Machine();
  // A user time of 0 asks the window manager not to hand the new window
  // the keyboard: the window of its starter keeps it.
  if (Xw.quiet) {
    const long never = 0;
    XChangeProperty(display, Xw.window, Xw.net_wm_user_time, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&never), 1);
  }
  Apply_Title();
  Xw.managed = Window_Manager_Runs();
  if (Xw.placement == ZEK_PLACE_FILL && Xw.managed) Fit_Maximised_Into_Work_Area();
  if (Xw.placement == ZEK_PLACE_FRAME && Xw.managed) Fit_Client_Into_Frame();
  Xw.hints_set = 0;
  Apply_Normal_Hints();
  XMapWindow(display, Xw.window);
  XFlush(display);
  return 1;
}

void X11_Close(void) {
  if (!Xw.display) return;
  Zek_Set_Window_Services(nullptr, nullptr);
  for (Cursor &cursor : Xw.cursors)
    if (cursor) XFreeCursor(Xw.display, cursor);
  if (Xw.gc) XFreeGC(Xw.display, Xw.gc);
  if (Xw.screen_pixels) pixman_image_unref(Xw.screen_pixels);
  if (Xw.window) XDestroyWindow(Xw.display, Xw.window);
  if (Xw.colormap) XFreeColormap(Xw.display, Xw.colormap);
  XCloseDisplay(Xw.display);
  char title[sizeof Xw.title];
  memcpy(title, Xw.title, sizeof title);
  Xw = X11_State();
  memcpy(Xw.title, title, sizeof title);
}

// The frame in the screen's format, as large as the frame; null when it
// cannot be had.
pixman_image_t *Screen_Pixels(int width, int height) {
  pixman_image_t *&pixels = Xw.screen_pixels;
  if (pixels &&
      (pixman_image_get_width(pixels) != width || pixman_image_get_height(pixels) != height)) {
    pixman_image_unref(pixels);
    pixels = nullptr;
  }
  if (!pixels) pixels = pixman_image_create_bits(Xw.converted, width, height, nullptr, 0);
  return pixels;
}

void X11_Present(int x1, int y1, int x2, int y2) {
  if (!Xw.window) return;
  cairo_surface_t *surface = Zek_Frame_Surface();
  if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_RGB24) return;
  cairo_surface_flush(surface);
  unsigned char *data = cairo_image_surface_get_data(surface);
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  if (!data) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 < 0) x1 = 0;
  if (y1 < 0) y1 = 0;
  if (x2 >= width) x2 = width - 1;
  if (y2 >= height) y2 = height - 1;
  if (x2 >= Xw.width) x2 = Xw.width - 1;
  if (y2 >= Xw.height) y2 = Xw.height - 1;
  if (x1 > x2 || y1 > y2) return;
  // An image over cairo's pixels (32-bit words 0x00RRGGBB in host order),
  // or over their conversion to the screen's format; Xlib converts the
  // byte order for the server when they differ.
  XImage image;
  memset(&image, 0, sizeof image);
  image.width = width;
  image.height = height;
  image.format = ZPixmap;
  image.data = reinterpret_cast<char *>(data);
  const unsigned int probe = 1;
  image.byte_order = *reinterpret_cast<const unsigned char *>(&probe) ? LSBFirst : MSBFirst;
  image.bitmap_unit = 32;
  image.bitmap_bit_order = image.byte_order;
  image.bitmap_pad = 32;
  image.depth = Xw.depth;
  image.bytes_per_line = stride;
  image.bits_per_pixel = 32;
  image.red_mask = 0xFF0000;
  image.green_mask = 0xFF00;
  image.blue_mask = 0xFF;
  if (Xw.converted) {
    pixman_image_t *pixels = Screen_Pixels(width, height);
    if (!pixels ||
        !Zek_Convert_Frame_Rect(Xw.converted, pixman_image_get_data(pixels),
                                pixman_image_get_stride(pixels), x1, y1, x2 - x1 + 1, y2 - y1 + 1))
      return;
    image.data = reinterpret_cast<char *>(pixman_image_get_data(pixels));
    image.bytes_per_line = pixman_image_get_stride(pixels);
    image.bits_per_pixel = Xw.bits_per_pixel;
    image.red_mask = Xw.visual->red_mask;
    image.green_mask = Xw.visual->green_mask;
    image.blue_mask = Xw.visual->blue_mask;
  }
  if (!XInitImage(&image)) return;
  XPutImage(Xw.display, Xw.window, Xw.gc, &image, x1, y1, x1, y1, unsigned(x2 - x1 + 1),
            unsigned(y2 - y1 + 1));
  XFlush(Xw.display);
}

// The size held to the limits of ZekSetMinMaxSize; 1 when it changed.
int Hold_To_Limits(int *width, int *height) {
  int limits[4];
  Zek_Frame_Size_Limits(&limits[0], &limits[1], &limits[2], &limits[3]);
  const int w = *width, h = *height;
  if (limits[2] > 0) *width = std::min(*width, limits[2]);
  if (limits[3] > 0) *height = std::min(*height, limits[3]);
  *width = std::max(*width, limits[0]);
  *height = std::max(*height, limits[1]);
  return *width != w || *height != h;
}

long Now_Ms(void) {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Clear_Event(Zek_Raw_Event *event) {
  memset(event, 0, sizeof *event);
}

// Replaces the event by the last of the events of the same type that follow
// it at once in the queue, so that a burst of moves or sizes counts once
// without moving a later event before an earlier one.
void Take_Following(int type, XEvent *xevent) {
  XEvent next;
  while (XEventsQueued(Xw.display, QueuedAlready) > 0) {
    XPeekEvent(Xw.display, &next);
    if (next.type != type || next.xany.window != Xw.window) break;
    XNextEvent(Xw.display, xevent);
  }
}

// One X event as a raw event; 1 when it gives one.
int Translate_Event(XEvent *xevent, Zek_Raw_Event *event) {
  Clear_Event(event);
  switch (xevent->type) {
  case Expose: {
    const XExposeEvent &e = xevent->xexpose;
    int x2 = e.x + e.width - 1, y2 = e.y + e.height - 1;
    if (!Xw.expose_pending) {
      Xw.expose_x1 = e.x;
      Xw.expose_y1 = e.y;
      Xw.expose_x2 = x2;
      Xw.expose_y2 = y2;
      Xw.expose_pending = 1;
    } else {
      Xw.expose_x1 = std::min(Xw.expose_x1, e.x);
      Xw.expose_y1 = std::min(Xw.expose_y1, e.y);
      Xw.expose_x2 = std::max(Xw.expose_x2, x2);
      Xw.expose_y2 = std::max(Xw.expose_y2, y2);
    }
    if (e.count > 0) return 0;
    Xw.expose_pending = 0;
    X11_Present(Xw.expose_x1, Xw.expose_y1, Xw.expose_x2, Xw.expose_y2);
    event->kind = ZEK_RAW_EXPOSE;
    event->x = Xw.expose_x1;
    event->y = Xw.expose_y1;
    event->width = Xw.expose_x2 - Xw.expose_x1 + 1;
    event->height = Xw.expose_y2 - Xw.expose_y1 + 1;
    return 1;
  }
  case ConfigureNotify: {
    // While the user drags the border only the last size counts.
    Take_Following(ConfigureNotify, xevent);
    const XConfigureEvent &e = xevent->xconfigure;
    int width = e.width, height = e.height;
    // Without a window manager nobody holds the window to its limits: it
    // gets back the nearest size they allow.
    if (!Xw.managed && Hold_To_Limits(&width, &height))
      XResizeWindow(Xw.display, Xw.window, unsigned(width), unsigned(height));
    if (width == Xw.width && height == Xw.height) return 0;
    Xw.width = width;
    Xw.height = height;
    event->kind = ZEK_RAW_RESIZE;
    event->width = width;
    event->height = height;
    return 1;
  }
  case MotionNotify: {
    Take_Following(MotionNotify, xevent);
    event->kind = ZEK_RAW_MOVE;
    event->x = xevent->xmotion.x;
    event->y = xevent->xmotion.y;
    return 1;
  }
  case ButtonPress:
  case ButtonRelease: {
    const XButtonEvent &e = xevent->xbutton;
    event->x = e.x;
    event->y = e.y;
    event->server_time = e.time;
    event->has_server_time = 1;
    if (e.button == Button4 || e.button == Button5) {
      if (xevent->type == ButtonRelease) return 0;
      event->kind = ZEK_RAW_WHEEL;
      event->notches = e.button == Button4 ? 1 : -1;
      return 1;
    }
    // Without a window manager nobody else raises a window that is clicked.
    if (xevent->type == ButtonPress && !Xw.managed) XRaiseWindow(Xw.display, Xw.window);
    if (e.button == Button1)
      event->button = 1;
    else if (e.button == Button3)
      event->button = 2;
    else if (e.button == Button2)
      event->button = 4;
    else
      return 0;
    event->kind = xevent->type == ButtonPress ? ZEK_RAW_PRESS : ZEK_RAW_RELEASE;
    return 1;
  }
  case KeyPress: {
    char text[16];
    KeySym keysym = NoSymbol;
    XLookupString(&xevent->xkey, text, sizeof text, &keysym, nullptr);
    int code = Zek_X11_Key_Code(keysym, xevent->xkey.state);
    if (code <= 0) return 0;
    event->kind = ZEK_RAW_KEY;
    event->key = code;
    event->x = xevent->xkey.x;
    event->y = xevent->xkey.y;
    return 1;
  }
  case ClientMessage: {
    const XClientMessageEvent &e = xevent->xclient;
    if (e.message_type != Xw.wm_protocols || e.format != 32 ||
        Atom(e.data.l[0]) != Xw.wm_delete_window)
      return 0;
    event->kind = ZEK_RAW_CLOSE;
    return 1;
  }
  case MappingNotify:
    if (xevent->xmapping.request != MappingPointer) XRefreshKeyboardMapping(&xevent->xmapping);
    return 0;
  case DestroyNotify:
    // Another client destroyed the window: the program cannot go on
    // without it.
    if (xevent->xdestroywindow.window != Xw.window) return 0;
    Xw.window = 0;
    Zek_Frame_Lost();
  default:
    return 0;
  }
}

int X11_Next_Event(Zek_Raw_Event *event, int timeout_ms) {
  Clear_Event(event);
  if (!Xw.display) return 0;
  Display *display = Xw.display;
  Apply_Normal_Hints();
  long deadline = timeout_ms >= 0 ? Now_Ms() + timeout_ms : 0;
  for (;;) {
    while (XPending(display) > 0) {
      XEvent xevent;
      XNextEvent(display, &xevent);
      if (xevent.xany.window != Xw.window && xevent.type != MappingNotify) continue;
      if (Translate_Event(&xevent, event)) return 1;
    }
    long wait_ms = -1;
    if (timeout_ms >= 0) {
      wait_ms = deadline - Now_Ms();
      if (wait_ms <= 0) return 0;
    }
    int fd = ConnectionNumber(display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait;
    wait.tv_sec = wait_ms / 1000;
    wait.tv_usec = (wait_ms % 1000) * 1000;
    int ready = select(fd + 1, &readable, nullptr, nullptr, wait_ms >= 0 ? &wait : nullptr);
    if (ready < 0 && errno != EINTR) return 0;
  }
}

void X11_Set_Title(const char *utf8) {
  size_t n = utf8 ? strlen(utf8) : 0;
  if (n >= sizeof Xw.title) {
    // Cut at a character boundary.
    n = sizeof Xw.title - 1;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  }
  if (n) memcpy(Xw.title, utf8, n);
  Xw.title[n] = '\0';
  Apply_Title();
}

void X11_Set_Cursor(int shape) {
  if (!Xw.window) return;
  int slot = shape == ZEK_CURSOR_BUSY     ? 1
             : shape == ZEK_CURSOR_HAND   ? 2
             : shape == ZEK_CURSOR_HIDDEN ? 3
                                          : 0;
  if (!Xw.cursors[slot]) {
    if (slot == 3) {
      // A cursor of one transparent pixel hides the pointer.
      static const char blank[1] = {0};
      Pixmap pixmap = XCreateBitmapFromData(Xw.display, Xw.window, blank, 1, 1);
      XColor black;
      memset(&black, 0, sizeof black);
      Xw.cursors[slot] = XCreatePixmapCursor(Xw.display, pixmap, pixmap, &black, &black, 0, 0);
      XFreePixmap(Xw.display, pixmap);
    } else {
      static const unsigned int glyphs[3] = {XC_left_ptr, XC_watch, XC_hand2};
      Xw.cursors[slot] = XCreateFontCursor(Xw.display, glyphs[slot]);
    }
  }
  XDefineCursor(Xw.display, Xw.window, Xw.cursors[slot]);
  XFlush(Xw.display);
}

void X11_Warp_Pointer(int x, int y) {
  if (!Xw.window) return;
  XWarpPointer(Xw.display, None, Xw.window, 0, 0, 0, 0, x, y);
  XFlush(Xw.display);
}

const Zek_Backend X11_Backend = {"x11",          X11_Open,      X11_Close,      X11_Present,
                                 X11_Next_Event, X11_Set_Title, X11_Set_Cursor, X11_Warp_Pointer};

} // namespace

const Zek_Backend *Zek_X11_Backend(void) {
  return Open_Display() ? &X11_Backend : nullptr;
}

int Zek_X11_Work_Area(Zek_Screen_Rect *area) {
  if (!area || !Open_Display()) return 0;
  const long long screen_w = DisplayWidth(Xw.display, Xw.screen);
  const long long screen_h = DisplayHeight(Xw.display, Xw.screen);
  *area = {0, 0, int(screen_w), int(screen_h)};
  Window root = RootWindow(Xw.display, Xw.screen);
  std::vector<long> desktop = Long_Property(root, "_NET_CURRENT_DESKTOP", XA_CARDINAL, 1);
  std::vector<long> areas = Long_Property(root, "_NET_WORKAREA", XA_CARDINAL, 4 * 256);
  size_t k = desktop.size() == 1 && desktop[0] >= 0 ? size_t(desktop[0]) : 0;
  if (areas.size() < 4 * (k + 1)) k = 0; // no area of its own: the first desktop's
  if (areas.size() < 4 * (k + 1)) return 1;
  // The items are 32-bit cardinals: cut to the screen in wide numbers.
  const long long x = areas[4 * k], y = areas[4 * k + 1];
  const long long width = areas[4 * k + 2], height = areas[4 * k + 3];
  const long long x1 = std::max(x, 0LL), y1 = std::max(y, 0LL);
  const long long x2 = std::min(x + width, screen_w), y2 = std::min(y + height, screen_h);
  // An area too small to hold a window is no area: the screen.
  if (x2 - x1 >= 100 && y2 - y1 >= 100) *area = {int(x1), int(y1), int(x2 - x1), int(y2 - y1)};
  return 1;
}

void Zek_X11_Set_Placement(int x, int y, int placement, int quiet) {
  Xw.place_x = x;
  Xw.place_y = y;
  Xw.placement = placement;
  Xw.quiet = quiet ? 1 : 0;
}

int Zek_X11_Frame_Place(Zek_Screen_Rect *place) {
  if (!Xw.window || !place || !Client_Place(Xw.window, place)) return 0;
  // The size the frame follows: the one given last, or the last that the
  // server reported (a window manager's answer may still be on its way).
  place->width = Xw.width;
  place->height = Xw.height;
  return 1;
}

void Zek_X11_Raise_Frame(void) {
  if (!Xw.display || !Xw.window) return;
  if (Xw.managed) Send_WM_Message(Xw.window, "_NET_ACTIVE_WINDOW", 1, CurrentTime, 0);
  XRaiseWindow(Xw.display, Xw.window);
  XFlush(Xw.display);
}

int Zek_X11_Process_Window(long process, Zek_Screen_Rect *place, Zek_Screen_Rect *frame) {
  if (!Xw.display || process <= 0 || !place) return 0;
  Window window = Find_Top_Level(Has_Process, &process);
  if (!window || !Client_Place(window, place)) return 0;
  if (frame && !Outer_Place(window, frame)) *frame = *place;
  return 1;
}

unsigned int Zek_Screen_Pixman_Format(int bits_per_pixel, unsigned long red, unsigned long green,
                                      unsigned long blue) {
  // Each mask one run of bits: its lowest bit and its width.
  auto field = [](unsigned long mask, int *shift, int *width) {
    if (!mask) return false;
    *shift = 0;
    while (!(mask & 1)) mask >>= 1, ++*shift;
    *width = 0;
    while (mask & 1) mask >>= 1, ++*width;
    return mask == 0;
  };
  int rs, rw, gs, gw, bs, bw;
  if (!field(red, &rs, &rw) || !field(green, &gs, &gw) || !field(blue, &bs, &bw)) return 0;
  // Red above green above blue from bit 0 (or the other way round), as
  // pixman's formats have them.
  int type;
  if (bs == 0 && gs == bw && rs == gs + gw)
    type = PIXMAN_TYPE_ARGB;
  else if (rs == 0 && gs == rw && bs == gs + gw)
    type = PIXMAN_TYPE_ABGR;
  else
    return 0;
  if (bits_per_pixel != 16 && bits_per_pixel != 24 && bits_per_pixel != 32) return 0;
  if (rw + gw + bw > bits_per_pixel || rw > 8 || gw > 8 || bw > 8) return 0;
  const pixman_format_code_t format =
      pixman_format_code_t(PIXMAN_FORMAT(bits_per_pixel, type, 0, rw, gw, bw));
  return pixman_format_supported_destination(format) ? unsigned(format) : 0;
}

int Zek_Convert_Frame_Rect(unsigned int format, void *pixels, int stride, int x, int y, int width,
                           int height) {
  cairo_surface_t *frame = Zek_Frame_Surface();
  if (!frame || !pixels || !format || width < 1 || height < 1) return 0;
  cairo_surface_flush(frame);
  const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
  if (x < 0 || y < 0 || x + width > w || y + height > h) return 0;
  pixman_image_t *source = pixman_image_create_bits(
      PIXMAN_x8r8g8b8, w, h, reinterpret_cast<uint32_t *>(cairo_image_surface_get_data(frame)),
      cairo_image_surface_get_stride(frame));
  pixman_image_t *target = pixman_image_create_bits(pixman_format_code_t(format), w, h,
                                                    static_cast<uint32_t *>(pixels), stride);
  if (source && target)
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, x, y, 0, 0, x, y, width,
                             height);
  if (source) pixman_image_unref(source);
  if (target) pixman_image_unref(target);
  return source && target ? 1 : 0;
}

const char *Zek_X11_Failure(void) {
  return Failure;
}
