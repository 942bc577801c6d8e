// The data check of a joint: its run, the order of the phases, the general
// corrections and the silent normalisation of the model by joint
// configuration.
#include <cmath>
#include <cstdarg>

#include "material/weld.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Raised to 1 by Check_Beam_Flange_Edge when a bolt axis lies outside a beam flange. It is a
// global and not part of Joint_Check_Run, so Init_Joint_Check_Run does not reset it.
int32_t T_Stub_Validity_Note = 0;

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
// A dimension up to this size is not given.
const double NOT_GIVEN = 0.1;
// Upper limits of the share of the compression transferred by contact.
const double CONTACT_LIMIT_BOLTED = 0.75;
// Applies to welded and flange angle sides when the NAD version or the NAD variant is 0; the
// contact may then carry the whole compression.
const double CONTACT_LIMIT_2005 = 1.0;
const double CONTACT_LIMIT_NEWER = 0.9;

// Both limits are allowed values. low must not exceed high, or the second test would overrule the
// first.
void Clamp(double *value, double low, double high) {
  if (*value < low) *value = low;
  if (*value > high) *value = high;
}

// A weld above t - 0.001 becomes t.
void Limit_Weld(double *a, double t) {
  // Snaps as well as limits: for t = 10 both 12 and 9.9995 become 10, while 8 stays. With t = 0
  // any weld of positive size becomes 0, which callers use to clear the weld of an absent plate.
  if (*a > t - 0.001) *a = t;
}

// Stiffeners given but too thin to count are switched off.
void Switch_Off_Thin_Column_Stiffener(Column_Part &column) {
  // Only the switch is cleared; the thickness entered stays in the record.
  if (Is_Stiffener_Too_Thin(column.Transverse_Stiffener.t)) column.Transverse_Stiffeners = 0;
}
void Switch_Off_Thin_Beam_Stiffener(Connection_Side &side) {
  if (Is_Stiffener_Too_Thin(side.Transverse_Stiffener.t)) side.Transverse_Stiffeners = 0;
}
// Transverse stiffeners too thin: none; diagonal ones too thin: transverse
// stiffeners only.
void Apply_Thin_Column_Stiffener_Rules(Column_Part &column) {
  // Transverse stiffeners go first: if they are switched off the value is 0, and the test for 2
  // (with diagonals) no longer applies.
  Switch_Off_Thin_Column_Stiffener(column);
  if (column.Transverse_Stiffeners == 2 && Is_Stiffener_Too_Thin(column.Diagonal_Stiffener.t))
    column.Transverse_Stiffeners = 1;
}
// Web plates exclude the diagonal stiffeners.
void No_Diagonals_With_Web_Plates(Column_Part &column) {
  // Falls back from 2 to 1, so the transverse stiffeners remain.
  if (column.Web_Plate_Count > 0 && column.Transverse_Stiffeners == 2)
    column.Transverse_Stiffeners = 1;
}

// The precondition for a triangular rib in each of the joint configurations.
bool Beam_Straight(const Connection_Side &side) {
  return !side.Haunch_Present && !side.Beam_Inclined;
}

// The beam of a horizontal frame corner: its stiffeners carry the head plate
// or strap; the beam angle stays within -45° and 60°.
void Normalise_Horizontal_Corner_Beam(Joint_Geometry_Block &g, Connection_Side &side) {
  if (side.Transverse_Stiffeners || g.Tension_Strap) {
    // The same exclusion as for the column, here for the web plates of the beam.
    if (side.Web_Plate_Count > 0 && side.Transverse_Stiffeners == 2) side.Transverse_Stiffeners = 1;
    // Only the normal mode is replaced; any other strap mode already set is kept.
    if (side.Haunch_Present && g.Head_Plate_Effective && side.Strap_Mode == STRAP_MODE_NORMAL)
      side.Strap_Mode = STRAP_MODE_HEAD_PLATE;
  } else {
    // With neither beam stiffeners nor a strap, nothing is there to carry the head plate.
    g.Head_Plate_Effective = 0;
  }
  Clamp(&side.Beam_Angle, -45.0, 60.0);
  side.Transverse_Stiffener.l = 0.0;
  g.Intermediate_Plate.t = 0.0;
}

