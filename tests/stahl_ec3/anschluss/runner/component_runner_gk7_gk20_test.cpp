// The runner's set-up of the beam flange in compression (lower and upper
// flange, inclined beam, triangular ribs) and of the haunched beam (the
// transformation into the plane of the inclined beam, the upper flange as a
// copy or as a symmetric I-section), on the fixture joints. Values by hand
// from the sections (EN 1993-1-8 6.2.6.7) or, where the value is the
// component's own, from the component run on the hand-made record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "material/plate.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/forces/preliminary_values.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double KN = 1000.0;
const double DEG = M_PI / 180.0;
const int GK7_BIT = 1 << 6, GK20_BIT = 1 << 19;

// IPE 500 in S235 (h 500, b 200, t_w 10.2, t_f 16, r 21): W_pl = 200·16·484
// + 10.2·468²/4 + 4·(1 - π/4)·21²·229.3 = 2194.1 cm³, F_c,fb,Rd =
// W_pl·235/1.0/(500 - 16) = 1065.3 kN.
const double F_IPE500 = 1065.3 * KN;
// The rib 10 x 100 x 100 S235 with corner cut 20 and welds a = 4 adds ΔF =
// 98.14 kN (its beam edge governs, below 20 % of the flange) with ΔV =
// 80.30 kN.
const double DELTA_F_RIB = 98.14294 * KN, DELTA_V_RIB = 80.29877 * KN;

class RunnerGk7Gk20Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    saved_governs_ = Weld_Governs;
    Weld_Governs = 0;
  }
  void TearDown() override {
    Weld_Governs = saved_governs_;
    JointTest::TearDown();
  }

  // The fixture's right side for its first load combination, not mirrored,
  // with the preliminary values of the component.
  void Load(const char *name, int application, int component) {
    Read_Fixture(name, application);
    ASSERT_NEAR(model->Safety_Factors.gamma_M0, 1.0, 1e-9);
    ASSERT_NEAR(model->Safety_Factors.gamma_M2, 1.25, 1e-9);
    Prepare_Side_Result(model, 0, 0, &R(), 0);
    Preliminaries(component);
  }
  void Preliminaries(int component) {
    Calc_Joint_Preliminary_Values(&model->Geometry, 0, component, results.get(),
                                  model->Verify_Haunch_Connection, model->Safety_Factors.gamma_M0,
                                  nullptr, 0);
  }
  Side_Result &R() { return results->Side[0]; }

  // The handler of component 7 or 20 as the runner calls it.
  int Handler(int component, FILE *document, int detail) {
    Component_Run run;
    Init_Component_Run(&run, component, model, 0, results.get(), document, detail, 0);
    return component == 7 ? Run_Gk7_Beam_Flange_Compression(&run) : Run_Gk20_Haunched_Beam(&run);
  }

  // The side's rib: 10 x 100 x 100 S235, corner cut 20, welds a = 4.
  void Set_Rib(int kind) {
    Connection_Side &s = model->Geometry.Side[0];
    s.Rib = 1;
    Init_Plate_Record(&s.Rib_Plate);
    s.Rib_Plate.t = 10;
    s.Rib_Plate.b = 100;
    s.Rib_Plate.l = 100;
    s.Rib_Weld = 4;
    s.Rib_Cut_Out = 20;
    R().Rib_Present_R = 1;
    R().Rib_Kind = kind;
  }

  // Side_Result before the run with the given fields of the component
  // taken over from after it: every other byte must be unchanged.
  void Expect_Only_Named_Fields_Changed(const Side_Result &before, int component) {
    std::unique_ptr<Side_Result> expected(new Side_Result);
    memcpy(expected.get(), &before, sizeof before);
    Side_Component_Results &e = expected->Components;
    const Side_Component_Results &a = R().Components;
    expected->Computed_Components = R().Computed_Components;
    if (component == 7) {
      e.F_c_fb_Rd_Lower = a.F_c_fb_Rd_Lower;
      e.F_c_fb_Rd_Upper = a.F_c_fb_Rd_Upper;
      e.V_pl_Rd_Beam = a.V_pl_Rd_Beam;
      e.Delta_V_Rd_Rib_Lower = a.Delta_V_Rd_Rib_Lower;
      e.Delta_V_Rd_Rib_Upper = a.Delta_V_Rd_Rib_Upper;
    } else {
      e.F_c_v_Rd_Lower = a.F_c_v_Rd_Lower;
      e.F_c_v_Rd_Upper = a.F_c_v_Rd_Upper;
    }
    EXPECT_EQ(memcmp(expected.get(), &R(), sizeof(Side_Result)), 0);
  }

  std::unique_ptr<Combination_Result> results{new Combination_Result()};

