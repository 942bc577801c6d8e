// Writes the bundled example positions into a folder: for each position n
// the joint data file POSn_01.INP (with the annex block of
// "EC-Standardparameter") and the position text POSn_01.TXT.
//   POS1 (153) extended end plate, one side, HE 340 A / IPE 500
//   POS2 (153) flush end plates on both sides, HE 200 B / IPE 300
//   POS3 (153) end-plate beam splice, IPE 300
//   POS4 (154) welded vertical frame corner, HE 300 B / IPE 360
//   POS5 (165) cover-plate splice, HE 280 A
// Every joint is S235 under the 2005 rules, with "Grafik" and "Vorschriften"
// in the list. Forces are given at the connection cut, normal to the
// connection (EN 1993-1-8 signs: N positive in compression, M positive with
// tension at the top), the cover-plate splice at the node in the signs of
// statics. Each file is read back and checked after it was written.
//   make_examples <environment folder> <output folder> [-lists]
// -lists also writes the output list POSn_01.OLI of each position.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "joint_tool_util.h"
#include "material/bolt.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"

namespace {

// The welds of a welded or end-plate beam end as they are executed: the
// flange welds over the flange widths, the web weld over the straight web
// between the roots (not the 130 mm of a new weld).
void Set_Weld_Lengths(Connection_Side *s) {
  if (s->Connection_Kind != CONNECTION_WELDED && s->Connection_Kind != CONNECTION_END_PLATE) return;
  s->Weld_Flange_Top.l_w = s->Beam.b_fo;
  s->Weld_Web.l_w = std::round(s->Beam.d_w * 10) / 10; // as typed, to 0.1 mm
  s->Weld_Flange_Bottom.l_w = s->Beam.b_fu;
}

// One combination at the cut of the right beam (b1), the left beam (b2), the
// lower column end (c1) and the upper one (c2); kN and kNm.
struct Cut_Forces {
  const char *name;
  double N_b1, M_b1, V_b1, N_b2, M_b2, V_b2;
  double N_c1 = 0, M_c1 = 0, V_c1 = 0, N_c2 = 0, M_c2 = 0, V_c2 = 0;
};

// The combinations in the array of the kind and, as the editor leaves them,
// plain copies in the other two arrays.
void Set_Loads(Joint_Model *m, int kind, const Cut_Forces *rows, int count) {
  Alloc_Load_Table(&m->Loads, count, kind);
  for (Load_Combination *array : {m->Loads.Cut_Axes, m->Loads.Node, m->Loads.Cut_Normal}) {
    for (int i = 0; i < count; i++) {
      Load_Combination &c = array[i];
      const Cut_Forces &f = rows[i];
      snprintf(c.Name, sizeof c.Name, "%s", f.name);
      Set_End_Forces(&c, LOAD_N_B1, f.N_b1, f.M_b1, f.V_b1);
      Set_End_Forces(&c, LOAD_N_B2, f.N_b2, f.M_b2, f.V_b2);
      Set_End_Forces(&c, LOAD_N_C1, f.N_c1, f.M_c1, f.V_c1);
      Set_End_Forces(&c, LOAD_N_C2, f.N_c2, f.M_c2, f.V_c2);
    }
  }
}

// A new joint of the product mode, S235 and the 2005 rules; the options of
// the calculation and the list stay as set here ("weitere Einstellungen").
Joint_Geometry_Block &Begin_Joint(Joint_Model *m, int application) {
  Use_Application(application);
  Reset_Joint_Model(m);
  m->Rule_Edition = RULE_EDITION_2005;
  m->Material.grade = Grade_By_Name("S235");
  Calc_Steel_Material_Design_Values(&m->Material, 0, nullptr, 0, "");
  m->Further_Settings = 1;
  m->Output.graphics = 1;
  m->Output.standards = 1;
  return m->Geometry;
}

// POS1: extended end plate 15 x 240 x 600, 85 mm above the top flange, on
// an HE 340 A; four rows of M24 10.9 at 50, 135, 215 and 535 mm from the top
// edge, three of them in tension.
void Build_POS1(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_BEAM_COLUMN);
  g.Configuration = JOINT_BEAM_TO_COLUMN;
  g.Sides = SIDES_RIGHT;
  Connection_Side &r = g.Right_Side();
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE340A");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE500");
  const double spacing[] = {85, 80, 320};
  Set_End_Plate(&r, 15, 240, 85, 600 - 85 - 500, 50, spacing, 4, 120);
  r.Bolt_Thread = 1;
  r.Tension_Rows_Top = 3;
  r.Tension_Rows_Bottom = 1;
  // The interaction of EN 1993-1-8 keeps M_j,Rd, which the rotational
  // stiffness needs (the M-N-V interaction gives only the utilisation).
  g.Interaction_Method = INTERACTION_MN_EC3;
  r.Shear_Rows_Top = 1;
  r.Shear_Rows_Bottom = 1;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 8);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 8);
  Set_Fillet_Weld(&r.Weld_Web, 5);
  m->Output.result_extent = 1;
  m->Output.explanatory_sketches = 1;
  m->Rotational_Stiffness = 1;
  m->Equilibrium_Check = 1;
  // The column ends balance the beam at the node, the column cuts lying at
  // the beam's flange centres: the lower column carries the beam's shear
  // (N_c1 = V_b1), the beam's axial force goes half into each column end
  // (V_c1 = V_c2 = N_b1/2), and the node moment about the lower cut,
  // M_b1 + e_1·V_b1 - e_3·N_b1 + e_6·V_c2 with e_1 = 165 mm (half the
  // HE 340 A), e_3 = 242 mm (beam axis) and e_6 = 484 mm (upper cut), is
  // shared equally by the two ends (M_c1 = -M_c2). Nothing comes from above.
  const Cut_Forces loads[] = {
      {"Lk 1", 0, 180, 150, 0, 0, 0, 150, 102.375, 0, 0, -102.375, 0},
      {"Lk 2", 0, -80, 80, 0, 0, 0, 80, -33.4, 0, 0, 33.4, 0},
      {"Lk 3", -60, 150, 100, 0, 0, 0, 100, 83.25, -30, 0, -83.25, -30},
  };
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 3);
}

