// The member-export import of the load editor: the cuts of a sibling
// program's member export are picked, their forces turned into the plane of
// the joint and written into the node table or the cut-axes table of the
// statics convention; the import log of the position records each import.
#include "stahl_ec3/anschluss/loads/edit_lasten_member_import.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/export_info.h"
#include "shell/buttons/question_dialog.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "widgets/edittable.h"
#include "widgets/kraftor.h"
#include "widgets/viewarea.h"
#include "widgets/zekpicker.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekexport.h"
#include "zeklib/zekexputil.h"

namespace {

const char Source[] = "c:/src/stahl_ec3/anschluss/edit_lasten";

// Member axes within 5 degrees of the node system's (or turned by 180
// degrees within 5) count as parallel, resp. not twisted.
const double AXIS_ANGLE_LOW = 0.08726646259971647;
const double AXIS_ANGLE_HIGH = 3.0543261909900767;
const double PLANE_DISTANCE_LIMIT = 0.1;
// Forces and moments out of the joint's plane above this are reported.
const double OUT_OF_PLANE_LIMIT = 0.1;
// A row whose values all stay below this is free for an imported one.
const double EMPTY_ROW_LIMIT = 0.01;

enum { LINE_STEP = 18, PARAGRAPH_STEP = 23, VALUES_PER_CUT = BEAMCUT_VALUES_PER_CUT };

const char CUT_BEAM[] = "Träger";
const char CUT_BEAM_RIGHT[] = "Träger (rechts)";
const char CUT_BEAM_LEFT[] = "Träger (links)";
const char CUT_CANTILEVER[] = "Träger (Kragarm)";
const char CUT_COLUMN_LOWER[] = "Stütze (unten)";
const char CUT_COLUMN_UPPER[] = "Stütze (oben)";

// The forces of one import: 6 values per cut and combination, in the
// node system (the single cut of a splice keeps N, V, M at 0, 2, 4 too).
struct Imported_Forces {
  int Count;        // combinations taken
  int Picker_Count; // force sets the picker delivered
  int Cut_Count;
  double *Values;
};

int Normal_Font(void) {
  return ZEK_FONT_NORMAL;
}

int Emphasis_Font(void) {
  return ZEK_STYLE_BOLD | ZEK_FONT_NORMAL;
}

// Text lines of a dialog: 18 pixels apart within a paragraph, 23 between.
struct Dialog_Text {
  int area;
  int x;
  int y;
  int started;
  void Line(const char *text, int emphasised, int step = LINE_STEP) {
    if (started) y += step;
    started = 1;
    Add_Text_to_Scrollable_View_Area(area, x, y, text, emphasised ? Emphasis_Font() : Normal_Font(),
                                     Nearest_RGB_Color(0, 0, 0), 0);
  }
  void Paragraph(const char *text, int emphasised = 0) { Line(text, emphasised, PARAGRAPH_STEP); }
};

int Takes_Member_Import(int kind) {
  return kind == FORCES_TABLE_NODE || kind == FORCES_TABLE_CUT_AXES_STATICS;
}

double *Cut_Values(const Imported_Forces *forces, int set, int cut) {
  return forces->Values + (size_t(set) * forces->Cut_Count + cut) * VALUES_PER_CUT;
}

// Sets beyond the rows the table can hold are not kept; the notice of the
// fill names them.
int Taken_Count(int picker_count) {
  return picker_count < MEMBER_IMPORT_MAX_COMBINATIONS ? picker_count
                                                       : MEMBER_IMPORT_MAX_COMBINATIONS;
}

void Alloc_Forces(Imported_Forces *forces, int picker_count, int cut_count) {
  forces->Picker_Count = picker_count;
  forces->Count = Taken_Count(picker_count);
  forces->Cut_Count = cut_count;
  forces->Values = static_cast<double *>(
      Zek_Calloc(Source, __LINE__, "Imported_Forces",
                 size_t(forces->Count) * size_t(cut_count) * VALUES_PER_CUT, sizeof(double)));
  if (!forces->Values) Abort_Out_Of_Memory();
}

void Free_Forces(Imported_Forces *forces) {
  Zek_Free(Source, __LINE__, "Imported_Forces", forces->Values);
  forces->Values = nullptr;
  forces->Count = 0;
}

// The values of one force set, widened; a set that cannot be read gives
// zeros.
void Read_Set_Values(int set, double *values, int count) {
  const int capacity = Get_BeamCutResult_Value_Count();
  for (int k = 0; k < count; k++) values[k] = 0.0;
  if (capacity <= 0) return;
  float *buffer = static_cast<float *>(
      Zek_Calloc(Source, __LINE__, "BeamCut values", size_t(capacity), sizeof(float)));
  if (!buffer) Abort_Out_Of_Memory();
  if (Get_BeamCutResult_Values(set, buffer, capacity))
    for (int k = 0; k < count && k < capacity; k++) values[k] = double(buffer[k]);
  Zek_Free(Source, __LINE__, "BeamCut values", buffer);
}

void Log_Member(FILE *log, const Zek_Bauteil_Record *member) {
  if (!log) return;
  fprintf(log, "Zek-Export-Bauteil: %s", member->member_name);
  fprintf(log, " (letzte Aktion: %s)", member->last_action);
  fprintf(log, "\n");
}

void Log_Success(FILE *log) {
  if (!log) return;
  time_t now = time(nullptr);
  struct tm local;
  memset(&local, 0, sizeof local);
  localtime_r(&now, &local);
  fprintf(log, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", local.tm_mday,
          local.tm_mon + 1, local.tm_year % 100, local.tm_hour, local.tm_min);
  fprintf(log, "----------------------\n");
}

void Close_Log(FILE **log) {
  if (*log) fclose(*log);
  *log = nullptr;
}

// The object's check-point text is its first text.
const char *Checkpoint_Of(const ZekExportObject *object) {
  if (!object || object->values.text_count < 1 || !object->values.texts) return nullptr;
  const char *text = object->values.texts[0];
  return text && *text ? text : nullptr;
}

// The single cut of a splice: N, V, M of beam end 1. 1 when sets were read.
int Import_Single_Cut(Imported_Forces *forces) {
  FILE *log = Open_Export_Info_File(0, 0);
  Import_Info info = {1, 3, MEMBER_IMPORT_MAX_COMBINATIONS};
  int picker_count = 0;
  Zek_Bauteil_Record *member = nullptr;
  if (Ask_Question_Dialog(1, 320, 130, nullptr, &info, Draw_Member_Import_Info))
    member = Select_Zek_Bauteil(ZEK_BAUTEIL_KIND_FORCES);
  if (member)
    picker_count = Import_BeamCutResults0(member, KRAFTOR_OPTION_1, KRAFTOR_OPTION_2_MEMBER_ALT,
                                          KRAFTOR_OPTION_3_MEMBER, KRAFTOR_OPTION_4);
  if (picker_count <= 0) {
    Free_BeamCut_Results();
    Close_Log(&log);
    return 0;
  }
  Log_Member(log, member);
  const char *checkpoint = Get_BeamCutResult_Checkpoint(0);
  if (log && checkpoint) fprintf(log, "Kontrollpunkt: %s\n", checkpoint);

  Alloc_Forces(forces, picker_count, 1);
  for (int s = 0; s < forces->Count; s++) {
    double values[3];
    Read_Set_Values(s, values, 3);
    double *cut = Cut_Values(forces, s, 0);
    cut[0] = values[0]; // N
    cut[2] = values[1]; // V
    cut[4] = values[2]; // M
  }
  Log_Success(log);
  Free_BeamCut_Results();
  Close_Log(&log);
  return 1;
}

// The picker's values are single precision: 0.1 read as a float stays
// within the limit, compared at that precision.
int Above_Out_Of_Plane_Limit(double value) {
  return float(fabs(value)) > float(OUT_OF_PLANE_LIMIT);
}

// Whether any cut carries forces out of the joint's plane.
int Has_Out_Of_Plane_Forces(const Imported_Forces *forces) {
  for (int s = 0; s < forces->Count; s++)
    for (int c = 0; c < forces->Cut_Count; c++) {
      const double *v = Cut_Values(forces, s, c);
      if (Above_Out_Of_Plane_Limit(v[1]) || Above_Out_Of_Plane_Limit(v[3]) ||
          Above_Out_Of_Plane_Limit(v[5]))
        return 1;
    }
  return 0;
}

// Everything the several-cut import holds while it runs, freed at its end.
struct Cut_Import {
  FILE *log;
  ZekExportObject *objects[MEMBER_IMPORT_MAX_CUTS];
  ZekMember_System_Array *systems;
};

void End_Cut_Import(Cut_Import *run) {
  Free_ZekMember_System_Array(&run->systems);
  Free_BeamCut_Results();
  Close_Log(&run->log);
}

// The node system of the picked cuts and one system per member; 0 on failure.
// Unless the joint is connected on the left, the node system is turned half
// about its x axis.
int Build_Cut_Systems(const Member_Import_Layout *layout, int left_side, Cut_Import *run,
                      double *distance) {
  const int n = layout->Cut_Count;
  Zek_Coord_System node;
  if (!Calc_ZekMembers_Node_System(run->objects, n, 0, &node, distance)) return 0;
  if (!left_side) Turn_Coord_System_About_X(&node);
  Zek_Coord_System member_systems[MEMBER_IMPORT_MAX_CUTS];
  Zek_Coord_System node_member_systems[MEMBER_IMPORT_MAX_CUTS];
  return Build_ZekMember_Systems(&node, run->objects, layout->Cut_Flags, n, 0, &run->systems,
                                 member_systems, node_member_systems);
}

// Several cuts: pick, check, transform. 1 when sets were read.
int Import_Cuts(const Member_Import_Layout *layout, int left_side, Imported_Forces *forces) {
  const int n = layout->Cut_Count;
  Import_Info info = {n, layout->Values_Per_Row, MEMBER_IMPORT_MAX_COMBINATIONS};
  const int height = Get_Further_Cut_Flag() ? 290 : 230;
  if (!Ask_Question_Dialog(1, 320, height, nullptr, &info, Draw_Member_Import_Info)) return 0;

  Cut_Import run;
  memset(&run, 0, sizeof run);
  run.log = Open_Export_Info_File(0, 0);
  Zek_Bauteil_Record *member = Select_Zek_Bauteil(ZEK_BAUTEIL_KIND_FORCES);
  const int picker_count =
      member ? Import_BeamCutMultiResults0(member, KRAFTOR_OPTION_1, KRAFTOR_OPTION_2_CUTS,
                                           KRAFTOR_OPTION_3_CUTS, KRAFTOR_OPTION_4, n,
                                           layout->Cut_Names)
             : 0;
  if (picker_count <= 0) {
    End_Cut_Import(&run);
    return 0;
  }
  Log_Member(run.log, member);
  if (run.log) fprintf(run.log, "Kontrollpunkte:\n");
  for (int c = 0; c < n; c++) {
    run.objects[c] = Get_BeamCutMulti_Object(c);
    if (!run.objects[c]) {
      End_Cut_Import(&run);
      return 0;
    }
    const char *checkpoint = Checkpoint_Of(run.objects[c]);
    if (run.log && checkpoint) fprintf(run.log, "%s: %s\n", layout->Cut_Names[c], checkpoint);
  }

  double distance = 0.0;
  if (!Build_Cut_Systems(layout, left_side, &run, &distance)) {
    End_Cut_Import(&run);
    return 0;
  }
  Axis_Check_Result axes;
  const int failed = Check_Member_Axes(run.systems, distance, &axes);
  // The import goes on whatever the answer.
  if (failed > 0)
    Ask_Question_Dialog(1, 470, 60 + 20 * failed, nullptr, &axes, Draw_Axis_Check_Info);

  Alloc_Forces(forces, picker_count, n);
  double input[MEMBER_IMPORT_MAX_CUTS * VALUES_PER_CUT];
  for (int s = 0; s < forces->Count; s++) {
    Read_Set_Values(s, input, n * VALUES_PER_CUT);
    Transform_ZekMember_Forces(run.systems, input, Cut_Values(forces, s, 0));
  }
  Log_Success(run.log);
  End_Cut_Import(&run);

  // Only N, M and V in the joint's plane are used.
  if (Has_Out_Of_Plane_Forces(forces))
    Ask_Question_Dialog(-1, 420, 90, nullptr, nullptr, Draw_Spatial_Import_Info);
  return 1;
}

// The twelve row values of one combination; member ends without a cut stay 0.
void Row_Values(const Imported_Forces *forces, int set, const Member_Import_Layout *layout,
                int cut_axes_table, double values[LOAD_VALUE_COUNT]) {
  for (int k = 0; k < LOAD_VALUE_COUNT; k++) values[k] = 0.0;
  // In cut order: a later cut that goes to the same member end wins.
  for (int c = 0; c < forces->Cut_Count; c++) {
    const int target = layout->Target[c];
    if (target == MEMBER_IMPORT_DROPPED) continue;
    const double *v = Cut_Values(forces, set, c);
    const double n = v[0], m = v[4], q = v[2];
    if (cut_axes_table && target == LOAD_N_C2) {
      // The cut-axes tables keep the column upper end as V, N, M.
      values[target] = q;
      values[target + 1] = n;
      values[target + 2] = m;
    } else {
      values[target] = n;
      values[target + 1] = m;
      values[target + 2] = q;
    }
  }
}

int Row_Is_Empty(const Forces_Table_Row *row) {
  for (int k = 0; k < LOAD_VALUE_COUNT; k++)
    if (fabs(row->Values[k]) >= EMPTY_ROW_LIMIT) return 0;
  return 1;
}

void Combination_Name(int set, char name[LOAD_NAME_SIZE]) {
  memset(name, 0, LOAD_NAME_SIZE);
  snprintf(name, LOAD_NAME_SIZE, "Import Lk %d", set + 1);
  Pad_With_Blanks(name, FORCES_ROW_NAME_LENGTH + 1);
}

void Report_Full_Table(int taken, int total) {
  char text[300];
  snprintf(text, sizeof text,
           "Die Tabelle fasst höchstens %d Lastkombinationen:\n"
           "von %d importierten Kombinationen wurden %d übernommen, die übrigen nicht.",
           FORCES_TABLE_MAX_ROWS, total, taken);
  PrintMessage(text);
}

// Empty rows from the first are overwritten in order; once a row with
// values is reached, or the rows end, the rest is appended.
void Fill_Table(int table, const Forces_Table_Layout *last, const Member_Import_Layout *layout,
                const Imported_Forces *forces) {
  Forces_Table_Row row;
  memset(&row, 0, sizeof row);
  Pad_With_Blanks(row.Name, FORCES_ROW_NAME_LENGTH + 1);
  row.Codes = last->Codes;
  Set_Edit_Table_Template_Row(table, &row);

  const int cut_axes_table = last->Kind == FORCES_TABLE_CUT_AXES_STATICS;
  Forces_Table_Row *walk = static_cast<Forces_Table_Row *>(First_Edit_Table_Row(table));
  int taken = 0;
  for (int s = 0; s < forces->Count; s++) {
    double values[LOAD_VALUE_COUNT];
    char name[LOAD_NAME_SIZE];
    Row_Values(forces, s, layout, cut_axes_table, values);
    Combination_Name(s, name);
    if (walk && Row_Is_Empty(walk)) {
      memcpy(walk->Name, name, LOAD_NAME_SIZE);
      memcpy(walk->Values, values, sizeof walk->Values);
      walk = static_cast<Forces_Table_Row *>(Next_Edit_Table_Row(table));
    } else {
      walk = nullptr;
      if (Append_Forces_Table_Row(name, values)) break;
    }
    taken++;
  }
  if (taken < forces->Picker_Count) Report_Full_Table(taken, forces->Picker_Count);
}

void Member_Import_Layout_Lines(Dialog_Text *text, const Import_Info *info) {
  const Forces_Table_Layout *last = Last_Forces_Table_Layout();
  const Forces_Table_Codes *codes = last ? &last->Codes : nullptr;
  const int corner = codes && codes->Corner_Variant != 0;
  const int two_beams =
      codes && (codes->Sides == 2 || codes->Equilibrium != 0 || codes->T_Joint_Variant != 0);
  char line[120];
  text->Line("Zur eindeutigen Beschreibung des Anschlusses", 0);
  if (corner) {
    text->Line("sind zwei Schnitte (Träger, Stütze) festzulegen.", 0);
    if (Get_Further_Cut_Flag()) {
      text->Paragraph("Um die Schnittgrößentabelle vollständig zu füllen,");
      text->Line("ist ein weiterer Schnitt im Träger auf der", 0);
      text->Line("anderen Seite des Anschlussknotens erforderlich.", 0);
      snprintf(line, sizeof line, "Aktuell werden %d Schnitte erwartet.", info->Cut_Count);
      text->Line(line, 0);
    }
  } else if (info->Cut_Count == 4) {
    text->Line("sind vier Schnitte festzulegen", 0);
    text->Line("(Träger rechts/links, Stütze unten/oben).", 0);
  } else if (two_beams) {
    text->Line("sind drei Schnitte festzulegen", 0);
    text->Line("(Träger rechts/links, Stütze unten).", 0);
  } else {
    text->Line("sind drei Schnitte festzulegen", 0);
    text->Line("(Träger, Stütze unten/oben).", 0);
  }
  text->Paragraph("Im exportierenden Kelvo-Programm müssen also");
  snprintf(line, sizeof line, "%d zugehörige Schnitte definiert sein,", info->Cut_Count);
  text->Line(line, 1);
  text->Line("um den vorliegenden Anschluss zu beschreiben.", 0);
  text->Paragraph("Diese sind im Folgenden anzugeben, damit");
  text->Line("Schnittgrößenimport und -transformation", 0);
  text->Line("korrekt durchgeführt werden können.", 0);
}

} // namespace

