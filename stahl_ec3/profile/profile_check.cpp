#include "stahl_ec3/profile/profile_check.h"

#include <cmath>
#include <cstring>

#include "material/stbmat.h"
#include "nad/nad_sets.h"
#include "orvantextr/dwqb.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"
#include "stahl_ec3/profile/profile_class.h"
#include "stahl_ec3/profile/profile_model.h"
#include "stahl_ec3/profile/profile_values.h"
#include "zeklib/zektext.h"

namespace {

const double Min_Dim = 0.001;

void Clear_Welds(Profile_Record *p) {
  p->weld_kind_o = 0;
  p->weld_kind_u = 0;
}
void Clear_Throats(Profile_Record *p) {
  p->a_o = 0;
  p->a_u = 0;
}
void Clear_Radii(Profile_Record *p) {
  p->r_o = 0;
  p->r_u = 0;
  p->r_2o = 0;
  p->r_2u = 0;
}
void Clear_Flanges(Profile_Record *p) {
  p->b_fo = 0;
  p->t_fo = 0;
  p->b_fu = 0;
  p->t_fu = 0;
}
void Clear_Bottom(Profile_Record *p) {
  p->a_u = 0;
  p->r_u = 0;
  p->b_fu = 0;
  p->t_fu = 0;
}
// A missing flange thickness takes the other one.
void Share_Flange_Thickness(Profile_Record *p) {
  if (p->t_fo < Min_Dim) p->t_fo = p->t_fu;
  if (p->t_fu < Min_Dim) p->t_fu = p->t_fo;
}

// Raises the top width of a trapezoid to what its inclined webs need.
void Fit_Trapezoid_Top_Width(Profile_Record *p) {
  for (int round = 0; round < 1000; ++round) {
    double alpha = Calc_Profile_Web_Angle(p);
    double b_min = 2.0 * (p->t_w / cos(alpha) - p->t_fo * tan(alpha));
    if (p->b_fo >= b_min - Min_Dim) return;
    p->b_fo = b_min;
    if (p->b_fo > p->b_fu) p->b_fu = p->b_fo;
  }
}

// Corrects the dimensions of the type; 1 when the description is unusable.
int Apply_Type_Rules(Profile_Record *p) {
  switch (p->type) {
  case 1:
    p->rolled = 1;
    Clear_Welds(p);
    Clear_Throats(p);
    Clear_Radii(p);
    Clear_Flanges(p);
    return p->t_w < Min_Dim || p->h < Min_Dim;
  case 2:
    p->rolled = 1;
    Clear_Welds(p);
    Clear_Throats(p);
    Clear_Radii(p);
    p->t_w = 0;
    Clear_Flanges(p);
    return p->h < Min_Dim;
  case 3:
    Clear_Welds(p);
    Clear_Bottom(p);
    p->r_2o = fmin(p->r_2o, p->t_fo);
    p->r_2u = fmin(p->r_2u, p->t_w);
    return p->t_fo < Min_Dim || p->t_w < Min_Dim || p->b_fo < p->t_w || p->h < p->t_fo;
  case 4:
  case 5:
  case 7:
  case 10:
  case 13:
    p->b_fo = fmax(p->b_fo, p->t_w);
    p->b_fu = fmax(p->b_fu, p->t_w);
    Share_Flange_Thickness(p);
    p->r_2o = fmin(p->r_2o, p->t_fo);
    p->r_2u = fmin(p->r_2u, p->t_fu);
    return p->t_fo < Min_Dim || p->b_fo < Min_Dim || p->b_fu < Min_Dim || p->t_w < Min_Dim ||
           p->h < p->t_fo + p->t_fu;
  case 6:
  case 12:
  case 14:
    Clear_Welds(p);
    Clear_Bottom(p);
    p->r_2u = 0;
    p->r_2o = fmin(p->r_2o, p->t_fo);
    return p->t_fo < Min_Dim || p->b_fo < p->t_w || p->t_w < Min_Dim || p->h < 2.0 * p->t_fo;
  case 8:
    p->b_fu = p->b_fo;
    p->t_fu = p->t_fo;
    p->r_u = p->r_o;
    p->a_u = p->a_o;
    p->r_2u = p->r_2o;
    Clear_Welds(p);
    return p->t_w < Min_Dim || p->b_fo < Min_Dim || p->t_fo < Min_Dim || p->h < Min_Dim;
  case 9:
    p->rolled = 1;
    Clear_Welds(p);
    Clear_Throats(p);
    Clear_Radii(p);
    Clear_Flanges(p);
    return p->t_w < Min_Dim || p->h < 2.0 * p->t_w;
  case 11:
  case 15:
    p->b_fo = fmax(p->b_fo, p->t_w);
    p->weld_kind_u = 0;
    Clear_Bottom(p);
    p->r_2u = 0;
    p->r_2o = fmin(p->r_2o, p->t_fo);
    return p->t_fo < Min_Dim || p->t_w < Min_Dim || p->b_fo < Min_Dim || p->h < p->t_fo;
  case 16:
    p->b_fo = fmax(p->b_fo, 2.0 * p->t_w);
    p->b_fu = fmax(p->b_fu, 2.0 * p->t_w);
    Share_Flange_Thickness(p);
    p->rolled = 0;
    Clear_Welds(p);
    Clear_Throats(p);
    Clear_Radii(p);
    return p->overhang_o > p->b_fo / 2.0 || p->overhang_u > p->b_fu / 2.0 ||
           p->h < 3.0 * fabs(p->b_fo - p->b_fu) || p->t_fo < Min_Dim || p->t_fu < Min_Dim ||
           p->b_fo < Min_Dim || p->b_fu < Min_Dim || p->t_w < Min_Dim || p->h < p->t_fo + p->t_fu;
  case 17:
    if (p->b_fu - p->b_fo > p->h) p->b_fu = p->b_fo + p->h;
    Fit_Trapezoid_Top_Width(p);
    p->rolled = 0;
    Clear_Welds(p);
    Clear_Throats(p);
    Clear_Radii(p);
    return p->t_fo < Min_Dim || p->b_fo < Min_Dim || p->t_w < Min_Dim || p->b_fu < Min_Dim ||
           p->h < p->t_fo;
  default:
    return 1;
  }
}

// Effective throat of the fillet welds of one flange; 1 when it was raised.
int Fit_Throat(int weld_kind, double *a, double t_w, double t_f) {
  if (weld_kind != 0) {
    *a = t_w / 2.0;
    return 0;
  }
  if (*a <= 0.01) return 0;
  if (*a < 3.0) {
    *a = 3.0;
    return 1;
  }
  if (t_w > 0.1 && t_w < *a) *a = t_w;
  if (t_f > 0.1 && t_f < *a) *a = t_f;
  return 0;
}

void Report_Error(FILE *document, int message_box, const char *prefix, const char *what) {
  if (document)
    Print_OLI_Text(document, "%s%sFehler bei der %s %s\n", Line_Prefix, prefix, what,
                   Verdict_Red_Mark());
  if (message_box) {
    char text[160];
    snprintf(text, sizeof text, "%sFehler bei der %s", prefix, what);
    PrintMessage(text);
  }
}

// The warping constant of a catalogue profile: the record's own when it
// holds one, else the catalogue entry's (mm⁶); 0 when the name is unknown.
double Catalogue_Warping_Constant(const Profile_Record *p) {
  if (p->I_w > 0.0) return p->I_w;
  char name[40];
  Copy_Text_Trim_Pad(p->name, name, sizeof name, 3);
  const Catalogue_Profile_Entry *entry = Get_Catalogue_Entry(name);
  return entry ? 1.0e6 * entry->values[24] : 0.0;
}

} // namespace

