// Checks of the column and of the beam of one side: stiffener lengths
// and widths, weld throats, supplementary web plates, the haunch with the
// conditions of EN 1993-1-8, the end-plate splice in the beam and the beam
// section in the connection plane; and the test of admitted profile families.
#include "stahl_ec3/anschluss/model/joint_part_checks.h"

#include <cmath>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/web_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

const double DEG_TO_RAD = 0.017453292519943295;
// A dimension up to this size is not given.
const double NOT_GIVEN = 0.1;
// Angles that differ by this much or less count as equal (degrees).
const double ANGLE_TOLERANCE = 0.1;
// Given weld throats below this are raised to it (mm).
const double MIN_THROAT = 3.0;
// Largest slope of a haunch against the beam by EN 1993-1-8 (degrees).
const double MAX_HAUNCH_SLOPE = 45.0;

bool Is_Double_T(const Profile_Record *profile) {
  return Is_Profile_Of_Family(PROFILE_TYPE_I, profile->type) != 0;
}

// A given throat below 3 mm is raised to 3 mm (reported); one thicker than
// the plate t is limited to it.
void Apply_Throat_Rule(double *a, double t, FILE *document, const char *text, const char *symbol) {
  if (*a > 0.01 && *a < MIN_THROAT) {
    *a = MIN_THROAT;
    if (document)
      Print_OLI_Text(document,
                     "%s%swirksame Nahtdicke a╬\\%s╬r < %.1lf mm, wird auf a╬\\%s╬r = %.1lf mm "
                     "gesetzt.\n",
                     Line_Prefix, text, symbol, MIN_THROAT, symbol, MIN_THROAT);
  } else if (*a > t) {
    *a = t;
  }
}

// The transverse and diagonal stiffeners of a column or a beam.
struct Stiffener_Set {
  const Profile_Record *profile;
  int32_t kind; // 0 none, 1 transverse, 2 transverse and diagonal
  Plate_Record *stiffener;
  double cut_out;
  double *weld_flange;
  double *weld_web;
  Plate_Record *diagonal;
  double *diagonal_weld_flange;
  double *diagonal_weld_web;
  int32_t *full_depth;
  const char *text;               // plate check and throats of the stiffeners
  const char *diagonal_text;      // plate check of the diagonal
  const char *diagonal_weld_text; // throats of the diagonal
  bool diagonal_plate_first;      // the beam checks the diagonal plate before its welds
};

// Length, width, plate and welds of the stiffeners; sets the full-depth flag.
int Check_Stiffeners(const Stiffener_Set &set, FILE *document, int messages) {
  if (set.kind != 1 && set.kind != 2) return 0;
  int result = 0;
  const Profile_Record *profile = set.profile;
  Plate_Record *stiffener = set.stiffener;
  const double c = set.cut_out;

  // Length: longer than the depth between the flanges allows is that depth,
  // shorter than both cut-outs is none (then over the whole depth).
  const double depth = profile->h - profile->t_fo - profile->t_fu;
  if (stiffener->l > NOT_GIVEN && stiffener->l > depth + 0.001 - c) stiffener->l = depth;
  if (stiffener->l < 2.0 * c) stiffener->l = 0.0;
  const bool shorter =
      stiffener->l > NOT_GIVEN && stiffener->l >= 2.0 * c && stiffener->l <= depth - NOT_GIVEN;
  *set.full_depth = shorter ? 0 : 1;

  // Width within the flange outstand.
  const double outstand = Calc_Flange_Outstand(profile);
  if (stiffener->b > NOT_GIVEN && stiffener->b - outstand > c - 0.001) stiffener->b = outstand;
  if (stiffener->b < 2.0 * c) stiffener->b = 0.0;

  if (Check_Plate_Record(stiffener, document, messages, PLATE_THICKNESS | PLATE_MATERIAL, set.text))
    result = 1;
  Apply_Throat_Rule(set.weld_flange, stiffener->t, document, set.text, "st,f");
  Apply_Throat_Rule(set.weld_web, stiffener->t, document, set.text, "st,w");

  if (set.kind == 2) {
    Plate_Record *diagonal = set.diagonal;
    Copy_Steel_Material_Record(&stiffener->material, &diagonal->material);
    const int mask = PLATE_THICKNESS | PLATE_MATERIAL;
    if (set.diagonal_plate_first &&
        Check_Plate_Record(diagonal, document, messages, mask, set.diagonal_text))
      result = 1;
    Apply_Throat_Rule(set.diagonal_weld_flange, diagonal->t, document, set.diagonal_weld_text,
                      "dg,f");
    Apply_Throat_Rule(set.diagonal_weld_web, diagonal->t, document, set.diagonal_weld_text, "dg,w");
    if (!set.diagonal_plate_first &&
        Check_Plate_Record(diagonal, document, messages, mask, set.diagonal_text))
      result = 1;
  }
  return result;
}

