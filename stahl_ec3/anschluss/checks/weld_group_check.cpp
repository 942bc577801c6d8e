// EN 1993-1-8, 4.5.3
// The weld resistance at the end points of a weld group, the governing
// result, and the output list of the check: sketch, weld list, design
// forces, section values, point checks and result.
#include <cmath>
#include <cstring>

#include "material/safety.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "material/welded_connection.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/anschluss/checks/weld_group_work.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"

namespace {

const double Pi = 3.14159265358979323846;
// Fill index of the end-point discs of round sections: their colour, solid.
const int Solid_Fill = 64;

// The shift is relative to the current indent, so whoever moves it in by 0.3 has to move it back
// by -0.3, or the rest of the list stays shifted. Without a document the global indent is left
// alone.
void Indent(FILE *document, double step) {
  if (document) Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Column stops of the point lines, in characters: 7, 13, 30, 47, 64 for straight lines and 7, 24,
// 41, 58, 75 for round sections, because the last three stops are measured from the second. They
// stay in force until the tabs are cleared or set again.
void Point_Tabs(int round) {
  const double second = round ? 24.0 : 13.0;
  const double tabs[5] = {7.0, second, second + 17.0, second + 34.0, second + 51.0};
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tabs, 5);
}

// Tab stops in cm.
void Cm_Tabs(double first, double second) {
  const double tabs[2] = {first, second};
  Set_OLI_Tabs(1, nullptr, tabs, 2);
}

// A line that Weld_Group_Partner pairs with another prints a reference to that line's number in
// place of its own a and l. The lead text goes in front of the word; Draw_Sketch passes a tab mark
// there to push the entry to the right of the sketch.
void Print_List_Line(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document, int slot,
                     const char *lead) {
  Print_OLI_Text(document, "%s%s%s %d: ", Line_Prefix, lead, w->word, (int)g->number[slot]);
  const int partner = Weld_Group_Partner(w, slot);
  if (partner >= 0) {
    Print_OLI_Text(document, "╬tsiehe %s %d\n", w->word, (int)g->number[partner]);
    return;
  }
  Print_OLI_Text(document, "╬ta╬\\w╬r = %.1lf mm", w->line[slot].a);
  Print_OLI_Text(document, "╬tl╬\\w╬r = %.1lf mm\n", w->line[slot].l);
}

// Walks the displayed numbers instead of the slots, so the list comes out in ascending order
// whatever slot a line occupies; a number without a line gives a negative slot and is passed over.
// The tabs are cleared at the end, so a caller has to set them anew before each call.
void Print_List(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document,
                const char *lead) {
  for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
    const int slot = Weld_Group_Slot_Of(g, w, number);
    if (slot >= 0) Print_List_Line(g, w, document, slot, lead);
  }
  End_OLI_Text(document);
  Clear_OLI_Tabs();
}

void Sketch_Size(const Profile_Record *p, double *width, double *height) {
  switch (p->type) {
  case PROFILE_TYPE_FLAT:
    *width = p->t_w, *height = p->h;
    break;
  case PROFILE_TYPE_ANGLE:
    *width = p->h, *height = p->b_fo;
    break;
  case PROFILE_TYPE_ROUND:
  case PROFILE_TYPE_TUBE:
    *width = *height = p->h;
    break;
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_W:
    *width = p->b_fo > p->b_fu ? p->b_fo : p->b_fu, *height = p->h;
    break;
  default:
    *width = p->b_fo, *height = p->h;
  }
}

// Side of a line's number in the sketch, across the line: +1 towards larger
// coordinates, -1 towards smaller ones. The number stands away from the part
// that carries the line: a face whose part (thickness T) reaches from it to
// the nearer edge of the sketch, the inner face of a flange, is numbered
// towards the middle; any other face towards the nearer edge.
int Number_Side(double at, double extent, double T) {
  const bool low = at <= extent - at;
  // With extent 390 and T = 19, the inner face at 19 lies 19 from the near edge, which equals T,
  // so the number goes to +1, towards the middle. The outer face at 0 has distance 0 and gets -1.
  // The lower inner face at 371 gets -1, which is again the middle.
  const double to_edge = low ? at : extent - at;
  const bool part_to_edge = T > 0.001 && fabs(to_edge - T) < 0.01;
  return low == part_to_edge ? 1 : -1;
}

