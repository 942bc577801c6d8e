// The data check of a joint's parts: the admitted profile families, the
// cover plates of a cover-plate splice, the column with the stiffeners the
// sides add to it and the free column ends, the plate at the beam's tension
// flange, and per side the beam, its haunch, flange angles, triangular ribs,
// the thermal separating layer and the welds.
#include <cmath>

#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
const double RAD_TO_DEG = 57.29577951308232;
// A dimension up to this size is not given.
const double NOT_GIVEN = 0.1;
// Given weld throats below this are raised to it (mm).
const double MIN_THROAT = 3.0;
// Largest gap between the beams of a cover-plate splice (mm).
const double MAX_BEAM_GAP = 20.0;
// Largest width and length of one thermal separating layer (mm).
const double MAX_LAYER_SIZE = 1200.1;
// Indentation of the block of one side of a two-sided joint (cm).
const double SIDE_INDENT = 0.3;

// The family lists carry no length; the entry -1 closes them and has to stay last when a family is
// added.
const int DOUBLE_T_FAMILY[] = {PROFILE_TYPE_I, -1};
const int SPLICE_BEAM_FAMILIES[] = {PROFILE_TYPE_I, PROFILE_TYPE_FLAT, -1};
const int ANGLE_FAMILY[] = {PROFILE_TYPE_ANGLE, -1};

// An error line "<prefix><text> <red marker>" and its box.
void Report_Error(Joint_Check_Run *run, const char *text, const char *box) {
  // Writes the line if there is a document and shows the box in either case. It neither sets a
  // result nor marks the run, so the caller has to do both.
  if (run->Document)
    Print_OLI_Text(run->Document, "%s%s %s\n", Line_Prefix, text, Verdict_Red_Mark());
  Show_Joint_Check_Box(run, "%s", box);
}

// Cover plates do not count as bolted to the column, because the beam reaches it through neither
// an end plate nor angles.
bool Is_Bolted_To_Column(const Connection_Side &side) {
  return side.Connection_Kind == CONNECTION_END_PLATE ||
         side.Connection_Kind == CONNECTION_FLANGE_ANGLES;
}

// Variant 1 of a frame corner or T-joint.
bool Is_Vertical_Corner_Or_T(const Joint_Geometry_Block &g) {
  return (g.Configuration == JOINT_FRAME_CORNER || g.Configuration == JOINT_T_JOINT) &&
         g.Variant == VARIANT_VERTICAL;
}

// Variant 1 or 2 of a frame corner: the beam's top flange (the column's
// far flange when horizontal) meets the tension plate or head plate.
bool Is_Straight_Frame_Corner(const Joint_Geometry_Block &g) {
  return g.Configuration == JOINT_FRAME_CORNER &&
         (g.Variant == VARIANT_VERTICAL || g.Variant == VARIANT_HORIZONTAL);
}

// Space taken by the transition from flange to web: the root radius of a rolled section, or the
// leg of the fillet weld of a built-up one. A throat of 5 mm gives a leg of 5 * 1.414 = 7.07 mm.
double Root_Size(const Profile_Record &p) {
  return p.rolled ? p.r_o : p.a_o * sqrt(2.0);
}

// Flanges at a height difference x (positive: the first one higher) overlap
// by more than 0.001 mm; t_first and t_second are the thicknesses on the
// side the difference points to.
bool Flanges_Overlap(double x, double t_first, double t_second) {
  // With t_first = 10 and t_second = 15, x = 8 leaves 2 mm of contact and x = -12 leaves 3 mm. At
  // x = 10 the flanges touch at an edge, which does not count as overlap.
  return x < t_first - 0.001 && -x < t_second - 0.001;
}

// Free column ends e1' of one side by configuration and connection.
void Settle_Free_Column_End(const Joint_Geometry_Block &g, Connection_Side &side) {
  // A reference, so the assignments below change the side itself. Flange angles and cover plates
  // match neither branch and keep the value they came with.
  double &e1 = side.Edge_E1_Column;
  const double e_o = side.Edge_Eo;
  const int conf = g.Configuration, variant = g.Variant;
  if (side.Connection_Kind == CONNECTION_END_PLATE) {
    if (conf == JOINT_BEAM_SPLICE) {
      e1 = 0.0;
    } else if (conf == JOINT_BEAM_TO_COLUMN) {
      // Up to 0.5 mm the end counts as not given and becomes 0; a given end cannot be shorter than
      // the bolt's edge distance in the plate. With e_o = 40, 20 becomes 40, 60 stays and 0.3
      // becomes 0.
      if (e1 > 0.5 && e1 < e_o)
        e1 = e_o;
      else if (e1 <= 0.5)
        e1 = 0.0;
    } else if (variant == VARIANT_VERTICAL) {
      const double h_po = side.End_Plate_Overhang_Top;
      // In the vertical T-joint the overhang is taken off when the first row lies below it: e_o =
      // 130 and h_po = 20 give 110. With e_o = 40 and h_po = 80 the row lies within the overhang
      // and e_o itself is used, as in the vertical frame corner.
      e1 = conf == JOINT_T_JOINT && e_o > h_po + NOT_GIVEN ? e_o - h_po : e_o;
    } else if (conf == JOINT_FRAME_CORNER && variant == VARIANT_HORIZONTAL) {
      e1 = e_o;
    } else {
      e1 = 0.0;
    }
  } else if (side.Connection_Kind == CONNECTION_WELDED) {
    if (conf == JOINT_BEAM_TO_COLUMN) {
      if (e1 < NOT_GIVEN) e1 = 0.0;
    } else if (conf == JOINT_T_JOINT && variant == VARIANT_VERTICAL) {
      // Not quite zero: 0.1 lies above the 0.001 from which Check_Rib takes a free end as present,
      // so a longer rib at the top is measured against it.
      e1 = NOT_GIVEN;
    } else {
      e1 = 0.0;
    }
  }
}

// Height of the connection above the beam's top edge at the column.
double Reference_Height(const Connection_Side &side) {
  // Overhang of the end plate or leg of the upper angle. Connections without a part above the beam
  // give 0, which lets the caller use the same sums for welded sides.
  if (side.Connection_Kind == CONNECTION_END_PLATE) return side.End_Plate_Overhang_Top;
  if (side.Connection_Kind == CONNECTION_FLANGE_ANGLES) return side.Angle.b_fo;
  return 0.0;
}

