// The interactive run of Trelix: one full-screen prop sheet with the
// register bar, the toolbar of eight picture tiles and the page area, and
// the editing loop that builds the page of the current register after every
// event and runs the page-to-model cycle after every edit.
#include "shell/main/main_window.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "material/safety.h"
#include "nad/nad_sets.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"
#include "shell/buttons/end_dialog.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/files/position_files.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/main/startup.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/print_dialog/oliprops_dialog.h"
#include "widgets/tileboard.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "widgets/zekpicker.h"
#include "zeklib/basepath.h"

int Current_Register = REGISTER_SETTINGS;

namespace {

// Event codes of the main sheet besides the tabs (REGISTER_TAB_BASE + n).
enum { EVENT_TOOLBAR = 1, EVENT_PAGE = 100 };
enum { TAB_WIDTH = 70, TAB_FIRST_X = 4, TAB_STEP = 71, TAB_COUNT_MAX = 6 };

// A product mode: its help file and its tabs from left to right.
struct Product_Mode {
  int application;
  const char *help_file;
  int tab_count;
  int registers[TAB_COUNT_MAX];
};

const Product_Mode Product_Modes[] = {
    {153, "ZAVU_153.HLP", 6, {1, 2, 3, 6, 4, 5}},
    {154, "ZAVU_154.HLP", 6, {1, 2, 3, 6, 4, 5}},
    {161, "ZAVU_161.HLP", 4, {1, 3, 4, 5}},
    {165, "ZAVU_165.HLP", 4, {1, 3, 4, 5}},
};
// Every other application number: no left connection.
const Product_Mode Other_Mode = {0, "ZAVU_153.HLP", 5, {1, 2, 3, 4, 5}};

const Product_Mode *Mode_Of(int application) {
  for (const Product_Mode &mode : Product_Modes)
    if (mode.application == application) return &mode;
  return &Other_Mode;
}

// The labels of the tabs, one or two lines each, drawn into the tab row before the
// register outlines them.
struct Tab_Label {
  const char *line1;
  const char *line2;
};
const Tab_Label Tab_Labels[TAB_COUNT_MAX + 1] = {{"", ""},
                                                 {"Einstel-", "lungen"},
                                                 {"Stütze", ""},
                                                 {"Anschluss", "rechts"},
                                                 {"Schnitt-", "größen"},
                                                 {"Ergebnisse", ""},
                                                 {"Anschluss", "links"}};

// The help topic of a register.
const char *Help_Topic_Of(int register_number) {
  switch (register_number) {
  case REGISTER_COLUMN:
    return "tlxh_register2";
  case REGISTER_CONNECTION_RIGHT:
  case REGISTER_CONNECTION_LEFT:
    return "tlxh_register3";
  case REGISTER_INTERNAL_FORCES:
    return "tlxh_register4";
  case REGISTER_RESULTS:
    return "tlxh_register5";
  default:
    return "tlxh_register1";
  }
}

// Elements of the main sheet and the sheet's displacement, which the
// library keeps up to date.
int Main_Page_Area = -1;
int Toolbar_Escape_Area = 0;
int Main_Page_Escape_Area = 0;
int Main_Register = 0;
int Displacement_X = 0, Displacement_Y = 0;
int Saved_Since_Start = 0;
// Set once an end of the editing has begun: a close box then asks nothing.
int Ending = 0;

// The pages are built within the frame as it opened, whatever size the
// window takes later: a new size lays out the sheet anew, never a page.
int Page_X_Max = 0, Page_Y_Max = 0;
// The toolbar stands this far left of the right edge (its board; the
// annex tile reaches 10 px further left) and begins this far beside the
// last tab at the least width.
enum { TOOLBAR_FROM_RIGHT = 356, TOOLBAR_OVERHANG = 10, TOOLBAR_TAB_GAP = 1 };
// The least height: the toolbar and the tabs with a page area below them.
enum { MAIN_MIN_HEIGHT = 320 };
// The frame took a new size that the sheet is not laid out for yet; the
// loop runs Edit_Prop_Sheet while In_Main_Edit is set.
int Relayout_Pending = 0;
int In_Main_Edit = 0;
const int Return_Now = 1;

// "Position <number>: <title>", converted for the frame as scenex's title.
void Set_Main_Window_Title(void) {
  char title[sizeof Position_Text.number + sizeof Position_Text.title + 16];
  snprintf(title, sizeof title, "Position %s: %s", Position_Text.number, Position_Text.title);
  Zek_Set_Frame_Title_CP850(title);
}

void Draw_Tab_Labels(const Product_Mode *mode) {
  Pop_RFont(ZEK_FONT_SMALL);
  pxFgc(GetZekColor(ZEK_ENV_TEXT));
  for (int i = 0; i < mode->tab_count; i++) {
    const Tab_Label &label = Tab_Labels[mode->registers[i]];
    const int x1 = TAB_FIRST_X + TAB_STEP * i, x2 = x1 + TAB_WIDTH;
    if (label.line2[0]) {
      pxBTxt(x1, 30, x2, 30, label.line1, -1,
             ZEK_ALIGN_CODE + ZEK_ALIGN_HCENTRE + ZEK_ALIGN_BASELINE);
      pxBTxt(x1, 43, x2, 43, label.line2, -1,
             ZEK_ALIGN_CODE + ZEK_ALIGN_HCENTRE + ZEK_ALIGN_BASELINE);
    } else {
      pxBTxt(x1, 37, x2, 37, label.line1, -1,
             ZEK_ALIGN_CODE + ZEK_ALIGN_HCENTRE + ZEK_ALIGN_BASELINE);
    }
  }
  Push_RFont();
}

// The least width of the window: the toolbar at the right edge begins
// beside the mode's last tab.
int Main_Min_Width(const Product_Mode *mode) {
  const int tabs_right = TAB_FIRST_X + TAB_STEP * (mode->tab_count - 1) + TAB_WIDTH;
  return tabs_right + TOOLBAR_TAB_GAP + TOOLBAR_OVERHANG + TOOLBAR_FROM_RIGHT;
}

// The main sheet on the frame as large as it is now: the background, the
// band of the bitmap with the tab labels, the register bar, the toolbar at
// the right edge and the page area with its sliders. 0 when there is no
// drawing surface.
int Lay_Out_Main_Sheet(const Product_Mode *mode) {
  const int w = NPIXEL_X, h = NPIXEL_Y;
  Set_NoFrameFlag_to_Next_PropSheet();
  if (!Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 120, ZEK_SHEET_MODAL)) return 0;
  pxFgc(GetZekColor(ZEK_ENV_WINDOW));
  pxRect(0, 0, w - 1, h - 1);
  // The band of the bitmap above its tiles, as wide as the target.
  pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, ZEK_DIB_STRETCH, -1, 219,
                              213, 203);
  Draw_Tab_Labels(mode);

  Main_Register = Add_Register_to_PS(4, 6, w - 6, h - 6, 50);
  for (int i = 0; i < mode->tab_count; i++) {
    const int x1 = TAB_FIRST_X + TAB_STEP * i;
    Add_Member_to_Register(Main_Register, x1, x1 + TAB_WIDTH, 1,
                           REGISTER_TAB_BASE + mode->registers[i]);
  }
  Set_Selected_Register_Member(Main_Register, REGISTER_TAB_BASE + Current_Register);

  Main_Tile_Board.x = w - TOOLBAR_FROM_RIGHT;
  Main_Tile_Board.y = 3;
  Main_Tile_Board.right = w - 6;
  Main_Tile_Board.bottom = 42;
  Toolbar_Escape_Area =
      Add_Escape_Area_to_PS(w - TOOLBAR_FROM_RIGHT, 3, w - 6, 42, 1, EVENT_TOOLBAR);
  Set_Escape_Area_to_MouseMoveEvent(1);

  Main_Page_Escape_Area = Add_Escape_Area_to_PS(9, 55, w - 26, h - 26, 1, EVENT_PAGE);
  Set_Escape_Area_to_MouseMoveEvent(1);
  Main_Page_Area = Create_Scrollable_View_Area(9, 55, w - 14, h - 14, 1, 1);
  Set_Scrollable_View_Area_Activity(Main_Page_Area, -1);
  return 1;
}

