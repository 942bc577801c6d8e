// The stiffener checks of one joint side: forces from the design forces of
// the side model, then the rib-connection and compression-stiffener checks
// of every stiffener that carries a force.
#include "stahl_ec3/anschluss/checks/stiffener_checks.h"

#include <algorithm>
#include <cmath>

#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/checks/compression_stiffener_check.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/components/rib_connection_check.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_class.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// One tolerance serves several units here: newtons, millimetres, radians and utilisations. It
// separates real values from rounding residue, and -TINY separates a valid utilisation from the
// failure marker -1.
const double TINY = 0.001;
const double VERIFY_LIMIT = 0.1; // N: smaller stiffener forces are not verified
// Degrees per radian: the model's angles are divided by it before any sin, cos or tan, and
// multiplied by it again for printing. An angle of 10 degrees becomes 0.1745.
const double DEG = 57.29577951308232;

// The constant inputs of the checks of one call.
struct Stiffener_Run {
  // The pointers are borrowed: column points into the model's geometry, so the model must outlive
  // the run.
  const Joint_Model *model;
  const Profile_Record *column;
  int weld_method; // 1 directional, 0 simplified
  double contact_share;
  double f_u_FM;
  double gamma_M0, gamma_M2;
  FILE *document;
  int level;
  // Running maximum of the utilisations, or -1 once a check has failed. It is copied back to the
  // side result at the end of Check_Stiffeners.
  double U_st;
  int failed;
};

// U_st takes a successful check's utilisation; a failure marks it for good.
void Record_Check(Stiffener_Run *run, int failed, double U) {
  // The marker -1 is below -TINY, so after a failure the second branch can no longer be entered
  // and later successes leave it alone. With U_st at 0.6, a result of 0.8 raises it to 0.8 and a
  // result of 0.5 changes nothing.
  if (failed) {
    run->U_st = -1.0;
    run->failed = 1;
  } else if (run->U_st > -TINY && U > run->U_st) {
    run->U_st = U;
  }
}

// Counterpart of Record_Check for a stiffener that should carry a force but has no plate: no check
// runs, yet the result is marked in the same lasting way. The marking does not depend on a
// document being present.
void Mark_Missing(Stiffener_Run *run, const char *text) {
  run->U_st = -1.0;
  run->failed = 1;
  if (run->document) Print_Failure_Message(run->document, text);
}

// The bold mark is added from level 1 on; at level 0 the label is printed as plain text.
void Print_Label(const Stiffener_Run *run, int show, const char *label) {
  if (run->document && show)
    Print_OLI_Text(run->document, "%s%s%s", Line_Prefix, run->level >= 1 ? "╬H" : "", label);
}

// "F_x,Ed [= N_R,x] = .. kN<suffix>\n" with level >= 1.
void Print_Force_Line(const Stiffener_Run *run, const char *symbol, const char *force, double F,
                      const char *suffix) {
  if (!run->document || run->level < 1) return;
  Print_OLI_Text(run->document, "%s%s", Line_Prefix, symbol);
  if (run->level >= 2) Print_OLI_Text(run->document, " = %s", force);
  // Forces are held in N and shown in kN, hence the factor 0.001.
  Print_OLI_Text(run->document, " = %.2lf kN%s\n", F * 0.001, suffix);
}

// The format must consume exactly a string, a double and a string, in this order: line prefix,
// force magnitude in kN, verdict mark. The sign of F is dropped because the notes state it in
// words.
void Print_Violet_Note(const Stiffener_Run *run, const char *format, double F) {
  if (run->document && run->level >= 1)
    Print_OLI_Text(run->document, format, Line_Prefix, std::fabs(F) * 0.001, Verdict_Violet_Mark());
}

// Smallest rounding at the corners of the section: the roots of a rolled
// section, the flange welds of a welded one; 0 without any.
double Smallest_Root_Size(const Profile_Record *section) {
  // Entries of zero mean no rounding at that corner and are passed over, so sizes of 0, 12, 9 and
  // 12 give 9 rather than 0.
  double sizes[4];
  Get_Profile_Root_Sizes(section, &sizes[0], &sizes[1], &sizes[2], &sizes[3]);
  double smallest = 0.0;
  for (double size : sizes)
    if (size > TINY && (smallest < TINY || size < smallest)) smallest = size;
  return smallest;
}

// A rib under an end plate flush with the compression flange keeps at
// least the section's rounding free; a projecting end plate shorter than
// the rib bounds the rib's length.
void Adjust_End_Plate_Rib(double projection, double min_rounding, Plate_Record *rib, double *r) {
  if (projection < TINY)
    *r = std::max(min_rounding, *r);
  else if (projection < rib->l)
    rib->l = projection;
}

// A rib connection at the column in tension (F >= 0) or, with the note,
// in compression with |F|.
int Check_Column_Rib(Stiffener_Run *run, double F, int tension_first, const Plate_Record *plate,
                     double cut_out, double a_f, double a_w, const char *note, double *U) {
  // The sign of F means different things to the two kinds of caller. With tension_first set,
  // positive is tension and a negative force is noted and checked as compression. Without it,
  // positive is compression and a negative force becomes tension; no note is printed on that path,
  // so the caller may pass null and print its own.
  int kind = RIB_TENSION;
  if (tension_first && F < -TINY) {
    Print_Violet_Note(run, note, F);
    kind = RIB_COMPRESSION_CONTACT;
  } else if (!tension_first) {
    kind = F < -TINY ? RIB_TENSION : RIB_COMPRESSION_CONTACT;
  }
  // The kind already carries the direction, so the force goes in as a magnitude.
  return Check_Rib_Connection(run->column, kind, 1, run->weld_method, std::fabs(F), 2, plate,
                              cut_out, a_f, a_w, run->contact_share, run->f_u_FM, run->gamma_M0,
                              run->gamma_M2, U, nullptr, run->document, run->level);
}

