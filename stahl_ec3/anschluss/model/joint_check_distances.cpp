// Bolt-distance phase of the data check: cover-plate bolt spacing, and per
// bolted side the lateral distances of the bolts to the beam and column
// flange edges, the clear distance to the column web, the T-stub rows in an
// overhang and the distances of the bolts to the welds. Only reports.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double SQRT_2 = 1.4142135623730951;

// Records that a side has printed something, but only when a document is open.
// Check_Side_Bolt_Distances reads the flag to decide whether the closing ok line is still due.
void Mark_Output(Joint_Check_Run *run) {
  if (run->Document) run->Side_Output = 1;
}

// Rows actually held by the side's arrays.
int Used_Row_Count(const Connection_Side *side) {
  // The clamp keeps later indices inside z[JOINT_MAX_ROWS] and the spacing array; a negative count
  // becomes 0.
  return std::min(std::max(side->Row_Count, 0), static_cast<int>(JOINT_MAX_ROWS));
}

// Width of the bolted plate across the rows: end plate or flange angles.
double Bolted_Plate_Width(const Connection_Side *side) {
  // Any kind other than an end plate falls through to the angle length. That holds because
  // Check_Bolt_Distances lets only end plates and flange angles get this far.
  return side->Connection_Kind == CONNECTION_END_PLATE ? side->End_Plate.b : side->Angle_Length;
}