// Two-sided beam-to-column joint: the left free column end follows from the
// right one and the offset of the beams' top edges; both 0 when they cannot
// agree.
void Settle_Two_Sided_Free_Ends(Joint_Geometry_Block &g) {
  // The column has one top, so both free ends must describe the same level. For a bolted side that
  // level lies e1 - e_o + reference height above the beam's top edge, for a welded side e1 above
  // it; the offset d carries it from the right beam to the left one.
  Connection_Side &right = g.Right_Side(), &left = g.Left_Side();
  double &e1_r = right.Edge_E1_Column, &e1_l = left.Edge_E1_Column;
  const double r_r = Reference_Height(right), r_l = Reference_Height(left);
  const double e_or = right.Edge_Eo, e_ol = left.Edge_Eo, d = g.Beam_Top_Offset;
  const bool bolted_r = Is_Bolted_To_Column(right), bolted_l = Is_Bolted_To_Column(left);
  const bool welded_r = right.Connection_Kind == CONNECTION_WELDED;
  const bool welded_l = left.Connection_Kind == CONNECTION_WELDED;
  bool settled = false;
  // Without a free end on the right there is nothing to derive from, and both sides end at 0.
  if (e1_r <= 0.001) {
    settled = false;
  } else if (bolted_r && bolted_l) {
    e1_r = fmax(e1_r, e_or);
    // Column top over the right beam, moved by d and expressed from the left side's first row.
    // With e1_r = 60, r_l = 70, r_r = 80, e_or = 40, e_ol = 35 and d = 20 it gives 85.
    const double v = e1_r - r_l + r_r - e_or + e_ol + d;
    if (v >= e_ol) {
      e1_l = v;
      settled = true;
    } else {
      // The left connection would reach above the column top, so the left side takes its smallest
      // end and the right one is lengthened to suit. With the same numbers but d = -50, v is 15,
      // e1_l becomes 35 and e1_r becomes 40 + 50 + 70 - 80 = 80.
      e1_l = e_ol;
      settled = true;
      if (e1_l > 0.001) {
        e1_r = e_or - d + r_l - r_r;
        settled = e1_r >= e_or;
      }
    }
  } else if (bolted_r && welded_l) {
    e1_r = fmax(e1_r, e_or);
    e1_l = d - e_or + e1_r + r_r;
    settled = true;
  } else if (welded_r && bolted_l) {
    // Height of the column top above the upper edge of the left plate or angle. It must be at
    // least 0.1 mm before the edge distance is added: e1_r = 100, d = 0, r_l = 80 and e_ol = 40
    // give v = 20 and e1_l = 60.
    const double v = e1_r + d - r_l;
    if (v >= NOT_GIVEN) {
      e1_l = v + e_ol;
      settled = true;
    }
  } else if (welded_r && welded_l) {
    e1_l = e1_r + d;
    settled = e1_l >= NOT_GIVEN;
  }
  // Clearing both ends together keeps the pair consistent; a value on one side alone would claim a
  // column top that the other side does not have.
  if (!settled) {
    e1_r = 0.0;
    e1_l = 0.0;
  }
}

// The welds of the tension or head plate against the thinnest plate they
// join; a weld as thick as the plate counts as fully penetrated.
int Check_Tension_Plate_Welds(Joint_Check_Run *run, const Connection_Side &side,
                              const Plate_Record &plate) {
  // Returns 1 if a weld is too thick and leaves marking the run to the caller. Both welds are
  // tested, so two violations give two lines.
  const Joint_Geometry_Block &g = *run->Geometry;
  const bool column = Joint_Has_Column(&g);
  const double t_z = plate.t;
  // The thinnest part limits the throat; the column flange joins the comparison if the joint has a
  // column.
  double t_min = fmin(t_z, side.Beam.t_fo);
  if (column) t_min = fmin(t_min, g.Column.Profile.t_fo);
  const char *word = g.Configuration == JOINT_T_JOINT ? "Stützenkopf" : "Zug";
  const double welds[2] = {g.Tension_Plate_Weld_Flange, g.Tension_Plate_Weld_Web};
  const char *symbols[2] = {"z,f", "z,w"};
  int result = 0;
  for (int w = 0; w < 2; w++) {
    // A weld of full plate thickness is set to the limit itself and therefore passes. With a 20 mm
    // plate and a 12 mm beam flange, a weld of 20 counts as 12, whereas one of 15 stays 15 and is
    // reported.
    const double a = welds[w] >= t_z - 0.001 ? t_min : welds[w];
    if (a <= t_min + 0.001) continue;
    if (run->Document)
      Print_OLI_Text(run->Document,
                     "%sSchweißnaht am %sblech a╬\\%s╬r = %.1lf mm > Blechdicke min(t╬\\z╬r%s, "
                     "t╬\\b,fo╬r) = %.2lf mm %s\n",
                     Line_Prefix, word, symbols[w], a, column ? ", t╬\\c,fo╬r" : "", t_min,
                     Verdict_Red_Mark());
    Show_Joint_Check_Box(run, "Schweißnaht am %sblech überprüfen!", word);
    result = 1;
  }
  return result;
}

// Throat rule of the rib weld: a given throat below 3 mm is raised to 3 mm
// (reported), one thicker than the rib is limited to it.
void Apply_Rib_Throat_Rule(Joint_Check_Run *run, Connection_Side &side) {
  // Works on the side's own weld. A throat up to 0.01 counts as not given and is left alone; 2 mm
  // becomes 3 mm with a line in the document, and 12 mm on a 10 mm rib becomes 10 mm without one.
  double &a = side.Rib_Weld;
  if (a > 0.01 && a < MIN_THROAT) {
    a = MIN_THROAT;
    if (run->Document)
      Print_OLI_Text(run->Document,
                     "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf a╬\\R╬r = "
                     "%.1lf mm gesetzt.\n",
                     Line_Prefix, MIN_THROAT, MIN_THROAT);
  } else if (a > side.Rib_Plate.t) {
    a = side.Rib_Plate.t;
  }
}

