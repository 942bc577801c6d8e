// Record routines of the plate in bearing: the conversions of old blocks
// with the note on the number of rows (never a box in a batch run), the
// sample, the copies and the input echo of plate and angle.
#include <gtest/gtest.h>

#include <string>

#include "bolt_records_test_util.h"
#include "component_records_table.h"
#include "material/plate.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_samples.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

const bool registered =
    Register_Component_Record_Row(Make_Component_Record_Row<Gk12_Plate_Bearing_Record>(
        "Gk12", 8, Init_Gk12_Plate_Bearing, Init_Gk12_Plate_Bearing_Sample, Copy_Gk12_Plate_Bearing,
        Write_Gk12_Plate_Bearing, Read_Gk12_Plate_Bearing, [](Gk12_Plate_Bearing_Record *r) {
          Prepare_Gk12_Plate_Bearing(r, nullptr, 0, nullptr);
          Compute_Gk12_Plate_Bearing(r, nullptr, 0);
          return r->F_b_Rd_Sum;
        }));

const char NOTE[] = "Jetzt besteht die Möglichkeit";

class Gk12RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Set_EC3_NAD_Version(0);
    saved_refresh = Refresh_Mode;
    Refresh_Mode = 0;
    ZekClearMessageLog();
    Init_Gk12_Plate_Bearing_Sample(&sample);
    head_words = 7 + Block_Word_Count([&](FILE *f) { return Write_Bolt_Record(f, &sample.Bolt); }) +
                 Block_Word_Count([&](FILE *f) { return Write_Plate_Record(f, &sample.Plate); });
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh;
    ZekClearMessageLog();
    JointTest::TearDown();
  }
  std::string Block(Gk12_Plate_Bearing_Record r) {
    return Component_Block_Bytes([&](FILE *f) { return Write_Gk12_Plate_Bearing(f, &r); });
  }
  int Read(const std::string &bytes, Gk12_Plate_Bearing_Record *r) {
    return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk12_Plate_Bearing(f, r); });
  }
  std::string Echo(const Gk12_Plate_Bearing_Record &r, int with_values = 1) {
    Restart();
    EXPECT_EQ(Print_Gk12_Plate_Bearing_Input(&r, stream, with_values), 0);
    return Text();
  }
  bool Noted() { return Contains(ZekGetMessageLog(), NOTE); }
  // Words of a block up to and including the given version's groups.
  size_t Words_Of(int version) {
    static const size_t added[9] = {0, 0, 0, 1, 2, 4, 6, 6, 11};
    return version < 1 ? 1 : head_words + added[version];
  }

  Gk12_Plate_Bearing_Record sample;
  size_t head_words = 0; // version, placeholder, γM2, e1 .. p2, bolt and plate
  int saved_refresh = 0;
};

TEST_F(Gk12RecordsTest, SampleConnectsThePlate) {
  EXPECT_EQ(sample.n_s1, 2);
  EXPECT_EQ(sample.n_s2, 2);
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(sample.Plate.t, 20.0);
  EXPECT_EQ(sample.Angle_Connection, 0);
  EXPECT_EQ(sample.Angle_Profile.type, 3);
  EXPECT_DOUBLE_EQ(sample.Angle_Profile.h, 120.0);
  EXPECT_DOUBLE_EQ(sample.Angle_Profile.t_w, 10.0);
  const std::string text = Echo(sample);
  EXPECT_TRUE(Contains(text, "Anschlussblech:\n"));
  EXPECT_FALSE(Contains(text, "Winkel"));
}

