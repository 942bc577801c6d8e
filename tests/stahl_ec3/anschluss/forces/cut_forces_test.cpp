// The forces at the cuts of a joint side from the load table: the design
// forces of the fixture joints by hand, the reference kinds against each
// other, the left side as the mirrored right side, the column cuts from
// equilibrium, and the protocol in the output list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const int FIELD_COUNT = 18;
static_assert(sizeof(Cut_Forces_Record) == FIELD_COUNT * sizeof(double), "18 doubles");

const char *const FIELD_NAME[FIELD_COUNT] = {"alpha_2", "M_ref2", "M_ref", "N_c2", "M_c2", "V_c2",
                                             "N_c",     "M_c",    "V_c",   "N_d2", "M_d2", "V_d2",
                                             "N_v_d",   "M_v_d",  "V_v_d", "N_d",  "M_d",  "V_d"};

struct Fields {
  double v[FIELD_COUNT];
};

Fields As_Fields(const Cut_Forces_Record &r) {
  Fields f;
  memcpy(f.v, &r, sizeof f.v);
  return f;
}

// Every field equal within 1e-6 N or Nmm; alpha_2 may be skipped where
// the mirrored joint has no other side.
void Expect_Same(const Cut_Forces_Record &a, const Cut_Forces_Record &b, bool with_angle = true) {
  const Fields fa = As_Fields(a), fb = As_Fields(b);
  for (int i = with_angle ? 0 : 1; i < FIELD_COUNT; ++i)
    EXPECT_NEAR(fa.v[i], fb.v[i], 1e-6 * (1 + std::fabs(fa.v[i]))) << FIELD_NAME[i];
}

// The arrays of the table in their row order.
Load_Combination *Array_Of(Load_Table *t, int a) {
  return a == 0 ? t->Cut_Axes : a == 1 ? t->Node : t->Cut_Normal;
}

// The rows as a left side would give them for the mirrored joint: the
// beams change places, the column moments and shears change sign, and
// under the signs of statics the beam shears as well.
void Mirror_Rows(Load_Table *t) {
  const bool statics =
      t->Reference_Kind == LOAD_KIND_NODE || t->Reference_Kind == LOAD_KIND_CUT_STATICS;
  for (int a = 0; a < 3; ++a) {
    for (int i = 0; i < t->Count; ++i) {
      double *v = Array_Of(t, a)[i].Values;
      for (int k = 0; k < 3; ++k) std::swap(v[LOAD_N_B1 + k], v[LOAD_N_B2 + k]);
      for (int k : {LOAD_M_C1, LOAD_V_C1, LOAD_M_C2, LOAD_V_C2}) v[k] = -v[k];
      if (statics) {
        v[LOAD_V_B1] = -v[LOAD_V_B1];
        v[LOAD_V_B2] = -v[LOAD_V_B2];
      }
    }
  }
}

class CutForces : public JointTest {
protected:
  void Read_Fixture(const char *name, int application, Joint_Model *into = nullptr) {
    Joint_Model *m = into ? into : model;
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
    const std::string path = std::string(TRELIX_SOURCE_DIR "/tests/fixtures/joints/") + name;
    FILE *file = fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr) << path;
    const int read = Read_Joint_Data(file, m);
    fclose(file);
    ASSERT_EQ(read, JOINT_READ_OK) << name;
    Apply_Application_Defaults(m);
  }

  Cut_Forces_Record Run(Joint_Model *m, int combination, int side, FILE *document = nullptr,
                        int detail = 0, int geometry_switch = 0, int protocol_switch = 0) {
    Clear_Cut_Forces();
    Transform_Node_Forces(m, combination, side, document, detail, geometry_switch, protocol_switch,
                          m->Geometry.Variant);
    return Cut_Forces;
  }
  Cut_Forces_Record Run(int combination, int side) { return Run(model, combination, side); }

  // Frees the load table of a second model.
  static void Release(Joint_Model *m) { Free_Load_Table(&m->Loads); }
  // The fixture's model cleared for the next joint.
  void Fresh_Model() {
    Release(model);
    delete model;
    model = new Joint_Model{};
  }
};