// The triangular rib of a side: its length against the overhangs and the
// free column end, its cut-out, weld, the conditions of EN 1993-1-8 and the
// plate itself.
int Check_Rib(Joint_Check_Run *run, Connection_Side &side) {
  // Geometry errors set the result, while the EN 1993-1-8 conditions only raise
  // EC3_Condition_Pending. Of the side itself, the rib weld and the rib's material may change.
  int result = 0;
  const Plate_Record &rib = side.Rib_Plate;
  const double l_R = rib.l, e1 = side.Edge_E1_Column;
  // Tested by exclusion, so a position that is neither top nor bottom switches on both ribs.
  const bool top = side.Rib_Position != RIB_BOTTOM, bottom = side.Rib_Position != RIB_TOP;
  const char *free_edge = "Dreieckrippe: Blechlänge > freier Rand der Stütze";
  const char *free_edge_box = "Dreieckrippe: Blechlänge > freier Rand der Stütze!";
  if (side.Connection_Kind == CONNECTION_WELDED) {
    if (top && e1 > 0.001 && e1 < l_R) {
      Report_Error(run, free_edge, free_edge_box);
      result = 1;
    }
  } else if (side.Connection_Kind == CONNECTION_END_PLATE) {
    const double h_po = side.End_Plate_Overhang_Top, h_pu = side.End_Plate_Overhang_Bottom;
    // With an overhang the upper rib stands on the end plate, so the overhang must be at least as
    // long as the rib.
    if (top && h_po >= 0.001) {
      if (h_po > 0.001 && h_po < l_R) {
        Report_Error(run, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand",
                     "Dreieckrippe oben: Blechlänge > Stirnblechüberstand!");
        result = 1;
      }
    } else if (top && e1 > 0.001 && e1 < side.Edge_Eo + l_R) {
      Report_Error(run, free_edge, free_edge_box);
      result = 1;
    }
    if (bottom && h_pu > 0.001 && h_pu < l_R) {
      Report_Error(run, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand",
                   "Dreieckrippe unten: Blechlänge > Stirnblechüberstand!");
      result = 1;
    }
  }
  // The rib has to be longer than its cut-out, otherwise no edge would remain to be welded; equal
  // lengths are reported as well.
  if (side.Rib_Cut_Out > 0.001 && l_R < side.Rib_Cut_Out + 0.001) {
    Report_Error(run, "Dreieckrippe: Blechlänge < Aussparung",
                 "Dreieckrippe: Blechlänge < Aussparung!");
    result = 1;
  }
  Apply_Rib_Throat_Rule(run, side);

  FILE *document = run->Document;
  // These conditions are tied to a document being written, so a run without one leaves
  // EC3_Condition_Pending untouched and the result is the same either way.
  if (EC3_NAD_Version != 0 && document) {
    if (rib.b > 0.01) {
      // Slope of the rib from length over width, admitted between 30 and 45 degrees with 0.1
      // degree to spare. 100/100 gives 45 and passes, 50/100 gives 26.6 and 150/100 gives 56.3.
      // The printed ratios 0.58 and 1.0 are the tangents of the two limits.
      const double theta = atan2(l_R, rib.b) * RAD_TO_DEG;
      if (theta < 29.9) {
        Print_OLI_Text(document, "%sDreieckrippe: Blechlänge/Blechbreite < %.2lf %s\n", Line_Prefix,
                       0.5773502691896257, Verdict_EC3_Condition());
        EC3_Condition_Pending = 1;
      } else if (theta > 45.1) {
        Print_OLI_Text(document, "%sDreieckrippe: Blechlänge/Blechbreite > %.1lf %s\n", Line_Prefix,
                       1.0, Verdict_EC3_Condition());
        EC3_Condition_Pending = 1;
      }
    }
    // The rib carries what the beam web carries.
    const double fy_R = rib.material.design_fy;
    // Guards the division for a rib whose strength is not set.
    if (fy_R > 0.0) {
      // Equal resistance per length of rib and web: a web of 8 mm with 355 N/mm² needs 8 * 355 /
      // 235 = 12.1 mm in a rib with 235 N/mm².
      const double t_req = side.Beam.t_w * side.Beam.material.design_fy / fy_R;
      if (rib.t < t_req - 0.01) {
        Print_OLI_Text(document, "%sDreieckrippe: Blechdicke t╬\\R╬r = %.1lf mm < %.1lf mm %s\n",
                       Line_Prefix, rib.t, t_req, Verdict_EC3_Condition());
        EC3_Condition_Pending = 1;
      }
    }
  }

  // The plate check gets a copy. The length put in for a missing width thus stays out of the
  // side's data, and the material alone is copied back afterwards.
  Plate_Record work = rib;
  if (work.b < NOT_GIVEN) work.b = work.l;
  if (Check_Plate_Record(&work, document, run->Messages,
                         PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL,
                         "Dreieckrippen: "))
    result = 1;
  Copy_Steel_Material_Record(&work.material, &side.Rib_Plate.material);
  return result;
}

// The size of the thermal separating layer from the end plate and the edge
// distance.
void Size_Thermal_Layer(Connection_Side &side) {
  // The edge strip is taken off on both sides: an end plate 300 wide with an edge of 10 leaves a
  // layer 280 wide. The result is as current as the end plate's size, so it has to be repeated
  // when that changes.
  side.Thermal_Layer_Plate.b = side.End_Plate.b - 2.0 * side.Thermal_Layer_Edge;
  side.Thermal_Layer_Plate.l = side.End_Plate.l - 2.0 * side.Thermal_Layer_Edge;
}