// Head plate without strap: an end plate makes it effective when it reaches
// past the stiffener it replaces (flange t_f, stiffener t_st); otherwise it
// shrinks to that stiffener and its welds follow.
void Settle_Head_Plate(Joint_Geometry_Block &g, const Connection_Side &side, int stiffeners,
                       double t_f, double t_st) {
  // An effective head plate with stiffeners is already settled; thickness and welds stay as given.
  if (stiffeners && g.Head_Plate_Effective) return;
  // A stored angle counts only while the beam is marked as inclined; otherwise reach is just the
  // overhang plus half the difference in thickness.
  const double phi = side.Beam_Inclined ? side.Beam_Angle * DEG_TO_RAD : 0.0;
  // Example for a straight beam with t_f = 15, t_st = 11 and an overhang of 10 mm: reach is 2 + 10
  // = 12. A 20 mm head plate exceeds that and becomes effective; a 10 mm one takes the stiffener's
  // 11 mm instead.
  const double reach =
      (t_f - t_st) / 2.0 + sin(phi) * side.End_Plate.t + cos(phi) * side.End_Plate_Overhang_Top;
  if (side.Connection_Kind == CONNECTION_END_PLATE && reach < g.Head_Plate_Thickness) {
    g.Head_Plate_Effective = 1;
  } else {
    g.Head_Plate_Thickness = t_st;
    Limit_Weld(&g.Tension_Plate_Weld_Flange, t_st);
    Limit_Weld(&g.Tension_Plate_Weld_Web, t_st);
  }
}

} // namespace

void Init_Joint_Check_Run(Joint_Check_Run *run, Joint_Geometry_Block *geometry,
                          int horizontal_variant, FILE *document, int detail, int messages) {
  // The run borrows geometry and document and does not close or free them. A null document is
  // allowed: the checks then run without headings.
  if (!run) return;
  run->Geometry = geometry;
  run->Horizontal_Variant = horizontal_variant;
  run->Document = document;
  run->Detail = detail;
  run->Messages = messages;
  run->Heading = document && detail > 0;
  run->Error = 0;
  run->Side_Error = 0;
  run->Side_Output = 0;
}

// Sets two flags with different lifetimes: Error lasts for the whole run and becomes the result of
// Check_Joint_Data, while Side_Error is cleared again for each bolted side.
void Mark_Joint_Check_Error(Joint_Check_Run *run) {
  if (!run) return;
  run->Error = 1;
  run->Side_Error = 1;
}

// Does nothing when message boxes are switched off, so phases can call it without asking. Text
// longer than the buffer is cut off by vsnprintf.
void Show_Joint_Check_Box(const Joint_Check_Run *run, const char *format, ...) {
  if (!run || !run->Messages || !format) return;
  char text[OLI_TEXT_BUFFER];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

// Looking at the right side is enough, because Normalise_Beam_Splice reduces a splice to that
// side. A null geometry gives 0.
int Is_Cover_Plate_Splice(const Joint_Geometry_Block *geometry) {
  return geometry && geometry->Configuration == JOINT_BEAM_SPLICE &&
         geometry->Right_Side().Connection_Kind == CONNECTION_COVER_PLATES;
}

// Each configuration other than the beam splice counts as having a column, T-joints too. Callers
// use it before reading g->Column.
int Joint_Has_Column(const Joint_Geometry_Block *geometry) {
  return geometry && geometry->Configuration != JOINT_BEAM_SPLICE;
}

// Comes before the normalisation and therefore sees the sides and connection kinds as entered.
void Apply_General_Check_Corrections(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  if (g.Group_Reference == 1) g.Group_Reference = GROUP_REFERENCE_ALL;

  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(geometry, k)) continue;
    Connection_Side &side = g.Side[k];
    if (side.Contact_Share < 0.0) side.Contact_Share = 0.0;
    double limit;
    // The kind of connection decides first, the national annex only for the rest. An end plate
    // with a share of 0.9 is cut to 0.75; a welded side keeps 0.9 under either annex limit.
    if (side.Connection_Kind == CONNECTION_END_PLATE ||
        side.Connection_Kind == CONNECTION_COVER_PLATES)
      limit = CONTACT_LIMIT_BOLTED;
    else if (EC3_NAD_Version == 0 || Get_NAD_Variant() == 0)
      limit = CONTACT_LIMIT_2005;
    else
      limit = CONTACT_LIMIT_NEWER;
    if (side.Contact_Share > limit) side.Contact_Share = limit;
  }

  // A strength entered by the user is left alone; otherwise it is looked up again from the filler
  // metal on every check.
  if (!g.Filler_Strength_Given)
    g.Filler_Strength = Get_Filler_Metal_fu(0, g.Filler_Metal, g.Filler_Strength);
  // Check_T_Stub_Overhang_Rows prints this factor as a percentage.
  Clamp(&g.L_Stub_Reduction, 0.5, 0.9);
}

