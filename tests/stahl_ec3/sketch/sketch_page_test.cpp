// A list page of sketches: every list shape, the three bolt views, each
// profile type with its dimensions and marks, the five fasteners and the
// fillet, butt and filler-plate welds, written into one output list and
// rendered by the viewer; the pages are kept as reference images.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "material/bolt.h"
#include "material/weld.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

const double PI = 3.14159265358979323846;

// A graphic block of width x height drawing units with y running down the
// page, k paper centimetres per unit, and a caption above it.
void Open_Block(FILE *s, const char *caption, double width, double height, double k) {
  // The stream is handed over from text to graphics here. Everything set below is set again for
  // each block, so a block does not depend on what the previous one left in force.
  End_OLI_Text(s);
  Grafic_Captions captions;
  // Only the first caption line is filled, so the rest must be zeroed to read as empty strings. A
  // caption longer than the field is cut by snprintf.
  memset(&captions, 0, sizeof captions);
  snprintf(captions.line[0], sizeof captions.line[0], "%s", caption);
  // The vertical limits are passed as height first and 0 second, which is what turns the axis
  // downwards. All coordinates in the callers rely on it: a smaller y is higher on the page.
  Plot_Open_Grafic(s, 0.0, height, width, 0.0, k, k, 0.0, &captions);
  Plot_Set_Extended_Records(1);
  Plot_Set_Font_Selector(6);
  Plot_Set_Text_Style(9);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Dash(0);
  Plot_Set_Text_Height(0.2);
  Plot_Set_Dimension_Style(DIMENSION_DOTS);
  // The slots have to be initialised before one of them can be chosen as the current colour on the
  // next line.
  Init_Sketch_Colors();
  Set_Sketch_Color(Sketch_Line_Color);
}

// Counterpart of Open_Block, to be called once after the last shape of each block.
void Close_Block(FILE *s) {
  Fprintf_Checked(s, " -1\n");
  OLI_setYPositionCM(s, 1, -0.3f);
}

// Shapes of 1:1 in millimetres.
void Shapes_Block(FILE *s) {
  Open_Block(s, "Formen", 150, 62, 0.1);
  double px[5], py[5];
  // The minus before the cosine puts the first corner at the top: k = 0 gives (12, 7), k = 1 about
  // (20.6, 13.2), and so on clockwise down the page.
  for (int k = 0; k < 5; ++k) {
    px[k] = 12 + 9 * sin(k * 2 * PI / 5);
    py[k] = 16 - 9 * cos(k * 2 * PI / 5);
  }
  Plot_Sketch_Polygon(5, px, py, Sketch_Green, Sketch_Fill_Section, 1, Sketch_Line_Color);
  Plot_Sketch_Strip(28, 24, 44, 8, 4, 4, Sketch_Light_Blue, Sketch_Fill_Weld, 1, Sketch_Line_Color);
  Plot_Sketch_Rectangle(50, 7, 64, 25, Sketch_Blue, Sketch_Fill_Washer, 1, Sketch_Line_Color);
  Plot_Sketch_Rotated_Rectangle(80, 16, 18, 8, PI / 6, Sketch_Brown, Sketch_Fill_Marked, 1,
                                Sketch_Line_Color);
  Plot_Sketch_Circle_Polygon(Sketch_Red, Sketch_Fill_Marked, 1, 100, 16, 8, Sketch_Line_Color);
  Plot_Sketch_Hexagon(Sketch_Green, Sketch_Fill_Washer, 1, 120, 16, 8, Sketch_Line_Color);
  Plot_Sketch_Circle(140, 16, 7, Sketch_Light_Grey, 64, 2, Sketch_Line_Color);

  Plot_Sketch_Weld_Triangle(4, 54, 12, 0, PI / 3, Sketch_Grey, 1, Sketch_Line_Color);
  // The four quadrants share the apex (32, 45), so the triangles with legs of 7 surround one
  // point. Only 0 to 3 are drawn; other numbers write nothing.
  for (int q = 0; q < 4; ++q) {
    Plot_Sketch_Fillet_Weld(32, 45, 7, q, Sketch_Grey, 1, Sketch_Line_Color);
  }
  // The numbering differs from that of the fillet welds: quadrant 0 lies left of and below (56,
  // 45) here, but right of and above the apex there.
  for (int q = 0; q < 4; ++q) {
    Plot_Sketch_Right_Triangle(q, Sketch_Slate, Sketch_Line_Color, 56, 45, 8, 5, 0);
  }
  Plot_Sketch_Weld_Symbol_Single(70, 55, 5, 0, 20, -1, 1, Sketch_Line_Color);
  // The two-digit throat makes the reference line longer than in the symbol before it. With size
  // 20 the unit is 2, so this line runs from x = 100 to 112, the other one from 72 to 82.
  Plot_Sketch_Weld_Symbol_Double(98, 55, 10, 0, 20, Sketch_Grey, 1, Sketch_Line_Color);
  // A quarter disc through the three arc points, with its radius label.
  double ax[6] = {122, 122, 0, 0, 0, 136}, ay[6] = {54, 40, 0, 0, 0, 54};
  // Fills indices 2 to 4, the zeros above, between the top point (122, 40) and the right end (136,
  // 54); index 0 is the centre. The last argument 1 gives the points from top to right, about
  // (127.4, 41.1), (131.9, 44.1) and (134.9, 48.6). With -1 they would come in reverse and the
  // outline would cross itself.
  Calc_Three_Arc_Points(ax + 2, ay + 2, 0, 122, 54, 14, 14, 1);
  Plot_Sketch_Polygon(6, ax, ay, Sketch_Pale_Grey, Sketch_Fill_Section, 1, Sketch_Line_Color);
  Plot_Sketch_Radius_Label(132, 44, 14, 0, 20, 0, 0, Sketch_Line_Color);
  Plot_Sketch_Line(140, 38, 148, 58, Sketch_Red, 2);
  Close_Block(s);
}