// Kind 2 hands the design forces through: IPE 500 welded to an HE 300 B,
// M 200 kNm, V 150 kN, N 0.
TEST_F(CutForces, CutNormalForcesAreTheDesignForces) {
  Read_Fixture("welded_153_01.INP", 153);
  ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_CUT_NORMAL);
  const Cut_Forces_Record r = Run(0, SIDE_RIGHT);
  EXPECT_NEAR(r.N_d, 0.0, 1e-9);
  EXPECT_NEAR(r.M_d, 200e6, 1e-3);
  EXPECT_NEAR(r.V_d, 150e3, 1e-6);
  EXPECT_NEAR(r.M_ref, 200e6, 1e-3);
  EXPECT_NEAR(r.N_d2, 0.0, 1e-9);
  EXPECT_NEAR(r.N_c, 0.0, 1e-9);
  EXPECT_NEAR(r.N_c2, 0.0, 1e-9);
  // No other side: the other axis is the own one reversed.
  EXPECT_NEAR(r.alpha_2, -model->Geometry.Right_Side().Axis_Angle * 0.017453292519943295, 1e-12);
  // LK3: N -120 kN is tension in the EN 1993-1-8 signs and stays so.
  const Cut_Forces_Record r3 = Run(2, SIDE_RIGHT);
  EXPECT_NEAR(r3.N_d, -120e3, 1e-6);
  EXPECT_NEAR(r3.M_d, 60e6, 1e-3);
  EXPECT_NEAR(r3.V_d, 40e3, 1e-6);
}

// Kind 1 at the node of an HE 300 B (e_1 = 150 mm), horizontal beam,
// M_j,b -250 kNm, V_j,b 150 kN: M_d = 250 - 150 * 0.150 = 227.5 kNm.
TEST_F(CutForces, NodeForcesMoveToTheColumnFace) {
  Read_Fixture("welded_node_153_01.INP", 153);
  ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_NODE);
  ASSERT_NEAR(model->Geometry.Right_Side().Axis_Angle, 0.0, 1e-12);
  const Cut_Forces_Record r = Run(0, SIDE_RIGHT);
  EXPECT_NEAR(r.N_d, 0.0, 1e-9);
  EXPECT_NEAR(r.M_d, 227.5e6, 1e-3);
  EXPECT_NEAR(r.V_d, 150e3, 1e-6);
  // The reference moment is the node moment in EN 1993-1-8 signs.
  EXPECT_NEAR(r.M_ref, 250e6, 1e-3);
}

// A welded joint with a normal force at the node: N_d = -N_j,b.
TEST_F(CutForces, NodeNormalForceChangesSign) {
  Read_Fixture("welded_node_153_01.INP", 153);
  model->Loads.Node[0].Values[LOAD_N_B1] = 80e3; // tension in statics
  const Cut_Forces_Record r = Run(0, SIDE_RIGHT);
  EXPECT_NEAR(r.N_d, -80e3, 1e-6);
  EXPECT_NEAR(r.M_d, 227.5e6, 1e-3);
}

