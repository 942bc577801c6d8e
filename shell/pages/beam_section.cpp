// The beam section of the column page: one side's beam profile, its web
// plates, stiffeners and diagonal stiffeners, the triangular ribs and the
// intermediate column stiffeners of the side, and the picture of the beam's
// section at the scale the column picture uses.
#include "shell/pages/beam_section.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "shell/pages/column_page.h"
#include "shell/pages/reinforcement_items.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

const int Every_Type[] = {0, -1};
const int I_Shapes[] = {PROFILE_TYPE_I, PROFILE_TYPE_H, PROFILE_TYPE_DIL,
                        PROFILE_TYPE_S, PROFILE_TYPE_W, -1};

// The radio buttons bind ints, the page state keeps the number of web plates
// of a side as a count with decimals: the buttons show these ints, their
// change functions write the counts.
int Web_Plate_Count_Choice[SIDE_COUNT] = {1, 1};
void Take_Right_Web_Plate_Count(int value, double *) {
  Page_State.Beam_Web_Plate_Count[SIDE_RIGHT] = value;
}
void Take_Left_Web_Plate_Count(int value, double *) {
  Page_State.Beam_Web_Plate_Count[SIDE_LEFT] = value;
}

// One section being built: the page, the joint, its side and the switches
// the page was built with.
struct Beam_Section {
  Reinforcement_Page *p;
  Joint_Geometry_Block *g;
  Connection_Side *cs;
  int side;
  int x;
  int variant_hints;
  int further_settings;
  int grade; // the plates' own steel grade inputs
};

int Is_Beam_To_Column(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_BEAM_TO_COLUMN;
}

int Is_Vertical_T_Joint(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_VERTICAL;
}

const char *Side_Heading(int side) {
  return side == SIDE_RIGHT ? "Träger rechts" : "Träger links";
}

// The beam's web plates ("nur bei Variante 2"); only with the variant hints.
void Fill_Web_Plates(const Beam_Section &b, int *m) {
  Reinforcement_Page *p = b.p;
  Connection_Side &cs = *b.cs;
  const int x = b.x, s = b.side;
  if (!b.variant_hints) {
    Page_State.Beam_Web_Plates_On[s] = 0;
    return;
  }
  Add_Page_Check_Box(p, x + 340, *m, "Verstärkung des Trägerprofils durch Stegbleche", 1,
                     &Page_State.Beam_Web_Plates_On[s]);
  *m += p->paragraph_step;
  if (!Page_State.Beam_Web_Plates_On[s]) return;
  Add_Hint_Line(p, x + 340, m, "nur bei Variante 2", UI_Palette.UI_Blue);
  Add_Further_Settings_Hint(p, x + 340, m, b.further_settings);

  Web_Plate_Count_Choice[s] = static_cast<int>(Page_State.Beam_Web_Plate_Count[s] + 0.1);
  const Scrollable_View_Change_Function take =
      s == SIDE_RIGHT ? Take_Right_Web_Plate_Count : Take_Left_Web_Plate_Count;
  Add_Page_Radio_Button(p, x + 360, *m, "ein Stegblech", 1, &Web_Plate_Count_Choice[s]);
  Set_Item_Change_Function(p->area, take);
  Add_Page_Radio_Button(p, x + 490, *m, "zwei Stegbleche", 2, &Web_Plate_Count_Choice[s]);
  Set_Item_Change_Function(p->area, take);
  *m += p->line_step;

  // On a horizontal T-joint the plate reaches over the column head: no
  // length of its own.
  int dimensions = PLATE_SHOWS_T;
  if (!(b.g->Configuration == JOINT_T_JOINT && b.g->Variant == VARIANT_HORIZONTAL))
    dimensions |= PLATE_SHOWS_L;
  if (EC3_NAD_Version != 0) dimensions |= PLATE_SHOWS_B;
  const int grade = b.grade && b.g->Configuration != JOINT_FRAME_CORNER;
  // Without further settings width and length take their defaults.
  if (!b.further_settings) {
    cs.Web_Plate.b = 0.0;
    cs.Web_Plate.l = 0.0;
  }
  int line_y[3];
  Add_Reinforcement_Plate(p, &cs.Web_Plate, x + 340, m, dimensions, grade, "s", line_y);
  if (p->enabled) {
    Add_Value_Hint(p, x + 543, line_y[0], "t   = 0:  Stegdicke", x + 546, "s");
    if (b.further_settings) {
      if (line_y[1]) Add_Value_Hint(p, x + 543, line_y[1], "b   = 0:  Steghöhe", x + 549, "s");
      if (line_y[2]) Add_Value_Hint(p, x + 543, line_y[2], "l   = 0:  Trägerhöhe", x + 546, "s");
    }
  }
  Add_Weld_Throat_Line(p, x + 340, *m, x + 485, "s", x + 520, &cs.Web_Plate_Weld, nullptr);
  // The weld hints 15 px below their line: the small capitals then keep two
  // clear pixels under the field box, which ends 5 px below the line.
  Add_Value_Hint(p, x + 340, *m + 15, "as = 0: kein Nachweis, as = ts: durchgeschweißt", 0,
                 nullptr);
  *m += 12 + p->line_step;
  // The stiffeners that go with web plates at a column face stand out.
  if (Is_Beam_To_Column(b.g) || Is_Vertical_T_Joint(b.g))
    Add_Box_to_Scrollable_View_Area(p->area, x + 335, *m - 15, x + 655, *m + 7,
                                    UI_Palette.UI_Pale_Pink);
}

