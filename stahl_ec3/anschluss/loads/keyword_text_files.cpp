// Column reader, block writer, ring-section example file and line reader of
// the keyword text files.
#include "stahl_ec3/anschluss/loads/keyword_text_files.h"

#include <cmath>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "zeklib/zeksave.h"

namespace {

const double PI = 3.14159265358979323846;

// Shared by the column reader and the block writer, so each call overwrites the rows of the one
// before and the two must not run at the same time.
double Work_Values[KEYWORD_WORK_VALUES];

const char *const Comment_Block[] = {
    "#Kommentar\n",
    " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer "
    "Zeile\n",
    " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n",
    " In den folgenden Zeilen können bis zu 6 verschiedene Argumente folgen, die mittels eines "
    "Leerzeichens,\n",
    " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nächsten Steuerwort gelesen.\n",
    "\n"};

// The points of a circle of radius R, then an empty line; 0 when a write
// failed.
int Write_Circle(FILE *file, double R, int count) {
  // 32 points lie 11.25 degrees apart. The loop ends one step before the full circle, so the first
  // point is not repeated at the end.
  const double step = 2.0 * PI / count;
  for (int k = 0; k < count; ++k)
    if (fprintf(file, " %f %f\n", R * std::cos(k * step), R * std::sin(k * step)) < 0) return 0;
  return fputs("\n", file) >= 0;
}

int Write_Section(FILE *file, const char *heading, double R, int count) {
  return fputs(heading, file) >= 0 && Write_Circle(file, R, count);
}

} // namespace

// Reads rows through Read_Keyword_Values and spreads them over the separate arrays. A null column
// is skipped, and beyond the third column values are read but not handed out.
int Read_Keyword_Columns(FILE *file, double *column1, double *column2, double *column3, int columns,
                         int *rows, int max_rows, char key) {
  int read = 0;
  if (rows) *rows = 0;
  // The buffer holds whole rows only.
  long total = columns > 0 && max_rows > 0 ? static_cast<long>(columns) * max_rows : 0;
  // Rounding down keeps the limit a multiple of columns: a buffer of 100 values would give 99 for
  // three columns.
  if (columns > 0 && total > KEYWORD_WORK_VALUES)
    total = static_cast<long>(KEYWORD_WORK_VALUES / columns) * columns;
  const int result = Read_Keyword_Values(file, Work_Values, columns, columns,
                                         static_cast<int>(total), nullptr, 0, key, &read);
  for (int i = 0; i < read; ++i) {
    const double *row = Work_Values + static_cast<long>(i) * columns;
    if (column1) column1[i] = row[0];
    if (column2 && columns >= 2) column2[i] = row[1];
    if (column3 && columns >= 3) column3[i] = row[2];
  }
  if (rows) *rows = read;
  return result;
}

// All arguments are checked before the first write, so a refused call leaves the stream unchanged.
// A write that fails later can leave part of the block behind.
int Write_Keyword_Block(FILE *stream, const double *column1, const double *column2,
                        const double *column3, int columns, int rows, const char *word) {
  if (!word) word = "";
  const long total = static_cast<long>(columns) * rows;
  if (total <= 0) {
    // Zero rows are valid and give the control line with an empty block; zero columns are not.
    if (columns == 0 || !stream) return 0;
    return fprintf(stream, "#%s\n", word) >= 0 && fputs("\n", stream) >= 0;
  }
  if (columns < 1 || columns > 3 || rows < 1 || total > KEYWORD_WORK_VALUES) return 0;
  const double *source[3] = {column1, column2, column3};
  // Only the columns in use must be given; the others may be null.
  for (int c = 0; c < columns; ++c)
    if (!source[c]) return 0;
  for (int i = 0; i < rows; ++i)
    for (int c = 0; c < columns; ++c)
      Work_Values[static_cast<long>(i) * columns + c] = source[c][i];
  if (!stream) return 0;
  if (fprintf(stream, "#%s\n", word) < 0) return 0;
  for (int i = 0; i < rows; ++i) {
    // "%f" writes six decimals, so 0.1234567 is stored as 0.123457.
    for (int c = 0; c < columns; ++c)
      if (fprintf(stream, " %f", Work_Values[static_cast<long>(i) * columns + c]) < 0) return 0;
    if (fputs("\n", stream) < 0) return 0;
  }
  return fputs("\n", stream) >= 0;
}

int Write_Circular_Section_File(double outer_radius, double hole_radius, double outer_cover,
                                double inner_cover, int line_reinforcement, int segments) {
  FILE *file = Open_File_Dialog(1);
  if (!file) return 0;
  // A count below 1 selects 32 points per circle.
  const int count = segments < 1 ? 32 : segments;
  int ok = 1;
  // Once a write has failed, ok keeps every later one from running, and the end of the function
  // drops the file.
  for (const char *line : Comment_Block) ok = ok && fputs(line, file) >= 0;
  ok = ok && Write_Section(file, "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n",
                           outer_radius, count);
  // The bars lie inside the outline by the cover: radius 50 and cover 5 give 45. At a hole the
  // cover is added instead, so 20 and 5 give 25.
  ok = ok && Write_Section(file,
                           line_reinforcement
                               ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                               : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in "
                                 "cm)\n",
                           outer_radius - outer_cover, count);
  // Smaller or negative radii mean a solid section, without a hole and without the inner bars.
  if (hole_radius > 0.01) {
    ok = ok && Write_Section(file, "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n",
                             hole_radius, count);
    ok = ok && Write_Section(file,
                             line_reinforcement
                                 ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in "
                                   "cm)\n"
                                 : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in "
                                   "cm)\n",
                             hole_radius + inner_cover, count);
  }
  // Each path hands the stream to exactly one of the two closing calls, and it is not used
  // afterwards. Success is reported only if the commit succeeds as well.
  if (!ok) {
    Abandon_Save_Stream(file);
    return 0;
  }
  return Commit_Save_Stream(file) == 0;
}

// The returned text lies in a static buffer that the next call overwrites, so it has to be copied
// if it is needed longer.
const char *Read_Text_Line(FILE *file, int max_length) {
  static char line[TEXT_LINE_MAX + 1];
  // The blanks matter when a line reaches the limit: no terminator is set behind its last
  // character, and the trimming at the end cuts the filling away. The rest of such a line is
  // delivered by the next call.
  memset(line, ' ', TEXT_LINE_MAX);
  line[TEXT_LINE_MAX] = '\0';
  if (!file) return nullptr;
  const int n = max_length < TEXT_LINE_MAX ? max_length : TEXT_LINE_MAX;
  for (int i = 0; i < n; ++i) {
    const int c = fgetc(file);
    // The end of the file ends the line; it is no character of it.
    if (c == EOF) {
      // Null means there is nothing left to read, whereas an empty line gives an empty string.
      if (i == 0) return nullptr;
      line[i] = '\0';
      break;
    }
    if (c == '\n') {
      line[i] = '\0';
      break;
    }
    line[i] = static_cast<char>(c);
  }
  size_t len = strlen(line);
  while (len > 0 && line[len - 1] == ' ') line[--len] = '\0';
  return line;
}

void Show_Reading_Not_Possible(void) {
  PrintMessage("Lesen z.Zt. nicht möglich");
}