// The thermal separating layer behind an end plate: its size from the plate
// and the edge distance, its thickness against the plate.
int Check_Thermal_Layer(Joint_Check_Run *run, Connection_Side &side) {
  int result = 0;
  FILE *document = run->Document;
  Plate_Record &layer = side.Thermal_Layer_Plate;
  const double t_p = side.End_Plate.t;
  // Limits the layer to the end plate thickness, but not below 20 mm. A 25 mm layer becomes 20
  // behind a 15 mm plate and is still reported further down as thicker than the plate; behind a 25
  // mm plate it stays.
  if (layer.t > fmax(t_p, 20.0)) layer.t = fmax(t_p, 20.0);
  Size_Thermal_Layer(side);
  // Too wide is an error, whereas too long alone gives a note that the layer has to be laid in
  // several pieces. The note is skipped if the width was already reported.
  if (layer.b > MAX_LAYER_SIZE) {
    Report_Error(run, "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten",
                 "Maximale Trennschichtgröße überschritten!");
    result = 1;
  } else if (layer.l > MAX_LAYER_SIZE && document) {
    Print_OLI_Text(document,
                   "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht "
                   "muss mehrteilig eingebaut werden %s\n",
                   Line_Prefix, Verdict_Violet_Mark());
  }
  // The layer gets a freshly initialised material record, and the plate check is called without
  // PLATE_MATERIAL.
  Init_Steel_Material_Record(&layer.material);
  if (Check_Plate_Record(&layer, document, run->Messages,
                         PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH, "Trennschicht: "))
    result = 1;
  // Set after the check, so that the layer leaves here with a modulus of 0 and a safety factor of
  // 1 whatever the record held before.
  layer.material.E = 0.0;
  side.Thermal_Layer_Safety = 1.0;
  if (layer.t > t_p + 0.001) {
    Report_Error(run, "Die Trennschichtdicke ist größer als die Stirnblechdicke",
                 "Trennschichtdicke größer Stirnblechdicke!");
    result = 1;
  }
  return result;
}

// The intermediate plate of a welded splice or of a welded diagonal frame
// corner takes its size from the sections it joins.
void Size_Intermediate_Plate(Joint_Geometry_Block &g, Connection_Side &side) {
  Plate_Record &plate = g.Intermediate_Plate;
  if (side.Connection_Kind != CONNECTION_WELDED) return;
  if (g.Configuration == JOINT_BEAM_SPLICE) {
    // A thickness up to 0.1 mm means no plate. Clearing the three sizes together keeps an old
    // width or length from surviving without a thickness.
    if (plate.t <= NOT_GIVEN) {
      plate.t = plate.b = plate.l = 0.0;
    } else {
      const Profile_Record &section = side.Connection_Section;
      plate.b = fmax(section.b_fo, section.b_fu);
      plate.l = g.Intermediate_Overhang_Top + g.Intermediate_Overhang_Bottom + section.h;
    }
  } else if (g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_DIAGONAL &&
             plate.t > NOT_GIVEN) {
    // The slope enters if the beam is flagged as inclined; otherwise a stored angle is ignored
    // here.
    const double alpha = side.Beam_Inclined ? side.Beam_Angle * DEG_TO_RAD : 0.0;
    const double h_c = g.Column.Profile.h, h_b = side.Beam.h, t_zw = plate.t;
    // Angle between the cut through the corner and the beam's cross-section, from the depths of
    // column and beam. With no slope and both depths 300 it is 45 degrees, and the cut is 300 /
    // cos 45 = 424.3 long.
    const double phi = atan2(h_c / cos(alpha) - tan(alpha) * h_b, h_b);
    const double rest = 90.0 * DEG_TO_RAD - alpha - phi;
    // Read again by Complete_Side_Welds for the opening angles of the diagonal corner, so this
    // function has to run first.
    side.Connection_Angle = rest * RAD_TO_DEG;
    g.Intermediate_Overhang_Top = fmax(g.Intermediate_Overhang_Top, tan(-phi) * t_zw);
    // Given overhangs are raised if the geometry needs more. In the 45 degree case a 20 mm plate
    // needs 0.5 * 20 * tan 45 = 10 at the bottom, while the value for the top is negative and
    // leaves the given one in place. With overhangs of 0 the plate becomes 434.3 long.
    g.Intermediate_Overhang_Bottom = fmax(g.Intermediate_Overhang_Bottom, 0.5 * t_zw * tan(rest));
    plate.l = h_b / cos(phi) + g.Intermediate_Overhang_Top + g.Intermediate_Overhang_Bottom;
    const Profile_Record &post = g.Column.Profile;
    plate.b = fmax(fmax(side.Beam.b_fo, side.Beam.b_fu), fmax(post.b_fo, post.b_fu));
  }
}

// A weld as thick as the part it joins becomes a fully penetrated butt weld.
void Make_Butt_Weld_When_Full(Weld_Record *weld, double t) {
  // The test on t keeps a part without thickness from turning a missing weld into a butt weld,
  // since 0 >= 0 - 0.001 would hold. With t = 12, a weld of 12 or 14 becomes a butt weld of 12,
  // and one of 11 remains a fillet weld.
  if (t > NOT_GIVEN && weld->a >= t - 0.001) {
    weld->type = WELD_BUTT;
    weld->full_penetration = 1;
    weld->a = t;
  }
}

} // namespace

// The beams of a cover-plate splice are tested here because Check_Side_Beam_Parts leaves them out
// of its own family test; other beams are tested there.
int Check_Joint_Profile_Families(Joint_Check_Run *run) {
  if (!run || !run->Geometry) return 0;
  Joint_Geometry_Block &g = *run->Geometry;
  int result = 0;
  if (Joint_Has_Column(&g) &&
      Check_Profile_Type_Allowed(&g.Column.Profile, DOUBLE_T_FAMILY, run->Document, run->Messages,
                                 "Stützenprofil: "))
    result = 1;
  if (Is_Cover_Plate_Splice(&g)) {
    if (Check_Profile_Type_Allowed(&g.Right_Side().Beam, SPLICE_BEAM_FAMILIES, run->Document,
                                   run->Messages, "Trägerprofil: "))
      result = 1;
    if (Check_Profile_Type_Allowed(&g.Left_Side().Beam, SPLICE_BEAM_FAMILIES, run->Document,
                                   run->Messages, "Trägerprofil rechts: "))
      result = 1;
  }
  if (result) Mark_Joint_Check_Error(run);
  return result;
}