// Blocks up to version 5 derive the rows from p1: two rows with a note.
TEST_F(Gk12RecordsTest, OldBlocksDeriveTheRowsFromTheSpacing) {
  struct Case {
    int version;
    double p1;
    int refresh;
    int n_s1;
    bool note;
  };
  const Case cases[] = {
      {4, 70.0, 0, 2, true},
      {4, 0.0, 0, 1, false},
      {5, 0.005, 0, 1, false},
      {2, 70.0, 0, 2, true},
      {6, 70.0, 0, 3, false},
      // A batch run gets the rows but never the box.
      {4, 70.0, 1, 2, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    SCOPED_TRACE(c.p1);
    Gk12_Plate_Bearing_Record stored = sample;
    stored.p1 = c.p1;
    stored.n_s1 = 3;
    Gk12_Plate_Bearing_Record r;
    Init_Gk12_Plate_Bearing(&r);
    ZekClearMessageLog();
    Refresh_Mode = c.refresh;
    ASSERT_EQ(Read(Old_Block(Block(stored), c.version, Words_Of(c.version)), &r), 0);
    Refresh_Mode = 0;
    EXPECT_DOUBLE_EQ(r.p1, c.p1);
    EXPECT_EQ(r.n_s1, c.n_s1);
    EXPECT_EQ(Noted(), c.note) << ZekGetMessageLog();
  }
  // A bare version word of 0 also derives the rows, from the p1 held.
  Gk12_Plate_Bearing_Record r = sample;
  ZekClearMessageLog();
  ASSERT_EQ(Read(" 0\n", &r), 0);
  EXPECT_EQ(r.n_s1, 2);
  EXPECT_TRUE(Noted());
}

// Versions 5 and 6 always checked the single-lap joint; from 7 the stored
// switch holds. Each version reads only its own groups.
TEST_F(Gk12RecordsTest, VersionsOfTheStoredSwitches) {
  Gk12_Plate_Bearing_Record stored = sample;
  stored.Single_Lap_Check = 0;
  stored.t_p = 6.0;
  stored.Shear_Planes = 2;
  stored.genormt = 0;
  stored.n_s2 = 3;
  stored.Limit_Bearing_Deformation = 1;
  stored.Angle_Connection = 1;
  stored.Connected_Leg = 2;
  stored.Long_Joint = 0;
  const std::string current = Block(stored);
  EXPECT_EQ(Block_Words(current).size(), Words_Of(8) + Block_Word_Count([&](FILE *f) {
                                           return Write_Profile_Record(f, &stored.Angle_Profile);
                                         }));
  struct Case {
    int version;
    int genormt, n_s2, single_lap;
    double t_p;
    int shear_planes, deformation;
  };
  const Case cases[] = {
      {2, 1, 2, 1, 0.0, 1, 0}, {3, 0, 2, 1, 0.0, 1, 0}, {4, 0, 3, 1, 0.0, 1, 0},
      {5, 0, 3, 1, 6.0, 1, 0}, {6, 0, 3, 1, 6.0, 2, 0}, {7, 0, 3, 0, 6.0, 2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Gk12_Plate_Bearing_Record r;
    Init_Gk12_Plate_Bearing(&r);
    ASSERT_EQ(Read(Old_Block(current, c.version, Words_Of(c.version)), &r), 0);
    EXPECT_EQ(r.genormt, c.genormt);
    EXPECT_EQ(r.n_s2, c.n_s2);
    EXPECT_EQ(r.Single_Lap_Check, c.single_lap);
    EXPECT_DOUBLE_EQ(r.t_p, c.t_p);
    EXPECT_EQ(r.Shear_Planes, c.shear_planes);
    EXPECT_EQ(r.Limit_Bearing_Deformation, c.deformation);
    EXPECT_EQ(r.Angle_Connection, 0);
    EXPECT_EQ(r.Long_Joint, 1);
  }
  Gk12_Plate_Bearing_Record r;
  Init_Gk12_Plate_Bearing(&r);
  ASSERT_EQ(Read(current, &r), 0);
  EXPECT_EQ(r.Single_Lap_Check, 0);
  EXPECT_EQ(r.Angle_Connection, 1);
  EXPECT_EQ(r.Connected_Leg, 2);
  EXPECT_EQ(r.Long_Joint, 0);
  // Without its angle the newest block is short.
  Init_Gk12_Plate_Bearing(&r);
  EXPECT_EQ(Read(Old_Block(current, 8, Words_Of(8)), &r), 1);
}

// The first version's second plate is read and dropped.
TEST_F(Gk12RecordsTest, FirstVersionDropsItsSecondPlate) {
  const std::string v2 = Old_Block(Block(sample), 2, Words_Of(2));
  Plate_Record extra;
  Init_Plate_Record(&extra);
  extra.t = 44.0;
  const std::string v1 = Old_Block(v2, 1, Words_Of(2)) + Component_Block_Bytes([&](FILE *f) {
                           return Write_Plate_Record(f, &extra);
                         });
  Gk12_Plate_Bearing_Record a, b;
  Init_Gk12_Plate_Bearing(&a);
  Init_Gk12_Plate_Bearing(&b);
  ASSERT_EQ(Read(v1, &a), 0);
  ASSERT_EQ(Read(v2, &b), 0);
  EXPECT_EQ(Block(a), Block(b));
  EXPECT_DOUBLE_EQ(a.Plate.t, 20.0);
  Init_Gk12_Plate_Bearing(&a);
  EXPECT_EQ(Read(Old_Block(v2, 1, Words_Of(2)), &a), 1);
}

TEST_F(Gk12RecordsTest, CopyCarriesTheWorkingValuesNotTheResult) {
  sample.L_j = 240.0;
  sample.Row_Label = 3;
  sample.F_b_Rd_Sum = 1.0;
  Gk12_Plate_Bearing_Record r;
  Init_Gk12_Plate_Bearing(&r);
  Copy_Gk12_Plate_Bearing(&sample, &r);
  EXPECT_DOUBLE_EQ(r.L_j, 240.0);
  EXPECT_EQ(r.Row_Label, 3);
  EXPECT_EQ(r.F_b_Rd_Sum, 0.0);
  EXPECT_DOUBLE_EQ(r.Angle_Profile.h, 120.0);
  Clear_Gk12_Plate_Bearing_Result(&sample);
  EXPECT_EQ(sample.F_b_Rd_Sum, 0.0);
  sample.gamma_M2 = 2.0;
  sample.genormt = 0;
  Update_Gk12_Plate_Bearing_NAD_Factors(&sample);
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 2.0);
  sample.genormt = 1;
  Update_Gk12_Plate_Bearing_NAD_Factors(&sample);
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 1.25);
}

