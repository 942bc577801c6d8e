// The sheets of the national-annex sets: the selection sheet
// "Nationale Anwendungsdokumente" with the start of the annex editor, and
// the warning for a set that cannot be found.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "nad/nad_catalogue.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zekmode.h"
#include "zeklib/zektext.h"

// Runs two modal sheets, one to choose the active annex set and one to warn that a set was
// replaced. In the selection sheet the view areas store a click in Clicked_Row or Editor_Pressed,
// and the event loop turns it into a new Active_NAD_Name or a run of the editor. The name changes
// with the click, so leaving without OK puts back the copy taken at the start; Activate_NAD then
// runs on each way out. The warning sheet changes no set, and its result tells the caller whether
// the user wants to choose another.
enum {
  SELECT_WIDTH = 290,
  SELECT_HEIGHT = 289,
  WARN_WIDTH = 260,
  WARN_HEIGHT = 224,
  CODE_LIST = 1,
  CODE_OK = 2,
  CODE_BREAK = 3,
  CODE_HEAD = 4,
  ROW_TEXT_MAX = 51,
  ROW_TEXT_WIDTH = 180
};

static const char BUTTONS_BMP[] = "NAD\\Buttons.bmp";

// Remembered centres of the two sheets; -1 until the first use takes the
// screen centre.
static int Select_X = -1, Select_Y = -1;
static int Warn_X = -1, Warn_Y = -1;

// The sheet's state while it runs.
static int Clicked_Row = -1;
static int Editor_Pressed = 0;
static int Decoration_Enabled = 0;

// One negative coordinate is enough to reset both, so the first use and a centre left of or above
// the screen start in the middle: on 1920 by 1080 pixels at 960, 540.
static void Take_Screen_Centre(int *x, int *y) {
  if (*x < 0 || *y < 0) {
    *x = NPIXEL_X / 2;
    *y = NPIXEL_Y / 2;
  }
}

// A row's flag: the code travels in the item's user data.
static void Draw_Row_Flag(int x1, int y1, int, int, void *user_data) {
  Draw_NAD_Code_Flag(static_cast<int>(reinterpret_cast<intptr_t>(user_data)), x1, y1);
}

// The row text: names wider than the row lose characters from the end,
// marked by "...".
static void Shorten_Row_Name(const char *name, char *text) {
  std::snprintf(text, ROW_TEXT_MAX + 1, "%s", name);
  int n = static_cast<int>(std::strlen(text));
  if (Get_Text_Width(text) <= ROW_TEXT_WIDTH) return;
  // Leaves room for the dots: 48 + 3 = 51 characters fill the buffer. The loop lowers n first, so
  // a 60-character name is tried with 47 characters, then 46; at n = 0 just "..." is left.
  if (n > ROW_TEXT_MAX - 3) n = ROW_TEXT_MAX - 3;
  while (n > 0) {
    n--;
    std::snprintf(text, ROW_TEXT_MAX + 1, "%.*s...", n, name);
    if (Get_Text_Width(text) <= ROW_TEXT_WIDTH) return;
  }
}

// Applies a pending click first and then draws the whole list anew, so that the mark moves to the
// new active name.
static void Build_NAD_Rows(int area) {
  if (Clicked_Row >= 0 && Clicked_Row < NAD_List.count && NAD_List.entry[Clicked_Row].name) {
    Free_If_Set(Active_NAD_Name);
    const char *name = NAD_List.entry[Clicked_Row].name;
    Active_NAD_Name = Alloc_String_Copy_N(name, static_cast<int>(std::strlen(name)));
  }
  // Without this a later call would apply the old index to a list that Build_NAD_List may have
  // changed.
  Clicked_Row = -1;
  Clear_Scrollable_View_Area(area);
  const int black = Nearest_RGB_Color(0, 0, 0);
  const int builtin = Nearest_RGB_Color(0, 100, 150);
  pxSFnt(4096);
  int active_y = -1;
  for (int i = 0; i < NAD_List.count; i++) {
    const NAD_List_Entry *e = &NAD_List.entry[i];
    if (!e->name) continue;
    // Rows lie 25 pixels apart: row 3 has y = 80 and its box covers 79 to 103, row 4 begins at
    // 104. An entry without a name leaves a gap, because i stays its index in NAD_List.
    const int y = 5 + 25 * i;
    if (Active_NAD_Name && std::strcmp(e->name, Active_NAD_Name) == 0) {
      active_y = y;
      Add_Box_to_Scrollable_View_Area(area, 2, y - 1, 240, y + 23,
                                      Nearest_RGB_Color(255, 255, 255));
      Add_Line_to_Scrollable_View_Area(area, 2, y - 1, 240, y - 1, black);
      Add_Line_to_Scrollable_View_Area(area, 240, y - 1, 240, y + 23, black);
      Add_Line_to_Scrollable_View_Area(area, 240, y + 23, 2, y + 23, black);
      Add_Line_to_Scrollable_View_Area(area, 2, y + 23, 2, y - 1, black);
    }
    // The pointer carries the code itself and no address, so nothing has to outlive this call;
    // Draw_Row_Flag converts it back the same way.
    Add_Draw_Function_to_Scrollable_View_Area(
        area, 5, y + 2, 220, y + 27, reinterpret_cast<void *>(static_cast<intptr_t>(e->code)),
        Draw_Row_Flag);
    char text[ROW_TEXT_MAX + 1];
    Shorten_Row_Name(e->name, text);
    Add_Text_to_Scrollable_View_Area(area, 37, y + 14, text, 4096 | 0x11000,
                                     e->number > 0 ? black : builtin, 0);
    Add_Click_Area_to_Scrollable_View_Area(area, 2, y - 1, 220, y + 23, i, &Clicked_Row);
  }
  Finish_Scrollable_View_Area(area);
  // active_y is still -1 when no entry carries the active name; the area is then not scrolled.
  if (active_y >= 0) Scroll_Scrollable_View_Area_to_Rect(area, 2, active_y - 1, 240, active_y + 23);
}

