// Bolt-distance phase of the data check, inside the side block: edge
// distances and pitches of the end plate, the tension strap and the flange
// angles against the minima and recommended maxima of EN 1993-1-8, and the
// beam flanges that cross the end plate as its stiffeners. Only reports.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/bolt_resistance.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;

// Direction argument for Check_Bolt_Distance: ACROSS goes with distances over the width of a
// plate, ALONG with those in the line of the bolt rows.
enum { ACROSS = 0, ALONG = 1 };

// One set of distance groups with a common summary: whether the group lines
// are printed in full, whether maxima are tested, the weathering-steel
// switch and the joined results of Check_Bolt_Distance.
struct Distance_Groups {
  // Borrowed from the caller; the group functions write their output flags and errors back through
  // it.
  Joint_Check_Run *run;
  // Starts at 0 and is raised by Group_Heading. It stays raised for the later groups of the set,
  // so a set without a heading reports violated minima at most.
  int print_all;
  int maxima;
  int weathering;
  // Bits joined by OR over the groups. One bad distance is enough for Group_Summary, and a later
  // good one cannot clear it.
  int result;
};

// Side_Output tells a following heading that the side block already holds text, so that it puts a
// space before itself. Without a document nothing was written and the flag stays as it is.
void Mark_Output(Joint_Check_Run *run) {
  if (run->Document) run->Side_Output = 1;
}

// Clamps the count to 0..JOINT_MAX_ROWS, so that loops over Row_Spacing stay inside the array even
// when the input count is negative or too large.
int Used_Row_Count(const Connection_Side *side) {
  return std::min(std::max(side->Row_Count, 0), static_cast<int>(JOINT_MAX_ROWS));
}

int Is_Weathering(const Steel_Material_Record &material) {
  return Is_Grade_Weathering_Steel(material.grade) ? 1 : 0;
}

// Has to run before the first Group_Heading or Group_Distance of a set, because it clears the
// joined result and the print switch. Maxima are tested when the detail level of the run is above
// 0.
void Begin_Groups(Distance_Groups *groups, Joint_Check_Run *run, int weathering) {
  groups->run = run;
  groups->print_all = 0;
  groups->maxima = run->Detail > 0;
  groups->weathering = weathering;
  groups->result = 0;
}

// The heading of a group: written with a document unless only violated
// minima are reported; it switches the full group lines on.
void Group_Heading(Distance_Groups *groups, const char *title) {
  Joint_Check_Run *run = groups->run;
  // Leaving here keeps print_all at 0, which is what reduces the group lines to violated minima in
  // the BOLT_SPACING_ONLY mode.
  if (!run->Document || run->Geometry->Check_Bolt_Spacing == BOLT_SPACING_ONLY) return;
  if (run->Side_Output) Add_OLI_Space_Before(0.3);
  Print_OLI_Text(run->Document, "%s╬_%s\n", Line_Prefix, title);
  run->Side_Output = 1;
  groups->print_all = 1;
}

// Checks one edge distance e and one pitch p in the same direction; a caller passes 0.0 for the
// one it does not have. t is the plate thickness that enters the limits.
void Group_Distance(Distance_Groups *groups, const Bolt_Record *bolt, double t, double e, double p,
                    int direction, const char *name) {
  Joint_Check_Run *run = groups->run;
  const int result = Check_Bolt_Distance(bolt, t, e, p, direction, groups->weathering, name,
                                         run->Document, 0, groups->print_all, groups->maxima);
  groups->result |= result;
  // Decides whether this call counts as output of the side. With full lines a distance other than
  // zero is enough; without them there must be a violated minimum. For example e = 0 and p = 70
  // count in the full mode, while in the short mode they count if 70 is below the minimum.
  const int written = groups->print_all ? std::fabs(e) > 0.01 || std::fabs(p) > 0.01
                                        : (result & BOLT_DISTANCE_BELOW_MIN) != 0;
  if (written) Mark_Output(run);
}