// Removes the residue left when two nearly equal forces are subtracted, so that later sign and
// presence tests do not react to it.
double Zero_Small(double F) {
  return std::fabs(F) < TINY ? 0.0 : F;
}

} // namespace

// Works in a fixed order: angles, lever arm, flange forces, their sharing with intermediate and
// diagonal stiffeners, deviation force of the haunch, then the checks of column, beam and
// triangular rib. Each step reads forces changed by the one before. The side result must already
// hold the design forces and the side's calculation model. Returns 1 for invalid arguments or a
// failure, otherwise 0.
int Check_Stiffeners(Joint_Model *model, int side, Combination_Result *result,
                     int horizontal_corner, FILE *document, int level) {
  // side indexes the result array below, so it has to be checked before the first access.
  if (!model || !result || side < 0 || side >= RESULT_SIDE_COUNT) return 1;
  const Joint_Geometry_Block *geometry = &model->Geometry;
  const Column_Part *column = &geometry->Column;
  Side_Result *sr = &result->Side[side];
  // The beam data come from the side's calculation model, which may be
  // mirrored; the connection (its kind, contact, intermediate stiffener and
  // triangular rib) from the joint's side, which that model does not copy.
  const Connection_Side *s = &sr->Side_Copy;
  const Connection_Side *own = Get_Connection_Side(geometry, side);
  if (!own) return 1;
  const int configuration = geometry->Configuration;
  const int variant = geometry->Variant;
  const int mirrored = sr->Mirrored != 0;
  const int welded = own->Connection_Kind == CONNECTION_WELDED;
  const int has_column = configuration != JOINT_BEAM_SPLICE;
  const int column_stiffeners = column->Transverse_Stiffeners >= 1;
  const int frame_corner = configuration == JOINT_FRAME_CORNER;
  // A welded vertical frame corner can have a tension plate in place of a transverse stiffener, so
  // this case opens the column checks even when the column has no stiffeners.
  const int corner_1_welded = frame_corner && variant == VARIANT_VERTICAL && welded;
  const int head_plate_effective =
      (frame_corner || configuration == JOINT_T_JOINT) && geometry->Head_Plate_Effective;
  // In these layouts a stiffener may follow the inclination of the beam; the flag controls the
  // plate lengthening further down and excludes some cases from the intermediate stiffener.
  const int corner_case =
      (frame_corner && (variant == VARIANT_VERTICAL || variant == VARIANT_HORIZONTAL)) ||
      (configuration == JOINT_T_JOINT && variant == VARIANT_VERTICAL);
  (void)horizontal_corner;

  const int column_checks = has_column && (column_stiffeners || corner_1_welded);
  const int haunch_checks =
      model->Verify_Haunch_Connection && s->Haunch_Present && s->Transverse_Stiffeners;
  // Leaves before anything is printed or changed, so a side without stiffeners gets no empty
  // chapter and keeps its earlier results.
  if (!column_checks && !haunch_checks && !sr->Rib_Present_R) return 0;

  Stiffener_Run run = {};
  run.model = model;
  run.column = &column->Profile;
  run.weld_method = model->Weld_Method == WELD_METHOD_DIRECTIONAL ? 1 : 0;
  // The share transferred by contact is capped at 0.75: an input of 0.9 is used as 0.75, one of
  // 0.5 stays 0.5.
  run.contact_share = std::min(own->Contact_Share, 0.75);
  run.f_u_FM = Joint_Filler_Metal_fu(geometry);
  run.gamma_M0 = model->Safety_Factors.gamma_M0;
  run.gamma_M2 = model->Safety_Factors.gamma_M2;
  run.document = document;
  run.level = level;
  // Starts from the value already stored, so a failure marker set by an earlier call survives and
  // a lower utilisation cannot replace a higher one.
  run.U_st = sr->U_st;
  // Null below level 2. The same pointer goes to the lever arm and flange force helpers, which
  // therefore get no document to write to at lower levels.
  FILE *derivation = level >= 2 ? document : nullptr;

  if (document) {
    End_OLI_Text(document);
    Print_Heading(document, Heading_Level,
                  corner_1_welded ? "Nachweis der Stegsteifen / des Zugblechs"
                                  : "Nachweis der Stegsteifen");
    if (level >= 1) Add_OLI_Space_Before(0.3);
  }
  double indent = document ? Get_OLI_Indent() : 0.0;
  // A heading for the design forces is needed only when both column and beam parts follow it. It
  // implies a document, which is why the indent can be restored later without another test.
  const int sub_heading = derivation && column_checks && haunch_checks;
  if (sub_heading) {
    Print_OLI_Text(document, "%s╬_Bemessungsgrößen╬r\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }

  // Angles of the beam and of the stiffeners at both flange levels.
  const double alpha_b = s->Beam_Inclined ? s->Beam_Angle / DEG : 0.0;
  // With a haunch the lower flange follows the haunch angle, not the beam angle; the difference
  // between the two later drives the deviation force.
  const double alpha_v = s->Haunch_Present ? s->Haunch_Angle / DEG : alpha_b;
  const double alpha = s->Axis_Angle / DEG;
  // A beam splice has no column flange, so the thickness and its half below become zero and the
  // shear and inclination terms vanish from the forces.
  const double t_fc = has_column ? column->Profile.t_fu : 0.0;
  const double ds = t_fc / 2.0;
  // Angles of the stiffeners at the tension and compression flange; zero means perpendicular to
  // the column. A mirrored model has top and bottom exchanged, so the inclination moves from one
  // flange to the other.
  double alpha_t = 0.0, alpha_c = 0.0;
  if (frame_corner && variant == VARIANT_VERTICAL) {
    alpha_t = mirrored ? 0.0 : alpha_b;
    alpha_c = mirrored ? alpha_v : 0.0;
  } else if (frame_corner && variant == VARIANT_HORIZONTAL) {
    if (s->Haunch_Present) {
      alpha_t = mirrored ? 0.0 : alpha_b;
    } else {
      // Without a haunch both beam flanges are parallel, so both stiffeners are inclined; in the
      // mirrored model just the tension side is.
      alpha_t = alpha_b;
      alpha_c = mirrored ? 0.0 : alpha_b;
    }
  } else if (configuration == JOINT_T_JOINT && variant == VARIANT_VERTICAL) {
    // The offset angle is taken once for the joint and changes sign for the left side.
    const double theta = (side == 0 ? 1.0 : -1.0) * Calc_T_Joint_Offset_Angle(geometry, 0);
    alpha_t = mirrored ? 0.0 : theta;
    alpha_c = mirrored ? theta : 0.0;
  }

  // Lever arm between the flange centres.
  double z = 0.0, z_o = 0.0, z_u = 0.0;
  // This flag is shared state outside the function. It stays set through the lever arm and the
  // haunch flange force and is cleared afterwards; a return added in between would leave it set
  // for later callers.
  Lever_Arm_Approximate = 1;
  // A welded joint takes the distance of the flange centres, a bolted one the inner lever arm of
  // the side. Both also deliver the distances z_o and z_u of the upper and lower flange from the
  // reference axis.
  if (welded)
    z = Calc_Flange_Centre_Distance(&s->Connection_Section, 0.0, 0.0, &z_o, &z_u, derivation,
                                    level);
  else
    z = Calc_Inner_Lever_Arm(geometry, side, sr, &z_o, &z_u, nullptr, 0);
  // The forces are moved by half the column flange thickness along the inclined axis, which shifts
  // the reference point: z_o grows by as much as z_u shrinks, so z itself is unchanged. For a 20
  // mm flange and 10 degrees the shift is 10 * 0.1763 = 1.76 mm.
  if (std::fabs(alpha) > TINY) {
    z_o += ds * std::tan(alpha);
    z_u -= ds * std::tan(alpha);
  }
  // An inclined compression stiffener meets the column further down, so the whole arm and its
  // lower part grow together while z_o stays.
  if (std::fabs(alpha_c) > TINY) {
    z += ds * std::tan(alpha_c);
    z_u += ds * std::tan(alpha_c);
  }

  const double N_d = sr->N_d, M_d = sr->M_d, V_d = sr->V_d;
  double N_t = 0.0, N_c = 0.0, N_R_t = 0.0, N_R_c = 0.0, N_R_z = 0.0, N_R_dg = 0.0;
  // Without a usable lever arm the moment cannot be split into a force couple, and dividing by z
  // would fail. The stored tension force is used instead and the other forces remain zero.
  if (z <= TINY) {
    N_R_t = sr->N_b_t;
    if (derivation && std::fabs(N_R_t) > TINY)
      Print_OLI_Text(document, "%sN╬\\R,t╬r = N╬\\t╬r = %.2lf kN\n", Line_Prefix, N_R_t * 0.001);
  } else {
    // Moment equilibrium about the opposite flange, with N_d positive in compression. For M_d =
    // 100 kNm, N_d = 20 kN, V_d = 50 kN, z = 400 mm, z_u = z_o = 200 mm and ds = 10 mm, N_t is
    // 241.25 kN and N_c is 261.25 kN; the difference is N_d.
    N_t = (M_d - N_d * z_u + V_d * ds) / z;
    // The flange force is the component perpendicular to the column, so the force along an
    // inclined stiffener is larger by 1/cos. Positive N_R_t is tension, positive N_R_c is
    // compression.
    N_R_t = Zero_Small(N_t / std::cos(alpha_t));
    N_c = (N_d * z_o + M_d + V_d * ds) / z;
    N_R_c = Zero_Small(N_c / std::cos(alpha_c));
    if (derivation) {
      for (int k = 0; k < 2; k++) {
        const int tension = k == 0;
        const double N_R = tension ? N_R_t : N_R_c;
        const double a_s = tension ? alpha_t : alpha_c;
        // A zero force has no stiffener to verify, so its derivation is left out.
        if (std::fabs(N_R) <= TINY) continue;
        Print_OLI_Text(document, tension ? "%sN╬\\R,t╬r = N╬\\t╬r" : "%sN╬\\R,c╬r = N╬\\c╬r",
                       Line_Prefix);
        if (std::fabs(a_s) > TINY)
          Print_OLI_Text(document, tension ? " / (z%scos(║╬\\t╬r))" : " / (z%scos(║╬\\c╬r))",
                         Mult_Dot);
        else
          Print_OLI_Text(document, " / z");
        Print_OLI_Text(document, " = %.2lf kN", N_R * 0.001);
        Print_OLI_Text(document,
                       tension ? ",  N╬\\t╬r = (-N╬\\d╬r%sz╬\\u╬r + M╬\\d╬r"
                               : ",  N╬\\c╬r = (N╬\\d╬r%sz╬\\o╬r + M╬\\d╬r",
                       Mult_Dot);
        if (t_fc > 0.2) Print_OLI_Text(document, " + V╬\\d╬r%sús", Mult_Dot);
        Print_OLI_Text(document, ") = %.2lf kN", (tension ? N_t : N_c) * 0.001);
        if (std::fabs(a_s) > TINY)
          Print_OLI_Text(document, "  (geneigt)\n%s  ", Line_Prefix);
        else if (std::fabs(alpha) > TINY)
          Print_OLI_Text(document, "\n%s  ", Line_Prefix);
        else
          Print_OLI_Text(document, ",  ");
        Print_OLI_Text(document, "z%s", welded ? " = z╬\\b╬r" : " = z╬\\eq╬r*");
        if (t_fc > 0.2 && std::fabs(alpha_c) > TINY)
          Print_OLI_Text(document, "+ús%stan(║╬\\c╬r)", Mult_Dot);
        Print_OLI_Text(document, tension ? " = %.1lf mm,  z╬\\u╬r" : " = %.1lf mm,  z╬\\o╬r", z);
        if (t_fc > 0.2 && std::fabs(alpha) > TINY)
          Print_OLI_Text(document, tension ? "-ús%stan(║)" : "+ús%stan(║)", Mult_Dot);
        if (t_fc > 0.2 && tension && std::fabs(alpha_c) > TINY)
          Print_OLI_Text(document, "+ús%stan(║╬\\c╬r)", Mult_Dot);
        Print_OLI_Text(document, " = %.1lf mm", tension ? z_u : z_o);
        if (t_fc > 0.2) {
          Print_OLI_Text(document, ",  ús = t╬\\fc╬r/2 = %.1lf mm", ds);
          if (std::fabs(alpha_t) > TINY)
            Print_OLI_Text(document, ",  ║╬\\t╬r = %.2lf°", alpha_t * DEG);
          if (std::fabs(alpha_c) > TINY)
            Print_OLI_Text(document, ",  ║╬\\c╬r = %.2lf°", alpha_c * DEG);
          if (std::fabs(alpha) > TINY) Print_OLI_Text(document, ",  ║ = %.2lf°", alpha * DEG);
        } else if (std::fabs(alpha_t) > TINY) {
          Print_OLI_Text(document, ",  ║╬\\t╬r = %.2lf°", alpha_t * DEG);
        }
        if (N_R < 0.0) Print_OLI_Text(document, tension ? " < 0 (Druckkraft)" : " < 0 (Zugkraft)");
        Print_OLI_Text(document, "\n");
      }
    }

    // Intermediate stiffener between the flange levels.
    const int intermediate_applies =
        !(corner_case && (welded || (!mirrored && head_plate_effective))) &&
        own->Connection_Stiffeners && sr->Flange_Load_Case != LOAD_CASE_COMPRESSION;
    if (intermediate_applies) {
      const double d_st = column->Stiffener_Distance;
      // The distance is given from one end of the stiffener spacing. In the mirrored model it
      // counts from the other end: a spacing of 400 mm and a distance of 100 mm give d = 300 mm.
      const double d = mirrored ? d_st - own->Intermediate_Stiffener_Distance
                                : own->Intermediate_Stiffener_Distance;
      const double t_st = column->Transverse_Stiffener.t;
      if (d <= TINY) {
        N_R_z = 0.0; // no position for the stiffener: it takes nothing
      } else if (std::fabs(z - d) < t_st) {
        // The stiffener lies within one plate thickness of the tension flange level, so it takes
        // the full force and the regular tension stiffener gets none.
        N_R_z = N_R_t;
        N_R_t = 0.0;
      } else if (z > d) {
        // The share depends on how far the flange level lies from the regular stiffener. With
        // N_R_t = 200 kN, d_st = 400 mm, z = 340 mm and d = 300 mm it is 200 * 60 / 300 = 40 kN,
        // leaving 160 kN for the tension stiffener. A flange level clearly below d leaves the
        // share at zero.
        N_R_z = N_R_t * (d_st - z) / d;
        double l_st = column->Transverse_Stiffener.l;
        // Without an entered length the regular stiffener is taken to fill the clear depth between
        // the column flanges.
        if (l_st <= 0.1) l_st = column->Profile.h - column->Profile.t_fo - column->Profile.t_fu;
        const int length_ratio = own->Intermediate_Stiffener_Length > 0.1 && l_st > TINY;
        // A shorter intermediate stiffener takes proportionally less: at half the length, the 40
        // kN become 20 kN.
        if (length_ratio) N_R_z *= own->Intermediate_Stiffener_Length / l_st;
        if (std::fabs(N_R_z) > TINY) {
          // What the intermediate stiffener takes is removed here, so the two forces still add up
          // to the original one. The diagonal below then works with the reduced value.
          N_R_t = Zero_Small(N_R_t - N_R_z);
          if (derivation) {
            Print_OLI_Text(document, "%sN╬\\R,z╬r", Line_Prefix);
            Print_OLI_Text(document, " = N╬\\R,t╬r %s (d╬\\st╬r-z)/d╬\\st,z╬r", Mult_Dot);
            if (length_ratio) Print_OLI_Text(document, " %s l╬\\st,z╬r/l╬\\st╬r", Mult_Dot);
            Print_OLI_Text(document, " = %.2lf kN", N_R_z * 0.001);
            if (N_R_z < 0.0) Print_OLI_Text(document, " < 0 (Druckkraft)");
            Print_OLI_Text(document, "  ê  N╬\\R,t╬r = %.2lf kN\n", N_R_t * 0.001);
          }
        } else {
          N_R_z = 0.0;
        }
      }
    }

    // Diagonal stiffener of the column web panel.
    const double alpha_d_deg = column->Diagonal_Angle;
    // The angle is in degrees; 0.1 or less means that there is no diagonal.
    if (alpha_d_deg > 0.1) {
      const double alpha_d = alpha_d_deg / DEG;
      // Mirroring exchanges the two arrangements. Type 1 starts at the tension flange and relieves
      // the compression stiffener, type 2 relieves the tension stiffener; other arrangement values
      // leave type 0 and the forces untouched.
      const int arrangement = column->Diagonal_Type;
      int type = 0;
      if ((arrangement == 0 && !mirrored) || (arrangement == 1 && mirrored))
        type = 1;
      else if (arrangement == 0 || arrangement == 1)
        type = 2;
      if (type == 1) {
        // The component of N_R_t perpendicular to the column is passed into the diagonal. For 200
        // kN, no inclination and a diagonal at 45 degrees, N_R_dg is 282.8 kN. Positive means
        // compression for the diagonal.
        N_R_dg = N_R_t * std::cos(alpha_t) / std::cos(alpha_d);
        if (std::fabs(N_R_dg) > TINY) {
          // The diagonal brings its perpendicular component to the compression flange, so that
          // part is removed from the stiffener: 250 kN less 200 kN leaves 50 kN. An excess turns
          // N_R_c negative, which is later checked as tension.
          N_R_c = Zero_Small(N_R_c - N_R_dg * std::cos(alpha_d) / std::cos(alpha_c));
          if (derivation) {
            Print_OLI_Text(document, "%sDiagonalsteife (Typ 1, ║╬\\d╬r = %.2lf°): ", Line_Prefix,
                           alpha_d_deg);
            Print_OLI_Text(document, "N╬\\R,dg╬r = N╬\\R,t╬r");
            if (std::fabs(alpha_t) > TINY) Print_OLI_Text(document, "%scos(║╬\\t╬r)", Mult_Dot);
            Print_OLI_Text(document, "/cos(║╬\\d╬r) = %.2lf kN%s\n", N_R_dg * 0.001,
                           N_R_dg < 0.0 ? " < 0 (Zugkraft)" : " > 0 (Druckkraft)");
            if (std::fabs(N_R_c) > TINY) {
              Print_OLI_Text(document,
                             "%sDrucksteife: N╬\\R,c╬r = N╬\\R,c╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)",
                             Line_Prefix, Mult_Dot);
              if (std::fabs(alpha_c) > TINY) Print_OLI_Text(document, "/cos(║╬\\c╬r)");
              Print_OLI_Text(document, ") = %.2lf kN%s\n", N_R_c * 0.001,
                             N_R_c < 0.0 ? " < 0 (Zugkraft)" : "");
            } else {
              Print_OLI_Text(document, "%sDrucksteife: N╬\\R,c╬r = 0\n", Line_Prefix);
            }
          }
        } else {
          N_R_dg = 0.0;
        }
      } else if (type == 2) {
        // N_R_c is still N_c / cos(alpha_c) here, so N_c cancels and D comes to N_t /
        // cos(alpha_d): 200 kN at 45 degrees give 282.8 kN of tension.
        const double D = (N_R_c * std::cos(alpha_c) + N_t - N_c) / std::cos(alpha_d);
        // D counts tension as positive while N_R_dg counts compression as positive, hence the
        // change of sign. The derivation prints D, the check uses N_R_dg.
        N_R_dg = -D;
        if (std::fabs(D) > TINY) {
          N_R_t = Zero_Small(N_R_t - D * std::cos(alpha_d) / std::cos(alpha_t));
          if (derivation) {
            Print_OLI_Text(document, "%sDiagonalsteife (Typ 2, ║╬\\d╬r = %.2lf°): ", Line_Prefix,
                           alpha_d_deg);
            Print_OLI_Text(document, "N╬\\R,dg╬r = (N╬\\R,c╬r");
            if (std::fabs(alpha_c) > TINY) Print_OLI_Text(document, "%scos(║╬\\c╬r)", Mult_Dot);
            Print_OLI_Text(document, "+N╬\\t╬r-N╬\\c╬r)/cos(║╬\\d╬r) = %.2lf kN%s\n", D * 0.001,
                           D < 0.0 ? " < 0 (Druckkraft)" : " > 0 (Zugkraft)");
            if (std::fabs(N_R_t) > TINY) {
              Print_OLI_Text(document,
                             "%sZugsteife: N╬\\R,t╬r = N╬\\R,t╬r - N╬\\R,dg╬r%scos(║╬\\d╬r)",
                             Line_Prefix, Mult_Dot);
              if (std::fabs(alpha_t) > TINY) Print_OLI_Text(document, "/cos(║╬\\t╬r)");
              Print_OLI_Text(document, ") = %.2lf kN%s\n", N_R_t * 0.001,
                             N_R_t < 0.0 ? " < 0 (Druckkraft)" : "");
            } else {
              Print_OLI_Text(document, "%sZugsteife: N╬\\R,t╬r = 0\n", Line_Prefix);
            }
          }
        } else {
          N_R_dg = 0.0;
        }
      }
    }
  }

  // Deviation force of the inclined haunch flange.
  double N_R_b = 0.0;
  if (haunch_checks) {
    // In the mirrored model the haunch is not at the compression flange, so no deviation force is
    // set.
    const double N_b_c =
        mirrored ? 0.0 : Calc_Flange_Force_Compression(geometry, side, sr, derivation, level);
    // The flange force changes direction from the haunch angle to the beam angle, and the
    // stiffener takes the transverse part. With 200 kN, a horizontal beam and a haunch at 20
    // degrees, N_R_b is 200 * 0.364 = 72.8 kN.
    N_R_b = N_b_c * std::sin(alpha_v - alpha_b) / std::cos(alpha_v);
    if (derivation && std::fabs(N_R_b) > TINY)
      Print_OLI_Text(document, "%sN╬\\R,b╬r = N'╬\\b,c╬r%ssin(ú║╬\\v╬r)/cos(║╬\\v╬r) = %.2lf kN\n",
                     Line_Prefix, Mult_Dot, N_R_b * 0.001);
  }
  Lever_Arm_Approximate = 0;
  if (sub_heading) Set_OLI_Indent(indent);

  // Column stiffeners.
  if (column_checks) {
    const double t_st = column->Transverse_Stiffener.t;
    // A plate that is too thin counts as not there: its force is set to zero and the check is
    // skipped, without marking a failure.
    const int thin = Is_Stiffener_Too_Thin(t_st);
    // From here on a nonzero force means that a stiffener is there to carry it. The cleared N_R_c
    // also reaches the triangular rib below, which then is not checked either.
    if (!(column_stiffeners && std::fabs(N_R_c) > TINY && !thin)) N_R_c = 0.0;
    if (!(std::fabs(N_R_t) > TINY && !thin &&
          (column_stiffeners || (corner_1_welded && !mirrored))))
      N_R_t = 0.0;
    if (!(column->Diagonal_Stiffeners && std::fabs(N_R_dg) > TINY &&
          !Is_Stiffener_Too_Thin(column->Diagonal_Stiffener.t)))
      N_R_dg = 0.0;
    // The intermediate stiffener is described by the joint's own side, since the calculation model
    // does not carry it.
    if (!(own->Connection_Stiffeners && std::fabs(N_R_z) > TINY &&
          !Is_Stiffener_Too_Thin(own->Intermediate_Stiffener_Thickness)))
      N_R_z = 0.0;
    const int verify_c = std::fabs(N_R_c) > VERIFY_LIMIT;
    const int verify_t = std::fabs(N_R_t) > VERIFY_LIMIT;
    const int verify_dg = std::fabs(N_R_dg) > VERIFY_LIMIT;
    const int verify_z = std::fabs(N_R_z) > VERIFY_LIMIT;
    // Decides whether the column part gets a heading at all, and whether the single checks need
    // labels to tell them apart.
    const int count = verify_c + verify_t + verify_dg + verify_z;
    if (count > 0) {
      const double column_indent = document ? Get_OLI_Indent() : 0.0;
      if (document) {
        Print_OLI_Text(document, "%s╬HStütze\n", Line_Prefix);
        if (level >= 2) Set_OLI_Indent(column_indent + 0.3);
      }
      const int labels = count > 1 || level >= 2;
      int32_t t_present = 0, c_present = 0;
      double t_cut = 0.0, t_af = 0.0, t_aw = 0.0, c_cut = 0.0, c_af = 0.0, c_aw = 0.0;
      Plate_Record t_plate, c_plate;
      Find_Tension_Flange_Plate(geometry, side, mirrored, &t_present, &t_cut, &t_af, &t_aw,
                                &t_plate);
      Find_Compression_Flange_Plate(geometry, side, mirrored, &c_present, &c_cut, &c_af, &c_aw,
                                    &c_plate);

      // Inclined stiffeners are longer by 1/cos of their inclination.
      char c_suffix[96] = "", t_suffix[96] = "";
      // Compared in degrees. The plates are fetched with their straight length, so the correction
      // has to come before the checks that use them.
      if (corner_case && std::fabs(alpha_b * DEG) > TINY) {
        // In a T-joint one of the two angles is zero, and the other gives the inclination.
        const double angle =
            (configuration == JOINT_T_JOINT) ? (alpha_t != 0.0 ? alpha_t : alpha_c) : alpha_b;
        const double c = std::cos(angle);
        const int horizontal_plain =
            frame_corner && variant == VARIANT_HORIZONTAL && !s->Haunch_Present;
        const int divide_c = mirrored || horizontal_plain;
        const int divide_t = !mirrored || horizontal_plain;
        // The test on the cosine keeps the division away from zero. A 200 mm plate at 20 degrees
        // becomes 200 / 0.9397 = 212.8 mm long.
        if (divide_c && c > TINY) {
          c_plate.l /= c;
          if (level >= 2)
            snprintf(c_suffix, sizeof c_suffix, ", l╬\\st╬r/cos(║╬\\c╬r) = %.1lf mm  (geneigt)",
                     c_plate.l);
        }
        if (divide_t && c > TINY) {
          t_plate.l /= c;
          if (level >= 2)
            snprintf(t_suffix, sizeof t_suffix, ", l╬\\st╬r/cos(║╬\\t╬r) = %.1lf mm  (geneigt)",
                     t_plate.l);
        }
      }

      if (verify_c) {
        // In the mirrored model the head plate lies at the compression flange and takes the place
        // of the lower stiffener there.
        const int head_plate = mirrored && head_plate_effective;
        Print_Label(&run, labels, head_plate ? "Kopfplatte (Druck)\n" : "Drucksteife (unten)\n");
        if (!c_present) {
          Mark_Missing(&run, "keine Drucksteifen vorhanden");
        } else {
          Print_Force_Line(&run, "F╬\\c,Ed╬r", "N╬\\R,c╬r", N_R_c, c_suffix);
          if (N_R_c < 0.0)
            Print_Violet_Note(&run,
                              "%sF╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = %.2lf "
                              "kN %s\n",
                              N_R_c);
          double U = 0.0;
          int failed;
          // The head plate has its own compression check; an ordinary stiffener goes through the
          // rib connection, where a negative force selects the tension check.
          if (head_plate)
            failed = Check_Compression_Stiffener(run.column, 1, run.weld_method, std::fabs(N_R_c),
                                                 &c_plate, 0, c_af, c_aw, run.f_u_FM, run.gamma_M0,
                                                 run.gamma_M2, &U, document, level);
          else
            failed = Check_Column_Rib(&run, N_R_c, 0, &c_plate, c_cut, c_af, c_aw, nullptr, &U);
          Record_Check(&run, failed, U);
          if (failed && document)
            Print_Failure_Message(document, "Fehler beim Nachweis der Drucksteife");
        }
      }

      if (verify_t) {
        Print_Label(&run, labels,
                    corner_1_welded && !mirrored ? "Zugblech\n" : "Zugsteife (oben)\n");
        if (!t_present) {
          Mark_Missing(&run, "keine Zugsteifen vorhanden");
        } else {
          Print_Force_Line(&run, "F╬\\t,Ed╬r", "N╬\\R,t╬r", N_R_t, t_suffix);
          double U = 0.0;
          int failed;
          // A welded tension plate that ends up in compression gets just a simplified buckling
          // check by its width, thickness and material.
          if (welded && !mirrored && N_R_t < -TINY) {
            if (document && level >= 1)
              Print_OLI_Text(document, "%sF╬\\t,Ed╬r < 0  ê  vereinfachter Beulnachweis %s\n",
                             Line_Prefix, Verdict_Violet_Mark());
            // This check gives a verdict but no utilisation: U stays 0, so passing leaves the
            // maximum as it is and failing sets the marker.
            failed = Check_Stiffener_Class(t_plate.b, t_plate.t, &t_plate.material,
                                           std::fabs(N_R_t), run.gamma_M0, document, level);
          } else if ((welded && !mirrored) || (!welded && !mirrored && head_plate_effective)) {
            failed = Check_Compression_Stiffener(run.column, 0, run.weld_method, N_R_t, &t_plate, 0,
                                                 t_af, t_aw, run.f_u_FM, run.gamma_M0, run.gamma_M2,
                                                 &U, document, level);
          } else {
            failed = Check_Column_Rib(&run, N_R_t, 1, &t_plate, t_cut, t_af, t_aw,
                                      "%sF╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit "
                                      "F╬\\c,Ed╬r = %.2lf kN %s\n",
                                      &U);
          }
          Record_Check(&run, failed, U);
          if (failed && document)
            Print_Failure_Message(document, "Fehler beim Nachweis der Zugsteife");
        }
      }

      if (verify_z) {
        Print_Label(&run, labels, "Zwischensteife\n");
        // The intermediate stiffener borrows plate, cut-out and welds from the compression
        // stiffener, so it cannot be checked without one.
        if (!c_present) {
          Mark_Missing(&run, "keine Drucksteifen vorhanden");
        } else {
          Plate_Record plate;
          // Works on a copy so that c_plate keeps its own values. Entered length and thickness
          // replace the borrowed ones; otherwise the length is the one already corrected for
          // inclination.
          Copy_Plate_Record(&c_plate, &plate);
          if (own->Intermediate_Stiffener_Length > 0.1)
            plate.l = own->Intermediate_Stiffener_Length;
          if (own->Intermediate_Stiffener_Thickness > 0.1)
            plate.t = own->Intermediate_Stiffener_Thickness;
          Print_Force_Line(&run, "F╬\\z,Ed╬r", "N╬\\R,z╬r", N_R_z, "");
          double U = 0.0;
          const int failed = Check_Column_Rib(&run, N_R_z, 1, &plate, c_cut, c_af, c_aw,
                                              "%sF╬\\z,Ed╬r < 0  ê  Nachweis als Drucksteife mit "
                                              "F╬\\c,Ed╬r = %.2lf kN %s\n",
                                              &U);
          Record_Check(&run, failed, U);
        }
      }

      if (verify_dg) {
        Print_Label(&run, labels, "Diagonalsteife\n");
        char suffix[32];
        snprintf(suffix, sizeof suffix, " (%s)", N_R_dg < -TINY ? "Zugsteife" : "Drucksteife");
        Print_Force_Line(&run, "F╬\\d,Ed╬r", "N╬\\R,dg╬r", N_R_dg, suffix);
        // Opposite to N_R_t, a negative force is tension here. In that case the cut-out is passed
        // as -1 instead of the column's value.
        const int tension = N_R_dg < -TINY;
        double U = 0.0;
        const int failed = Check_Rib_Connection(
            run.column, tension ? RIB_TENSION : RIB_COMPRESSION, 1, run.weld_method,
            std::fabs(N_R_dg), 2, &column->Diagonal_Stiffener,
            tension ? -1.0 : column->Stiffener_Cut_Out, column->Diagonal_Weld_Flange,
            column->Diagonal_Weld_Web, run.contact_share, run.f_u_FM, run.gamma_M0, run.gamma_M2,
            &U, nullptr, document, level);
        Record_Check(&run, failed, U);
      }
      // Must mirror the indent set under the column heading, otherwise the beam part would be
      // shifted.
      if (document && level >= 2) Set_OLI_Indent(column_indent);
    }
  }

  // Beam stiffener at the haunch end under the deviation force.
  if (haunch_checks) {
    const double F = (std::fabs(N_R_b) > TINY && !Is_Stiffener_Too_Thin(s->Transverse_Stiffener.t))
                         ? N_R_b
                         : 0.0;
    // The beam heading serves to separate the beam from the column part, so it is left out when no
    // column checks ran.
    const int beam_heading = document && column_checks;
    const double beam_indent = document ? Get_OLI_Indent() : 0.0;
    if (beam_heading) {
      Print_OLI_Text(document, "%s╬HTräger\n", Line_Prefix);
      if (level >= 2) Set_OLI_Indent(beam_indent + 0.3);
    }
    // Just a positive deviation force, pressing on the stiffener, is verified. A zero or negative
    // one leaves U_st unchanged and is mentioned in the text if there is a heading.
    if (F > TINY) {
      Print_Force_Line(&run, "F╬\\c,Ed╬r", "N╬\\R,b╬r", F, "");
      double U = 0.0;
      const int failed = Check_Rib_Connection(
          &s->Beam, RIB_COMPRESSION_CONTACT, 1, run.weld_method, F, 2, &s->Transverse_Stiffener,
          s->Stiffener_Cut_Out, s->Stiffener_Weld_Flange, s->Stiffener_Weld_Web, run.contact_share,
          run.f_u_FM, run.gamma_M0, run.gamma_M2, &U, nullptr, document, level);
      Record_Check(&run, failed, U);
    } else if (beam_heading) {
      Print_OLI_Text(document, "%sDie Zugsteife wird nicht nachgewiesen %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    }
    if (beam_heading && level >= 2) Set_OLI_Indent(beam_indent);
  }

  // Triangular rib at the compression flange.
  if (sr->Rib_Present_R && sr->Rib_Kind != 1 && has_column && N_R_c > TINY) {
    // The N_R_c that led here is the value after sharing and, if column checks ran, after the
    // filter for stiffeners that are too thin or absent.
    if (N_R_dg < -TINY) {
      // A diagonal in tension takes the flange force: the rib is left out.
      if (document)
        Print_OLI_Text(document, "%sDie Zugsteife wird nicht nachgewiesen %s\n", Line_Prefix,
                       Verdict_Violet_Mark());
    } else {
      Plate_Record rib;
      // The rib is adjusted below, so a copy protects the plate stored in the model.
      Copy_Plate_Record(&own->Rib_Plate, &rib);
      const double a = own->Rib_Weld;
      double r = own->Rib_Cut_Out;
      // Without an entered cut-out it follows from the flange weld: the factor is 1.5 times the
      // square root of 2, so a 5 mm weld gives 10.6 mm. This comes before the end plate
      // adjustment, which may raise r further.
      if (r < TINY) r = 2.121320343559643 * sr->Flange_Weld_Bottom.a;
      // A missing width makes the rib as wide as it is long. It is set before the end plate can
      // shorten the length, so the width keeps the full value.
      if (rib.b < TINY) rib.b = rib.l;
      if (own->Connection_Kind == CONNECTION_END_PLATE)
        Adjust_End_Plate_Rib(sr->h_pu, Smallest_Root_Size(&s->Connection_Section), &rib, &r);
      Profile_Record section;
      // The rib check expects a profile, so a substitute is built: the initial record supplies the
      // remaining fields, and flanges, web, height, material and type are overwritten.
      Init_Profile_HE280A(&section);
      section.t_fo = section.t_fu = t_fc;
      // The lower flange of the beam acts as the web of the substitute section.
      section.t_w = s->Beam.t_fu;
      // The height leaves more room between the flanges than the rib needs: for a width of 100 mm
      // and 15 mm flanges it is 195 mm, with 165 mm clear.
      section.h = 1.5 * (rib.b + 2.0 * t_fc);
      Copy_Steel_Material_Record(&rib.material, &section.material);
      section.rolled = 0;
      // The rib is designed for a fixed fifth of the compression force: 250 kN give 50 kN. N_R_c
      // itself is not reduced by it.
      const double F = 0.2 * N_R_c;
      if (document) {
        Print_Label(&run, 1, "Dreieckrippe (Druck)\n");
        if (level >= 2)
          Print_OLI_Text(document, "%sAnnahme: F╬\\c,Ed╬r = 20%%%sN╬\\R,c╬r = %.2lf kN\n",
                         Line_Prefix, Mult_Dot, F * 0.001);
        else if (level >= 1)
          Print_OLI_Text(document, "%sF╬\\c,Ed╬r = %.2lf kN\n", Line_Prefix, F * 0.001);
      }
      double U = 0.0;
      // Unlike the other checks, this one passes 0 as weld method, the simplified one, whatever
      // the model selects. The same weld size is used at both edges.
      const int failed = Check_Rib_Connection(&section, RIB_AT_COLUMN, 1, 0, F, 1, &rib, r, a, a,
                                              run.contact_share, run.f_u_FM, run.gamma_M0,
                                              run.gamma_M2, &U, nullptr, document, level);
      Record_Check(&run, failed, U);
    }
  }

  // Result update by the sticky rule.
  sr->U_st = run.U_st;
  // Also true when the marker was inherited from an earlier call, so the function then reports
  // failure even if each check of this call passed.
  if (run.U_st < -TINY) {
    sr->U = -1.0;
    result->U = -1.0;
    run.failed = 1;
  } else {
    Raise_Utilisation(&sr->U, run.U_st);
    // The side maximum has to be raised first, because the combination takes its value from the
    // side and not from this run.
    Raise_Utilisation(&result->U, sr->U);
  }
  if (document) Add_OLI_Space_Before(0.3);
  return run.failed;
}
