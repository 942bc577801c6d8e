// The chart of all fill numbers of the list graphic: six cells of 2.5 x 2 cm
// to a row, each painted in its fill with a small square of fill colour 0
// in the middle that carries the number.
#include "stahl_ec3/olilist/fill_pattern_chart.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/oliview/oliview.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "zeklib/basepath.h"

namespace {

const double CELL_WIDTH = 2.5;
const double CELL_HEIGHT = 2.0;
const double LAST_CELL_X = 12.5; // the sixth cell of a row

const char Chart_File_Pattern[] = "Fuellmuster_XXXXXX";

// Fill record of a cell; with filling off every cell names colour 0.
void Write_Cell_Fill(int fill) {
  Plot_Write_Fill_Record(fill);
}

void Draw_Cell(double x, double y, int fill) {
  Write_Cell_Fill(fill);
  Plot_Rectangle(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
  Plot_Line(x, y, x, y + CELL_HEIGHT);
  Plot_Line(x, y + CELL_HEIGHT, x + CELL_WIDTH, y + CELL_HEIGHT);
  Plot_Line(x + CELL_WIDTH, y + CELL_HEIGHT, x + CELL_WIDTH, y);
  Plot_Line(x + CELL_WIDTH, y, x, y);
  Write_Cell_Fill(0);
  Plot_Rectangle(x + 1.0, y + 0.75, x + 1.5, y + 1.25);
  char number[16];
  snprintf(number, sizeof number, "%d", fill);
  Plot_Text_Centered(x + 1.25, y + 1.0, number);
}

} // namespace

void Plot_Fill_Pattern_Chart(FILE *document) {
  if (!document) return;
  Print_Formatted_Text(document, "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
  // The page from the top down: y runs downwards, 1 cm per unit.
  Plot_Open_Grafic(document, 0.0, 26.0, 15.0, 0.0, 1.0, 1.0, 0.0, nullptr);
  double x = 0.0, y = 0.0;
  for (int fill = 0; fill < FILL_PATTERN_COUNT; ++fill) {
    Draw_Cell(x, y, fill);
    if (x >= LAST_CELL_X) {
      x = 0.0;
      y += CELL_HEIGHT;
    } else {
      x += CELL_WIDTH;
    }
  }
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
}

int Show_Fill_Pattern_Chart(void) {
  // A file of its own with a name nobody can foresee: nothing that someone
  // placed in the folder beforehand is written through or shown.
  const char *temp = ZekGetEnv("TEMP");
  char folder[PATH_MAX];
  if (!temp || !*temp || !Map_Zek_Path(temp, folder, sizeof folder)) return -1;
  char path[PATH_MAX];
  const int n = snprintf(path, sizeof path, "%s/%s", folder, Chart_File_Pattern);
  if (n < 0 || static_cast<size_t>(n) >= sizeof path) return -1;
  const int fd = mkstemp(path);
  if (fd < 0) return -1;
  FILE *file = fdopen(fd, "w");
  if (!file) {
    close(fd);
    unlink(path);
    return -1;
  }
  Plot_Fill_Pattern_Chart(file);
  // The graphic stream must not outlive the file.
  if (Oli_Graphic_File == file) Oli_Graphic_File = nullptr;
  const int written = fflush(file) == 0 && !ferror(file);
  const int closed = fclose(file) == 0;
  int result = -1;
  if (written && closed) result = Quick_OLI_View(Get_Base_Path(), path);
  unlink(path);
  return result;
}
