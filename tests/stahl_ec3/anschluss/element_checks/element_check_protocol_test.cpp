// The element-check protocol: the preset model's list, the overall result
// with its verdicts and tolerance, the chapters that depend on the active
// elements and on the output switches, and the silent run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "material/bolted_connection_check.h"
#include "material/connection_fixture.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/element_check_protocol.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Preset resistances, by hand: the governing shear resistance of the bolted
// connection is the bearing of the edge bolt of plate 1 across the force,
// N_u,Rd = 2 (e2 - d0/2) t f_u / γM2 = 2 (30 - 11) 10 · 360 / 1.25 = 109.44 kN
// (below F_v,Rd 150.80 and F_b,Rd of plate 2); the welded connection's
// condition 2 of the directional method is |σ⊥| ≤ 0.9 f_u / γM2 = 259.2 N/mm²
// (condition 1 f_u / (β_w γM2) = 360 N/mm² governs only τ).
const double BOLTED_F_RD = 109440.0;   // N
const double WELD_SIGMA_LIMIT = 259.2; // N/mm²

class ElementCheckProtocolTest : public MaterialOutputTest {
protected:
  void SetUp() override {
    MaterialOutputTest::SetUp();
    Set_Element_Check_Model_Defaults(&model);
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    MaterialOutputTest::TearDown();
  }
  // Every protocol is a new list: fresh writer, headings numbered from 1.
  std::string Protocol() {
    static const Heading_State fresh = OLI_Headings;
    OLI_Headings = fresh;
    New_Document();
    Run_Element_Checks(&model, document);
    return Bytes();
  }
  // The connections alone, loaded to the utilisations (negative bolted: an
  // input error, plate 1 without thickness).
  void Load_Connections(double u_bolted, double u_welded) {
    model.tension_active = 0;
    model.compression_active = 0;
    if (u_bolted < 0.0)
      model.bolted.plate_1.t = 0.0;
    else
      model.bolted.F_Ed = u_bolted * BOLTED_F_RD;
    model.welded.load_input = WELD_LOAD_STRESSES;
    model.welded.sigma_perp_Ed = u_welded * WELD_SIGMA_LIMIT;
  }
  // The list from the result chapter on.
  static std::string Result_Part(const std::string &list) {
    const size_t at = list.find("Ergebnis");
    return at == std::string::npos ? std::string() : list.substr(at);
  }
  Element_Check_Model model;
};

// Counts of a text in the list.
int Count(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

TEST_F(ElementCheckProtocolTest, PresetProtocol) {
  const std::string list = Protocol();
  Expect_Golden(list, "element_checks/preset_protocol.oli");
  EXPECT_EQ(list.rfind("#FLAGS\n0x380\n#RESERVE\n10\n", 0), 0u);
  for (const char *heading :
       {"1. Schraubenverbindung", "2. Schweißverbindung", "3. T-Stummel mit Zugbeanspruchung",
        "4. T-Stummel mit Druckbeanspruchung", "5. Ergebnis", "6. Vorschriften",
        "1.1. Eingabeprotokoll", "4.2. Tragfähigkeit"})
    EXPECT_TRUE(Has(heading)) << heading;
  EXPECT_TRUE(Has(" ╬SEC 3-1-8 (04.25), NA: Deutschland\n"));
  // One drawing per connection and compression stub, two for the tension stub.
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 5);
  // Unloaded: no maximum line, the proof holds.
  const std::string result = Result_Part(list);
  EXPECT_FALSE(Contains(result, "Maximale Ausnutzung"));
  EXPECT_TRUE(Contains(result, std::string("╬B") + Verdict_Proof_Ok() + "\n"));
  EXPECT_EQ(model.max_utilisation, 0.0);
  // The T-stub in compression adds EN 1992-1-1; no anchor, no four bolts.
  for (const char *standard : {"EN 1990, Eurocode 0", "EN 1993-1-1, Eurocode 3",
                               "EN 1993-1-8, Eurocode 3", "EN 1992-1-1, Eurocode 2"})
    EXPECT_TRUE(Contains(result, standard)) << standard;
  EXPECT_FALSE(Contains(result, "EN 1992-4"));
  EXPECT_FALSE(Contains(result, "Schraubenreihe"));
  // The preset tension stub by hand: F_T,2,Rd = (2 M_pl,2 + n ΣF_t,Rd)/(m + n)
  // with l_eff = 2m + 0.625e + e1 = 151.25 mm, M_pl,2 = 0.25 l_eff t² f_y =
  // 3.554 kNm, n = 37.5 mm, ΣF_t,Rd = 2 · 0.9 · 1000 · 244.8 / 1.25 N.
  EXPECT_NEAR(model.t_stub_tension.F_T_Rd, (2 * 0.25 * 151.25 * 400 * 235 + 37.5 * 352512) / 67.5,
              1.0);
}