// The beam's diagonal stiffener: frame corners, stiffeners on, no web
// plates, with the variant hints.
void Fill_Diagonal_Stiffener(const Beam_Section &b, int *m) {
  Reinforcement_Page *p = b.p;
  Connection_Side &cs = *b.cs;
  const int x = b.x, s = b.side;
  Add_Page_Check_Box(p, x + 360, *m, "Diagonalsteifen", 0, &Page_State.Beam_Diagonals_On[s]);
  if (!Page_State.Beam_Diagonals_On[s]) {
    *m += p->line_step;
    return;
  }
  Add_Page_Radio_Button(p, x + 500, *m, "Typ 1", 0, &Page_State.Beam_Diagonal_Type[s]);
  Add_Page_Radio_Button(p, x + 570, *m, "Typ 2", 1, &Page_State.Beam_Diagonal_Type[s]);
  Add_Hint_Line(p, x + 360, m, "nur bei Variante 2 ohne Stegblech", UI_Palette.UI_Blue);
  int line_y[3];
  Add_Reinforcement_Plate(p, &cs.Diagonal_Stiffener, x + 360, m, PLATE_SHOWS_T, 0, "dg", line_y);
  if (p->enabled) Add_Value_Hint(p, x + 563, line_y[0], "b, c  s. Stegsteifen", 0, nullptr);
  int w = Add_Weld_Throat_Line(p, x + 360, *m, x + 500, "dg,f", x + 540, &cs.Diagonal_Weld_Flange,
                               "am Trägerflansch");
  w = Add_Weld_Throat_Line(p, x + 360, w + 14, x + 500, "dg,w", x + 540, &cs.Diagonal_Weld_Web,
                           "am Trägersteg");
  Add_Value_Hint(p, x + 360, w + 12, "adg = 0: kein Nachweis, adg = tdg: durchgeschweißt", 0,
                 nullptr);
  *m = w + 12 + p->line_step;
}

// The cut-out line of a stiffener or rib: "Aussparung", c with its
// subscript, the field, "mm", and with enabled inputs the brown hint of its
// default and the word under it.
void Add_Cut_Out_Line(const Beam_Section &b, int *m, const char *subscript, double *cut_out,
                      const char *root_word, const char *below) {
  Reinforcement_Page *p = b.p;
  const int x = b.x, normal = UI_Palette.UI_Font_Normal;
  Add_Page_Text(p, x + 340, *m, "Aussparung", normal);
  Add_Page_Text(p, x + 420, *m, "c", normal);
  Add_Subscript(p, x + 428, *m, subscript, UI_Palette.UI_Black);
  Add_Length_Field(p, x + 450, *m, cut_out);
  Add_Unit(p, x + 515, *m);
  if (p->enabled) {
    char hint[64];
    snprintf(hint, sizeof hint, "c    = 0:  %.1lfx", 1.5);
    strncat(hint, root_word, sizeof hint - strlen(hint) - 1);
    Add_Value_Hint(p, x + 543, *m, hint, x + 549, subscript);
    Add_Page_Text_Coloured(p, x + 543, *m + 12, below, UI_Palette.UI_Font_Small,
                           UI_Palette.UI_Brown);
  }
  p->last_line = *m;
  *m += 12 + p->line_step;
}

