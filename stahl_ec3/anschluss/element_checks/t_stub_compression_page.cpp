// The input page of the stand-alone T-stub in compression and its sketch:
// the plate under its column plate, on the bed of concrete or grout.
#include "stahl_ec3/anschluss/element_checks/t_stub_compression_page.h"

#include <cmath>

#include "material/concrete_grade_input.h"
#include "material/plate_input.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/screentools.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// c_2 below: the plate is a base plate, as the record's check reckons it.
const double BASE_PLATE_LIMIT = 0.1;
// Screen-font beta.
const char SCREEN_BETA[] = "\xBB";
// The word the concrete grade input gets in its first unread slot.
const int CONCRETE_INPUT_FLAGS = 0xf0;

// Columns of the page, from its x.
enum {
  COL_SYMBOL = 190,
  COL_SUBSCRIPT = 198,
  COL_FIELD = 220,
  COL_UNIT = 285,
  COL_DIVIDER = 472,
  COL_RIGHT = 492,
  // The load row, from the right block.
  LOAD_SYMBOL = 200,
  LOAD_SUBSCRIPT = 208,
  LOAD_FIELD = 250,
  LOAD_UNIT = 315,
  // The sketch item, from the page's x and y.
  SKETCH_LEFT = 10,
  SKETCH_RIGHT = 462,
  SKETCH_HEIGHT = 160
};

// Pixel room of the sketch beyond the scaled picture: the frame margin, the
// band of the top dimension chain, the band left of the plate for its
// thickness, the bed under the plate and the band of the length below it.
enum {
  SKETCH_MARGIN = 20,
  SKETCH_TOP_BAND = 16,
  SKETCH_LEFT_BAND = 26,
  SKETCH_BED = 8,
  SKETCH_BOTTOM_BAND = 18
};

bool Is_Base_Plate(const T_Stub_Compression_Record *stub) {
  return stub->c_2 < BASE_PLATE_LIMIT;
}

// The enabling of a group of items and its colours.
struct Row_Style {
  int area;
  int x;
  int *cell;
  int label;
  int unit;
};

Row_Style Take_Row_Style(int area, int x, int editable) {
  Row_Style s;
  s.area = area;
  s.x = x;
  s.cell = Take_Item_Color_Cell(editable ? UI_Palette.UI_On : UI_Palette.UI_Off);
  s.label = editable ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
  s.unit = editable ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Dark_Grey;
  return s;
}

void Text(const Row_Style &s, int x, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(s.area, x, y, text, UI_Palette.UI_Font_Normal, s.label, 0);
}

void Heading(const Row_Style &s, int x, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(s.area, x, y, text, UI_Palette.UI_Font_Bold, s.label, 0);
}

// Symbol with its subscript (two pixels lower, small font).
void Symbol(const Row_Style &s, int x, int sub_x, int y, const char *symbol,
            const char *subscript) {
  if (symbol) Text(s, x, y, symbol);
  if (subscript)
    Add_Text_to_Scrollable_View_Area(s.area, sub_x, y + 2, subscript, UI_Palette.UI_Font_Small,
                                     s.label, 0);
}

// A number row of the left column: label, symbol, field, unit.
void Number_Row(const Row_Style &s, int y, const char *label, const char *symbol,
                const char *subscript, double *value, const char *format,
                Scrollable_View_Change_Function change, const char *unit) {
  if (label) Text(s, s.x, y, label);
  Symbol(s, s.x + COL_SYMBOL, s.x + COL_SUBSCRIPT, y, symbol, subscript);
  Add_Float_Field_to_Scrollable_View_Area(s.area, s.x + COL_FIELD, y, value, format,
                                          UI_Palette.UI_Font_Normal, s.label, s.cell);
  Set_Item_Change_Function(s.area, change);
  if (unit)
    Add_Text_to_Scrollable_View_Area(s.area, s.x + COL_UNIT, y, unit, UI_Palette.UI_Font_Normal,
                                     s.unit, 0);
}

