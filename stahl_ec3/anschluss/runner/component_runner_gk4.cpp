// The runner's set-up of basic component 4, the column flange in bending:
// the record filled for a welded beam flange, an end plate or a flange
// angle, the column stiffeners placed relative to the bolt rows, the row and
// group results copied into the side's block with the column-side group,
// and the extra run for a bolt row in the lower end-plate overhang.
#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Passes a single record through filling, checking, sketching and computing, then stores what the
// calculation returns in the side's result block. The order of filling matters: the common part
// sets the column flange width and web thickness, the bolted part derives the edge distance e from
// that width, and the stiffener placement tests e. A failed check skips the main calculation, but
// the sketch is still drawn. The extra overhang run reuses the same record and overwrites its row
// 0, so the main results must be copied out first.
const double DEG = 3.14159265358979323846 / 180.0;

// In this case the stiffener geometry also adds the end plate's share of the slope and measures
// the head plate's thickness along the incline.
bool Is_Vertical_Frame_Corner(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL;
}

// The column flange next to the side: t_fu on the right, t_fo on the left.
double Side_Column_Flange(const Component_Run *run) {
  const Profile_Record &c = run->column->Profile;
  return run->side == SIDE_LEFT ? c.t_fo : c.t_fu;
}

// Must run before Fill_Bolted and Place_Stiffeners, which read Column_Flange.b and t_wc from the
// record.
void Fill_Common(const Component_Run *run, Gk4_Column_Flange_Bending_Record *r) {
  const Joint_Model *model = run->model;
  const Joint_Geometry_Block *g = run->geometry;
  const Profile_Record &c = run->column->Profile;
  r->genormt = 0;
  r->gamma_M0 = model->Safety_Factors.gamma_M0;
  r->gamma_M2 = model->Safety_Factors.gamma_M2;
  r->gamma_M7 = model->Safety_Factors.gamma_M7;
  r->t_wc = c.t_w;
  r->d_c = c.d_w;
  Copy_Steel_Material_Record(&c.material, &r->Column_Flange.material);
  r->Column_Flange.t = c.t_fu;
  r->Column_Flange.b = c.b_fu;
  double top = 0.0, bottom = 0.0, top_2 = 0.0, bottom_2 = 0.0;
  Get_Profile_Root_Sizes(&c, &top, &bottom, &top_2, &bottom_2);
  // Only the bottom value is kept, to go with the lower flange whose t_fu and b_fu were taken
  // above.
  r->s = bottom;
  r->Profiles_Given = 0;
  // Flange angles are calculated as an end plate too; their own kind is put in only while the
  // sketch is drawn.
  r->Connection_Kind = run->side_data->Connection_Kind > 0 ? GK4_END_PLATE : GK4_WELDED;
  r->Row_Option = g->T_Stub_Alternative;
  r->Weld_Method = model->Weld_Method;
  r->Stiffener_Welds_Counted = g->Check_Bolt_Spacing;
  Runner_Set_Filler_Metal(run, r);
}

void Fill_Welded(const Component_Run *run, Gk4_Column_Flange_Bending_Record *r) {
  const Side_Result *R = run->result;
  const Profile_Record &b = R->Side_Copy.Connection_Section;
  Copy_Steel_Material_Record(&b.material, &r->Beam_Flange.material);
  r->Beam_Flange.t = b.t_fo;
  r->Beam_Flange.b = b.b_fo;
  // The throat stays zero unless the local weld resistance is asked for.
  r->a_f = 0.0;
  if (!run->geometry->Local_Weld_Resistance) return;
  double a = Runner_Weld_Throat(&R->Flange_Weld_Top);
  // A throat within 0.001 of the flange thickness or above it is passed on unconverted, even for
  // an inclined beam.
  if (R->Side_Copy.Beam_Inclined && a < b.t_fo - 0.001) {
    const double alpha = R->Side_Copy.Beam_Angle * DEG;
    const double s = std::sin(alpha), c = std::cos(alpha);
    a = a * std::sqrt(s * s + 3.0 * c * c) / (std::sqrt(2.0) * c);
  }
  r->a_f = a;
}