// The three bolt views of an M20 bolt through two plates of 20, 1:2.
void Bolts_Block(FILE *s) {
  Open_Block(s, "Schrauben: Ansicht, geneigte Ansicht, Draufsicht", 300, 110, 0.05);
  Plot_Sketch_Rectangle(50, 10, 70, 100, Sketch_Light_Blue, Sketch_Fill_Weld, 1, Sketch_Line_Color);
  Plot_Sketch_Rectangle(70, 10, 90, 100, Sketch_Blue, Sketch_Fill_Section, 1, Sketch_Line_Color);
  // The axis runs from x = 90 to x = 50 at mid-height, the full 40 of both plates, so it has to
  // follow any change of the plate edges above.
  Plot_Sketch_Bolt_Elevation(90, 55, 50, 55, 10, 16.5, 12.5, 16, 3, 3, 18.5, 0, Sketch_Green,
                             Sketch_Fill_Washer, 0);

  const double a = PI / 6, grip = 40, x = 185, y = 50;
  // A positive angle turns anticlockwise on the page, so the axis points along (cos a, -sin a).
  // Going back half the grip puts the centre of the plate at about (167.7, 60), and its right face
  // passes through (185, 50), where the bolt below starts.
  Plot_Sketch_Rotated_Rectangle(x - grip / 2 * cos(a), y + grip / 2 * sin(a), grip, 80, a,
                                Sketch_Light_Blue, Sketch_Fill_Weld, 1, Sketch_Line_Color);
  Plot_Sketch_Bolt_Elevation_Inclined(x, y, grip, 10, 16.5, 12.5, 16, 3, 3, 18.5, a, Sketch_Green,
                                      Sketch_Fill_Washer, 0);

  Plot_Sketch_Rectangle(235, 15, 295, 95, Sketch_Light_Blue, Sketch_Fill_Weld, 1,
                        Sketch_Line_Color);
  Plot_Sketch_Bolt_Plan(265, 55, 11, 16.5, 18.5, Sketch_Green, Sketch_Fill_Washer, Sketch_Brown, 1);
  Close_Block(s);
}

// One section of the page. The record is held by value, while the name is only a pointer and has
// to outlive the slot; string literals do.
struct Profile_Slot {
  const char *what;
  Profile_Record profile;
  int options;
};