private:
  int saved_governs_ = 0;
};

// Gk 7 run on a hand-made record: the reference for values that are the
// component's own (the weld checks and the fictitious sections).
double Gk7_Reference(const Profile_Record &beam, double a_f, double b_fb, int welds,
                     int weld_method = 1) {
  std::unique_ptr<Gk7_Beam_Flange_Web_Compression_Record> g(
      new Gk7_Beam_Flange_Web_Compression_Record);
  Init_Gk7_Beam_Flange_Web_Compression(g.get());
  g->genormt = 0;
  g->gamma_M0 = 1.0;
  g->Section_Class = 1;
  g->Profile_Given = 1;
  Copy_Profile_Record(&beam, &g->Beam_Profile);
  g->Welds_Present = welds;
  g->Weld_Method = weld_method;
  g->gamma_M2 = 1.25;
  g->a_f = a_f;
  g->b_fb = b_fb;
  EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(g.get(), nullptr, 0, nullptr), 0);
  EXPECT_EQ(Compute_Gk7_Beam_Flange_Web_Compression(g.get(), nullptr, 0), 0);
  return g->F_c_fb_Rd;
}

// Both flanges of the welded IPE 500 give the hand value; the component's
// bit is set, V_pl,Rd of the beam is cleared, and nothing else of the side
// changes.
TEST_F(RunnerGk7Gk20Test, Gk7BothFlangesOfTheWeldedBeam) {
  Load("welded_153_01.INP", 153, 7);
  model->Geometry.Local_Weld_Resistance = 0;
  EXPECT_EQ(R().Section_Class, 1);
  R().Components.V_pl_Rd_Beam = 77;
  R().Components.F_c_v_Rd_Lower = 55; // another component's value stays
  std::unique_ptr<Side_Result> before(new Side_Result);
  memcpy(before.get(), &R(), sizeof(Side_Result));
  EXPECT_EQ(Handler(7, stream, 1), 0);
  EXPECT_NEAR(R().Components.F_c_fb_Rd_Lower, F_IPE500, 0.5 * KN);
  EXPECT_NEAR(R().Components.F_c_fb_Rd_Upper, F_IPE500, 0.5 * KN);
  EXPECT_EQ(R().Components.V_pl_Rd_Beam, 0.0);
  EXPECT_EQ(R().Components.F_c_v_Rd_Lower, 55.0);
  EXPECT_EQ(R().Computed_Components, GK7_BIT);
  Expect_Only_Named_Fields_Changed(*before, 7);
  EXPECT_TRUE(Has("Tragfähigkeit des oberen Trägerflanschs:\n")) << Text();
  EXPECT_FALSE(Has("Betrachtungsebene"));
}

// Each flange takes its own weld: the bottom weld limits the lower flange,
// the top weld the upper one, and a welded-through butt weld does not
// limit at all.
TEST_F(RunnerGk7Gk20Test, Gk7EachFlangeTakesItsOwnWeld) {
  Load("welded_153_01.INP", 153, 7);
  ASSERT_EQ(model->Geometry.Side[0].Contact_Share, 0.0);
  const Profile_Record beam = R().Side_Copy.Beam;
  const double weak_weld = Gk7_Reference(beam, 5.0, 200.0, 1, model->Weld_Method);
  ASSERT_LT(weak_weld, F_IPE500 - 50 * KN);
  struct Case {
    double a_top, a_bottom;
    int butt_top, butt_bottom;
    double upper, lower;
  } cases[] = {
      {5.0, 16.0, 0, 1, weak_weld, F_IPE500},
      {16.0, 5.0, 1, 0, F_IPE500, weak_weld},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.a_top);
    Weld_Record &top = R().Flange_Weld_Top, &bottom = R().Flange_Weld_Bottom;
    top.a = c.a_top;
    top.type = c.butt_top ? WELD_BUTT : WELD_FILLET;
    top.full_penetration = c.butt_top;
    bottom.a = c.a_bottom;
    bottom.type = c.butt_bottom ? WELD_BUTT : WELD_FILLET;
    bottom.full_penetration = c.butt_bottom;
    Weld_Governs = 0;
    EXPECT_EQ(Handler(7, nullptr, 0), 0);
    EXPECT_NEAR(R().Components.F_c_fb_Rd_Upper, c.upper, 0.5 * KN);
    EXPECT_NEAR(R().Components.F_c_fb_Rd_Lower, c.lower, 0.5 * KN);
    EXPECT_EQ(Weld_Governs, 1);
  }
}

