// Input check of a bolted connection: corrections of the record, errors and
// notes with their message boxes, edge and hole distances, and the
// engagement length of a bolt screwed into a tapped hole.
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolt.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Closing line that follows an input error. Tests search for it with Red() because it ends with
// the red mark like the error lines above it, and its absence shows that a record passed.
const char *const Input_Error =
    "\xCEH"
    "Fehler in den Eingabedaten. Die Tragf\x84higkeit kann nicht ermittelt werden";

// Builds a whole expected line: text, exactly one blank, mark, line end. A search for it therefore
// also proves that nothing stands between text and mark. Distance lines put two blanks before the
// mark, so tests compose those by hand.
std::string Red(const std::string &text) {
  return text + " " + Verdict_Red_Mark() + "\n";
}
std::string Violet(const std::string &text) {
  // Same layout for notes. A violet line does not make the check return 1 and opens no message
  // box, so tests that use it expect result 0.
  return text + " " + Verdict_Violet_Mark() + "\n";
}

// The text lines of a document of one paragraph block: the block's records
// in front and the blank that leads every line removed.
std::string Text_Lines(const std::string &bytes) {
  // If either marker is missing the bytes come back unchanged, so a failing comparison shows the
  // raw document instead of an empty string. A missing head is passed on as npos, which also skips
  // the second search.
  const size_t head = bytes.find("#SHOWPARA\n");
  const size_t end = head == std::string::npos ? head : bytes.find("\n-1\n", head);
  if (end == std::string::npos) return bytes;
  std::string text;
  // Starts 4 characters past the match, the length of "\n-1\n". Each turn takes one line up to and
  // including its line end; a last line without one runs to the end of the bytes.
  for (size_t at = end + 4; at < bytes.size();) {
    size_t next = bytes.find('\n', at);
    next = next == std::string::npos ? bytes.size() : next + 1;
    // Removes one leading blank at most, so a line that is indented further keeps the rest and a
    // line without a blank stays whole. The length shrinks with the shifted start: " ab\n" at 0
    // has next = 4 and gives 3 characters from 1.
    text += bytes.substr(bytes[at] == ' ' ? at + 1 : at, next - (bytes[at] == ' ' ? at + 1 : at));
    at = next;
  }
  return text;
}

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa". The parts searched for here cannot overlap themselves, which makes the result the number
// of lines or marks.
size_t Count(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Works on the record, document and safety factors that the connection fixture prepares: an M16
// 10.9 bolt between two 10 mm plates with all distances zero. A test that expects result 0 must
// therefore enter distances first, unless it switches the distance check off or uses a pin or an
// anchor.
class InputCheckTest : public ConnectionTest {
protected:
  // End and edge distances that every minimum and maximum of the fixture
  // bolt (d0 = 18 mm between 10 mm plates) admits; no spacings.
  void Admissible_Distances() {
    // 30 mm lies between the minimum 1.2·18 = 21.6 mm and the maximum 4·10 + 40 = 80 mm, and also
    // above the 27 mm that slotted holes ask for. A spacing of 0 means that there is no second
    // bolt in that direction and is not tested.
    record.e1_1 = record.e1_2 = 30.0;
    record.e2_1 = record.e2_2 = 30.0;
    record.p1 = record.p2 = 0.0;
  }
  // A preloadable bolt of the large key-width series, slip-resistant when asked.
  void Preloadable_Bolt(int friction_grip) {
    // Changes only key width and friction grip, so size, class and hole type must be set before
    // the call. The values derived from them are recalculated last; fields changed afterwards need
    // another calculation.
    record.fastener.Large_Key_Width = 1;
    record.fastener.Friction_Grip = friction_grip;
    Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
  }
  // The last argument switches the message boxes on. With 0 the errors still reach the document
  // and the result, but the message log stays empty.
  int Check() { return Check_Bolted_Connection_Input(&record, document, 1); }
  // A fresh fixture within a test (document, record, rule edition).
  void Fresh() {
    // Both calls are virtual, so in a derived fixture such as the anchor one this rebuilds that
    // fixture's record. The message log starts empty again as well, which the loops rely on when
    // they compare it exactly. Since the rule edition is reset too, tests of the newer rules must
    // set it again after each call.
    TearDown();
    SetUp();
  }
  // Several boxes appear in one string, in the order they were raised and separated by "\n--\n".
  // An empty string means that no box was opened.
  std::string Messages() { return ZekGetMessageLog(); }
};

// ---- Record ----------------------------------------------------------------

TEST(BoltedConnectionRecord, InitSetsEveryFieldOfAnUsedRecord) {
  Bolted_Connection_Record record;
  // Fills the record with a non-zero pattern first, so a field that the initialisation leaves out
  // shows up instead of passing as an accidental zero.
  memset(&record, 0x5A, sizeof record);
  Init_Bolted_Connection_Record(&record);
  EXPECT_EQ(BOLT_CATEGORY_A, record.shear_category);
  EXPECT_EQ(BOLT_CATEGORY_D, record.tension_category);
  EXPECT_EQ(1, record.shear_planes);
  // All six checks are on by default; the input check later switches off those that do not suit
  // the fastener, for example the net section for rivets.
  for (int32_t check : {record.check_punching, record.check_shear, record.check_bearing,
                        record.check_slip, record.check_net_section, record.check_tension})
    EXPECT_EQ(1, check);
  EXPECT_DOUBLE_EQ(1.0, record.alpha_M);
  EXPECT_EQ(nullptr, record.safety);
  EXPECT_EQ(0, record.options);
  EXPECT_EQ(0, record.bolts_per_row);
  EXPECT_EQ(0, record.slip_class);
  EXPECT_EQ(0, record.result_flags);
  EXPECT_DOUBLE_EQ(0.0, record.e1_1);
  EXPECT_DOUBLE_EQ(0.0, record.F_v_Rd);
  EXPECT_DOUBLE_EQ(0.0, record.U_max);
  EXPECT_EQ(BOLT_KIND_BOLT, record.fastener.Kind);
  EXPECT_DOUBLE_EQ(0.0, record.fastener.d);
  EXPECT_DOUBLE_EQ(0.0, record.plate_2.t);
  EXPECT_DOUBLE_EQ(210000.0, record.plate_1.material.E);
  // A null record must be tolerated by both functions. The check returns 0 for it: nothing to
  // check is not an input error.
  Init_Bolted_Connection_Record(nullptr);
  EXPECT_EQ(0, Check_Bolted_Connection_Input(nullptr, nullptr, 1));
}

// ---- End distance tolerance and the closing error line ---------------------

TEST_F(InputCheckTest, EndDistanceMinimumHasTolerance) {
  // d0 = 16 + 2 = 18 mm, e1,min = 1.2·18 = 21.6 mm.
  struct Case {
    // The two values enclose the tolerance: 21.5995 mm is 0.0005 short and passes, 21.598 mm is
    // 0.002 short and fails.
    double e1;
    int result;
  } cases[] = {{21.6 - 0.0005, 0}, {21.6 - 0.002, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.e1);
    Fresh();
    Admissible_Distances();
    record.e1_1 = record.e1_2 = c.e1;
    EXPECT_EQ(c.result, Check());
    const std::string out = Bytes();
    // Both end distances print as 21.6 mm, the same as the minimum, so the sign is the only part
    // of the comparison that tells the cases apart: "=" within the tolerance, a red "<" beyond it.
    const std::string sign =
        c.result ? std::string(Markup_Red_On()) + "\xCEH<\xCEr" + Markup_Color_Off() : "=";
    const std::string line = std::string("Randabstand: \xCE"
                                         "te\xCE\\1\xCEr = 21.6 mm ") +
                             sign + " 1.2" + Mult_Dot +
                             "d\xCE\\0\xCEr = 21.6 mm,  \xCE"
                             "te\xCE\\1\xCEr" +
                             " = 21.6 mm < 4" + Mult_Dot + "t\xCE\\1\xCEr + 40 mm = 80.0 mm";
    // The line holds the minimum and the maximum test together; 4·10 + 40 = 80 mm is the upper
    // bound for plate 1.
    EXPECT_NE(std::string::npos, out.find(line)) << Show_Bytes(out);
    // Equal end distances of equally thick plates give one line.
    EXPECT_EQ(1u, Count(out, "Randabstand: \xCE"
                             "te\xCE\\1"));
    if (c.result) {
      EXPECT_NE(std::string::npos, out.find(line + "  " + Verdict_Red_Mark() + "\n"));
      EXPECT_TRUE(Has(Red(Input_Error)));
      EXPECT_TRUE(Has(Red("\xCESMinimale Rand- und Lochabst\x84nde m\x81ssen immer eingehalten "
                          "werden")));
      // One box although both plates are too short: equal distances at equally thick plates are
      // tested once.
      EXPECT_EQ("Schraubenabstand e1 < 1.2 d0 = 21.6 mm", Messages());
    } else {
      EXPECT_NE(std::string::npos, out.find(line + "\n"));
      EXPECT_FALSE(Has("Fehler"));
      EXPECT_EQ("", Messages());
    }
  }
}

TEST_F(InputCheckTest, DistanceMinimaAndMaximaOfEachDistance) {
  // d0 = 18, t = 10: e 21.6..80, p1 39.6..140, p2 43.2..140; weathering steel
  // (S235 W) e up to 125, p up to 140 (14 t below 175).
  struct Case {
    // A distance below its minimum is an error with a box and result 1; one above its maximum only
    // adds the note and leaves the result at 0. The grade decides the maximum: e1 = 100 mm exceeds
    // 80 mm for S235, but stays below max(8·10, 125) = 125 mm for weathering steel.
    const char *name;
    int grade;
    double e1, e2, p1, p2;
    int result;
    const char *box;
    bool above;
  } cases[] = {
      {"all admissible", TEST_S235, 30, 30, 40, 44, 0, "", false},
      {"p1 short", TEST_S235, 30, 30, 39.5, 44, 1, "Schraubenabstand p1 < 2.2 d0 = 39.6 mm", false},
      {"p2 short", TEST_S235, 30, 30, 40, 43.1, 1, "Schraubenabstand p2 < 2.4 d0 = 43.2 mm", false},
      {"e2 short", TEST_S235, 30, 21.5, 40, 44, 1, "Schraubenabstand e2 < 1.2 d0 = 21.6 mm", false},
      {"e1 long", TEST_S235, 100, 30, 40, 44, 0, "", true},
      {"p1 long", TEST_S235, 30, 30, 141, 44, 0, "", true},
      {"e1 long, weathering", 12, 100, 30, 40, 44, 0, "", false},
      {"e1 too long, weathering", 12, 126, 30, 40, 44, 0, "", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Builds the connection with the grade of the case before the distances are entered, so that
    // the distances belong to the finished record.
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, c.grade, &safety);
    record.e1_1 = record.e1_2 = c.e1;
    record.e2_1 = record.e2_2 = c.e2;
    record.p1 = c.p1;
    record.p2 = c.p2;
    EXPECT_EQ(c.result, Check());
    EXPECT_EQ(c.box, Messages());
    // Compares in both directions: the note must appear when a maximum is exceeded and must be
    // missing otherwise, also in the cases that fail a minimum.
    EXPECT_EQ(c.above, Has("\xCESMaximale Rand- und Lochabst\x84nde sollten"))
        << Show_Bytes(Bytes());
    EXPECT_EQ(c.result == 1, Has(Input_Error));
  }
}

TEST_F(InputCheckTest, WeatheringMaximaAreShown) {
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, 12, &safety);
  // Both values are 1 mm above their bounds. The end distance is governed by the fixed 125 mm
  // because 8·10 = 80 is smaller, the spacing by 14·10 = 140 because 175 is larger, so each side
  // of the max and min expressions is seen once.
  record.e1_1 = record.e1_2 = 126;
  record.e2_1 = record.e2_2 = 30;
  record.p1 = 141;
  EXPECT_EQ(0, Check());
  // Begins with the comma because the maximum follows the minimum test on the same line. The
  // violet mark ends that line, and the result remains 0.
  const std::string e1 = std::string(",  \xCE"
                                     "te\xCE\\1\xCEr = 126.0 mm > max(8") +
                         Mult_Dot + "t\xCE\\1\xCEr, 125 mm) = 125.0 mm  " + Verdict_Violet_Mark() +
                         "\n";
  const std::string p1 = std::string(",  \xCEtp\xCE\\1\xCEr = 141.0 mm > min(14") + Mult_Dot +
                         "t\xCE\\min\xCEr, 175 mm) = 140.0 mm  " + Verdict_Violet_Mark() + "\n";
  EXPECT_TRUE(Has(e1)) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(p1)) << Show_Bytes(Bytes());
}