// Steps 1 to 10 of the bolted set-up; the lower-overhang row left out of
// the main run is reported in *overhang.
void Fill_Bolted(const Component_Run *run, int n, Gk4_Column_Flange_Bending_Record *r,
                 int *overhang) {
  const Joint_Geometry_Block *g = run->geometry;
  const Connection_Side &S = *run->side_data;
  const Side_Result *R = run->result;
  const int angles = S.Connection_Kind == CONNECTION_FLANGE_ANGLES;
  const double half = Calc_Half_Flange_Thickness(R->Side_Copy.Connection_Section.t_fo, R->h_po);
  r->b_ep = angles ? S.Angle_Length : S.End_Plate.b;
  r->t_ep = angles ? S.Angle.t_fo : S.End_Plate.t;
  r->Row_Count = n;
  r->Tension_Row_Count = R->n_t;
  int bolts = 0;
  for (int i = 0; i < n; i++) bolts = std::max(bolts, (int)R->Tension_Bolts_Row[i]);
  // This is the largest number of tension bolts in a row, not the number installed. A side with
  // four bolts per row of which only two carry tension therefore gets 2 here, and w_2 is not
  // filled.
  r->Bolts_Per_Row = bolts;
  if (bolts == 4) {
    r->w_2 = S.Bolt_Spacing_W2;
    r->Four_Bolt_Type = g->Four_Bolt_Method;
  }
  Copy_Bolt_Record(&S.Bolt, &r->Bolt);
  r->Backing_Plates = S.Filler_Plate_Present;
  Copy_Plate_Record(&S.Filler_Plate, &r->Backing_Plate);
  // n rows have n - 1 spacings between them, so a single row writes none.
  for (int i = 0; i < n - 1; i++) r->p[i] = R->p_rows[i];
  r->e_1c = R->Column_End_Distance;
  // Edge distance of the bolts on the column flange, with the plate centred on it. A flange 300
  // wide, a plate 200 wide and an edge distance of 45 in the plate give 50 + 45 = 95.
  r->e = (r->Column_Flange.b - r->b_ep) / 2.0 + S.Edge_E2;
  // Distance from the first bolt row to the middle of the tension flange. With h_po = 80, e_o = 35
  // and half = 8 it is 53; it can turn negative when the row lies below the flange.
  r->e_fb = angles ? S.Angle.b_fo - S.Edge_Eo + half : R->h_po - R->e_o + half;
  for (int i = 0; i < n; i++) {
    r->Row_Bolts[i] = R->Tension_Bolts_Row[i];
    r->Row_Inner_Pair[i] = R->Row_Inner_Pair[i];
  }

  r->Bolt_Groups = g->Auto_Bolt_Groups;
  r->Group_Mode = g->Group_Reference;
  // Groups survive only if each tension row has exactly two bolts and all of them use the same
  // pair. Otherwise a single tension row without groups is calculated; rows without tension are
  // ignored.
  if (S.Bolts_Per_Row == 4) {
    int first = -1;
    for (int i = 0; i < n; i++) {
      if (R->Tension_Bolts_Row[i] <= 0) continue;
      if (first < 0) first = i;
      if (R->Tension_Bolts_Row[i] != 2 || R->Row_Inner_Pair[i] != R->Row_Inner_Pair[first]) {
        r->Tension_Row_Count = 1;
        r->Bolt_Groups = 0;
        break;
      }
    }
  }

  *overhang = !angles && R->h_pu > R->e_u && S.Row_Count == n;
  // The last row is held back for its own run. With n = 3 and three tension rows, the main run
  // gets two of each; the minimum keeps a smaller tension count, such as the 1 set for mixed rows.
  if (*overhang) {
    r->Row_Count = n - 1;
    r->Tension_Row_Count = std::min((int)r->Tension_Row_Count, n - 1);
  }
  r->End_Plate_Option = g->T_Stub_Welds == 0 ? 1 : 0;
}

