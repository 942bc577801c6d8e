// The frame around a basic-component sketch: scale, window, pen set-up and
// scale label on opening; the end of the graphic and the note beside a narrow
// sketch on closing.
#include "stahl_ec3/component_sketch/component_sketch_frame.h"

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "zeklib/zekgeom.h"

double Component_Sketch_Width = 0.0;
double Component_Sketch_Height = 0.0;

// Set while a graphic opened here is not yet closed.
static int Sketch_Open = 0;

double Open_Component_Sketch(double width_1, double width_2, double height, double margin_right,
                             double margin_top, double margin_right_extra, double margin_bottom,
                             double fixed_scale, FILE *document) {
  const double o = width_1 + width_2;
  const double c = height;
  if (c < 0.001 || o < 0.001) {
    // The caller still draws and closes: its records must not reach the
    // list outside a graphic.
    Oli_Graphic_File = nullptr;
    Sketch_Open = 0;
    return fixed_scale;
  }

  const double extra_width = 2.0 * margin_right + margin_right_extra + 0.4;
  const double extra_height = margin_top + margin_bottom + 0.4;
  double v = 0.0;
  int label = 0;
  if (fixed_scale > 0.001) {
    v = 0.1 / fixed_scale;
    if (o * v + extra_width <= COMPONENT_SKETCH_AREA_WIDTH &&
        c * v + extra_height <= COMPONENT_SKETCH_AREA_HEIGHT)
      label = 1;
  }
  if (!label)
    v = Calc_Drawing_Scale(o, c, COMPONENT_SKETCH_AREA_WIDTH - extra_width,
                           COMPONENT_SKETCH_AREA_HEIGHT - extra_height, 1);

  Component_Sketch_Width = o * v + extra_width;
  Component_Sketch_Height = c * v + extra_height;

  const double w = 1.0 / v;
  const double x1 = -0.2 * w;
  const double y1 = c + (margin_top + 0.2) * w;
  const double x2 = o + (2.0 * margin_right + margin_right_extra + 0.2) * w;
  const double y2 = -(margin_bottom + 0.2) * w;
  Plot_Open_Grafic(document, x1, y1, x2, y2, v, v, 0.0, nullptr);
  Sketch_Open = 1;

  // The labels are set clear of the drawing when it is complete.
  Plot_Begin_Label_Placement();
  Plot_Sketch_Begin();
  Set_Sketch_Color(Sketch_Line_Color);

  if (label) Plot_Text_Aligned(x2, y2, PLOT_V_BOTTOM, PLOT_H_RIGHT, "M 1:%.1lf", 0.1 * w);
  return w;
}

void Close_Component_Sketch(FILE *document) {
  if (!Sketch_Open) return;
  Sketch_Open = 0;
  Plot_End_Group();
  Plot_Place_Labels();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
  // Nothing drawn after the end may land in the list text.
  Oli_Graphic_File = nullptr;
  OLI_setYPositionCM(document, 1, -0.5f);

  if (Component_Sketch_Width < 10.0 && Component_Sketch_Width > 0.1 &&
      Component_Sketch_Height > 0.1) {
    OLI_storeYPosition(document, 1);
    OLI_setYPositionCM(document, 1, static_cast<float>(-Component_Sketch_Height));
    OLI_setMarginsCM(document, 1, static_cast<float>(Component_Sketch_Width + 0.5), 0.0f);
    Set_OLI_Font_Size(3);
    Print_OLI_Text(document, "In der Skizze sind nur die wesentlichen\n");
    Print_OLI_Text(document, "Abmessungen maßstäblich angegeben.\n");
    Print_OLI_Text(document, "Die Geometrie des Anschlusses ist nur\n");
    Print_OLI_Text(document, "angedeutet.\n");
    End_OLI_Text(document);
    Set_OLI_Font_Size(4);
    OLI_restoreYPosition(document, 1);
    OLI_setMarginsCM(document, 1, -8.0f, 0.0f);
  }
}
