// The joint data files of tests/fixtures/joints: the three joints read and
// write back byte for byte, hold the dimensions they were made with and
// check clean; the end-plate joint in every older format reads with what
// each version stored, the initial values of what it lacked and the
// reader's conversions of old data, and writes back in the current format.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

const std::string FIXTURES = TRELIX_SOURCE_DIR "/tests/fixtures/joints/";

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

// What a writer puts on a stream.
std::string Written(const std::function<void(FILE *)> &write) {
  std::string bytes;
  FILE *file = tmpfile();
  if (!file) return bytes;
  write(file);
  fflush(file);
  rewind(file);
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  fclose(file);
  return bytes;
}

std::string Joint_Bytes(const Joint_Model *m) {
  return Written([m](FILE *f) { EXPECT_EQ(Write_Joint_Data(f, m), 0); });
}

// The input file as the shell writes it: joint data and the annex block.
std::string Input_File_Bytes(const Joint_Model *m) {
  return Written([m](FILE *f) {
    EXPECT_EQ(Write_Joint_Data(f, m), 0);
    Write_ACTIV_NADNAME(f);
  });
}

int Read_Bytes(const std::string &bytes, Joint_Model *m, int with_annex) {
  FILE *file = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
  if (!file) return -1;
  int result = Read_Joint_Data(file, m);
  if (with_annex && result == JOINT_READ_OK && Read_ACTIV_NADNAME(file) != 0) result = -2;
  fclose(file);
  return result;
}

// Equal texts; otherwise the first line where they part.
testing::AssertionResult Same_Text(const std::string &a, const std::string &b) {
  if (a == b) return testing::AssertionSuccess();
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) at++;
  const size_t begin = a.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t from = begin == std::string::npos ? 0 : begin + 1;
  int line = 1;
  for (size_t k = 0; k < from; k++) line += a[k] == '\n';
  const auto Line_At = [from](const std::string &text) {
    return text.substr(from, text.find('\n', from) - from);
  };
  return testing::AssertionFailure()
         << "texts part at line " << line << ":\n  " << Line_At(a) << "\n  " << Line_At(b);
}

struct Model_Deleter {
  void operator()(Joint_Model *m) const {
    Free_Joint_Model(m);
    delete m;
  }
};
using Model_Ptr = std::unique_ptr<Joint_Model, Model_Deleter>;
Model_Ptr New_Model() {
  return Model_Ptr(new Joint_Model{});
}

// Two models compare equal: the same stored data, and the same values that
// the data check derives from them.
void Expect_Same_Joint(const Joint_Model &a, const Joint_Model &b, const std::string &label) {
  SCOPED_TRACE(label);
  EXPECT_TRUE(Same_Text(Joint_Bytes(&a), Joint_Bytes(&b)));
  const Joint_Geometry_Block &ga = a.Geometry, &gb = b.Geometry;
  EXPECT_EQ(ga.Variant_Applied, gb.Variant_Applied);
  EXPECT_EQ(ga.Uniform_Bolts_In_Effect, gb.Uniform_Bolts_In_Effect);
  EXPECT_EQ(ga.Uniform_Steel_In_Effect, gb.Uniform_Steel_In_Effect);
  const Column_Part &ca = ga.Column, &cb = gb.Column;
  EXPECT_EQ(ca.Stiffeners_Full_Depth, cb.Stiffeners_Full_Depth);
  EXPECT_EQ(ca.Diagonal_Stiffeners, cb.Diagonal_Stiffeners);
  EXPECT_EQ(ca.Web_Plate_Contact, cb.Web_Plate_Contact);
  EXPECT_DOUBLE_EQ(ca.Stiffener_Distance, cb.Stiffener_Distance);
  EXPECT_DOUBLE_EQ(ca.Upper_Stiffener_Line, cb.Upper_Stiffener_Line);
  EXPECT_DOUBLE_EQ(ca.Diagonal_Angle, cb.Diagonal_Angle);
  EXPECT_DOUBLE_EQ(ca.Stiffener_Offset_Right, cb.Stiffener_Offset_Right);
  EXPECT_DOUBLE_EQ(ca.Stiffener_Offset_Left, cb.Stiffener_Offset_Left);
  for (int k = 0; k < SIDE_COUNT; k++) {
    SCOPED_TRACE(k);
    const Connection_Side &sa = ga.Side[k], &sb = gb.Side[k];
    EXPECT_EQ(sa.Beam_Stiffeners_Full_Depth, sb.Beam_Stiffeners_Full_Depth);
    EXPECT_EQ(sa.Beam_Inclined, sb.Beam_Inclined);
    EXPECT_EQ(sa.Haunch_Present, sb.Haunch_Present);
    EXPECT_DOUBLE_EQ(sa.Axis_Angle, sb.Axis_Angle);
    EXPECT_TRUE(Compare_Profile_Records(&sa.Connection_Section, &sb.Connection_Section));
    EXPECT_DOUBLE_EQ(sa.Edge_Eu, sb.Edge_Eu);
    EXPECT_DOUBLE_EQ(sa.Bolt_Gauge_W, sb.Bolt_Gauge_W);
    EXPECT_DOUBLE_EQ(sa.Connection_Angle, sb.Connection_Angle);
    EXPECT_EQ(sa.Intermediate_Stiffeners, sb.Intermediate_Stiffeners);
    EXPECT_EQ(sa.Stiffener_At_Flanges, sb.Stiffener_At_Flanges);
  }
}

class JointFixtureFilesTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    saved_import_ = Import_Mode;
    saved_approvals_ = Thermal_Layer_Approvals;
    // A refresh run: no notice and no question changes what is read.
    Refresh_Mode = 1;
    Import_Mode = 0;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    Import_Mode = saved_import_;
    Thermal_Layer_Approvals = saved_approvals_;
    JointTest::TearDown();
  }

  void Use_Mode(int application) {
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
  }

  // Reads the fixture in its product mode into model (with the annex block
  // behind the joint data).
  void Read_Fixture(const char *name, int application) {
    Use_Mode(application);
    const std::string bytes = File_Bytes(FIXTURES + name);
    ASSERT_FALSE(bytes.empty()) << name;
    ASSERT_EQ(Read_Bytes(bytes, model, 1), JOINT_READ_OK) << name;
  }

private:
  int saved_refresh_ = 0;
  int saved_import_ = 0;
  int32_t saved_approvals_ = 0;
};

struct Fixture_File {
  const char *name;
  int application;
};
const Fixture_File Fixture_Files[] = {
    {"endplate_153_01.INP", 153},         {"coverplate_165_01.INP", 165},
    {"framecorner_154_01.INP", 154},      {"welded_153_01.INP", 153},
    {"endplate_ipe500_153_01.INP", 153},  {"welded_node_153_01.INP", 153},
    {"twosided_153_01.INP", 153},         {"framecorner_left_154_01.INP", 154},
    {"welded_stiffened_153_01.INP", 153}, {"flangeangles_153_01.INP", 153},
    {"splice_layer_161_01.INP", 161},     {"pos1_four_bolts_153_01.INP", 153},
};

TEST_F(JointFixtureFilesTest, FixturesReadAndWriteBackByteForByte) {
  for (const Fixture_File &f : Fixture_Files) {
    SCOPED_TRACE(f.name);
    Use_Mode(f.application);
    const std::string file = File_Bytes(FIXTURES + f.name);
    ASSERT_FALSE(file.empty());
    Model_Ptr a = New_Model();
    ASSERT_EQ(Read_Bytes(file, a.get(), 1), JOINT_READ_OK);
    const std::string first = Input_File_Bytes(a.get());
    EXPECT_TRUE(Same_Text(first, file));
    Model_Ptr b = New_Model();
    ASSERT_EQ(Read_Bytes(first, b.get(), 1), JOINT_READ_OK);
    EXPECT_TRUE(Same_Text(Input_File_Bytes(b.get()), first));
    Expect_Same_Joint(*a, *b, f.name);
  }
}

