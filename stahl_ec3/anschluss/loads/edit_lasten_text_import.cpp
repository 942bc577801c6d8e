// The text-file import of the load editor: the keyword reader of the "#S"
// block, the file dialog that asks for the file and the explanation dialog.
// A file is read as a whole before the table changes; a file that cannot be
// read so (an over-long line, a NUL byte, a read error, too large) appends
// nothing.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/question_dialog.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "widgets/viewarea.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"

namespace {

const char Source[] = "c:/src/stahl_ec3/anschluss/edit_lasten";

enum {
  // Sizes both import buffers and is also the row limit handed to the reader, so a change has to
  // reach all of these uses together.
  IMPORT_MAX_COMBINATIONS = 10000,
  IMPORT_NAME_SLOT = FORCES_ROW_NAME_LENGTH + 1, // 40 characters and the terminator
  // The largest n that Read_Keyword_Values accepts; a larger n is refused before the stream is
  // touched.
  KEYWORD_MAX_VALUES = 20                        // values of one combination
};

// One report is shared by every reader call and cleared at the start of each. The column reader
// goes through Read_Keyword_Values too, so it also replaces what an earlier import left here.
Keyword_Read_Report Report;

// ---- Keyword reader -------------------------------------------------------

struct Line_Reader {
  FILE *file;
  // Line ends count as well, and so do the lines of blocks that are skipped, because the size
  // limit applies to everything read.
  long total;       // bytes read from the start position
  int number;       // lines read
  // Needed to step back over a line: "#K" with CR LF gives 4 here, while text holds only 2
  // characters.
  int length;       // bytes of the last line with its line end
  std::string text; // the last line without its line end and a final CR
};

// The next whole line: 1 read, 0 end of file, else a KEYWORD_ERROR_ code.
int Next_Line(Line_Reader &r) {
  r.text.clear();
  r.length = 0;
  int c;
  for (;;) {
    c = getc_unlocked(r.file); // one thread reads the stream
    if (c == EOF) break;
    ++r.length;
    // This test comes before the one for the line end, so a line feed can also be the byte that
    // exceeds the limit. Each error exit counts the unfinished line first, so that Report.Line
    // names the line where reading stopped.
    if (++r.total > KEYWORD_FILE_MAX) {
      ++r.number;
      return KEYWORD_ERROR_SIZE;
    }
    if (c == '\n') break;
    if (c == 0) {
      ++r.number;
      return KEYWORD_ERROR_NUL;
    }
    if (static_cast<int>(r.text.size()) >= KEYWORD_LINE_MAX) {
      ++r.number;
      return KEYWORD_ERROR_LINE;
    }
    r.text += static_cast<char>(c);
  }
  // getc_unlocked returns EOF for a read error too; only ferror tells them apart. Without this
  // test a broken read would pass for a complete file.
  if (c == EOF && ferror(r.file)) {
    ++r.number;
    return KEYWORD_ERROR_READ;
  }
  // A last line without a line feed has a length above 0 and is still delivered; the call after it
  // returns 0.
  if (c == EOF && r.length == 0) return 0;
  ++r.number;
  // Lines of Windows files end in CR LF.
  if (!r.text.empty() && r.text.back() == '\r') r.text.pop_back();
  return 1;
}

int Is_Separator(char c) {
  return c == ' ' || c == '\t' || c == ';';
}

// The number at the start of a token (commas read as points), as the
// single-precision number nearest to it; 0 when the token does not begin
// with a finite number ("nan", "inf" and overflows are none).
int Token_Number(std::string &token, double *value) {
  // The token is changed in place, so "1,5" becomes "1.5" before strtof sees it. The caller
  // therefore takes the text for its error message from the line, not from the token.
  for (char &c : token)
    if (c == ',') c = '.';
  // Only decimal numbers: a hexadecimal prefix reads as its leading zero.
  size_t sign = token[0] == '+' || token[0] == '-' ? 1 : 0;
  // strtof would accept hexadecimal input. Cutting behind the zero turns "0x1F" into "0" and
  // "-0x1F" into "-0", which both read as zero.
  if (token.size() > sign + 1 && token[sign] == '0' &&
      (token[sign + 1] == 'x' || token[sign + 1] == 'X'))
    token.resize(sign + 1);
  const char *start = token.c_str();
  char *end = nullptr;
  errno = 0;
  const float f = strtof(start, &end);
  // Only the beginning has to be numeric: "12kN" gives 12, while "kN12" leaves end at start and is
  // refused.
  if (end == start || !std::isfinite(f)) return 0;
  // ERANGE is also set on underflow. A tiny number such as 1e-60 passes with the value strtof
  // returned, at or near zero; only a large magnitude is refused.
  if (errno == ERANGE && std::fabs(f) > 1.0f) return 0;
  *value = static_cast<double>(f);
  return 1;
}

// The rest of the line from pos as a name: without leading blanks and
// semicolons, cut to size - 1 and 40 characters, control bytes as blanks.
void Take_Name(const std::string &line, size_t pos, char *name, int size) {
  while (pos < line.size() && Is_Separator(line[pos])) ++pos;
  // The smaller of the slot and the name length wins, with one byte kept for the terminator. The
  // size must be at least 1, which Read_Keyword_Values ensures by dropping the names for smaller
  // slots.
  int limit = size - 1 < FORCES_ROW_NAME_LENGTH ? size - 1 : FORCES_ROW_NAME_LENGTH;
  int n = 0;
  for (; pos < line.size() && n < limit; ++pos, ++n) {
    const unsigned char c = static_cast<unsigned char>(line[pos]);
    name[n] = c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
  }
  name[n] = 0;
}

// After the limit: 1 when the block still holds a token on the rest of the
// line or on a later line. Errors of the rest of the file do not count.
int More_Tokens(Line_Reader &r, size_t pos, char key, int check_line) {
  // With names, the rest of the current line has already been used as the name and must not count
  // as further data.
  if (check_line) {
    while (pos < r.text.size() && Is_Separator(r.text[pos])) ++pos;
    if (pos < r.text.size()) return 1;
  }
  // This reads on to the next control line, so the stream position and the reader's line number
  // move. The caller stores Report.Line before the call for that reason. An error code ends the
  // loop like the end of the file and yields 0.
  while (Next_Line(r) == 1) {
    if (!r.text.empty() && r.text[0] == '#') return 0;
    for (char c : r.text)
      if (!Is_Separator(c)) return 1;
  }
  (void)key;
  return 0;
}

// ---- File dialog --------------------------------------------------------

enum {
  DIALOG_WIDTH = 430,
  DIALOG_HEIGHT = 123,
  FILE_NAME_SHOWN = 45,
  FILE_NAME_MAX = 260,
  CODE_CANCEL = 1,
  CODE_OK = 2,
  CODE_EXPLORER = 3,
  CODE_FIELD = 4
};

// The position is kept between calls: the first opening centres the dialog, later ones start where
// it was left.
int Dialog_Placed = 0;
int Dialog_X = 0, Dialog_Y = 0; // top left corner of the last use
// Survives cancelling as well, so the next opening shows the last typed or chosen name. The file
// is opened from a trimmed copy of it.
char Remembered_Name[FILE_NAME_MAX + 1];
char Explorer_Folder[FILE_NAME_MAX + 1] = "C:\\";

// The field: a sunken box of the short edit's size with the name's start.
void Draw_Name_Field(int x, int y) {
  // 45 characters of 8 pixels plus 15 give a box 375 pixels wide. Starting at x1 + 12 it ends at
  // x1 + 387, just left of the explorer button at x1 + 394. The escape area in Open_File_Dialog
  // repeats this size and has to change with it.
  const int x2 = x + FILE_NAME_SHOWN * 8 + 15, y2 = y + 19;
  pxFgc(GetZekColor(ZEK_ENV_DRAWING));
  pxRect(x, y, x2, y2);
  Draw_Funny_Area_to_PS(ZEK_FUNNY_SUNKEN, x, y, x2, y2, 0);
  pxSFnt(ZEK_FONT_FIXED);
  pxFgc(GetZekColor(ZEK_ENV_TEXT));
  const int length = static_cast<int>(strnlen(Remembered_Name, FILE_NAME_SHOWN));
  pxText(x + 8, y + 14, Remembered_Name, length);
  pxSFnt(ZEK_FONT_NORMAL);
}

// The drive and folder of a path, with its last separator.
void Take_Folder(const char *path) {
  const char *slash = strrchr(path, '/');
  const char *back = strrchr(path, '\\');
  // Both kinds of separator may occur in one path and the later one counts: "C:\data/x.txt" gives
  // "C:\data/". A path without a separator keeps the previous folder.
  const char *last = !slash ? back : !back ? slash : slash > back ? slash : back;
  if (!last) return;
  const size_t n = static_cast<size_t>(last - path) + 1;
  // The terminator needs one more byte than the n characters copied, which the array's extra
  // element provides up to this limit.
  if (n > FILE_NAME_MAX) return;
  memcpy(Explorer_Folder, path, n);
  Explorer_Folder[n] = 0;
}

} // namespace