// The sheet's periodic work: the ends of the list's viewer and printer and
// of scenex.
int Watch_Processes_Beside(void) {
  Reap_Graphics_Viewer();
  return Poll_OLI_Jobs();
}

// The size callback: the sheet is laid out anew before the next page is
// built; a running Edit_Prop_Sheet of the main sheet returns for it.
int On_Main_Window_Size(int width, int height) {
  (void)width;
  (void)height;
  Relayout_Pending = 1;
  if (In_Main_Edit) Set_Prop_Sheet_ReturnFlag(&Return_Now);
  return 0;
}

// The window of the run: graphics, the main sheet, the register bar,
// the toolbar and the page area. 0 when there is no drawing surface.
int Open_Main_Window(const Product_Mode *mode) {
  if (!Init_Grafik_Mode()) return 0;
  Init_Prop_Sheets();
  Set_Main_Window_Title();
  WHITE_CI = Nearest_Color_Index(255, 255, 255);
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
  Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
  ZekSetCloseFct(On_Main_Window_Close);

  const int application = CurOb_Application_Number();
  if (application == 161 || application == 165) Set_Settings_Hint_Flag(0);
  Init_Helpview(CurOb_Privat_Datapath(), mode->help_file);

  Relayout_Pending = 0;
  In_Main_Edit = 0;
  Page_X_Max = NPIXEL_X - 1;
  Page_Y_Max = NPIXEL_Y - 1;
  if (!Lay_Out_Main_Sheet(mode)) {
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0;
  }
  // The window follows the user's size down to where the toolbar still
  // stands beside the tabs.
  ZekSetMinMaxSize(Main_Min_Width(mode), MAIN_MIN_HEIGHT, 0, 0);
  ZekSetSizeFct(On_Main_Window_Size);
  return 1;
}

