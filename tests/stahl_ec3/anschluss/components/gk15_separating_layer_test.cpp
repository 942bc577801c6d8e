// Basic component 15: the defaults, the input checks, the permissible
// stresses of both approval editions from the shape factor, F_c,e,Rd by
// hand, the silent run and a layer whose bolt holes leave no shape factor.
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;

TEST(Gk15SeparatingLayerTest, InitSetsTheDefaults) {
  Gk15_End_Plate_Separating_Layer_Record r;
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
  Init_Gk15_End_Plate_Separating_Layer(nullptr);
}

// A square layer a x a x t_e centred on the system axis under a central
// pressing force N: h_m = a, no bolt in it, so S = a²/(t_e·4a) = a/(4·t_e)
// and σ_m = N/a². The beam (h_b 100, z_b 50) lies inside the layer.
class Gk15Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Init_Gk15_End_Plate_Separating_Layer(&layer);
    Set_Layer(160, 10);
    layer.gamma_Me = 1.0;
    layer.gamma_M0 = 1.0;
    layer.gamma_M2 = 1.25;
    layer.h_b = 100;
    layer.t_fb = 10;
    layer.z_b = 50;
    layer.n_s = 0;
    layer.n_sr = 2;
    Set_Bolt(&layer.Bolt, 8); // M24
    layer.N_k = 200 * KN;
    layer.t_p = 20;
    layer.u_e = 10;
  }
  void Set_Layer(double a, double t_e) {
    layer.Layer.t = t_e;
    layer.Layer.b = a;
    layer.Layer.l = a;
    layer.z_se = a / 2;
  }
  int Run(FILE *document, int detail) {
    if (Prepare_Gk15_End_Plate_Separating_Layer(&layer, document, 0, nullptr) != 0) return -1;
    return Compute_Gk15_End_Plate_Separating_Layer(&layer, document, detail);
  }

  Gk15_End_Plate_Separating_Layer_Record layer;
};

// Edition 0: S = 4 gives (16+4+1)/0.7 = 30 exactly at the cap, S = 3 gives
// 13/0.7 = 18.57. Edition 1, t_e 10: S = 4 gives 16.2·4^0.75 = 45.8, capped
// at 42; t_e 20, S = 2: 34.2·2^0.7 = 55.56.
TEST_F(Gk15Test, PermissibleStressOfBothEditions) {
  struct Case {
    int edition;
    double a, t_e, sigma_zul, design_factor;
  };
  const Case cases[] = {{0, 160, 10, 30.0, 1.0},
                        {0, 120, 10, 13.0 / 0.7, 1.0},
                        {1, 160, 10, 42.0, 1.4},
                        {1, 160, 20, 55.558, 1.4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sigma_zul);
    Set_Layer(c.a, c.t_e);
    layer.Approval_Edition = c.edition;
    Restart();
    EXPECT_EQ(Run(stream, 2), 0) << Text();
    EXPECT_NEAR(layer.sigma_m_zul, c.sigma_zul, 0.001);
    const double sigma_m = 200 * KN / (c.a * c.a);
    EXPECT_NEAR(layer.Layer_Utilisation, c.design_factor * sigma_m / c.sigma_zul, 1e-5);
    EXPECT_EQ(layer.Bolt_Utilisation, 0.0);
  }
}

// g = 1.25·20 + 10/2 = 30, ü_b = 160 + 50 - (80 + 100) = 30, so b_eff =
// 10 + 30 + 30 = 70 and A_eff = 160·70 = 112 cm²; F = 11200·30/1.0 =
// 336.0 kN (edition 1: 42/1.4 = 30 as well). With a_p = 5 the spread
// gains √2·5 on the beam side only: b_eff = 77.07, F = 369.9 kN.
// Without a document and at every level the results and status agree.
TEST_F(Gk15Test, ResistanceByHandAtEveryLevel) {
  for (int edition : {0, 1}) {
    for (double a_p : {0.0, 5.0}) {
      for (int detail : {-1, 0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << edition << " " << a_p << " " << detail);
        layer.Approval_Edition = edition;
        layer.a_p = a_p;
        Restart();
        EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
        const double b_eff = 70 + sqrt(2.0) * a_p;
        EXPECT_NEAR(layer.A_eff, 160 * b_eff, 1e-6);
        EXPECT_NEAR(layer.F_c_e_Rd / KN, 160 * b_eff * 30 / KN, 0.01);
        if (detail < 0) {
          EXPECT_EQ(Bytes(), "");
        }
      }
    }
  }
  EXPECT_NEAR(layer.F_c_e_Rd / KN, 369.9, 0.1);
}