// POS2: flush end plates 15 x 150 x 300 on both sides of an HE 200 B, three
// rows of M20 10.9 at 60, 150 and 250 mm, two of them in tension.
void Build_POS2(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_BEAM_COLUMN);
  g.Configuration = JOINT_BEAM_TO_COLUMN;
  g.Sides = SIDES_BOTH;
  Set_Bolt(&m->Bolt, 20);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE200B");
  for (Connection_Side *s : {&g.Right_Side(), &g.Left_Side()}) {
    Init_Catalogue_Profile(&s->Beam, PROFILE_TYPE_I, "IPE300");
    const double spacing[] = {90, 100};
    Set_End_Plate(s, 15, 150, 0, 0, 60, spacing, 3, 90);
    s->Tension_Rows_Top = 2;
    s->Tension_Rows_Bottom = 1;
    s->Shear_Rows_Top = 1;
    s->Shear_Rows_Bottom = 1;
  }
  // M_j,Rd for the rotational stiffness, as in POS1.
  g.Interaction_Method = INTERACTION_MN_EC3;
  m->Output.result_extent = 3;
  m->Output.detailed_combination = 1;
  m->Rotational_Stiffness = 1;
  m->Equilibrium_Check = 1;
  // Column ends as in POS1, both beams pressing down: N_c1 = V_b1 + V_b2,
  // M_c1 = -M_c2 = half of M_b1 - M_b2 + e_1·V_b1 - e_5·V_b2 with
  // e_1 = e_5 = 100 mm (half the HE 200 B); the beams carry no axial force.
  const Cut_Forces loads[] = {
      {"Lk 1", 0, 40, 60, 0, 30, 50, 110, 5.5, 0, 0, -5.5, 0},
      {"Lk 2", 0, 90, 80, 0, 20, 40, 120, 37, 0, 0, -37, 0},
  };
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 2);
}

