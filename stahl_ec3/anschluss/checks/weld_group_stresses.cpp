// The torsion of the weld group, the distribution of the normal force and
// the moments to the lines, the conventional shear split and the stresses
// at the end points of the lines.
#include <cmath>
#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/anschluss/checks/weld_group_work.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Relative shift of the global indent; each 0.3 added in this code is matched by a -0.3 before the
// block ends.
void Indent(FILE *document, double step) {
  if (document) Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Six tab stops 7, 21, ... 77 characters right of the indent.
void Distribution_Tabs() {
  double tabs[6];
  for (int i = 0; i < 6; i++) tabs[i] = 7.0 + 14.0 * i;
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tabs, 6);
}

// The point tabs 7, 13 (24 for round sections), +17, +34, +51 characters.
void Point_Tabs(int round) {
  const double second = round ? 24.0 : 13.0;
  const double tabs[5] = {7.0, second, second + 17.0, second + 34.0, second + 51.0};
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tabs, 5);
}

// N, M_y and M_z to the lines; 1 when the line forces do not balance them.
int Distribute(Weld_Group_Record *g, Weld_Group_Work *w) {
  // D is the determinant of the second moments of the group. It vanishes when the lines give
  // stiffness about one axis only, as with a single straight line. The lines then get no forces,
  // and the balance at the end fails for any N or moment that led here.
  const double D = w->I_w_y * w->I_w_z - w->I_w_yz * w->I_w_yz;
  double sum_N = 0.0, sum_My = 0.0, sum_Mz = 0.0;
  for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
    const int slot = Weld_Group_Slot_Of(g, w, number);
    if (slot < 0) continue;
    Weld_Line *line = &w->line[slot];
    const double dz = line->z - w->z_w, dy = line->y - w->y_w;
    if (D > 0.001) {
      // Plane strain distribution over the group with biaxial bending, taken at the centre of the
      // line. The factors 1e3 and 1e6 bring kN and kNm to N and N·mm: N = 100 kN on 5000 mm² gives
      // 20 N/mm².
      const double sigma = w->N * 1e3 / w->A_w + (w->M_y * (dz * w->I_w_z - dy * w->I_w_yz) +
                                                  w->M_z * (dz * w->I_w_yz - dy * w->I_w_y)) *
                                                     1e6 / D;
      line->N = line->A * sigma;
      // A line also takes a share of the moment by its own stiffness. With I_w,yz = 0 this is M_y
      // times I_y_own / I_w,y; the rest of M_y is carried by the normal forces of the lines at
      // their distance dz.
      line->M_y = line->I_y_own * (w->M_y * w->I_w_z + w->M_z * w->I_w_yz) * 1e6 / D;
      line->M_z = line->I_z_own * (w->M_y * w->I_w_yz + w->M_z * w->I_w_y) * 1e6 / D;
    } else {
      line->N = line->M_y = line->M_z = 0.0;
    }
    for (int k = 0; k < WELD_LINE_POINTS; k++) {
      if (line->pt_d[k] < 0.0) continue;
      // The stress at the end point is rebuilt from the line's own forces: the mean value plus
      // bending about the centre of the line. Subtracting z_s turns the depth into a height
      // relative to the profile centroid, the system in which line->z is given. A positive M_z
      // relieves the side of positive y, hence the minus sign.
      double sigma = line->A > 0.001 ? line->N / line->A : 0.0;
      if (line->I_y_own > 0.001)
        sigma += (line->pt_d[k] - w->z_s - line->z) * line->M_y / line->I_y_own;
      if (line->I_z_own > 0.001) sigma -= (line->pt_y[k] - line->y) * line->M_z / line->I_z_own;
      line->sigma[k] = sigma;
    }
    sum_N += line->N;
    sum_My += dz * line->N + line->M_y;
    sum_Mz += -dy * line->N + line->M_z;
  }
  // The forces of the lines are summed and compared with the actions to within 0.001 kN and kNm. A
  // section that cannot carry one of them shows up here as a difference.
  return fabs(sum_My * 1e-6 - w->M_y) > 0.001 || fabs(sum_N * 1e-3 - w->N) > 0.001 ||
         fabs(sum_Mz * 1e-6 - w->M_z) > 0.001;
}

