// Steel grades and the steel material record: strength bands, design values
// with their refusals, copies, comparison and the file block.
#include <cmath>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "material/stbmat.h"
#include "nad/nad_sets.h"
#include "orvantextr/stguete.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// The string lives for the whole run, so the pointer that the fixture takes from it stays valid.
const std::string Data_Dir = std::string(TRELIX_ENV_DIR) + "/DATA";

// The code under test works on global state: the annex, the rule edition, the message log and the
// list writer. Each test starts from the same state and puts back what it found, so the order of
// the tests does not matter.
class StbMat : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    saved_refresh = Refresh_Mode;
    saved_edition = EC3_NAD_Version;
    Refresh_Mode = 0;
    // Edition 0 means the 2005 rules, 1 the newer ones. Tests of the newer rules set it
    // themselves, after this reset.
    EC3_NAD_Version = 0;
    Line_Prefix[0] = '\0';
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  void TearDown() override {
    Reset_NAD_Module();
    Refresh_Mode = saved_refresh;
    EC3_NAD_Version = saved_edition;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  // Grade from the list with its design values for t.
  Steel_Material_Record Grade(int grade, double t, int *result = nullptr) {
    Steel_Material_Record r;
    Init_Steel_Material_Record(&r);
    r.grade = grade;
    // No document and no message box, so the result code is the only sign that a grade was
    // replaced.
    int rc = Calc_Steel_Material_Design_Values(&r, t, nullptr, 0, nullptr);
    if (result) *result = rc;
    return r;
  }
  // Fills the three thickness bands in steps of 20 N/mm², so each band can be told from its
  // neighbours: 300/400 gives 280/380 and 260/360. The design values are not calculated here; that
  // takes a separate call.
  Steel_Material_Record User(double fy, double fu, int grade = 0) {
    Steel_Material_Record r;
    Init_Steel_Material_Record(&r);
    r.grade = grade;
    r.user_defined = 1;
    r.fy1 = fy;
    r.fu1 = fu;
    r.fy2 = fy - 20;
    r.fu2 = fu - 20;
    r.fy3 = fy - 40;
    r.fu3 = fu - 40;
    return r;
  }
  // As members, both environment settings are made before SetUp runs and undone after TearDown, so
  // they cover the resets there too.
  Scoped_Env data{"DATA", Data_Dir.c_str()};
  Scoped_Env dram{"DRAM", nullptr};
  int saved_refresh = 0;
  int saved_edition = 0;
};

using StbMatGrades = StbMat;

TEST_F(StbMatGrades, StrengthBandsOfS235S355S460) {
  // The band limits 40 and 80 mm have a small tolerance: 40.0005 still counts as 40, while 40.001
  // falls in the next band. The rows test both sides of the limits. A row with 0, 0 means that the
  // grade has no value at that thickness.
  struct Case {
    int edition, grade;
    double t, fy, fu;
  };
  const Case cases[] = {
      {0, 0, 10, 235, 360},
      {0, 0, 40.0005, 235, 360},
      {0, 0, 40.001, 215, 360},
      {0, 0, 100, 215, 360},
      {0, 2, 40, 355, 490},
      {0, 2, 60, 335, 470},
      {0, 2, 80.0005, 335, 470},
      {0, 2, 80.001, 315, 470},
      {0, 1, 80.0005, 255, 410},
      {0, 1, 80.001, 235, 410},
      {0, 3, 80.001, 380, 550},
      {1, 1, 90, 235, 370},
      {1, 2, 90, 315, 470},
      {1, 3, 90, 380, 550},
      {1, 1, 80.0005, 245, 370},
      // Grades without a band of their own above 80 mm keep their thick value.
      {0, 4, 90, 255, 370},
      {0, 13, 90, 335, 490},
      {1, 7, 90, 410, 510},
      {0, 31, 90, 450, 580},
      {1, 2, 60, 325, 470},
      {0, 7, 16, 460, 540},
      {0, 7, 50, 430, 540},
      {1, 7, 50, 410, 510},
      {0, 1, 10, 275, 430},
      {0, 1, 50, 255, 410},
      {1, 1, 10, 275, 390},
      {1, 1, 50, 245, 370},
      {0, 31, 10, 500, 580},
      {0, 31, 50, 450, 580},
      {1, 26, 10, 210, 520},
      {1, 26, 50, 0, 0},
  };
  for (const Case &c : cases) {
    // Names the row in a failure message, as all rows share the same two checks.
    SCOPED_TRACE(testing::Message()
                 << "edition " << c.edition << " grade " << c.grade << " t " << c.t);
    EC3_NAD_Version = c.edition;
    // The user value -1 is in no table, so it would show at once if the lookup took the user
    // branch.
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_fy(0, c.grade, -1, c.t), c.fy);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_fu(0, c.grade, -1, c.t), c.fu);
  }
  // User flag or an index outside the list gives the user value.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_fy(1, 0, 123, 10), 123);
  // Index 48 is just past the end of the list, -1 just before its start.
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_fu(0, 48, 77, 10), 77);
  EXPECT_DOUBLE_EQ(Get_Steel_Grade_fy(0, -1, 77, 10), 77);
}