// The verdict of the groups; text names the part in the closing line and
// its box. 1 when a minimum was violated and that counts as an error.
int Group_Summary(Distance_Groups *groups, const char *text) {
  // Reads the bits joined by Group_Distance, so it belongs after the last group of the set.
  Joint_Check_Run *run = groups->run;
  FILE *doc = run->Document;
  const int below = (groups->result & BOLT_DISTANCE_BELOW_MIN) != 0;
  const int above = (groups->result & BOLT_DISTANCE_ABOVE_MAX) != 0;
  // In this mode a violated minimum is a remark: the function returns 0 and does not mark the run,
  // and exceeded maxima are not mentioned.
  if (run->Geometry->Check_Bolt_Spacing == BOLT_SPACING_ONLY) {
    if (below) {
      Print_OLI_Text(doc,
                     "%s%sNach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände "
                     "von Schrauben einzuhalten !!%s\n",
                     Line_Prefix, Markup_Red_On(), Markup_Color_Off());
      Mark_Output(run);
    }
    return 0;
  }
  // Exceeded maxima give a recommendation and leave the return value alone. The bit can be set
  // together with the one for the minima, so both texts may appear.
  if (above) {
    Print_OLI_Text(doc,
                   "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie "
                   "zur Verhinderung lokalen Beulens eingehalten werden.\n",
                   Line_Prefix);
    Mark_Output(run);
  }
  if (!below) return 0;
  Print_OLI_Text(doc, "%s╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                 Line_Prefix, Verdict_Red_Mark());
  Print_OLI_Text(doc, "%s%s %s\n", Line_Prefix, text, Verdict_Red_Mark());
  Show_Joint_Check_Box(run, "%s !", text);
  Mark_Output(run);
  // The run is marked here, so callers merely pass the returned 1 upwards.
  Mark_Joint_Check_Error(run);
  return 1;
}

// Gives null for a missing run or geometry. The checks below test the result first and return 0,
// after which they may use run->Geometry without a further test.
const Connection_Side *Side_Of(Joint_Check_Run *run, int side) {
  if (!run || !run->Geometry) return nullptr;
  return Get_Connection_Side(run->Geometry, side);
}

// Larger of the washer diameter and the mean key width of a fastener.
double Bolt_Clearance_Diameter(const Bolt_Record &bolt) {
  // For a hexagon the mean of the width across flats s and across corners e stands for the key
  // width. With d_p = 30, s = 30 and e = 33 the mean is 31.5, which exceeds the washer and is
  // returned.
  return std::max(bolt.d_p, (bolt.s + bolt.e) / 2.0);
}

// A lateral distance of the flange angles that cannot be kept: a note when
// only violated minima are noted, else an error with its box.
int Angle_Distance_Finding(Joint_Check_Run *run, const char *part) {
  // The return value steers the caller: 0 in this mode means that neither a box is shown nor an
  // error set, although a line has been written.
  if (run->Geometry->Check_Bolt_Spacing == BOLT_SPACING_ONLY) {
    Print_OLI_Text(run->Document, "%s%s: Abstände nicht ausführbar %s\n", Line_Prefix, part,
                   Verdict_Red_Mark());
    Mark_Output(run);
    return 0;
  }
  Print_OLI_Text(run->Document, "%s%s: Abstände überprüfen %s\n", Line_Prefix, part,
                 Verdict_Red_Mark());
  Mark_Output(run);
  Mark_Joint_Check_Error(run);
  return 1;
}

} // namespace

// Runs the checks that belong to the connection kind and joins their results. The calls stand in
// separate statements, so a failing one does not suppress the reports of the next. Other
// connection kinds have no distance groups here and give 0.
int Check_Side_Distance_Groups(Joint_Check_Run *run, int side) {
  const Connection_Side *s = Side_Of(run, side);
  if (!s) return 0;
  int error = 0;
  if (s->Connection_Kind == CONNECTION_END_PLATE) {
    if (Check_End_Plate_Distance_Groups(run, side)) error = 1;
    if (Check_End_Plate_Flange_Stiffeners(run, side)) error = 1;
    if (run->Geometry->Tension_Strap && Check_Tension_Strap_Distances(run, side)) error = 1;
  } else if (s->Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    if (Check_Flange_Angle_Distances(run, side)) error = 1;
  }
  return error;
}