// An inclined beam: both flange values on the plane of the connection,
// times cos α_b = cos 20°.
TEST_F(RunnerGk7Gk20Test, Gk7InclinedBeamOnTheConnectionPlane) {
  Load("welded_153_01.INP", 153, 7);
  model->Geometry.Local_Weld_Resistance = 0;
  R().Side_Copy.Beam_Inclined = 1;
  R().Side_Copy.Beam_Angle = 20;
  EXPECT_EQ(Handler(7, stream, 2), 0);
  const double expected = F_IPE500 * std::cos(20 * DEG); // 1001.1 kN
  EXPECT_NEAR(R().Components.F_c_fb_Rd_Lower, expected, 0.5 * KN);
  EXPECT_NEAR(R().Components.F_c_fb_Rd_Upper, expected, 0.5 * KN);
  EXPECT_TRUE(Has("Berechnung bezogen auf die Ebene senkrecht zum Träger\n")) << Text();
  EXPECT_TRUE(Has("Berechnung bezogen auf die Ebene senkrecht zum Druckflansch\n"));
  EXPECT_TRUE(Has("bezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r╬/.╬rcos(║╬\\b╬r) = ")) << Text();
}

// A beam of class 0 (not determined) stops both components before
// anything is computed, Gk 20 only with annex variant 0.
TEST_F(RunnerGk7Gk20Test, ClassZeroStopsTheComponents) {
  const std::string line = "Fehler beim Datencheck (Querschnittsklasse des Trägers)";
  Load("framecorner_154_01.INP", 154, 20);
  Use_NAD("EC-Standardparameter");
  ASSERT_EQ(Get_NAD_Variant(), 0);
  for (int component : {7, 20}) {
    SCOPED_TRACE(component);
    Restart();
    R().Section_Class = 0;
    std::unique_ptr<Side_Result> before(new Side_Result);
    memcpy(before.get(), &R(), sizeof(Side_Result));
    EXPECT_EQ(Handler(component, stream, 1), 1);
    EXPECT_TRUE(Has(line)) << Text();
    EXPECT_EQ(memcmp(before.get(), &R(), sizeof(Side_Result)), 0);
  }
  // With an annex variant there is no precondition: the component runs
  // (and finds no resistance for a haunch flange of class 0).
  Use_NAD("Deutschland");
  ASSERT_NE(Get_NAD_Variant(), 0);
  Restart();
  R().Section_Class = 0;
  EXPECT_EQ(Handler(20, stream, 1), 1);
  EXPECT_EQ(R().Computed_Components, GK20_BIT);
  EXPECT_FALSE(Has(line)) << Text();
  EXPECT_TRUE(Has("Widerstand = 0"));
}

