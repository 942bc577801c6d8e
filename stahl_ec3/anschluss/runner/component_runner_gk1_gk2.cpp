// The runner's set-up of basic component 1 (column web panel in shear) and
// basic component 2 (column web in transverse compression, at the lower and
// the upper beam flange): preconditions, filling from the joint and the
// side's results, and the copy-back.
#include <cmath>

#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double DEG = 3.14159265358979323846 / 180.0;
const double HALF_PI = 3.14159265358979323846 / 2.0;
const double SQRT2 = 1.41421356237309504880;
const double TINY = 0.001;

const char *const SEPARATE_CHECK =
    "Das Stützenstegfeld ist gesondert zu untersuchen (Schubfeldnachweis)";

void Print_Elastic_Panel_Check(FILE *doc) {
  if (doc)
    Print_OLI_Text(doc,
                   "%sDas Stützenstegfeld wird elastisch nachgewiesen (s. Schubfeldnachweis) %s\n",
                   Line_Prefix, Verdict_Violet_Mark());
}

// The web panel is left to the elastic shear-panel check when the joint asks
// for it (status 0), else reported for a separate check (status 1).
int Web_Panel_Not_Verified(const Component_Run *run, int status_without_elastic) {
  if (run->model->Elastic_Shear_Panel) {
    Print_Elastic_Panel_Check(run->document);
    return 0;
  }
  Print_Failure_Message(run->document, SEPARATE_CHECK);
  return status_without_elastic;
}

// A vertical frame corner with an inclined beam takes d_st from the beam or
// the inclined column stiffeners.
bool Frame_Corner_Rule_Applies(const Component_Run *run) {
  const Joint_Geometry_Block &g = *run->geometry;
  return g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_VERTICAL &&
         run->result->Side_Copy.Beam_Inclined;
}

// d_st of a frame corner: the distance of the beam flange centres where the
// beam flanges stiffen the column (stiffeners at all beam flanges, no haunch,
// not mirrored), else the column stiffener distance along the inclined beam.
double Frame_Corner_Stiffener_Distance(const Component_Run *run) {
  const Side_Result &R = *run->result;
  const Profile_Record &beam = R.Side_Copy.Beam;
  if (Frame_Corner_Rule_Applies(run) && run->column->Stiffener_Option &&
      !R.Side_Copy.Haunch_Present && !R.Mirrored)
    return beam.h - (beam.t_fo + beam.t_fu) / 2.0;
  const Profile_Record &c = run->column->Profile;
  const double t = std::tan(R.Side_Copy.Beam_Angle * DEG);
  return run->column->Stiffener_Distance + std::fabs(t) * (c.t_fo + c.t_fu - c.h) / 2.0 -
         t * c.t_fu;
}

// d_st where a column stiffener lies at the compression flange.
double Flange_Stiffener_Distance(const Component_Run *run) {
  return Frame_Corner_Rule_Applies(run) ? Frame_Corner_Stiffener_Distance(run)
                                        : run->column->Stiffener_Distance;
}

// Step 4 of Gk 1: the lever arm h_r of an end plate from the inner lever arm
// and the first row spacings.
double End_Plate_Lever_Arm(const Component_Run *run) {
  const Side_Result &R = *run->result;
  int n = Runner_Tension_Rows(run);
  if (R.n_act > 0) n = R.n_act > RESULT_ROWS ? RESULT_ROWS : R.n_act;
  if (n <= 0) return 0.0;
  if (R.Flange_Load_Case == LOAD_CASE_COMPRESSION) {
    const double h_r = run->column->Stiffener_Distance;
    if (run->document && run->detail > 1)
      Print_OLI_Text(run->document, "%sDruckverbindung: h╬\\r╬r = d╬\\st╬r = %.1lf mm\n",
                     Line_Prefix, h_r);
    return h_r;
  }
  // The approximate lever arm is asked for this call only.
  const int approximate = Lever_Arm_Approximate;
  Lever_Arm_Approximate = 1;
  const double z = Calc_Inner_Lever_Arm(run->geometry, run->side, &R, nullptr, nullptr, nullptr, 0);
  Lever_Arm_Approximate = approximate;
  const bool overhang = R.h_po > R.e_o;
  if (n >= 4) return overhang ? z - R.p_rows[0] / 2.0 - R.p_rows[1] / 2.0 : z - R.p_rows[0] / 2.0;
  if (n == 3) return z - R.p_rows[0] / 2.0;
  if (n == 2) return overhang ? z - R.p_rows[0] / 2.0 : z;
  return z;
}

