// The part checks of a bracket: the column with its web plates and
// stiffeners, and the bracket profile of a side with its haunch and web
// stiffeners, ending with the side's section in the vertical cut.
#include <cmath>
#include <initializer_list>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/web_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// Checks the parts and corrects them in place: lengths, widths, throats, haunch sizes and flags
// may differ afterwards from what was entered. Both checks begin with the profile, because every
// later rule reads its sizes, and a shape that cannot carry stiffeners or a haunch loses them at
// once. On a side, the haunch is settled before the axis inclination and the cut section, which
// build on it. Errors of the profile and plate checks are merged into a result of 0 or 1; a
// corrected value alone does not count as an error.
const double MIN_THROAT = 3.0;

bool Carries_Parts(const Profile_Record &profile) {
  // The set holds one bit per profile type. The range test has to come first, since shifting by a
  // negative count or by 32 and more is undefined.
  return profile.type >= 0 && profile.type < 32 && (PROFILE_I_SHAPE_SET >> profile.type & 1u);
}

double Web_Height(const Profile_Record &profile) {
  return profile.h - profile.t_fo - profile.t_fu;
}

// The stiffener's length against the web between the flanges h_w and its
// cut-outs c; is_column: a stiffener dropped for its cut-outs counts as
// full height. Returns the full-height flag.
int Stiffener_Length_Rule(Plate_Record *stiffener, double h_w, double c, bool is_column) {
  // l refers to the record itself, so every assignment below is stored.
  double &l = stiffener->l;
  if (l <= 0.1) return 1;
  // With h_w = 270 and c = 30, a length of 250 exceeds 240 and becomes the full 270, while 200
  // remains a partial stiffener.
  if (l > h_w - c + 0.001) l = h_w;
  // Two cut-outs must fit into the length: 2 * 30 exceeds a length of 50, so the length is set to
  // 0. A column then returns 1 here, a bracket falls through to 0.
  if (2.0 * c > l) {
    l = 0.0;
    if (is_column) return 1;
  }
  return l > h_w - 0.1 ? 1 : 0;
}

void Stiffener_Width_Rule(Plate_Record *stiffener, const Profile_Record &profile, int messages,
                          const char *message) {
  const double outstand = Calc_Flange_Outstand(&profile);
  // A width up to 0.1 means none was given and stays as it is; the report then shows the flange
  // outstand.
  if (stiffener->b > 0.1 && stiffener->b > outstand) {
    stiffener->b = outstand;
    if (messages) PrintMessage(message);
  }
}

// A throat between 0.01 and 3 mm becomes 3 mm; 1 when it was raised.
int Minimum_Weld_Rule(double *a, FILE *document, const char *label, const char *symbol) {
  // A throat up to 0.01 stands for no weld and is left alone: 2 mm becomes 3 mm, 0 stays 0.
  if (!(*a > 0.01 && *a < MIN_THROAT)) return 0;
  *a = MIN_THROAT;
  if (document)
    Print_OLI_Text(document,
                   "%s%swirksame Nahtdicke a╬\\%s╬r < %.1lf mm, wird auf a╬\\%s╬r = %.1lf mm "
                   "gesetzt.\n",
                   Line_Prefix, label, symbol, MIN_THROAT, symbol, MIN_THROAT);
  return 1;
}

void Condition_Line(FILE *document) {
  Print_OLI_Text(document, "  %s\n", Verdict_EC3_Condition());
  EC3_Condition_Pending = 1;
}

// The haunch is dropped: the haunch angle follows the bracket.
void Ignore_Haunch(Bracket_Side *s) {
  // The angle has to follow too, because the axis inclination and Map_Side compare the two angles
  // and do not read the flag.
  s->alpha_v = s->alpha_b;
  s->Haunched = 0;
}