// The rib adds ΔF to the flange it sits at and writes the total; the rib
// kind selects the flanges (1 top only, 2 bottom only, 0 both).
TEST_F(RunnerGk7Gk20Test, Gk7RibAddsToItsFlanges) {
  Load("welded_153_01.INP", 153, 7);
  model->Geometry.Local_Weld_Resistance = 0;
  EXPECT_EQ(Handler(7, nullptr, 0), 0);
  const double base = R().Components.F_c_fb_Rd_Lower;
  ASSERT_NEAR(base, F_IPE500, 0.5 * KN);
  struct Case {
    int kind;
    bool lower, upper;
  } cases[] = {{RIB_BOTH, true, true}, {RIB_TOP, false, true}, {RIB_BOTTOM, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kind);
    Restart();
    Set_Rib(c.kind);
    R().Components.Delta_V_Rd_Rib_Lower = R().Components.Delta_V_Rd_Rib_Upper = -7;
    EXPECT_EQ(Handler(7, stream, 2), 0);
    Side_Component_Results &k = R().Components;
    EXPECT_NEAR(k.F_c_fb_Rd_Lower, base + (c.lower ? DELTA_F_RIB : 0.0), 0.01);
    EXPECT_NEAR(k.F_c_fb_Rd_Upper, base + (c.upper ? DELTA_F_RIB : 0.0), 0.01);
    EXPECT_NEAR(k.Delta_V_Rd_Rib_Lower, c.lower ? DELTA_V_RIB : -7.0, 0.01);
    EXPECT_NEAR(k.Delta_V_Rd_Rib_Upper, c.upper ? DELTA_V_RIB : -7.0, 0.01);
    const std::string total = "╬HTragfähigkeit gesamt F╬\\c,f,Rd╬r = ";
    const size_t first = Bytes().find(total);
    EXPECT_NE(first, std::string::npos) << Text();
    EXPECT_EQ(Bytes().find(total, first + 1) != std::string::npos, c.lower && c.upper);
  }
}

// A rib on an end plate: it is cut to the projection h_p,u below the
// flange; without a projection its corner cut takes at least t_p, and a rib
// without width is as wide as long. A rib that adds nothing (ΔF ≤ 0.001)
// leaves the value and writes no total.
TEST_F(RunnerGk7Gk20Test, Gk7RibOnAnEndPlate) {
  Load("endplate_153_01.INP", 153, 7);
  model->Geometry.Local_Weld_Resistance = 0;
  Connection_Side &s = model->Geometry.Side[0];
  ASSERT_EQ(s.Connection_Kind, CONNECTION_END_PLATE);
  s.End_Plate.t = 20;
  EXPECT_EQ(Handler(7, nullptr, 0), 0);
  const double base = R().Components.F_c_fb_Rd_Lower;
  ASSERT_GT(base, 500 * KN);
  struct Case {
    double h_pu, b, c_R, delta_F;
  } cases[] = {
      {0.0, 0.0, 10.0, DELTA_F_RIB}, // c_R = t_p = 20, b = l = 100
      {100.0, 100.0, 20.0, DELTA_F_RIB},
      {20.0, 100.0, 20.0, 0.0}, // l = 20 leaves no weld length
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.h_pu);
    Restart();
    Set_Rib(RIB_BOTTOM);
    s.Rib_Plate.b = c.b;
    s.Rib_Cut_Out = c.c_R;
    R().h_pu = c.h_pu;
    EXPECT_EQ(Handler(7, stream, 1), 0);
    EXPECT_NEAR(R().Components.F_c_fb_Rd_Lower, base + c.delta_F, 0.01);
    EXPECT_EQ(Has("Tragfähigkeit gesamt"), c.delta_F > 0) << Text();
  }
}