TEST_F(InputCheckTest, SecondPlateLinesOnlyWhenTheyDiffer) {
  Admissible_Distances();
  // Differs from the 30 mm of plate 1 by 5 mm and so gets a line of its own with the thickness of
  // plate 2.
  record.e1_2 = 35;
  record.e2_2 = 30.05; // within 0.1 of plate 1: no line of its own
  EXPECT_EQ(0, Check());
  EXPECT_TRUE(Has(std::string(",  \xCE"
                              "te\xCE\\1\xCEr = 35.0 mm < 4") +
                  Mult_Dot + "t\xCE\\2\xCEr + 40 mm = 80.0 mm\n"));
  // Only the line of plate 1 may exist for this distance, as the 0.05 mm difference is treated as
  // equal.
  EXPECT_EQ(1u, Count(Bytes(), "Randabstand: \xCE"
                               "te\xCE\\2"));
  // Equal end distances but different plates: plate 2 is tested too.
  Fresh();
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 12.0, TEST_S235, &safety);
  Admissible_Distances();
  EXPECT_EQ(0, Check());
  // Plate 2 allows 4·12 + 40 = 88 mm. The next expectation finds a line that uses the thinner
  // plate instead, 4·10 + 40 = 80 mm.
  EXPECT_TRUE(Has(std::string("+ 40 mm = 88.0 mm\n")));
  EXPECT_TRUE(Has(std::string("4") + Mult_Dot + "t\xCE\\min\xCEr + 40 mm = 80.0 mm\n"));
}

