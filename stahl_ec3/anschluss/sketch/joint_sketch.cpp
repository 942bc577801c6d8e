// The joint sketch: set-up, the graphic and the plot file, the passes over
// the sides and the closing of the graphic.

#include "stahl_ec3/anschluss/sketch/joint_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "zeklib/basepath.h"
#include "zeklib/zekgeom.h"
#include "zeklib/zeksave.h"

Joint_Sketch_Palette_Record Joint_Sketch_Palette;
double Joint_Sketch_X[JOINT_SKETCH_POINTS];
double Joint_Sketch_Y[JOINT_SKETCH_POINTS];
double Sketch_Scale = 0.1;
double Sketch_Cm = 10.0;
double Side_Sign = 1.0;
int Corner_Joint_Horizontal;
int Corner_Joint_Vertical_Welded;
int Corner_Joint_Diagonal;
int T_Joint_Horizontal;
int T_Joint_Vertical;
int Cover_Plate_Splice;
int Identical_Splice_Halves;
int Joint_Sketch_Plot_File_Failed;

namespace {

// Fill index of solid fills.
const int Solid_Fill = 64;

int Side_Drawn(const Joint_Geometry_Block *g, int selector, int i) {
  if (g->Sides == i) return 1;
  return g->Sides == SIDES_BOTH && (selector == 2 || selector == i);
}

// The profile types the sketch can draw: the I shapes, flat bars for cover
// plates, angles for the angle of a flange-angle connection.
int Profile_Drawable(const Profile_Record &p, int flats, int angles) {
  if (Is_Profile_Of_Family(PROFILE_TYPE_I, p.type)) return 1;
  if (flats && p.type == PROFILE_TYPE_FLAT) return 1;
  return angles && p.type == PROFILE_TYPE_ANGLE;
}

// 1 when every profile of drawn side i can be drawn.
int Side_Profiles_Drawable(const Joint_Geometry_Block *g, int i) {
  const Connection_Side &cs = g->Side[i];
  const int flats = cs.Connection_Kind == CONNECTION_COVER_PLATES;
  if (g->Configuration != JOINT_BEAM_SPLICE && !Profile_Drawable(g->Column.Profile, flats, 0))
    return 0;
  if (!Profile_Drawable(cs.Beam, flats, 0)) return 0;
  if (flats && !Profile_Drawable(g->Side[SIDE_LEFT].Beam, flats, 0)) return 0;
  if (cs.Connection_Kind == CONNECTION_FLANGE_ANGLES && !Profile_Drawable(cs.Angle, flats, 1))
    return 0;
  return 1;
}

// The cross-section of side i's beam in a graphic of its own, instead of
// the joint sketch.
double Draw_Beam_Profile_Only(Joint_Model *model, int i, FILE *document) {
  Connection_Side &cs = model->Geometry.Side[i];
  const Joint_Geometry_Block &g = model->Geometry;
  Print_OLI_Text(document, "%sTrägerprofil:\n", Line_Prefix);
  End_OLI_Text(document);
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.origin_x = params.origin_y = 0.0;
  params.fill_slot = Joint_Sketch_Palette.Joint_Web_Color;
  params.outline_slot = Sketch_Line_Color;
  params.outline_width = 2;
  params.profile = &cs.Beam;
  const int corner_or_tee =
      g.Configuration == JOINT_FRAME_CORNER || g.Configuration == JOINT_T_JOINT;
  if (cs.Haunch_Present && !(corner_or_tee && cs.Splice_End_Plate)) {
    params.stiffener_count = cs.Transverse_Stiffeners;
    params.stiffener = &cs.Transverse_Stiffener;
    params.stiffener_cope = cs.Stiffener_Cut_Out;
  }
  const int32_t type = cs.Beam.type;
  const double result = Plot_Sketch_Profile_Section(&params, document, 1, 1, 1);
  cs.Beam.type = type;
  return result;
}

// A plot-view file that cannot be created or written is reported and
// remembered so that the plot run does not show a stale file.
void Plot_File_Failed(void) {
  Joint_Sketch_Plot_File_Failed = 1;
  char text[COMPONENT_ID_MAX + 80];
  snprintf(text, sizeof text, "Die Plotdatei \"%s\" kann nicht angelegt werden!", Plot_File_Name);
  PrintMessage(text);
}

// Opens the plot-view file: a new temporary beside it, put in its place when
// the sketch is complete.
void Open_Plot_File(Joint_Sketch_Frame *f) {
  FILE *file = Plot_File_Name[0] ? Open_Save_Stream(Plot_File_Name, "w") : nullptr;
  if (!file) {
    Plot_File_Failed();
    return;
  }
  const double c = Sketch_Cm;
  Plot_File_Open(file, -0.4 * c, f->Sketch_Height + 1.8 * c, f->Drawing_Right + 2.8 * c, -0.6 * c,
                 Sketch_Scale, 0.0, "%s: %s", Position_Text.number, Position_Text.title);
  f->plot_file_open = Plot_View_File != nullptr;
}

// "Maßstab 1:n" of a fixed scale above the views.
void Draw_Scale_Label(const Joint_Sketch_Frame *f) {
  const double c = Sketch_Cm;
  double x = -0.4 * c, y = -0.4 * c;
  int v = PLOT_V_BOTTOM, h = PLOT_H_LEFT;
  if (Cover_Plate_Splice) {
    y = -0.6 * c;
    v = PLOT_V_TOP;
  } else if (f->side_selector == 1) {
    x = f->Drawing_Right + 0.4 * c;
    h = PLOT_H_RIGHT;
  } else if (f->side_selector == 2) {
    x = f->Drawing_Right / 2.0;
    h = PLOT_H_CENTRE;
  }
  Set_Sketch_Color(Sketch_Green);
  Plot_Text_Aligned(x, y, v, h, "Maßstab 1:%.1lf", 0.1 * c);
  Set_Sketch_Color(Sketch_Line_Color);
}

// The elevation of one drawn side, element by element.
void Draw_Side_Elevation(Joint_Sketch_Side *side) {
  if (side->has_column) Draw_Sketch_Column(side);
  Draw_Sketch_Beam(side);
  Draw_Sketch_Head_Plate(side);
  Draw_Sketch_Beam_Stiffeners(side);
  Draw_Sketch_Ribs(side);
  Draw_Sketch_Beam_End_Plates(side);
  Draw_Sketch_Beam_Web_Plate(side);
  Draw_Sketch_Welded_End(side);
  Draw_Sketch_Cover_Plates_And_Angles(side);
  Draw_Sketch_Connection_Plates(side);
  Draw_Sketch_Bolts(side);
  Draw_Sketch_Caption(side);
  Draw_Sketch_System_Lines(side);
  Draw_Sketch_Section_Marks(side);
  Draw_Sketch_Dimensions(side);
  Draw_Sketch_Reference_Marks(side);
}

// A beam splice of two equal flat bars joined by web plates only.
int Flat_Bar_Web_Splice(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_BEAM_SPLICE && Identical_Splice_Halves &&
         g->Side[SIDE_RIGHT].Beam.type == PROFILE_TYPE_FLAT && !g->Cover_Top.Present &&
         !g->Cover_Bottom.Present;
}

// The plan views of the cover-plate sets in one row beside the side's other
// details, from the left margin W; the margin is reset afterwards.
void Draw_Cover_Plate_Details(const Joint_Sketch_Frame *f, double W) {
  FILE *doc = f->document;
  const Joint_Geometry_Block *g = f->geometry;
  const Joint_Sketch_Palette_Record &p = Joint_Sketch_Palette;
  OLI_setYPositionCM(doc, 4, 0.0f);
  OLI_setYPositionCM(doc, 1, -0.5f);
  // The window: the longest and the widest outer plate (the inner plates of
  // a flange side by side).
  double L = 0.0, B = 0.0;
  const Cover_Plate_Set *sets[3] = {&g->Cover_Top, &g->Cover_Web, &g->Cover_Bottom};
  for (int k = 0; k < 3; ++k) {
    const Cover_Plate_Set *set = sets[k];
    if (!set->Present) continue;
    L = std::max(L, set->Outer_Plate.l);
    const double b = set->Outer_Plate.b;
    B = std::max(B, k != 1 && set->Inner_Plates ? 2.0 * b : b);
  }
  if (L > 0.001 && B > 0.001) {
    const double s = f->scale_denominator > 0.1
                         ? Sketch_Scale
                         : Calc_Drawing_Scale(L, B, 16.0 / 3.0 - 2.0, 22.0 / 2.0 - 3.0, 1);
    if (s > 0.0 && std::isfinite(s)) {
      const double d = s * L + 2.0;
      OLI_storeYPosition(doc, 1);
      OLI_setMarginsCM(doc, 1, (float)W, 0.0f);
      const int position[2] = {0, 2};
      const Cover_Plate_Set *flange[2] = {&g->Cover_Top, &g->Cover_Bottom};
      for (int k = 0; k < 2; ++k) {
        if (!flange[k]->Present) continue;
        const Cover_Plate_Set drawn = Sketch_Cover_Plate_Set(*g, *flange[k], position[k]);
        Draw_Cover_Plate_Detail(p.Joint_Insert_Color, p.Joint_Insert_Fill, &drawn, 1.0 / s, L, B,
                                g->Beam_Gap, position[k], doc, 6);
        W += d;
        OLI_restoreYPosition(doc, 1);
        OLI_setMarginsCM(doc, 1, (float)W, 0.0f);
      }
      if (g->Cover_Web.Present && !Flat_Bar_Web_Splice(g)) {
        const Cover_Plate_Set web = Sketch_Cover_Plate_Set(*g, g->Cover_Web, COVER_PLATE_WEB);
        Draw_Cover_Plate_Detail(p.Joint_Insert_Color, p.Joint_Insert_Fill, &web, 1.0 / s, L, B,
                                g->Beam_Gap, COVER_PLATE_WEB, doc, 2);
      }
    }
  }
  OLI_setMarginsCM(doc, 1, 0.0f, 0.0f);
  OLI_setYPositionCM(doc, 4, 0.0f);
  OLI_setYPositionCM(doc, 1, -0.5f);
}

// The detail drawings of the sides the call asked for, each beside the
// previous ones; selector 2 (the whole joint) has none.
void Draw_Joint_Sketch_Details(Joint_Sketch_Frame *f) {
  const Joint_Geometry_Block *g = f->geometry;
  const Joint_Sketch_Palette_Record &p = Joint_Sketch_Palette;
  const int selector = f->side_selector;
  if (selector == 2) return;
  const double u = f->scale_denominator > 0.1 ? Sketch_Cm : 0.0;
  for (int i = 0; i < SIDE_COUNT; ++i) {
    const int wanted = i == SIDE_RIGHT
                           ? g->Sides == SIDES_RIGHT || (g->Sides == SIDES_BOTH && selector == 0)
                           : g->Sides == SIDES_LEFT || (g->Sides == SIDES_BOTH && selector == 1);
    if (!wanted) continue;
    // The side's arrangement switches.
    Joint_Sketch_Side side = Joint_Sketch_Side();
    Setup_Joint_Sketch_Side(f, i, &side);
    const Connection_Side &cs = g->Side[i];
    const int horizontal = T_Joint_Horizontal || Corner_Joint_Horizontal;
    const int splice = g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL &&
                       cs.Connection_Kind == CONNECTION_WELDED && cs.Splice_End_Plate;
    FILE *doc = f->document;
    double W = Draw_Flange_Angle_Detail(p.Joint_Insert_Color, p.Joint_Insert_Fill, g, 0.0, 0.0, u,
                                        i, doc, FLANGE_ANGLE_VIEW_1 | FLANGE_ANGLE_VIEW_2);
    W = std::max(W, Draw_Detail_Section_A(p.Joint_Web_Color, p.Joint_Web_Fill, g, u, i, doc));
    const int flags = horizontal              ? DETAIL_VIEW_4 | DETAIL_VIEW_1
                      : Corner_Joint_Diagonal ? DETAIL_VIEW_4 | DETAIL_VIEW_2 | DETAIL_VIEW_1
                      : f->result_extent >= 2 ? DETAIL_VIEW_3 | DETAIL_VIEW_2 | DETAIL_VIEW_1
                                              : DETAIL_VIEW_2 | DETAIL_VIEW_1;
    const double sections = Draw_Detail_Sections(p.Joint_Insert_Color, p.Joint_Insert_Fill, g, 0.0,
                                                 0.0, u, i, doc, flags, nullptr);
    W = std::max(W, std::max(sections, 0.0));
    if (splice)
      Draw_End_Plate_Splice_Detail(p.Joint_Insert_Color, p.Joint_Insert_Fill, g, W, u, i, doc);
    if (doc && Cover_Plate_Splice) Draw_Cover_Plate_Details(f, W);
  }
}

} // namespace

