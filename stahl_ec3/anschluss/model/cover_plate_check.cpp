// Input checks of the cover plates of a splice: the plate sizes against the
// two beams with the lengths derived from them, and the edge and hole
// distances of the bolts in each beam.
#include "stahl_ec3/anschluss/model/cover_plate_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/bolt_resistance.h"
#include "material/stbmat.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Plate checks: the outer plates in full, the inner plates by size only.
const int OUTER_PLATE_MASK = PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL;
const int INNER_PLATE_MASK = PLATE_THICKNESS | PLATE_WIDTH;

// Dimensions of a beam as the width check sees them.
struct Beam_Sizes {
  double h, t_w, b_fo, t_fo, b_fu, t_fu, z_s;
  double r_o, r_u; // root sizes at the top and bottom flange
};

// A flat bar counts without flanges; the roots stay 0 when with_roots is 0.
Beam_Sizes Get_Beam_Sizes(const Profile_Record *profile, int with_roots) {
  Beam_Sizes s = {profile->h,    profile->t_w,  profile->b_fo,
                  profile->t_fo, profile->b_fu, profile->t_fu,
                  profile->z_s,  0.0,           0.0};
  if (profile->type == PROFILE_TYPE_FLAT) s.t_fo = s.t_fu = 0.0;
  if (with_roots) {
    double top_2 = 0.0, bottom_2 = 0.0;
    Get_Profile_Root_Sizes(profile, &s.r_o, &s.r_u, &top_2, &bottom_2);
  }
  return s;
}

// e11, e22, w1 and w2 are derived only when both groups have bolts.
int Has_Derived_Lengths(const Cover_Plate_Set *set) {
  const Cover_Plate_Bolt_Group *lg = &set->Left_Bolts, *rg = &set->Right_Bolts;
  return lg->n_1 >= 1 && lg->n_2 >= 1 && rg->n_1 >= 1 && rg->n_2 >= 1;
}

// Length from a group's plate end to its last bolt row.
double Row_Reach(const Cover_Plate_Bolt_Group *g) {
  return g->e1 + (g->n_1 - 1) * g->p1;
}

// Width across the force covered by a group's bolt lines.
double Line_Reach(const Cover_Plate_Bolt_Group *g) {
  return g->e2 + (g->n_2 - 1) * g->p2;
}

void Fail_Line(FILE *document, int messages, const char *line, const char *box) {
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, line, Verdict_Red_Mark());
  if (messages) PrintMessage(box);
}

// Web plates (position 1): height against the clear room of both webs and
// the position of the plates within it.
int Check_Web_Plates(Cover_Plate_Set *set, const Profile_Record *left, const Profile_Record *right,
                     double dz_s, double c, FILE *document, int messages, const char *prefix) {
  set->Inner_Plates = 0;
  const char *plate_text = left && left->type == PROFILE_TYPE_FLAT ? "L" : "Stegl";
  int result =
      Check_Plate_Record(&set->Outer_Plate, document, messages, OUTER_PLATE_MASK, prefix) ? 1 : 0;
  if (!left || !right) return result;

  const int with_roots = !set->Chamfered;
  const Beam_Sizes l = Get_Beam_Sizes(left, with_roots);
  const Beam_Sizes r = Get_Beam_Sizes(right, with_roots);
  // Clear room above and below the left beam's axis, in each beam.
  const double a_l = l.z_s - l.r_o - l.t_fo;
  const double u_l = l.h - l.r_u - l.t_fu - l.z_s;
  const double a_r = r.z_s - r.t_fo - (r.r_o + dz_s);
  const double u_r = dz_s - r.r_u + (r.h - r.z_s) - r.t_fu;
  const double b = set->Outer_Plate.b;
  const double b_max = std::min(a_l, a_r) + std::min(u_l, u_r);
  char line[200], box[120];
  if (b > b_max + 0.001) {
    snprintf(line, sizeof line, "Breite der %sasche %.1lf mm > max b = %.1lf mm", plate_text, b,
             b_max);
    snprintf(box, sizeof box, "%sasche zu breit !", plate_text);
    Fail_Line(document, messages, line, box);
    result = 1;
  }
  for (Cover_Plate_Bolt_Group *g : {&set->Left_Bolts, &set->Right_Bolts})
    g->e22 = b - Line_Reach(g);

  // The position findings are reported only.
  const double above = b / 2.0 - c, below = b / 2.0 + c;
  if (above > a_l + 0.001 || above > a_r + 0.001) {
    snprintf(line, sizeof line, "%sasche zu weit oben (úz = %.1lf mm)", plate_text,
             std::min(a_l - above, a_r - above));
    snprintf(box, sizeof box, "%sasche zu weit oben !", plate_text);
    Fail_Line(document, messages, line, box);
  }
  if (below > u_l + 0.001 || below > u_r + 0.001) {
    snprintf(line, sizeof line, "%sasche zu weit unten (úz = %.1lf mm)", plate_text,
             std::min(u_r - below, u_l - below));
    snprintf(box, sizeof box, "%sasche zu weit unten !", plate_text);
    Fail_Line(document, messages, line, box);
  }
  set->Outer_Face_Step = (l.t_w - r.t_w) / 2.0;
  return result;
}

