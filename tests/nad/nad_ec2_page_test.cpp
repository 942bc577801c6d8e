// The EN 1992 editor page: what each rule selection shows, the bindings to
// the record, the German annex's fixed rules, and edits by event script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec2_page.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "tests/nad/nad_page_layout_check.h"
#include "tests/nad/nad_table_fixture.h"
#include "tests/nad/nad_tall_page_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

enum { AREA_EVENT = NAD_TALL_AREA_EVENT, AX = NAD_TALL_AX, AY = NAD_TALL_AY, FRAME_HEIGHT = 4800 };

// The page on a sheet whose frame is tall enough for the whole page, so
// that every item can be clicked without scrolling. No definitions unless a
// test installs one: every rule group is used.
class NadEC2PageTest : public NadTallPageTest {
protected:
  NadEC2PageTest() : NadTallPageTest(FRAME_HEIGHT) {}
  void SetUp() override {
    NadTallPageTest::SetUp();
    Init_NAD_EC2_Standard(&rec);
    for (int &expanded : EC2_Page_Expanded) expanded = 1;
  }
  void TearDown() override {
    EC2_Page_Expanded[EC2_PAGE_BUILDINGS] = 1;
    EC2_Page_Expanded[EC2_PAGE_FIRE] = 0;
    EC2_Page_Expanded[EC2_PAGE_BRIDGES] = 1;
    NadTallPageTest::TearDown();
  }

  void Draw(int editable) {
    EXPECT_EQ(Draw_EC2_NAD_Sheet(area, &rec, editable), 0);
    Activate_Prop_Sheet();
  }
  static std::string Click(int content_x, int content_y) {
    return "click " + std::to_string(AX + content_x) + " " + std::to_string(AY + content_y) +
           "\nwait 20\n";
  }
  // Click points of a number field and of a radio button at their item.
  static std::string Click_Field(const Scrollable_View_Item *it) {
    return Click(it->x1 + 10, it->y1 - 4);
  }
  static std::string Click_Button(const Scrollable_View_Item *it) {
    return Click(it->x1 - 10, it->y1 - 5);
  }
  // The radio button of the value bound to the switch.
  const Scrollable_View_Item *Button(const int *form, int value, int nth = 0) {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_RADIO_BUTTON))
      if (it->variable == form && it->value == value && nth-- == 0) return it;
    return nullptr;
  }
  int Texts(const std::string &text) { return View_Area_Count_Texts(area, text); }

  Scoped_Env data_env{"DATA", TRELIX_ENV_DIR "/DATA"};
  NAD_EC2_Record rec = {};
};

const char IGNORED[] = "(Funktion wird ignoriert)";

// A typed γc (persistent) and ν switched to a constant
// land in the record; the redraw shows the constant's row.
TEST_F(NadEC2PageTest, EditsByScriptLandInTheRecord) {
  Draw(1);
  const Scrollable_View_Item *gamma_c = Field(&rec.gamma_c[NAD_EC2_PERSISTENT]);
  ASSERT_NE(gamma_c, nullptr);
  EXPECT_EQ(Play(Click_Field(gamma_c) + "text \"1.45\"\nkey Enter\nkey Esc\n"), 1);
  EXPECT_DOUBLE_EQ(rec.gamma_c[NAD_EC2_PERSISTENT], 1.45);
  EXPECT_DOUBLE_EQ(rec.gamma_s[NAD_EC2_PERSISTENT], 1.15);

  ASSERT_EQ(rec.form_nu, 2);
  const int ignored_before = Texts(IGNORED);
  const Scrollable_View_Item *constant = Button(&rec.form_nu, 1);
  ASSERT_NE(constant, nullptr);
  const int choice_y = constant->y1;
  EXPECT_EQ(Play(Click_Button(constant)), 1);
  EXPECT_EQ(rec.form_nu, 1);
  EXPECT_DOUBLE_EQ(rec.nu_shear, 0.6);

  Draw(1);
  // ν of 6.2.2(6) and the torsion value that follows its switch.
  EXPECT_EQ(Texts(IGNORED), ignored_before + 2);
  ASSERT_NE(Field(&rec.nu_shear), nullptr);
  EXPECT_EQ(Field(&rec.nu_shear)->y1, choice_y);
  EXPECT_EQ(Field(&rec.nu_shear)->x1, 136);
  const Scrollable_View_Item *torsion = Field(&rec.nu_torsion);
  ASSERT_NE(torsion, nullptr);
  EXPECT_EQ(torsion->y1, Button(&rec.form_nu, 1, 1)->y1);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(torsion));
  // The shown γc is the typed one.
  char shown[64];
  ASSERT_GT(Format_Scrollable_View_Field_Text(Field(&rec.gamma_c[0]), shown, sizeof shown), 0);
  EXPECT_STREQ(shown, " 1.45");

  // Back to the function: the same double shows as x in the second row.
  EXPECT_EQ(Play(Click_Button(Button(&rec.form_nu, 2))), 1);
  Draw(1);
  EXPECT_EQ(rec.form_nu, 2);
  EXPECT_EQ(Field(&rec.nu_shear)->y1, choice_y + 18);
  EXPECT_EQ(Texts(IGNORED), ignored_before);
}

