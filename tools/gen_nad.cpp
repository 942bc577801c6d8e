// Writes the environment's national-annex files: the built-in sets
// DATA/NAD/Standard.NAD (recommended values of the Eurocodes) and
// DATA/NAD/Deutschland.NAD (German national annexes), the pictures of the
// annex choice DATA/NAD/EuroFlags.bmp and DATA/NAD/Buttons.bmp, the pictures
// of the annex pages (gen_nad_pictures.cpp), and the
// application definitions EXEC/Trelix<nn>/APP<nnnn>.DEF of the four product
// modes. Run by the build: gen_nad <environment folder>.
// The sets are built with the nad library. Text is code page 850: « is 0xAE,
// » is 0xAF.
#include <cmath>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "tools/gen_nad_pictures.h"

namespace {

// ---- Set files -------------------------------------------------------------

// The recommended values of the Eurocodes, from the records' own standard
// values. The wind and snow tables are no part of a set file and stay empty.
void Standard_Set(NAD_Set *s) {
  s->header.code = NAD_CODE_STANDARD;
  s->header.local = 0;
  s->header.variant = 0;
  std::snprintf(s->header.name, sizeof s->header.name, "%s", "EC-Standardparameter");
  Init_NAD_EC0_Standard(&s->ec0);
  Init_NAD_EC2_Standard(&s->ec2);
  Init_NAD_EC3_Standard(&s->ec3);
  Init_NAD_EC5_Standard(&s->ec5);
  Init_NAD_EC6_Standard(&s->ec6);
  Init_NAD_EC9_Standard(&s->ec9);
}

// The German set: the recommended values where the German annexes keep them.
void German_Set(NAD_Set *s) {
  Standard_Set(s);
  s->header.code = NAD_CODE_GERMANY;
  s->header.variant = 1;
  std::snprintf(s->header.name, sizeof s->header.name, "%s", "Deutschland");
  Set_NAD_EC2_Variant(&s->ec2, s->header.variant);
  Set_NAD_EC3_Variant(&s->ec3, s->header.variant);
  Set_NAD_EC5_Variant(&s->ec5, s->header.variant);
  Set_NAD_EC6_Variant(&s->ec6, s->header.variant);
  Set_NAD_EC9_Variant(&s->ec9, s->header.variant);
  // EN 1990: the partial factors and psi factors of buildings are the
  // recommended ones; nothing to change.
  // EN 1992-1-1: alpha_cc, alpha_ct, shear, strut angle, accidental situation.
  NAD_EC2_Record *c = &s->ec2;
  c->alpha_ct = 0.85;
  c->alpha_cc = 0.85;
  c->C_Rdc_gamma_c = 0.15;
  c->k1_shear = 0.12;
  c->max_cot_theta = 3.0;
  c->form_nu1 = 1; // constant
  c->nu1 = 0.75;
  c->gamma_c[NAD_EC2_ACCIDENTAL] = 1.3;
  c->gamma_s[NAD_EC2_ACCIDENTAL] = 1.0;
  c->k_hsc = 1.0;
  c->k_m_hsc = 1.0;
  // EN 1992-2: the bridge values of the German annex.
  c->br_C_Rdc_gamma_c = 0.15;
  c->br_k1_shear = 0.12;
  c->br_max_cot_theta = 1.75;
  c->br_nu1 = 0.75;
  c->br_k1_fatigue = 1.0;
  c->br_As_min_columns = 0.15;
  c->br_rho_min_columns = 0.003;
  c->br_form_nu1 = 1; // constant
  c->br_gamma_c[NAD_EC2_ACCIDENTAL] = 1.3;
  c->r_inf_pre = 0.95;
  c->r_inf_post = 0.9;
  // EN 1993-1-1: gamma_M1 1.10; EN 1993-1-8 keeps the recommended factors.
  s->ec3.ec3_1.gamma_M1 = 1.1;
  // EN 1995: the rules of the German annex that the record switches.
  s->ec5.na20_walls = 1;
  s->ec5.na21_sill = 1;
  s->ec5.na8_1_6_tension = 1;
  s->ec5.na7_holes = 1;
  s->ec5.k_shape_coef = 0.05;
  s->ec5.k_shape_max = 1.3;
}

// The set file, written by the library's writer.
int Write_Set_File(const std::string &path, const NAD_Set *s) {
  FILE *f = std::fopen(path.c_str(), "w");
  if (!f) return 0;
  Write_NAD_File(f, s);
  return std::fclose(f) == 0;
}

// ---- Application definitions -----------------------------------------------

struct Product_Mode {
  int number;
  const char *folder, *name;
  int with_rules;        // 1: rule strings per Eurocode, 0: a count
  const char *rules[10]; // Eurocodes 0 to 9
};

// The beam-to-column and frame-corner modes give a count, so the program
// picks their EN 1993 groups itself; the two splice modes list their rules:
// steel partial factors, gamma_M2, the bolt note and the joint factors.
const Product_Mode Product_Modes[] = {
    {153, "Trelix53", "TrelixVX", 0, {0}},
    {154, "Trelix54", "TrelixKB", 0, {0}},
    {161, "Trelix61", "TrelixSV", 1, {"0", "0", "0", "11110000000", "0", "0", "0", "0", "0", "0"}},
    {165, "Trelix65", "TrelixPL", 1, {"0", "0", "0", "11110000000", "0", "0", "0", "0", "0", "0"}}};

int Write_Application_Definition(const std::string &exec, const Product_Mode *m) {
  char file[32];
  std::snprintf(file, sizeof file, "/APP%04d.DEF", m->number);
  const std::string folder = exec + "/" + m->folder;
  mkdir(folder.c_str(), 0755);
  FILE *f = std::fopen((folder + file).c_str(), "w");
  if (!f) return 0;
  if (m->with_rules) {
    std::fprintf(f, "#NADS -1\n");
    for (int e = 0; e < 10; e++) std::fprintf(f, "%s%s", e ? " " : "", m->rules[e]);
    std::fprintf(f, "\n");
  } else {
    std::fprintf(f, "#NADS 1\n");
  }
  std::fprintf(f, "#NAME\n\xAE%s\xAF\n", m->name);
  std::fprintf(f, "#SERVICE\n\xAEStahlbau\xAF\n");
  return std::fclose(f) == 0;
}

// ---- Pictures --------------------------------------------------------------

void Init_Canvas(Canvas *c, int w, int h, Rgb fill) {
  c->width = w;
  c->height = h;
  c->pixels.assign(static_cast<size_t>(w) * h, fill);
}

void Fill(Canvas *c, int x1, int y1, int x2, int y2, Rgb color) {
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++)
      if (x >= 0 && y >= 0 && x < c->width && y < c->height)
        c->pixels[static_cast<size_t>(y) * c->width + x] = color;
}