// The supplementary web plates of a column or a beam.
struct Web_Plate_Set {
  const Profile_Record *profile;
  int32_t *count;
  Plate_Record *plate;
  double *weld;
  int32_t *contact;
  int32_t stiffener_kind;
  int32_t full_depth;
};

// Thickness, weld, width and length of the web plates, then the plate and its
// dimensions as the calculation takes them.
int Check_Web_Plates(const Web_Plate_Set &set, FILE *document, int detail, int messages) {
  *set.contact = 1;
  if (*set.count != 1 && *set.count != 2) return 0;
  int result = 0;
  const Profile_Record *profile = set.profile;
  Plate_Record *plate = set.plate;
  const bool stiffened = set.stiffener_kind == 1 || set.stiffener_kind == 2;
  const double d_c = profile->d_w;
  const double depth = profile->h - profile->t_fo - profile->t_fu;

  // The plate as the calculation takes it: without a thickness the web's.
  Plate_Record work = *plate;
  work.t = plate->t < NOT_GIVEN ? profile->t_w : plate->t;
  Copy_Steel_Material_For_Thickness(&profile->material, &plate->material, work.t);
  Copy_Steel_Material_Record(&plate->material, &work.material);

  double *a_s = set.weld;
  if (*a_s > work.t) *a_s = work.t;
  if (*a_s > 0.01 && *a_s < MIN_THROAT) {
    *a_s = MIN_THROAT;
    if (document)
      Print_OLI_Text(document,
                     "%s%swirksame Nahtdicke a╬\\s╬r < %.1lf mm, wird auf a╬\\s╬r = %.1lf mm "
                     "gesetzt.\n",
                     Line_Prefix, "Stegblech: ", MIN_THROAT, MIN_THROAT);
  }

  // Width: none under the 2005 rules; the newer rules take the depth between
  // the roots, or between the flanges for two plates on full-depth stiffeners.
  if (EC3_NAD_Version == 0) {
    plate->b = 0.0;
  } else if (plate->b > d_c + 0.001) {
    if (stiffened && set.full_depth) {
      plate->b = depth;
      *set.contact = 0;
      *set.count = 2;
    } else {
      plate->b = d_c;
    }
  } else if (plate->b > 0.001 && plate->b < d_c) {
    plate->b = d_c;
  }
  if (stiffened) plate->l = 0.0;
  if (work.b < NOT_GIVEN) work.b = Calc_Web_Clear_Depth(profile, *a_s, plate->t);

  if (Check_Plate_Record(&work, document, messages, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL,
                         "Stegblech: "))
    result = 1;
  if (Check_Web_Plate_Dimensions(&work, *a_s, profile->t_w, d_c, depth, &profile->material, 1,
                                 document, detail > 1))
    result = 1;
  return result;
}

bool Angle_Bearable(double angle) {
  return std::isfinite(angle) && fabs(angle) < JOINT_ANGLE_LIMIT;
}

// Refuses an angle whose cosine the section in the connection cannot divide
// by. symbol is the subscript of α ("v" haunch, "b" beam).
void Report_Angle_Refused(FILE *document, int messages, const char *prefix, const char *what,
                          const char *symbol, double angle) {
  if (document) {
    char text[256];
    snprintf(text, sizeof text, "%s%s ║╬\\%s╬r = %.1lf° unzulässig (zulässig |║╬\\%s╬r| < %.1lf°)",
             prefix, what, symbol, angle, symbol, JOINT_ANGLE_LIMIT);
    Print_Failure_Message(document, text);
  }
  if (messages) {
    char text[256];
    snprintf(text, sizeof text, "%s%s ║%s = %.1lf° unzulässig (zulässig |║%s| < %.1lf°)", prefix,
             what, symbol, angle, symbol, JOINT_ANGLE_LIMIT);
    PrintMessage(text);
  }
}