// Where the origin lies for a section whose extent is centred in its slot.
void Slot_Origin(const Profile_Record &p, double cx, double top, double *ox, double *oy) {
  *ox = cx;
  *oy = top;
  // The reference point of a section depends on its type, so each case moves it until the drawn
  // extent is centred on cx and begins at top.
  switch (p.type) {
  case PROFILE_TYPE_FLAT:
    *ox = cx - p.t_w / 2;
    break;
  case PROFILE_TYPE_ANGLE:
    *ox = cx - p.h / 2;
    *oy = top + p.b_fo;
    break;
  // The origin is on the left edge at half height: a U with h = 240 and b_fo = 85 gets cx - 42.5
  // and top + 120.
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U:
    *ox = cx - p.b_fo / 2;
    *oy = top + p.h / 2;
    break;
  // The remaining types have their origin at the middle of the upper edge, which is the value
  // already set.
  default:
    break;
  }
}

// The small sections five a row, the others four a row, 1:100, each with
// its dimensions and axis cross.
void Profile_Blocks(FILE *s, std::vector<Profile_Slot> &slots) {
  const double width = 1480, margin = 70, row = 385, top = 70;
  // The loop has no step of its own; first = end at the bottom advances it. The 17 sections give
  // blocks of 5, 4, 4 and 4.
  for (size_t first = 0; first < slots.size();) {
    const size_t count = first == 0 ? 5 : 4, end = std::min(slots.size(), first + count);
    // Divided by the nominal count, not by the sections left, so a short last row keeps its
    // spacing. A slot is 296 wide in the first block and 370 in the others.
    const double slot = width / count;
    char caption[GRAFIC_CAPTION_LENGTH];
    std::string names;
    for (size_t i = first; i < end; ++i) {
      if (!names.empty()) names += ", ";
      names += slots[i].what;
    }
    snprintf(caption, sizeof caption, "%s", names.c_str());
    Open_Block(s, caption, margin + width, row, 0.01);
    for (size_t i = first; i < end; ++i) {
      Profile_Sketch_Params params;
      Clear_Profile_Sketch_Params(&params);
      // The half centres the section in its slot: the first centre is 70 + 148 = 218 with five a
      // row and 70 + 185 = 255 with four.
      Slot_Origin(slots[i].profile, margin + (i - first + 0.5) * slot, top, &params.origin_x,
                  &params.origin_y);
      // This is the inverse of the 0.01 given to Open_Block, as 20 is of 0.05 for the fasteners;
      // keep the two in step.
      params.scale = 100;
      params.fill_slot = Sketch_Green;
      params.outline_width = 1;
      params.outline_slot = Sketch_Line_Color;
      params.profile = &slots[i].profile;
      Plot_Sketch_Profile_Section(&params, s, slots[i].options, 1, 1);
    }
    Close_Block(s);
    first = end;
  }
}

Profile_Record Catalogue(int type, const char *name) {
  Profile_Record p;
  Init_Catalogue_Profile(&p, type, name);
  return p;
}

Profile_Record Parametric(int type, double h, double t_w, double b_fo, double t_fo, double b_fu,
                          double t_fu, int rolled, double o = 0) {
  Profile_Record p = Parametric_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu);
  p.rolled = rolled;
  p.overhang_o = p.overhang_u = o;
  if (!rolled) p.a_o = p.a_u = 5;
  // Flats and rounds keep the radii they came with. An RHS takes twice its wall, 20 for a wall of
  // 10, and the other rolled types take 12, the tube included.
  if (rolled && type != PROFILE_TYPE_FLAT && type != PROFILE_TYPE_ROUND) {
    p.r_o = p.r_u = type == PROFILE_TYPE_RHS ? 2 * t_w : 12;
  }
  // Runs last so that the check sees the radii, welds and overhangs set above. No message buffer
  // is passed.
  Check_Profile_Record(&p, nullptr, 0, "");
  return p;
}

