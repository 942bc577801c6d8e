// The cover-plate splice of one combination (which beams are checked, the
// offset moment, the governing check and its name) and the table of the
// splice's utilisations.
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// The default splice of two HE 280 A (gap 10) with a result array of count
// combinations; the cut checks stay off unless a test enables them.
class CoverPlateSplice : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Read_Fixture("coverplate_165_01.INP", 165);
    saved_count_ = model->Loads.Count;
  }
  void TearDown() override {
    Free_Combination_Results(model);
    model->Loads.Count = saved_count_;
    JointTest::TearDown();
  }
  Combination_Result *Results(int count) {
    model->Loads.Count = count;
    Alloc_Combination_Results(model);
    return model->Results;
  }
  // Forces of the first (left) and the second (right) block, N, Nmm.
  Combination_Result *Loaded(double M0, double V0, double M1, double V1) {
    Combination_Result *r = Results(1);
    r->Side[0].M_d = M0;
    r->Side[0].V_d = V0;
    r->Side[1].M_d = M1;
    r->Side[1].V_d = V1;
    return r;
  }
  int Check(Combination_Result *r) {
    model->Output.result_extent = 1;
    return Check_Cover_Plates(model, 0, r, stream, 0);
  }
  int saved_count_ = 0;
};

} // namespace

TEST_F(CoverPlateSplice, NoPlatesAtAllIsNoVerification) {
  model->Geometry.Cover_Top.Present = 0;
  model->Geometry.Cover_Web.Present = 0;
  model->Geometry.Cover_Bottom.Present = 0;
  Combination_Result *r = Loaded(-100e6, 50e3, -100e6, 50e3);
  EXPECT_EQ(1, Check(r));
  EXPECT_TRUE(Has(std::string("keine Laschen vorhanden  ê  kein Nachweis ") + Verdict_Red_Mark()));
  EXPECT_EQ(0.0, r->U);
  EXPECT_EQ(0.0, r->Side[0].U_max);
  EXPECT_EQ(0.0, r->Side[1].U_max);
}

// A symmetric splice without offset checks one beam (or both, by the signs
// of M·V in the two blocks); one beam is always checked.
TEST_F(CoverPlateSplice, OneBeamModeChoosesTheBeamsBySignOfMV) {
  struct Case {
    double M0, V0, M1, V1;
    bool right, left;
  } cases[] = {
      {-100e6, 50e3, -100e6, 50e3, true, false}, // first ≤ 0, second < 0: right only
      {-100e6, 50e3, 100e6, 50e3, true, true},   // first ≤ 0, second ≥ 0: both
      {100e6, 50e3, 100e6, 50e3, false, true},   // first > 0, second ≥ 0: left only
      {100e6, 50e3, -100e6, 50e3, true, false},  // first > 0, second < 0: right
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.M0 << " " << c.M1);
    Restart();
    Free_Combination_Results(model);
    Combination_Result *r = Loaded(c.M0, c.V0, c.M1, c.V1);
    EXPECT_EQ(0, Check(r));
    EXPECT_TRUE(Has("Es wird nur eine Trägerseite betrachtet.\n"));
    EXPECT_FALSE(Has("Versatzmoment"));
    EXPECT_EQ(c.right, Has("╬_Träger rechts\n"));
    EXPECT_EQ(c.left, Has("╬_Träger links\n"));
    // The load split of a checked beam gives its flange forces.
    EXPECT_EQ(c.right, r->Side[1].N_top != 0.0);
    EXPECT_EQ(c.left, r->Side[0].N_top != 0.0);
    EXPECT_EQ(c.right, r->Side[1].U_max > 0.001);
    EXPECT_EQ(c.left, r->Side[0].U_max > 0.001);
    // The beam summaries carry no side in one-beam mode.
    EXPECT_TRUE(Has("max U╬\\╬r = "));
    EXPECT_FALSE(Has("max U╬\\rechts"));
    EXPECT_GE(r->U, r->Side[1].U_max);
    EXPECT_GE(r->U, r->Side[0].U_max);
  }
}