TEST_F(NadEC2PageTest, NotEditablePageIgnoresClicks) {
  Draw(0);
  NAD_EC2_Record before;
  memcpy(&before, &rec, sizeof rec);
  for (const Scrollable_View_Item *it : View_Area_Items(area)) {
    if (it->kind == SVI_FLOAT_FIELD || it->kind == SVI_RADIO_BUTTON) {
      EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << it->x1 << "," << it->y1;
    }
  }
  Play(Click_Field(Field(&rec.gamma_c[0])) + "text \"1.45\"\nkey Enter\nkey Esc\n");
  Play(Click_Button(Button(&rec.form_nu, 1)));
  Play(Click_Button(Button(&rec.fire_steel_class, 1)));
  EXPECT_EQ(memcmp(&before, &rec, sizeof rec), 0);
  // Hints that only the shown page gives.
  EXPECT_EQ(Texts("(vgl. Tabelle 4.4N)"), 1);
  EXPECT_EQ(Texts("(vgl. Tabelle 7.4N)"), 1);
  EXPECT_EQ(Texts("für die Anforderungsklasse S4"), 1);

  Draw(1);
  EXPECT_EQ(Texts("(vgl. Tabelle 4.4N)"), 0);
  EXPECT_EQ(Texts("(vgl. Tabelle 7.4N)"), 0);
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(&rec.gamma_c[0])));
  // γM,fi is shown and never editable.
  ASSERT_NE(Field(&rec.gamma_M_fi), nullptr);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&rec.gamma_M_fi)));
}

// Without a definition every group of all three parts stands there, each
// group as high as its rows: the clause rows follow at the sums of the
// heights before them.
TEST_F(NadEC2PageTest, EveryGroupWithoutDefinition) {
  Draw(1);
  struct At {
    const char *clause;
    int y;
  };
  // 2.4.2.4 with all four situations 151, 3.1.6 107, 11.3.5 95, 12.3.1 95,
  // 4.4.1.2 385 (with 4.4.1.3), 5.2 54, 5.5 204, 5.8.3.1 73, 5.8.6 63.
  const At building[] = {{"2.4.2.4", 80},  {"3.1.6", 231}, {"11.3.5", 338}, {"12.3.1", 433},
                         {"4.4.1.2", 528}, {"5.2", 913},   {"5.5", 967},    {"5.8.3.1", 1171},
                         {"5.8.6", 1244},  {"6.2.2", 1307}};
  for (const At &at : building) {
    ASSERT_NE(Text(at.clause), nullptr) << at.clause;
    EXPECT_EQ(Text(at.clause)->y1, at.y) << at.clause;
    EXPECT_EQ(Text(at.clause)->x1, 10) << at.clause;
  }
  for (const char *clause :
       {"4.4.1.3", "6.3.2(4)", "11.6.1", "12.6.3",  "11.6.2",  "6.2.4",   "6.2.5",  "6.8.4",
        "7.3.4",   "7.4.2",    "8.2",    "9.2.1.1", "9.2.1.2", "9.2.1.4", "9.2.2",  "9.6.2",
        "2.3",     "3.2.3",    "3.3.3",  "6.1",     "6.4.2.1", "6.4.2.2", "5.10.9", "7.2"})
    EXPECT_EQ(Texts(clause), 1) << clause;
  // In both EN 1992-1-1 and EN 1992-2.
  for (const char *clause : {"2.4.2.4", "3.1.6", "6.2.2", "6.2.3", "6.8.7", "9.5.2"})
    EXPECT_EQ(Texts(clause), 2) << clause;
  const auto bars = View_Area_Items(area, SVI_CHECK_BOX);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_STREQ(bars[0]->text, "EN 1992-1-1 (Eurocode 2, Hochbau)");
  EXPECT_STREQ(bars[1]->text, "EN 1992-1-2 (Eurocode 2, Brandfall)");
  EXPECT_STREQ(bars[2]->text, "EN 1992-2 (Eurocode 2, Betonbrücken)");
  EXPECT_EQ(bars[2]->variable, &EC2_Page_Expanded[EC2_PAGE_BRIDGES]);
  // The post-tensioned r factors and every exposure class.
  EXPECT_NE(Field(&rec.r_inf_post), nullptr);
  EXPECT_NE(Field(&rec.r_sup_post), nullptr);
  for (int i = 0; i < 12; i++) EXPECT_NE(Field(&rec.c_min_dur[i]), nullptr) << i;
  EXPECT_NE(Text("XS3"), nullptr);
  // The bridges' ν1 choice has no picture; the building one has.
  EXPECT_NE(Button(&rec.br_form_nu1, 1), nullptr);
  int func7a = 0;
  for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_PICTURE))
    if (std::string(it->text) == "NAD\\NAD_Func7a.bmp") func7a++;
  EXPECT_EQ(func7a, 1);
}