void Print_Distribution(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document,
                        int level, double tau_y, double tau_z) {
  const int detailed = level >= 2;
  End_OLI_Text(document);
  if (detailed) {
    Add_OLI_Space_Before(0.3);
    Indent(document, 0.3);
  }
  Print_OLI_Text(document, "%s╬HSchnittgrößenverteilung:\n", Line_Prefix);
  Distribution_Tabs();
  for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
    const int slot = Weld_Group_Slot_Of(g, w, number);
    if (slot < 0) continue;
    const Weld_Line *line = &w->line[slot];
    const double values[3] = {line->N * 1e-3, line->M_y * 1e-6, line->M_z * 1e-6};
    if (fabs(values[0]) <= 0.001 && fabs(values[1]) <= 0.001 && fabs(values[2]) <= 0.001) continue;
    Print_OLI_Text(document, "%s%s %d: ", Line_Prefix, w->word, number);
    // For a paired line the forces are printed once, at the partner; this line refers to it by
    // number.
    const int partner = Weld_Group_Partner(w, slot);
    if (partner >= 0) {
      Print_OLI_Text(document, "╬tsiehe %s %d\n", w->word, (int)g->number[partner]);
      continue;
    }
    if (fabs(values[0]) > 0.001) Print_OLI_Text(document, "╬tN╬\\w╬r = %.2lf kN ", values[0]);
    if (fabs(values[1]) > 0.001) Print_OLI_Text(document, "╬tM╬\\y,w╬r = %.2lf kNm ", values[1]);
    if (fabs(values[2]) > 0.001) Print_OLI_Text(document, "╬tM╬\\z,w╬r = %.2lf kNm ", values[2]);
    Print_OLI_Text(document, "\n");
  }
  // The conventional split does not assign shear to single lines in this table, so the whole V_y
  // and V_z are printed below it.
  if (fabs(w->V_y) > 0.001 || fabs(w->V_z) > 0.001) {
    Print_OLI_Text(document, "%saus konventioneller Querkraftaufteilung:", Line_Prefix);
    if (fabs(w->V_y) > 0.001) Print_OLI_Text(document, "  V╬\\y,w╬r = %.2lf kN", w->V_y);
    if (fabs(w->V_z) > 0.001) Print_OLI_Text(document, "  V╬\\z,w╬r = %.2lf kN", w->V_z);
    Print_OLI_Text(document, "\n");
  }
  (void)tau_y;
  (void)tau_z;
  End_OLI_Text(document);
  Clear_OLI_Tabs();
  if (detailed) Indent(document, -0.3);
}

// Stresses of the round sections: no distribution, the circle's own values.
void Round_Stresses(Weld_Group_Work *w) {
  Weld_Line *line = &w->line[0];
  const double M_w_y = fabs(w->z_w) <= 0.001 ? w->M_y : w->M_y - w->N * w->z_w;
  const double M_w_z = fabs(w->y_w) <= 0.001 ? w->M_z : w->M_z - w->N * w->y_w;
  const double tau_y = w->A_w_y > 0.001 ? w->V_y * 1e3 / w->A_w_y : 0.0;
  const double tau_z = w->A_w_z > 0.001 ? w->V_z * 1e3 / w->A_w_z : 0.0;
  for (int k = 0; k < 4; k++) {
    if (line->pt_d[k] < 0.0) continue;
    const double z_pt = line->pt_d[k] - w->z_s, y_pt = line->pt_y[k];
    double sigma = 0.0;
    if (fabs(w->N) >= 0.001) sigma += w->N * 1e3 / w->A_w;
    if (fabs(M_w_y) >= 0.001) sigma += (z_pt - w->z_w) * M_w_y * 1e6 / w->I_w_y;
    if (fabs(M_w_z) >= 0.001) sigma -= (y_pt - w->y_w) * M_w_z * 1e6 / w->I_w_z;
    line->sigma[k] = sigma;
    line->tau_y[k] = 0.0;
    // The shear is tangential to the circle and is kept in tau_z, with tau_y set to zero. At the
    // side point, y = h/2 at mid-depth, the formula gives exactly tau_z; at the top, where y is 0
    // and the depth is 0, it gives tau_y.
    line->tau_z[k] = 2.0 * ((w->z_s - line->pt_d[k]) * tau_y + y_pt * tau_z) / w->h;
  }
}

} // namespace