TEST_F(StbMatGrades, NamesPredicatesAndCatalogueIds) {
  EXPECT_STREQ(Get_Steel_Grade_Name(0, 14), "S460 Q/QL/QL1");
  EXPECT_STREQ(Get_Steel_Grade_Name(0, 0), "S235");
  EXPECT_STREQ(Get_Steel_Grade_Name(1, 0), "");
  EXPECT_STREQ(Get_Steel_Grade_Name(0, 48), "");
  // Ten rotating buffers: the first text survives nine further calls.
  const char *first = Get_Steel_Grade_Name(0, 2);
  for (int i = 0; i < 9; ++i) Get_Steel_Grade_Name(0, 0);
  EXPECT_STREQ(first, "S355");
  // The eleventh call comes round to the buffer of the first one. A caller that needs a name for
  // longer has to copy it.
  Get_Steel_Grade_Name(0, 0);
  EXPECT_STREQ(first, "S235");

  // The predicates go by strength class across all delivery forms, not by a range of the list: 13
  // and 46 count as S355, while 3 does not.
  EXPECT_TRUE(Is_Grade_S355(46) && Is_Grade_S355(13) && !Is_Grade_S355(3));
  EXPECT_TRUE(Is_Grade_S235(44) && !Is_Grade_S235(26));
  EXPECT_TRUE(Is_Grade_S275(35) && Is_Grade_S420(47) && Is_Grade_S460(38));
  EXPECT_TRUE(Is_Grade_Weathering_Steel(12) && !Is_Grade_Weathering_Steel(15));

  EXPECT_EQ(Map_Steel_Grade_To_Catalogue_Id(14), 12);
  EXPECT_EQ(Map_Steel_Grade_To_Catalogue_Id(26), -1);
  // The same grade has a different catalogue id under the newer rules: 14 goes to 45 instead of
  // 12.
  EC3_NAD_Version = 1;
  EXPECT_EQ(Map_Steel_Grade_To_Catalogue_Id(14), 45);
  EXPECT_EQ(Map_Steel_Grade_To_Catalogue_Id(-3), -1);
  // Sets the table mode explicitly, so that the aluminium checks do not depend on what the steel
  // mappings before them left behind.
  Set_StGuete_Table_Mode(0);
  EXPECT_EQ(Map_Aluminium_Grade_To_Catalogue_Id(79), 79);
  // Grade 80 has no id of its own, whereas catalogue id 80 is read back as grade 70. The two
  // mappings are therefore not exact inverses.
  EXPECT_EQ(Map_Aluminium_Grade_To_Catalogue_Id(80), -1);
  EXPECT_EQ(Map_Aluminium_Grade_To_Catalogue_Id(97), -1);

  EXPECT_EQ(Is_High_Strength_fy(460), 1);
  // The limit of 460 has no tolerance, unlike the thickness limits, and it applies under the newer
  // rules only.
  EXPECT_EQ(Is_High_Strength_fy(459.999), 0);
  EC3_NAD_Version = 0;
  EXPECT_EQ(Is_High_Strength_fy(460), 0);
  EXPECT_DOUBLE_EQ(Calc_Design_Strength(355, 1.1), 355 / 1.1);
  // The shear strength is the design strength divided by √3.
  EXPECT_NEAR(Calc_Shear_Design_Strength(355, 1.0), 355 / std::sqrt(3.0), 1e-9);
}

using StbMatDesign = StbMat;

TEST_F(StbMatDesign, ResetGivesS235WithDefaults) {
  Steel_Material_Record r;
  // Fills the record with a non-zero pattern, so that a field the reset forgets does not pass as
  // zero.
  memset(&r, 0x5a, sizeof(r));
  Reset_Steel_Material_Record(&r);
  EXPECT_EQ(r.grade, 0);
  EXPECT_EQ(r.kind, 0);
  EXPECT_EQ(r.rule_grade, 0);
  EXPECT_DOUBLE_EQ(r.design_fy, 235);
  EXPECT_DOUBLE_EQ(r.design_fu, 360);
  EXPECT_DOUBLE_EQ(r.fy2, 215);
  EXPECT_DOUBLE_EQ(r.fy3, 215);
  EXPECT_DOUBLE_EQ(r.E, 210000);
  // G = E / (2·(1 + ν)) = 210000 / 2.6.
  EXPECT_NEAR(r.G, 80769.23076923077, 1e-6);
  EXPECT_DOUBLE_EQ(r.nu, 0.3);
  EXPECT_DOUBLE_EQ(r.alpha_T, 1.2);
  EXPECT_DOUBLE_EQ(r.beta_w, 0.8);
  // The name is 25 blanks, not an empty string; the file block relies on this fixed width.
  EXPECT_EQ(std::string(r.name), std::string(25, ' '));
  // A null record is accepted by both functions and reports no error.
  Reset_Steel_Material_Record(nullptr);
  EXPECT_EQ(Calc_Steel_Material_Design_Values(nullptr, 10, nullptr, 0, nullptr), 0);
}