void Init_Joint_Sketch_Palette(void) {
  Init_Sketch_Colors();
  Joint_Sketch_Palette_Record &p = Joint_Sketch_Palette;
  p.Joint_Web_Color = Sketch_Light_Blue;
  p.Joint_Web_Fill = Sketch_Fill_Section;
  p.Joint_Flange_Color = Sketch_Blue;
  p.Joint_Flange_Fill = Sketch_Fill_Marked;
  p.Joint_Plate_Color = Sketch_Light_Grey;
  p.Joint_Plate_Fill = Sketch_Fill_Marked;
  p.Joint_Insert_Color = Sketch_Slate;
  p.Joint_Insert_Fill = Sketch_Fill_Weld;
  p.Joint_Bolt_Color = Sketch_Green;
  p.Joint_Bolt_Fill = Sketch_Fill_Washer;
  p.Joint_Weld_Color = Sketch_Grey;
  p.Joint_Solid_Fill = Solid_Fill;
  p.Joint_Accent_Color = Sketch_Brown;
  p.Joint_Accent_Fill = Sketch_Fill_Marked;
}

double Sketch_Plot_Dimension(double x1, double y1, double x2, double y2, double text_height,
                             int side) {
  // Swapping the ends swaps the end the side code names as well.
  if (std::fabs(y2 - y1) < 1e-9 && x1 < x2)
    return Plot_Dimension(x2, y2, x1, y1, text_height, -side);
  return Plot_Dimension(x1, y1, x2, y2, text_height, side);
}