// A haunch of L_v = 1000 at α_b = 5°, α_v = 15° on h_b = 360 gives
// L_v,Gk20 = 1000/cos 5° - 360·tan 5° = 972.3 mm and α_v,Gk20 = 10°; the
// component's resistance on that haunch, times cos α_v, is the lower value.
TEST_F(RunnerGk7Gk20Test, Gk20TransformationIntoThePlaneOfTheBeam) {
  Load("framecorner_154_01.INP", 154, 20);
  Connection_Side &copy = R().Side_Copy;
  ASSERT_NEAR(copy.Beam.h, 360.0, 1e-9);
  ASSERT_NEAR(copy.Haunch_Length, 1000.0, 1e-9);
  copy.Beam_Inclined = 1;
  copy.Beam_Angle = 5;
  copy.Haunch_Angle = 15;
  model->Geometry.Local_Weld_Resistance = 0;
  EXPECT_EQ(Handler(20, stream, 1), 0);
  EXPECT_TRUE(Has("Transformation in die Betrachtungsebene (wg. Trägerneigung):\n")) << Text();
  EXPECT_TRUE(Has("  L╬\\v,Gk20╬r = L╬\\v╬r/cos(║╬\\b╬r)-h╬\\b╬r╬/.╬rtan(║╬\\b╬r) = 972.3 mm,  "
                  "║╬\\v,Gk20╬r = 10.00°\n"));

  // The haunch welded from 8 x 170 x 12.7 with a_v = 4 on the IPE 360.
  std::unique_ptr<Gk20_Haunched_Beam_Compression_Record> g(
      new Gk20_Haunched_Beam_Compression_Record);
  Init_Gk20_Haunched_Beam_Compression(g.get());
  g->genormt = 0;
  g->gamma_M0 = g->gamma_M1 = 1.0;
  g->t_wv = 8;
  g->b_fv = 170;
  g->t_fv = 12.7;
  g->s_v = std::sqrt(2.0) * 4;
  g->alpha_v = 10;
  g->L_v = 1000 / std::cos(5 * DEG) - 360 * std::tan(5 * DEG);
  Copy_Steel_Material_Record(&copy.Beam.material, &g->Haunch_Material);
  g->Beam_Profile_Given = 1;
  Copy_Profile_Record(&copy.Beam, &g->Beam_Profile);
  g->Check_Haunch_Flange = 1;
  g->Haunch_Flange_Class = R().Section_Class;
  ASSERT_EQ(Prepare_Gk20_Haunched_Beam_Compression(g.get(), nullptr, 0, nullptr), 0);
  ASSERT_EQ(Compute_Gk20_Haunched_Beam_Compression(g.get(), nullptr, 0), 0);
  EXPECT_NEAR(R().Components.F_c_v_Rd_Lower, g->F_c_v_Rd * std::cos(15 * DEG), 0.01);
  EXPECT_TRUE(Has("Tragfähigkeit bezogen auf die Anschlussebene╬r F╬\\c,v,Rd╬r╬/.╬rcos(║╬\\v╬r)"));
}

// A haunch at both flanges: the upper value is the lower one, Gk 7 is not
// run; the 2005 rules print it with the cosines.
TEST_F(RunnerGk7Gk20Test, Gk20HaunchAtBothFlangesCopiesTheLowerValue) {
  for (int version : {0, 1}) {
    SCOPED_TRACE(version);
    Load("framecorner_154_01.INP", 154, 20);
    Set_EC3_NAD_Version(version);
    Restart();
    R().Side_Copy.Haunch_Both_Sides = 1;
    std::unique_ptr<Side_Result> before(new Side_Result);
    memcpy(before.get(), &R(), sizeof(Side_Result));
    EXPECT_EQ(Handler(20, stream, 1), 0);
    const double lower = R().Components.F_c_v_Rd_Lower;
    EXPECT_GT(lower, 100 * KN);
    EXPECT_EQ(R().Components.F_c_v_Rd_Upper, lower);
    EXPECT_EQ(R().Computed_Components, GK20_BIT);
    Expect_Only_Named_Fields_Changed(*before, 20);
    const std::string formula =
        version ? "F╬\\c,v,Rd╬r = " : "F╬\\c,v,Rd╬r╬/.╬rcos(║╬\\v╬r)/cos(║╬\\v,Gk20╬r) = ";
    EXPECT_TRUE(Has("╬HTragfähigkeit des oberen Trägerflanschs:\n")) << Text();
    EXPECT_TRUE(Has(formula + Format_Short_Text("%.2lf kN\n", lower / KN)));
    EXPECT_FALSE(Has("(Gk 7)"));
  }
}