// The sketch of the calculation section with the line numbers, and the weld
// list beside it or, for a wide sketch, under it.
void Draw_Sketch(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document, int level) {
  // The graphic blocks stand outside the text: the lines before end here.
  End_OLI_Text(document);
  if (level >= 1) {
    OLI_reserveSpaceCM(document, 6.0f);
    Print_OLI_Text(document, "%s╬HBerechnungsquerschnitt:\n", Line_Prefix);
    End_OLI_Text(document);
  }
  Init_Sketch_Colors();
  // Position 2 marks the top of the sketch. It is recalled twice below: once to lay the numbers
  // over the profile and once to start the list beside it, so nothing in between may store another
  // value there.
  OLI_storeYPosition(document, 2);
  // The drawing works on a local copy, so the profile in the group record cannot be changed
  // through the pointer in the parameters.
  Profile_Record profile = g->profile;
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.profile = &profile;
  params.fill_slot = Sketch_Light_Grey;
  params.outline_slot = Sketch_Line_Color;
  params.outline_width = 1;
  const double s = Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
  double width = 0.0, height = 0.0;
  Sketch_Size(&g->profile, &width, &height);
  // The returned scale s is the section length per centimetre of paper. Without a usable scale
  // there is no frame to place numbers in, and only the list is printed.
  if (s > 0.001) {
    // The numbers are a second block over the same place as the profile.
    OLI_restoreYPosition(document, 2);
    // The window is larger than the section by 0.4 s on each side, which is 0.4 cm on paper, so
    // that numbers set outside the outer faces are still inside it. The larger y is given as the
    // lower edge because y is a depth that grows downwards.
    Plot_Open_Grafic(document, -0.4 * s, height + 0.4 * s, width + 0.4 * s, -0.4 * s, 1.0 / s,
                     1.0 / s, 0.0, nullptr);
    Plot_Set_Extended_Records(1);
    Plot_Begin_Group();
    const int butt_role = Sketch_Red, fillet_role = Sketch_Blue;
    for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
      const int slot = Weld_Group_Slot_Of(g, w, number);
      if (slot < 0) continue;
      const Weld_Line *line = &w->line[slot];
      // Blue needs both a fillet group and a line without the butt flag; a single butt line in a
      // fillet group is therefore drawn red.
      Set_Sketch_Color(g->butt[slot] || g->weld_type != WELD_FILLET ? butt_role : fillet_role);
      // Drawing frame: x across from the reference edge, y the depth.
      if (w->round) {
        Plot_Set_Fill_Color(Solid_Fill);
        for (int k = 0; k < 4; k++) {
          // A negative depth marks an end point that is not used. The loops over points in the
          // checks and stresses rely on the same mark, so a real point must have a depth of zero
          // or more.
          if (line->pt_d[k] < 0.0) continue;
          const double x = -line->pt_y[k] - w->y_s, y = line->pt_d[k];
          Plot_Filled_Circle(x, y, 0.1 * s);
          Plot_Arc(x, y, 0.1 * s, 0.0, 360.0);
          Plot_Text_Aligned(x + 0.05 * s, y - 0.05 * s, PLOT_V_BOTTOM, PLOT_H_LEFT, "%d", k + 1);
        }
        continue;
      }
      // The drawing runs against the y axis: the sign of y is turned and x becomes zero at y =
      // -y_s. The depth is taken over unchanged.
      double x = -line->y - w->y_s, y = line->d;
      int vertical_line = line->along_z;
      if (g->profile.type == PROFILE_TYPE_ANGLE) {
        // The angle is drawn turned: its leg along z lies along x.
        const double across = x;
        // The turn swaps the two directions and mirrors both. With h = 100, a line at depth 0
        // lands at x = 100 and one at depth 100 at x = 0. The direction flag has to flip as well,
        // otherwise the number would be moved along the line and not away from it.
        x = g->profile.h - y;
        y = g->profile.b_fo - across;
        vertical_line = !vertical_line;
      }
      int vertical = PLOT_V_MIDDLE, horizontal = PLOT_H_CENTRE;
      if (vertical_line) {
        const int side = Number_Side(x, width, line->T);
        horizontal = side > 0 ? PLOT_H_LEFT : PLOT_H_RIGHT;
        // The offset of 0.1 s is 1 mm on paper at whatever scale the profile was drawn. The
        // alignment is chosen on the same side, so the text grows away from the line.
        x += side * 0.1 * s;
      } else {
        const int side = Number_Side(y, height, line->T);
        vertical = side > 0 ? PLOT_V_TOP : PLOT_V_BOTTOM;
        y += side * 0.1 * s;
      }
      Plot_Text_Aligned(x, y, vertical, horizontal, "%d", number);
    }
    Plot_End_Group();
    Fprintf_Checked(Oli_Graphic_File, " -1\n"); // closes the graphic block
  }
  // The list goes beside the sketch while the drawn width stays under 11.8 cm. A section 300 wide
  // at s = 75 takes 4 cm, so the tab stops lie at 5.5 and 8.0 cm. A wider sketch, or none at all,
  // leaves the list at the fixed stops 1.5 and 4.0 cm.
  if (s > 0.001 && width / s + 1.2 < 13.0) {
    OLI_restoreYPosition(document, 2);
    Cm_Tabs(width / s + 1.5, width / s + 4.0);
    Print_List(g, w, document, "╬t");
    // What follows stands below the sketch and the list beside it.
    OLI_setYPositionCM(document, 4, 0.0f);
  } else {
    Cm_Tabs(1.5, 4.0);
    Print_List(g, w, document, "");
  }
}