void Frame(Canvas *c, int x1, int y1, int x2, int y2, Rgb color) {
  Fill(c, x1, y1, x2, y1, color);
  Fill(c, x1, y2, x2, y2, color);
  Fill(c, x1, y1, x1, y2, color);
  Fill(c, x2, y1, x2, y2, color);
}

} // namespace

// 24-bit BMP, rows stored bottom-up and padded to four bytes.
int Write_Bmp(const std::string &path, const Canvas *c) {
  const int row = (c->width * 3 + 3) & ~3;
  const unsigned size = 54u + static_cast<unsigned>(row) * c->height;
  std::vector<unsigned char> out(size, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, size);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<unsigned>(c->width));
  put32(22, static_cast<unsigned>(c->height));
  out[26] = 1;
  out[28] = 24;
  put32(34, static_cast<unsigned>(row) * c->height);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < c->height; y++) {
    unsigned char *p = &out[54 + static_cast<size_t>(c->height - 1 - y) * row];
    for (int x = 0; x < c->width; x++) {
      const Rgb &px = c->pixels[static_cast<size_t>(y) * c->width + x];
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

namespace {

const Rgb PAGE_KEY = {255, 251, 240}; // view-area background, transparent
const Rgb FACE_KEY = {212, 208, 200}; // key colour of the sheet's pictures
const Rgb BLACK = {0, 0, 0};
const Rgb DARK = {64, 64, 64};
const Rgb WHITE = {255, 255, 255};
const Rgb DE_RED = {221, 0, 0};
const Rgb DE_GOLD = {255, 206, 0};
const Rgb EU_BLUE = {0, 51, 153};
const Rgb EU_YELLOW = {255, 204, 0};
const Rgb OK_GREEN = {0, 150, 40};

enum { FLAG_STEP = 19, FLAG_ROWS = 32, FLAG_WIDTH = 26 };

void German_Flag(Canvas *c, int top) {
  Fill(c, 0, top, 24, top + 5, BLACK);
  Fill(c, 0, top + 6, 24, top + 11, DE_RED);
  Fill(c, 0, top + 12, 24, top + 17, DE_GOLD);
}

void European_Flag(Canvas *c, int top) {
  Fill(c, 0, top, 24, top + 17, EU_BLUE);
  for (int k = 0; k < 12; k++) { // the ring of twelve stars
    const double a = k * 3.14159265358979 / 6.0;
    const int x = 12 + static_cast<int>(std::lround(6.0 * std::sin(a)));
    const int y = top + 9 - static_cast<int>(std::lround(6.0 * std::cos(a)));
    Fill(c, x, y, x, y, EU_YELLOW);
  }
}

// Other codes get a plain flag of their own colour, so user sets show one.
void Plain_Flag(Canvas *c, int top, int code) {
  const Rgb color = {80 + (code * 53) % 150, 80 + (code * 97) % 150, 80 + (code * 31) % 150};
  Fill(c, 0, top, 24, top + 17, color);
  Fill(c, 0, top + 7, 24, top + 10, WHITE);
}

int Write_Flags(const std::string &path) {
  Canvas c;
  Init_Canvas(&c, FLAG_WIDTH, FLAG_STEP * FLAG_ROWS, PAGE_KEY);
  for (int code = 0; code < FLAG_ROWS; code++) {
    const int top = FLAG_STEP * code;
    if (code == 18)
      German_Flag(&c, top);
    else if (code == 19)
      European_Flag(&c, top);
    else
      Plain_Flag(&c, top, code);
    Frame(&c, 0, top, 24, top + 17, DARK);
  }
  return Write_Bmp(path, &c);
}

// A raised button face w x h with its top at row top.
void Raised_Face(Canvas *c, int top, int w, int h) {
  Fill(c, 0, top, w - 1, top + h - 1, {236, 233, 226});
  Fill(c, 0, top, w - 1, top, WHITE);
  Fill(c, 0, top, 0, top + h - 1, WHITE);
  Fill(c, 0, top + h - 1, w - 1, top + h - 1, DARK);
  Fill(c, w - 1, top, w - 1, top + h - 1, DARK);
}

// Copies the picture w x h at (x, top) to x + w and x + 2w.
void Copy_States(Canvas *c, int x, int top, int w, int h) {
  for (int k = 1; k <= 2; k++)
    for (int y = top; y < top + h; y++)
      for (int i = 0; i < w; i++)
        c->pixels[static_cast<size_t>(y) * c->width + x + k * w + i] =
            c->pixels[static_cast<size_t>(y) * c->width + x + i];
}

// The sheet's pictures, each at its row: 577 the decoration beside
// "Auswahl:", 587 the small edit button, 598 the large choice button.
int Write_Buttons(const std::string &path) {
  Canvas c;
  Init_Canvas(&c, 3 * 42, 640, FACE_KEY);
  // Decoration, 42 x 8: a rule of small flags.
  for (int x = 0; x < 42; x += 7) {
    Fill(&c, x, 577, x + 4, 578, BLACK);
    Fill(&c, x, 579, x + 4, 580, DE_RED);
    Fill(&c, x, 581, x + 4, 582, DE_GOLD);
  }
  // Edit button, 9 x 7: a pencil.
  for (int k = 0; k < 6; k++) Fill(&c, 1 + k, 592 - k, 2 + k, 592 - k, {230, 170, 0});
  Fill(&c, 0, 593, 1, 593, BLACK);
  Fill(&c, 7, 587, 8, 587, DE_RED);
  // Choice button, 40 x 41: a raised face with a flag on its pole.
  Fill(&c, 0, 598, 39, 638, {236, 233, 226});
  Fill(&c, 0, 598, 39, 598, WHITE);
  Fill(&c, 0, 598, 0, 638, WHITE);
  Fill(&c, 0, 638, 39, 638, DARK);
  Fill(&c, 39, 598, 39, 638, DARK);
  Fill(&c, 9, 604, 10, 632, DARK);
  Fill(&c, 11, 605, 31, 610, BLACK);
  Fill(&c, 11, 611, 31, 616, DE_RED);
  Fill(&c, 11, 617, 31, 622, DE_GOLD);
  Fill(&c, 6, 632, 14, 633, DARK);
  // Cancel button at 435 (20 x 20, a red cross) and ok button at 458
  // (20 x 21, a green tick) on the page key colour.
  Fill(&c, 0, 435, 3 * 42 - 1, 478, PAGE_KEY);
  Raised_Face(&c, 435, 20, 20);
  for (int k = 0; k < 10; k++) {
    Fill(&c, 5 + k, 440 + k, 6 + k, 440 + k, DE_RED);
    Fill(&c, 14 - k, 440 + k, 15 - k, 440 + k, DE_RED);
  }
  Raised_Face(&c, 458, 20, 21);
  for (int k = 0; k < 4; k++) Fill(&c, 4 + k, 468 + k, 5 + k, 469 + k, OK_GREEN);
  for (int k = 0; k < 9; k++) Fill(&c, 8 + k, 471 - k, 9 + k, 472 - k, OK_GREEN);
  // A picture button shows the picture at x w of its row (x 2w while the
  // pointer is on it, x 0 when disabled): each picture in all three places.
  Copy_States(&c, 0, 577, 42, 8);
  Copy_States(&c, 0, 587, 9, 7);
  Copy_States(&c, 0, 598, 40, 41);
  Copy_States(&c, 0, 435, 20, 20);
  Copy_States(&c, 0, 458, 20, 21);
  return Write_Bmp(path, &c);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <environment folder>\n", argv[0]);
    return 2;
  }
  const std::string env = argv[1];
  const std::string nad = env + "/DATA/NAD";
  mkdir((env + "/DATA").c_str(), 0755);
  mkdir(nad.c_str(), 0755);
  mkdir((env + "/EXEC").c_str(), 0755);
  int ok = 1;
  static NAD_Set standard, german;
  Standard_Set(&standard);
  ok &= Write_Set_File(nad + "/Standard.NAD", &standard);
  German_Set(&german);
  ok &= Write_Set_File(nad + "/Deutschland.NAD", &german);
  for (const Product_Mode &m : Product_Modes) ok &= Write_Application_Definition(env + "/EXEC", &m);
  ok &= Write_Flags(nad + "/EuroFlags.bmp");
  ok &= Write_Buttons(nad + "/Buttons.bmp");
  ok &= Write_NAD_Page_Pictures(nad);
  if (!ok) std::fprintf(stderr, "%s: a file could not be written\n", argv[0]);
  return ok ? 0 : 1;
}