namespace {

// The section values of the last profiles checked: a calculation checks the
// same few beams and columns again for every combination, and the section
// engine is by far the dearest step. A profile counts as met before when
// its whole record and the engine's switches are byte-equal.
struct Section_Memo {
  Profile_Record in, out;
  int32_t plastic, extended, exact_rect;
  int used;
};
enum { SECTION_MEMO_SIZE = 16 };
Section_Memo Section_Memos[SECTION_MEMO_SIZE];
int Section_Memo_Next = 0;

void Calc_Plain_Section_Values(Profile_Record *p) {
  const int32_t plastic = Plastic_Moduli_Switch, extended = DWQB_Model_State.extended_mode,
                exact_rect = DWQB_Model_State.exact_rect_mode;
  for (const Section_Memo &m : Section_Memos) {
    if (m.used && m.plastic == plastic && m.extended == extended && m.exact_rect == exact_rect &&
        memcmp(&m.in, p, sizeof *p) == 0) {
      memcpy(p, &m.out, sizeof *p);
      return;
    }
  }
  Section_Memo &m = Section_Memos[Section_Memo_Next];
  Section_Memo_Next = (Section_Memo_Next + 1) % SECTION_MEMO_SIZE;
  memcpy(&m.in, p, sizeof *p);
  Calc_Profile_Section_Values(p, nullptr, nullptr, 0, 0, nullptr);
  memcpy(&m.out, p, sizeof *p);
  m.plastic = plastic;
  m.extended = extended;
  m.exact_rect = exact_rect;
  m.used = 1;
}

// The whole check of a record: the type rules, the throats, the section
// values, the closed forms, the material and the moduli.
int Run_Profile_Check(Profile_Record *p, FILE *document, int message_box, const char *prefix) {

  char stripped[sizeof p->name];
  if (p->profile_class == 1) {
    Normalise_HE_Profile_Name(p->name);
    memcpy(stripped, p->name, sizeof stripped);
    stripped[sizeof stripped - 1] = '\0';
    Remove_Blanks(stripped);
    if (strlen(stripped) < 3) {
      Report_Error(document, message_box, prefix, "Profilauswahl");
      return 1;
    }
  }

  if (Apply_Type_Rules(p)) {
    Report_Error(document, message_box, prefix, "Querschnittsbeschreibung");
    return 1;
  }

  if (p->rolled == 0 && p->type != 16 && p->type != 17) {
    if (Fit_Throat(p->weld_kind_o, &p->a_o, p->t_w, p->t_fo) && document)
      Print_OLI_Text(document,
                     "%s%swirksame Nahtdicke a\xCE\\o\xCEr < %.1lf mm, wird auf a\xCE\\o\xCEr = "
                     "%.1lf mm gesetzt.\n",
                     Line_Prefix, prefix, 3.0, 3.0);
    if (Fit_Throat(p->weld_kind_u, &p->a_u, p->t_w, p->t_fu) && document)
      Print_OLI_Text(document,
                     "%s%swirksame Nahtdicke a\xCE\\u\xCEr < %.1lf mm, wird auf a\xCE\\u\xCEr = "
                     "%.1lf mm gesetzt\n",
                     Line_Prefix, prefix, 3.0, 3.0);
  }

  if (p->type == 8 || p->type == 9) {
    if (p->profile_class == 1) {
      size_t n = strlen(stripped);
      p->hot_formed = !(n >= 2 && stripped[n - 2] == 'k');
    }
  } else {
    p->hot_formed = 0;
  }

  Calc_Profile_Clear_Widths(p);
  // A catalogue profile keeps the catalogue's warping constant (a record read
  // from a data file holds none and asks the catalogue); the section
  // computation gives it to parametric profiles and to names not found.
  const double catalogue_I_w = p->profile_class == 1 ? Catalogue_Warping_Constant(p) : 0.0;
  Calc_Plain_Section_Values(p);
  if (catalogue_I_w > 0.0) p->I_w = catalogue_I_w;
  // The closed forms override the model where the type has its own rule.
  Calc_Profile_Area_Values(p);
  p->symmetric = fabs(p->t_fo - p->t_fu) < 0.01 && fabs(p->b_fo - p->b_fu) < 0.01 &&
                 fabs(p->a_o - p->a_u) < 0.01 && fabs(p->r_o - p->r_u) < 0.01;

  int result = Calc_Steel_Material_Design_Values(&p->material, Get_Profile_Max_Thickness(p),
                                                 document, message_box, prefix);
  // The elastic-plastic moduli need the design f_y of the governing thickness.
  Calc_Profile_Elastic_Plastic_Moduli(p);
  return result;
}

// What a check reads besides the record: the plastic moduli switch, the
// section model's modes, the rule edition, the annex variant and the
// catalogue state.
struct Check_Context {
  int32_t plastic, extended, exact_rect, version, variant;
  uint32_t catalogue;
};

Check_Context Current_Check_Context() {
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  Check_Context c;
  c.plastic = Plastic_Moduli_Switch;
  c.extended = DWQB_Model_State.extended_mode;
  c.exact_rect = DWQB_Model_State.exact_rect_mode;
  c.version = EC3_NAD_Version;
  c.variant = nad ? nad->variant : -1;
  c.catalogue = Get_Profile_Catalogue_Generation();
  return c;
}

bool Same_Context(const Check_Context &a, const Check_Context &b) {
  return a.plastic == b.plastic && a.extended == b.extended && a.exact_rect == b.exact_rect &&
         a.version == b.version && a.variant == b.variant && a.catalogue == b.catalogue;
}

// The last records checked without a document or message boxes, with what
// the check made of them: the calculation checks the same beams, columns
// and plates for every combination, and the closed forms and the material
// cost far more than a lookup. A record counts as met when it is byte-equal
// and the check's context is the same.
struct Checked_Memo {
  Profile_Record in, out;
  Check_Context context;
  int result;
  int used;
};
enum { CHECKED_MEMO_SIZE = 16 };
Checked_Memo Checked_Memos[CHECKED_MEMO_SIZE];
int Checked_Memo_Next = 0;

int Run_Silent_Profile_Check(Profile_Record *p) {
  const Check_Context context = Current_Check_Context();
  for (const Checked_Memo &m : Checked_Memos) {
    if (m.used && Same_Context(m.context, context) && memcmp(&m.in, p, sizeof *p) == 0) {
      memcpy(p, &m.out, sizeof *p);
      return m.result;
    }
  }
  Checked_Memo &m = Checked_Memos[Checked_Memo_Next];
  Checked_Memo_Next = (Checked_Memo_Next + 1) % CHECKED_MEMO_SIZE;
  m.used = 0;
  memcpy(&m.in, p, sizeof *p);
  m.result = Run_Profile_Check(p, nullptr, 0, "");
  memcpy(&m.out, p, sizeof *p);
  m.context = context;
  // A context that the check itself changed (the catalogue opened) is not kept.
  m.used = Same_Context(Current_Check_Context(), context);
  return m.result;
}

} // namespace

