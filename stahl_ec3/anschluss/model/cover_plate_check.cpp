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

namespace {

// The spacing check lets a distance pass down to 0.001 mm below its minimum.
const double DISTANCE_TOLERANCE = 0.001;

// The most bolts in a line of the given length whose outer bolts keep e_min
// from its ends and which keep p_min apart; at least 1, at most the fixed
// bound (also for minima of 0, a bolt without size).
int Rows_In_Length(double length, double e_min, double p_min) {
  const double room = length - 2.0 * (e_min - DISTANCE_TOLERANCE);
  const double pitch = p_min - DISTANCE_TOLERANCE;
  if (!(room >= 0.0)) return 1;
  if (!(pitch > 0.0)) return COVER_PLATE_MAX_BOLT_ROWS;
  const double rows = 1.0 + std::floor(room / pitch);
  return rows < COVER_PLATE_MAX_BOLT_ROWS ? static_cast<int>(rows) : COVER_PLATE_MAX_BOLT_ROWS;
}

} // namespace

Cover_Plate_Row_Limits Get_Cover_Plate_Row_Limits(const Cover_Plate_Set *set,
                                                  const Cover_Plate_Bolt_Group *group, int position,
                                                  double gap, int spacing_checked) {
  Cover_Plate_Row_Limits limits = {COVER_PLATE_MAX_BOLT_ROWS, COVER_PLATE_MAX_BOLT_ROWS};
  if (!set || !group || !spacing_checked) return limits;
  // The minima of the group's bolt with its table values.
  Bolt_Record bolt;
  Copy_Bolt_Record(&group->Bolt, &bolt);
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  const double e_min = Calc_Min_Edge_Distance_e1(&bolt);
  const double p1_min = Calc_Min_Pitch_p1(&bolt), p2_min = Calc_Min_Pitch_p2(&bolt);

  // Along the force: e1, the rows and e11 on the half plate.
  limits.n_1 = Rows_In_Length((set->Outer_Plate.l - gap) / 2.0, e_min, p1_min);
  // Across it: e2, the lines and e22 on the web plate's height; at a flange
  // e2 and the lines of one group, the middle w2 and at least e2 of the
  // other group on the outer plate, and e2 to e22 on an inner plate.
  const double b = set->Outer_Plate.b;
  if (position == COVER_PLATE_WEB) {
    limits.n_2 = Rows_In_Length(b, e_min, p2_min);
  } else {
    limits.n_2 = Rows_In_Length(b - (p2_min - DISTANCE_TOLERANCE), e_min, p2_min);
    if (set->Inner_Plates)
      limits.n_2 = std::min(limits.n_2, Rows_In_Length(set->Inner_Plate.b, e_min, p2_min));
  }
  return limits;
}

int Cover_Plate_Pattern_Fits(const Cover_Plate_Set *set, const Cover_Plate_Bolt_Group *group,
                             int position, double gap, int spacing_checked) {
  if (!set || !group || !Cover_Plate_Pattern_Taken(group, position)) return 0;
  const Cover_Plate_Row_Limits limits =
      Get_Cover_Plate_Row_Limits(set, group, position, gap, spacing_checked);
  return group->n_1 <= limits.n_1 && group->n_2 <= limits.n_2;
}

namespace {

// The counts of one group; beam names it when the groups differ.
int Check_Group_Counts(const Cover_Plate_Set *set, const Cover_Plate_Bolt_Group *g,
                       const char *beam, int position, double gap, int spacing_checked,
                       FILE *document, int messages, const char *prefix) {
  const Cover_Plate_Row_Limits limits =
      Get_Cover_Plate_Row_Limits(set, g, position, gap, spacing_checked);
  char head[120];
  snprintf(head, sizeof head, "%s%s%s", prefix, beam ? beam : "", beam ? " Träger: " : "");
  int result = 0;
  const int counts[2] = {g->n_1, g->n_2}, most[2] = {limits.n_1, limits.n_2};
  for (int k = 0; k < 2; k++) {
    if (counts[k] >= 0 && counts[k] <= most[k]) continue;
    // A count below 0 comes only from a data file.
    char limit[40];
    if (counts[k] < 0)
      snprintf(limit, sizeof limit, "< 0");
    else
      snprintf(limit, sizeof limit, "> max n╬\\r%d╬r = %d", k + 1, most[k]);
    if (document)
      Print_OLI_Text(document, "%s%sAnzahl der Schraubenreihen n╬\\r%d╬r = %d %s %s\n", Line_Prefix,
                     head, k + 1, counts[k], limit, Verdict_Red_Mark());
    if (messages) {
      char box[200];
      if (counts[k] < 0)
        snprintf(box, sizeof box, "%sAnzahl der Schraubenreihen nr%d = %d < 0 !", head, k + 1,
                 counts[k]);
      else
        snprintf(box, sizeof box, "%sAnzahl der Schraubenreihen nr%d = %d > max nr%d = %d !", head,
                 k + 1, counts[k], k + 1, most[k]);
      PrintMessage(box);
    }
    result = 1;
  }
  // Within those limits only a fixed bound of 50 can still hold more bolts
  // than the splice check takes.
  if (!result && !Cover_Plate_Pattern_Taken(g, position)) {
    const long long bolts = (long long)g->n_1 * g->n_2;
    const int most_bolts =
        position == COVER_PLATE_WEB ? COVER_PLATE_MAX_GROUP_BOLTS : COVER_PLATE_MAX_HALF_BOLTS - 1;
    if (document)
      Print_OLI_Text(document,
                     "%s%sMax. Anzahl Schrauben überschritten: n╬\\r1╬r%sn╬\\r2╬r = %lld > %d %s\n",
                     Line_Prefix, head, Mult_Dot, bolts, most_bolts, Verdict_Red_Mark());
    if (messages) {
      char box[200];
      snprintf(box, sizeof box, "%sMax. Anzahl Schrauben überschritten !", head);
      PrintMessage(box);
    }
    result = 1;
  }
  return result;
}

} // namespace

int Check_Cover_Plate_Bolt_Counts(const Cover_Plate_Set *set, int position, double gap,
                                  int spacing_checked, FILE *document, int messages,
                                  const char *prefix) {
  if (!set || !set->Present) return 0;
  if (!prefix) prefix = "";
  // Equal groups are checked once and named by no beam, as in the spacing check.
  const int differ = !Compare_Cover_Plate_Bolt_Group(&set->Left_Bolts, &set->Right_Bolts);
  int result = Check_Group_Counts(set, &set->Left_Bolts, differ ? "linker" : nullptr, position, gap,
                                  spacing_checked, document, messages, prefix);
  if (differ && Check_Group_Counts(set, &set->Right_Bolts, "rechter", position, gap,
                                   spacing_checked, document, messages, prefix))
    result = 1;
  return result;
}