void Haunch_Values(Bracket_Side *s, FILE *document) {
  const Profile_Record &p = s->Profile;
  // The haunch of a welded bracket repeats its web and bottom flange, so entered haunch sizes are
  // overwritten.
  if (!p.rolled) {
    s->Haunch_From_Profile = 0;
    s->Haunch_Rolled = 0;
    s->t_w_v = p.t_w;
    s->b_f_v = p.b_fu;
    s->t_f_v = p.t_fu;
    s->a_v = p.a_u;
    s->r_v = p.r_u;
  } else if (s->Haunch_From_Profile) {
    // The haunch profile is checked before its sizes are read. Its upper flange supplies the
    // values of the haunch flange.
    Profile_Record &h = s->Haunch_Profile;
    Check_Profile_Record(&h, nullptr, 0, "");
    s->Haunch_Rolled = h.rolled;
    s->t_w_v = h.t_w;
    s->b_f_v = h.b_fo;
    s->t_f_v = h.t_fo;
    s->a_v = h.a_o;
    s->r_v = h.r_o;
  } else {
    // Entered sizes are kept and only missing ones are taken from the bracket; weld and radius of
    // the haunch stay as entered.
    if (s->t_w_v < 0.1) s->t_w_v = p.t_w;
    if (s->b_f_v < 0.1) s->b_f_v = p.b_fu;
    if (s->t_f_v < 0.1) s->t_f_v = p.t_fu;
  }
  // The sizes above are set in every run, but the conditions below, and with them the pending
  // flag, arise only when a document is written.
  if (!document) return;
  if (s->t_f_v < p.t_fu - 0.001) {
    Print_OLI_Text(document,
                   "%sVoutenflanschdicke t╬\\f,v╬r = %.1lf mm < Konsolflanschdicke t╬\\f,b╬r = "
                   "%.1lf mm",
                   Line_Prefix, s->t_f_v, p.t_fu);
    Condition_Line(document);
  }
  if (s->b_f_v < p.b_fu - 0.001) {
    Print_OLI_Text(document,
                   "%sVoutenflanschbreite b╬\\f,v╬r = %.1lf mm < Konsolflanschbreite b╬\\f,b╬r = "
                   "%.1lf mm",
                   Line_Prefix, s->b_f_v, p.b_fu);
    Condition_Line(document);
  }
  if (s->t_w_v < p.t_w - 0.001) {
    Print_OLI_Text(document,
                   "%sVoutenstegdicke t╬\\w,v╬r = %.1lf mm < Konsolstegdicke t╬\\w,b╬r = %.1lf mm",
                   Line_Prefix, s->t_w_v, p.t_w);
    Condition_Line(document);
  }
  // The limit applies to the angle between haunch and bracket, not to the haunch's own: 50° on a
  // bracket of 10° gives 40° and passes.
  if (s->alpha_v - s->alpha_b > 45.0 + 0.001) {
    Print_OLI_Text(document, "%sVoutenneigung ú║╬\\v╬r = ║╬\\v╬r-║╬\\b╬r = %.1lf° > 45°",
                   Line_Prefix, s->alpha_v - s->alpha_b);
    Condition_Line(document);
  }
}

// Heights and flange thicknesses measured in the vertical cut.
void Vertical_Cut(Profile_Record *section, double alpha_b) {
  // Lengths across the inclined axis grow by 1 / cos: at 30° a height of 300 becomes 346.4 and a
  // flange of 15 becomes 17.3. Widths and the web thickness do not change.
  const double c = cos(alpha_b * M_PI / 180.0);
  section->h /= c;
  section->t_fo /= c;
  section->t_fu /= c;
}

} // namespace