// One violated condition of EN 1993-1-8 for haunches.
void End_Haunch_Condition(FILE *document) {
  Print_OLI_Text(document, "  %s\n", Verdict_EC3_Condition());
  EC3_Condition_Pending = 1;
}

// The haunch of the side against the profile in its profile field. 1 when the
// haunch angle is refused.
int Check_Haunch(Connection_Side *side, int frame_corner, bool at_column, FILE *document,
                 int messages, const char *prefix) {
  const Profile_Record *profile = &side->Beam;
  if (!Is_Double_T(profile)) {
    side->Transverse_Stiffeners = 0;
    side->Web_Plate_Count = 0;
    side->Haunch_Present = 0;
    side->Haunch_Angle = side->Beam_Angle;
    side->Beam_Inclined = 0;
    if (side->Haunch_Length < 0.001) side->Haunch_Both_Sides = 0;
    return 0;
  }
  if (side->Haunch_Length < 0.001) {
    side->Haunch_Both_Sides = 0;
    side->Haunch_Present = 0;
    side->Haunch_Angle = side->Beam_Angle;
    return 0;
  }
  if (!side->Haunch_Present) return 0;

  const double alpha_v = side->Haunch_Angle, alpha_b = side->Beam_Angle;
  if (!Angle_Bearable(alpha_v)) {
    // The entered angle stays for the user to correct; the haunch is not used.
    Report_Angle_Refused(document, messages, prefix, "Voute: Neigungswinkel", "v", alpha_v);
    side->Haunch_Present = 0;
    return 1;
  }
  const double difference = alpha_v - alpha_b;
  if (difference < 0.001) {
    if (messages) {
      char text[256];
      snprintf(text, sizeof text,
               "Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)\nDie "
               "Voute wird ignoriert!",
               alpha_v, alpha_b, difference);
      PrintMessage(text);
    }
    if (document)
      Print_OLI_Text(document,
                     "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < "
                     "0)  ê  Die Voute wird ignoriert %s\n",
                     Line_Prefix, prefix, alpha_v, alpha_b, difference, Verdict_Violet_Mark());
    side->Haunch_Both_Sides = 0;
    side->Haunch_Present = 0;
    side->Haunch_Angle = alpha_b;
    return 0;
  }

  // Haunch data: cut from a profile, given, or made from the section itself.
  if (frame_corner || profile->rolled) {
    if (side->Haunch_Source == HAUNCH_FROM_T_PROFILE && side->Haunch_Profile.type > 0) {
      Profile_Record *cut = &side->Haunch_Profile;
      Check_Profile_Record(cut, nullptr, 0, nullptr);
      side->Haunch_Rolled = cut->rolled;
      side->Haunch_Web_Thickness = cut->t_w;
      side->Haunch_Flange_Width = cut->b_fo;
      side->Haunch_Flange_Thickness = cut->t_fo;
      side->Haunch_Weld = cut->a_o;
      side->Haunch_Root_Radius = cut->r_o;
    } else {
      if (side->Haunch_Web_Thickness < NOT_GIVEN) side->Haunch_Web_Thickness = profile->t_w;
      if (side->Haunch_Flange_Width < NOT_GIVEN) side->Haunch_Flange_Width = profile->b_fu;
      if (side->Haunch_Flange_Thickness < NOT_GIVEN) side->Haunch_Flange_Thickness = profile->t_fu;
    }
  } else {
    side->Haunch_Source = HAUNCH_FROM_INPUT;
    side->Haunch_Rolled = 0;
    side->Haunch_Web_Thickness = profile->t_w;
    side->Haunch_Flange_Width = profile->b_fu;
    side->Haunch_Flange_Thickness = profile->t_fu;
    side->Haunch_Weld = profile->a_u;
    side->Haunch_Root_Radius = profile->r_u;
  }

  if (document) {
    const char *member = at_column ? "Stützen" : "Träger";
    const bool both = side->Haunch_Both_Sides != 0;
    const double t_fb = both ? fmax(profile->t_fo, profile->t_fu) : profile->t_fu;
    const double b_fb = both ? fmax(profile->b_fo, profile->b_fu) : profile->b_fu;
    if (side->Haunch_Flange_Thickness < t_fb - 0.001) {
      Print_OLI_Text(document,
                     "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < %sflanschdicke t╬\\f,b╬r = "
                     "%.1lf mm",
                     Line_Prefix, side->Haunch_Flange_Thickness, member, t_fb);
      End_Haunch_Condition(document);
    }
    if (side->Haunch_Flange_Width < b_fb - 0.001) {
      Print_OLI_Text(document,
                     "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < %sflanschbreite b╬\\f,b╬r = "
                     "%.1lf mm",
                     Line_Prefix, side->Haunch_Flange_Width, member, b_fb);
      End_Haunch_Condition(document);
    }
    if (side->Haunch_Web_Thickness < profile->t_w - 0.001) {
      Print_OLI_Text(document,
                     "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < %sstegdicke t╬\\w,b╬r = %.1lf mm",
                     Line_Prefix, side->Haunch_Web_Thickness, member, profile->t_w);
      End_Haunch_Condition(document);
    }
    if (difference > MAX_HAUNCH_SLOPE + 0.001) {
      Print_OLI_Text(document, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°",
                     Line_Prefix, difference);
      End_Haunch_Condition(document);
    }
  }

  // The throat of a welded haunch fits its web and flange.
  if (!side->Haunch_Rolled) {
    if (side->Haunch_Web_Thickness > NOT_GIVEN && side->Haunch_Weld > side->Haunch_Web_Thickness)
      side->Haunch_Weld = side->Haunch_Web_Thickness;
    if (side->Haunch_Flange_Thickness > NOT_GIVEN &&
        side->Haunch_Weld > side->Haunch_Flange_Thickness)
      side->Haunch_Weld = side->Haunch_Flange_Thickness;
  }
  return 0;
}

