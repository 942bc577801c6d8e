// The X11 back end: key translation without a display, and the whole path
// from a real X server (Xvfb) through the window to a running prop sheet.
#include <gtest/gtest.h>

#include <X11/X.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <fcntl.h>
#include <pixman.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/test_util.h"
#include "fakes/sheet_demo.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekx11.h"
#include "tests/platform/orvantwin/xvfb_server.h"

extern char **environ;

namespace {

using namespace xvfb;

// ---- Key translation --------------------------------------------------------

struct Key_Case {
  unsigned long keysym;
  unsigned int state;
  int code;
};

TEST(ZekX11KeysTest, KeysymsAndModifiersGiveTheLibraryCodes) {
  const Key_Case cases[] = {
      {XK_a, 0, 'a'},
      {XK_A, ShiftMask, 'A'},
      {XK_5, 0, '5'},
      {XK_space, 0, ' '},
      {XK_asciitilde, ShiftMask, '~'},
      {XK_Return, 0, ZEK_KEY_ENTER},
      {XK_KP_Enter, 0, ZEK_KEY_ENTER},
      {XK_Escape, 0, ZEK_KEY_ESC},
      {XK_Tab, 0, ZEK_KEY_TAB},
      {XK_Tab, ShiftMask, ZEK_KEY_SHIFT_TAB},
      {XK_ISO_Left_Tab, ShiftMask, ZEK_KEY_SHIFT_TAB},
      {XK_BackSpace, 0, ZEK_KEY_BACKSPACE},
      {XK_Delete, 0, ZEK_KEY_DELETE},
      {XK_KP_Delete, 0, ZEK_KEY_DELETE},
      {XK_Insert, 0, ZEK_KEY_INSERT},
      {XK_Up, 0, ZEK_KEY_UP},
      {XK_Down, 0, ZEK_KEY_DOWN},
      {XK_Left, 0, ZEK_KEY_LEFT},
      {XK_Right, 0, ZEK_KEY_RIGHT},
      {XK_KP_Up, 0, ZEK_KEY_UP},
      {XK_Home, 0, ZEK_KEY_HOME},
      {XK_End, 0, ZEK_KEY_END},
      {XK_Prior, 0, ZEK_KEY_PGUP},
      {XK_Next, 0, ZEK_KEY_PGDN},
      {XK_Home, ControlMask, ZEK_KEY_CTRL_HOME},
      {XK_End, ControlMask, ZEK_KEY_CTRL_END},
      {XK_Prior, ControlMask, ZEK_KEY_CTRL_PGUP},
      {XK_Next, ControlMask, ZEK_KEY_CTRL_PGDN},
      {XK_Left, ControlMask, ZEK_KEY_CTRL_LEFT},
      {XK_Right, ControlMask, ZEK_KEY_CTRL_RIGHT},
      {XK_Up, ControlMask, ZEK_KEY_UP},
      {XK_F1, 0, ZEK_KEY_F1},
      {XK_F5, 0, ZEK_KEY_F5},
      {XK_F10, 0, ZEK_KEY_F10},
      {XK_a, ControlMask, ZEK_KEY_CTRL_A},
      {XK_c, ControlMask, ZEK_KEY_CTRL_C},
      {XK_V, ControlMask | ShiftMask, ZEK_KEY_CTRL_V},
      {XK_z, ControlMask, ZEK_KEY_CTRL_Z},
      {XK_KP_7, Mod2Mask, '7'},
      {XK_KP_Decimal, Mod2Mask, '.'},
      {XK_KP_Add, 0, '+'},
      // Lock and Num Lock do not change what the keysym says.
      {XK_x, LockMask | Mod2Mask, 'x'},
      // Keys without a code.
      {XK_Shift_L, ShiftMask, 0},
      {XK_Control_L, ControlMask, 0},
      {XK_dead_acute, 0, 0},
      {XK_EuroSign, 0, 0},
      {XK_1, ControlMask, 0},
      {NoSymbol, 0, 0},
  };
  for (const Key_Case &c : cases)
    EXPECT_EQ(Zek_X11_Key_Code(c.keysym, c.state), c.code)
        << "keysym 0x" << std::hex << c.keysym << " state 0x" << c.state;
}

TEST(ZekX11KeysTest, LatinCharactersBecomeCodePage850Bytes) {
  // The expected bytes are the compiler's own code page 850 conversion of
  // the character.
  struct Char_Case {
    unsigned long keysym;
    const char *character;
  };
  const Char_Case cases[] = {{XK_adiaeresis, "ä"}, {XK_odiaeresis, "ö"},
                             {XK_udiaeresis, "ü"}, {XK_ssharp, "ß"},
                             {XK_Adiaeresis, "Ä"}, {XK_Odiaeresis, "Ö"},
                             {XK_Udiaeresis, "Ü"}, {XK_eacute, "é"},
                             {XK_egrave, "è"},     {XK_agrave, "à"},
                             {XK_ccedilla, "ç"},   {XK_Eacute, "É"},
                             {XK_ntilde, "ñ"},     {XK_oslash, "ø"},
                             {XK_section, "§"},    {XK_degree, "°"},
                             {XK_mu, "µ"},         {XK_twosuperior, "²"},
                             {XK_plusminus, "±"},  {XK_diaeresis, "¨"},
                             {XK_sterling, "£"},   {XK_yen, "¥"},
                             {XK_multiply, "×"},   {XK_division, "÷"},
                             {XK_ydiaeresis, "ÿ"}, {XK_nobreakspace, "\u00A0"}};
  for (const Char_Case &c : cases) {
    int expected = static_cast<unsigned char>(c.character[0]);
    EXPECT_EQ(Zek_X11_Key_Code(c.keysym, 0), expected) << "keysym 0x" << std::hex << c.keysym;
    EXPECT_EQ(Zek_X11_Key_Code(c.keysym, ShiftMask), expected);
  }
  // A Unicode keysym of a Latin-1 character is the same character.
  EXPECT_EQ(Zek_X11_Key_Code(0x1000000 + 0xE4, 0), static_cast<unsigned char>("ä"[0]));
  EXPECT_EQ(Zek_X11_Key_Code(0x1000000 + 0x20AC, 0), 0);
}

TEST(ZekX11KeysTest, Latin1TableIsOneToOneOntoTheUpperHalf) {
  // Code page 850 holds every Latin-1 character, each at its own byte in
  // 0x80 .. 0xFF; the controls give no character.
  bool seen[256] = {};
  for (int c = 0xA0; c <= 0xFF; ++c) {
    int byte = Zek_Latin1_To_CP850(c);
    ASSERT_GE(byte, 0x80) << c;
    ASSERT_LE(byte, 0xFF) << c;
    EXPECT_FALSE(seen[byte]) << "byte 0x" << std::hex << byte << " twice";
    seen[byte] = true;
  }
  EXPECT_EQ(Zek_Latin1_To_CP850('A'), 'A');
  EXPECT_EQ(Zek_Latin1_To_CP850(0x1F), 0);
  EXPECT_EQ(Zek_Latin1_To_CP850(0x7F), 0);
  EXPECT_EQ(Zek_Latin1_To_CP850(0x85), 0);
}

// ---- A private X server -----------------------------------------------------

// The environment of this process with the given variables replaced.
std::vector<std::string> Environment_With(const std::vector<std::string> &overrides) {
  std::vector<std::string> out;
  for (char **entry = environ; *entry; ++entry) {
    std::string text = *entry;
    std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string &o : overrides)
      if (o.compare(0, name.size() + 1, name + "=") == 0) replaced = true;
    if (!replaced && name != "ZEK_EVENT_SCRIPT") out.push_back(text);
  }
  out.insert(out.end(), overrides.begin(), overrides.end());
  return out;
}