int Check_Profile_Record(Profile_Record *profile, FILE *document, int message_box,
                         const char *prefix) {
  if (!profile || profile->profile_class == 2 || profile->type == 0) return 0;
  if (!document && !message_box) return Run_Silent_Profile_Check(profile);
  return Run_Profile_Check(profile, document, message_box, prefix ? prefix : "");
}

namespace {

// Catalogue preset: type and name, filled from the catalogue.
void Init_Catalogue_Preset(Profile_Record *p, int type, const char *name) {
  Init_Profile_Record(p);
  p->profile_class = 1;
  p->type = type;
  Catalogue_Profile_Lookup lookup;
  p->manager = Open_Profile_Catalogue(&lookup);
  snprintf(p->name, sizeof p->name, "%s", name);
  Lookup_Catalogue_Profile(&lookup, p->name);
  Fill_Profile_From_Catalogue(&lookup, p);
  Trim_Blanks(p->name);
}

void Finish_Preset(Profile_Record *p) {
  Reset_Steel_Material_Record(&p->material);
  Check_Profile_Record(p, nullptr, 0, "");
}

} // namespace

void Init_Catalogue_Profile(Profile_Record *profile, int type, const char *name) {
  if (!profile || !name) return;
  Init_Catalogue_Preset(profile, type, name);
  Finish_Preset(profile);
}