// The weld leg s of a flange weld of throat *a_b on an end plate with the
// overhang u, the flange inclined at alpha degrees when inclined is set;
// *a_b is adjusted as the spread needs. The spread s_p through the plate t_p.
double End_Plate_Spread(double *a_b, double u, double t_p, bool inclined, double alpha) {
  double s;
  if (inclined) {
    const double a = alpha * DEG;
    const double beta_1 = (HALF_PI + a) / 2.0, beta_2 = (HALF_PI - a) / 2.0;
    const double l_1 = beta_1 == 0.0 ? 0.0 : *a_b / std::cos(beta_1);
    const double l_2 = beta_2 == 0.0 ? 0.0 : *a_b / std::cos(beta_2);
    s = (std::fmin(l_1, u) + l_2) / 2.0;
    *a_b = s / SQRT2;
  } else {
    s = SQRT2 * *a_b;
    if (s > u) {
      *a_b = (*a_b + u / SQRT2) / 2.0;
      s = SQRT2 * *a_b;
    }
  }
  return t_p + std::fmin(u - s, t_p);
}

// e' to the column end: the side's e_1' for a welded flange, measured from
// the end plate's first row otherwise; 0 where the column has no free end.
double Free_End_Distance(const Connection_Side &s) {
  if (s.Edge_E1_Column <= TINY) return 0.0;
  if (s.Connection_Kind == CONNECTION_WELDED) return s.Edge_E1_Column;
  return std::fmax(0.0, s.Edge_E1_Column + s.End_Plate_Overhang_Top - s.Edge_Eo);
}

bool Has_Column_End(const Connection_Side &s) {
  return s.Connection_Kind == CONNECTION_WELDED || s.Connection_Kind == CONNECTION_END_PLATE ||
         s.Connection_Kind == CONNECTION_COVER_PLATES;
}

// Step 5 of Gk 2 in a two-sided joint: a stiffener only where one of the
// column's stiffener positions lies at the beam's flange level.
void Two_Sided_Stiffener(const Component_Run *run, Gk2_Column_Web_Compression_Record *rec) {
  const Side_Result &R = *run->result;
  double spacings[4] = {0.0, 0.0, 0.0, 0.0};
  double t_st = run->column->Transverse_Stiffener.t;
  const int n =
      Get_Column_Stiffener_Spacings(run->column, &R, run->side, R.Mirrored, spacings, &t_st);
  rec->Stiffeners_Present = 0;
  rec->d_st = 0.0;
  const Profile_Record &c = R.Side_Copy.Connection_Section;
  const double level = c.h + c.t_fo / 2.0;
  const int count = n - 1 < 4 ? n - 1 : 4;
  double position = 0.0;
  for (int k = 0; k < count; ++k) {
    position += spacings[k];
    if (std::fabs(position - level) <= 3.0 * t_st) {
      rec->Stiffeners_Present = 1;
      rec->d_st = position;
      return;
    }
  }
}