// f_y and f_u of the structural grades over the thickness bands, 2005 rules:
// EN 1993-1-1 Table 3.1 up to 80 mm, EN 10025-2 for 80 < t <= 100 mm; beyond
// 100 mm the band-3 values with a note in the document.
TEST_F(StbMatDesign, StructuralGradesOverThicknessWithNoteAbove100) {
  struct Case {
    int grade;
    double t, fy, fu;
  };
  const Case cases[] = {
      {0, 30, 235, 360}, {0, 60, 215, 360}, {0, 90, 215, 360}, {0, 120, 215, 360},
      {1, 30, 275, 430}, {1, 60, 255, 410}, {1, 90, 235, 410}, {1, 120, 235, 410},
      {2, 30, 355, 490}, {2, 60, 335, 470}, {2, 90, 315, 470}, {2, 120, 315, 470},
      {3, 30, 440, 550}, {3, 60, 410, 550}, {3, 90, 380, 550}, {3, 120, 380, 550},
  };
  const std::string note = "Festigkeitswerte nicht nach EN 1993-1-1 Tab. 3.1 / EN 10025  ";
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "grade " << c.grade << " t " << c.t);
    Steel_Material_Record r;
    Init_Steel_Material_Record(&r);
    r.grade = c.grade;
    // A fresh document per row, so that a note from one thickness cannot satisfy or spoil the
    // check of the next.
    FILE *doc = tmpfile();
    // The note is information and not a refusal: the result stays 0 above 100 mm as well.
    EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, c.t, doc, 0, "Blech 1: "), 0);
    std::string text = Stream_Bytes(doc);
    fclose(doc);
    EXPECT_DOUBLE_EQ(r.design_fy, c.fy);
    EXPECT_DOUBLE_EQ(r.design_fu, c.fu);
    EXPECT_EQ(r.rule_grade, c.grade);
    if (c.t > 100) {
      // The searched text has 120.0 written into it, which fits because 120 is the only thickness
      // above 100 in the table. Another such row would need its own text.
      EXPECT_NE(text.find("Blech 1: Blechdicke t = 120.0 mm > 100 mm: " + note +
                          Verdict_Violet_Mark() + "\n"),
                std::string::npos)
          << text;
    } else {
      EXPECT_EQ(text.find("Blechdicke"), std::string::npos) << text;
    }
  }
}