const Keyword_Read_Report *Last_Keyword_Read_Report(void) {
  // The pointer stays valid, but its contents change with the next read.
  return &Report;
}

// Values fill one combination after another and may run over several lines, since filled is kept
// from line to line. The result is 1 as soon as one whole combination was read, even if reading
// then stopped at a bad token or at the limit; Report tells how it ended.
int Read_Keyword_Values(FILE *file, double *values, int n, int stride, int max_total, char *names,
                        int name_size, char key, int *rows) {
  memset(&Report, 0, sizeof Report);
  Report.End = KEYWORD_NO_FILE;
  // On these refusals *rows is left as it was, so callers set it to 0 themselves beforehand.
  if (n <= 0 || n > KEYWORD_MAX_VALUES || !file || !values || !rows) return 0;
  Report.End = KEYWORD_END_FILE;
  if (n >= max_total) {
    *rows = 0;
    return 0;
  }
  // A stride below n would let each combination overwrite the end of the one before.
  if (stride < n) stride = n;
  if (name_size < 1) names = nullptr;

  Line_Reader r = {file, 0, 0, 0, std::string()};
  char block = 0;
  int begun = 0, count = 0, filled = 0, status;
  std::string token;
  for (;;) {
    status = Next_Line(r);
    if (status != 1) break;
    const std::string &line = r.text;
    if (!line.empty() && line[0] == '#') {
      // Control lines are passed over until a line of the wanted block has been seen. After that
      // the next one ends the block, even if it carries the same key.
      if (begun) {
        // The control line belongs to whoever reads the next block.
        fseek(file, -static_cast<long>(r.length), SEEK_CUR);
        Report.End = KEYWORD_END_CONTROL;
        Report.Line = r.number;
        break;
      }
      // Only the character after '#' selects the block, so "#S" and "#Schnitt" both match the key
      // 'S'.
      block = line.size() > 1 ? line[1] : 0;
      continue;
    }
    if (block != key) continue;
    // Even an empty line counts as the start of the block.
    begun = 1;
    size_t pos = 0;
    for (;;) {
      while (pos < line.size() && Is_Separator(line[pos])) ++pos;
      if (pos >= line.size()) break;
      size_t end = pos;
      while (end < line.size() && !Is_Separator(line[end])) ++end;
      token.assign(line, pos, end - pos);
      double value = 0;
      if (!Token_Number(token, &value)) {
        Report.End = KEYWORD_END_TOKEN;
        Report.Line = r.number;
        // Copied from the line so that the message shows the token as written, with its commas; an
        // over-long token is cut to the size of the field.
        snprintf(Report.Token, sizeof Report.Token, "%.*s", static_cast<int>(end - pos),
                 line.c_str() + pos);
        for (char *c = Report.Token; *c; ++c)
          if (static_cast<unsigned char>(*c) < 0x20) *c = '?';
        break;
      }
      pos = end;
      // With n and stride 6, the third value of the second combination goes to 1 * 6 + 2 = 8.
      values[static_cast<size_t>(count) * static_cast<size_t>(stride) + filled] = value;
      if (++filled < n) continue;
      // The name is whatever follows the last value on its line, digits included, so with names a
      // line can finish only one combination.
      if (names) Take_Name(line, pos, names + static_cast<size_t>(count) * name_size, name_size);
      ++count;
      filled = 0;
      // Tests whether the next combination would still fit. With n and stride 3 and room for 8
      // values, two combinations take 6; 6 + 3 = 9 exceeds 8 and reading stops.
      if (static_cast<long>(count) * stride + n > max_total) {
        Report.End = KEYWORD_END_LIMIT;
        Report.Line = r.number;
        Report.More_Data = More_Tokens(r, pos, key, !names);
        break;
      }
      if (names) break; // the rest of the line was the name
    }
    // The inner breaks leave only the current line; a changed End shows that the whole read is
    // over. After a name, End is unchanged and the next line follows.
    if (Report.End != KEYWORD_END_FILE) break;
  }
  // Combinations stored before the error remain in values, but they are reported as none so that
  // no part of a damaged file is used.
  if (status > 1) {
    Report.End = status;
    Report.Line = r.number;
    *rows = 0;
    return 0;
  }
  // Values of a combination that was begun but not finished; they are not in the row count.
  Report.Pending_Values = filled;
  *rows = count;
  return count > 0;
}