// "A   /A" with the subscripts c1 and c0, ending before the field column.
void Add_Area_Ratio_Symbol(const Row_Style &s, int y) {
  static const char symbol[] = "A   /A";
  Pop_RFont(UI_Palette.UI_Font_Normal);
  const int width = Get_Text_Width(symbol);
  Pop_RFont(UI_Palette.UI_Font_Small);
  const int sub_width = Get_Text_Width("c0");
  Push_RFont();
  Push_RFont();
  const int left = s.x + COL_FIELD - 8 - sub_width - width;
  Symbol(s, left, left + 8, y, symbol, "c1");
  Add_Text_to_Scrollable_View_Area(s.area, left + width + 1, y + 2, "c0", UI_Palette.UI_Font_Small,
                                   s.label, 0);
}

// The description of a row, one item step below its label; returns the
// room it takes.
int Description(const Row_Style &s, int y, int item_step, const char *text) {
  Add_Text_to_Scrollable_View_Area(s.area, s.x, y + item_step, text, UI_Palette.UI_Font_Normal,
                                   s.unit, 0);
  return item_step;
}

void Grey_Line(int area, int x1, int y1, int x2, int y2) {
  Add_Line_to_Scrollable_View_Area(area, x1, y1, x2, y2, UI_Palette.UI_Dark_Grey);
}

} // namespace

void Default_Small_Beta_j(int, double *number) {
  if (number && *number < 0.01) *number = 2.0 / 3.0;
}

void Prepare_T_Stub_Compression_For_Input(T_Stub_Compression_Record *stub) {
  if (stub) stub->F_c_Ed *= 0.001;
}

void Accept_T_Stub_Compression_Input(T_Stub_Compression_Record *stub) {
  if (stub) stub->F_c_Ed *= 1000.0;
}