TEST_F(Gk15Test, DetailTwoListing) {
  layer.a_p = 5;
  layer.u_e = 0; // the edge-distance note
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_TRUE(Has("Zulassung als Baulager bis 2016 (zurückgezogen)")) << Text();
  EXPECT_TRUE(Has(std::string("Hinweis: ") + Verdict_Violet_Mark()));
  EXPECT_TRUE(Has("S╬\\") || Has("Formfaktor S"));
  Expect_Golden(Bytes(), "anschluss/gk15_separating_layer_detail2.txt");
}

TEST_F(Gk15Test, PrepareFindings) {
  const std::string thicker =
      std::string("Die Trennschichtdicke ist größer als die Stirnblechdicke ") + Verdict_Red_Mark();
  layer.Layer.t = layer.t_p + 0.002;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has(thicker)) << Text();
  Restart();
  layer.Layer.t = layer.t_p + 0.0005;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, stream, 0, nullptr), 0) << Text();
  EXPECT_FALSE(Has(thicker));
  // Without a document the status is the same.
  layer.Layer.t = layer.t_p + 0.002;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 1);
  layer.Layer.t = 10;

  for (int n_sr : {0, 1, 3, 5}) {
    layer.n_sr = n_sr;
    EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 1) << n_sr;
  }
  layer.n_sr = 4;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);

  layer.N_k = 0;
  Restart();
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has(std::string("keine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar ") +
                  Verdict_Red_Mark()))
      << Text();
  layer.N_k = 200 * KN;

  layer.gamma_Me = 0.005;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 1);
  layer.gamma_Me = 1.0;
}

// The preload may not exceed F_p,C = 0.7·f_ub·A_s (EN 1993-1-8 3.6.1).
TEST_F(Gk15Test, PreloadAboveTheAllowedValueIsRefused) {
  ASSERT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);
  const double allowed = 0.7 * layer.Bolt.f_ub * layer.Bolt.A_s;
  ASSERT_GT(allowed, 100 * KN);
  layer.F_p_C = allowed;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);
  layer.F_p_C = allowed + 1000;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, stream, 0, nullptr), 1);
  char expected[200];
  snprintf(expected, sizeof expected,
           "Vorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = %.1lf kN > zul "
           "F╬\\p,C╬r = %.1lf kN) ",
           layer.F_p_C / KN, allowed / KN);
  EXPECT_TRUE(Has(std::string(expected) + Verdict_Red_Mark())) << Text();
}

TEST_F(Gk15Test, EdgeDistanceIsLimitedToTheLayerThickness) {
  layer.u_e = -5;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);
  EXPECT_EQ(layer.u_e, 0.0);
  layer.u_e = 25;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);
  EXPECT_EQ(layer.u_e, 10.0);
}

// The layer ends 30 mm above the beam's lower edge: with an edge distance
// the shortfall is an error, without one it is not.
TEST_F(Gk15Test, LayerMustCoverTheBeamDepth) {
  layer.h_b = 160; // lower edge 110 below the axis, layer only 80
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, stream, 0, nullptr), 1);
  EXPECT_TRUE(Has("Die Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab")) << Text();
  layer.u_e = 0;
  EXPECT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);
}

// The layer check alone: the permissible stress and utilisation, no F_c,e,Rd.
TEST_F(Gk15Test, LayerCheckOnlyStopsBeforeTheResistance) {
  layer.Layer_Check_Only = 1;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(layer.sigma_m_zul, 30.0, 1e-9);
  EXPECT_NEAR(layer.Layer_Utilisation, 7.8125 / 30.0, 1e-9);
  EXPECT_EQ(layer.F_c_e_Rd, 0.0);
  EXPECT_EQ(layer.A_eff, 0.0);
  EXPECT_FALSE(Has("Tragfähigkeit eines Stirnblechstoßes"));
}

TEST_F(Gk15Test, EditionTwoComputesNothing) {
  layer.Approval_Edition = 2;
  layer.F_c_e_Rd = 5;
  layer.sigma_m_zul = 5;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_EQ(layer.F_c_e_Rd, 0.0);
  EXPECT_EQ(layer.sigma_m_zul, 0.0);
  EXPECT_EQ(layer.A_eff, 0.0);
  EXPECT_EQ(Bytes(), "");
}

// Pulling the layer: no compression, F_c,e,Rd = 0 and no failure.
TEST_F(Gk15Test, LayerInTensionCarriesNothing) {
  layer.N_k = -200 * KN;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_EQ(layer.F_c_e_Rd, 0.0);
  EXPECT_TRUE(Has("nur Zugspannungen vorhanden")) << Text();
  EXPECT_TRUE(Has("Trennschicht nicht belastet")) << Text();
  EXPECT_EQ(Calc_Gk15_Separating_Layer(&layer, nullptr, 0), 0.0);
}

