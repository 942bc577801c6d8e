// Composite shapes of the drawing layer: offset lines, quadrilaterals,
// rectangles with holes, open arrows, texts aligned on a point, offset arcs,
// slots, round circles, polygons with holes and thick lines.
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

// Record 9 with the point twice, unturned, and the same text in the plot
// file at the unturned model point.
void Text_On_Point(double x, double y, int vertical, const char *text) {
  text = text ? text : "";
  const double sx = x * Plot_State.scale_x;
  const double sy = y * Plot_State.scale_y;
  Fprintf_Checked(Oli_Graphic_File, " 9 %lf %lf %lf %lf %d ", sx, sy, sx, sy,
                  Plot_Record_Alignment(vertical, PLOT_H_CENTRE));
  Plot_Write_Framed_Text(Oli_Graphic_File, text);
  Fprintf_Checked(Oli_Graphic_File, "\n");
  Plot_File_Text_Entity(x, y, Plot_File_Alignment(vertical, PLOT_H_CENTRE), 0.0, "0.", text);
}

} // namespace

void Plot_Quadrilateral(double *x, double *y) {
  Plot_Polygon(4, x, y);
}

void Plot_Text_Centered(double x, double y, const char *text) {
  Text_On_Point(x, y, PLOT_V_MIDDLE, text);
}

void Plot_Text_Top_Centered(double x, double y, const char *text) {
  Text_On_Point(x, y, PLOT_V_TOP, text);
}

void Plot_Text_Bottom_Centered(double x, double y, const char *text) {
  Text_On_Point(x, y, PLOT_V_BOTTOM, text);
}