TEST_F(StbMatDesign, NoteAbove100OnlyForTableValues) {
  // The thickness is printed with one decimal, so the 100.001 used below appears as 100.0 in the
  // message.
  const std::string box = "Blechdicke t = 100.0 mm > 100 mm: Festigkeitswerte nicht nach EN "
                          "1993-1-1 Tab. 3.1 / EN 10025";
  // The limit: 100.0005 mm is still inside the tables, 100.001 mm beyond.
  Steel_Material_Record r;
  Init_Steel_Material_Record(&r);
  r.grade = 2;
  // Without a document and with the box switched on, the message log is the only place where the
  // note can appear.
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 100.0005, nullptr, 1, nullptr), 0);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 100.001, nullptr, 1, nullptr), 0);
  EXPECT_EQ(ZekGetMessageLog(), box);
  EXPECT_DOUBLE_EQ(r.design_fy, 315);

  // Catalogue grades come from tables as well.
  ZekClearMessageLog();
  Init_Steel_Material_Record(&r);
  r.kind = STEEL_KIND_CATALOGUE;
  r.grade = 2;
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 100.001, nullptr, 1, "Platte: "), 0);
  // The caller's prefix goes in front of the box text as well as the document line.
  EXPECT_EQ(ZekGetMessageLog(), "Platte: " + box);
  // The catalogue's S355 has two bands; beyond 80 mm band 3 caps it.
  EXPECT_DOUBLE_EQ(r.design_fy, 315);
  EXPECT_DOUBLE_EQ(r.design_fu, 470);
  EXPECT_DOUBLE_EQ(r.fy3, 315);
  // Calculating again for another thickness changes the design values only; the stored bands
  // remain, so a record can be used for several plates.
  Calc_Steel_Material_Design_Values(&r, 60, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(r.design_fy, 335);
  EXPECT_DOUBLE_EQ(r.fy3, 315);

  // User values and aluminium: no note.
  ZekClearMessageLog();
  r = User(300, 400);
  // Document and box are both switched on here, so a note by either route would be noticed.
  FILE *doc = tmpfile();
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 150, doc, 1, nullptr), 0);
  // 150 mm takes band 3 of the user values, 300 - 40.
  EXPECT_DOUBLE_EQ(r.design_fy, 260);
  Init_Steel_Material_Record(&r);
  r.kind = STEEL_KIND_ALUMINIUM;
  r.grade = 10;
  Calc_Steel_Material_Design_Values(&r, 150, doc, 1, nullptr);
  std::string text = Stream_Bytes(doc);
  fclose(doc);
  EXPECT_EQ(text.find("Blechdicke"), std::string::npos) << text;
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(StbMatDesign, TableGradesAndInvalidIndices) {
  int rc = -1;
  Steel_Material_Record r = Grade(2, 100, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_DOUBLE_EQ(r.design_fy, 315);
  EXPECT_DOUBLE_EQ(r.design_fu, 470);
  // The bands stored: t <= 40, 40 < t <= 80, t > 80 mm.
  EXPECT_DOUBLE_EQ(r.fy2, 335);
  EXPECT_DOUBLE_EQ(r.fy3, 315);
  EXPECT_DOUBLE_EQ(r.fu3, 470);
  // The same tolerance at the 80 mm limit holds for the record as for the plain lookup.
  EXPECT_DOUBLE_EQ(Grade(2, 80.0005).design_fy, 335);
  EXPECT_DOUBLE_EQ(Grade(2, 80.001).design_fy, 315);
  EXPECT_DOUBLE_EQ(r.beta_w, 0.9);
  EXPECT_EQ(r.rule_grade, 2);

  // Under the 2005 rules grade 31 falls back to S235.
  r = Grade(31, 10, &rc);
  // Result 1 reports the replacement, and the record itself now holds grade 0. A caller that
  // ignores the result goes on calculating with S235.
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(r.grade, 0);
  EXPECT_DOUBLE_EQ(r.design_fy, 235);
  r = Grade(-4, 10, &rc);
  EXPECT_EQ(rc, 1);
  EXPECT_EQ(r.grade, 0);

  // The newer rules accept grade 31, so the same call now keeps it and fills its bands.
  EC3_NAD_Version = 1;
  r = Grade(31, 10, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(r.grade, 31);
  EXPECT_DOUBLE_EQ(r.fy1, 500);
  EXPECT_DOUBLE_EQ(r.fy2, 450);
  EXPECT_DOUBLE_EQ(r.fu1, 580);
  EXPECT_DOUBLE_EQ(r.fu3, 580);
  EXPECT_DOUBLE_EQ(r.beta_w, 0.9);

  // S275 under the newer rules above 80 mm: f_u of the thick band (370), f_y of
  // EN 10025-2 (235).
  r = Grade(1, 90, &rc);
  EXPECT_EQ(rc, 0);
  EXPECT_DOUBLE_EQ(r.design_fy, 235);
  EXPECT_DOUBLE_EQ(r.design_fu, 370);
  EXPECT_DOUBLE_EQ(r.fy3, 235);
  EXPECT_DOUBLE_EQ(r.fu3, 370);

  // This grade has no value above 40 mm, so the design strength is 0 at 50 mm, although band 1 and
  // E are filled.
  r = Grade(26, 50);
  EXPECT_DOUBLE_EQ(r.design_fy, 0);
  EXPECT_DOUBLE_EQ(r.fy1, 210);
  EXPECT_DOUBLE_EQ(r.E, 210000);

  r = Grade(3, 10); // S450 under the newer rules
  EXPECT_DOUBLE_EQ(r.beta_w, 1.05);
}

TEST_F(StbMatDesign, GermanAnnexSwitchSetsBetaOfS420AndS460) {
  ASSERT_EQ(Set_Active_NAD("Deutschland"), 0);
  NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  ASSERT_NE(nad, nullptr);
  // The switch is written straight into the active annex record; the calculation reads it each
  // time, so nothing has to be reloaded in between.
  nad->variant = 0;
  EXPECT_DOUBLE_EQ(Grade(7, 10).beta_w, 1.0);
  nad->variant = 1;
  EXPECT_DOUBLE_EQ(Grade(7, 10).beta_w, 0.85);
  EXPECT_DOUBLE_EQ(Grade(6, 10).beta_w, 0.88);
  // S355 keeps its 0.9 with the switch on; only the two higher classes change.
  EXPECT_DOUBLE_EQ(Grade(2, 10).beta_w, 0.9);
}

TEST_F(StbMatDesign, UserValuesBandsAndNearestGrade) {
  // Bands 300/400, 280/380, 260/360.
  Steel_Material_Record r = User(300, 400);
  // User values have no grade of their own, so the calculation looks for the table grade with the
  // nearest f_y at this thickness and stores it as the rule grade.
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 100, nullptr, 0, nullptr), 0);
  EXPECT_DOUBLE_EQ(r.design_fy, 260);
  EXPECT_DOUBLE_EQ(r.design_fu, 360);
  // Nearest grade at 100 mm: S275 N/NL keeps 255 (|255 - 260| = 5), S275 has 235.
  EXPECT_EQ(r.rule_grade, 4);
  // The rule grade is searched again for each thickness: the same record moves from grade 4 to
  // grade 1 because both the user value and the table values change with the band.
  Calc_Steel_Material_Design_Values(&r, 80.0005, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(r.design_fy, 280);
  EXPECT_DOUBLE_EQ(r.design_fu, 380);
  EXPECT_EQ(r.rule_grade, 1); // S275 with 255 at 80 mm, the first of the equally near
  Calc_Steel_Material_Design_Values(&r, 80.001, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(r.design_fy, 260);
  r = User(300, 400);
  // At 10 mm the value 300 is 25 away from S275 and 55 away from S355.
  Calc_Steel_Material_Design_Values(&r, 10, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(r.design_fy, 300);
  EXPECT_EQ(r.rule_grade, 1); // S275, the first of the equally near grades
  EXPECT_NEAR(r.G, 80769.23076923077, 1e-6);

  // A grade in no group keeps the design values and the rule grade it holds.
  r = User(300, 400, 40);
  // Values that no calculation would give, so it is clear afterwards that they were kept. Grade 40
  // lies outside the groups, which end at 34 in the normal list.
  r.design_fy = 111;
  r.design_fu = 222;
  r.rule_grade = 17;
  Calc_Steel_Material_Design_Values(&r, 10, nullptr, 0, nullptr);
  EXPECT_DOUBLE_EQ(r.design_fy, 111);
  EXPECT_EQ(r.rule_grade, 17);
}

TEST_F(StbMatDesign, UserValueRefusalsWithLinesAndBoxes) {
  // A tensile strength that falls short of the yield strength by a rounding error is raised to it,
  // 354.9995 to 355, without a message.
  Steel_Material_Record r = User(355, 354.9995);
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 10, nullptr, 1, "Blech: "), 0);
  EXPECT_DOUBLE_EQ(r.design_fu, 355);
  EXPECT_STREQ(ZekGetMessageLog(), "");

  r = User(355, 354);
  FILE *doc = tmpfile();
  // A shortfall of 1 N/mm² is beyond that tolerance and is refused.
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 10, doc, 1, "Blech: "), 1);
  std::string text = Stream_Bytes(doc);
  fclose(doc);
  // The document line carries markup for the subscripts; the box shows the same sentence as plain
  // text.
  EXPECT_NE(text.find("Blech: Zugfestigkeit f\xCE\\u\xCEr = 354.0 N/mm\xFD < Streckgrenze "
                      "f\xCE\\y\xCEr = 355.0 N/mm\xFD  "),
            std::string::npos)
      << text;
  EXPECT_DOUBLE_EQ(r.design_fu, 354); // values stay as entered
  EXPECT_STREQ(ZekGetMessageLog(),
               "Blech: Zugfestigkeit fu = 354.0 N/mm\xFD < Streckgrenze fy = 355.0 N/mm\xFD");

  ZekClearMessageLog();
  // Two failures at once: f_y below 1 and E of 0. They are collected in one box with a separator
  // line, so the user sees both together.
  r = User(0.5, 300);
  r.E = 0;
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 10, nullptr, 1, nullptr), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "Streckgrenze fy = 0.5 N/mm\xFD < 1 N/mm\xFD\n--\n"
                                   "E-Modul E = 0.0 N/mm\xFD < 1.0 N/mm\xFD");

  // Aluminium user values: proof strength check, f_u raised, rule grade 0.
  ZekClearMessageLog();
  // For aluminium a shortfall of 0.5 is still raised. The grade 5 entered here must not turn up as
  // the rule grade, since rule grades refer to the steel list.
  r = User(200, 199.5, 5);
  r.kind = STEEL_KIND_ALUMINIUM;
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 10, nullptr, 1, nullptr), 0);
  EXPECT_DOUBLE_EQ(r.design_fu, 200);
  EXPECT_EQ(r.rule_grade, 0);
  // Changing band 1 is enough, because 10 mm reads that band.
  r.fu1 = 150;
  EXPECT_EQ(Calc_Steel_Material_Design_Values(&r, 10, nullptr, 1, nullptr), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "Zugfestigkeit fu = 150.0 N/mm\xFD < fo = 200 N/mm\xFD");
}