int Read_Keyword_File(double *values, int *rows, int n, int stride, int max_rows, char *names,
                      int name_size, char key) {
  if (rows) *rows = 0;
  FILE *file = Open_File_Dialog(0);
  if (!file) {
    // Without this the report of an earlier read would still be there after a cancelled dialog.
    memset(&Report, 0, sizeof Report);
    Report.End = KEYWORD_NO_FILE;
    return 0;
  }
  rewind(file);
  // The reader's limit counts values, not rows: 6 values and 10000 rows give 60000.
  long total = static_cast<long>(n) * (max_rows > 0 ? max_rows : 0);
  if (total > INT_MAX) total = INT_MAX;
  const int result = Read_Keyword_Values(file, values, n, stride, static_cast<int>(total), names,
                                         name_size, key, rows);
  fclose(file);
  return result;
}

// Returns null both when the user cancels and when the file cannot be opened; the latter has
// already been reported here, so callers need no message of their own. The caller owns the stream.
FILE *Open_File_Dialog(int mode) {
  // Nobody answers in an unattended run.
  if (Refresh_Mode) return nullptr;
  if (!Dialog_Placed) {
    Dialog_X = (NPIXEL_X - DIALOG_WIDTH) / 2;
    Dialog_Y = (NPIXEL_Y - DIALOG_HEIGHT) / 2;
    Dialog_Placed = 1;
  }
  int x1 = Dialog_X, y1 = Dialog_Y;
  int x2 = x1 + DIALOG_WIDTH - 1, y2 = y1 + DIALOG_HEIGHT - 1;
  // The corners are passed by address and may come back changed, so the stored position is taken
  // from them again.
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  Dialog_X = x1;
  Dialog_Y = y1;
  char title[64];
  snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", mode ? "SCHREIBEN" : "LESEN");
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title, 8, ZEK_SHEET_MODAL)) return nullptr;
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);

  Draw_Funny_Text_to_PS(
      x1 + 11, y1 + 51,
      "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", ZEK_FONT_NORMAL, 0);
  const int fx = x1 + 12, fy = y1 + 59;
  Draw_Name_Field(fx, fy);
  Add_Escape_Area_to_PS(fx, fy, fx + FILE_NAME_SHOWN * 8 + 15, fy + 19, 1, CODE_FIELD);
  pxDrawTransparentDIB("expl_but.bmp", x1 + 397, y1 + 61, x1 + 414, y1 + 78, ZEK_DIB_COPY, -1, 255,
                       255, 255);
  static const Button_Raster explorer_raster = {20, 20, 0, nullptr};
  const int explorer = Add_Single_Button_to_PS(x1 + 394, y1 + 59, ZEK_BUTTON_PUSH, CODE_EXPLORER, 0,
                                               &explorer_raster, 0);
  Reset_Button_Frame(explorer);
  Snap_Colored_Layout_of_Single_Button(explorer);
  const int cancel = Add_Single_Button_to_PS(x1 + 12, y1 + 95, ZEK_BUTTON_PUSH, CODE_CANCEL, 0,
                                             SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 394, y1 + 95, ZEK_BUTTON_PUSH, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);

  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == CODE_OK || code == CODE_CANCEL || code == ZEK_EDIT_NO_SHEET ||
        getkeymask() == ZEK_KEYMASK_STOP)
      break;
    // fx and fy belong to the opening position; drawing and editing after the sheet was moved need
    // its displacement added.
    const int dx = moved_x, dy = moved_y;
    if (code == CODE_FIELD) {
      // The editor works on a copy whose last byte is set to 0 before it replaces the remembered
      // name, so that name stays terminated.
      char work[FILE_NAME_MAX + 1];
      memcpy(work, Remembered_Name, sizeof work);
      Set_Short_Edit_Text_Scrollmode(FILE_NAME_MAX);
      Short_Edit_Text(fx + dx, fy + dy, work, FILE_NAME_SHOWN, 0);
      work[FILE_NAME_MAX] = 0;
      memcpy(Remembered_Name, work, sizeof work);
      Draw_Name_Field(fx + dx, fy + dy);
    } else if (code == CODE_EXPLORER) {
      InitZekGetFileNameEx("Dateiname", Explorer_Folder, "alle Dateien (*.*)");
      const char *chosen = ZekGetFileNameEx(mode ? 8196 : 4105);
      if (chosen && *chosen) {
        snprintf(Remembered_Name, sizeof Remembered_Name, "%s", chosen);
        Take_Folder(Remembered_Name);
        Draw_Name_Field(fx + dx, fy + dy);
      }
    }
  }
  // Done on cancel too, so the next opening starts at the place the sheet was moved to.
  Dialog_X += moved_x;
  Dialog_Y += moved_y;
  Undefine_Prop_Sheet();
  if (code != CODE_OK) return nullptr;

  char name[FILE_NAME_MAX + 1];
  memcpy(name, Remembered_Name, sizeof name);
  int length = static_cast<int>(strlen(name));
  while (length > 0 && (name[length - 1] == ' ' || name[length - 1] == '\t')) name[--length] = 0;
  char mapped[PATH_MAX];
  FILE *file = nullptr;
  if (Map_Zek_Path(name, mapped, sizeof mapped)) {
    // Reading takes regular files only: no device, FIFO or link. Writing
    // goes to a new temporary that replaces the file when it is complete.
    file = mode ? Open_Save_Stream(mapped, "w") : Open_Regular_File_For_Reading(mapped);
  }
  // A path that cannot be mapped leaves file null and gives the same message as a failed opening.
  if (!file) {
    char text[FILE_NAME_MAX + 64];
    snprintf(text, sizeof text, "Die Datei: %s kann nicht geöffnet werden.", name);
    PrintMessage(text);
  }
  return file;
}