// Kinds 0 and 4 given with opposite signs of N and M and of the shears of
// the other beam and the lower column give the same forces, on both sides
// and with inclined axes.
TEST_F(CutForces, CutAxesInBothSignConventionsAgree) {
  Read_Fixture("twosided_153_01.INP", 153);
  ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_CUT_AXES);
  for (double right_angle : {0.0, 8.0}) {
    model->Geometry.Right_Side().Axis_Angle = right_angle;
    model->Geometry.Left_Side().Axis_Angle = -right_angle / 2;
    Joint_Model *statics = new Joint_Model{};
    Read_Fixture("twosided_153_01.INP", 153, statics);
    statics->Geometry.Right_Side().Axis_Angle = right_angle;
    statics->Geometry.Left_Side().Axis_Angle = -right_angle / 2;
    statics->Loads.Reference_Kind = LOAD_KIND_CUT_STATICS;
    for (int i = 0; i < statics->Loads.Count; ++i) {
      double *v = statics->Loads.Cut_Axes[i].Values;
      for (int k : {LOAD_N_B1, LOAD_M_B1, LOAD_N_B2, LOAD_M_B2, LOAD_N_C1, LOAD_M_C1, LOAD_N_C2,
                    LOAD_M_C2, LOAD_V_B2, LOAD_V_C1})
        v[k] = -v[k];
    }
    for (int i = 0; i < model->Loads.Count; ++i) {
      for (int side : {SIDE_RIGHT, SIDE_LEFT}) {
        SCOPED_TRACE(testing::Message()
                     << "angle " << right_angle << " combination " << i << " side " << side);
        const Cut_Forces_Record a = Run(model, i, side);
        const Cut_Forces_Record b = Run(statics, i, side);
        Expect_Same(a, b);
      }
    }
    Release(statics);
    delete statics;
  }
}

// Kind 0 on an inclined axis: N_d = c N_b - s V_b, V_d = s N_b + c V_b.
TEST_F(CutForces, CutAxesAreRotatedNormalToTheConnection) {
  Read_Fixture("twosided_153_01.INP", 153);
  model->Geometry.Right_Side().Axis_Angle = 30.0;
  model->Geometry.Left_Side().Axis_Angle = 0.0;
  // LK3: N -60, M 120, V 95 on the right beam.
  const Cut_Forces_Record r = Run(2, SIDE_RIGHT);
  const double c = std::sqrt(3.0) / 2, s = 0.5;
  EXPECT_NEAR(r.N_d, c * -60e3 - s * 95e3, 1e-6);
  EXPECT_NEAR(r.V_d, s * -60e3 + c * 95e3, 1e-6);
  EXPECT_NEAR(r.M_d, 120e6, 1e-3);
  // Other beam horizontal: N 40, M 100, V 90 unchanged; the columns as read.
  EXPECT_NEAR(r.N_d2, 40e3, 1e-6);
  EXPECT_NEAR(r.M_d2, 100e6, 1e-3);
  EXPECT_NEAR(r.V_d2, 90e3, 1e-6);
  EXPECT_NEAR(r.N_c, 650e3, 1e-6);
  EXPECT_NEAR(r.M_c, 10e6, 1e-3);
  EXPECT_NEAR(r.V_c, 5e3, 1e-6);
  EXPECT_NEAR(r.N_c2, 460e3, 1e-6);
  EXPECT_NEAR(r.M_c2, -10e6, 1e-3);
  EXPECT_NEAR(r.V_c2, 5e3, 1e-6);
  EXPECT_NEAR(r.alpha_2, 0.0, 1e-12);
}

// Kind 2 on the left side swaps the beams and reverses the column moments
// and shears.
TEST_F(CutForces, LeftSideOfCutNormalForcesSwapsTheBeams) {
  Read_Fixture("twosided_153_01.INP", 153);
  model->Loads.Reference_Kind = LOAD_KIND_CUT_NORMAL;
  const double *v = model->Loads.Cut_Normal[0].Values; // LK1
  const Cut_Forces_Record r = Run(0, SIDE_LEFT);
  EXPECT_NEAR(r.N_d, v[LOAD_N_B2], 1e-6);
  EXPECT_NEAR(r.M_d, v[LOAD_M_B2], 1e-3);
  EXPECT_NEAR(r.V_d, v[LOAD_V_B2], 1e-6);
  EXPECT_NEAR(r.N_d2, v[LOAD_N_B1], 1e-6);
  EXPECT_NEAR(r.M_d2, v[LOAD_M_B1], 1e-3);
  EXPECT_NEAR(r.V_d2, v[LOAD_V_B1], 1e-6);
  EXPECT_NEAR(r.N_c, v[LOAD_N_C1], 1e-6);
  EXPECT_NEAR(r.M_c, -v[LOAD_M_C1], 1e-3);
  EXPECT_NEAR(r.V_c, -v[LOAD_V_C1], 1e-6);
  EXPECT_NEAR(r.N_c2, v[LOAD_N_C2], 1e-6);
  EXPECT_NEAR(r.M_c2, -v[LOAD_M_C2], 1e-3);
  EXPECT_NEAR(r.V_c2, -v[LOAD_V_C2], 1e-6);
}

