// Writes the joint data files of the tests into a folder:
//   endplate_153_01.INP     end-plate beam-to-column joint (product mode 153)
//   coverplate_165_01.INP   cover-plate splice (product mode 165)
//   framecorner_154_01.INP  haunched frame corner, variant 1 (product mode 154)
//   welded_153_01.INP       welded beam-to-column joint, IPE 500 on HE 300 B,
//                           forces at the cut normal to the connection (kind 2)
//   many_combinations_153_01.INP  the welded joint with 11 combinations at
//                           the result extent "standard"
//   endplate_ipe500_153_01.INP  the same joint with a 20 mm end plate (kind 2)
//   welded_node_153_01.INP  the welded joint with forces at the node (kind 1)
//   twosided_153_01.INP     two-sided end-plate joint, IPE 400 on both sides of
//                           an HE 300 B, forces at the cuts in the system axes
//                           (kind 0)
//   framecorner_left_154_01.INP  frame corner of variant 2 on the left, forces
//                           at the cut in the convention of statics (kind 4)
//   welded_stiffened_153_01.INP  the welded joint with column transverse
//                           stiffeners at both beam flanges
//   flangeangles_153_01.INP flange-angle beam-to-column joint, IPE 300 on
//                           HE 300 B, rows at the column and the beam flange
//   splice_layer_161_01.INP end-plate beam splice with a thermal separating
//                           layer (product mode 161)
//   sketch_stiffened_153_01.INP  a new joint of mode 153 with column
//                           stiffeners 13 mm (welds 4)
//   sketch_twosided_153_01.INP   that joint on both sides, IPE 300 on the
//                           left 30 mm lower
//   sketch_splice_161_01.INP, sketch_coverplate_165_01.INP  new joints of
//                           modes 161 and 165
//   sketch_corner_splice_154_01.INP  a new welded frame corner of mode 154
//                           with an end-plate splice in the beam at 400 mm
//   sketch_coverplate_unequal_165_01.INP  mode 165 with an HE 300 A as the
//                           second beam: fillers at the lower one
//   sketch_diagonal_corner_154_01.INP  a new welded frame corner of mode 154,
//                           variant 3, with a 12 mm intermediate plate
//   driver_twosided_equilibrium_153_01.INP  the two-sided joint with the
//                           equilibrium check
//   driver_corner_splice_154_01.INP  the welded frame corner with its splice
//                           and the additional checks, two combinations
//   pages_left_153_01.INP   end-plate beam-to-column joint on the left only,
//                           IPE 300 on a welded I 300 x 300 column
//   pages_tjoint_horizontal_154_01.INP  T-joint of variant 2, IPE 360 over
//                           the head of an HE 300 A
//   pages_splice_four_bolts_153_01.INP  end-plate beam splice of mode 153
//                           with four bolts per row, one row of two
//   tjoint_headplate_webplate_154_01.INP  T-joint of variant 1, IPE 360 on
//                           both flanges of an HE 300 B with column stiffeners,
//                           an effective 20 mm head plate and a web plate
//   tjoint_haunch_stiffened_154_01.INP  T-joint of variant 2, IPE 360 over an
//                           HE 300 A with haunches and column stiffeners
//   framecorner_headplate_154_01.INP  frame corner of variant 2, end plate on
//                           the column head with an effective 20 mm head
//                           plate, beam web stiffeners with a diagonal
//   framecorner_diagonal_154_01.INP  the frame corner of variant 1 with a
//                           diagonal column stiffener
//   ribs_153_01.INP         end-plate beam-to-column joint with triangular
//                           ribs above and below the beam
//   framecorner_strap_154_01.INP  the frame corner of variant 1 whose head
//                           plate is bolted to the beam flange as a tension
//                           strap with three rows
//   framecorner_strap_horizontal_154_01.INP  frame corner of variant 2 on
//                           the right whose head plate hangs down the column
//                           as a tension strap with three rows
//   tjoint_haunch_webplate_154_01.INP  the haunched T-joint of variant 2 with
//                           a beam web plate over the column head
//   pos1_four_bolts_153_01.INP  POS1's end plate with four bolts per row
//                           in a beam splice (rows of four, inner, outer, none)
//   coverplate_rows1999_165_01.INP  the cover-plate splice with 1999 bolt
//                           rows per beam and flange side at the top flange,
//                           an input error
// under long_lists/, the welded joint with 10000 and 200 combinations listed
// in full (combinations_10000_153_01.INP, combinations_200_153_01.INP, lists
// of about 25000 and 500 pages for the list viewer's benchmark), the joints
// endplate_153_01, twosided_153_01 and framecorner_154_01 with 40 and 200
// combinations, their own repeated and scaled (joint_combinations.h):
// endplate_lk40_153_01.INP, endplate_lk200_153_01.INP,
// twosided_lk40_153_01.INP, twosided_lk200_153_01.INP,
// framecorner_lk40_154_01.INP, framecorner_lk200_154_01.INP, and, under
// older/, the end-plate joint with user options in every older format of the
// joint data file (older/endplate_hHH_vVV_01.INP, header version HH and
// joint-data version VV).
//
// Not written here: the files under regressions/ are data files that the
// fuzzing found, kept byte for byte as found, so that what the program once
// wrote differently on a second save stays tested.
//
// Each joint is made the way the program makes one: a new joint of its
// product mode, the dimensions set, the option defaults applied, the data
// check run, then saved and opened again until the file no longer changes.
// The files are written with the program's own writer, the older ones by the
// writer below, which leaves out what a version did not yet store; at the
// current versions it must give the program's bytes. Run by hand:
//   make_joint_fixtures <environment folder> <output folder> [-v]
// -v prints the data check of each joint to standard error.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "joint_combinations.h"
#include "joint_tool_util.h"
#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"

namespace {

int Verbose = 0;

// ---- Product mode and model -----------------------------------------------

void Set_Uniform_Grade(Joint_Model *m, const char *name) {
  m->Material.grade = Grade_By_Name(name);
  Calc_Steel_Material_Design_Values(&m->Material, 0, nullptr, 0, "");
}

void Set_Rows(Connection_Side *side, double e_o, const double *spacing, int rows) {
  side->Row_Count = rows;
  side->Edge_Eo = e_o;
  for (int i = 0; i < JOINT_MAX_ROWS; i++) side->Row_Spacing[i] = i < rows - 1 ? spacing[i] : 0;
}

// One combination of the node array (kind 1: forces at the intersection of
// the system axes, sign convention of statics); kN and kNm.
struct Node_Forces {
  const char *name;
  double N_b1, M_b1, V_b1, N_c1, M_c1, V_c1, N_c2, M_c2, V_c2;
};

void Set_Node_Loads(Joint_Model *m, const Node_Forces *rows, int count) {
  Alloc_Load_Table(&m->Loads, count, LOAD_KIND_NODE);
  for (int i = 0; i < count; i++) {
    Load_Combination &c = m->Loads.Node[i];
    const Node_Forces &f = rows[i];
    snprintf(c.Name, sizeof c.Name, "%s", f.name);
    Set_End_Forces(&c, LOAD_N_B1, f.N_b1, f.M_b1, f.V_b1);
    Set_End_Forces(&c, LOAD_N_C1, f.N_c1, f.M_c1, f.V_c1);
    Set_End_Forces(&c, LOAD_N_C2, f.N_c2, f.M_c2, f.V_c2);
  }
}

// One combination of any array: N, M, V of beam end 1, beam end 2, the
// column's lower and upper end; kN and kNm.
struct Member_End_Forces {
  const char *name;
  double values[LOAD_VALUE_COUNT];
};

// The combinations in the array of the kind, and as the editor leaves them,
// plain copies of them in the other two arrays.
void Set_Loads(Joint_Model *m, int kind, const Member_End_Forces *rows, int count) {
  Alloc_Load_Table(&m->Loads, count, kind);
  for (Load_Combination *array : {m->Loads.Cut_Axes, m->Loads.Node, m->Loads.Cut_Normal}) {
    for (int i = 0; i < count; i++) {
      Load_Combination &c = array[i];
      snprintf(c.Name, sizeof c.Name, "%s", rows[i].name);
      for (int k = 0; k < LOAD_VALUE_COUNT; k++)
        c.Values[k] = rows[i].values[k] * (k % 3 == 1 ? 1e6 : 1e3);
    }
  }
}

// The data check of a copy of the joint with its findings on standard error.
void Print_Data_Check(const Joint_Model *m) {
  Joint_Model *copy = new Joint_Model{};
  Copy_Joint_Model(m, copy);
  Check_Joint_Data(&copy->Geometry, Horizontal_Variant(&copy->Geometry), stderr, 1, 0);
  Free_Joint_Model(copy);
  delete copy;
}

// Options applied, model derived, data check run; the result of the check.
int Finish_Joint(Joint_Model *m, const char *label) {
  Apply_Application_Defaults(m);
  int result = Check_Joint_Data(&m->Geometry, Horizontal_Variant(&m->Geometry), nullptr, 0, 0);
  if (result || Verbose) {
    fprintf(stderr, "%s: data check %s\n", label, result ? "found errors" : "clean");
    if (Verbose) Print_Data_Check(m);
  }
  return result;
}

// A new joint of the product mode with the defaults of that mode, its
// configuration and its sides.
Joint_Geometry_Block &Begin_Joint(Joint_Model *m, int application, int configuration, int sides) {
  Use_Application(application);
  Reset_Joint_Model(m);
  Joint_Geometry_Block &g = m->Geometry;
  g.Configuration = configuration;
  g.Sides = sides;
  return g;
}

// (a) End-plate beam-to-column joint: HE 300 B column, IPE 400 beam on the
// right, S355, end plate 20 x 220 with 90 / 20 overhang, four rows of M24
// 10.9, welds a_f 8 and a_w 5.
void Build_End_Plate_Joint(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  Set_Uniform_Grade(m, "S355");
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300B");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE400");
  r.Connection_Kind = CONNECTION_END_PLATE;
  r.End_Plate.t = 20;
  r.End_Plate.b = 220;
  r.End_Plate_Overhang_Top = 90;
  r.End_Plate_Overhang_Bottom = 20;
  const double spacing[] = {100, 90, 190};
  Set_Rows(&r, 45, spacing, 4);
  r.Edge_E2 = 50;
  r.Bolts_Per_Row = 2;
  r.Tension_Rows_Top = 3;
  r.Tension_Rows_Bottom = 1;
  r.Shear_Rows_Top = 1;
  r.Shear_Rows_Bottom = 2;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 8);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 8);
  Set_Fillet_Weld(&r.Weld_Web, 5);
  const Node_Forces loads[] = {
      {"LK1 g+s", 0, -180, 150, -900, 90, 30, -750, -90, 30},
      {"LK2 g+w mit Normalkraft", 60, -120, 95, -700, 60, 20, -600, -60, 20},
      {"LK3 Windsog", 0, 40, 20, -150, -20, -5, -130, 20, -5},
  };
  Set_Node_Loads(m, loads, 3);
}

