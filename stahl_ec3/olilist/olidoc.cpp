// The output-list document of a position: its head with the contents entry
// and the version line, the writers of number cells, list items and symbol
// graphics, the position text file and the product codes of the family.
#include "stahl_ec3/olilist/olidoc.h"

#include <cmath>
#include <cstring>
#include <string>

#include "nad/nad_version.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

enum {
  POSITION_NUMBER_MAX = 6,
  POSITION_TITLE_MAX = 50,
  POSITION_LINE_MAX = 512,
  VERSION_LINE_MAX = 256,
  FAMILY_FIRST = 150,
  FAMILY_LAST = 181
};

Position_Text_Record Position_Text = {"", ""};

// Two-letter product code of an application number of the family.
static const char *Product_Code(int application) {
  if (application < FAMILY_FIRST || application > FAMILY_LAST) return "??";
  switch (application) {
  case 153:
    return "VX";
  case 154:
    return "KB";
  case 161:
    return "SV";
  case 165:
    return "PL";
  case 181:
    return "RI";
  default:
    return "ZK";
  }
}

void Get_Application_Code(char *out) {
  if (!out) return;
  const char *code = Product_Code(CurOb_Application_Number());
  out[0] = code[0];
  out[1] = code[1];
}

const char *Get_Program_Folder_Name(void) {
  static char folder[16];
  int application = CurOb_Application_Number();
  if (application < FAMILY_FIRST || application > FAMILY_LAST)
    snprintf(folder, sizeof folder, "Trelix??");
  else
    snprintf(folder, sizeof folder, "Trelix%02d", application % 100);
  return folder;
}

// A line end inside a text would end the record line it stands in.
static void Blank_Line_Ends(char *text) {
  for (; *text; ++text)
    if (*text == '\n' || *text == '\r') *text = ' ';
}