// The main sheet laid out anew on the frame's new size; the page keeps its
// scroll position as far as the new page area allows.
void Relayout_Main_Window(const Product_Mode *mode) {
  Relayout_Pending = 0;
  int scroll_x = 0, scroll_y = 0;
  Get_Scrollable_View_Area_Scroll_Pos(Main_Page_Area, &scroll_x, &scroll_y);
  Remove_Scrollable_View_Area(Main_Page_Area);
  Main_Page_Area = -1;
  Undefine_Prop_Sheet();
  Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
  if (!Lay_Out_Main_Sheet(mode)) return;
  if (Scrollable_View_Area *a = Get_Scrollable_View_Area(Main_Page_Area)) {
    a->scroll_x = scroll_x;
    a->scroll_y = scroll_y;
  }
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&Displacement_X, &Displacement_Y);
}

// Pages to model, the re-derivation and model to pages.
void Edit_Cycle(Joint_Model *model) {
  Pages_To_Joint_Model(model);
  Derive_Joint_Model(model);
  Joint_Model_To_Pages(model);
}

// The calculation of every combination without a list, for the results.
void Compute_Results(Joint_Model *model) {
  Pages_To_Joint_Model(model);
  Run_Joint_Verification(model, nullptr);
  Joint_Model_To_Pages(model);
}

void Build_Register_Page(int register_number) {
  const Register_Page_Builder builder = Register_Page_Builder_Of(register_number);
  if (builder) builder(Main_Page_Area, Displacement_X, Displacement_Y, Page_X_Max, Page_Y_Max);
}

// An edit in the page area of register r.
void Handle_Page_Event(int r) {
  Joint_Model *model = &Current_Joint_Model;
  if (r == REGISTER_INTERNAL_FORCES) {
    if (Handle_Load_Page_Event()) return;
    if (!Handle_Scrollable_View_Area_Event(Main_Page_Area)) return;
    Edit_Cycle(model);
    Normalise_Load_Table_Kind(model);
    // scenex does not follow an edit of the internal forces.
    return;
  }
  if (!Handle_Scrollable_View_Area_Event(Main_Page_Area)) return;
  const Register_Page_Builder builder = Register_Page_Builder_Of(r);
  if (r == REGISTER_RESULTS || !builder) {
    Edit_Cycle(model);
    return;
  }
  // The page once more, so that its act buttons and reactions take effect.
  Clear_Scrollable_View_Area(Main_Page_Area);
  Build_Register_Page(r);
  Edit_Cycle(model);
  if (r != REGISTER_COLUMN) Apply_Settings_Page_Requests(model);
  Update_Graphics_Viewer();
}

