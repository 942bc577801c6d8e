// Basic component 15: the defaults of the separating-layer record.
#include <gtest/gtest.h>

#include <cstring>

#include "stahl_ec3/anschluss/gk15_separating_layer.h"

namespace {

TEST(Gk15SeparatingLayerTest, InitSetsTheDefaults) {
  Gk15_End_Plate_Separating_Layer_Record r;
  // Every byte starts non-zero, so a field that the initialiser skips keeps 0x5a5a5a5a or a tiny
  // non-zero double and fails its check instead of passing as a chance zero.
  memset(&r, 0x5a, sizeof r);
  Init_Gk15_End_Plate_Separating_Layer(&r);
  EXPECT_EQ(r.Approval_Edition, 0);
  EXPECT_EQ(r.gamma_Me, 0.0);
  EXPECT_EQ(r.Uniform_Bolt_Forces, 1);
  EXPECT_EQ(r.genormt, 1);
  EXPECT_EQ(r.n_s, 0);
  EXPECT_EQ(r.n_sr, 0);
  for (int i = 0; i < GK15_MAX_ROWS; i++) {
    EXPECT_EQ(r.F_r[i], 0.0);
    EXPECT_EQ(r.z_r[i], 0.0);
  }
  EXPECT_EQ(r.Layer.t, 0.0);
  EXPECT_EQ(r.Layer.material.grade, 0);    // S235
  // Non-zero, so clearing the record to zero bytes would not be enough.
  EXPECT_EQ(r.Layer.material.E, 210000.0); // defaults of the material
  EXPECT_EQ(r.Bolt.Size_Index, 0);
  EXPECT_EQ(r.Bolt.Material.E, 210000.0);
  EXPECT_EQ(r.F_p_C, 0.0);
  EXPECT_EQ(r.u_e, 0.0);
  EXPECT_EQ(r.A_eff, 0.0);
  EXPECT_EQ(r.sigma_m_zul, 0.0);
  EXPECT_EQ(r.F_c_e_Rd, 0.0);
  EXPECT_EQ(r.Layer_Utilisation, 0.0);
  EXPECT_EQ(r.Bolt_Utilisation, 0.0);
  EXPECT_EQ(r.Layer_Check_Only, 0);
  // A null record must be tolerated; with no expectation here, the test passes if the call simply
  // returns.
  Init_Gk15_End_Plate_Separating_Layer(nullptr);
}

} // namespace