// (b) Cover-plate splice of two HE 280 A with the plates and bolts of a new
// joint and a gap of 10 mm.
void Build_Cover_Plate_Splice(Joint_Model *m) {
  Use_Application(APPLICATION_COVER_PLATES);
  Reset_Joint_Model(m);
  Joint_Geometry_Block &g = m->Geometry;
  Init_Profile_HE280A(&g.Right_Side().Beam);
  Init_Profile_HE280A(&g.Left_Side().Beam);
  g.Beam_Gap = 10;
  const Node_Forces loads[] = {
      {"LK1 Biegung", 0, 150, 80, 0, 0, 0, 0, 0, 0},
      {"LK2 Zug und Biegung", 300, 60, 40, 0, 0, 0, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// The cover-plate splice (b) with 1999 bolt rows per beam and flange side
// (n_2) typed into the top flange's left group, which the right one follows
// ("= rechts"), its spacing p_2 left at 0: more than its plates hold, an
// input error of the data check.
void Build_Cover_Plate_Rows_1999(Joint_Model *m) {
  Build_Cover_Plate_Splice(m);
  for (Cover_Plate_Bolt_Group *g :
       {&m->Geometry.Cover_Top.Left_Bolts, &m->Geometry.Cover_Top.Right_Bolts})
    g->n_2 = 1999;
}

// (c) Frame corner of variant 1: HE 300 A column with transverse
// stiffeners, IPE 360 beam with a welded haunch of 1000 mm at 10 degrees,
// end plate 25 mm, four rows of M24 10.9.
void Build_Frame_Corner(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  g.Variant = VARIANT_VERTICAL;
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300A");
  g.Column.Transverse_Stiffeners = 1;
  g.Column.Transverse_Stiffener.t = 15;
  g.Column.Stiffener_Weld_Flange = 5;
  g.Column.Stiffener_Weld_Web = 4;
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE360");
  r.Beam_Angle = 0;
  r.Haunch_Angle = 10;
  r.Haunch_Length = 1000;
  r.Haunch_Source = HAUNCH_FROM_INPUT;
  r.Haunch_Rolled = 0;
  r.Haunch_Web_Thickness = 8;
  r.Haunch_Flange_Width = 170;
  r.Haunch_Flange_Thickness = 12.7;
  r.Haunch_Weld = 4;
  r.Connection_Kind = CONNECTION_END_PLATE;
  r.End_Plate.t = 25;
  r.End_Plate.b = 240;
  r.End_Plate_Overhang_Top = 20;
  r.End_Plate_Overhang_Bottom = 20;
  const double spacing[] = {100, 130, 190};
  Set_Rows(&r, 70, spacing, 4);
  r.Edge_E2 = 60;
  r.Bolts_Per_Row = 2;
  r.Tension_Rows_Top = 2;
  r.Tension_Rows_Bottom = 1;
  r.Shear_Rows_Top = 2;
  r.Shear_Rows_Bottom = 2;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 7);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 7);
  Set_Fillet_Weld(&r.Weld_Web, 4);
  const Node_Forces loads[] = {
      {"LK1 g+s", -40, -250, 120, -120, -250, 40, 0, 0, 0},
      {"LK2 g+w", 0, -140, 70, -75, -140, -25, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// (d) Welded beam-to-column joint: HE 300 B column, IPE 500 beam on the
// right, S235, welds a_f 10 and a_w 6; forces at the cut normal to the
// connection (EN 1993-1-8 signs: N -120 kN is tension).
void Build_Welded_Joint_Loads(Joint_Model *m, int with_loads) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  Set_Uniform_Grade(m, "S235");
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300B");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE500");
  r.Connection_Kind = CONNECTION_WELDED;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 10);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 10);
  Set_Fillet_Weld(&r.Weld_Web, 6);
  if (!with_loads) return;
  const Member_End_Forces loads[] = {
      {"LK1", {0, 200, 150}},
      {"LK2", {100, 150, 80}},
      {"LK3", {-120, 60, 40}},
  };
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 3);
}

void Build_Welded_Joint(Joint_Model *m) {
  Build_Welded_Joint_Loads(m, 1);
}

// The welded joint of (d) with 11 combinations, one more than a list of
// every combination in full takes without asking (result extent
// "standard"): LK1 to LK11 ramp the moment from 20 to 220 kNm with the
// shear from 20 to 120 kN.
void Build_Many_Combinations(Joint_Model *m) {
  Build_Welded_Joint_Loads(m, 0);
  m->Output.result_extent = 1;
  Member_End_Forces loads[11];
  char names[11][8];
  for (int i = 0; i < 11; i++) {
    snprintf(names[i], sizeof names[i], "LK%d", i + 1);
    loads[i] = {names[i], {0, 20.0 + 20.0 * i, 20.0 + 10.0 * i}};
  }
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 11);
}

// The welded joint of (d) with count combinations LK1 ... LKcount in full
// (result extent "ausführlich"): the moment ramps from 20 to 220 kNm and the
// shear from 20 to 120 kN over them, so that no two are alike. Long lists
// for the list viewer's benchmark.
void Build_Ramped_Combinations(Joint_Model *m, int count) {
  Build_Welded_Joint_Loads(m, 0);
  m->Output.result_extent = 2;
  std::vector<Member_End_Forces> loads(count);
  std::vector<std::string> names(count);
  for (int i = 0; i < count; i++) {
    names[i] = "LK" + std::to_string(i + 1);
    const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    loads[i] = {names[i].c_str(), {0, 20.0 + 200.0 * t, 20.0 + 100.0 * t}};
  }
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads.data(), count);
}

void Build_Combinations_10000(Joint_Model *m) {
  Build_Ramped_Combinations(m, 10000);
}

void Build_Combinations_200(Joint_Model *m) {
  Build_Ramped_Combinations(m, 200);
}

// (e) The joint of (d) with an end plate 20 x 220, overhang 80 / 20 (length
// 600), five rows of M24 10.9 at e_o 40, p 100/100/140/140 (e_u 80), e_2 50.
void Build_End_Plate_IPE500(Joint_Model *m) {
  Build_Welded_Joint(m);
  Connection_Side &r = m->Geometry.Right_Side();
  Set_Bolt(&m->Bolt, 24);
  r.Connection_Kind = CONNECTION_END_PLATE;
  r.End_Plate.t = 20;
  r.End_Plate.b = 220;
  r.End_Plate_Overhang_Top = 80;
  r.End_Plate_Overhang_Bottom = 20;
  const double spacing[] = {100, 100, 140, 140};
  Set_Rows(&r, 40, spacing, 5);
  r.Edge_E2 = 50;
  r.Bolts_Per_Row = 2;
  r.Tension_Rows_Top = 3;
  r.Tension_Rows_Bottom = 1;
  r.Shear_Rows_Top = 1;
  r.Shear_Rows_Bottom = 2;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 8);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 8);
  Set_Fillet_Weld(&r.Weld_Web, 5);
}

// (f) The welded joint of (d) with one combination at the node (statics
// signs), the column ends without forces.
void Build_Welded_Node_Joint(Joint_Model *m) {
  Build_Welded_Joint_Loads(m, 0);
  const Member_End_Forces loads[] = {{"LK1", {0, -250, 150}}};
  Set_Loads(m, LOAD_KIND_NODE, loads, 1);
}

// The end plate, rows and welds of joint (a) on one side.
void Set_End_Plate_IPE400(Connection_Side *s) {
  s->Connection_Kind = CONNECTION_END_PLATE;
  s->End_Plate.t = 20;
  s->End_Plate.b = 220;
  s->End_Plate_Overhang_Top = 90;
  s->End_Plate_Overhang_Bottom = 20;
  const double spacing[] = {100, 90, 190};
  Set_Rows(s, 45, spacing, 4);
  s->Edge_E2 = 50;
  s->Bolts_Per_Row = 2;
  s->Tension_Rows_Top = 3;
  s->Tension_Rows_Bottom = 1;
  s->Shear_Rows_Top = 1;
  s->Shear_Rows_Bottom = 2;
  Set_Fillet_Weld(&s->Weld_Flange_Top, 8);
  Set_Fillet_Weld(&s->Weld_Flange_Bottom, 8);
  Set_Fillet_Weld(&s->Weld_Web, 5);
}