void Sketch_Plot_Layer_Pen(const Joint_Sketch_Side *side, int layer, int pen) {
  if (!side || !side->frame || !side->frame->plot_file_open || !Plot_View_File) return;
  Plot_File_Set_Layer(layer);
  Plot_File_Set_Pen(pen);
}

void Sketch_Plot_Pen_Linetype(const Joint_Sketch_Side *side, int pen, int linetype) {
  if (!side || !side->frame || !side->frame->plot_file_open || !Plot_View_File) return;
  Plot_File_Set_Pen(pen);
  Plot_File_Set_Linetype(linetype);
}

double Draw_Joint_Sketch(Joint_Model *model, int side_selector, double scale_denominator,
                         int reference_kind, FILE *document, int result_extent,
                         int plot_file_flag) {
  if (!model) return 0.0;
  if (plot_file_flag) Joint_Sketch_Plot_File_Failed = 0;
  Init_Joint_Sketch_Palette();
  const Joint_Geometry_Block *g = &model->Geometry;

  for (int i = 0; i < SIDE_COUNT; ++i)
    if (Side_Drawn(g, side_selector, i) && !Side_Profiles_Drawable(g, i))
      return Draw_Beam_Profile_Only(model, i, document);

  Joint_Sketch_Frame frame = Joint_Sketch_Frame();
  frame.model = model;
  frame.geometry = g;
  frame.document = document;
  frame.side_selector = side_selector;
  frame.scale_denominator = scale_denominator;
  frame.reference_kind = reference_kind;
  frame.result_extent = result_extent;
  if (!Measure_Joint_Sketch(&frame)) return 0.0;

  // The graphic: the text rows above the views, 1.8 cm below them for the
  // dimension chains, the text columns right of them.
  const double c = Sketch_Cm;
  Init_Joint_Sketch_Palette();
  // A graphic never opens inside a paragraph.
  End_OLI_Text(document);
  Plot_Open_Grafic(document, -0.4 * c, frame.Sketch_Height + 1.8 * c,
                   frame.Drawing_Right + (0.6 * frame.Text_Columns + 0.4) * c,
                   -(frame.Text_Rows - 1) * 0.6 * c, Sketch_Scale, Sketch_Scale, 0.0, nullptr);
  // The labels are set clear of the drawing when it is complete.
  Plot_Begin_Label_Placement();
  Plot_Sketch_Begin();
  // The plot file goes with the document's sketch; without a document
  // nothing at all is written.
  if (plot_file_flag && document) Open_Plot_File(&frame);
  Set_Sketch_Color(Sketch_Line_Color);
  Plot_Set_Fill_Color(Solid_Fill);
  if (frame.plot_file_open) {
    Plot_File_Set_Font(0);
    Plot_File_Set_Layer(0);
    Plot_File_Set_Linetype(0);
    Plot_File_Set_Pen(0);
    Plot_File_Set_Fill(-1);
  }
  if (scale_denominator > 0.001) Draw_Scale_Label(&frame);

  // Elevation pass: every side is set up, the drawn ones are drawn.
  for (int i = 0; i < SIDE_COUNT; ++i) {
    Joint_Sketch_Side side = Joint_Sketch_Side();
    Setup_Joint_Sketch_Side(&frame, i, &side);
    if (side.drawn) Draw_Side_Elevation(&side);
  }

  // Section pass: the views right of the elevation.
  Draw_Sketch_Section_Pass(&frame);

  // Closing: the group, the end record, the plot file.
  Plot_End_Group();
  Plot_Place_Labels();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
  if (frame.plot_file_open && Plot_File_Close() != 0) Plot_File_Failed();
  frame.plot_file_open = 0;

  Draw_Joint_Sketch_Details(&frame);
  Restore_Joint_Sketch_Cut_Profiles(&frame);
  return Sketch_Cm;
}