// A top-level window (or one level below, under a window manager's frame)
// whose WM_NAME is title; 0 when there is none.
Window Find_Window_Named(Display *display, const char *title) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char *name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (strcmp(name, title) == 0) found = children[i];
      XFree(name);
    }
    Window *inner = nullptr, inner_root, inner_parent;
    unsigned int inner_count = 0;
    if (found ||
        !XQueryTree(display, children[i], &inner_root, &inner_parent, &inner, &inner_count))
      continue;
    for (unsigned int k = 0; k < inner_count && !found; ++k) {
      if (XFetchName(display, inner[k], &name) && name) {
        if (strcmp(name, title) == 0) found = inner[k];
        XFree(name);
      }
    }
    if (inner) XFree(inner);
  }
  if (children) XFree(children);
  return found;
}

bool Viewable(Display *display, Window window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The pixel of the window at (x, y) as 0xRRGGBB; -1 when it cannot be read.
long Window_Pixel(Display *display, Window window, int x, int y) {
  XImage *image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return -1;
  long pixel = long(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

// Waits until the window's pixel at (x, y) is rgb: the back end's requests
// travel on its own connection, so they may reach the server after ours.
bool Pixel_Becomes(Display *display, Window window, int x, int y, long rgb) {
  return Wait_Until([&] { return Window_Pixel(display, window, x, y) == rgb; }, 5000);
}

bool Has_XTest(Display *display) {
  int event_base, error_base, major, minor;
  return XTestQueryExtension(display, &event_base, &error_base, &major, &minor);
}

// A click of the button at (x, y) of the window, through XTest when the
// server has it, else as sent events.
void Click(Display *display, Window window, int x, int y, unsigned int button) {
  Window root = DefaultRootWindow(display), child;
  int root_x = 0, root_y = 0;
  XTranslateCoordinates(display, window, root, x, y, &root_x, &root_y, &child);
  if (Has_XTest(display)) {
    XTestFakeMotionEvent(display, -1, root_x, root_y, CurrentTime);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
  } else {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xbutton.type = ButtonPress;
    event.xbutton.window = window;
    event.xbutton.root = root;
    event.xbutton.x = x;
    event.xbutton.y = y;
    event.xbutton.x_root = root_x;
    event.xbutton.y_root = root_y;
    event.xbutton.button = button;
    event.xbutton.same_screen = True;
    XSendEvent(display, window, True, ButtonPressMask, &event);
    event.xbutton.type = ButtonRelease;
    event.xbutton.state = Button1Mask << (button - 1);
    XSendEvent(display, window, True, ButtonReleaseMask, &event);
  }
  XSync(display, False);
}

// A key press and release, with Shift held when shift is set.
void Press_Key(Display *display, Window window, KeySym keysym, bool shift) {
  KeyCode code = XKeysymToKeycode(display, keysym);
  KeyCode shift_code = XKeysymToKeycode(display, XK_Shift_L);
  if (Has_XTest(display)) {
    if (shift) XTestFakeKeyEvent(display, shift_code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shift) XTestFakeKeyEvent(display, shift_code, False, CurrentTime);
  } else {
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xkey.type = KeyPress;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.keycode = code;
    event.xkey.state = shift ? ShiftMask : 0;
    event.xkey.same_screen = True;
    XSendEvent(display, window, True, KeyPressMask, &event);
    event.xkey.type = KeyRelease;
    XSendEvent(display, window, True, KeyReleaseMask, &event);
  }
  XSync(display, False);
}

// What the close button of a window manager sends.
void Send_Delete_Window(Display *display, Window window) {
  XEvent event;
  memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
}

#define SKIP_WITHOUT_XVFB()                                                                        \
  if (access(Xvfb_Path, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (package xvfb)"

// ---- The demonstration sheet in a real window -------------------------------

TEST(ZekX11DemoTest, SheetRunsInTheWindowAndTheCloseButtonEndsIt) {
  SKIP_WITHOUT_XVFB();
  Temp_Dir dir;
  X_Server server;
  ASSERT_TRUE(server.Start(Environment_With({}), dir.file("xvfb.log")))
      << Read_File_Bytes(dir.file("xvfb.log"));
  Display *display = server.display;

  std::string demo = std::string(TRELIX_BIN_DIR) + "/fake_sheet_demo";
  std::string marker = dir.file("closed.txt"), log = dir.file("results.txt");
  ASSERT_EQ(mkdir(dir.file("temp").c_str(), 0700), 0);
  Child_Process program;
  int spawned = Spawn(program, {demo, marker, log},
                      Environment_With({"DISPLAY=" + server.name, "HOME=" + dir.path(),
                                        "TEMP=" + dir.file("temp"), "DRAM=" + dir.path()}),
                      dir.file("demo.log"));
  ASSERT_EQ(spawned, 0) << demo << ": " << strerror(spawned);
  auto demo_output = [&] { return Read_File_Bytes(dir.file("demo.log")); };

  Window window = 0;
  ASSERT_TRUE(Wait_Until(
      [&] {
        window = Find_Window_Named(display, "Zek - Demo");
        return (window && Viewable(display, window)) || !program.Running();
      },
      10000));
  ASSERT_TRUE(window && program.Running()) << demo_output();
  // The demo names its back end once graphics mode is on.
  EXPECT_TRUE(Wait_Until([&] { return Read_File_Bytes(log).size() >= 4; }, 5000));
  EXPECT_EQ(Read_File_Bytes(log).substr(0, 4), "x11\n");

  // The frame arrives as it was drawn: the marked escape area in its exact
  // colour, the sheet in the window colour.
  const int mark_x = (DEMO_ESCAPE_X1 + DEMO_ESCAPE_X2) / 2;
  const int mark_y = (DEMO_ESCAPE_Y1 + DEMO_ESCAPE_Y2) / 2;
  EXPECT_TRUE(Wait_Until(
      [&] { return Window_Pixel(display, window, mark_x, mark_y) == DEMO_MARK_RGB; }, 10000))
      << std::hex << Window_Pixel(display, window, mark_x, mark_y);
  long sheet = Window_Pixel(display, window, DEMO_SHEET_X1 + 20, DEMO_SHEET_Y2 - 15);
  EXPECT_NE(sheet, 0) << "the sheet is not drawn";
  EXPECT_EQ(sheet, 0xD4D0C8) << std::hex << sheet;

  // A click on the second tab ends Edit_Prop_Sheet with its id; Enter
  // presses the default button.
  Click(display, window, (DEMO_TAB2_X1 + DEMO_TAB2_X2) / 2,
        DEMO_REGISTER_Y1 + DEMO_REGISTER_BAR / 2, 1);
  EXPECT_TRUE(Wait_Until(
      [&] {
        return Read_File_Bytes(log).find("\n" + std::to_string(DEMO_TAB2_ID) + "\n") !=
               std::string::npos;
      },
      10000))
      << Read_File_Bytes(log) << demo_output();
  Press_Key(display, window, XK_Return, false);
  EXPECT_TRUE(Wait_Until(
      [&] {
        return Read_File_Bytes(log).find("\n" + std::to_string(DEMO_OK_CODE) + "\n") !=
               std::string::npos;
      },
      10000))
      << Read_File_Bytes(log) << demo_output();
  EXPECT_TRUE(program.Running());

  // The close button: the close callback writes its marker and the
  // process ends with 0.
  Send_Delete_Window(display, window);
  ASSERT_TRUE(Wait_Until([&] { return !program.Running(); }, 10000)) << demo_output();
  ASSERT_TRUE(WIFEXITED(program.status)) << demo_output();
  EXPECT_EQ(WEXITSTATUS(program.status), 0) << demo_output();
  EXPECT_EQ(Read_File_Bytes(marker), "closed\n");
  EXPECT_EQ(Read_File_Bytes(log), "x11\n12\n31\n");
}

// ---- The back end itself ----------------------------------------------------

// The next raw event of that kind, passing over others; false when none
// comes within ms.
bool Next_Of_Kind(const Zek_Backend *backend, int kind, Zek_Raw_Event *event, long ms) {
  long deadline = Now_Ms() + ms;
  for (;;) {
    long left = deadline - Now_Ms();
    if (left < 0) return false;
    if (backend->next_event(event, int(left)) && event->kind == kind) return true;
  }
}

std::string Property_Bytes(Display *display, Window window, const char *name) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char *data = nullptr;
  std::string bytes;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                         AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      data && format == 8)
    bytes.assign(reinterpret_cast<const char *>(data), count);
  if (data) XFree(data);
  return bytes;
}

TEST(ZekX11BackendTest, WindowShowsTheFrameAndDeliversInput) {
  SKIP_WITHOUT_XVFB();
  Temp_Dir dir;
  X_Server server;
  ASSERT_TRUE(server.Start(Environment_With({}), dir.file("xvfb.log")))
      << Read_File_Bytes(dir.file("xvfb.log"));
  Display *display = server.display;
  Scoped_Env display_name("DISPLAY", server.name.c_str());
  Scoped_Env temp("TEMP", dir.path().c_str());

  const Zek_Backend *backend = Zek_X11_Backend();
  ASSERT_NE(backend, nullptr);
  EXPECT_STREQ(backend->name, "x11");
  // The window and the frame go away before the server, in every path.
  struct Close_Guard {
    const Zek_Backend *backend;
    ~Close_Guard() {
      backend->close();
      Zek_Frame_Destroy();
    }
  } guard{backend};

  // A frame of two colours: red on the left, a dark blue-grey on the right.
  ASSERT_TRUE(Zek_Frame_Create(200, 120));
  cairo_t *cr = cairo_create(Zek_Frame_Surface());
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, 100, 120);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 10 / 255.0, 20 / 255.0, 30 / 255.0);
  cairo_rectangle(cr, 100, 0, 100, 120);
  cairo_fill(cr);
  cairo_destroy(cr);

  // The title is set before the window exists ("Größe – Test" in UTF-8).
  const char *title = "Gr\xC3\xB6\xC3\x9F"
                      "e \xE2\x80\x93 Test";
  backend->set_title(title);
  ASSERT_TRUE(backend->open(200, 120));
  Window window = 0;
  ASSERT_TRUE(Wait_Until(
      [&] {
        window = Find_Window_Named(display, "Gr\xF6\xDF"
                                            "e ? Test");
        return window && Viewable(display, window);
      },
      5000));
  EXPECT_EQ(Property_Bytes(display, window, "_NET_WM_NAME"), title);
  // The machine beside the process id, by which a window manager ends a
  // program that hangs.
  char host[256] = "";
  ASSERT_EQ(gethostname(host, sizeof host), 0);
  EXPECT_EQ(Property_Bytes(display, window, "WM_CLIENT_MACHINE"), host);

  // The first Expose shows the frame.
  Zek_Raw_Event event;
  ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_EXPOSE, &event, 5000));
  EXPECT_EQ(event.width, 200);
  EXPECT_EQ(event.height, 120);
  EXPECT_TRUE(Pixel_Becomes(display, window, 10, 10, 0xFF0000));
  EXPECT_TRUE(Pixel_Becomes(display, window, 150, 100, 0x0A141E));

  // present copies only its rectangle.
  cr = cairo_create(Zek_Frame_Surface());
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  backend->present(10, 20, 29, 39);
  EXPECT_TRUE(Pixel_Becomes(display, window, 10, 20, 0x00FF00));
  EXPECT_TRUE(Pixel_Becomes(display, window, 29, 39, 0x00FF00));
  EXPECT_EQ(Window_Pixel(display, window, 30, 39), 0xFF0000);
  EXPECT_EQ(Window_Pixel(display, window, 9, 20), 0xFF0000);
  // A rectangle reaching beyond the frame is cut to it.
  backend->present(150, 100, 5000, 5000);
  EXPECT_TRUE(Pixel_Becomes(display, window, 199, 119, 0x00FF00));

  // Pointer and buttons: 1 left, 3 right as 2, 2 middle as 4; 4 and 5 the
  // wheel.
  if (Has_XTest(display)) {
    Click(display, window, 50, 60, 1);
    ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_PRESS, &event, 3000));
    EXPECT_EQ(event.button, 1);
    EXPECT_EQ(event.x, 50);
    EXPECT_EQ(event.y, 60);
    ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_RELEASE, &event, 3000));
    EXPECT_EQ(event.button, 1);
    const unsigned int x_buttons[] = {3, 2};
    const int library_buttons[] = {2, 4};
    for (int i = 0; i < 2; ++i) {
      Click(display, window, 70, 80, x_buttons[i]);
      ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_PRESS, &event, 3000));
      EXPECT_EQ(event.button, library_buttons[i]);
      EXPECT_EQ(event.x, 70);
      ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_RELEASE, &event, 3000));
      EXPECT_EQ(event.button, library_buttons[i]);
    }
    Click(display, window, 70, 80, 4);
    Click(display, window, 70, 80, 5);
    ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_WHEEL, &event, 3000));
    EXPECT_EQ(event.notches, 1);
    ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_WHEEL, &event, 3000));
    EXPECT_EQ(event.notches, -1);
    // Nothing else is left of the wheel clicks.
    while (backend->next_event(&event, 100)) EXPECT_NE(event.kind, ZEK_RAW_WHEEL);

    XTestFakeMotionEvent(display, -1, 120, 33, CurrentTime);
    XSync(display, False);
    ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_MOVE, &event, 3000));
    int root_x = 0, root_y = 0;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &root_x, &root_y,
                          &child);
    EXPECT_EQ(event.x, 120 - root_x);
    EXPECT_EQ(event.y, 33 - root_y);

    // Keys, with the pointer in the window (the focus follows it).
    Press_Key(display, window, XK_Return, false);
    Press_Key(display, window, XK_a, true);
    Press_Key(display, window, XK_Tab, true);
    Press_Key(display, window, XK_F2, false);
    const int keys[] = {ZEK_KEY_ENTER, 'A', ZEK_KEY_SHIFT_TAB, ZEK_KEY_F2};
    for (int key : keys) {
      ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_KEY, &event, 3000)) << key;
      EXPECT_EQ(event.key, key);
    }
  }

  // The pointer can be put into the window.
  backend->warp_pointer(33, 44);
  Window root_return, child_return;
  int root_x, root_y, win_x = -1, win_y = -1;
  unsigned int mask;
  XQueryPointer(display, window, &root_return, &child_return, &root_x, &root_y, &win_x, &win_y,
                &mask);
  EXPECT_EQ(win_x, 33);
  EXPECT_EQ(win_y, 44);
  backend->set_cursor(ZEK_CURSOR_BUSY);
  backend->set_cursor(ZEK_CURSOR_HIDDEN);
  backend->set_cursor(ZEK_CURSOR_ARROW);

  // Other programs' windows are seen by title and by process.
  Window other =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 300, 300, 50, 50, 0, 0, 0);
  XStoreName(display, other, "Fremdes Fenster");
  XSync(display, False);
  EXPECT_NE(FindZekWindow("Fremdes", -1), nullptr);
  EXPECT_NE(FindZekWindow("Gr\xF6\xDF"
                          "e \x96",
                          -1),
            nullptr); // code page 1252 en dash
  EXPECT_EQ(FindZekWindow("Fremdes Fenster und mehr", -1), nullptr);
  EXPECT_EQ(FindZekWindow("Gr\xF6\xDF"
                          "e -",
                          -1),
            nullptr);
  EXPECT_EQ(ShowZekProcessWindow(long(getpid()), ZEK_SHOW_TO_FRONT), 1);
  XDestroyWindow(display, other);
  XSync(display, False);

  // A new size from outside, and the close button.
  XResizeWindow(display, window, 300, 150);
  XSync(display, False);
  ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_RESIZE, &event, 3000));
  EXPECT_EQ(event.width, 300);
  EXPECT_EQ(event.height, 150);
  Send_Delete_Window(display, window);
  ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_CLOSE, &event, 3000));

  // Waiting without events returns after the time.
  EXPECT_EQ(backend->next_event(&event, 50), 0);
  EXPECT_EQ(event.kind, ZEK_RAW_NONE);

  backend->close();
  Zek_Frame_Destroy();
  XSync(display, False);
  EXPECT_EQ(Find_Window_Named(display, "Gr\xF6\xDF"
                                       "e ? Test"),
            0u);
  EXPECT_EQ(backend->next_event(&event, 0), 0);
}