TEST_F(InputCheckTest, SlottedHolesRaiseTheMinimaAndDropEdgeMaxima) {
  // Newer rules, M16: long slot d_L - d = 24, L = (24 - 2)/2 = 11 mm, k = 1.5.
  EC3_NAD_Version = 1;
  // Each minimum is approached from both sides in steps of 0.1 mm. Only the direction of the slot
  // gains its length: an end or edge distance grows by 11 mm, a spacing by 22 mm because a slot
  // lies at both of its ends. The box names the plain factor but gives the raised value, as in
  // "1.5 d0 = 38.0 mm".
  struct Case {
    const char *name;
    int hole;
    double e1, e2, p1, p2;
    int result;
    const char *box;
  } cases[] = {
      // Along the force: e1 >= 27 + 11 = 38, p1 >= 39.6 + 22 = 61.6, e2 >= 27.
      {"along, at the minima", BOLT_HOLE_LONG_SLOT_ALONG, 38, 27, 61.6, 0, 0, ""},
      {"along, e1 short", BOLT_HOLE_LONG_SLOT_ALONG, 37.9, 27, 61.6, 0, 1,
       "Schraubenabstand e1 < 1.5 d0 = 38.0 mm"},
      {"along, p1 short", BOLT_HOLE_LONG_SLOT_ALONG, 38, 27, 61.5, 0, 1,
       "Schraubenabstand p1 < 2.2 d0 = 61.6 mm"},
      // Across the force: e2 >= 38, p2 >= 43.2 + 22 = 65.2, e1 >= 27.
      {"across, at the minima", BOLT_HOLE_LONG_SLOT_ACROSS, 27, 38, 0, 65.2, 0, ""},
      {"across, e2 short", BOLT_HOLE_LONG_SLOT_ACROSS, 27, 37.9, 0, 65.2, 1,
       "Schraubenabstand e2 < 1.5 d0 = 38.0 mm"},
      {"across, p2 short", BOLT_HOLE_LONG_SLOT_ACROSS, 27, 38, 0, 65.1, 1,
       "Schraubenabstand p2 < 2.4 d0 = 65.2 mm"},
      // Edge maxima do not apply to slots: 300 mm gives no note.
      {"along, far edges", BOLT_HOLE_LONG_SLOT_ALONG, 300, 300, 61.6, 0, 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Needed again in every turn because the preceding Fresh() resets the rule edition; the slot
    // lengths expected here belong to the newer rules.
    EC3_NAD_Version = 1;
    Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 10.0, TEST_S235, &safety);
    record.fastener.Hole_Type = c.hole;
    // The allowance follows from the hole type only through this calculation. The assertion after
    // it stops the test if 24 mm is not reached, since every expected minimum is built on it.
    Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
    ASSERT_DOUBLE_EQ(24.0, record.fastener.Hole_Allowance);
    record.e1_1 = record.e1_2 = c.e1;
    record.e2_1 = record.e2_2 = c.e2;
    record.p1 = c.p1;
    record.p2 = c.p2;
    EXPECT_EQ(c.result, Check());
    EXPECT_EQ(c.box, Messages());
    EXPECT_FALSE(Has("Maximale")) << Show_Bytes(Bytes());
    // The text of the lengthening is looked up for slots along the force only; there p1 shows it
    // twice over, 39.6 + 2·11 = 61.6 mm.
    if (c.hole == BOLT_HOLE_LONG_SLOT_ALONG) {
      EXPECT_TRUE(Has(std::string("+\xA3L = ")));
      EXPECT_TRUE(Has(std::string("+2") + Mult_Dot + "\xA3L = 61.6 mm"));
      EXPECT_TRUE(Has(",  \xA3L = (d\xCE\\L\xCEr-d\xCE\\0\xCEr)/2 = 11.0 mm"));
    }
  }
}

TEST_F(InputCheckTest, AllDistancesZeroIsAnError) {
  // The fixture leaves all distances at zero. That counts as missing input, whereas zero spacings
  // next to valid end and edge distances pass as a single bolt.
  EXPECT_EQ(1, Check());
  EXPECT_EQ(Red("Fehler bei den Schraubenabst\x84nden") + Red(Input_Error), Text_Lines(Bytes()));
  EXPECT_EQ("Fehler bei den Schraubenabst\x84nden !!", Messages());
  // Without a shear category or with the distance check off nothing is tested.
  Fresh();
  record.no_distance_check = 1;
  EXPECT_EQ(0, Check());
  Fresh();
  record.shear_category = 0;
  EXPECT_EQ(0, Check());
  // Not even a heading may be written when the distance test is skipped.
  EXPECT_EQ("", Text_Lines(Bytes()));
}