static void Build_NAD_Head(int area) {
  Clear_Scrollable_View_Area(area);
  Add_Text_to_Scrollable_View_Area(area, 3, 13, "Auswahl:", 4096, Nearest_RGB_Color(0, 0, 0), 0);
  const int key = Nearest_RGB_Color(212, 208, 200);
  Add_Picture_Button_to_Scrollable_View_Area(area, 206, 6, 42, 8, BUTTONS_BMP, 577, key,
                                             ZEK_CURSOR_ARROW, nullptr, 0, nullptr,
                                             &Decoration_Enabled);
  Add_Picture_Button_to_Scrollable_View_Area(area, 251, 7, 9, 7, BUTTONS_BMP, 587, key,
                                             ZEK_CURSOR_HAND, "Anwendungs-\ndokumente\nbearbeiten",
                                             1, &Editor_Pressed, nullptr);
  Finish_Scrollable_View_Area(area);
}

// Starts the annex editor with the active name and waits for it; without
// EXEC nothing is started. A failed start leaves everything as it was.
static void Start_NAD_Editor(void) {
  const char *exec = ZekGetEnv("EXEC");
  if (!exec) return;
  char path[1024];
  std::snprintf(path, sizeof path, "%s\\Quillon", exec);
  const char *argv[] = {path, Active_NAD_Name ? Active_NAD_Name : "Deutschland", nullptr};
  ZekSpawnv(ZEK_SPAWN_WAIT, path, argv);
}

int Show_NAD_Selection_Sheet(void) {
  Build_NAD_List();
  // A separate copy is needed because Build_NAD_Rows frees the active name at a click. If no name
  // was active, a cancelled sheet leaves "Deutschland".
  char kept[128];
  std::snprintf(kept, sizeof kept, "%s", Active_NAD_Name ? Active_NAD_Name : "Deutschland");
  // A refresh run has nobody to answer: the set stays as it is.
  if (Refresh_Mode) return Activate_NAD();

  Take_Screen_Centre(&Select_X, &Select_Y);
  // With the centre at 960, 540 the sheet spans 815 to 1104 and 396 to 684.
  // Check_Prop_Sheet_Frames gets the corners by address, so later positions are taken from x1 and
  // y1 after that call.
  int x1 = Select_X - SELECT_WIDTH / 2, y1 = Select_Y - SELECT_HEIGHT / 2;
  int x2 = x1 + SELECT_WIDTH - 1, y2 = y1 + SELECT_HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 16,
                         ZEK_SHEET_MODAL))
    return Activate_NAD();
  // Handed over before the event loop and added to the remembered centre after it, so a moved
  // sheet opens at its last place next time.
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Add_Single_Button_to_PS(x1 + 16, y1 + 261, ZEK_BUTTON_PUSH, CODE_BREAK, 0, SYMBOLIC_BREAK_RASTER,
                          0);
  Add_Help_to_PS(x1 + 133, y1 + 261, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(x1 + 250, y1 + 261, ZEK_BUTTON_PUSH, CODE_OK, 0, SYMBOLIC_OK_RASTER, 0);
  Add_Single_Button_to_PS(x1 + 237, y1 + 113, ZEK_BUTTON_PUSH, CODE_HEAD, 0, SYMBOLIC_MORE_RASTER,
                          0);

  const int list = Create_Scrollable_View_Area(x1 + 12, y1 + 60, x1 + 275, y2 - 37, 0, 1);
  Add_Escape_Area_to_PS(x1 + 12, y1 + 60, x1 + 260, y2 - 37, 1, CODE_LIST);
  Set_Escape_Area_to_MouseMoveEvent(1);
  const int head = Create_Scrollable_View_Area(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 0, 0);
  Add_Escape_Area_to_PS(x1 + 12, y1 + 35, x1 + 275, y1 + 50, 1, CODE_HEAD);
  Set_Escape_Area_to_MouseMoveEvent(1);
  Set_Scrollable_View_Area_Background(head, GetZekColor(-1));
  Set_Scrollable_View_Area_Frameflag(head, 0);

  // Both are static and may still hold a click from an earlier run of the sheet.
  Clicked_Row = -1;
  Editor_Pressed = 0;
  Build_NAD_Head(head);
  Build_NAD_Rows(list);
  Activate_Prop_Sheet();

  int code = 0;
  for (;;) {
    code = Edit_Prop_Sheet();
    if (code == CODE_OK || code == CODE_BREAK || code == ZEK_EDIT_NO_SHEET ||
        getkeymask() == ZEK_KEYMASK_STOP)
      break;
    if (code == CODE_LIST) {
      if (Handle_Scrollable_View_Area_Event(list)) Build_NAD_Rows(list);
    } else if (code == CODE_HEAD) {
      Handle_Scrollable_View_Area_Event(head);
      // The list is built again before the rows are drawn, since the sets may have changed while
      // the editor ran. The flag is cleared at the end; left set, the next event in the head would
      // start the editor again.
      if (Editor_Pressed) {
        Start_NAD_Editor();
        Build_NAD_List();
        Build_NAD_Rows(list);
        Editor_Pressed = 0;
      }
    }
  }

  Select_X += moved_x;
  Select_Y += moved_y;
  Remove_Scrollable_View_Area(list);
  Remove_Scrollable_View_Area(head);
  Undefine_Prop_Sheet();
  // Break, a lost sheet and the stop key without OK all bring the old name back.
  if (code != CODE_OK) {
    Free_If_Set(Active_NAD_Name);
    Active_NAD_Name = Alloc_String_Copy_N(kept, static_cast<int>(std::strlen(kept)));
  }
  return Activate_NAD();
}

