// Link to the force-set picker Kraftor: it shows a member export, lets the
// user choose sets of internal forces and leaves them in TEMP/Kraftor.res,
// which is read here into process-wide result sets.
#ifndef WIDGETS_KRAFTOR_H
#define WIDGETS_KRAFTOR_H

struct Zek_Bauteil_Record;
struct ZekExportObject;

enum {
  BEAMCUT_MAX_CUTS = 10,      // cuts of one member
  BEAMCUT_INFO_TEXTS = 5,     // info texts of a set; the first is its check point
  BEAMCUT_MAX_SETS = 100000,  // sets accepted from one result file
  BEAMCUT_MAX_VALUES = 1024,  // values per set accepted from one result file
  BEAMCUT_VALUES_PER_CUT = 6, // values of one cut in a set of the cut form
  BEAMCUT_TEXT_CHARS = 255    // characters of a framed text
};

// The option numbers of the internal-forces import.
enum {
  KRAFTOR_OPTION_1 = 10000,
  KRAFTOR_OPTION_2_MEMBER = 0x1014,
  KRAFTOR_OPTION_2_MEMBER_ALT = 0x1015,
  KRAFTOR_OPTION_3_MEMBER = 1,
  KRAFTOR_OPTION_2_CUTS = 28735,
  KRAFTOR_OPTION_3_CUTS = 0,
  KRAFTOR_OPTION_4 = 58
};

// One imported force set; the texts are owned and null when absent.
struct BeamCut_Result_Set {
  int number;
  float real;
  float *values; // as many as the values per set
  char *text_1;
  char *text_2;
  char *info[BEAMCUT_INFO_TEXTS];
};

// 1 when the picker program exists in the EXEC directory, else 0.
int Is_Kraftor_Available(void);

// Starts the picker on the export file with the four option numbers and,
// when cut_count is not 0, the cuts; waits until its window has closed.
// 1 when it ran, 0 when it was not started.
int Run_Kraftor(const char *export_file, int option_1, int option_2, int option_3, int option_4,
                int cut_count, const char *const cut_names[]);

// Imports the sets chosen for a member (null: ask for one). The number of
// imported sets, 0 when nothing was imported.
int Import_BeamCutResults0(const Zek_Bauteil_Record *member, int option_1, int option_2,
                           int option_3, int option_4);
// Imports the sets chosen for n cuts of a member, with the export object of
// each cut. The number of imported sets, 0 when nothing was imported.
int Import_BeamCutMultiResults0(const Zek_Bauteil_Record *member, int option_1, int option_2,
                                int option_3, int option_4, int n, const char *const cut_names[]);

// Number of imported sets and of values per set (0 without an import).
int Get_BeamCutResult_Count(void);
int Get_BeamCutResult_Value_Count(void);
// Copies the values of a set into values, which holds capacity floats. 1
// when an import is present, the index is within the sets and the set's
// values fit; 0 otherwise (values then is not touched).
int Get_BeamCutResult_Values(int index, float *values, int capacity);
// The whole set, or null.
const BeamCut_Result_Set *Get_BeamCutResult_Set(int index);
// Info text 1 of the set, or null.
const char *Get_BeamCutResult_Checkpoint(int index);
// The export object read for that cut, or null.
ZekExportObject *Get_BeamCutMulti_Object(int cut);
// Frees all sets and cut objects and resets the import.
void Free_BeamCut_Results(void);

// The imports without a preselected member (the last one or a new pick).
int Import_BeamCutMultiResults(int option_1, int option_2, int option_3, int option_4, int n,
                               const char *const cut_names[]);
int Import_BeamCutResults(int option_1, int option_2, int option_3, int option_4);
// Fields of one imported set: 0 or null without an import or for an index
// outside the sets.
int Get_BeamCutResult_Number(int index);
double Get_BeamCutResult_Real(int index);
const char *Get_BeamCutResult_Text1(int index);
const char *Get_BeamCutResult_Text2(int index);
const char *Get_BeamCutResult_Info2(int index);
const char *Get_BeamCutResult_Info3(int index);
const char *Get_BeamCutResult_Info4(int index);
const char *Get_BeamCutResult_Info5(int index);
// Sets of that cut in a multi-cut import; 0 otherwise.
int Get_BeamCutMulti_Set_Count(int cut);
// File base path of the member used last (completed with "%s.EX2"), or null.
const char *Get_BeamCut_Component_Export_Name(void);

#endif