// Without a haunch at the upper flange it is a symmetric welded I-section
// with the beam's upper flange 170 x 12.7: as deep as the section in the
// connection plane (360 + 1000·tan 10° = 536.3 mm) for a horizontal beam,
// as the beam with the transformed haunch (360 + 972.3·tan 10° = 531.4 mm,
// web the thinner of beam and haunch) for an inclined one, whose value is
// taken on the connection plane.
TEST_F(RunnerGk7Gk20Test, Gk20UpperFlangeAsSymmetricSection) {
  struct Case {
    double alpha_b, alpha_v, t_wv, h, t_w;
    const char *line;
  } cases[] = {
      {0, 10, 8.0, 360 + 1000 * std::tan(10 * DEG), 8.0,
       "Höhe des Trägers einschl. Voute h = 536.3 mm,  Stegdicke t╬\\w╬r = 8.00 mm\n"},
      {5, 15, 6.0, 360 + (1000 / std::cos(5 * DEG) - 360 * std::tan(5 * DEG)) * std::tan(10 * DEG),
       6.0, "Höhe des Trägers einschl. Voute h = 531.4 mm,  Stegdicke t╬\\w╬r = 6.00 mm\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.alpha_b);
    Load("framecorner_154_01.INP", 154, 20);
    Restart();
    model->Geometry.Local_Weld_Resistance = 0;
    Connection_Side &copy = R().Side_Copy;
    copy.Beam_Inclined = c.alpha_b != 0;
    copy.Beam_Angle = c.alpha_b;
    copy.Haunch_Angle = c.alpha_v;
    copy.Haunch_Web_Thickness = c.t_wv;
    EXPECT_EQ(Handler(20, stream, 2), 0);
    EXPECT_TRUE(Has("Tragfähigkeit des oberen Trägerflanschs (Gk 7):\n")) << Text();
    EXPECT_TRUE(Has("Annahme symmetrisches I-Profil: t╬\\f╬r = 12.7 mm, b╬\\f╬r = 170.0 mm\n"));
    EXPECT_TRUE(Has(c.line));
    EXPECT_TRUE(Has("Flanschbreite, -dicke b╬\\f╬r = 170.0 mm, t╬\\f╬r = 12.7 mm"));

    // IPE 360: root 18, taken as the weld throat 18/√2 of the section.
    Profile_Record section;
    Init_Profile_Record(&section);
    section.profile_class = PROFILE_CLASS_PARAMETRIC;
    section.type = PROFILE_TYPE_I;
    section.h = c.h;
    section.t_w = c.t_w;
    section.b_fo = section.b_fu = 170;
    section.t_fo = section.t_fu = 12.7;
    section.a_o = section.a_u = 18 / std::sqrt(2.0);
    Copy_Steel_Material_Record(&copy.Beam.material, &section.material);
    ASSERT_EQ(Check_Profile_Record(&section, nullptr, 0, ""), 0);
    const double F = Gk7_Reference(section, 0, 0, 0) * std::cos(c.alpha_b * DEG);
    EXPECT_NEAR(R().Components.F_c_v_Rd_Upper, F, 0.01);
    EXPECT_TRUE(Has(Format_Short_Text("F╬\\c,v,Rd╬r╬/.╬rcos(║╬\\b╬r) = %.2lf kN\n", F / KN)));
  }
}

// The silent run and every detail level leave the same side results and
// status, for both components.
TEST_F(RunnerGk7Gk20Test, SilentAndDocumentedRunsAgree) {
  struct Case {
    const char *fixture;
    int application, component, rib;
  } cases[] = {
      {"welded_153_01.INP", 153, 7, 1},
      {"framecorner_154_01.INP", 154, 20, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.component);
    Load(c.fixture, c.application, c.component);
    if (c.rib) Set_Rib(RIB_BOTH);
    std::unique_ptr<Side_Result> start(new Side_Result), silent(new Side_Result);
    memcpy(start.get(), &R(), sizeof(Side_Result));
    Weld_Governs = 0;
    const int status = Handler(c.component, nullptr, 0);
    const int governs = Weld_Governs;
    memcpy(silent.get(), &R(), sizeof(Side_Result));
    EXPECT_NE(R().Computed_Components, 0);
    for (int detail : {0, 1, 2}) {
      SCOPED_TRACE(detail);
      memcpy(&R(), start.get(), sizeof(Side_Result));
      Restart();
      Weld_Governs = 0;
      EXPECT_EQ(Handler(c.component, stream, detail), status);
      EXPECT_EQ(Weld_Governs, governs);
      EXPECT_EQ(memcmp(silent.get(), &R(), sizeof(Side_Result)), 0);
      EXPECT_FALSE(Bytes().empty());
    }
  }
}

} // namespace