TEST_F(JointFixtureFilesTest, FixturesCheckClean) {
  for (const Fixture_File &f : Fixture_Files) {
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(f.name, f.application));
    Joint_Geometry_Block &g = model->Geometry;
    const int horizontal = g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL;
    EXPECT_EQ(Check_Joint_Data(&g, horizontal, stream, 1, 0), 0) << f.name << "\n" << Text();
    Restart();
  }
}

// Forces of a node combination in kN and kNm.
double kN(const Load_Combination &c, int at) {
  return c.Values[at] * 1e-3;
}
double kNm(const Load_Combination &c, int at) {
  return c.Values[at] * 1e-6;
}

TEST_F(JointFixtureFilesTest, EndPlateJointHoldsItsDimensions) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &r = g.Right_Side();
  EXPECT_EQ(g.Configuration, JOINT_BEAM_TO_COLUMN);
  EXPECT_EQ(g.Sides, SIDES_RIGHT);
  EXPECT_EQ(model->Uniform_Steel_Grade, 1);
  EXPECT_STREQ(Get_Steel_Grade_Name(0, model->Material.grade), "S355");
  EXPECT_DOUBLE_EQ(model->Material.fy1, 355);
  // HE 300 B: h 300, b 300, t_w 11, t_f 19; IPE 400: h 400, b 180, t_w 8.6,
  // t_f 13.5.
  EXPECT_EQ(std::string(g.Column.Profile.name).rfind("HE300B", 0), 0u);
  EXPECT_DOUBLE_EQ(g.Column.Profile.h, 300);
  EXPECT_DOUBLE_EQ(g.Column.Profile.t_fo, 19);
  EXPECT_EQ(std::string(r.Beam.name).rfind("IPE400", 0), 0u);
  EXPECT_DOUBLE_EQ(r.Beam.h, 400);
  EXPECT_DOUBLE_EQ(r.Beam.b_fo, 180);
  EXPECT_DOUBLE_EQ(r.Beam.t_w, 8.6);
  EXPECT_EQ(r.Beam.material.grade, model->Material.grade);
  EXPECT_EQ(r.Connection_Kind, CONNECTION_END_PLATE);
  EXPECT_DOUBLE_EQ(r.End_Plate.t, 20);
  EXPECT_DOUBLE_EQ(r.End_Plate.b, 220);
  EXPECT_DOUBLE_EQ(r.End_Plate_Overhang_Top, 90);
  EXPECT_DOUBLE_EQ(r.End_Plate_Overhang_Bottom, 20);
  ASSERT_EQ(r.Row_Count, 4);
  EXPECT_DOUBLE_EQ(r.Edge_Eo, 45);
  EXPECT_DOUBLE_EQ(r.Row_Spacing[0], 100);
  EXPECT_DOUBLE_EQ(r.Row_Spacing[1], 90);
  EXPECT_DOUBLE_EQ(r.Row_Spacing[2], 190);
  EXPECT_DOUBLE_EQ(r.Edge_E2, 50);
  EXPECT_EQ(r.Bolts_Per_Row, 2);
  // The plate is 90 + 400 + 20 = 510 long; the last row lies 45 + 100 +
  // 90 + 190 = 425 below its top edge, 85 above its bottom edge. The gauge
  // of the two bolts is 220 - 2 * 50.
  EXPECT_NEAR(r.Edge_Eu, 85, 1e-9);
  EXPECT_NEAR(r.Bolt_Gauge_W, 120, 1e-9);
  // M24 10.9: d 24, d0 26, A_s 353 mm², f_ub 1000.
  EXPECT_DOUBLE_EQ(r.Bolt.d, 24);
  EXPECT_DOUBLE_EQ(r.Bolt.d + r.Bolt.Delta_d, 26);
  EXPECT_NEAR(r.Bolt.A_s, 352.5, 1e-9);
  EXPECT_DOUBLE_EQ(r.Bolt.f_ub, 1000);
  EXPECT_DOUBLE_EQ(r.Weld_Flange_Top.a, 8);
  EXPECT_DOUBLE_EQ(r.Weld_Flange_Bottom.a, 8);
  EXPECT_DOUBLE_EQ(r.Weld_Web.a, 5);
  ASSERT_EQ(model->Loads.Count, 3);
  EXPECT_EQ(model->Loads.Reference_Kind, LOAD_KIND_NODE);
  const Load_Combination *c = model->Loads.Node;
  EXPECT_DOUBLE_EQ(kNm(c[0], LOAD_M_B1), -180);
  EXPECT_DOUBLE_EQ(kN(c[0], LOAD_V_B1), 150);
  EXPECT_DOUBLE_EQ(kN(c[0], LOAD_N_B1), 0);
  EXPECT_DOUBLE_EQ(kN(c[1], LOAD_N_B1), 60);
  EXPECT_DOUBLE_EQ(kNm(c[2], LOAD_M_B1), 40);
}

