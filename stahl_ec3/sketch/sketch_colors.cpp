/*
 * Holds the colour table and role numbers as plain globals, and turns a slot into the plotter's
 * current colour. Init_Sketch_Colors has to run first, because until then the roles are all 0 and
 * so name the same slot. The drawing functions pass a role or slot to Set_Sketch_Color, which
 * checks it with Is_Sketch_Color_Set and sends the components on. Colour and line width are
 * plotter state, so each primitive sets them just before it draws, inside its own group.
 */
#include "stahl_ec3/sketch/sketch_colors.h"

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "widgets/uipalette.h"

// All black and every role 0 until the first reset.
Sketch_Color Sketch_Color_Table[SKETCH_COLOR_SLOTS];

int Sketch_Line_Color;
int Sketch_White;
int Sketch_Grey;
int Sketch_Light_Red;
int Sketch_Red;
int Sketch_Light_Blue;
int Sketch_Blue;
int Sketch_Green;
int Sketch_Brown;
int Sketch_Olive;
int Sketch_Light_Grey;
int Sketch_Slate;
int Sketch_Pale_Grey;
int Sketch_Fill_Section;
int Sketch_Fill_Marked;
int Sketch_Fill_Weld;
int Sketch_Fill_Washer;
int Sketch_Pair_Color_First;
int Sketch_Pair_Color_Second;

namespace {

// The position is the slot number, so inserting an entry shifts the roles set below. Slots 21 to
// 28 start unset.
const Sketch_Color Default_Colors[SKETCH_COLOR_SLOTS] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
    {171, 12, 36},   {-1, -1, -1},    {-1, -1, -1},    {-1, -1, -1},    {-1, -1, -1},
    {-1, -1, -1},    {-1, -1, -1},    {-1, -1, -1},    {-1, -1, -1},    {0, 0, 0},
};

} // namespace

void Init_Sketch_Colors(void) {
  for (int i = 0; i < SKETCH_COLOR_SLOTS; ++i) Sketch_Color_Table[i] = Default_Colors[i];
  Sketch_Line_Color = 0;
  Sketch_White = 1;
  Sketch_Grey = 2;
  Sketch_Light_Red = 3;
  Sketch_Red = 4;
  Sketch_Light_Blue = 5;
  Sketch_Blue = 6;
  Sketch_Green = 10;
  Sketch_Brown = 13;
  Sketch_Olive = 14;
  Sketch_Light_Grey = 15;
  Sketch_Slate = 16;
  Sketch_Pale_Grey = 17;
  // These four are fill indices, not slots: 34, 43 and 59 lie beyond the last slot, 29.
  Sketch_Fill_Section = 34;
  Sketch_Fill_Marked = 26;
  Sketch_Fill_Weld = 43;
  Sketch_Fill_Washer = 59;
  Sketch_Pair_Color_First = 1;
  Sketch_Pair_Color_Second = 0;
}

int Is_Sketch_Color_Set(int slot) {
  if (slot < 0 || slot >= SKETCH_COLOR_SLOTS) return 0;
  const Sketch_Color &c = Sketch_Color_Table[slot];
  return c.r >= 0 && c.g >= 0 && c.b >= 0;
}

int Get_Sketch_Color_RGB(int slot, int *r, int *g, int *b) {
  const bool set = Is_Sketch_Color_Set(slot) != 0;
  // The table is read only after the check, so a slot outside the range is never used as an index.
  const Sketch_Color c = set ? Sketch_Color_Table[slot] : Sketch_Color{0, 0, 0};
  // A caller may pass null for a component it does not need.
  if (r) *r = c.r;
  if (g) *g = c.g;
  if (b) *b = c.b;
  return set ? 0 : 1;
}

int Set_Sketch_Color_Role_Pair(int a, int b) {
  Sketch_Pair_Color_First = a;
  Sketch_Pair_Color_Second = b;
  return b;
}

int Set_Palette_Environment_Color(int index) {
  UI_Palette.UI_Env_Color = index;
  return index;
}

// For a refused slot the previous colour stays current, so whatever is drawn next takes that
// colour.
void Set_Sketch_Color(int slot) {
  if (!Is_Sketch_Color_Set(slot)) return;
  const Sketch_Color &c = Sketch_Color_Table[slot];
  Plot_Set_RGB_Color(c.r, c.g, c.b);
}

void Plot_Sketch_Line(double x1, double y1, double x2, double y2, int slot, int width_class) {
  // Tested before the group opens, so a refused line leaves no empty group behind.
  if (slot < 0 || width_class < 0) return;
  Plot_Begin_Group();
  Set_Sketch_Color(slot);
  Plot_Set_Line_Width_Class(width_class);
  Plot_Line(x1, y1, x2, y2);
  Plot_End_Group();
}

void Plot_Sketch_Circle(double x, double y, double radius, int fill_slot, int fill_index,
                        int width_class, int outline_slot) {
  Plot_Begin_Group();
  // The plot calls take a diameter.
  const double d = 2.0 * radius;
  if (fill_slot >= 0) {
    Set_Sketch_Color(fill_slot);
    Plot_Set_Fill_Color(fill_index);
    Plot_Filled_Circle(x, y, d);
  }
  // With a negative width class outline_slot is ignored too: after a fill in slot 4 the outline is
  // drawn in slot 4's colour.
  if (width_class >= 0) {
    Plot_Set_Line_Width_Class(width_class);
    Set_Sketch_Color(outline_slot);
  }
  // The outline is drawn in whatever width and colour are current.
  Plot_Arc(x, y, d, 0.0, 360.0);
  Plot_End_Group();
}

void Plot_Sketch_Begin(void) {
  Plot_Set_Extended_Records(1);
  // The group is still open on return, so the sketch's records that follow fall inside it.
  Plot_Begin_Group();
  Fprintf_Checked(Oli_Graphic_File, " 8 %d\n", 6);
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", 9);
  Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", 1);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
  Plot_Set_Dimension_Style(DIMENSION_DOTS);
}
