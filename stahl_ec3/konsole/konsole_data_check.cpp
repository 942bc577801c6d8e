// The data check of a whole bracket ("Datencheck"): clamps and completes
// the geometry, checks the column and each present side with its
// connection, load beam and load position, places the column stiffeners,
// checks the bolt distances of end plates and sets γ_Mf; and the defaults
// of a new bracket, which end with the checks.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "material/bolt_resistance.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/konsole_null.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

const double DEG = M_PI / 180.0;
const char *const VALIDITY_NOTE = "Die Gültigkeit des Verfahrens ist nicht gewährleistet";

// A Sides_Mode other than both or left counts as right, so a one-sided bracket has exactly one
// present side, even when the stored mode is outside the three values.
bool Side_Present(const Bracket_Geometry &g, int k) {
  if (g.Sides_Mode == BRACKET_SIDES_BOTH) return true;
  return k == (g.Sides_Mode == BRACKET_SIDES_LEFT ? BRACKET_LEFT : BRACKET_RIGHT);
}

// The box and the document line are independent of each other: with neither switch nor document
// the message is dropped, and the caller still has to set its own error flag.
void Red_Line(FILE *document, int messages, const char *line, const char *box) {
  if (messages) PrintMessage(box);
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, line, Verdict_Red_Mark());
}

// Row positions below the end plate's top edge: e_o and the row distances.
int Row_Positions(const Bracket_Side &s, double *rows) {
  // The count is cut to 21 because the callers pass arrays of BRACKET_MAX_ROWS. A result of 0
  // leaves the array unset, so callers return before reading it.
  const int n = std::min<int>(s.Row_Count, BRACKET_MAX_ROWS);
  if (n <= 0) return 0;
  Calc_Cumulative_Positions(n, rows, s.e_o, s.p);
  return n;
}

// n rows have n - 1 distances: three rows with 85 and 85 give 170. The second loop limit keeps a
// larger row count inside the array.
double Sum_Distances(const Bracket_Side &s) {
  double sum = 0.0;
  for (int i = 0; i < s.Row_Count - 1 && i < BRACKET_ROW_DISTANCES; i++) sum += s.p[i];
  return sum;
}

// The end plate's rules: row distances, overhangs, length and e_u.
int End_Plate_Geometry(Bracket_Side *s, FILE *document, int messages) {
  // Needs Cut_Section of the side, so Check_Side runs Check_Bracket_Side_Profile first. The plate
  // length and e_u set here are read later by the overhang and bolt distance checks.
  const Profile_Record &p = s->Profile;
  const int n = s->Row_Count;
  // Distances behind the last row are cleared, so three rows keep p[0] and p[1]. A count of 0 or 1
  // clears the whole array.
  for (int i = std::max(n - 1, 0); i < BRACKET_ROW_DISTANCES; i++) s->p[i] = 0.0;
  // An overhang may be negative, which ends the plate within the flange, but by no more than 0.8
  // of the flange thickness.
  s->h_p_o = std::max(s->h_p_o, -0.8 * p.t_fo);
  s->h_p_u = std::max(s->h_p_u, -0.8 * p.t_fu);
  // The length is derived and replaces a stored one: overhangs of 20 and 20 with a cut section 270
  // deep give 310.
  s->End_Plate.l = s->h_p_o + s->Cut_Section.h + s->h_p_u;
  // An empty distance takes over the one before it, so 80, 0, 0 for four rows becomes 80, 80, 80.
  // The first distance has no predecessor and stays as entered. This must precede the sum for e_u.
  for (int i = 1; i < n - 1 && i < BRACKET_ROW_DISTANCES; i++)
    if (s->p[i] < 0.1) s->p[i] = s->p[i - 1];
  // What remains below the last row: with l = 310, e_o = 70 and distances of 85 and 85, e_u is 70.
  // A remainder under 0.001 means that the last row lies on or beyond the plate's bottom edge.
  s->e_u = s->End_Plate.l - s->e_o - Sum_Distances(*s);
  if (s->e_u >= 0.001) return 0;
  if (document)
    Print_OLI_Text(document,
                   "%sMindestens eine Schraubenreihe befindet sich außerhalb des "
                   "Stirnblechs!\n",
                   Line_Prefix);
  if (messages) PrintMessage("Schraubenreihe außerhalb des Stirnblechs!");
  return 1;
}

int Triangular_Rib(Bracket_Side *s, FILE *document, int messages) {
  int error = 0;
  // The rib's length is compared with the lower overhang for an end plate that has such an
  // overhang; a welded bracket skips the test.
  if (s->Connection_Kind == BRACKET_END_PLATE && s->h_p_u > 0.001 && s->h_p_u < s->Rib_Plate.l) {
    if (document)
      Print_OLI_Text(document, "%sDreieckrippe unten: Blechlänge > Stirnblechüberstand.\n",
                     Line_Prefix);
    if (messages) PrintMessage("Dreieckrippe unten: Blechlänge > Stirnblechüberstand!");
    error = 1;
  }
  // A thin weld is raised to 3 mm with a line in the document but is no error. Values up to 0.01
  // count as no weld and are left alone.
  if (s->a_R > 0.01 && s->a_R < 3.0) {
    s->a_R = 3.0;
    if (document)
      Print_OLI_Text(document,
                     "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf a╬\\R╬r = "
                     "%.1lf mm gesetzt.\n",
                     Line_Prefix, 3.0, 3.0);
  }
  // The plate check works on a copy in which a missing width is replaced by the length. Only the
  // material goes back to the side, so the stored width stays empty and other changes to the copy
  // are lost.
  Plate_Record copy;
  Copy_Plate_Record(&s->Rib_Plate, &copy);
  if (copy.b < 0.1) copy.b = copy.l;
  if (Check_Plate_Record(&copy, document, messages, 0x71, "Dreieckrippen: ")) error = 1;
  Copy_Steel_Material_Record(&copy.material, &s->Rib_Plate.material);
  return error;
}