// PREPARE, the sketch (s_p of a stiffened end plate drawn as 2·t_p) and the
// data-check failure of one Gk 2 run; the status of PREPARE.
int Prepare_Gk2(const Component_Run *run, Gk2_Column_Web_Compression_Record *rec, bool sketch) {
  const int status = Prepare_Gk2_Column_Web_Compression(
      rec, run->document, run->model->Output.additional_information, nullptr);
  if (sketch) {
    const double s_p = rec->s_p;
    if (rec->Connection_Kind == GK2_END_PLATE && rec->Stiffeners_Present)
      rec->s_p = 2.0 * run->side_data->End_Plate.t;
    Draw_Runner_Sketch(run, rec, nullptr);
    rec->s_p = s_p;
  }
  return status ? Runner_Data_Check_Failed(run, status, "") : 0;
}

} // namespace

int Run_Gk1_Column_Web_Panel(Component_Run *run) {
  const Joint_Model &M = *run->model;
  const Joint_Geometry_Block &g = *run->geometry;
  const Connection_Side &S = *run->side_data;
  const Column_Part &C = *run->column;
  const Profile_Record &c = C.Profile;
  Side_Result &R = *run->result;
  const Profile_Record &b = R.Side_Copy.Connection_Section;
  FILE *doc = run->document;

  if (g.Sides == SIDES_BOTH) {
    const double h_right = run->results->Side[SIDE_RIGHT].Side_Copy.Connection_Section.h;
    const double h_left = run->results->Side[SIDE_LEFT].Side_Copy.Connection_Section.h;
    if (std::fabs(h_right - h_left) > 0.1 * c.h + TINY) {
      if (doc)
        Print_OLI_Text(doc,
                       "%sDas Stützenstegfeld kann mit Grundkomponente 1 nicht nachgewiesen werden "
                       "(Trägerhöhen unterschiedlich).\n",
                       Line_Prefix);
      Web_Panel_Not_Verified(run, 0);
      return 0;
    }
  }
  if (C.Diagonal_Stiffeners) {
    if (doc) {
      Print_OLI_Text(doc, "%sKraftübertragung durch Diagonalsteifen  ê  ", Line_Prefix);
      Print_Component_Not_Needed(doc);
      if (run->detail > 0) {
        Print_OLI_Text(doc, "%sAnforderungen an die Steifen: ", Line_Prefix);
        if (M.Stiffener_Check)
          Print_OLI_Text(doc, "s. Nachweis der Stegsteifen\n");
        else
          Print_OLI_Text(doc, "Nachweis der Stegsteifen erforderlich %s\n", Verdict_Violet_Mark());
      }
    }
    return 0;
  }

  Gk1_Column_Web_Panel_Shear_Record rec;
  Init_Gk1_Column_Web_Panel_Shear(&rec);
  rec.genormt = 0;
  rec.gamma_M0 = M.Safety_Factors.gamma_M0;
  rec.gamma_M2 = M.Safety_Factors.gamma_M2;
  rec.Profiles_Given = 0;
  rec.d_c = c.d_w;
  rec.t_wc = c.t_w;
  rec.t_fc = (c.t_fo + c.t_fu) / 2.0;
  rec.b_fc = (c.b_fo + c.b_fu) / 2.0;
  rec.A_vc = Runner_Column_Shear_Area(run);
  Copy_Steel_Material_Record(&c.material, &rec.Web_Material);
  rec.h_c = c.h;
  rec.f_y_fb = b.material.design_fy;
  rec.t_fb = (b.t_fo + b.t_fu) / 2.0;
  rec.b_fb = (b.b_fo + b.b_fu) / 2.0;
  rec.h_b = b.h;
  double r_top = 0.0, r_bottom = 0.0;
  Get_Profile_Root_Sizes(&c, &r_top, &r_bottom, nullptr, nullptr);
  rec.r_c = std::fmax(r_top, r_bottom);

  const bool newer = EC3_NAD_Version != 0;
  if (newer) {
    rec.Bolted = S.Connection_Kind > 0 ? 1 : 0;
    rec.Two_Sided = g.Sides == SIDES_BOTH ? 1 : 0;
    if (S.Connection_Kind == CONNECTION_END_PLATE)
      rec.h_r = End_Plate_Lever_Arm(run);
    else if (S.Connection_Kind == CONNECTION_FLANGE_ANGLES)
      // The bolted flange angles have their one lever arm: the bolt row in
      // the column leg to the middle of the lower angle's leg.
      rec.h_r = Calc_Inner_Lever_Arm(run->geometry, run->side, &R, nullptr, nullptr, nullptr, 0);
  }

  if (R.Stiffener_At_Flange) {
    Find_Compression_Flange_Plate(run->geometry, run->side, R.Mirrored, &rec.Stiffeners_Present,
                                  nullptr, nullptr, nullptr, &rec.Stiffener_Plate);
    rec.d_st = Flange_Stiffener_Distance(run);
  } else if (g.Configuration == JOINT_FRAME_CORNER && S.Connection_Kind == CONNECTION_END_PLATE &&
             newer && g.Head_Plate_Effective && g.Head_Plate_Thickness > 0.01) {
    // The effective head plate on the column top stiffens the panel.
    rec.Stiffeners_Present = 1;
    Init_Plate_Record(&rec.Stiffener_Plate);
    Copy_Steel_Material_Record(&c.material, &rec.Stiffener_Plate.material);
    rec.Stiffener_Plate.t = g.Head_Plate_Thickness;
    rec.Stiffener_Plate.b = 0.2;
    rec.Stiffener_Plate.l = 0.0;
    rec.d_st = Frame_Corner_Stiffener_Distance(run);
    rec.Stiffener_Zone = R.Mirrored ? -1 : 1;
  }

  Runner_Column_Web_Plates(run, &rec.Web_Plate_Count, &rec.Web_Plate, &rec.a_s,
                           &rec.Web_Plate_Welds_Counted, &rec.Web_Plate_Weld_Method);
  Runner_Set_Filler_Metal(run, &rec);

  const int prepared =
      Prepare_Gk1_Column_Web_Panel_Shear(&rec, doc, M.Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &rec, nullptr);
  if (prepared) return Runner_Data_Check_Failed(run, prepared, "");

  const int status = Compute_Gk1_Column_Web_Panel_Shear(&rec, doc, run->detail);
  if (status == 2) return Web_Panel_Not_Verified(run, 1);
  R.Components.V_wp_Rd = rec.V_wp_Rd;
  R.Computed_Components |= 0x1;
  return status;
}

