// Further output-list routines: verdict and marker texts, number cells, the
// plain document head, the error list, message boxes, framed texts, the
// picture panel, markup removal, product-family codes, text and path tools.
#include "stahl_ec3/olilist/olicells.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/basepath.h"

OLI_Table_Window Error_List_Window;
int Error_List_Window_Filled = 0;
char Picture_Folder[PICTURE_FOLDER_MAX] = "";

namespace {

enum { APPEND_PIECE = 200, FULL_PATH_MAX = 260 };

int Table_Colours_Done = 0;

int Out(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Out(FILE *file, const char *format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return Zek_STDIO_FCT->fprintf_fct(file, "%s", text) < 0 ? -1 : 0;
}

// " " and the value, underlined when it lies within tolerance of either
// governing value.
int Print_Underlined(FILE *file, const char *format, double governing1, double governing2,
                     double value, double tolerance) {
  if (!file) return -1;
  const bool governs =
      std::fabs(value - governing1) < tolerance || std::fabs(value - governing2) < tolerance;
  int failed = Out(file, " ");
  if (governs) failed |= Out(file, "╬u");
  failed |= Out(file, format, value);
  if (governs) failed |= Out(file, "╬r");
  return failed ? -1 : 0;
}

int Print_Number(FILE *file, const char *format, double value) {
  if (!file) return -1;
  return Out(file, format, value);
}

// Copies source line by line (pieces of at most 199 characters) to file.
void Copy_Lines(FILE *file, FILE *source) {
  rewind(source);
  char piece[APPEND_PIECE];
  while (fgets(piece, sizeof piece, source)) Zek_STDIO_FCT->fprintf_fct(file, "%s", piece);
}

void Fill_Error_List_Window(void) {
  memset(&Error_List_Window, 0, sizeof Error_List_Window);
  const int values[] = {
      512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2};
  for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i)
    Error_List_Window.value[i] = values[i];
  Error_List_Window_Filled = 1;
}

// Code page 850 to code page 1252: characters that 1252 has keep their
// identity, box drawing becomes "_", "¦", "+" or "-".
const unsigned char CP850_To_CP1252[256] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0xA4,
    0x10, 0x11, 0x12, 0x13, 0xB6, 0xA7, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F,
    0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F,
    0x50, 0x51, 0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
    0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F,
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

// Removes every markup escape (the lead byte and its letter; for "{" up to
// the next "}", not past a line end).
void Strip_Escapes(char *text) {
  char *out = text;
  const char *in = text;
  while (*in) {
    if (*in != OLI_MARKUP) {
      *out++ = *in++;
      continue;
    }
    ++in;
    if (!*in) break;
    if (*in++ != '{') continue;
    while (*in && *in != '\n' && *in != '}') ++in;
    if (*in == '}') ++in;
  }
  *out = '\0';
}

// The name in the folder of the panel pictures with the suffix; false when
// it does not fit.
bool Picture_Path(const char *name, const char *suffix, char *out, size_t size) {
  int n;
  if (Picture_Folder[0])
    n = snprintf(out, size, "%s\\%s%s", Picture_Folder, name, suffix);
  else
    n = snprintf(out, size, "%s%s", name, suffix);
  return n >= 0 && static_cast<size_t>(n) < size;
}

bool File_Present(const char *path) {
  char mapped[PATH_MAX];
  return Map_Zek_Path(path, mapped, sizeof mapped) && access(mapped, F_OK) == 0;
}

// The path with "." and ".." resolved, absolute from the working folder.
std::string Full_Path(const char *path) {
  std::string joined = path;
  if (joined.empty() || joined[0] != '/') {
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return "";
    joined = std::string(cwd) + "/" + joined;
  }
  const bool folder_only = joined.back() == '/';
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= joined.size()) {
    size_t end = joined.find('/', at);
    if (end == std::string::npos) end = joined.size();
    const std::string part = joined.substr(at, end - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = end + 1;
  }
  std::string full;
  for (const std::string &part : parts) full += "/" + part;
  if (full.empty() || folder_only) full += "/";
  return full;
}

// Letters of the sibling applications 125 to 128 and their fixed second
// letter.
const char Sibling_Letters[4] = {'A', 'B', 'C', 'D'};
const char Sibling_Second_Letter = 'S';
enum { SIBLING_FIRST = 125, SIBLING_LAST = 128 };

} // namespace

// ---- Markers and verdict texts -------------------------------------------

const char *Verdict_Capacity_Not_Determinable(void) {
  static char text[96];
  snprintf(text, sizeof text, "%sTragfähigkeit nicht ermittelbar !!%s", Markup_Red_On(),
           Markup_Color_Off());
  return text;
}

