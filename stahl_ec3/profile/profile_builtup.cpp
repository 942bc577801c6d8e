// Built-up sections: net-section values, their printed form and the stresses
// at the stress points.
#include "stahl_ec3/profile/profile_builtup.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"

DWQB_Stress_Point Built_Up_Stress_Points[BUILT_UP_POINT_SLOTS];

namespace {

void Print_Red_Line(FILE *document, const char *text) {
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, text, Verdict_Red_Mark());
}

const char *const Values_Failed = "Querschnittswerte nicht ermittelbar";

} // namespace

void Init_Built_Up_Section(Built_Up_Section *section) {
  if (section == nullptr) return;
  memset(section, 0, sizeof(*section));
  Init_Profile_Record(&section->base_profile);
  for (Plate_Stiffening &plate : section->plates) Init_Profile_Record(&plate.stiffener);
}

void Clear_Section_Forces(Section_Forces *forces) {
  if (forces == nullptr) return;
  forces->N = forces->M_y = forces->V_z = forces->M_z = forces->V_y = forces->spare = 0.0;
}

int Print_Section_Values(const Built_Up_Section *section, Profile_Record *profile, FILE *document,
                         int level, int plastic) {
  if (section == nullptr || profile == nullptr) return 1;
  const int checked = Check_Profile_Record(profile, nullptr, 0, "");
  if (checked != 0) return checked;
  const double gross_y_s = profile->y_s;
  if (Calc_Profile_Section_Values(profile, section->plates, section->holes, section->mode, 0,
                                  nullptr) != 0) {
    Print_Red_Line(document, Values_Failed);
    return 1;
  }
  if (document == nullptr || level <= 0) return 0;
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (level == 1) {
    Print_OLI_Text(document, "Querschnittswerte");
    Print_OLI_Text(document, ": ");
  } else {
    Print_OLI_Text(document, "╬_");
    Print_OLI_Text(document, "Querschnittswerte");
    Print_OLI_Text(document, "\n%s", Line_Prefix);
  }
  // y_s printed is the shift of the centroid across from the gross section.
  Print_OLI_Text(document,
                 "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf "
                 "mm, I╬\\z╬r = %.2lf cm╬/4╬r\n",
                 profile->A * 0.01, profile->z_s, profile->I_y * 0.0001, profile->y_s - gross_y_s,
                 profile->I_z * 0.0001);
  if (plastic && (profile->W_pl_y > 0.1 || profile->W_pl_z > 0.1)) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r",
                   profile->W_pl_y * 0.001, profile->W_pl_z * 0.001);
    Print_OLI_Text(document, "\n");
  }
  return 0;
}

