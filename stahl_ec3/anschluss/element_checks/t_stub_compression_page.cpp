// The input page of the stand-alone T-stub in compression and its sketch:
// the plate under its column plate, on the bed of concrete or grout.
#include "stahl_ec3/anschluss/element_checks/t_stub_compression_page.h"

#include <cmath>

#include "material/concrete_grade_input.h"
#include "material/plate_input.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_common.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/screentools.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// Screen-font beta.
const char SCREEN_BETA[] = "\xBB";
// The word the concrete grade input gets in its first unread slot.
const int CONCRETE_INPUT_FLAGS = 0xf0;

// Offsets of the page: the load row from the right block, the sketch item
// from the page's x and y.
enum {
  LOAD_SYMBOL = 200,
  LOAD_FIELD = 250, // the unit 65 px after it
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

int *Take_Cell(int editable) {
  return Take_Item_Color_Cell(editable ? UI_Palette.UI_On : UI_Palette.UI_Off);
}

// A value line of the left column.
void Left_Line(int area, int x, int y, const char *label, const char *symbol, const char *subscript,
               double *value, const char *format, Scrollable_View_Change_Function change,
               const char *unit, int *cell) {
  Add_T_Stub_Page_Value_Line(area, x, x + T_STUB_PAGE_SYMBOL, y, label, symbol, subscript, value,
                             format, change, unit, cell);
}

// "A   /A" with the subscripts c1 and c0, ending before the field column.
void Add_Area_Ratio_Symbol(int area, int x, int y, const int *cell) {
  static const char symbol[] = "A   /A";
  Pop_RFont(UI_Palette.UI_Font_Normal);
  const int width = Get_Text_Width(symbol);
  Pop_RFont(UI_Palette.UI_Font_Small);
  const int sub_width = Get_Text_Width("c0");
  Push_RFont();
  Push_RFont();
  // The last subscript stands clear of the symbol and of the field.
  const int left = x + T_STUB_PAGE_FIELD - 13 - sub_width - width;
  Add_T_Stub_Page_Symbol(area, left, left + 8, y, symbol, "c1", cell);
  Add_T_Stub_Page_Symbol(area, left + width + 4, left + width + 4, y, nullptr, "c0", cell);
}

// The description of a row, one item step below its label, in the unit
// colour; returns the room it takes.
int Description(int area, int x, int y, int item_step, const char *text, const int *cell) {
  Add_Text_to_Scrollable_View_Area(area, x, y + item_step, text, UI_Palette.UI_Font_Normal,
                                   T_Stub_Page_Unit_Colour(cell), 0);
  return item_step;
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
  const bool base = Is_T_Stub_Compression_Base_Plate(stub);

  // Upper block: the sketch on the left, the plate on the right.
  Add_Draw_Function_to_Scrollable_View_Area(area, x + SKETCH_LEFT, top, x + SKETCH_RIGHT,
                                            top + SKETCH_HEIGHT, stub,
                                            Draw_T_Stub_Compression_Page_Sketch);
  const int left_bottom = top + Element_Sketch_Height + c;

  const int right_x = x + T_STUB_PAGE_RIGHT;
  int *plate_cell = Take_Cell(editable);
  Add_T_Stub_Page_Heading(area, right_x, top, base ? "Fußplatte" : "T-Stummelflansch", plate_cell);
  int right_y = top + c;
  // The dimensions the record's check asks of the plate: a base plate has
  // its length as well.
  int flags = PLATE_THICKNESS | PLATE_WIDTH | (base ? PLATE_LENGTH : 0);
  if (!stub->Link_Setting) flags |= PLATE_MATERIAL;
  Add_Plate_Input_to_PS(&stub->Plate, area, right_x, &right_y, c, item_step, 0, editable,
                        T_Stub_Page_Text_Colour(plate_cell), flags, base ? "p" : "f");
  const int upper_bottom =
      Close_T_Stub_Page_Upper_Block(area, x, top, left_bottom, right_y, c, right_edge);

  // Parameters in the left column.
  const int params_y = upper_bottom + c;
  int *cell = Take_Cell(editable);
  Add_T_Stub_Page_Heading(area, x, params_y, "Nachweisparameter", cell);
  int ly = params_y + c;
  Left_Line(area, x, ly, "Anschlussbeiwert", SCREEN_BETA, "j", &stub->beta_j, "%6.4f",
            Default_Small_Beta_j, nullptr, cell);
  ly += c;
  Left_Line(area, x, ly, "Lastausbreitungsfaktor", nullptr, nullptr, &stub->Ratio_Given, "%6.3f",
            Clamp_Not_Negative, nullptr, cell);
  Add_Area_Ratio_Symbol(area, x, ly, cell);
  ly += Description(area, x, ly, item_step, "= 0: wird berechnet", cell) + c;
  Add_Concrete_Grade_Input_to_PS(&stub->Concrete, area, x, &ly, T_STUB_PAGE_FIELD, c,
                                 CONCRETE_INPUT_FLAGS, 0, editable);
  cell = Take_Cell(editable);
  Left_Line(area, x, ly, "zusätzliches Ausbreitungsmaß", "c", "1", &stub->c_1, "%6.1f",
            Clamp_Not_Negative, "mm", cell);
  ly += c;
  Left_Line(area, x, ly, nullptr, "c", "2", &stub->c_2, "%6.1f", Clamp_Not_Negative, "mm", cell);
  ly += Description(area, x, ly, item_step, "= 0: wird berechnet", cell) + c;
  Left_Line(area, x, ly, "Dicke des Stützenblechs", "t", "s", &stub->t_s, "%6.1f",
            Clamp_Not_Negative, "mm", cell);
  ly += Description(area, x, ly, item_step, "= Stegdicke des T-Stummels", cell) + c;
  if (base) {
    Left_Line(area, x, ly, "Breite des Stützenblechs", "b", "s", &stub->b_s, "%6.1f",
              Clamp_Not_Negative, "mm", cell);
    ly += c;
  }

  // Loads and the verdict in the right block.
  int ry = params_y;
  if (stub->Loads_Given) {
    int *loads = Take_Cell(editable);
    Add_T_Stub_Page_Heading(area, right_x, ry, "Belastung", loads);
    ry += c;
    Add_T_Stub_Page_Value_Line_At(area, right_x, right_x + LOAD_SYMBOL, right_x + LOAD_FIELD, ry,
                                  "Bemessungswert der Druckkraft", "F", "c,Ed", &stub->F_c_Ed,
                                  "%6.1f", Clamp_Absolute_Value, "kN", loads);
    ry += c;
    Add_T_Stub_Page_Utilisation_Lines(area, right_x, LOAD_SYMBOL, &ry, c, right_edge, stub->U_max,
                                      editable);
    Add_Line_to_Scrollable_View_Area(area, right_x, ry + 5, right_edge - 10, ry + 5,
                                     UI_Palette.UI_Dark_Grey);
    ry += c;
  }
  if (stub->U_max > 0.01) {
    int *notes = Take_Cell(editable);
    static const char *const lines[] = {
        "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung",
        "- einer Fußplatte mit Biegung aufgrund der Lagerpressung",
        "- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"};
    // Wrapped at blanks where the right block is narrower than a line.
    for (const char *line : lines)
      Add_Wrapped_Text_to_Scrollable_View_Area(area, right_x, right_edge - 10 - right_x, &ry, line,
                                               UI_Palette.UI_Font_Normal,
                                               T_Stub_Page_Text_Colour(notes), c);
  }
  return Close_T_Stub_Page(area, x, params_y, ly, ry, c, editable, y);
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

  const bool base = Is_T_Stub_Compression_Base_Plate(stub);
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
  // ts, wider than the column plate, reaches over the end of c1's line: it
  // stands 1 px higher, two rows clear of that line.
  Draw_Screen_Dimension_Line_Moved(xa, y_chain, xb, y_chain, "ts", 0, 0, -1);
  if (base) {
    // lp below its line, 2 px lower than a label without ascender, so that
    // the l stays off the line.
    Draw_Screen_Dimension_Line_Moved(xl, y_bed + 4, xr, y_bed + 4, "lp", 2, 0, 2);
  } else {
    Draw_Screen_Dimension_Line(xb, y_chain, xr, y_chain, "c2", 0);
  }
  pxFgc(previous);
  Element_Sketch_Height = frame_y2 - y1;
}
