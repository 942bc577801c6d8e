// The part checks of a bracket (column part and bracket profile with its
// section in the cut) and the data check of the whole bracket, each as a
// table of cases from a known part.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/konsole/bracket_fixture.h"

namespace {

// Angles in the part records are in degrees, while cos and tan take radians, so expected values
// multiply by this factor.
const double DEG = M_PI / 180.0;

// Adds the known bracket side and the message log to the bracket fixture. The table tests build a
// new part or geometry per case; only NewBracketDefaults works on the fixture's own record.
class BracketCheckTest : public BracketTest {
protected:
  // The side of the cases: a rolled I 270 x 280 with web 8, flanges 15 and
  // roots 24 (h_w 240), 300 mm long, no haunch.
  void Side_Of_Cases(Bracket_Side *s) {
    // Runs before the profile and length are set, so whatever it presets gives way to the fixed
    // values the expectations are worked out from.
    Init_Bracket_Side_Profile_Part(s);
    // Arguments are height, width, web, flange and root radius. The clear web height follows as
    // 270 - 2 * 15 = 240.
    Set_I_Profile(&s->Profile, 270, 280, 8, 15, 24);
    s->L_v = 300.0;
  }
  std::string Log() { return ZekGetMessageLog(); }
};

// One row of the side table: set changes the known side before the check runs, and check sees the
// side as the check left it, with the document text and the message log.
struct Side_Case {
  const char *what;
  std::function<void(Bracket_Side *)> set;
  // False passes a null stream to the check, which shows that the corrections to the side do not
  // depend on a document being written.
  bool with_document;
  std::function<void(const Bracket_Side &, const std::string &text, const std::string &log)> check;
};

// The check corrects the side in place, so most cases compare fields after the call with values
// derived by hand from the 270 x 280 section.
TEST_F(BracketCheckTest, BracketSideProfile) {
  const Side_Case cases[] = {
      {"a stiffener longer than the web is cut to h_w and reaches over it",
       [](Bracket_Side *s) {
         s->Stiffeners = 1;
         s->Stiffener.t = 15;
         s->Stiffener.l = 600;
         s->c_st = 20;
       },
       false,
       [](const Bracket_Side &s, const std::string &, const std::string &) {
         // 600 exceeds the web height of 240 and is cut to it. A stiffener as long as the web then
         // counts as full height.
         EXPECT_DOUBLE_EQ(s.Stiffener.l, 240.0);
         EXPECT_EQ(s.Stiffener_Full_Height, 1);
       }},
      {"a stiffener shorter than its cut-outs is dropped",
       [](Bracket_Side *s) {
         s->Stiffeners = 1;
         s->Stiffener.t = 15;
         // Two cut-outs of 20 need 40, more than the length of 30, so nothing of the stiffener
         // would be left between them.
         s->Stiffener.l = 30;
         s->c_st = 20;
       },
       false,
       [](const Bracket_Side &s, const std::string &, const std::string &) {
         EXPECT_DOUBLE_EQ(s.Stiffener.l, 0.0);
         // A dropped stiffener on the bracket side is not full height. The column part sets this
         // flag to 1 in the same situation, so the two checks must not be merged blindly.
         EXPECT_EQ(s.Stiffener_Full_Height, 0);
       }},
      {"a stiffener wider than the flange outstand is narrowed to it",
       [](Bracket_Side *s) {
         s->Stiffeners = 1;
         s->Stiffener.t = 15;
         s->Stiffener.b = 200;
       },
       false,
       [](const Bracket_Side &s, const std::string &, const std::string &log) {
         // The outstand on one side of the web is (280 - 8) / 2 = 136, so the width of 200 is
         // reduced to 136.
         EXPECT_DOUBLE_EQ(s.Stiffener.b, (280.0 - 8.0) / 2.0);
         EXPECT_TRUE(Contains(log, "Konsole: Breite der Stegsteife ge")) << log;
       }},
      {"thin stiffener welds are raised to 3 mm, none stays none",
       [](Bracket_Side *s) {
         s->Stiffeners = 1;
         s->Stiffener.t = 15;
         s->a_st_f = 2.0;
         // Zero means no weld and has to survive the minimum of 3 mm; only a weld that exists but
         // is too thin is raised.
         s->a_st_w = 0.0;
       },
       true,
       [](const Bracket_Side &s, const std::string &text, const std::string &) {
         EXPECT_DOUBLE_EQ(s.a_st_f, 3.0);
         EXPECT_DOUBLE_EQ(s.a_st_w, 0.0);
         // The search text includes the control marks around the index, so the case covers the
         // formatting of the symbol as well as the wording.
         EXPECT_TRUE(Contains(text, "Konsolrippe: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm, wird "
                                    "auf a╬\\st,f╬r = 3.0 mm gesetzt."))
             << text;
       }},
      {"a haunch flatter than the bracket is ignored with the message",
       [](Bracket_Side *s) {
         s->alpha_b = 5.0;
         // The haunch angle is compared with the bracket's own angle: 2 - 5 = -3 is negative, so
         // the haunch would rise above the bracket's bottom flange.
         s->alpha_v = 2.0;
       },
       true,
       [](const Bracket_Side &s, const std::string &text, const std::string &log) {
         // An ignored haunch takes the bracket's angle, not zero, so both angles agree afterwards
         // and the side counts as inclined only.
         EXPECT_DOUBLE_EQ(s.alpha_v, 5.0);
         EXPECT_EQ(s.Haunched, 0);
         EXPECT_EQ(s.Inclined, 1);
         EXPECT_TRUE(Contains(log, "= 2.0 - 5.0 = -3.0 < 0")) << log;
         EXPECT_TRUE(Contains(text, "Die Voute wird ignoriert")) << text;
         // Only inclined: the cut measures h and the flanges vertically.
         EXPECT_NEAR(s.Cut_Section.h, 270.0 / cos(5.0 * DEG), 1e-9);
       }},
      {"a haunch 50° steeper than the bracket stays and is noted",
       [](Bracket_Side *s) { s->alpha_v = 50.0; }, true,
       [](const Bracket_Side &s, const std::string &text, const std::string &) {
         // Unlike the flatter haunch, a steep one is kept: 50° above the limit of 45° leads to a
         // note and a pending condition, not to a correction.
         EXPECT_EQ(s.Haunched, 1);
         EXPECT_TRUE(Contains(text, "= 50.0° > 45°")) << text;
         EXPECT_EQ(EC3_Condition_Pending, 1);
       }},
      {"without a document the steep haunch is not noted",
       [](Bracket_Side *s) { s->alpha_v = 50.0; }, false,
       [](const Bracket_Side &s, const std::string &, const std::string &) {
         EXPECT_EQ(s.Haunched, 1);
         // The geometry comes out as with a document, but the pending flag stays 0: flag and note
         // belong together and are both left out when there is nowhere to write.
         EXPECT_EQ(EC3_Condition_Pending, 0);
       }},
      {"a haunch of 20° builds the section in the cut", [](Bracket_Side *s) { s->alpha_v = 20.0; },
       false,
       [](const Bracket_Side &s, const std::string &, const std::string &) {
         // The haunch takes the bracket's bottom flange and web.
         EXPECT_DOUBLE_EQ(s.t_f_v, 15.0);
         EXPECT_DOUBLE_EQ(s.b_f_v, 280.0);
         EXPECT_DOUBLE_EQ(s.t_w_v, 8.0);
         // The top flange is level and the haunch flange falls at 20°, so the axis between them is
         // inclined by half of that, 10°.
         EXPECT_DOUBLE_EQ(s.Axis_Inclination, 10.0);
         // The haunch adds 300 * tan 20° = 109.19 over the bracket length, which gives a cut about
         // 379.19 deep.
         EXPECT_NEAR(s.Cut_Section.h, 270.0 + 300.0 * tan(20.0 * DEG), 1e-9);
         // The sloping flange is cut vertically and so appears thicker, 15 / cos 20° = 15.96
         // instead of 15.
         EXPECT_NEAR(s.Cut_Section.t_fu, 15.0 / cos(20.0 * DEG), 1e-9);
         EXPECT_EQ(s.Cut_Section.profile_class, PROFILE_CLASS_PARAMETRIC);
       }},
      {"a haunch flange at 90° is ignored and keeps the cut finite",
       [](Bracket_Side *s) { s->alpha_v = 90.0; }, true,
       [](const Bracket_Side &s, const std::string &text, const std::string &) {
         // Towards 90° the tangent grows without bound and the cosine goes to zero, so the haunch
         // has to be dropped before the section in the cut is computed from it.
         EXPECT_EQ(s.Haunched, 0);
         EXPECT_DOUBLE_EQ(s.alpha_v, 0.0);
         EXPECT_TRUE(std::isfinite(s.Cut_Section.t_fu));
         EXPECT_DOUBLE_EQ(s.Cut_Section.h, 270.0);
         EXPECT_TRUE(Contains(text, "Die Voute wird ignoriert")) << text;
       }},
      {"a haunch flange beyond 90° is ignored too", [](Bracket_Side *s) { s->alpha_v = 135.0; },
       false,
       [](const Bracket_Side &s, const std::string &, const std::string &) {
         // Past 90° both functions turn negative: 135° would give a depth of 270 - 300 = -30 and a
         // flange of about -21.2. Expecting the plain profile values rules that out.
         EXPECT_EQ(s.Haunched, 0);
         EXPECT_DOUBLE_EQ(s.Cut_Section.h, 270.0);
         EXPECT_DOUBLE_EQ(s.Cut_Section.t_fu, 15.0);
       }},
      {"a T-shaped bracket loses its stiffeners and haunch",
       [](Bracket_Side *s) {
         // The type and the bottom flange dimensions are changed together, so the profile is
         // consistent as a T before the check sees it.
         s->Profile.type = PROFILE_TYPE_T;
         s->Profile.b_fu = s->Profile.t_fu = 0.0;
         s->Stiffeners = 1;
         s->alpha_v = 20.0;
       },
       false,
       [](const Bracket_Side &s, const std::string &, const std::string &) {
         EXPECT_EQ(s.Stiffeners, 0);
         EXPECT_EQ(s.Haunched, 0);
         EXPECT_DOUBLE_EQ(s.alpha_v, 0.0);
       }},
  };
  for (const Side_Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Document, message log and pending flag are cleared for each case, because the expectations
    // search the whole text and read a global flag; leftovers from an earlier case could satisfy
    // them.
    Restart();
    ZekClearMessageLog();
    EC3_Condition_Pending = 0;
    Bracket_Side *side = new Bracket_Side{};
    Side_Of_Cases(side);
    // Runs after the common side is built and before the check, so each case states only what
    // differs from the known side.
    c.set(side);
    Check_Bracket_Side_Profile(side, c.with_document ? stream : nullptr, 1);
    c.check(*side, Text(), Log());
    delete side;
  }
  // The flag is global and the cases with a steep haunch raise it, so it is put back for the tests
  // that follow.
  EC3_Condition_Pending = 0;
}

// One row of the column table. The rules value selects the edition before the check, with 0 for
// the 2005 rules; no document is written here, so only the part and the log are handed on.
struct Column_Case {
  const char *what;
  int rules;
  std::function<void(Bracket_Column_Part *)> set;
  std::function<void(const Bracket_Column_Part &, const std::string &log)> check;
};

TEST_F(BracketCheckTest, BracketColumnPart) {
  const Column_Case cases[] = {
      {"a stiffener dropped for its cut-outs counts as full height", 1,
       [](Bracket_Column_Part *c) {
         c->Stiffener.l = 30;
         c->c_st = 20;
       },
       [](const Bracket_Column_Part &c, const std::string &) {
         EXPECT_DOUBLE_EQ(c.Stiffener.l, 0.0);
         // The length is zeroed as on the bracket side, since 30 is less than 2 * 20, yet here the
         // full-height flag ends as 1.
         EXPECT_EQ(c.Stiffener_Full_Height, 1);
       }},
      {"a stiffener weld is raised to 3 mm or limited to the stiffener", 1,
       [](Bracket_Column_Part *c) {
         c->Stiffener.t = 6;
         c->a_st_f = 8;
         c->a_st_w = 2;
       },
       [](const Bracket_Column_Part &c, const std::string &) {
         // The weld of 8 is limited by the 6 mm stiffener, while the weld of 2 is below the
         // minimum and rises to 3.
         EXPECT_DOUBLE_EQ(c.a_st_f, 6.0);
         EXPECT_DOUBLE_EQ(c.a_st_w, 3.0);
       }},
      {"a narrow web plate takes the web depth between the roots", 1,
       [](Bracket_Column_Part *c) {
         // Takes back the stiffeners the loop switches on, so the plate is not bounded by them and
         // keeps its length of 500.
         c->Stiffeners = 0;
         c->Web_Plate_Count = 1;
         c->Web_Plate.t = 10;
         c->Web_Plate.b = 100;
         c->Web_Plate.l = 500;
         c->a_s = 4;
       },
       [](const Bracket_Column_Part &c, const std::string &) {
         // The depth between the roots is 270 - 2 * 15 - 2 * 24 = 192, and the plate of 100 is
         // widened to it.
         EXPECT_DOUBLE_EQ(c.Web_Plate.b, 270.0 - 30.0 - 48.0);
         EXPECT_DOUBLE_EQ(c.Web_Plate.l, 500.0);
         EXPECT_EQ(c.Stiffener_Word, 1);
       }},
      {"a wide web plate between full-height stiffeners is split", 1,
       [](Bracket_Column_Part *c) {
         c->Web_Plate_Count = 1;
         c->Web_Plate.t = 10;
         // 230 is more than the 192 between the roots, so the plate cannot lie flat on the web and
         // is treated as a wide one.
         c->Web_Plate.b = 230;
         c->Web_Plate.l = 500;
         c->a_s = 12;
       },
       [](const Bracket_Column_Part &c, const std::string &) {
         EXPECT_EQ(c.Web_Plate_Count, 2);
         EXPECT_EQ(c.Stiffener_Word, 0);
         // The split plates span the full clear height between the flanges, 270 - 2 * 15 = 240.
         // Their weld of 12 is limited to the plate thickness of 10.
         EXPECT_DOUBLE_EQ(c.Web_Plate.b, 240.0);
         EXPECT_DOUBLE_EQ(c.Web_Plate.l, 0.0);
         EXPECT_DOUBLE_EQ(c.a_s, 10.0);
       }},
      {"under the 2005 rules the web plate has no width of its own", 0,
       [](Bracket_Column_Part *c) {
         c->Web_Plate_Count = 1;
         c->Web_Plate.t = 10;
         c->Web_Plate.b = 100;
       },
       [](const Bracket_Column_Part &c, const std::string &) {
         // The same width of 100 becomes 192 under the newer rules; here it is cleared instead.
         EXPECT_DOUBLE_EQ(c.Web_Plate.b, 0.0);
       }},
      {"a T-shaped column carries neither stiffeners nor web plates", 1,
       [](Bracket_Column_Part *c) {
         c->Profile.type = PROFILE_TYPE_T;
         c->Profile.b_fu = c->Profile.t_fu = 0.0;
         c->Web_Plate_Count = 1;
         c->Additional_Stiffeners = 1;
       },
       [](const Bracket_Column_Part &c, const std::string &) {
         EXPECT_EQ(c.Stiffeners, 0);
         EXPECT_EQ(c.Web_Plate_Count, 0);
         EXPECT_EQ(c.Additional_Stiffeners, 0);
       }},
  };
  for (const Column_Case &c : cases) {
    SCOPED_TRACE(c.what);
    ZekClearMessageLog();
    // Set anew for every case because the edition is global state and one case switches to the
    // 2005 rules. The last case uses 1, so the test ends with that edition.
    Set_EC3_NAD_Version(c.rules);
    Bracket_Column_Part *column = new Bracket_Column_Part{};
    Init_Bracket_Column_Part(column);
    Set_I_Profile(&column->Profile, 270, 280, 8, 15, 24);
    column->Stiffeners = 1;
    column->Stiffener.t = 12;
    c.set(column);
    Check_Bracket_Column_Part(column, 1, nullptr, 0, 1);
    c.check(*column, Log());
    delete column;
  }
}

// One row of the table for the whole bracket. The result is 0 when the data pass and 1 for an
// error; the detail value is handed through to the check.
struct Data_Case {
  const char *what;
  std::function<void(Bracket_Geometry *)> set;
  int detail;
  int result; // -1: not asserted
  std::function<void(const Bracket_Geometry &, const std::string &text, const std::string &log)>
      check;
};

// Changes only the connection kind; plate, bolts and row distances keep their defaults, which the
// expected numbers below build on.
void End_Plate(Bracket_Side *s) {
  s->Connection_Kind = BRACKET_END_PLATE;
}

TEST_F(BracketCheckTest, BracketDataCheck) {
  const Data_Case cases[] = {
      {"the new bracket passes; the column stiffeners sit at its flange centres",
       [](Bracket_Geometry *) {}, 1, 0,
       [](const Bracket_Geometry &g, const std::string &text, const std::string &) {
         // The default column is 270 deep with 13 mm flanges. Stiffeners at the flange centres are
         // 270 - 13 = 257 apart, and the upper one lies 13 / 2 = 6.5 below the edge.
         EXPECT_NEAR(g.Column.d_st, 270.0 - 13.0, 1e-5);
         EXPECT_NEAR(g.Column.Stiffener_Level, 6.5, 1e-5);
         EXPECT_TRUE(Contains(text, "Datencheck")) << text;
         // A load beam without ribs introduces no length in this system.
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_RIGHT].s_s, 0.0);
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_RIGHT].Delta_a, 245.0);
       }},
      {"bracket angles are held to ±70°",
       [](Bracket_Geometry *g) {
         g->Sides_Mode = BRACKET_SIDES_BOTH;
         g->Side[BRACKET_RIGHT].alpha_b = 80.0;
         g->Side[BRACKET_LEFT].alpha_b = -75.0;
       },
       0, -1,
       [](const Bracket_Geometry &g, const std::string &, const std::string &) {
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_RIGHT].alpha_b, 70.0);
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_LEFT].alpha_b, -70.0);
       }},
      {"a one-sided bracket loses its system-line offset",
       [](Bracket_Geometry *g) { g->System_Offset = 30.0; }, 0, 0,
       [](const Bracket_Geometry &g, const std::string &, const std::string &) {
         EXPECT_DOUBLE_EQ(g.System_Offset, 0.0);
       }},
      {"a column stiffener thinner than the welded bracket's flange is noted",
       [](Bracket_Geometry *g) {
         // The connection stays welded, as no end plate is set, and the stiffener of 10 is
         // compared with the 15 mm bracket flange set next.
         g->Column.Stiffener.t = 10.0;
         Set_I_Profile(&g->Side[BRACKET_RIGHT].Profile, 270, 280, 8, 15, 24);
       },
       0, -1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &) {
         EXPECT_TRUE(Contains(text, "Dicke der Stützensteifen t╬\\st╬r = 10.0 mm < "
                                    "Konsolflanschdicke t╬\\f,b╬r = 15.0 mm"))
             << text;
         EXPECT_EQ(EC3_Condition_Pending, 1);
       }},
      {"a negative overhang reaches at most 80% into the flange",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         Set_I_Profile(&s.Profile, 270, 280, 8, 15, 24);
         s.h_p_o = -20.0;
       },
       0, -1,
       [](const Bracket_Geometry &g, const std::string &, const std::string &) {
         const Bracket_Side &s = g.Side[BRACKET_RIGHT];
         // 80% of the 15 mm flange is 12, so the overhang of -20 is held at -12.
         EXPECT_DOUBLE_EQ(s.h_p_o, -12.0);
         EXPECT_DOUBLE_EQ(s.End_Plate.l, -12.0 + 270.0 + 20.0);
         // The plate is -12 + 270 + 20 = 278 long. Less 70 to the first row and 2 * 85 between the
         // rows, 38 remain below the last one.
         EXPECT_DOUBLE_EQ(s.e_u, s.End_Plate.l - 70.0 - 170.0);
       }},
      {"a missing row distance takes the one before",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         // Three rows use two distances, p[0] and p[1]. The zero takes over the 85 before it,
         // while p[5] lies beyond the rows and must not survive.
         s.p[1] = 0.0;
         s.p[5] = 40.0;
       },
       0, -1,
       [](const Bracket_Geometry &g, const std::string &, const std::string &) {
         const Bracket_Side &s = g.Side[BRACKET_RIGHT];
         EXPECT_DOUBLE_EQ(s.p[1], 85.0);
         // Distances beyond the rows are cleared.
         EXPECT_DOUBLE_EQ(s.p[5], 0.0);
         EXPECT_DOUBLE_EQ(s.e_u, 20.0 + 270.0 + 20.0 - 70.0 - 170.0);
       }},
      {"rows beyond the end plate are an error",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         // The last row would sit at 200 + 170 = 370 on a plate only 310 long.
         s.e_o = 200.0;
       },
       0, 1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &log) {
         EXPECT_TRUE(Contains(text, "Mindestens eine Schraubenreihe befindet sich")) << text;
         EXPECT_TRUE(Contains(log, "Schraubenreihe au")) << log;
       }},
      {"a load reaching beyond the top edge is moved back",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         s.Load_Ribs = 1;
         s.s_s = 60.0;
         s.Delta_a = 290.0;
       },
       0, 0,
       [](const Bracket_Geometry &g, const std::string &, const std::string &) {
         // Half the load width, 30, must fit between the load's centre and the edge at 300. At 290
         // it would reach 320, so the centre moves back to 270 and the width stays.
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_RIGHT].Delta_a, 300.0 - 30.0);
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_RIGHT].s_s, 60.0);
       }},
      {"load ribs wider than the load beam's flange are narrowed",
       [](Bracket_Geometry *g) {
         g->Side[BRACKET_RIGHT].Load_Ribs = 1;
         g->Side[BRACKET_RIGHT].s_s = 150.0;
       },
       0, 0,
       [](const Bracket_Geometry &g, const std::string &, const std::string &) {
         // The default load beam is an IPE200 with a flange 100 wide, which limits the ribs of
         // 150.
         EXPECT_DOUBLE_EQ(g.Side[BRACKET_RIGHT].s_s, 100.0);
       }},
      {"a load wider than the whole bracket does not fit",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         s.Load_Ribs = 1;
         s.s_s = 60.0;
         // A load 60 wide finds no position on a length of 20, so moving it does not help and the
         // check reports an error.
         s.L_v = 20.0;
       },
       0, 1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &log) {
         // The search text stops before the ß, so the match does not depend on how that letter is
         // encoded.
         EXPECT_TRUE(Contains(text, "Lasteinleitungsbreite zu gro")) << text;
         EXPECT_TRUE(Contains(log, "Lasteinleitungsbreite zu gro")) << log;
       }},
      {"fitted bolts with the shank out of the shear plane are an error",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         s.Bolts.Fitted = 1;
         s.Shear_Plane = 1;
       },
       0, 1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &) {
         EXPECT_TRUE(Contains(text, "Bei Passschrauben liegt der Schaft in der Scherfuge")) << text;
       }},
      {"bolts beyond the column flange are to be checked (mode 1)",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         // With an edge distance of 50 the bolts are 400 - 2 * 50 = 300 apart. On the 280 wide
         // column flange that leaves (280 - 300) / 2 = -10.
         s.End_Plate.b = 400.0;
       },
       0, 1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &log) {
         EXPECT_TRUE(Contains(text, "Stützenflansch überprüfen (e'╬\\2╬r = -10.0 mm")) << text;
         EXPECT_TRUE(Contains(log, "(e'2 = -10.0 mm")) << log;
       }},
      {"bolts beyond the column flange cannot be made (mode 2)",
       [](Bracket_Geometry *g) {
         g->Check_Bolt_Spacing = 2;
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         s.End_Plate.b = 400.0;
       },
       0, -1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &) {
         EXPECT_TRUE(Contains(text, "Stützenflansch nicht ausführbar (e'╬\\2╬r = -10.0 mm"))
             << text;
       }},
      {"a bracket flange narrower than the bolt gauge leaves the method's validity open",
       [](Bracket_Geometry *g) {
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         // The bolts move out to 280 - 2 * 20 = 240 apart. The column flange still leaves 20, but
         // the bracket flange of 220 gives (220 - 240) / 2 = -10, so only the bracket side is
         // affected.
         s.e_2 = 20.0;
         s.Profile.b_fo = s.Profile.b_fu = 220.0;
       },
       0, -1,
       [](const Bracket_Geometry &, const std::string &text, const std::string &) {
         EXPECT_TRUE(Contains(text, "úe╬\\2╬r = -10.0 mm < 0.")) << text;
         EXPECT_EQ(T_Stub_Validity_Note, 1);
       }},
      {"without bolt-distance checks the column flange is not looked at",
       [](Bracket_Geometry *g) {
         // Uses the same 400 wide plate that modes 1 and 2 object to, so passing with 0 shows that
         // the mode alone switches this check off.
         g->Check_Bolt_Spacing = 0;
         Bracket_Side &s = g->Side[BRACKET_RIGHT];
         End_Plate(&s);
         s.End_Plate.b = 400.0;
       },
       0, 0,
       [](const Bracket_Geometry &, const std::string &text, const std::string &) {
         EXPECT_FALSE(Contains(text, "Stützenflansch")) << text;
       }},
  };
  for (const Data_Case &c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    ZekClearMessageLog();
    EC3_Condition_Pending = 0;
    // This flag is global like the pending condition; one case expects it to be set, so it has to
    // start at 0 each time.
    T_Stub_Validity_Note = 0;
    Bracket_Geometry *g = new Bracket_Geometry{};
    Set_Bracket_Geometry_Defaults(g);
    c.set(g);
    const int result = Check_Bracket_Data(g, stream, c.detail, 1);
    if (c.result >= 0) {
      // A negative expectation skips the comparison; otherwise a mismatch prints the document
      // text, which shows the messages of the check.
      EXPECT_EQ(result, c.result) << Text();
    }
    c.check(*g, Text(), Log());
    delete g;
  }
  EC3_Condition_Pending = 0;
  T_Stub_Validity_Note = 0;
}