void Normalise_Beam_To_Column_Joint(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  Column_Part &column = g.Column;
  // Diagonal stiffeners are not kept in this configuration; the value falls back to transverse
  // ones only.
  if (column.Transverse_Stiffeners >= 2) column.Transverse_Stiffeners = 1;
  Switch_Off_Thin_Column_Stiffener(column);

  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(geometry, k)) continue;
    Connection_Side &side = g.Side[k];
    side.Splice_End_Plate = 0;
    Clamp(&side.Beam_Angle, -70.0, 70.0);
    Switch_Off_Thin_Beam_Stiffener(side);
    // Reads the column switch after thin stiffeners have been cleared above. Moving that call
    // below the loop would leave connection stiffeners without column stiffeners to go with them.
    if (column.Transverse_Stiffeners == 0 || g.Sides == SIDES_BOTH) side.Connection_Stiffeners = 0;
    if (!Beam_Straight(side)) side.Rib = 0;
    side.Thermal_Layer = THERMAL_LAYER_NONE;
  }
  g.Tension_Strap = 0;
  g.Head_Plate_Thickness = 0.0;
  g.Head_Plate_Effective = 0;
  No_Diagonals_With_Web_Plates(column);
}

void Normalise_Beam_Splice(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  // From here on only the right side record is worked on; the left one is left as it is.
  g.Sides = SIDES_RIGHT;
  Connection_Side &side = g.Right_Side();
  side.Splice_End_Plate = 0;
  Clamp(&side.Beam_Angle, -70.0, 70.0);

  // Must precede the tests of the kind below, so that converted flange angles are treated as an
  // end plate throughout.
  if (side.Connection_Kind == CONNECTION_FLANGE_ANGLES) side.Connection_Kind = CONNECTION_END_PLATE;
  if (side.Connection_Kind == CONNECTION_END_PLATE) g.Intermediate_Plate.t = 0.0;
  if (side.Connection_Kind == CONNECTION_WELDED) side.Thermal_Layer = THERMAL_LAYER_NONE;
  // A cover plate splice has no web plates or stiffeners and runs straight, so its angles are set
  // to zero.
  if (side.Connection_Kind == CONNECTION_COVER_PLATES) {
    side.Web_Plate_Count = 0;
    side.Transverse_Stiffeners = 0;
    side.Haunch_Angle = 0.0;
    side.Beam_Angle = 0.0;
  } else {
    Switch_Off_Thin_Beam_Stiffener(side);
  }
  if (side.Connection_Kind != CONNECTION_END_PLATE || !Beam_Straight(side)) side.Rib = 0;

  side.Transfer_Parameter = 0.0;
  // The later approval needs Thermal_Layer_Approvals to be set; without it the side falls back to
  // the earlier one.
  if (side.Thermal_Layer == THERMAL_LAYER_APPROVAL_2029 && !Thermal_Layer_Approvals)
    side.Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  side.Connection_Stiffeners = 0;
  g.Tension_Strap = 0;
  g.Head_Plate_Effective = 0;
  g.Head_Plate_Thickness = 0.0;
}