// Gives the three welds their type and opening angle from the inclinations. It reads the derived
// flags Inclined and Haunched, so it has to follow Check_Bracket_Side_Profile.
void Set_Welds(Bracket_Side *s) {
  for (Weld_Record &weld : s->Welds) {
    weld.type = WELD_FILLET;
    weld.opening_angle = 90.0;
  }
  Weld_Record &top = s->Welds[BRACKET_WELD_TOP];
  Weld_Record &bottom = s->Welds[BRACKET_WELD_BOTTOM];
  // The angle between flange and end face follows the slope. With alpha_b = 10 and alpha_v = 25
  // the top weld gets 80 degrees; the bottom weld gets 100, and the haunch adds 15, which makes
  // 115.
  if (top.a > 0.1 && s->Inclined) top.opening_angle = 90.0 - s->alpha_b;
  if (bottom.a > 0.1) {
    if (s->Inclined) bottom.opening_angle = 90.0 + s->alpha_b;
    if (s->Haunched) bottom.opening_angle += s->alpha_v - s->alpha_b;
  }
  for (Weld_Record &weld : s->Welds) Check_Weld_Record(&weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// An empty size becomes four bolt diameters, 80 mm for d = 20, and a size below d_p is raised to
// d_p. Check_Side calls this for width and length whatever the connection kind or the Filler
// switch.
void Filler_Size(double *size, const Bolt_Record &bolt) {
  if (*size < 0.1)
    *size = 4.0 * bolt.d;
  else if (*size < bolt.d_p)
    *size = bolt.d_p;
}

// The parts are checked one after the other without an early return, so a single run reports the
// faults of plate, bolts and filler together. The filler plate is checked only when it is switched
// on.
int End_Plate_Parts(Bracket_Side *s, FILE *document, int messages) {
  int error = 0;
  if (Check_Plate_Record(&s->End_Plate, document, messages, 0x71, "Stirnblech: ")) error = 1;
  if (Calc_Bolt_Record_Values(&s->Bolts, document, messages)) error = 1;
  if (s->Filler &&
      Check_Plate_Record(&s->Filler_Plate, document, messages, 0x51, "Flanschverstärkung: "))
    error = 1;
  if (s->Bolts.Fitted && s->Shear_Plane) {
    Red_Line(document, messages, "Bei Passschrauben liegt der Schaft in der Scherfuge",
             "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    error = 1;
  }
  return error;
}

// At most one row may lie in each overhang.
int Overhang_Rows(const Bracket_Side &s, FILE *document, int messages) {
  const int n = s.Row_Count;
  // A single row cannot break the rule, and the tests below need at least one distance.
  if (n <= 1) return 0;
  int error = 0;
  // The second row decides: with h_p_o = 100, e_o = 30 and p[0] = 60 it lies at 90, still in the
  // overhang, and is refused. At p[0] = 80 it lies at 110 and passes.
  if (s.e_o < s.h_p_o && s.e_o + s.p[0] <= s.h_p_o) {
    Red_Line(document, messages,
             "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden",
             "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !");
    error = 1;
  }
  // Distance between the last two rows. The bottom test mirrors the top one, measured upwards from
  // the lower plate edge with the e_u that End_Plate_Geometry has set.
  const double last = s.p[std::min(n - 2, BRACKET_ROW_DISTANCES - 1)];
  if (s.e_u < s.h_p_u && s.e_u + last <= s.h_p_u) {
    Red_Line(document, messages,
             "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden",
             "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !");
    error = 1;
  }
  return error;
}

// Three cases: bolts without preload get 0, preloaded bolts without friction grip keep the entered
// force if it is not negative, and friction-grip bolts get the force calculated from f_ub and A_s,
// which replaces any entry.
void Set_Preload(Bracket_Side *s) {
  const Bolt_Record &bolt = s->Bolts;
  if (!bolt.Preloaded)
    s->Preload = 0.0;
  else if (!bolt.Friction_Grip)
    s->Preload = std::max(s->Preload, 0.0);
  else
    s->Preload = Calc_Bolt_Preload_Force(bolt.f_ub, bolt.A_s, 0.0, nullptr, 0);
}

// Settles the load-introduction length s_s, which Load_Position needs afterwards. A faulty beam
// profile returns before s_s is touched.
int Load_Beam(Bracket_Side *s, FILE *document, int messages) {
  if (!s->Load_Beam) return 0;
  Profile_Record &beam = s->Load_Beam_Profile;
  if (Check_Profile_Record(&beam, document, messages, "Lastträger: ")) return 1;
  // Without ribs the length follows from the beam profile and replaces the entry. With ribs the
  // entered length stays, limited to the narrower beam flange.
  if (!s->Load_Ribs)
    s->s_s = Calc_Load_Introduction_Length(&beam, 0, 0, 0);
  else
    s->s_s = std::min(s->s_s, std::min(beam.b_fo, beam.b_fu));
  return 0;
}

// The load introduction on the bracket's top edge.
int Load_Position(Bracket_Side *s, FILE *document, int messages) {
  // The cosine cannot reach zero here, because Check_Bracket_Data has limited alpha_b to 70
  // degrees either way before the sides are checked.
  const double c = cos(s->alpha_b * DEG);
  const double top_edge = s->L_v / c - s->Profile.h * tan(s->alpha_b * DEG);
  // Moves the load back until its length ends at the tip. For a level bracket with L_v = 300 and
  // s_s = 60, Delta_a = 290 would reach 320 and is set to 270; 245 reaches 275 and stays.
  if (s->Delta_a / c + s->s_s / 2.0 > top_edge) s->Delta_a = (top_edge - s->s_s / 2.0) * c;
  // After the shift a negative distance means that half the load length is longer than the top
  // edge, so no position fits. An entered negative distance ends here as well.
  if (s->Delta_a < -0.001) {
    Red_Line(document, messages, "Lasteinleitungsbreite zu groß", "Lasteinleitungsbreite zu groß");
    return 1;
  }
  if (s->Delta_a < 0.01) s->Delta_a = 0.0;
  return 0;
}

// Runs the checks of one present side in a fixed order: the profile part first, since it supplies
// the cut section and the flags, then plate geometry, welds, bolts, load beam and finally the load
// position. Faults are collected in error and the run goes on, so the document shows them
// together.
int Check_Side(Bracket_Geometry *g, int k, FILE *document, int detail, int messages) {
  Bracket_Side *s = &g->Side[k];
  const bool both = document && detail > 0;
  const bool heading = both && g->Sides_Mode == BRACKET_SIDES_BOTH;
  if (heading) {
    Print_OLI_Text(document, "%sAnschluss %s:\n", Line_Prefix,
                   k == BRACKET_RIGHT ? "rechts" : "links");
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
  }
  int error = Check_Profile_Record(&s->Profile, document, messages, "Konsolprofil: ") ? 1 : 0;
  error |= Check_Bracket_Side_Profile(s, document, messages);
  const Profile_Record &p = s->Profile;
  const Bracket_Column_Part &column = g->Column;
  // A column stiffener thinner than the flange of a welded bracket is noted as a condition and
  // marked pending. It does not count as an error, and without a document nothing happens at all.
  if (s->Connection_Kind == BRACKET_WELDED && column.Stiffeners &&
      (column.Stiffener.t < p.t_fo - 0.001 || column.Stiffener.t < p.t_fu) && document) {
    Print_OLI_Text(document,
                   "%sDicke der Stützensteifen t╬\\st╬r = %.1lf mm < Konsolflanschdicke t╬\\f,b╬r "
                   "= %.1lf mm",
                   Line_Prefix, column.Stiffener.t, std::max(p.t_fo, p.t_fu));
    Print_OLI_Text(document, "  %s\n", Verdict_EC3_Condition());
    EC3_Condition_Pending = 1;
  }
  if (s->Connection_Kind == BRACKET_END_PLATE) error |= End_Plate_Geometry(s, document, messages);
  if (!s->Haunched && s->Rib) error |= Triangular_Rib(s, document, messages);
  // Limits the edge distance so that the d_p circle stays clear of the bracket web. For a plate
  // 280 wide, a web of 8 and d_p = 30 the limit is 121.
  s->e_2 = std::min(s->e_2, (s->End_Plate.b - p.t_w - s->Bolts.d_p) / 2.0);
  Set_Welds(s);
  Filler_Size(&s->Filler_Plate.b, s->Bolts);
  Filler_Size(&s->Filler_Plate.l, s->Bolts);
  if (s->Connection_Kind == BRACKET_END_PLATE) {
    error |= End_Plate_Parts(s, document, messages);
    error |= Overhang_Rows(*s, document, messages);
  }
  Set_Preload(s);
  error |= Load_Beam(s, document, messages);
  // The load position is tested on a side without faults so far, because it relies on a valid
  // profile and on the s_s that Load_Beam has settled.
  if (!error) error = Load_Position(s, document, messages);
  if (!error && heading) Print_OLI_Text(document, "%s%s\n", Line_Prefix, Verdict_Ok_Violet());
  // The indent is taken back on every path, faulty or not; an early return added above would leave
  // the following text shifted.
  if (heading) Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  return error;
}

// ---- Column stiffeners -------------------------------------------------

void Flange_Levels(const Bracket_Side &s, double offset, double *upper, double *lower) {
  // Levels count downwards from the top edge of the right bracket's cut section, and the offset
  // shifts the left side into the same system. The overhang is passed on for end plates only; a
  // welded side passes 0.
  const bool plate = s.Connection_Kind == BRACKET_END_PLATE;
  const Profile_Record &cut = s.Cut_Section;
  *upper = Calc_Half_Flange_Thickness(cut.t_fo, plate ? s.h_p_o : 0.0) + offset;
  *lower = cut.h - Calc_Half_Flange_Thickness(cut.t_fu, plate ? s.h_p_u : 0.0) + offset;
}

// Places the transverse stiffeners of the column web at the bracket flanges. It reads the cut
// sections and overhangs, so the checks of the sides have to come first.
void Column_Stiffener_Positions(Bracket_Geometry *g) {
  Bracket_Column_Part &c = g->Column;
  if (c.Stiffeners > 1) c.Stiffeners = 1;
  // Results of an earlier call are cleared first, since the early return below would otherwise
  // leave old additional stiffeners standing.
  c.d_st = c.Stiffener_Level = c.d_sto = c.d_stu = 0.0;
  double upper[BRACKET_SIDE_COUNT], lower[BRACKET_SIDE_COUNT];
  Flange_Levels(g->Side[BRACKET_RIGHT], 0.0, &upper[0], &lower[0]);
  Flange_Levels(g->Side[BRACKET_LEFT], g->System_Offset, &upper[1], &lower[1]);
  // On a two-sided bracket the left side sets the main stiffeners, and the right side can only
  // lead to additional ones. The levels of an absent side are calculated above but not used.
  const int k = g->Sides_Mode == BRACKET_SIDES_RIGHT ? 0 : 1;
  c.d_st = lower[k] - upper[k];
  c.Stiffener_Level = upper[k];
  if (g->Sides_Mode != BRACKET_SIDES_BOTH || c.d_st <= 0.1 || !c.Additional_Stiffeners ||
      !c.Stiffener_Full_Height)
    return;
  // The right side's flanges relative to the left side's upper stiffener;
  // one that lies within 3·t of a stiffener is not needed.
  double t = c.Stiffener.t > 0.1 ? c.Stiffener.t : (c.a_st_f + c.a_st_w) / 2.0;
  // Example with t = 13, so a limit of 39, and two equal brackets whose flanges are 257 apart: an
  // offset of 20 gives -20 and 237, both near a main stiffener and set to 0. An offset of 100
  // gives -100 and 157, and both are kept.
  const double limit = 3.0 * t;
  double a = upper[0] - upper[1], b = lower[0] - upper[1];
  if (a > b) std::swap(a, b);
  auto kept = [&](double z) { return fabs(z) < limit || fabs(z - c.d_st) < limit ? 0.0 : z; };
  c.d_sto = kept(a);
  c.d_stu = kept(b);
}

// ---- Bolt distances ----------------------------------------------------

struct Distance_Run {
  FILE *document;
  int messages;
  // Check_Bolt_Spacing, here 1 or 2. Mode 1 turns distances below the minimum into errors and
  // lists the single distances; mode 2 writes lines for them without setting result.
  // Flanges_At_Rows sets result in both modes.
  int mode;
  int result;
  // Set by any finding, including mere notes, and suppresses the closing "ok" line. It is wider
  // than result, which holds errors.
  bool reported;
  // Tells Edge_And_Spacing to leave a gap before its heading when a validity note stands above it.
  bool note_written;
};

void Lateral_Flange_Distance(const Bracket_Side &s, Distance_Run *run) {
  // The bolt axis lies b_p / 2 - e_2 from the centre line, the flange edge b_f / 2. With b_p = 280
  // and e_2 = 50 a flange of 200 leaves 10, while one of 150 gives -15 and leads to the note. The
  // smallest value of the flanges decides.
  const double b_p = s.End_Plate.b;
  double widths[3] = {s.Profile.b_fo, s.Profile.b_fu, s.Haunched ? s.b_f_v : 0.0};
  bool found = false;
  double decisive = 0.0;
  for (double b_f : widths) {
    if (b_f <= 0.01) continue;
    const double e = (b_f + 2.0 * s.e_2 - b_p) / 2.0;
    if (fabs(e) < 1e-12) continue;
    if (!found || e < decisive) decisive = e;
    found = true;
  }
  if (!found || decisive >= -0.001) return;
  if (run->document) {
    Print_OLI_Text(run->document,
                   "%sDer seitliche Abstand der Schraubenachse zum Rand des Konsolflanschs "
                   "beträgt úe╬\\2╬r = %.1lf mm < 0.\n",
                   Line_Prefix, decisive);
    Print_Note_Message(run->document, VALIDITY_NOTE);
    run->note_written = true;
  }
  run->reported = true;
  // Set without a document too. The finding limits the validity of the method and leaves result
  // unchanged.
  T_Stub_Validity_Note = 1;
}

// Distance from the bolt axis to the edge of the column flange. The value is returned even when it
// is not positive; Edge_And_Spacing then leaves out its check, as the finding has been reported
// here.
double Column_Edge_Distance(const Bracket_Geometry &g, const Bracket_Side &s, Distance_Run *run) {
  const double e = (g.Column.Profile.b_fo + 2.0 * s.e_2 - s.End_Plate.b) / 2.0;
  if (e >= 0.001) return e;
  run->reported = true;
  if (run->mode == 2) {
    if (run->document)
      Print_OLI_Text(run->document,
                     "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = "
                     "%.1lf mm ¾ 0) %s\n",
                     Line_Prefix, e, Verdict_Red_Mark());
  } else {
    if (run->document)
      Print_OLI_Text(run->document,
                     "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf "
                     "mm ¾ 0) %s\n",
                     Line_Prefix, e, Verdict_Red_Mark());
    if (run->messages) {
      char text[160];
      snprintf(text, sizeof text,
               "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm ¾ 0) !", e);
      PrintMessage(text);
    }
    run->result = 1;
  }
  return e;
}

void Column_Web_Distance(const Bracket_Geometry &g, const Bracket_Side &s, Distance_Run *run) {
  const Bracket_Column_Part &c = g.Column;
  double top = 0, bottom = 0, top_2 = 0, bottom_2 = 0;
  Get_Profile_Root_Sizes(&c.Profile, &top, &bottom, &top_2, &bottom_2);
  // The clearance starts behind the root of the column web, or at the surface of a web plate that
  // is thicker than the root size.
  double r = std::max(top, bottom);
  if (c.Web_Plate_Count > 0) r = std::max(r, c.Web_Plate.t);
  // With a plate 280 wide, a web of 8, e_2 = 50, d_p = 30 and r = 24 the clearance is (272 - 130)
  // / 2 - 24 = 47. A negative value is written to the document but sets no error and shows no box.
  const double e = ((s.End_Plate.b - c.Profile.t_w) - (2.0 * s.e_2 + s.Bolts.d_p)) / 2.0 - r;
  if (e >= -0.001) return;
  run->reported = true;
  if (run->document)
    Print_OLI_Text(run->document,
                   "%sSchraubenabstände zum Stützensteg überprüfen (%s%.1lf mm ¾ 0) %s\n",
                   Line_Prefix, "úe╬\\wc╬r = ", e, Verdict_Red_Mark());
}

// The format must take the prefix, b, the relation sign and a in this order, as both callers
// supply it. Outside EC3_NAD_Version 0 the validity flag is set even without a document.
void T_Stub_Line(Distance_Run *run, const char *format, double b, double a) {
  if (run->document) {
    Print_OLI_Text(run->document, format, Line_Prefix, b, b > a ? ">>" : "<<", a);
    if (EC3_NAD_Version == 0)
      Print_OLI_Text(run->document, "%s ê  Berechnung als L-Stummel %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    else {
      Print_Note_Message(run->document, VALIDITY_NOTE);
      run->note_written = true;
    }
  }
  if (EC3_NAD_Version != 0) T_Stub_Validity_Note = 1;
  run->reported = true;
}

void T_Stub_Model(const Bracket_Side &s, Distance_Run *run) {
  const int n = s.Row_Count;
  const double l_p = s.End_Plate.l;
  if (s.h_p_o > s.e_o + 0.01) {
    const double a = s.h_p_o - s.e_o;
    const double b = n > 1 ? s.e_o + s.p[0] - s.Profile.t_fo - s.h_p_o : l_p;
    // The term equals b - a, so the line appears when the inner row is more than twice as far from
    // the flange as the outer one. With a = 40, b = 70 passes and b = 90 is reported. A single row
    // uses the plate length as b.
    if (fabs(s.e_o - s.h_p_o + b) > a)
      T_Stub_Line(run,
                  "%sT-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch %.1lf mm %s "
                  "%.1lf mm.\n",
                  b, a);
  }
  if (s.h_p_u > s.e_u + 0.01) {
    const double a = s.h_p_u - s.e_u;
    // At the bottom the flange next to the overhang is that of the haunch if there is one,
    // otherwise the lower flange of the profile.
    const double t_f = s.Haunched ? s.t_f_v : s.Profile.t_fu;
    const double last = n > 1 ? s.p[std::min(n - 2, BRACKET_ROW_DISTANCES - 1)] : 0.0;
    const double b = n > 1 ? s.e_u + last - t_f - s.h_p_u : l_p;
    if (fabs(s.e_u - s.h_p_u + b) > a)
      T_Stub_Line(run,
                  "%sT-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch %.1lf mm "
                  "%s %.1lf mm.\n",
                  b, a);
  }
}

int Distance(const Bracket_Side &s, double t, int weathering, double e, double p, int direction,
             const char *label, Distance_Run *run) {
  // Callers pass either an edge distance or a spacing and 0 for the other. When both are
  // practically zero there is nothing to check and no flag is raised.
  if (fabs(e) <= 0.01 && fabs(p) <= 0.01) return 0;
  FILE *document = run->mode == 1 ? run->document : nullptr;
  return Check_Bolt_Distance(&s.Bolts, t, e, p, direction, weathering, label, document, 0, 0,
                             run->mode == 1);
}

void Edge_And_Spacing(const Bracket_Geometry &g, const Bracket_Side &s, double column_edge,
                      Distance_Run *run) {
  const Profile_Record &column = g.Column.Profile;
  // The thinner of the two connected parts goes into the check, and one part of weathering steel
  // is enough for the weathering rules.
  const double t = std::min(s.End_Plate.t, column.t_fo);
  const int weathering = Is_Grade_Weathering_Steel(s.End_Plate.material.grade) ||
                         Is_Grade_Weathering_Steel(column.material.grade);
  const bool headings = run->mode == 1 && run->document;
  if (headings) {
    if (run->note_written) Add_OLI_Space_Before(0.3);
    Print_OLI_Text(run->document, "%s╬_Schraubenabstände am Stirnblech\n", Line_Prefix);
  }
  int flags = 0;
  flags |= Distance(s, t, weathering, s.e_2, 0.0, 0, "horizontal:", run);
  // Horizontal spacing between the two bolts of a row: 280 wide with e_2 = 50 gives 180.
  flags |= Distance(s, t, weathering, 0.0, s.End_Plate.b - 2.0 * s.e_2, 0, "horizontal:", run);
  flags |= Distance(s, t, weathering, s.e_o, 0.0, 1, "oben-unten:", run);
  for (int i = 0; i < s.Row_Count - 1 && i < BRACKET_ROW_DISTANCES; i++)
    flags |= Distance(s, t, weathering, 0.0, s.p[i], 1, "oben-unten:", run);
  flags |= Distance(s, t, weathering, s.e_u, 0.0, 1, "oben-unten:", run);
  if (column_edge > 0.001) {
    if (headings)
      Print_OLI_Text(run->document, "%s╬_Schraubenabstand vom Stützenrand\n", Line_Prefix);
    flags |= Distance(s, t, weathering, column_edge, 0.0, 0, "horizontal:", run);
  }
  const bool below = flags & BOLT_DISTANCE_BELOW_MIN;
  const bool above = flags & BOLT_DISTANCE_ABOVE_MAX;
  if (below || above) run->reported = true;
  // Mode 2 stops here without an error: it points out the minima and leaves result as it was. A
  // maximum exceeded counts as reported but gets no line.
  if (run->mode == 2) {
    if (below && run->document)
      Print_OLI_Text(run->document,
                     "%s%sNach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und "
                     "Lochabstände von Schrauben einzuhalten !!%s\n",
                     Line_Prefix, Markup_Red_On(), Markup_Color_Off());
    return;
  }
  // Exceeding a maximum is a recommendation and stays a note, whereas falling below a minimum sets
  // result further down.
  if (above && run->document)
    Print_OLI_Text(run->document,
                   "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von "
                   "Korrosion sowie zur Verhinderung lokalen Beulens eingehalten "
                   "werden.\n",
                   Line_Prefix);
  if (below) {
    if (run->document) {
      Print_OLI_Text(run->document,
                     "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten "
                     "werden %s\n",
                     Line_Prefix, Verdict_Red_Mark());
      Print_OLI_Text(run->document, "%sSchraubenabstände am Stirnblech überprüfen %s\n",
                     Line_Prefix, Verdict_Red_Mark());
    }
    if (run->messages) PrintMessage("Schraubenabstände am Stirnblech überprüfen !");
    run->result = 1;
  }
}

// The flanges of the bracket in the end plate, from the plate's top edge.
void Flanges_At_Rows(const Bracket_Side &s, Distance_Run *run) {
  double rows[BRACKET_MAX_ROWS];
  const int n = Row_Positions(s, rows);
  if (n <= 0) return;
  const double l_p = s.End_Plate.l;
  // When no row lies between the overhangs there is no bolt near an inner flange, and the whole
  // check is left out.
  bool all_in_overhangs = true;
  for (int i = 0; i < n; i++)
    if (!(rows[i] < s.h_p_o + 0.001 || rows[i] > l_p - s.h_p_u - 0.001)) all_in_overhangs = false;
  if (all_in_overhangs) return;
  const Profile_Record &p = s.Profile;
  const double c_b = cos(s.alpha_b * DEG);
  double level[3], thickness[3];
  int m = 0;
  // Centre lines of the flanges in the vertical cut, where a sloping flange measures t / cos: 13
  // mm at 60 degrees counts as 26. For a level profile with h = 270, flanges of 13 and h_p_o = 20
  // the levels are 26.5 and 283.5.
  level[m] = s.h_p_o + p.t_fo / (2.0 * c_b);
  thickness[m++] = p.t_fo / c_b;
  level[m] = s.h_p_o + (p.h - p.t_fu / 2.0) / c_b;
  thickness[m++] = p.t_fu / c_b;
  if (s.Haunched) {
    const double c_v = cos(s.alpha_v * DEG);
    level[m] = s.h_p_o + p.h / c_b + Calc_Haunch_Depth(s.L_v, s.alpha_b, s.alpha_v) -
               s.t_f_v / (2.0 * c_v);
    thickness[m++] = s.t_f_v / c_v;
  }
  // A flange in the bottom overhang below the last row is not in its way.
  while (m > 1 && level[m - 1] > l_p - s.h_p_u && level[m - 1] > rows[n - 1]) m--;
  for (int j = 0; j + 1 < m; j++) {
    const double distance = level[j + 1] - level[j];
    // Neighbouring flanges need a centre distance above the larger thickness, otherwise they would
    // overlap. This can happen where a flat haunch ends close under the profile.
    const double t = std::max(thickness[j], thickness[j + 1]);
    if (distance >= t + 0.001) continue;
    if (run->document)
      Print_OLI_Text(run->document,
                     "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ "
                     "t╬\\st╬r = %.1lf mm\n",
                     Line_Prefix, j + 1, j + 2, distance, t);
    if (run->messages) {
      char text[160];
      snprintf(text, sizeof text,
               "Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm", j + 1,
               j + 2, distance, t);
      PrintMessage(text);
    }
    run->result = 1;
    run->reported = true;
  }
  // A spacing without its second flange is 0, and m tells the check how many levels count.
  double spacings[2] = {m > 1 ? level[1] - level[0] : 0.0, m > 2 ? level[2] - level[1] : 0.0};
  if (Check_Bolt_Rows_At_Stiffener(n, s.p, rows[0], m, spacings, level[0] - rows[0], thickness,
                                   nullptr, s.Bolts.d_p, run->document, run->messages)) {
    run->result = 1;
    run->reported = true;
  }
}

void Weld_Clearance(const Bracket_Side &s, Distance_Run *run) {
  double rows[BRACKET_MAX_ROWS];
  const int n = Row_Positions(s, rows);
  if (n <= 0) return;
  // Leg length of a fillet weld from its throat: a = 5 gives about 7.1 mm. Other weld types count
  // as not protruding.
  auto leg = [](const Weld_Record &w) { return w.type == WELD_FILLET ? w.a * sqrt(2.0) : 0.0; };
  const Profile_Record &p = s.Profile;
  const double c_b = cos(s.alpha_b * DEG);
  const double r = s.Bolts.d_p / 2.0;
  // Top flange weld toe above, bottom flange weld toe below the flanges.
  const double top_toe = s.h_p_o + p.t_fo / c_b + leg(s.Welds[BRACKET_WELD_TOP]);
  const double bottom_toe =
      s.h_p_o + s.Cut_Section.h - s.Cut_Section.t_fu - leg(s.Welds[BRACKET_WELD_BOTTOM]);
  // The huge start value stands for "no row between the flanges", so such a plate passes both
  // flange tests and only the web clearance can fail.
  double e_top = 1e100, e_bottom = 1e100;
  for (int i = 0; i < n; i++) {
    if (rows[i] > top_toe - 0.001 && rows[i] < bottom_toe + 0.001) {
      // Clear distance from the d_p circle to the weld toe: a row at 70 with r = 15 and the toe at
      // 41 leaves 14.
      e_top = std::min(e_top, rows[i] - r - top_toe);
      e_bottom = std::min(e_bottom, bottom_toe - rows[i] - r);
    }
  }
  const double e_web =
      (s.End_Plate.b - 2.0 * s.e_2 - p.t_w) / 2.0 - r - leg(s.Welds[BRACKET_WELD_WEB]);
  const bool f_o = e_top < -0.001, f_u = e_bottom < -0.001, w = e_web < -0.001;
  if (!f_o && !f_u && !w) return;
  // A missing clearance gives the box and the line but does not set result, so the data check does
  // not fail because of it.
  run->reported = true;
  if (run->messages) PrintMessage("Schraubenabstände zu den Schweißnähten überprüfen !");
  if (!run->document) return;
  char values[200] = "";
  const char *separator = "";
  auto add = [&](bool failed, const char *symbol, double value) {
    if (!failed) return;
    // Each entry is appended behind the text so far, and the separator stays empty until the first
    // one is written; two failures thus read "..., ...".
    const size_t used = strlen(values);
    snprintf(values + used, sizeof values - used, "%sú%s = %.1lf mm ¾ 0", separator, symbol, value);
    separator = ", ";
  };
  add(f_o, "e╬\\fl,o╬r", e_top);
  add(f_u, "e╬\\fl,u╬r", e_bottom);
  add(w, "e╬\\w╬r", e_web);
  Print_OLI_Text(run->document, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n",
                 Line_Prefix, values, Verdict_Red_Mark());
}

int Bolt_Distances(const Bracket_Geometry &g, const Bracket_Side &s, int k, FILE *document,
                   int detail, int messages) {
  const bool heading = document && detail > 0 && g.Sides_Mode == BRACKET_SIDES_BOTH;
  if (heading) {
    Print_OLI_Text(document, "%sSchrauben %s:\n", Line_Prefix,
                   k == BRACKET_RIGHT ? "rechts" : "links");
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
  }
  Distance_Run run{document, messages, g.Check_Bolt_Spacing, 0, false, false};
  // This order matters: Lateral_Flange_Distance and T_Stub_Model may set note_written for
  // Edge_And_Spacing, which also needs the column edge distance determined in between.
  Lateral_Flange_Distance(s, &run);
  const double column_edge = Column_Edge_Distance(g, s, &run);
  Column_Web_Distance(g, s, &run);
  T_Stub_Model(s, &run);
  Edge_And_Spacing(g, s, column_edge, &run);
  Flanges_At_Rows(s, &run);
  Weld_Clearance(s, &run);
  if (heading) {
    if (!run.reported) Print_OLI_Text(document, "%s%s\n", Line_Prefix, Verdict_Ok_Violet());
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  }
  return run.result;
}

} // namespace

int Check_Bracket_Data(Bracket_Geometry *g, FILE *document, int detail, int messages) {
  if (!g) return 0;
  const bool both = document && detail > 0;
  // Without the product flag both local resistances are switched on whatever was stored.
  if (!Bracket_Product_Flag) g->Local_Shear_Resistance = g->Local_Weld_Resistance = 1;
  if (g->Column.Stiffeners > 1) g->Column.Stiffeners = 1;
  for (int k = 0; k < BRACKET_SIDE_COUNT; k++) {
    if (!Side_Present(*g, k)) continue;
    Bracket_Side &s = g->Side[k];
    // Limits and corrections come before all checks, since the later trigonometry divides by the
    // cosine of alpha_b. A stiffener that is too thin is switched off without an error.
    s.alpha_b = std::max(-70.0, std::min(70.0, s.alpha_b));
    if (Is_Stiffener_Too_Thin(s.Stiffener.t)) s.Stiffeners = 0;
  }
  // A one-sided bracket has no second side to be offset from. A leftover value would shift the
  // stiffener level of a left bracket.
  if (g->Sides_Mode != BRACKET_SIDES_BOTH) g->System_Offset = 0.0;

  if (both) Print_OLI_Text(document, "%s╬HDatencheck\n", Line_Prefix);
  int result =
      Check_Profile_Record(&g->Column.Profile, document, messages, "Stützenprofil: ") ? 1 : 0;
  // The calls are joined with |= and not with ||, so the column part is checked even after a
  // faulty profile.
  result |=
      Check_Bracket_Column_Part(&g->Column, g->Web_Plate_Weld_Option, document, detail, messages);
  if (result && document) Add_OLI_Space_Before(0.3);

  for (int k = 0; k < BRACKET_SIDE_COUNT; k++)
    if (Side_Present(*g, k)) result |= Check_Side(g, k, document, detail, messages);
  // Two-sided brackets get their "ok" line per side in Check_Side; this one serves the one-sided
  // case.
  if (both && !result && g->Sides_Mode != BRACKET_SIDES_BOTH)
    Print_OLI_Text(document, "%s%s\n", Line_Prefix, Verdict_Ok_Violet());

  // Runs after the side loop because the levels come from the cut sections and from overhangs that
  // End_Plate_Geometry may have corrected.
  Column_Stiffener_Positions(g);
  if (g->Check_Bolt_Spacing == 1 || g->Check_Bolt_Spacing == 2)
    for (int k = 0; k < BRACKET_SIDE_COUNT; k++) {
      const Bracket_Side &s = g->Side[k];
      if (Side_Present(*g, k) && s.Connection_Kind == BRACKET_END_PLATE)
        result |= Bolt_Distances(*g, s, k, document, detail, messages);
    }
  // An entered gamma_Mf survives only while this switch is off.
  if (g->Fatigue_Factor_From_Concept)
    g->gamma_Mf = Calc_Fatigue_Strength_Factor(g->Fatigue_Concept, g->Fatigue_Consequence);
  return result;
}

void Set_Bracket_Geometry_Defaults(Bracket_Geometry *g) {
  if (!g) return;
  Init_Bracket_Geometry(g);
  g->Sides_Mode = BRACKET_SIDES_RIGHT;
  Bracket_Column_Part &c = g->Column;
  Init_Profile_HE280A(&c.Profile);
  c.Web_Plate_Count = 0;
  c.a_s = 0.0;
  c.Stiffeners = 1;
  c.Stiffener.t = 13.0;
  c.a_st_f = 5.0;
  c.a_st_w = 4.0;
  c.c_st = 0.0;
  Check_Bracket_Column_Part(&c, 0, nullptr, 0, 0);
  for (Bracket_Side &s : g->Side) {
    Init_Profile_HE280A(&s.Profile);
    s.Stiffeners = 1;
    s.L_v = 300.0;
    s.alpha_b = s.alpha_v = 0.0;
    s.Stiffener.t = 15.0;
    s.a_st_f = 5.0;
    s.a_st_w = 4.0;
    Init_Profile_Half_IPE200(&s.Haunch_Profile);
    // The data check at the end handles present sides, here the right one. For the left side this
    // call is the only one that derives its values, and the stiffener positions read the cut
    // sections of both sides.
    Check_Bracket_Side_Profile(&s, nullptr, 0);
    s.Connection_Kind = BRACKET_WELDED;
    for (Weld_Record &weld : s.Welds) Init_Weld_Record_Preset(&weld);
    Set_Bolt_Record_Defaults(&s.Bolts);
    // Bolt and plate values are filled in although the default connection is welded. The three
    // rows lie at 70, 155 and 240 below the plate's top edge.
    s.Row_Count = 3;
    s.Load_Beam = 1;
    s.End_Plate.t = 20.0;
    s.End_Plate.b = 280.0;
    s.h_p_o = s.h_p_u = 20.0;
    s.e_o = 70.0;
    s.p[0] = s.p[1] = 85.0;
    s.e_2 = 50.0;
    Init_Profile_IPE200(&s.Load_Beam_Profile);
    s.lambda_sigma = 0.315;
    s.lambda_tau = 0.5;
    s.Delta_a = 245.0;
    s.Delta_h = 0.0;
    s.s_s = 60.0;
  }
  g->Fatigue_Concept = 0;
  g->Fatigue_Consequence = 1;
  g->Fatigue_Factor_From_Concept = 1;
  g->Mean_Stress = 0;
  // Completes the geometry silently, including gamma_Mf from the concept and consequence set
  // above. Its result is not passed on.
  Check_Bracket_Data(g, nullptr, 0, 0);
}

void Set_New_Bracket_Defaults(Bracket_Record *record) {
  Init_Bracket_Record(record);
  record->Rule_Edition = Bracket_Product_Flag > 0 ? 1 : 0;
  Set_Bracket_Geometry_Defaults(&record->Geometry);
  // One main combination and two fatigue rows, the smallest sizes of the two tables.
  Alloc_Bracket_Load_Table(record, 1, 0);
  Alloc_Bracket_Load_Table(record, 2, 1);
}

int Derive_And_Check_Bracket_Data(Bracket_Record *record) {
  // Derivation comes first so that the check works on the derived geometry. The record must exist,
  // as its geometry is addressed without a test.
  Derive_Bracket_Data(record);
  return Check_Bracket_Data(&record->Geometry, nullptr, 0, 0);
}
