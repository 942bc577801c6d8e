// Draws the program's bitmaps as 24-bit BMP files: the toolbar "Buttons.bmp",
// the activation button "act_but.bmp" with the view-area buttons
// "updown_but.bmp" and "work_but.bmp", the comment editor's "UComment.bmp"
// and its buttons "Glory3.bmp", the profile manager's waiting animation
// "Anima1.bmp" and, in bmp_t/, its picture "Prof_ManagerS.bmp" and button
// "but_options.bmp" of the profile panel, the load editor's joint and
// sign-convention pictures "EC3_*lasten*.bmp", the internal-forces page's
// import buttons "import_but.bmp" and member family "import_fam.bmp", the
// file dialog's explorer button "expl_but.bmp", the connection page's
// cover-plate pictures "lasche1.bmp" to "lasche3.bmp" and the bolt-row
// arrangements "NSRI_list.bmp". Built with the program (target gen_bitmaps:
// the load editor's labels are set in the page font of the GUI library) and
// run by hand from the repository root when the pictures change:
//   build-debug/bin/gen_bitmaps data/env/DATA
// The widget layer's pictures come from here too: the explorer button strip
// "deskbuts.bmp", the text-button pictures "textbuttonbg.bmp" and
// "TextButtonBg*.bmp", the hint re-activation button
// "but_hinweise_reaktivieren.bmp", the optical-check eye
// "optical_check_eye.bmp", the busy animation "Anima2.bmp" and hourglass
// "animsandclock.bmp" under the wait notice and, in tools/, the grade pages' diagrams
// "bemop_fcd.bmp" and "bemop_fyk.bmp"; the welded page's loads "schweisslast.bmp".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/orvantwin/zekgui.h"
#include "tools/gen_bitmaps_labels.h"
#include "widgets/optical_check_eye_bits.h"

namespace {

struct Rgb {
  int r, g, b;
};

const Rgb BANNER_KEY = {219, 213, 203}; // transparent key of the toolbar strip
const Rgb TILE_KEY = {192, 192, 192};   // transparent key of the tiles
const Rgb PAGE_KEY = {255, 251, 240};   // view-area background, transparent
const Rgb WHITE = {255, 255, 255};
const Rgb BLACK = {0, 0, 0};
const Rgb DARK = {64, 64, 64};
const Rgb SHADOW = {128, 128, 128};
const Rgb FACE = {212, 208, 200};

struct Canvas {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  int ox = 0, oy = 0; // origin of the picture being drawn
  int dx = 0, dy = 0; // shift of a pressed picture
  int grey = 0;       // draws every colour as the disabled grey
  void Init(int w, int h, Rgb fill) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, fill);
  }
  void Raw(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = c;
  }
  Rgb At(int x, int y) const {
    x += ox + dx;
    y += oy + dy;
    if (x < 0 || y < 0 || x >= width || y >= height) return Rgb{0, 0, 0};
    return pixels[static_cast<size_t>(y) * width + x];
  }
  void Dot(int x, int y, Rgb c) {
    if (grey) {
      const int v = (c.r * 3 + c.g * 6 + c.b) / 10;
      c = v > 200 ? Rgb{236, 236, 236} : Rgb{140, 140, 140};
    }
    Raw(ox + dx + x, oy + dy + y, c);
  }
  void Rect(int x1, int y1, int x2, int y2, Rgb c) {
    for (int y = y1; y <= y2; y++)
      for (int x = x1; x <= x2; x++) Dot(x, y, c);
  }
  void Frame(int x1, int y1, int x2, int y2, Rgb c) {
    Line(x1, y1, x2, y1, c);
    Line(x1, y2, x2, y2, c);
    Line(x1, y1, x1, y2, c);
    Line(x2, y1, x2, y2, c);
  }
  void Line(int x1, int y1, int x2, int y2, Rgb c) {
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    for (int i = 0; i <= n; i++) {
      const double t = n ? static_cast<double>(i) / n : 0.0;
      Dot(static_cast<int>(std::lround(x1 + (x2 - x1) * t)),
          static_cast<int>(std::lround(y1 + (y2 - y1) * t)), c);
    }
  }
  void Thick(int x1, int y1, int x2, int y2, Rgb c) {
    Line(x1, y1, x2, y2, c);
    Line(x1 + 1, y1, x2 + 1, y2, c);
    Line(x1, y1 + 1, x2, y2 + 1, c);
  }
  void Disc(int cx, int cy, double r, Rgb c) {
    for (int y = cy - static_cast<int>(r) - 1; y <= cy + r + 1; y++)
      for (int x = cx - static_cast<int>(r) - 1; x <= cx + r + 1; x++)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Dot(x, y, c);
  }
  void Ring(int cx, int cy, double r, double w, Rgb c) {
    for (int y = cy - static_cast<int>(r) - 1; y <= cy + r + 1; y++)
      for (int x = cx - static_cast<int>(r) - 1; x <= cx + r + 1; x++) {
        const double d = std::sqrt(static_cast<double>((x - cx) * (x - cx) + (y - cy) * (y - cy)));
        if (d <= r && d > r - w) Dot(x, y, c);
      }
  }
};

int Write_Bmp(const std::string &path, const Canvas &c) {
  const int row = (c.width * 3 + 3) & ~3;
  const unsigned size = 54u + static_cast<unsigned>(row) * c.height;
  std::vector<unsigned char> out(size, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<unsigned>(c.width));
  put32(22, static_cast<unsigned>(c.height));
  out[26] = 1;
  out[28] = 24;
  put32(34, static_cast<unsigned>(row) * c.height);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < c.height; y++) {
    unsigned char *p = &out[54 + static_cast<size_t>(c.height - 1 - y) * row];
    for (int x = 0; x < c.width; x++) {
      const Rgb &px = c.pixels[static_cast<size_t>(y) * c.width + x];
      p[3 * x] = static_cast<unsigned char>(px.b);
      p[3 * x + 1] = static_cast<unsigned char>(px.g);
      p[3 * x + 2] = static_cast<unsigned char>(px.r);
    }
  }
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  const int ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