int Check_End_Plate_Distance_Groups(Joint_Check_Run *run, int side) {
  const Connection_Side *s = Side_Of(run, side);
  if (!s || s->Connection_Kind != CONNECTION_END_PLATE) return 0;
  const Joint_Geometry_Block *g = run->Geometry;
  const int column = Joint_Has_Column(g);
  const Profile_Record &col = g->Column.Profile;
  const double t_p = s->End_Plate.t;
  // The thinner of the two clamped parts governs, as the limits for the maxima depend on the outer
  // thickness. A 20 mm plate on a 14 mm column flange is checked with 14 mm; without a column the
  // plate counts alone.
  const double t = column ? std::min(t_p, col.t_fu) : t_p;
  int weathering = Is_Weathering(s->End_Plate.material);
  // One part of weathering steel is enough to switch the whole set to the rules for that steel.
  if (column && Is_Weathering(col.material)) weathering = 1;

  Distance_Groups groups;
  Begin_Groups(&groups, run, weathering);
  Group_Heading(&groups, "Schraubenabstände am Stirnblech");
  const Bolt_Record *bolt = &s->Bolt;
  // The second lateral spacing exists with four bolts per row. Setting it to 0 otherwise keeps a
  // leftover input value out of the inner pitch below.
  const double w_2 = s->Bolts_Per_Row == 4 ? s->Bolt_Spacing_W2 : 0.0;
  Group_Distance(&groups, bolt, t, s->Edge_E2, w_2, ACROSS, "horizontal:");
  // The pitch between the two inner bolts is what remains of the plate width. With b = 300, e2 =
  // 40 and w2 = 60 it is 300 - 2 * 100 = 100; with two bolts, b = 200 and e2 = 30 it is 140.
  Group_Distance(&groups, bolt, t, 0.0, s->End_Plate.b - 2.0 * (s->Edge_E2 + w_2), ACROSS,
                 "horizontal:");
  Group_Distance(&groups, bolt, t, s->Edge_Eo, 0.0, ALONG, "oben-unten:");
  Group_Distance(&groups, bolt, t, s->Edge_E1_Column, 0.0, ALONG, "oben-unten:");
  const int n = Used_Row_Count(s);
  // n rows have n - 1 spacings, hence the start at 1 and the index i - 1; with no row or one row
  // the loop does nothing.
  for (int i = 1; i < n; ++i)
    Group_Distance(&groups, bolt, t, 0.0, s->Row_Spacing[i - 1], ALONG, "oben-unten:");
  Group_Distance(&groups, bolt, t, s->Edge_Eu, 0.0, ALONG, "oben-unten:");

  if (column) {
    // Plate and column flange share an axis, so half the difference in width is added to the
    // plate's edge distance. A 200 mm plate with e2 = 30 gives 50 on a 240 mm flange and 10 on a
    // 160 mm flange.
    const double e = s->Edge_E2 + (col.b_fu - s->End_Plate.b) / 2.0;
    if (e > 0.001) {
      Group_Heading(&groups, "Schraubenabstand vom Stützenrand");
      Group_Distance(&groups, bolt, t, e, 0.0, ACROSS, "horizontal:");
    }
  }
  // Both groups share one summary, so a distance violated at the column edge is reported under the
  // end plate's text.
  return Group_Summary(&groups, "Schraubenabstände am Stirnblech überprüfen");
}