// Collapsed parts keep only their title bar; the next one follows at once.
TEST_F(NadEC2PageTest, CollapsedPartsShowOnlyTheirTitleBar) {
  EC2_Page_Expanded[EC2_PAGE_BUILDINGS] = 0;
  EC2_Page_Expanded[EC2_PAGE_FIRE] = 0;
  Draw(1);
  const auto bars = View_Area_Items(area, SVI_CHECK_BOX);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0]->y1, 20);
  EXPECT_EQ(bars[1]->y1, 50); // fire part at b = 20
  EXPECT_EQ(bars[2]->y1, 80); // bridges at b = 50
  EXPECT_EQ(Field(&rec.gamma_c[0]), nullptr);
  EXPECT_EQ(Field(&rec.gamma_M_fi), nullptr);
  EXPECT_NE(Field(&rec.br_gamma_c[0]), nullptr);
  EXPECT_EQ(Texts("Kapitel"), 1);

  // A click on the first title's check box expands the part again.
  EXPECT_EQ(Play(Click(bars[0]->x1 + 5, bars[0]->y1 - 3)), 1);
  EXPECT_EQ(EC2_Page_Expanded[EC2_PAGE_BUILDINGS], 1);
  Draw(1);
  EXPECT_NE(Field(&rec.gamma_c[0]), nullptr);
}

// A bridges-only program (count definition 114) shows the bridge part and,
// of EN 1992-1-1, only the groups that need no building rules.
TEST_F(NadEC2PageTest, BridgeProgramShowsNoBuildingRules) {
  Install_Definition(114, "#NADS 1\n");
  Draw(1);
  for (const char *clause : {"6.2.3", "6.8.7", "3.1.6"})
    EXPECT_EQ(Texts(clause), 1) << clause; // the bridges' only
  EXPECT_EQ(Texts("2.4.2.4"), 2);          // needs position 0 alone
  EXPECT_EQ(Texts("9.5.2"), 0);            // position 25 is not the program's
  EXPECT_EQ(Texts("(101)P"), 1);
  EXPECT_EQ(Texts("(1)P"), 1); // 5.10.9 only
  EXPECT_EQ(Field(&rec.C_Rdc_gamma_c), nullptr);
  EXPECT_NE(Field(&rec.br_C_Rdc_gamma_c), nullptr);
  EXPECT_NE(Field(&rec.gamma_F_fat), nullptr);
  EXPECT_EQ(Field(&rec.k1_fatigue), nullptr);
  EXPECT_EQ(Texts("EN 1992-1-2 (Eurocode 2, Brandfall)"), 0);
  EXPECT_EQ(View_Area_Items(area, SVI_CHECK_BOX).size(), 2u);
  // Further situations are the program's: four γc rows of bridges.
  for (int i = 0; i < 4; i++) EXPECT_NE(Field(&rec.br_gamma_c[i]), nullptr) << i;
}