TEST_F(JointFixtureFilesTest, CoverPlateSpliceHoldsTheNewJointsPlates) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  const Joint_Geometry_Block &g = model->Geometry;
  EXPECT_EQ(g.Configuration, JOINT_BEAM_SPLICE);
  EXPECT_EQ(g.Right_Side().Connection_Kind, CONNECTION_COVER_PLATES);
  for (const Connection_Side *side : {&g.Right_Side(), &g.Left_Side()}) {
    // HE 280 A: h 270, b 280, t_w 8, t_f 13.
    EXPECT_EQ(std::string(side->Beam.name).rfind("HE280A", 0), 0u);
    EXPECT_DOUBLE_EQ(side->Beam.h, 270);
    EXPECT_DOUBLE_EQ(side->Beam.b_fo, 280);
  }
  EXPECT_DOUBLE_EQ(g.Beam_Gap, 10);
  // The plates of a new joint: flanges 8 x 260 x 400 outside and two inner
  // plates 8 x 100 x 400, the web 8 x 190 x 400; M16 bolts.
  for (const Cover_Plate_Set *set : {&g.Cover_Top, &g.Cover_Bottom}) {
    EXPECT_EQ(set->Present, 1);
    EXPECT_EQ(set->Inner_Plates, 1);
    EXPECT_DOUBLE_EQ(set->Outer_Plate.t, 8);
    EXPECT_DOUBLE_EQ(set->Outer_Plate.b, 260);
    EXPECT_DOUBLE_EQ(set->Outer_Plate.l, 400);
    EXPECT_DOUBLE_EQ(set->Inner_Plate.b, 100);
    EXPECT_EQ(set->Left_Bolts.n_1, 3);
    EXPECT_DOUBLE_EQ(set->Left_Bolts.Bolt.d, 16);
  }
  EXPECT_DOUBLE_EQ(g.Cover_Web.Outer_Plate.b, 190);
  EXPECT_EQ(g.Cover_Web.Right_Bolts.n_2, 3);
  ASSERT_EQ(model->Loads.Count, 2);
  EXPECT_EQ(model->Loads.Reference_Kind, LOAD_KIND_NODE);
  EXPECT_DOUBLE_EQ(kNm(model->Loads.Node[0], LOAD_M_B1), 150);
  EXPECT_DOUBLE_EQ(kN(model->Loads.Node[1], LOAD_N_B1), 300);
}

TEST_F(JointFixtureFilesTest, FrameCornerHoldsItsHaunchAndStiffeners) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &r = g.Right_Side();
  EXPECT_EQ(g.Configuration, JOINT_FRAME_CORNER);
  EXPECT_EQ(g.Variant, VARIANT_VERTICAL);
  // HE 300 A: h 290, t_f 14; IPE 360: h 360, t_f 12.7.
  EXPECT_EQ(std::string(g.Column.Profile.name).rfind("HE300A", 0), 0u);
  EXPECT_DOUBLE_EQ(g.Column.Profile.h, 290);
  EXPECT_EQ(g.Column.Transverse_Stiffeners, 1);
  EXPECT_DOUBLE_EQ(g.Column.Transverse_Stiffener.t, 15);
  EXPECT_EQ(std::string(r.Beam.name).rfind("IPE360", 0), 0u);
  EXPECT_DOUBLE_EQ(r.Beam.t_fo, 12.7);
  EXPECT_DOUBLE_EQ(r.Haunch_Length, 1000);
  EXPECT_DOUBLE_EQ(r.Haunch_Angle, 10);
  EXPECT_DOUBLE_EQ(r.Beam_Angle, 0);
  EXPECT_EQ(r.Haunch_Present, 1);
  EXPECT_DOUBLE_EQ(r.End_Plate.t, 25);
  ASSERT_EQ(r.Row_Count, 4);
  EXPECT_DOUBLE_EQ(r.Bolt.d, 24);
  EXPECT_DOUBLE_EQ(r.Bolt.f_ub, 1000);
  ASSERT_EQ(model->Loads.Count, 2);
  EXPECT_EQ(model->Loads.Reference_Kind, LOAD_KIND_NODE);
  EXPECT_DOUBLE_EQ(kN(model->Loads.Node[0], LOAD_N_B1), -40);
  EXPECT_DOUBLE_EQ(kNm(model->Loads.Node[0], LOAD_M_B1), -250);
}

