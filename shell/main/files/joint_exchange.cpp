// The exchange of joint data between the product modes through the file
// "Vornix#export.dat" in the TEMP folder. The name is fixed, so the file is
// written like every other (a temporary renamed over it, a link at the name
// replaced) and read only when it is a regular file of the user.
#include "shell/main/files/joint_exchange.h"

#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "shell/main/files/position_files_int.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"

namespace {

const char Exchange_File_Name[] = "Vornix#export.dat";

enum { IMPORT_REFUSED = 0, IMPORT_ACCEPTED = 1, IMPORT_NOT_KNOWN = -1 };

// The exchange file in the TEMP folder; null without TEMP or when the name
// does not fit.
const char *Exchange_File_Path(char *path, size_t size) {
  const char *temp = ZekGetEnv("TEMP");
  char folder[PATH_MAX];
  if (!temp || !*temp || !Map_Zek_Path(temp, folder, sizeof folder)) return nullptr;
  const int n = snprintf(path, size, "%s/%s", folder, Exchange_File_Name);
  return n >= 0 && static_cast<size_t>(n) < size ? path : nullptr;
}

// A regular file, no link, owned by the user: an exchange file that someone
// else left in a shared folder is not taken.
FILE *Open_Exchange_File(const char *path) {
  FILE *file = Open_Regular_File_For_Reading(path);
  struct stat info {};
  if (file && (fstat(fileno(file), &info) != 0 || info.st_uid != geteuid())) {
    fclose(file);
    return nullptr;
  }
  return file;
}

int Is_Cover_Plate_Application(int application) {
  return application == APPLICATION_COVER_PLATES || application == APPLICATION_COVER_PLATES_2;
}

// Whether the running product takes the joint that the file stored: a
// cover-plate splice goes only into the cover-plate products and nothing
// else does; the thermal-layer product takes only an end-plate beam splice
// with the layer switched on.
int Import_Acceptance(const Stored_Joint_Kind &stored, int application) {
  if (stored.Configuration < 0) return IMPORT_NOT_KNOWN;
  const int splice = stored.Configuration == JOINT_BEAM_SPLICE;
  const int cover_plates = splice && stored.Right_Connection_Kind == CONNECTION_COVER_PLATES;
  if (cover_plates != Is_Cover_Plate_Application(application)) return IMPORT_REFUSED;
  if (application != APPLICATION_THERMAL_LAYER) return IMPORT_ACCEPTED;
  if (!splice || stored.Right_Connection_Kind != CONNECTION_END_PLATE) return IMPORT_REFUSED;
  if (stored.Right_Thermal_Layer < 0) return IMPORT_NOT_KNOWN;
  return stored.Right_Thermal_Layer > 0 ? IMPORT_ACCEPTED : IMPORT_REFUSED;
}

// Member ends of a load combination by their place in the record
// (last_anschluss.h): the first value, N, of the right beam, the left beam,
// the lower and the upper column.
enum {
  END_RIGHT_BEAM = LOAD_N_B1,
  END_LEFT_BEAM = LOAD_N_B2,
  END_LOWER = LOAD_N_C1,
  END_UPPER = LOAD_N_C2
};

void Clear_End(bool *clear, int end) {
  clear[end] = clear[end + 1] = clear[end + 2] = true;
}

// The values of the member ends that the joint does not have.
void Ends_Without_Member(const Joint_Model &m, bool *clear) {
  const Joint_Geometry_Block &g = m.Geometry;
  const bool right_only = g.Sides == SIDES_RIGHT, left_only = g.Sides == SIDES_LEFT;
  const bool both = g.Sides == SIDES_BOTH;
  const bool equilibrium = m.Column_Equilibrium != 0;
  const bool corner_1_2 = g.Variant == VARIANT_VERTICAL || g.Variant == VARIANT_HORIZONTAL;
  switch (g.Configuration) {
  case JOINT_BEAM_TO_COLUMN:
    if (right_only) Clear_End(clear, END_LEFT_BEAM);
    if (left_only) Clear_End(clear, END_RIGHT_BEAM);
    if ((right_only || left_only) && equilibrium) Clear_End(clear, END_UPPER);
    break;
  case JOINT_BEAM_SPLICE:
    // The splice keeps the forces of its one beam end.
    Clear_End(clear, END_LEFT_BEAM);
    Clear_End(clear, END_LOWER);
    Clear_End(clear, END_UPPER);
    break;
  case JOINT_FRAME_CORNER:
    if (corner_1_2 || g.Variant == VARIANT_DIAGONAL) {
      if (corner_1_2 && right_only) clear[LOAD_N_B2] = true;
      if (corner_1_2 && left_only) clear[LOAD_N_B1] = true;
      if (g.Variant == VARIANT_DIAGONAL && right_only) Clear_End(clear, END_LEFT_BEAM);
      if (g.Variant == VARIANT_DIAGONAL && left_only) Clear_End(clear, END_RIGHT_BEAM);
      if (right_only || left_only || both) {
        Clear_End(clear, END_LOWER);
        Clear_End(clear, END_UPPER);
      }
    }
    break;
  case JOINT_T_JOINT:
    if (corner_1_2) {
      Clear_End(clear, END_UPPER);
      if (equilibrium) Clear_End(clear, END_LOWER);
    }
    break;
  default:
    break;
  }
}

void Clear_Array(Load_Combination *array, int count, const bool *clear) {
  if (!array) return;
  for (int i = 0; i < count; i++)
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
      if (clear[k]) array[i].Values[k] = 0.0;
}

// Every combination of all three reference arrays loses the forces of the
// member ends that the imported joint does not have.
void Clear_Missing_Member_Ends(Joint_Model *model) {
  bool clear[LOAD_VALUE_COUNT] = {};
  Ends_Without_Member(*model, clear);
  Load_Table &t = model->Loads;
  Clear_Array(t.Cut_Axes, t.Count, clear);
  Clear_Array(t.Node, t.Count, clear);
  Clear_Array(t.Cut_Normal, t.Count, clear);
}

void Reset_With_Notice(Joint_Model *model, const char *title, const char *first_line) {
  Init_Message();
  if (title) Set_Message_Title(title);
  Fill_Message(first_line);
  // A count beyond what the reader takes: which, and how far.
  char refused[200];
  if (Refused_Count_Text(refused, sizeof refused)) Fill_Message(refused);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  Draw_Message();
  Reset_Joint_Model(model);
}

} // namespace

