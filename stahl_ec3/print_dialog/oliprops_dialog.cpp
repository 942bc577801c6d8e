// The print-control dialog "Ausdrucksteuerung": a prop sheet with a view
// area whose items edit the output properties in place, and the button that
// opens the remarks editor.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "stahl_ec3/print_dialog/oliprops_dialog.h"
#include "widgets/usercomment.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zekalloc.h"

namespace {

// The size is in pixels and both edges count, so a sheet with its left edge at 100 ends at 468.
enum { SHEET_WIDTH = 369, SHEET_HEIGHT = 584 };
// Sheet return codes: an event of the view area, OK and break.
enum { CODE_AREA = 1, CODE_OK = 8, CODE_BREAK = 9 };
// The page's choice for the detailed combination.
enum { DETAIL_NONE = 0, DETAIL_GOVERNING = 1, DETAIL_NUMBERED = 2 };

// Top left corner of the sheet where the user last left it.
int Sheet_Placed = 0;
// This pair is clamped to the screen frames on opening and moved by the sheet's displacement on
// closing.
int Sheet_X = 0;
int Sheet_Y = 0;

// Items of the page are given the addresses of this and the next two variables, so they live
// outside the functions that draw the page. A non-zero value asks for the remarks editor.
int Remarks_Button = 0;
int Detail_Choice = DETAIL_GOVERNING;
double Detail_Number = 1.0;

// -n selects combination n, 1 the governing one, 0 none.
void Detail_To_Choice(const Output_Properties *props) {
  // Zero marks "no number given" and becomes 1 at the end, so the number field starts with a
  // usable value. For example, -7 gives DETAIL_NUMBERED with 7.0, while 1 gives DETAIL_GOVERNING
  // with 1.0.
  Detail_Number = 0.0;
  if (props->detailed_combination < 0) {
    Detail_Choice = DETAIL_NUMBERED;
    Detail_Number = -static_cast<double>(props->detailed_combination);
  } else {
    Detail_Choice = props->detailed_combination > 0 ? DETAIL_GOVERNING : DETAIL_NONE;
  }
  if (Detail_Number < 0.1) Detail_Number = 1.0;
}

// Inverse of Detail_To_Choice. The 0.1 lifts a value just below a whole number before rounding
// down: 2.95 is stored as -3, but 2.5 as -2.
void Choice_To_Detail(Output_Properties *props) {
  if (Detail_Choice == DETAIL_NUMBERED)
    props->detailed_combination = -static_cast<int>(std::floor(Detail_Number + 0.1));
  else
    props->detailed_combination = Detail_Choice == DETAIL_GOVERNING ? 1 : 0;
}

// The change functions correct the entered value in place and ignore a null pointer.
void Scale_Changed(int, double *value) {
  if (value && *value < 0.0) *value = 0.0;
}
// A number below 1 could be stored as 0, which means no detailed combination at all.
void Detail_Number_Changed(int, double *value) {
  if (value && *value < 1.0) *value = 1.0;
}
void Tolerance_Changed(int, double *value) {
  Clamp_Tolerance_Percent(value);
}

// A last line without a line end is not counted: "a\nb" gives 1. Null and empty text give 0.
int Count_Line_Ends(const char *text) {
  int count = 0;
  for (const char *p = text; p && *p; ++p)
    if (*p == '\n') ++count;
  return count;
}

// y1 is the top of the band and the text sits 15 below it: a heading at 196 fills 196 to 216 with
// its text at 211.
void Heading(int area, int y1, const char *text) {
  Add_Box_to_Scrollable_View_Area(area, 10, y1, 340, y1 + 20, Nearest_RGB_Color(203, 248, 235));
  Add_Text_to_Scrollable_View_Area(area, 35, y1 + 15, text, ZEK_FONT_NORMAL | ZEK_STYLE_BOLD,
                                   Nearest_RGB_Color(0, 0, 0), 0);
}

void Text(int area, int x, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(area, x, y, text, ZEK_FONT_NORMAL, Nearest_RGB_Color(0, 0, 0),
                                   0);
}

void Check(int area, int x, int y, const char *label, int *variable) {
  Add_Check_Box_to_Scrollable_View_Area(area, x, y, label, ZEK_FONT_NORMAL,
                                        Nearest_RGB_Color(0, 0, 0), variable, nullptr);
}

// Radio buttons that share a variable form one group, and value is what the variable holds when
// this one is chosen.
void Radio(int area, int x, int y, const char *label, int value, int *variable) {
  Add_Radio_Button_to_Scrollable_View_Area(area, x, y, label, ZEK_FONT_NORMAL,
                                           Nearest_RGB_Color(0, 0, 0), value, variable, nullptr);
}

void Number(int area, int x, int y, double *value, const char *format,
            Scrollable_View_Change_Function changed) {
  Add_Float_Field_to_Scrollable_View_Area(area, x, y, value, format, ZEK_FONT_NORMAL,
                                          Nearest_RGB_Color(0, 0, 0), nullptr);
  // The call names the area but no item, so it has to follow directly after the field it is meant
  // for.
  Set_Item_Change_Function(area, changed);
}

// The applications without the tabular extents, whose page ends with the
// no-section-numbers switch below the extents.
int Is_Short_Result_Page(int application) {
  return application == 150 || application == 152 || application == 162;
}

} // namespace

