// The members the joint sketch shows beside the joint: their entries and the
// room the frame gives them.

#include <gtest/gtest.h>

#include "joint_sketch_fixture.h"

namespace {

class JointSketchSideMembersTest : public JointSketchTest {
protected:
  void SetUp() override {
    JointSketchTest::SetUp();
    Init_Profile_Record(&member);
    member.h = 200;
    member.b_fo = 100;
  }
  void TearDown() override {
    for (int i = 0; i < 2; i++) Set_Joint_Sketch_Side_Member(i, 0, 0, nullptr, 0, 0);
    JointSketchTest::TearDown();
  }
  Joint_Sketch_Frame Measure() {
    Joint_Sketch_Frame f = Joint_Sketch_Frame();
    f.model = model;
    f.geometry = &model->Geometry;
    f.side_selector = 2;
    f.scale_denominator = 10.0;
    EXPECT_NE(Measure_Joint_Sketch(&f), 0);
    return f;
  }
  Profile_Record member;
};

TEST_F(JointSketchSideMembersTest, EntriesWithTheirCorrections) {
  struct {
    int index;
    const Profile_Record *profile;
    int kind;
    double value;
    int stored_kind;
    double stored_value;
  } cases[] = {
      {0, nullptr, 3, 5.0, 0, 5.0}, // no profile: kind 0, the value as given
      {1, &member, 0, 7.0, 0, 0.0}, // a profile of kind 0: value 0
      {1, &member, 2, 7.0, 2, 7.0},
  };
  for (const auto &c : cases) {
    Set_Joint_Sketch_Side_Member(c.index, 10.0, 20.0, c.profile, c.kind, c.value);
    const Joint_Sketch_Side_Member &m = Joint_Sketch_Side_Members[c.index];
    EXPECT_EQ(m.profile, c.profile);
    EXPECT_EQ(m.kind, c.stored_kind);
    EXPECT_DOUBLE_EQ(m.value, c.stored_value);
    EXPECT_DOUBLE_EQ(m.position_a, 10.0);
    EXPECT_DOUBLE_EQ(m.position_b, 20.0);
  }
  // Indices outside 0 and 1 change no entry.
  const Joint_Sketch_Side_Member before[2] = {Joint_Sketch_Side_Members[0],
                                              Joint_Sketch_Side_Members[1]};
  Set_Joint_Sketch_Side_Member(2, 1, 1, &member, 1, 1);
  Set_Joint_Sketch_Side_Member(-1, 1, 1, &member, 1, 1);
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(Joint_Sketch_Side_Members[i].profile, before[i].profile);
    EXPECT_EQ(Joint_Sketch_Side_Members[i].kind, before[i].kind);
  }
}

TEST_F(JointSketchSideMembersTest, FrameWidensTheSideByTheMembersHeight) {
  Read_Fixture("sketch_twosided_153_01.INP", 153);
  const Joint_Sketch_Frame plain = Measure();

  // Right side: the right view moves out by h, the faces stay.
  Set_Joint_Sketch_Side_Member(0, 0, 0, &member, 1, 0);
  Joint_Sketch_Frame f = Measure();
  EXPECT_DOUBLE_EQ(f.Sketch_Width, plain.Sketch_Width + 200.0);
  EXPECT_DOUBLE_EQ(f.Face_X[SIDE_RIGHT], plain.Face_X[SIDE_RIGHT]);
  EXPECT_DOUBLE_EQ(f.Section_X[SIDE_RIGHT], plain.Section_X[SIDE_RIGHT] + 200.0);
  EXPECT_DOUBLE_EQ(f.Sketch_Height, plain.Sketch_Height);

  // Left side as well: the column and everything right of it move by h.
  Set_Joint_Sketch_Side_Member(1, 0, 0, &member, 1, 0);
  f = Measure();
  EXPECT_DOUBLE_EQ(f.Sketch_Width, plain.Sketch_Width + 400.0);
  EXPECT_DOUBLE_EQ(f.Section_X[SIDE_LEFT], plain.Section_X[SIDE_LEFT]);
  EXPECT_DOUBLE_EQ(f.Face_X[SIDE_LEFT], plain.Face_X[SIDE_LEFT] + 200.0);
  EXPECT_DOUBLE_EQ(f.Section_X[SIDE_RIGHT], plain.Section_X[SIDE_RIGHT] + 400.0);

  // Without a profile the entry takes no room.
  for (int i = 0; i < 2; i++) Set_Joint_Sketch_Side_Member(i, 0, 0, nullptr, 1, 50);
  EXPECT_DOUBLE_EQ(Measure().Sketch_Width, plain.Sketch_Width);
}

} // namespace