int Check_Bracket_Side_Profile(Bracket_Side *s, FILE *document, int messages) {
  // Both flags are derived anew from the angles on each call, so values stored earlier have no
  // effect; the steps below may still clear them.
  s->Inclined = fabs(s->alpha_b) > 0.1;
  s->Haunched = fabs(s->alpha_v - s->alpha_b) > 0.1;
  int error = Check_Profile_Record(&s->Profile, document, messages, "Konsole: ") ? 1 : 0;
  const Profile_Record &p = s->Profile;
  if (!Carries_Parts(p)) {
    s->Stiffeners = 0;
    s->Haunched = 0;
    s->Inclined = 0;
    s->alpha_v = s->alpha_b;
    s->Axis_Inclination = s->alpha_b;
  } else {
    if (s->L_v < 0.001) {
      Ignore_Haunch(s);
    } else if (s->Haunched && s->alpha_v - s->alpha_b < 0.001) {
      // Haunched already means a difference above 0.1° in either direction, so only a haunch
      // flatter than its bracket arrives here: 5° on a bracket of 10° gives -5°.
      const double difference = s->alpha_v - s->alpha_b;
      if (messages) {
        char text[200];
        snprintf(text, sizeof text,
                 "Voute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < 0)\nDie "
                 "Voute wird ignoriert!",
                 s->alpha_v, s->alpha_b, difference);
        PrintMessage(text);
      }
      if (document)
        Print_OLI_Text(document,
                       "%s%sVoute: Differenzwinkel negativ (ú║v = ║v-║b = %.1lf - %.1lf = %.1lf < "
                       "0)  ê  Die Voute wird ignoriert %s\n",
                       Line_Prefix, "Konsole: ", s->alpha_v, s->alpha_b, difference,
                       Verdict_Violet_Mark());
      Ignore_Haunch(s);
    } else if (s->Haunched && cos(s->alpha_v * M_PI / 180.0) < 1e-6) {
      // A haunch flange at 90° or steeper has no section in the cut.
      if (messages) {
        char text[200];
        snprintf(text, sizeof text,
                 "Voute: Neigung ║v = %.1lf°, |║v| < 90° erforderlich\nDie Voute wird ignoriert!",
                 s->alpha_v);
        PrintMessage(text);
      }
      if (document)
        Print_OLI_Text(document,
                       "%s%sVoute: Neigung ║v = %.1lf°, |║v| < 90° erforderlich  ê  Die Voute wird "
                       "ignoriert %s\n",
                       Line_Prefix, "Konsole: ", s->alpha_v, Verdict_Violet_Mark());
      Ignore_Haunch(s);
    } else if (s->Haunched) {
      Haunch_Values(s, document);
    }
    if (s->Stiffeners) {
      s->Stiffener_Full_Height =
          Stiffener_Length_Rule(&s->Stiffener, Web_Height(p), s->c_st, false);
      Stiffener_Width_Rule(&s->Stiffener, p, messages, "Konsole: Breite der Stegsteife geändert\n");
      error |= Check_Plate_Record(&s->Stiffener, document, messages, 0x41, "Konsolrippe: ") ? 1 : 0;
      Minimum_Weld_Rule(&s->a_st_f, document, "Konsolrippe: ", "st,f");
      Minimum_Weld_Rule(&s->a_st_w, document, "Konsolrippe: ", "st,w");
    }
    // A haunched side takes the mean of both angles as its axis. The angles are compared again
    // because the haunch may have been dropped above.
    s->Axis_Inclination = fabs(s->alpha_v - s->alpha_b) > 0.1 && s->L_v > 0.1
                              ? (s->alpha_b + s->alpha_v) / 2.0
                              : s->alpha_b;
  }

  Profile_Record &cut = s->Cut_Section;
  // The section starts from the profile on every call, so repeated checks do not add the haunch
  // depth twice.
  Copy_Profile_Record(&s->Profile, &cut);
  if (s->Haunched) {
    cut.profile_class = PROFILE_CLASS_PARAMETRIC;
    if (s->Inclined) Vertical_Cut(&cut, s->alpha_b);
    // The haunch depth is already vertical, so it is added after the height has been converted to
    // the cut.
    cut.h += Calc_Haunch_Depth(s->L_v, s->alpha_b, s->alpha_v);
    // The lower flange is now that of the haunch and follows its angle, replacing the converted
    // value: 12 mm at 30° gives 13.9 mm. The cosine cannot vanish, since steeper haunches were
    // dropped above.
    cut.t_fu = s->t_f_v / cos(s->alpha_v * M_PI / 180.0);
    cut.b_fu = s->b_f_v;
    cut.t_w = fmin(cut.t_w, s->t_w_v);
    // A rolled haunch has a radius instead of a weld, so an equivalent throat is used: r_v = 12
    // gives 12 * 0.707 = 8.5 mm.
    if (!cut.rolled) cut.a_u = s->Haunch_Rolled ? s->r_v * sqrt(2.0) / 2.0 : s->a_v;
    error |= Check_Profile_Record(&cut, document, messages, "Konsole: ") ? 1 : 0;
  } else if (s->Inclined) {
    cut.profile_class = PROFILE_CLASS_PARAMETRIC;
    Vertical_Cut(&cut, s->alpha_b);
    error |= Check_Profile_Record(&cut, document, messages, "Konsole: ") ? 1 : 0;
  }
  return error;
}