TEST_F(InputCheckTest, ThinPlateStopsAllButTheAllZeroTest) {
  // The distances are still zero here, so two errors are expected: the thickness error does not
  // hide the all-zero test. The second half shows that it does hide the single distance lines.
  record.plate_1.t = 0.5;
  EXPECT_EQ(1, Check());
  EXPECT_TRUE(Has("Fehler in den Blechdicken\n"));
  EXPECT_TRUE(Has(Red("Fehler bei den Schraubenabst\x84nden")));
  EXPECT_TRUE(Has(Red(Input_Error)));
  Fresh();
  record.plate_2.t = 0.5;
  Admissible_Distances();
  record.e1_1 = 5; // far too short, but not tested after the thickness error
  EXPECT_EQ(1, Check());
  EXPECT_TRUE(Has("Fehler in den Blechdicken\n"));
  EXPECT_FALSE(Has("Randabstand"));
  EXPECT_NE(std::string::npos, Messages().find("Fehler in den Blechdicken"));
}

// ---- Partial factors --------------------------------------------------------

TEST_F(InputCheckTest, RecordWithoutSafetyFactorsIsRefused) {
  Admissible_Distances();
  // The remaining input is valid, so the missing factors are the only error and the document holds
  // just that line and the closing one.
  record.safety = nullptr;
  EXPECT_EQ(1, Check());
  EXPECT_EQ(Red("Teilsicherheitsbeiwerte fehlen") + Red(Input_Error), Text_Lines(Bytes()));
  EXPECT_EQ("Teilsicherheitsbeiwerte fehlen !!", Messages());
  // The result must not depend on the output: without document and boxes the record is refused
  // just the same.
  EXPECT_EQ(1, Check_Bolted_Connection_Input(&record, nullptr, 0));
  // A pin without factors is refused as well.
  record.fastener.Kind = BOLT_KIND_PIN;
  record.fastener.Pin_Diameter = 30;
  record.fastener.Material_Index = 1;
  EXPECT_EQ(1, Check_Bolted_Connection_Input(&record, nullptr, 0));
}

// ---- Categories -------------------------------------------------------------

