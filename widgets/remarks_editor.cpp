// The remarks editor and the hint re-activation panel.
#include "widgets/remarks_editor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "widgets/dialogs.h"
#include "widgets/labels.h"
#include "widgets/view_draw.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"
#include "zeklib/zektext.h"

namespace {

char *Remarks_Buffer = nullptr;
int Remarks_Capacity = REMARKS_TEXT_CAPACITY;
int Remarks_Ready = 0;
Dialog_Descriptor Remarks_Dialog;
Dialog_Page Remarks_Page;

int Reactivation_Cell = 0;
char Button_Hint[64];

void Build_Remarks_Page(int view_area, int) {
  Add_Remarks_Text_Box(view_area);
}

// x that centres a text of that measured width on the panel.
int Centred_X(int panel_width, int text_width) {
  return Round_Half_Away((panel_width - (text_width + 3)) / 2.0);
}

int Plain_Width(const char *text) {
  return Measure_Markup_Text_Width(text);
}

} // namespace

int Edit_Remarks_Text(char **text) {
  if (!text) return 0;
  if (!Remarks_Ready) {
    Init_Dialog_Descriptor(&Remarks_Dialog);
    Init_Dialog_Pages(1, &Remarks_Page);
    Remarks_Ready = 1;
  }
  char *buffer = Alloc_String_Copy_N(*text, REMARKS_TEXT_CAPACITY);
  if (!buffer) return 0;
  // A nested editor gets its own buffer; the outer one comes back after it.
  char *outer = Remarks_Buffer;
  Remarks_Buffer = buffer;
  Remarks_Capacity = REMARKS_TEXT_CAPACITY;
  std::snprintf(Remarks_Page.tab_label, sizeof Remarks_Page.tab_label, "Vorbemerkung");
  Remarks_Page.builder = Build_Remarks_Page;
  Remarks_Page.hslider = Remarks_Page.vslider = 0;
  std::snprintf(Remarks_Dialog.title, sizeof Remarks_Dialog.title, "Vorbemerkung");
  Remarks_Dialog.page_height = 220;
  Remarks_Dialog.page_width = 440;
  Remarks_Dialog.kind = 0;
  const int result = Run_Page_Dialog(&Remarks_Dialog, &Remarks_Page);
  if (result) {
    char *copy = Alloc_String_Copy_N(buffer, static_cast<int>(std::strlen(buffer)));
    if (copy) {
      std::free(*text);
      *text = copy;
    }
  }
  std::free(buffer);
  Remarks_Buffer = outer;
  return result;
}

void Add_Remarks_Text_Box(int view_area) {
  if (!Remarks_Buffer) return;
  Add_Text_Box_to_Scrollable_View_Area(view_area, 10, 10, 430, 210, Remarks_Buffer,
                                       Remarks_Capacity, Nearest_Color_Index(0, 0, 0),
                                       Nearest_Color_Index(255, 255, 255), 1, nullptr);
}

int Add_Hint_Reactivation_Panel(int view_area, Hint_Switches *switches, int panel_width) {
  Select_Widget_View_Area(view_area);
  if (!switches || Get_Widget_View_Area() < 0) return 0;
  if (Reactivation_Cell == 1)
    for (int &shown : switches->shown) shown = 1;
  int n = 0;
  for (const int shown : switches->shown)
    if (shown == 0) ++n;
  Reactivation_Cell = 0;
  Set_Widget_Font(WIDGET_FONT_NORMAL);
  const int black = Nearest_Color_Index(0, 0, 0), green = Nearest_RGB_Color(0, 95, 0);
  Set_Widget_Text_Color(black);

  char line[160];
  std::snprintf(line, sizeof line, "Von insgesamt %s möglichen Programmhinweisen %s",
                Number_Word_German(HINT_SWITCH_COUNT), n <= 1 ? "ist" : "sind");
  Add_Text_Label(Centred_X(panel_width, Plain_Width(line)), 50, line, 1);
  const char *count_word = Number_Word_German(n);
  Set_Widget_Text_Color(green);
  Add_Heading_Label(Centred_X(panel_width, Plain_Width(count_word)), 75, count_word, nullptr);
  Set_Widget_Text_Color(black);
  Add_Text_Label(Centred_X(panel_width, Plain_Width("deaktiviert.")), 100, "deaktiviert.", 1);

  std::snprintf(Button_Hint, sizeof Button_Hint, "%d %s wieder aktivieren", n,
                n < 2 ? "Hinweis" : "Hinweise");
  Add_Picture_Button_to_Scrollable_View_Area(
      view_area, Centred_X(panel_width, 212), 130, 212, 21, "but_hinweise_reaktivieren.bmp", 0,
      Nearest_RGB_Color(255, 251, 240), 18, Button_Hint, 1, &Reactivation_Cell,
      Get_Widget_Enabled_Cell(n >= 1 ? WIDGET_STATE_ACTIVE : WIDGET_STATE_INACTIVE));

  const int x0 = Centred_X(panel_width, 365) - 3;
  Set_Widget_Fill_Color(Nearest_RGB_Color(240, 240, 240));
  Fill_View_Box(x0, 202, x0 + 365, 262);
  Set_Widget_Text_Color(green);
  Draw_View_Rectangle(x0, 202, x0 + 365, 262);
  const char *heading = "Programmhinweise";
  Set_Widget_Fill_Color(Nearest_RGB_Color(255, 251, 240));
  const int heading_end =
      x0 + 8 + Measure_Label_Width(heading, WIDGET_FONT_NORMAL | WIDGET_STYLE_HEADING);
  Fill_View_Box(x0 + 5, 210, heading_end + 3, 193);
  Add_Heading_Label(x0 + 8, 205, heading, nullptr);
  Set_Widget_Text_Color(black);
  static const char *const Lines[] = {
      "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
      "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
      "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen", "führen."};
  int width = 0;
  for (int i = 0; i < 4; ++i) width = Add_Small_Label(x0 + 8, 221 + 10 * i, Lines[i], nullptr);
  return width;
}

int *Get_Hint_Reactivation_Cell(void) {
  return &Reactivation_Cell;
}

void Do_Nothing_Callback(void) {}