// The stresses σ⊥, τ⊥, τ∥ of a point by the decomposition at α (rad).
void Decompose(const Weld_Line *line, int k, double alpha, double *sigma_perp, double *tau_perp,
               double *tau_par) {
  // The shear across the line is turned together with σ; the shear along the line passes through
  // as τ∥. For a line along z the one across is τ_y, otherwise τ_z. With σ = 100, no shear and α =
  // 45°, both σ⊥ and τ⊥ become 70.7; with α = 0 they are simply σ and the shear across. The sum of
  // squares of the two is kept by the rotation.
  const double tau_w = line->along_z ? line->tau_y[k] : line->tau_z[k];
  const double tau_other = line->along_z ? line->tau_z[k] : line->tau_y[k];
  *sigma_perp = line->sigma[k] * cos(alpha) - tau_w * sin(alpha);
  *tau_perp = line->sigma[k] * sin(alpha) + tau_w * cos(alpha);
  *tau_par = tau_other;
}

// Writes out how the stresses passed to the welded connection were obtained, before that check
// prints its own part. It reads the components and the resultant from c, so these must be set
// already. The indent it adds is left in place for the lines of the check;
// Check_Weld_Group_Resistance takes it back.
void Print_Derivation(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document,
                      int number, int k, const Weld_Line *line, double alpha_deg,
                      const Welded_Connection_Record *c) {
  if (w->round)
    Print_OLI_Text(document, "%s╬HNachweis für Pkt. %d:\n", Line_Prefix, k + 1);
  else
    Print_OLI_Text(document, "%s╬HNachweis für Naht %d, Pkt. %d:\n", Line_Prefix, number, k + 1);
  Indent(document, 0.3);
  const double tau_w = line->along_z ? line->tau_y[k] : line->tau_z[k];
  const char *tau_letter = w->round ? "t" : (line->along_z ? "y" : "z");
  Print_OLI_Text(document, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°", Line_Prefix,
                 alpha_deg);
  if (fabs(line->sigma[k]) > 0.001) Print_OLI_Text(document, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
  if (fabs(tau_w) > 0.001) Print_OLI_Text(document, ",  Í╬\\w╬r = Í╬\\w,%s╬r", tau_letter);
  Print_OLI_Text(document, "):\n");
  // A nonzero method shows the three components of the directional method, otherwise the single
  // resultant. A component that is practically zero is left out, and so is a shear term inside a
  // formula when the shear is zero.
  if (g->method) {
    if (fabs(c->sigma_perp_Ed) > 0.001) {
      Print_OLI_Text(document, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)", Line_Prefix, Perpendicular_Mark,
                     Mult_Dot);
      if (fabs(tau_w) > 0.001) Print_OLI_Text(document, " - Í╬\\w╬r%ssin(║)", Mult_Dot);
      Print_OLI_Text(document, " = %.1lf N/mm²\n", c->sigma_perp_Ed);
    }
    if (fabs(c->tau_perp_Ed) > 0.001) {
      Print_OLI_Text(document, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)", Line_Prefix, Perpendicular_Mark,
                     Mult_Dot);
      if (fabs(tau_w) > 0.001) Print_OLI_Text(document, " + Í╬\\w╬r%scos(║)", Mult_Dot);
      Print_OLI_Text(document, " = %.1lf N/mm²\n", c->tau_perp_Ed);
    }
    if (fabs(c->tau_par_Ed) > 0.001)
      Print_OLI_Text(document, "%sÍ╬\\%s╬r = Í╬\\w,%s╬r = %.1lf N/mm²\n", Line_Prefix,
                     Parallel_Mark, line->along_z ? "z" : "y", c->tau_par_Ed);
  } else {
    // The root is written with just the shear terms that exist. With none, the resultant equals
    // the magnitude of σ and the short form is printed.
    const int shear_y = fabs(line->tau_y[k]) > 0.001, shear_z = fabs(line->tau_z[k]) > 0.001;
    if (shear_y || shear_z) {
      Print_OLI_Text(document, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", Line_Prefix);
      if (shear_y) Print_OLI_Text(document, " + Í╬\\w,y╬r²");
      if (shear_z) Print_OLI_Text(document, " + Í╬\\w,%s╬r²", w->round ? "t" : "z");
      Print_OLI_Text(document, ")╬/1/2╬r = %.1lf N/mm²\n", c->sigma_w_Ed);
    } else {
      Print_OLI_Text(document, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r = %.1lf N/mm²\n", Line_Prefix,
                     c->sigma_w_Ed);
    }
  }
}