// Settles the torsion before the stresses are calculated, because Weld_Group_Stresses only reads
// the tau_T left here.
void Weld_Group_Torsion(Weld_Group_Work *w, FILE *document, int printed) {
  if (w->W_w_t < 0.001 && fabs(w->M_x) >= 0.001) {
    if (printed)
      Print_OLI_Text(
          document,
          "%sDas Torsionsmoment kann von dem Linienquerschnitt nicht aufgenommen werden  "
          "ê  %sM╬\\x,Ed╬r wird ignoriert !!%s\n",
          Line_Prefix, Markup_Red_On(), Markup_Color_Off());
    // Moment and resistance are cleared together. A section without torsional resistance goes on
    // without the moment, and the printed message says so; the return type leaves the caller no
    // other sign of it.
    w->M_x = w->W_w_t = 0.0;
  } else if (fabs(w->M_x) < 0.001) {
    w->M_x = w->W_w_t = 0.0;
  } else if (printed) {
    Print_Note_Message(document, "Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein "
                                 "geschlossenes Hohlprofil ermittelt");
  }
  // A moment of 2 kNm on W_w,t = 200000 mm³ gives 10 N/mm². The test on W_w,t also covers the
  // cleared case and avoids a division by zero.
  w->tau_T = w->W_w_t > 0.001 ? w->M_x * 1e6 / w->W_w_t : 0.0;
}

// Runs in two stages: first the stresses from the normal force and the moments, then for each used
// point the contact share, the shear and the torsion, followed by the extremes. It returns 1 and
// sets U_w to -1 when an action cannot be carried; the extremes are then not calculated.
int Weld_Group_Stresses(Weld_Group_Record *g, Weld_Group_Work *w, FILE *document, int level,
                        int distribution) {
  const int printed = document && level >= 1;
  double tau_y = 0.0, tau_z = 0.0;
  if (!w->round) {
    int failed = 0;
    if (fabs(w->N) > 0.001 || fabs(w->M_y) > 0.001 || fabs(w->M_z) > 0.001)
      failed = Distribute(g, w);
    // The shear is spread evenly over the area effective in its direction: V_y goes to lines along
    // y, V_z to lines along z.
    if (w->A_w_y > 0.001 && fabs(w->V_y) >= 0.001) tau_y = w->V_y * 1e3 / w->A_w_y;
    if (w->A_w_z > 0.001 && fabs(w->V_z) >= 0.001) tau_z = w->V_z * 1e3 / w->A_w_z;
    if (printed && distribution) Print_Distribution(g, w, document, level, tau_y, tau_z);
    // The distribution has been printed by now, so the reader sees the line forces that do not
    // balance above the message.
    if (failed) {
      if (document) {
        Print_OLI_Text(document, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n",
                       Line_Prefix, Verdict_Not_Ok());
        Add_OLI_Space_Before(0.3);
      }
      // The negative value is the same mark that the resistance check uses for a failure; while it
      // stands, that check will not replace it with a utilisation.
      g->U_w = -1.0;
      return 1;
    }
    // A shear force without any line in its direction has no area to act on. Both directions are
    // tested before leaving, so both messages can appear.
    const int no_y = fabs(w->V_y) > 0.001 && w->A_w_y < 0.001;
    const int no_z = fabs(w->V_z) > 0.001 && w->A_w_z < 0.001;
    if (no_y || no_z) {
      if (document) {
        if (no_y)
          Print_OLI_Text(
              document,
              "%sQuerkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht "
              "aufgenommen werden, %s\n",
              Line_Prefix, Verdict_Not_Ok());
        if (no_z)
          Print_OLI_Text(
              document,
              "%sQuerkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht "
              "aufgenommen werden, %s\n",
              Line_Prefix, Verdict_Not_Ok());
        Add_OLI_Space_Before(0.3);
      }
      g->U_w = -1.0;
      return 1;
    }
  } else {
    Round_Stresses(w);
  }

  // Every used end point of every visited line.
  const double share = g->contact_share;
  const int type = g->profile.type;
  const int circulating = type == PROFILE_TYPE_FLAT || type == PROFILE_TYPE_RHS;
  // The start values lie far outside real stresses, so the first stressed point replaces them
  // whatever its sign.
  w->sigma_max = -1e30;
  w->sigma_min = 1e30;
  w->tau_y_max = w->tau_z_max = 0.0;
  for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
    const int slot = Weld_Group_Slot_Of(g, w, number);
    if (slot < 0) continue;
    Weld_Line *line = &w->line[slot];
    double s_max = -1e30, s_min = 1e30, ty_max = 0.0, tz_max = 0.0;
    // Plate lines keep the shear of larger magnitude with its sign.
    double ty_ext = 0.0, tz_ext = 0.0;
    for (int k = 0; k < WELD_LINE_POINTS; k++) {
      if (line->pt_d[k] < 0.0) continue;
      // A reference, so the reduction below changes the stored stress that the resistance check
      // reads later.
      double &sigma = line->sigma[k];
      // Contact relieves compression and leaves tension alone. A share of 0.4 turns -100 into -60,
      // and the point is marked so that the output can name the contact.
      if (share > 0.001 && sigma < -0.001) {
        sigma *= 1.0 - share;
        line->contact[k] = 1;
      }
      if (!w->round) {
        line->tau_y[k] = line->along_z ? 0.0 : tau_y;
        line->tau_z[k] = line->along_z ? tau_z : 0.0;
      }
      if (w->tau_T > 0.001) {
        if (w->round) {
          line->tau_z[k] += w->tau_T;
        } else if (circulating) {
          // The torsional shear runs round the closed outline, so opposite faces get opposite
          // signs: slots 0 and 3 along y, slots 1 and 2 along z.
          if (slot == 0) line->tau_y[k] += w->tau_T;
          if (slot == 3) line->tau_y[k] -= w->tau_T;
          if (slot == 1) line->tau_z[k] += w->tau_T;
          if (slot == 2) line->tau_z[k] -= w->tau_T;
        }
      }
      // Stressless points are left out of the extremes. Otherwise a zero would replace the true
      // minimum of a group that is in tension throughout its other points.
      if (fabs(sigma) <= 0.001 && fabs(line->tau_y[k]) <= 0.001 && fabs(line->tau_z[k]) <= 0.001)
        continue;
      if (sigma > s_max) s_max = sigma;
      if (sigma < s_min) s_min = sigma;
      if (line->tau_y[k] > ty_max) ty_max = line->tau_y[k];
      if (line->tau_z[k] > tz_max) tz_max = line->tau_z[k];
      if (fabs(line->tau_y[k]) > fabs(ty_ext)) ty_ext = line->tau_y[k];
      if (fabs(line->tau_z[k]) > fabs(tz_ext)) tz_ext = line->tau_z[k];
    }
    // A start value that is still there means that the line had no stressed point; it is reported
    // as 0. The limit of 1e4 only separates the start values from real stresses.
    if (s_max < -1e4) s_max = 0.0;
    if (s_min > 1e4) s_min = 0.0;
    // For plate lines the extremes per line are handed back in the group record; for welds just
    // the group values in the work record are kept.
    if (w->plate_lines) {
      g->extremes[WELD_EXT_SIGMA_MAX][slot] = s_max;
      g->extremes[WELD_EXT_SIGMA_MIN][slot] = s_min;
      g->extremes[WELD_EXT_TAU_Y_MAX][slot] = ty_ext;
      g->extremes[WELD_EXT_TAU_Z_MAX][slot] = tz_ext;
    }
    if (s_max > w->sigma_max) w->sigma_max = s_max;
    if (s_min < w->sigma_min) w->sigma_min = s_min;
    if (ty_max > w->tau_y_max) w->tau_y_max = ty_max;
    if (tz_max > w->tau_z_max) w->tau_z_max = tz_max;
  }
  if (w->sigma_max < -1e4) w->sigma_max = 0.0;
  if (w->sigma_min > 1e4) w->sigma_min = 0.0;
  return 0;
}