// ---- Where the frame window opens --------------------------------------------

// A rectangle as "x,y widthxheight".
std::string Text(const Zek_Screen_Rect &r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

// The client area of the window on the screen, as the server has it.
std::string Place_Of(Display *display, Window window) {
  XWindowAttributes attributes;
  Zek_Screen_Rect place = {-1, -1, -1, -1};
  Window child;
  if (XGetWindowAttributes(display, window, &attributes) &&
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &place.x, &place.y,
                            &child)) {
    place.width = attributes.width;
    place.height = attributes.height;
  }
  return Text(place);
}

void Set_Cardinals(Display *display, Window window, const char *name,
                   const std::vector<long> &values) {
  XChangeProperty(display, window, XInternAtom(display, name, False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char *>(values.data()),
                  int(values.size()));
  XSync(display, False);
}

// Graphics mode in this process on a private X server of 1280 x 1024, the
// user settings in a folder of the test.
class ZekX11PlaceTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (access(Xvfb_Path, X_OK) != 0) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
    ASSERT_TRUE(server_.Start(Environment_With({}), dir_.file("xvfb.log")))
        << Read_File_Bytes(dir_.file("xvfb.log"));
    display_env_.reset(new Scoped_Env("DISPLAY", server_.name.c_str()));
    Zek_Select_Backend(nullptr);
    ZekSetFrameTitle("Zek - Platz");
  }
  void TearDown() override {
    Exit_Grafik_Mode();
    ZekSetFrameTitle("");
    display_env_.reset();
    Zek_Select_Backend(nullptr);
  }
  // Graphics mode from the start size; the frame's window on the server.
  Window Open() {
    NPIXEL_X = 1024;
    NPIXEL_Y = 768;
    if (!Init_Grafik_Mode()) return 0;
    EXPECT_EQ(Zek_Active_Backend(), Zek_X11_Backend());
    Window window = 0;
    Wait_Until([&] { return (window = Find_Window_Named(server_.display, "Zek - Platz")) != 0; },
               5000);
    return window;
  }
  std::string Stored() const {
    const std::string settings = Read_File_Bytes(dir_.file("ZekUser.ini"));
    const std::string key = Zek_Frame_Place_Setting() + "=";
    const size_t at = settings.find(key);
    if (at == std::string::npos) return "";
    return settings.substr(at + key.size(), settings.find('\n', at) - at - key.size());
  }

  Temp_Dir dir_;
  Scoped_Env temp_{"TEMP", dir_.path().c_str()};
  Scoped_Env dram_{"DRAM", dir_.path().c_str()};
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", nullptr};
  X_Server server_;
  std::unique_ptr<Scoped_Env> display_env_;
};

