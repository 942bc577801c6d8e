// The joint-geometry half of the page transfer: the column's
// reinforcements, the spacing checks, the cover plates of a splice with
// their bolts, counts, equalities, fillers and even web spacing, the
// splice offsets, head plate and tension strap, the intermediate plate of a
// welded splice, and both sides; the packing ends with the data check.
#include <cmath>

#include "shell/transfer/page_transfer.h"
#include "shell/transfer/page_transfer_int.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

namespace {

// The equalities of the cover-plate sets are decided on the first unpacking
// of the run (or after an import).
int Cover_Equalities_Determined = 0;

// Which bolts the last unpacking converted, for the packing to take back.
int Cover_Bolt_Prepared[PAGE_COVER_SETS][PAGE_COVER_GROUPS] = {};
int Strap_Bolt_Prepared = 0;

Cover_Plate_Set *Cover_Set(Joint_Geometry_Block *g, int k) {
  return k == COVER_PLATE_TOP_FLANGE ? &g->Cover_Top
         : k == COVER_PLATE_WEB      ? &g->Cover_Web
                                     : &g->Cover_Bottom;
}

Cover_Plate_Bolt_Group *Cover_Group(Cover_Plate_Set *set, int group) {
  return group == PAGE_GROUP_LEFT ? &set->Left_Bolts : &set->Right_Bolts;
}

// Centroid depths of the first (left, side 0) and the second beam.
double First_Centroid(const Joint_Geometry_Block *g) {
  return Get_Beam_Centroid_Depth(&g->Side[SIDE_RIGHT], 0);
}
double Second_Centroid(const Joint_Geometry_Block *g) {
  return Get_Beam_Centroid_Depth(&g->Side[SIDE_LEFT], 0);
}

// An intermediate plate that was read makes the page's form 2 unless full
// or one-sided partial butt welds were read.
void Settle_Intermediate_Plate_Form(const Joint_Geometry_Block *g, int s) {
  Joint_Page_State &p = Page_State;
  if (p.Splice_Weld_Form[s] != SPLICE_FORM_FULL && !p.Splice_Weld_One_Sided[s] &&
      g->Intermediate_Plate.t > 0.1)
    p.Splice_Weld_Form[s] = SPLICE_FORM_INTERMEDIATE_PLATE;
}

// The web plates' centre below the first beam's axis by the web-position
// mode: centred on the system line, on the straight web of the beam with
// the smaller straight web, or at the page's distance from the top edge.
double Web_Plate_Centre(const Joint_Geometry_Block *g, double axis_offset) {
  const Joint_Page_State &p = Page_State;
  const double half_width = g->Cover_Web.Outer_Plate.b / 2.0;
  if (g->Web_Cover_Position == WEB_COVER_ON_SYSTEM_LINE) return axis_offset / 2.0;
  if (g->Web_Cover_Position == WEB_COVER_ON_BEAM) {
    const int second = g->Side[SIDE_LEFT].Beam.d_w < g->Side[SIDE_RIGHT].Beam.d_w;
    const Connection_Side &side = g->Side[second ? SIDE_LEFT : SIDE_RIGHT];
    double root = 0.0, bottom = 0.0, top_2 = 0.0, bottom_2 = 0.0;
    Get_Profile_Root_Sizes(&side.Beam, &root, &bottom, &top_2, &bottom_2);
    const double y =
        root + side.Beam.t_fo + side.Beam.d_w / 2.0 - Get_Beam_Centroid_Depth(&side, 0);
    return second ? y + axis_offset : y;
  }
  return p.Web_Plate_Offset + half_width - First_Centroid(g);
}

// "Schrauben gleichmäßig": the rows of a web group spread over the half
// plate beside the gap, the bolt lines over the plate's width.
void Space_Web_Bolts_Evenly(Joint_Geometry_Block *g, Cover_Plate_Bolt_Group *group) {
  const Plate_Record &plate = g->Cover_Web.Outer_Plate;
  if (group->n_1 > 1)
    group->p1 = ((plate.l - g->Beam_Gap) / 2.0 - 2.0 * group->e1) / (group->n_1 - 1);
  if (group->n_2 > 1) group->p2 = (plate.b - 2.0 * group->e2) / (group->n_2 - 1);
}

void Cover_Plates_To_Page(Joint_Geometry_Block *g) {
  Joint_Page_State &p = Page_State;
  if (!Cover_Equalities_Determined) {
    Cover_Equalities_Determined = 1;
    if (Compare_Cover_Plate_Set(&g->Cover_Top, &g->Cover_Bottom)) p.Cover_Top_Equals_Bottom = 1;
    for (int k = 0; k < PAGE_COVER_SETS; k++) {
      Cover_Plate_Set *set = Cover_Set(g, k);
      if (Compare_Cover_Plate_Bolt_Group(&set->Left_Bolts, &set->Right_Bolts))
        p.Cover_Right_Equals_Left[k] = 1;
    }
  }
  for (int k = 0; k < PAGE_COVER_SETS; k++) {
    Cover_Plate_Set *set = Cover_Set(g, k);
    for (int group = 0; group < PAGE_COVER_GROUPS; group++) {
      Cover_Plate_Bolt_Group *bolts = Cover_Group(set, group);
      Prepare_Page_Bolt(&bolts->Bolt, &Cover_Bolt_Prepared[k][group]);
      p.Cover_Row_Count_1[k][group] = bolts->n_1;
      p.Cover_Row_Count_2[k][group] = bolts->n_2;
    }
    p.Filler_Thickness[k][0] = std::fabs(set->Outer_Face_Step);
    p.Filler_Thickness[k][1] = std::fabs(set->Inner_Face_Step);
  }
  if (!Is_Cover_Plate_Splice(g)) return;
  const double axis_offset = g->Splice_Top_Offset;
  p.Beam_Offset_Left_Right = axis_offset + First_Centroid(g) - Second_Centroid(g);
  p.Web_Plate_Offset = First_Centroid(g) + g->Web_Cover_Offset - g->Cover_Web.Outer_Plate.b / 2.0;
}

void Cover_Plates_To_Model(Joint_Geometry_Block *g) {
  Joint_Page_State &p = Page_State;
  for (int k = 0; k < PAGE_COVER_SETS; k++) {
    Cover_Plate_Set *set = Cover_Set(g, k);
    for (int group = 0; group < PAGE_COVER_GROUPS; group++) {
      Cover_Plate_Bolt_Group *bolts = Cover_Group(set, group);
      Accept_Page_Bolt(&bolts->Bolt, &Cover_Bolt_Prepared[k][group]);
      bolts->n_1 =
          Page_Count_To_Model(p.Cover_Row_Count_1[k][group], 0, COVER_PLATE_MAX_GROUP_BOLTS);
      bolts->n_2 =
          Page_Count_To_Model(p.Cover_Row_Count_2[k][group], 0, COVER_PLATE_MAX_GROUP_BOLTS);
    }
  }
  for (int group = 0; group < PAGE_COVER_GROUPS; group++) {
    if (!p.Even_Web_Bolt_Spacing[group]) continue;
    p.Even_Web_Bolt_Spacing[group] = 0;
    Space_Web_Bolts_Evenly(g, Cover_Group(&g->Cover_Web, group));
  }
  // The groups and sets that follow others, once these hold their values.
  for (int k = 0; k < PAGE_COVER_SETS; k++) {
    Cover_Plate_Set *set = Cover_Set(g, k);
    if (p.Cover_Right_Equals_Left[k])
      Copy_Cover_Plate_Bolt_Group(&set->Left_Bolts, &set->Right_Bolts);
  }
  if (p.Cover_Top_Equals_Bottom) Copy_Cover_Plate_Set(&g->Cover_Top, &g->Cover_Bottom);

  if (!Is_Cover_Plate_Splice(g)) return;
  const double axis_offset =
      g->Beam_Centred ? 0.0 : p.Beam_Offset_Left_Right + Second_Centroid(g) - First_Centroid(g);
  g->Splice_Top_Offset = axis_offset;
  g->Web_Cover_Offset = Web_Plate_Centre(g, axis_offset);
}

// A frame corner's side: the cut of its beam and the direction of its web
// stiffeners are one code (1 cut vertically, 0 parallel to the column
// flange, 2 perpendicular to the beam flange).
Connection_Side *Frame_Corner_Side(Joint_Geometry_Block *g) {
  if (g->Configuration != JOINT_FRAME_CORNER) return nullptr;
  return &g->Side[g->Sides == SIDES_LEFT ? SIDE_LEFT : SIDE_RIGHT];
}

} // namespace

