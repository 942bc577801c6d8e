// The import log of the position, base_NN.EXP beside the position's other
// files: opened for the imports, counted and shown by the info dialog,
// deleted with the table.
#include "shell/buttons/export_info.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "zeklib/basepath.h"

namespace {

enum { LOG_LINE_SIZE = 200 };

char Log_Line[LOG_LINE_SIZE];

// "_NN.EXP" from the position's "_NN.INP"; "_00.EXP" before the start-up
// has set the suffixes.
void Log_Suffix(char *suffix, size_t size) {
  const char *dot = std::strrchr(Input_File_Suffix, '.');
  const int stem = dot ? static_cast<int>(dot - Input_File_Suffix) : 0;
  if (stem > 0)
    std::snprintf(suffix, size, "%.*s.EXP", stem, Input_File_Suffix);
  else
    std::snprintf(suffix, size, "_00.EXP");
}

} // namespace

FILE *Open_Export_Info_File(int delete_log, int read) {
  char suffix[FILE_SUFFIX_MAX + 8];
  Log_Suffix(suffix, sizeof suffix);
  if (delete_log) {
    char name[BASE_PATH_MAX + FILE_SUFFIX_MAX + 8];
    if (Make_Base_Path_Name(name, suffix, sizeof name)) std::remove(name);
    return nullptr;
  }
  return Fopen_Base_Path_Name(suffix, read ? "r" : "a+");
}

int Count_Export_Info_Lines(void) {
  FILE *file = Open_Export_Info_File(0, 1);
  if (!file) return 0;
  int count = 0;
  while (std::fgets(Log_Line, sizeof Log_Line, file))
    if (Log_Line[0] != '\0') count++;
  std::fclose(file);
  return count;
}

void Draw_Export_Info_Text(int area, int x, int *y, void *) {
  if (!y) return;
  FILE *file = Open_Export_Info_File(0, 1);
  if (!file) return;
  const int black = Nearest_RGB_Color(0, 0, 0);
  int line_y = *y;
  Add_Text_to_Scrollable_View_Area(
      area, x, line_y,
      "Schnittgrößenimport: Informationen zum exportierenden Bauteil:", ZEK_FONT_NORMAL, black, 0);
  line_y += 22;
  while (std::fgets(Log_Line, sizeof Log_Line, file)) {
    // Only a line end is cut off: a piece of a long line keeps all its
    // characters.
    size_t length = std::strlen(Log_Line);
    while (length > 0 && (Log_Line[length - 1] == '\n' || Log_Line[length - 1] == '\r'))
      Log_Line[--length] = '\0';
    if (Log_Line[0])
      Add_Text_to_Scrollable_View_Area(area, x, line_y, Log_Line, ZEK_FONT_NORMAL, black, 0);
    line_y += 18;
  }
  std::fclose(file);
  *y = line_y;
}

const char *Get_Force_Import_Sources_Text(void) {
  static const char sources[] = "Schnittgrößenimport aus\nKastry² (2D-Rahmen)\nBolmar² (3D-"
                                "Stabtragwerk)\nVentik (Durchlaufträger)";
  // A copy of its own, so that a caller that changes it changes no other.
  static char copy[sizeof sources];
  std::memcpy(copy, sources, sizeof sources);
  return copy;
}
