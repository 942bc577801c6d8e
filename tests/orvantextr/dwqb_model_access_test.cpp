// List copies, per-line accessors and the hook table of the thin-walled model.
#include "orvantextr/dwqb_model_access.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dwqb_test_util.h"
#include "orvantextr/plo.h"

namespace {

class DwqbModelAccessTest : public DWQB_Mode_Test {
protected:
  DwqbModelAccessTest() : DWQB_Mode_Test(1) {}
};

// A capacity below the node count yields -1, yet the slots that do fit are still written. With
// capacity 2 and three nodes, nodes 1 and 2 arrive and the third slot keeps its marker.
TEST_F(DwqbModelAccessTest, NodeListCopies) {
  int32_t ids[4] = {0, 0, 0, 0};
  double y[4] = {0, 0, 0, 0}, z[4] = {0, 0, 0, 0};
  EXPECT_EQ(Get_DWQB_Nodes(ids, y, z, 4), 0); // empty model
  // Null arrays are accepted here because the model is empty and there is nothing to copy; the
  // last check of this test gets -1 for a single null array once nodes exist.
  EXPECT_EQ(Get_DWQB_Nodes(nullptr, nullptr, nullptr, 0), 0);
  Build_DWQB_Angle(6, 4, 1); // nodes 1 (0, 6), 2 (0, 0), 3 (4, 0)
  struct Case {
    int32_t capacity;
    int result;
    int filled;
  } cases[] = {{4, 3, 3}, {3, 3, 3}, {2, -1, 2}, {0, -1, 0}, {-1, -1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.capacity);
    // The marker -9 matches no id or coordinate of the angle, so a slot still holding it was not
    // written.
    int32_t i2[4] = {-9, -9, -9, -9};
    double y2[4] = {-9, -9, -9, -9}, z2[4] = {-9, -9, -9, -9};
    EXPECT_EQ(Get_DWQB_Nodes(i2, y2, z2, c.capacity), c.result);
    const int32_t want_id[3] = {1, 2, 3};
    const double want_y[3] = {0, 0, 4}, want_z[3] = {6, 0, 0};
    for (int k = 0; k < 4; k++) {
      bool filled = k < c.filled;
      EXPECT_EQ(i2[k], filled ? want_id[k] : -9) << k;
      EXPECT_EQ(y2[k], filled ? want_y[k] : -9) << k;
      EXPECT_EQ(z2[k], filled ? want_z[k] : -9) << k;
    }
  }
  EXPECT_EQ(Get_DWQB_Nodes(ids, nullptr, z, 4), -1);
}

TEST_F(DwqbModelAccessTest, LineListCopiesGiveTheRiseAsZero) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  // The third value, 3.0, is the rise; it must come back as 0 while the other eight values return
  // unchanged.
  const double arc[9] = {1.0, 2.0, 3.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  Add_DWQB_Line(7, 0, 1, 2, arc);
  const double flat[9] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(8, 1, 2, 99, flat); // end node unknown
  // Each line takes nine consecutive values in props, so two lines need 18 and the second line
  // starts at props[9].
  int32_t ids[2], kinds[2], starts[2], ends[2];
  double props[18];
  ASSERT_EQ(Get_DWQB_Lines(ids, kinds, starts, ends, props, 2), 2);
  EXPECT_EQ(ids[0], 7);
  EXPECT_EQ(kinds[0], 0);
  EXPECT_EQ(starts[0], 1);
  EXPECT_EQ(ends[0], 2);
  const double want[9] = {1.0, 2.0, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
  for (int k = 0; k < 9; k++) EXPECT_EQ(props[k], want[k]) << k;
  EXPECT_EQ(ids[1], 8);
  EXPECT_EQ(kinds[1], 1);
  EXPECT_EQ(starts[1], 2);
  // Node 99 was never added, so the copy reports -1 in place of the end node's number; the line
  // itself is still listed.
  EXPECT_EQ(ends[1], -1);
  EXPECT_EQ(props[9], 0.5);
  EXPECT_EQ(Get_DWQB_Lines(ids, kinds, starts, ends, props, 1), -1);
  EXPECT_EQ(ids[0], 7);
  EXPECT_EQ(Get_DWQB_Lines(ids, kinds, nullptr, ends, props, 2), -1);
}

// I-section 30 x 20 (centre line), web 0.5, flanges 1, after the analysis.
TEST_F(DwqbModelAccessTest, PlateElementsAndWarpingEndsOfAnISection) {
  Build_DWQB_I_Section(30, 20, 0.5, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  // Worked values: the half flange of wall 1 is 10 long and meets the web (t 0.5) at its end node,
  // so 0.25 is taken off there: reduction 0.25 / 10, width 9.75. The web is 30 long and loses half
  // a flange, 0.5, at both ends: width 29. Warping of wall 1 runs from -(-10 * 15) = 150 to 0;
  // along the web y = 0, so both ends give 0.
  struct Case {
    int32_t id;
    int32_t code; // bit 0: the start node joins further lines; bit 1: the end node
    int32_t position;
    double start_reduction, end_reduction; // half the joining wall over the length
    double c, t;
    double y1, z1, y2, z2; // end points: unit warping ordinate -y z about the shear centre
  } cases[] = {
      {1, 2, 0, 0, 0.25 / 10, 10 - 0.25, 1, -10, 15, 0, 15},
      {2, 1, 1, 0.25 / 10, 0, 10 - 0.25, 1, 0, 15, 10, 15},
      {3, 3, 2, 0.5 / 30, 0.5 / 30, 30 - 1, 0.5, 0, 15, 0, -15},
      {4, 2, 3, 0, 0.25 / 10, 10 - 0.25, 1, -10, -15, 0, -15},
      {5, 1, 4, 0.25 / 10, 0, 10 - 0.25, 1, 0, -15, 10, -15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int32_t code, first, start_flag, last, end_flag;
    double start_reduction, end_reduction, width, t;
    ASSERT_EQ(Get_DWQB_Line_Plate_Element(c.id, &code, &first, &start_flag, &start_reduction, &last,
                                          &end_flag, &end_reduction, &width, &t),
              1);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(first, c.position); // every wall is an element of its own
    EXPECT_EQ(last, c.position);
    EXPECT_NEAR(start_reduction, c.start_reduction, 1e-12);
    EXPECT_NEAR(end_reduction, c.end_reduction, 1e-12);
    EXPECT_NEAR(width, c.c, 1e-9);
    EXPECT_NEAR(t, c.t, 1e-12);
    double w1 = 0, w2 = 0;
    ASSERT_EQ(Get_DWQB_Line_Warping_Ends(c.id, &w1, &w2), 1);
    EXPECT_NEAR(w1, -c.y1 * c.z1, 1e-9);
    EXPECT_NEAR(w2, -c.y2 * c.z2, 1e-9);
  }
  int32_t i;
  double d;
  EXPECT_EQ(Get_DWQB_Line_Plate_Element(42, &i, &i, &i, &d, &i, &i, &d, &d, &d), 0);
  EXPECT_EQ(Get_DWQB_Line_Warping_Ends(42, &d, &d), 0);
}

TEST_F(DwqbModelAccessTest, ShearIndexEncodesPositionAndFlags) {
  Build_DWQB_Angle(6, 4, 1);
  Add_DWQB_Node(4, 9, 9);
  DWQB_Line *a = Find_DWQB_Line(1), *b = Find_DWQB_Line(2);
  DWQB_Line *c = Add_DWQB_Line_Uniform(3, 3, 4, 1);
  DWQB_Line *d = Add_DWQB_Line_Uniform(4, 4, 1, 1);
  ASSERT_TRUE(a && b && c && d);
  // The result tree built below consists of local variables, so the model's own root is kept and
  // must be put back before this test returns.
  DWQB_Result_Record *saved = DWQB_Model_State.results.root;
  DWQB_Model_State.results.root = nullptr;
  int32_t sign = 9;
  // Before any analysis a known line has no entry among none.
  EXPECT_EQ(Get_DWQB_Line_Shear_Index(1, &sign), 0);
  EXPECT_EQ(sign, 1);

  // Two parts: entries (a, b) and (c).
  DWQB_Shear_Entry shear[3] = {{DWQB_Shear_Forward | DWQB_Shear_Cut, a},
                               {DWQB_Shear_Forward | DWQB_Shear_Last, b},
                               {DWQB_Shear_Backward | DWQB_Shear_First, c}};
  DWQB_Result_Record root, parts[2];
  DWQB_Result_Record *children[2] = {&parts[0], &parts[1]};
  memset(&root, 0, sizeof(root));
  memset(parts, 0, sizeof(parts));
  root.kind = parts[0].kind = parts[1].kind = DWQB_Result_Group;
  root.count = 2;
  root.children = children;
  parts[0].shear = shear;
  parts[0].shear_count = 2;
  // Both parts view the same array: the first covers entries 0 and 1, the second starts at entry
  // 2.
  parts[1].shear = shear + 2;
  parts[1].shear_count = 1;
  DWQB_Model_State.results.root = &root;
  struct Case {
    int32_t id;
    int index, sign;
  } cases[] = {
      {1, 10001, 1}, {2, 2002, 1}, {3, -1003, -1}, {4, 3, 1}, {42, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.id);
    sign = 9;
    EXPECT_EQ(Get_DWQB_Line_Shear_Index(k.id, &sign), k.index);
    EXPECT_EQ(sign, k.sign);
    EXPECT_EQ(Get_DWQB_Line_Shear_Index(k.id, nullptr), k.index);
  }
  DWQB_Model_State.results.root = saved;
}

TEST_F(DwqbModelAccessTest, PartialSectionLineRecord) {
  DWQB_TSG_Line record;
  // Filling the record with non-zero bytes proves that the zeros checked below were written by the
  // call, which clears the record even when it returns 0 for a null line.
  memset(&record, 0x5a, sizeof(record));
  EXPECT_EQ(Get_DWQB_TSG_Line(nullptr, &record), 0);
  EXPECT_EQ(record.id, 0);
  EXPECT_EQ(record.pieces, nullptr);
  EXPECT_EQ(record.length, 0.0);
  Build_DWQB_Single_Wall(0, 0, 10, 0, 1);
  EXPECT_EQ(Get_DWQB_TSG_Line(Find_DWQB_Line(1), nullptr), 0);
  Free_DWQB_TSG_Line_Parts(nullptr);
  // This relies on the earlier call having cleared the record: with the fill pattern still in
  // place, pieces would be a meaningless non-null pointer.
  Free_DWQB_TSG_Line_Parts(&record); // empty reference
  EXPECT_EQ(record.pieces, nullptr);
}

int created = 0;
void *Create_Object(const void *, void *) {
  created++;
  // The counter's address serves as a recognisable non-null object; the cases below compare
  // against it.
  return &created;
}

TEST_F(DwqbModelAccessTest, HookTableAndItsObject) {
  DWQB_PLO_Hooks first = {Create_Object, nullptr, nullptr, nullptr};
  DWQB_PLO_Hooks second = first;
  DWQB_PLO_Hooks *before = Set_DWQB_PLO_Hooks(&first);
  EXPECT_EQ(Get_DWQB_PLO_Hooks(), &first);
  // Setting a table returns the one it replaces, which is how the previous table is kept in before
  // and reinstalled at the end.
  EXPECT_EQ(Set_DWQB_PLO_Hooks(&second), &first);
  EXPECT_EQ(Set_DWQB_PLO_Hooks(nullptr), &second);
  EXPECT_EQ(Get_DWQB_PLO_Hooks(), nullptr);

  DWQB_Model &m = DWQB_Model_State;
  void *saved_handle = m.plastic_handle;
  int32_t saved_flags = m.plastic_flags, saved_table = m.section.table.flags;
  // The handle is set directly and stays non-null for all cases, so a null result comes from the
  // switches or the failure flag. Either switch is enough to hand the object out, but a failed
  // creation withholds it even in extended mode.
  m.plastic_handle = &created;
  m.plastic_flags = 0;
  struct Case {
    const char *name;
    int32_t extended, table_flags, plastic_flags;
    bool object;
  } cases[] = {
      {"neither switch", 0, 0, 0, false},
      {"extended switch", 1, 0, 0, true},
      {"mode bit of the model", 0, DWQB_Flag_General, 0, true},
      {"creation failed", 1, 0, DWQB_Plastic_Hook_Failed, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Set_DWQB_Extended_Mode(c.extended);
    m.section.table.flags = c.table_flags;
    m.plastic_flags = c.plastic_flags;
    EXPECT_EQ(Get_DWQB_PLO_Hook_Object(), c.object ? &created : nullptr);
  }
  // The model state is global, so the borrowed handle and the altered flags are replaced by the
  // saved values.
  m.plastic_handle = saved_handle;
  m.plastic_flags = saved_flags;
  m.section.table.flags = saved_table;
  Set_DWQB_PLO_Hooks(before);
}

} // namespace