struct Verdict_Case {
  const char *name;
  double u_bolted, u_welded, tolerance;
  double max_utilisation;
  const char *max_line;   // null: none
  const char *verdict;    // last line of the result
  const char *error_line; // null: none
  const char *golden;     // null: none
};

TEST_F(ElementCheckProtocolTest, ResultOfTwoConnections) {
  const std::string ok = std::string("╬B") + Verdict_Proof_Ok() + "\n";
  const std::string tolerated = std::string("╬B") + Verdict_Proof_Ok() + "╬r  (3% Toleranz)\n";
  const std::string not_assured = std::string("╬B") + Verdict_Capacity_Not_Assured() + "\n";
  const std::string max_07 = std::string("U╬\\max╬r╬H = 0.700  <  1  ") + Verdict_Ok() + "\n";
  const std::string max_102 = std::string("U╬\\max╬r╬H = 1.020  >  1  ") + Verdict_Not_Ok() + "\n";
  const std::string max_105 = std::string("U╬\\max╬r╬H = 1.050  >  1  ") + Verdict_Not_Ok() + "\n";
  const std::string bolted_error =
      std::string("Fehler - Schraubenverbindung ") + Verdict_Red_Mark() + "\n";
  const Verdict_Case cases[] = {
      {"governing weld", 0.4, 0.7, 0.0, 0.7, max_07.c_str(), ok.c_str(), nullptr,
       "element_checks/connections_0.4_0.7.oli"},
      {"within tolerance", 0.4, 1.02, 3.0, 1.02, max_102.c_str(), tolerated.c_str(), nullptr,
       "element_checks/connections_tolerance.oli"},
      {"beyond tolerance", 0.4, 1.05, 3.0, 1.05, max_105.c_str(), not_assured.c_str(), nullptr,
       nullptr},
      // The failed first element keeps its -1 against the later 0.5.
      {"failed bolted", -1.0, 0.5, 0.0, -1.0, nullptr, not_assured.c_str(), bolted_error.c_str(),
       "element_checks/connections_failed_bolted.oli"},
  };
  for (const Verdict_Case &c : cases) {
    SCOPED_TRACE(c.name);
    Free_Element_Check_Model(&model);
    Set_Element_Check_Model_Defaults(&model);
    Load_Connections(c.u_bolted, c.u_welded);
    model.output.tolerance = c.tolerance;
    const std::string list = Protocol();
    EXPECT_NEAR(model.max_utilisation, c.max_utilisation, 1e-9);
    const std::string result = Result_Part(list);
    ASSERT_FALSE(result.empty());
    if (c.max_line) {
      EXPECT_TRUE(Contains(result, std::string("╬HMaximale Ausnutzung:  ") + c.max_line))
          << Show_Bytes(result);
    } else {
      EXPECT_FALSE(Contains(result, "Maximale Ausnutzung"));
    }
    EXPECT_EQ(Contains(result, "Fehler - "), c.error_line != nullptr);
    if (c.error_line) {
      EXPECT_TRUE(Contains(result, c.error_line));
    }
    EXPECT_TRUE(Contains(result, c.verdict)) << Show_Bytes(result);
    EXPECT_EQ(Count(result, "╬B"), 1);
    if (c.golden) {
      Expect_Golden(list, c.golden);
    }
    // The silent run reaches the same maximum.
    Run_Element_Checks(&model, nullptr);
    EXPECT_NEAR(model.max_utilisation, c.max_utilisation, 1e-9);
  }
}

// A model read from its block carries no derived fastener values: the silent
// run must derive them before the categories are checked, as the protocol's
// drawing and input check do.
TEST_F(ElementCheckProtocolTest, ModelReadFromItsBlockChecksSilentlyAsPrinted) {
  Load_Connections(0.4, 0.7);
  FILE *file = tmpfile();
  ASSERT_EQ(Write_Element_Check_Model(file, &model), 0);
  rewind(file);
  Element_Check_Model read;
  ASSERT_EQ(Read_Element_Check_Model(file, &read), 0);
  fclose(file);
  EXPECT_EQ(read.bolted.tension_category, BOLT_CATEGORY_E);
  Run_Element_Checks(&read, nullptr);
  EXPECT_EQ(read.bolted.result_flags & BOLT_CHECK_FAILED, 0);
  EXPECT_NEAR(read.bolted.U_max, 0.4, 1e-9);
  EXPECT_NEAR(read.max_utilisation, 0.7, 1e-9);
  Free_Element_Check_Model(&read);
}