// Flange plates (position 0 top, 2 bottom): outer plate against the flange
// widths, the face steps, and the inner plates beside the web.
int Check_Flange_Plates(Cover_Plate_Set *set, const Profile_Record *left,
                        const Profile_Record *right, double dz_s, int position, FILE *document,
                        int messages, const char *prefix) {
  const int top = position == COVER_PLATE_TOP_FLANGE;
  int result =
      Check_Plate_Record(&set->Outer_Plate, document, messages, OUTER_PLATE_MASK, "Außenlasche: ");
  result = result ? 1 : 0;
  const double b = set->Outer_Plate.b;
  const bool profiles = left && right;
  Beam_Sizes l = {}, r = {};
  char line[200], box[120];
  if (profiles) {
    l = Get_Beam_Sizes(left, 1);
    r = Get_Beam_Sizes(right, 1);
    const double b_max = top ? std::min(l.b_fo, r.b_fo) : std::min(l.b_fu, r.b_fu);
    if (b > b_max + 0.001) {
      snprintf(line, sizeof line, "%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm", prefix, b,
               b_max);
      snprintf(box, sizeof box, "%sAußenlasche zu breit !", prefix);
      Fail_Line(document, messages, line, box);
      result = 1;
    }
  }
  set->w2 = b - Line_Reach(&set->Left_Bolts) - Line_Reach(&set->Right_Bolts);
  if (profiles) {
    if (top) {
      set->Outer_Face_Step = l.z_s - r.z_s + dz_s;
      set->Inner_Face_Step = (l.t_fo - r.t_fo) + r.z_s - dz_s - l.z_s;
    } else {
      set->Outer_Face_Step = (l.h - l.z_s) - (r.h - r.z_s) - dz_s;
      set->Inner_Face_Step = (r.h - r.z_s - r.t_fu) + dz_s - (l.h - l.z_s - l.t_fu);
    }
  }
  if (set->Inner_Plates) {
    Plate_Record *inner = &set->Inner_Plate;
    inner->l = set->Outer_Plate.l;
    if (Check_Plate_Record(inner, document, messages, INNER_PLATE_MASK, "Innenlasche: "))
      result = 1;
    if (profiles) {
      // Beside the web and its roots, from the left beam alone.
      const double b_max = (b - l.t_w) / 2.0 - (top ? l.r_o : l.r_u);
      if (inner->b > b_max + 0.001) {
        snprintf(line, sizeof line, "%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm", prefix,
                 inner->b, b_max);
        snprintf(box, sizeof box, "%sInnenlasche zu breit !", prefix);
        Fail_Line(document, messages, line, box);
        result = 1;
      }
    }
    for (Cover_Plate_Bolt_Group *g : {&set->Left_Bolts, &set->Right_Bolts})
      g->e22 = inner->b - Line_Reach(g);
  }
  return result;
}

} // namespace

int Check_Cover_Plate_Widths(Cover_Plate_Set *set, const Profile_Record *left,
                             const Profile_Record *right, double dz_s, double c, double gap,
                             int position, FILE *document, int messages, int unused,
                             const char *prefix) {
  (void)unused;
  if (!set || !set->Present) return 0;
  if (!prefix) prefix = "";
  Cover_Plate_Bolt_Group *lg = &set->Left_Bolts, *rg = &set->Right_Bolts;
  lg->e11 = lg->e22 = rg->e11 = rg->e22 = 0.0;
  set->Outer_Face_Step = set->Inner_Face_Step = set->w1 = set->w2 = 0.0;
  if (!Has_Derived_Lengths(set)) return 0;

  // The plate is centred on the gap between the beam ends.
  const double l = set->Outer_Plate.l;
  lg->e11 = (l - gap) / 2.0 - Row_Reach(lg);
  rg->e11 = (l - gap) / 2.0 - Row_Reach(rg);
  set->w1 = l - Row_Reach(lg) - Row_Reach(rg);

  if (position == COVER_PLATE_WEB)
    return Check_Web_Plates(set, left, right, dz_s, c, document, messages, prefix);
  return Check_Flange_Plates(set, left, right, dz_s, position, document, messages, prefix);
}

