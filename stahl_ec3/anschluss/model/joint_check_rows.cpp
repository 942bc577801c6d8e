// Data check of the connection parts of one side: the end-plate length and
// overhangs from the joint geometry, the bolt rows with their groups and
// spacings, rows outside the end plate or the angle leg, the row tables, the
// filler plate, the plate, profile and bolt checks, fitted bolts, rows in the
// overhangs and the preload; and the bolts of the tension strap.
#include <cmath>
#include <cstdio>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
const double RAD_TO_DEG = 57.29577951308232;
// A length up to this size is not given (mm).
const double NOT_GIVEN = 0.1;

// The row count as an index bound of the 20-entry row arrays.
int Used_Rows(const Connection_Side &side) {
  if (side.Row_Count < 0) return 0;
  return side.Row_Count > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : side.Row_Count;
}

// One refusal: the document line with the red marker, the message box and
// the error of the run; returns 1.
int Report_Error(Joint_Check_Run *run, const char *text, const char *box) {
  if (run->Document) {
    Print_OLI_Text(run->Document, "%s%s %s\n", Line_Prefix, text, Verdict_Red_Mark());
    run->Side_Output = 1;
  }
  Show_Joint_Check_Box(run, "%s", box);
  Mark_Joint_Check_Error(run);
  return 1;
}

// An error a called check has reported itself; returns 1.
int Record_Error(Joint_Check_Run *run) {
  if (run->Document) run->Side_Output = 1;
  Mark_Joint_Check_Error(run);
  return 1;
}

// Length l_p and overhangs of an end plate from the joint geometry.
void Derive_End_Plate_Geometry(Joint_Check_Run *run, Connection_Side *side) {
  const Joint_Geometry_Block *g = run->Geometry;
  const Profile_Record &column = g->Column.Profile;
  const Profile_Record &section = side->Connection_Section;
  double &h_po = side->End_Plate_Overhang_Top;
  double &h_pu = side->End_Plate_Overhang_Bottom;
  const double t_p = side->End_Plate.t;
  const double alpha = side->Beam_Inclined ? side->Beam_Angle * DEG_TO_RAD : 0.0;
  const double c = cos(alpha);
  const double t_k = g->Head_Plate_Thickness;
  const bool frame_corner = g->Configuration == JOINT_FRAME_CORNER;
  const bool t_joint = g->Configuration == JOINT_T_JOINT;

  // A downward beam of a horizontally derived frame corner with stiffeners
  // reaches over the column flange by its slope.
  if (run->Horizontal_Variant && frame_corner && side->Beam_Angle < -0.1 &&
      side->Transverse_Stiffeners && side->Strap_Mode == STRAP_MODE_NORMAL) {
    double limit = sin(side->Beam_Angle * DEG_TO_RAD) * (section.t_fo + section.t_fu - section.h);
    if (t_k > NOT_GIVEN) limit += t_k;
    h_po = fmax(h_po, limit);
  }

  if ((frame_corner || t_joint) && g->Variant == VARIANT_HORIZONTAL) {
    // The plate lies on the column head across the column depth.
    h_po = fmax(h_po, -0.8 * column.t_fo);
    h_pu = fmax(h_pu, -0.8 * column.t_fu);
    double l_p = h_po + column.h / c + h_pu;
    if (side->Haunch_Present) {
      l_p += side->Haunch_Length / c;
      if (t_joint) l_p += side->Haunch_Length / c;
    }
    side->End_Plate.l = l_p;
  } else if (frame_corner && g->Variant == VARIANT_DIAGONAL) {
    const double h_b = side->Beam.h;
    const double phi = atan2(column.h / cos(alpha) - tan(alpha) * h_b, h_b);
    const double angle = M_PI / 2.0 - alpha - phi;
    side->Connection_Angle = angle * RAD_TO_DEG;
    h_po = fmax(h_po, tan(-phi) * t_p);
    h_pu = fmax(h_pu, tan(angle) * t_p);
    side->End_Plate.l = h_po + h_pu + h_b / cos(phi);
  } else {
    if (!g->Tension_Strap) {
      h_po = fmax(h_po, -0.8 * section.t_fo);
      h_pu = fmax(h_pu, -0.8 * section.t_fu);
    }
    side->End_Plate.l = h_po + section.h + h_pu;
  }
}

// The rows of an end that are not its tension rows, at least 1; a tension
// count outside the rows (a damaged file) gives at most all n rows.
int Other_Rows(int n, int32_t tension_rows) {
  long long others = static_cast<long long>(n) - tension_rows;
  if (others > n) others = n;
  return others < 1 ? 1 : static_cast<int>(others);
}

