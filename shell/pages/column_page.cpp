// The column page (register 2): the column's profile, its web plates and
// stiffeners with the picture of its section, and below them the beam
// section of each side of the joint; and the scale that the section
// pictures of the pages share.
#include "shell/pages/column_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/pages/beam_section.h"
#include "shell/pages/reinforcement_items.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

double Profile_Picture_Scale = 0.0;

namespace {

// The column types the page admits: the I shapes.
const int Column_Types[] = {PROFILE_TYPE_I, PROFILE_TYPE_H, PROFILE_TYPE_DIL,
                            PROFILE_TYPE_S, PROFILE_TYPE_W, -1};

int Is_I_Shape(int type) {
  return type >= 0 && type < PROFILE_TYPE_COUNT && ((PROFILE_I_SHAPE_SET >> type) & 1u);
}

// The radio buttons bind ints, the page state keeps the number of web plates
// as a count with decimals: the buttons show this int, their change function
// writes the count.
int Web_Plate_Count_Choice = COLUMN_WEB_PLATES_ONE;
void Take_Web_Plate_Count_Choice(int value, double *) {
  Page_State.Column_Web_Plate_Count = value;
}

// Width W and depth D of the sections counted so far.
struct Section_Extent {
  double W = -1000000.0, D = -1000000.0;
  int counted = 0;
  void Raise(double w, double d) {
    W = std::max(W, w);
    D = std::max(D, d);
    counted = 1;
  }
};

// A beam's share of the extent by its type; types 0 and 14 and types
// outside the table add nothing.
void Raise_By_Beam(Section_Extent *e, const Profile_Record &b) {
  switch (b.type) {
  case PROFILE_TYPE_FLAT:
    e->Raise(b.t_w, b.h);
    break;
  case PROFILE_TYPE_ROUND:
  case PROFILE_TYPE_TUBE:
    e->Raise(b.h, b.h);
    break;
  case PROFILE_TYPE_ANGLE:
  case PROFILE_TYPE_RHS:
    e->Raise(b.h, b.b_fo);
    break;
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_U:
  case PROFILE_TYPE_HALF_I:
    e->Raise(b.b_fo, b.h);
    break;
  case PROFILE_TYPE_BOX:
    e->Raise(std::max(b.b_fo + 2.0 * b.overhang_o, b.b_fu + 2.0 * b.overhang_u), b.h);
    break;
  case PROFILE_TYPE_TRAPEZOID:
    e->Raise(b.b_fu, b.h);
    break;
  default:
    if (Is_I_Shape(b.type)) e->Raise(std::max(b.b_fo, b.b_fu), b.h);
    break;
  }
}

// Whether the joint has a beam section of side s below the column block.
int Has_Beam_Section(const Joint_Geometry_Block *g, int s) {
  const int with_left = g->Configuration == JOINT_BEAM_TO_COLUMN ||
                        g->Configuration == JOINT_FRAME_CORNER ||
                        (g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_VERTICAL);
  if (s == SIDE_RIGHT) return !(with_left && g->Sides == SIDES_LEFT);
  return with_left && (g->Sides == SIDES_LEFT || g->Sides == SIDES_BOTH);
}

// The inputs of the column's web plates in the middle column from *m on.
void Fill_Web_Plates(Reinforcement_Page *p, Joint_Geometry_Block *g, int x, int *m,
                     int variant_hints, int further_settings) {
  Column_Part &c = g->Column;
  Add_Page_Check_Box(p, x + 340, *m, "Verstärkung des Stützenprofils durch Stegbleche", 1,
                     &Page_State.Column_Web_Plates_On);
  *m += p->paragraph_step;
  if (!Page_State.Column_Web_Plates_On) return;
  if (variant_hints) Add_Hint_Line(p, x + 340, m, "nur bei Variante 1", UI_Palette.UI_Blue);
  Add_Further_Settings_Hint(p, x + 340, m, further_settings);

  Web_Plate_Count_Choice = static_cast<int>(Page_State.Column_Web_Plate_Count + 0.1);
  Add_Page_Radio_Button(p, x + 360, *m, "ein Stegblech", COLUMN_WEB_PLATES_ONE,
                        &Web_Plate_Count_Choice);
  Set_Item_Change_Function(p->area, Take_Web_Plate_Count_Choice);
  Add_Page_Radio_Button(p, x + 490, *m, "zwei Stegbleche", COLUMN_WEB_PLATES_TWO,
                        &Web_Plate_Count_Choice);
  Set_Item_Change_Function(p->area, Take_Web_Plate_Count_Choice);
  *m += p->line_step;

  // The width always with further settings, otherwise under the newer rules
  // only; the length follows the stiffeners when they are on.
  int dimensions = PLATE_SHOWS_T;
  if (further_settings) {
    dimensions |= PLATE_SHOWS_B;
    if (!Page_State.Column_Stiffeners_On) dimensions |= PLATE_SHOWS_L;
  } else if (EC3_NAD_Version != 0) {
    dimensions |= PLATE_SHOWS_B;
  }
  int line_y[3];
  Add_Reinforcement_Plate(p, &c.Web_Plate, x + 340, m, dimensions, 0, "s", line_y);
  if (p->enabled) {
    Add_Value_Hint(p, x + 543, line_y[0], "t   = 0:  Stegdicke", x + 546, "s");
    if (line_y[1]) Add_Value_Hint(p, x + 543, line_y[1], "b   = 0:  Stegblechhöhe", x + 549, "s");
    if (line_y[2]) Add_Value_Hint(p, x + 543, line_y[2], "l   = 0:  Trägerhöhe", x + 546, "s");
  }
  Add_Weld_Throat_Line(p, x + 340, *m, x + 485, "s", x + 515, &c.Web_Plate_Weld, nullptr);
  // 15 px below: two clear pixels under the throat field's box.
  Add_Value_Hint(p, x + 340, *m + 15, "as = 0: kein Nachweis, as = ts: durchgeschweißt", 0,
                 nullptr);
  *m += 14 + p->line_step;
}

// The column's diagonal stiffener, once the transverse stiffeners are on.
void Fill_Diagonal_Stiffener(Reinforcement_Page *p, Column_Part &c, int x, int *m) {
  Add_Page_Check_Box(p, x + 360, *m, "Diagonalsteifen", 0, &Page_State.Column_Diagonals_On);
  if (!Page_State.Column_Diagonals_On) {
    *m += p->line_step;
    return;
  }
  Add_Page_Radio_Button(p, x + 500, *m, "Typ 1", DIAGONAL_TYPE_1, &c.Diagonal_Type);
  Add_Page_Radio_Button(p, x + 570, *m, "Typ 2", DIAGONAL_TYPE_2, &c.Diagonal_Type);
  Add_Hint_Line(p, x + 360, m, "nur bei Variante 1 ohne Stegblech/Zwischensteifen",
                UI_Palette.UI_Blue);
  int line_y[3];
  Add_Reinforcement_Plate(p, &c.Diagonal_Stiffener, x + 360, m, PLATE_SHOWS_T, 0, "dg", line_y);
  if (p->enabled) Add_Value_Hint(p, x + 563, line_y[0], "b, c  s. Stegsteifen", 0, nullptr);
  int w = Add_Weld_Throat_Line(p, x + 360, *m, x + 500, "dg,f", x + 540, &c.Diagonal_Weld_Flange,
                               "am Stützenflansch");
  w = Add_Weld_Throat_Line(p, x + 360, w + 14, x + 500, "dg,w", x + 540, &c.Diagonal_Weld_Web,
                           "am Stützensteg");
  Add_Value_Hint(p, x + 360, w + 12, "adg = 0: kein Nachweis, adg = tdg: durchgeschweißt", 0,
                 nullptr);
  *m = w + 12 + p->line_step;
}

// The column's transverse stiffeners with their cut-out and welds, the
// diagonal stiffener and the switch for stiffeners at every beam flange.
void Fill_Stiffeners(Reinforcement_Page *p, Joint_Geometry_Block *g, int x, int *m,
                     int variant_hints, int further_settings) {
  Column_Part &c = g->Column;
  Add_Page_Check_Box(p, x + 340, *m, "Verstärkung des Stützenprofils durch Stegsteifen", 1,
                     &Page_State.Column_Stiffeners_On);
  *m += p->paragraph_step;
  if (!Page_State.Column_Stiffeners_On) return;
  if (variant_hints)
    Add_Hint_Line(p, x + 340, m, "nur bei Variante 1 / Variante 2 (gevoutet)", UI_Palette.UI_Blue);
  Add_Further_Settings_Hint(p, x + 340, m, further_settings);

  // The length is the user's for one beam on a column or in a frame corner;
  // between two beams or in a T-joint it follows the joint.
  const int with_length = g->Configuration == JOINT_FRAME_CORNER ||
                          (g->Configuration == JOINT_BEAM_TO_COLUMN && g->Sides != SIDES_BOTH);
  const int dimensions = Stiffener_Dimensions(&c.Transverse_Stiffener, &c.Stiffener_Cut_Out,
                                              further_settings, with_length);
  int line_y[3];
  Add_Reinforcement_Plate(p, &c.Transverse_Stiffener, x + 340, m, dimensions,
                          !g->Uniform_Steel_In_Effect, "st", line_y);
  if (further_settings) {
    if (p->enabled) {
      if (line_y[1])
        Add_Value_Hint(p, x + 543, line_y[1], "b    = 0:  Flanschrand - Steg", x + 549, "st");
      if (line_y[2])
        Add_Value_Hint(p, x + 543, line_y[2], "l    = 0:  Flansch - Flansch", x + 546, "st");
    }
    const int normal = UI_Palette.UI_Font_Normal;
    Add_Page_Text(p, x + 340, *m, "Aussparung", normal);
    Add_Page_Text(p, x + 420, *m, "c", normal);
    Add_Subscript(p, x + 428, *m, "st", UI_Palette.UI_Black);
    Add_Length_Field(p, x + 450, *m, &c.Stiffener_Cut_Out);
    Add_Unit(p, x + 515, *m);
    if (p->enabled) {
      char hint[64];
      snprintf(hint, sizeof hint, "c    = 0:  %.1lfx", 1.5);
      strncat(hint, c.Profile.rolled == 1 ? "Rundungsradius" : "Nahtschenkel",
              sizeof hint - strlen(hint) - 1);
      Add_Value_Hint(p, x + 543, *m, hint, x + 549, "st");
      Add_Page_Text_Coloured(p, x + 543, *m + 12, "an den Steifen", UI_Palette.UI_Font_Small,
                             UI_Palette.UI_Brown);
    }
    *m += 12 + p->line_step;
  }
  int w = Add_Weld_Throat_Line(p, x + 340, *m, x + 480, "st,f", x + 520, &c.Stiffener_Weld_Flange,
                               "am Stützenflansch");
  w = Add_Weld_Throat_Line(p, x + 340, w + 14, x + 480, "st,w", x + 520, &c.Stiffener_Weld_Web,
                           "am Stützensteg");
  Add_Value_Hint(p, x + 340, w + 12, "ast = 0: kein Nachweis, ast = tst: durchgeschweißt", 0,
                 nullptr);
  *m = w + 12 + p->line_step;

  // Diagonal stiffeners only in frame corners and without web plates.
  if (!Page_State.Column_Web_Plates_On && variant_hints && g->Configuration == JOINT_FRAME_CORNER)
    Fill_Diagonal_Stiffener(p, c, x, m);
  else
    Page_State.Column_Diagonals_On = 0;

  if (g->Sides == SIDES_BOTH) {
    Add_Page_Check_Box(p, x + 360, *m, "Stegsteifen in Höhe aller Trägerflansche", 0,
                       &c.Stiffener_Option);
    *m += p->paragraph_step;
  }
}

// The column block: profile panel, reinforcement and picture; returns the
// y below it.
int Fill_Column_Block(Reinforcement_Page *p, Joint_Geometry_Block *g, int x, int y0,
                      int variant_hints, int further_settings, int *panel_count) {
  Column_Part &c = g->Column;
  const int line_step = p->line_step;

  // Left column: the profile.
  Add_Heading(p, x, y0, "Stütze");
  int left = y0 + line_step;
  if (c.Profile.profile_class == PROFILE_CLASS_PARAMETRIC)
    Add_Further_Settings_Hint(p, x, &left, further_settings);
  Draw_Profile_Input_Panel(&c.Profile, p->area, x, &left, line_step, p->paragraph_step,
                           p->page_width, p->enabled, Column_Types,
                           g->Uniform_Steel_In_Effect ? 0 : 7, *panel_count, further_settings, 26,
                           0, nullptr);
  ++*panel_count;

  // Middle column: the reinforcement.
  Add_Heading(p, x + 320, y0, "Stütze");
  int middle = y0 + line_step;
  p->text_right = 0;
  Fill_Web_Plates(p, g, x, &middle, variant_hints, further_settings);
  Fill_Stiffeners(p, g, x, &middle, variant_hints, further_settings);
  const int shift = Middle_Column_Overflow(p, x);

  // Right column: the picture, while the page is enabled.
  const int side = p->page_width - 740 - shift;
  Add_Heading(p, x + 700 + shift, y0, "Stütze");
  int picture = y0;
  if (p->enabled) {
    Add_Draw_Function_to_Scrollable_View_Area(p->area, x + 700 + shift, y0 + line_step,
                                              x + 700 + shift + side, y0 + line_step + side, &c,
                                              Draw_Column_Picture);
    picture = y0 + line_step + side;
  }

  const int y = std::max({left, middle, picture});
  Add_Line_to_Scrollable_View_Area(p->area, x + 300, y0, x + 300, y - line_step,
                                   UI_Palette.UI_Dark_Grey);
  Add_Line_to_Scrollable_View_Area(p->area, x + 680 + shift, y0, x + 680 + shift, y - line_step,
                                   UI_Palette.UI_Dark_Grey);
  return y;
}

} // namespace