// A left side is the mirrored right side: the one-sided welded joints of
// kinds 2 and 1 moved to the left with mirrored rows give the forces of
// the right side.
TEST_F(CutForces, LeftSideIsTheMirroredRightSide) {
  for (const char *name : {"welded_153_01.INP", "welded_node_153_01.INP"}) {
    SCOPED_TRACE(name);
    Read_Fixture(name, 153);
    Joint_Model *left = new Joint_Model{};
    Read_Fixture(name, 153, left);
    left->Geometry.Sides = SIDES_LEFT;
    left->Geometry.Left_Side() = left->Geometry.Right_Side();
    Mirror_Rows(&left->Loads);
    for (int i = 0; i < model->Loads.Count; ++i) {
      SCOPED_TRACE(i);
      Expect_Same(Run(model, i, SIDE_RIGHT), Run(left, i, SIDE_LEFT));
    }
    Release(left);
    delete left;
    Fresh_Model();
  }
}

// The two-sided joint with differing beams: the left side equals the right
// side of the joint with its sides exchanged and its rows mirrored, also
// for node forces of a haunched beam referred to the beam without haunch.
TEST_F(CutForces, LeftSideOfTwoSidedJointIsTheMirroredRightSide) {
  const struct {
    int kind;
    bool haunch;
  } cases[] = {{LOAD_KIND_CUT_AXES, false},
               {LOAD_KIND_CUT_STATICS, false},
               {LOAD_KIND_NODE, false},
               {LOAD_KIND_NODE, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " haunch " << c.haunch);
    Joint_Model *m[2];
    for (Joint_Model *&j : m) {
      j = new Joint_Model{};
      Read_Fixture("twosided_153_01.INP", 153, j);
      j->Loads.Reference_Kind = c.kind;
      j->Loads.Unhaunched_Axis = 1;
      Connection_Side &r = j->Geometry.Right_Side(), &l = j->Geometry.Left_Side();
      r.Axis_Angle = 6.0;
      r.Beam_Angle = 6.0;
      r.Beam_Inclined = 1;
      if (c.haunch) {
        // Only the left beam has a haunch 600 long at 14° on a beam at 2°.
        l.Beam_Angle = 2.0;
        l.Beam_Inclined = 1;
        l.Haunch_Present = 1;
        l.Haunch_Angle = 14.0;
        l.Haunch_Length = 600.0;
        l.Haunch_Flange_Thickness = 13.5;
        l.Axis_Angle = 8.0;
      } else {
        l.Axis_Angle = -3.0;
      }
    }
    std::swap(m[1]->Geometry.Side[SIDE_RIGHT], m[1]->Geometry.Side[SIDE_LEFT]);
    Mirror_Rows(&m[1]->Loads);
    for (int i = 0; i < m[0]->Loads.Count; ++i) {
      SCOPED_TRACE(i);
      Expect_Same(Run(m[0], i, SIDE_LEFT), Run(m[1], i, SIDE_RIGHT));
      Expect_Same(Run(m[0], i, SIDE_RIGHT), Run(m[1], i, SIDE_LEFT));
    }
    for (Joint_Model *j : m) {
      Release(j);
      delete j;
    }
  }
}

