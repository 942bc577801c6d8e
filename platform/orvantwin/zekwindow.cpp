// Graphics mode and the frame window: the choice of the back end, opening
// and closing the frame, its title and callbacks, and the announcements by
// which programs of this library find each other's windows.
#include <algorithm>
#include <cairo.h>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/zekfile_int.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zeksheet_int.h"
#include "platform/orvantwin/zekterminal.h"

namespace {

const Zek_Backend *Forced_Backend = nullptr;
const Zek_Backend *Chosen_Backend = nullptr;
const Zek_Backend *Open_Backend = nullptr; // the back end of the open frame

int Graphics_Mode = 0;
char Frame_Title[256]; // code page 1252

Zek_Close_Function Close_Function = nullptr;
Zek_Size_Function Size_Function = nullptr;
int Min_Width = 0, Min_Height = 0, Max_Width = 0, Max_Height = 0;
// The frame took a new size that the size callback has not heard of yet.
int Size_Pending = 0;

Zek_Find_Window_Function Find_Service = nullptr;
Zek_Raise_Window_Function Raise_Service = nullptr;

pid_t Announced_Pid = 0; // the process whose announcement file we wrote
int Exit_Handler_Installed = 0;

// Code page 1252 bytes 0x80 .. 0x9F as Unicode; 0 for the unused bytes.
const unsigned short CP1252_High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void Append_Utf8(std::string &out, unsigned int c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// The folder of the window announcements, created private to the user; 0
// when TEMP is not set or the folder is not a directory of ours.
int Announce_Folder(char *out, size_t size) {
  const char *temp = ZekGetEnv("TEMP");
  if (!temp || !*temp) return 0;
  char mapped[PATH_MAX];
  if (!Map_Zek_Path(temp, mapped, sizeof mapped)) return 0;
  int n = snprintf(out, size, "%s/.zekwindows", mapped);
  if (n < 0 || size_t(n) >= size) return 0;
  if (mkdir(out, 0700) != 0 && errno != EEXIST) return 0;
  struct stat info;
  if (lstat(out, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return 0;
  return 1;
}

int Announce_File(pid_t pid, char *out, size_t size) {
  char folder[PATH_MAX];
  if (!Announce_Folder(folder, sizeof folder)) return 0;
  int n = snprintf(out, size, "%s/%ld", folder, long(pid));
  return n >= 0 && size_t(n) < size;
}

void Remove_Announcement(void) {
  // A forked child inherits the record but must not remove its parent's file.
  if (!Announced_Pid || Announced_Pid != getpid()) return;
  char path[PATH_MAX];
  if (Announce_File(Announced_Pid, path, sizeof path)) unlink(path);
  Announced_Pid = 0;
}

void Remove_Announcement_At_Exit(void) {
  Remove_Announcement();
}

// Writes our frame title into the announcement file (through a temporary
// name, so that a reader never sees half a title).
void Announce_Frame(void) {
  char path[PATH_MAX];
  pid_t pid = getpid();
  if (!Announce_File(pid, path, sizeof path)) return;
  if (!Zek_Replace_File(path, Frame_Title, strlen(Frame_Title), 0600)) return;
  Announced_Pid = pid;
  if (!Exit_Handler_Installed) {
    Exit_Handler_Installed = 1;
    atexit(Remove_Announcement_At_Exit);
  }
}

// 1 while the process runs; one that has ended but is not yet reaped (a
// zombie) no longer counts.
int Process_Runs(long pid) {
  if (pid <= 0 || pid > INT_MAX) return 0;
  if (kill(pid_t(pid), 0) != 0 && errno != EPERM) return 0;
  char path[64], stat_line[512];
  snprintf(path, sizeof path, "/proc/%ld/stat", pid);
  FILE *file = fopen(path, "r");
  if (!file) return 1;
  size_t n = fread(stat_line, 1, sizeof stat_line - 1, file);
  fclose(file);
  stat_line[n] = '\0';
  // "pid (name) state ...": the name may hold blanks and parentheses.
  const char *close = strrchr(stat_line, ')');
  return !(close && close[1] == ' ' && close[2] == 'Z');
}

// The announced title of the process into title; 1 when it has announced one.
int Announced_Title(long pid, char *title, size_t size) {
  char path[PATH_MAX];
  if (!Announce_File(pid_t(pid), path, sizeof path)) return 0;
  // Anything but a regular file of that name (a FIFO planted there) is no
  // announcement.
  int fd = Zek_Open_Regular_File(path, O_RDONLY | O_NOFOLLOW, 0);
  if (fd < 0) return 0;
  ssize_t n = read(fd, title, size - 1);
  close(fd);
  if (n < 0) return 0;
  title[n] = '\0';
  return 1;
}

int Is_Number(const char *name) {
  if (!*name) return 0;
  for (const char *p = name; *p; ++p)
    if (*p < '0' || *p > '9') return 0;
  return 1;
}

// The start values of NPIXEL_X and NPIXEL_Y: a program that sets another
// size before Init_Grafik_Mode asks for a frame of that size.
enum { START_FRAME_WIDTH = 1024, START_FRAME_HEIGHT = 768 };
// The smallest room beside a starter's window that a frame is put into.
const int BESIDE_MIN_WIDTH = 380, BESIDE_MIN_HEIGHT = 320;
// The band at the top of a starter's window that a frame put over the
// starter leaves free: the tool bar and the register tabs of the programs
// of this library lie within it.
const int STARTER_TOP_BAND = 56;
// Sane sides of a stored frame.
enum { STORED_MIN_SIDE = 100, STORED_MAX_SIDE = 16384, STORED_MAX_OFFSET = 65535 };

// A frame that ZekSaveCreateWindowPos keeps: its place is stored again
// when it closes, so that a move after the last store is kept too.
int Keep_Place = 0;

// The stored place ("x y width height" of the client area), when there is
// a sane one.
int Stored_Place(Zek_Screen_Rect *place) {
  char text[64];
  if (!ZekGetUserString(Zek_Frame_Place_Setting().c_str(), text, sizeof text)) return 0;
  Zek_Screen_Rect r;
  char rest = 0;
  if (sscanf(text, "%d %d %d %d %c", &r.x, &r.y, &r.width, &r.height, &rest) != 4) return 0;
  if (r.width < STORED_MIN_SIDE || r.width > STORED_MAX_SIDE || r.height < STORED_MIN_SIDE ||
      r.height > STORED_MAX_SIDE || abs(r.x) > STORED_MAX_OFFSET || abs(r.y) > STORED_MAX_OFFSET)
    return 0;
  *place = r;
  return 1;
}

void Store_Frame_Place(void) {
  Zek_Screen_Rect place;
  if (!Zek_X11_Frame_Place(&place)) return;
  char text[64];
  snprintf(text, sizeof text, "%d %d %d %d", place.x, place.y, place.width, place.height);
  Zek_Set_User_String(Zek_Frame_Place_Setting().c_str(), text);
}

// The window of the program that started this one, when that is a program
// of this library showing a frame (it has announced one): with its
// decoration, and the rows of that above its client area.
int Starter_Window(Zek_Screen_Rect *frame, int *title_rows) {
  const pid_t starter = getppid();
  char title[sizeof Frame_Title];
  if (starter <= 1 || !Announced_Title(starter, title, sizeof title) || !Process_Runs(starter))
    return 0;
  Zek_Screen_Rect client;
  if (!Zek_X11_Process_Window(long(starter), &client, frame)) return 0;
  *title_rows = client.y - frame->y;
  return 1;
}

// The rectangle cut to the area's size and moved into it.
Zek_Screen_Rect Fit_Into(Zek_Screen_Rect r, const Zek_Screen_Rect &area) {
  r.width = std::max(1, std::min(r.width, area.width));
  r.height = std::max(1, std::min(r.height, area.height));
  r.x = std::max(area.x, std::min(r.x, area.x + area.width - r.width));
  r.y = std::max(area.y, std::min(r.y, area.y + area.height - r.height));
  return r;
}

// Where the frame of width x height opens on the display whose room is
// area, and how (ZEK_PLACE_); quiet: a window of its starter is shown,
// which keeps the keyboard.
Zek_Screen_Rect Opening_Place(const Zek_Screen_Rect &area, int width, int height, int *placement,
                              int *quiet) {
  *placement = ZEK_PLACE_CLIENT;
  Zek_Screen_Rect stored, starter;
  int starter_title = 0;
  const int beside = Starter_Window(&starter, &starter_title);
  *quiet = beside;
  if (width != START_FRAME_WIDTH || height != START_FRAME_HEIGHT)
    return Fit_Into({area.x, area.y, width, height}, area);
  if (Stored_Place(&stored)) return Zek_Frame_Placement(area, &stored, nullptr);
  if (beside) {
    *placement = ZEK_PLACE_FRAME;
    return Zek_Frame_Placement(area, nullptr, &starter, starter_title);
  }
  *placement = ZEK_PLACE_FILL;
  return area;
}

// Why no frame can be had; empty while nothing failed.
char Failure[600];

// With DISPLAY set (and no back end forced) the frame is a window there.
int Display_Wanted(void) {
  const char *display = getenv("DISPLAY");
  return !Forced_Backend && display && *display;
}

void Clear_Frame(void) {
  cairo_surface_t *surface = Zek_Frame_Surface();
  if (!surface) return;
  cairo_t *cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 212 / 255.0, 208 / 255.0, 200 / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  Zek_Frame_Damage(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

} // namespace

// ---- Where the frame opens --------------------------------------------------

std::string Zek_Program_Name(void) {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "program";
  path[n] = '\0';
  const char *slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

std::string Zek_Frame_Place_Setting(void) {
  std::string program = Zek_Program_Name();
  for (char &c : program)
    if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
  return "ZekWindowPlace_" + program + "_" + std::to_string(CurOb_Application_Number());
}

Zek_Screen_Rect Zek_Frame_Placement(const Zek_Screen_Rect &area, const Zek_Screen_Rect *stored,
                                    const Zek_Screen_Rect *starter, int starter_title) {
  if (stored) return Fit_Into(*stored, area);
  if (!starter) return area;
  const int starter_right = starter->x + starter->width;
  const int room = area.x + area.width - starter_right;
  const int half = area.width / 2;
  if (room >= BESIDE_MIN_WIDTH)
    return Fit_Into({starter_right, starter->y, std::min(room, std::max(half, 1)),
                     std::max(starter->height, BESIDE_MIN_HEIGHT)},
                    area);
  // No room to the right: a half of the area, not the one the starter
  // begins in, so that the frame never hides it exactly, and below the
  // starter's top band, so that its tool bar stays free.
  const Zek_Screen_Rect r =
      starter->x >= area.x + half
          ? Zek_Screen_Rect{area.x, area.y, half, area.height}
          : Zek_Screen_Rect{area.x + half, area.y, area.width - half, area.height};
  const int band_end = starter->y + std::max(starter_title, 0) + STARTER_TOP_BAND;
  const int below = r.y + r.height - band_end;
  const bool over_starter = starter->x < r.x + r.width && starter_right > r.x;
  if (!over_starter || band_end <= r.y || below < BESIDE_MIN_HEIGHT) return r;
  return {r.x, band_end, r.width, below};
}

// ---- Back ends -------------------------------------------------------------

const Zek_Backend *Zek_Active_Backend(void) {
  if (Open_Backend) return Open_Backend;
  if (Forced_Backend) return Forced_Backend;
  if (!Chosen_Backend) {
    const char *display = getenv("DISPLAY");
    if (display && *display) Chosen_Backend = Zek_X11_Backend();
    if (!Chosen_Backend) Chosen_Backend = Zek_Headless_Backend();
  }
  return Chosen_Backend;
}

void Zek_Select_Backend(const Zek_Backend *backend) {
  Forced_Backend = backend;
  Chosen_Backend = nullptr;
}

int Zek_Graphics_Mode(void) {
  return Graphics_Mode;
}

void Zek_Set_Window_Services(Zek_Find_Window_Function find, Zek_Raise_Window_Function raise) {
  Find_Service = find;
  Raise_Service = raise;
}

Zek_Close_Function Zek_Frame_Close_Function(void) {
  return Close_Function;
}
Zek_Size_Function Zek_Frame_Size_Function(void) {
  return Size_Function;
}

void Zek_Frame_Size_Limits(int *min_width, int *min_height, int *max_width, int *max_height) {
  if (min_width) *min_width = Min_Width;
  if (min_height) *min_height = Min_Height;
  if (max_width) *max_width = Max_Width;
  if (max_height) *max_height = Max_Height;
}

void Zek_Frame_Size_Changed(int width, int height) {
  if (width < 1 || height < 1 || !Graphics_Mode) return;
  // A size the frame cannot take keeps the frame and what the program knows.
  if (!Zek_Frame_Resize(width, height)) return;
  Size_Pending = 1;
  Zek_Frame_Deliver_Size();
}

void Zek_Frame_Deliver_Size(void) {
  if (!Size_Pending || Zek_Sheet_Count() > 1) return;
  Size_Pending = 0;
  if (Size_Function) Size_Function(NPIXEL_X, NPIXEL_Y);
}

void Zek_Frame_Title_UTF8(const char *cp1252, char *out, size_t size) {
  if (!out || size == 0) return;
  std::string text;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(cp1252 ? cp1252 : ""); *p;
       ++p) {
    unsigned int c = *p;
    if (c >= 0x80 && c < 0xA0) c = CP1252_High[c - 0x80] ? CP1252_High[c - 0x80] : '?';
    Append_Utf8(text, c);
  }
  // Cut at a character boundary.
  size_t n = text.size();
  if (n >= size) {
    n = size - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  memcpy(out, text.data(), n);
  out[n] = '\0';
}

// ---- Graphics mode ---------------------------------------------------------

int Zek_Display_Usable(void) {
  Failure[0] = '\0';
  if (!Display_Wanted() || Zek_Active_Backend() != Zek_Headless_Backend()) return 1;
  const char *display = getenv("DISPLAY");
  if (*Zek_X11_Failure())
    snprintf(Failure, sizeof Failure, "%s", Zek_X11_Failure());
  else
    snprintf(Failure, sizeof Failure, "the X display \"%s\" cannot be used", display);
  return 0;
}

const char *Zek_Graphics_Failure(void) {
  return Failure;
}

int Init_Grafik_Mode(void) {
  if (Graphics_Mode) return 1;
  // A display that gives no window is never replaced by the invisible
  // frame: the user would see nothing, and no box would wait for an answer.
  if (!Zek_Display_Usable()) return 0;
  const Zek_Backend *backend = Zek_Active_Backend();
  int width = NPIXEL_X > 0 ? NPIXEL_X : START_FRAME_WIDTH;
  int height = NPIXEL_Y > 0 ? NPIXEL_Y : START_FRAME_HEIGHT;
  // On a display the frame takes the room there: its stored place, the
  // place beside its starter, or the whole work area.
  Zek_Screen_Rect area;
  const int on_display = strcmp(backend->name, "x11") == 0 && Zek_X11_Work_Area(&area);
  if (on_display) {
    int placement = ZEK_PLACE_CLIENT, quiet = 0;
    const Zek_Screen_Rect place = Opening_Place(area, width, height, &placement, &quiet);
    Zek_X11_Set_Placement(place.x, place.y, placement, quiet);
    width = place.width;
    height = place.height;
  }
  if (!Zek_Frame_Create(width, height)) {
    snprintf(Failure, sizeof Failure, "no frame of %d x %d pixels can be had", width, height);
    return 0;
  }
  if (!backend->open || !backend->open(width, height)) {
    if (backend == Zek_Headless_Backend())
      snprintf(Failure, sizeof Failure, "the invisible frame cannot be opened");
    else
      snprintf(Failure, sizeof Failure, "the X display \"%s\" gives no window",
               getenv("DISPLAY") ? getenv("DISPLAY") : "");
    Zek_Frame_Destroy();
    return 0;
  } else if (on_display) {
    // The window manager's decoration may have come off the window's size.
    Zek_Screen_Rect shown;
    if (Zek_X11_Frame_Place(&shown) && (shown.width != width || shown.height != height) &&
        Zek_Frame_Resize(shown.width, shown.height)) {
      width = shown.width;
      height = shown.height;
    }
  }
  Open_Backend = backend;
  Graphics_Mode = 1;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  char utf8[sizeof Frame_Title * 3];
  Zek_Frame_Title_UTF8(Frame_Title, utf8, sizeof utf8);
  if (backend->set_title) backend->set_title(utf8);
  Clear_Frame();
  Zek_Frame_Present();
  Announce_Frame();
  return 1;
}

void Zek_Frame_To_Front(void) {
  if (Graphics_Mode && Open_Backend && Open_Backend != Zek_Headless_Backend())
    Zek_X11_Raise_Frame();
}

void Zek_Frame_Lost(void) {
  // What is left is the invisible frame: boxes go to standard error, and
  // no display is opened again.
  if (Graphics_Mode) Open_Backend = Zek_Headless_Backend();
  Forced_Backend = Chosen_Backend = Zek_Headless_Backend();
  Zek_Forced_Close();
}

void Exit_Grafik_Mode(void) {
  if (!Graphics_Mode) return;
  if (Keep_Place) Store_Frame_Place();
  Keep_Place = 0;
  Remove_Announcement();
  if (Open_Backend && Open_Backend->close) Open_Backend->close();
  Zek_Frame_Destroy();
  Open_Backend = nullptr;
  Graphics_Mode = 0;
  Size_Pending = 0;
}

void ZekSetFrameTitle(const char *title) {
  // A longer title is cut to the frame's 255 characters (code page 1252,
  // one byte a character).
  const size_t n = title ? strnlen(title, sizeof Frame_Title - 1) : 0;
  memcpy(Frame_Title, title ? title : "", n);
  Frame_Title[n] = '\0';
  if (!Graphics_Mode) return;
  char utf8[sizeof Frame_Title * 3];
  Zek_Frame_Title_UTF8(Frame_Title, utf8, sizeof utf8);
  if (Open_Backend->set_title) Open_Backend->set_title(utf8);
  Announce_Frame();
}

namespace {

// The character of the UTF-8 sequence at *p, advancing *p past it; 0 when
// no character begins there: a stray byte, a sequence cut short or longer
// than it needs to be, a surrogate, beyond U+10FFFF, or a C1 control,
// which no typed title holds.
unsigned int Next_Utf8_Character(const unsigned char **p) {
  const unsigned char *s = *p;
  int more = 0;
  unsigned int code = s[0];
  if (code >= 0xC2 && code <= 0xDF)
    more = 1, code &= 0x1F;
  else if (code >= 0xE0 && code <= 0xEF)
    more = 2, code &= 0x0F;
  else if (code >= 0xF0 && code <= 0xF4)
    more = 3, code &= 0x07;
  else
    return 0;
  for (int i = 1; i <= more; ++i) {
    if ((s[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (s[i] & 0x3Fu);
  }
  static const unsigned int Least[4] = {0, 0x80, 0x800, 0x10000};
  if (code < Least[more] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF || code < 0xA0)
    return 0;
  *p = s + 1 + more;
  return code;
}

// 1 for a title that holds a character beyond ASCII and is UTF-8 through
// and through.
int Is_Utf8_Title(const char *text) {
  int beyond_ascii = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p;) {
    if (*p < 0x80) {
      ++p;
    } else if (Next_Utf8_Character(&p)) {
      beyond_ascii = 1;
    } else {
      return 0;
    }
  }
  return beyond_ascii;
}

// A UTF-8 title in code page 1252, a character it lacks in its ASCII form
// (or '?'), control characters as '?', as the code page 850 path writes
// them; cut to size - 1 bytes.
void Utf8_Title_To_CP1252(const char *text, char *out, size_t size) {
  std::string converted;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p;) {
    const unsigned int code = *p < 0x80 ? *p++ : Next_Utf8_Character(&p);
    if ((code < 0x20 && code != '\t' && code != '\n') || code == 0x7F) {
      converted += '?';
    } else if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      converted += char(code);
    } else {
      const unsigned short *high = std::find(CP1252_High, CP1252_High + 32, code);
      const char *ascii = Zek_Ascii_Form(code);
      if (high != CP1252_High + 32)
        converted += char(0x80 + (high - CP1252_High));
      else
        converted += ascii ? ascii : "?";
    }
  }
  snprintf(out, size, "%s", converted.c_str());
}

} // namespace

void Zek_Set_Frame_Title_CP850(const char *title) {
  const char *text = title ? title : "";
  char converted[sizeof Frame_Title * 4];
  // Trelix's titles are code page 850; a title typed in a UTF-8 terminal
  // comes as UTF-8. Code page 850 text passes for UTF-8 only when each of
  // its characters beyond ASCII is a lead byte (a box-drawing character,
  // "ã", "Ê", "ß", "Ô", ...) followed at once by the one to three further
  // such characters of a sequence: an umlaut after a plain letter, as in
  // any German word, never is.
  if (Is_Utf8_Title(text))
    Utf8_Title_To_CP1252(text, converted, sizeof converted);
  else
    Zek_Convert_CP850(text, strlen(text), ZEK_TERMINAL_ICONV, "CP1252", converted,
                      sizeof converted);
  ZekSetFrameTitle(converted);
}

void ZekSetMinMaxSize(int min_width, int min_height, int max_width, int max_height) {
  Min_Width = min_width > 0 ? min_width : 0;
  Min_Height = min_height > 0 ? min_height : 0;
  Max_Width = max_width > 0 ? max_width : 0;
  Max_Height = max_height > 0 ? max_height : 0;
}

void ZekSaveCreateWindowPos(void) {
  if (!Graphics_Mode || Open_Backend == Zek_Headless_Backend()) return;
  Keep_Place = 1;
  Store_Frame_Place();
}

void ZekSetCloseFct(Zek_Close_Function function) {
  Close_Function = function;
}
void ZekSetSizeFct(Zek_Size_Function function) {
  Size_Function = function;
}

// ---- Windows of other processes ---------------------------------------------

void *FindZekWindow(const char *title, int n) {
  if (!title) return nullptr;
  size_t length = strlen(title);
  if (n >= 0 && size_t(n) < length) length = size_t(n);
  char folder[PATH_MAX];
  if (Announce_Folder(folder, sizeof folder)) {
    DIR *dir = opendir(folder);
    if (dir) {
      void *found = nullptr;
      while (!found) {
        struct dirent *entry = readdir(dir);
        if (!entry) break;
        if (!Is_Number(entry->d_name)) continue;
        long pid = strtol(entry->d_name, nullptr, 10);
        char shown[sizeof Frame_Title];
        if (!Announced_Title(pid, shown, sizeof shown)) continue;
        if (!Process_Runs(pid)) {
          // The process ended without removing its announcement.
          char path[PATH_MAX];
          if (Announce_File(pid_t(pid), path, sizeof path)) unlink(path);
          continue;
        }
        if (strlen(shown) >= length && memcmp(shown, title, length) == 0)
          found = reinterpret_cast<void *>(intptr_t(pid));
      }
      closedir(dir);
      if (found) return found;
    }
  }
  if (Find_Service) return Find_Service(title, int(length));
  return nullptr;
}

int ShowZekProcessWindow(long process, int how) {
  if (!Process_Runs(process)) return 0;
  char shown[sizeof Frame_Title];
  int announced = Announced_Title(process, shown, sizeof shown);
  int raised = Raise_Service ? Raise_Service(process, how) : 0;
  return announced || raised ? 1 : 0;
}