// With the right beam's axis 5 mm lower both beams are checked: the offset
// moment (M0 - M1) = -1.5 kNm and the headings of both beams.
TEST_F(CoverPlateSplice, AxisOffsetChecksBothBeams) {
  model->Geometry.Beam_Centred = 0;
  model->Geometry.Splice_Top_Offset = 5.0;
  Combination_Result *r = Loaded(-100e6, 50e3, -98.5e6, 50e3);
  r->Side[0].N_d = r->Side[1].N_d = -300e3;
  EXPECT_EQ(0, Check(r));
  EXPECT_TRUE(Has("Das Versatzmoment beträgt "));
  EXPECT_TRUE(Has(" = -1.50 kNm"));
  EXPECT_TRUE(Has("úz╬\\s╬r = 5.0 mm"));
  EXPECT_TRUE(Has(std::string("Die Laschen werden für die Teilschnittgrößen im Flansch/Steg der "
                              "Träger links und rechts bemessen ") +
                  Verdict_Violet_Mark()));
  EXPECT_FALSE(Has("Es wird nur eine Trägerseite"));
  EXPECT_TRUE(Has("Träger rechts"));
  EXPECT_TRUE(Has("Träger links"));
  EXPECT_TRUE(Has("max U╬\\rechts╬r = "));
  EXPECT_TRUE(Has("max U╬\\links╬r = "));
  EXPECT_TRUE(Has("Nachweisergebnis gesamt"));
  EXPECT_TRUE(Has("max U╬\\Lf1╬r = "));
  EXPECT_GT(r->Side[0].U_max, 0.001);
  EXPECT_GT(r->Side[1].U_max, 0.001);

  // An offset of 0.001 mm counts as none.
  Restart();
  Free_Combination_Results(model);
  model->Geometry.Splice_Top_Offset = 0.001;
  r = Loaded(-100e6, 50e3, -100e6, 50e3);
  EXPECT_EQ(0, Check(r));
  EXPECT_FALSE(Has("Versatzmoment"));
  EXPECT_TRUE(Has("Es wird nur eine Trägerseite betrachtet.\n"));
}