// The page is rebuilt from nothing on every call, because the values themselves decide which items
// exist and where the later ones stand.
void Draw_Output_Properties_Page(Output_Properties *props, int area) {
  if (!props || !Get_Scrollable_View_Area(area)) return;
  const int application = CurOb_Application_Number();
  Clear_Scrollable_View_Area(area);

  Heading(area, 5, "Eingabeprotokoll");
  Add_Box_to_Scrollable_View_Area(area, 30, 33, 50, 52, Nearest_RGB_Color(203, 248, 235));
  Add_Act_Button(area, 55, 47, &Remarks_Button, "Vorbemerkungen", 0);
  char lines[32];
  // The longest int takes 11 characters, which makes 21 bytes with the words and the terminator,
  // so 32 are enough.
  std::snprintf(lines, sizeof lines, "(%d Zeilen)", Count_Line_Ends(props->remarks));
  Text(area, 175, 47, lines);

  Check(area, 55, 69, "Grafik", &props->graphics);
  // The scale is offered only while graphics are on; a change of the check box shows with the next
  // drawing.
  if (props->graphics) {
    Text(area, 95, 69, "im Maßstab  1 :");
    Number(area, 195, 69, &props->scale, "%5.1f", Scale_Changed);
  }
  Check(area, 55, 91, "Eingabeparameter", &props->input_parameters);
  if (application == 152)
    Check(area, 55, 113, "Bemessungskräfte", &props->design_values);
  else
    Check(area, 55, 113, "Materialsicherheitsbeiwerte", &props->safety_factors);
  Check(area, 55, 135, "zusätzliche Informationen", &props->additional_information);
  Check(area, 55, 157, "Parameter des nationalen Anhangs", &props->nad_parameters);
  Check(area, 55, 179, "Vorschriften", &props->standards);

  Heading(area, 196, "Ergebnisse");
  // The values do not follow the order on the page: from top to bottom they are 2, 1, 0, 3 and 4.
  Radio(area, 55, 238, "ausführlich", 2, &props->result_extent);
  Radio(area, 55, 256, "standard", 1, &props->result_extent);
  Radio(area, 55, 274, "minimal", 0, &props->result_extent);

  if (Is_Short_Result_Page(application)) {
    Check(area, 55, 274 + 23 + 22, "Abschnittsnummerierung unterdrücken",
          &props->no_section_numbers);
    Finish_Scrollable_View_Area(area);
    return;
  }

  // g is the y of the last row drawn in this group: 292, or 346 when the tabular extent opens its
  // three sub-choices. The next radio button then stands at 310 or 364.
  int g = 292;
  Radio(area, 55, 292, "tabellarisch", 3, &props->result_extent);
  if (props->result_extent == 3) {
    Radio(area, 75, 310, "maßgebende Lastkombination detailliert", DETAIL_GOVERNING,
          &Detail_Choice);
    Radio(area, 75, 328, "Lastkombination detailliert: Nr.", DETAIL_NUMBERED, &Detail_Choice);
    if (Detail_Choice == DETAIL_NUMBERED)
      Number(area, 265, 328, &Detail_Number, "%4.0f", Detail_Number_Changed);
    Radio(area, 75, 346, "keine detaillierte Ausgabe", DETAIL_NONE, &Detail_Choice);
    g = 346;
  }
  Radio(area, 55, g + 18, "maßgebende Lastkombination", 4, &props->result_extent);

  // The remaining rows hang 22 apart below e. With g = 292 the intermediate results stand at 337,
  // or at 359 when the additional check box takes the row at 337.
  int e = g + 23;
  if (application == 153 || application == 154 || application == 161) {
    Check(area, 55, g + 45, "Bemessungsgrößen", &props->design_values);
    e = g + 45;
  }
  Check(area, 55, e + 22, "Zwischenergebnisse", &props->intermediate_results);
  Check(area, 55, e + 44, "Erläuterungsskizzen", &props->explanatory_sketches);
  Check(area, 55, e + 66, "Abschnittsnummerierung unterdrücken", &props->no_section_numbers);
  Text(area, 35, e + 93, "Toleranz im Endergebnis");
  Number(area, 190, e + 93, &props->tolerance, "%4.1f", Tolerance_Changed);
  Text(area, 235, e + 93, "%");
  Finish_Scrollable_View_Area(area);
}

