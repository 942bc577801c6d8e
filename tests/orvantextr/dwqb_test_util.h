// Small thin-walled models built from walls of given size (centre-line
// dimensions), shared by the tests of the model, its topology and outlines.
#ifndef TESTS_ORVANTEXTR_DWQB_TEST_UTIL_H
#define TESTS_ORVANTEXTR_DWQB_TEST_UTIL_H

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"

// A test that runs the model in the given extended mode: the mode is saved
// and set before it, the model reset and the saved mode restored after it.
class DWQB_Mode_Test : public ::testing::Test {
protected:
  explicit DWQB_Mode_Test(int32_t mode) : mode_(mode) {}
  void SetUp() override {
    saved_extended_ = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(mode_);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(saved_extended_);
  }

private:
  int32_t mode_;
  int32_t saved_extended_ = 0;
};

// A single straight wall from (y1, z1) to (y2, z2): nodes 1 and 2, line 1.
inline void Build_DWQB_Single_Wall(double y1, double z1, double y2, double z2, double t) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, y1, z1);
  Add_DWQB_Node(2, y2, z2);
  Add_DWQB_Line_Uniform(1, 1, 2, t);
}

// I-section of centre-line height hs and width b, each flange split at the
// web: nodes 1-3 along the top flange, 4-6 along the bottom flange; lines
// 1 (1-2), 2 (2-3) top flange, 3 (2-5) web, 4 (4-5), 5 (5-6) bottom flange.
inline void Build_DWQB_I_Section(double hs, double b, double tw, double tf) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, hs / 2);
  Add_DWQB_Node(2, 0, hs / 2);
  Add_DWQB_Node(3, b / 2, hs / 2);
  Add_DWQB_Node(4, -b / 2, -hs / 2);
  Add_DWQB_Node(5, 0, -hs / 2);
  Add_DWQB_Node(6, b / 2, -hs / 2);
  Add_DWQB_Line_Uniform(1, 1, 2, tf);
  Add_DWQB_Line_Uniform(2, 2, 3, tf);
  Add_DWQB_Line_Uniform(3, 2, 5, tw);
  Add_DWQB_Line_Uniform(4, 4, 5, tf);
  Add_DWQB_Line_Uniform(5, 5, 6, tf);
}

// Rectangular hollow section b x h (centre line), walls counter-clockwise:
// nodes 1 (-b/2, -h/2), 2 (b/2, -h/2), 3 (b/2, h/2), 4 (-b/2, h/2);
// lines 1 (1-2), 2 (2-3), 3 (3-4), 4 (4-1).
inline void Build_DWQB_RHS(double b, double h, double t) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, -h / 2);
  Add_DWQB_Node(2, b / 2, -h / 2);
  Add_DWQB_Node(3, b / 2, h / 2);
  Add_DWQB_Node(4, -b / 2, h / 2);
  Add_DWQB_Line_Uniform(1, 1, 2, t);
  Add_DWQB_Line_Uniform(2, 2, 3, t);
  Add_DWQB_Line_Uniform(3, 3, 4, t);
  Add_DWQB_Line_Uniform(4, 4, 1, t);
}

// Rectangular tube b x h divided by a middle wall at y = 0: nodes 1-3 along
// the bottom (y = -b/2, 0, b/2), 4-6 along the top (y = b/2, 0, -b/2);
// lines 1 (1-2), 2 (2-3), 3 (3-4), 4 (4-5), 5 (5-6), 6 (6-1), 7 (2-5).
inline void Build_DWQB_Divided_Tube(double b, double h, double t, double t_mid) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -b / 2, -h / 2);
  Add_DWQB_Node(2, 0, -h / 2);
  Add_DWQB_Node(3, b / 2, -h / 2);
  Add_DWQB_Node(4, b / 2, h / 2);
  Add_DWQB_Node(5, 0, h / 2);
  Add_DWQB_Node(6, -b / 2, h / 2);
  Add_DWQB_Line_Uniform(1, 1, 2, t);
  Add_DWQB_Line_Uniform(2, 2, 3, t);
  Add_DWQB_Line_Uniform(3, 3, 4, t);
  Add_DWQB_Line_Uniform(4, 4, 5, t);
  Add_DWQB_Line_Uniform(5, 5, 6, t);
  Add_DWQB_Line_Uniform(6, 6, 1, t);
  Add_DWQB_Line_Uniform(7, 2, 5, t_mid);
}

// Channel of centre-line height hs and flange width b, web on y = 0 and
// flanges towards +y: nodes 1 (b, hs/2), 2 (0, hs/2), 3 (0, -hs/2),
// 4 (b, -hs/2); lines 1 (1-2) top flange, 2 (2-3) web, 3 (3-4) bottom flange.
inline void Build_DWQB_Channel(double hs, double b, double tw, double tf) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, b, hs / 2);
  Add_DWQB_Node(2, 0, hs / 2);
  Add_DWQB_Node(3, 0, -hs / 2);
  Add_DWQB_Node(4, b, -hs / 2);
  Add_DWQB_Line_Uniform(1, 1, 2, tf);
  Add_DWQB_Line_Uniform(2, 2, 3, tw);
  Add_DWQB_Line_Uniform(3, 3, 4, tf);
}

// Angle with legs of centre-line length a (along z) and b (along y) meeting
// at the origin: nodes 1 (0, a), 2 (0, 0), 3 (b, 0); lines 1 (1-2), 2 (2-3).
inline void Build_DWQB_Angle(double a, double b, double t) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, 0, a);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, b, 0);
  Add_DWQB_Line_Uniform(1, 1, 2, t);
  Add_DWQB_Line_Uniform(2, 2, 3, t);
}

// Circular tube of centre-line radius r: two half circles between nodes
// 1 (r, 0) and 2 (-r, 0), counter-clockwise: line 1 runs over the top
// (1-2), line 2 under the bottom (2-1); both bulge to their right (sagitta -r).
inline void Build_DWQB_Circular_Tube(double r, double t) {
  Reset_DWQB_Model();
  Add_DWQB_Node(1, r, 0);
  Add_DWQB_Node(2, -r, 0);
  double props[9] = {t, t, -r, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(1, 0, 1, 2, props);
  Add_DWQB_Line(2, 0, 2, 1, props);
}

#endif