int Add_T_Stub_Compression_Input_to_PS(T_Stub_Compression_Record *stub, int area, int x, int *y,
                                       int line_step, int item_step, int right_edge, int editable) {
  if (!stub || !y) return y ? *y : 0;
  const int c = line_step;
  const int top = *y;
  const bool base = Is_Base_Plate(stub);

  // Upper block: the sketch on the left, the plate on the right.
  Add_Draw_Function_to_Scrollable_View_Area(area, x + SKETCH_LEFT, top, x + SKETCH_RIGHT,
                                            top + SKETCH_HEIGHT, stub,
                                            Draw_T_Stub_Compression_Page_Sketch);
  const int left_bottom = top + Element_Sketch_Height + c;

  const int right_x = x + COL_RIGHT;
  Row_Style plate_rows = Take_Row_Style(area, right_x, editable);
  Heading(plate_rows, right_x, top, base ? "Fußplatte" : "T-Stummelflansch");
  int right_y = top + c;
  // The dimensions the record's check asks of the plate: a base plate has
  // its length as well.
  int flags = PLATE_THICKNESS | PLATE_WIDTH | (base ? PLATE_LENGTH : 0);
  if (!stub->Link_Setting) flags |= PLATE_MATERIAL;
  Add_Plate_Input_to_PS(&stub->Plate, area, right_x, &right_y, c, item_step, 0, editable,
                        plate_rows.label, flags, base ? "p" : "f");

  const int upper_bottom = left_bottom > right_y ? left_bottom : right_y;
  Grey_Line(area, x + COL_DIVIDER, top - c, x + COL_DIVIDER, upper_bottom - c);
  Grey_Line(area, x, upper_bottom, right_edge - 10, upper_bottom);

  // Parameters in the left column.
  const int params_y = upper_bottom + c;
  Row_Style rows = Take_Row_Style(area, x, editable);
  Heading(rows, x, params_y, "Nachweisparameter");
  int ly = params_y + c;
  Number_Row(rows, ly, "Anschlussbeiwert", SCREEN_BETA, "j", &stub->beta_j, "%6.4f",
             Default_Small_Beta_j, nullptr);
  ly += c;
  Number_Row(rows, ly, "Lastausbreitungsfaktor", nullptr, nullptr, &stub->Ratio_Given, "%6.3f",
             Clamp_Not_Negative, nullptr);
  Add_Area_Ratio_Symbol(rows, ly);
  ly += Description(rows, ly, item_step, "= 0: wird berechnet") + c;
  Add_Concrete_Grade_Input_to_PS(&stub->Concrete, area, x, &ly, COL_FIELD, c, CONCRETE_INPUT_FLAGS,
                                 0, editable);
  Row_Style spread = Take_Row_Style(area, x, editable);
  Number_Row(spread, ly, "zusätzliches Ausbreitungsmaß", "c", "1", &stub->c_1, "%6.1f",
             Clamp_Not_Negative, "mm");
  ly += c;
  Number_Row(spread, ly, nullptr, "c", "2", &stub->c_2, "%6.1f", Clamp_Not_Negative, "mm");
  ly += Description(spread, ly, item_step, "= 0: wird berechnet") + c;
  Number_Row(spread, ly, "Dicke des Stützenblechs", "t", "s", &stub->t_s, "%6.1f",
             Clamp_Not_Negative, "mm");
  ly += Description(spread, ly, item_step, "= Stegdicke des T-Stummels") + c;
  if (base) {
    Number_Row(spread, ly, "Breite des Stützenblechs", "b", "s", &stub->b_s, "%6.1f",
               Clamp_Not_Negative, "mm");
    ly += c;
  }

  // Loads and the verdict in the right block.
  int ry = params_y;
  if (stub->Loads_Given) {
    Row_Style loads = Take_Row_Style(area, right_x, editable);
    Heading(loads, right_x, ry, "Belastung");
    ry += c;
    Text(loads, right_x, ry, "Bemessungswert der Druckkraft");
    Symbol(loads, right_x + LOAD_SYMBOL, right_x + LOAD_SUBSCRIPT, ry, "F", "c,Ed");
    Add_Float_Field_to_Scrollable_View_Area(area, right_x + LOAD_FIELD, ry, &stub->F_c_Ed, "%6.1f",
                                            UI_Palette.UI_Font_Normal, loads.label, loads.cell);
    Set_Item_Change_Function(area, Clamp_Absolute_Value);
    Add_Text_to_Scrollable_View_Area(area, right_x + LOAD_UNIT, ry, "kN", UI_Palette.UI_Font_Normal,
                                     loads.unit, 0);
    ry += c;
    if (editable) {
      // The separator in the gap between the force row and this one.
      Grey_Line(area, right_x, ry - 2 * c / 3, right_edge - 10, ry - 2 * c / 3);
      Add_Element_Utilisation_Row(area, right_x, right_x + LOAD_SYMBOL, right_x + LOAD_SYMBOL + 10,
                                  right_x + LOAD_FIELD, ry, stub->U_max);
      ry += c;
    }
    Grey_Line(area, right_x, ry + 5, right_edge - 10, ry + 5);
    ry += c;
  }
  if (stub->U_max > 0.01) {
    Row_Style notes = Take_Row_Style(area, right_x, editable);
    static const char *const lines[] = {
        "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung",
        "- einer Fußplatte mit Biegung aufgrund der Lagerpressung",
        "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"};
    // Wrapped at blanks where the right block is narrower than a line.
    for (const char *line : lines)
      Add_Wrapped_Text_to_Scrollable_View_Area(area, right_x, right_edge - 10 - right_x, &ry, line,
                                               UI_Palette.UI_Font_Normal, notes.label, c);
  }

  const int final_y = ly > ry ? ly : ry;
  Grey_Line(area, x + COL_DIVIDER, params_y, x + COL_DIVIDER, final_y - c);
  Take_Item_Color_Cell(editable ? UI_Palette.UI_On : UI_Palette.UI_Off);
  *y = final_y;
  return final_y;
}