void Export_Joint_Data(void) {
  Joint_Model *model = &Current_Joint_Model;
  Pages_To_Joint_Model(model);
  char path[PATH_MAX];
  if (!ZekGetEnv("TEMP") || !*ZekGetEnv("TEMP")) {
    PrintMessage("Die Daten können nicht exportiert werden!");
  } else if (!Exchange_File_Path(path, sizeof path) || Save_Joint_Data_File(path, model, 1) != 0) {
    PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!");
  } else {
    PrintMessage("Die Daten wurden erfolgreich exportiert.");
  }
  Joint_Model_To_Pages(model);
}

void Import_Joint_Data(void) {
  Joint_Model *model = &Current_Joint_Model;
  Pages_To_Joint_Model(model);
  char path[PATH_MAX];
  FILE *file = nullptr;
  if (!ZekGetEnv("TEMP") || !*ZekGetEnv("TEMP")) {
    PrintMessage("Die Daten können nicht importiert werden!");
  } else if (!Exchange_File_Path(path, sizeof path) || !(file = Open_Exchange_File(path))) {
    PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht importiert werden!");
  }
  if (!file) {
    Joint_Model_To_Pages(model);
    return;
  }
  Import_Mode = 1;
  Forget_Refused_Count();
  const int r = Read_Joint_Data(file, model);
  // Taken by what the file stored, not by the joint the reader made of it
  // for this product.
  const int acceptance = Import_Acceptance(Last_Stored_Joint_Kind, CurOb_Application_Number());
  if (acceptance == IMPORT_REFUSED) {
    Reset_With_Notice(model, nullptr, "Die Daten konnten nicht importiert werden.");
  } else if (r != JOINT_READ_OK && r != JOINT_READ_NEW_JOINT) {
    Reset_With_Notice(model, "Lesefehler", "Die Daten können nicht gelesen werden!");
  } else {
    Clear_Missing_Member_Ends(model);
    Joint_Geometry_Block &g = model->Geometry;
    const int horizontal =
        g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL ? 1 : 0;
    Check_Joint_Data(&g, horizontal, nullptr, 0, 0);
    PrintMessage("Die Daten wurden erfolgreich importiert.");
  }
  Read_Annex_Tail(file);
  fclose(file);
  // The page state's decisions on the joint (same beams, equal cover
  // plates) belong to the one replaced.
  Reset_Page_Markers();
  Joint_Model_To_Pages(model);
}