// POS3: end-plate splice of an IPE 300, plates 20 x 150 x 460 reaching 80 mm
// beyond each flange, four rows of M20 10.9 at 40, 130, 330 and 420 mm, two
// in tension either way; flange welds a = 5 mm (max U 0.72; the 4 mm of a
// new joint would leave 0.90), web weld a = 4 mm.
void Build_POS3(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_BEAM_COLUMN);
  g.Configuration = JOINT_BEAM_SPLICE;
  g.Sides = SIDES_RIGHT;
  Connection_Side &r = g.Right_Side();
  Set_Bolt(&m->Bolt, 20);
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE300");
  const double spacing[] = {90, 200, 90};
  Set_End_Plate(&r, 20, 150, 80, 80, 40, spacing, 4, 90);
  r.Tension_Rows_Top = 2;
  r.Tension_Rows_Bottom = 2;
  r.Shear_Rows_Top = 2;
  r.Shear_Rows_Bottom = 2;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 5);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 5);
  m->Output.result_extent = 2;
  const Cut_Forces loads[] = {
      {"Lk 1", 0, 80, 60, 0, 0, 0},
      {"Lk 2", -100, 60, 40, 0, 0, 0},
  };
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 2);
}

// POS4: the new frame corner of its mode with an HE 300 B column and an
// IPE 360 beam, welded: the beam's top flange is welded through to the
// tension plate on the column head (a straight corner has no top flange weld
// to the column), web and bottom flange by fillet welds to the column
// flange. A closing moment gives tension at the outer (top) flange.
void Build_POS4(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_FRAME_CORNER);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300B");
  Init_Catalogue_Profile(&g.Right_Side().Beam, PROFILE_TYPE_I, "IPE360");
  g.Right_Side().Connection_Kind = CONNECTION_WELDED;
  m->Output.result_extent = 1;
  m->Output.explanatory_sketches = 1;
  const Cut_Forces loads[] = {
      {"Lk 1", 40, 60, 50, 0, 0, 0},
      {"Lk 2", 0, -40, 40, 0, 0, 0},
  };
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 2);
}

// POS5: the new cover-plate splice of its mode with M20 10.9, the forces
// split by the profile stiffnesses, with the check of the cut section.
void Build_POS5(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_COVER_PLATES);
  // M20 10.9 in place of the default bolts in every group.
  Set_Bolt(&m->Bolt, 20);
  for (Cover_Plate_Set *set : {&g.Cover_Top, &g.Cover_Web, &g.Cover_Bottom}) {
    Set_Bolt(&set->Left_Bolts.Bolt, 20);
    Set_Bolt(&set->Right_Bolts.Bolt, 20);
  }
  m->Load_Sharing = LOAD_SHARING_PROFILES;
  m->Cut_Section_Check = 1;
  m->Output.result_extent = 3;
  m->Output.detailed_combination = 1;
  const Cut_Forces loads[] = {
      {"Lk 1", 500, 0, 0, 0, 0, 0},
      {"Lk 2", 0, 60, 80, 0, 0, 0},
  };
  Set_Loads(m, LOAD_KIND_NODE, loads, 2);
}

struct Example {
  const char *position;
  int application;
  const char *text; // the position text file: number and title
  void (*build)(Joint_Model *);
};

const Example Examples[] = {
    {"POS1", APPLICATION_BEAM_COLUMN, "1:Trägeranschluss Achse B\n", Build_POS1},
    {"POS2", APPLICATION_BEAM_COLUMN, "2:Zweiseitiger Trägeranschluss Achse C\n", Build_POS2},
    {"POS3", APPLICATION_BEAM_COLUMN, "3:Trägerstoß IPE 300\n", Build_POS3},
    {"POS4", APPLICATION_FRAME_CORNER, "4:Rahmenecke Achse A\n", Build_POS4},
    {"POS5", APPLICATION_COVER_PLATES, "5:Laschenstoß HE 280 A\n", Build_POS5},
};

int Write_Text_File(const std::string &path, const char *text) {
  FILE *file = fopen(path.c_str(), "wb");
  if (!file) return 1;
  const size_t n = strlen(text);
  const int failed = fwrite(text, 1, n, file) != n;
  return fclose(file) != 0 || failed;
}

// The model of the written file, as the program opens the position; null
// when it does not read.
Joint_Model *Read_Back(const std::string &path) {
  FILE *file = fopen(path.c_str(), "r");
  if (!file) return nullptr;
  Joint_Model *m = new Joint_Model{};
  const int result = Read_Joint_Data(file, m);
  fclose(file);
  if (result == JOINT_READ_OK) return m;
  Free_Model(m);
  return nullptr;
}

