// The two-row end plate of the stiffness tests, at a column of 260 x 260
// (t_wc 10, t_fc 20, d_c 200, A_vc 3000 mm²): rows at 400 and 300 mm with
// two M20 10.9 each, end plate t_p 20, column flange l_eff 150 and m 30, end
// plate l_eff 200 and m 40, β = 1, b_eff,c,wc = 250. Hand values:
// k3 = 5.25, k4 = 40, k5 = 22.5, k10 = 1.6·244.8/58.75 = 6.667,
// k_eff = 2.4395, z_eq = 357.14, k_eq = 4.7815, k1 = 3.192, k2 = 8.75.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_STIFFNESS_TEST_CASE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_STIFFNESS_TEST_CASE_H

#include <initializer_list>

#include "joint_fixture.h"
#include "material/bolt.h"
#include "resistance_test_util.h"
#include "side_result_fixture.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

// Turns the read end-plate fixture into the two-row case and prepares the
// right side's result of the first combination.
inline void Make_Two_Row_Case(Joint_Model *model, Side_Result *result) {
  Joint_Geometry_Block &g = model->Geometry;
  g.Configuration = JOINT_BEAM_TO_COLUMN;
  g.Rows_Individually = 1;
  Column_Part &column = g.Column;
  Set_I_Profile(&column.Profile, 260, 260, 10, 20, 10);
  column.Profile.d_w = 200;
  column.Profile.A_vz = 3000;
  column.Profile.material.E = 210000;
  column.Web_Plate_Count = 0;
  column.Transverse_Stiffeners = 0;
  column.Diagonal_Stiffeners = 0;
  column.Stiffeners_Full_Depth = 0;
  Connection_Side &s = g.Side[SIDE_RIGHT];
  s.Connection_Kind = CONNECTION_END_PLATE;
  s.End_Plate.t = 20;
  s.End_Plate.material.E = 210000;
  // M20 of the normal key-width series with one washer: L_b = 58.75 mm.
  Set_Bolt_Record_Defaults(&s.Bolt);
  s.Bolt.Size_Index = 6;
  s.Bolt.Large_Key_Width = 0;
  s.Bolt.Washers = 1;
  Calc_Bolt_Record_Values(&s.Bolt, nullptr, 0);
  s.Bolt.Preloaded = 0;
  s.Bolt.Friction_Grip = 0;
  s.Bolts_Per_Row = 2;
  s.Filler_Plate_Present = 0;
  s.Thermal_Layer = THERMAL_LAYER_NONE;
  s.Beam.material.E = 210000;
  Prepare_Side_Result(model, 0, SIDE_RIGHT, result, 0);

  result->Flange_Load_Case = LOAD_CASE_BENDING;
  result->h_po = 20; // the upper row lies inside the plate: z = z_eq
  result->e_o = 45;
  result->n_act = 2;
  result->h_r[0] = 400;
  result->h_r[1] = 300;
  result->Computed_Components = Component_Bits({1, 2, 3, 4, 5, 10});
  result->beta_j = 1.0;
  Side_Component_Results &c = result->Components;
  c.b_eff_c_wc = 250;
  for (int r = 0; r < 2; ++r) {
    c.Row_Bolts_Gk4[r] = 2;
    c.l_eff_1_Row[r] = 150;
    c.m_Row[r] = 30;
    c.m_2_Row[r] = 30;
    c.psi_F_Row_Gk4[r] = 0;
    c.Row_Bolt_Count_Gk5[r] = 2;
    c.l_eff_Min_Row_Gk5[r] = 200;
    c.m_Row_Gk5[r] = 40;
    c.m_2_Row_Gk5[r] = 40;
    c.psi_F_Row[r] = 0;
  }
}

#endif