// The beam's transverse stiffeners with cut-out and welds, then the
// diagonal stiffener.
void Fill_Stiffeners(const Beam_Section &b, int *m) {
  Reinforcement_Page *p = b.p;
  Joint_Geometry_Block *g = b.g;
  Connection_Side &cs = *b.cs;
  const int x = b.x, s = b.side;
  Add_Page_Check_Box(p, x + 340, *m, "Verstärkung des Trägerprofils durch Stegsteifen", 1,
                     &Page_State.Beam_Stiffeners_On[s]);
  *m += p->paragraph_step;
  if (Page_State.Beam_Stiffeners_On[s]) {
    Add_Hint_Line(p, x + 340, m,
                  b.variant_hints
                      ? "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2"
                      : "nur bei Vouten",
                  UI_Palette.UI_Blue);
    Add_Further_Settings_Hint(p, x + 340, m, b.further_settings);

    const int dimensions =
        Stiffener_Dimensions(&cs.Transverse_Stiffener, &cs.Stiffener_Cut_Out, b.further_settings,
                             Is_Beam_To_Column(g) || g->Variant != VARIANT_HORIZONTAL);
    int line_y[3];
    Add_Reinforcement_Plate(p, &cs.Transverse_Stiffener, x + 340, m, dimensions, b.grade, "st",
                            line_y);
    if (b.further_settings) {
      if (p->enabled) {
        if (line_y[1])
          Add_Value_Hint(p, x + 543, line_y[1], "b    = 0:  Flanschrand - Steg", x + 549, "st");
        if (line_y[2])
          Add_Value_Hint(p, x + 543, line_y[2], "l    = 0:  Flansch - Flansch", x + 546, "st");
      }
      Add_Cut_Out_Line(b, m, "st", &cs.Stiffener_Cut_Out,
                       g->Column.Profile.rolled == 1 ? "Rundungsradius" : "Nahtschenkel",
                       "an den Steifen");
    }
    int w = Add_Weld_Throat_Line(p, x + 340, *m, x + 480, "st,f", x + 520,
                                 &cs.Stiffener_Weld_Flange, "am Trägerflansch");
    w = Add_Weld_Throat_Line(p, x + 340, w + 14, x + 480, "st,w", x + 520, &cs.Stiffener_Weld_Web,
                             "am Trägersteg");
    Add_Value_Hint(p, x + 340, w + 12, "ast = 0: kein Nachweis, ast = tst: durchgeschweißt", 0,
                   nullptr);
    *m = w + 12 + p->line_step;
  }

  if (b.variant_hints && Page_State.Beam_Stiffeners_On[s] && !Page_State.Beam_Web_Plates_On[s] &&
      g->Configuration == JOINT_FRAME_CORNER)
    Fill_Diagonal_Stiffener(b, m);
  else
    Page_State.Beam_Diagonals_On[s] = 0;
}

// The triangular ribs of the side.
void Fill_Ribs(const Beam_Section &b, int *m) {
  Reinforcement_Page *p = b.p;
  Connection_Side &cs = *b.cs;
  const int x = b.x;
  Add_Page_Check_Box(p, x + 340, *m, "Verstärkung der Verbindung durch Dreieckrippen", 1, &cs.Rib);
  *m += p->paragraph_step;
  if (!cs.Rib) return;
  Add_Hint_Line(p, x + 340, m,
                b.g->Configuration == JOINT_BEAM_SPLICE
                    ? "nicht bei geschweißten, geneigten oder gevouteten Trägern"
                    : "nicht bei geneigten oder gevouteten Trägern",
                UI_Palette.UI_Blue);
  Add_Further_Settings_Hint(p, x + 340, m, b.further_settings);
  Add_Page_Radio_Button(p, x + 360, *m, "oben", RIB_TOP, &cs.Rib_Position);
  Add_Page_Radio_Button(p, x + 450, *m, "unten", RIB_BOTTOM, &cs.Rib_Position);
  Add_Page_Radio_Button(p, x + 540, *m, "symmetrisch", RIB_BOTH, &cs.Rib_Position);
  *m += p->line_step;

  int line_y[3];
  if (b.further_settings) {
    Add_Reinforcement_Plate(p, &cs.Rib_Plate, x + 340, m,
                            PLATE_SHOWS_T | PLATE_SHOWS_B | PLATE_SHOWS_L, b.grade, "R", line_y);
    if (p->enabled) Add_Value_Hint(p, x + 543, line_y[1], "b    = 0:  wie Länge", x + 549, "R");
    Add_Cut_Out_Line(b, m, "R", &cs.Rib_Cut_Out, "Nahtschenkel", "an den Rippen");
  } else {
    // Without further settings width and cut-out take their defaults.
    cs.Rib_Plate.b = 0.0;
    cs.Rib_Cut_Out = 0.0;
    Add_Reinforcement_Plate(p, &cs.Rib_Plate, x + 340, m, PLATE_SHOWS_T | PLATE_SHOWS_L, b.grade,
                            "R", line_y);
  }
  Add_Weld_Throat_Line(p, x + 340, *m, x + 485, "R", x + 520, &cs.Rib_Weld, nullptr);
  Add_Value_Hint(p, x + 340, *m + 15, "aR = 0: kein Nachweis, aR = tR: durchgeschweißt", 0,
                 nullptr);
  *m += 14 + p->line_step;
}