namespace {

// A spacing of zero: red line and box; 1.
int Zero_Spacing(FILE *document, int messages, const char *line, const char *box) {
  Print_Failure_Message(document, line);
  if (messages) PrintMessage(box);
  return 1;
}

// The checks of one bolt group; result is the result so far (it decides the
// space before the heading). Returns the new result.
int Check_Group_Spacing(Cover_Plate_Set *set, Cover_Plate_Bolt_Group *g, const char *beam,
                        const Profile_Record *left, const Profile_Record *right, int position,
                        FILE *document, int messages, int level, int result) {
  if (Calc_Bolt_Record_Values(&g->Bolt, document, messages)) result = 1;

  // The thinner of the outer plate and the connected beam part rules the maxima.
  double t_min = set->Outer_Plate.t;
  if (left && right) {
    double part;
    if (position == COVER_PLATE_TOP_FLANGE)
      part = std::min(left->t_fo, right->t_fo);
    else if (position == COVER_PLATE_WEB)
      part = std::min(left->t_w, right->t_w);
    else
      part = std::min(left->t_fu, right->t_fu);
    t_min = std::min(t_min, part);
  }
  const int weathering = Is_Grade_Weathering_Steel(set->Outer_Plate.material.grade);

  if (document && level > 0) {
    if (result) Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬_", Line_Prefix);
    if (beam) Print_OLI_Text(document, "%s Träger: ", beam);
    Print_OLI_Text(document, "Schraubenabstände");
    if (position == COVER_PLATE_TOP_FLANGE)
      Print_OLI_Text(document, " am Obergurt");
    else if (position == COVER_PLATE_WEB) {
      if (!(left && left->type == PROFILE_TYPE_FLAT)) Print_OLI_Text(document, " am Steg");
    } else
      Print_OLI_Text(document, " am Untergurt");
    Print_OLI_Text(document, "\n");
  }

  if (g->e1 < 0.01)
    result =
        Zero_Spacing(document, messages, "Schraubenabstand e╬\\1╬r = 0", "Schraubenabstand e1 = 0");
  if (g->n_1 > 1 && g->p1 < 0.01)
    result =
        Zero_Spacing(document, messages, "Schraubenabstand p╬\\1╬r = 0", "Schraubenabstand p1 = 0");
  if (g->e2 < 0.01)
    result =
        Zero_Spacing(document, messages, "Schraubenabstand e╬\\2╬r = 0", "Schraubenabstand e2 = 0");
  if (g->n_2 > 1 && g->p2 < 0.01)
    result =
        Zero_Spacing(document, messages, "Schraubenabstand p╬\\2╬r = 0", "Schraubenabstand p2 = 0");
  // The distance check passes edge distances of about 0 as not given: a
  // derived e11 or e22 of 0 puts the bolts on the beam end or the plate edge.
  if (Has_Derived_Lengths(set)) {
    if (std::fabs(g->e11) <= 0.01)
      result = Zero_Spacing(document, messages, "Schraubenabstand e╬\\1╬r = 0",
                            "Schraubenabstand e1 = 0");
    const int e22_derived = position == COVER_PLATE_WEB ? left && right : set->Inner_Plates;
    if (e22_derived && std::fabs(g->e22) <= 0.01)
      result = Zero_Spacing(document, messages, "Schraubenabstand e╬\\2╬r = 0",
                            "Schraubenabstand e2 = 0");
  }

  // Across the force (direction 0) and along it (direction 1).
  const char *across = "vertikal:  ", *along = "horizontal:";
  const int all = level > 0;
  const Bolt_Record *bolt = &g->Bolt;
  int found = 0;
  found |= Check_Bolt_Distance(bolt, t_min, g->e2, g->n_2 > 1 ? g->p2 : 0.0, 0, weathering, across,
                               document, 0, all, 1);
  found |= Check_Bolt_Distance(bolt, t_min, g->e22, position == COVER_PLATE_WEB ? 0.0 : set->w2, 0,
                               weathering, across, document, 0, all, 1);
  found |= Check_Bolt_Distance(bolt, t_min, g->e1, g->n_1 > 1 ? g->p1 : 0.0, 1, weathering, along,
                               document, 0, all, 1);
  found |=
      Check_Bolt_Distance(bolt, t_min, 0.0, set->w1, 1, weathering, along, document, 0, all, 1);
  found |= Check_Bolt_Distance(bolt, t_min, g->e11, 0.0, 1, weathering, along, document, 0, all, 1);

  if (document && (found & BOLT_DISTANCE_ABOVE_MAX))
    Print_OLI_Text(document,
                   "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                   "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                   Line_Prefix);
  if (found & BOLT_DISTANCE_BELOW_MIN) {
    if (document) {
      Print_OLI_Text(document,
                     "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                     Line_Prefix, Verdict_Red_Mark());
      Print_OLI_Text(document, "%sSchraubenabstände überprüfen %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    }
    if (messages) PrintMessage("Schraubenabstände überprüfen !");
    result = 1;
  }
  return result;
}

} // namespace

int Check_Cover_Plate_Bolt_Spacing(Cover_Plate_Set *set, const Profile_Record *left,
                                   const Profile_Record *right, int position, FILE *document,
                                   int messages, int level) {
  if (!set || !set->Present) return 0;
  // Equal groups are checked once, and the heading names no beam.
  const int differ = !Compare_Cover_Plate_Bolt_Group(&set->Left_Bolts, &set->Right_Bolts);
  int result = Check_Group_Spacing(set, &set->Left_Bolts, differ ? "linker" : nullptr, left, right,
                                   position, document, messages, level, 0);
  if (differ)
    result = Check_Group_Spacing(set, &set->Right_Bolts, "rechter", left, right, position, document,
                                 messages, level, result);
  return result;
}