using StbMatRecord = StbMat;

TEST_F(StbMatRecord, CopyForThicknessAndCompare) {
  // The record has not been calculated, so the design values seen in the copy come from its bands
  // alone.
  Steel_Material_Record a = User(300, 400);
  a.kind = 1;
  a.rule_grade = 5;
  Steel_Material_Record b;
  // The copy picks the design values by thickness but does not search for a rule grade; it takes
  // over the 5.
  Copy_Steel_Material_For_Thickness(&a, &b, 100);
  EXPECT_DOUBLE_EQ(b.design_fy, 260); // band 3: no clamp
  EXPECT_EQ(b.kind, 1);
  EXPECT_EQ(b.rule_grade, 5);
  Copy_Steel_Material_For_Thickness(&a, &b, 40.0005);
  EXPECT_DOUBLE_EQ(b.design_fy, 300);
  Copy_Steel_Material_For_Thickness(&a, &b, 40.001);
  EXPECT_DOUBLE_EQ(b.design_fu, 380);

  Copy_Steel_Material_Record(&a, &b);
  EXPECT_EQ(Compare_Steel_Material_Record(&a, &b), 1);
  // Values count as equal within about 0.01: 0.009 passes, and the further 0.002 makes it 0.011
  // and a difference.
  b.fy3 += 0.009;
  EXPECT_EQ(Compare_Steel_Material_Record(&a, &b), 1);
  b.fy3 += 0.002;
  EXPECT_EQ(Compare_Steel_Material_Record(&a, &b), 0);
  // Band values only count for user values.
  a.user_defined = b.user_defined = 0;
  // The bands still differ by 0.011, which no longer matters once the user flag is off. General
  // values such as α_T count in either case.
  EXPECT_EQ(Compare_Steel_Material_Record(&a, &b), 1);
  b.alpha_T = 1.3;
  EXPECT_EQ(Compare_Steel_Material_Record(&a, &b), 0);
  EXPECT_EQ(Compare_Steel_Material_Record(&a, nullptr), 0);

  // Copying from null gives the default record, so b loses what it held before.
  Copy_Steel_Material_Record(nullptr, &b);
  EXPECT_DOUBLE_EQ(b.beta_w, 0.8);
  EXPECT_EQ(b.user_defined, 0);
}