int Set_Markup_Off(int flag) {
  Markup_Off = flag;
  return flag;
}

int Print_Text_Ok_Line(FILE *file, const char *text) {
  if (!file) return 0;
  char marker[64] = "";
  if (!Markup_Off)
    snprintf(marker, sizeof marker, "╬{C %d 40 140 255}╬Hok%s", OLI_COLOR_SLOT, Markup_Color_Off());
  return Print_OLI_Text(file, "%s%s  %s\n", Line_Prefix, text ? text : "", marker);
}

void Get_Fixed_Pair_18_24(int ignored, double *first, double *second) {
  (void)ignored;
  if (first) *first = 18.0;
  if (second) *second = 24.0;
}

// ---- Number cells ---------------------------------------------------------

int Print_Ratio_Value(FILE *file, double governing, double value) {
  if (!file) return -1;
  if (governing < -1.1) return Out(file, " %7.2lf", value);
  if (value > 0.0001) return Print_Underlined(file, "%7.2lf", governing, governing, value, 0.0001);
  if (value > -0.0001) return Out(file, "    --- ");
  return Out(file, "%s  Fehler%s", Markup_Red_On(), Markup_Color_Off());
}

int Print_Value_Underlined_8_2(FILE *file, double governing1, double governing2, double value) {
  return Print_Underlined(file, "%8.2lf", governing1, governing2, value, 0.001);
}

int Print_Value_Underlined_8_3(FILE *file, double governing1, double governing2, double value) {
  return Print_Underlined(file, "%8.3lf", governing1, governing2, value, 0.0001);
}

int Print_Number_8_1(FILE *file, double value) {
  return Print_Number(file, " %8.1lf", value);
}

int Print_Number_7_1(FILE *file, double value) {
  return Print_Number(file, " %7.1lf", value);
}

int Print_Number_6_1(FILE *file, double value) {
  return Print_Number(file, " %6.1lf", value);
}

int Print_Number_4_1(FILE *file, double value) {
  return Print_Number(file, " %4.1lf", value);
}

int Print_Number_9_2(FILE *file, double value) {
  return Print_Number(file, " %9.2lf", value);
}

// ---- Document and error list ---------------------------------------------

FILE *Open_OLI_Document_Simple(const char *position, const char *title, int no_new_page) {
  FILE *file = Fopen_Base_Path_Name(Output_List_Suffix, "w");
  if (!file) return nullptr;
  int (*out)(FILE *, const char *, ...) = Zek_STDIO_FCT->fprintf_fct;
  if (!no_new_page) out(file, "#NEWPAGE\n");
  OLI_setFlags(file, 896);
  OLI_setLayout(file, 4115);
  out(file, "#CONTENTS\n");
  out(file, " POS. %s: %s\n", position ? position : "", title ? title : "");
  return file;
}