// Lists the flanges that meet the end plate from top to bottom, with thicknesses t and centre
// distances d measured along the plate. It then tests that neighbours do not collide and hands the
// list to Check_Bolt_Rows_At_Stiffener together with the row positions.
int Check_End_Plate_Flange_Stiffeners(Joint_Check_Run *run, int side) {
  const Connection_Side *s = Side_Of(run, side);
  if (!s || s->Connection_Kind != CONNECTION_END_PLATE) return 0;
  const Joint_Geometry_Block *g = run->Geometry;
  const int n = Used_Row_Count(s);
  const double h_po = s->End_Plate_Overhang_Top;
  const double h_pu = s->End_Plate_Overhang_Bottom;
  const double e_o = s->Edge_Eo;
  const double e_u = s->Edge_Eu;
  // Some row below the top flange and some row above the bottom flange.
  const int below_top = e_o > h_po + 0.001 || (n >= 2 && e_o + s->Row_Spacing[0] > h_po + 0.001);
  // Looks at the last row and, failing that, the one above it. With e_u = 30, h_pu = 80 and a last
  // spacing of 100 the second row from the bottom lies at 130, above the flange's outer edge. The
  // test n >= 2 also guards the index n - 2.
  const int above_bottom =
      e_u > h_pu + 0.001 || (n >= 2 && e_u + s->Row_Spacing[n - 2] > h_pu + 0.001);
  // Without rows on the inner side of both flanges there is nothing to check here, and the
  // function ends without an error.
  if (!below_top || !above_bottom) return 0;

  const Profile_Record &beam = s->Beam;
  // Apart from the diagonal frame corner the plate is taken as perpendicular, which reduces the
  // angle below to the negative beam slope.
  const double theta = g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_DIAGONAL
                           ? s->Connection_Angle
                           : 90.0;
  const double angle = (90.0 - theta - s->Beam_Angle) * DEG_TO_RAD;
  // Cosine of the angle between the flange and the normal of the plate; dividing by it turns a
  // size across the beam into one along the plate. At a slope of 10 degrees it is 0.985, so a 10
  // mm flange covers about 10.15 mm.
  const double gamma = std::fabs(angle) < 0.001 ? 1.0 : std::cos(angle);
  const double H = Calc_Haunch_Depth(s->Haunch_Length, s->Beam_Angle, s->Haunch_Angle);
  const double t_fv = s->Haunch_Flange_Thickness;
  const double h = beam.h;
  // Distance between the centres of the two beam flanges, measured along the plate.
  const double beam_distance = (h - (beam.t_fo + beam.t_fu) / 2.0) / gamma;

  // The flanges from the top: thicknesses along the plate and distances.
  double t[4] = {0.0, 0.0, 0.0, 0.0};
  // Holds one distance fewer than there are flanges: d[k] lies between flange k and flange k + 1,
  // and m counts the flanges in use.
  double d[3] = {0.0, 0.0, 0.0};
  int m = 0;
  if (!s->Haunch_Present) {
    m = 2;
    t[0] = beam.t_fo / gamma;
    t[1] = beam.t_fu / gamma;
    d[0] = beam_distance;
  } else if (!s->Haunch_Both_Sides) {
    // A rolled beam keeps its own bottom flange as a stiffener between top flange and haunch
    // flange. For a beam that is not rolled the list goes straight from the top flange to the
    // haunch flange.
    if (beam.rolled) {
      m = 3;
      t[0] = beam.t_fo / gamma;
      t[1] = beam.t_fu;
      t[2] = t_fv;
      d[0] = beam_distance;
      // From centre to centre: half the beam flange down to its outer face, the haunch depth H,
      // then back by half the haunch flange. With 12 mm, H = 200 and 10 mm this is 6 + 200 - 5 =
      // 201.
      d[1] = (beam.t_fu - t_fv) / 2.0 + H;
    } else {
      m = 2;
      t[0] = beam.t_fo / gamma;
      t[1] = t_fv;
      // Equals the sum of the two distances of the rolled case, as the flange between them is left
      // out.
      d[0] = beam_distance + beam.t_fu / 2.0 + H - t_fv / 2.0;
    }
  } else if (beam.rolled) {
    m = 4;
    t[0] = t_fv;
    t[1] = beam.t_fo / gamma;
    t[2] = beam.t_fu;
    t[3] = t_fv;
    d[0] = (beam.t_fo - t_fv) / 2.0 + H;
    d[1] = h - (beam.t_fo + beam.t_fu) / 2.0;
    d[2] = (beam.t_fu - t_fv) / 2.0 + H;
  } else {
    m = 2;
    t[0] = t_fv;
    t[1] = t_fv;
    // Full height over both haunches less half a haunch flange at either end: h = 400, H = 200 and
    // t_fv = 10 give 790. It matches the sum of the three distances of the rolled case.
    d[0] = h + 2.0 * H - t_fv;
  }

  int error = 0;
  double sum = 0.0;
  for (int k = 0; k < m - 1; ++k) {
    // Negative or tiny distances become 0, so they fail the next test and reach the row check as
    // coinciding flanges.
    if (d[k] < 0.001) d[k] = 0.0;
    sum += d[k];
    // The centre distance must exceed the thickness of the upper flange of the pair. With t = 12 a
    // distance of 12 is reported and one of 13 passes.
    if (d[k] < t[k] + 0.001) {
      Print_OLI_Text(run->Document,
                     "%sAbstand zwischen den Steifen (Flansche) p╬\\st,%d-%d╬r = %.1lf mm ¾ "
                     "t╬\\st╬r = %.1lf mm %s\n",
                     Line_Prefix, k + 1, k + 2, d[k], t[k], Verdict_Red_Mark());
      Show_Joint_Check_Box(
          run, "Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm ¾ %.1lf mm", k + 1,
          k + 2, d[k], t[k]);
      Mark_Output(run);
      error = 1;
    }
  }
  if (sum < 0.01) error = 1;

  // Distance from the first bolt row down to the centre of the top flange. With h_po = 80, a 12 mm
  // flange, gamma = 1 and e_o = 30 it is 56; with e_o = 130 it is -44, so the flange lies above
  // the first row.
  const double x = beam.t_fo / (2.0 * gamma) + h_po - e_o;
  const double welds[4] = {0.0, 0.0, 0.0, 0.0};
  if (Check_Bolt_Rows_At_Stiffener(n, s->Row_Spacing, x, m, d, x, t, welds, s->Bolt.d_p,
                                   run->Document, run->Messages)) {
    Mark_Output(run);
    error = 1;
  }
  // Marked once at the end, whichever of the tests failed.
  if (error) Mark_Joint_Check_Error(run);
  return error;
}