TEST_F(Gk12RecordsTest, SampleEchoUnderBothEditions) {
  Echo(sample);
  Expect_Golden(Bytes(), "components/gk12_plate_bearing_echo_2005.oli");
  Set_EC3_NAD_Version(1);
  Echo(sample);
  Expect_Golden(Bytes(), "components/gk12_plate_bearing_echo_new.oli");
}

// An unequal angle names its connected leg; one row without spacing in a
// single-lap joint is said so; the long joint shows L_j.
TEST_F(Gk12RecordsTest, EchoOfAngleAndSingleRow) {
  Gk12_Plate_Bearing_Record r = sample;
  r.Angle_Connection = 1;
  r.Connected_Leg = 2;
  ASSERT_EQ(Init_Profile_Sample_Unequal_Angle(&r.Angle_Profile), 0);
  r.n_s1 = 1;
  r.p1 = 0.0;
  r.e2 = r.p2 = 0.0;
  r.t_p = 4.0;
  r.Block_Tearing = 0;
  r.Limit_Bearing_Deformation = 1;
  std::string text = Echo(r, 0);
  EXPECT_TRUE(Contains(text, "Anschlussblech:\neinseitig angeschlossener Winkel:\n"))
      << Show_Bytes(text);
  EXPECT_TRUE(Contains(text, "Anschluss des Winkelschenkels 2\n"));
  EXPECT_TRUE(Contains(text, "1-schnittige Verbindung mit Futterblech, Blechdicke "
                             "t╬\\p╬r = 4.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Lochleibung in Kraftrichtung:\nRandabstand e╬\\1╬r = 40.0 mm\n"
                             "einschnittige Verbindung mit nur einer Schraubenreihe\n"));
  EXPECT_FALSE(Contains(text, "quer zur Kraftrichtung"));
  EXPECT_TRUE(Contains(text, "Begrenzung der Lochleibungsverformung\n"));
  EXPECT_FALSE(Contains(text, "Blockversagen"));
  r = sample;
  r.n_s1 = 4;
  r.L_j = 360.0;
  r.e1 = 0.0;
  text = Echo(r, 0);
  EXPECT_TRUE(Contains(text, "Anzahl Schraubenreihen n╬\\s1╬r = 4\nLochabstand p╬\\1╬r = 120.0 "
                             "mm\nlanger Anschluss: Abstand zwischen erster und letzter Schraube "
                             "L╬\\j╬r = 360.0 mm\n"))
      << Show_Bytes(text);
  r.Long_Joint = 0;
  EXPECT_FALSE(Contains(Echo(r, 0), "langer Anschluss"));
}

// A real that is not finite, in the block or any of its sub-blocks, is
// refused like an item that cannot be read.
TEST_F(Gk12RecordsTest, NonFiniteRealsAreRefused) {
  const int reals = Expect_Non_Finite_Reals_Refused(
      Block_Words(Block(sample)),
      [&](const std::string &text) {
        Gk12_Plate_Bearing_Record r;
        Init_Gk12_Plate_Bearing(&r);
        return Read(text, &r);
      },
      1);
  EXPECT_GT(reals, 20);
}

// A stream that takes no text makes the writer fail.
TEST_F(Gk12RecordsTest, WriteFailureIsReported) {
  FILE *closed = fopen("/dev/null", "r");
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(Write_Gk12_Plate_Bearing(closed, &sample), 1);
  fclose(closed);
  EXPECT_EQ(Write_Gk12_Plate_Bearing(stream, nullptr), 1);
}

} // namespace