int Edit_Vorbemerkungen(Output_Properties *props) {
  if (!props) return 0;
  int result = 0;
  if (Remarks_Button) {
    // The choice is put into the record before the editor runs and read back afterwards. This also
    // resets an unused number: with the governing combination chosen, Detail_Number returns to 1.
    Choice_To_Detail(props);
    char *text = nullptr;
    if (props->remarks && props->remarks[0]) {
      text = Zek_Strdup(__FILE__, __LINE__, "remarks", props->remarks);
      if (!text) Abort_Out_Of_Memory();
    }
    // The old remarks may be released only now, since the editor's text was copied from them.
    if (props->remarks) Zek_Free(__FILE__, __LINE__, "remarks", props->remarks);
    props->remarks = nullptr;
    char *edited = Edit_User_Comment(text, "Vorbemerkungen");
    // Text of up to four characters counts as no remarks and leaves the pointer null; five
    // characters are kept.
    if (edited && std::strlen(edited) > 4) {
      props->remarks = Zek_Strdup(__FILE__, __LINE__, "remarks", edited);
      if (!props->remarks) Abort_Out_Of_Memory();
    }
    if (edited) Zek_Free(__FILE__, __LINE__, "remarks", edited);
    Detail_To_Choice(props);
    // Without this reset the next pass of the dialog loop would open the editor again.
    Remarks_Button = 0;
    result = 1;
  }
  // This runs on every call, also when the button was not pressed.
  Rewrap_Vorbemerkungen(&props->remarks);
  return result;
}

void Edit_Output_Properties(Output_Properties *props) {
  if (!props) return;
  // Only the first opening centres the sheet: a screen width of 1920 gives a left edge of 775.
  if (!Sheet_Placed) {
    Sheet_X = (NPIXEL_X - SHEET_WIDTH) / 2;
    Sheet_Y = (NPIXEL_Y - SHEET_HEIGHT) / 2;
    Sheet_Placed = 1;
  }
  int left = Sheet_X, top = Sheet_Y;
  int right = left + SHEET_WIDTH - 1, bottom = top + SHEET_HEIGHT - 1;
  // The frame check may change the corners, so everything below is placed from the values it hands
  // back.
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  Sheet_X = left;
  Sheet_Y = top;
  // At this point the record is still unchanged, so the early return has nothing to restore.
  if (Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Ausdrucksteuerung", 10, ZEK_SHEET_MODAL) <=
      0)
    return;
  const int break_button = Add_Single_Button_to_PS(left + 14, bottom - 29, ZEK_BUTTON_PUSH,
                                                   CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 10, bottom - 29, "tlxg_ausdruck");
  Add_Single_Button_to_PS(right - 40, bottom - 29, ZEK_BUTTON_PUSH, CODE_OK, 0, SYMBOLIC_OK_RASTER,
                          0);
  const int x1 = left + 10, y1 = top + 42, x2 = right - 30, y2 = bottom - 45;
  // The escape area covers the same rectangle as the view area, so that CODE_AREA stands for
  // events meant for the page.
  Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, CODE_AREA);
  Set_Escape_Area_to_MouseMoveEvent(1);
  const int area = Create_Scrollable_View_Area(x1, y1, x2, y2, 0, 0);
  Move_Mouse_Cursor_to_Button_of_PS(break_button, 16, 10);
  Activate_Prop_Sheet();

  // Both must be set before the first drawing, which binds the page to them.
  Remarks_Button = 0;
  Detail_To_Choice(props);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  // A pass draws, runs the editor if it was asked for, and then waits for an event. A remarks
  // request raised while an event is handled is therefore served at the start of the next pass.
  for (;;) {
    Draw_Output_Properties_Page(props, area);
    if (Edit_Vorbemerkungen(props)) Draw_Output_Properties_Page(props, area);
    const int code = Edit_Prop_Sheet();
    if (code == CODE_AREA) Handle_Scrollable_View_Area_Event(area);
    if (code == CODE_OK || code == CODE_BREAK) break;
    // Without a sheet nothing can end the loop any more.
    if (code == ZEK_EDIT_NO_SHEET) break;
  }
  Sheet_X += dx;
  Sheet_Y += dy;
  Remove_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  // Unlike the other properties, the detailed combination is edited through the page variables, so
  // it has to be carried into the record here, after OK and break alike.
  Choice_To_Detail(props);
}