// One line of the intermediate stiffeners: label, symbol with subscript
// "st,z", field and unit.
void Add_Intermediate_Line(const Beam_Section &b, int y, const char *label, const char *symbol,
                           double *value) {
  Reinforcement_Page *p = b.p;
  const int x = b.x, normal = UI_Palette.UI_Font_Normal;
  Add_Page_Text(p, x + 340, y, label, normal);
  Add_Page_Text(p, x + 415, y, symbol, normal);
  Add_Subscript(p, x + 423, y, "st,z", UI_Palette.UI_Black);
  Add_Length_Field(p, x + 450, y, value);
  Add_Unit(p, x + 515, y);
  p->last_line = y;
}

// The intermediate column stiffeners between the column's stiffeners: one
// beam on a column or in a frame corner, whose column has transverse
// stiffeners without diagonals.
void Fill_Intermediate_Stiffeners(const Beam_Section &b, int *m) {
  Reinforcement_Page *p = b.p;
  Joint_Geometry_Block *g = b.g;
  Connection_Side &cs = *b.cs;
  const int x = b.x;
  const int offered =
      (g->Configuration == JOINT_BEAM_TO_COLUMN || g->Configuration == JOINT_FRAME_CORNER) &&
      g->Sides != SIDES_BOTH && Page_State.Column_Stiffeners_On && !Page_State.Column_Diagonals_On;
  if (!offered) {
    cs.Connection_Stiffeners = 0;
    return;
  }
  Add_Page_Check_Box(p, x + 340, *m, "Verstärkung der Verbindung durch Zwischensteifen", 1,
                     &cs.Connection_Stiffeners);
  if (!cs.Connection_Stiffeners) {
    *m += p->paragraph_step;
    return;
  }
  Add_Hint_Line(p, x + 340, m,
                b.variant_hints ? "nur bei Variante 1" : "nur beim Träger-Stützenanschluss",
                UI_Palette.UI_Blue);
  Add_Further_Settings_Hint(p, x + 340, m, b.further_settings);
  *m = std::max(*m, p->last_line + p->paragraph_step);

  const int small = UI_Palette.UI_Font_Small;
  Add_Intermediate_Line(b, *m, "Abstand", "d", &cs.Intermediate_Stiffener_Distance);
  Add_Page_Text(p, x + 340, *m + 12, "von den oberen Stützensteifen", small);
  *m += 12 + p->line_step;
  if (b.further_settings) {
    Add_Intermediate_Line(b, *m, "Blechdicke", "t", &cs.Intermediate_Stiffener_Thickness);
    if (p->enabled)
      Add_Value_Hint(p, x + 543, *m, "t       = 0:  wie Stützensteifen", x + 546, "st,z");
    *m += p->line_step;
  } else {
    cs.Intermediate_Stiffener_Thickness = 0.0;
  }
  Add_Intermediate_Line(b, *m, "Blechlänge", "l", &cs.Intermediate_Stiffener_Length);
  if (p->enabled) {
    Add_Value_Hint(p, x + 543, *m, "l       = 0:  wie Stützensteifen", x + 546, "st,z");
    // "b, c, a_f, a_w s. Stützensteifen": the subscripts in the gaps.
    const int below = *m + 12;
    Add_Page_Text_Coloured(p, x + 543, below, "b, c, a  , a    s. Stützensteifen", small,
                           UI_Palette.UI_Brown);
    Add_Subscript(p, x + 543 + Small_Text_Width("b, c, a"), below, "f", UI_Palette.UI_Brown);
    Add_Subscript(p, x + 543 + Small_Text_Width("b, c, a  , a"), below, "w", UI_Palette.UI_Brown);
  }
  *m += 12 + p->line_step;
}

} // namespace