// σ_m = 200 kN / 160² = 7.81 N/mm² against 30: a force of 4 MN gives
// 156.25 N/mm² and fails the layer.
TEST_F(Gk15Test, OverloadedLayerFails) {
  layer.N_k = 4000 * KN;
  EXPECT_EQ(Run(nullptr, 0), 1);
  EXPECT_NEAR(layer.Layer_Utilisation, 156.25 / 30.0, 1e-6);
  EXPECT_EQ(Calc_Gk15_Separating_Layer(&layer, nullptr, 0), -1.0);
}

// A 40 x 40 layer around one row of four M24 (d_0 = 26): the holes (4·531
// mm²) exceed the area 1600 mm², the shape factor is negative and S^0.75
// undefined: the layer check fails in both editions instead of passing.
TEST_F(Gk15Test, HolesLargerThanTheCompressedAreaFailTheLayer) {
  Set_Layer(40, 10);
  layer.h_b = 30;
  layer.z_b = 15;
  layer.N_k = 10 * KN;
  layer.n_s = 1;
  layer.n_sr = 4;
  layer.z_r[0] = 0;
  for (int edition : {0, 1}) {
    SCOPED_TRACE(edition);
    layer.Approval_Edition = edition;
    Restart();
    ASSERT_EQ(Prepare_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0, nullptr), 0);
    EXPECT_EQ(Calc_Gk15_Separating_Layer(&layer, stream, 2), -1.0) << Text();
    EXPECT_TRUE(Has("Formfaktor S ¾ 0")) << Text();
    EXPECT_EQ(Compute_Gk15_End_Plate_Separating_Layer(&layer, nullptr, 0), 1);
    EXPECT_EQ(layer.F_c_e_Rd, 0.0);
  }
}

// A moment puts the pressing resultant below the axis (moments are sums of
// F·z', z' negative above): N = 200 kN, M = 4 kNm on the 160 layer (W =
// 682 667 mm³) gives σ_o = -7.81 + 5.86 = -1.95 and σ_u = -13.67 N/mm² (the
// whole layer compressed) and, without bolt rows, h_m = 2·(80 - 4e6/2e5) =
// 120 mm from the lower edge, σ_m = 200000/(160·120) = 10.42 N/mm²; S =
// 120·160/(10·2·280) = 3.429, (S²+S+1)/0.7 = 23.12 N/mm².
TEST_F(Gk15Test, MomentShortensTheEffectiveLength) {
  layer.M_k = 4 * KN * 1000;
  const double h_m = Calc_Gk15_Separating_Layer(&layer, stream, 2);
  EXPECT_NEAR(h_m, 120.0, 1e-6) << Text();
  EXPECT_TRUE(Has("╠╬\\o╬r = -1.95 N/mm²,  ╠╬\\u╬r = -13.67 N/mm²")) << Text();
  EXPECT_NEAR(layer.sigma_m_zul, 23.12, 0.01);
  EXPECT_NEAR(layer.Layer_Utilisation, 10.417 / 23.12, 0.001);
  // 8 kNm: h_m = 80, S = 2.667, 15.40 N/mm² against σ_m = 15.63: overloaded.
  layer.M_k = 8 * KN * 1000;
  EXPECT_EQ(Calc_Gk15_Separating_Layer(&layer, nullptr, 0), -1.0);
  EXPECT_NEAR(layer.Layer_Utilisation, 15.625 / 15.397, 0.001);
}

// The preload of a row 40 mm above the layer axis presses the upper part:
// ΣF_p,C = 2·50 = 100 kN, M_p = 2·50·(-40) = -4 kNm, σ_o = -3.91 - 5.86 =
// -9.77, σ_u = +1.95 N/mm²; the resultant lies at the row, h_m = 2·(80 -
// 40) = 80 mm from the upper edge, which holds the row (n_d = 2): S =
// (80·160 - 2·530.9)/(10·(2·240 + 2·81.68)) = 1.824, σ_zul = 8.79 N/mm²
// against σ_m = 1e5/(160·80) = 7.81.
TEST_F(Gk15Test, PreloadAboveTheAxisCompressesTheUpperEdge) {
  layer.N_k = 0;
  layer.F_p_C = 50 * KN;
  layer.n_s = 1;
  layer.z_r[0] = -40;
  EXPECT_NEAR(Calc_Gk15_Separating_Layer(&layer, stream, 2), 80.0, 1e-6) << Text();
  EXPECT_TRUE(Has("╠╬\\o╬r = -9.77 N/mm²,  ╠╬\\u╬r = 1.95 N/mm²")) << Text();
  EXPECT_TRUE(Has("(1 Schraubenreihe) n╬\\d╬r = 2")) << Text();
  EXPECT_NEAR(layer.Layer_Utilisation, 7.8125 / 8.790, 0.001);
}