void Normalise_Frame_Corner(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  // Anything but left becomes right. The value then serves as index into Side, and 1 - i names the
  // other record.
  if (g.Sides != SIDES_LEFT) g.Sides = SIDES_RIGHT;
  const int i = g.Sides;
  Connection_Side &side = g.Side[i];
  Column_Part &column = g.Column;
  // An out-of-range variant goes to the nearest valid one. This has to happen before variant is
  // copied for the branches below.
  if (g.Variant < VARIANT_VERTICAL) g.Variant = VARIANT_VERTICAL;
  if (g.Variant > VARIANT_DIAGONAL) g.Variant = VARIANT_DIAGONAL;
  const int variant = g.Variant;

  // The column.
  if (variant == VARIANT_VERTICAL) {
    // The kind is still the one entered: flange angles and cover plates become end plates only
    // further down. Such a side therefore loses head plate and strap here, even though it ends up
    // as an end plate.
    if (side.Connection_Kind != CONNECTION_END_PLATE) {
      g.Head_Plate_Effective = 0;
      g.Tension_Strap = 0;
    }
    // A strap with an end plate counts like stiffeners: either one is enough to keep the head
    // plate.
    const bool strap_plate = side.Connection_Kind == CONNECTION_END_PLATE && g.Tension_Strap;
    if (!strap_plate && column.Transverse_Stiffeners == 0) {
      g.Head_Plate_Effective = 0;
      column.Transverse_Stiffener.l = 0.0;
    } else {
      column.Transverse_Stiffener.l = 0.0;
      No_Diagonals_With_Web_Plates(column);
      Apply_Thin_Column_Stiffener_Rules(column);
    }
  } else if (variant == VARIANT_HORIZONTAL) {
    if (side.Connection_Kind != CONNECTION_END_PLATE) {
      g.Head_Plate_Effective = 0;
      g.Tension_Strap = 0;
    }
    // Cleared before the beam is normalised; in this variant the exclusion of diagonals looks at
    // the web plates of the beam instead.
    column.Web_Plate_Count = 0;
    if (column.Transverse_Stiffeners) Apply_Thin_Column_Stiffener_Rules(column);
  } else {
    g.Head_Plate_Effective = 0;
    g.Tension_Strap = 0;
    g.Head_Plate_Thickness = 0.0;
    column.Transverse_Stiffeners = 0;
    column.Web_Plate_Count = 0;
    side.Rib = 0;
  }

  // Placed after the variant branches, which may have removed the strap, so only a remaining strap
  // makes the head plate effective.
  if (g.Tension_Strap) g.Head_Plate_Effective = 1;
  side.Bolts_Per_Row = 2;
  side.Thermal_Layer = THERMAL_LAYER_NONE;
  // Leaves only welded and end plate, which the branches below rely on.
  if (side.Connection_Kind == CONNECTION_FLANGE_ANGLES ||
      side.Connection_Kind == CONNECTION_COVER_PLATES)
    side.Connection_Kind = CONNECTION_END_PLATE;

  // The beam by its connection.
  if (side.Connection_Kind == CONNECTION_WELDED) {
    g.Head_Plate_Thickness = 0.0;
    if (!g.Tension_Strap) g.Head_Plate_Effective = 0;
    if (variant == VARIANT_HORIZONTAL) {
      Normalise_Horizontal_Corner_Beam(g, side);
    } else if (variant == VARIANT_DIAGONAL) {
      Clamp(&side.Beam_Angle, 0.0, 60.0);
      // In the diagonal variant the haunch follows the beam, so the angle is copied only after it
      // has been limited to 0° to 60°.
      side.Haunch_Angle = side.Beam_Angle;
      side.Weld_Mode = WELD_MODE_DIAGONAL;
      // An intermediate plate thinner than 0.1 mm counts as not entered and takes the web
      // thickness of the beam.
      if (g.Intermediate_Plate.t < NOT_GIVEN) g.Intermediate_Plate.t = side.Beam.t_w;
    } else {
      g.Intermediate_Plate.t = 0.0;
    }
  } else {
    side.Splice_End_Plate = 0;
    if (variant == VARIANT_VERTICAL) {
      if (!g.Tension_Strap && g.Head_Plate_Thickness < NOT_GIVEN) g.Head_Plate_Effective = 0;
      g.Intermediate_Plate.t = 0.0;
    } else if (variant == VARIANT_HORIZONTAL) {
      if (!g.Tension_Strap && g.Head_Plate_Thickness < NOT_GIVEN) g.Head_Plate_Effective = 0;
      Normalise_Horizontal_Corner_Beam(g, side);
    } else {
      g.Head_Plate_Thickness = 0.0;
      if (!g.Tension_Strap) g.Head_Plate_Effective = 0;
      Clamp(&side.Beam_Angle, 0.0, 60.0);
      side.Haunch_Angle = side.Beam_Angle;
      g.Intermediate_Plate.t = 0.0;
    }
  }

  Switch_Off_Thin_Beam_Stiffener(side);
  // Connection stiffeners need plain transverse stiffeners in the column, without diagonals, and
  // the vertical variant. The test follows the thin stiffener rules, which may have changed that
  // value.
  if (!(column.Transverse_Stiffeners == 1 && variant == VARIANT_VERTICAL))
    side.Connection_Stiffeners = 0;
  side.Transfer_Parameter = 0.0;

  // Head plate and tension strap.
  const double t_k = g.Head_Plate_Thickness;
  const Profile_Record &beam = side.Beam;
  const Profile_Record &post = column.Profile;
  if (!g.Tension_Strap) {
    if (t_k <= NOT_GIVEN) {
      if (side.Connection_Kind == CONNECTION_WELDED) {
        int32_t present = 0;
        Plate_Record plate;
        // Without a head plate the welds are held to the thickness of the plate found at the
        // tension flange. If none is present, t = 0 clears both welds.
        Find_Tension_Flange_Plate(&g, i, 0, &present, nullptr, nullptr, nullptr, &plate);
        const double t = present ? plate.t : 0.0;
        Limit_Weld(&g.Tension_Plate_Weld_Flange, t);
        Limit_Weld(&g.Tension_Plate_Weld_Web, t);
      }
    } else if (variant == VARIANT_VERTICAL) {
      Settle_Head_Plate(g, side, column.Transverse_Stiffeners, beam.t_fo,
                        column.Transverse_Stiffener.t);
    } else {
      // Reached by the horizontal variant only: the diagonal one has its head plate thickness set
      // to zero above. Column flange and beam stiffener take the place of beam flange and column
      // stiffener.
      const double t_fc = i == SIDE_RIGHT ? post.t_fo : post.t_fu;
      Settle_Head_Plate(g, side, side.Transverse_Stiffeners, t_fc, side.Transverse_Stiffener.t);
    }
  } else if (variant == VARIANT_VERTICAL) {
    const double x = side.Beam_Inclined ? tan(side.Beam_Angle * DEG_TO_RAD) * side.End_Plate.t : 0;
    // A negative overhang: with a strap the end plate stops short of the beam's top edge. For t_fo
    // = 15, a 20° beam and a 25 mm plate, x is 9.1 and 0.8·15 = 12, so the overhang becomes -12
    // mm. A negative angle makes x negative and fmax ignores it.
    side.End_Plate_Overhang_Top = -fmax(0.8 * beam.t_fo, x);
    g.Strap_Width = beam.b_fo;
    Limit_Weld(&g.Tension_Plate_Weld_Flange, i == SIDE_RIGHT ? post.t_fu : post.t_fo);
    Limit_Weld(&g.Tension_Plate_Weld_Web, post.t_w);
  } else if (variant == VARIANT_HORIZONTAL) {
    const double t_fc = i == SIDE_RIGHT ? post.t_fu : post.t_fo;
    side.End_Plate_Overhang_Top = -fmax(0.8 * t_fc, 0.0);
    g.Strap_Width = i == SIDE_RIGHT ? post.b_fu : post.b_fo;
    // Replaces the mode Normalise_Horizontal_Corner_Beam may have set, so a strap takes precedence
    // over the head plate mode.
    side.Strap_Mode = STRAP_MODE_HORIZONTAL_STRAP;
    Limit_Weld(&g.Tension_Plate_Weld_Flange, beam.t_fo);
    Limit_Weld(&g.Tension_Plate_Weld_Web, beam.t_w);
  }

  // Triangular rib.
  if (Beam_Straight(side) && side.Connection_Kind <= CONNECTION_END_PLATE &&
      side.Connection_Kind >= CONNECTION_WELDED && variant != VARIANT_DIAGONAL) {
    // Welded corners and those with a head plate or strap take the rib at the bottom; otherwise
    // the position entered is kept.
    if (side.Connection_Kind == CONNECTION_WELDED || g.Head_Plate_Effective || g.Tension_Strap)
      side.Rib_Position = RIB_BOTTOM;
  } else {
    side.Rib = 0;
  }
  side.Thermal_Layer = THERMAL_LAYER_NONE;

  // The other side record mirrors the one side.
  Copy_Connection_Side(&g.Side[i], &g.Side[1 - i]);
  No_Diagonals_With_Web_Plates(column);
}