TEST_F(JointFixtureFilesTest, StiffenedAngleAndLayerJointsHoldTheirParts) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_stiffened_153_01.INP", 153));
  EXPECT_EQ(model->Geometry.Right_Side().Connection_Kind, CONNECTION_WELDED);
  EXPECT_EQ(model->Geometry.Column.Transverse_Stiffeners, 1);
  EXPECT_DOUBLE_EQ(model->Geometry.Column.Transverse_Stiffener.t, 15);

  ASSERT_NO_FATAL_FAILURE(Read_Fixture("flangeangles_153_01.INP", 153));
  const Connection_Side &a = model->Geometry.Right_Side();
  EXPECT_EQ(a.Connection_Kind, CONNECTION_FLANGE_ANGLES);
  // L 150 x 90 x 12: the long leg h on the column, b in b_fo.
  EXPECT_DOUBLE_EQ(a.Angle.h, 150);
  EXPECT_DOUBLE_EQ(a.Angle.b_fo, 90);
  EXPECT_DOUBLE_EQ(a.Angle.t_fo, 12);
  EXPECT_DOUBLE_EQ(a.Angle_Length, 180);
  EXPECT_EQ(a.Flange_Rows, 2);
  EXPECT_DOUBLE_EQ(a.Flange_Row_Spacing, 60);
  EXPECT_DOUBLE_EQ(a.Flange_Bolt.d, 20);
  EXPECT_EQ(std::string(a.Beam.name).rfind("IPE300", 0), 0u);

  ASSERT_NO_FATAL_FAILURE(Read_Fixture("splice_layer_161_01.INP", 161));
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &s = g.Right_Side();
  EXPECT_EQ(g.Configuration, JOINT_BEAM_SPLICE);
  EXPECT_EQ(s.Connection_Kind, CONNECTION_END_PLATE);
  EXPECT_GT(s.Thermal_Layer, THERMAL_LAYER_NONE);
  // The layer lies 10 mm inside the 220 x 510 end plate all round.
  EXPECT_DOUBLE_EQ(s.Thermal_Layer_Plate.t, 10);
  EXPECT_NEAR(s.Thermal_Layer_Plate.b, 200, 1e-9);
  EXPECT_NEAR(s.Thermal_Layer_Plate.l, 490, 1e-9);
  EXPECT_DOUBLE_EQ(kNm(model->Loads.Node[0], LOAD_M_B1), 120);
}

// ---- Older formats ------------------------------------------------------

struct Older_Version {
  int H, V;
};
const Older_Version Older_Versions[] = {{1, 1},   {4, 4},   {10, 10}, {12, 22}, {13, 28},
                                        {14, 31}, {19, 37}, {19, 42}, {20, 48}, {20, 53}};

std::string Older_Path(const Older_Version &v) {
  char name[64];
  snprintf(name, sizeof name, "older/endplate_h%02d_v%02d_01.INP", v.H, v.V);
  return FIXTURES + name;
}

// A stored field of the end-plate joint with user options: from which
// version on the file holds it (by the header version or the joint-data
// version), its value there, and the value of a file that lacks it.
struct Versioned_Field {
  const char *name;
  bool by_header;
  int from;
  double stored, otherwise;
  std::function<double(const Joint_Model &)> get;
};