// Without a stored place the window takes the room of the screen: the
// work area of the current desktop when a window manager publishes one,
// cut to the screen, else the whole screen. The frame has the window's size.
TEST_F(ZekX11PlaceTest, WindowTakesTheWorkAreaOrTheScreen) {
  struct Case {
    const char *what;
    std::vector<long> work_areas, current_desktop;
    const char *expected;
  };
  const Case cases[] = {
      {"no window manager", {}, {}, "0,0 1280x1024"},
      {"one desktop", {0, 24, 1280, 1000}, {}, "0,24 1280x1000"},
      {"second desktop", {0, 0, 1280, 1024, 64, 0, 1216, 1000}, {1}, "64,0 1216x1000"},
      {"desktop without an area", {0, 24, 1280, 1000}, {3}, "0,24 1280x1000"},
      {"area beyond the screen", {-100, 24, 2000, 3000}, {}, "0,24 1280x1000"},
      {"area too small", {10, 10, 50, 50}, {}, "0,0 1280x1024"},
  };
  Display *display = server_.display;
  const Window root = DefaultRootWindow(display);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    XDeleteProperty(display, root, XInternAtom(display, "_NET_WORKAREA", False));
    XDeleteProperty(display, root, XInternAtom(display, "_NET_CURRENT_DESKTOP", False));
    if (!c.work_areas.empty()) Set_Cardinals(display, root, "_NET_WORKAREA", c.work_areas);
    if (!c.current_desktop.empty())
      Set_Cardinals(display, root, "_NET_CURRENT_DESKTOP", c.current_desktop);
    XSync(display, False);
    const Window window = Open();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Place_Of(display, window), c.expected);
    // The frame has the window's size.
    const std::string size = std::to_string(NPIXEL_X) + "x" + std::to_string(NPIXEL_Y);
    EXPECT_EQ(std::string(c.expected).substr(std::string(c.expected).find(' ') + 1), size);
    EXPECT_EQ(cairo_image_surface_get_width(Zek_Frame_Surface()), NPIXEL_X);
    EXPECT_EQ(cairo_image_surface_get_height(Zek_Frame_Surface()), NPIXEL_Y);
    Exit_Grafik_Mode();
  }
  // Nothing asked for the place to be kept.
  EXPECT_EQ(Stored(), "");
}