void Normalise_T_Joint(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Joint_Geometry_Block &g = *geometry;
  Column_Part &column = g.Column;
  // Only the vertical and the horizontal variant exist for T-joints.
  if (g.Variant >= VARIANT_DIAGONAL || g.Variant < VARIANT_VERTICAL) g.Variant = VARIANT_VERTICAL;

  if (g.Variant == VARIANT_VERTICAL) {
    // Sides is set before the loop below, which asks Is_Side_Present which records to work on.
    g.Sides = SIDES_BOTH;
    g.Tension_Strap = 0;
    // Evaluated before the loop turns flange angles and cover plates into end plates, so the kinds
    // entered on both sides decide about the head plate.
    const bool end_plates = g.Right_Side().Connection_Kind == CONNECTION_END_PLATE &&
                            g.Left_Side().Connection_Kind == CONNECTION_END_PLATE;
    if (column.Transverse_Stiffeners) {
      if (end_plates) {
        // A head plate not given is switched off first; otherwise both welds would be limited to a
        // thickness of nearly zero.
        if (g.Head_Plate_Thickness < NOT_GIVEN) g.Head_Plate_Effective = 0;
        if (g.Head_Plate_Effective) {
          Limit_Weld(&g.Tension_Plate_Weld_Flange, g.Head_Plate_Thickness);
          Limit_Weld(&g.Tension_Plate_Weld_Web, g.Head_Plate_Thickness);
        }
      } else {
        g.Head_Plate_Effective = 0;
        g.Head_Plate_Thickness = 0.0;
      }
    } else {
      g.Head_Plate_Effective = 0;
      // With end plates on both sides the thickness entered is kept although the head plate is not
      // effective.
      if (!end_plates) g.Head_Plate_Thickness = 0.0;
    }
    Switch_Off_Thin_Column_Stiffener(column);
  } else {
    // The horizontal variant has one beam record and neither strap nor head plate, so the related
    // welds are cleared as well.
    g.Sides = SIDES_RIGHT;
    g.Tension_Strap = 0;
    g.Head_Plate_Effective = 0;
    g.Tension_Plate_Weld_Flange = 0.0;
    g.Tension_Plate_Weld_Web = 0.0;
    g.Head_Plate_Thickness = 0.0;
    Switch_Off_Thin_Column_Stiffener(column);
    column.Web_Plate_Count = 0;
  }
  column.Transverse_Stiffener.l = 0.0;

  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Is_Side_Present(geometry, k)) continue;
    Connection_Side &side = g.Side[k];
    side.Bolts_Per_Row = 2;
    side.Thermal_Layer = THERMAL_LAYER_NONE;
    if (side.Connection_Kind == CONNECTION_FLANGE_ANGLES ||
        side.Connection_Kind == CONNECTION_COVER_PLATES)
      side.Connection_Kind = CONNECTION_END_PLATE;
    side.Transfer_Parameter = 0.0;
    side.Splice_End_Plate = 0;
    Switch_Off_Thin_Beam_Stiffener(side);
    if (g.Variant == VARIANT_HORIZONTAL) {
      Clamp(&side.Beam_Angle, -70.0, 70.0);
      // The haunch angle follows the beam only when the beam is inclined; at 0° the haunch angle
      // entered is kept.
      if (fabs(side.Beam_Angle) > 0.001) side.Haunch_Angle = side.Beam_Angle;
      side.Haunch_Both_Sides = 1;
      side.Weld_Mode = WELD_MODE_DIAGONAL;
      side.Transverse_Stiffener.l = 0.0;
    }
    if (!Beam_Straight(side))
      side.Rib = 0;
    else if (side.Connection_Kind == CONNECTION_WELDED)
      side.Rib_Position = g.Variant == VARIANT_VERTICAL ? RIB_BOTTOM : RIB_BOTH;
  }
  No_Diagonals_With_Web_Plates(column);
  g.Intermediate_Plate.t = 0.0;
}