int Check_Tension_Strap_Distances(Joint_Check_Run *run, int side) {
  const Connection_Side *s = Side_Of(run, side);
  if (!s || s->Connection_Kind != CONNECTION_END_PLATE || !run->Geometry->Tension_Strap) return 0;
  const Joint_Geometry_Block *g = run->Geometry;
  const double t_k = g->Head_Plate_Thickness;
  // The bolts clamp head plate and beam top flange together; the thinner one is used for the edge
  // distances and the row pitches.
  const double t = std::min(t_k, s->Beam.t_fo);
  const int weathering =
      Is_Weathering(g->Column.Profile.material) || Is_Weathering(s->Beam.material);

  Distance_Groups groups;
  Begin_Groups(&groups, run, weathering);
  Group_Heading(&groups, "Schraubenabstände an der Zuglasche");
  const Bolt_Record *bolt = &g->Strap_Bolt;
  Group_Distance(&groups, bolt, t, g->Strap_Edge_E2, 0.0, ACROSS, "seitlich:");
  Group_Distance(&groups, bolt, t_k, 0.0, g->Strap_Width - 2.0 * g->Strap_Edge_E2, ACROSS,
                 "seitlich:");
  Group_Distance(&groups, bolt, t, g->Strap_Edge_E1, 0.0, ALONG, "längs:");
  // Same clamping as for the end plate rows, here against the size of the strap's own spacing
  // array.
  const int rows =
      std::min(std::max(g->Strap_Row_Count, 0), static_cast<int>(JOINT_MAX_STRAP_ROWS));
  for (int i = 1; i < rows; ++i)
    Group_Distance(&groups, bolt, t, 0.0, g->Strap_Row_Spacing[i - 1], ALONG, "längs:");
  return Group_Summary(&groups, "Schraubenabstände am Stirnblech überprüfen");
}