// A program with only the partial factors (count definition 999): one
// design situation, no further part.
TEST_F(NadEC2PageTest, UnknownProgramShowsItsFewGroups) {
  Install_Definition(999, "#NADS 1\n");
  Draw(1);
  EXPECT_NE(Field(&rec.gamma_c[0]), nullptr);
  EXPECT_EQ(Field(&rec.gamma_c[1]), nullptr);
  EXPECT_NE(Field(&rec.alpha_cc), nullptr);
  EXPECT_EQ(Field(&rec.alpha_ct), nullptr);
  EXPECT_EQ(Texts("6.2.2"), 0);
  EXPECT_EQ(View_Area_Items(area, SVI_CHECK_BOX).size(), 1u);
  // 2.4.2.4 with one situation is 97 high, 3.1.6 with αcc alone 57.
  EXPECT_EQ(Text("3.1.6")->y1, 80 + 97);
  int bottom = 0;
  for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_BOX))
    bottom = it->y2 > bottom ? it->y2 : bottom;
  EXPECT_EQ(bottom, 80 + 97 + 57);
}

// The German annex fixes some rules: "s. NA-DE" in place of inputs, k and
// k_m of the fire rules grey and 1.0 after the drawing.
TEST_F(NadEC2PageTest, GermanAnnexFixesItsRules) {
  rec.variant = 1;
  rec.k_hsc = 1.1;
  rec.k_m_hsc = 0.95;
  Draw(1);
  EXPECT_DOUBLE_EQ(rec.k_hsc, 1.0);
  EXPECT_DOUBLE_EQ(rec.k_m_hsc, 1.0);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&rec.k_hsc)));
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&rec.k_m_hsc)));
  // 5.8.3.1, 12.6.3 and the functions of 9.2.1.1, 9.2.2, 9.6.2.
  EXPECT_EQ(Texts("s. NA-DE"), 5);
  EXPECT_EQ(Texts("(Fkt. wird ignoriert)"), 3);
  for (const double *gone : {&rec.lambda_lim_coeff, &rec.k_p, &rec.As_min_beams,
                             &rec.rho_w_min_coeff, &rec.As_vmin_walls})
    EXPECT_EQ(Field(gone), nullptr);
  // The constants of 9.2.1.1 and 9.2.2 show without "x", that of 9.6.2 with.
  rec.form_As_min_beams = rec.form_rho_w_min = rec.form_As_vmin_walls = 1;
  const int x_before = Texts("   x    ");
  Draw(1);
  EXPECT_EQ(Texts("s. NA-DE"), 2);
  EXPECT_NE(Field(&rec.As_min_beams), nullptr);
  EXPECT_EQ(Field(&rec.As_min_beams)->y1, Button(&rec.form_As_min_beams, 1)->y1);
  EXPECT_EQ(Texts("   x    "), x_before + 1);
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(&rec.As_vmin_walls)));

  rec.variant = 0;
  rec.k_hsc = 1.1;
  Draw(1);
  EXPECT_DOUBLE_EQ(rec.k_hsc, 1.1);
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(&rec.k_hsc)));
  EXPECT_EQ(Texts("s. NA-DE"), 0);
}

// Choices laid out off the plain column: ν_min divided by γc, ν_l times η1,
// the thermal conductivity's limit value.
TEST_F(NadEC2PageTest, ChoicesOffThePlainColumn) {
  Draw(1);
  const Scrollable_View_Item *x = Field(&rec.v_min_coeff);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->x1, 121);
  EXPECT_STREQ(x->text, "%6.4f");
  EXPECT_EQ(x->y1, Button(&rec.form_v_min, 2)->y1);
  // The standard λc is the limit value: no input for x.
  ASSERT_EQ(rec.lambda_c_choice, 1);
  EXPECT_EQ(Texts("=  Grenzwert"), 1);
  EXPECT_EQ(Field(&rec.lambda_c_factor), nullptr);

  rec.form_v_min = 1;
  rec.form_nul = 1;
  rec.lambda_c_choice = 2;
  Draw(1);
  x = Field(&rec.v_min_coeff);
  EXPECT_EQ(x->x1, 136);
  EXPECT_STREQ(x->text, "%5.3f");
  EXPECT_EQ(Field(&rec.nul_shear)->x1, 121);
  EXPECT_EQ(Texts("\xC1"), 2); // η of ν_l and of its torsion value
  EXPECT_EQ(Texts("=  Grenzwert"), 0);
  ASSERT_NE(Field(&rec.lambda_c_factor), nullptr);
  EXPECT_EQ(Field(&rec.lambda_c_factor)->y1, Button(&rec.lambda_c_choice, 2)->y1);
}