// The document changes nothing of the values, at any level and switch.
TEST_F(CutForces, SameNumbersWithAndWithoutDocument) {
  const struct {
    const char *file;
    int application;
  } fixtures[] = {{"welded_153_01.INP", 153},           {"welded_node_153_01.INP", 153},
                  {"endplate_ipe500_153_01.INP", 153},  {"twosided_153_01.INP", 153},
                  {"framecorner_left_154_01.INP", 154}, {"framecorner_154_01.INP", 154}};
  for (const auto &f : fixtures) {
    SCOPED_TRACE(f.file);
    Fresh_Model();
    Read_Fixture(f.file, f.application);
    model->Additional_Checks = 1;
    model->Column_Equilibrium = 1;
    for (int i = 0; i < model->Loads.Count; ++i) {
      for (int side : {SIDE_RIGHT, SIDE_LEFT}) {
        const Cut_Forces_Record bare = Run(model, i, side);
        for (int detail : {0, 1, 2}) {
          const Cut_Forces_Record printed = Run(model, i, side, stream, detail, 1, 1);
          EXPECT_EQ(memcmp(&bare, &printed, sizeof bare), 0)
              << "combination " << i << " side " << side << " detail " << detail;
        }
      }
    }
  }
}

// A one-sided beam-to-column joint with the equilibrium option computes the
// upper column: N_c2 = N_c - V_d - V_d2 = -150 kN, V_c2 = N_d - V_c - N_d2
// = 0, M_c2 = M_c - M_d - V_d e_1 = -200 - 150 * 0.150 = -222.5 kNm.
TEST_F(CutForces, UpperColumnFromEquilibrium) {
  Read_Fixture("welded_153_01.INP", 153);
  model->Column_Equilibrium = 1;
  model->Loads.Cut_Normal[0].Values[LOAD_N_C2] = 999e3; // given, but replaced
  const Cut_Forces_Record r = Run(0, SIDE_RIGHT);
  EXPECT_NEAR(r.N_c2, -150e3, 1e-6);
  EXPECT_NEAR(r.V_c2, 0.0, 1e-6);
  EXPECT_NEAR(r.M_c2, -222.5e6, 1e-3);
  // Without the option the given forces stay.
  model->Column_Equilibrium = 0;
  EXPECT_NEAR(Run(0, SIDE_RIGHT).N_c2, 999e3, 1e-6);
}

// A T-joint with the equilibrium option but not of two beams ends with the
// lower column at 0; of two beams it takes the frame-corner equilibrium.
TEST_F(CutForces, TJointLowerColumn) {
  Read_Fixture("twosided_153_01.INP", 153);
  model->Geometry.Configuration = JOINT_T_JOINT;
  model->Column_Equilibrium = 1;
  model->Loads.Reference_Kind = LOAD_KIND_CUT_NORMAL;
  Clear_Cut_Forces();
  Transform_Node_Forces(model, 0, SIDE_RIGHT, nullptr, 0, 0, 0, 2);
  EXPECT_EQ(Cut_Forces.N_c, 0.0);
  EXPECT_EQ(Cut_Forces.M_c, 0.0);
  EXPECT_EQ(Cut_Forces.V_c, 0.0);
  // Two beams (mode 1), LK1 on horizontal axes: both beam shears go down
  // the column, N_c = 150 + 140 = 290 kN, and the equal normal forces 0
  // leave no shear.
  Clear_Cut_Forces();
  Transform_Node_Forces(model, 0, SIDE_RIGHT, nullptr, 0, 0, 0, 1);
  EXPECT_NEAR(Cut_Forces.N_c, 290e3, 1e-6);
  EXPECT_NEAR(Cut_Forces.V_c, 0.0, 1e-6);
}

