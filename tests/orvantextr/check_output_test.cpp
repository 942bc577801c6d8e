#include "orvantextr/check_output.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/check_data.h"
#include "orvantextr/check_settings.h"
#include "orvantextr/dwqb_model_access.h"
#include "orvantextr/nchwdata.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/tsv_presets.h"
#include "zeklib/zekalloc.h"

namespace {

const double Pi = 3.14159265358979323846;

// The element the hook hands out.
struct Element {
  Section_Request request;
  Section_Check_Block params;
  char name[41];
} Current;
// Counts rejected calls as well, so zero means that the hook was not asked at all.
int Hook_Calls = 0;

// Knows element 7 alone. For another number it returns 0 and leaves the three outputs untouched.
int Element_Hook(int32_t element, Section_Request *request, Section_Check_Block *params,
                 char *name) {
  Hook_Calls++;
  if (element != 7) return 0;
  *request = Current.request;
  *params = Current.params;
  // Copies the full 41 bytes, the padding blanks and the terminating null included.
  memcpy(name, Current.name, sizeof Current.name);
  return 1;
}

// A word of the check parameters for the EN rules (the high half).
float En_Word(uint32_t value) {
  // The words are stored as floats. A small value shifted by 16 bits stays exact: 7 becomes
  // 0x70000 = 458752.
  return (float)(value << 16);
}

// Points the global protocol stream at a temporary file while write runs, then sets it to null, so
// a printer called outside Capture writes nothing. Calls must not be nested, since the inner one
// would take the stream away from the outer.
std::string Capture(const std::function<void()> &write) {
  FILE *f = tmpfile();
  Querschnittsnachweis_Protocol = f;
  write();
  Querschnittsnachweis_Protocol = nullptr;
  std::string text;
  // Flush and rewind come before reading, because the file was written through the same stream.
  fflush(f);
  rewind(f);
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  fclose(f);
  return text;
}

// A check-data record of a code with gamma_M and the options
// (buckling about the first axis off, no methods, no buckling).
struct Record {
  // Owned by this struct and freed in its destructor, so the pointer is valid as long as the
  // Record lives.
  Check_Data_Record *r;
  Record(uint32_t code, double gamma_M, int no_methods = 0, int no_buckling = 0) {
    // Room for three values and three options. They start at zero, so options[0] stays off without
    // being set.
    r = New_Check_Data_Record(code, 3, 3, nullptr);
    r->values[0] = gamma_M;
    r->options[1] = no_methods;
    r->options[2] = no_buckling;
  }
  ~Record() { Free_Check_Data_Record(r); }
};

class CheckOutput : public ::testing::Test {
protected:
  void SetUp() override {
    memset(&Current, 0, sizeof Current);
    // Fields not set here are zero, which means a parametric section without check words.
    Current.request.grade_id = 5; // S235
    snprintf(Current.name, sizeof Current.name, "%-40s", "");
    Set_Check_Element_Data_Hook(Element_Hook);
    Invalidate_Querschnittswerte_Cache();
  }
  void TearDown() override {
    // Takes the hook out again, so later tests do not receive element data from this file.
    Reset_Check_Hooks();
    Querschnittsnachweis_Protocol = nullptr;
  }
  // A parametric section of the code with its dimensions [cm].
  void Parametric(int32_t code, std::initializer_list<float> dims) {
    // Dimensions beyond the given list keep their old value; a test that wants a clean record
    // calls SetUp first.
    Current.request.code = code;
    Current.request.catalogue = 0;
    int i = 0;
    for (float d : dims) Current.params.dims[i++] = d;
  }
  // The partial-forces method (method 3) on a tube of D and t [cm].
  void Partial_Forces_Tube(float D, float t, uint32_t kind = TSV_SHAPE_TUBE) {
    // The tube is described twice, in the dimensions for the section values and in the
    // partial-section record for the plastic resistances. Both come from the same D and t, so the
    // two parts of the protocol cannot contradict each other.
    Parametric(7, {D, 0, t, 0});
    Current.params.method_word = En_Word(3);
    // The kind word needs the valid bit next to the shape.
    Current.params.section_kind_word = TSV_KIND_VALID | kind;
    Current.params.tsv_record[TSV_WEB_H] = D;
    Current.params.tsv_record[TSV_WEB_T] = t;
    Current.params.tsv_record[TSV_ALPHA_PL_Y] = 1.27f;
    Current.params.tsv_record[TSV_ALPHA_PL_Z] = 1.27f;
  }
  // An IPE300 of the catalogue; '-' in front turns it.
  void Catalogue(const char *name) {
    float p[40] = {0};
    char code[8] = {0};
    Current.request.code = SECTION_CODE_NAMED;
    // The lookup uses the fixed name whatever the argument says; the argument decides the name
    // field and with it the turning. The index stays in the request, while p and code are just
    // receivers.
    Current.request.catalogue = Get_Profil_Record("IPE300", p, code);
    // A four-column prefix and 36 columns of name make the 40 characters. "-IPE300" becomes "-",
    // three blanks and then "IPE300".
    snprintf(Current.name, sizeof Current.name, "%-4s%-36s", name[0] == '-' ? "-" : "",
             name[0] == '-' ? name + 1 : name);
  }
  // Prints in the order of a real list, material and section first and the verification lines
  // after them, into one text.
  std::string Full(const uint32_t *selector, const Check_Data_Record *record, int spatial) {
    return Capture([&] {
      Print_Check_Material_Data(selector, 7, spatial);
      Print_Check_Verification_Lines(7, record, spatial);
    });
  }
};

// The same two words that a record of code 212 or 213 yields without options.
const uint32_t En2005[2] = {0x10001, 0};

TEST_F(CheckOutput, NothingWithoutStreamHookOrRecord) {
  Parametric(1, {30, 15, 0.7f, 1.1f});
  Record rec(213, 1.1);
  // Without a stream the printers must return before they ask for element data, which the hook
  // counter confirms.
  Querschnittsnachweis_Protocol = nullptr;
  Hook_Calls = 0;
  Print_Check_Material_Data(En2005, 7, 0);
  Print_Check_Verification_Lines(7, rec.r, 0);
  Print_Plate_Material_Line(En2005, 7);
  EXPECT_EQ(0, Hook_Calls);
  EXPECT_EQ("", Capture([&] { Print_Check_Verification_Lines(7, nullptr, 0); }));
  EXPECT_EQ("", Capture([&] { Print_Check_Material_Data(En2005, 8, 0); })); // unknown element
  Reset_Check_Hooks();
  Section_Request r;
  Section_Check_Block b;
  char n[41];
  // With the hook removed the query itself reports 0, and the printers below must stay silent
  // although stream and record exist.
  EXPECT_EQ(0, Get_Check_Element_Data(7, &r, &b, n));
  EXPECT_EQ("", Capture([&] {
              Print_Check_Material_Data(En2005, 7, 0);
              Print_Check_Verification_Lines(7, rec.r, 0);
              Print_Elastic_Check_Line(7, rec.r);
              Print_Plate_Material_Line(En2005, 7);
            }));
}

TEST_F(CheckOutput, GradeLookups) {
  uint32_t steel = 1, alu = 2;
  double G = 0;
  // Without a selector the grade is not looked up: yield strength and moduli fall back to 235,
  // 210000 and 81000, and the name to question marks.
  EXPECT_EQ(235.0, Get_Check_Grade_Fy(nullptr, 0x10007, 50));
  EXPECT_EQ(335.0, Get_Check_Grade_Fy(&steel, 0x10007, 50)); // S355 above 40 mm
  EXPECT_EQ(210000.0, Get_Check_Grade_E_G(nullptr, 0x10007, &G));
  EXPECT_EQ(81000.0, G);
  EXPECT_STREQ("?????", Get_Check_Grade_Name(nullptr, 0x10007));
  EXPECT_STREQ("S355", Get_Check_Grade_Name(&steel, 0x10007));
  G = 0;
  Get_Check_Grade_E_G(&alu, 0, &G);
  // Bounds instead of a number: the value must be set, and it must lie below the steel figure.
  EXPECT_GT(G, 0.0);
  EXPECT_LT(G, 81000.0); // aluminium, not the steel default
}

// Golden protocols: what the list shows of a whole check.
TEST_F(CheckOutput, GoldenCatalogueProfile) {
  // Must come before Catalogue, so that the variable is already set when the profile is looked up.
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Catalogue("IPE300");
  // Index 0 stands for a parametric section, so a failed lookup has to stop the test here.
  ASSERT_GT(Current.request.catalogue, 0);
  Current.params.stress_word = En_Word(7);
  Current.params.rule_word = En_Word(0x300);
  Current.params.ct_word = En_Word(1);
  Current.params.beta_y = 1.0f, Current.params.L_y = 4.0f;
  // The lengths are in metres and printed in centimetres: 0.5 * 4 m gives the 200 cm expected
  // below.
  Current.params.beta_z = 0.5f, Current.params.L_z = 4.0f;
  Record rec(213, 1.0);
  std::string plane = Full(En2005, rec.r, 0);
  EXPECT_TRUE(Contains(plane, "Profil IPE300, Biegung um die y-Achse\n")) << plane;
  EXPECT_TRUE(Contains(plane, "t\xCE\\max\xCEr = 11 mm")) << plane; // flange 10.7 mm
  EXPECT_TRUE(Contains(plane, "L\xCE\\cr\xCEr = \xBB * L = 0.50 * 400 cm = 200 cm\n"));
  std::string spatial = Full(En2005, rec.r, 1);
  // The turned section has the same catalogue index, so the cache is dropped to keep values of the
  // unturned one out of the next texts.
  Invalidate_Querschnittswerte_Cache();
  Catalogue("-IPE300");
  std::string turned_plane = Full(En2005, rec.r, 0);
  std::string turned = Full(En2005, rec.r, 1);
  EXPECT_TRUE(Contains(turned_plane, "Biegung um die z-Achse")) << turned_plane;
  EXPECT_TRUE(Contains(turned, "Profil IPE300 (90\xF8 gedreht)\n")) << turned;
  // The golden file holds the four texts in this order, divided by "--" lines: plane, spatial,
  // turned plane, turned spatial.
  Expect_Golden(plane + "--\n" + spatial + "--\n" + turned_plane + "--\n" + turned,
                "orvantextr/check_protocol_ipe300.txt");
}

TEST_F(CheckOutput, GoldenInteractionCondition1) {
  // I section h 30, b 15, web 0.7, flange 1.1 cm; values of condition 1 in m.
  Parametric(1, {30, 15, 0.7f, 1.1f});
  Current.request.interaction_kind = 1;
  Current.params.method_word = En_Word(1);
  // The values are in m and kN, the text is in cm and MN. So 53.8e-4 m² prints as 53.8 cm²,
  // 628.4e-6 m³ as 628.4 cm³ and 235000 kN/m² as 235.0 MN/m².
  float q[5] = {53.8e-4f, 0.289f, 0.007f, 628.4e-6f, 235000.0f};
  memcpy(Current.params.q, q, sizeof q);
  Record rec(213, 1.1);
  std::string text = Full(En2005, rec.r, 0);
  EXPECT_TRUE(Contains(text, "Interaktionsbedingung 1:  Biegung um y-Achse - doppeltsymmetrische "
                             "I-Profile\n"));
  EXPECT_TRUE(Contains(text, "A = 53.8 cm\xCE/2\xCEr,  h\xCE\\S\xCEr = 28.9 cm,  s = 0.7 cm,  "
                             "W\xCE\\pl\xCEr = 628.4 cm\xCE/3\xCEr,  \xBB\xCE\\S\xCEr = 235.0"));
  // beta_S,d = 235000 / 1.1 * 0.001
  EXPECT_TRUE(Contains(text, "Plastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion 1,  "
                             "\xC0\xCE\\M\xCEr = 1.10,  \xBB\xCE\\S,d\xCEr = 213.6 MN/m"));
  // Section values of the mid-line model by hand: A = 2*15*1.1 + (30 - 1.1)*0.7.
  EXPECT_TRUE(Contains(text, "Querschnitts-Typ 1:  I-Querschnitt\n")) << text;
  char a[32];
  // Gives 33 + 20.23 = 53.23, printed as 53.2. The area in q is 53.8, so the test also shows that
  // this line uses the computed section and not the interaction values.
  snprintf(a, sizeof a, "A = %.1f cm", 2 * 15 * 1.1 + (30 - 1.1) * 0.7);
  EXPECT_TRUE(Contains(text, std::string("Querschnittswerte:  ") + a)) << text;
  Expect_Golden(text, "orvantextr/check_protocol_interaction1.txt");
}

TEST_F(CheckOutput, GoldenTubeElastic) {
  Parametric(7, {20, 0, 1, 0});
  Current.params.stress_word = En_Word(7);
  // The material lines follow the selector passed to Full, the verification lines follow the
  // record. Code 214 therefore changes the cited edition in the second part.
  Record rec(214, 1.0);
  std::string text = Full(En2005, rec.r, 1);
  EXPECT_TRUE(Contains(text, "Querschnitts-Typ S7:  Rohr\n")) << text;
  EXPECT_TRUE(Contains(text, "r\xCE\\a\xCEr = 10.0 cm,  r\xCE\\i\xCEr = 9.0 cm\n"));
  // The section model's tube: sixteen walls of 1 cm on the mid-line radius 9.5 cm.
  char a[32];
  // A chord is 2 * 9.5 * sin(pi / 16) = 3.71 cm long, and sixteen of them give 59.3 cm². A true
  // ring would have pi * (100 - 81) = 59.7, so the first decimal tells the two models apart.
  snprintf(a, sizeof a, "A = %.1f cm", 32 * 9.5 * std::sin(Pi / 16));
  EXPECT_TRUE(Contains(text, a)) << text;
  // Code 214 cites the 2025 edition.
  EXPECT_TRUE(Contains(text, "Elastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  \xC0\xCE\\M\xCEr "
                             "= 1.00,  Ausnutzung aus \xCC, \xD6, \xCC\xCE\\v\xCEr\n"))
      << text;
  Expect_Golden(text, "orvantextr/check_protocol_tube.txt");
}

TEST_F(CheckOutput, GoldenPartialForcesTube) {
  Partial_Forces_Tube(20, 1);
  Record rec(213, 1.0);
  std::string text = Full(En2005, rec.r, 0);
  // By hand: r_a 0.1 m, r_i 0.09 m, f_yd 235 MN/m², tau_Rd = 235 / sqrt 3.
  double ra = 0.1, ri = 0.09, s = 235000.0, t = s / std::sqrt(3.0);
  // The line is built from the closed formulas of the ring in m and kN, for example V = 2 * (0.01
  // - 0.0081) * 135677 = 515.6 kN.
  char line[200];
  snprintf(line, sizeof line,
           "V\xCE\\pl\xCEr = %.1f kN,  M\xCE\\pl,xp\xCEr = %.2f kNm,  N\xCE\\pl\xCEr = %.1f kN,  "
           "M\xCE\\pl\xCEr = %.2f kNm\n",
           2 * (ra * ra - ri * ri) * t, 2 * Pi / 3 * (ra * ra * ra - ri * ri * ri) * t,
           Pi * (ra * ra - ri * ri) * s, 4.0 / 3 * (ra * ra * ra - ri * ri * ri) * s);
  // Checks the expectation itself against fixed numbers, so a slip in the formulas above is not
  // mistaken for a wrong protocol.
  EXPECT_TRUE(Contains(line, "= 515.6 kN,") && Contains(line, "= 77.01 kNm,") &&
              Contains(line, "= 1402.7 kN,") && Contains(line, "= 84.91 kNm"))
      << line;
  EXPECT_TRUE(Contains(text, line)) << text;
  EXPECT_TRUE(Contains(text, "Rohr-Querschnitt:  d = 20.00 cm,  t = 1.00 cm\n"));
  // The literal is split because a hex escape takes in all hex digits that follow; the "e" of the
  // next word would otherwise become part of the character code. Keep such splits when editing
  // these strings.
  EXPECT_TRUE(Contains(text, "Teilschnittgr\x94\xE1"
                             "enverfahren ohne Umlagerung:\n"))
      << text;
  EXPECT_TRUE(Contains(text, "f\xCE\\y,d\xCEr = 235.00 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = "
                             "135.68 MN/m"));
  Expect_Golden(text, "orvantextr/check_protocol_partial_forces_tube.txt");
}

// The edge cases of the protocol, one row each.
TEST_F(CheckOutput, EdgeCases) {
  struct Case {
    const char *name;
    // Runs later, in the loop, and captures by reference. The records it uses must therefore be
    // locals that live until the loop ends, or be built inside the lambda.
    std::function<std::string()> run;
    const char *present; // expected part
    const char *absent;  // part that must not appear (or null)
  };
  Record plain(213, 1.0);
  // Code 211 with option 1 set yields the flags 0x20001.
  Record no_methods(211, 1.0, 1);
  Record gamma_zero(213, 0.0);
  Case cases[] = {
      {"flag 0x20000: buckling lines only",
       [&] {
         Parametric(1, {30, 15, 0.7f, 1.1f});
         Current.params.rule_word = En_Word(0x100);
         // 1.00 * 3 m is printed as 300 cm. The word "Nachweis" must be missing, because the flag
         // suppresses the verification methods and leaves the buckling lines.
         Current.params.beta_y = 1, Current.params.L_y = 3;
         return Capture([&] { Print_Check_Verification_Lines(7, no_methods.r, 0); });
       },
       "   Knicken in der Ebene:  L\xCE\\cr\xCEr = \xBB * L = 1.00 * 300 cm = 300 cm\n",
       "Nachweis"},
      {"fire: reduced yield strength",
       [&] {
         Record fire(214, 1.0);
         Parametric(1, {30, 15, 0.7f, 1.1f});
         Current.params.rule_word = En_Word(0x2000);
         // The reduced strength is the product 235 * 0.5 = 117.50, and the factor is printed with
         // four decimals.
         Current.params.k_y_theta = 0.5f;
         Current.params.fire_temperature = 500.0f;
         return Capture([&] { Print_Check_Verification_Lines(7, fire.r, 0); });
       },
       "   Brandfall:  T\xCE\\fi\xCEr = 500.00 \xF8"
       "C,  f\xCE\\y,k,fi\xCEr = f\xCE\\y,k\xCEr * k\xCE\\y,fi\xCEr = 235 * 0.5000 MN/m\xCE/2\xCEr "
       "= 117.50 MN/m\xCE/2\xCEr\n",
       nullptr},
      {"mask 0x100 alone",
       [&] {
         return Capture([&] { Print_Check_Stress_Kinds(Querschnittsnachweis_Protocol, 0x100); });
       },
       ",  Ausnutzung aus ", nullptr},
      {"alpha 1.25 gives 1.0, 1.5 gives 1.2",
       [&] {
         Partial_Forces_Tube(20, 1);
         Current.params.tsv_record[TSV_ALPHA_PL_Y] = 1.25f;
         // Both pairs fit a division by 1.25: 1.25 / 1.25 = 1.0 and 1.5 / 1.25 = 1.2. Different
         // values for the two axes also show that they are not swapped.
         Current.params.tsv_record[TSV_ALPHA_PL_Z] = 1.5f;
         return Capture([&] { Print_Check_Verification_Lines(7, plain.r, 1); });
       },
       "El. 755:  \xC0\xCE\\M\xC1\xCEr = 1.000,  \xC0\xCE\\M\xD3\xCEr = 1.200\n", nullptr},
      // Flanges 20 x 1, web 28 x 1 cm, S235: tau = 235000 / sqrt 3 kN/m², the
      // torsion shares 20 / 68 and 28 / 68, flange centres 2 cm off the web.
      {"two flanges: resistances of the parts",
       [&] {
         Parametric(1, {30, 20, 1, 1});
         Current.params.method_word = En_Word(3);
         Current.params.section_kind_word = TSV_KIND_VALID | TSV_SHAPE_TWO_FLANGES;
         // For a flange N = 20 cm² * 23.5 kN/cm² = 470.0 kN, M = 470 * 0.2 / 4 = 23.50 kNm and V =
         // 20 * 13.57 = 271.4 kN. The last figure relates the 2 cm offset to half the flange
         // width: 2 / 10 = 0.20, with the sign of the side.
         float *r = Current.params.tsv_record;
         r[TSV_UPPER_Y] = 2, r[TSV_LOWER_Y] = -2;
         r[TSV_UPPER_W] = r[TSV_LOWER_W] = 20, r[TSV_UPPER_T] = r[TSV_LOWER_T] = 1;
         r[TSV_WEB_H] = 28, r[TSV_WEB_T] = 1;
         return Capture([&] { Print_Check_Verification_Lines(7, plain.r, 0); });
       },
       "    plastische Grenzschnittgr\x94\xE1"
       "en der Querschnittsteile in KN,m:\n"
       "     V\xCE\\pl,o\xCEr = 271.4,  M\xCE\\pl,xp,o\xCEr = 1.32,  N\xCE\\pl,o\xCEr = 470.0,  "
       "M\xCE\\pl,o\xCEr = 23.50,  I\xCE\\T,o\xCEr/I\xCE\\T\xCEr = 0.29,  \xBD\xCE\\o\xCEr = 0.20\n"
       "     V\xCE\\pl,s\xCEr = 379.9,  M\xCE\\pl,xp,s\xCEr = 1.87,  N\xCE\\pl,s\xCEr = 658.0,  "
       "M\xCE\\pl,s\xCEr = 46.06,  I\xCE\\T,s\xCEr/I\xCE\\T\xCEr = 0.41\n"
       "     V\xCE\\pl,u\xCEr = 271.4,  M\xCE\\pl,xp,u\xCEr = 1.32,  N\xCE\\pl,u\xCEr = 470.0,  "
       "M\xCE\\pl,u\xCEr = 23.50,  I\xCE\\T,u\xCEr/I\xCE\\T\xCEr = 0.29,  \xBD\xCE\\u\xCEr = "
       "-0.20\n",
       nullptr},
      {"gamma_M 0: no design strengths",
       [&] {
         // The divisor is zero here; the design strengths must appear as 0.00 and not as infinity.
         Partial_Forces_Tube(20, 1);
         return Capture([&] { Print_Check_Verification_Lines(7, gamma_zero.r, 0); });
       },
       "\xC0\xCE\\M\xCEr = 0.00,  f\xCE\\y,d\xCEr = 0.00 MN/m\xCE/2\xCEr,  \xD6\xCE\\R,d\xCEr = "
       "0.00 MN/m",
       nullptr},
      {"code 13: b_u with two decimals",
       [&] {
         // The order of the dimensions is height, upper and lower flange thickness, web thickness,
         // upper and lower flange width. 12.34 needs its second decimal, while 20 is printed with
         // one.
         Parametric(13, {30, 1.2f, 1.0f, 0.7f, 20, 12.34f});
         return Capture([&] {
           Print_Check_Section_Data(En2005, &Current.request, &Current.params, Current.name, 0);
         });
       },
       "h = 30.0 cm,  s = 0.7 cm,  b\xCE\\o\xCEr = 20.0 cm,  t\xCE\\o\xCEr = 1.2 cm,  "
       "b\xCE\\u\xCEr = 12.34 cm,  t\xCE\\u\xCEr = 1.0 cm\n",
       nullptr},
      {"symmetric section spatially: no principal-axes line",
       [&] {
         Parametric(1, {30, 15, 0.7f, 1.1f});
         return Capture([&] {
           Print_Check_Section_Data(En2005, &Current.request, &Current.params, Current.name, 1);
         });
       },
       "Querschnittswerte (Torsion):", "Hauptachsen"},
      {"kind 14 solid: round bar",
       [&] {
         // A wall of 3 cm is half the diameter of 6 cm, so no hole is left and the text names a
         // solid bar.
         Partial_Forces_Tube(6, 3, TSV_SHAPE_ROUND_BAR);
         return Capture([&] { Print_Check_Material_Data(En2005, 7, 0); });
       },
       "   Rundstahl-Querschnitt:  d = 6.00 cm\n   Plastischer Formbeiwert:  \xBA\xCE\\pl\xCEr = "
       "1.270\n",
       "Kreisring"},
      {"kind 14 hollow: ring",
       [&] {
         // With a 1 cm wall the inner diameter is 6 - 2 * 1 = 4 cm. The spatial call also prints a
         // shape factor per axis where the plane one prints a single factor.
         Partial_Forces_Tube(6, 1, TSV_SHAPE_ROUND_BAR);
         return Capture([&] { Print_Check_Material_Data(En2005, 7, 1); });
       },
       "Kreisring-Querschnitt:  d\xCE\\a\xCEr = 6.00 cm,  d\xCE\\i\xCEr = 4.00 cm\n   Plastische "
       "Formbeiwerte:  \xBA\xCE\\pl,\xC1\xCEr = 1.270,  \xBA\xCE\\pl,\xD3\xCEr = 1.270\n",
       nullptr},
      {"condition 7: values line with beta only",
       [&] {
         Current.request.interaction_kind = 7;
         // The four values before it stay zero and are left out, so the printed list begins with
         // the separator in front of the last value.
         Current.params.q[4] = 355000.0f;
         return Capture([&] { Print_Check_Interaction_Data(&Current.request, &Current.params); });
       },
       "   Interaktionsbedingung 7:\n   Interaktionswerte:  ,  \xBB\xCE\\S\xCEr = 355.0 "
       "MN/m\xCE/2\xCEr\n",
       nullptr},
      {"general section by its values",
       [&] {
         // A stands in slot 0 and the two moduli in slots 2 and 3, in m² and m³. The negative
         // modulus is printed without its sign.
         Parametric(-1, {53.8e-4f, 0, 557e-6f, -557e-6f});
         return Capture([&] {
           Print_Check_Section_Data(nullptr, &Current.request, &Current.params, Current.name, 0);
         });
       },
       "   Allgemeiner Querschnitt:  A = 53.8 cm\xCE/2\xCEr,  W\xCE\\o\xCEr = 557.0 "
       "cm\xCE/3\xCEr,  W\xCE\\u\xCEr = 557.0 cm\xCE/3\xCEr\n",
       nullptr},
      {"older standard: DIN wording and symbols",
       [&] {
         Record din(200, 1.1); // no known code: kind 0, the older standard
         Parametric(1, {30, 15, 0.7f, 1.1f});
         // For the older standard the words are read from the low half, hence plain numbers here
         // instead of En_Word.
         Current.params.stress_word = 7;
         Current.params.rule_word = 3;
         return Capture([&] { Print_Check_Verification_Lines(7, din.r, 0); });
       },
       "Elastischer Nachweis (El. 747):  \xC0\xCE\\M\xCEr = 1.10,  Ausnutzung aus \xCC, \xD6, "
       "\xCC\xCE\\v\xCEr\n   \x99rtlich begrenzte Plastizierung nach El. 747, El. 749\n   keine "
       "Grenzwerte grenz (b/t)\n",
       nullptr},
      {"aluminium: EN 1999 line with C",
       [&] {
         Record alu(261, 1.1);
         Parametric(1, {30, 15, 0.7f, 1.1f});
         // C shows the EN 1999 constant at its default, so a test that changes the constant has to
         // restore it or this row fails.
         return Capture([&] { Print_Check_Verification_Lines(7, alu.r, 0); });
       },
       "Elastischer Nachweis (EN 1999-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.10,  C = 1.20", nullptr},
  };
  for (const Case &c : cases) {
    // The rows share one global record. Without the reset a method word, interaction kind or
    // dimension of one row would leak into the next.
    SetUp();
    std::string text = c.run();
    // On failure the text is also shown through Show_Bytes, because the protocol contains
    // characters outside ASCII.
    EXPECT_TRUE(Contains(text, c.present)) << c.name << "\n" << Show_Bytes(text);
    if (c.absent) {
      EXPECT_FALSE(Contains(text, c.absent)) << c.name << "\n" << Show_Bytes(text);
    }
  }
  std::string only =
      Capture([&] { Print_Check_Stress_Kinds(Querschnittsnachweis_Protocol, 0x100); });
  // The table row for mask 0x100 looks for a part of the text and would accept stress names after
  // it. This exact comparison rules them out.
  EXPECT_EQ(",  Ausnutzung aus ", only);
}

// The value behind a label in a protocol line, or NaN.
double Value_After(const std::string &text, const std::string &label) {
  // The first occurrence counts, so a label must be specific enough not to match an earlier one.
  // NaN separates a missing label from a printed zero.
  size_t at = text.find(label);
  if (at == std::string::npos) return NAN;
  // atof skips leading blanks and stops at the first character that is not part of the number, so
  // the unit behind it does no harm.
  return atof(text.c_str() + at + label.size());
}

// A Z section, h 100, web 5 cm, flanges t 1 cm: flanges of 5 cm turn the
// principal axes by less than 0.001 rad, flanges of 6 cm by more.
TEST_F(CheckOutput, PrincipalAxesLineAboveOneMilliradian) {
  for (float b : {5.0f, 6.0f}) {
    // Clears the record and the section value cache, so the second width does not get the values
    // of the first.
    SetUp();
    Parametric(6, {100, b, 5, 1});
    std::string text = Capture([&] {
      Print_Check_Section_Data(En2005, &Current.request, &Current.params, Current.name, 1);
    });
    double Iy = Value_After(text, "I\xCE\\m\xCEr = "), Iz = Value_After(text, "I\xCE\\n\xCEr = ");
    double Iyz = Value_After(text, "I\xCE\\mn\xCEr = ");
    // Comes first because a missing label would make the angle NaN and the later failures hard to
    // read.
    ASSERT_FALSE(std::isnan(Iyz)) << text;
    // Follows from tan(2 * alpha) = 2 * Iyz / (Iy - Iz). The absolute value drops the direction of
    // the turn, as the comparison with the printed angle does.
    double alpha = 0.5 * std::atan(2 * std::fabs(Iyz) / (Iy - Iz)); // printed values, 0.1 cm^4
    if (b == 5.0f) {
      EXPECT_GT(alpha, 0.0005);
      // The limits 0.00095 and 0.00105 keep a margin around 0.001, since the printed moments are
      // rounded and make the recomputed angle slightly inexact.
      EXPECT_LT(alpha, 0.00095);
      EXPECT_FALSE(Contains(text, "Hauptachsen")) << text;
    } else {
      EXPECT_GT(alpha, 0.00105);
      double printed = Value_After(text, "\xBA = ");
      // The protocol gives degrees, the limit is in radians: 0.001 rad is about 0.057 degrees.
      EXPECT_NEAR(alpha * 180 / Pi, std::fabs(printed), 0.006) << text;
      EXPECT_TRUE(Contains(text, "Querschnittswerte (Hauptachsen):  I\xCE\\\xC1\xCEr = ")) << text;
    }
  }
}

TEST_F(CheckOutput, PlateAndElasticLines) {
  Current.request.grade_id = 7;  // S355
  Current.params.dims[0] = 5.0f; // 50 mm plate
  Current.params.stress_word = En_Word(3);
  Record rec(213, 1.0);
  std::string text = Capture([&] {
    Print_Plate_Material_Line(En2005, 7);
    // Without a selector the same element prints the fallback name and 235, while the plate
    // thickness still comes from its dimensions.
    Print_Plate_Material_Line(nullptr, 7);
    Print_Elastic_Check_Line(7, rec.r);
  });
  // The whole text is compared, so extra lines count as errors too. The 50 mm plate lowers S355 to
  // 335, and stress word 3 names two stress kinds without the comparison stress.
  EXPECT_EQ("   Material (EN 1993):  Stahl S355,  d = 50.0 mm,  f\xCE\\y,k\xCEr = 335 "
            "MN/m\xCE/2\xCEr\n"
            "   Material (EN 1993):  Stahl ?????,  d = 50.0 mm,  f\xCE\\y,k\xCEr = 235 "
            "MN/m\xCE/2\xCEr\n"
            "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  \xC0\xCE\\M\xCEr = 1.00,  "
            "Ausnutzung aus \xCC, \xD6\n",
            text);
}

// A plastic analysis that hands back a line model: line 7 in two parts and
// the undivided line 12.
int Solve_Lines(void *, const void *, const void *forces, const void *limits, void *, void *lines,
                void *) {
  const double *f = static_cast<const double *>(forces);
  const double *l = static_cast<const double *>(limits);
  // Expects an unloaded section: one non-zero among the eight forces makes the analysis fail
  // before it allocates anything.
  for (int i = 0; i < 8; i++)
    if (f[i] != 0.0) return 0;
  // Both limits must be the 235 N/mm² of S235 in kN/cm². The exact comparison holds because 23.5
  // has an exact binary form.
  if (l[0] != 23.5 || l[1] != 23.5) return 0;
  // The caller takes over the list and its items. They come from the library's allocator and not
  // from new or a local array, so that the library can release them.
  TSV_Line_List *list =
      static_cast<TSV_Line_List *>(Zek_Calloc(__FILE__, __LINE__, "test", 1, sizeof(*list)));
  list->items = static_cast<TSV_Line_Record *>(
      Zek_Calloc(__FILE__, __LINE__, "test", 3, sizeof(TSV_Line_Record)));
  list->count = list->capacity = 3;
  // Piece numbers 0 and 1 become the letters a and b behind the line number; -1 marks an undivided
  // line, which gets no letter.
  int ids[3] = {7, 7, 12}, pieces[3] = {0, 1, -1};
  for (int i = 0; i < 3; i++) {
    DWQB_TSG_Line &g = list->items[i].line;
    g.id = ids[i];
    g.yc = 1.5 * i;
    g.zc = -10.0;
    g.w_mean = 12.25;
    g.t_mean = 1.1;
    g.length = 7.5;
    // The angle is handed over in radians and printed in degrees, so pi / 2 must appear as 90.00.
    g.direction = Pi / 2;
    list->items[i].piece = pieces[i];
  }
  *static_cast<TSV_Line_List **>(lines) = list;
  return 1;
}

TEST(CheckOutputLines, DividedLinesAreLettered) {
  DWQB_PLO_Hooks hooks = {nullptr, Solve_Lines, nullptr, nullptr};
  // The setter returns the former hooks. They are put back at the end, since the struct registered
  // here is a local.
  DWQB_PLO_Hooks *before = Set_DWQB_PLO_Hooks(&hooks);
  FILE *f = tmpfile();
  EXPECT_EQ(1, Print_TSV_Ex_Section_Lines(f, "  "));
  EXPECT_EQ(0, Print_TSV_Ex_Section_Lines(nullptr, "  "));
  rewind(f);
  char buf[2048] = {0};
  // Reads one byte less than the buffer holds, so the zero from the initialisation still ends the
  // string.
  fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  const char *tail = "y\xCE\\s\xCEr = %.2f cm,  z\xCE\\s\xCEr = -10.00 cm,  w\xCE\\s\xCEr = 12.25 "
                     "cm\xCE/2\xCEr,  t = 1.10 cm,  b = 7.50 cm,  \xBA = 90.00 \xF8\n";
  char expected[2048];
  // The tail carries a %.2f of its own and is used three times; the snprintf below fills them with
  // the y values 0.0, 1.5 and 3.0 in line order.
  std::string fmt = std::string("   Linien des Querschnitts:\n") + "     7a:  " + tail +
                    "     7b:  " + tail + "    12:   " + tail;
  snprintf(expected, sizeof expected, fmt.c_str(), 0.0, 1.5, 3.0);
  EXPECT_EQ(std::string(expected), std::string(buf));
  // No analysis registered: nothing listed.
  Set_DWQB_PLO_Hooks(nullptr);
  f = tmpfile();
  EXPECT_EQ(0, Print_TSV_Ex_Section_Lines(f, nullptr));
  // Position 0 proves that not even the heading was written.
  EXPECT_EQ(0L, ftell(f));
  fclose(f);
  Set_DWQB_PLO_Hooks(before);
  Free_TSV_Ex_Line_List(nullptr);
}

} // namespace