// The output list of the position: base + its suffix.
const char *Output_List_Path(char *buffer, size_t size) {
  return Make_Base_Path_Name(buffer, Output_List_Suffix, size);
}

// "Vorschau" and "drucken": the list once the many-combinations question,
// while it is pending, is answered with OK.
void Show_Output_List(int print) {
  if (Many_Combinations_Warning_Pending && !Confirm_Many_Combinations()) return;
  if (Build_Output_List() != 0) return;
  char list[BASE_PATH_MAX + 1];
  if (!Output_List_Path(list, sizeof list)) return;
  if (print)
    Quick_OLI_Print(Component_Id, list);
  else
    Quick_OLI_View(Component_Id, list);
}

// The plan tool of the environment in EXEC, under its name with or without
// the extension.
int Plan_Tool_Installed(void) {
  const char *exec = ZekGetEnv("EXEC");
  if (!exec || !*exec) return 0;
  const std::string folder = exec;
  for (const char *name : {"/Planvo.exe", "/Planvo"}) {
    char mapped[BASE_PATH_MAX * 2];
    if (Map_Zek_Path((folder + name).c_str(), mapped, sizeof mapped) && access(mapped, X_OK) == 0)
      return 1;
  }
  return 0;
}

// "plotten": the list with its plot file, then the plan tool on it.
void Plot_Output_List(void) {
  Build_Output_List();
  if (Plan_Tool_Installed()) {
    Start_Planvo_Plan_Editing(Component_Id);
    return;
  }
  Init_Message();
  Fill_Message("Das Zek-Werkzeug zur Planbearbeitung");
  Fill_Message("ist nicht installiert.");
  Draw_Message();
}

// The sheet and its page area go; the position's temporary files too. The
// end is over: no close box can come any more.
void Close_Main_Window(void) {
  Ending = 0;
  Remove_Scrollable_View_Area(Main_Page_Area);
  Main_Page_Area = -1;
  Undefine_Prop_Sheet();
  Delete_Temporary_Files();
  ZekSetCloseFct(nullptr);
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

enum { KEEP_EDITING = -1 };

// "Ende": the exit code of the program, or KEEP_EDITING.
int End_Editing(void) {
  const int answer = Ask_End_Of_Editing();
  if (answer == END_SAVE) {
    // A close box from here on finds the end under way.
    Ending = 1;
    // The data file first: when it cannot be saved the list stays as the
    // old file has it, and the editing goes on.
    const int saved = Write_Input_File(0);
    if (saved == INPUT_FILE_SAVED_BESIDE) {
      // The list goes with the data file, which another program wrote.
      Restore_Saved_Output_List();
    } else if (saved != 0) {
      Ending = 0;
      return KEEP_EDITING;
    } else {
      // An end forced during the list's build ends as after "sichern".
      Saved_Since_Start = 1;
      Build_Output_List();
    }
    Close_Main_Window();
    return 1;
  }
  if (answer != END_WITHOUT_SAVE) return KEEP_EDITING;
  return End_Editing_Without_Saving();
}

// A toolbar command; the exit code when it ends the program, else
// KEEP_EDITING.
int Run_Toolbar_Command(int command, int r) {
  Joint_Model *model = &Current_Joint_Model;
  switch (command) {
  case TOOLBAR_PRINT_SETTINGS:
    Edit_Output_Properties(&model->Output);
    break;
  case TOOLBAR_PREVIEW:
  case TOOLBAR_PRINT:
    Show_Output_List(command == TOOLBAR_PRINT);
    break;
  case TOOLBAR_PLOT:
    Plot_Output_List();
    break;
  case TOOLBAR_SAVE:
    if (Write_Input_File(1) == 0) Saved_Since_Start = 1;
    break;
  case TOOLBAR_HELP:
    Helpview(Help_Topic_Of(r));
    break;
  case TOOLBAR_END:
    return End_Editing();
  case TOOLBAR_ANNEX:
    Choose_NAD();
    Update_Safety_Factor_Record(&model->Safety_Factors);
    if (r == REGISTER_RESULTS) Compute_Results(model);
    break;
  default:
    break;
  }
  return KEEP_EDITING;
}

} // namespace