// Drawing callback of Ask_Question_Dialog; data must point to an Import_Info. The dy values are
// offsets from the incoming *y, which leaves as the position of the last line: 20 becomes 159.
void Draw_Text_Import_Info(int area, int x, int *y, void *data) {
  const Import_Info *info = static_cast<const Import_Info *>(data);
  if (!info || !y || info->Cut_Count <= 0) return;
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int normal = ZEK_FONT_NORMAL, bold = ZEK_STYLE_BOLD | ZEK_FONT_NORMAL;
  char maximum[80], values[80];
  snprintf(maximum, sizeof maximum, "Es können maximal %d Lastkombinationen",
           info->Max_Combinations);
  snprintf(values, sizeof values, "mit genau %d Werten je Kombination eingelesen werden.",
           info->Values_Per_Row);
  const struct {
    int dy;
    int font;
    const char *text;
  } lines[] = {{0, normal, "Die Schnittgrößen werden von einer Textdatei im Ascii-Format"},
               {18, normal, "eingelesen und an die bestehende Tabelle angehängt."},
               {40, bold, "Die Datei muss zunächst das Steuerwort '#S' enthalten,"},
               {58, normal, "anschließend werden die Einlesewerte erwartet."},
               {81, normal, maximum},
               {99, bold, values},
               {121, normal, "Die Trennung erfolgt durch Leerzeichen oder Semikola,"},
               {139, normal, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle."}};
  const int top = *y;
  for (const auto &line : lines)
    Add_Text_to_Scrollable_View_Area(area, x, top + line.dy, line.text, line.font, black, 0);
  *y = top + lines[sizeof lines / sizeof lines[0] - 1].dy;
}

void Import_Load_Text_File(void) {
  if (Current_Forces_Table() < 0) return;
  const Forces_Table_Layout *layout = Last_Forces_Table_Layout();
  if (!layout) return;
  int slots[LOAD_VALUE_COUNT];
  // slots[i] is the place in a table row for the i-th value of a combination, so the table codes
  // decide both how many numbers the file needs and where each one goes.
  const int n = Forces_Table_Value_Slots(&layout->Codes, layout->Kind, slots);
  if (n < 1 || n > LOAD_VALUE_COUNT) return;

  double *values = static_cast<double *>(
      Zek_Calloc(Source, __LINE__, "Import_Values",
                 static_cast<size_t>(IMPORT_MAX_COMBINATIONS) * n, sizeof(double)));
  char *names = static_cast<char *>(
      Zek_Calloc(Source, __LINE__, "Import_Names", IMPORT_MAX_COMBINATIONS, IMPORT_NAME_SLOT));
  if (!values || !names) Abort_Out_Of_Memory();

  Import_Info info = {1, n, IMPORT_MAX_COMBINATIONS};
  if (Ask_Question_Dialog(1, 390, 190, nullptr, &info, Draw_Text_Import_Info)) {
    int rows = 0;
    const int read = Read_Keyword_File(values, &rows, n, n, IMPORT_MAX_COMBINATIONS, names,
                                       IMPORT_NAME_SLOT, 'S');
    const Keyword_Read_Report &report = Report;
    char text[256];
    // The texts are picked by the distance from KEYWORD_ERROR_LINE, so their order must follow
    // that of the error codes.
    if (report.End >= KEYWORD_ERROR_LINE && report.End <= KEYWORD_ERROR_SIZE) {
      static const char *const why[] = {"die Zeile ist länger als 65536 Zeichen.",
                                        "die Datei enthält Nullzeichen (keine Textdatei).",
                                        "die Datei kann nicht gelesen werden.",
                                        "die Datei ist größer als 64 MB."};
      snprintf(text, sizeof text,
               "Zeile %d: %s\nDie Datei wurde nicht eingelesen, die Tabelle bleibt unverändert.",
               report.Line, why[report.End - KEYWORD_ERROR_LINE]);
      PrintMessage(text);
    } else if (!read || rows < 1) {
      PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                   "Bitte überprüfen Sie das Dateiformat.");
    } else {
      int appended = 0;
      for (; appended < rows; ++appended) {
        // Slots that this table layout does not read from the file stay 0.
        double row[LOAD_VALUE_COUNT] = {0};
        const double *combination = values + static_cast<size_t>(appended) * n;
        for (int i = 0; i < n; ++i) row[slots[i]] = combination[i];
        // A nonzero result means the row was not added; appended then counts exactly the rows that
        // were.
        if (Append_Forces_Table_Row(names + static_cast<size_t>(appended) * IMPORT_NAME_SLOT, row))
          break;
      }
      // Only one message appears, and dropped rows come first. Hitting the reader's limit alone is
      // no reason for it: a file that ends exactly there has lost nothing.
      if (appended < rows || (report.End == KEYWORD_END_LIMIT && report.More_Data)) {
        snprintf(text, sizeof text,
                 "Die Tabelle fasst höchstens %d Lastkombinationen:\n"
                 "es wurden %d Kombinationen angehängt, die übrigen nicht.",
                 FORCES_TABLE_MAX_ROWS, appended);
        PrintMessage(text);
      } else if (report.End == KEYWORD_END_TOKEN) {
        snprintf(text, sizeof text,
                 "Zeile %d: \"%s\" ist keine Zahl, das Einlesen endet hier.\n"
                 "Es wurden %d Lastkombinationen angehängt.",
                 report.Line, report.Token, appended);
        PrintMessage(text);
      } else if (report.Pending_Values > 0) {
        snprintf(text, sizeof text,
                 "Die letzte Kombination ist unvollständig (%d von %d Werten) und wurde nicht "
                 "angehängt.\nEs wurden %d Lastkombinationen angehängt.",
                 report.Pending_Values, n, appended);
        PrintMessage(text);
      }
    }
  }
  Zek_Free(Source, __LINE__, "Import_Names", names);
  Zek_Free(Source, __LINE__, "Import_Values", values);
}