// The governing slot names the check; a slot already above what the checks
// find stays the maximum of the beam and of the combination.
TEST_F(CoverPlateSplice, GoverningCheckIsNamedInViolet) {
  struct Case {
    int slot; // 0 top bolts bearing, 1 bottom inner plates, 2 web bolts shear
    const char *label;
  } cases[] = {
      {0, "Obergurt - Schrauben (Lochleibung)"},
      {1, "Untergurt - Innenlaschen"},
      {2, "Steg - Schrauben (Abscheren)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    Restart();
    Free_Combination_Results(model);
    Combination_Result *r = Loaded(-100e6, 50e3, -100e6, 50e3);
    Side_Result &s = r->Side[1];
    if (c.slot == 0) s.U_top[4] = 5.0;
    if (c.slot == 1) s.U_bottom[2] = 5.0;
    if (c.slot == 2) s.U_web_Bolt_Shear = 5.0;
    EXPECT_EQ(0, Check(r));
    EXPECT_DOUBLE_EQ(5.0, s.U_max);
    EXPECT_DOUBLE_EQ(5.0, r->U);
    EXPECT_TRUE(Has(std::string("max U╬\\╬r = 5.000  ") + Relation_Sign_LE(5.0f, 1.0f) + "  1  " +
                    Verdict_Not_Ok()));
    EXPECT_TRUE(Has(std::string("╬S") + Mark_Text_Violet(c.label) + "\n"));
  }
}

// N' below 10 N and M' below 10 kNmm count as 0: nothing reaches the flanges
// (a splice of the flanges only).
TEST_F(CoverPlateSplice, NegligibleForcesAreZero) {
  model->Geometry.Cover_Web.Present = 0;
  struct Case {
    double N, M;
    bool loaded;
  } cases[] = {
      {9.0, 9999.0, false}, {-9.0, -9999.0, false}, {11.0, 0.0, true}, {0.0, 20000.0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.N << " " << c.M);
    Restart();
    Free_Combination_Results(model);
    Combination_Result *r = Loaded(c.M, 0.0, c.M, 0.0);
    r->Side[0].N_d = r->Side[1].N_d = c.N;
    EXPECT_EQ(0, Check(r));
    const Side_Result &s = r->Side[1];
    EXPECT_EQ(c.loaded, s.N_top != 0.0 || s.N_bottom != 0.0);
    if (!c.loaded) {
      EXPECT_EQ(0.0, s.N_web);
      EXPECT_EQ(0.0, s.M_web);
      EXPECT_EQ(0.0, s.U_max);
    }
  }
}

// The table reads only the result array.
class CoverPlateTable : public CoverPlateSplice {
protected:
  void Fill(Combination_Result *r, double U_l, double U_sigma, double U_ct, double U) {
    r->Side[1].U_max = U_l;
    r->Side[1].U_sigma_cut = U_sigma;
    r->Side[1].U_ct_cut = U_ct;
    r->U = U;
  }
};

// Two combinations of the symmetric default splice: right-beam columns, no
// beam header; 1.120 is the maximum (blue marking replaced by red above 1).
TEST_F(CoverPlateTable, SymmetricSpliceGolden) {
  Combination_Result *r = Results(2);
  Fill(&r[0], 0.512, 0.430, 0.250, 0.512);
  Fill(&r[1], 1.120, 0.950, 0.250, 1.120);
  Print_Cover_Plate_Utilisation_Table(model, stream);
  EXPECT_FALSE(Has("links"));
  EXPECT_TRUE(Has("#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 4.5 28.5\n"));
  EXPECT_TRUE(Has(" Lk     U╬\\l╬r      U╬\\╠╬r      U╬\\c/t╬r    U    \n"
                  " --     ---     ---     ---    ---   \n"));
  EXPECT_TRUE(Has(std::string(" 2    ") + Markup_Red_On() + "╬u  1.120╬r" + Markup_Color_Off()));
  EXPECT_TRUE(Has(std::string(Markup_Red_On()) + "  1.120╬H*╬r" + Markup_Color_Off() + "\n"));
  EXPECT_TRUE(Has(std::string("  0.512 ") + Markup_Color_Off() + "\n"));
  EXPECT_TRUE(Has("U╬\\l╬r: Ausnutzung der Laschen;  U╬\\╠╬r: Spannungsausnutzung der Träger;  "
                  "U╬\\c/t╬r: c/t-Ausnutzung der Träger\n"));
  EXPECT_TRUE(Has("U: Ausnutzung der Verbindung, ╬H*╬r) maximale Ausnutzung\n"));
  Expect_Golden(Bytes(), "anschluss/cover_plate_table_165_01.oli");
}

// Unequal beams: both beams' columns with a header; one left column gives
// the short header, more the long one.
TEST_F(CoverPlateTable, UnequalBeamsShowBothSides) {
  model->Geometry.Side[0].Beam.h += 20.0;
  Combination_Result *r = Results(1);
  r->Side[0].U_max = 0.6;
  Fill(&r[0], 0.7, 0.0, 0.0, 0.7);
  Print_Cover_Plate_Utilisation_Table(model, stream);
  EXPECT_TRUE(Has("Ausnutzungen\n            links       rechts\n"));
  EXPECT_TRUE(Has("\n4.4 4.6 12.5 20.5\n"));
  EXPECT_TRUE(Has(" 1      0.600 ╬u  0.700╬r"));

  Restart();
  r->Side[0].U_sigma_cut = 0.5;
  Print_Cover_Plate_Utilisation_Table(model, stream);
  EXPECT_TRUE(Has("Träger links                        Träger rechts\n"));
  EXPECT_TRUE(Has("\n4.4 4.6 20.5 28.5\n"));
}

// A single value column is dropped (positions still count it); the legend
// lists only U.
TEST_F(CoverPlateTable, SingleColumnShowsOnlyU) {
  Combination_Result *r = Results(1);
  Fill(&r[0], 0.7, 0.0, 0.0, 0.7);
  Print_Cover_Plate_Utilisation_Table(model, stream);
  EXPECT_TRUE(Has("\n4.4 4.6 4.5 12.5\n Lk     U    \n --    ---   \n"));
  EXPECT_TRUE(Has(std::string(" 1   ") + Markup_Blue_On() + "  0.700╬H*╬r" + Markup_Color_Off()));
  EXPECT_FALSE(Has("Ausnutzung der Laschen"));
  EXPECT_TRUE(Has("U: Ausnutzung der Verbindung, ╬H*╬r) maximale Ausnutzung\n"));
}

TEST_F(CoverPlateTable, MoreThanTwentyCombinationsAddTheLongTableLine) {
  for (int count : {20, 21}) {
    SCOPED_TRACE(count);
    Restart();
    Free_Combination_Results(model);
    Combination_Result *r = Results(count);
    for (int i = 0; i < count; ++i) Fill(&r[i], 0.5, 0.4, 0.0, 0.5);
    Print_Cover_Plate_Utilisation_Table(model, stream);
    EXPECT_EQ(count == 21, Has("1 1 -1 -1 4 0 0 0 0 0 0 0 2\n"));
    EXPECT_EQ(count == 20, Has("1 1 -1 -1 4\n"));
    EXPECT_TRUE(Has(count == 21 ? "\n 21   " : "\n 20   "));
  }
}

// Rows: the not-applicable mark, a value above 1 that is not the maximum
// ("!"), and a failed verification that allows no maximum ("*" nowhere).
TEST_F(CoverPlateTable, RowMarks) {
  Combination_Result *r = Results(3);
  Fill(&r[0], 0.5, 0.4, 0.0, 0.5);
  Fill(&r[1], 1.2, 0.4, 0.0, 1.2);
  Fill(&r[2], 0.9, 0.4, 0.0, 0.9);
  r[1].Side[1].U_max = 1.05;
  r[1].Side[1].U_sigma_cut = 1.3; // the maximum comes from U_σ
  r[2].Side[1].Computed_Components = RESULT_METHOD_NOT_APPLICABLE;
  Print_Cover_Plate_Utilisation_Table(model, stream);
  EXPECT_TRUE(Has(std::string(Markup_Red_On()) + "  1.200╬H!╬r" + Markup_Color_Off()));
  EXPECT_TRUE(Has(std::string(" ") + Markup_Red_On() + "3     Verfahren nicht anwendbar" +
                  Markup_Color_Off() + "\n"));
  EXPECT_FALSE(Has("╬H*╬r" + std::string(Markup_Color_Off())));

  Restart();
  model->Result_Extremes.Words[EXTREME_FAILED] = 1;
  r[1].Side[1].U_sigma_cut = 0.4;
  Print_Cover_Plate_Utilisation_Table(model, stream);
  EXPECT_TRUE(Has(std::string(Markup_Red_On()) + "  1.200╬H!╬r" + Markup_Color_Off()));
  EXPECT_FALSE(Has("╬H*╬r" + std::string(Markup_Color_Off())));
}

// Without a document the same results are stored.
TEST_F(CoverPlateSplice, ResultsDoNotDependOnTheDocument) {
  model->Geometry.Beam_Centred = 0;
  model->Geometry.Splice_Top_Offset = 5.0;
  model->Output.result_extent = 2;
  Combination_Result *r = Results(2);
  for (Combination_Result *c : {&r[0], &r[1]}) {
    c->Side[0].N_d = c->Side[1].N_d = -300e3;
    c->Side[0].M_d = -100e6;
    c->Side[1].M_d = -98.5e6;
    c->Side[0].V_d = c->Side[1].V_d = 50e3;
  }
  EXPECT_EQ(0, Check_Cover_Plates(model, 0, &r[0], stream, 0));
  EXPECT_EQ(0, Check_Cover_Plates(model, 1, &r[1], nullptr, 0));
  EXPECT_EQ(r[0].U, r[1].U);
  EXPECT_GT(r[0].U, 0.001);
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE(b);
    const Side_Result &x = r[0].Side[b], &y = r[1].Side[b];
    EXPECT_EQ(x.U_max, y.U_max);
    EXPECT_EQ(x.U_top_Max, y.U_top_Max);
    EXPECT_EQ(x.U_web_Max, y.U_web_Max);
    EXPECT_EQ(x.U_bottom_Max, y.U_bottom_Max);
    EXPECT_EQ(x.N_top, y.N_top);
    EXPECT_EQ(x.N_web, y.N_web);
    EXPECT_EQ(x.M_web, y.M_web);
    EXPECT_EQ(x.N_bottom, y.N_bottom);
  }
}