// The haunch cut of a welded beam with a haunch 500 long at 10° on a
// horizontal beam (α 5°, t_f,v 16): e_4 = 500 - 16/(2 sin 5°) = 408.21 mm,
// M_v,d = 200 - 150 * 0.40821 = 138.77 kNm. With a haunch on both flanges
// (α_b = -10°) e_4 = 500 - 16 cos 10°/(2 sin 15°) = 469.56 mm and M_v,d =
// M_d - e_4 V_d. Without the additional checks nothing is computed.
TEST_F(CutForces, HaunchCut) {
  Read_Fixture("welded_153_01.INP", 153);
  Connection_Side &r = model->Geometry.Right_Side();
  r.Beam_Inclined = 0;
  r.Beam_Angle = 0.0;
  r.Haunch_Present = 1;
  r.Haunch_Angle = 10.0;
  r.Haunch_Length = 500.0;
  r.Haunch_Flange_Thickness = 16.0;
  r.Axis_Angle = 5.0;
  model->Stiffener_Check = 0;
  model->Additional_Checks = 1;
  Cut_Forces_Record c = Run(0, SIDE_RIGHT);
  EXPECT_NEAR(c.N_v_d, 0.0, 1e-9);
  EXPECT_NEAR(c.V_v_d, 150e3, 1e-6);
  EXPECT_NEAR(c.M_v_d, 200e6 - 150e3 * (500.0 - 8.0 / std::sin(5.0 * 0.017453292519943295)), 1e-3);
  EXPECT_NEAR(c.M_v_d, 138.768e6, 1e3);
  r.Haunch_Both_Sides = 1;
  c = Run(0, SIDE_RIGHT);
  const double e_4 =
      500.0 - 8.0 * std::cos(10.0 * 0.017453292519943295) / std::sin(15.0 * 0.017453292519943295);
  EXPECT_NEAR(e_4, 469.56, 0.01);
  EXPECT_NEAR(c.V_v_d, 150e3, 1e-6);
  EXPECT_NEAR(c.M_v_d, 200e6 - e_4 * 150e3, 1e-3);
  model->Additional_Checks = 0;
  c = Run(0, SIDE_RIGHT);
  EXPECT_EQ(c.N_v_d, 0.0);
  EXPECT_EQ(c.M_v_d, 0.0);
  EXPECT_EQ(c.V_v_d, 0.0);
  EXPECT_NEAR(c.M_d, 200e6, 1e-3);
}

// The frame corner on the left (kind 4, LK2: beam M -140 kNm, V 70 kN in
// statics) takes its lower column from equilibrium, not from the row:
// N_c = V_d = -70 kN, V_c = N_d = 0, M_c = e_1 V_d + M_d = 140 - 0.145 * 70
// = 129.85 kNm on the HE 300 A (e_1 = 145 mm).
TEST_F(CutForces, FrameCornerLowerColumnFromEquilibrium) {
  Read_Fixture("framecorner_left_154_01.INP", 154);
  ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_CUT_STATICS);
  ASSERT_NEAR(model->Geometry.Left_Side().Axis_Angle, 0.0, 1e-12);
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Clear_Cut_Forces();
    Transform_Node_Forces(model, 1, SIDE_LEFT, nullptr, 0, 0, 0, mode);
    EXPECT_NEAR(Cut_Forces.N_d, 0.0, 1e-9);
    EXPECT_NEAR(Cut_Forces.M_d, 140e6, 1e-3);
    EXPECT_NEAR(Cut_Forces.V_d, -70e3, 1e-6);
    EXPECT_NEAR(Cut_Forces.N_c, -70e3, 1e-6);
    EXPECT_NEAR(Cut_Forces.V_c, 0.0, 1e-6);
    EXPECT_NEAR(Cut_Forces.M_c, 129.85e6, 1e-3);
  }
}

// An unknown reference kind writes only the other axis angle.
TEST_F(CutForces, OtherKindWritesOnlyTheAngle) {
  Read_Fixture("twosided_153_01.INP", 153);
  model->Loads.Reference_Kind = LOAD_KIND_RESERVED;
  model->Geometry.Left_Side().Axis_Angle = 10.0;
  const Fields f = As_Fields(Run(0, SIDE_RIGHT));
  EXPECT_NEAR(f.v[0], 10.0 * 0.017453292519943295, 1e-12);
  for (int i = 1; i < FIELD_COUNT; ++i) EXPECT_EQ(f.v[i], 0.0) << FIELD_NAME[i];
  // A combination outside the table reads nothing either.
  model->Loads.Reference_Kind = LOAD_KIND_CUT_AXES;
  const Fields g = As_Fields(Run(model->Loads.Count, SIDE_RIGHT));
  for (int i = 1; i < FIELD_COUNT; ++i) EXPECT_EQ(g.v[i], 0.0) << FIELD_NAME[i];
}