// ZekSaveCreateWindowPos stores the window's place, and the frame stores it
// again when it closes, after the user moved it; the next frame opens
// there, moved onto the screen when it would stand beyond it. A setting
// that is no place counts as none.
TEST_F(ZekX11PlaceTest, StoredPlaceIsWhereTheNextWindowOpens) {
  Display *display = server_.display;
  Window window = Open();
  ASSERT_NE(window, 0u);
  ZekSaveCreateWindowPos();
  EXPECT_EQ(Stored(), "0 0 1280 1024");
  XMoveResizeWindow(display, window, 150, 120, 600, 500);
  XSync(display, False);
  Zek_Raw_Event event;
  ASSERT_TRUE(Next_Of_Kind(Zek_X11_Backend(), ZEK_RAW_RESIZE, &event, 3000));
  Exit_Grafik_Mode();
  EXPECT_EQ(Stored(), "150 120 600 500");

  window = Open();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(Place_Of(display, window), "150,120 600x500");
  EXPECT_EQ(NPIXEL_X, 600);
  EXPECT_EQ(NPIXEL_Y, 500);
  Exit_Grafik_Mode();

  ASSERT_EQ(Zek_Set_User_String(Zek_Frame_Place_Setting().c_str(), "1000 900 600 500"), 1);
  window = Open();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(Place_Of(display, window), "680,524 600x500");
  Exit_Grafik_Mode();

  ASSERT_EQ(Zek_Set_User_String(Zek_Frame_Place_Setting().c_str(), "150 120 600"), 1);
  window = Open();
  ASSERT_NE(window, 0u);
  EXPECT_EQ(Place_Of(display, window), "0,0 1280x1024");
  Exit_Grafik_Mode();
  // Only a frame that asked for it stores its place.
  EXPECT_EQ(Stored(), "150 120 600");
}