void Reset_Cover_Plate_Markers(void) {
  Cover_Equalities_Determined = 0;
}

void Geometry_To_Pages(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block *g = geometry;
  Joint_Page_State &p = Page_State;
  Column_Part &column = g->Column;
  Web_Plates_To_Page(column.Web_Plate_Count, &p.Column_Web_Plates_On, &p.Column_Web_Plate_Count);
  Stiffeners_To_Page(column.Transverse_Stiffeners, &p.Column_Stiffeners_On, &p.Column_Diagonals_On);
  p.Check_Bolt_Spacing = g->Check_Bolt_Spacing > BOLT_SPACING_OFF;
  p.Check_TStub_Edge_Distances = g->Check_Bolt_Spacing == BOLT_SPACING_WITH_T_STUB;
  Cover_Plates_To_Page(g);
  p.Tension_Plate_Rows = g->Strap_Row_Count;
  if (g->Head_Plate_Thickness > 0.1) p.Head_Plate_On = 1;
  Prepare_Page_Bolt(&g->Strap_Bolt, &Strap_Bolt_Prepared);
  Side_To_Page(&g->Side[SIDE_RIGHT], SIDE_RIGHT);
  Settle_Intermediate_Plate_Form(g, SIDE_RIGHT);
  Side_To_Page(&g->Side[SIDE_LEFT], SIDE_LEFT);
  Settle_Intermediate_Plate_Form(g, SIDE_LEFT);
  if (const Connection_Side *corner = Frame_Corner_Side(g)) {
    p.Corner_Beam_Cut_Vertical = corner->Strap_Mode == STRAP_MODE_HORIZONTAL_STRAP;
    p.Corner_Stiffener_Orientation = p.Corner_Beam_Cut_Vertical ? 0 : corner->Strap_Mode;
  }
}