TEST_F(InputCheckTest, CategoryAgainstStrengthClass) {
  // The texts are kept without the " !!" that the boxes append, so one string serves both the red
  // line in the document and the box.
  const std::string class_bc = "Kategorie B/C: Fehler Festigkeitsklasse";
  const std::string not_slip = "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt";
  const std::string class_e = "Kategorie E: Fehler Festigkeitsklasse";
  const std::string not_pre = "Kategorie E: Fehler - Schraube nicht vorgespannt";
  // The error list gives the expected order as well. A class that cannot be preloaded fails twice,
  // once for the class and once for the missing preload, as with 4.6 in category C or E.
  struct Case {
    const char *name;
    int bolt_class, large_key, friction_grip, shear, tension;
    std::vector<std::string> errors;
  } cases[] = {
      {"B, 10.9 not slip-resistant",
       TEST_CLASS_10_9,
       0,
       0,
       BOLT_CATEGORY_B,
       BOLT_CATEGORY_D,
       {not_slip}},
      {"C, 4.6", TEST_CLASS_4_6, 0, 0, BOLT_CATEGORY_C, BOLT_CATEGORY_D, {class_bc, not_slip}},
      {"B, 10.9 slip-resistant", TEST_CLASS_10_9, 1, 1, BOLT_CATEGORY_B, BOLT_CATEGORY_E, {}},
      {"E, 8.8 not preloaded", TEST_CLASS_8_8, 0, 0, BOLT_CATEGORY_A, BOLT_CATEGORY_E, {not_pre}},
      {"E, 4.6", TEST_CLASS_4_6, 0, 0, BOLT_CATEGORY_A, BOLT_CATEGORY_E, {class_e, not_pre}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Make_Test_Connection(&record, TEST_M16, c.bolt_class, 10.0, 10.0, TEST_S235, &safety);
    Preloadable_Bolt(c.friction_grip);
    // The helper always sets the large key width. Cases without it take it back and calculate
    // again, so that the derived preload state matches the field.
    if (!c.large_key) {
      record.fastener.Large_Key_Width = 0;
      Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
    }
    Admissible_Distances();
    record.shear_category = c.shear;
    record.tension_category = c.tension;
    EXPECT_EQ(c.errors.empty() ? 0 : 1, Check());
    std::string boxes;
    for (const std::string &e : c.errors) {
      EXPECT_TRUE(Has(Red(e))) << e;
      boxes += (boxes.empty() ? "" : "\n--\n") + e + " !!";
    }
    EXPECT_EQ(boxes, Messages());
    // One red line per error and the closing line; no distance lines after an error.
    EXPECT_EQ(c.errors.size() + (c.errors.empty() ? 0 : 1), Count(Bytes(), Verdict_Red_Mark()));
    EXPECT_EQ(c.errors.empty(), Has("Randabstand"));
  }
}

TEST_F(InputCheckTest, CategoryNotesAreNoErrors) {
  const std::string slip_note =
      "gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich";
  const std::string tension_note =
      "vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich";
  // Slip-resistant preloaded bolt in category A with tension category D.
  Preloadable_Bolt(1);
  Admissible_Distances();
  EXPECT_EQ(0, Check());
  EXPECT_TRUE(Has(Violet(slip_note)));
  EXPECT_TRUE(Has(Violet(tension_note)));
  EXPECT_FALSE(Has(Verdict_Red_Mark()));
  EXPECT_EQ("", Messages());
  // Not preloaded, category A and D: no note.
  Fresh();
  Admissible_Distances();
  EXPECT_EQ(0, Check());
  // Both notes contain "Verbindung:", so this one search excludes them together.
  EXPECT_FALSE(Has("Verbindung:"));
}

// ---- Fastener kinds ----------------------------------------------------------

TEST_F(InputCheckTest, RivetCorrectionsAndTheSingleRivet) {
  // With all spacings zero the connection has a single rivet in one shear plane and is refused; a
  // spacing of 50 mm means more than one rivet and passes.
  struct Case {
    double p1;
    int result;
  } cases[] = {{0.0, 1}, {50.0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.p1);
    Fresh();
    Bolt_Record &rivet = record.fastener;
    rivet.Kind = BOLT_KIND_RIVET;
    rivet.d0 = 17;
    rivet.Material_Index = 0;
    Admissible_Distances();
    record.p1 = c.p1;
    record.shear_category = BOLT_CATEGORY_C;
    record.tension_category = BOLT_CATEGORY_E;
    EXPECT_EQ(c.result, Check());
    // These corrections are expected in the refused case too: the record is adjusted whether or
    // not an error is found afterwards.
    EXPECT_EQ(BOLT_CATEGORY_A, record.shear_category);
    EXPECT_EQ(BOLT_CATEGORY_D, record.tension_category);
    EXPECT_EQ(0, record.check_net_section);
    EXPECT_EQ(1, record.check_slip);
    const std::string refusal =
        "Einschnittige Anschl\x81sse mit nur einem Niet sind nicht zu verwenden";
    EXPECT_EQ(c.result == 1, Has(Red(refusal))) << Show_Bytes(Bytes());
    // This box ends in "!" directly after the text, unlike the " !!" of most other errors; the
    // exact comparison depends on it.
    EXPECT_EQ(c.result ? refusal + "!" : "", Messages());
    // The rivet hole (17 mm) decides the minima: p1 >= 2.2·17 = 37.4.
    if (!c.result) {
      EXPECT_TRUE(Has(std::string(" 2.2") + Mult_Dot + "d\xCE\\0\xCEr = 37.4 mm"));
    }
  }
}

TEST_F(InputCheckTest, BoltOptionsAndCounts) {
  // Fitted bolt with the thread in the shear plane.
  record.fastener.Fitted = 1;
  Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
  Admissible_Distances();
  // For a fitted bolt this option is an error the user must resolve. For an injection bolt, tested
  // next, it is dropped without a message.
  record.options = BOLT_OPTION_THREAD_IN_SHEAR_PLANE;
  EXPECT_EQ(1, Check());
  EXPECT_TRUE(Has(Red("Bei Passschrauben liegt der Schaft in der Scherfuge")));
  EXPECT_EQ("Bei Passschrauben liegt der Schaft in der Scherfuge !", Messages());

  // Injection bolt: thread option cleared; counts and slip class limited.
  Fresh();
  record.fastener.Kind = BOLT_KIND_INJECTION;
  Admissible_Distances();
  // Two options are set to show that only the thread bit is cleared and the other one survives.
  record.options = BOLT_OPTION_THREAD_IN_SHEAR_PLANE | BOLT_OPTION_SINGLE_LAP_ONE_ROW;
  record.slip_class = 7;
  record.bolts_per_row = 0;
  EXPECT_EQ(0, Check()) << Show_Bytes(Bytes());
  EXPECT_EQ(BOLT_OPTION_SINGLE_LAP_ONE_ROW, record.options);
  // Fresh() has restored the older rules, whose highest slip class is 3. These corrections are
  // silent: the result stays 0.
  EXPECT_EQ(3, record.slip_class);
  EXPECT_EQ(1, record.bolts_per_row);

  // Slip class under the newer rules and a negative class.
  struct Slip {
    // The upper limit depends on the rule edition, 4 for the newer rules and 3 for the older;
    // negative classes become 0 in both. A value at the limit is kept.
    int version, given, expected;
  } slips[] = {{1, 7, 4}, {1, 4, 4}, {0, 4, 3}, {0, -2, 0}, {1, -1, 0}};
  for (const Slip &s : slips) {
    Fresh();
    EC3_NAD_Version = s.version;
    Admissible_Distances();
    record.slip_class = s.given;
    // Called without a document to show that the record is corrected even when nothing is written.
    Check_Bolted_Connection_Input(&record, nullptr, 0);
    EXPECT_EQ(s.expected, record.slip_class) << s.version << " " << s.given;
  }

  // Screwed into a tapped hole: thread option, one shear plane, ℓ_e <= t2.
  Fresh();
  record.fastener.Threaded_Hole = 1;
  // Exactly the thickness of plate 2, which is still allowed; 10.01 mm further down is refused.
  // The bolt ends in plate 2, so the two shear planes entered below are reduced to one.
  record.fastener.Engagement_Length = 10;
  Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
  Admissible_Distances();
  record.shear_planes = 2;
  EXPECT_EQ(0, Check()) << Show_Bytes(Bytes());
  EXPECT_EQ(BOLT_OPTION_THREAD_IN_SHEAR_PLANE, record.options);
  EXPECT_EQ(1, record.shear_planes);
  Fresh();
  record.fastener.Threaded_Hole = 1;
  record.fastener.Engagement_Length = 10.01;
  Admissible_Distances();
  EXPECT_EQ(1, Check());
  // The literal is split after \xA3 because the following "e" is a hexadecimal digit and would be
  // read as part of the escape. The same split recurs wherever this letter follows the byte.
  EXPECT_TRUE(Has(Red("Schraube im Bohrloch mit Gewinde: \xA3"
                      "e > t\xCE\\2\xCEr")));
  EXPECT_EQ("Schraube im Bohrloch mit Gewinde: \xA3"
            "e > t2 !!",
            Messages());
}

TEST_F(InputCheckTest, CountersunkDepthAgainstPlateThickness) {
  struct Case {
    // The depth may reach the plate thickness less 1 mm, here 10 - 1 = 9 mm, so 9.0 passes and 9.5
    // fails. t_ks is held against plate 1 and t_ms against plate 2. A null line marks the case
    // that passes.
    double t_ks, t_ms;
    const char *line;
    const char *box;
  } cases[] = {
      {9.0, 0.0, nullptr, ""},
      {9.5, 0.0, "Senkschraube: t\xCE\\k,s\xCEr > t\xCE\\1\xCEr - 1 mm",
       "Senkschraube: tk,s > t1 - 1 mm !!"},
      {0.0, 9.5, "Senkschraube: t\xCE\\m,s\xCEr > t\xCE\\2\xCEr - 1 mm",
       "Senkschraube: tm,s > t2 - 1 mm !!"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.box);
    Fresh();
    record.fastener.Countersunk = 1;
    record.fastener.t_ks = c.t_ks;
    record.fastener.t_ms = c.t_ms;
    Admissible_Distances();
    EXPECT_EQ(c.line ? 1 : 0, Check());
    if (c.line) {
      EXPECT_TRUE(Has(Red(c.line))) << Show_Bytes(Bytes());
    }
    EXPECT_EQ(c.box, Messages());
  }
}

TEST_F(InputCheckTest, PinGetsTwoShearPlanesAndNeedsEyeBars) {
  Bolt_Record &pin = record.fastener;
  pin.Kind = BOLT_KIND_PIN;
  pin.Pin_Diameter = 30;
  pin.Material_Index = 1;
  record.bolts_per_row = 0;
  // Passes although all distances are zero: the distance test for bolts does not apply to a pin.
  EXPECT_EQ(0, Check_Bolted_Connection_Input(&record, nullptr, 0));
  EXPECT_EQ(2, record.shear_planes);
  EXPECT_EQ(1, record.bolts_per_row);
  // Eye bar 2 thinner than 1 mm.
  record.plate_2.t = 0.8;
  EXPECT_EQ(1, Check());
  EXPECT_TRUE(Has("Fehler in den Blechdicken\n"));
  EXPECT_TRUE(Has(Red(Input_Error)));
  EXPECT_NE(std::string::npos, Messages().find("Fehler in den Blechdicken"));
  // Repeats the refusal without output, since the thickness error must also reach callers that
  // only use the result.
  EXPECT_EQ(1, Check_Bolted_Connection_Input(&record, nullptr, 0));
}

class AnchorInputTest : public InputCheckTest {
protected:
  // Replaces the bolt and plate 2 of the base fixture: the steel plate is initialised anew before
  // it becomes the concrete member, so no steel values remain. Only grade and thickness are set;
  // the input check itself fills in the values of the concrete class.
  void SetUp() override {
    InputCheckTest::SetUp();
    Bolt_Record &anchor = record.fastener;
    Init_Bolt_Record(&anchor);
    anchor.Kind = BOLT_KIND_ANCHOR;
    anchor.Size_Index = TEST_M20;
    anchor.Material_Index = 0; // B500A
    anchor.Engagement_Length = 180;
    Calc_Bolt_Record_Values(&anchor, nullptr, 0);
    record.plate_1.t = 20;
    Init_Plate_Record(&record.plate_2);
    record.plate_2.material.grade = 8; // C25/30
    record.plate_2.t = 200;
  }
};

TEST_F(AnchorInputTest, ConcreteThicknessAgainstAnchorage) {
  struct Case {
    // The required thickness in these cases is the anchorage depth plus 30 mm, plus t_h if there
    // is an anchor plate: 180 + 30 = 210 and 150 + 25 + 30 = 205 exceed the 200 mm present. 170 +
    // 30 and 150 + 20 + 30 give exactly 200 and pass. Without an anchor plate t_h is ignored, as
    // the first case shows.
    double l_e;
    int anchor_plate;
    double t_h;
    int result;
    const char *h_min;
  } cases[] = {
      {180, 0, 20, 1, "210.0"},
      {170, 0, 20, 0, nullptr},
      {150, 1, 20, 0, nullptr},
      {150, 1, 25, 1, "205.0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.l_e);
    Fresh();
    record.fastener.Engagement_Length = c.l_e;
    record.fastener.Anchor_Plate = c.anchor_plate;
    record.fastener.t_h = c.t_h;
    record.fastener.d_h = 100;
    EXPECT_EQ(c.result, Check()) << Show_Bytes(Bytes());
    if (c.h_min) {
      EXPECT_TRUE(
          Has(Red(std::string("Fehler: Dicke des Betonquerschnitts < ") + c.h_min + " mm")));
      EXPECT_TRUE(Has(Red(Input_Error)));
      EXPECT_EQ(std::string("Fehler: Dicke des Betonquerschnitts < ") + c.h_min + " mm !!",
                Messages());
    } else {
      EXPECT_EQ("", Messages());
    }
  }
}

TEST_F(AnchorInputTest, CorrectionsOfTheRecord) {
  // Every field up to L_j and the bearing limit gets a value that an anchor cannot keep, so the
  // expectations below prove a change and not a default.
  record.shear_category = BOLT_CATEGORY_B;
  record.tension_category = BOLT_CATEGORY_E;
  record.shear_planes = 2;
  record.e1_2 = 50;
  record.e2_2 = 60;
  record.L_j = 300;
  record.limit_bearing_deformation = 1;
  record.p1 = 100;
  record.p2 = 80;
  // Below the permitted range of 1 to 2 and therefore raised to 1.0; the 3.0 at the end of the
  // test is lowered to 2.0.
  record.alpha_M = 0.5;
  // Shorter than the 180 mm of the fixture, which would need 210 mm of concrete; 160 + 30 = 190 mm
  // fits into 200 mm and keeps the result at 0.
  record.fastener.Engagement_Length = 160;
  EXPECT_EQ(0, Check()) << Show_Bytes(Bytes());
  EXPECT_EQ(BOLT_CATEGORY_A, record.shear_category);
  EXPECT_EQ(BOLT_CATEGORY_D, record.tension_category);
  EXPECT_EQ(1, record.shear_planes);
  EXPECT_DOUBLE_EQ(0.0, record.e1_2);
  EXPECT_DOUBLE_EQ(0.0, record.e2_2);
  EXPECT_DOUBLE_EQ(0.0, record.L_j);
  EXPECT_EQ(0, record.limit_bearing_deformation);
  EXPECT_EQ(0, record.check_punching);
  EXPECT_EQ(1, record.check_shear);
  EXPECT_EQ(0, record.check_slip);
  EXPECT_EQ(0, record.check_net_section);
  EXPECT_EQ(1, record.check_tension);
  EXPECT_EQ(BOLT_OPTION_THREAD_IN_SHEAR_PLANE, record.options);
  EXPECT_DOUBLE_EQ(1.0, record.alpha_M);
  // Concrete member: width p1 + 3 ℓ_e, length 3 ℓ_e + p2, class values filled.
  EXPECT_DOUBLE_EQ(100 + 480, record.plate_2.b);
  EXPECT_DOUBLE_EQ(480 + 80, record.plate_2.l);
  EXPECT_DOUBLE_EQ(25.0, record.plate_2.material.design_fy);
  EXPECT_STREQ(" C25/30", record.plate_2.material.name);
  // Anchors have no distance lines.
  EXPECT_FALSE(Has("abstand"));

  Fresh();
  record.alpha_M = 3.0;
  record.fastener.Engagement_Length = 160;
  EXPECT_EQ(0, Check());
  EXPECT_DOUBLE_EQ(2.0, record.alpha_M);
}

TEST_F(AnchorInputTest, AnchorageDeeperThanTheConcreteAndThinPlates) {
  // One millimetre more than the 200 mm of concrete. The minimum thickness would be missed as
  // well, but only the first error is expected.
  record.fastener.Engagement_Length = 201;
  EXPECT_EQ(1, Check());
  EXPECT_TRUE(Has(Red("Ankerschraube: Verankerungstiefe \xA3"
                      "e > t\xCE\\"
                      "f\xCEr")));
  EXPECT_EQ("Ankerschraube: Verankerungstiefe \xA3"
            "e > tf !!",
            Messages());
  // The concrete thickness test does not follow another error.
  EXPECT_FALSE(Has("Dicke des Betonquerschnitts"));

  Fresh();
  record.plate_1.t = 0.5;
  record.fastener.Engagement_Length = 100;
  EXPECT_EQ(1, Check());
  EXPECT_TRUE(Has("Fehler in der Stahlplattendicke\n"));
  Fresh();
  record.plate_2.t = 0.5;
  record.fastener.Engagement_Length = 100;
  // Boxes are off but the document is given: the line must be written while the message log stays
  // empty. The search for "<" proves that no minimum thickness is compared after this error.
  Check_Bolted_Connection_Input(&record, document, 0);
  EXPECT_TRUE(Has("Fehler in der Dicke des Betonquerschnitts\n"));
  EXPECT_FALSE(Has("<"));
  EXPECT_EQ("", Messages());
}

// ---- Output lists ----------------------------------------------------------

TEST_F(InputCheckTest, GoldenListOfAFailingRecord) {
  // M16 4.6 countersunk, categories B and E: five errors, no distance lines.
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_4_6, 10.0, 10.0, TEST_S235, &safety);
  record.fastener.Countersunk = 1;
  // Exceeds 10 - 1 = 9 mm and gives one of the five errors. The class and the missing preload give
  // two each for categories B and E.
  record.fastener.t_ks = 9.5;
  Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
  Admissible_Distances();
  record.shear_category = BOLT_CATEGORY_B;
  record.tension_category = BOLT_CATEGORY_E;
  EXPECT_EQ(1, Check());
  // Compares the complete bytes, so the order of the error lines and their markup are fixed here,
  // not only their presence.
  Expect_Golden(Bytes(), "material/bolted_connection_failing.txt");
}

TEST_F(InputCheckTest, GoldenListOfAPassingRecordWithNotes) {
  // Newer rules, slip-resistant M16 10.9 in a long slot along the force,
  // category A with D: both notes, the slot minima and a long spacing.
  EC3_NAD_Version = 1;
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 12.0, TEST_S235, &safety);
  // Must precede the helper, whose calculation takes the hole type into account.
  record.fastener.Hole_Type = BOLT_HOLE_LONG_SLOT_ALONG;
  Preloadable_Bolt(1);
  record.e1_1 = 45;
  record.e1_2 = 50;
  record.e2_1 = 30;
  // Plate 2 has no edge distance of its own; zero next to a valid value of plate 1 is not an
  // error.
  record.e2_2 = 0;
  // Above the slot minimum of 61.6 mm but also above 14·10 = 140 mm. Slots drop the maxima of the
  // edges, not those of the spacings, so this gives a note while the result stays 0.
  record.p1 = 150;
  record.p2 = 60;
  EXPECT_EQ(0, Check());
  EXPECT_EQ("", Messages());
  Expect_Golden(Bytes(), "material/bolted_connection_passing.txt");
}