// Step 1: lateral distance of the bolts to the edge of every beam flange
// that crosses the plate. 1 when it is negative (the welds are then not
// examined).
int Check_Beam_Flange_Edge(Joint_Check_Run *run, const Connection_Side *side) {
  const double b = Bolted_Plate_Width(side);
  double widths[3] = {side->Beam.b_fo, side->Beam.b_fu, side->Haunch_Flange_Width};
  const int count = side->Haunch_Present ? 3 : 2;
  int found = 0;
  double decisive = 0.0;
  for (int i = 0; i < count; ++i) {
    // The bolt axes are b - 2·e2 apart, so e is half of what the flange is wider than that. With b
    // = 200, e2 = 20 and a 150 mm flange: (150 + 40 - 200) / 2 = -5 mm. A flange of no width gives
    // 0 and drops out in the next test.
    const double e = widths[i] > 0.01 ? (widths[i] + 2.0 * side->Edge_E2 - b) / 2.0 : 0.0;
    // Values within 0.001 of zero are passed over, so a missing flange cannot hide a positive
    // distance of another one. Of the rest the smallest counts; found lets the first one in
    // whatever its sign.
    if (std::fabs(e) > 0.001 && (!found || e < decisive)) {
      decisive = e;
      found = 1;
    }
  }
  // Also the way out when no flange counted, since decisive is then still 0.
  if (decisive >= -0.001) return 0;
  Print_OLI_Text(run->Document,
                 "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt "
                 "úe╬\\2╬r = %.1lf mm < 0.\n",
                 Line_Prefix, decisive);
  Print_Note_Message(run->Document, "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
  Mark_Output(run);
  // Set with or without a document, unlike the output flag.
  T_Stub_Validity_Note = 1;
  return 1;
}

// Step 2: lateral distance to the column flange edge and clear distance to
// the column web. 1 on an error.
int Check_Column_Distances(Joint_Check_Run *run, const Connection_Side *side) {
  const Joint_Geometry_Block *g = run->Geometry;
  const Profile_Record &column = g->Column.Profile;
  const double b = Bolted_Plate_Width(side);
  int error = 0;

  const double e_2 = (column.b_fu + 2.0 * side->Edge_E2 - b) / 2.0;
  // Stricter than the beam flange test: a bolt axis exactly on the column flange edge (e_2 = 0) is
  // already reported.
  if (e_2 < 0.001) {
    // When only the spacing check is asked for, the finding is printed but does not make the joint
    // faulty. In the other modes it opens a box, marks the run and returns 1.
    if (g->Check_Bolt_Spacing == BOLT_SPACING_ONLY) {
      Print_OLI_Text(run->Document,
                     "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = "
                     "%.1lf mm ¾ 0) %s\n",
                     Line_Prefix, e_2, Verdict_Red_Mark());
    } else {
      Print_OLI_Text(
          run->Document,
          "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = %.1lf mm "
          "¾ 0) %s\n",
          Line_Prefix, e_2, Verdict_Red_Mark());
      Show_Joint_Check_Box(run,
                           "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm "
                           "¾ 0) !",
                           e_2);
      Mark_Joint_Check_Error(run);
      error = 1;
    }
    Mark_Output(run);
  }

  double top = 0.0, bottom = 0.0;
  Get_Profile_Root_Sizes(&column, &top, &bottom, nullptr, nullptr);
  double r = std::max(top, bottom);
  const int web_plates = g->Column.Web_Plate_Count != 0;
  // r is the zone beside the web that the washer must stay clear of. A web plate in contact covers
  // the root, so the larger value counts; otherwise both add up. With r = 21 and t_s = 10 that is
  // 21 or 31 mm.
  if (web_plates) {
    const double t_s = g->Column.Web_Plate.t;
    r = g->Column.Web_Plate_Contact ? std::max(r, t_s) : r + t_s;
  }
  const double c = b - 2.0 * side->Edge_E2;
  // Gap between washer edge and root zone on one side of the web. With c = 120, d_p = 37, t_w = 9
  // and r = 21: (120 - 46) / 2 - 21 = 16 mm.
  const double e_wc = (c - (side->Bolt.d_p + column.t_w)) / 2.0 - r;
  // Too small a gap to the web is printed only; it does not change the return value.
  if (e_wc < -0.001) {
    Print_OLI_Text(run->Document,
                   "%sSchraubenabstände zum Stützensteg%s überprüfen (úe╬\\wc╬r = %.1lf mm ¾ 0) "
                   "%s\n",
                   Line_Prefix, web_plates ? " (Stegblech)" : "", e_wc, Verdict_Red_Mark());
    Mark_Output(run);
  }
  return error;
}

// Step 3: a bolt row in an overhang of the end plate with the next row far
// from the flange: the T-stub is computed as an L-stub.
void Check_T_Stub_Overhang_Rows(Joint_Check_Run *run, const Connection_Side *side) {
  const Joint_Geometry_Block *g = run->Geometry;
  const int n = Used_Row_Count(side);
  const double l_p = side->End_Plate.l;
  // Printed as a percentage; Apply_General_Check_Corrections has already held the factor between
  // 0.5 and 0.9, so 50 to 90 appears.
  const double share = 100.0 * g->L_Stub_Reduction;

  const double h_po = side->End_Plate_Overhang_Top;
  // The first row lies in the overhang only if its edge distance is smaller than the overhang.
  // This also keeps d_1 positive for the comparison below.
  if (h_po > side->Edge_Eo + 0.01) {
    const double d_1 = h_po - side->Edge_Eo;
    // d_1 runs from the first row to the outer flange face, d_2 from the inner face to the second
    // row. With a single row there is no spacing to read, and the plate length stands in as a
    // large distance.
    const double d_2 = n > 1 ? side->Row_Spacing[0] - side->Beam.t_fo - d_1 : l_p;
    // True when d_2 is more than twice d_1, or negative because the second row is not yet past the
    // flange. With d_1 = 45 and t_fo = 10, a spacing of 110 gives d_2 = 55 and no note; 160 gives
    // 105 and the note.
    if (std::fabs(d_2 - d_1) > d_1) {
      Print_OLI_Text(run->Document,
                     "%sT-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch %.1lf mm "
                     "%s %.1lf mm.\n",
                     Line_Prefix, d_2, d_2 > d_1 ? ">>" : "<<", d_1);
      Print_OLI_Text(run->Document,
                     "%s ê  bei Zug oben Berechnung als L-Stummel (%.0lf%% der "
                     "T-Stummel-Tragfähigkeit) %s\n",
                     Line_Prefix, share, Verdict_Violet_Mark());
      Mark_Output(run);
    }
  }

  const double h_pu = side->End_Plate_Overhang_Bottom;
  if (h_pu > side->Edge_Eu + 0.01) {
    const double d_1 = h_pu - side->Edge_Eu;
    // With a haunch the lowest flange on the plate is that of the haunch, so its thickness
    // separates the last two rows.
    const double t_f = side->Haunch_Present ? side->Haunch_Flange_Thickness : side->Beam.t_fu;
    // n rows have n - 1 spacings, so index n - 2 is the gap between the last two rows; it is read
    // only when n > 1.
    const double d_2 = n > 1 ? side->Row_Spacing[n - 2] - d_1 - t_f : l_p;
    if (std::fabs(d_2 - d_1) > d_1) {
      Print_OLI_Text(run->Document,
                     "%sT-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch %.1lf "
                     "mm %s %.1lf mm.\n",
                     Line_Prefix, d_2, d_2 > d_1 ? ">>" : "<<", d_1);
      Print_OLI_Text(run->Document,
                     "%s ê  bei Zug unten Berechnung als L-Stummel (%.0lf%% der "
                     "T-Stummel-Tragfähigkeit) %s\n",
                     Line_Prefix, share, Verdict_Violet_Mark());
      Mark_Output(run);
    }
  }
}

// Step 4: clear distances of the washers to the toes of the flange and web
// fillet welds of the end plate; a note.
void Check_Weld_Distances(Joint_Check_Run *run, const Connection_Side *side) {
  const int n = Used_Row_Count(side);
  if (n < 1) return;
  double z[JOINT_MAX_ROWS];
  Calc_Cumulative_Positions(n, z, side->Edge_Eo, side->Row_Spacing);

  const Profile_Record &beam = side->Beam;
  const double r_p = side->Bolt.d_p / 2.0;
  const double h_po = side->End_Plate_Overhang_Top;
  const double h_pu = side->End_Plate_Overhang_Bottom;
  const double l_p = side->End_Plate.l;

  // Starting from 0 and taking the minimum keeps only shortfalls: a positive clearance leaves 0,
  // and so does a butt weld, which is skipped.
  double e_flo = 0.0, e_flu = 0.0, e_w = 0.0;
  if (side->Weld_Flange_Top.type != WELD_BUTT) {
    const double leg = side->Weld_Flange_Top.a * SQRT_2;
    // Rows past the outer flange face are measured from the weld toe below the flange, the others
    // from the toe above it. With h_po = 80, t_fo = 10, leg 7.07 and r_p = 18.5, a row at z = 35
    // has 19.4 mm to spare, while one at z = 100 is 15.6 mm short.
    for (int i = 0; i < n; ++i) {
      const double e =
          z[i] >= h_po ? z[i] - (beam.t_fo + h_po + leg + r_p) : (h_po - leg - r_p) - z[i];
      e_flo = std::min(e_flo, e);
    }
  }
  if (side->Weld_Flange_Bottom.type != WELD_BUTT) {
    const double leg = side->Weld_Flange_Bottom.a * SQRT_2;
    for (int i = 0; i < n; ++i) {
      // Distance from the lower plate edge, so the bottom flange can be treated as the mirror
      // image of the top one.
      const double u = l_p - z[i];
      const double e = u >= h_pu ? u - (beam.t_fu + h_pu + leg + r_p) : (h_pu - leg - r_p) - u;
      e_flu = std::min(e_flu, e);
    }
  }
  if (side->Weld_Web.type != WELD_BUTT) {
    int between = 0;
    for (int i = 0; i < n; ++i)
      if (h_po < z[i] && h_pu < l_p - z[i]) between = 1;
    // The web weld matters only if some row lies between the flanges. The lateral distance is the
    // same for each such row, so one calculation is enough.
    if (between) {
      e_w =
          (side->End_Plate.b - beam.t_w) / 2.0 - side->Edge_E2 - (side->Weld_Web.a * SQRT_2 + r_p);
      // With four bolts per row the inner pair sits closer to the web by the spacing w2.
      if (side->Bolts_Per_Row == 4) e_w -= side->Bolt_Spacing_W2;
    }
  }
  if (e_flo >= -0.001 && e_flu >= -0.001 && e_w >= -0.001) return;

  char parts[256] = "";
  const char *names[3] = {"fl,o", "fl,u", "w"};
  const double values[3] = {e_flo, e_flu, e_w};
  for (int i = 0; i < 3; ++i) {
    if (values[i] >= -0.001) continue;
    // The text already written gives both the place to append and whether a comma is needed. The
    // remaining size bounds each snprintf, so parts stays terminated.
    const size_t used = strlen(parts);
    snprintf(parts + used, sizeof parts - used, "%súe╬\\%s╬r = %.1lf mm ¾ 0", used ? ", " : "",
             names[i], values[i]);
  }
  Show_Joint_Check_Box(run, "Schraubenabstände zu den Schweißnähten überprüfen !");
  Print_OLI_Text(run->Document, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n",
                 Line_Prefix, parts, Verdict_Red_Mark());
  Mark_Output(run);
}

// The side block of one side with an end plate or flange angles.
int Check_Side_Bolt_Distances(Joint_Check_Run *run, int k) {
  const Joint_Geometry_Block *g = run->Geometry;
  const Connection_Side *side = &g->Side[k];
  // Cleared for each side, because the ok line below must speak for this side alone; run->Error
  // keeps its value.
  run->Side_Error = 0;
  run->Side_Output = 0;
  const int block_heading = run->Heading && g->Sides == SIDES_BOTH;
  if (block_heading) {
    Print_OLI_Text(run->Document, "%sSchrauben %s:\n", Line_Prefix,
                   k == SIDE_RIGHT ? "rechts" : "links");
    // Must be taken back at the end of the function, so nothing in between may return early.
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
  }

  int error = 0;
  int flange_edge_negative = 0;
  // With another bolt count the flag stays 0 and the weld distances are still examined.
  if (side->Bolts_Per_Row == 2) flange_edge_negative = Check_Beam_Flange_Edge(run, side);
  if (Joint_Has_Column(g) && Check_Column_Distances(run, side)) error = 1;
  if (side->Connection_Kind == CONNECTION_END_PLATE) {
    if (g->T_Stub_Overhang_Row) Check_T_Stub_Overhang_Rows(run, side);
    if (!flange_edge_negative) Check_Weld_Distances(run, side);
  }
  // Runs whatever the steps above found; an error from either source reaches the return value.
  if (Check_Side_Distance_Groups(run, k)) error = 1;

  if (block_heading) {
    if (!run->Side_Output && !run->Side_Error)
      Print_OLI_Text(run->Document, "%s%s\n", Line_Prefix, Verdict_Ok_Violet());
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  }
  return error;
}

} // namespace