// Reads a block from text; returns the result of the reader.
int Read_From(const std::string &text, Steel_Material_Record *r) {
  FILE *f = tmpfile();
  fputs(text.c_str(), f);
  // The stream was just written to and stands at its end; C requires a repositioning before
  // reading from it.
  rewind(f);
  int rc = Read_Steel_Material_Record(f, r);
  fclose(f);
  return rc;
}

TEST_F(StbMatRecord, BlockRoundTrip) {
  Steel_Material_Record a = User(301.5, 402.25, 2);
  snprintf(a.name, sizeof(a.name), "%s", "Mein Stahl");
  // The size 26 includes the terminator and gives 25 visible characters.
  Pad_With_Blanks(a.name, 26);
  a.buckling_class_b = 1;
  a.E = 205000;
  a.beta_w = 0.95;
  FILE *f = tmpfile();
  ASSERT_EQ(Write_Steel_Material_Record(f, &a), 0);
  std::string bytes = Stream_Bytes(f);
  // The block is the version, then grade, user flag, design f_y and f_u, β_w, E, ν, G, α_T and the
  // three bands, then the name and the buckling mark. The design values are 0 because nothing was
  // calculated. G is written as stored and does not follow the changed E.
  EXPECT_EQ(bytes, " 3\n 2 1 0.000000 0.000000 0.950000 205000.000000 0.300000 "
                   "80769.230769 1.200000 301.500000 402.250000 281.500000 382.250000 "
                   "261.500000 362.250000\n Mein~Stahl~~~~~~~~~~~~~~~\n 1\n");
  fclose(f);
  Steel_Material_Record b;
  Init_Steel_Material_Record(&b);
  // The block holds no kind, so the reader has to set it to 0; the 2 shows that it really does.
  b.kind = 2;
  ASSERT_EQ(Read_From(bytes, &b), 0);
  EXPECT_EQ(b.kind, 0);
  EXPECT_STREQ(b.name, a.name);
  EXPECT_EQ(b.grade, 2);
  EXPECT_EQ(b.user_defined, 1);
  EXPECT_EQ(b.buckling_class_b, 1);
  EXPECT_DOUBLE_EQ(b.fu3, 362.25);
  EXPECT_DOUBLE_EQ(b.E, 205000);
  EXPECT_DOUBLE_EQ(b.beta_w, 0.95);
  EXPECT_EQ(Write_Steel_Material_Record(nullptr, &a), 1);
  EXPECT_EQ(Read_Steel_Material_Record(nullptr, &b), 1);
}

// A name shorter than its field (a concrete class) is written at the width
// the reader pads it to, so that the block read back writes the same bytes.
TEST_F(StbMatRecord, ShortNameBlockReadsBackToItsBytes) {
  // The empty name is the hard case: unless it is padded, the reader would take the next item for
  // the name.
  for (const char *short_name : {" C20/25", ""}) {
    Steel_Material_Record a;
    Init_Steel_Material_Record(&a);
    snprintf(a.name, sizeof(a.name), "%s", short_name);
    FILE *f = tmpfile();
    ASSERT_EQ(Write_Steel_Material_Record(f, &a), 0);
    const std::string bytes = Stream_Bytes(f);
    fclose(f);
    std::string field = std::string(short_name) + std::string(25 - strlen(short_name), ' ');
    // Blanks are written as tildes, so that the name stays one word for the reader. This includes
    // the leading blank of the class name.
    for (char &c : field)
      if (c == ' ') c = '~';
    EXPECT_TRUE(bytes.find("\n " + field + "\n") != std::string::npos) << bytes;
    Steel_Material_Record b;
    Init_Steel_Material_Record(&b);
    ASSERT_EQ(Read_From(bytes, &b), 0);
    f = tmpfile();
    // The second writing must give the same bytes; otherwise a file would change each time it is
    // loaded and saved.
    ASSERT_EQ(Write_Steel_Material_Record(f, &b), 0);
    EXPECT_EQ(Stream_Bytes(f), bytes);
    fclose(f);
  }
}