void Get_Member_Import_Layout(const Forces_Table_Codes *codes, int further_cut,
                              Member_Import_Layout *layout) {
  memset(layout, 0, sizeof *layout);
  for (int c = 0; c < MEMBER_IMPORT_MAX_CUTS; c++) layout->Target[c] = MEMBER_IMPORT_DROPPED;
  if (!codes) return;
  const int left = codes->Sides == 1;
  const int corner = codes->Corner_Variant != 0;
  if (codes->Splice_Mode != 0) {
    layout->Cut_Count = 1;
    layout->Values_Per_Row = 3;
    layout->Target[0] = LOAD_N_B1;
    return;
  }
  const char **names = layout->Cut_Names;
  int *flags = layout->Cut_Flags;
  if (corner) {
    layout->Cut_Count = further_cut ? 3 : 2;
    layout->Values_Per_Row = further_cut ? 5 : 3;
    names[0] = CUT_BEAM;
    names[1] = CUT_COLUMN_LOWER;
    flags[0] = left ? 1 : 0;
    flags[1] = 1;
    if (further_cut) {
      names[2] = CUT_CANTILEVER;
      flags[2] = left ? 0 : 1;
    }
  } else if (codes->Equilibrium != 0 || codes->T_Joint_Variant != 0 || codes->Sides == 2) {
    const int both = codes->Equilibrium == 0 && codes->T_Joint_Variant == 0;
    layout->Cut_Count = both ? 4 : 3;
    layout->Values_Per_Row = both ? 12 : codes->Equilibrium != 0 ? 6 : 9;
    names[0] = CUT_BEAM_RIGHT;
    names[1] = CUT_COLUMN_LOWER;
    names[2] = CUT_BEAM_LEFT;
    flags[0] = 0;
    flags[1] = 1;
    flags[2] = 1;
    if (both) {
      names[3] = CUT_COLUMN_UPPER;
      flags[3] = 0;
    }
  } else {
    layout->Cut_Count = 3;
    layout->Values_Per_Row = 9;
    names[0] = CUT_BEAM;
    names[1] = CUT_COLUMN_LOWER;
    names[2] = CUT_COLUMN_UPPER;
    flags[0] = left ? 1 : 0;
    flags[1] = 1;
    flags[2] = 0;
  }
  layout->Target[0] = left && !corner ? LOAD_N_B2 : LOAD_N_B1;
  layout->Target[1] = codes->Equilibrium != 0 ? int(MEMBER_IMPORT_DROPPED) : int(LOAD_N_C1);
  if (layout->Cut_Count > 2) {
    const int beam =
        codes->Sides == 2 || corner || codes->Equilibrium != 0 || codes->T_Joint_Variant != 0;
    layout->Target[2] = beam ? LOAD_N_B2 : LOAD_N_C2;
  }
  if (layout->Cut_Count > 3) layout->Target[3] = LOAD_N_C2;
}