// One line per end point for the brief output at level 1. The weld number stands at the first
// printed point of a line; later points start at the tab, so they line up below it. A round
// section has a single line and shows no number.
void Print_Point_Result(const Weld_Group_Work *w, FILE *document, int number, int k, int first,
                        const Weld_Line *line, double U) {
  if (first && !w->round) Print_OLI_Text(document, "%sNaht %d, ", Line_Prefix, number);
  if (!first || w->round) Print_OLI_Text(document, "%s", Line_Prefix);
  Print_OLI_Text(document, "╬tPkt. %d: ", k + 1);
  // A missing σ still prints its tab mark, since the shear and the utilisation would otherwise
  // slide one column to the left.
  if (fabs(line->sigma[k]) > 0.001)
    Print_OLI_Text(document, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", line->sigma[k]);
  else
    Print_OLI_Text(document, "╬t");
  if (w->round)
    Print_OLI_Text(document, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", line->tau_z[k]);
  else if (fabs(line->tau_y[k]) > 0.001)
    Print_OLI_Text(document, "╬tÍ╬\\w,y╬r = %.2lf N/mm² ", line->tau_y[k]);
  else if (fabs(line->tau_z[k]) > 0.001)
    Print_OLI_Text(document, "╬tÍ╬\\w,z╬r = %.2lf N/mm² ", line->tau_z[k]);
  // A negative U is the mark for a check that failed without a utilisation, so no figure is shown.
  // Values within ±0.001 print neither verdict.
  if (U < -0.001)
    Print_OLI_Text(document, "╬t%snicht ok !!%s", Markup_Red_On(), Markup_Color_Off());
  else if (U > 0.001)
    Print_OLI_Text(document, "╬tê  U╬\\w╬r = %.3lf  %s  1  %s", U, Relation_Sign_LE(U, 1.0),
                   U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
  Print_OLI_Text(document, "\n");
}

// Reports the point that Check_Weld_Group_Resistance stored as governing. It reads the stored
// values and does not calculate the point again, so slot, point and values have to be written
// together. Points count from 0 in the record and from 1 in the output.
void Print_Result(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document, int level) {
  End_OLI_Text(document);
  if (level >= 1) {
    if (level >= 2) {
      Add_OLI_Space_Before(0.3);
      Indent(document, 0.3);
    }
    Print_OLI_Text(document, "%s╬HErgebnis:\n", Line_Prefix);
  }
  Point_Tabs(w->round);
  const double *v = g->governing;
  if (w->round)
    Print_OLI_Text(document, "%sPkt. %d: ", Line_Prefix, g->governing_point + 1);
  else
    Print_OLI_Text(document, "%sNaht %d, Pkt. %d: ", Line_Prefix, (int)g->number[g->governing_slot],
                   g->governing_point + 1);
  if (fabs(v[WELD_GOV_SIGMA_X]) > 0.001)
    Print_OLI_Text(document, "╬t╠╬\\w,x╬r = %.2lf N/mm²", v[WELD_GOV_SIGMA_X]);
  if (w->round) {
    if (fabs(v[WELD_GOV_TAU_Z]) > 0.001)
      Print_OLI_Text(document, "╬tÍ╬\\w,t╬r = %.2lf N/mm²", v[WELD_GOV_TAU_Z]);
  } else {
    if (fabs(v[WELD_GOV_TAU_Y]) > 0.001)
      Print_OLI_Text(document, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", v[WELD_GOV_TAU_Y]);
    if (fabs(v[WELD_GOV_TAU_Z]) > 0.001)
      Print_OLI_Text(document, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", v[WELD_GOV_TAU_Z]);
  }
  Print_OLI_Text(document, "\n%sMax:  ╬t", Line_Prefix);
  const double s1 = v[WELD_GOV_SIGMA_1], f1 = v[WELD_GOV_F_1W_D];
  const double s2 = v[WELD_GOV_SIGMA_2], f2 = v[WELD_GOV_F_2W_D];
  // The limits that are filled decide the form of the result: a nonzero f_1w,d gives the stress
  // comparison with σ_2 added when it is present, f_2w,d alone gives the second comparison, and
  // otherwise the force per length is compared with its resistance.
  if (f1 > 0.001) {
    Print_OLI_Text(document, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", s1,
                   Relation_Sign_LE(s1, f1), f1);
    if (f2 > 0.001 && s2 > 0.001)
      Print_OLI_Text(document, ",\n%s╬t╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²",
                     Line_Prefix, s2, Relation_Sign_LE(s2, f2), f2);
  } else if (f2 > 0.001) {
    Print_OLI_Text(document, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", s2,
                   Relation_Sign_LE(s2, f2), f2);
  } else if (v[WELD_GOV_F_W_RD] > 0.001) {
    // The forces per length are held in N/m and shown in kN/m, so a stored 850000 is printed as
    // 850.00.
    const double F = v[WELD_GOV_F_W_ED] * 1e-3, R = v[WELD_GOV_F_W_RD] * 1e-3;
    Print_OLI_Text(document, "F╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m", F,
                   Relation_Sign_LE(F, R), R);
  }
  Print_OLI_Text(document, "  ê  U╬\\w╬r = %.3lf  %s  1  %s\n", g->U_w,
                 Relation_Sign_LE(g->U_w, 1.0), g->U_w <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
  End_OLI_Text(document);
  Clear_OLI_Tabs();
  if (level >= 2) Indent(document, -0.3);
}

} // namespace

// With a sketch the list is placed by Draw_Sketch and appears at every level, including 0. Without
// one, the list needs level 1 or higher and gets its own heading.
void Print_Weld_Group_Sketch_And_List(const Weld_Group_Record *g, const Weld_Group_Work *w,
                                      FILE *document, int level, int sketch) {
  if (!document) return;
  if (sketch) {
    Draw_Sketch(g, w, document, level);
    return;
  }
  if (level < 1) return;
  Print_OLI_Text(document, w->plate_lines ? "%s╬HQuerschnittslinien:\n" : "%s╬HSchweißnähte:\n",
                 Line_Prefix);
  Cm_Tabs(1.5, 4.0);
  Print_List(g, w, document, "");
}

void Print_Weld_Group_Forces(const Weld_Group_Work *w, FILE *document) {
  Print_OLI_Text(document, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n",
                 Line_Prefix);
  // Values and formats are parallel arrays, so a change of order in one must be made in the other.
  // The values are already in kN and kNm.
  const double values[6] = {w->N, w->M_y, w->V_z, w->M_z, w->V_y, w->M_x};
  const char *formats[6] = {"N╬\\Ed╬r = %.2lf kN",   "M╬\\y,Ed╬r = %.2lf kNm",
                            "V╬\\z,Ed╬r = %.2lf kN", "M╬\\z,Ed╬r = %.2lf kNm",
                            "V╬\\y,Ed╬r = %.2lf kN", "M╬\\x,Ed╬r = %.2lf kNm"};
  Print_OLI_Text(document, "%s", Line_Prefix);
  // The separator is empty until something has been printed, so skipping leading zero forces
  // leaves no stray comma at the start of the line.
  const char *separator = "";
  for (int i = 0; i < 6; i++) {
    if (fabs(values[i]) <= 0.001) continue;
    Print_OLI_Text(document, "%s", separator);
    Print_OLI_Text(document, formats[i], values[i]);
    separator = ",  ";
  }
  Print_OLI_Text(document, "\n");
}

// Works in mm inside and prints cm: factor 0.01 for areas, 0.1 for the length, 1e-4 for the second
// moments and 1e-3 for W_w,t. An A_w of 5400 mm² thus appears as 54.00. The indent added at level
// 2 is taken back at the end.
void Print_Weld_Group_Section_Values(const Weld_Group_Work *w, FILE *document, int level) {
  End_OLI_Text(document);
  const int detailed = level >= 2;
  if (detailed) {
    Add_OLI_Space_Before(0.3);
    Indent(document, 0.3);
  }
  Print_OLI_Text(document,
                 "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n",
                 Line_Prefix);
  if (w->A_w > 0.001) {
    Print_OLI_Text(document, "%s▓A╬\\w╬r = %.2lf cm²,  ", Line_Prefix, w->A_w * 0.01);
    if (w->A_w_y > 0.001) Print_OLI_Text(document, "A╬\\w,y╬r = %.2lf cm²,  ", w->A_w_y * 0.01);
    if (w->A_w_z > 0.001) Print_OLI_Text(document, "A╬\\w,z╬r = %.2lf cm²,  ", w->A_w_z * 0.01);
    Print_OLI_Text(document, "▓l╬\\w╬r = %.1lf cm\n", w->l_sum * 0.1);
  }
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (fabs(w->I_w_y) > 0.001)
    Print_OLI_Text(document, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", w->I_w_y * 1e-4);
  if (fabs(w->I_w_z) > 0.001)
    Print_OLI_Text(document, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", w->I_w_z * 1e-4);
  if (fabs(w->I_w_yz) > 0.001)
    Print_OLI_Text(document, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", w->I_w_yz * 1e-4);
  if (fabs(w->W_w_t) > 0.001) Print_OLI_Text(document, "W╬\\w,t╬r = %.2lf cm·,  ", w->W_w_t * 1e-3);
  // Offsets up to 0.01 mm are rounding remains of the centroid. Setting them to zero avoids an
  // output such as -0.0 mm.
  const double y_w = fabs(w->y_w) <= 0.01 ? 0.0 : w->y_w, z_w = fabs(w->z_w) <= 0.01 ? 0.0 : w->z_w;
  if (!w->symmetric) Print_OLI_Text(document, "úy╬\\w╬r = %.1lf mm,  ", y_w);
  Print_OLI_Text(document, "úz╬\\w╬r = %.1lf mm\n", z_w);
  End_OLI_Text(document);
  if (detailed) Indent(document, -0.3);
}

// Checks each stressed end point as a welded connection of its own and keeps the worst one in the
// record. The stresses must have been calculated before. The checks and the stored results do not
// depend on the document, which may be null. The return value is 1 as soon as one connection check
// reports a failure, but the loop still goes through the remaining points.
int Check_Weld_Group_Resistance(Weld_Group_Record *g, Weld_Group_Work *w, FILE *document,
                                int level) {
  const int printed = document && level >= 1;
  const int detailed = document && level >= 2;
  if (printed) {
    End_OLI_Text(document);
    if (detailed) Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document,
                   w->round ? "%s╬HNachweis des Linienquerschnitts:\n"
                            : "%s╬HNachweise in den Endpunkten der Nähte:\n",
                   Line_Prefix);
    if (g->weld_type == WELD_BUTT && !g->full_penetration)
      Print_OLI_Text(document,
                     "%s╬SEine nicht durchgeschweißte Stumpfnaht wird wie eine Kehlnaht "
                     "nachgewiesen.\n",
                     Line_Prefix);
    if (g->contact_share > 0.001)
      Print_OLI_Text(document, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", Line_Prefix,
                     g->contact_share * 100.0);
    if (level == 1 && fabs(w->tau_T) > 0.001)
      Print_OLI_Text(document, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", Line_Prefix, w->tau_T);
    Point_Tabs(w->round);
  }
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  // Apart from γ_M2, which comes from the group, the factors are cleared here.
  // Check_Weld_Group_Line_Weld differs in this: it keeps what the initialisation put into the
  // record.
  safety.Standardised = 0;
  safety.gamma_M0 = safety.gamma_M1 = safety.gamma_M3 = safety.gamma_M4 = 0.0;
  safety.gamma_M5 = safety.gamma_M6_ser = safety.gamma_M7 = safety.gamma_M3_ser = 0.0;
  safety.gamma_M_ser = safety.gamma_M_fi = safety.gamma_Mu = 0.0;
  safety.gamma_M2 = g->gamma_M2;
  Welded_Connection_Record c;
  Init_Welded_Connection_Record(&c);
  Copy_Plate_Record(&g->plate, &c.plate_1);
  Copy_Steel_Material_Record(&g->profile.material, &c.plate_2.material);
  c.safety = &safety;
  c.options = g->method ? WELD_OPTION_NO_RECORD_CHECK | WELD_OPTION_DIRECTIONAL
                        : WELD_OPTION_NO_RECORD_CHECK;
  c.load_input = WELD_LOAD_STRESSES;
  c.verify = 1;
  // A symmetric group prints no single points, neither the derivations here nor the brief lines at
  // level 1; its output goes straight to the governing result.
  const int point_document = detailed && !w->symmetric;
  int error = 0;
  for (int number = 1; number <= WELD_GROUP_NUMBERS; number++) {
    const int slot = Weld_Group_Slot_Of(g, w, number);
    if (slot < 0) continue;
    const Weld_Line *line = &w->line[slot];
    int first = 1;
    for (int k = 0; k < WELD_LINE_POINTS; k++) {
      if (line->pt_d[k] < 0.0) continue;
      // A point without stress cannot govern and is skipped before the first flag is cleared, so
      // the weld number still appears at the first point that is printed.
      if (fabs(line->sigma[k]) <= 0.001 && fabs(line->tau_y[k]) <= 0.001 &&
          fabs(line->tau_z[k]) <= 0.001)
        continue;
      const int butt_line = g->butt[slot] != 0;
      // Half the opening angle turns the stresses into the throat plane: 90° gives α = 45°. A butt
      // line is checked as fully penetrated with α = 0, and a full group also uses α = 0. The weld
      // data are set again for each point because lines with and without the butt flag share the
      // record c.
      double alpha_deg = g->opening_angle / 2;
      c.weld.type = g->weld_type;
      c.weld.full_penetration = g->full_penetration;
      c.weld.opening_angle = g->opening_angle;
      if (butt_line) {
        c.weld.type = WELD_BUTT;
        c.weld.full_penetration = 1;
        c.weld.opening_angle = 0.0;
        alpha_deg = 0.0;
      } else if (w->full_group) {
        alpha_deg = 0.0;
      }
      c.weld.full_length = g->end_crater == 0;
      c.weld.a = line->a;
      c.weld.l_w = 0.0;
      c.plate_2.t = line->T;
      const double alpha = alpha_deg * Pi / 180.0;
      Decompose(line, k, alpha, &c.sigma_perp_Ed, &c.tau_perp_Ed, &c.tau_par_Ed);
      // The resultant does not depend on α: 60 in σ and 80 in one shear give 100. It is set next
      // to the components, so c holds the input of both methods whichever option is active.
      c.sigma_w_Ed = sqrt(line->sigma[k] * line->sigma[k] + line->tau_y[k] * line->tau_y[k] +
                          line->tau_z[k] * line->tau_z[k]);
      if (point_document) {
        End_OLI_Text(document);
        Print_Derivation(g, w, document, number, k, line, alpha_deg, &c);
      }
      // The document is passed on just for the detailed output; otherwise the check runs silently
      // and only its numbers are used.
      const int failed = Check_Welded_Connection(&c, point_document ? document : nullptr,
                                                 point_document ? 1 : 0, 0, "");
      double U = c.U;
      if (failed) {
        // A failure that comes without a utilisation is turned into -1, so that it cannot be
        // mistaken for a point with hardly any load. A failure with a real utilisation keeps its
        // number.
        if (U < 0.001) U = -1.0;
        error = 1;
      }
      if (point_document) {
        End_OLI_Text(document);
        // Takes back the indent from Print_Derivation and restores the point tabs, so the next
        // point starts from the same layout.
        Indent(document, -0.3);
        Point_Tabs(w->round);
      }
      // The line's utilisation; a failure stays.
      double &U_line = g->U_line[slot];
      // Starting from 0.4, a point with 0.7 raises the line to 0.7 and a later 0.5 changes
      // nothing. After a -1 the first bracket fails, so a following 0.9 cannot hide the failure.
      if (U < -0.001 || (U_line >= -0.001 && U > U_line)) U_line = U;
      // Once U_w is negative this block is closed, so the record keeps the values of the first
      // point that failed. With equal utilisations the earlier point stays, because the comparison
      // is strict.
      if (g->U_w >= 0.0 && (U > g->U_w || U < -0.001)) {
        g->U_w = U;
        double *v = g->governing;
        v[WELD_GOV_SIGMA_PERP] = c.sigma_perp_Ed;
        v[WELD_GOV_TAU_PERP] = c.tau_perp_Ed;
        v[WELD_GOV_TAU_PAR] = c.tau_par_Ed;
        v[WELD_GOV_SIGMA_1] = c.sigma_1_w_Ed;
        v[WELD_GOV_F_1W_D] = c.f1w_d;
        v[WELD_GOV_SIGMA_2] = c.sigma_2_w_Ed;
        v[WELD_GOV_F_2W_D] = c.f2w_d;
        v[WELD_GOV_SIGMA_X] = line->sigma[k];
        v[WELD_GOV_TAU_Y] = line->tau_y[k];
        v[WELD_GOV_TAU_Z] = line->tau_z[k];
        v[WELD_GOV_F_W_ED] = c.F_w_Ed;
        v[WELD_GOV_F_W_RD] = c.F_w_Rd;
        g->governing_slot = slot;
        g->governing_point = k;
      }
      if (printed && level == 1 && !w->symmetric)
        Print_Point_Result(w, document, number, k, first, line, U);
      first = 0;
    }
  }
  if (printed) {
    End_OLI_Text(document);
    Clear_OLI_Tabs();
  }
  // A group marked with -1, or one without any stressed point, has no governing result to show.
  // The level does not matter here; it changes just the heading and the indent.
  if (document && g->U_w > 0.001) Print_Result(g, w, document, level);
  return error;
}