TEST_F(ElementCheckProtocolTest, ResultChapterNeedsLoadsAndTwoElements) {
  // One element, even overloaded.
  model.bolted_active = 0;
  model.tension_active = 0;
  model.compression_active = 0;
  model.welded.load_input = WELD_LOAD_STRESSES;
  model.welded.sigma_perp_Ed = 1.2 * WELD_SIGMA_LIMIT;
  std::string list = Protocol();
  EXPECT_NEAR(model.max_utilisation, 1.2, 1e-9);
  EXPECT_FALSE(Contains(list, "Ergebnis"));
  EXPECT_TRUE(Contains(list, "1. Schweißverbindung"));
  // All four without loads: resistances only, no result.
  Free_Element_Check_Model(&model);
  Set_Element_Check_Model_Defaults(&model);
  model.with_loads = 0;
  list = Protocol();
  EXPECT_FALSE(Contains(list, "Ergebnis"));
  EXPECT_TRUE(Contains(list, "4. T-Stummel mit Druckbeanspruchung"));
  EXPECT_EQ(model.bolted.design_load_switch, 0);
  EXPECT_EQ(model.welded.verify, 0);
}

TEST_F(ElementCheckProtocolTest, CompressionStubErrorIsNotAssured) {
  model.bolted.F_Ed = 0.5 * BOLTED_F_RD;
  model.t_stub_compression.Plate.t = 0.0;
  const std::string result = Result_Part(Protocol());
  EXPECT_NE(model.t_stub_compression.Status, 0);
  EXPECT_TRUE(Contains(result, std::string("Fehler - T-Stummel unter Druckbelastung ") +
                                   Verdict_Red_Mark() + "\n"));
  EXPECT_FALSE(Contains(result, "Fehler - Schraubenverbindung"));
  EXPECT_TRUE(Contains(result, std::string("╬B") + Verdict_Capacity_Not_Assured() + "\n"));
}

TEST_F(ElementCheckProtocolTest, MinimalExtentPassingHasNoVerdictLine) {
  Load_Connections(0.4, 0.7);
  model.output.result_extent = 0;
  const std::string result = Result_Part(Protocol());
  EXPECT_TRUE(Contains(result, "Maximale Ausnutzung"));
  EXPECT_FALSE(Contains(result, "╬B"));
  // A failure is still reported at the minimal extent.
  Free_Element_Check_Model(&model);
  Set_Element_Check_Model_Defaults(&model);
  Load_Connections(0.4, 1.05);
  model.output.result_extent = 0;
  EXPECT_TRUE(Contains(Result_Part(Protocol()), Verdict_Capacity_Not_Assured()));
}

TEST_F(ElementCheckProtocolTest, GraphicsOffReservesLessAndDrawsNothing) {
  model.output.graphics = 0;
  const std::string list = Protocol();
  EXPECT_EQ(list.rfind("#FLAGS\n0x380\n#RESERVE\n3\n", 0), 0u);
  EXPECT_FALSE(Contains(list, "#RESERVE\n10\n"));
  EXPECT_EQ(Count(list, "#SHOWGRAFIC"), 0);
}

TEST_F(ElementCheckProtocolTest, HeadingFollowsFastenerKind) {
  const struct {
    int kind;
    const char *heading;
  } cases[] = {{BOLT_KIND_BOLT, "1. Schraubenverbindung"},
               {BOLT_KIND_RIVET, "1. Nietverbindung"},
               {BOLT_KIND_INJECTION, "1. Schraubenverbindung"},
               {BOLT_KIND_PIN, "1. Bolzenverbindung"},
               {BOLT_KIND_ANCHOR, "1. Schraubenverbindung"}};
  model.welded_active = 0;
  model.tension_active = 0;
  model.compression_active = 0;
  model.output.graphics = 0;
  for (const auto &c : cases) {
    model.bolted.fastener.Kind = c.kind;
    const std::string list = Protocol();
    EXPECT_TRUE(Contains(list, c.heading)) << c.kind;
    // EN 1992-4 is cited for anchor bolts under the newer rules only.
    EXPECT_EQ(Contains(list, "EN 1992-4, Eurocode 2"), c.kind == BOLT_KIND_ANCHOR) << c.kind;
  }
  model.nad_version = 0;
  EXPECT_FALSE(Contains(Protocol(), "EN 1992-4, Eurocode 2"));
}