int Editing_Ends(void) {
  return Ending;
}

int End_Editing_Without_Saving(void) {
  Ending = 1;
  // A list build that this end cut short leaves nothing of its own.
  Abandon_List_Build();
  if (Saved_Since_Start) {
    // Back to the file as it was saved, with a list to match it.
    Joint_Model *model = &Current_Joint_Model;
    Read_Input_File();
    Edit_Cycle(model);
    Apply_Settings_Page_Requests(model);
    Normalise_Load_Table_Kind(model);
    Build_Output_List();
  }
  Close_Without_Saving();
  return Saved_Since_Start;
}

void Close_Without_Saving(void) {
  // A list built from edits that were not saved goes back to the data file.
  Restore_Saved_Output_List();
  Restore_Export_Info_File();
  Close_Main_Window();
}

void Normalise_Load_Table_Kind(Joint_Model *model) {
  if (!model || model->Loads.Reference_Kind != LOAD_KIND_CUT_STATICS) return;
  Take_Over_Load_Table(&model->Loads);
  // A splice's page offers the kinds 0 to 2: its forces become node forces.
  if (model->Geometry.Configuration == JOINT_BEAM_SPLICE)
    model->Loads.Reference_Kind = LOAD_KIND_NODE;
}

int Run_Interactive_Session(void) {
  const Product_Mode *mode = Mode_Of(CurOb_Application_Number());
  Current_Register = REGISTER_SETTINGS;
  // Also for a close that comes while the position is read.
  Saved_Since_Start = 0;
  Ending = 0;
  if (!Open_Main_Window(mode)) {
    // Before the data file is read: nothing is written, nothing asked.
    std::string line = "trelix: no window can be opened";
    if (*Zek_Graphics_Failure()) line += std::string(": ") + Zek_Graphics_Failure();
    Zek_Terminal_Fputs((line + "\n").c_str(), stderr);
    return 0;
  }

  Joint_Model *model = &Current_Joint_Model;
  Init_UI_Palette();
  Read_Input_File();
  Edit_Cycle(model);
  Apply_Settings_Page_Requests(model);
  Normalise_Load_Table_Kind(model);
  Update_Graphics_Viewer();

  Activate_Prop_Sheet();
  // The viewer, the printer and scenex run beside the window: the sheet
  // reads their ends.
  Watch_OLI_Jobs_In_Sheet();
  Set_CallSometimesFunc_to_PS(Watch_Processes_Beside);
  Prop_Sheet_Displacement(&Displacement_X, &Displacement_Y);

  for (;;) {
    const int r = Current_Register;
    if (Relayout_Pending) Relayout_Main_Window(mode);
    Draw_Tile_Board(&Main_Tile_Board);
    Set_Scrollable_View_Area_Activity(Main_Page_Area, 1);
    Clear_Scrollable_View_Area(Main_Page_Area);
    Build_Register_Page(r);
    Change_Activity_PS(Main_Page_Escape_Area, 1);
    Finish_Scrollable_View_Area(Main_Page_Area);
    In_Main_Edit = 1;
    const int e = Edit_Prop_Sheet();
    In_Main_Edit = 0;
    // A return asked for a new size is not left over for the dialogs that
    // may follow, when the sheet ended for another event first.
    Set_Prop_Sheet_ReturnFlag(nullptr);
    if (e == ZEK_EDIT_NO_SHEET) {
      // The sheet is gone: nothing can reach the loop any more.
      return End_Editing_Without_Saving();
    }
    if (e > REGISTER_TAB_BASE + REGISTER_CONNECTION_LEFT) continue;
    if (e > REGISTER_TAB_BASE) {
      const int chosen = e - REGISTER_TAB_BASE;
      if (chosen == REGISTER_RESULTS) Compute_Results(model);
      Current_Register = chosen;
      continue;
    }
    if (e == EVENT_PAGE) {
      Handle_Page_Event(r);
      continue;
    }
    if (e == EVENT_TOOLBAR) {
      const int exit_code = Run_Toolbar_Command(Run_Tile_Board(&Main_Tile_Board), r);
      if (exit_code != KEEP_EDITING) return exit_code;
    }
  }
}