// Brings the splice data into a consistent state before the plate checks read them, so it changes
// the geometry as well as reporting on it. It returns 0 at once for other joints.
int Check_Cover_Plate_Splice(Joint_Check_Run *run) {
  if (!run || !Is_Cover_Plate_Splice(run->Geometry)) return 0;
  Joint_Geometry_Block &g = *run->Geometry;
  // Side 0 holds the beam whose axis is the reference, side 1 the other one.
  Connection_Side &first = g.Right_Side(), &second = g.Left_Side();
  const Profile_Record &p0 = first.Beam, &p1 = second.Beam;
  int result = 0;

  // A flat section has no flanges to cover. The flange plates are switched off before the presence
  // test, so that a flat beam with flange plates alone is reported as having none.
  const bool flat = Is_Profile_Of_Family(PROFILE_TYPE_FLAT, p0.type) != 0;
  if (flat) {
    g.Cover_Top.Present = 0;
    g.Cover_Bottom.Present = 0;
  }
  const bool plates = flat ? g.Cover_Web.Present != 0
                           : g.Cover_Top.Present || g.Cover_Web.Present || g.Cover_Bottom.Present;
  if (!plates) {
    if (run->Document)
      Print_OLI_Text(run->Document, "%sLaschenstoß: keine Laschen vorhanden!\n", Line_Prefix);
    Show_Joint_Check_Box(run, "%s", "Laschenstoß: keine Laschen vorhanden!");
    // The checks go on after this error, so the corrections of the data below still take place.
    result = 1;
  }

  first.Axis_Angle = 0.0;
  first.Haunch_Angle = 0.0;
  first.Beam_Angle = 0.0;
  // Has to precede the reading of d, which carries the offset into the web position, the width
  // checks and the contact test.
  if (g.Beam_Centred) g.Splice_Top_Offset = 0.0;
  const double d = g.Splice_Top_Offset;

  // Web plates centred on the system line, or on the web of the beam with
  // the smaller straight web depth.
  if (g.Web_Cover_Position == WEB_COVER_ON_SYSTEM_LINE) {
    // The system line lies midway between the two beam axes, hence half the offset.
    g.Web_Cover_Offset = d / 2.0;
  } else if (g.Web_Cover_Position == WEB_COVER_ON_BEAM) {
    // Adds flange, root and half the straight web and takes off the axis distance z_s, which gives
    // the web centre relative to the first beam's axis; d is added for the second beam. A
    // symmetric section with 10 + 15 + 125 - 150 gives 0, and unequal flanges shift it.
    if (p1.d_w < p0.d_w)
      g.Web_Cover_Offset = p1.t_fo + d + p1.d_w / 2.0 - p1.z_s + Root_Size(p1);
    else
      g.Web_Cover_Offset = Root_Size(p0) + p0.t_fo + p0.d_w / 2.0 - p0.z_s;
  }
  // Limited before the width and bolt checks, which both receive the gap.
  if (g.Beam_Gap > MAX_BEAM_GAP) g.Beam_Gap = MAX_BEAM_GAP;
  if (g.Check_Bolt_Spacing > BOLT_SPACING_WITH_T_STUB)
    g.Check_Bolt_Spacing = BOLT_SPACING_WITH_T_STUB;

  FILE *document = run->Document;
  const int messages = run->Messages, level = run->Detail;
  // Decides the wording: with no flange plates the web plate is simply called the plate.
  const bool flanges = g.Cover_Top.Present || g.Cover_Bottom.Present;
  if (Check_Cover_Plate_Widths(&g.Cover_Top, &p0, &p1, d, 0.0, g.Beam_Gap, COVER_PLATE_TOP_FLANGE,
                               document, messages, level, "Gurtlasche oben: "))
    result = 1;
  if (Check_Cover_Plate_Widths(&g.Cover_Web, &p0, &p1, d, g.Web_Cover_Offset, g.Beam_Gap,
                               COVER_PLATE_WEB, document, messages, level,
                               flanges ? "Steglasche: " : "Lasche: "))
    result = 1;
  if (Check_Cover_Plate_Widths(&g.Cover_Bottom, &p0, &p1, d, 0.0, g.Beam_Gap,
                               COVER_PLATE_BOTTOM_FLANGE, document, messages, level,
                               "Gurtlasche unten: "))
    result = 1;

  // Bolt patterns the plates cannot hold, whether or not the spacings are
  // checked: the verification and the sketches never work on them.
  const int spacing = g.Check_Bolt_Spacing > BOLT_SPACING_OFF;
  if (Check_Cover_Plate_Bolt_Counts(&g.Cover_Top, COVER_PLATE_TOP_FLANGE, g.Beam_Gap, spacing,
                                    document, messages, "Gurtlasche oben: "))
    result = 1;
  if (Check_Cover_Plate_Bolt_Counts(&g.Cover_Web, COVER_PLATE_WEB, g.Beam_Gap, spacing, document,
                                    messages, flanges ? "Steglasche: " : "Lasche: "))
    result = 1;
  // A bottom set for which the comparison with the top set is not zero is skipped, since the top
  // set has already been counted.
  if (!Compare_Cover_Plate_Set(&g.Cover_Top, &g.Cover_Bottom) &&
      Check_Cover_Plate_Bolt_Counts(&g.Cover_Bottom, COVER_PLATE_BOTTOM_FLANGE, g.Beam_Gap, spacing,
                                    document, messages, "Gurtlasche unten: "))
    result = 1;

  // Compression by contact needs overlapping flanges where no plates carry it.
  const double top_step = d + p0.z_s - p1.z_s;
  // Height difference of the lower edges, positive when the first beam's edge is higher. Depths
  // 300 and 400 with z_s of 150 and 200 and d = 50 give 0 at the top and 0 - 300 + 400 = 100 at
  // the bottom.
  const double bottom_step = top_step - p0.h + p1.h;
  // A set flagged as present but without an outer plate width carries nothing and is treated as
  // absent.
  const bool top_absent = !g.Cover_Top.Present || g.Cover_Top.Outer_Plate.b <= 0.001;
  const bool bottom_absent = !g.Cover_Bottom.Present || g.Cover_Bottom.Outer_Plate.b <= 0.001;
  // For the bottom flanges the thicknesses are swapped, because they extend upwards from the edge
  // being compared. In the example above the top flanges meet but the bottom ones do not, so
  // contact is switched off unless plates cover the bottom.
  if (flat || (top_absent && !Flanges_Overlap(top_step, p0.t_fo, p1.t_fo)) ||
      (bottom_absent && !Flanges_Overlap(bottom_step, p1.t_fu, p0.t_fu)))
    g.Contact_Compression = 0;

  if (result) Mark_Joint_Check_Error(run);
  return result;
}