// The output list of the model into base_01.OLI, as the refresh run writes
// it.
int Write_List(const std::string &base, const char *text, Joint_Model *m) {
  Set_Base_Path(base.c_str());
  snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "%s", "_01.OLI");
  const char *colon = strchr(text, ':');
  char number[7] = {};
  char title[51] = {};
  snprintf(number, sizeof number, "%.*s", static_cast<int>(colon - text), text);
  snprintf(title, sizeof title, "%.*s", static_cast<int>(strcspn(colon + 1, "\n")), colon + 1);
  FILE *document = Open_OLI_Document(number, title, 0, 2.5, 0);
  if (!document) return 1;
  Run_Joint_Verification(m, document);
  return Close_OLI_Document(document);
}

std::string File_Bytes(const std::string &path) {
  std::string bytes;
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) return bytes;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  fclose(file);
  return bytes;
}

// The reader brings a few fields into the form of the product mode (the
// frame-corner variant of a joint that is none): the file becomes the one
// the program writes back after reading it, so that opening and saving a
// position changes nothing. *m is the model of the file; false when it
// does not settle or read.
bool Settle_Example(const std::string &input, Joint_Model **m) {
  for (int round = 0; round < 4; round++) {
    const std::string written = File_Bytes(input);
    if (Save_Joint_Data_File(input.c_str(), *m, 1)) return false;
    if (File_Bytes(input) == written) return true;
    Free_Model(*m);
    *m = Read_Back(input);
    if (!*m) return false;
  }
  return false;
}

int Write_Example(const std::string &folder, const Example &e, int lists) {
  const std::string base = folder + "/" + e.position;
  const std::string input = base + "_01.INP";
  Joint_Model *m = new Joint_Model{};
  e.build(m);
  // The settings page offers the plate buckling check for frame corners
  // only and keeps it off elsewhere: off, the file is the one the program
  // saves.
  if (m->Geometry.Configuration != JOINT_FRAME_CORNER) m->Buckling_Check = 0;
  for (int k = 0; k < SIDE_COUNT; k++)
    if (Is_Side_Present(&m->Geometry, k)) Set_Weld_Lengths(&m->Geometry.Side[k]);
  Apply_Application_Defaults(m);
  int failed = 0;
  if (Check_Joint_Data(&m->Geometry, Horizontal_Variant(&m->Geometry), nullptr, 0, 0)) {
    fprintf(stderr, "%s: data check found errors\n", e.position);
    Check_Joint_Data(&m->Geometry, Horizontal_Variant(&m->Geometry), stderr, 1, 0);
    failed = 1;
  }
  if (Save_Joint_Data_File(input.c_str(), m, 1) || Write_Text_File(base + "_01.TXT", e.text)) {
    fprintf(stderr, "%s: cannot write into %s\n", e.position, folder.c_str());
    Free_Model(m);
    return 1;
  }
  Free_Model(m);
  m = Read_Back(input);
  if (!m) {
    fprintf(stderr, "%s: the written file does not read\n", e.position);
    return 1;
  }
  if (!Settle_Example(input, &m)) {
    fprintf(stderr, "%s: the written file does not settle\n", e.position);
    if (m) Free_Model(m);
    return 1;
  }
  if (Check_Joint_Data(&m->Geometry, Horizontal_Variant(&m->Geometry), nullptr, 0, 0)) {
    fprintf(stderr, "%s: data check of the read file found errors\n", e.position);
    Check_Joint_Data(&m->Geometry, Horizontal_Variant(&m->Geometry), stderr, 1, 0);
    failed = 1;
  }
  if (lists && Write_List(base, e.text, m)) {
    fprintf(stderr, "%s: cannot write the output list\n", e.position);
    failed = 1;
  }
  Free_Model(m);
  return failed;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && strcmp(argv[3], "-lists") != 0)) {
    fprintf(stderr, "usage: make_examples <environment folder> <output folder> [-lists]\n");
    return 2;
  }
  Set_Environment(argv[1]);
  // No message box and no question: the files are made unattended.
  Refresh_Mode = 1;
  ZekSetQuietMode(1);
  if (Set_Active_NAD("EC-Standardparameter") != 0) {
    fprintf(stderr, "the annex set \"EC-Standardparameter\" is not in %s/DATA\n", argv[1]);
    return 1;
  }
  int failed = 0;
  for (const Example &e : Examples) {
    Use_Application(e.application);
    failed |= Write_Example(argv[2], e, argc == 4);
  }
  return failed ? 1 : 0;
}