// Row groups, spacings, the last row's edge distance, the inner gauge and
// the 4-bolt rule of an end plate.
int Check_End_Plate_Rows(Joint_Check_Run *run, Connection_Side *side) {
  const Joint_Geometry_Block *g = run->Geometry;
  int found = 0;
  const int n = side->Row_Count;
  const int rows = Used_Rows(*side);

  int32_t *counts[] = {&side->Tension_Rows_Top, &side->Tension_Rows_Bottom, &side->Shear_Rows_Top,
                       &side->Shear_Rows_Bottom};
  if (!g->Rows_Individually) {
    for (int32_t *count : counts)
      if (*count > n) *count = n;
  } else if (!g->Auto_Bolt_Groups) {
    side->Shear_Rows_Top = Other_Rows(n, side->Tension_Rows_Top);
    side->Shear_Rows_Bottom = Other_Rows(n, side->Tension_Rows_Bottom);
  } else {
    for (int32_t *count : counts) *count = n;
  }

  // A spacing left open repeats the one before it.
  if (rows >= 3)
    for (int i = 1; i < rows - 1; ++i)
      if (side->Row_Spacing[i] < NOT_GIVEN) side->Row_Spacing[i] = side->Row_Spacing[i - 1];

  double e_u = side->End_Plate.l - side->Edge_Eo;
  for (int i = 0; i < rows - 1; ++i) e_u -= side->Row_Spacing[i];
  side->Edge_Eu = e_u;
  if (e_u < 0.001)
    found |=
        Report_Error(run, "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs",
                     "Schraubenreihe außerhalb des Stirnblechs!");

  side->Bolt_Gauge_W = side->End_Plate.b - 2.0 * side->Edge_E2;
  if (side->Bolts_Per_Row == 4) side->Bolt_Gauge_W -= 2.0 * side->Bolt_Spacing_W2;

  if (side->Bolts_Per_Row == 4 && g->Configuration != JOINT_BEAM_SPLICE)
    found |= Report_Error(run,
                          "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                          "nachgewiesen werden",
                          "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                          "nachgewiesen werden!");
  return found;
}

// The last row at the beam flange must lie inside leg 1 of the angle.
int Check_Flange_Angle_Rows(Joint_Check_Run *run, const Connection_Side *side) {
  const int n_t = side->Flange_Rows;
  if (n_t <= 0) return 0;
  // The page takes no more rows than the side's row lists hold; more come
  // only from a data file, and all rows on one spot (p_t = 0) fit the leg.
  if (n_t > JOINT_MAX_ROWS) {
    char text[160], box[160];
    snprintf(text, sizeof text,
             "Anzahl der Schraubenreihen am Winkelschenkel 1 (Trägerflansch) n╬\\t╬r = %d > max "
             "n╬\\t╬r = %d",
             n_t, static_cast<int>(JOINT_MAX_ROWS));
    snprintf(box, sizeof box,
             "Anzahl der Schraubenreihen am Winkelschenkel 1 nt = %d > max nt = %d!", n_t,
             static_cast<int>(JOINT_MAX_ROWS));
    return Report_Error(run, text, box);
  }
  const Profile_Record &angle = side->Angle;
  const double r_a = angle.rolled ? angle.r_o : angle.a_o;
  const double room =
      angle.h - (n_t - 1) * side->Flange_Row_Spacing - (angle.t_fo + side->Flange_Row_Edge) - r_a;
  if (!(room < 0.001)) return 0;
  return Report_Error(run,
                      "Mindestens eine Schraubenreihe befindet sich außerhalb des "
                      "Winkelschenkels 1 (Trägerflansch)",
                      "Schraubenreihe außerhalb des Winkelschenkels 1 (Trägerflansch)!");
}

// Rows beyond the used ones keep the default layout; within them the bolt
// counts follow the bolts per row.
void Complete_Row_Tables(Connection_Side *side) {
  const int rows = Used_Rows(*side);
  for (int i = rows; i < JOINT_MAX_ROWS; ++i) {
    side->Row_Bolts[i] = side->Bolts_Per_Row;
    side->Row_Kind[i] = ROW_KIND_INNER;
  }
  for (int i = rows > 0 ? rows - 1 : 0; i < JOINT_MAX_ROWS; ++i) side->Row_Spacing[i] = 0.0;
  for (int i = 0; i < rows; ++i) {
    if (side->Bolts_Per_Row == 2) {
      side->Row_Bolts[i] = 2;
      side->Row_Kind[i] = ROW_KIND_INNER;
    } else if (side->Bolts_Per_Row == 4 && side->Row_Bolts[i] == 4) {
      side->Row_Kind[i] = ROW_KIND_INNER;
    }
  }
}

// A filler plate covers at least one washer; without a size it is 4·d.
void Complete_Filler_Plate(Connection_Side *side) {
  double *sizes[] = {&side->Filler_Plate.b, &side->Filler_Plate.l};
  for (double *size : sizes) {
    if (*size < 0.001)
      *size = 4.0 * side->Bolt.d;
    else if (*size < side->Bolt.d_p)
      *size = side->Bolt.d_p;
  }
}

// A fitted bolt has its shank in the shear plane.
int Check_Fitted_Bolt(Joint_Check_Run *run, const Bolt_Record &bolt, int32_t thread) {
  if (!bolt.Fitted || !thread) return 0;
  return Report_Error(run, "Bei Passschrauben liegt der Schaft in der Scherfuge",
                      "Bei Passschrauben liegt der Schaft in der Scherfuge !");
}

// At most one row may lie in each overhang of the end plate.
int Check_Overhang_Rows(Joint_Check_Run *run, const Connection_Side *side) {
  int found = 0;
  const int rows = Used_Rows(*side);
  const double h_po = side->End_Plate_Overhang_Top, h_pu = side->End_Plate_Overhang_Bottom;
  const double e_o = side->Edge_Eo, e_u = side->Edge_Eu;
  if (e_o < h_po && rows >= 2 && !(e_o + side->Row_Spacing[0] > h_po))
    found |= Report_Error(
        run, "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden",
        "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !");
  if (e_u < h_pu && rows >= 2 && !(e_u + side->Row_Spacing[rows - 2] > h_pu))
    found |= Report_Error(
        run, "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden",
        "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !");
  return found;
}

// The preload per bolt: none without preloading, the full preload of a
// friction-grip connection, else the given value.
void Set_Bolt_Preload(Connection_Side *side) {
  const Bolt_Record &bolt = side->Bolt;
  if (!bolt.Preloaded)
    side->Bolt_Preload = 0.0;
  else if (!bolt.Friction_Grip)
    side->Bolt_Preload = fmax(side->Bolt_Preload, 0.0);
  else
    side->Bolt_Preload = Calc_Bolt_Preload_Force(bolt.f_ub, bolt.A_s, 0.0, nullptr, 0);
}

} // namespace