// (g) Two-sided end-plate beam-to-column joint: HE 300 B column, IPE 400 on
// both sides with the end plate of (a), S355; forces at the cuts in the
// system axes (EN 1993-1-8 signs).
void Build_Two_Sided_Joint(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, SIDES_BOTH);
  Set_Uniform_Grade(m, "S355");
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300B");
  for (Connection_Side *s : {&g.Right_Side(), &g.Left_Side()}) {
    Init_Catalogue_Profile(&s->Beam, PROFILE_TYPE_I, "IPE400");
    Set_End_Plate_IPE400(s);
  }
  const Member_End_Forces loads[] = {
      {"LK1 g+s", {0, 180, 150, 0, 160, 140, 900, 20, 10, 600, -20, 10}},
      {"LK2 einseitig", {0, 200, 160, 0, 20, 30, 700, 90, 40, 520, -90, 40}},
      {"LK3 mit Normalkraft", {-60, 120, 95, 40, 100, 90, 650, 10, 5, 460, -10, 5}},
      {"LK4 Windsog", {0, -40, -20, 0, -30, -15, 150, -5, -2, 120, 5, -2}},
  };
  Set_Loads(m, LOAD_KIND_CUT_AXES, loads, 4);
}

// The end plate of an IPE 360 on a column head: 25 x 300 with 80 / 80
// overhang, four rows of two bolts (e_o 40, p 100/170/100, e_2 100), the
// upper two in tension, fillet welds 7 / 4 / 7.
void Set_Column_Head_End_Plate(Connection_Side *s) {
  s->Connection_Kind = CONNECTION_END_PLATE;
  s->End_Plate.t = 25;
  s->End_Plate.b = 300;
  s->End_Plate_Overhang_Top = 80;
  s->End_Plate_Overhang_Bottom = 80;
  const double spacing[] = {100, 170, 100};
  Set_Rows(s, 40, spacing, 4);
  s->Edge_E2 = 100;
  s->Bolts_Per_Row = 2;
  s->Tension_Rows_Top = 2;
  s->Tension_Rows_Bottom = 1;
  s->Shear_Rows_Top = 2;
  s->Shear_Rows_Bottom = 2;
  Set_Fillet_Weld(&s->Weld_Flange_Top, 7);
  Set_Fillet_Weld(&s->Weld_Flange_Bottom, 7);
  Set_Fillet_Weld(&s->Weld_Web, 4);
}

// (h) Frame corner of variant 2 (horizontal connection) given on the left:
// HE 300 A column, IPE 360 beam; on the column head an end plate
// 25 x 300 with 80 / 80 overhang and four rows of M24 10.9 (e_o 40, p
// 100/170/100, e_2 100); forces at the cut in the convention of statics.
void Build_Left_Frame_Corner(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, SIDES_LEFT);
  Connection_Side &l = g.Left_Side();
  g.Variant = VARIANT_HORIZONTAL;
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300A");
  Init_Catalogue_Profile(&l.Beam, PROFILE_TYPE_I, "IPE360");
  Set_Column_Head_End_Plate(&l);
  const Member_End_Forces loads[] = {
      {"LK1 g+s", {0, 0, 0, -40, -250, 120, -120, -250, 40}},
      {"LK2 g+w", {0, 0, 0, 0, -140, 70, -75, -140, -25}},
  };
  Set_Loads(m, LOAD_KIND_CUT_STATICS, loads, 2);
}

// (i) The welded joint of (d) with transverse column stiffeners 15 mm at
// both beam flanges (welds a_st,f 6, a_st,w 4).
void Build_Welded_Stiffened_Joint(Joint_Model *m) {
  Build_Welded_Joint(m);
  Column_Part &c = m->Geometry.Column;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 15;
  c.Stiffener_Weld_Flange = 6;
  c.Stiffener_Weld_Web = 4;
}

// (j) Flange-angle beam-to-column joint: HE 300 B column, IPE 300 beam on
// the right, S235, angles L 150 x 90 x 12 of 180 mm length with the long
// leg on the column (one row of two M20 10.9 at e_1 40, e_2 35) and two rows
// of M20 10.9 in the beam leg (e_t 40, p_t 60), gap 5 mm; forces at the cut
// normal to the connection.
void Build_Flange_Angle_Joint(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  Set_Uniform_Grade(m, "S235");
  Set_Bolt(&m->Bolt, 20);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300B");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE300");
  r.Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Init_Catalogue_Profile(&r.Angle, PROFILE_TYPE_ANGLE, "L150X90X12");
  r.Angle_Length = 180;
  r.Angle_Gap = 5;
  Set_Bolt(&r.Bolt, 20);
  Set_Bolt(&r.Flange_Bolt, 20);
  r.Bolts_Per_Row = 2;
  r.Row_Count = 1;
  r.Edge_Eo = 40;
  r.Edge_E2 = 35;
  r.Flange_Rows = 2;
  r.Flange_Row_Edge = 40;
  r.Flange_Row_Spacing = 60;
  const Member_End_Forces loads[] = {
      {"LK1", {0, 40, 60}},
      {"LK2", {0, -25, 40}},
  };
  Set_Loads(m, LOAD_KIND_CUT_NORMAL, loads, 2);
}