// Two rows of M24 at ∓60 mm, uniform bolt forces, N = 200 kN, M = 10 kNm:
// σ_o = 6.84, σ_u = -22.46 N/mm², crossing 42.67 mm above the axis (h_0 =
// 122.67); the upper row lies in the tension zone and takes the tension
// block T = 0.5·6.836·37.33·160 = 20.42 kN, which moves the resultant up:
// h_m = 2·(80 - (10e6 - 60·T)/(200e3 + T)) = 80.38 mm, σ_m = 17.14 N/mm².
// The lower row (n_d = 2, d_0 = 26) lies in it: S = (80.38·160 -
// 2·530.9)/(10·(2·240.38 + 2·81.68)) = 1.832 and (S²+S+1)/0.7 = 8.84
// N/mm², far exceeded.
TEST_F(Gk15Test, BoltRowsInTheTensionZoneShareTheTensionBlock) {
  layer.M_k = 10 * KN * 1000;
  layer.n_s = 2;
  layer.z_r[0] = -60;
  layer.z_r[1] = 60;
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    EXPECT_EQ(Calc_Gk15_Separating_Layer(&layer, detail < 0 ? nullptr : stream, detail), -1.0);
    EXPECT_NEAR(layer.sigma_m_zul, 8.8386, 0.0005);
    EXPECT_NEAR(layer.Layer_Utilisation, 1.9391, 0.0005);
  }
  EXPECT_TRUE(Has("(1 Schraubenreihe) ▓F╬\\r,i╬r = 20.4 kN")) << Text();
  EXPECT_TRUE(Has("= 80.4 mm,  z = 80.0 mm")) << Text();
  EXPECT_TRUE(Has("(1 Schraubenreihe) n╬\\d╬r = 2")) << Text();
  EXPECT_TRUE(Has("= 1.832")) << Text();
  EXPECT_TRUE(Has("nicht ok")) << Text();
}

// Shear at the end plate is carried by the bolts of the compression zone,
// bent over the layer: one row of two M24 10.9 (A_s = 352.5 mm², f_yb 900,
// f_ub 1000) at the axis, V = 10 kN: F_Ed = 5 kN per bolt against F_v,Rd =
// 0.5·1000·352.5/1.25 = 141.00 kN, M_Ed = 5 kN·10 mm against 0.9·900·W_el
// with d = 2·(A_s/π)^½ = 21.19 mm, W_el = π·d³/32 = 933.4 mm³: 0.756 kNm,
// U = 0.0661. A force far beyond it fails the layer check.
TEST_F(Gk15Test, CompressionZoneBoltsCarryTheShear) {
  layer.n_s = 1;
  layer.z_r[0] = 0;
  layer.V_Ed = 10 * KN;
  EXPECT_EQ(Run(stream, 2), 0) << Text();
  const double d = 2 * sqrt(352.5 / M_PI);
  EXPECT_NEAR(layer.Bolt_Utilisation, 50000.0 / (0.9 * 900 * M_PI * d * d * d / 32), 1e-4);
  EXPECT_TRUE(Has("Abscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = 5.0 kN")) << Text();
  EXPECT_TRUE(Has("F╬\\v,Rd╬r = 141.00 kN")) << Text();
  EXPECT_TRUE(Has("d = 2╬/.╬r(A╬\\s╬r/╔)╬/1/2╬r = 21.19 mm")) << Text();
  layer.V_Ed = 2000 * KN;
  EXPECT_EQ(Run(nullptr, 0), 1);
  EXPECT_GT(layer.Bolt_Utilisation, 1.0);
}

// Shear with the layer in tension: no bolt in a compression zone, the
// check is made for one bolt.
TEST_F(Gk15Test, ShearWithoutCompressionZoneChecksOneBolt) {
  layer.N_k = -200 * KN;
  layer.V_Ed = 10 * KN;
  EXPECT_EQ(Run(stream, 2), 0) << Text();
  EXPECT_TRUE(Has("keine Schraube im Druckbereich der Trennschicht  ê  Nachweis für n╬\\d╬r = 1 "
                  "Schraubenreihe."))
      << Text();
  EXPECT_TRUE(Has("V╬\\Ed╬r / n╬\\d╬r = 10.0 kN")) << Text();
  EXPECT_EQ(layer.F_c_e_Rd, 0.0);
}

} // namespace