int Check_Bracket_Side_Data(Bracket_Side *side, int, FILE *document, int, int messages) {
  return side ? Check_Bracket_Side_Profile(side, document, messages) : 0;
}

int Check_Bracket_Column_Part(Bracket_Column_Part *c, int weld_flag, FILE *document, int detail,
                              int messages) {
  if (!c) return 0;
  Profile_Record &p = c->Profile;
  int error = Check_Profile_Record(&p, document, messages, "Stütze: ") ? 1 : 0;
  if (!Carries_Parts(p)) {
    c->Additional_Stiffeners = 0;
    c->Stiffeners = 0;
    c->Web_Plate_Count = 0;
    c->Stiffener_Full_Height = 0;
  } else {
    c->Stiffener_Full_Height = 0;
    if (c->Stiffeners) {
      c->Stiffener_Full_Height = Stiffener_Length_Rule(&c->Stiffener, Web_Height(p), c->c_st, true);
      Stiffener_Width_Rule(&c->Stiffener, p, messages, "Stütze: Breite der Stegsteife geändert\n");
      error |= Check_Plate_Record(&c->Stiffener, document, messages, 0x41, "Stegsteifen: ") ? 1 : 0;
      for (double *a : {&c->a_st_f, &c->a_st_w}) {
        const int raised =
            Minimum_Weld_Rule(a, document, "Stegsteifen: ", a == &c->a_st_f ? "st,f" : "st,w");
        // With the product flag set, a throat may not exceed the stiffener thickness. One just
        // raised to the minimum is exempt, so on a 2.5 mm stiffener it stays at 3 mm.
        if (!raised && Bracket_Product_Flag && *a > c->Stiffener.t) *a = c->Stiffener.t;
      }
    }
  }
  // Set before the early return, so that the word is also renewed for a column without web plates.
  c->Stiffener_Word = 1;
  if (c->Web_Plate_Count <= 0) return error;

  Plate_Record &web = c->Web_Plate;
  const double t = web.t < 0.1 ? p.t_w : web.t;
  Copy_Steel_Material_For_Thickness(&p.material, &web.material, t);
  Plate_Record copy;
  // The copy is taken before the width rules change the record, so the checks at the end judge the
  // entered width and length.
  Copy_Plate_Record(&web, &copy);
  if (Bracket_Product_Flag) {
    if (c->a_s > t) c->a_s = t;
  } else if (weld_flag && c->a_s > 0.001 && web.t < 0.1) {
    c->a_s = t;
  }
  Minimum_Weld_Rule(&c->a_s, document, "Stegblech: ", "s");
  const double d_c = p.d_w;
  // A width of 0 stands for the default. The length is cleared beside stiffeners, so the report
  // derives it from their distance.
  if (!Bracket_Product_Flag || EC3_NAD_Version == 0) {
    web.b = 0.0;
    if (c->Stiffeners) web.l = 0.0;
  } else {
    // With d_c = 200, a width of 150 becomes 200. A width of 230 becomes the full web height on
    // two plates without contact if full-height stiffeners are present, and 200 otherwise.
    if (web.b > 0.001 && web.b < d_c) {
      web.b = d_c;
    } else if (web.b > d_c + 0.001) {
      if (c->Stiffeners && c->Stiffener_Full_Height) {
        c->Web_Plate_Count = 2;
        c->Stiffener_Word = 0;
        web.b = Web_Height(p);
      } else {
        web.b = d_c;
      }
    }
    if (c->Stiffeners) web.l = 0.0;
  }
  // Missing sizes are filled in only now and only in the copy; the thickness goes first, because
  // the clear depth uses it.
  if (copy.t < 0.1) copy.t = p.t_w;
  if (copy.b < 0.1) copy.b = Calc_Web_Clear_Depth(&p, c->a_s, copy.t);
  error |= Check_Plate_Record(&copy, document, messages, 0x61, "Stegblech: ") ? 1 : 0;
  const int verdict = Bracket_Product_Flag ? 1 : weld_flag;
  error |= Check_Web_Plate_Dimensions(&copy, c->a_s, p.t_w, d_c, Web_Height(p), &p.material,
                                      verdict, document, detail > 1)
               ? 1
               : 0;
  return error;
}