// A picture of at most 16 colours as a 4-bit BMP with its palette, a sixth
// of the 24-bit size; more colours fall back to 24 bits.
int Write_Bmp_16(const std::string &path, const Canvas &c) {
  std::vector<Rgb> palette;
  std::vector<unsigned char> index(c.pixels.size());
  for (size_t i = 0; i < c.pixels.size(); i++) {
    const Rgb &p = c.pixels[i];
    size_t k = 0;
    while (k < palette.size() &&
           (palette[k].r != p.r || palette[k].g != p.g || palette[k].b != p.b))
      k++;
    if (k == palette.size()) {
      if (palette.size() == 16) return Write_Bmp(path, c);
      palette.push_back(p);
    }
    index[i] = static_cast<unsigned char>(k);
  }
  const int row = ((c.width * 4 + 31) / 32) * 4;
  const unsigned offset = 54u + 16u * 4u;
  const unsigned size = offset + static_cast<unsigned>(row) * c.height;
  std::vector<unsigned char> out(size, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, size);
  put32(10, offset);
  put32(14, 40);
  put32(18, static_cast<unsigned>(c.width));
  put32(22, static_cast<unsigned>(c.height));
  out[26] = 1;
  out[28] = 4;
  put32(34, static_cast<unsigned>(row) * c.height);
  put32(38, 2835);
  put32(42, 2835);
  put32(46, 16);
  for (size_t k = 0; k < palette.size(); k++) {
    out[54 + 4 * k] = static_cast<unsigned char>(palette[k].b);
    out[54 + 4 * k + 1] = static_cast<unsigned char>(palette[k].g);
    out[54 + 4 * k + 2] = static_cast<unsigned char>(palette[k].r);
  }
  for (int y = 0; y < c.height; y++) {
    unsigned char *p = &out[offset + static_cast<size_t>(c.height - 1 - y) * row];
    for (int x = 0; x < c.width; x++) {
      const unsigned char k = index[static_cast<size_t>(y) * c.width + x];
      p[x / 2] |= static_cast<unsigned char>(x % 2 ? k : k << 4);
    }
  }
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  const int ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

// ---- Toolbar pictograms, each in a 42 x 37 tile ---------------------------

void Flag(Canvas &c) { // national annex
  c.Rect(11, 6, 12, 31, DARK);
  c.Rect(13, 7, 31, 12, BLACK);
  c.Rect(13, 13, 31, 18, {221, 0, 0});
  c.Rect(13, 19, 31, 24, {255, 204, 0});
  c.Rect(8, 31, 16, 32, DARK);
}

void Printer(Canvas &c) { // print settings and print
  c.Rect(13, 6, 28, 14, WHITE);
  c.Frame(13, 6, 28, 14, DARK);
  c.Rect(7, 14, 34, 25, {90, 90, 100});
  c.Frame(7, 14, 34, 25, BLACK);
  c.Rect(12, 22, 29, 31, WHITE);
  c.Frame(12, 22, 29, 31, DARK);
  c.Line(15, 25, 26, 25, SHADOW);
  c.Line(15, 28, 24, 28, SHADOW);
  c.Rect(29, 17, 31, 18, {0, 200, 0});
}

void Gear_Mark(Canvas &c) { // marks the settings tile beside its printer
  c.Disc(33, 8, 5, {0, 70, 160});
  c.Disc(33, 8, 2, WHITE);
}

void Magnifier(Canvas &c) { // preview
  c.Rect(8, 5, 25, 29, WHITE);
  c.Frame(8, 5, 25, 29, DARK);
  for (int y = 9; y <= 25; y += 4) c.Line(11, y, 22, y, SHADOW);
  c.Disc(24, 17, 7, {200, 230, 255});
  c.Ring(24, 17, 8, 2.5, BLACK);
  c.Thick(29, 23, 34, 29, {120, 70, 20});
  c.Thick(30, 23, 35, 29, {120, 70, 20});
}

void Sheet_Pictogram(Canvas &c) { // print: printer with a written sheet
  Printer(c);
  c.Line(16, 9, 25, 9, BLACK);
  c.Line(16, 11, 23, 11, BLACK);
}

void Plotter(Canvas &c) { // plot
  c.Rect(6, 8, 35, 29, WHITE);
  c.Frame(6, 8, 35, 29, DARK);
  c.Line(9, 26, 16, 14, {0, 0, 200});
  c.Line(16, 14, 23, 22, {0, 0, 200});
  c.Line(23, 22, 32, 11, {0, 0, 200});
  c.Rect(4, 5, 37, 7, {90, 90, 100});
  c.Rect(20, 3, 23, 10, {200, 0, 0});
}

void Floppy(Canvas &c) { // save
  c.Rect(8, 5, 33, 31, {40, 60, 140});
  c.Frame(8, 5, 33, 31, BLACK);
  c.Rect(13, 5, 28, 14, {220, 220, 220});
  c.Rect(23, 7, 26, 12, {40, 60, 140});
  c.Rect(12, 19, 29, 31, WHITE);
  c.Line(14, 23, 27, 23, SHADOW);
  c.Line(14, 27, 27, 27, SHADOW);
}

void Question(Canvas &c) { // help
  c.Disc(20, 18, 13, {0, 90, 200});
  const Rgb w = WHITE;
  c.Rect(15, 10, 25, 12, w);
  c.Rect(23, 12, 25, 17, w);
  c.Rect(19, 17, 24, 19, w);
  c.Rect(19, 19, 21, 22, w);
  c.Rect(15, 12, 17, 14, w);
  c.Rect(19, 25, 21, 27, w);
}

void Door(Canvas &c) { // end
  c.Rect(11, 4, 30, 32, {90, 60, 30});
  c.Rect(13, 6, 28, 32, {255, 255, 230});
  c.Rect(13, 6, 22, 32, {160, 100, 40});
  c.Frame(13, 6, 22, 32, {90, 60, 30});
  c.Rect(20, 19, 21, 20, {255, 220, 0});
  c.Thick(26, 19, 35, 19, {200, 0, 0});
  c.Line(32, 16, 35, 19, {200, 0, 0});
  c.Line(32, 22, 35, 19, {200, 0, 0});
}

void Settings_Pictogram(Canvas &c) {
  Printer(c);
  Gear_Mark(c);
}

void Raised(Canvas &c, int w, int h) {
  c.Line(0, 0, w - 1, 0, WHITE);
  c.Line(0, 0, 0, h - 1, WHITE);
  c.Line(0, h - 1, w - 1, h - 1, DARK);
  c.Line(w - 1, 0, w - 1, h - 1, DARK);
  c.Line(1, h - 2, w - 2, h - 2, SHADOW);
  c.Line(w - 2, 1, w - 2, h - 2, SHADOW);
}

void Sunken(Canvas &c, int w, int h) {
  c.Line(0, 0, w - 1, 0, DARK);
  c.Line(0, 0, 0, h - 1, DARK);
  c.Line(1, 1, w - 2, 1, SHADOW);
  c.Line(1, 1, 1, h - 2, SHADOW);
  c.Line(0, h - 1, w - 1, h - 1, WHITE);
  c.Line(w - 1, 0, w - 1, h - 1, WHITE);
}

void Write_Buttons(const std::string &dir, int *ok) {
  typedef void (*Pictogram)(Canvas &);
  struct Column {
    int x;
    Pictogram draw;
  };
  // Columns of the bitmap in the order of the commands 3, 4, 5, 6, 7, 2, 1, 8.
  const Column columns[] = {{1, Sheet_Pictogram},      {44, Plotter}, {87, Floppy},
                            {130, Question},           {173, Door},   {216, Magnifier},
                            {259, Settings_Pictogram}, {302, Flag}};
  const int rows[4] = {51, 89, 127, 165}; // normal, highlighted, disabled, pressed
  const int w = 42, h = 37;
  Canvas c;
  c.Init(552, 202, TILE_KEY);
  // The strip above the tiles: the band of the main window, whose left part
  // lies under the register tabs and their labels. Transparent except for a
  // steel section as the program's sign, right of the sixth tab.
  c.Rect(0, 0, 551, 50, BANNER_KEY);
  c.Rect(440, 6, 463, 9, {70, 90, 130});
  c.Rect(440, 35, 463, 38, {70, 90, 130});
  c.Rect(450, 10, 453, 34, {70, 90, 130});
  for (const Column &col : columns)
    for (int look = 0; look < 4; look++) {
      c.ox = col.x;
      c.oy = rows[look];
      c.dx = c.dy = 0;
      c.grey = 0;
      if (look == 1) Raised(c, w, h);
      if (look == 3) Sunken(c, w, h);
      if (look == 2) c.grey = 1;
      if (look == 3) c.dx = c.dy = 1;
      col.draw(c);
    }
  *ok &= Write_Bmp(dir + "/Buttons.bmp", c);
}

void Write_Act_Button(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(14, 14, WHITE);
  c.Rect(1, 1, 12, 12, FACE);
  Raised(c, 14, 14);
  for (int i = 0; i < 4; i++) c.Line(5 + i, 3 + i, 5 + i, 10 - i, {180, 0, 0});
  *ok &= Write_Bmp(dir + "/act_but.bmp", c);
}

// The up/down button of the view areas: two raised halves, 16 x 18 px.
// It is drawn without a key colour, which the view area takes for the
// window colour: so neither that face colour nor pure white is used.
void Write_UpDown_Button(const std::string &dir, int *ok) {
  const Rgb light = {245, 245, 245}, face = {224, 224, 224};
  Canvas c;
  c.Init(16, 18, face);
  for (int half = 0; half < 2; half++) {
    const int top = 9 * half;
    c.Line(0, top, 15, top, light);
    c.Line(0, top, 0, top + 8, light);
    c.Line(0, top + 8, 15, top + 8, DARK);
    c.Line(15, top, 15, top + 8, DARK);
    c.Line(1, top + 7, 14, top + 7, SHADOW);
    c.Line(14, top + 1, 14, top + 7, SHADOW);
  }
  for (int i = 0; i < 4; i++) {
    c.Line(7 - i, 2 + i, 8 + i, 2 + i, BLACK);   // up
    c.Line(7 - i, 15 - i, 8 + i, 15 - i, BLACK); // down
  }
  *ok &= Write_Bmp(dir + "/updown_but.bmp", c);
}

// The work button: the activation button's frame around a blue spanner.
void Write_Work_Button(const std::string &dir, int *ok) {
  const Rgb blue = {0, 70, 170};
  Canvas c;
  c.Init(14, 14, WHITE);
  c.Rect(1, 1, 12, 12, FACE);
  Raised(c, 14, 14);
  c.Disc(5, 5, 2.5, blue);
  c.Rect(5, 4, 6, 5, FACE);
  c.Thick(6, 6, 10, 10, blue);
  *ok &= Write_Bmp(dir + "/work_but.bmp", c);
}

void Cross(Canvas &c) {
  c.Thick(10, 10, 25, 25, {200, 0, 0});
  c.Thick(10, 25, 25, 10, {200, 0, 0});
  c.Thick(11, 10, 26, 25, {200, 0, 0});
  c.Thick(11, 25, 26, 10, {200, 0, 0});
}

void Small_Question(Canvas &c) {
  c.Disc(18, 18, 11, {0, 90, 200});
  c.Rect(14, 11, 22, 13, WHITE);
  c.Rect(20, 13, 22, 17, WHITE);
  c.Rect(17, 17, 21, 19, WHITE);
  c.Rect(17, 19, 19, 21, WHITE);
  c.Rect(17, 24, 19, 26, WHITE);
}

void Check(Canvas &c) {
  for (int k = 0; k < 3; k++) {
    c.Thick(8, 18 + k, 15, 25 + k, {0, 150, 0});
    c.Thick(15, 25 + k, 28, 9 + k, {0, 150, 0});
  }
}

void Write_Glory(const std::string &dir, int *ok) {
  typedef void (*Pictogram)(Canvas &);
  const Pictogram rows[3] = {Cross, Small_Question, Check}; // cancel, help, confirm
  Canvas c;
  c.Init(144, 108, PAGE_KEY);
  for (int row = 0; row < 3; row++)
    for (int look = 0; look < 4; look++) { // disabled, normal, hover, pressed
      c.ox = 36 * look;
      c.oy = 36 * row;
      c.dx = c.dy = 0;
      c.grey = look == 0;
      c.Rect(1, 1, 34, 34, FACE);
      if (look == 2) c.Rect(2, 2, 33, 33, {232, 238, 250});
      if (look == 3) {
        Sunken(c, 36, 36);
        c.dx = c.dy = 1;
      } else {
        Raised(c, 36, 36);
      }
      rows[row](c);
    }
  *ok &= Write_Bmp(dir + "/Glory3.bmp", c);
}

void Write_Comment(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(62, 66, PAGE_KEY);
  // A note sheet with a pencil.
  c.Rect(6, 4, 45, 59, WHITE);
  c.Frame(6, 4, 45, 59, DARK);
  c.Line(46, 5, 46, 60, SHADOW);
  c.Line(7, 60, 46, 60, SHADOW);
  for (int y = 12; y <= 52; y += 6) c.Line(11, y, 40, y, {120, 140, 200});
  for (int k = 0; k < 4; k++) c.Line(30 + k, 50, 55 + k, 14, {230, 170, 0});
  c.Line(30, 50, 33, 50, BLACK);
  c.Rect(54, 12, 58, 15, {220, 80, 80});
  c.Line(29, 51, 30, 55, BLACK);
  *ok &= Write_Bmp(dir + "/UComment.bmp", c);
}

// An I section of steel blue with its top left corner at (x, y).
void Small_I_Section(Canvas &c, int x, int y, int w, int h, int t, Rgb colour) {
  c.Rect(x, y, x + w - 1, y + t - 1, colour);
  c.Rect(x, y + h - t, x + w - 1, y + h - 1, colour);
  c.Rect(x + w / 2 - t / 2, y, x + w / 2 - t / 2 + t - 1, y + h - 1, colour);
}

// The waiting animation: 18 frames of 63 x 63 px side by side; a blue dot
// with a fading tail goes round an I section, 20 degrees a frame.
void Write_Animation(const std::string &dir, int *ok) {
  const int frames = 18, size = 63;
  const double pi = 3.14159265358979323846;
  Canvas c;
  c.Init(frames * size, size, {192, 192, 192});
  for (int f = 0; f < frames; f++) {
    c.ox = f * size;
    c.oy = 0;
    c.Ring(31, 31, 27, 2, {150, 150, 150});
    Small_I_Section(c, 21, 20, 21, 23, 4, {70, 90, 130});
    for (int k = 3; k >= 0; k--) {
      const double a = (f - k) * 2 * pi / frames - pi / 2;
      const int px = static_cast<int>(std::lround(31 + 26 * std::cos(a)));
      const int py = static_cast<int>(std::lround(31 + 26 * std::sin(a)));
      const int fade = 60 * k;
      c.Disc(px, py, 4.5 - k * 0.6,
             {fade, std::min(255, 90 + fade), std::min(255, 220 + fade / 4)});
    }
  }
  *ok &= Write_Bmp(dir + "/Anima1.bmp", c);
}

// The busy animation under the wait notice: twelve 84 x 84 frames on a
// yellow key, frame k at x 1 + 85 k, y 1, a dot running round an I section.
void Write_Busy_Animation(const std::string &dir, int *ok) {
  const int frames = 12;
  const double pi = 3.14159265358979323846;
  Canvas c;
  c.Init(1 + 85 * frames, 86, {255, 255, 0});
  for (int f = 0; f < frames; f++) {
    c.ox = 1 + 85 * f;
    c.oy = 1;
    c.Ring(41, 41, 36, 3, {150, 150, 150});
    Small_I_Section(c, 28, 27, 28, 30, 5, {70, 90, 130});
    for (int k = 3; k >= 0; k--) {
      const double a = (f - k) * 2 * pi / frames - pi / 2;
      const int px = static_cast<int>(std::lround(41 + 36 * std::cos(a)));
      const int py = static_cast<int>(std::lround(41 + 36 * std::sin(a)));
      const int fade = 55 * k;
      c.Disc(px, py, 6.0 - k * 0.8,
             {fade, std::min(255, 90 + fade), std::min(255, 220 + fade / 4)});
    }
  }
  *ok &= Write_Bmp(dir + "/Anima2.bmp", c);
}

// The hourglass: twelve 31 x 62 frames on the grey key, the sand running
// from the upper bulb into the lower one.
void Write_Hourglass(const std::string &dir, int *ok) {
  const int frames = 12;
  const Rgb glass = {90, 90, 110}, sand = {210, 170, 80};
  Canvas c;
  c.Init(31 * frames, 62, {192, 192, 192});
  for (int f = 0; f < frames; f++) {
    c.ox = 31 * f;
    c.oy = 0;
    c.Rect(3, 1, 27, 4, glass);
    c.Rect(3, 57, 27, 60, glass);
    for (int y = 5; y < 57; y++) {
      // Half width of the bulbs: wide at the ends, a neck in the middle.
      const int d = y < 31 ? y - 5 : 56 - y;
      const int half = std::max(1, 11 - d * 10 / 26);
      const int upper_level = 5 + (26 * f) / (frames - 1);
      const int lower_level = 56 - (22 * f) / (frames - 1);
      const bool filled = (y < 31 && y >= upper_level) || (y >= 31 && y >= lower_level) ||
                          (y >= 29 && y <= 33 && f < frames - 1);
      c.Rect(15 - half, y, 15 - half, y, glass);
      c.Rect(15 + half, y, 15 + half, y, glass);
      if (filled && half > 1) c.Rect(16 - half, y, 14 + half, y, sand);
    }
  }
  *ok &= Write_Bmp(dir + "/animsandclock.bmp", c);
}

// The profile manager's picture beside its button: three profiles on the
// page background, which is transparent.
void Write_Profile_Manager_Picture(const std::string &dir, int *ok) {
  const Rgb steel = {70, 90, 130};
  Canvas c;
  c.Init(56, 49, PAGE_KEY);
  Small_I_Section(c, 2, 4, 22, 26, 4, steel);
  // A channel, its web on the left.
  c.Rect(30, 4, 33, 29, steel);
  c.Rect(30, 4, 44, 7, steel);
  c.Rect(30, 26, 44, 29, steel);
  // An angle.
  c.Rect(8, 34, 11, 46, steel);
  c.Rect(8, 43, 24, 46, steel);
  // A tube.
  c.Ring(42, 40, 7, 3, steel);
  *ok &= Write_Bmp(dir + "/Prof_ManagerS.bmp", c);
}

// The profile manager's button: four looks of 50 x 24 px side by side
// (disabled, normal, hover, pressed) on white, which is transparent.
void Write_Options_Button(const std::string &dir, int *ok) {
  const int w = 50, h = 24;
  Canvas c;
  c.Init(4 * w, h, WHITE);
  for (int look = 0; look < 4; look++) {
    c.ox = look * w;
    c.oy = 0;
    c.dx = c.dy = 0;
    c.grey = look == 0;
    c.Rect(1, 1, w - 2, h - 2, FACE);
    if (look == 2) c.Rect(2, 2, w - 3, h - 3, {232, 238, 250});
    if (look == 3) {
      Sunken(c, w, h);
      c.dx = c.dy = 1;
    } else {
      Raised(c, w, h);
    }
    // A list of profiles and the three dots of "more".
    for (int row = 0; row < 3; row++) {
      c.Rect(8, 6 + 5 * row, 10, 8 + 5 * row, {70, 90, 130});
      c.Line(13, 7 + 5 * row, 24, 7 + 5 * row, BLACK);
    }
    for (int dot = 0; dot < 3; dot++) c.Rect(30 + 5 * dot, 14, 32 + 5 * dot, 16, BLACK);
  }
  *ok &= Write_Bmp(dir + "/but_options.bmp", c);
}

// ---- Load editor ------------------------------------------------------------

// Glyphs of 5 x 7 dots for the force names of the welded page's picture.
void Glyph(Canvas &c, int x, int y, char ch, int scale, Rgb colour) {
  static const struct {
    char ch;
    unsigned char rows[7];
  } glyphs[] = {{'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
                {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
                {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
                {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
                {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}};
  for (const auto &g : glyphs) {
    if (g.ch != ch) continue;
    for (int row = 0; row < 7; row++)
      for (int col = 0; col < 5; col++)
        if (g.rows[row] & (0x10 >> col))
          c.Rect(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                 y + row * scale + scale - 1, colour);
  }
}

// Texts of the load editor's pictures: the page font, as the page sets its
// own texts, so that heads and force names read like the page around them.
const int LABEL_FONT = ZEK_FONT_NORMAL;

// A mix of two colours, share of b in 256ths.
Rgb Mix(Rgb a, Rgb b, int share) {
  return {a.r + (b.r - a.r) * share / 256, a.g + (b.g - a.g) * share / 256,
          a.b + (b.b - a.b) * share / 256};
}

// The ink of a text at (x, y), its inked box's top left corner, over what
// the canvas holds there. The coverage is taken in three steps (none, half,
// full), which keeps the pictures within their 16 colours.
void Draw_Ink(Canvas &c, const Label_Ink &ink, int x, int y, Rgb colour) {
  for (int row = 0; row < ink.height; row++)
    for (int col = 0; col < ink.width; col++) {
      const int a = ink.coverage[static_cast<size_t>(row) * ink.width + col];
      if (a < 64) continue;
      c.Dot(x + col, y + row, a >= 176 ? colour : Mix(c.At(x + col, y + row), colour, 128));
    }
}

// The ink of one character in the label font; the tool stops when the GUI
// library cannot set it (no font).
const Label_Ink &Letter_Ink(char ch) {
  static Label_Ink inks[128];
  static int made[128];
  const int i = static_cast<unsigned char>(ch) & 127;
  if (!made[i]) {
    const char text[2] = {ch, 0};
    if (!Render_Page_Text(text, LABEL_FONT, &inks[i])) {
      std::fprintf(stderr, "gen_bitmaps: the page font sets no \"%c\"\n", ch);
      std::exit(1);
    }
    made[i] = 1;
  }
  return inks[i];
}

enum Member { BEAM_1, BEAM_2, COLUMN_1, COLUMN_2 };

const Rgb STEEL = {150, 160, 180};
const Rgb MARKED = {200, 0, 0};
const Rgb N_COLOUR = {200, 0, 0};
const Rgb M_COLOUR = {0, 130, 0};
const Rgb V_COLOUR = {0, 0, 200};

// A small joint of 22 x 22 px whose member is marked: beams to the right
// and left of a column, column ends below and above.
void Member_Icon(Canvas &c, int x, int y, Member marked) {
  c.Rect(x + 9, y, x + 12, y + 21, marked == COLUMN_1 || marked == COLUMN_2 ? SHADOW : STEEL);
  c.Rect(x, y + 9, x + 21, y + 12, STEEL);
  switch (marked) {
  case BEAM_1:
    c.Rect(x + 13, y + 9, x + 21, y + 12, MARKED);
    break;
  case BEAM_2:
    c.Rect(x, y + 9, x + 8, y + 12, MARKED);
    break;
  case COLUMN_1:
    c.Rect(x + 9, y + 13, x + 12, y + 21, MARKED);
    break;
  case COLUMN_2:
    c.Rect(x + 9, y, x + 12, y + 8, MARKED);
    break;
  }
}

struct Field_Group {
  Member member;
  int moment_and_shear_only; // beam end 2 of a frame corner: M, V
};

// The column heads above the table: per group the member and N, M, V over
// its fields (82 px apart, the first 52 px from the left edge). Two-line
// rows get a second head row for the second line.
void Write_Joint_Picture(const std::string &path, int width, int height,
                         const std::vector<Field_Group> &line1,
                         const std::vector<Field_Group> &line2, int *ok) {
  Canvas c;
  c.Init(width, height, PAGE_KEY);
  const int rows = line2.empty() ? 1 : 2;
  for (int r = 0; r < rows; r++) {
    const std::vector<Field_Group> &groups = r == 0 ? line1 : line2;
    const int top = r == 0 ? (rows == 1 ? 8 : 2) : 42;
    int field = 0;
    for (const Field_Group &g : groups) {
      const int count = g.moment_and_shear_only ? 2 : 3;
      const int x1 = 52 + 82 * field, x2 = 52 + 82 * (field + count) - 12;
      Member_Icon(c, x1, top, g.member);
      c.Line(x1 + 28, top + 11, x2, top + 11, SHADOW);
      const char *letters = g.moment_and_shear_only ? "MV" : "NMV";
      // Each head centred over its field, where the heads always stood.
      for (int i = 0; i < count; i++) {
        const Label_Ink &ink = Letter_Ink(letters[i]);
        const int middle_y = top + (rows == 1 ? 34 : 24) + 7;
        Draw_Ink(c, ink, 52 + 82 * (field + i) + 45 - ink.width / 2, middle_y - ink.height / 2,
                 BLACK);
      }
      field += count;
    }
  }
  c.Line(0, height - 1, width - 1, height - 1, SHADOW);
  *ok &= Write_Bmp_16(path, c);
}

void Arrow(Canvas &c, int x1, int y1, int x2, int y2, Rgb colour) {
  c.Thick(x1, y1, x2, y2, colour);
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length < 1) return;
  const double ux = dx / length, uy = dy / length;
  for (int side = -1; side <= 1; side += 2) {
    const int hx = static_cast<int>(std::lround(x2 - 9 * ux - 5 * side * uy));
    const int hy = static_cast<int>(std::lround(y2 - 9 * uy + 5 * side * ux));
    c.Thick(hx, hy, x2, y2, colour);
  }
}

// A three-quarter arc round (cx, cy), turning clockwise or not, with its
// head at the end.
void Moment_Arrow(Canvas &c, int cx, int cy, int r, int clockwise, Rgb colour) {
  const double pi = 3.14159265358979323846;
  double a0 = pi * 0.75, a1 = pi * 2.25;
  int px = 0, py = 0;
  const int steps = 60;
  for (int i = 0; i <= steps; i++) {
    const double t = clockwise ? a0 + (a1 - a0) * i / steps : a1 - (a1 - a0) * i / steps;
    const int x = static_cast<int>(std::lround(cx + r * std::cos(t)));
    const int y = static_cast<int>(std::lround(cy + r * std::sin(t)));
    if (i) c.Thick(px, py, x, y, colour);
    px = x;
    py = y;
  }
  const double t = clockwise ? a1 : a0;
  const double tx = clockwise ? -std::sin(t) : std::sin(t),
               ty = clockwise ? std::cos(t) : -std::cos(t);
  Arrow(c, static_cast<int>(std::lround(px - 10 * tx)), static_cast<int>(std::lround(py - 10 * ty)),
        px, py, colour);
}

enum Table_Kind { CUT_AXES, NODE, CUT_NORMAL };
enum Joint_Shape { RIGHT, LEFT, BOTH, T_JOINT, EQUILIBRIUM, SPLICE, CORNER, DIAGONAL };

// A force name wished with the middle of its ink at (x, y).
struct Force_Label {
  char name;
  Rgb colour;
  int x, y;
};

// N, V and M at a member end: the end at (x, y), the member pointing away
// along (ux, uy) in screen coordinates (y downwards). The positive
// directions of the forces that act on the member at its cut, as in the
// list's pictures: family A are the right beam and the upper column (and a
// member drawn as their turned image), family B the left beam and the lower
// column. EN 1993-1-8: N compression (pointing into the member), V and M of
// family A counter-clockwise, family B their mirror image. Statics: N
// tension, V up at the right beam, down at the left one, right at the lower
// column, left at the upper one, M giving tension at the bottom (right).
// The names are wished each on its own side of the member: N beside its
// arrow on the side away from V's tail, V beside its arrow near the tail,
// M below and right of its arc; they are set after all arrows.
void End_Forces(Canvas &c, int x, int y, double ux, double uy, int family_a, int statics,
                std::vector<Force_Label> *labels) {
  const int n = statics ? -1 : 1;
  const int v = statics || family_a ? 1 : -1;
  const int m = statics ? (family_a ? -1 : 1) : (family_a ? 1 : -1);
  const int nx = static_cast<int>(std::lround(x + 55 * ux)),
            ny = static_cast<int>(std::lround(y + 55 * uy));
  if (n > 0)
    Arrow(c, x, y, nx, ny, N_COLOUR);
  else
    Arrow(c, nx, ny, x, y, N_COLOUR);
  // The member's direction turned counter-clockwise on the screen.
  const double px = uy * v, py = -ux * v;
  labels->push_back({'N', N_COLOUR, static_cast<int>(std::lround(x + 45 * ux + 16 * px)),
                     static_cast<int>(std::lround(y + 45 * uy + 16 * py))});
  const int vx = static_cast<int>(std::lround(x + 30 * ux)),
            vy = static_cast<int>(std::lround(y + 30 * uy));
  Arrow(c, static_cast<int>(std::lround(vx - 35 * px)), static_cast<int>(std::lround(vy - 35 * py)),
        vx, vy, V_COLOUR);
  labels->push_back({'V', V_COLOUR, static_cast<int>(std::lround(vx - 24 * px + 9 * ux)),
                     static_cast<int>(std::lround(vy - 24 * py + 9 * uy))});
  const int mx = static_cast<int>(std::lround(x + 90 * ux)),
            my = static_cast<int>(std::lround(y + 90 * uy));
  Moment_Arrow(c, mx, my, 16, m < 0, M_COLOUR);
  labels->push_back({'M', M_COLOUR, mx + 24, my + 20});
}

// Clear pixels between a force name and any arrow or other name, and how
// far a name may move from where it is wished.
enum { LABEL_CLEARANCE = 2, LABEL_REACH = 24 };

// Sets the force names each at the clear place nearest to its wish (the
// arrows and the names set before it kept clear) and checks the result
// once more; 0, with the names told, when a name finds no place.
int Set_Force_Labels(Canvas &c, const std::vector<Force_Label> &labels, const std::string &path) {
  Label_Field field;
  field.width = c.width;
  field.height = c.height;
  field.taken.assign(c.pixels.size(), 0);
  for (size_t i = 0; i < c.pixels.size(); i++) {
    const Rgb p = c.pixels[i];
    for (const Rgb &f : {N_COLOUR, M_COLOUR, V_COLOUR})
      if (p.r == f.r && p.g == f.g && p.b == f.b) field.taken[i] = 1;
  }
  std::vector<Label_Box> placed;
  int ok = 1;
  for (const Force_Label &l : labels) {
    const Label_Ink &ink = Letter_Ink(l.name);
    Label_Box box;
    if (!Place_Label(field, placed, ink.width, ink.height, l.x - ink.width / 2,
                     l.y - ink.height / 2, LABEL_CLEARANCE, LABEL_REACH, &box)) {
      std::fprintf(stderr, "gen_bitmaps: %s: no clear place for %c near (%d, %d)\n", path.c_str(),
                   l.name, l.x, l.y);
      ok = 0;
      continue;
    }
    placed.push_back(box);
    Draw_Ink(c, ink, box.x1, box.y1, l.colour);
  }
  for (const auto &crowd : Label_Collisions(field, placed, LABEL_CLEARANCE)) {
    std::fprintf(stderr, "gen_bitmaps: %s: label %d crowds %s %d\n", path.c_str(), crowd.first,
                 crowd.second < 0 ? "an arrow" : "label", crowd.second);
    ok = 0;
  }
  return ok;
}

// The sign convention: the members of the joint in steel grey and the
// forces at the ends the table asks for, at the cut (cut tables, beam ends
// at the column face) or at the node; mirrored for a left side, whose
// names are set after the mirroring so that they read the right way round.
void Write_Sign_Picture(const std::string &path, int width, int height, Table_Kind kind,
                        Joint_Shape shape, int mirrored, int statics, int *ok) {
  Canvas c;
  c.Init(width, height, PAGE_KEY);
  const int cx = width / 2, cy = height / 2, half = 12;
  const int column = shape != SPLICE;
  const int column_below_only = shape == CORNER || shape == DIAGONAL;
  const int beam_right = shape != LEFT;
  const int beam_left =
      shape == LEFT || shape == BOTH || shape == T_JOINT || shape == EQUILIBRIUM || shape == SPLICE;
  const int force_right = beam_right;
  const int force_left = beam_left && shape != SPLICE;
  if (column) c.Rect(cx - half, column_below_only ? cy - 10 : 8, cx + half, height - 9, STEEL);
  if (shape == DIAGONAL) {
    for (int k = -8; k <= 8; k++) c.Thick(cx + k, cy - k, cx + k + cy - 20, 20 - k, STEEL);
  } else {
    const int gap = shape == SPLICE ? 3 : half;
    if (beam_right) c.Rect(cx + gap, cy - 10, width - 9, cy + 10, STEEL);
    if (beam_left) c.Rect(8, cy - 10, cx - gap, cy + 10, STEEL);
    if (shape == SPLICE) c.Rect(cx - 2, cy - 16, cx + 2, cy + 16, SHADOW);
  }
  // Where the forces act: at the cut or, for the node table, at the node.
  const int at = kind == NODE ? 0 : half + 2;
  std::vector<Force_Label> labels;
  if (shape == DIAGONAL) {
    const double u = std::sqrt(0.5);
    const int off = kind == NODE ? 0 : 20;
    End_Forces(c, cx + off, cy - off, u, -u, 1, statics, &labels);
  } else {
    if (force_right) End_Forces(c, cx + at, cy, 1, 0, 1, statics, &labels);
    if (force_left) End_Forces(c, cx - at, cy, -1, 0, 0, statics, &labels);
    if (shape == RIGHT || shape == LEFT || shape == BOTH || shape == T_JOINT) {
      End_Forces(c, cx, cy + (kind == NODE ? 0 : 14), 0, 1, 0, statics, &labels);
      if (shape != T_JOINT)
        End_Forces(c, cx, cy - (kind == NODE ? 0 : 14), 0, -1, 1, statics, &labels);
    }
  }
  if (mirrored) {
    for (int y = 0; y < height; y++)
      std::reverse(c.pixels.begin() + static_cast<long>(y) * width,
                   c.pixels.begin() + static_cast<long>(y + 1) * width);
    for (Force_Label &l : labels) l.x = width - 1 - l.x;
  }
  *ok &= Set_Force_Labels(c, labels, path);
  *ok &= Write_Bmp_16(path, c);
}

void Write_Load_Editor_Pictures(const std::string &dir, int *ok) {
  struct Layout {
    const char *stem;
    Joint_Shape shape;
    int width, two_lines;
    std::vector<Field_Group> line1, line2;
  };
  const std::vector<Layout> layouts = {
      {"_diag", DIAGONAL, 785, 0, {{BEAM_1, 0}}, {}},
      {"_ecke2", CORNER, 785, 0, {{BEAM_1, 0}, {BEAM_2, 1}}, {}},
      {"_stoss", SPLICE, 630, 0, {{BEAM_1, 0}}, {}},
      {"_stoss2", SPLICE, 630, 0, {{BEAM_1, 0}}, {}},
      {"4", EQUILIBRIUM, 875, 0, {{BEAM_1, 0}, {BEAM_2, 0}}, {}},
      {"3", T_JOINT, 875, 1, {{BEAM_1, 0}, {COLUMN_1, 0}}, {{BEAM_2, 0}}},
      {"2", BOTH, 875, 1, {{BEAM_1, 0}, {COLUMN_1, 0}}, {{BEAM_2, 0}, {COLUMN_2, 0}}},
      {"1", LEFT, 1130, 0, {{BEAM_2, 0}, {COLUMN_1, 0}, {COLUMN_2, 0}}, {}},
      {"0", RIGHT, 1130, 0, {{BEAM_1, 0}, {COLUMN_1, 0}, {COLUMN_2, 0}}, {}},
  };
  struct Table {
    const char *base;
    Table_Kind kind;
  };
  const Table tables[] = {
      {"EC3_anschlusslasten", CUT_AXES}, {"EC3_knotenlasten", NODE}, {"EC3_lasten", CUT_NORMAL}};
  for (const Table &t : tables)
    for (const Layout &l : layouts) {
      const std::string stem = l.stem;
      // The second splice picture belongs to the node table alone.
      if (stem == "_stoss2" && t.kind != NODE) continue;
      const std::string name = dir + "/" + t.base + stem;
      Write_Joint_Picture(name + ".bmp", l.width + 1, l.two_lines ? 84 : 66, l.line1, l.line2, ok);
      // Sign pictures in the rectangle the page gives them.
      int w = 371, h = 371;
      if (l.shape == DIAGONAL) w = 311, h = 221;
      if (l.shape == CORNER && t.kind != NODE) w = 431;
      if (stem == "_stoss2") w = 281, h = 171;
      const int corner = l.shape == CORNER || l.shape == DIAGONAL;
      // The node table takes the forces in the convention of statics.
      const int statics = t.kind == NODE;
      Write_Sign_Picture(name + "_pic.bmp", w, h, t.kind, l.shape, 0, statics, ok);
      if (t.kind == CUT_AXES)
        Write_Sign_Picture(name + "_1_pic.bmp", w, h, t.kind, l.shape, 0, 1, ok);
      if (corner) {
        Write_Sign_Picture(name + "_2_pic.bmp", w, h, t.kind, l.shape, 1, statics, ok);
        if (t.kind == CUT_AXES)
          Write_Sign_Picture(name + "_3_pic.bmp", w, h, t.kind, l.shape, 1, 1, ok);
      }
    }
}

// ---- Cover plates and bolt rows of the connection page ----------------------

const Rgb BEAM_STEEL = {206, 212, 224};  // the beams, seen from above or aside
const Rgb PLATE_STEEL = {150, 165, 196}; // the cover plates
const Rgb PLATE_EDGE = {40, 50, 80};
const Rgb DIMENSION = {0, 0, 160};

// Letters of 5 x 7 dots for the symbols of the distances.
void Letter(Canvas &c, int x, int y, char ch, Rgb colour) {
  static const struct {
    char ch;
    unsigned char rows[7];
  } letters[] = {{'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}},
                 {'p', {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10}},
                 {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A}},
                 {'b', {0x10, 0x10, 0x1E, 0x11, 0x11, 0x11, 0x1E}},
                 {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}},
                 {'l', {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x04}}};
  for (const auto &l : letters) {
    if (l.ch != ch) continue;
    for (int row = 0; row < 7; row++)
      for (int col = 0; col < 5; col++)
        if (l.rows[row] & (0x10 >> col)) c.Dot(x + col, y + row, colour);
  }
}

// Index characters of 3 x 5 dots.
void Index_Character(Canvas &c, int x, int y, char ch, Rgb colour) {
  static const struct {
    char ch;
    unsigned char rows[5];
  } characters[] = {{'1', {0x2, 0x6, 0x2, 0x2, 0x7}}, {'2', {0x6, 0x1, 0x2, 0x4, 0x7}},
                    {'a', {0x0, 0x3, 0x5, 0x5, 0x3}}, {'i', {0x2, 0x0, 0x2, 0x2, 0x2}},
                    {'l', {0x4, 0x4, 0x4, 0x4, 0x3}}, {'w', {0x0, 0x5, 0x5, 0x7, 0x5}}};
  for (const auto &k : characters) {
    if (k.ch != ch) continue;
    for (int row = 0; row < 5; row++)
      for (int col = 0; col < 3; col++)
        if (k.rows[row] & (0x4 >> col)) c.Dot(x + col, y + row, colour);
  }
}

// A symbol with its index, as the page writes it ("e" with "11"); (x, y) is
// the top left corner of the letter. Returns the width.
int Symbol_Label(Canvas &c, int x, int y, const char *symbol, Rgb colour) {
  Letter(c, x, y, symbol[0], colour);
  int w = 6;
  for (const char *k = symbol + 1; *k; k++, w += 4) Index_Character(c, x + w, y + 4, *k, colour);
  return w - 1;
}
int Symbol_Width(const char *symbol) {
  return 6 + 4 * static_cast<int>(std::strlen(symbol + 1)) - 1;
}

// A chain of dimensions along x at height y between the marks, each span
// labelled above it (or below it with below set); a null label leaves the
// span unlabelled.
void Chain_X(Canvas &c, int y, const std::vector<int> &marks,
             const std::vector<const char *> &labels, int below) {
  c.Line(marks.front(), y, marks.back(), y, DIMENSION);
  for (int m : marks) c.Line(m, y - 2, m, y + 2, DIMENSION);
  for (size_t i = 0; i + 1 < marks.size() && i < labels.size(); i++) {
    if (!labels[i]) continue;
    const int w = Symbol_Width(labels[i]);
    const int mid = (marks[i] + marks[i + 1]) / 2;
    Symbol_Label(c, mid - w / 2, below ? y + 4 : y - 9, labels[i], BLACK);
  }
}

// The same along y at x, the labels to the right of it.
void Chain_Y(Canvas &c, int x, const std::vector<int> &marks,
             const std::vector<const char *> &labels) {
  c.Line(x, marks.front(), x, marks.back(), DIMENSION);
  for (int m : marks) c.Line(x - 2, m, x + 2, m, DIMENSION);
  for (size_t i = 0; i + 1 < marks.size() && i < labels.size(); i++) {
    if (!labels[i]) continue;
    const int mid = (marks[i] + marks[i + 1]) / 2;
    Symbol_Label(c, x + 4, mid - 4, labels[i], BLACK);
  }
}

void Bolt_Hole(Canvas &c, int x, int y) {
  c.Disc(x, y, 2.6, BLACK);
}

// A dashed line along x or y.
void Dashed(Canvas &c, int x1, int y1, int x2, int y2, Rgb colour) {
  if (y1 == y2)
    for (int x = x1; x <= x2; x++) {
      if ((x - x1) % 6 < 4) c.Dot(x, y1, colour);
    }
  else
    for (int y = y1; y <= y2; y++)
      if ((y - y1) % 6 < 4) c.Dot(x1, y, colour);
}

// The flange splice seen from above: the two beam flanges meeting at the
// gap, the outer plate across it and per beam two bolt rows along the force
// and two bolt lines in each flange half, with e_1, p_1, w_1 and e_11 along
// the force and e_2, p_2, w_2 across it.
void Write_Flange_Cover_Picture(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(160, 114, WHITE);
  const int gap1 = 66, gap2 = 67;  // the beam ends
  const int px1 = 8, px2 = 125;    // the plate's ends
  const int py1 = 22, py2 = 86;    // its edges
  const int fy1 = 16, fy2 = 92;    // the flanges' edges
  const int web = (py1 + py2) / 2; // the web's centre line
  c.Rect(0, fy1, gap1 - 1, fy2, BEAM_STEEL);
  c.Rect(gap2 + 1, fy1, 131, fy2, BEAM_STEEL);
  c.Rect(px1, py1, px2, py2, PLATE_STEEL);
  c.Frame(px1, py1, px2, py2, PLATE_EDGE);
  Dashed(c, gap1, py1 + 1, gap1, py2 - 1, PLATE_EDGE);
  Dashed(c, gap2, py1 + 1, gap2, py2 - 1, PLATE_EDGE);
  Dashed(c, 0, web, 131, web, SHADOW);
  const int rows[4] = {17, 30, 103, 116};
  const int lines[4] = {30, 42, 66, 78};
  for (int x : rows)
    for (int y : lines) Bolt_Hole(c, x, y);
  Chain_X(c, 11, {px1, rows[0], rows[1], rows[2]}, {"e1", "p1", "w1"}, 0);
  Chain_X(c, 100, {rows[1], gap1}, {"e11"}, 1);
  Chain_Y(c, 137, {py1, lines[0], lines[1], lines[2]}, {"e2", "p2", "w2"});
  *ok &= Write_Bmp_16(dir + "/lasche1.bmp", c);
}

// The inner plates of a flange splice in the cut across the beam: the outer
// plate on the flange, an inner plate on either side of the web under it
// and the bolt lines through all three, with e_2, p_2 and e_22 of the inner
// plate and its width b.
void Write_Inner_Cover_Picture(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(160, 83, WHITE);
  const int fx1 = 10, fx2 = 149; // the flange
  const int fy1 = 26, fy2 = 33;
  const int wx1 = 77, wx2 = 82; // the web, below the flange
  c.Rect(fx1, fy1, fx2, fy2, BEAM_STEEL);
  c.Rect(wx1, fy2 + 1, wx2, 82, BEAM_STEEL);
  // The roots between flange and web.
  for (int k = 0; k < 6; k++) {
    c.Line(wx1 - 6 + k, fy2 + 1, wx1 - 1, fy2 + 6 - k, BEAM_STEEL);
    c.Line(wx2 + 1, fy2 + 6 - k, wx2 + 6 - k, fy2 + 1, BEAM_STEEL);
  }
  // The outer plate above, the inner plates below.
  c.Rect(fx1 + 4, fy1 - 7, fx2 - 4, fy1 - 1, PLATE_STEEL);
  c.Frame(fx1 + 4, fy1 - 7, fx2 - 4, fy1 - 1, PLATE_EDGE);
  const int ix1 = fx1 + 6, ix2 = wx1 - 9, jx1 = wx2 + 9, jx2 = fx2 - 6;
  c.Rect(ix1, fy2 + 1, ix2, fy2 + 7, PLATE_STEEL);
  c.Frame(ix1, fy2 + 1, ix2, fy2 + 7, PLATE_EDGE);
  c.Rect(jx1, fy2 + 1, jx2, fy2 + 7, PLATE_STEEL);
  c.Frame(jx1, fy2 + 1, jx2, fy2 + 7, PLATE_EDGE);
  // The bolts: shank through the three plates, heads above and nuts below.
  const int bolts[4] = {ix1 + 16, ix1 + 36, jx2 - 36, jx2 - 16};
  for (int x : bolts) {
    c.Rect(x - 2, fy1 - 10, x + 2, fy2 + 10, BLACK);
    c.Rect(x - 4, fy1 - 11, x + 4, fy1 - 9, BLACK);
    c.Rect(x - 4, fy2 + 9, x + 4, fy2 + 11, BLACK);
  }
  Chain_X(c, 9, {fx1 + 4, bolts[0], bolts[1]}, {"e2", "p2"}, 0);
  Chain_X(c, 52, {ix1, bolts[0], bolts[1], ix2}, {"e2", "p2", "e22"}, 1);
  Chain_X(c, 70, {jx1, jx2}, {"b"}, 1);
  Symbol_Label(c, fx2 - 2, fy1 - 9, "tla", BLACK);
  Symbol_Label(c, jx2 + 2, fy2 + 1, "tli", BLACK);
  *ok &= Write_Bmp_16(dir + "/lasche2.bmp", c);
}

// The web splice seen from the side: the beams with their flanges meeting
// at the gap, the web plate across it and per beam two bolt rows along the
// force ("horizontal") of three bolts each ("vertikal"), with e_1, p_1, w_1
// and e_11 along the force and e_2, p_2 and e_22 across it.
void Write_Web_Cover_Picture(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(167, 109, WHITE);
  const int gap1 = 69, gap2 = 70;
  const int top1 = 15, top2 = 19, bottom1 = 86, bottom2 = 90; // the flanges
  const int px1 = 10, px2 = 129, py1 = 25, py2 = 80;          // the web plate
  c.Rect(0, top1, gap1 - 1, bottom2, BEAM_STEEL);
  c.Rect(gap2 + 1, top1, 139, bottom2, BEAM_STEEL);
  c.Rect(0, top1, gap1 - 1, top2, SHADOW);
  c.Rect(gap2 + 1, top1, 139, top2, SHADOW);
  c.Rect(0, bottom1, gap1 - 1, bottom2, SHADOW);
  c.Rect(gap2 + 1, bottom1, 139, bottom2, SHADOW);
  c.Rect(px1, py1, px2, py2, PLATE_STEEL);
  c.Frame(px1, py1, px2, py2, PLATE_EDGE);
  Dashed(c, gap1, py1 + 1, gap1, py2 - 1, PLATE_EDGE);
  Dashed(c, gap2, py1 + 1, gap2, py2 - 1, PLATE_EDGE);
  const int rows[4] = {20, 34, 105, 119};
  const int lines[3] = {34, 52, 70};
  for (int x : rows)
    for (int y : lines) Bolt_Hole(c, x, y);
  Chain_X(c, 9, {px1, rows[0], rows[1], rows[2]}, {"e1", "p1", "w1"}, 0);
  Chain_X(c, 96, {rows[1], gap1}, {"e11"}, 1);
  Chain_Y(c, 144, {py1, lines[0], lines[1], lines[2], py2}, {"e2", "p2", nullptr, "e22"});
  *ok &= Write_Bmp_16(dir + "/lasche3.bmp", c);
}

// The arrangements of an end-plate row with four bolts per row, seen on the
// end plate: 35 x 13 px each, one under the other: all four bolts, the outer
// two, the inner two; a free position is a thin ring. The second column
// holds the same pictures in grey for a disabled choice.
void Write_Row_Arrangement_Pictures(const std::string &dir, int *ok) {
  const int w = 35, h = 13;
  const Rgb looks[2][4] = {{SHADOW, BEAM_STEEL, BLACK, SHADOW}, // frame, web, bolt, free
                           {{192, 192, 192}, {224, 224, 224}, {160, 160, 160}, {192, 192, 192}}};
  Canvas c;
  c.Init(2 * w, 3 * h, WHITE);
  const int outer[2] = {5, 29}, inner[2] = {12, 22};
  for (int look = 0; look < 2; look++)
    for (int arrangement = 0; arrangement < 3; arrangement++) {
      const Rgb *colour = looks[look];
      c.ox = look * w;
      c.oy = arrangement * h;
      c.Frame(1, 1, w - 2, h - 2, colour[0]);
      c.Rect(16, 2, 18, h - 3, colour[1]);
      const int with_outer = arrangement != 2, with_inner = arrangement != 1;
      for (int k = 0; k < 2; k++) {
        if (with_outer)
          c.Disc(outer[k], 6, 2.6, colour[2]);
        else
          c.Ring(outer[k], 6, 2.6, 1, colour[3]);
        if (with_inner)
          c.Disc(inner[k], 6, 2.6, colour[2]);
        else
          c.Ring(inner[k], 6, 2.6, 1, colour[3]);
      }
    }
  c.ox = c.oy = 0;
  *ok &= Write_Bmp_16(dir + "/NSRI_list.bmp", c);
}

// The file dialog's explorer button: an open folder, 18 x 18 px on white.
void Write_Explorer_Button(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(18, 18, WHITE);
  const Rgb folder = {230, 190, 60}, edge = {150, 110, 20};
  c.Rect(2, 4, 7, 5, folder);
  c.Rect(1, 6, 15, 15, folder);
  c.Frame(1, 6, 15, 15, edge);
  c.Line(2, 4, 7, 4, edge);
  c.Rect(4, 9, 17, 15, {250, 220, 110});
  c.Line(4, 9, 17, 9, edge);
  c.Line(4, 9, 1, 15, edge);
  *ok &= Write_Bmp_16(dir + "/expl_but.bmp", c);
}

// ---- Internal-forces page ----------------------------------------------------

// A small table of forces: a header row and three rows of three cells.
void Forces_Grid(Canvas &c, int x, int y) {
  c.Rect(x, y, x + 23, y + 17, WHITE);
  c.Rect(x, y, x + 23, y + 4, {200, 210, 235});
  c.Frame(x, y, x + 23, y + 17, DARK);
  for (int row = 1; row < 4; row++) c.Line(x, y + 4 * row, x + 23, y + 4 * row, SHADOW);
  c.Line(x + 8, y, x + 8, y + 17, SHADOW);
  c.Line(x + 16, y, x + 16, y + 17, SHADOW);
}

void Down_Arrow(Canvas &c, int x, int y1, int y2, Rgb colour) {
  c.Thick(x, y1, x, y2 - 3, colour);
  for (int i = 0; i < 4; i++) c.Line(x - 3 + i, y2 - 4 + i, x + 4 - i, y2 - 4 + i, colour);
}

// Member import: a frame of members above the table, an arrow between them.
void Member_Import_Pictogram(Canvas &c) {
  const Rgb steel = {70, 90, 130};
  c.Rect(6, 4, 8, 25, steel);
  c.Rect(6, 4, 22, 6, steel);
  c.Rect(20, 4, 22, 25, steel);
  Down_Arrow(c, 28, 8, 18, {200, 0, 0});
  Forces_Grid(c, 24, 13);
}

// Delete table: the table crossed out.
void Delete_Table_Pictogram(Canvas &c) {
  Forces_Grid(c, 13, 9);
  const Rgb red = {200, 0, 0};
  c.Thick(11, 7, 38, 29, red);
  c.Thick(11, 29, 38, 7, red);
}

// Text file: a written sheet, its arrow into the table.
void Text_File_Pictogram(Canvas &c) {
  c.Rect(5, 4, 19, 27, WHITE);
  c.Frame(5, 4, 19, 27, DARK);
  for (int y = 8; y <= 24; y += 4) c.Line(8, y, 16, y, BLACK);
  c.Thick(21, 15, 25, 15, {200, 0, 0});
  for (int i = 0; i < 4; i++) c.Line(25 + i, 12 + i, 25 + i, 18 - i, {200, 0, 0});
  Forces_Grid(c, 25, 9);
}

// The import buttons: three rows (y 0 member export, 33 px high; y 36
// delete table and y 76 text file, 36 px high), each 51 px wide, disabled
// at x 0 and enabled at x 51, on white, which is transparent.
void Write_Import_Buttons(const std::string &dir, int *ok) {
  typedef void (*Pictogram)(Canvas &);
  const struct {
    int y, h;
    Pictogram draw;
  } rows[] = {{0, 33, Member_Import_Pictogram},
              {36, 36, Delete_Table_Pictogram},
              {76, 36, Text_File_Pictogram}};
  const int w = 51;
  Canvas c;
  c.Init(2 * w, 112, WHITE);
  for (const auto &row : rows)
    for (int look = 0; look < 2; look++) {
      c.ox = look * w;
      c.oy = row.y;
      c.dx = c.dy = 0;
      c.grey = look == 0;
      c.Rect(1, 1, w - 2, row.h - 2, FACE);
      Raised(c, w, row.h);
      row.draw(c);
    }
  *ok &= Write_Bmp(dir + "/import_but.bmp", c);
}

// The family of the analysis programs whose member exports are imported: a
// plane frame, a space frame and a continuous beam, 56 x 15 px on white.
void Write_Import_Family(const std::string &dir, int *ok) {
  const Rgb steel = {70, 90, 130}, support = {200, 0, 0};
  Canvas c;
  c.Init(56, 15, WHITE);
  c.Line(2, 13, 2, 2, steel);
  c.Line(2, 2, 14, 2, steel);
  c.Line(14, 2, 14, 13, steel);
  c.Line(21, 13, 21, 5, steel);
  c.Line(21, 5, 29, 2, steel);
  c.Line(29, 2, 29, 10, steel);
  c.Line(21, 5, 33, 5, steel);
  c.Line(33, 5, 33, 13, steel);
  c.Line(29, 2, 33, 5, steel);
  c.Line(38, 7, 54, 7, steel);
  c.Line(38, 8, 54, 8, steel);
  for (int x : {39, 46, 53}) c.Line(x - 2, 11, x + 2, 11, support), c.Line(x, 9, x, 10, support);
  *ok &= Write_Bmp(dir + "/import_fam.bmp", c);
}

// ---- Widget layer: explorer, text buttons, hint panel, grade pages ----------

// The desk buttons: a strip 38 px wide a look (disabled at x 0, enabled at
// x 38) on the page colour, which is transparent; the explorer button, an
// open folder under a magnifier, stands in row 250.
void Write_Desk_Buttons(const std::string &dir, int *ok) {
  const int w = 38, y = 250;
  Canvas c;
  c.Init(2 * w, y + w, PAGE_KEY);
  const Rgb folder = {230, 190, 60}, edge = {150, 110, 20};
  for (int look = 0; look < 2; look++) {
    c.ox = look * w;
    c.oy = y;
    c.grey = look == 0;
    c.Rect(1, 1, w - 2, w - 2, FACE);
    Raised(c, w, w);
    c.Rect(6, 9, 15, 11, folder);
    c.Rect(5, 12, 28, 29, folder);
    c.Frame(5, 12, 28, 29, edge);
    c.Rect(9, 17, 32, 29, {250, 220, 110});
    c.Line(9, 17, 32, 17, edge);
    c.Line(9, 17, 5, 29, edge);
    c.Disc(24, 20, 5, {200, 230, 255});
    c.Ring(24, 20, 6, 2, BLACK);
    c.Thick(28, 25, 32, 30, {120, 70, 20});
  }
  c.grey = 0;
  *ok &= Write_Bmp(dir + "/deskbuts.bmp", c);
}

// A text-button picture, 120 x 18 px (stretched to the button's width): a
// vertical shade from top to bottom inside a one-pixel edge.
void Write_Text_Button_Picture(const std::string &path, Rgb top, Rgb bottom, Rgb edge, int *ok) {
  const int w = 120, h = 18;
  Canvas c;
  c.Init(w, h, top);
  for (int y = 0; y < h; y++) {
    const Rgb k = {top.r + (bottom.r - top.r) * y / (h - 1),
                   top.g + (bottom.g - top.g) * y / (h - 1),
                   top.b + (bottom.b - top.b) * y / (h - 1)};
    c.Line(0, y, w - 1, y, k);
  }
  c.Frame(0, 0, w - 1, h - 1, edge);
  *ok &= Write_Bmp(path, c);
}

// The bitmap text buttons: the background under the button, the normal and
// the rollover picture, and both again for the inactive button (whose
// background is its normal picture).
void Write_Text_Buttons(const std::string &dir, int *ok) {
  Write_Text_Button_Picture(dir + "/textbuttonbg.bmp", {250, 250, 250}, {222, 222, 222},
                            {144, 144, 144}, ok);
  Write_Text_Button_Picture(dir + "/TextButtonBg.bmp", {246, 248, 252}, {204, 212, 226},
                            {144, 144, 144}, ok);
  Write_Text_Button_Picture(dir + "/TextButtonBg_ro.bmp", {255, 250, 225}, {250, 214, 130},
                            {200, 150, 60}, ok);
  Write_Text_Button_Picture(dir + "/TextButtonBgInaktive.bmp", {240, 240, 240}, {226, 226, 226},
                            {196, 196, 196}, ok);
  Write_Text_Button_Picture(dir + "/TextButtonBgInaktive_ro.bmp", {246, 246, 246}, {232, 232, 232},
                            {196, 196, 196}, ok);
}

// The hint panel's re-activation button, 212 x 21 px a look (disabled at
// x 0, enabled at x 212) on the page colour: a light bulb and a circular
// arrow on the left, the lines of a hint text beside them.
void Write_Hint_Reactivation_Button(const std::string &dir, int *ok) {
  const int w = 212, h = 21;
  Canvas c;
  c.Init(2 * w, h, PAGE_KEY);
  for (int look = 0; look < 2; look++) {
    c.ox = look * w;
    c.grey = look == 0;
    c.Rect(1, 1, w - 2, h - 2, FACE);
    Raised(c, w, h);
    c.Disc(12, 8, 5, {255, 220, 40});
    c.Ring(12, 8, 5, 1, {150, 110, 20});
    c.Rect(10, 13, 14, 16, SHADOW);
    c.Ring(30, 10, 6, 2, {0, 120, 0});
    c.Rect(30, 2, 37, 9, FACE);
    for (int i = 0; i < 4; i++) c.Line(33 + i, 4 + i, 33 + i, 10 - i, {0, 120, 0});
    c.Line(46, 7, 196, 7, DARK);
    c.Line(46, 13, 150, 13, DARK);
  }
  c.grey = 0;
  *ok &= Write_Bmp(dir + "/but_hinweise_reaktivieren.bmp", c);
}

// Axes of a stress-strain diagram: strain to the right from (x0, y0), stress
// upwards, with arrow heads.
void Diagram_Axes(Canvas &c, int x0, int y0, int x1, int y1) {
  c.Line(x0, y0, x1, y0, BLACK);
  c.Line(x0, y0, x0, y1, BLACK);
  for (int i = 1; i <= 3; i++) {
    c.Line(x1 - i, y0 - i, x1 - i, y0 + i, BLACK);
    c.Line(x0 - i, y1 + i, x0 + i, y1 + i, BLACK);
  }
}

// The concrete parameter page's picture, 221 x 193 px on its key colour
// (239, 253, 238): the parabola-rectangle diagram, the characteristic
// strength dashed above its plateau, and the strains 2 and 3.5 per mille
// marked on the axis.
void Write_Concrete_Parameter_Picture(const std::string &dir, int *ok) {
  const Rgb key = {239, 253, 238}, curve = {0, 0, 170}, level = {200, 0, 0};
  Canvas c;
  c.Init(221, 193, key);
  const int x0 = 20, y0 = 170, e2 = 110, ecu = 195, top = 40;
  Diagram_Axes(c, x0, y0, 212, 12);
  for (int x = x0; x <= e2; x++) {
    const double t = static_cast<double>(x - x0) / (e2 - x0);
    const int y = y0 - static_cast<int>(std::lround((y0 - top) * (1 - (1 - t) * (1 - t))));
    c.Rect(x, y, x, y + 1, curve);
  }
  c.Rect(e2, top, ecu, top + 1, curve);
  c.Line(ecu, top, ecu, y0, SHADOW);
  for (int x = x0; x < ecu; x += 6) c.Line(x, top - 12, x + 2, top - 12, level);
  c.Line(e2, y0 - 4, e2, y0 + 4, BLACK);
  c.Line(ecu, y0 - 4, ecu, y0 + 4, BLACK);
  *ok &= Write_Bmp_16(dir + "/bemop_fcd.bmp", c);
}

// The steel parameter page's picture, 217 x 142 px on the same key colour:
// the bilinear diagram up to the yield strength, the hardening branch to
// the tensile strength and the limit strain, the yield level dashed.
void Write_Steel_Parameter_Picture(const std::string &dir, int *ok) {
  const Rgb key = {239, 253, 238}, curve = {0, 0, 170}, level = {200, 0, 0};
  Canvas c;
  c.Init(217, 142, key);
  const int x0 = 20, y0 = 122, xy = 60, yy = 48, xu = 190, yu = 34;
  Diagram_Axes(c, x0, y0, 208, 10);
  c.Thick(x0, y0, xy, yy, curve);
  c.Thick(xy, yy, xu, yu, curve);
  c.Line(xu, yu, xu, y0, SHADOW);
  for (int x = x0; x < xy; x += 6) c.Line(x, yy, x + 2, yy, level);
  c.Line(xy, y0 - 4, xy, y0 + 4, BLACK);
  c.Line(xu, y0 - 4, xu, y0 + 4, BLACK);
  *ok &= Write_Bmp_16(dir + "/bemop_fyk.bmp", c);
}

// The eye of the optical-check button, black on white: the same rows as the
// button's one-bit raster.
void Write_Optical_Check_Eye(const std::string &dir, int *ok) {
  Canvas c;
  c.Init(Optical_Check_Eye_Width, Optical_Check_Eye_Height, WHITE);
  for (int y = 0; y < Optical_Check_Eye_Height; y++)
    for (int x = 0; x < Optical_Check_Eye_Width; x++)
      if (Optical_Check_Eye_Rows[y][x] == '#') c.Dot(x, y, BLACK);
  *ok &= Write_Bmp_16(dir + "/optical_check_eye.bmp", c);
}

// The welded page's internal forces of the connected plate, on white (the
// page's transparent colour): across the weld N, V⊥ and M∥ at the top of
// plate 2 standing on plate 1, along the weld V∥ and M⊥.
void Perpendicular_Mark(Canvas &c, int x, int y, Rgb colour) {
  c.Line(x + 3, y, x + 3, y + 6, colour);
  c.Line(x, y + 6, x + 6, y + 6, colour);
}

void Parallel_Mark(Canvas &c, int x, int y, Rgb colour) {
  c.Line(x + 1, y, x + 1, y + 6, colour);
  c.Line(x + 4, y, x + 4, y + 6, colour);
}

void Write_Weld_Load_Picture(const std::string &dir, int *ok) {
  const Rgb weld = {196, 217, 196};
  Canvas c;
  c.Init(291, 151, WHITE);
  // Across the weld: plate 1 lying, plate 2 standing, a fillet on each side.
  c.Rect(10, 120, 135, 132, STEEL);
  c.Frame(10, 120, 135, 132, DARK);
  c.Rect(66, 45, 78, 119, STEEL);
  c.Frame(66, 45, 78, 120, DARK);
  for (int i = 0; i <= 9; i++) {
    c.Line(66 - i, 119, 66, 119 - 9 + i, weld);
    c.Line(78 + i, 119, 78, 119 - 9 + i, weld);
  }
  c.Line(57, 119, 66, 110, DARK);
  c.Line(87, 119, 78, 110, DARK);
  Arrow(c, 72, 44, 72, 8, N_COLOUR);
  Glyph(c, 82, 8, 'N', 2, N_COLOUR);
  Arrow(c, 118, 50, 82, 50, V_COLOUR);
  Glyph(c, 104, 30, 'V', 2, V_COLOUR);
  Perpendicular_Mark(c, 116, 40, V_COLOUR);
  Moment_Arrow(c, 72, 92, 20, 1, M_COLOUR);
  Glyph(c, 28, 84, 'M', 2, M_COLOUR);
  Parallel_Mark(c, 40, 94, M_COLOUR);
  c.Line(145, 10, 145, 140, SHADOW);
  // Along the weld: plate 2 seen from the side on its seam.
  c.Rect(155, 120, 285, 132, STEEL);
  c.Frame(155, 120, 285, 132, DARK);
  c.Rect(175, 60, 265, 114, STEEL);
  c.Rect(172, 115, 268, 119, weld);
  c.Frame(175, 60, 265, 119, DARK);
  c.Frame(172, 115, 268, 119, DARK);
  Arrow(c, 182, 50, 258, 50, V_COLOUR);
  Glyph(c, 206, 30, 'V', 2, V_COLOUR);
  Parallel_Mark(c, 218, 40, V_COLOUR);
  Moment_Arrow(c, 220, 87, 17, 1, M_COLOUR);
  Glyph(c, 269, 76, 'M', 2, M_COLOUR);
  Perpendicular_Mark(c, 281, 86, M_COLOUR);
  *ok &= Write_Bmp_16(dir + "/schweisslast.bmp", c);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  int ok = 1;
  Write_Buttons(dir, &ok);
  Write_Act_Button(dir, &ok);
  Write_UpDown_Button(dir, &ok);
  Write_Work_Button(dir, &ok);
  Write_Glory(dir, &ok);
  Write_Comment(dir, &ok);
  Write_Animation(dir, &ok);
  Write_Busy_Animation(dir, &ok);
  Write_Hourglass(dir, &ok);
  Write_Load_Editor_Pictures(dir, &ok);
  Write_Explorer_Button(dir, &ok);
  Write_Flange_Cover_Picture(dir, &ok);
  Write_Inner_Cover_Picture(dir, &ok);
  Write_Web_Cover_Picture(dir, &ok);
  Write_Row_Arrangement_Pictures(dir, &ok);
  Write_Import_Buttons(dir, &ok);
  Write_Import_Family(dir, &ok);
  Write_Desk_Buttons(dir, &ok);
  Write_Text_Buttons(dir, &ok);
  Write_Hint_Reactivation_Button(dir, &ok);
  Write_Optical_Check_Eye(dir, &ok);
  Write_Weld_Load_Picture(dir, &ok);
  // The grade pages' pictures live in the folder tools.
  const std::string tools_dir = dir + "/tools";
  mkdir(tools_dir.c_str(), 0755);
  Write_Concrete_Parameter_Picture(tools_dir, &ok);
  Write_Steel_Parameter_Picture(tools_dir, &ok);
  // The profile panel's pictures live in the folder bmp_t.
  const std::string panel_dir = dir + "/bmp_t";
  mkdir(panel_dir.c_str(), 0755);
  Write_Profile_Manager_Picture(panel_dir, &ok);
  Write_Options_Button(panel_dir, &ok);
  if (!ok) std::fprintf(stderr, "%s: a bitmap could not be written\n", argv[0]);
  return ok ? 0 : 1;
}