// (k) End-plate beam splice with a thermal separating layer (product mode
// 161): IPE 400, S355, end plate 20 x 220 with 90 / 20 overhang, four rows
// of M24 10.9 as in (a), the layer 10 mm thick at an edge distance of 10 mm.
void Build_Splice_Layer(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_THERMAL_LAYER, JOINT_BEAM_SPLICE, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  Set_Uniform_Grade(m, "S355");
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE400");
  Set_End_Plate_IPE400(&r);
  r.Thermal_Layer_Plate.t = 10;
  r.Thermal_Layer_Edge = 10;
  const Node_Forces loads[] = {
      {"LK1 Biegung", 0, 120, 90, 0, 0, 0, 0, 0, 0},
      {"LK2 Zug und Biegung", 80, 60, 40, 0, 0, 0, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// ---- The joints of the sketch tests: a new joint of the product mode with
// only the edits named.

// Product mode 153 with transverse column stiffeners 13 mm at both beam
// flanges (welds a_st,f 4 and a_st,w 4).
void Build_Sketch_Stiffened(Joint_Model *m) {
  Use_Application(APPLICATION_BEAM_COLUMN);
  Reset_Joint_Model(m);
  Column_Part &c = m->Geometry.Column;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 13;
  c.Stiffener_Weld_Flange = 4;
  c.Stiffener_Weld_Web = 4;
}

// That joint on both sides: IPE 300 on the left, its top edge 30 mm below
// the right beam's.
void Build_Sketch_Two_Sided(Joint_Model *m) {
  Build_Sketch_Stiffened(m);
  Joint_Geometry_Block &g = m->Geometry;
  g.Sides = SIDES_BOTH;
  Init_Catalogue_Profile(&g.Left_Side().Beam, PROFILE_TYPE_I, "IPE300");
  g.Beam_Top_Offset = 30;
}

// The defaults of a product mode.
void Build_Defaults_161(Joint_Model *m) {
  Use_Application(APPLICATION_THERMAL_LAYER);
  Reset_Joint_Model(m);
}

void Build_Defaults_165(Joint_Model *m) {
  Use_Application(APPLICATION_COVER_PLATES);
  Reset_Joint_Model(m);
}

// Product mode 154 welded, with a bolted end-plate splice in the beam:
// plate 20 x 280 x 270, e_2 50, e_o 60, p 150 at L_p 400, welds 5.
void Build_Sketch_Corner_Splice(Joint_Model *m) {
  Use_Application(APPLICATION_FRAME_CORNER);
  Reset_Joint_Model(m);
  Connection_Side &r = m->Geometry.Right_Side();
  r.Connection_Kind = CONNECTION_WELDED;
  r.Splice_End_Plate = 1;
  r.Splice_Plate.t = 20;
  r.Splice_Plate.b = 280;
  r.Splice_Plate.l = 270;
  r.Splice_Edge_E2 = 50;
  r.Splice_Edge_Eo = 60;
  r.Splice_Spacing = 150;
  r.Haunch_Length = 400;
  r.Splice_Weld_Top = 5;
  r.Splice_Weld_Web = 5;
  r.Splice_Weld_Bottom = 5;
}

// Product mode 165 with an HE 300 A as the second beam (the second
// connection side, the right half of the splice) and the default HE 280 A as
// the first: the flanges step by 10 mm on each side and fillers make it up.
void Build_Sketch_Cover_Plate_Unequal(Joint_Model *m) {
  Build_Defaults_165(m);
  Init_Catalogue_Profile(&m->Geometry.Left_Side().Beam, PROFILE_TYPE_H, "HE300A");
}

// Product mode 154 welded, variant 3 (diagonal connection), with an
// intermediate plate of 12 mm.
void Build_Sketch_Diagonal_Corner(Joint_Model *m) {
  Use_Application(APPLICATION_FRAME_CORNER);
  Reset_Joint_Model(m);
  Joint_Geometry_Block &g = m->Geometry;
  g.Variant = VARIANT_DIAGONAL;
  g.Right_Side().Connection_Kind = CONNECTION_WELDED;
  g.Intermediate_Plate.t = 12;
}

// ---- The joints of the verification driver's tests.

// The two-sided end-plate joint (g) with "Gleichgewichtskontrolle" kept by
// "weitere Einstellungen".
void Build_Two_Sided_Equilibrium(Joint_Model *m) {
  Build_Two_Sided_Joint(m);
  m->Further_Settings = 1;
  m->Equilibrium_Check = 1;
}

// The welded frame corner with its end-plate splice in the beam and
// "Zusatznachweise", stiffeners, shear panel and buckling checked, under
// two combinations at the node.
void Build_Driver_Corner_Splice(Joint_Model *m) {
  Build_Sketch_Corner_Splice(m);
  m->Further_Settings = 1;
  m->Additional_Checks = 1;
  m->Stiffener_Check = 1;
  m->Elastic_Shear_Panel = 1;
  m->Buckling_Check = 1;
  const Node_Forces loads[] = {
      {"LK1 g+s", -20, -80, 60, -60, -80, 20, 0, 0, 0},
      {"LK2 g+w", 0, -60, 40, -40, -60, -15, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// (u) The input pages' beam-to-column joint given on the left only: a
// welded column I 300 x 300 (web 10, flanges 16, fillet welds a 5), IPE 300
// beam with the end plate of the IPE 400 joint, end-plate welds a_f 7 and
// a_w 4.
void Build_Pages_Left_Joint(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_TO_COLUMN, SIDES_LEFT);
  Connection_Side &l = g.Left_Side();
  Set_Bolt(&m->Bolt, 20);
  Profile_Record &c = g.Column.Profile;
  c.profile_class = PROFILE_CLASS_PARAMETRIC;
  c.type = PROFILE_TYPE_I;
  c.h = 300;
  c.b_fo = c.b_fu = 300;
  c.t_w = 10;
  c.t_fo = c.t_fu = 16;
  c.rolled = 0;
  c.a_o = c.a_u = 5;
  Init_Catalogue_Profile(&l.Beam, PROFILE_TYPE_I, "IPE300");
  l.Connection_Kind = CONNECTION_END_PLATE;
  l.End_Plate.t = 20;
  l.End_Plate.b = 200;
  l.End_Plate_Overhang_Top = 80;
  l.End_Plate_Overhang_Bottom = 20;
  const double spacing[] = {90, 160};
  Set_Rows(&l, 40, spacing, 3);
  l.Edge_E2 = 50;
  l.Bolts_Per_Row = 2;
  l.Tension_Rows_Top = 2;
  l.Tension_Rows_Bottom = 1;
  l.Shear_Rows_Top = 1;
  l.Shear_Rows_Bottom = 1;
  Set_Fillet_Weld(&l.Weld_Flange_Top, 7);
  Set_Fillet_Weld(&l.Weld_Flange_Bottom, 7);
  Set_Fillet_Weld(&l.Weld_Web, 4);
}

// (v) The input pages' T-joint of variant 2 (the beam over the column
// head) on the right: HE 300 A column, IPE 360 beam, end plate 25 x 300 on
// the column head with 80 / 80 overhang and four rows of M24 10.9.
void Build_Pages_Horizontal_T_Joint(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_FRAME_CORNER, JOINT_T_JOINT, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  g.Variant = VARIANT_HORIZONTAL;
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300A");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE360");
  Set_Column_Head_End_Plate(&r);
}

// (w) The input pages' end-plate beam splice of mode 153 with four bolts
// per row: IPE 400, end plate 20 x 280 with 90 / 20 overhang, four rows of
// M20 (e_o 45, p 100/90/190, e_2 40, w_2 60), the third row with its two
// inner bolts only.
void Build_Pages_Four_Bolt_Splice(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_SPLICE, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  Set_Bolt(&m->Bolt, 20);
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE400");
  Set_End_Plate_IPE400(&r);
  r.End_Plate.b = 280;
  r.Edge_E2 = 40;
  r.Bolts_Per_Row = 4;
  r.Bolt_Spacing_W2 = 60;
  for (int i = 0; i < r.Row_Count; i++) r.Row_Bolts[i] = 4;
  r.Row_Bolts[2] = 2;
  r.Row_Kind[2] = ROW_KIND_INNER;
}

// ---- The joints of the on-screen drawing's reference images.

// (x) T-joint of variant 1: HE 300 B column, IPE 360 on both flanges with
// end plates 20 x 200 (80 / 20 overhang, three rows of M20 10.9), S355;
// column stiffeners 12 mm (welds 5 / 4), a statically effective head plate
// 20 mm (welds 6 / 5) and a web plate 12 mm (weld 5).
void Build_T_Joint_Head_Plate(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_FRAME_CORNER, JOINT_T_JOINT, SIDES_BOTH);
  g.Variant = VARIANT_VERTICAL;
  Set_Uniform_Grade(m, "S355");
  Set_Bolt(&m->Bolt, 20);
  Column_Part &c = g.Column;
  Init_Catalogue_Profile(&c.Profile, PROFILE_TYPE_H, "HE300B");
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 12;
  c.Stiffener_Weld_Flange = 5;
  c.Stiffener_Weld_Web = 4;
  c.Web_Plate_Count = COLUMN_WEB_PLATES_ONE;
  c.Web_Plate.t = 12;
  c.Web_Plate_Weld = 5;
  g.Head_Plate_Thickness = 20;
  g.Head_Plate_Effective = 1;
  g.Tension_Plate_Weld_Flange = 6;
  g.Tension_Plate_Weld_Web = 5;
  for (Connection_Side *s : {&g.Right_Side(), &g.Left_Side()}) {
    Init_Catalogue_Profile(&s->Beam, PROFILE_TYPE_I, "IPE360");
    s->Connection_Kind = CONNECTION_END_PLATE;
    s->End_Plate.t = 20;
    s->End_Plate.b = 200;
    s->End_Plate_Overhang_Top = 80;
    s->End_Plate_Overhang_Bottom = 20;
    const double spacing[] = {100, 250};
    Set_Rows(s, 40, spacing, 3);
    s->Edge_E2 = 50;
    s->Bolts_Per_Row = 2;
    s->Tension_Rows_Top = 2;
    s->Tension_Rows_Bottom = 1;
    s->Shear_Rows_Top = 1;
    s->Shear_Rows_Bottom = 1;
    Set_Fillet_Weld(&s->Weld_Flange_Top, 7);
    Set_Fillet_Weld(&s->Weld_Flange_Bottom, 7);
    Set_Fillet_Weld(&s->Weld_Web, 4);
  }
  const Member_End_Forces loads[] = {
      {"LK1 g+s", {0, 120, 110, 0, 100, 95, 450, 20, 10, 0, 0, 0}},
      {"LK2 einseitig", {0, 140, 120, 0, 20, 30, 300, 120, 60, 0, 0, 0}},
  };
  Set_Loads(m, LOAD_KIND_CUT_AXES, loads, 2);
}

// (y) T-joint of variant 2: IPE 360 over the head of an HE 300 A with the
// end plate of (v), welded haunches of 250 mm at 20 degrees under the beam
// (web 10, flange 170 x 15, weld 5) and column stiffeners 12 mm (welds
// 5 / 4), S235.
void Build_T_Joint_Haunch_Stiffened(Joint_Model *m) {
  Build_Pages_Horizontal_T_Joint(m);
  Set_Uniform_Grade(m, "S235");
  Joint_Geometry_Block &g = m->Geometry;
  Column_Part &c = g.Column;
  c.Transverse_Stiffeners = 1;
  c.Transverse_Stiffener.t = 12;
  c.Stiffener_Weld_Flange = 5;
  c.Stiffener_Weld_Web = 4;
  Connection_Side &r = g.Right_Side();
  r.Haunch_Angle = 20;
  r.Haunch_Length = 250;
  r.Haunch_Source = HAUNCH_FROM_INPUT;
  r.Haunch_Rolled = 0;
  r.Haunch_Web_Thickness = 10;
  r.Haunch_Flange_Width = 170;
  r.Haunch_Flange_Thickness = 15;
  r.Haunch_Weld = 5;
  const Node_Forces loads[] = {
      {"LK1 g+s", 0, -150, 90, -400, 0, 0, 0, 0, 0},
      {"LK2 g+w", 20, -90, 60, -250, 0, 10, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// (z) Frame corner of variant 2 on the right: HE 300 A column, IPE 360
// beam with the column-head end plate of (h), an effective head plate
// 20 mm (welds 6 / 5), beam web stiffeners 12 mm with a diagonal stiffener
// 12 mm (welds 5 / 4), S355.
void Build_Frame_Corner_Head_Plate(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  g.Variant = VARIANT_HORIZONTAL;
  Set_Uniform_Grade(m, "S355");
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300A");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE360");
  Set_Column_Head_End_Plate(&r);
  g.Head_Plate_Thickness = 20;
  g.Head_Plate_Effective = 1;
  g.Tension_Plate_Weld_Flange = 6;
  g.Tension_Plate_Weld_Web = 5;
  r.Transverse_Stiffeners = 2;
  r.Transverse_Stiffener.t = 12;
  r.Diagonal_Stiffener.t = 12;
  r.Stiffener_Weld_Flange = 5;
  r.Stiffener_Weld_Web = 4;
  r.Diagonal_Weld_Flange = 5;
  r.Diagonal_Weld_Web = 4;
  const Node_Forces loads[] = {
      {"LK1 g+s", -40, -220, 110, -110, -220, 40, 0, 0, 0},
      {"LK2 g+w", 0, -120, 60, -70, -120, -20, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// (aa) The frame corner of (c) with a diagonal column stiffener 15 mm
// (welds 5 / 4) beside its transverse stiffeners.
void Build_Frame_Corner_Diagonal(Joint_Model *m) {
  Build_Frame_Corner(m);
  Column_Part &c = m->Geometry.Column;
  c.Transverse_Stiffeners = 2;
  c.Diagonal_Stiffener.t = 15;
  c.Diagonal_Weld_Flange = 5;
  c.Diagonal_Weld_Web = 4;
}

// (ab) End-plate beam-to-column joint with triangular ribs above and below
// the beam: HE 300 B column, IPE 400 beam, S355, end plate 20 x 220
// projecting 90 mm above and below, five rows of M24 10.9 (e_o 45, p
// 100/90/200/100, e_2 50), ribs 10 x 100 x 80 (weld 5).
void Build_Ribs_Joint(Joint_Model *m) {
  Build_End_Plate_Joint(m);
  Connection_Side &r = m->Geometry.Right_Side();
  r.End_Plate_Overhang_Bottom = 90;
  const double spacing[] = {100, 90, 200, 100};
  Set_Rows(&r, 45, spacing, 5);
  r.Tension_Rows_Top = 3;
  r.Tension_Rows_Bottom = 2;
  r.Shear_Rows_Top = 2;
  r.Shear_Rows_Bottom = 2;
  r.Rib = 1;
  r.Rib_Position = RIB_BOTH;
  r.Rib_Plate.t = 10;
  r.Rib_Plate.b = 100;
  r.Rib_Plate.l = 80;
  r.Rib_Weld = 5;
}

// Three strap rows of the joint's M24 10.9 (e_z,1 40, p_z 90 / 90, e_z,2
// 50) in a strap 20 mm thick of length l_z, welded to the column with 6 / 5.
void Set_Tension_Strap(Joint_Model *m, double l_z) {
  Joint_Geometry_Block &g = m->Geometry;
  g.Tension_Strap = 1;
  g.Head_Plate_Thickness = 20;
  g.Tension_Plate_Weld_Flange = 6;
  g.Tension_Plate_Weld_Web = 5;
  g.Strap_Length = l_z;
  g.Strap_Edge_E1 = 40;
  g.Strap_Edge_E2 = 50;
  g.Strap_Row_Count = 3;
  g.Strap_Row_Spacing[0] = 90;
  g.Strap_Row_Spacing[1] = 90;
  Set_Bolt(&g.Strap_Bolt, 24);
  g.Strap_Bolt_Thread = 0;
}

// (ac) The frame corner of (c) with its head plate as tension strap on the
// beam's top flange: l_z 590, reaching 300 mm over the beam beyond the
// column's HE 300 A; the end plate, which now ends under the beam's top
// flange, has its rows 30 mm higher (e_o 40).
void Build_Frame_Corner_Strap(Joint_Model *m) {
  Build_Frame_Corner(m);
  Set_Tension_Strap(m, 590);
  Connection_Side &r = m->Geometry.Right_Side();
  const double spacing[] = {100, 130, 190};
  Set_Rows(&r, 40, spacing, 4);
}

// (ad) Frame corner of variant 2 on the right: HE 300 A column, IPE 360
// beam with the column-head end plate of (h), the head plate as tension
// strap hanging 660 mm down the column's outer flange, S355.
void Build_Frame_Corner_Strap_Horizontal(Joint_Model *m) {
  Joint_Geometry_Block &g =
      Begin_Joint(m, APPLICATION_FRAME_CORNER, JOINT_FRAME_CORNER, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  g.Variant = VARIANT_HORIZONTAL;
  Set_Uniform_Grade(m, "S355");
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&g.Column.Profile, PROFILE_TYPE_H, "HE300A");
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE360");
  Set_Column_Head_End_Plate(&r);
  Set_Tension_Strap(m, 660);
  // The end plate ends inside the outer column flange: three rows (e_o 60,
  // p 150 / 100), the last in the projection beyond the inner flange.
  const double spacing[] = {150, 100};
  Set_Rows(&r, 60, spacing, 3);
  r.Tension_Rows_Top = 1;
  r.Tension_Rows_Bottom = 1;
  r.Shear_Rows_Top = 2;
  r.Shear_Rows_Bottom = 1;
  const Node_Forces loads[] = {
      {"LK1 g+s", -40, -220, 110, -110, -220, 40, 0, 0, 0},
      {"LK2 g+w", 0, -120, 60, -70, -120, -20, 0, 0, 0},
  };
  Set_Node_Loads(m, loads, 2);
}

// (ae) The T-joint of (y) with a beam web plate 10 mm (weld 4) on the
// beam's web over the column head.
void Build_T_Joint_Haunch_Web_Plate(Joint_Model *m) {
  Build_T_Joint_Haunch_Stiffened(m);
  Connection_Side &r = m->Geometry.Right_Side();
  r.Web_Plate_Count = 1;
  r.Web_Plate.t = 10;
  r.Web_Plate_Weld = 4;
}

// The end-plate joint with user options ("weitere Einstellungen" off, the
// options set afterwards) and stored values that differ from the initial
// ones wherever a format change left them out: the source of the older
// files.
void Build_Older_Source(Joint_Model *m) {
  Build_End_Plate_Joint(m);
  Joint_Geometry_Block &g = m->Geometry;
  Connection_Side &r = g.Right_Side();
  // Bolts per part: the right side's M24, the uniform bolt stays M20.
  m->Uniform_Bolts = 0;
  Set_Bolt_Record_Defaults(&m->Bolt);
  Set_Bolt(&r.Bolt, 24);
  r.Beam_Angle = 5;
  g.Column.Transverse_Stiffeners = 1;
  g.Column.Transverse_Stiffener.t = 15;
  g.Column.Stiffener_Weld_Flange = 5;
  g.Column.Stiffener_Weld_Web = 4;
  g.Column.Diagonal_Weld_Flange = 6;
  g.Column.Diagonal_Weld_Web = 3;
  Apply_Application_Defaults(m);

  m->Checks_Enabled = 0;
  m->Section_Method = SECTION_METHOD_ELASTIC;
  m->Buckling_Check = 0;
  m->Elastic_Shear_Panel = 1;
  m->Buckling_Method = BUCKLING_EFFECTIVE_AREAS;
  m->Include_Member_Check = 0;
  m->Load_Sharing = LOAD_SHARING_COVER_PLATES;
  m->Column_Equilibrium = 1;
  m->Equilibrium_Check = 1;
  m->Neglect_Deviation_Forces = 1;
  r.Slip_Class = 1;
  r.Edge_E1_Column = 60;
  r.Transfer_Parameter = 1;
  g.Four_Bolt_Method = FOUR_BOLT_RESEARCH_REPORT;
  g.Local_Weld_Resistance = 0;
  g.Angle_Leg_Bending = 0;
  g.Check_Dimensions = 0;
  g.Elastic_Bolt_Forces = 1;
  g.T_Stub_Alternative = 0;
  g.Contact_Compression = 1;
  g.T_Stub_Overhang_Row = 0;
  g.Simplified_Shear = 1;
  g.Interaction_Method = INTERACTION_MN_EC3;
  g.Always_MN = 0;
  g.No_Block_Tearing = 1;
  g.Shear_Check_Plate_Web = 0;
  g.Ignore_Normal_In_Bending = 1;
  g.Filler_Metal = 1;
  g.L_Stub_Reduction = 0.6;
  for (int i = 0; i < r.Row_Count; i++) r.Row_Bolts[i] = 2;
  r.Rib_Position = RIB_BOTH;
  g.Cover_Web.Left_Bolts.Bolt_Thread = 1;
  g.Cover_Web.Chamfered = 1;
  int result = Check_Joint_Data(&g, 0, nullptr, 0, 0);
  if (result || Verbose) {
    fprintf(stderr, "older source: data check %s\n", result ? "found errors" : "clean");
    if (Verbose) Print_Data_Check(m);
  }
}

// ---- The writer of older formats ---------------------------------------

// Items of the joint data file for header version H and joint-data version
// V: an item a version does not hold is left out, the rest is written as
// the current writer writes it. Blocks are written in their own current
// formats, except the cover-plate sets, whose format follows V.
class Older_Writer {
public:
  Older_Writer(FILE *file, int header_version, int data_version)
      : file_(file), H(header_version), V(data_version) {}

  int Write(Joint_Model *m);

private:
  void Put(const char *format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    if (vfprintf(file_, format, args) < 0) failed_ = 1;
    va_end(args);
  }
  void Block(int result) {
    if (result) failed_ = 1;
  }
  void Plate(const Plate_Record &plate) { Block(Write_Plate_Record(file_, &plate)); }
  void Profile(Profile_Record &profile) { Block(Write_Profile_Record(file_, &profile)); }
  void Rows(const Connection_Side &side, int with_bolts, int with_kinds);
  void Beam_Part(Connection_Side &side);
  void Cover_Plates(const Cover_Plate_Set &set);
  void Left_Side(Connection_Side &l);

  FILE *file_;
  const int H;
  const int V;
  int failed_ = 0;
};

// Items 14 to 29 (67): the beam part of a side.
void Older_Writer::Beam_Part(Connection_Side &s) {
  Profile(s.Beam);
  Put(" %d %lf %lf %lf ", s.Transverse_Stiffeners, s.Beam_Angle, s.Haunch_Angle, s.Haunch_Length);
  Put(" %lf %lf %lf %lf\n", s.Haunch_Web_Thickness, s.Haunch_Flange_Width,
      s.Haunch_Flange_Thickness, s.Haunch_Weld);
  if (V >= 3) {
    Plate(s.Transverse_Stiffener);
    Put(" %lf %lf", s.Stiffener_Weld_Flange, s.Stiffener_Weld_Web);
    if (V >= 9) Put(" %lf", s.Stiffener_Cut_Out);
    Put("\n");
  }
  if (V >= 11) {
    Plate(s.Splice_Plate);
    Put(" %d %lf %lf %lf", s.Splice_End_Plate, s.Splice_Edge_E2, s.Splice_Edge_Eo,
        s.Splice_Spacing);
    Put(" %lf %lf %lf", s.Splice_Weld_Top, s.Splice_Weld_Web, s.Splice_Weld_Bottom);
  }
  if (V >= 14) Put(" %d %lf\n", s.Haunch_Rolled, s.Haunch_Root_Radius);
  if (V >= 15) {
    Plate(s.Web_Plate);
    Put(" %d %lf", s.Web_Plate_Count, s.Web_Plate_Weld);
    if (V >= 29 && V <= 37) {
      // A profile of the web plates that these versions kept; no one reads it.
      Profile_Record unused;
      Init_Profile_Record(&unused);
      Profile(unused);
    }
  }
  if (V >= 39) Put(" %d\n", s.Haunch_Both_Sides);
  if (V >= 40) Plate(s.Diagonal_Stiffener);
  if (V >= 48) {
    Put(" %d\n", s.Haunch_Source);
    Profile(s.Haunch_Profile);
  }
  if (V >= 51) Put(" %lf %lf %d\n", s.Diagonal_Weld_Flange, s.Diagonal_Weld_Web, s.Diagonal_Type);
}

// Row_Count pairs (or single values) of the per-row bolt data.
void Older_Writer::Rows(const Connection_Side &s, int with_bolts, int with_kinds) {
  if (!with_bolts) return;
  for (int i = 0; i < s.Row_Count && i < JOINT_MAX_ROWS; i++) {
    Put(" %d", s.Row_Bolts[i]);
    if (with_kinds) Put(" %d", s.Row_Kind[i]);
  }
  Put("\n");
}

void Older_Writer::Cover_Plates(const Cover_Plate_Set &set) {
  Put(" %d %d\n", set.Present, set.Inner_Plates);
  Plate(set.Outer_Plate);
  Plate(set.Inner_Plate);
  for (const Cover_Plate_Bolt_Group *group : {&set.Left_Bolts, &set.Right_Bolts}) {
    Block(Write_Bolt_Record(file_, &group->Bolt));
    Put(" %d %d %lf %lf %lf %lf\n", group->n_1, group->n_2, group->e1, group->p1, group->e2,
        group->p2);
    if (V >= 32) Put(" %d\n", group->Bolt_Thread);
  }
  if (V >= 30) Put(" %d\n", set.Chamfered);
}

// Items 67 to 92 (V 38 on).
void Older_Writer::Left_Side(Connection_Side &l) {
  Beam_Part(l);
  Plate(l.End_Plate);
  Profile(l.Angle);
  Put(" %d", l.Connection_Kind);
  Put(" %lf %lf %lf %lf", l.End_Plate_Overhang_Top, l.End_Plate_Overhang_Bottom, l.Angle_Length,
      l.Angle_Gap);
  Put(" %d %lf %lf %lf", l.Tension_Rows_Top, l.Edge_E2, l.Edge_Eo, l.Edge_E1_Column);
  Put(" %d %lf %lf %d %d %d\n", l.Flange_Rows, l.Flange_Row_Edge, l.Flange_Row_Spacing,
      l.Filler_Plate_Present, l.Shear_Rows_Top, l.Row_Count);
  for (int i = 0; i < l.Row_Count - 1 && i < JOINT_MAX_ROWS; i++) Put(" %lf", l.Row_Spacing[i]);
  Put("\n");
  Plate(l.Filler_Plate);
  Block(Write_Bolt_Record(file_, &l.Bolt));
  Block(Write_Weld_Record(file_, &l.Weld_Flange_Top));
  Block(Write_Weld_Record(file_, &l.Weld_Web));
  Block(Write_Weld_Record(file_, &l.Weld_Flange_Bottom));
  Put(" %d %d %d %d", l.Bolt_Thread, l.Tension_Rows_Bottom, l.Slip_Class, l.Weld_Mode);
  Put(" %d %lf", l.Bolts_Per_Row, l.Bolt_Spacing_W2);
  Put(" %d\n", l.Shear_Rows_Bottom);
  Plate(l.Thermal_Layer_Plate);
  Plate(l.Rib_Plate);
  Put(" %d %lf", l.Thermal_Layer, l.Thermal_Layer_Safety);
  Put(" %lf %d %lf", l.Bolt_Preload, l.Preload_Given, l.Contact_Share);
  Put(" %d %lf %lf", l.Rib, l.Rib_Weld, l.Rib_Cut_Out);
  Put(" %lf", l.Thermal_Layer_Edge);
  Put(" %d %lf %lf %lf\n", l.Connection_Stiffeners, l.Intermediate_Stiffener_Distance,
      l.Intermediate_Stiffener_Length, l.Intermediate_Stiffener_Thickness);
  Rows(l, 1, 1);
  Put(" %lf", l.Transfer_Parameter);
  if (V >= 45) Put(" %d", l.Strap_Mode);
  if (V >= 48) Put(" %d\n", l.Rib_Position);
  if (V >= 49) {
    Block(Write_Bolt_Record(file_, &l.Flange_Bolt));
    Put(" %d\n", l.Flange_Bolt_Thread);
  }
}

int Older_Writer::Write(Joint_Model *m) {
  Joint_Geometry_Block &g = m->Geometry;
  Column_Part &c = g.Column;
  Connection_Side &r = g.Right_Side();

  Put(" %d\n", H);
  if (H >= 20) Put(" %d", m->Rule_Edition);
  Put(" %d %d %d\n", static_cast<int>(m->Component_Set), m->Checks_Enabled, m->Uniform_Steel_Grade);
  Block(Write_Safety_Factor_Record(file_, &m->Safety_Factors));
  Block(Write_Steel_Material_Record(file_, &m->Material));
  // The block writer trims the names it writes: it gets a copy.
  Load_Table loads{};
  Copy_Load_Table(&m->Loads, &loads);
  Block(Write_Load_Table(file_, &loads));
  Free_Load_Table(&loads);
  Put(" %d\n", V);

  // Column, items 8 to 13.
  Profile(c.Profile);
  Plate(c.Web_Plate);
  Plate(c.Transverse_Stiffener);
  Put(" %d %d %lf %lf %lf", c.Web_Plate_Count, c.Transverse_Stiffeners, c.Stiffener_Cut_Out,
      c.Stiffener_Weld_Flange, c.Web_Plate_Weld);
  if (V >= 2) Put(" %lf", c.Stiffener_Weld_Web);
  if (V >= 43)
    Put(" %d", c.Stiffener_Option);
  else if (V >= 7 && V <= 37)
    Put(" %d", 0); // the head-plate word of these versions
  Put("\n");
  if (V >= 10) {
    Plate(c.Diagonal_Stiffener);
    if (V >= 21 && V <= 37) Put(" %lf %lf", 0.0, 0.0);
    if (V >= 27 && V <= 37) Put(" %lf", 0.0);
  }
  if (V >= 51) Put(" %lf %lf %d\n", c.Diagonal_Weld_Flange, c.Diagonal_Weld_Web, c.Diagonal_Type);

  // Right side, items 14 to 66.
  Beam_Part(r);
  Put(" %d %d %d\n", g.Configuration, r.Connection_Kind, g.Sides);
  Plate(r.End_Plate);
  Profile(r.Angle);
  Put(" %lf %lf %lf %lf", r.End_Plate_Overhang_Top, r.End_Plate_Overhang_Bottom, r.Angle_Length,
      r.Angle_Gap);
  Put(" %d %lf %lf %lf %d", r.Tension_Rows_Top, r.Edge_E2, r.Edge_Eo, r.Edge_E1_Column,
      g.Check_Bolt_Spacing);
  Put(" %d %lf %lf %d %d %d\n", r.Flange_Rows, r.Flange_Row_Edge, r.Flange_Row_Spacing,
      r.Filler_Plate_Present, r.Shear_Rows_Top, r.Row_Count);
  for (int i = 0; i < r.Row_Count - 1 && i < JOINT_MAX_ROWS; i++) Put(" %lf", r.Row_Spacing[i]);
  Put("\n");
  Put(" %d\n", r.Bolt_Thread);
  Plate(r.Filler_Plate);
  Block(Write_Bolt_Record(file_, &r.Bolt));
  Block(Write_Weld_Record(file_, &r.Weld_Flange_Top));
  Block(Write_Weld_Record(file_, &r.Weld_Web));
  Block(Write_Weld_Record(file_, &r.Weld_Flange_Bottom));
  if (V >= 1) Put(" %d", r.Tension_Rows_Bottom);
  if (V >= 2) Put(" %d", r.Slip_Class);
  if (V >= 4) Put(" %d", r.Weld_Mode);
  if (V >= 5) Put(" %d %lf", r.Bolts_Per_Row, r.Bolt_Spacing_W2);
  if (V >= 6) Put(" %d", r.Shear_Rows_Bottom);
  if (V >= 7) Put(" %d", g.Four_Bolt_Method);
  if (V >= 8) Put(" %d %d\n", g.Rows_Individually, g.Limit_Bolt_Resistance);
  if (V >= 10) Plate(g.Tension_Plate);
  if (V >= 11) Put(" %d %lf", g.Variant, g.Tension_Plate_Weld_Web);
  if (V >= 12) Put(" %lf", g.Tension_Plate_Weld_Flange);
  if (V >= 13) Put(" %d", 0); // the head-plate word, no longer used
  if (V >= 16) {
    Put(" %d %lf\n", r.Thermal_Layer, r.Thermal_Layer_Safety);
    Plate(r.Thermal_Layer_Plate);
  }
  if (V >= 17) Put(" %lf %d", r.Bolt_Preload, r.Preload_Given);
  if (V >= 18) Put(" %d", g.T_Stub_Welds);
  if (V >= 19) Put(" %d", g.Local_Weld_Resistance);
  if (V >= 20) Put(" %d", g.Angle_Leg_Bending);
  if (V >= 22) Put(" %lf", r.Contact_Share);
  if (V >= 23) Put(" %d", g.Check_Dimensions);
  if (V >= 24) Put(" %d", g.Elastic_Bolt_Forces);
  if (V >= 25) {
    Put(" %d %lf %lf\n", r.Rib, r.Rib_Weld, r.Rib_Cut_Out);
    Plate(r.Rib_Plate);
  } else if (V >= 23) {
    Put("\n");
  }
  if (V >= 26) Put(" %lf", r.Thermal_Layer_Edge);
  if (V >= 28) Put(" %d", g.T_Stub_Alternative);
  if (V >= 29) {
    Put(" %lf %lf %lf\n", g.Beam_Gap, g.Splice_Top_Offset, g.Web_Cover_Offset);
    Cover_Plates(g.Cover_Top);
    Cover_Plates(g.Cover_Web);
    Cover_Plates(g.Cover_Bottom);
    Put(" %d", g.Auto_Bolt_Groups);
  } else if (V >= 26) {
    Put("\n");
  }
  if (V >= 30) Put(" %d %d", g.Beam_Centred, g.Web_Cover_Position);
  if (V >= 31) Put(" %d", g.Contact_Compression);
  if (V >= 33) Put(" %lf %d", g.Head_Plate_Thickness, g.Head_Plate_Effective);
  if (V >= 34) Put(" %d", g.T_Stub_Overhang_Row);
  if (V >= 35) Put(" %d", g.Simplified_Shear);
  if (V >= 33) Put("\n");
  Rows(r, V >= 35, V >= 36);
  if (V >= 41) {
    Put(" %lf", r.Transfer_Parameter);
    if (V >= 45) Put(" %d", r.Strap_Mode);
    Put("\n");
  }
  if (V >= 36) {
    Plate(g.Intermediate_Plate);
    Put(" %lf %lf", g.Intermediate_Overhang_Top, g.Intermediate_Overhang_Bottom);
  }
  if (V >= 37)
    Put(" %d %d %d %d", g.Group_Reference, g.Interaction_Method, g.No_Block_Tearing,
        g.Shear_Check_Plate_Web);
  if (V >= 38) {
    Put(" %lf", g.Beam_Top_Offset);
    Put(" %d %lf %lf %lf\n", r.Connection_Stiffeners, r.Intermediate_Stiffener_Distance,
        r.Intermediate_Stiffener_Length, r.Intermediate_Stiffener_Thickness);
  }
  if (V >= 49) {
    Block(Write_Bolt_Record(file_, &r.Flange_Bolt));
    Put(" %d %d\n", r.Flange_Bolt_Thread, r.Rib_Position);
  }

  if (V >= 38) Left_Side(g.Left_Side());

  // Strap and the later joint options, items 93 to 98.
  if (V >= 44) {
    Put(" %d %d %d %lf %lf %lf %lf\n", g.Tension_Strap, g.Strap_Row_Count, g.Strap_Bolt_Thread,
        g.Strap_Width, g.Strap_Length, g.Strap_Edge_E2, g.Strap_Edge_E1);
    for (int i = 0; i < g.Strap_Row_Count - 1 && i < JOINT_MAX_STRAP_ROWS; i++)
      Put(" %lf", g.Strap_Row_Spacing[i]);
    Put("\n");
    Block(Write_Bolt_Record(file_, &g.Strap_Bolt));
  }
  if (V >= 47) Put(" %d", g.Ignore_Normal_In_Bending);
  if (V >= 52)
    Put(" %d %d %d %lf", g.Filler_Metal_Option, g.Filler_Metal, g.Filler_Strength_Given,
        g.Filler_Strength);
  if (V >= 53) {
    Put(" %d", g.Always_MN);
    if (V >= 54) Put(" %lf", g.L_Stub_Reduction);
    Put("\n");
  }

  // Output and calculation options, items 99 to 108.
  Block(Write_Output_Properties(file_, &m->Output));
  Put(" %d %d %d %d %d %d", m->Component_Method, m->Partial_Forces_Method, m->Rotational_Stiffness,
      m->Additional_Checks, m->Weld_Check, m->Calculation_Scope);
  if (H >= 1) Put(" %d %d %d", m->Weld_Method, m->Include_Shear, m->Stiffener_Check);
  if (H >= 2) Put(" %d %d", m->Cut_Section_Check, m->Section_Method);
  if (H >= 3) Put(" %d", m->Column_Web_Panel);
  if (H >= 5) Put(" %d", 0); // a word of these versions, no longer used
  if (H >= 6) Put(" %d", m->Buckling_Check);
  if (H >= 7) Put(" %d", m->Elastic_Shear_Panel);
  if (H >= 8) Put(" %d", m->Buckling_Method);
  if (H >= 9) Put(" %d", m->Include_Member_Check);
  if (H >= 10) Put(" %d", m->Further_Settings);
  if (H >= 13) Put(" %d %d", m->Uniform_Bolts, m->Load_Sharing);
  if (H >= 3) Put("\n");
  if (H >= 13) Block(Write_Bolt_Record(file_, &m->Bolt));
  if (H >= 14) Put(" %d %lf", 0, 0.0);
  if (H >= 15) Put(" %d", m->Column_Equilibrium);
  if (H >= 16) Put(" %d", m->Show_Graphics);
  if (H >= 17) Put(" %d", m->Equilibrium_Check);
  if (H >= 18) Put(" %d", m->Neglect_Deviation_Forces);
  // Header version 19 kept the rule edition in the terminator's place.
  if (H >= 19) Put(" %d\n", H == 19 ? m->Rule_Edition : 0);
  if (ferror(file_)) failed_ = 1;
  return failed_;
}

// ---- Files ------------------------------------------------------------

// The bytes that a writer gives for the model; false when it fails.
template <class Writer> bool Bytes_Of(Writer write, std::string *bytes) {
  FILE *file = tmpfile();
  if (!file) return false;
  const int result = write(file);
  fflush(file);
  long size = ftell(file);
  bytes->assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  rewind(file);
  const bool ok =
      result == 0 && size >= 0 && fread(&(*bytes)[0], 1, bytes->size(), file) == bytes->size();
  fclose(file);
  return ok;
}

std::string Joint_Data_Of(const Joint_Model *m) {
  std::string bytes;
  if (!Bytes_Of([m](FILE *f) { return Write_Joint_Data(f, m); }, &bytes)) bytes.clear();
  return bytes;
}

// Reads the joint data as the program opens a position; null when it does
// not read.
Joint_Model *Read_Joint_Text(const std::string &bytes) {
  FILE *file = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
  if (!file) return nullptr;
  Joint_Model *m = new Joint_Model{};
  const int result = Read_Joint_Data(file, m);
  fclose(file);
  if (result == JOINT_READ_OK) return m;
  Free_Model(m);
  return nullptr;
}

// Saves and opens the joint again, as the program does with a position,
// until the file no longer changes: what the reader brings up to date and
// what the data check derives from the read values settle after a round or
// two. The model is replaced by the settled one; false when it does not
// settle or read.
bool Settle_Joint(Joint_Model **m, const char *label) {
  for (int round = 1; round <= 4; round++) {
    const std::string written = Joint_Data_Of(*m);
    Joint_Model *read = written.empty() ? nullptr : Read_Joint_Text(written);
    if (!read) {
      fprintf(stderr, "%s: written joint does not read\n", label);
      return false;
    }
    const bool settled = Joint_Data_Of(read) == written;
    Free_Model(*m);
    *m = read;
    if (settled) {
      if (Verbose) fprintf(stderr, "%s: settled after %d rounds\n", label, round);
      return true;
    }
  }
  fprintf(stderr, "%s: the file does not settle\n", label);
  return false;
}

// (af) POS1's end plate with four bolts per row, as a beam splice (the only
// joint that takes four bolts per row): IPE 500, end plate 15 x 300 x 600
// (85 mm above the top flange), rows of M24 10.9 at 50, 135, 215 and 535 mm
// from the top edge with e_2 40 and w_2 70: the first row of four bolts, the
// second with its inner, the third with its outer pair, the fourth with none.
void Build_POS1_Four_Bolts(Joint_Model *m) {
  Joint_Geometry_Block &g = Begin_Joint(m, APPLICATION_BEAM_COLUMN, JOINT_BEAM_SPLICE, SIDES_RIGHT);
  Connection_Side &r = g.Right_Side();
  Set_Bolt(&m->Bolt, 24);
  Init_Catalogue_Profile(&r.Beam, PROFILE_TYPE_I, "IPE500");
  const double spacing[] = {85, 80, 320};
  Set_End_Plate(&r, 15, 300, 85, 600 - 85 - 500, 50, spacing, 4, 220);
  r.Bolts_Per_Row = 4;
  r.Bolt_Spacing_W2 = 70;
  const int bolts[] = {4, 2, 2, 2};
  const int kinds[] = {ROW_KIND_OUTER, ROW_KIND_INNER, ROW_KIND_OUTER, ROW_KIND_NONE};
  for (int i = 0; i < 4; i++) r.Row_Bolts[i] = bolts[i], r.Row_Kind[i] = kinds[i];
  r.Tension_Rows_Top = 3;
  r.Tension_Rows_Bottom = 1;
  r.Shear_Rows_Top = 1;
  r.Shear_Rows_Bottom = 1;
  Set_Fillet_Weld(&r.Weld_Flange_Top, 8);
  Set_Fillet_Weld(&r.Weld_Flange_Bottom, 8);
  Set_Fillet_Weld(&r.Weld_Web, 5);
  const Node_Forces loads[] = {{"LK1 g+s", 0, -150, 120, 0, 0, 0, 0, 0, 0}};
  Set_Node_Loads(m, loads, 1);
}

// Writes the joint of build, settled, as folder/name; 1 when it does not
// settle or write, or when the data check's finding is not the one expected
// (faulty: the joint holds an input error on purpose). With combinations
// above 0 its own combinations are repeated, scaled, to that many.
int Write_Fixture(const std::string &folder, const char *name, void (*build)(Joint_Model *),
                  bool faulty = false, int combinations = 0) {
  Joint_Model *m = new Joint_Model{};
  build(m);
  if (combinations > 0) Repeat_Load_Combinations(&m->Loads, combinations);
  int failed = (Finish_Joint(m, name) != 0) != faulty;
  if (failed && faulty) fprintf(stderr, "%s: the data check finds no error\n", name);
  if (!Settle_Joint(&m, name)) failed = 1;
  const std::string path = folder + "/" + name;
  if (Save_Joint_Data_File(path.c_str(), m, 1)) {
    fprintf(stderr, "%s: cannot write %s\n", name, path.c_str());
    failed = 1;
  }
  Free_Model(m);
  return failed;
}

// The joints of long lists in a folder of their own, apart from the joints
// that the tests run over one by one.
int Write_Long_List_Fixtures(const std::string &folder) {
  const std::string long_folder = folder + "/long_lists";
  if (mkdir(long_folder.c_str(), 0755) != 0 && errno != EEXIST) {
    fprintf(stderr, "cannot make %s\n", long_folder.c_str());
    return 1;
  }
  int failed =
      Write_Fixture(long_folder, "combinations_10000_153_01.INP", Build_Combinations_10000);
  failed |= Write_Fixture(long_folder, "combinations_200_153_01.INP", Build_Combinations_200);
  // A one-sided end plate, a two-sided joint and a frame corner whose forces
  // the list prints as a table beside its sign-convention picture (or, on
  // both sides, without it).
  const struct {
    const char *stem, *mode;
    void (*build)(Joint_Model *);
  } tables[] = {{"endplate", "153", Build_End_Plate_Joint},
                {"twosided", "153", Build_Two_Sided_Joint},
                {"framecorner", "154", Build_Frame_Corner}};
  for (const auto &t : tables)
    for (int count : {40, 200}) {
      const std::string name =
          std::string(t.stem) + "_lk" + std::to_string(count) + "_" + t.mode + "_01.INP";
      failed |= Write_Fixture(long_folder, name.c_str(), t.build, false, count);
    }
  return failed;
}

// An older file for the save routine.
struct Older_File {
  Joint_Model *model;
  int header_version, data_version;
};
int Write_Older_File(FILE *file, void *context) {
  Older_File *older = static_cast<Older_File *>(context);
  return Older_Writer(file, older->header_version, older->data_version).Write(older->model);
}

// The format changes of the joint data file: header version H and
// joint-data version V.
const int Older_Versions[][2] = {{1, 1},   {4, 4},   {10, 10}, {12, 22}, {13, 28},
                                 {14, 31}, {19, 37}, {19, 42}, {20, 48}, {20, 53}};

int Write_Older_Files(const std::string &folder) {
  Joint_Model *m = new Joint_Model{};
  Build_Older_Source(m);
  int failed = Settle_Joint(&m, "older source") ? 0 : 1;
  // The older writer at the current versions is the program's writer.
  std::string current, older;
  if (!Bytes_Of([m](FILE *f) { return Write_Joint_Data(f, m); }, &current) ||
      !Bytes_Of(
          [m](FILE *f) {
            return Older_Writer(f, JOINT_DATA_HEADER_VERSION, JOINT_DATA_VERSION).Write(m);
          },
          &older) ||
      current != older) {
    size_t at = 0;
    while (at < current.size() && at < older.size() && current[at] == older[at]) at++;
    fprintf(stderr, "older writer differs from the current writer at byte %zu\n", at);
    failed = 1;
  }
  const std::string older_folder = folder + "/older";
  if (mkdir(older_folder.c_str(), 0755) != 0 && errno != EEXIST) {
    fprintf(stderr, "cannot make %s\n", older_folder.c_str());
    Free_Model(m);
    return 1;
  }
  for (const auto &version : Older_Versions) {
    char name[64];
    snprintf(name, sizeof name, "endplate_h%02d_v%02d_01.INP", version[0], version[1]);
    const std::string path = older_folder + "/" + name;
    Older_File file_versions{m, version[0], version[1]};
    if (Save_Data_File(path.c_str(), Write_Older_File, &file_versions)) {
      fprintf(stderr, "cannot write %s\n", path.c_str());
      failed = 1;
      continue;
    }
    // Each older file must read.
    FILE *file = fopen(path.c_str(), "r");
    Joint_Model *read = new Joint_Model{};
    const int result = file ? Read_Joint_Data(file, read) : -1;
    if (file) fclose(file);
    if (result != JOINT_READ_OK) {
      fprintf(stderr, "%s: read %d\n", name, result);
      failed = 1;
    }
    Free_Model(read);
  }
  Free_Model(m);
  return failed;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && strcmp(argv[3], "-v") != 0)) {
    fprintf(stderr, "usage: make_joint_fixtures <environment folder> <output folder> [-v]\n");
    return 2;
  }
  Verbose = argc == 4;
  Set_Environment(argv[1]);
  const std::string folder = argv[2];
  // No message box and no question: the files are made unattended.
  Refresh_Mode = 1;
  ZekSetQuietMode(1);
  if (Set_Active_NAD("Deutschland") != 0) {
    fprintf(stderr, "the annex set \"Deutschland\" is not in %s/DATA\n", argv[1]);
    return 1;
  }
  int failed = 0;
  failed |= Write_Fixture(folder, "endplate_153_01.INP", Build_End_Plate_Joint);
  failed |= Write_Fixture(folder, "coverplate_165_01.INP", Build_Cover_Plate_Splice);
  failed |= Write_Fixture(folder, "framecorner_154_01.INP", Build_Frame_Corner);
  failed |= Write_Fixture(folder, "welded_153_01.INP", Build_Welded_Joint);
  failed |= Write_Fixture(folder, "many_combinations_153_01.INP", Build_Many_Combinations);
  failed |= Write_Fixture(folder, "endplate_ipe500_153_01.INP", Build_End_Plate_IPE500);
  failed |= Write_Fixture(folder, "welded_node_153_01.INP", Build_Welded_Node_Joint);
  failed |= Write_Fixture(folder, "twosided_153_01.INP", Build_Two_Sided_Joint);
  failed |= Write_Fixture(folder, "framecorner_left_154_01.INP", Build_Left_Frame_Corner);
  failed |= Write_Fixture(folder, "welded_stiffened_153_01.INP", Build_Welded_Stiffened_Joint);
  failed |= Write_Fixture(folder, "flangeangles_153_01.INP", Build_Flange_Angle_Joint);
  failed |= Write_Fixture(folder, "splice_layer_161_01.INP", Build_Splice_Layer);
  failed |= Write_Fixture(folder, "sketch_stiffened_153_01.INP", Build_Sketch_Stiffened);
  failed |= Write_Fixture(folder, "sketch_twosided_153_01.INP", Build_Sketch_Two_Sided);
  failed |= Write_Fixture(folder, "sketch_splice_161_01.INP", Build_Defaults_161);
  failed |= Write_Fixture(folder, "sketch_corner_splice_154_01.INP", Build_Sketch_Corner_Splice);
  failed |= Write_Fixture(folder, "sketch_coverplate_165_01.INP", Build_Defaults_165);
  failed |= Write_Fixture(folder, "sketch_coverplate_unequal_165_01.INP",
                          Build_Sketch_Cover_Plate_Unequal);
  failed |=
      Write_Fixture(folder, "sketch_diagonal_corner_154_01.INP", Build_Sketch_Diagonal_Corner);
  failed |=
      Write_Fixture(folder, "driver_twosided_equilibrium_153_01.INP", Build_Two_Sided_Equilibrium);
  failed |= Write_Fixture(folder, "driver_corner_splice_154_01.INP", Build_Driver_Corner_Splice);
  failed |= Write_Fixture(folder, "pages_left_153_01.INP", Build_Pages_Left_Joint);
  failed |=
      Write_Fixture(folder, "pages_tjoint_horizontal_154_01.INP", Build_Pages_Horizontal_T_Joint);
  failed |=
      Write_Fixture(folder, "pages_splice_four_bolts_153_01.INP", Build_Pages_Four_Bolt_Splice);
  failed |= Write_Fixture(folder, "tjoint_headplate_webplate_154_01.INP", Build_T_Joint_Head_Plate);
  failed |=
      Write_Fixture(folder, "tjoint_haunch_stiffened_154_01.INP", Build_T_Joint_Haunch_Stiffened);
  failed |=
      Write_Fixture(folder, "framecorner_headplate_154_01.INP", Build_Frame_Corner_Head_Plate);
  failed |= Write_Fixture(folder, "framecorner_diagonal_154_01.INP", Build_Frame_Corner_Diagonal);
  failed |= Write_Fixture(folder, "ribs_153_01.INP", Build_Ribs_Joint);
  failed |= Write_Fixture(folder, "framecorner_strap_154_01.INP", Build_Frame_Corner_Strap);
  failed |= Write_Fixture(folder, "framecorner_strap_horizontal_154_01.INP",
                          Build_Frame_Corner_Strap_Horizontal);
  failed |=
      Write_Fixture(folder, "tjoint_haunch_webplate_154_01.INP", Build_T_Joint_Haunch_Web_Plate);
  failed |= Write_Fixture(folder, "pos1_four_bolts_153_01.INP", Build_POS1_Four_Bolts);
  failed |=
      Write_Fixture(folder, "coverplate_rows1999_165_01.INP", Build_Cover_Plate_Rows_1999, true);
  failed |= Write_Long_List_Fixtures(folder);
  failed |= Write_Older_Files(folder);
  return failed ? 1 : 0;
}