int Check_Side_Connection_Parts(Joint_Check_Run *run, int side_index) {
  if (!run || !run->Geometry) return 0;
  Connection_Side *side = Get_Connection_Side(run->Geometry, side_index);
  if (!side) return 0;
  const Joint_Geometry_Block *g = run->Geometry;
  FILE *document = run->Document;
  const int messages = run->Messages;
  const bool end_plate = side->Connection_Kind == CONNECTION_END_PLATE;
  const bool angles = side->Connection_Kind == CONNECTION_FLANGE_ANGLES;
  int found = 0;

  if (end_plate) {
    Derive_End_Plate_Geometry(run, side);
    found |= Check_End_Plate_Rows(run, side);
  }
  if (angles) found |= Check_Flange_Angle_Rows(run, side);
  Complete_Row_Tables(side);
  Complete_Filler_Plate(side);
  if (!end_plate && !angles) return found;

  if (end_plate && Check_Plate_Record(&side->End_Plate, document, messages,
                                      PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL,
                                      "Stirnblech: "))
    found |= Record_Error(run);
  if (angles && Check_Profile_Record(&side->Angle, document, messages, "Winkelprofil: "))
    found |= Record_Error(run);

  if (Calc_Bolt_Record_Values(&side->Bolt, document, messages)) found |= Record_Error(run);
  if (angles && Calc_Bolt_Record_Values(&side->Flange_Bolt, document, messages))
    found |= Record_Error(run);

  if (side->Filler_Plate_Present && g->Configuration != JOINT_BEAM_SPLICE &&
      Check_Plate_Record(&side->Filler_Plate, document, messages,
                         PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL, "Flanschverstärkung: "))
    found |= Record_Error(run);

  found |= Check_Fitted_Bolt(run, side->Bolt, side->Bolt_Thread);
  if (angles && !g->Uniform_Bolts_In_Effect)
    found |= Check_Fitted_Bolt(run, side->Flange_Bolt, side->Flange_Bolt_Thread);

  if (end_plate) found |= Check_Overhang_Rows(run, side);
  Set_Bolt_Preload(side);
  return found;
}

int Check_Tension_Strap_Bolts(Joint_Check_Run *run) {
  if (!run || !run->Geometry) return 0;
  Joint_Geometry_Block *g = run->Geometry;
  if (g->Configuration != JOINT_FRAME_CORNER || !g->Tension_Strap) return 0;
  if (g->Variant != VARIANT_VERTICAL && g->Variant != VARIANT_HORIZONTAL) return 0;
  int found = 0;
  if (Calc_Bolt_Record_Values(&g->Strap_Bolt, run->Document, run->Messages))
    found |= Record_Error(run);
  found |= Check_Fitted_Bolt(run, g->Strap_Bolt, g->Strap_Bolt_Thread);
  return found;
}