void Pages_To_Geometry(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block *g = geometry;
  Joint_Page_State &p = Page_State;
  Column_Part &column = g->Column;
  column.Web_Plate_Count = Web_Plates_To_Model(p.Column_Web_Plates_On, p.Column_Web_Plate_Count);
  column.Transverse_Stiffeners =
      Stiffeners_To_Model(p.Column_Stiffeners_On, p.Column_Diagonals_On,
                          &column.Transverse_Stiffener, &column.Diagonal_Stiffener);
  g->Check_Bolt_Spacing = !p.Check_Bolt_Spacing          ? BOLT_SPACING_OFF
                          : p.Check_TStub_Edge_Distances ? BOLT_SPACING_WITH_T_STUB
                                                         : BOLT_SPACING_ONLY;
  Cover_Plates_To_Model(g);
  g->Strap_Row_Count = Page_Count_To_Model(p.Tension_Plate_Rows, 0, JOINT_MAX_STRAP_ROWS);
  Accept_Page_Bolt(&g->Strap_Bolt, &Strap_Bolt_Prepared);
  Page_To_Side(&g->Side[SIDE_RIGHT], SIDE_RIGHT);
  Page_To_Side(&g->Side[SIDE_LEFT], SIDE_LEFT);
  if (Connection_Side *corner = Frame_Corner_Side(g))
    corner->Strap_Mode =
        p.Corner_Beam_Cut_Vertical ? STRAP_MODE_HORIZONTAL_STRAP : p.Corner_Stiffener_Orientation;
  if (!p.Head_Plate_On) {
    g->Head_Plate_Thickness = 0.0;
    g->Tension_Strap = 0;
  }
  if (p.Splice_Weld_Form[SIDE_RIGHT] == SPLICE_FORM_INTERMEDIATE_PLATE) {
    if (g->Intermediate_Plate.t < 0.1) g->Intermediate_Plate.t = g->Right_Side().Beam.t_w;
  } else {
    g->Intermediate_Plate.t = 0.0;
  }
  // Every packing ends with the silent data check, the horizontal frame
  // corner flagged.
  const int horizontal = g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL;
  Check_Joint_Data(g, horizontal, nullptr, 0, 0);
}