namespace {

// The net section of the cleared section s and the prepared slots of its
// points; 0, or 1 on failure.
int Prepare_Net_Section(Built_Up_Section *s, FILE *document) {
  if (Calc_Profile_Section_Values(&s->base_profile, s->plates, s->holes, s->mode, s->point_count,
                                  s->points) != 0) {
    Print_Red_Line(document, Values_Failed);
    return 1;
  }
  int result = 0;
  for (int32_t i = 0; i < s->point_count; i++) {
    DWQB_Stress_Point *slot = &Built_Up_Stress_Points[i];
    *slot = DWQB_Stress_Point{};
    const Section_Stress_Point *point = &s->points[i];
    if (point->number < 0) continue;
    // Normal force at the centroid, torsion about the shear centre.
    if (!Calc_DWQB_Stress_Point(point->line_id, point->y * 0.1, point->z * 0.1, 0, 1, 0.0, 0.0, 0,
                                0.0, 2, 0.0, 0.0, slot))
      result = 1;
  }
  return result;
}

// The sections prepared last: a splice prepares the same net section of its
// beam for every combination (its holes follow only the signs of the flange
// stresses), and the section model is by far the dearest step. A section
// counts as met when all of it is byte-equal and the section model's
// switches are the same; only successful preparations are kept.
struct Prepared_Section {
  Built_Up_Section in, out;
  DWQB_Stress_Point slots[BUILT_UP_POINT_SLOTS];
  int32_t plastic, extended, exact_rect;
  int used;
};
enum { PREPARED_SECTION_COUNT = 4 };
Prepared_Section Prepared_Sections[PREPARED_SECTION_COUNT];
int Prepared_Section_Next = 0;

int Prepare_Stress_Points(Built_Up_Section *s, FILE *document) {
  if (s->point_count > BUILT_UP_MAX_POINTS) {
    Print_Red_Line(document, "max. Anzahl Spannungspunkte überschritten");
    return 1;
  }
  for (const Plate_Stiffening &plate : s->plates) {
    if (plate.count > BUILT_UP_MAX_STIFFENERS) {
      Print_Red_Line(document, "max. Anzahl Steifen überschritten");
      return 1;
    }
  }
  for (int32_t i = 0; i < s->point_count; i++)
    s->points[i].sigma = s->points[i].tau = s->points[i].sigma_v = 0.0;
  const int32_t plastic = Plastic_Moduli_Switch, extended = DWQB_Model_State.extended_mode,
                exact_rect = DWQB_Model_State.exact_rect_mode;
  const size_t slots = sizeof(DWQB_Stress_Point) * static_cast<size_t>(std::max(s->point_count, 0));
  for (const Prepared_Section &m : Prepared_Sections) {
    if (m.used && m.plastic == plastic && m.extended == extended && m.exact_rect == exact_rect &&
        memcmp(&m.in, s, sizeof *s) == 0) {
      memcpy(s, &m.out, sizeof *s);
      memcpy(Built_Up_Stress_Points, m.slots, slots);
      return 0;
    }
  }
  Prepared_Section &m = Prepared_Sections[Prepared_Section_Next];
  m.used = 0;
  memcpy(&m.in, s, sizeof *s);
  const int result = Prepare_Net_Section(s, document);
  if (result != 0) return result;
  Prepared_Section_Next = (Prepared_Section_Next + 1) % PREPARED_SECTION_COUNT;
  memcpy(&m.out, s, sizeof *s);
  memcpy(m.slots, Built_Up_Stress_Points, slots);
  m.plastic = plastic;
  m.extended = extended;
  m.exact_rect = exact_rect;
  m.used = 1;
  return 0;
}

bool Forces_Empty(const Section_Forces *f) {
  const double v[6] = {f->N, f->M_y, f->V_z, f->M_z, f->V_y, f->spare};
  for (double x : v)
    if (fabs(x) >= 0.001) return false;
  return true;
}

} // namespace

int Calc_Built_Up_Section_Stresses(Built_Up_Section *section, const Section_Forces *forces,
                                   FILE *document) {
  if (section == nullptr) return 1;
  if (forces == nullptr) return Prepare_Stress_Points(section, document);
  if (Forces_Empty(forces)) return 0;
  // Only a prepared section has its slots: a count beyond them was refused.
  if (section->point_count < 0 || section->point_count > BUILT_UP_MAX_POINTS) return 1;
  const double q[8] = {forces->N * 0.001,
                       forces->M_y * 0.0001,
                       forces->M_z * 0.0001,
                       forces->V_y * 0.001,
                       forces->V_z * 0.001,
                       0.0,
                       0.0,
                       0.0};
  for (int32_t i = 0; i < section->point_count; i++) {
    Section_Stress_Point *point = &section->points[i];
    if (point->number < 0) continue;
    double out[3];
    if (!Calc_DWQB_Point_Stresses(&Built_Up_Stress_Points[i], q, out)) return 1;
    point->sigma = out[0] * 10.0;
    point->tau = out[1] * 10.0;
    point->sigma_v = out[2] * 10.0;
  }
  return 0;
}

double Calc_Flange_Outstand(const Profile_Record *profile) {
  if (profile == nullptr) return 0.0;
  const double c = (fmin(profile->b_fo, profile->b_fu) - profile->t_w) / 2;
  return c < 0.0 ? 0.0 : c;
}