void Init_Profile_HE280A(Profile_Record *profile) {
  if (!profile) return;
  Init_Catalogue_Preset(profile, 5, "HE280A");
  Finish_Preset(profile);
}

void Init_Profile_IPE200(Profile_Record *profile) {
  if (!profile) return;
  Init_Catalogue_Preset(profile, 4, "IPE200");
  Finish_Preset(profile);
}

void Init_Profile_L120x10(Profile_Record *profile) {
  if (!profile) return;
  Init_Catalogue_Preset(profile, 3, Open_Profile_Catalogue(nullptr) ? "L 120 X 10" : "L120X10");
  Finish_Preset(profile);
}

void Init_Profile_Flat_100x10(Profile_Record *profile) {
  if (!profile) return;
  Init_Profile_Record(profile);
  profile->profile_class = 0;
  profile->type = 1;
  profile->h = 100;
  profile->t_w = 10;
  Finish_Preset(profile);
}

void Init_Profile_Half_IPE200(Profile_Record *profile) {
  if (!profile) return;
  // The data file without the profile manager names the half section "1/2IPE200".
  Init_Catalogue_Preset(profile, 11, Open_Profile_Catalogue(nullptr) ? "\xAB IPE200" : "1/2IPE200");
  Finish_Preset(profile);
}