FILE *Open_Error_List_File(const char *suffix) {
  if (!suffix) return nullptr;
  FILE *file = Fopen_Base_Path_Name(suffix, "w+");
  if (!file) return nullptr;
  Zek_STDIO_FCT->fprintf_fct(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  return file;
}

int Print_Error_List_Line(FILE *file, int code, const char *text) {
  if (file) Zek_STDIO_FCT->fprintf_fct(file, " %s\n", text ? text : "");
  return code;
}

int Show_Error_List(FILE *file) {
  if (!file) return -1;
  fseek(file, 0, SEEK_END);
  Zek_STDIO_FCT->fprintf_fct(file, "#END_OF_TEXT\n");
  rewind(file);
  if (!Error_List_Window_Filled) {
    if (!Table_Colours_Done) Init_OLI_Table_Colours();
    Fill_Error_List_Window();
  }
  OLI_Table *table = readOLITableFromFILE(file);
  if (!table) return -1;
  const int shown = OLITablePropSheet("Fehlermeldungen", 0, table, &Error_List_Window);
  deleteOLITable(table);
  return shown;
}

int Append_Error_List(FILE *file, FILE *source) {
  if (!file || !source) return 1;
  Copy_Lines(file, source);
  Zek_STDIO_FCT->fprintf_fct(file, "#END_OF_TEXT\n");
  return 0;
}

int Print_Proof_Not_Possible(FILE *file, FILE *source) {
  if (!file) return 1;
  int (*out)(FILE *, const char *, ...) = Zek_STDIO_FCT->fprintf_fct;
  out(file, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
  out(file, "#END_OF_TEXT\n");
  if (source) {
    Copy_Lines(file, source);
    out(file, "#END_OF_TEXT\n");
  }
  return 0;
}

int Init_OLI_Table_Colours(void) {
  if (Table_Colours_Done) return 1;
  Table_Colours_Done = 1;
  OLI_Table_Colours colours;
  if (!getOLITableColours(&colours)) return 0;
  colours.entry[0] = Nearest_Color_Index(240, 240, 240);
  colours.entry[1] = colours.entry[0];
  colours.entry[4] = BUTTON_CI;
  return setOLITableColours(&colours);
}

// ---- Message boxes --------------------------------------------------------

int Show_Message_Text(const char *text) {
  Init_Message();
  Fill_Message(text ? text : "");
  return Draw_Message();
}

int Show_Read_Error(void) {
  Show_Message_Text("Lesefehler !!!");
  return SHOW_READ_ERROR;
}

int Show_Write_Error(void) {
  Show_Message_Text("Schreibfehler !!!");
  return SHOW_WRITE_ERROR;
}

int Show_Data_Error(void) {
  Show_Message_Text("Datenfehler !!!");
  return SHOW_DATA_ERROR;
}

void Do_Nothing(void) {}

// ---- Framed texts ----------------------------------------------------------

int Read_Framed_Text_Item(FILE *file, char *buffer) {
  if (!file || !buffer) return 1;
  int end = -1;
  // %n after the closing byte tells whether it was there.
  const int got = fscanf(file, " «%100[^»]»%n", buffer, &end);
  return got == 1 && end >= 0 ? 0 : 1;
}

int Write_Framed_Text_Line(FILE *file, const char *text) {
  if (!file || !text) return 1;
  return Zek_STDIO_FCT->fprintf_fct(file, "«%s»\n", text) < 0 ? 1 : 0;
}

// ---- Screen, paths and codes ----------------------------------------------

int Draw_Picture_Panel(const char *name, int x, int y) {
  if (!name) return 0;
  // Test and drawing take the picture from the same folder.
  char picture[PATH_MAX];
  const bool present = Picture_Path(name, ".BMP", picture, sizeof picture) && File_Present(picture);
  pxFgc(Nearest_Color_Index(235, 245, 225));
  pxRect(7, 42, NPIXEL_X - 8, NPIXEL_Y - 8);
  if (present) {
    pxDrawTransparentDIB(picture, 5, 40, NPIXEL_X - 6, NPIXEL_Y - 6, 210, -1, -1, -1, -1);
  } else {
    char drawing[PATH_MAX];
    if (Picture_Path(name, ".RPC", drawing, sizeof drawing)) Draw_RPC_File(drawing, x, y);
  }
  pxFgc(Nearest_Color_Index(170, 170, 170));
  pxText(NPIXEL_X - 71, NPIXEL_Y - 10, name, -1);
  return present ? 1 : 0;
}

void Strip_OLI_Markup(char *text, int strip, int convert) {
  if (!text) return;
  if (strip) Strip_Escapes(text);
  if (convert)
    for (unsigned char *p = reinterpret_cast<unsigned char *>(text); *p; ++p)
      *p = CP850_To_CP1252[*p];
}

void Overwrite_Text(char *dst, const char *src, int size) {
  if (!dst || !src || !dst[0] || !src[0] || size < 1) return;
  const size_t old_length = strlen(dst);
  size_t n = strlen(src);
  if (n > static_cast<size_t>(size - 1)) n = static_cast<size_t>(size - 1);
  memmove(dst, src, n);
  dst[n] = '\0';
  if (n == old_length) memset(dst + n, 0, static_cast<size_t>(size) - n);
}

const char *Get_Full_Directory_Of_Path(const char *path) {
  static char folder[FULL_PATH_MAX + 1];
  folder[0] = '\0';
  if (!path) return folder;
  char mapped[PATH_MAX];
  if (!Map_Zek_Path(path, mapped, sizeof mapped)) return folder;
  const std::string full = Full_Path(mapped);
  if (full.empty() || full.size() > FULL_PATH_MAX) return folder;
  const size_t slash = full.rfind('/');
  snprintf(folder, sizeof folder, "%s", full.substr(0, slash + 1).c_str());
  return folder;
}

void Get_Application_Number_Code(char *out) {
  // The product code table of the document head.
  Get_Application_Code(out);
}

void Get_Sibling_Application_Code(char *out) {
  if (!out) return;
  const int number = CurOb_Application_Number();
  if (number < SIBLING_FIRST || number > SIBLING_LAST) {
    out[0] = out[1] = '?';
    return;
  }
  out[0] = Sibling_Letters[number - SIBLING_FIRST];
  out[1] = Sibling_Second_Letter;
}

void Get_Sibling_Application_Index(char *out) {
  if (!out) return;
  const int number = CurOb_Application_Number();
  if (number < SIBLING_FIRST || number > SIBLING_LAST) {
    out[0] = out[1] = '?';
    return;
  }
  out[0] = '0';
  out[1] = static_cast<char>('0' + number - 124);
}