// ---- Tapped hole --------------------------------------------------------------

class TappedHoleTest : public ConnectionTest {
protected:
  // Derives from the connection fixture directly and calls the engagement check on its own,
  // without the input check. The rule edition left by the base is the 2005 one; tests of the newer
  // rules switch it themselves.
  void SetUp() override {
    ConnectionTest::SetUp();
    record.fastener.Threaded_Hole = 1;
    Calc_Bolt_Record_Values(&record.fastener, nullptr, 0);
  }
  // The design values depend on the plate thickness, so plate 2 must have its final thickness
  // before the call. A change of the grade alone would leave the strengths of the former steel in
  // the record.
  void Plate_Grade(int grade) {
    record.plate_2.material.grade = grade;
    Calc_Steel_Material_Design_Values(&record.plate_2.material, record.plate_2.t, nullptr, 0, "");
  }
  void Fresh() {
    TearDown();
    SetUp();
  }
  int Check(int detail) {
    return Check_Tapped_Hole_Engagement(&record.plate_2.material, &record, document, detail);
  }
};

TEST_F(TappedHoleTest, NewerRulesTableOfLengths) {
  EC3_NAD_Version = 1;
  // The minimum is a table ratio times the bolt diameter. A length up to 0.01 mm short passes:
  // 20.152 lacks 0.008 mm, 20.1 lacks 0.06 mm and fails. Within the tolerance the line shows the
  // given length as the minimum, hence 20.15 and not 20.16 in the second case.
  struct Case {
    const char *name;
    int bolt_class, grade;
    double l_e;
    int result;
    const char *min_text;
  } cases[] = {
      // 10.9 into S355: ℓ_e >= 1.26·16 = 20.16 mm.
      {"10.9 in S355, enough", TEST_CLASS_10_9, TEST_S355, 20.16, 0, " = 20.16 mm"},
      {"10.9 in S355, within 0.01", TEST_CLASS_10_9, TEST_S355, 20.152, 0, " = 20.15 mm"},
      {"10.9 in S355, short", TEST_CLASS_10_9, TEST_S355, 20.1, 1, " = 20.16 mm"},
      // 8.8 into S235: 1.34·16 = 21.44; 4.6 anywhere 1.0·16.
      {"8.8 in S235", TEST_CLASS_8_8, TEST_S235, 21.44, 0, " = 21.44 mm"},
      {"4.6 in S355", TEST_CLASS_4_6, TEST_S355, 16.0, 0, " = 16.00 mm"},
      // S275 N/NL (grade 4) with 10.9: 1.43·16 = 22.88.
      {"10.9 in S275 N", TEST_CLASS_10_9, 4, 22.0, 1, " = 22.88 mm"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    EC3_NAD_Version = 1;
    Make_Test_Connection(&record, TEST_M16, c.bolt_class, 10.0, 25.0, TEST_S235, &safety);
    // Follows the set-up of the connection, which brings plate 2 to 25 mm and S235; the other
    // order would lose the grade of the case.
    Plate_Grade(c.grade);
    record.fastener.Engagement_Length = c.l_e;
    EXPECT_EQ(c.result, Check(1));
    const std::string line = std::string("min \xA3"
                                         "e = d") +
                             Mult_Dot + "L\xCE\\t\xCEr/d" + c.min_text;
    EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
    EXPECT_TRUE(Has(c.result ? Verdict_Not_Ok() : Verdict_Ok_Violet()));
  }
}

TEST_F(TappedHoleTest, NewerRulesFullLine) {
  EC3_NAD_Version = 1;
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 25.0, TEST_S355, &safety);
  record.fastener.Engagement_Length = 25;
  // Detail 2 appends the quantities behind the formula, here d and the table ratio, to the
  // comparison.
  EXPECT_EQ(0, Check(2));
  EXPECT_EQ(std::string("min \xA3"
                        "e = d") +
                Mult_Dot +
                "L\xCE\\t\xCEr/d = 20.16 mm  <  \xA3"
                "e = 25.0 mm  " +
                Verdict_Ok_Violet() + "\xCEr, d = 16.0 mm, L\xCE\\t\xCEr/d = 1.26\n",
            Text_Lines(Bytes()));
  // Detail 0: the value only.
  Fresh();
  EC3_NAD_Version = 1;
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_10_9, 10.0, 25.0, TEST_S355, &safety);
  // Without an engagement length there is nothing to compare: the line ends after the minimum and
  // carries no verdict, yet the result is 1.
  record.fastener.Engagement_Length = 0;
  EXPECT_EQ(1, Check(0));
  EXPECT_EQ("min \xA3"
            "e = 20.16 mm\n",
            Text_Lines(Bytes()));
}