// Flat bars carry everything in the web plates: N_w = N', M_y,w = M' + N'·c
// with the plate offset c = 10 mm, so 100 kN give 1 kNm.
TEST_F(CoverPlateSplice, FlatBarsLoadTheWebPlatesOnly) {
  for (Connection_Side &side : model->Geometry.Side) {
    Profile_Record &p = side.Beam;
    const Steel_Material_Record material = p.material;
    Init_Profile_Record(&p);
    p.material = material;
    p.profile_class = PROFILE_CLASS_PARAMETRIC;
    p.type = PROFILE_TYPE_FLAT;
    p.h = 200.0;
    p.t_w = 20.0;
    p.z_s = 100.0;
    p.A = 200.0 * 20.0;
    p.I_y = 20.0 * 200.0 * 200.0 * 200.0 / 12.0;
  }
  model->Geometry.Cover_Top.Present = 0;
  model->Geometry.Cover_Bottom.Present = 0;
  model->Geometry.Web_Cover_Position = WEB_COVER_BY_OFFSET;
  model->Geometry.Web_Cover_Offset = 10.0;
  Combination_Result *r = Loaded(0.0, 0.0, 0.0, 0.0);
  r->Side[0].N_d = r->Side[1].N_d = -100e3;
  Check(r);
  EXPECT_FALSE(Has("Lastaufteilung auf die Laschen"));
  const Side_Result &s = r->Side[1];
  EXPECT_DOUBLE_EQ(100e3, s.N_web);
  EXPECT_DOUBLE_EQ(1e6, s.M_web);
  EXPECT_EQ(0.0, s.V_web);
  EXPECT_EQ(0.0, s.N_top);
  EXPECT_EQ(0.0, s.N_bottom);
  EXPECT_TRUE(Has("Träger: N╬\\w╬r = 100.00 kN, M╬\\y,w╬r = 1.00 kNm\n"));
}

