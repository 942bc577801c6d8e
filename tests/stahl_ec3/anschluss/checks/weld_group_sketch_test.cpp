// The sketch of a weld group's calculation section is a closed graphic block.
#include <gtest/gtest.h>

#include <string>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// The eight fillet welds a = 5 around an IPE 300 in S235, under N and M_y.
TEST_F(JointTest, WeldGroupSketchClosesItsGraphic) {
  Weld_Group_Record g;
  Init_Weld_Group_Record(&g);
  Init_Catalogue_Profile(&g.profile, PROFILE_TYPE_I, "IPE300");
  g.profile.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g.profile.material, 20, nullptr, 0, "");
  Init_Plate_Record(&g.plate);
  g.plate.t = 20;
  g.plate.b = 150;
  g.plate.l = 300;
  g.plate.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g.plate.material, 20, nullptr, 0, "");
  g.gamma_M2 = 1.25;
  for (int i = 0; i < 8; i++) {
    g.a[i] = 5.0;
    g.number[i] = i + 1;
  }
  g.mode = 1;
  g.N_Ed = 200e3;
  g.M_y_Ed = 50e6;
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 1, 1, 0), 0);
  const std::string list = Bytes();
  // The profile's own graphic, then the one with the weld numbers.
  const size_t open = list.rfind("#SHOWGRAFIC\n");
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(list.find("#SHOWGRAFIC\n"), open);
  // The block ends with its " -1" before the next record starts.
  const size_t next = list.find("\n#", open + 1);
  ASSERT_NE(next, std::string::npos);
  const std::string block = list.substr(open, next + 1 - open);
  ASSERT_GE(block.size(), 5u);
  EXPECT_EQ(block.substr(block.size() - 5), "\n -1\n") << block;
}

} // namespace