// Exactly one routine runs per configuration; an unknown value leaves the model unchanged.
void Normalise_Joint_Configuration(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  switch (geometry->Configuration) {
  case JOINT_BEAM_TO_COLUMN:
    Normalise_Beam_To_Column_Joint(geometry);
    break;
  case JOINT_BEAM_SPLICE:
    Normalise_Beam_Splice(geometry);
    break;
  case JOINT_FRAME_CORNER:
    Normalise_Frame_Corner(geometry);
    break;
  case JOINT_T_JOINT:
    Normalise_T_Joint(geometry);
    break;
  default:
    break;
  }
}

// Changes the model as well as checking it: corrections are written into geometry without a
// message. Returns 1 if a phase marked an error, and 0 for a null geometry.
int Check_Joint_Data(Joint_Geometry_Block *geometry, int horizontal_variant, FILE *document,
                     int detail, int messages) {
  if (!geometry) return 0;
  Apply_General_Check_Corrections(geometry);
  Normalise_Joint_Configuration(geometry);
  // Must follow the normalisation, which can change Sides; an offset between two beams means
  // nothing with a single one.
  if (geometry->Sides != SIDES_BOTH) geometry->Beam_Top_Offset = 0.0;

  Joint_Check_Run run;
  Init_Joint_Check_Run(&run, geometry, horizontal_variant, document, detail, messages);
  if (run.Heading) Print_OLI_Text(document, "%s╬HDatencheck\n", Line_Prefix);

  // Every phase runs even after an error, so one check reports all findings. Their return values
  // are not used: a finding counts only if the phase calls Mark_Joint_Check_Error on this run.
  Check_Joint_Profile_Families(&run);
  Check_Cover_Plate_Splice(&run);
  Check_Joint_Column_Parts(&run);
  Check_Joint_Sides(&run);
  Check_Stiffener_Positions(&run);
  Check_Bolt_Distances(&run);

  // The other side record of a frame corner mirrors its side as the check
  // leaves it, so that a second check (after every read) changes nothing.
  if (geometry->Configuration == JOINT_FRAME_CORNER &&
      (geometry->Sides == SIDES_RIGHT || geometry->Sides == SIDES_LEFT))
    Copy_Connection_Side(&geometry->Side[geometry->Sides], &geometry->Side[1 - geometry->Sides]);
  return run.Error;
}