// Settles the column, its stiffeners, the free ends, the tension flange plate and the web plates
// in this order. It writes corrected values into the geometry, so it belongs before code that
// reads those values, such as Check_Rib with the free column end.
int Check_Joint_Column_Parts(Joint_Check_Run *run) {
  if (!run || !run->Geometry) return 0;
  Joint_Geometry_Block &g = *run->Geometry;
  Column_Part &column = g.Column;
  FILE *document = run->Document;
  int result = 0;

  if (Joint_Has_Column(&g)) {
    if (Check_Column_Data(&column, document, run->Detail, run->Messages)) result = 1;
    const Profile_Record &post = column.Profile;
    for (int k = 0; k < SIDE_COUNT; k++) {
      if (!Is_Side_Present(&g, k)) continue;
      Connection_Side &side = g.Side[k];
      // Stiffeners of a connection are dropped when the web plate contact flag is off.
      if (!column.Web_Plate_Contact) side.Connection_Stiffeners = 0;
      // Derived anew here: cleared first and set again below if the conditions hold, so an old
      // value cannot survive the early continue.
      side.Intermediate_Stiffeners = 0;
      if (!column.Transverse_Stiffeners || !side.Connection_Stiffeners) continue;
      const double depth = post.h - post.t_fo - post.t_fu, c = column.Stiffener_Cut_Out;
      double &l = side.Intermediate_Stiffener_Length;
      // A stiffener reaching into the cut-out at the far flange is extended to the full clear
      // depth. With a depth of 270 and a cut-out of 20, 255 becomes 270 and 200 stays.
      if (l > depth + 0.001 - c) l = depth;
      // Shorter than its two cut-outs, a stiffener has no edge left; 30 with a cut-out of 20
      // becomes 0.
      if (l < 2.0 * c) l = 0.0;
      if (Is_Stiffener_Too_Thin(side.Intermediate_Stiffener_Thickness))
        side.Connection_Stiffeners = 0;
      // Depends on the thickness test just above, which may have switched the connection
      // stiffeners off.
      if ((g.Configuration == JOINT_BEAM_TO_COLUMN || Is_Vertical_Corner_Or_T(g)) &&
          side.Connection_Stiffeners && side.Intermediate_Stiffener_Distance > 0.001)
        side.Intermediate_Stiffeners = 1;
    }
  }

  // The single sides come first, because the two-sided adjustment starts from the settled right
  // end.
  for (int k = 0; k < SIDE_COUNT; k++)
    if (Is_Side_Present(&g, k)) Settle_Free_Column_End(g, g.Side[k]);
  if (g.Configuration == JOINT_BEAM_TO_COLUMN && g.Sides == SIDES_BOTH) {
    // With cover plates on one side the levels are not matched, and both free ends are cleared.
    if (g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES ||
        g.Left_Side().Connection_Kind == CONNECTION_COVER_PLATES) {
      g.Right_Side().Edge_E1_Column = 0.0;
      g.Left_Side().Edge_E1_Column = 0.0;
    } else {
      Settle_Two_Sided_Free_Ends(g);
    }
  }

  // The plate at the tension flange of a welded frame corner or T-joint.
  if (g.Configuration == JOINT_FRAME_CORNER || g.Configuration == JOINT_T_JOINT) {
    for (int k = 0; k < SIDE_COUNT; k++) {
      if (!Is_Side_Present(&g, k)) continue;
      const Connection_Side &side = g.Side[k];
      if (side.Connection_Kind != CONNECTION_WELDED) continue;
      // The welded vertical T-joint has no separate tension plate. It is cleared before the lookup
      // below, which reads the geometry.
      if (g.Configuration == JOINT_T_JOINT && g.Variant == VARIANT_VERTICAL) {
        if (g.Head_Plate_Thickness > NOT_GIVEN) g.Head_Plate_Effective = 0;
        g.Tension_Plate.b = 0.0;
        g.Tension_Plate.t = 0.0;
      }
      int32_t present = 0;
      // A local record: changes made to it by the plate check are used for the weld test and then
      // dropped.
      Plate_Record plate;
      Find_Tension_Flange_Plate(&g, SIDE_RIGHT, 0, &present, nullptr, nullptr, nullptr, &plate);
      if (!present) continue;
      if (Check_Plate_Record(&plate, document, run->Messages,
                             PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, "Zugblech: "))
        result = 1;
      if (Check_Tension_Plate_Welds(run, side, plate)) result = 1;
    }
  }

  // Web plates of bolted beams take the beam's steel for their thickness.
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(&g, k)) continue;
    Connection_Side &side = g.Side[k];
    if (side.Connection_Kind == CONNECTION_WELDED || side.Web_Plate_Count <= 0) continue;
    // Without a thickness of its own the web plate is taken as thick as the beam web.
    const double t = side.Web_Plate.t > 0.001 ? side.Web_Plate.t : side.Beam.t_w;
    // The yield strength of structural steel falls with thickness, so the beam's grade is
    // evaluated for the plate's thickness and not copied with the beam's values.
    Copy_Steel_Material_For_Thickness(&side.Beam.material, &side.Web_Plate.material, t);
    // A weld thicker than the plate is cut back to it; this uses the same t, including the value
    // taken from the beam web.
    if (side.Web_Plate_Weld > t) side.Web_Plate_Weld = t;
    if (side.Transverse_Stiffeners) side.Web_Plate.l = 0.0;
  }

  if (result) {
    Mark_Joint_Check_Error(run);
    if (document) Add_OLI_Space_Before(0.3);
  }
  return result;
}