#define FIELD(name, by_header, from, stored, otherwise, expression)                                \
  Versioned_Field {                                                                                \
    name, by_header, from, stored, otherwise, [](const Joint_Model &m) {                           \
      const Joint_Geometry_Block &g = m.Geometry;                                                  \
      const Connection_Side &r = g.Right_Side();                                                   \
      (void)g;                                                                                     \
      (void)r;                                                                                     \
      return static_cast<double>(expression);                                                      \
    }                                                                                              \
  }

const std::vector<Versioned_Field> &Versioned_Fields() {
  static const std::vector<Versioned_Field> fields = {
      // Always stored.
      FIELD("End_Plate.b", false, 0, 220, 0, r.End_Plate.b),
      FIELD("Row_Count", false, 0, 4, 1, r.Row_Count),
      FIELD("Row_Spacing[2]", false, 0, 190, 0, r.Row_Spacing[2]),
      FIELD("Weld_Flange_Top.a", false, 0, 8, 0, r.Weld_Flange_Top.a),
      FIELD("Column.Stiffener_Weld_Flange", false, 0, 5, 0, g.Column.Stiffener_Weld_Flange),
      FIELD("Right Bolt.d", false, 0, 24, 0, r.Bolt.d),
      FIELD("Loads.Count", false, 0, 3, 1, m.Loads.Count),
      // By the joint-data version.
      FIELD("Column.Stiffener_Weld_Web", false, 2, 4, 0, g.Column.Stiffener_Weld_Web),
      FIELD("Slip_Class", false, 2, 1, 0, r.Slip_Class),
      FIELD("Bolt_Spacing_W2", false, 5, 55, 0, r.Bolt_Spacing_W2),
      FIELD("Four_Bolt_Method", false, 7, 0, 2, g.Four_Bolt_Method),
      FIELD("Rows_Individually", false, 8, 1, 0, g.Rows_Individually),
      FIELD("Tension_Plate_Weld_Web", false, 11, 4, 0, g.Tension_Plate_Weld_Web),
      FIELD("Tension_Plate_Weld_Flange", false, 12, 4, 0, g.Tension_Plate_Weld_Flange),
      FIELD("Local_Weld_Resistance", false, 19, 0, 1, g.Local_Weld_Resistance),
      FIELD("Angle_Leg_Bending", false, 20, 0, 1, g.Angle_Leg_Bending),
      FIELD("Check_Dimensions", false, 23, 0, 1, g.Check_Dimensions),
      FIELD("Elastic_Bolt_Forces", false, 24, 1, 0, g.Elastic_Bolt_Forces),
      FIELD("T_Stub_Alternative", false, 28, 0, 1, g.T_Stub_Alternative),
      FIELD("Cover_Top.Present", false, 29, 1, 0, g.Cover_Top.Present),
      FIELD("Cover_Web.Outer_Plate.b", false, 29, 190, 0, g.Cover_Web.Outer_Plate.b),
      FIELD("Auto_Bolt_Groups", false, 29, 1, 0, g.Auto_Bolt_Groups),
      FIELD("Cover_Web.Chamfered", false, 30, 1, 0, g.Cover_Web.Chamfered),
      FIELD("Beam_Centred", false, 30, 1, 0, g.Beam_Centred),
      FIELD("Web_Cover_Position", false, 30, 1, 0, g.Web_Cover_Position),
      FIELD("Contact_Compression", false, 31, 1, 0, g.Contact_Compression),
      FIELD("Cover_Web bolt thread", false, 32, 1, 0, g.Cover_Web.Left_Bolts.Bolt_Thread),
      FIELD("T_Stub_Overhang_Row", false, 34, 0, 1, g.T_Stub_Overhang_Row),
      FIELD("Simplified_Shear", false, 35, 1, 0, g.Simplified_Shear),
      FIELD("Group_Reference", false, 37, 2, 0, g.Group_Reference),
      FIELD("No_Block_Tearing", false, 37, 1, 0, g.No_Block_Tearing),
      FIELD("Shear_Check_Plate_Web", false, 37, 0, 1, g.Shear_Check_Plate_Web),
      FIELD("Transfer_Parameter", false, 41, 1, 0, r.Transfer_Parameter),
      FIELD("Strap_Row_Count", false, 44, 2, 0, g.Strap_Row_Count),
      FIELD("Strap_Width", false, 44, 200, 0, g.Strap_Width),
      FIELD("Strap_Row_Spacing[0]", false, 44, 80, 0, g.Strap_Row_Spacing[0]),
      FIELD("Strap_Bolt.d", false, 44, 20, 0, g.Strap_Bolt.d),
      FIELD("Ignore_Normal_In_Bending", false, 47, 1, 0, g.Ignore_Normal_In_Bending),
      FIELD("Flange_Bolt.d", false, 49, 20, 0, r.Flange_Bolt.d),
      FIELD("Rib_Position", false, 49, RIB_BOTH, 2, r.Rib_Position),
      FIELD("Column.Diagonal_Weld_Flange", false, 51, 6, 5, g.Column.Diagonal_Weld_Flange),
      FIELD("Filler_Metal", false, 52, 1, 0, g.Filler_Metal),
      FIELD("L_Stub_Reduction", false, 54, 0.6, 0.5, g.L_Stub_Reduction),
      // By the header version.
      FIELD("Section_Method", true, 2, 0, 1, m.Section_Method),
      FIELD("Buckling_Check", true, 6, 0, 1, m.Buckling_Check),
      FIELD("Elastic_Shear_Panel", true, 7, 1, 0, m.Elastic_Shear_Panel),
      FIELD("Buckling_Method", true, 8, 1, 0, m.Buckling_Method),
      FIELD("Include_Member_Check", true, 9, 0, 1, m.Include_Member_Check),
      FIELD("Load_Sharing", true, 13, 1, 0, m.Load_Sharing),
      FIELD("Column_Equilibrium", true, 15, 1, 0, m.Column_Equilibrium),
      FIELD("Show_Graphics", true, 16, 1, 0, m.Show_Graphics),
      FIELD("Equilibrium_Check", true, 17, 1, 0, m.Equilibrium_Check),
      FIELD("Neglect_Deviation_Forces", true, 18, 1, 0, m.Neglect_Deviation_Forces),
  };
  return fields;
}