int Fill_Beam_Page_Section(Joint_Geometry_Block *geometry, int side, int area, int x, int *y,
                           int line_step, int paragraph_step, int page_width, int enabled,
                           int variant_hints, int splice_option, int further_settings,
                           int *panel_count) {
  if (!y) return 0;
  if (!geometry || side < SIDE_RIGHT || side > SIDE_LEFT) return *y;
  Joint_Geometry_Block *g = geometry;
  Connection_Side &cs = g->Side[side];
  Reinforcement_Page p = {area, enabled, line_step, paragraph_step, page_width, *y, 0};
  const Beam_Section b = {
      &p, g, &cs, side, x, variant_hints, further_settings, !g->Uniform_Steel_In_Effect};
  const int y0 = *y;
  const int named_sides = Is_Beam_To_Column(g) || Is_Vertical_T_Joint(g);

  // Left column: the beam's profile.
  Add_Heading(&p, x, y0, named_sides ? Side_Heading(side) : "Träger");
  int left = y0 + line_step;
  if (cs.Beam.profile_class == PROFILE_CLASS_PARAMETRIC)
    Add_Further_Settings_Hint(&p, x, &left, further_settings);
  Draw_Profile_Input_Panel(&cs.Beam, area, x, &left, line_step, paragraph_step, page_width, enabled,
                           further_settings ? Every_Type : I_Shapes,
                           g->Uniform_Steel_In_Effect ? 0 : 7, panel_count ? *panel_count : 0,
                           further_settings, 26, 0, nullptr);
  int next = left;

  if (splice_option != 2) {
    // Middle column: the reinforcement of beam and connection.
    Add_Heading(&p, x + 320, y0, Is_Beam_To_Column(g) ? Side_Heading(side) : "Träger / Anschluss");
    int middle = y0 + line_step;
    p.text_right = 0;
    Fill_Web_Plates(b, &middle);
    Fill_Stiffeners(b, &middle);
    Fill_Ribs(b, &middle);
    Fill_Intermediate_Stiffeners(b, &middle);
    const int shift = Middle_Column_Overflow(&p, x);

    // Right column: the picture.
    const int square = page_width - 740 - shift;
    Add_Heading(&p, x + 700 + shift, y0, Is_Beam_To_Column(g) ? Side_Heading(side) : "Träger");
    Add_Draw_Function_to_Scrollable_View_Area(area, x + 700 + shift, y0 + line_step,
                                              x + 700 + shift + square, y0 + line_step + square,
                                              &cs, Draw_Beam_Picture);
    next = std::max({left, middle, y0 + line_step + square});
    Add_Line_to_Scrollable_View_Area(area, x + 300, y0, x + 300, next - line_step,
                                     UI_Palette.UI_Dark_Grey);
    Add_Line_to_Scrollable_View_Area(area, x + 680 + shift, y0, x + 680 + shift, next - line_step,
                                     UI_Palette.UI_Dark_Grey);
  }

  Take_Item_Color_Cell(enabled ? UI_Palette.UI_On : UI_Palette.UI_Off);
  if (panel_count) ++*panel_count;
  *y = next;
  return next;
}

void Draw_Beam_Picture(int x1, int y1, int x2, int y2, void *side) {
  Connection_Side *cs = static_cast<Connection_Side *>(side);
  if (!cs) return;
  Profile_Record &beam = cs->Beam;
  Profile_Screen_Params params;
  Clear_Profile_Screen_Params(&params);
  const double s = Profile_Picture_Scale;
  if (s > 0.0001) {
    // At the shared scale around the top middle; the shapes whose reference
    // point is not there move by their extent.
    int x = (x1 + x2) / 2, y = y1;
    switch (beam.type) {
    case PROFILE_TYPE_FLAT:
      x -= Round_To_Int(0.5 * s * beam.t_w);
      break;
    case PROFILE_TYPE_ANGLE:
      x -= Round_To_Int(0.5 * s * beam.h);
      y += Round_To_Int(s * beam.b_fo);
      break;
    case PROFILE_TYPE_C:
    case PROFILE_TYPE_U:
      x -= Round_To_Int(0.5 * s * beam.b_fo);
      y += Round_To_Int(0.5 * s * beam.h);
      break;
    default:
      break;
    }
    params.x = params.x2 = x;
    params.y = params.y2 = y;
    params.scale = s;
  } else {
    params.x = x1;
    params.y = y1;
    params.x2 = x2;
    params.y2 = y2;
  }
  Draw_Reinforced_Section(&params, &beam, cs->Web_Plate_Count, &cs->Web_Plate, cs->Web_Plate_Weld,
                          cs->Transverse_Stiffeners, &cs->Transverse_Stiffener,
                          cs->Stiffener_Cut_Out);
}
