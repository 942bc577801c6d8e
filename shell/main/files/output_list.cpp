// The position's output list base_NN.OLI: the full list, the short list of
// the governing combination, the question before a list of many
// combinations, and the list rebuilt from the data file when the editing
// ends without saving.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/stat.h>

#include "platform/oliview/oliview.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/question_dialog.h"
#include "shell/main/files/position_files.h"
#include "shell/main/files/position_files_int.h"
#include "shell/main/startup.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "widgets/viewarea.h"
#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"

int Many_Combinations_Warning_Pending = 1;

namespace {

const char List_Error_Text[] = "Die Ausgabeliste kann nicht geschrieben werden!";
const char List_Kept_Text[] =
    "Die Ausgabeliste kann nicht geschrieben werden! Die bisherige Liste bleibt unverändert.";

// Result extents that list the combinations shortly.
enum { EXTENT_TABLE = 3, EXTENT_GOVERNING = 4, EXTENT_SHORTEST = 5 };
enum { MANY_COMBINATIONS = 10 };

// The list on disk shows edits that the data file does not hold.
int List_From_Unsaved_Edits = 0;

// An earlier list (or a link in its place) that a failed run leaves alone.
int List_Present(const char *path) {
  char mapped[PATH_MAX];
  struct stat info {};
  return path[0] && Map_Zek_Path(path, mapped, sizeof mapped) && lstat(mapped, &info) == 0 &&
         (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
}

// The list could not be put in place: one line on standard error in a
// refresh run, a box interactively.
void Report_List_Error(void) {
  char path[BASE_PATH_MAX + 1];
  if (!Make_Base_Path_Name(path, Output_List_Suffix, sizeof path)) path[0] = '\0';
  const int kept = List_Present(path);
  if (Refresh_Mode) {
    Report_File_Error(path, kept ? List_Kept_Text : List_Error_Text);
    return;
  }
  Init_Message();
  Set_Message_Title("Schreibfehler");
  Fill_Message(List_Error_Text);
  if (kept) Fill_Message("Die bisherige Liste bleibt unverändert.");
  Draw_Message();
}

// Opens the list with the position's head, runs the verification into it
// and puts it in place; 0 when it is in place.
int Write_List(Joint_Model *model, double head_height) {
  FILE *document = Open_OLI_Document(Position_Text.number, Position_Text.title, 1, head_height,
                                     model->Output.no_section_numbers);
  if (!document) return 1;
  List_Build_Starts();
  Run_Joint_Verification(model, document);
  // A list that could not be written completely is never put in place.
  const int failed = Close_OLI_Document(document) != 0;
  List_Build_Ends();
  return failed;
}

// The joint data file as a refresh run reads it, without boxes: 0 read (a
// missing file gives the initial model), 1 when it cannot be read.
int Read_Saved_Joint(Joint_Model *model) {
  errno = 0;
  FILE *file = Fopen_Base_Path_Name(Input_File_Suffix, "r");
  Import_Mode = 0;
  // A folder, a FIFO or a device under the name cannot be read.
  if (!file && errno != ENOENT) return 1;
  if (!file) {
    Init_Joint_Model(model);
    return 0;
  }
  const int r = Read_Joint_Data(file, model);
  if (r != JOINT_READ_OK && r != JOINT_READ_NEW_JOINT) {
    fclose(file);
    return 1;
  }
  Read_Annex_Tail(file);
  fclose(file);
  return 0;
}

} // namespace

void Note_Output_List_Written(int from_unsaved_edits) {
  List_From_Unsaved_Edits = from_unsaved_edits ? 1 : 0;
}

int Build_Output_List(void) {
  Joint_Model *model = &Current_Joint_Model;
  const double head_height = model->Output.graphics ? 16.0 : 6.0;
  if (!Refresh_Mode) Pages_To_Joint_Model(model);
  // Whether the list will show what the data file holds, taken before the
  // calculation works on the model.
  const int unsaved = !Refresh_Mode && !Data_File_Holds_Model(model);
  const int failed = Write_List(model, head_height);
  if (!Refresh_Mode) Joint_Model_To_Pages(model);
  if (failed) {
    Report_List_Error();
    return 1;
  }
  if (!Refresh_Mode) Note_Output_List_Written(unsaved);
  return 0;
}

int Confirm_Many_Combinations(void) {
  Joint_Model *model = &Current_Joint_Model;
  Pages_To_Joint_Model(model);
  int go_on = 1;
  const int extent = model->Output.result_extent;
  if (extent != EXTENT_TABLE && extent != EXTENT_GOVERNING && extent != EXTENT_SHORTEST &&
      model->Loads.Count > MANY_COMBINATIONS) {
    go_on = Ask_Question_Dialog(1, 390, 115, nullptr, nullptr, Draw_Many_Combinations_Warning);
    Many_Combinations_Warning_Pending = 0;
  }
  Joint_Model_To_Pages(model);
  return go_on;
}

void Draw_Many_Combinations_Warning(int area, int x, int *y, void *) {
  if (!y) return;
  const int brown = Nearest_RGB_Color(128, 64, 0);
  const int grey = Nearest_RGB_Color(130, 130, 130);
  const int top = *y;
  Add_Text_to_Scrollable_View_Area(area, x, top, "Es sind mehr als 10 Lastkollektive zu berechnen.",
                                   ZEK_FONT_NORMAL, brown, 0);
  Add_Text_to_Scrollable_View_Area(area, x, top + 22,
                                   "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                                   ZEK_FONT_NORMAL | ZEK_STYLE_BOLD, brown, 0);
  Add_Text_to_Scrollable_View_Area(area, x, top + 44,
                                   "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                                   ZEK_FONT_NORMAL, brown, 0);
  Add_Text_to_Scrollable_View_Area(area, x, top + 62,
                                   "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.",
                                   ZEK_FONT_NORMAL, brown, 0);
  Add_Text_to_Scrollable_View_Area(
      area, x, top + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
      ZEK_FONT_SMALL, grey, 0);
  *y = top + 84;
}

void Preview_Governing_Combination(void) {
  Joint_Model *model = &Current_Joint_Model;
  Output_Properties kept{};
  Copy_Output_Properties(&model->Output, &kept);
  Output_Properties &out = model->Output;
  out.graphics = 0;
  out.additional_information = 0;
  out.safety_factors = 0;
  out.input_parameters = 0;
  out.nad_parameters = 0;
  out.standards = 0;
  out.design_values = 1;
  out.intermediate_results = 1;
  const Joint_Geometry_Block &g = model->Geometry;
  out.explanatory_sketches = g.Configuration == JOINT_BEAM_SPLICE &&
                                     g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES
                                 ? 0
                                 : 1;
  out.result_extent = EXTENT_GOVERNING;

  if (!Refresh_Mode) Pages_To_Joint_Model(model);
  const int failed = Write_List(model, 6.0);
  if (!Refresh_Mode) Joint_Model_To_Pages(model);

  Copy_Output_Properties(&kept, &model->Output);
  Init_Output_Properties(&kept);
  if (failed) {
    Report_List_Error();
    return;
  }
  // An extract never stands for the data file.
  if (!Refresh_Mode) Note_Output_List_Written(1);
  char path[BASE_PATH_MAX + 1];
  if (Make_Base_Path_Name(path, Output_List_Suffix, sizeof path))
    Quick_OLI_View(Component_Id, path);
}

void Restore_Saved_Output_List(void) {
  if (!List_From_Unsaved_Edits) return;
  Joint_Model *model = &Current_Joint_Model;
  if (Read_Saved_Joint(model) != 0) {
    // No list stands for a data file that cannot be read.
    char path[BASE_PATH_MAX + 1];
    if (Make_Base_Path_Name(path, Output_List_Suffix, sizeof path)) remove(path);
    Joint_Model_To_Pages(model);
    List_From_Unsaved_Edits = 0;
    return;
  }
  // The pages take the model read, so that the list's packing keeps it.
  Joint_Model_To_Pages(model);
  Build_Output_List();
  // Only now: an end that cuts the build short finds the list still to do.
  List_From_Unsaved_Edits = 0;
}