TEST_F(ElementCheckProtocolTest, SafetyFactorMaskByFastener) {
  const struct {
    int kind, shear, tension, preloaded, friction_grip, mask;
  } cases[] = {
      {BOLT_KIND_BOLT, BOLT_CATEGORY_A, BOLT_CATEGORY_D, 0, 0, 0x1},
      {BOLT_KIND_BOLT, BOLT_CATEGORY_B, BOLT_CATEGORY_D, 1, 1, 0x81},
      {BOLT_KIND_BOLT, BOLT_CATEGORY_C, BOLT_CATEGORY_D, 0, 0, 0x101},
      {BOLT_KIND_BOLT, BOLT_CATEGORY_A, BOLT_CATEGORY_E, 1, 1, 0x201},
      {BOLT_KIND_BOLT, BOLT_CATEGORY_B, BOLT_CATEGORY_E, 1, 1, 0x281},
      {BOLT_KIND_BOLT, BOLT_CATEGORY_C, BOLT_CATEGORY_E, 1, 1, 0x301},
      {BOLT_KIND_BOLT, BOLT_CATEGORY_C, BOLT_CATEGORY_E, 1, 0, 0x101}, // no controlled preload
      {BOLT_KIND_BOLT, BOLT_CATEGORY_C, BOLT_CATEGORY_E, 0, 1, 0x101}, // not preloaded
      {BOLT_KIND_RIVET, BOLT_CATEGORY_C, BOLT_CATEGORY_E, 1, 1, 0x11},
      {BOLT_KIND_INJECTION, BOLT_CATEGORY_A, BOLT_CATEGORY_E, 1, 1, 0x21},
      {BOLT_KIND_INJECTION, BOLT_CATEGORY_B, BOLT_CATEGORY_D, 0, 0, 0xa1},
      {BOLT_KIND_INJECTION, BOLT_CATEGORY_C, BOLT_CATEGORY_D, 0, 0, 0x121},
      {BOLT_KIND_PIN, BOLT_CATEGORY_B, BOLT_CATEGORY_D, 0, 0, 0x41},
      {BOLT_KIND_ANCHOR, BOLT_CATEGORY_C, BOLT_CATEGORY_E, 1, 1, 0x1},
  };
  for (const auto &c : cases) {
    model.bolted.fastener.Kind = c.kind;
    model.bolted.shear_category = c.shear;
    model.bolted.tension_category = c.tension;
    model.bolted.fastener.Preloaded = c.preloaded;
    model.bolted.fastener.Friction_Grip = c.friction_grip;
    EXPECT_EQ(Bolted_Safety_Factor_Mask(&model), c.mask)
        << c.kind << " " << c.shear << " " << c.tension;
  }
}

TEST_F(ElementCheckProtocolTest, LinksBindTheSharedSettings) {
  model.single_material = 1;
  model.with_loads = 0;
  model.bolted.k2_switch = 1;
  Link_Bolted_Connection(&model);
  Link_Welded_Connection(&model);
  const Bolted_Connection_Record &b = model.bolted;
  EXPECT_EQ(b.single_material, 1);
  EXPECT_EQ(b.design_load_switch, 0);
  EXPECT_EQ(b.summary_switch, 1);
  EXPECT_EQ(b.safety, &model.safety_factors);
  EXPECT_EQ(b.k2_switch, 0);
  const Welded_Connection_Record &w = model.welded;
  EXPECT_EQ(w.single_material, 1);
  EXPECT_EQ(w.verify, 0);
  EXPECT_EQ(w.print_verdict, 1);
  EXPECT_EQ(w.safety, &model.safety_factors);
  Link_Bolted_Connection(nullptr);
  Link_Welded_Connection(nullptr);
  Run_Element_Checks(nullptr, document);
}