TEST_F(TappedHoleTest, NewerRulesRefusals) {
  EC3_NAD_Version = 1;
  const std::string red = std::string(" ") + Verdict_Red_Mark() + "\n";
  // d = 10 mm is below the table.
  record.fastener.d = 10;
  record.fastener.Engagement_Length = 30;
  EXPECT_EQ(1, Check(1));
  EXPECT_EQ("Schraubegr\x94\xE1"
            "e nicht zugelassen 10.0 mm < 12 mm" +
                red,
            Text_Lines(Bytes()));
  // d = 39 above, S450 (grade 3) has no column: both lines, then the result.
  Fresh();
  EC3_NAD_Version = 1;
  record.fastener.d = 39;
  record.fastener.Engagement_Length = 60;
  // Diameter and steel grade are both refused in one call: the first refusal does not stop the
  // test of the other.
  Plate_Grade(3);
  EXPECT_EQ(1, Check(1));
  EXPECT_EQ("Schraubegr\x94\xE1"
            "e nicht zugelassen 39.0 mm > 36 mm" +
                red + "Stahlsorte nicht zugelassen" + red,
            Text_Lines(Bytes()));
  // Class 4.8 has no row.
  Fresh();
  EC3_NAD_Version = 1;
  record.fastener.Class_Index = 1;
  record.fastener.Engagement_Length = 60;
  EXPECT_EQ(1, Check(1));
  EXPECT_EQ("SSchraubenfestigkeit nicht zugelassen" + red, Text_Lines(Bytes()));
  // User strengths choose the row by f_ub: 1000.0005 is 10.9, 1000.01 none.
  struct Own {
    // The two strengths enclose the tolerance above the 1000 N/mm² of class 10.9. The length of
    // 20.16 mm satisfies that row exactly, so the second case fails for its strength and not for
    // its length.
    double f_ub;
    int result;
  } owns[] = {{1000.0005, 0}, {1000.01, 1}};
  for (const Own &o : owns) {
    Fresh();
    EC3_NAD_Version = 1;
    Plate_Grade(TEST_S355);
    record.fastener.Own_Strengths = 1;
    record.fastener.f_ub = o.f_ub;
    record.fastener.Engagement_Length = 20.16;
    EXPECT_EQ(o.result, Check(1)) << o.f_ub;
    EXPECT_EQ(o.result == 1, Has("SSchraubenfestigkeit"));
  }
}