// A window manager of the test's own: it names itself on the root, maps and
// configures the windows as they ask, and answers the question for the
// frame's decoration with 4 px at the sides and below and 20 px above.
struct Fake_Window_Manager {
  std::atomic<bool> ready{false}, stop{false};
  std::thread thread;
  explicit Fake_Window_Manager(const std::string &name) {
    thread = std::thread([this, name] { Run(name); });
    Wait_Until([this] { return ready.load(); }, 5000);
  }
  ~Fake_Window_Manager() {
    stop = true;
    thread.join();
  }
  void Run(const std::string &name) {
    Display *display = XOpenDisplay(name.c_str());
    if (!display) return;
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom supporting = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    for (Window w : {root, check})
      XChangeProperty(display, w, supporting, XA_WINDOW, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char *>(&check), 1);
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);
    ready = true;
    while (!stop) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.message_type == request) {
          const long sizes[4] = {4, 4, 20, 4};
          XChangeProperty(display, event.xclient.window, extents, XA_CARDINAL, 32, PropModeReplace,
                          reinterpret_cast<const unsigned char *>(sizes), 4);
        } else if (event.type == MapRequest) {
          XMapWindow(display, event.xmaprequest.window);
        } else if (event.type == ConfigureRequest) {
          const XConfigureRequestEvent &e = event.xconfigurerequest;
          XWindowChanges changes;
          changes.x = e.x;
          changes.y = e.y;
          changes.width = e.width;
          changes.height = e.height;
          changes.border_width = e.border_width;
          changes.sibling = e.above;
          changes.stack_mode = e.detail;
          XConfigureWindow(display, e.window, (unsigned int)e.value_mask, &changes);
        }
      }
      XSync(display, False);
      usleep(5 * 1000);
    }
    XCloseDisplay(display);
  }
};