TEST_F(ElementCheckProtocolTest, TensionStubPreparation) {
  T_Stub_Tension_Record &stub = model.t_stub_tension;
  model.bolted_active = 0;
  model.welded_active = 0;
  model.compression_active = 0;
  // An end-plate extension takes the plate length as its width.
  stub.Stub_Kind = T_STUB_EXTENSION;
  stub.b_p = 0.0;
  Run_Element_Checks(&model, nullptr);
  EXPECT_EQ(stub.b_p, 140.0);
  // Given effective lengths: e_min = e and m as given, the line above
  // extent 1.
  stub.Stub_Kind = T_STUB_COLUMN_FLANGE;
  stub.Leff_Given = 1;
  stub.l_eff_1 = stub.l_eff_2 = 150.0;
  stub.m = 35.0;
  model.output.result_extent = 2;
  const std::string list = Protocol();
  EXPECT_EQ(stub.e_min, 50.0);
  EXPECT_EQ(stub.m_used, 35.0);
  EXPECT_TRUE(Contains(list, "minimaler Abstand der Schraubenachse vom Flanschrand "
                             "e╬\\min╬r = e = 50.0 mm\n"));
  model.output.result_extent = 1;
  EXPECT_FALSE(Contains(Protocol(), "minimaler Abstand"));
  // Derived: e_min of a column flange is e, m the given m.
  stub.Leff_Given = 0;
  stub.Single_Row = 0;
  Run_Element_Checks(&model, nullptr);
  EXPECT_EQ(stub.Single_Row, 1); // a single row counts individually
  EXPECT_EQ(stub.e_min, 50.0);
  EXPECT_EQ(stub.m_used, 35.0);
}

TEST_F(ElementCheckProtocolTest, FourBoltRowsCiteTheirMethod) {
  model.bolted_active = 0;
  model.welded_active = 0;
  model.compression_active = 0;
  model.output.graphics = 0;
  T_Stub_Tension_Record &stub = model.t_stub_tension;
  // Four bolts per row on an end plate (a column flange has two).
  stub.Stub_Kind = T_STUB_END_PLATE;
  stub.n_sr = 4;
  stub.w_2 = 60.0;
  const struct {
    int method;
    const char *first_line;
    int lines;
  } cases[] = {{T_STUB_FOUR_BOLT_REPORT, "Abschlussbericht zum Forschungsvorhaben", 3},
               {T_STUB_FOUR_BOLT_DISSERTATION, "Dissertation: Zum Tragverhalten", 2},
               {T_STUB_FOUR_BOLT_TEXTBOOK, "Handbuch für die Stahlbaupraxis", 1}};
  for (const auto &c : cases) {
    stub.Four_Bolt_Method = c.method;
    const std::string list = Protocol();
    const size_t standards = list.find("Vorschriften");
    ASSERT_NE(standards, std::string::npos);
    const size_t at = list.find(c.first_line, standards);
    ASSERT_NE(at, std::string::npos) << c.method;
    // The entry's lines up to the end of the paragraph.
    const std::string entry = list.substr(at, list.find("#END_OF_TEXT", at) - at);
    EXPECT_EQ(Count(entry, "\n"), c.lines) << entry;
    // The note on four bolts in the resistance chapter.
    EXPECT_TRUE(Contains(list.substr(0, standards), "4 Schrauben je Schraubenreihe"));
  }
  // Two bolts per row cite no literature.
  stub.n_sr = 2;
  const std::string list = Protocol();
  EXPECT_FALSE(Contains(list.substr(list.find("Vorschriften")), "Schraubenreihe"));
}

TEST_F(ElementCheckProtocolTest, AnnexChapterAddsConcreteWithCompressionStub) {
  model.output.nad_parameters = 1;
  std::string list = Protocol();
  EXPECT_TRUE(Contains(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs"));
  EXPECT_TRUE(Contains(list, " EN 1993-1-1 (EC 3, Hochbau), NA "));
  EXPECT_TRUE(Contains(list, " EN 1992-1-1 (EC 2, Hochbau), NA "));
  model.compression_active = 0;
  list = Protocol();
  EXPECT_TRUE(Contains(list, " EN 1993-1-1 (EC 3, Hochbau), NA "));
  EXPECT_FALSE(Contains(list, "EC 2, Hochbau"));
  model.output.nad_parameters = 0;
  EXPECT_FALSE(Contains(Protocol(), "nationalen Anhangs"));
}

TEST_F(ElementCheckProtocolTest, RunClearsPendingConditionNote) {
  EC3_Condition_Pending = 1;
  model.nad_version = 0;
  Run_Element_Checks(&model, nullptr);
  EXPECT_EQ(EC3_Condition_Pending, 0);
  EXPECT_EQ(EC3_NAD_Version, 0);
}

} // namespace