// Bolt patterns beyond the tables of a flange or web splice fail the beam:
// the checks refuse them before anything is filled.
TEST_F(CoverPlateSplice, OversizedPatternsFailTheBeam) {
  struct Case {
    Cover_Plate_Set *set;
    int n_1, n_2;
    const char *message;
  } cases[] = {
      {&model->Geometry.Cover_Top, 30, 20, "Max. Anzahl Schrauben überschritten"},
      {&model->Geometry.Cover_Web, 100, 20, "Max. Anzahl Schrauben überschritten"},
      // 300 holes in the bottom flange, in tension: the net section refuses them.
      {&model->Geometry.Cover_Bottom, 1, 300, "Querschnittsspannungen nicht ermittelbar"},
  };
  for (const Case &c : cases) {
    Restart();
    const Cover_Plate_Bolt_Group left = c.set->Left_Bolts, right = c.set->Right_Bolts;
    for (Cover_Plate_Bolt_Group *g : {&c.set->Left_Bolts, &c.set->Right_Bolts}) {
      g->n_1 = c.n_1;
      g->n_2 = c.n_2;
    }
    Combination_Result *r = Loaded(-100e6, 50e3, -100e6, 50e3);
    r->Side[0].N_d = r->Side[1].N_d = 200e3;
    EXPECT_EQ(1, Check(r)) << c.n_1 << " x " << c.n_2;
    EXPECT_TRUE(Has(c.message)) << c.n_1 << " x " << c.n_2;
    EXPECT_LT(r->Side[1].U_max, -0.001) << c.n_1 << " x " << c.n_2;
    EXPECT_LT(r->U, -0.001) << c.n_1 << " x " << c.n_2;
    c.set->Left_Bolts = left;
    c.set->Right_Bolts = right;
  }
}