// With every part expanded, editable or not and with or without the German
// annex, no text runs into another text or a picture or out of the
// explanation column.
TEST_F(NadEC2PageTest, TextsKeepClearOfEachOtherAndOfThePictures) {
  struct Case {
    int editable, variant;
  };
  std::vector<screen_layout::Found> found;
  for (const Case c : {Case{1, 0}, Case{0, 0}, Case{1, 1}, Case{0, 1}}) {
    const std::string state =
        "editable " + std::to_string(c.editable) + " variant " + std::to_string(c.variant);
    SCOPED_TRACE(state);
    rec.variant = c.variant;
    Draw(c.editable);
    for (const std::string &problem : NAD_Page_Layout_Problems(area, "ec2 " + state, &found))
      ADD_FAILURE() << problem;
  }
  screen_layout::Expect_As_Listed("nad", "ec2 ", found, screen_layout::Allowed_More_File);
}

// Every function picture is drawn at the size of its bitmap, unstretched.
TEST_F(NadEC2PageTest, PicturesStandAtTheirBitmapsSize) {
  for (const int variant : {0, 1}) {
    rec.variant = variant;
    Draw(1);
    const auto pictures = View_Area_Items(area, SVI_PICTURE);
    ASSERT_GE(pictures.size(), 13u);
    for (const Scrollable_View_Item *it : pictures) {
      std::string name = it->text;
      SCOPED_TRACE(name);
      name.replace(name.find('\\'), 1, "/");
      const std::string bmp = Read_File_Bytes(TRELIX_ENV_DIR "/DATA/" + name);
      ASSERT_GE(bmp.size(), 26u);
      auto word = [&bmp](size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bmp[at]) |
                                static_cast<unsigned char>(bmp[at + 1]) << 8);
      };
      EXPECT_EQ(it->x2 - it->x1 + 1, word(18));
      EXPECT_EQ(it->y2 - it->y1 + 1, word(22));
    }
  }
}

TEST_F(NadEC2PageTest, NullRecordDrawsNothing) {
  Draw(1);
  const size_t items = View_Area_Items(area).size();
  EXPECT_EQ(Draw_EC2_NAD_Sheet(area, nullptr, 1), 0);
  EXPECT_EQ(View_Area_Items(area).size(), items);
}

// Writes the frame's strip of the page from y on, as high as a screen, as
// PNG; 1 on success.
int Write_Page_Strip(const std::string &path, int y) {
  cairo_surface_t *frame = Zek_Frame_Surface();
  if (!frame) return 0;
  cairo_surface_t *strip = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 440, 760);
  cairo_t *cr = cairo_create(strip);
  cairo_set_source_surface(cr, frame, 0, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  const int ok = cairo_surface_write_to_png(strip, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(strip);
  return ok;
}

// The page as users see it, with all parts expanded and with the building
// part collapsed: written as PNG strips into NAD_EC2_PAGE_PNG_DIR when that
// is set, to be looked at.
TEST_F(NadEC2PageTest, PageIsDrawn) {
  Temp_Dir dir;
  const char *keep = std::getenv("NAD_EC2_PAGE_PNG_DIR");
  const std::string folder = keep && *keep ? std::string(keep) : dir.path();
  Draw(1);
  int width = 0, height = 0;
  Get_Scrollable_View_Area_Content_Size(area, &width, &height);
  EXPECT_LT(height, FRAME_HEIGHT - 40); // the whole page fits the frame
  for (int k = 0; k * 740 < height; k++)
    ASSERT_EQ(Write_Page_Strip(folder + "/ec2_expanded_" + std::to_string(k) + ".png", k * 740), 1);
  // The first title bar's colour differs from the page behind it.
  EXPECT_NE(Zek_Frame_Pixel(AX + 300, AY + 10), Zek_Frame_Pixel(AX + 300, AY + 40));
  EC2_Page_Expanded[EC2_PAGE_BUILDINGS] = 0;
  Draw(1);
  ASSERT_EQ(Write_Page_Strip(folder + "/ec2_collapsed.png", 0), 1);
}

} // namespace