FILE *Open_OLI_Document(const char *position_number, const char *title, int no_new_page,
                        double head_height, int no_numbers) {
  FILE *stream = Fopen_Base_Path_Name(Output_List_Suffix, "w");
  if (!stream) return nullptr;

  Set_Heading_Style(0, 0, no_numbers ? 3 : 1);
  Set_Heading_Levels(6);
  Set_Bookmark_Levels(1);

  if (!no_new_page) Print_OLI_Text(stream, "#NEWPAGE\n");
  End_OLI_Text(stream);
  Reset_OLI_Para_Props();

  OLI_reserveSpaceCM(stream, static_cast<float>(head_height));

  std::string contents;
  if (position_number && *position_number) {
    contents = " POS. ";
    contents += position_number;
    if (title && *title) {
      contents += ": ";
      contents += title;
    }
  } else if (title && *title) {
    contents = " ";
    contents += title;
  }
  Blank_Line_Ends(&contents[0]);
  Zek_STDIO_FCT->fprintf_fct(stream, "#CONTENTS\n%s\n", contents.c_str());

  const char *version = Read_Version_Text(Get_Program_Folder_Name());
  if (!version) return stream;
  char line[VERSION_LINE_MAX];
  snprintf(line, sizeof line, "%s", version);
  // Characters 7 and 8 name the product mode that runs.
  if (strlen(line) >= 8) Get_Application_Code(line + 6);
  Blank_Line_Ends(line);

  OLI_storeYPosition(stream, 1);
  OLI_setMarginsCM(stream, 1, 12.0f, 0.0f);
  Zek_STDIO_FCT->fprintf_fct(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", line);
  OLI_restoreYPosition(stream, 1);
  OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
  return stream;
}

int Close_OLI_Document(FILE *stream) {
  if (!stream) return 1;
  End_OLI_Text(stream);
  return Commit_Save_Stream(stream);
}

int Print_Utilisation_Value(FILE *stream, double governing, double value) {
  if (!stream) return -1;
  int (*out)(FILE *, const char *, ...) = Zek_STDIO_FCT->fprintf_fct;
  if (governing < -1.1) return out(stream, " %7.3lf", value) < 0 ? -1 : 0;

  int failed = 0;
  if (value > 0.0001) {
    int over = value > 1.001;
    failed |= out(stream, " ") < 0;
    if (over) failed |= out(stream, "%s", Markup_Red_On()) < 0;
    if (std::fabs(governing - value) < 0.0001)
      failed |= out(stream, "╬u%7.3lf╬r", value) < 0;
    else
      failed |= out(stream, "%7.3lf", value) < 0;
    if (over) failed |= out(stream, "%s", Markup_Color_Off()) < 0;
  } else if (value > -0.0001) {
    failed |= out(stream, "   ---  ") < 0;
  } else {
    // A failed calculation (and a value that is no number).
    failed |= out(stream, "%s  Fehler%s", Markup_Red_On(), Markup_Color_Off()) < 0;
  }
  return failed ? -1 : 0;
}

int Print_List_Item(FILE *stream, int index, int per_line, const char *text) {
  if (!stream) return -1;
  if (!text || !*text) return 0;
  if (per_line <= 0) per_line = 3;
  if (index > 0) {
    if (index % per_line == 0)
      Print_OLI_Text(stream, "\n");
    else
      Print_OLI_Text(stream, ";  ");
  }
  return Print_OLI_Text(stream, "%s", text);
}

int Print_Font_Symbol_Grafic(FILE *stream, const char *symbol, double width, double height) {
  if (!stream || !symbol || !*symbol || width < 1.0 || height < 0.5) return -1;
  int (*out)(FILE *, const char *, ...) = Zek_STDIO_FCT->fprintf_fct;
  int failed = 0;
  failed |= out(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n") < 0;
  failed |= out(stream, "-1\n") < 0;
  failed |= out(stream, "0 %lf 0 %lf\n", width, height) < 0;
  failed |= out(stream, "27 0 %lf %%FONT%%\\%s.ocm\n", height, symbol) < 0;
  failed |= out(stream, "-1\n") < 0;
  return failed ? -1 : 0;
}

// Copies the open source into the new file; 1 when the source could not be
// read to its end.
static int Copy_Contents(FILE *out, void *context) {
  FILE *in = static_cast<FILE *>(context);
  int c;
  while ((c = fgetc(in)) != EOF)
    if (fputc(c, out) == EOF) break;
  return ferror(in) ? 1 : 0;
}

int Copy_File(const char *source, const char *target) {
  if (!source || !target) return 1;
  FILE *in = Open_Input_File(source, "rb");
  if (!in) return 1;
  // A copy that could not be read or written completely is no backup: the
  // target then stays as it was.
  const int failed = Save_Data_File(target, Copy_Contents, in);
  fclose(in);
  return failed;
}

// Reads one line without its line end ('\n', and a '\r' before it); keeps
// the first size-1 characters and skips the rest. 0 at the end of the file.
static int Read_Text_Line(FILE *file, char *line, size_t size) {
  size_t used = 0;
  int c = fgetc(file);
  if (c == EOF) return 0;
  while (c != EOF && c != '\n') {
    if (used + 1 < size) line[used++] = static_cast<char>(c);
    c = fgetc(file);
  }
  if (used > 0 && line[used - 1] == '\r') --used;
  line[used] = '\0';
  return 1;
}

static void Copy_Bounded(char *target, const char *source, size_t max_chars) {
  size_t n = strlen(source);
  if (n > max_chars) n = max_chars;
  memcpy(target, source, n);
  target[n] = '\0';
}

int Read_Position_Text_File(const char *path) {
  Position_Text.number[0] = '\0';
  Position_Text.title[0] = '\0';
  if (!path) return 1;
  FILE *file = Open_Input_File(path, "r");
  if (!file) return 1;

  char line[POSITION_LINE_MAX];
  if (!Read_Text_Line(file, line, sizeof line)) {
    fclose(file);
    return 1;
  }
  char second[POSITION_LINE_MAX];
  if (Read_Text_Line(file, second, sizeof second)) {
    // Three lines: a line of its own, the number, the title.
    Copy_Bounded(Position_Text.number, second, POSITION_NUMBER_MAX);
    int has_title = Read_Text_Line(file, line, sizeof line);
    if (has_title) Copy_Bounded(Position_Text.title, line, POSITION_TITLE_MAX);
    fclose(file);
    return has_title ? 0 : 1;
  }
  fclose(file);

  // One line "number:title".
  char *colon = strchr(line, ':');
  if (colon) {
    *colon = '\0';
    Copy_Bounded(Position_Text.title, colon + 1, POSITION_TITLE_MAX);
  }
  Copy_Bounded(Position_Text.number, line, POSITION_NUMBER_MAX);
  return 0;
}

int Read_Position_Text(const char *component_id) {
  if (!component_id) {
    Position_Text.number[0] = '\0';
    Position_Text.title[0] = '\0';
    return 1;
  }
  char name[4 + FILE_SUFFIX_MAX + 1];
  snprintf(name, sizeof name, "%.4s%s", component_id, Position_Text_Suffix);
  return Read_Position_Text_File(name);
}