// Pins the defaults that the data cases calculate with, such as 70 + 85 + 85 = 240 from the
// plate's top to the last row.
TEST_F(BracketCheckTest, NewBracketDefaults) {
  Set_New_Bracket_Defaults(bracket);
  EXPECT_EQ(bracket->Rule_Edition, 1);
  const Bracket_Geometry &g = bracket->Geometry;
  EXPECT_EQ(g.Sides_Mode, BRACKET_SIDES_RIGHT);
  // Only the first six characters are compared, so whatever follows the designation in the name
  // does not matter.
  EXPECT_EQ(strncmp(g.Column.Profile.name, "HE280A", 6), 0);
  EXPECT_DOUBLE_EQ(g.Column.Stiffener.t, 13.0);
  EXPECT_DOUBLE_EQ(g.Column.a_st_f, 5.0);
  EXPECT_DOUBLE_EQ(g.Column.a_st_w, 4.0);
  // Both sides are filled, although only the right one is in use in a new bracket.
  for (const Bracket_Side &s : g.Side) {
    EXPECT_EQ(strncmp(s.Profile.name, "HE280A", 6), 0);
    EXPECT_EQ(strncmp(s.Load_Beam_Profile.name, "IPE200", 6), 0);
    EXPECT_DOUBLE_EQ(s.L_v, 300.0);
    EXPECT_DOUBLE_EQ(s.Stiffener.t, 15.0);
    EXPECT_EQ(s.Row_Count, 3);
    EXPECT_DOUBLE_EQ(s.End_Plate.t, 20.0);
    EXPECT_DOUBLE_EQ(s.End_Plate.b, 280.0);
    EXPECT_DOUBLE_EQ(s.e_o, 70.0);
    EXPECT_DOUBLE_EQ(s.p[0], 85.0);
    EXPECT_DOUBLE_EQ(s.p[1], 85.0);
    EXPECT_DOUBLE_EQ(s.e_2, 50.0);
    EXPECT_DOUBLE_EQ(s.lambda_sigma, 0.315);
    EXPECT_DOUBLE_EQ(s.lambda_tau, 0.5);
    EXPECT_EQ(s.Welds[BRACKET_WELD_WEB].type, WELD_FILLET);
    EXPECT_DOUBLE_EQ(s.Welds[BRACKET_WELD_WEB].a, 4.0);
  }
  EXPECT_EQ(g.Fatigue_Consequence, 1);
  EXPECT_EQ(g.Fatigue_Factor_From_Concept, 1);
  EXPECT_EQ(bracket->Main_Count, 1);
  EXPECT_EQ(bracket->Fatigue_Count, 2);
  // The rule edition follows the product flag, which the fixture sets to 1. Filling the same
  // record again with the flag at 0 gives edition 0; TearDown restores the saved flag.
  Bracket_Product_Flag = 0;
  Set_New_Bracket_Defaults(bracket);
  EXPECT_EQ(bracket->Rule_Edition, 0);
}

} // namespace