// The protocol at detail 2 with both switches: the node forces of the
// welded joint, and the left side of the two-sided joint.
TEST_F(CutForces, ProtocolGolden) {
  Read_Fixture("welded_node_153_01.INP", 153);
  Run(model, 0, SIDE_RIGHT, stream, 2, 1, 1);
  End_OLI_Text(stream);
  Expect_Golden(Bytes(), "anschluss/cut_forces_node_2.txt");

  Restart();
  Fresh_Model();
  Read_Fixture("twosided_153_01.INP", 153);
  Run(model, 1, SIDE_LEFT, stream, 2, 1, 1);
  End_OLI_Text(stream);
  Expect_Golden(Bytes(), "anschluss/cut_forces_twosided_left_2.txt");
}

// Level 0 with a document writes no header and no labels; level 1 without
// the switches only the angle line and the table, without indents.
TEST_F(CutForces, ProtocolLevels) {
  Read_Fixture("welded_153_01.INP", 153);
  Run(model, 0, SIDE_RIGHT, stream, 0, 1, 1);
  EXPECT_EQ(Text(), "M╬\\d╬r = 200.00 kNm,  V╬\\d╬r = 150.00 kN\n");
  Restart();
  Run(model, 0, SIDE_RIGHT, stream, 1, 0, 0);
  EXPECT_EQ(Text(), "Neigungswinkel:  ╬t║╬\\b╬r = ║ = ║╬\\v╬r = 0°\n"
                    "╬HSchnittgrößen senkrecht zu den Anschlussebenen\n"
                    "Anschnitt Träger\n"
                    "M╬\\d╬r = 200.00 kNm,  V╬\\d╬r = 150.00 kN\n");
}

// A force-list group with a single item continues on the same line; the
// line ends after the group that brings it to two items or more.
TEST_F(CutForces, ListGroupsShareALineUntilTwoItems) {
  Read_Fixture("welded_node_153_01.INP", 153);
  double *v = model->Loads.Node[0].Values;
  v[LOAD_M_B1] = 0.0;   // beam: V 150 kN alone
  v[LOAD_N_C1] = 300e3; // lower column: N alone
  v[LOAD_N_C2] = 200e3; // upper column: N and M
  v[LOAD_M_C2] = 10e6;
  v[LOAD_V_B2] = 0.0005; // below 0.001: not written
  Run(model, 0, SIDE_RIGHT, stream, 2, 0, 1);
  EXPECT_NE(Text().find("Schnittgrößen im Schnittpunkt der Systemachsen\n"
                        "V╬\\j,b,Ed╬r = 150.00 kN,  N╬\\j,c,Ed╬r = 300.00 kN\n"
                        "N╬\\j,c2,Ed╬r = 200.00 kN,  M╬\\j,c2,Ed╬r = 10.00 kNm\n"
                        "Transformation Statik-KoS -> EC3-KoS\n"),
            std::string::npos)
      << Text();
  v[LOAD_N_B1] = 50e3; // beam: N and V, the line ends after it
  Restart();
  Run(model, 0, SIDE_RIGHT, stream, 2, 0, 1);
  EXPECT_NE(Text().find("N╬\\j,b,Ed╬r = 50.00 kN,  V╬\\j,b,Ed╬r = 150.00 kN\n"
                        "N╬\\j,c,Ed╬r = 300.00 kN,  N╬\\j,c2,Ed╬r = 200.00 kN,  "
                        "M╬\\j,c2,Ed╬r = 10.00 kNm\n"),
            std::string::npos)
      << Text();
}

} // namespace