// Step 11: the column stiffeners at the tension flange relative to the rows.
void Place_Stiffeners(const Component_Run *run, Gk4_Column_Flange_Bending_Record *r) {
  const Joint_Geometry_Block *g = run->geometry;
  const Connection_Side &S = *run->side_data;
  const Column_Part &C = *run->column;
  const Side_Result *R = run->result;
  const double b_st = C.Transverse_Stiffener.b;
  // The bolts lie outside the stiffener when e is smaller than the flange strip the stiffener
  // leaves uncovered. Flange 300, web 11 and stiffener width 80 leave 144.5 - 80 = 64.5, so e = 50
  // ends here without a stiffener being entered. A width of 0.1 or less skips the test.
  if (b_st > 0.1 && r->e < (r->Column_Flange.b - r->t_wc) / 2.0 - b_st - 0.001) {
    if (run->printing)
      Print_OLI_Text(
          run->document,
          "%sSchrauben nicht im Bereich der Stegsteifen  ê  Stegsteifen nicht wirksam !\n",
          Line_Prefix);
    return;
  }
  r->Stiffeners_Present = 1;
  Copy_Plate_Record(&C.Transverse_Stiffener, &r->Stiffener_Plate);
  // Replaces the width just copied from the column's plate; Place_Head_Plate enters the same
  // value.
  r->Stiffener_Plate.b = 0.2;
  r->a_st = C.Stiffener_Weld_Flange;
  const double t_st = C.Transverse_Stiffener.t;
  const double d_st = C.Stiffener_Distance;
  if (g->Sides == SIDES_BOTH) {
    double spacings[4] = {0.0, 0.0, 0.0, 0.0};
    // Starts as the transverse stiffener's thickness, which remains in force if the call does not
    // change it.
    double t = t_st;
    const int count = Get_Column_Stiffener_Spacings(&C, R, run->side, R->Mirrored, spacings, &t);
    for (int j = 0; j < 4; j++) r->p_st[j] = spacings[j];
    r->t_st_i = t;
    r->Stiffener_Count = count;
    // Without a usable spacing the flag set above is taken back.
    if (count == 0) r->Stiffeners_Present = 0;
  } else if (S.Intermediate_Stiffeners) {
    double X = S.Intermediate_Stiffener_Distance;
    // A mirrored side counts the distance from the other end. With d_st = 400 and X = 150 the
    // spacings become 250 and 150 instead of 150 and 250; their sum stays d_st.
    if (R->Mirrored) X = d_st - X;
    r->p_st[0] = X;
    r->p_st[1] = d_st - X;
    r->Stiffener_Count = 3;
    r->t_st_i =
        S.Intermediate_Stiffener_Thickness > 0.001 ? S.Intermediate_Stiffener_Thickness : t_st;
  } else {
    r->p_st[0] = d_st;
    r->Stiffener_Count = 2;
    r->t_st_i = 0.0;
  }
  r->a_st_1 = r->a_st;
  r->t_st_1 = t_st;

  const double half = Calc_Half_Flange_Thickness(R->Side_Copy.Connection_Section.t_fo, R->h_po);
  if (S.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    r->Stiffener_Offset = S.Angle.b_fo - S.Edge_Eo + half;
  } else {
    // Distance from the first bolt row to the stiffener, before the slope is allowed for.
    double D = R->h_po - R->e_o + half;
    if (!R->Mirrored && R->Side_Copy.Beam_Inclined) {
      const double alpha = R->Side_Copy.Beam_Angle * DEG;
      const double T = std::tan(alpha);
      const int vertical = Is_Vertical_Frame_Corner(g);
      if (vertical) D += S.End_Plate.t * T;
      // The sloping flange shifts along the column while it crosses the thickness: 20 thick at 10°
      // gives about 3.5.
      D += Side_Column_Flange(run) * T;
      if (g->Head_Plate_Effective) {
        const double c = vertical ? std::cos(alpha) : 1.0;
        // The offset now ends at the middle of the head plate, so half the beam flange is taken
        // out again and half the plate's thickness along the slope goes in. For t_st = 15 at 10°
        // in a vertical corner that is about 7.6, and the first spacing grows by the same amount.
        D += t_st / (2.0 * c) - half;
        r->p_st[0] += t_st / (2.0 * c);
      }
    }
    r->Stiffener_Offset = D;
  }
  r->c_st = C.Stiffener_Cut_Out;
}

// Step 12: the head plate of a frame-corner column acts as the stiffener.
void Place_Head_Plate(const Component_Run *run, Gk4_Column_Flange_Bending_Record *r) {
  const Joint_Geometry_Block *g = run->geometry;
  const Column_Part &C = *run->column;
  const Side_Result *R = run->result;
  const double t_head = g->Head_Plate_Thickness;
  r->Stiffeners_Present = 1;
  r->Stiffener_Count = 2;
  // There is no stiffener record to copy from, so the plate starts from its initial state and
  // takes the column's material.
  Init_Plate_Record(&r->Stiffener_Plate);
  Copy_Steel_Material_Record(&C.Profile.material, &r->Stiffener_Plate.material);
  r->Stiffener_Plate.t = t_head;
  r->Stiffener_Plate.b = 0.2;
  r->Stiffener_Plate.l = 0.0;
  r->a_st = r->a_st_1 = g->Tension_Plate_Weld_Flange;
  r->t_st_1 = t_head;
  r->t_st_i = 0.0;
  const int inclined = R->Side_Copy.Beam_Inclined != 0;
  const double alpha = R->Side_Copy.Beam_Angle * DEG;
  const double T = inclined ? std::tan(alpha) : 0.0;
  const int vertical = Is_Vertical_Frame_Corner(g);
  const double A = vertical ? run->side_data->End_Plate.t * T : 0.0;
  // Thickness measured along the column: 15 at 10° becomes about 15.2.
  const double H = vertical && inclined ? t_head / std::cos(alpha) : t_head;
  r->Stiffener_Offset = R->h_po - R->e_o + A + H / 2.0 + T * Side_Column_Flange(run);
  r->p_st[0] = 2.0 * C.Stiffener_Distance + H / 2.0;
  r->c_st = C.Stiffener_Cut_Out;
}

