// The graphic block around the element drawings.
#include "stahl_ec3/sketch/element_drawing_frame.h"

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

// A caller passes its lower edge as y1 and its upper edge as y2, so y grows downward and the label
// at y2 lands on top. Each call needs a matching Close_Element_Drawing.
void Open_Element_Drawing(FILE *document, double x1, double y1, double x2, double y2, double s,
                          double scale) {
  Plot_Open_Grafic(document, x1, y1, x2, y2, s, s, 0.0, nullptr);
  Plot_Sketch_Begin();
  Plot_Set_Extended_Records(1);
  if (scale > 0.0) Plot_Element_Scale_Label(x1, y2, s, scale);
}

void Plot_Element_Scale_Label(double x, double y, double s, double scale) {
  // Standing above the window's top edge, where the chains' extension lines
  // end, half a millimetre clear of them (y grows downward).
  const double gap = 0.05 / s;
  Set_Sketch_Color(Sketch_Green);
  // The gap is 0.05 cm turned into model units: at 1:5, s is 0.02 and the gap 2.5, which is 0.05
  // cm on paper again.
  Plot_Text_Aligned(x, y - gap, PLOT_V_BOTTOM, PLOT_H_LEFT, "Maßstab 1:%.1lf", scale);
  Set_Sketch_Color(Sketch_Line_Color);
}

// The group has to end before the -1 record that closes the block; only then does the text
// position move.
void Close_Element_Drawing(FILE *document) {
  Plot_End_Group();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
  OLI_setYPositionCM(document, 1, -0.5f);
}

void Element_Line_Width(int width_class) {
  Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", width_class);
}

void Element_Line_Solid(void) {
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
}

// Stays in force for the lines that follow, so a caller goes back with Element_Line_Solid.
void Element_Line_Dashed(void) {
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
}

void Element_Line_Dash_Dotted(void) {
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
}

// Takes the corners without repeating the first and draws no outline; the resets let the caller's
// next lines come out unfilled in the line colour.
void Fill_Element_Polygon(int n, double *x, double *y, int slot, int fill) {
  Set_Sketch_Color(slot);
  Plot_Set_Fill_Color(fill);
  Plot_Filled_Polygon(n, x, y);
  Plot_Set_Fill_Color(0);
  Set_Sketch_Color(Sketch_Line_Color);
}