// Per side it runs the beam parts, then the connection parts, and encloses them in a titled,
// indented block if the joint has two sides and headings are wanted. The strap bolts belong to the
// joint as a whole and follow once after the loop.
int Check_Joint_Sides(Joint_Check_Run *run) {
  if (!run || !run->Geometry) return 0;
  Joint_Geometry_Block &g = *run->Geometry;
  const bool blocks = g.Sides == SIDES_BOTH && run->Heading;
  int result = 0;
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(&g, k)) continue;
    // Both flags describe the current side. Without the reset an error on the right would suppress
    // the approving line on the left.
    run->Side_Error = 0;
    run->Side_Output = 0;
    if (blocks) {
      Print_OLI_Text(run->Document, "%sAnschluss %s:\n", Line_Prefix,
                     k == SIDE_RIGHT ? "rechts" : "links");
      Set_OLI_Indent(Get_OLI_Indent() + SIDE_INDENT);
    }
    if (Check_Side_Beam_Parts(run, k)) result = 1;
    if (Check_Side_Connection_Parts(run, k)) result = 1;
    // The end plate length is derived only with the connection parts.
    Connection_Side &side = g.Side[k];
    if (side.Connection_Kind == CONNECTION_END_PLATE && side.Thermal_Layer > THERMAL_LAYER_NONE)
      Size_Thermal_Layer(side);
    if (blocks) {
      if (!run->Side_Error)
        Print_OLI_Text(run->Document, "%s%s\n", Line_Prefix, Verdict_Ok_Violet());
      // Takes back the indent set above. An early exit between the two would leave the rest of the
      // document shifted.
      Set_OLI_Indent(Get_OLI_Indent() - SIDE_INDENT);
    }
  }
  if (Check_Tension_Strap_Bolts(run)) result = 1;
  return result;
}

// Checks beam, haunch, rib and thermal layer of side k and corrects the data on the way. The order
// matters near the end: sizes and angles must be settled before Complete_Side_Welds derives the
// weld angles from them. An index outside the sides gives 0.
int Check_Side_Beam_Parts(Joint_Check_Run *run, int k) {
  if (!run || !run->Geometry || k < 0 || k >= SIDE_COUNT) return 0;
  Joint_Geometry_Block &g = *run->Geometry;
  Connection_Side &side = g.Side[k];
  FILE *document = run->Document;
  const int messages = run->Messages;
  int result = 0;

  if (!Is_Cover_Plate_Splice(&g) &&
      Check_Profile_Type_Allowed(&side.Beam, DOUBLE_T_FAMILY, document, messages, "Trägerprofil: "))
    result = 1;

  if (side.Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    if (Check_Profile_Type_Allowed(&side.Angle, ANGLE_FAMILY, document, messages, "Winkelprofil: "))
      result = 1;
    // Flange angles join a beam at a right angle to the column, so slopes left in the data are
    // cleared before the beam check reads them.
    side.Beam_Angle = 0.0;
    side.Haunch_Angle = 0.0;
    side.Axis_Angle = 0.0;
    if (side.Angle_Length < 1.0) {
      Report_Error(run, "Flanschwinkel: Winkelbreite überprüfen",
                   "Flanschwinkel: Winkelbreite überprüfen!");
      result = 1;
    }
    // The gap between beam end and column may be at most as wide as the angle's leg is thick.
    if (side.Angle_Gap > side.Angle.t_fo + 0.001) {
      Report_Error(run, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels",
                   "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!");
      result = 1;
    }
  }

  const bool horizontal = g.Variant == VARIANT_HORIZONTAL;
  // A haunch on both sides is admitted for beam-to-column joints and the horizontal T-joint.
  // Clearing the flag before the beam check also keeps the weld code from treating the top flange
  // as a haunch flange.
  if (!(g.Configuration == JOINT_BEAM_TO_COLUMN ||
        (g.Configuration == JOINT_T_JOINT && horizontal)))
    side.Haunch_Both_Sides = 0;

  const int frame_corner = g.Configuration == JOINT_FRAME_CORNER && horizontal;
  const int t_joint = g.Configuration == JOINT_T_JOINT && horizontal;
  if (Check_Beam_Data(&side, frame_corner, t_joint, &g.Column, document, run->Detail, messages))
    result = 1;
  // The second beam of a cover-plate splice is checked together with the right side.
  if (Is_Cover_Plate_Splice(&g) && k == SIDE_RIGHT &&
      Check_Beam_Data(&g.Left_Side(), 0, 0, &g.Column, document, run->Detail, messages))
    result = 1;

  Size_Intermediate_Plate(g, side);

  // A haunch no wider than what it is welded to.
  if (side.Haunch_Present) {
    // The widest part in reach sets the limit: beam flanges, the column flange on this side and
    // the end plate. With flanges of 180, a column of 200 and a plate of 220, a haunch may be up
    // to 220 wide.
    double limit = fmax(side.Beam.b_fo, side.Beam.b_fu);
    if (Joint_Has_Column(&g))
      limit = fmax(limit, k == SIDE_RIGHT ? g.Column.Profile.b_fu : g.Column.Profile.b_fo);
    if (side.Connection_Kind == CONNECTION_END_PLATE) limit = fmax(limit, side.End_Plate.b);
    if (side.Haunch_Flange_Width > limit + 0.001) {
      if (document)
        Print_OLI_Text(document, "%sVoutenbreite > %.1lf mm %s\n", Line_Prefix, limit,
                       Verdict_Red_Mark());
      Show_Joint_Check_Box(run, "Voutenbreite > %.1lf mm!", limit);
      result = 1;
    }
  }

  if (side.Rib && Check_Rib(run, side)) result = 1;

  if (side.Connection_Kind == CONNECTION_END_PLATE) {
    // Largest edge distance at which the washer still clears the beam web: (200 - 8 - 30) / 2 = 81
    // for a 200 mm plate, an 8 mm web and a 30 mm washer. A larger input is reduced without a
    // message.
    const double limit = (side.End_Plate.b - side.Beam.t_w - side.Bolt.d_p) / 2.0;
    if (side.Edge_E2 > limit) side.Edge_E2 = limit;
    if (side.Thermal_Layer > THERMAL_LAYER_NONE && Check_Thermal_Layer(run, side)) result = 1;
  }

  Complete_Side_Welds(run, k);
  // Explains in the document what Complete_Side_Welds has done to the top flange weld; printed
  // with the right side, so it appears once.
  if (document && k == SIDE_RIGHT && Is_Straight_Frame_Corner(g))
    Print_OLI_Text(document,
                   "%sRahmenecke: Schweißnaht am %s wird auf a = 0 mm gesetzt, der Flansch "
                   "schließt an Zugblech bzw. Kopfplatte an.\n",
                   Line_Prefix, horizontal ? "Stützenflansch links (oben)" : "Trägerflansch oben");
  if (result) Mark_Joint_Check_Error(run);
  return result;
}