// First tests whether the fasteners have room sideways on column flange, beam flange and angle,
// then runs the distance groups of both legs. Findings of the first part survive in error whatever
// the groups give.
int Check_Flange_Angle_Distances(Joint_Check_Run *run, int side) {
  const Connection_Side *s = Side_Of(run, side);
  if (!s || s->Connection_Kind != CONNECTION_FLANGE_ANGLES) return 0;
  const Joint_Geometry_Block *g = run->Geometry;
  const Profile_Record &beam = s->Beam;
  const double b_a = s->Angle_Length;
  const double e_2 = s->Edge_E2;
  const double D = Bolt_Clearance_Diameter(s->Bolt);
  const double D_f = Bolt_Clearance_Diameter(s->Flange_Bolt);
  int error = 0;

  // The angle sits centred on the flange, so the left side is the bolt's distance to the flange
  // edge. With a 160 mm flange, e2 = 40 and a 220 mm angle it is 10, too little for a clearance
  // diameter of 40, which needs 20. A 200 mm flange gives 30 and passes.
  if ((g->Column.Profile.b_fu + 2.0 * e_2 - b_a) / 2.0 < D / 2.0 &&
      Angle_Distance_Finding(run, "Stützenflansch")) {
    Show_Joint_Check_Box(run, "Stützenflansch: Abstände überprüfen !");
    error = 1;
  }
  // The same geometry on the beam flange, with the clearance of the flange bolts.
  if ((beam.b_fo + 2.0 * e_2 - b_a) / 2.0 < D_f / 2.0 &&
      Angle_Distance_Finding(run, "Trägerflansch")) {
    Show_Joint_Check_Box(run, "Trägerflansch: Abstände überprüfen !");
    error = 1;
  }
  // The angle's own edges must hold half the clearance diameter of both bolt types sideways, and
  // that of the column bolts at the upper edge. The three conditions share one finding.
  if ((e_2 < D / 2.0 || e_2 < D_f / 2.0 || s->Edge_Eo < D / 2.0) &&
      Angle_Distance_Finding(run, "Flanschwinkel")) {
    Show_Joint_Check_Box(run, "Flanschwinkel: Abstände überprüfen !\n");
    error = 1;
  }
  // Without bolt rows in the beam flange the distance groups of both legs are skipped, while
  // earlier findings are still returned.
  if (s->Flange_Rows < 1) return error;

  // Leg 2 lies on the column flange, leg 1 on the beam flange.
  const Profile_Record &angle = s->Angle;
  const double t = std::min(angle.t_w, beam.t_fo);
  const int weathering = Is_Weathering(angle.material) || Is_Weathering(beam.material);
  const double w_2 = s->Bolts_Per_Row == 4 ? s->Bolt_Spacing_W2 : 0.0;
  Distance_Groups groups;
  Begin_Groups(&groups, run, weathering);

  Group_Heading(&groups, "Schraubenabstände am Winkelschenkel 2 (Stütze)");
  const Bolt_Record *bolt = &s->Bolt;
  Group_Distance(&groups, bolt, t, e_2, w_2, ACROSS, "horizontal:");
  // What the angle length leaves between the inner bolts, as for the end plate.
  Group_Distance(&groups, bolt, t, 0.0, b_a - 2.0 * (e_2 + w_2), ACROSS, "horizontal:");
  Group_Distance(&groups, bolt, t, s->Edge_Eo, 0.0, ALONG, "oben-unten:");
  // A free column end of 0 means that none is given; passing it on would offer an edge distance
  // that does not exist.
  if (s->Edge_E1_Column > 0.001)
    Group_Distance(&groups, bolt, t, s->Edge_E1_Column, 0.0, ALONG, "oben-unten:");
  // The rows of the upper and of the lower angle.
  Group_Distance(&groups, bolt, t, 0.0, 2.0 * (angle.b_fo - s->Edge_Eo) + beam.h, ALONG,
                 "oben-unten:");

  Group_Heading(&groups, "Schraubenabstände am Winkelschenkel 1 (Trägerflansch)");
  const Bolt_Record *flange_bolt = &s->Flange_Bolt;
  Group_Distance(&groups, flange_bolt, t, e_2, w_2, ACROSS, "quer zur Kraftrichtung:");
  Group_Distance(&groups, flange_bolt, t, 0.0, b_a - 2.0 * (e_2 + w_2), ACROSS,
                 "quer zur Kraftrichtung:");
  Group_Distance(&groups, flange_bolt, t, s->Flange_Row_Edge, 0.0, ALONG, "in Kraftrichtung:");
  Group_Distance(&groups, flange_bolt, t, 0.0, s->Flange_Row_Spacing, ALONG, "in Kraftrichtung:");

  // One summary serves both legs, so the closing line does not tell which leg failed; the lines of
  // the groups do.
  if (Group_Summary(&groups, "Schraubenabstände an den Winkelschenkeln überprüfen")) error = 1;
  return error;
}