int Check_Member_Axes(const ZekMember_System_Array *systems, double distance,
                      Axis_Check_Result *result) {
  Axis_Check_Result r = {1, 1, 1};
  const int count = systems && systems->entries ? systems->count : 0;
  for (int i = 0; i < count; i++) {
    const double first = fabs(systems->entries[i].angles[0]);
    const double third = fabs(systems->entries[i].angles[2]);
    if (first > AXIS_ANGLE_LOW && first < AXIS_ANGLE_HIGH) r.Parallel = 0;
    if (third > AXIS_ANGLE_LOW && third < AXIS_ANGLE_HIGH) r.Not_Twisted = 0;
  }
  r.In_One_Plane = fabs(distance) <= PLANE_DISTANCE_LIMIT;
  if (result) *result = r;
  return (1 - r.Not_Twisted) + (1 - r.Parallel) + (1 - r.In_One_Plane);
}

void Import_Member_Export(void) {
  const int table = Current_Forces_Table();
  const Forces_Table_Layout *last = Last_Forces_Table_Layout();
  // Only the node table and the cut-axes table of the statics convention
  // take imported rows; for the others nothing is picked or logged.
  if (table < 0 || !last || !Takes_Member_Import(last->Kind)) return;
  Member_Import_Layout layout;
  Get_Member_Import_Layout(&last->Codes, Get_Further_Cut_Flag(), &layout);
  Imported_Forces forces;
  memset(&forces, 0, sizeof forces);
  const int read = layout.Cut_Count == 1 ? Import_Single_Cut(&forces)
                                         : Import_Cuts(&layout, last->Codes.Sides == 1, &forces);
  if (read) Fill_Table(table, last, &layout, &forces);
  Free_Forces(&forces);
}