// PREPARE of the record with the model's "zusätzliche Informationen".
int Prepare(const Component_Run *run, Gk4_Column_Flange_Bending_Record *r, FILE *document) {
  return Prepare_Gk4_Column_Flange_Bending(r, document, run->model->Output.additional_information,
                                           nullptr);
}

// With a row held back, entry n - 1 receives no main-run result of its own here; Run_Overhang_Row
// fills it afterwards.
void Copy_Bolted_Results(const Gk4_Column_Flange_Bending_Record *r, int n, Side_Result *R) {
  Side_Component_Results &c = R->Components;
  for (int i = 0; i < n; i++) {
    c.F_t_fc_Rd_Row[i] = r->F_t_fc_Rd_Row[i];
    c.l_eff_Row[i] = r->l_eff_Row[i];
    c.l_eff_1_Row[i] = r->l_eff_1_Row[i];
    c.psi_F_Row_Gk4[i] = r->psi_F_Row[i];
    c.m_2_Row[i] = r->m_2_Row[i];
    c.m_Row[i] = r->m_Row[i];
    c.Row_Bolts_Gk4[i] = r->Row_Bolts[i];
    c.l_eff_Group[i] = r->l_eff_Group[i];
    c.F_t_fc_Rd_Group[i] = r->F_t_fc_Rd_Group[i];
    c.Column_Group_First[i] = r->Group_First_Row[i];
    c.Column_Group_Last[i] = r->Group_Last_Row[i];
  }
  // The column-side group: the rows above the first stiffener when they
  // carry less than the governing group, else the governing group.
  const double X = r->F_t_fc_Rd_Above_Stiffener, Y = r->F_t_fc_Rd_Group_Gov;
  // This empty range marks no row if neither resistance exceeds 0.1.
  int first = 0, last = -1;
  // A group value below 0.001 counts as no group. With X = 300, Y = 420 and one row above, row 0
  // governs with 300. With Y = 250 and two governing rows, rows 1 and 2 govern instead; equal
  // values also choose Y.
  if (X > 0.1 && (Y > X || Y < 0.001)) {
    c.F_t_fc_Rd = X;
    c.b_eff_Gk4 = r->l_eff_Above_Stiffener;
    last = r->Rows_Above_Stiffener - 1;
  } else {
    c.F_t_fc_Rd = Y;
    c.b_eff_Gk4 = r->l_eff_Group_Gov;
    if (Y > 0.1) {
      first = r->Rows_Above_Stiffener;
      last = first + r->Governing_Group_Rows - 1;
    }
  }
  // Writes the full array, so marks from an earlier run do not remain.
  for (int i = 0; i < RESULT_ROWS; i++) c.Column_Group_Rows[i] = i >= first && i <= last;
}

// The bolt row in the lower end-plate overhang (row n - 1) on its own, into
// entry n - 1 of the row arrays; the status of the call.
int Run_Overhang_Row(const Component_Run *run, Gk4_Column_Flange_Bending_Record *r, int n,
                     int status) {
  // Plate, bolt, material and edge distance e carry over from the main run; only what differs for
  // this row is set again.
  Side_Result *R = run->result;
  FILE *document = run->detail >= 1 ? run->document : nullptr;
  if (run->printing) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(run->document, "%s╬HSchraubenreihe im unteren Stirnblechüberstand:\n",
                   Line_Prefix);
  }
  r->e_1c = 0.0;
  // Offset from this row to the middle of the lower flange: t_fu = 16, e_u = 35 and h_pu = 80 give
  // 8 - 35 + 80 = 53.
  if (r->Stiffeners_Present)
    r->Stiffener_Offset = R->Side_Copy.Connection_Section.t_fu / 2.0 - R->e_u + R->h_pu;
  r->Row_Count = r->Tension_Row_Count = 1;
  // The run's only row is the last row of the side.
  r->Row_Bolts[0] = R->Tension_Bolts_Row[n - 1];
  r->Row_Inner_Pair[0] = R->Row_Inner_Pair[n - 1];
  // Leaves before any result is copied, so entry n - 1 keeps its previous contents.
  if (Prepare(run, r, document)) return Runner_Data_Check_Failed(run, 1, "");
  // The status is only ever raised, so an error from the main run is not lost when this row
  // succeeds.
  if (Compute_Gk4_Column_Flange_Bending(r, document, run->detail)) status = 1;
  Side_Component_Results &c = R->Components;
  const int k = n - 1;
  c.F_t_fc_Rd_Row[k] = r->F_t_fc_Rd_Row[0];
  c.l_eff_Row[k] = r->l_eff_Row[0];
  c.l_eff_1_Row[k] = r->l_eff_1_Row[0];
  c.psi_F_Row_Gk4[k] = r->psi_F_Row[0];
  c.m_2_Row[k] = r->m_2_Row[0];
  c.m_Row[k] = r->m_Row[0];
  c.Row_Bolts_Gk4[k] = r->Row_Bolts[0];
  return status;
}

} // namespace

