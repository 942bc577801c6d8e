// Writes the bracket data files of the tests into a folder, through the
// bracket module's own functions (application number 181):
//   new_bracket_181.tmp       the defaults of a new bracket
//   twosided_haunch_181.tmp   brackets on both sides of the column, 30 mm
//                             apart, each an HE 280 A with a haunch cut
//                             from a ½ IPE 200 at 20°, a bolted end plate
//                             with four rows of M20, and a crossing IPE 200
//                             load beam with load ribs; two main and two
//                             fatigue combinations
//   report_right_181.tmp      the defaults of a new bracket with the fatigue
//                             checks and every chapter of the list on, two
//                             main and two fatigue combinations
//   report_twosided_181.tmp   the same on both sides, both loaded
//   report_left_unloaded_181.tmp  the same on both sides, the left one
//                             without any load
// and, under older/, the two-sided bracket in the layouts of geometry
// versions 0, 1 and 2 (twosided_haunch_g0_181.tmp ...), with bolt-distance
// check mode 2 and the other three check options off.
//   make_bracket_fixtures <environment folder> <output folder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "joint_tool_util.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"

namespace {

// As a reader gives it: derived and checked.
void Build_New_Bracket(Bracket_Record *r) {
  Set_New_Bracket_Defaults(r);
  Derive_And_Check_Bracket_Data(r);
}

void Build_Two_Sided_Haunch(Bracket_Record *r) {
  Set_New_Bracket_Defaults(r);
  Bracket_Geometry &g = r->Geometry;
  g.Sides_Mode = BRACKET_SIDES_BOTH;
  g.System_Offset = 30.0;
  for (Bracket_Side &s : g.Side) {
    s.L_v = 400.0;
    s.alpha_v = 20.0;
    s.Haunch_From_Profile = 1;
    s.Connection_Kind = BRACKET_END_PLATE;
    s.Row_Count = 4;
    s.e_o = 60.0;
    s.p[0] = 90.0;
    s.p[1] = 110.0;
    s.p[2] = 120.0;
    s.End_Plate.t = 25.0;
    s.End_Plate.b = 280.0;
    s.h_p_o = 25.0;
    s.h_p_u = 20.0;
    s.e_2 = 60.0;
    s.Load_Ribs = 1;
    s.s_s = 80.0;
    s.Delta_a = 250.0;
    s.Delta_h = 40.0;
  }
  g.Side[BRACKET_LEFT].Delta_a = 220.0;
  Alloc_Bracket_Load_Table(r, 2, 0);
  Alloc_Bracket_Load_Table(r, 2, 1);
  r->Input_Kind = 0;
  snprintf(r->Main_Loads[0].Name, BRACKET_LOAD_NAME_SIZE, "Lk 1");
  snprintf(r->Main_Loads[1].Name, BRACKET_LOAD_NAME_SIZE, "g + q + Wind");
  for (int i = 0; i < 2; i++) {
    Bracket_Load_Combination &c = r->Main_Loads[i];
    c.Values[BRACKET_LOAD_F] = -250e3 - 50e3 * i;
    c.Values[BRACKET_LOAD_H] = 20e3;
    c.Values[BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_F] = -180e3;
    c.Values[BRACKET_LOAD_COLUMN_LOWER] = -900e3;
    c.Values[BRACKET_LOAD_COLUMN_UPPER] = -420e3;
  }
  snprintf(r->Fatigue_Loads[0].Name, BRACKET_LOAD_NAME_SIZE, "Kran max");
  snprintf(r->Fatigue_Loads[1].Name, BRACKET_LOAD_NAME_SIZE, "Kran min");
  r->Fatigue_Loads[0].Values[BRACKET_LOAD_F] = -120e3;
  r->Fatigue_Loads[1].Values[BRACKET_LOAD_F] = -15e3;
  Derive_And_Check_Bracket_Data(r);
}

// The default bracket of the design report's lists, loaded on the sides
// given by the mask (bit 0 right, bit 1 left).
void Build_Report_Bracket(Bracket_Record *r, int sides_mode, int loaded) {
  Set_New_Bracket_Defaults(r);
  r->Geometry.Sides_Mode = sides_mode;
  r->Options[BRACKET_OPTION_FATIGUE_CHECKS] = 1;
  Output_Properties &out = r->Output;
  out.graphics = out.additional_information = out.safety_factors = out.input_parameters = 1;
  out.nad_parameters = out.standards = out.explanatory_sketches = 1;
  out.result_extent = 2;
  Alloc_Bracket_Load_Table(r, 2, 0);
  Alloc_Bracket_Load_Table(r, 2, 1);
  r->Input_Kind = 0;
  snprintf(r->Main_Loads[0].Name, BRACKET_LOAD_NAME_SIZE, "g + q");
  snprintf(r->Main_Loads[1].Name, BRACKET_LOAD_NAME_SIZE, "g + q + Wind");
  snprintf(r->Fatigue_Loads[0].Name, BRACKET_LOAD_NAME_SIZE, "Kran max");
  snprintf(r->Fatigue_Loads[1].Name, BRACKET_LOAD_NAME_SIZE, "Kran min");
  for (int side = 0; side < BRACKET_SIDE_COUNT; side++) {
    if (!(loaded & (1 << side))) continue;
    const int at = side * BRACKET_LOAD_SIDE_STRIDE;
    for (int i = 0; i < 2; i++) {
      r->Main_Loads[i].Values[at + BRACKET_LOAD_F] = 100e3 + 20e3 * i;
      r->Main_Loads[i].Values[at + BRACKET_LOAD_H] = 20e3;
    }
    r->Fatigue_Loads[0].Values[at + BRACKET_LOAD_F] = 60e3;
    r->Fatigue_Loads[1].Values[at + BRACKET_LOAD_F] = 10e3;
  }
  Derive_And_Check_Bracket_Data(r);
}
void Build_Report_Right(Bracket_Record *r) {
  Build_Report_Bracket(r, BRACKET_SIDES_RIGHT, 1);
}
void Build_Report_Two_Sided(Bracket_Record *r) {
  Build_Report_Bracket(r, BRACKET_SIDES_BOTH, 3);
}
void Build_Report_Left_Unloaded(Bracket_Record *r) {
  Build_Report_Bracket(r, BRACKET_SIDES_BOTH, 1);
}

int Write(const std::string &folder, const char *name, void (*build)(Bracket_Record *)) {
  Bracket_Record *record = new Bracket_Record{};
  build(record);
  const std::string path = folder + "/" + name;
  int failed = Save_Bracket_Data_File(path.c_str(), record);
  if (failed) fprintf(stderr, "%s: cannot write %s\n", name, path.c_str());
  // Each file must read as written.
  Bracket_Record *read = new Bracket_Record{};
  if (!failed && Load_Bracket_Data_File(path.c_str(), read) != BRACKET_READ_OK) {
    fprintf(stderr, "%s: does not read back\n", name);
    failed = 1;
  }
  Free_Bracket_Record(read);
  Free_Bracket_Record(record);
  delete read;
  delete record;
  return failed;
}

struct Older_File {
  Bracket_Record *record;
  int geometry;
};
int Write_Older(FILE *file, void *context) {
  Older_File *older = static_cast<Older_File *>(context);
  return Write_Bracket_Data_Layout(file, older->record, older->geometry);
}

int Write_Older_Files(const std::string &folder) {
  const std::string older = folder + "/older";
  if (mkdir(older.c_str(), 0755) != 0 && errno != EEXIST) return 1;
  Bracket_Record *record = new Bracket_Record{};
  Build_Two_Sided_Haunch(record);
  // Options that differ from the defaults: a version 2 file keeps them, an
  // older one switches all four on.
  record->Geometry.Check_Bolt_Spacing = 2;
  record->Geometry.Local_Weld_Resistance = 0;
  record->Geometry.Web_Plate_Weld_Option = 0;
  record->Geometry.Local_Shear_Resistance = 0;
  int failed = 0;
  for (int geometry = 0; geometry < BRACKET_GEOMETRY_VERSION; geometry++) {
    char name[64];
    snprintf(name, sizeof name, "twosided_haunch_g%d_181.tmp", geometry);
    const std::string path = older + "/" + name;
    Older_File file{record, geometry};
    if (Save_Data_File(path.c_str(), Write_Older, &file)) {
      fprintf(stderr, "cannot write %s\n", path.c_str());
      failed = 1;
    }
  }
  Free_Bracket_Record(record);
  delete record;
  return failed;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: make_bracket_fixtures <environment folder> <output folder>\n");
    return 2;
  }
  Set_Environment(argv[1]);
  setenv("ZEK_APPLICATION_NUMBER", "181", 1);
  Bracket_Product_Flag = 1;
  Refresh_Mode = 1;
  ZekSetQuietMode(1);
  if (Set_Active_NAD("Deutschland") != 0) {
    fprintf(stderr, "the annex set \"Deutschland\" is not in %s/DATA\n", argv[1]);
    return 1;
  }
  const std::string folder = argv[2];
  int failed = Write(folder, "new_bracket_181.tmp", Build_New_Bracket);
  failed |= Write(folder, "twosided_haunch_181.tmp", Build_Two_Sided_Haunch);
  failed |= Write(folder, "report_right_181.tmp", Build_Report_Right);
  failed |= Write(folder, "report_twosided_181.tmp", Build_Report_Two_Sided);
  failed |= Write(folder, "report_left_unloaded_181.tmp", Build_Report_Left_Unloaded);
  failed |= Write_Older_Files(folder);
  return failed;
}