void Draw_T_Stub_Compression_Page_Sketch(int x1, int y1, int x2, int y2, void *record) {
  Element_Sketch_Height = 0;
  T_Stub_Compression_Record *stub = static_cast<T_Stub_Compression_Record *>(record);
  if (!stub) return;
  // The check reckons in N; the page value comes back unchanged, without
  // the rounding of a conversion there and back.
  const double page_force = stub->F_c_Ed;
  stub->F_c_Ed = page_force * 1000.0;
  const int error = Check_T_Stub_Compression(stub, nullptr, 0, 0);
  stub->F_c_Ed = page_force;
  if (error) {
    Draw_Element_Sketch_Error_Notice(x1, y1);
    return;
  }

  const bool base = Is_Base_Plate(stub);
  const double t = stub->Plate.t, c1 = stub->c_1, ts = stub->t_s;
  // A base plate shorter than c1 + t_s has no free part.
  const double width = base ? std::fmax(stub->Plate.l, c1 + ts) : c1 + stub->c_2 + ts;
  const double column = 1.2 * t, height = column + t;
  const int bottom_band = base ? SKETCH_BOTTOM_BAND : 0;
  const double room_x = (x2 - x1) - SKETCH_MARGIN - SKETCH_LEFT_BAND;
  const double room_y = (y2 - y1) - SKETCH_MARGIN - SKETCH_TOP_BAND - SKETCH_BED - bottom_band;
  if (width <= 0.0 || height <= 0.0 || room_x <= 0.0 || room_y <= 0.0) return;
  const double scale = std::fmin(room_x / width, room_y / height);

  const int frame_x2 = x1 + SKETCH_MARGIN + SKETCH_LEFT_BAND + Round_To_Int(width * scale);
  const int frame_y2 = y1 + SKETCH_MARGIN + SKETCH_TOP_BAND + Round_To_Int(height * scale) +
                       SKETCH_BED + bottom_band;
  int previous = 0;
  pxQFgc(&previous);
  // The frame, shrunk to the drawn extent.
  pxFgc(UI_Palette.UI_Env_Color);
  pxRect(x1, y1, frame_x2, frame_y2);
  Draw_Screen_Rectangle(x1, y1, frame_x2, frame_y2, -1, 1, UI_Palette.UI_Black);

  // Pixel places: the plate from xl to xr, the column plate from xa to xb;
  // the chain line, column top, plate top and bottom, bed bottom.
  const int xl = x1 + SKETCH_MARGIN / 2 + SKETCH_LEFT_BAND;
  const int xr = xl + Round_To_Int(width * scale);
  const int xa = xl + Round_To_Int(c1 * scale);
  const int xb = xl + Round_To_Int((c1 + ts) * scale);
  const int y_chain = y1 + SKETCH_MARGIN / 2 + SKETCH_TOP_BAND - 4;
  const int y_top = y1 + SKETCH_MARGIN / 2 + SKETCH_TOP_BAND;
  const int y_plate = y_top + Round_To_Int(column * scale);
  const int y_under = y_top + Round_To_Int(height * scale);
  const int y_bed = y_under + SKETCH_BED;

  // The bed, wider than the plate, with the spread zone under the plate.
  Draw_Screen_Rectangle(xl - 8, y_under, xr + 8, y_bed, UI_Palette.UI_Grey, 1, UI_Palette.UI_Black);
  Fill_Screen_Rectangle(xl, y_under + 1, xr, y_bed - 3, UI_Palette.UI_Pink);
  // Column plate, its two fillet welds and the plate.
  Draw_Screen_Rectangle(xa, y_top, xb, y_plate, UI_Palette.UI_Pale_Blue, 1, UI_Palette.UI_Black);
  const int leg = Round_To_Int(t / 4.0 * scale);
  Draw_Screen_Weld_Triangle(xa, y_plate, leg, 1, UI_Palette.UI_Blue);
  Draw_Screen_Weld_Triangle(xb, y_plate, leg, 0, UI_Palette.UI_Blue);
  Draw_Screen_Rectangle(xl, y_plate, xr, y_under, UI_Palette.UI_Light_Blue, 1, UI_Palette.UI_Black);

  // Dimensions: the plate thickness on the left, the chain above.
  Draw_Screen_Dimension_Line(xl - 18, y_plate, xl - 18, y_under, base ? "tp" : "tf", 1);
  Draw_Screen_Dimension_Line(xl, y_chain, xa, y_chain, "c1", 0);
  Draw_Screen_Dimension_Line(xa, y_chain, xb, y_chain, "ts", 0);
  if (base)
    Draw_Screen_Dimension_Line(xl, y_bed + 4, xr, y_bed + 4, "lp", 2);
  else
    Draw_Screen_Dimension_Line(xb, y_chain, xr, y_chain, "c2", 0);
  pxFgc(previous);
  Element_Sketch_Height = frame_y2 - y1;
}