// The three blocks depend on different switches: the end point coordinates on the weld checks and
// the distribution, the stress table on level 2, and the extremes on the weld checks and level 1.
// The stresses must be complete, including torsion and contact.
void Print_Weld_Group_Points(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document,
                             int level, int weld_checks, int distribution) {
  if (!document) return;
  const char *words = w->plate_lines ? "Linien" : "Nähte";
  if (weld_checks && distribution && !w->round) {
    End_OLI_Text(document);
    const double tabs[3] = {7.0, 13.0, 27.0};
    Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tabs, 3);
    Print_OLI_Text(document, "%s╬HEndpunkte der %s:\n", Line_Prefix, words);
    for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
      const int slot = Weld_Group_Slot_Of(g, w, number);
      if (slot < 0 || Weld_Group_Partner(w, slot) >= 0) continue;
      const Weld_Line *line = &w->line[slot];
      int first = 1;
      for (int k = 0; k < WELD_LINE_POINTS; k++) {
        if (line->pt_d[k] < 0.0) continue;
        // In a symmetric group the flange lines in these slots show their first point only, as the
        // other end mirrors it. The web lines keep both ends.
        if (w->symmetric && k > 0 && (slot == 0 || slot == 1 || slot == 3 || slot == 4)) break;
        Print_OLI_Text(document, first ? "%s%s %d, " : "%s", Line_Prefix, w->word, number);
        Print_OLI_Text(document, "╬tPkt. %d: ╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", k + 1,
                       line->pt_y[k], line->pt_d[k]);
        first = 0;
      }
    }
    End_OLI_Text(document);
    Clear_OLI_Tabs();
  }
  const int printed = level >= 1;
  if (level >= 2) {
    End_OLI_Text(document);
    Add_OLI_Space_Before(0.3);
    Indent(document, 0.3);
    if (g->profile.type == PROFILE_TYPE_TUBE)
      Print_OLI_Text(document, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", Line_Prefix);
    else
      Print_OLI_Text(document, "%s╬HSpannungen in den Endpunkten der %s:\n", Line_Prefix, words);
    Point_Tabs(w->round);
    const char *letter = w->tau_T > 0.001 ? "V" : "";
    for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
      const int slot = Weld_Group_Slot_Of(g, w, number);
      if (slot < 0) continue;
      const Weld_Line *line = &w->line[slot];
      const int partner = Weld_Group_Partner(w, slot);
      int first = 1;
      for (int k = 0; k < WELD_LINE_POINTS; k++) {
        if (line->pt_d[k] < 0.0) continue;
        if (w->round)
          Print_OLI_Text(document, "%sPkt. %d: ", Line_Prefix, k + 1);
        else if (first)
          Print_OLI_Text(document, "%s%s %d, ", Line_Prefix, w->word, number);
        else
          Print_OLI_Text(document, "%s", Line_Prefix);
        first = 0;
        if (!w->round) Print_OLI_Text(document, "╬tPkt. %d: ", k + 1);
        // The partner test comes inside the point loop, so a paired line still lists its points,
        // with a reference in place of each stress.
        if (partner >= 0) {
          Print_OLI_Text(document, "╬tsiehe %s %d\n", w->word, (int)g->number[partner]);
          continue;
        }
        if (fabs(line->sigma[k]) > 0.001)
          Print_OLI_Text(document, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", line->sigma[k]);
        else
          Print_OLI_Text(document, "╬t");
        if (w->round) {
          // The stored tangential shear already includes torsion. It is taken off again here to
          // show the shear force part alone, and then both parts are shown with their sum: 12
          // stored with tau_T = 5 prints 7, 5 and 12.
          Print_OLI_Text(document, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", letter,
                         line->tau_z[k] - (w->tau_T > 0.001 ? w->tau_T : 0.0));
          if (w->tau_T > 0.001)
            Print_OLI_Text(document, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²",
                           w->tau_T, line->tau_z[k]);
        } else {
          if (fabs(line->tau_y[k]) > 0.001)
            Print_OLI_Text(document, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", letter, line->tau_y[k]);
          else
            Print_OLI_Text(document, "╬t");
          if (fabs(line->tau_z[k]) > 0.001)
            Print_OLI_Text(document, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", letter, line->tau_z[k]);
          else
            Print_OLI_Text(document, "╬t");
          if (w->tau_T > 0.001) Print_OLI_Text(document, "╬tÍ╬\\w,T╬r = %.2lf N/mm²", w->tau_T);
        }
        if (line->contact[k]) Print_OLI_Text(document, "  (Druckkontakt)");
        Print_OLI_Text(document, "\n");
      }
    }
    End_OLI_Text(document);
    Clear_OLI_Tabs();
  }
  if (weld_checks && printed) {
    if (level == 1) {
      Print_OLI_Text(document, "%s╬HExtremale Spannungen:\n", Line_Prefix);
      Print_OLI_Text(document, "%s", Line_Prefix);
    } else {
      // Gives back the indent taken for the stress table. The branch at the end does the same when
      // the extremes are not printed, so the indent is balanced at either exit.
      Indent(document, -0.3);
      Print_OLI_Text(document, "%sExtremale Spannungen  ", Line_Prefix);
    }
    Print_OLI_Text(document, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²",
                   w->sigma_max, w->sigma_min);
    if (w->round) {
      Print_OLI_Text(document, "  Í╬\\w,t,max╬r = %.1lf N/mm²", w->tau_z_max);
    } else {
      // The shear extremes follow the shear force in their direction; without V_y or V_z the entry
      // is dropped.
      if (fabs(w->V_y) > 0.001)
        Print_OLI_Text(document, "  Í╬\\w,y,max╬r = %.1lf N/mm²", w->tau_y_max);
      if (fabs(w->V_z) > 0.001)
        Print_OLI_Text(document, "  Í╬\\w,z,max╬r = %.1lf N/mm²", w->tau_z_max);
    }
    Print_OLI_Text(document, "\n");
    End_OLI_Text(document);
  } else if (level >= 2) {
    Indent(document, -0.3);
  }
}