// Under a window manager the frame that takes the work area asks to be
// maximised, and its decoration comes off its size: window and frame fit
// inside the work area with the decoration around them.
TEST_F(ZekX11PlaceTest, UnderAWindowManagerTheDecorationComesOffTheWorkArea) {
  Display *display = server_.display;
  Set_Cardinals(display, DefaultRootWindow(display), "_NET_WORKAREA", {0, 24, 1280, 1000});
  Fake_Window_Manager manager(server_.name);
  ASSERT_TRUE(manager.ready);
  const Window window = Open();
  ASSERT_NE(window, 0u);
  EXPECT_TRUE(Wait_Until([&] { return Place_Of(display, window) == "4,44 1272x976"; }, 5000))
      << Place_Of(display, window);
  EXPECT_EQ(NPIXEL_X, 1272);
  EXPECT_EQ(NPIXEL_Y, 976);
  EXPECT_EQ(cairo_image_surface_get_height(Zek_Frame_Surface()), 976);
  Atom type;
  int format;
  unsigned long count = 0, after;
  unsigned char *data = nullptr;
  std::vector<std::string> states;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 16,
                         False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
      data)
    for (unsigned long i = 0; i < count; ++i) {
      char *name = XGetAtomName(display, reinterpret_cast<Atom *>(data)[i]);
      states.push_back(name);
      XFree(name);
    }
  if (data) XFree(data);
  EXPECT_EQ(states, (std::vector<std::string>{"_NET_WM_STATE_MAXIMIZED_VERT",
                                              "_NET_WM_STATE_MAXIMIZED_HORZ"}));
}

TEST(ZekX11BackendTest, NoDisplayGivesNoBackend) {
  Scoped_Env display_name("DISPLAY", nullptr);
  EXPECT_EQ(Zek_X11_Backend(), nullptr);
  Scoped_Env unused_display("DISPLAY", ":987");
  EXPECT_EQ(Zek_X11_Backend(), nullptr);
}

// With DISPLAY set, graphics mode is a window there or nothing: a display
// that nobody serves, or whose screen has no TrueColor visual the frame can
// be converted to (8 bits a pixel), gives no frame, and the cause names the
// display; the invisible frame never stands in for it.
TEST(ZekX11BackendTest, ADisplayThatGivesNoWindowGivesNoFrame) {
  SKIP_WITHOUT_XVFB();
  Zek_Select_Backend(nullptr);
  Exit_Grafik_Mode();
  {
    Scoped_Env unused_display("DISPLAY", ":987");
    EXPECT_EQ(Zek_Display_Usable(), 0);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_EQ(Zek_Graphics_Mode(), 0);
    EXPECT_EQ(Zek_Frame_Surface(), nullptr);
    EXPECT_EQ(std::string(Zek_Graphics_Failure()),
              "the X display \":987\" cannot be opened (no X server answers there, or it refuses "
              "the connection)");
  }
  Temp_Dir dir;
  X_Server server;
  ASSERT_TRUE(server.Start(Environment_With({}), dir.file("xvfb.log"), "640x480x8"))
      << Read_File_Bytes(dir.file("xvfb.log"));
  Scoped_Env display_name("DISPLAY", server.name.c_str());
  Scoped_Env temp("TEMP", dir.path().c_str());
  EXPECT_EQ(Zek_X11_Backend(), nullptr);
  EXPECT_EQ(Init_Grafik_Mode(), 0);
  EXPECT_EQ(Zek_Frame_Surface(), nullptr);
  EXPECT_EQ(std::string(Zek_Graphics_Failure()),
            "the X display \"" + server.name +
                "\" has no TrueColor visual of 15, 16, 24 or 32 bits a pixel (its screen shows 8 "
                "bits a pixel)");
  // Without DISPLAY the invisible frame is there as before.
  Scoped_Env no_display("DISPLAY", nullptr);
  EXPECT_EQ(Zek_Display_Usable(), 1);
  EXPECT_EQ(std::string(Zek_Graphics_Failure()), "");
}

// ---- Screens of other pixel formats ------------------------------------------

TEST(ZekX11FormatTest, TrueColorLayoutsGivePixmanFormats) {
  struct Case {
    int bits;
    unsigned long red, green, blue;
    unsigned int format;
  };
  const Case cases[] = {
      {32, 0xFF0000, 0xFF00, 0xFF, PIXMAN_x8r8g8b8},
      {32, 0xFF, 0xFF00, 0xFF0000, PIXMAN_x8b8g8r8},
      {24, 0xFF0000, 0xFF00, 0xFF, PIXMAN_r8g8b8},
      {24, 0xFF, 0xFF00, 0xFF0000, PIXMAN_b8g8r8},
      {16, 0xF800, 0x07E0, 0x001F, PIXMAN_r5g6b5},
      {16, 0x001F, 0x07E0, 0xF800, PIXMAN_b5g6r5},
      {16, 0x7C00, 0x03E0, 0x001F, PIXMAN_x1r5g5b5},
      {16, 0x001F, 0x03E0, 0x7C00, PIXMAN_x1b5g5r5},
      // Layouts pixman has no pixels of.
      {16, 0xF800, 0x001F, 0x07E0, 0}, // green below blue
      {16, 0xF000, 0x07E0, 0x001F, 0}, // a gap between red and green
      {16, 0x0000, 0x07E0, 0x001F, 0}, // no red
      {32, 0xFF000000, 0xFF0000, 0xFF00, 0},
      {8, 0xE0, 0x1C, 0x03, 0},
      {16, 0x3F000, 0x0FC0, 0x003F, 0}, // wider than its pixel
  };
  for (const Case &c : cases)
    EXPECT_EQ(Zek_Screen_Pixman_Format(c.bits, c.red, c.green, c.blue), c.format)
        << c.bits << " " << std::hex << c.red << " " << c.green << " " << c.blue;
}