// The beam section in the connection plane of an inclined or haunched beam:
// depths in the vertical cut, the haunch flange in place of the flange it
// lies on, and the roots of the haunch.
void Build_Connection_Section(Connection_Side *side, bool with_haunch) {
  Profile_Record *section = &side->Connection_Section;
  section->profile_class = PROFILE_CLASS_PARAMETRIC;
  if (side->Beam_Inclined) {
    const double cos_b = cos(side->Beam_Angle * DEG_TO_RAD);
    section->h /= cos_b;
    section->t_fo /= cos_b;
    section->t_fu /= cos_b;
  }
  if (!with_haunch) return;
  const bool both = side->Haunch_Both_Sides != 0;
  const double h_v =
      Calc_Haunch_Depth(side->Haunch_Length, side->Beam_Angle, side->Haunch_Angle, nullptr, 0);
  section->h += both ? 2.0 * h_v : h_v;
  const double t_v = side->Haunch_Flange_Thickness / cos(side->Haunch_Angle * DEG_TO_RAD);
  section->b_fu = side->Haunch_Flange_Width;
  section->t_fu = t_v;
  if (both) {
    section->b_fo = side->Haunch_Flange_Width;
    section->t_fo = t_v;
  }
  section->t_w = fmin(section->t_w, side->Haunch_Web_Thickness);

  const double r_v = side->Haunch_Root_Radius, a_v = side->Haunch_Weld;
  if (!both) {
    if (section->rolled) {
      section->r_u = side->Haunch_Rolled ? r_v : a_v * sqrt(2.0);
      section->a_u = 0.0;
    } else {
      section->a_u = side->Haunch_Rolled ? r_v * 0.7071067811865475 : a_v;
      section->r_u = 0.0;
    }
  } else {
    section->rolled = side->Haunch_Rolled;
    if (side->Haunch_Rolled) {
      section->r_o = section->r_u = r_v;
      section->a_o = section->a_u = 0.0;
    } else {
      section->a_o = section->a_u = a_v;
      section->r_o = section->r_u = 0.0;
    }
  }
}

} // namespace