int Run_Gk2_Column_Web_Compression(Component_Run *run) {
  const Joint_Model &M = *run->model;
  const Joint_Geometry_Block &g = *run->geometry;
  const Connection_Side &S = *run->side_data;
  const Column_Part &C = *run->column;
  const Profile_Record &c = C.Profile;
  Side_Result &R = *run->result;
  const Profile_Record &b = R.Side_Copy.Connection_Section;
  FILE *doc = run->document;
  const int kind = S.Connection_Kind;

  Gk2_Column_Web_Compression_Record rec;
  Init_Gk2_Column_Web_Compression(&rec);
  rec.genormt = 0;
  rec.gamma_M0 = M.Safety_Factors.gamma_M0;
  rec.gamma_M1 = M.Safety_Factors.gamma_M1;
  rec.gamma_M2 = M.Safety_Factors.gamma_M2;
  rec.Profile_Given = 0;
  rec.d_c = c.d_w;
  rec.t_wc = c.t_w;
  rec.A_vc = Runner_Column_Shear_Area(run);
  Copy_Steel_Material_Record(&c.material, &rec.Web_Material);
  rec.beta = R.beta_j;
  rec.sigma_com_Ed = R.sigma_com_Ed_c;
  rec.Connection_Kind = kind;
  rec.t_fc = c.t_fu;
  double s_top = 0.0;
  Get_Profile_Root_Sizes(&c, &s_top, &rec.s_c, nullptr, nullptr);
  rec.Beam_Web_Mode = 0;

  // The lower beam flange.
  if (kind == CONNECTION_FLANGE_ANGLES) {
    rec.t_fb = S.Angle.t_fo;
    rec.a_b = S.Angle.r_o;
  } else {
    rec.t_fb = b.t_fu;
    rec.a_b = Runner_Weld_Throat(&R.Flange_Weld_Bottom);
  }
  if (kind == CONNECTION_END_PLATE) {
    const bool inclined = R.Side_Copy.Haunch_Present || R.Side_Copy.Beam_Inclined;
    const double alpha =
        R.Side_Copy.Haunch_Present ? R.Side_Copy.Haunch_Angle : R.Side_Copy.Beam_Angle;
    rec.s_p = End_Plate_Spread(&rec.a_b, R.h_pu, S.End_Plate.t, inclined, alpha);
  }
  rec.e_end = Has_Column_End(S) && R.Mirrored ? Free_End_Distance(S) : 0.0;

  if (R.Stiffener_At_Flange) {
    Find_Compression_Flange_Plate(run->geometry, run->side, R.Mirrored, &rec.Stiffeners_Present,
                                  nullptr, nullptr, nullptr, &rec.Stiffener_Plate);
    if (Frame_Corner_Rule_Applies(run))
      rec.d_st = Frame_Corner_Stiffener_Distance(run);
    else if (g.Sides == SIDES_BOTH)
      Two_Sided_Stiffener(run, &rec);
    else
      rec.d_st = C.Stiffener_Distance;
  }
  rec.c_st = C.Stiffener_Cut_Out;
  rec.a_st = C.Stiffener_Weld_Flange;
  rec.Contact_Share = S.Contact_Share;

  Runner_Column_Web_Plates(run, &rec.Web_Plate_Count, &rec.Web_Plate, &rec.a_s, &rec.Welds_Counted,
                           &rec.Weld_Method);
  rec.Welds_Counted = g.Local_Weld_Resistance;
  rec.Weld_Method = M.Weld_Method;
  Runner_Set_Filler_Metal(run, &rec);

  if (doc && run->detail <= 0) Print_OLI_Text(doc, "%sunterer Trägerflansch:\n", Line_Prefix);
  int status = Prepare_Gk2(run, &rec, true);
  if (status) return status;
  status = Compute_Gk2_Column_Web_Compression(&rec, doc, run->detail);
  R.Components.F_c_wc_Rd_Lower = rec.F_c_wc_Rd;
  R.Components.b_eff_c_wc = rec.b_eff_c_wc;
  R.Computed_Components |= 0x2;
  if (kind == CONNECTION_FLANGE_ANGLES) {
    R.Components.F_c_wc_Rd_Upper = rec.F_c_wc_Rd;
    return status;
  }

  // The upper beam flange.
  if (doc) {
    if (run->detail <= 0) {
      Print_OLI_Text(doc, "%soberer Trägerflansch:\n", Line_Prefix);
    } else {
      Add_OLI_Space_Before(0.3);
      Print_OLI_Text(doc, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", Line_Prefix);
    }
  }
  rec.t_fb = b.t_fo;
  rec.a_b = Runner_Weld_Throat(&R.Flange_Weld_Top);
  if (kind == CONNECTION_END_PLATE)
    rec.s_p = End_Plate_Spread(&rec.a_b, R.h_po, S.End_Plate.t, R.Side_Copy.Beam_Inclined != 0,
                               R.Side_Copy.Beam_Angle);
  rec.e_end = Has_Column_End(S) && !R.Mirrored ? Free_End_Distance(S) : 0.0;
  const int prepared = Prepare_Gk2(run, &rec, false);
  if (prepared) return prepared;
  const int upper = Compute_Gk2_Column_Web_Compression(&rec, doc, run->detail);
  R.Components.F_c_wc_Rd_Upper = rec.F_c_wc_Rd;
  // A failed lower flange is not hidden by a sound upper one.
  return status ? status : upper;
}