// Derives type, opening angle and penetration of the three welds from their throats and the
// joint's geometry. Type and angle are set afresh for the connection kinds handled here, so the
// function can be repeated after a change to the data.
void Complete_Side_Welds(Joint_Check_Run *run, int k) {
  if (!run || !run->Geometry || k < 0 || k >= SIDE_COUNT) return;
  Joint_Geometry_Block &g = *run->Geometry;
  Connection_Side &side = g.Side[k];
  Weld_Record *top = &side.Weld_Flange_Top, *web = &side.Weld_Web,
              *bottom = &side.Weld_Flange_Bottom;
  Weld_Record *welds[3] = {top, web, bottom};
  const Profile_Record &beam = side.Beam;
  const bool haunch = side.Haunch_Present != 0;
  const bool double_haunch = haunch && side.Haunch_Both_Sides;
  // The outermost flange is the one welded: the haunch flange replaces the beam flange at the
  // bottom, and with a haunch on both sides also at the top.
  const double t_top = double_haunch ? side.Haunch_Flange_Thickness : beam.t_fo;
  const double t_bottom = haunch ? side.Haunch_Flange_Thickness : beam.t_fu;
  const double t_web = beam.t_w;
  const int kind = side.Connection_Kind;
  const bool plate = g.Intermediate_Plate.t > NOT_GIVEN;
  const bool splice = g.Configuration == JOINT_BEAM_SPLICE;
  const bool diagonal_corner =
      g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_DIAGONAL;
  // The straight frame corner has no top flange weld on the right; cleared
  // first, so the weld gets the angle and type of a weld not given.
  if (Is_Straight_Frame_Corner(g)) g.Right_Side().Weld_Flange_Top.a = 0.0;

  if (splice && kind == CONNECTION_WELDED && !plate) {
    // Butt welds in line: fully penetrated, or partly to a share of the part.
    for (Weld_Record *w : welds) {
      w->type = WELD_BUTT;
      w->opening_angle = 0.0;
    }
    // Full penetration overwrites the given throats with the thicknesses of the parts.
    if (side.Weld_Mode == WELD_MODE_NORMAL) {
      for (Weld_Record *w : welds) w->full_penetration = 1;
      top->a = t_top;
      bottom->a = t_bottom;
      web->a = t_web;
    } else {
      // Partial penetration cannot reach full thickness, so a flange weld that does is cut to the
      // share. With a share of 0.8, a 15 mm weld on a 15 mm flange becomes 12, while a given 10
      // stays.
      const double share = side.Weld_Mode == WELD_MODE_DIAGONAL ? 0.4 : 0.8;
      for (Weld_Record *w : welds) w->full_penetration = 0;
      if (top->a >= t_top - 0.001) top->a = share * t_top;
      if (bottom->a >= t_bottom - 0.001) bottom->a = share * t_bottom;
      if (web->a >= t_web - 0.001) web->a = 0.4 * t_web;
    }
  } else if (kind == CONNECTION_WELDED || kind == CONNECTION_END_PLATE ||
             kind == CONNECTION_FLANGE_ANGLES) {
    // Back to plain fillet welds first. A weld made a butt weld by an earlier call does not stay
    // one unless its throat still reaches the thickness.
    for (Weld_Record *w : welds) {
      w->type = WELD_FILLET;
      w->opening_angle = 90.0;
      w->full_penetration = 0;
    }
    // Welds of a flange angle connection keep the values just set, with 90 degrees and no change
    // to butt welds.
    if (kind != CONNECTION_FLANGE_ANGLES) {
      const double alpha_b = side.Beam_Angle, alpha_v = side.Haunch_Angle;
      const double inclined = side.Beam_Inclined ? alpha_b : 0.0;
      // Replaces the beam's slope by the haunch's at the bottom flange. With an inclined beam at 5
      // and a haunch at 10 degrees the bottom angle is 90 + 5 + 5 = 100, and the top angle is 85.
      const double haunch_turn = haunch ? alpha_v - alpha_b : 0.0;
      double top_angle, bottom_angle;
      if (splice && kind == CONNECTION_WELDED && plate) {
        top_angle = 90.0 - inclined;
        bottom_angle = 90.0 + inclined + haunch_turn;
      } else if (diagonal_corner && kind == CONNECTION_WELDED && plate) {
        // The two angles add up to 180 degrees, as both flanges meet the same straight plate. With
        // no slope and a connection angle of 45 they are 45 and 135.
        top_angle = alpha_b + side.Connection_Angle;
        bottom_angle = 180.0 - (alpha_b + side.Connection_Angle);
      } else {
        top_angle = g.Tension_Strap ? 90.0 + inclined : 90.0 - inclined;
        // Turns the beam's slope into the haunch's at the top as well; without a strap and with an
        // inclined beam, 90 - alpha_b becomes 90 - alpha_v.
        if (double_haunch) top_angle += alpha_b - alpha_v;
        bottom_angle = 90.0 + inclined + haunch_turn;
      }
      // A weld that is not given keeps the 90 degrees from above, which is why the cleared top
      // flange weld of the straight frame corner ends up with a plain fillet's values.
      if (top->a > NOT_GIVEN) top->opening_angle = top_angle;
      if (bottom->a > NOT_GIVEN) bottom->opening_angle = bottom_angle;
      // In the diagonal corner the welds stay fillet welds however thick they are.
      if (!diagonal_corner) {
        Make_Butt_Weld_When_Full(top, t_top);
        Make_Butt_Weld_When_Full(bottom, t_bottom);
        Make_Butt_Weld_When_Full(web, t_web);
      }
    }
  }

  // Called for its effect on the records: no document is passed and the return value is not used.
  // It comes last so that it sees the final type, angle and throat, and it also covers the welds
  // of connection kinds not treated above.
  for (Weld_Record *w : welds) Check_Weld_Record(w, 0.0, 0.0, 0, 0, nullptr, 0, nullptr, 0);
}