// Returns 1 when the user presses the picture button to choose another set, else 0, also in a
// refresh run or when the sheet cannot be defined. Active_NAD_Name must already hold the
// replacement, because the text names it. A null requested leaves its yellow bar empty.
int Show_NAD_Warning_Sheet(const char *requested) {
  // A refresh run must never wait for a person.
  if (Refresh_Mode) return 0;
  Take_Screen_Centre(&Warn_X, &Warn_Y);
  int x1 = Warn_X - WARN_WIDTH / 2, y1 = Warn_Y - WARN_HEIGHT / 2;
  int x2 = x1 + WARN_WIDTH - 1, y2 = y1 + WARN_HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
  if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Warnung", 8, ZEK_SHEET_MODAL)) return 0;
  int moved_x = 0, moved_y = 0;
  Prop_Sheet_Displacement(&moved_x, &moved_y);
  Set_Windows_OK_Button(CODE_OK);
  const int ax1 = x1 + 10, ay1 = y1 + 40, ax2 = x2 - 10, ay2 = y2 - 10;
  const int area = Create_Scrollable_View_Area(ax1, ay1, ax2, ay2, 0, 0);
  Add_Escape_Area_to_PS(ax1, ay1, ax2, ay2, 1, CODE_LIST);
  Set_Escape_Area_to_MouseMoveEvent(1);
  Set_Scrollable_View_Area_Background(area, Get_Scrollable_View_Area_Background(area));

  const int black = Nearest_RGB_Color(0, 0, 0);
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  const int font = 266243;
  int pressed = 0;
  Add_Text_to_Scrollable_View_Area(area, 10, 20, "Das mit dem Programm verknüpfte NAD", font, black,
                                   0);
  Add_Box_to_Scrollable_View_Area(area, 10, 27, 230, 42, yellow);
  Add_Text_to_Scrollable_View_Area(area, 14, 38, requested ? requested : "", 69635, black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 56, "kann nicht gefunden werden.", font, black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 79, "Um die Stabilität des Programms zu", font, black,
                                   0);
  Add_Text_to_Scrollable_View_Area(area, 10, 95, "gewährleisten, wird auf das NAD", font, black, 0);
  Add_Box_to_Scrollable_View_Area(area, 10, 102, 230, 117, yellow);
  Add_Text_to_Scrollable_View_Area(area, 14, 113, Active_NAD_Name ? Active_NAD_Name : "", 69635,
                                   black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 131, "umgeschaltet. Wenn Sie dies", font, black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 147, "nicht wünschen, wählen Sie", font, black, 0);
  Add_Text_to_Scrollable_View_Area(area, 10, 163, "bitte ein anderes NAD aus.", font, black, 0);
  Add_Picture_Button_to_Scrollable_View_Area(
      area, 173, 124, 40, 41, BUTTONS_BMP, 598, Nearest_RGB_Color(212, 208, 200), ZEK_CURSOR_HAND,
      "Anwendungs-\ndokument\nauswählen", 1, &pressed, nullptr);
  Finish_Scrollable_View_Area(area);
  Activate_Prop_Sheet();

  for (;;) {
    const int code = Edit_Prop_Sheet();
    if (code == CODE_OK || code == ZEK_EDIT_NO_SHEET || getkeymask() == ZEK_KEYMASK_STOP) break;
    // The handler must run before pressed is tested, because the button sets pressed during that
    // call.
    if (code == CODE_LIST && Handle_Scrollable_View_Area_Event(area) && pressed) break;
  }

  Warn_X += moved_x;
  Warn_Y += moved_y;
  // The area was given the address of the local pressed, so it is removed before the function
  // returns.
  Remove_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  return pressed ? 1 : 0;
}