// The order is part of the layout: the first five entries share the five-a-row block, so an
// insertion shifts all later sections and changes the reference images.
std::vector<Profile_Slot> Every_Profile_Type() {
  std::vector<Profile_Slot> slots;
  Profile_Record l;
  Init_Profile_L120x10(&l);
  Profile_Record half;
  Init_Profile_Half_IPE200(&half);
  Profile_Record ipe;
  Init_Profile_IPE200(&ipe);
  slots.push_back({"Flach 200x20", Parametric(PROFILE_TYPE_FLAT, 200, 20, 0, 0, 0, 0, 1), 0});
  slots.push_back({"Rund 120", Parametric(PROFILE_TYPE_ROUND, 120, 0, 0, 0, 0, 0, 1), 0});
  slots.push_back({"L 120x10", l, PROFILE_SKETCH_LEG_NUMBERS});
  slots.push_back({"Z 200", Parametric(PROFILE_TYPE_Z, 200, 8, 80, 10, 80, 10, 1), 0});
  slots.push_back({"1/2 IPE 200", half, 0});
  slots.push_back({"IPE 200", ipe, 0});
  slots.push_back({"HE 300 B", Catalogue(PROFILE_TYPE_H, "HE300B"), 0});
  slots.push_back({"UPN 200", Catalogue(PROFILE_TYPE_C, "UPN200"), 0});
  slots.push_back({"DIL 300", Parametric(PROFILE_TYPE_DIL, 300, 12, 150, 20, 150, 20, 1), 0});
  slots.push_back(
      {"RHS 250x150x10", Parametric(PROFILE_TYPE_RHS, 250, 10, 150, 10, 150, 10, 1), 0});
  slots.push_back({"Rohr 219.1x10", Parametric(PROFILE_TYPE_TUBE, 219.1, 10, 0, 0, 0, 0, 1), 0});
  slots.push_back({"S 300", Parametric(PROFILE_TYPE_S, 300, 10, 125, 16, 125, 16, 1), 0});
  slots.push_back({"T 200", Parametric(PROFILE_TYPE_T, 200, 12, 200, 15, 200, 15, 1), 0});
  slots.push_back({"U 240", Parametric(PROFILE_TYPE_U, 240, 10, 85, 13, 85, 13, 1), 0});
  slots.push_back({"geschw. W 300", Parametric(PROFILE_TYPE_W, 300, 10, 200, 15, 250, 20, 0), 0});
  slots.push_back(
      {"Kasten 300", Parametric(PROFILE_TYPE_BOX, 300, 10, 200, 15, 200, 15, 0, 30), 0});
  slots.push_back(
      {"Trapez 200", Parametric(PROFILE_TYPE_TRAPEZOID, 200, 8, 150, 10, 250, 10, 0), 0});
  return slots;
}

// The M20 bolt; the anchor with its plate 80 x 15.
Bolt_Record M20(int kind) {
  Bolt_Record b = Sketch_M20_Bolt(kind);
  // The plate fields are set for the anchor alone; the other kinds use the fixture's record as it
  // is.
  if (kind == BOLT_KIND_ANCHOR) {
    b.Anchor_Plate = 1;
    b.d_h = 80;
    b.t_h = 15;
  }
  return b;
}

// The five fasteners through their plates, 1:2.
void Fasteners_Block(FILE *s) {
  Open_Block(s, "Schraube, Niet, Passschraube mit Harz, Bolzen, Anker", 300, 122, 0.05);
  const int kinds[5] = {BOLT_KIND_BOLT, BOLT_KIND_RIVET, BOLT_KIND_INJECTION, BOLT_KIND_PIN,
                        BOLT_KIND_ANCHOR};
  for (int i = 0; i < 5; ++i) {
    const double x = 30 + 60 * i, y = 55;
    // The pin joins three plates of 12, 20 and 12, from y = 43 to 87. The others join two of 20,
    // from 35 to 75, and t3 = 0 leaves out the middle plate.
    const double t1 = kinds[i] == BOLT_KIND_PIN ? 12 : 20, t3 = kinds[i] == BOLT_KIND_PIN ? 20 : 0;
    const double t2 = kinds[i] == BOLT_KIND_PIN ? 12 : 20;
    Plot_Sketch_Rectangle(x - 26, y - t1, x + 26, y, Sketch_Light_Blue, Sketch_Fill_Weld, 1,
                          Sketch_Line_Color);
    if (t3 > 0) {
      Plot_Sketch_Rectangle(x - 26, y, x + 26, y + t3, Sketch_Blue, Sketch_Fill_Section, 1,
                            Sketch_Line_Color);
    }
    Plot_Sketch_Rectangle(x - 26, y + t3, x + 26, y + t3 + t2, Sketch_Light_Blue, Sketch_Fill_Weld,
                          1, Sketch_Line_Color);
    Bolt_Record b = M20(kinds[i]);
    // The thicknesses must be the ones just drawn, or the fastener will not fit its plates. Note
    // the order: the middle plate t3 comes after t2.
    Plot_Fastener(s, 20, x, y, &b, t1, t2, t3, kinds[i] == BOLT_KIND_PIN ? 2 : 0, 0);
  }
  Close_Block(s);
}