#undef FIELD

TEST_F(JointFixtureFilesTest, OlderFilesGiveWhatTheirVersionStored) {
  Use_Mode(153);
  for (const Older_Version &v : Older_Versions) {
    SCOPED_TRACE(testing::Message() << "H " << v.H << " V " << v.V);
    Set_EC3_NAD_Version(0);
    Model_Ptr m = New_Model();
    ASSERT_EQ(Read_Bytes(File_Bytes(Older_Path(v)), m.get(), 0), JOINT_READ_OK);
    for (const Versioned_Field &field : Versioned_Fields()) {
      const int version = field.by_header ? v.H : v.V;
      EXPECT_DOUBLE_EQ(field.get(*m), version >= field.from ? field.stored : field.otherwise)
          << field.name;
    }
  }
}

TEST_F(JointFixtureFilesTest, OlderFilesGetTheReadersConversions) {
  Use_Mode(153);
  for (const Older_Version &v : Older_Versions) {
    SCOPED_TRACE(testing::Message() << "H " << v.H << " V " << v.V);
    Set_EC3_NAD_Version(0);
    Model_Ptr p = New_Model();
    ASSERT_EQ(Read_Bytes(File_Bytes(Older_Path(v)), p.get(), 0), JOINT_READ_OK);
    const Joint_Model &m = *p;
    const Joint_Geometry_Block &g = m.Geometry;
    const Connection_Side &r = g.Right_Side(), &l = g.Left_Side();

    // The rule edition: from header version 20 after the header, in 19 in
    // the terminator's place, before that the 2005 rules; a stored edition
    // is published.
    EXPECT_EQ(m.Rule_Edition, v.H >= 19 ? 1 : 0);
    if (v.H >= 19) {
      EXPECT_EQ(EC3_NAD_Version, 1);
    }

    // Up to version 37 the left side is a copy of the right one; the stored
    // left side is the HE 280 A side of a new joint.
    if (v.V <= 37) {
      EXPECT_EQ(std::string(l.Beam.name).rfind("IPE400", 0), 0u);
      EXPECT_DOUBLE_EQ(l.End_Plate.b, 220);
      EXPECT_EQ(l.Row_Count, 4);
      EXPECT_DOUBLE_EQ(l.Edge_Eo, 45);
      EXPECT_EQ(l.Slip_Class, v.V >= 2 ? 1 : 0);
      EXPECT_EQ(l.Rib_Position, 2);
    } else {
      EXPECT_EQ(std::string(l.Beam.name).rfind("HE280A", 0), 0u);
      EXPECT_DOUBLE_EQ(l.End_Plate.b, 280);
      EXPECT_EQ(l.Row_Count, 3);
      EXPECT_DOUBLE_EQ(l.Edge_Eo, 40);
      EXPECT_EQ(l.Slip_Class, 0);
      EXPECT_EQ(l.Rib_Position, v.V >= 48 ? RIB_BOTH : 2);
    }

    EXPECT_DOUBLE_EQ(r.Beam_Angle, 5);

    // Without the diagonal welds, they are the stiffener welds.
    if (v.V < 51) {
      EXPECT_DOUBLE_EQ(g.Column.Diagonal_Weld_Web, g.Column.Stiffener_Weld_Web);
      EXPECT_EQ(g.Column.Diagonal_Type, 0);
    } else {
      EXPECT_DOUBLE_EQ(g.Column.Diagonal_Weld_Web, 3);
    }

    // Before version 53 the MN interaction is used whenever an interaction
    // method is set (here 2, before version 37 the initial 1), and the
    // method becomes 1.
    EXPECT_EQ(g.Always_MN, v.V < 53 ? 1 : 0);
    EXPECT_EQ(g.Interaction_Method, v.V < 53 ? INTERACTION_MNV_CERFONTAINE : INTERACTION_MN_EC3);

    // Header versions: checks on before 4; "weitere Einstellungen" before 10,
    // and before 11 for a joint with a free column end; before 13 the
    // uniform bolt is the right side's M24.
    EXPECT_EQ(m.Checks_Enabled, v.H < 4 ? 1 : 0);
    EXPECT_EQ(m.Further_Settings, v.H < 11 ? 1 : 0);
    EXPECT_EQ(m.Uniform_Bolts, v.H < 13 ? 1 : 0);
    EXPECT_DOUBLE_EQ(m.Bolt.d, v.H < 13 ? 24 : 20);

    // Product mode 153 has no variants.
    EXPECT_EQ(g.Variant, 0);
    EXPECT_EQ(m.Column_Web_Panel, 1);
  }
}

TEST_F(JointFixtureFilesTest, OlderFilesRewrittenReadBackTheSame) {
  Use_Mode(153);
  for (const Older_Version &v : Older_Versions) {
    SCOPED_TRACE(testing::Message() << "H " << v.H << " V " << v.V);
    const std::string older = File_Bytes(Older_Path(v));
    // As at start-up: a file before header version 19 publishes no rule
    // edition, its closing data check works under the one in effect.
    Set_EC3_NAD_Version(0);
    Model_Ptr a = New_Model();
    ASSERT_EQ(Read_Bytes(older, a.get(), 0), JOINT_READ_OK);
    // The shell re-derives what it has read before it stores it again: the
    // uniform steel of the file's rule edition in every part.
    Derive_Joint_Model(a.get());
    const std::string first = Joint_Bytes(a.get());
    EXPECT_NE(first, older);
    Model_Ptr b = New_Model();
    ASSERT_EQ(Read_Bytes(first, b.get(), 0), JOINT_READ_OK);
    Derive_Joint_Model(b.get());
    EXPECT_TRUE(Same_Text(Joint_Bytes(b.get()), first));
    Expect_Same_Joint(*a, *b, Older_Path(v));
  }
}

} // namespace