TEST_F(TappedHoleTest, RulesOf2005) {
  // S235 (f_u 360) with 10.9: min ℓ_e = 16·600/360·(0.3 + 0.8) = 29.33 mm.
  record.fastener.Engagement_Length = 29.4;
  EXPECT_EQ(0, Check(2));
  EXPECT_EQ(
      std::string("min \xA3"
                  "e = d") +
          Mult_Dot + "600/f\xCE\\u\xCEr" + Mult_Dot + "(0.3+0.4" + Mult_Dot +
          "f\xCE\\ub\xCEr/500) = 29.33 mm  <  \xA3"
          "e = 29.4 mm  " +
          Verdict_Ok_Violet() +
          "\xCEr, d = 16.0 mm, f\xCE\\u\xCEr = 360.0 N/mm\xFD, f\xCE\\ub\xCEr = 1000.0 N/mm\xFD\n",
      Text_Lines(Bytes()));
  Fresh();
  record.fastener.Engagement_Length = 29.0;
  EXPECT_EQ(1, Check(0));
  EXPECT_TRUE(Has(Verdict_Not_Ok()));
  // 4.6 (f_ub 400) into S355 (f_u 490) is not allowed.
  Fresh();
  Make_Test_Connection(&record, TEST_M16, TEST_CLASS_4_6, 10.0, 25.0, TEST_S355, &safety);
  // Ample on purpose: the refusal comes from the plate being stronger than the bolt, 490 > 400
  // N/mm², and no minimum length is written.
  record.fastener.Engagement_Length = 40;
  EXPECT_EQ(1, Check(1));
  EXPECT_EQ(
      std::string("Festigkeiten f\xCE\\u\xCEr = 490.0 N/mm\xFD > f\xCE\\ub\xCEr = 400.0 N/mm\xFD"
                  " nicht zugelassen ") +
          Verdict_Red_Mark() + "\n",
      Text_Lines(Bytes()));
  // A pin, a missing record or material: nothing to check.
  record.fastener.Kind = BOLT_KIND_PIN;
  EXPECT_EQ(0, Check(1));
  EXPECT_EQ(0, Check_Tapped_Hole_Engagement(nullptr, &record, document, 1));
  EXPECT_EQ(0, Check_Tapped_Hole_Engagement(&record.plate_2.material, nullptr, document, 1));
}

TEST_F(TappedHoleTest, SameResultsWithoutDocument) {
  EC3_NAD_Version = 1;
  Plate_Grade(TEST_S355);
  record.fastener.Engagement_Length = 20.1;
  // Detail 2 asks for the fullest output, which must be skipped without a document while the
  // result stays the same as with one.
  EXPECT_EQ(1, Check_Tapped_Hole_Engagement(&record.plate_2.material, &record, nullptr, 2));
  record.fastener.Engagement_Length = 20.16;
  EXPECT_EQ(0, Check_Tapped_Hole_Engagement(&record.plate_2.material, &record, nullptr, 2));
}

} // namespace