// Returns 0 also when the component is skipped for lack of tension bolts or need;
// Computed_Components then stays unmarked.
int Run_Gk4_Column_Flange(Component_Run *run) {
  const Joint_Geometry_Block *g = run->geometry;
  const Connection_Side &S = *run->side_data;
  const Column_Part &C = *run->column;
  Side_Result *R = run->result;
  FILE *document = run->document;
  const int kind = S.Connection_Kind;

  // Preconditions.
  int n = 0;
  if (kind == CONNECTION_END_PLATE) {
    n = Runner_Tension_Rows(run);
    if (n <= 0) {
      Print_Calculation_Not_Done(document, "keine Schrauben zur Zugkraftübertragung vorhanden");
      return 0;
    }
  } else if (kind == CONNECTION_FLANGE_ANGLES) {
    n = 1;
  } else if (kind != CONNECTION_WELDED) {
    // Cover plates join two beams: there is no column flange.
    Print_Component_Not_Needed(document);
    return 0;
  }
  if (kind > 0 && S.Bolts_Per_Row != 2 && S.Bolts_Per_Row != 4)
    return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");
  // The tension flange is the bottom one on a mirrored side, so the stiffener bit tested changes
  // with it.
  if (kind == CONNECTION_WELDED && C.Transverse_Stiffeners &&
      (S.Stiffener_At_Flanges &
       (R->Mirrored ? STIFFENER_AT_BOTTOM_FLANGE : STIFFENER_AT_TOP_FLANGE))) {
    if (document) Print_OLI_Text(document, "%sStegsteifen vorhanden  ê  ", Line_Prefix);
    Print_Component_Not_Needed(document);
    return 0;
  }

  Gk4_Column_Flange_Bending_Record record;
  Init_Gk4_Column_Flange_Bending(&record);
  Fill_Common(run, &record);
  int overhang = 0;
  if (kind == CONNECTION_WELDED) {
    Fill_Welded(run, &record);
  } else {
    Fill_Bolted(run, n, &record, &overhang);
    // Real stiffeners take precedence; the head plate is considered only if none sits at the
    // flange.
    if (R->Stiffener_At_Flange)
      Place_Stiffeners(run, &record);
    else if (g->Configuration == JOINT_FRAME_CORNER && kind == CONNECTION_END_PLATE &&
             !R->Mirrored && g->Head_Plate_Effective && g->Head_Plate_Thickness > 0.01)
      Place_Head_Plate(run, &record);
  }

  int status = Prepare(run, &record, document);
  // The sketch draws an angle for flange angles: the side's own kind.
  record.Connection_Kind = kind;
  Draw_Runner_Sketch(run, &record, nullptr);
  // Must be restored before computing, and the overhang run relies on it too.
  record.Connection_Kind = kind > 0 ? GK4_END_PLATE : GK4_WELDED;
  if (status) {
    Runner_Data_Check_Failed(run, status, "");
  } else {
    status = Compute_Gk4_Column_Flange_Bending(&record, document, run->detail);
    // The bit is set and the results are copied even if the calculation returns a nonzero status.
    R->Computed_Components |= Component_Bit(COMPONENT_COLUMN_FLANGE_BENDING);
    if (kind == CONNECTION_WELDED) {
      R->Components.F_t_fc_Rd = record.F_t_fc_Rd;
      R->Components.b_eff_Gk4 = record.b_eff_b_fc;
    } else {
      Copy_Bolted_Results(&record, n, R);
    }
  }
  // Also runs after a failed main run, whose status it is given.
  if (overhang && R->n_r == n && R->Tension_Bolts_Row[n - 1] > 0)
    status = Run_Overhang_Row(run, &record, n, status);
  return status;
}