void Set_Profile_Picture_Scale(Joint_Geometry_Block *geometry, int width, int height) {
  if (!geometry) return;
  Section_Extent e;
  const Profile_Record &column = geometry->Column.Profile;
  if (Is_I_Shape(column.type)) e.Raise(std::max(column.b_fo, column.b_fu), column.h);
  if (geometry->Sides != SIDES_LEFT) Raise_By_Beam(&e, geometry->Side[SIDE_RIGHT].Beam);
  if (geometry->Sides != SIDES_RIGHT) Raise_By_Beam(&e, geometry->Side[SIDE_LEFT].Beam);
  // Nothing to draw to scale: the pictures keep the last scale.
  if (!e.counted || !(e.D >= 1.0) || !(e.W >= 1.0)) return;
  Profile_Picture_Scale = std::min(height / e.D, width / e.W);
}

int Fill_Column_Page(Joint_Geometry_Block *geometry, int area, int x, int *y, int line_step,
                     int paragraph_step, int page_width, int enabled, int variant_hints,
                     int splice_option, int further_settings) {
  if (!y) return 0;
  if (!geometry) return *y;
  Joint_Geometry_Block *g = geometry;
  Set_Profile_Picture_Scale(g, page_width - 760, page_width - 760);
  Reinforcement_Page p = {area, enabled, line_step, paragraph_step, page_width, *y, 0};
  int panel_count = 0;
  int next = *y;
  const int splice = g->Configuration == JOINT_BEAM_SPLICE;
  if (!splice)
    next = Fill_Column_Block(&p, g, x, next, variant_hints, further_settings, &panel_count);

  for (int s = SIDE_RIGHT; s <= SIDE_LEFT; s++) {
    if (!Has_Beam_Section(g, s)) continue;
    // A beam splice starts with its beam.
    if (!(splice && s == SIDE_RIGHT)) {
      Add_Line_to_Scrollable_View_Area(area, x, next, page_width - 10, next,
                                       UI_Palette.UI_Dark_Grey);
      next += line_step;
    }
    Fill_Beam_Page_Section(g, s, area, x, &next, line_step, paragraph_step, page_width, enabled,
                           variant_hints, splice_option, further_settings, &panel_count);
  }
  *y = next;
  return next;
}

void Draw_Column_Picture(int x1, int y1, int x2, int y2, void *column) {
  Column_Part *c = static_cast<Column_Part *>(column);
  if (!c) return;
  Profile_Screen_Params params;
  Clear_Profile_Screen_Params(&params);
  if (Profile_Picture_Scale > 0.001) {
    // At the scale the beam pictures share, hanging from the top middle.
    params.x = params.x2 = (x1 + x2) / 2;
    params.y = params.y2 = y1;
    params.scale = Profile_Picture_Scale;
  } else {
    params.x = x1;
    params.y = y1;
    params.x2 = x2;
    params.y2 = y2;
  }
  Draw_Reinforced_Section(&params, &c->Profile, c->Web_Plate_Count, &c->Web_Plate,
                          c->Web_Plate_Weld, c->Transverse_Stiffeners, &c->Transverse_Stiffener,
                          c->Stiffener_Cut_Out);
}