TEST_F(StbMatRecord, OlderBlockVersions) {
  // Grade, user flag, f_y, f_u, β_w, E, ν, G and α_T, in this order: the part that all versions
  // share.
  const std::string head = " 2 1 310 420 0.85 200000 0.3 76923 1.2";
  const std::string bands = " 1 2 3 4 5 6\n";
  Steel_Material_Record r;

  Init_Steel_Material_Record(&r);
  snprintf(r.name, sizeof(r.name), "%s", "alt");
  // Version 0 has no bands, so the one pair of strengths fills all three. The numbers after it
  // belong to whatever follows the block and must not be taken for bands.
  ASSERT_EQ(Read_From(" 0\n" + head + "\n 7 8 9\n", &r), 0);
  EXPECT_DOUBLE_EQ(r.fy1, 310);
  EXPECT_DOUBLE_EQ(r.fy3, 310);
  EXPECT_DOUBLE_EQ(r.fu2, 420);
  EXPECT_STREQ(r.name, "alt"); // name kept

  Init_Steel_Material_Record(&r);
  // Version 1 adds the bands. The word after them is not used as a name: the record gets blanks.
  ASSERT_EQ(Read_From(" 1\n" + head + bands + " Name\n", &r), 0);
  EXPECT_DOUBLE_EQ(r.fy1, 1);
  EXPECT_DOUBLE_EQ(r.fu3, 6);
  EXPECT_EQ(std::string(r.name), std::string(25, ' '));

  // Version 2 brings the name, but not yet the buckling mark, so the 1 after it is left unread and
  // the field is 0.
  ASSERT_EQ(Read_From(" 2\n" + head + bands + " Neu~Name\n 1\n", &r), 0);
  EXPECT_STREQ(r.name, "Neu Name                 ");
  EXPECT_EQ(r.buckling_class_b, 0);

  // A name longer than the field is cut; the following item still reads.
  ASSERT_EQ(Read_From(" 3\n" + head + bands + " " + std::string(300, 'X') + "\n 1\n", &r), 0);
  EXPECT_EQ(std::string(r.name), std::string(25, 'X'));
  // The reader has to use up all 300 characters, not just the 25 it keeps; otherwise the rest of
  // the name would be read as this mark.
  EXPECT_EQ(r.buckling_class_b, 1);

  // Missing items.
  EXPECT_EQ(Read_From(" 3\n 2 1 310", &r), 1);
  // Version 3 requires the buckling mark; a block that ends after the name is refused.
  EXPECT_EQ(Read_From(" 3\n" + head + bands + " Name\n", &r), 1);
}

TEST_F(StbMatRecord, NewerBlockVersionRefused) {
  Steel_Material_Record r;
  Init_Steel_Material_Record(&r);
  // The numbers would fit the known layout, but the version alone decides, since a later layout
  // may mean something else.
  EXPECT_EQ(Read_From(" 4\n 2 1 310 420 0.85 200000 0.3 76923 1.2 1 2 3 4 5 6\n", &r), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die "
                                   "Programmversion\nBitte aktualisieren Sie das Programm.");
  // The record still has its initial grade, not the 2 from the block, so the refusal comes before
  // any value is taken over.
  EXPECT_EQ(r.grade, 0);
}

TEST_F(StbMatRecord, PrintedFullFormShowsThreeBands) {
  // Calculated for 10 mm, yet the printed form has to show all three bands and not just the one in
  // use.
  Steel_Material_Record r = Grade(2, 10);
  FILE *doc = tmpfile();
  Print_Steel_Material_Record(&r, doc, 0x2, 1, "r");
  std::string text = Stream_Bytes(doc);
  fclose(doc);
  EXPECT_NE(text.find("Stahlg\x81te S355, Rechenparameter:"), std::string::npos) << text;
  // The literals are split after \xF3 because a hexadecimal escape takes in all hex digits that
  // follow; written together, the 40 of 40mm would become part of the character.
  EXPECT_NE(text.find("char. Streckgrenze f\xCE\\yr,t\xF3"
                      "40mm\xCEr = 355.0 N/mm\xFD, f\xCE\\yr,t\xF3"
                      "80mm\xCEr = 335.0 N/mm\xFD, f\xCE\\yr,t>80mm\xCEr = 315.0 N/mm\xFD"),
            std::string::npos)
      << text;
  // Bands 2 and 3 have the same tensile strength of 470, but are still printed separately.
  EXPECT_NE(text.find("char. Zugfestigkeit f\xCE\\ur,t\xF3"
                      "40mm\xCEr = 490.0 N/mm\xFD, f\xCE\\ur,t\xF3"
                      "80mm\xCEr = 470.0 N/mm\xFD, f\xCE\\ur,t>80mm\xCEr = 470.0 N/mm\xFD"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Korrelationsbeiwert f\x81r Kehln\x84hte \xBB\xCE\\wr\xCEr = 0.90"),
            std::string::npos);
}

// ---- High-strength list mode, catalogue maps and the pick list -------------

TEST_F(StbMat, GradeListModeMovesTheGroups) {
  // Without an EC3 annex version the switch is ignored.
  EXPECT_EQ(Set_Steel_Grade_List_Mode(1), 35);
  EXPECT_EQ(Steel_Grade_List_Mode, 0);
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL].count, 26);

  EC3_NAD_Version = 1;
  EXPECT_EQ(Set_Steel_Grade_List_Mode(1), 26);
  EXPECT_EQ(Steel_Grade_List_Mode, 1);
  // In this mode the first twelve grades are split in two, 0 to 3 structural and 4 to 11 quenched,
  // and the flat group is empty.
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL].first, 0);
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL].count, 4);
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_QUENCHED].first, 4);
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_QUENCHED].count, 8);
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_FLAT].count, 0);
  EXPECT_EQ(Steel_Grade_Groups[STEEL_GROUP_STAINLESS].first, 26);
  EXPECT_EQ(Get_Steel_Grade_Group(11), STEEL_GROUP_QUENCHED);
  // In this mode catalogue id 44 is grade 3 (52 the last, 11).
  EXPECT_EQ(Map_Catalogue_Id_To_Steel_Grade(44), 3);
  EXPECT_EQ(Map_Catalogue_Id_To_Steel_Grade(52), 11);
  EXPECT_EQ(Map_Catalogue_Id_To_Steel_Grade(7), 2);
  EXPECT_EQ(Map_Catalogue_Id_To_Steel_Grade(8), -1);
  EXPECT_EQ(Map_Catalogue_Id_To_Steel_Grade(4), -1);

  // Back to the normal list: the groups of the fresh program.
  EXPECT_EQ(Set_Steel_Grade_List_Mode(0), 35);
  const Steel_Grade_Group normal[STEEL_GROUP_COUNT] = {{0, 26}, {31, 4}, {35, 0}, {26, 0}};
  for (int g = 0; g < STEEL_GROUP_COUNT; ++g) {
    EXPECT_EQ(Steel_Grade_Groups[g].first, normal[g].first) << g;
    EXPECT_EQ(Steel_Grade_Groups[g].count, normal[g].count) << g;
  }
  Set_StGuete_Table_Mode(0);
}