int Check_Column_Data(Column_Part *column, FILE *document, int detail, int messages) {
  if (!column) return 0;
  int result = 0;
  Profile_Record *profile = &column->Profile;
  if (Check_Profile_Record(profile, document, messages, "Stütze: ")) result = 1;

  // Only double-T columns take stiffeners and web plates.
  if (!Is_Double_T(profile)) {
    column->Transverse_Stiffeners = 0;
    column->Stiffener_Option = 0;
    column->Web_Plate_Count = 0;
  }
  column->Stiffeners_Full_Depth = 0;
  column->Diagonal_Stiffeners = 0;
  column->Diagonal_Stiffener.b = 0.0;
  column->Diagonal_Stiffener.l = 0.0;
  column->Diagonal_Angle = 0.0;

  const Stiffener_Set stiffeners = {profile,
                                    column->Transverse_Stiffeners,
                                    &column->Transverse_Stiffener,
                                    column->Stiffener_Cut_Out,
                                    &column->Stiffener_Weld_Flange,
                                    &column->Stiffener_Weld_Web,
                                    &column->Diagonal_Stiffener,
                                    &column->Diagonal_Weld_Flange,
                                    &column->Diagonal_Weld_Web,
                                    &column->Stiffeners_Full_Depth,
                                    "Stegsteifen: ",
                                    "Diagonalsteifen: ",
                                    "Stegsteifen: ",
                                    false};
  if (Check_Stiffeners(stiffeners, document, messages)) result = 1;

  const Web_Plate_Set web_plates = {profile,
                                    &column->Web_Plate_Count,
                                    &column->Web_Plate,
                                    &column->Web_Plate_Weld,
                                    &column->Web_Plate_Contact,
                                    column->Transverse_Stiffeners,
                                    column->Stiffeners_Full_Depth};
  if (Check_Web_Plates(web_plates, document, detail, messages)) result = 1;
  return result;
}

int Check_Beam_Data(Connection_Side *side, int frame_corner, int t_joint, const Column_Part *column,
                    FILE *document, int detail, int messages) {
  if (!side) return 0;
  int result = 0;
  const bool at_column = frame_corner || t_joint;

  // Written as "not within the tolerance" so that an angle that is not a
  // number counts as given and is refused below.
  side->Beam_Inclined = !(fabs(side->Beam_Angle) <= ANGLE_TOLERANCE);
  side->Haunch_Present = !(fabs(side->Haunch_Angle - side->Beam_Angle) <= ANGLE_TOLERANCE);
  if (side->Beam_Inclined) side->Haunch_Both_Sides = 0;
  const bool beam_angle_bearable = Angle_Bearable(side->Beam_Angle);
  if (!beam_angle_bearable) {
    Report_Angle_Refused(document, messages, "Träger: ", "Trägerneigung", "b", side->Beam_Angle);
    side->Beam_Inclined = 0;
    side->Haunch_Present = 0;
    result = 1;
  }

  // Profile and haunch; at a column-side haunch on the column's profile.
  const Profile_Record beam = side->Beam;
  const char *prefix = at_column ? "Stütze: " : "Träger: ";
  if (at_column && column) side->Beam = column->Profile;
  if (Check_Profile_Record(&side->Beam, document, messages, prefix)) result = 1;
  if (Check_Haunch(side, frame_corner, at_column, document, messages, prefix)) result = 1;
  side->Beam = beam;

  side->Beam_Stiffeners_Full_Depth = 0;
  side->Diagonal_Stiffeners = 0;
  side->Diagonal_Stiffener.b = 0.0;
  side->Diagonal_Stiffener.l = 0.0;
  side->Diagonal_Angle = 0.0;
  const Stiffener_Set stiffeners = {&side->Beam,
                                    side->Transverse_Stiffeners,
                                    &side->Transverse_Stiffener,
                                    side->Stiffener_Cut_Out,
                                    &side->Stiffener_Weld_Flange,
                                    &side->Stiffener_Weld_Web,
                                    &side->Diagonal_Stiffener,
                                    &side->Diagonal_Weld_Flange,
                                    &side->Diagonal_Weld_Web,
                                    &side->Beam_Stiffeners_Full_Depth,
                                    "Trägerrippe: ",
                                    "Diagonalsteifen (Träger): ",
                                    "Stegsteifen: ",
                                    true};
  if (Check_Stiffeners(stiffeners, document, messages)) result = 1;

  const Web_Plate_Set web_plates = {&side->Beam,
                                    &side->Web_Plate_Count,
                                    &side->Web_Plate,
                                    &side->Web_Plate_Weld,
                                    &side->Beam_Web_Plate_Contact,
                                    side->Transverse_Stiffeners,
                                    side->Beam_Stiffeners_Full_Depth};
  if (Check_Web_Plates(web_plates, document, detail, messages)) result = 1;

  // Bolted end-plate splice in the beam: the plate covers the beam section.
  if (side->Splice_End_Plate) {
    Plate_Record *plate = &side->Splice_Plate;
    plate->b = fmax(beam.b_fo, beam.b_fu);
    plate->l = beam.h;
    if (Check_Plate_Record(plate, document, messages,
                           PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL,
                           "Stirnblech im Träger: "))
      result = 1;
    if (side->Splice_Edge_Eo + side->Splice_Spacing > beam.h - 0.001) {
      if (document)
        Print_OLI_Text(document, "%sEine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n",
                       Line_Prefix);
      if (messages) PrintMessage("Schraubenreihe außerhalb des Stirnblechs!");
      result = 1;
    }
  }

  // System axis at the connection: halfway between beam and single haunch.
  const double difference = side->Haunch_Angle - side->Beam_Angle;
  if (!beam_angle_bearable)
    side->Axis_Angle = 0.0;
  else if (Angle_Bearable(side->Haunch_Angle) && !side->Haunch_Both_Sides &&
           fabs(difference) > ANGLE_TOLERANCE && side->Haunch_Length > NOT_GIVEN)
    side->Axis_Angle = (side->Beam_Angle + side->Haunch_Angle) / 2.0;
  else
    side->Axis_Angle = side->Beam_Angle;

  Copy_Profile_Record(&side->Beam, &side->Connection_Section);
  const bool with_haunch = side->Haunch_Present && !at_column;
  if (!side->Beam_Inclined && !with_haunch) return result;
  Build_Connection_Section(side, with_haunch);
  if (Check_Profile_Record(&side->Connection_Section, document, messages, "Träger: ")) result = 1;
  return result;
}