void Draw_Member_Import_Info(int area, int x, int *y, void *data) {
  const Import_Info *info = static_cast<const Import_Info *>(data);
  if (!y || !info || info->Cut_Count <= 0) return;
  Dialog_Text text = {area, x, *y, 0};
  char line[120];
  if (info->Cut_Count == 1) {
    text.Line("Im exportierenden Kelvo-Programm muss mindestens", 0);
    text.Line("ein Schnitt festgelegt sein.", 1);
  } else {
    Member_Import_Layout_Lines(&text, info);
  }
  snprintf(line, sizeof line, "Es können maximal %d Lastkombinationen", info->Max_Combinations);
  text.Paragraph(line);
  snprintf(line, sizeof line, "mit je %d Werten in die Tabelle übernommen werden.",
           info->Values_Per_Row);
  text.Line(line, 1);
  if (info->Cut_Count == 1) {
    text.Paragraph("Es werden nur diejenigen Schnittgrößen importiert,");
    text.Line("die auf die starke Achse bezogen sind.", 0);
  }
  *y = text.y;
}

void Draw_Axis_Check_Info(int area, int x, int *y, void *data) {
  const Axis_Check_Result *result = static_cast<const Axis_Check_Result *>(data);
  if (!y || !result) return;
  Dialog_Text text = {area, x, *y, 0};
  text.Line("Bitte kontrollieren Sie die Anschlussgeometrie im exportierenden Programm.", 1);
  text.y += 22 - LINE_STEP;
  if (!result->Not_Twisted) text.Line("Die Systemachsen sind zueinander verdreht.", 0);
  if (!result->In_One_Plane) text.Line("Die Systemachsen liegen nicht in einer Ebene.", 0);
  if (!result->Parallel) text.Line("Die Systemachsen sind nicht parallel.", 0);
  text.Line("Beachten Sie, dass der Anschluss nur über die starke Achse erfolgen kann.", 0);
  *y = text.y + 22;
}

void Draw_Spatial_Import_Info(int area, int x, int *y, void *) {
  if (!y) return;
  const int black = Nearest_RGB_Color(0, 0, 0);
  Add_Text_to_Scrollable_View_Area(
      area, x, *y, "Es werden Schnittgrößen aus einem räumlichen System importiert.", Normal_Font(),
      black, 0);
  Add_Text_to_Scrollable_View_Area(area, x, *y + 18,
                                   "Beachten Sie, dass ein ebener Anschluss berechnet wird,",
                                   Normal_Font(), black, 0);
  Add_Text_to_Scrollable_View_Area(area, x, *y + 36, "der über die starke Achse belastet ist.",
                                   Normal_Font(), black, 0);
  Add_Text_to_Scrollable_View_Area(area, x, *y + 58,
                                   "Nicht verwertbare Schnittgrößen werden ignoriert !",
                                   Emphasis_Font(), black, 0);
  *y += 80;
}