TEST_F(StbMat, CatalogueIdsMappedToTheLists) {
  // The ids are not continuous and the grades do not follow their order, so the pairs are listed
  // one by one. Ids without a grade, in the gaps and beyond the ends, give -1.
  struct {
    int32_t id, grade;
  } cases[] = {{5, 0},   {6, 1},   {7, 2},  {8, 4},   {9, 8},   {10, 5},  {11, 9},  {12, 7},
               {13, 11}, {32, 3},  {33, 6}, {34, 10}, {44, 6},  {45, 7},  {46, 31}, {47, 32},
               {49, 33}, {51, 34}, {4, -1}, {14, -1}, {48, -1}, {50, -1}, {52, -1}, {-1, -1}};
  for (const auto &c : cases) EXPECT_EQ(Map_Catalogue_Id_To_Steel_Grade(c.id), c.grade) << c.id;
  Set_StGuete_Table_Mode(0);

  EXPECT_EQ(Map_Catalogue_Id_To_Aluminium_Grade(0), 0);
  EXPECT_EQ(Map_Catalogue_Id_To_Aluminium_Grade(79), 79);
  // The one id here that does not map to its own number.
  EXPECT_EQ(Map_Catalogue_Id_To_Aluminium_Grade(80), 70);
  EXPECT_EQ(Map_Catalogue_Id_To_Aluminium_Grade(96), 96);
  EXPECT_EQ(Map_Catalogue_Id_To_Aluminium_Grade(97), -1);
  EXPECT_EQ(Map_Catalogue_Id_To_Aluminium_Grade(-1), -1);

  // Goes through the whole list, so a grade wrongly counted as S500 or S550 is noticed as well as
  // a missing one.
  for (int32_t g = 0; g < STEEL_GRADE_COUNT; ++g) {
    EXPECT_EQ(Is_Grade_S500(g), g == 31 || g == 39) << g;
    EXPECT_EQ(Is_Grade_S550(g), g == 32 || g == 40) << g;
  }
}

TEST_F(StbMat, PickListIsBuiltOnce) {
  Init_Steel_Grade_Pick_List();
  // The rows with dashes separate the delivery forms. They take up an index each, so a row number
  // is not a grade number.
  const char *expected[STEEL_PICK_LIST_ROWS] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "---",
                                                "S275 N/NL",   "S355 N/NL",   "S460 N/NL",   "---",
                                                "S275 M/ML",   "S355 M/ML",   "S460 M/ML"};
  for (int i = 0; i < STEEL_PICK_LIST_ROWS; ++i)
    EXPECT_STREQ(Steel_Grade_Pick_List[i], expected[i]) << i;
  // A second call leaves the list as it is.
  strcpy(Steel_Grade_Pick_List[0], "changed");
  // The changed first row is the marker: building the list again would overwrite it.
  Init_Steel_Grade_Pick_List();
  EXPECT_STREQ(Steel_Grade_Pick_List[0], "changed");
  // The list is global and is not rebuilt by later calls, so the marker has to be removed by hand.
  strcpy(Steel_Grade_Pick_List[0], "S235 (St37)");
}

} // namespace