Weld_Record Weld(int type, double a, double angle, int full) {
  Weld_Record w;
  // Gives the fields not assigned below a defined value, so it has to come first.
  Init_Weld_Record(&w);
  w.type = type;
  w.a = a;
  w.opening_angle = angle;
  w.full_penetration = full;
  return w;
}

struct Weld_Joint {
  Weld_Record weld;
  int side;
  // t_f is the filler plate, 0 for none. The cross section gets t_f and t_2, the length view t_1
  // as well.
  double t_f, t_1, t_2;
};

// Three joints side by side, 1:1.5: the plates, then the welds on them.
void Welds_Block(FILE *s, const char *caption, const Weld_Joint joints[3]) {
  Open_Block(s, caption, 225, 62, 0.1 / 1.5);
  for (int i = 0; i < 3; ++i) {
    const Weld_Joint &j = joints[i];
    // The drawing calls get a pointer to this copy, so the caller's joints stay unchanged.
    Weld_Record weld = j.weld;
    const double x = 37.5 + 75 * i, y = 42;
    // The columns are centred at 37.5, 112.5 and 187.5. The box of x - 30 to x + 30 leaves 15
    // between neighbours, and for t_1 = 12 it ends at y = 58, inside the block height of 62.
    Plot_Weld_Length_View(s, 6, x, y, &weld, j.side, j.t_f, j.t_1, j.t_2, 1, 2, x - 30, 4, x + 30,
                          y + j.t_1 + 4);
    Plot_Weld_Cross_Section(s, 6, x, y, &weld, j.side, j.t_f, j.t_2, 0);
  }
  Close_Block(s);
}

std::string Sketch_Page_List() {
  return Sketch_List("Skizzen der Ausgabeliste", [](FILE *s) {
    Shapes_Block(s);
    Bolts_Block(s);
    Fasteners_Block(s);
    // Each row gives type, throat, angle and penetration, then side, t_f, t_1 and t_2. As the
    // captions show, side 0 welds both sides and side 1 a single one.
    const Weld_Joint fillets[3] = {
        {Weld(WELD_FILLET, 5, 90, 0), 0, 0, 10, 10},
        {Weld(WELD_FILLET, 4, 60, 0), 1, 0, 10, 8},
        {Weld(WELD_FILLET, 4, 90, 0), 0, 8, 10, 10},
    };
    Welds_Block(s, "Kehlnähte: beidseitig, einseitig 60°, mit Futterblech", fillets);
    // The two fully penetrated welds have a throat equal to t_1, 12 and 10; the partial one has 6
    // on a plate of 12. Angle 0 is the square butt weld.
    const Weld_Joint butts[3] = {
        {Weld(WELD_BUTT, 12, 90, 1), 1, 0, 12, 12},
        {Weld(WELD_BUTT, 6, 90, 0), 0, 0, 12, 20},
        {Weld(WELD_BUTT, 10, 0, 1), 0, 0, 10, 20},
    };
    Welds_Block(s, "Stumpfnähte: durchgeschweißt, beidseitig teilweise, I-Naht", butts);
    // A named vector is needed: Profile_Blocks takes a non-const reference and passes on pointers
    // to the records in it.
    std::vector<Profile_Slot> profiles = Every_Profile_Type();
    Profile_Blocks(s, profiles);
  });
}

class SketchPageTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    // The catalogue state outlives a single test, so it is reset before and after; neither earlier
    // tests nor later ones share what this one loads.
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    Reset_Profile_Catalogue_State();
    Oli_Writer_Test::TearDown();
  }
  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  // Must be declared before exec_env, whose initialiser uses its path. Destruction runs in
  // reverse, so the variable is dealt with before the directory object goes.
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
};

TEST_F(SketchPageTest, ListPageOfSketchesLooksLikeItsReferenceImages) {
  const std::string list = Sketch_Page_List();
  // Every group is closed, and no number that is not finite reaches a record.
  Expect_Closed_Finite_Records(list);
  // A lower bound on the groups written, so that an empty or badly shortened list cannot pass the
  // check above.
  EXPECT_GT(Count_Lines_Equal(list, " 30"), 100);
  // Placed after the record checks, which need no fonts and so still run where the images cannot
  // be compared.
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";

  // The page count is checked too: content that spills onto a third page or shrinks to one fails
  // even if the compared images match.
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/sketch/page_", 9), 2);
}

} // namespace