int Check_Bolt_Distances(Joint_Check_Run *run) {
  if (!run || !run->Geometry) return 0;
  Joint_Geometry_Block *g = run->Geometry;
  // Together with the two tests below this leaves T-joints and horizontal frame corners out of the
  // whole phase, cover plates included.
  if (g->Check_Bolt_Spacing <= BOLT_SPACING_OFF) return 0;
  if (g->Configuration == JOINT_T_JOINT) return 0;
  if (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL) return 0;

  int error = 0;
  if (Is_Cover_Plate_Splice(g)) {
    const Profile_Record *left = &g->Side[SIDE_RIGHT].Beam;
    const Profile_Record *right = &g->Side[SIDE_LEFT].Beam;
    if (Check_Cover_Plate_Bolt_Spacing(&g->Cover_Top, left, right, COVER_PLATE_TOP_FLANGE,
                                       run->Document, run->Messages, run->Detail))
      error = 1;
    if (Check_Cover_Plate_Bolt_Spacing(&g->Cover_Web, left, right, COVER_PLATE_WEB, run->Document,
                                       run->Messages, run->Detail))
      error = 1;
    // The bottom set is examined only if its comparison with the top set returns 0; otherwise the
    // result for the top set stands.
    if (!Compare_Cover_Plate_Set(&g->Cover_Top, &g->Cover_Bottom) &&
        Check_Cover_Plate_Bolt_Spacing(&g->Cover_Bottom, left, right, COVER_PLATE_BOTTOM_FLANGE,
                                       run->Document, run->Messages, run->Detail))
      error = 1;
    // The cover plate checks get the document and switches but not the run, so their error has to
    // be entered here.
    if (error) Mark_Joint_Check_Error(run);
  }

  for (int k = SIDE_RIGHT; k < SIDE_COUNT; ++k) {
    if (!Is_Side_Present(g, k)) continue;
    const int kind = g->Side[k].Connection_Kind;
    // Welded sides and cover plates have no rows for the side checks. A cover plate splice
    // therefore ends with the calls above.
    if (kind != CONNECTION_END_PLATE && kind != CONNECTION_FLANGE_ANGLES) continue;
    if (Check_Side_Bolt_Distances(run, k)) error = 1;
  }
  return error;
}