int Check_Profile_Type_Allowed(Profile_Record *profile, const int *families, FILE *document,
                               int messages, const char *prefix) {
  if (!profile || !families || families[0] < 0) return 0;
  // Enough for every family code; a list without its end stops here.
  const int MAX_FAMILIES = 32;
  bool allowed = profile->profile_class == PROFILE_CLASS_IMPORTED || profile->type <= 0;
  for (int i = 0; !allowed && i < MAX_FAMILIES && families[i] >= 0; ++i)
    if (Is_Profile_Of_Family(families[i], profile->type)) allowed = true;
  if (allowed) {
    Check_Profile_Record(profile, nullptr, 0, nullptr);
    return 0;
  }
  if (!document && !messages) return 1;

  static char list_text[512];
  static char message[640];
  list_text[0] = '\0';
  for (int i = 0; i < MAX_FAMILIES && families[i] >= 0; ++i) {
    const char *name = families[i] == PROFILE_TYPE_I       ? "Doppel-T-Profile"
                       : families[i] == PROFILE_TYPE_ANGLE ? "L-Profile"
                       : families[i] == PROFILE_TYPE_FLAT  ? "Flachstähle"
                                                           : nullptr;
    if (!name) continue;
    const size_t used = strlen(list_text);
    snprintf(list_text + used, sizeof list_text - used, "%s%s", used ? ", " : "", name);
  }
  if (!list_text[0]) return 1;
  if (!prefix) prefix = "";
  // A long prefix keeps its first 49 characters.
  const int prefix_length = strlen(prefix) > 50 ? 49 : static_cast<int>(strlen(prefix));
  snprintf(message, sizeof message, "%.*sEs sind nur %s zugelassen!", prefix_length, prefix,
           list_text);
  if (document) Print_OLI_Text(document, "%s%s\n", Line_Prefix, message);
  if (messages) PrintMessage(message);
  return 1;
}