// The frame's pixels in 16-bit formats: each channel keeps its top bits
// (212, 208, 200 is red 26 of 31, green 52 of 63, blue 25 of 31); only the
// rectangle asked for is written, and a rectangle beyond the frame is none.
TEST(ZekX11FormatTest, FrameRectangleIsConvertedToTheScreensPixels) {
  ASSERT_TRUE(Zek_Frame_Create(4, 2));
  struct Frame_Guard {
    ~Frame_Guard() { Zek_Frame_Destroy(); }
  } guard;
  cairo_t *cr = cairo_create(Zek_Frame_Surface());
  const double colours[4][3] = {{212, 208, 200}, {255, 251, 240}, {0, 0, 0}, {255, 255, 255}};
  for (int x = 0; x < 4; x++) {
    cairo_set_source_rgb(cr, colours[x][0] / 255, colours[x][1] / 255, colours[x][2] / 255);
    cairo_rectangle(cr, x, 0, 1, 2);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  uint16_t pixels[2][4];
  for (auto &row : pixels)
    for (uint16_t &p : row) p = 0x1234;
  ASSERT_EQ(Zek_Convert_Frame_Rect(PIXMAN_r5g6b5, pixels, 8, 0, 0, 4, 1), 1);
  EXPECT_EQ(pixels[0][0], (26 << 11) | (52 << 5) | 25);
  EXPECT_EQ(pixels[0][1], (31 << 11) | (62 << 5) | 30);
  EXPECT_EQ(pixels[0][2], 0);
  EXPECT_EQ(pixels[0][3], 0xFFFF);
  EXPECT_EQ(pixels[1][0], 0x1234) << "the row below the rectangle";
  ASSERT_EQ(Zek_Convert_Frame_Rect(PIXMAN_x1r5g5b5, pixels, 8, 1, 1, 2, 1), 1);
  EXPECT_EQ(pixels[1][1], (31 << 10) | (31 << 5) | 30);
  EXPECT_EQ(pixels[1][2], 0);
  EXPECT_EQ(pixels[1][0], 0x1234);
  EXPECT_EQ(pixels[1][3], 0x1234);
  EXPECT_EQ(Zek_Convert_Frame_Rect(PIXMAN_r5g6b5, pixels, 8, 2, 0, 3, 1), 0);
}

// On TrueColor screens of 15 and 16 bits a pixel the window shows the
// frame converted to the screen's pixels: what the server holds is the
// frame's colour with each channel cut to the screen's bits.
TEST(ZekX11BackendTest, ScreensOf15And16BitsShowTheFrame) {
  SKIP_WITHOUT_XVFB();
  struct Case {
    const char *screen;
    unsigned long (*pixel)(int r, int g, int b);
  };
  const Case cases[] = {
      {"640x480x16",
       [](int r, int g, int b) { return ((r >> 3) << 11 | (g >> 2) << 5 | b >> 3) + 0UL; }},
      {"640x480x15",
       [](int r, int g, int b) { return ((r >> 3) << 10 | (g >> 3) << 5 | b >> 3) + 0UL; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.screen);
    Temp_Dir dir;
    X_Server server;
    ASSERT_TRUE(server.Start(Environment_With({}), dir.file("xvfb.log"), c.screen))
        << Read_File_Bytes(dir.file("xvfb.log"));
    Scoped_Env display_name("DISPLAY", server.name.c_str());
    Scoped_Env temp("TEMP", dir.path().c_str());
    const Zek_Backend *backend = Zek_X11_Backend();
    ASSERT_NE(backend, nullptr) << Zek_X11_Failure();
    struct Close_Guard {
      const Zek_Backend *backend;
      ~Close_Guard() {
        backend->close();
        Zek_Frame_Destroy();
      }
    } guard{backend};
    ASSERT_TRUE(Zek_Frame_Create(200, 120));
    cairo_t *cr = cairo_create(Zek_Frame_Surface());
    cairo_set_source_rgb(cr, 212 / 255.0, 208 / 255.0, 200 / 255.0);
    cairo_rectangle(cr, 0, 0, 100, 120);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 10 / 255.0, 120 / 255.0, 250 / 255.0);
    cairo_rectangle(cr, 100, 0, 100, 120);
    cairo_fill(cr);
    cairo_destroy(cr);
    backend->set_title("Zek - Tiefe");
    ASSERT_TRUE(backend->open(200, 120));
    Window window = 0;
    ASSERT_TRUE(Wait_Until(
        [&] {
          window = Find_Window_Named(server.display, "Zek - Tiefe");
          return window && Viewable(server.display, window);
        },
        5000));
    Zek_Raw_Event event;
    ASSERT_TRUE(Next_Of_Kind(backend, ZEK_RAW_EXPOSE, &event, 5000));
    auto raw_pixel = [&](int x, int y) {
      XImage *image = XGetImage(server.display, window, x, y, 1, 1, AllPlanes, ZPixmap);
      if (!image) return ~0UL;
      const unsigned long pixel = XGetPixel(image, 0, 0);
      XDestroyImage(image);
      return pixel;
    };
    EXPECT_TRUE(Wait_Until([&] { return raw_pixel(10, 10) == c.pixel(212, 208, 200); }, 5000))
        << std::hex << raw_pixel(10, 10);
    EXPECT_EQ(raw_pixel(150, 100), c.pixel(10, 120, 250)) << std::hex << raw_pixel(150, 100);
    // A later change shows in its rectangle only.
    cr = cairo_create(Zek_Frame_Surface());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    backend->present(10, 20, 29, 39);
    EXPECT_TRUE(Wait_Until([&] { return raw_pixel(29, 39) == c.pixel(255, 255, 255); }, 5000));
    EXPECT_EQ(raw_pixel(30, 39), c.pixel(212, 208, 200));
  }
}

} // namespace
