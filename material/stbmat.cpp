// The steel material record and the steel grades of a member.
#include "material/stbmat.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "material/concrete.h"
#include "nad/nad_sets.h"
#include "orvantextr/alguete.h"
#include "orvantextr/stguete.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

// Columns: name, 2005 rules f_y thin/thick, f_u thin/thick, beta_w, newer
// rules f_y thin/thick, f_u thin/thick, beta_w, catalogue id 2005 / newer.
const Steel_Grade_Entry Steel_Grade_Table[STEEL_GRADE_COUNT] = {
    {"S235           ", 235, 215, 360, 360, 0.8, 235, 215, 360, 360, 0.8, 5, 5},     // 0
    {"S275           ", 275, 255, 430, 410, 0.85, 275, 245, 390, 370, 0.85, 6, 6},   // 1
    {"S355           ", 355, 335, 490, 470, 0.9, 355, 325, 490, 470, 0.9, 7, 7},     // 2
    {"S450           ", 440, 410, 550, 550, 1.0, 440, 410, 550, 550, 1.05, 32, 32},  // 3
    {"S275 N/NL      ", 275, 255, 390, 370, 0.85, 275, 245, 390, 370, 0.85, 8, 8},   // 4
    {"S355 N/NL      ", 355, 335, 490, 470, 0.9, 355, 325, 490, 470, 0.9, 10, 10},   // 5
    {"S420 N/NL      ", 420, 390, 520, 520, 1.0, 420, 390, 510, 490, 0.88, 33, 33},  // 6
    {"S460 N/NL      ", 460, 430, 540, 540, 1.0, 460, 410, 540, 510, 0.85, 12, 12},  // 7
    {"S275 M/ML      ", 275, 255, 370, 360, 0.85, 275, 245, 390, 370, 0.85, 9, 9},   // 8
    {"S355 M/ML      ", 355, 335, 470, 450, 0.9, 355, 325, 490, 470, 0.9, 11, 11},   // 9
    {"S420 M/ML      ", 420, 390, 520, 500, 1.0, 420, 390, 510, 490, 0.88, 34, 34},  // 10
    {"S460 M/ML      ", 460, 430, 540, 530, 1.0, 460, 410, 540, 510, 0.85, 13, 13},  // 11
    {"S235 W         ", 235, 215, 360, 340, 0.8, 235, 215, 360, 360, 0.8, 5, 5},     // 12
    {"S355 W         ", 355, 335, 490, 490, 0.9, 355, 325, 490, 470, 0.9, 7, 7},     // 13
    {"S460 Q/QL/QL1  ", 460, 440, 570, 550, 1.0, 460, 410, 540, 510, 0.85, 12, 45},  // 14
    {"S235 H         ", 235, 215, 360, 340, 0.8, 235, 215, 360, 360, 0.8, 5, 5},     // 15
    {"S275 H         ", 275, 255, 430, 410, 0.85, 275, 245, 390, 370, 0.85, 6, 6},   // 16
    {"S355 H         ", 355, 335, 510, 490, 0.9, 355, 325, 490, 470, 0.9, 7, 7},     // 17
    {"S275 NH/NLH    ", 275, 255, 390, 370, 0.85, 275, 245, 390, 370, 0.85, 6, 6},   // 18
    {"S355 NH/NLH    ", 355, 335, 490, 470, 0.9, 355, 325, 490, 470, 0.9, 7, 7},     // 19
    {"S420 NH/NLH    ", 420, 390, 540, 520, 1.0, 420, 390, 510, 490, 0.88, 33, 44},  // 20
    {"S460 NH/NLH    ", 460, 430, 560, 550, 1.0, 460, 410, 540, 510, 0.85, 12, 45},  // 21
    {"S275 MH/MLH    ", 275, 0, 360, 0, 0.85, 275, 245, 390, 370, 0.85, 6, 6},       // 22
    {"S355 MH/MLH    ", 355, 0, 470, 0, 0.9, 355, 325, 490, 470, 0.9, 7, 7},         // 23
    {"S420 MH/MLH    ", 420, 0, 500, 0, 1.0, 420, 390, 510, 490, 0.88, 33, 44},      // 24
    {"S460 MH/MLH    ", 460, 0, 530, 0, 1.0, 460, 410, 540, 510, 0.85, 12, 45},      // 25
    {"1.4301         ", 210, 0, 520, 0, 1.0, 210, 0, 520, 0, 1.0, -1, -1},           // 26
    {"1.4401         ", 220, 0, 520, 0, 1.0, 220, 0, 520, 0, 1.0, -1, -1},           // 27
    {"1.4571         ", 200, 0, 500, 0, 1.0, 200, 0, 500, 0, 1.0, -1, -1},           // 28
    {"1.4003         ", 240, 0, 450, 0, 1.0, 240, 0, 450, 0, 1.0, -1, -1},           // 29
    {"1.4462         ", 450, 0, 650, 0, 1.0, 450, 0, 650, 0, 1.0, -1, -1},           // 30
    {"S500 Q/QL/QL1  ", 500, 450, 580, 580, 0.9, 500, 450, 580, 580, 0.9, 46, 46},   // 31
    {"S550 Q/QL/QL1  ", 550, 500, 600, 600, 0.95, 550, 500, 600, 600, 0.95, 47, 47}, // 32
    {"S620 Q/QL/QL1  ", 620, 560, 700, 660, 1.05, 620, 560, 700, 660, 1.05, 49, 49}, // 33
    {"S690 Q/QL/QL1  ", 690, 630, 770, 710, 1.1, 690, 630, 770, 710, 1.1, 51, 51},   // 34
    {"S315 MC        ", 315, 315, 390, 390, 0, 315, 315, 390, 390, 0, 6, 6},         // 35
    {"S350 MC        ", 355, 355, 430, 430, 0, 355, 355, 430, 430, 0, 7, 7},         // 36
    {"S420 MC        ", 420, 420, 480, 480, 0, 420, 420, 480, 480, 0, 33, 44},       // 37
    {"S460 MC        ", 460, 460, 520, 520, 0, 460, 460, 520, 520, 0, 12, 45},       // 38
    {"S500 MC        ", 500, 500, 550, 550, 0.9, 500, 500, 550, 550, 0.9, 46, 46},   // 39
    {"S550 MC        ", 550, 550, 600, 600, 0.95, 550, 550, 600, 600, 0.95, 47, 47}, // 40
    {"S600 MC        ", 600, 600, 650, 650, 1.05, 600, 600, 650, 650, 1.05, -1, -1}, // 41
    {"S650 MC        ", 650, 630, 700, 700, 1.1, 650, 630, 700, 700, 1.1, -1, -1},   // 42
    {"S700 MC        ", 700, 680, 750, 750, 1.1, 700, 680, 750, 750, 1.1, -1, -1},   // 43
    {"S260 NC        ", 315, 260, 370, 370, 0, 315, 260, 370, 370, 0, 5, 5},         // 44
    {"S315 NC        ", 355, 315, 430, 430, 0, 355, 315, 430, 430, 0, 6, 6},         // 45
    {"S355 NC        ", 420, 355, 470, 470, 0, 420, 355, 470, 470, 0, 7, 7},         // 46
    {"S420 NC        ", 460, 420, 530, 530, 0, 460, 420, 530, 530, 0, 33, 44},       // 47
};

// Structural, quenched and tempered, flat products, stainless.
Steel_Grade_Group Steel_Grade_Groups[STEEL_GROUP_COUNT] = {{0, 26}, {31, 4}, {35, 0}, {26, 0}};

// The limits lie 0.001 mm above the nominal thickness and are compared with "<", so a plate of
// exactly 40 mm, or one a rounding error above it, still falls in the thinner band. The same holds
// for 80, 8 and 20 mm.
static const double Thin_Limit = 40.001;
static const double Thick_Limit = 80.001;
static const double Flat_Thin_Limit = 8.001;
static const double Flat_Thick_Limit = 20.001;
// Above 100 mm the strength tables of the list no longer hold.
static const double Table_Thickness_Limit = 100.001;

// Band 3 (80 < t <= 100 mm) of the structural grades S235, S275, S355, S450
// of EN 10025-2, where the thick column of the list would overstate f_y.
struct Steel_Grade_Band3 {
  // Both in N/mm². They act as upper caps on the list and catalogue values, not as replacements.
  double fy, fu;
};
// The row number is the grade number, so the rows have to follow the first four entries of
// Steel_Grade_Table. Band3_Count limits the access to them.
static const Steel_Grade_Band3 Band3_Table[] = {{215, 360}, {235, 410}, {315, 470}, {380, 550}};
static const int32_t Band3_Count =
    static_cast<int32_t>(sizeof(Band3_Table) / sizeof(Band3_Table[0]));

// The range is half open: {31, 4} covers grades 31 to 34. A group with count 0 has no members,
// whatever its first grade is.
static int In_Group(int32_t grade, int group) {
  const Steel_Grade_Group &g = Steel_Grade_Groups[group];
  return grade >= g.first && grade < g.first + g.count;
}

// Returns -1 for a grade outside the group ranges, for example grade 20 while the high-strength
// list mode is on. Callers have to handle that before they use the result as an index.
int Get_Steel_Grade_Group(int32_t grade) {
  static const int order[STEEL_GROUP_COUNT] = {STEEL_GROUP_STRUCTURAL, STEEL_GROUP_STAINLESS,
                                               STEEL_GROUP_QUENCHED, STEEL_GROUP_FLAT};
  for (int i = 0; i < STEEL_GROUP_COUNT; ++i)
    if (In_Group(grade, order[i])) return order[i];
  return -1;
}

static int Grade_In_List(int32_t grade) {
  // The unsigned comparison rejects negative grades as well: -1 becomes 4294967295 and is far
  // above the count.
  return static_cast<uint32_t>(grade) < static_cast<uint32_t>(STEEL_GRADE_COUNT);
}

static const char *Text_Or_Empty(const char *text) {
  return text ? text : "";
}

void Init_Steel_Material_Record(Steel_Material_Record *rec) {
  if (!rec) return;
  // Clearing first also sets the last byte of the name to zero. The blanks that follow stop one
  // byte short of it, so the name stays terminated.
  memset(rec, 0, sizeof(*rec));
  // A blank name padded to its width.
  memset(rec->name, ' ', STEEL_MATERIAL_NAME_SIZE - 1);
  rec->beta_w = 0.8;
  rec->E = 210000.0;
  // This is E / (2·(1 + nu)) = 210000 / 2.6 and has to change together with E and nu.
  rec->G = 80769.23076923077;
  rec->nu = 0.3;
  // In units of 10^-5 per K, as the print shows it.
  rec->alpha_T = 1.2;
  rec->kind = STEEL_KIND_LIST;
}

// Gives S235 with its thin values, f_y = 235 and f_u = 360, since a thickness of 0 lies in the
// first band. No document and no messages are passed, so it runs silently.
void Reset_Steel_Material_Record(Steel_Material_Record *rec) {
  if (!rec) return;
  Init_Steel_Material_Record(rec);
  rec->grade = 0;
  Calc_Steel_Material_Design_Values(rec, 0.0, nullptr, 0, "");
}

// Strength of a list grade for thickness t; fy selects f_y, else f_u.
static double Grade_Strength(int fy, int32_t user_defined, int32_t grade, double user_value,
                             double t) {
  // A user's value, or the held value of a grade outside the list, passes through unchanged; the
  // thickness plays no part then.
  if (user_defined || !Grade_In_List(grade)) return user_value;
  const Steel_Grade_Entry &e = Steel_Grade_Table[grade];
  // Flat products change their strength at 8 mm instead of 40 mm, and the same columns serve both
  // rule editions.
  if (In_Group(grade, STEEL_GROUP_FLAT)) {
    int thin = t < Flat_Thin_Limit;
    return fy ? (thin ? e.fy_thin : e.fy_thick) : (thin ? e.fu_thin : e.fu_thick);
  }
  int thin = t < Thin_Limit;
  double value;
  // The newer columns apply to the first STEEL_GRADE_NEWER_COUNT grades; later rows use the first
  // set of columns in both editions.
  if (EC3_NAD_Version && grade < STEEL_GRADE_NEWER_COUNT)
    value = fy ? (thin ? e.new_fy_thin : e.new_fy_thick) : (thin ? e.new_fu_thin : e.new_fu_thick);
  else
    value = fy ? (thin ? e.fy_thin : e.fy_thick) : (thin ? e.fu_thin : e.fu_thick);
  // Beyond 80 mm (an undefined t included) band 3, never above the thick value
  // of the rule edition.
  if (!(t < Thick_Limit) && grade < Band3_Count) {
    double band3 = fy ? Band3_Table[grade].fy : Band3_Table[grade].fu;
    // For S275 under the newer rules and t = 100 mm, f_y drops from 245 to 235, while f_u stays at
    // 370 because the 410 of band 3 is higher.
    if (band3 < value) value = band3;
  }
  return value;
}

// user_value is returned for user-defined material and for grades outside the list. Passing the
// record's own field therefore keeps that field as it is in these cases.
double Get_Steel_Grade_fy(int32_t user_defined, int32_t grade, double user_value, double t) {
  return Grade_Strength(1, user_defined, grade, user_value, t);
}

double Get_Steel_Grade_fu(int32_t user_defined, int32_t grade, double user_value, double t) {
  return Grade_Strength(0, user_defined, grade, user_value, t);
}

// One refusal: the line in the document and, when asked, the message box.
static void Refuse(FILE *doc, int messages, const char *doc_format, const char *box_format,
                   const char *prefix, double a, double b) {
  // Both formats have to fit the arguments: the document format takes line prefix, prefix, two
  // numbers and the verdict mark, the box format just prefix and the two numbers.
  if (doc) Print_OLI_Text(doc, doc_format, Line_Prefix, prefix, a, b, Verdict_Not_Ok());
  if (messages) {
    char text[512];
    snprintf(text, sizeof(text), box_format, prefix, a, b);
    PrintMessage(text);
  }
}

// A plate beyond the thickness of the tables: a note, not a refusal; the
// values of band 3 stay in use.
static void Note_Beyond_Tables(FILE *doc, int messages, const char *prefix, double t) {
  if (doc)
    Print_OLI_Text(doc,
                   "%s%sBlechdicke t = %.1lf mm > 100 mm: Festigkeitswerte nicht nach EN 1993-1-1 "
                   "Tab. 3.1 / EN 10025  %s\n",
                   Line_Prefix, prefix, t, Verdict_Violet_Mark());
  if (messages) {
    char text[512];
    snprintf(text, sizeof(text),
             "%sBlechdicke t = %.1lf mm > 100 mm: Festigkeitswerte nicht nach EN 1993-1-1 Tab. "
             "3.1 / EN 10025",
             prefix, t);
    PrintMessage(text);
  }
}

// Design values of user-defined band values; 1 after a refusal.
static int Calc_User_Values(Steel_Material_Record *rec, double t, FILE *doc, int messages,
                            const char *prefix) {
  int result = 0;
  if (rec->kind == STEEL_KIND_ALUMINIUM) {
    // Aluminium has one strength for any thickness, held in the first band.
    rec->design_fy = rec->fy1;
    rec->design_fu = rec->fu1;
    if (rec->design_fy < 1.0) {
      Refuse(doc, messages, "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n",
             "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²", prefix, rec->design_fy, 1.0);
      result = 1;
    } else if (rec->design_fu < rec->design_fy - 1.0) {
      Refuse(doc, messages, "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n",
             "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²", prefix, rec->design_fu,
             rec->design_fy);
      result = 1;
    } else if (rec->design_fy > rec->design_fu) {
      // A tensile strength up to 1 N/mm² below the 0.2 % limit is raised to it instead of being
      // refused: 249.5 against 250 becomes 250, while 248 was refused above.
      rec->design_fu = rec->design_fy;
    }
    rec->rule_grade = 0;
    return result;
  }
  // For other kinds the design values already in the record stay untouched, and nothing is checked
  // here.
  if (rec->kind != STEEL_KIND_LIST && rec->kind != STEEL_KIND_CATALOGUE) return 0;

  int group = Get_Steel_Grade_Group(rec->grade);
  // Band 0 remains when the grade belongs to no group; the checks below then work on the values
  // the record already holds.
  int band = 0; // 0: keep the design values held
  // For t = 60 mm this gives band 2 and so fy2 and fu2. An undefined thickness fails both
  // comparisons and ends in band 3.
  if (group == STEEL_GROUP_STRUCTURAL || group == STEEL_GROUP_QUENCHED)
    band = t < Thin_Limit ? 1 : (t < Thick_Limit ? 2 : 3);
  else if (group == STEEL_GROUP_STAINLESS)
    band = 1;
  else if (group == STEEL_GROUP_FLAT)
    band = t < Flat_Thin_Limit ? 1 : (t < Flat_Thick_Limit ? 2 : 3);
  if (band == 1) {
    rec->design_fy = rec->fy1;
    rec->design_fu = rec->fu1;
  } else if (band == 2) {
    rec->design_fy = rec->fy2;
    rec->design_fu = rec->fu2;
  } else if (band == 3) {
    rec->design_fy = rec->fy3;
    rec->design_fu = rec->fu3;
  }

  if (rec->design_fy < 1.0) {
    Refuse(doc, messages, "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n",
           "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²", prefix, rec->design_fy, 1.0);
    result = 1;
  }
  // A separate test, not an alternative to the one above, so one call can report both refusals. A
  // shortfall of f_u within 0.001 counts as rounding and is evened out below: 354.9995 against 355
  // becomes 355.
  if (rec->design_fy - 0.001 > rec->design_fu) {
    Refuse(doc, messages,
           "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n",
           "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²", prefix,
           rec->design_fu, rec->design_fy);
    result = 1;
  } else if (rec->design_fy > rec->design_fu) {
    rec->design_fu = rec->design_fy;
  }

  // The nearest grade of the group decides which grade-dependent rules apply.
  if (group >= 0) {
    const Steel_Grade_Group &g = Steel_Grade_Groups[group];
    int32_t nearest = g.first;
    // The zero for user_defined makes the lookup return table values; otherwise the distance would
    // be measured from the user value argument.
    double best = fabs(Get_Steel_Grade_fy(0, g.first, 0.0, t) - rec->design_fy);
    for (int32_t i = g.first + 1; i < g.first + g.count; ++i) {
      double d = fabs(Get_Steel_Grade_fy(0, i, 0.0, t) - rec->design_fy);
      // The strict comparison keeps the lowest grade on a tie. With f_y = 360 at 10 mm and the
      // default groups, S355 (grade 2) has the distance 5; the later S355 variants have the same
      // distance and do not replace it.
      if (d < best) {
        best = d;
        nearest = i;
      }
    }
    // grade itself stays as the user chose it; just the grade used for the rules follows the
    // strength.
    rec->rule_grade = nearest;
  }
  return result;
}

// Table values of a grade of the program's list.
static int Calc_List_Values(Steel_Material_Record *rec, double t) {
  int result = 0;
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  // A grade that the active rules do not offer becomes S235 in the record itself. The return value
  // 1 is the sole notice, as no text is printed, and the values are still calculated.
  if (rec->grade < 0 || (EC3_NAD_Version == 0 && rec->grade >= STEEL_GRADE_NEWER_COUNT)) {
    rec->grade = 0;
    result = 1;
  }
  int32_t g = rec->grade;
  // The held strengths go in as user values, so a grade beyond the end of the list keeps them
  // instead of reading outside the table.
  rec->design_fy = Get_Steel_Grade_fy(0, g, rec->design_fy, t);
  rec->design_fu = Get_Steel_Grade_fu(0, g, rec->design_fu, t);
  // The thicknesses 1, 41 and 81 mm stand for the three bands, so the stored band values do not
  // depend on t. S355 under the newer rules gives f_y = 355, 325 and 315.
  rec->fy1 = Get_Steel_Grade_fy(0, g, rec->fy1, 1.0);
  rec->fu1 = Get_Steel_Grade_fu(0, g, rec->fu1, 1.0);
  rec->fy2 = Get_Steel_Grade_fy(0, g, rec->fy2, 41.0);
  rec->fu2 = Get_Steel_Grade_fu(0, g, rec->fu2, 41.0);
  rec->fy3 = Get_Steel_Grade_fy(0, g, rec->fy3, 81.0);
  rec->fu3 = Get_Steel_Grade_fu(0, g, rec->fu3, 81.0);
  if (Grade_In_List(g)) {
    const Steel_Grade_Entry &e = Steel_Grade_Table[g];
    rec->beta_w = (EC3_NAD_Version && g < STEEL_GRADE_NEWER_COUNT) ? e.new_beta_w : e.beta_w;
    rec->E = 210000.0;
    if (In_Group(g, STEEL_GROUP_STAINLESS)) {
      // In the order of the stainless rows: offset 3 is 1.4003 with 220000. A member beyond these
      // five keeps the 210000 set above.
      static const double stainless_E[5] = {200000.0, 200000.0, 200000.0, 220000.0, 200000.0};
      int member = g - Steel_Grade_Groups[STEEL_GROUP_STAINLESS].first;
      if (member < 5) rec->E = stainless_E[member];
    }
  }
  rec->alpha_T = 1.2;
  // This has to follow the table value, which it replaces for the S420 and S460 families. Without
  // an annex record, or with variant 0, the table value stands.
  if (nad && nad->variant) {
    if (Is_Grade_S420(g)) rec->beta_w = 0.88;
    if (Is_Grade_S460(g)) rec->beta_w = 0.85;
  }
  rec->rule_grade = g;
  return result;
}

// Table values of a grade of the shared steel-grade catalogue.
static int Calc_Catalogue_Values(Steel_Material_Record *rec, double t) {
  int result = 0;
  // Only grades 0-11 have catalogue rows of their own.
  if (static_cast<uint32_t>(rec->grade) > 11u) {
    // As in Calc_List_Values, the replacement by S235 is written to the record and reported just
    // by the return value.
    rec->grade = 0;
    result = 1;
  }
  // These grades are replaced by the entry before them: S450 by S355, S460 N/NL by S420 N/NL and
  // S460 M/ML by S420 M/ML. The record then holds the new grade, while the result stays 0.
  if (rec->grade == 3 || rec->grade == 7 || rec->grade == 11) rec->grade -= 1;
  // The mapping also switches the catalogue to the table of the active rules, so it has to come
  // before the lookups by id.
  int32_t id = Map_Steel_Grade_To_Catalogue_Id(rec->grade);
  const StGuete_Record *row = Get_StGuete_Record(id);
  rec->design_fy = Get_StGuete_Fy(id, t);
  rec->fy1 = Get_StGuete_Fy(id, 1.0);
  rec->fy2 = Get_StGuete_Fy(id, 41.0);
  rec->fy3 = Get_StGuete_Fy(id, 81.0);
  // A catalogue row has a single f_u, which therefore serves all bands until the cap below.
  rec->design_fu = rec->fu1 = rec->fu2 = rec->fu3 = row->fu;
  // The catalogue knows two bands only: beyond 80 mm band 3 of the
  // structural grades caps its values as it caps the list's.
  if (rec->grade < Band3_Count) {
    const Steel_Grade_Band3 &b = Band3_Table[rec->grade];
    // The third band is capped for any t because it is stored for later use; the design values are
    // capped just when this plate is thicker than 80 mm. For S235 the caps are 215 and 360.
    rec->fy3 = fmin(rec->fy3, b.fy);
    rec->fu3 = fmin(rec->fu3, b.fu);
    if (!(t < Thick_Limit)) {
      rec->design_fy = fmin(rec->design_fy, b.fy);
      rec->design_fu = fmin(rec->design_fu, b.fu);
    }
  }
  rec->beta_w = row->factor;
  rec->E = 210000.0;
  rec->alpha_T = 1.2;
  rec->rule_grade = rec->grade;
  return result;
}

// Fills the design strengths for thickness t, and the constants that go with them, from the user's
// bands, the list, the catalogue or the aluminium tables. Returns 1 after a refusal or a replaced
// grade, else 0, also for a null record. The values are set in spite of a 1, so callers have to
// look at the result. It has to run again when grade, kind, thickness or rule edition changes.
int Calc_Steel_Material_Design_Values(Steel_Material_Record *rec, double t, FILE *doc, int messages,
                                      const char *prefix) {
  if (!rec) return 0;
  // The prefix is printed with %s, so null becomes an empty text first.
  prefix = Text_Or_Empty(prefix);
  int result = 0;
  if (rec->user_defined) {
    result = Calc_User_Values(rec, t, doc, messages, prefix);
    // Tested even when the strengths were refused, so the user sees both messages from one call.
    if (rec->E < 1.0) {
      Refuse(doc, messages, "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n",
             "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²", prefix, rec->E, 1.0);
      result = 1;
    }
  } else if (rec->kind == STEEL_KIND_LIST || rec->kind == STEEL_KIND_CATALOGUE) {
    result =
        rec->kind == STEEL_KIND_LIST ? Calc_List_Values(rec, t) : Calc_Catalogue_Values(rec, t);
    // A note leaves the result unchanged. It is given for table values, not for the user's own,
    // and exactly 100 mm is still below the limit of 100.001.
    if (t >= Table_Thickness_Limit) Note_Beyond_Tables(doc, messages, prefix, t);
  } else if (rec->kind == STEEL_KIND_ALUMINIUM) {
    // The aluminium values do not depend on t; the three bands are filled alike so that a later
    // choice by thickness finds the same strength.
    rec->design_fy = rec->fy1 = rec->fy2 = rec->fy3 = Get_AlGuete_F0(rec->grade);
    rec->design_fu = rec->fu1 = rec->fu2 = rec->fu3 = Get_AlGuete_Fu(rec->grade);
    rec->buckling_class_b = Is_AlGuete_Buckling_Class_B(rec->grade);
    rec->E = 70000.0;
    rec->alpha_T = 2.3;
    rec->rule_grade = rec->grade;
  } else {
    // The remaining kinds keep strengths and constants as they are.
    rec->rule_grade = rec->grade;
  }
  // This applies to user-defined materials too: their E is kept, but nu and G are overwritten. The
  // factor is 1 / 2.6, so E = 210000 gives G = 80769.2 and E = 70000 gives 26923.1.
  if (rec->kind == STEEL_KIND_LIST || rec->kind == STEEL_KIND_CATALOGUE ||
      rec->kind == STEEL_KIND_ALUMINIUM) {
    rec->nu = 0.3;
    rec->G = rec->E * 0.3846153846153846;
  }
  // Brings the name back to its fixed width, the form in which it is also written and read.
  Pad_With_Blanks(rec->name, STEEL_MATERIAL_NAME_SIZE);
  return result;
}

void Copy_Steel_Material_Record(const Steel_Material_Record *src, Steel_Material_Record *dst) {
  if (!dst) return;
  // A copy onto itself or from nothing leaves the defaults.
  if (!src || src == dst)
    Init_Steel_Material_Record(dst);
  else
    memcpy(dst, src, sizeof *dst);
}

// Picks the design values from the stored bands without a table lookup or a check, so fy1 to fu3
// have to be filled beforehand. The 40 and 80 mm limits are used for every group: t = 60 takes fy2
// and fu2. A null source gives the defaults, whose bands are zero.
void Copy_Steel_Material_For_Thickness(const Steel_Material_Record *src, Steel_Material_Record *dst,
                                       double t) {
  if (!dst) return;
  Copy_Steel_Material_Record(src, dst);
  if (t < Thin_Limit) {
    dst->design_fy = dst->fy1;
    dst->design_fu = dst->fu1;
  } else if (t < Thick_Limit) {
    dst->design_fy = dst->fy2;
    dst->design_fu = dst->fu2;
  } else {
    dst->design_fy = dst->fy3;
    dst->design_fu = dst->fu3;
  }
}

// The difference has to be below 0.01; an undefined number equals nothing, not even itself.
static int Near(double a, double b) {
  return fabs(a - b) < 0.01;
}

// Name and rule_grade are left out of the comparison, so two records can be equal with different
// names. A null record makes the result 0.
int Compare_Steel_Material_Record(const Steel_Material_Record *a, const Steel_Material_Record *b) {
  if (!a || !b) return 0;
  if (a->user_defined != b->user_defined || a->grade != b->grade || a->kind != b->kind ||
      a->buckling_class_b != b->buckling_class_b)
    return 0;
  // The bands, E and beta_w count just for user-defined materials. For the others the grade, the
  // kind and the design values below decide.
  if (a->user_defined && !(Near(a->fy1, b->fy1) && Near(a->fu1, b->fu1) && Near(a->fy2, b->fy2) &&
                           Near(a->fu2, b->fu2) && Near(a->fy3, b->fy3) && Near(a->fu3, b->fu3) &&
                           Near(a->E, b->E) && Near(a->beta_w, b->beta_w)))
    return 0;
  return Near(a->design_fy, b->design_fy) && Near(a->design_fu, b->design_fu) &&
         Near(a->nu, b->nu) && Near(a->G, b->G) && Near(a->alpha_T, b->alpha_T);
}

// The block leaves out kind, the design strengths and rule_grade. The order of the items has to
// stay in step with Read_Steel_Material_Record.
int Write_Steel_Material_Record(FILE *file, const Steel_Material_Record *rec) {
  if (!file || !rec) return 1;
  char name[STEEL_MATERIAL_NAME_SIZE];
  memcpy(name, rec->name, sizeof(name));
  // A terminator is forced into the copy, so the text functions below stop inside the buffer even
  // when the record's name fills its field.
  name[STEEL_MATERIAL_NAME_SIZE - 1] = '\0';
  // Written at its full width, as the reader pads it: a short name (a
  // concrete class) reads back to the bytes it was written with. This also
  // keeps an empty name from leaving an empty token.
  Pad_With_Blanks(name, STEEL_MATERIAL_NAME_SIZE);
  // The name is read back as one blank-delimited token, so its blanks have to be replaced for the
  // file: "S355 N" is stored with a tilde in the gap.
  Blank_To_Tilde(name);
  if (fprintf(file, " %d\n", STEEL_MATERIAL_VERSION) < 0) return 1;
  // The two zeros hold the places of f_y and f_u, which a version 0 block used for its single pair
  // of strengths. The reader still expects them there.
  if (fprintf(file, " %d %d %lf %lf %lf", rec->grade, rec->user_defined, 0.0, 0.0, rec->beta_w) < 0)
    return 1;
  if (fprintf(file, " %lf %lf %lf %lf", rec->E, rec->nu, rec->G, rec->alpha_T) < 0) return 1;
  if (fprintf(file, " %lf %lf %lf %lf %lf %lf\n", rec->fy1, rec->fu1, rec->fy2, rec->fu2, rec->fy3,
              rec->fu3) < 0)
    return 1;
  if (fprintf(file, " %s\n", name) < 0) return 1;
  if (fprintf(file, " %d\n", rec->buckling_class_b) < 0) return 1;
  return ferror(file) ? 1 : 0;
}

// Reads one blank-delimited token of at most size - 1 characters; the rest of
// a longer token is skipped so the next read starts behind it.
static int Read_Bounded_Token(FILE *file, char *text, size_t size) {
  char format[16];
  // Builds the width into the format: a size of 256 gives "%255s", which leaves one byte for the
  // terminator.
  snprintf(format, sizeof(format), "%%%zus", size - 1);
  if (fscanf(file, format, text) != 1) return 0;
  int c;
  while ((c = getc(file)) != EOF && !isspace(c)) {
  }
  // The blank or line end that stopped the loop is put back, so the stream stands directly behind
  // the token.
  if (c != EOF) ungetc(c, file);
  return 1;
}

// Returns 1 at the first missing, non-finite or refused item; what was read up to then stays in
// the record. The design strengths are not in the block, so they have to be derived after a
// successful read.
int Read_Steel_Material_Record(FILE *file, Steel_Material_Record *rec) {
  if (!file || !rec) return 1;
  // The kind is not stored, so a record read from a file starts as a list material. A caller that
  // needs another kind has to set it afterwards.
  rec->kind = STEEL_KIND_LIST;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, STEEL_MATERIAL_VERSION, 0)) return 1;
  int32_t grade = 0, user = 0;
  double fy = 0.0, fu = 0.0;
  if (fscanf(file, "%d%d%lf%lf%lf", &grade, &user, &fy, &fu, &rec->beta_w) != 5 ||
      !All_Finite({fy, fu, rec->beta_w}))
    return 1;
  rec->grade = grade;
  rec->user_defined = user;
  if (fscanf(file, "%lf%lf%lf%lf", &rec->E, &rec->nu, &rec->G, &rec->alpha_T) != 4 ||
      !All_Finite({rec->E, rec->nu, rec->G, rec->alpha_T}))
    return 1;
  // A version 0 block ends here. Its one pair of strengths is spread over the three bands, so that
  // a later choice by thickness still finds a value.
  if (version <= 0) {
    rec->fy1 = rec->fy2 = rec->fy3 = fy;
    rec->fu1 = rec->fu2 = rec->fu3 = fu;
    return 0;
  }
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf", &rec->fy1, &rec->fu1, &rec->fy2, &rec->fu2, &rec->fy3,
             &rec->fu3) != 6 ||
      !All_Finite({rec->fy1, rec->fu1, rec->fy2, rec->fu2, rec->fy3, rec->fu3}))
    return 1;
  // A version 1 block has no name, so the record keeps the one it had; the buckling class is
  // missing up to version 2 and is kept likewise.
  if (version == 1) return 0;
  char token[256];
  if (!Read_Bounded_Token(file, token, sizeof(token))) return 1;
  Tilde_To_Blank(token);
  // A longer token is cut to the field, a shorter one is terminated and then padded, so the name
  // ends up at the width the writer uses.
  size_t n = strnlen(token, STEEL_MATERIAL_NAME_SIZE - 1);
  memcpy(rec->name, token, n);
  rec->name[n] = '\0';
  Pad_With_Blanks(rec->name, STEEL_MATERIAL_NAME_SIZE);
  if (version == 2) return 0;
  if (fscanf(file, "%d", &rec->buckling_class_b) != 1) return 1;
  return 0;
}

// Ten buffers are used in turn, so several names can stand in one print call. A returned text is
// overwritten by the tenth later call and has to be copied if it is needed longer.
const char *Get_Steel_Grade_Name(int empty, int32_t grade) {
  static char buffers[10][20];
  static int next = 0;
  char *text = buffers[next];
  next = (next + 1) % 10;
  text[0] = '\0';
  if (empty || !Grade_In_List(grade)) return text;
  // The precision of 15 characters fits the 20-byte buffer; the padding blanks of the table name
  // are then cut off from the end.
  snprintf(text, sizeof(buffers[0]), "%.15s", Steel_Grade_Table[grade].name);
  size_t n = strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  return text;
}

// As a side effect the catalogue is switched to the table of the active rules, even for an unknown
// grade. Grade 14 (S460 Q/QL/QL1) gives 12 under the 2005 rules and 45 under the newer ones. The
// result is -1 when the list has no catalogue id, as for the stainless grades.
int32_t Map_Steel_Grade_To_Catalogue_Id(int32_t grade) {
  Set_StGuete_Table_Mode(EC3_NAD_Version ? 1 : 0);
  if (!Grade_In_List(grade)) return -1;
  return EC3_NAD_Version ? Steel_Grade_Table[grade].catalogue_id_new
                         : Steel_Grade_Table[grade].catalogue_id_2005;
}

// Position and id are the same number from 0 to 96, except for 80, which is refused.
int32_t Map_Aluminium_Grade_To_Catalogue_Id(int32_t position) {
  if (position < 0 || position > 96 || position == 80) return -1;
  return position;
}

static int Grade_Among(int32_t grade, const int32_t *list, int count) {
  for (int i = 0; i < count; ++i)
    if (list[i] == grade) return 1;
  return 0;
}

// The numbers are row positions in Steel_Grade_Table, here S235, S235 W, S235 H and S260 NC.
// Inserting a row in the table shifts them, so these family lists have to be adapted with it, as
// does the count in the call.
int Is_Grade_S235(int32_t grade) {
  static const int32_t list[] = {0, 12, 15, 44};
  return Grade_Among(grade, list, 4);
}

// S315 MC (35) and S315 NC (45) are counted in this family too.
int Is_Grade_S275(int32_t grade) {
  static const int32_t list[] = {1, 4, 8, 16, 18, 22, 35, 45};
  return Grade_Among(grade, list, 8);
}

// Contains S350 MC (36) besides the S355 variants.
int Is_Grade_S355(int32_t grade) {
  static const int32_t list[] = {2, 5, 9, 13, 17, 19, 23, 36, 46};
  return Grade_Among(grade, list, 9);
}

// Calc_List_Values uses this family for the beta_w of 0.88 set by the annex variant.
int Is_Grade_S420(int32_t grade) {
  static const int32_t list[] = {6, 10, 20, 24, 37, 47};
  return Grade_Among(grade, list, 6);
}

// Decides both the beta_w of 0.85 of the annex variant and the high-strength label in the
// headings.
int Is_Grade_S460(int32_t grade) {
  static const int32_t list[] = {7, 11, 14, 21, 25, 38};
  return Grade_Among(grade, list, 6);
}

int Is_Grade_Weathering_Steel(int32_t grade) {
  return grade == 12 || grade == 13;
}

int Is_High_Strength_fy(double fy) {
  // The limit lies just below 460, so a strength of 460 with a rounding error still counts. Under
  // the 2005 rules the answer is 0 for any strength.
  return EC3_NAD_Version && fy > 459.999 ? 1 : 0;
}

// gamma has to be greater than zero: 355 with gamma = 1.1 gives 322.7.
double Calc_Design_Strength(double f, double gamma) {
  return f / gamma;
}

double Calc_Shear_Design_Strength(double f, double gamma) {
  // The factor is 1/√3, which turns a tensile into a shear strength: 235 with gamma = 1.0 gives
  // 135.7.
  return f * 0.5773502691896258 / gamma;
}

// The record's name without surrounding blanks.
static void Trimmed_Name(const Steel_Material_Record *rec, char *text) {
  // The caller's buffer has to hold STEEL_MATERIAL_NAME_SIZE bytes, since the whole field is
  // copied before it is trimmed.
  memcpy(text, rec->name, STEEL_MATERIAL_NAME_SIZE);
  text[STEEL_MATERIAL_NAME_SIZE - 1] = '\0';
  Trim_Blanks(text);
}

// Group label of a list grade in the headings; high is the label of the S460
// family under the newer rules.
static const char *Group_Label(const Steel_Material_Record *rec, const char *high) {
  // The group ranges describe grades of the list, so other kinds get no label.
  if (rec->kind != STEEL_KIND_LIST) return "";
  switch (Get_Steel_Grade_Group(rec->grade)) {
  case STEEL_GROUP_STAINLESS:
    return " (Edelstahl)";
  case STEEL_GROUP_QUENCHED:
    return " (hochfester Stahl)";
  case STEEL_GROUP_FLAT:
    return " (Flacherzeugnis)";
  default:
    return EC3_NAD_Version && Is_Grade_S460(rec->grade) ? high : "";
  }
}

// Heading of a material; 0 when the form ends with it.
static int Print_Heading(const Steel_Material_Record *rec, FILE *doc, int with_values,
                         const char *high) {
  char name[STEEL_MATERIAL_NAME_SIZE];
  Trimmed_Name(rec, name);
  // User-defined values appear nowhere else, so this branch returns 1 and has them printed even
  // when with_values is 0.
  if (rec->user_defined) {
    Print_OLI_Text(doc, "%s", Line_Prefix);
    // A name of one character or none is left out, together with its comma.
    if (strlen(name) > 1) Print_OLI_Text(doc, "%s, ", name);
    Print_OLI_Text(doc, "Stahlparameter:\n");
    return 1;
  }
  Print_OLI_Text(doc, "%sStahlgüte %s", Line_Prefix, Get_Steel_Grade_Name(0, rec->grade));
  if (strlen(name) > 1) Print_OLI_Text(doc, "  (%s)", name);
  Print_OLI_Text(doc, "%s", Group_Label(rec, high));
  if (!with_values) {
    Print_OLI_Text(doc, "\n");
    return 0;
  }
  Print_OLI_Text(doc, ", Rechenparameter:");
  Print_OLI_Text(doc, "\n");
  return 1;
}

// Restricted to user-defined materials because the heading already labels a grade of the list.
static int High_Strength_Note(const Steel_Material_Record *rec) {
  return rec->kind == STEEL_KIND_LIST && rec->user_defined && EC3_NAD_Version &&
         rec->design_fy > 459.999;
}

static void Print_Beta_E_Lines(const Steel_Material_Record *rec, FILE *doc, int flags,
                               const char *index) {
  // The bits are those of PLATE_PRINT_BETA_W and PLATE_PRINT_E, so a plate's mask can be passed on
  // unchanged.
  if (flags & 0x2)
    Print_OLI_Text(doc, "%sKorrelationsbeiwert für Kehlnähte ╗╬\\w%s╬r = %.2lf\n", Line_Prefix,
                   index, rec->beta_w);
  if (flags & 0x4)
    Print_OLI_Text(doc, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Line_Prefix, index, rec->E);
}

static void Print_Aluminium_Line(const Steel_Material_Record *rec, FILE *doc, int flags,
                                 int with_values, const char *index) {
  char name[STEEL_MATERIAL_NAME_SIZE];
  Trimmed_Name(rec, name);
  if (rec->user_defined) {
    Print_OLI_Text(doc, "%s", Line_Prefix);
    if (strlen(name) > 1) Print_OLI_Text(doc, "%s, ", name);
    Print_OLI_Text(doc, "Parameter:\n");
  } else {
    Print_OLI_Text(doc, "%sLegierung %s, %s", Line_Prefix, Get_AlGuete_Alloy(rec->grade),
                   Get_AlGuete_Temper(rec->grade));
    if (strlen(name) > 1) Print_OLI_Text(doc, "  (%s)", name);
    if (!with_values) {
      Print_OLI_Text(doc, "\n");
      return;
    }
    Print_OLI_Text(doc, ", Rechenparameter:");
    Print_OLI_Text(doc, "\n");
  }
  // The indent is global print state. It is saved here and put back at the end; the early return
  // above happens before it is changed.
  double indent = Get_OLI_Indent();
  Set_OLI_Indent(indent + 0.3);
  Print_OLI_Text(doc, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n", Line_Prefix,
                 rec->design_fy);
  Print_OLI_Text(doc, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Line_Prefix, index,
                 rec->design_fu);
  if (flags & 0x4)
    Print_OLI_Text(doc, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n", Line_Prefix, index, rec->E);
  // The flag 0 prints class A, any other value class B.
  Print_OLI_Text(doc, "%sBeulklasse %c\n", Line_Prefix, 'A' + (rec->buckling_class_b ? 1 : 0));
  Set_OLI_Indent(indent);
}

// Prints the design strengths for one thickness, so Calc_Steel_Material_Design_Values or
// Copy_Steel_Material_For_Thickness has to have set them. Print_Steel_Material_Record gives the
// band values instead.
void Print_Steel_Material_Line(const Steel_Material_Record *rec, FILE *doc, int flags,
                               int with_values, const char *index) {
  if (!rec || !doc) return;
  index = Text_Or_Empty(index);
  if (rec->kind == STEEL_KIND_ALUMINIUM) {
    Print_Aluminium_Line(rec, doc, flags, with_values, index);
    return;
  }
  if (Print_Heading(rec, doc, with_values, " (hochfest)")) {
    double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(doc, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²", Line_Prefix, index,
                   rec->design_fy);
    Print_OLI_Text(doc, ", char. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²", index, rec->design_fu);
    if (High_Strength_Note(rec)) Print_OLI_Text(doc, " (hochfester Stahl)");
    Print_OLI_Text(doc, "\n");
    Print_Beta_E_Lines(rec, doc, flags, index);
    if (flags & 0x80)
      Print_OLI_Text(doc, "%sTemperaturausdehnungskoeffizient ║╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n",
                     Line_Prefix, index, rec->alpha_T, Mult_Dot);
    Set_OLI_Indent(indent);
  }
  // Stands outside the block above, so the note that suitability is not checked also appears when
  // the heading alone was printed.
  int group = Get_Steel_Grade_Group(rec->grade);
  if (group == STEEL_GROUP_STAINLESS)
    Print_OLI_Text(doc, "%sEdelstahl: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n",
                   Line_Prefix, Verdict_Violet_Mark());
  else if (group == STEEL_GROUP_FLAT)
    Print_OLI_Text(doc,
                   "%sFlacherzeugnis: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n",
                   Line_Prefix, Verdict_Violet_Mark());
}

void Print_Steel_Material_Line_Checked(const Steel_Material_Record *rec, FILE *doc, int flags,
                                       int with_values, const char *index) {
  if (rec && doc) Print_Steel_Material_Line(rec, doc, flags, with_values, index);
}

void Print_Steel_Material_Record(const Steel_Material_Record *rec, FILE *doc, int flags,
                                 int with_values, const char *index) {
  if (!rec || !doc) return;
  index = Text_Or_Empty(index);
  if (rec->kind == STEEL_KIND_ALUMINIUM) {
    Print_Steel_Material_Line(rec, doc, flags, with_values, index);
    return;
  }
  // One thickness for each band: 40 and 80 still lie within the first and second limit, 81 is
  // beyond the second.
  static const double ts[3] = {40.0, 80.0, 81.0};
  const double stored_fy[3] = {rec->fy1, rec->fy2, rec->fy3};
  const double stored_fu[3] = {rec->fu1, rec->fu2, rec->fu3};
  double fy[3], fu[3];
  for (int i = 0; i < 3; ++i) {
    fy[i] = stored_fy[i];
    fu[i] = stored_fu[i];
    // Serves user-defined materials as well: the lookup then returns the stored band value passed
    // to it.
    if (rec->kind == STEEL_KIND_LIST) {
      fy[i] = Get_Steel_Grade_fy(rec->user_defined, rec->grade, stored_fy[i], ts[i]);
      fu[i] = Get_Steel_Grade_fu(rec->user_defined, rec->grade, stored_fu[i], ts[i]);
    } else if (rec->kind == STEEL_KIND_CATALOGUE && !rec->user_defined) {
      int32_t id = Map_Steel_Grade_To_Catalogue_Id(rec->grade);
      fy[i] = Get_StGuete_Fy(id, ts[i]);
      fu[i] = Get_StGuete_Record(id)->fu;
    }
  }
  if (!Print_Heading(rec, doc, with_values, " (hochfester Stahl)")) return;
  double indent = Get_OLI_Indent();
  Set_OLI_Indent(indent + 0.3);
  int group = Get_Steel_Grade_Group(rec->grade);
  // The other groups, and grades without a group, do not use the 40 and 80 mm bands and are
  // printed with their design values.
  if (group == STEEL_GROUP_STRUCTURAL || group == STEEL_GROUP_QUENCHED) {
    Print_OLI_Text(doc, "%schar. Streckgrenze f╬\\y%s,t¾40mm╬r = %.1lf N/mm², ", Line_Prefix, index,
                   fy[0]);
    Print_OLI_Text(doc, "f╬\\y%s,t¾80mm╬r = %.1lf N/mm², ", index, fy[1]);
    Print_OLI_Text(doc, "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n", index, fy[2]);
    Print_OLI_Text(doc, "%schar. Zugfestigkeit f╬\\u%s,t¾40mm╬r = %.1lf N/mm², ", Line_Prefix,
                   index, fu[0]);
    Print_OLI_Text(doc, "f╬\\u%s,t¾80mm╬r = %.1lf N/mm², ", index, fu[1]);
    Print_OLI_Text(doc, "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n", index, fu[2]);
  } else {
    Print_OLI_Text(doc, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm², ", Line_Prefix, index,
                   rec->design_fy);
    Print_OLI_Text(doc, "char. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²", index, rec->design_fu);
    if (High_Strength_Note(rec)) Print_OLI_Text(doc, " (hochfester Stahl)");
    Print_OLI_Text(doc, "\n");
  }
  Print_Beta_E_Lines(rec, doc, flags, index);
  Set_OLI_Indent(indent);
}

// Concrete record: the class index is held in grade, f_ck in design_fy and
// E_cm (EN 1992 modulus of normal-weight concrete) in E.
void Set_Concrete_From_Class(Steel_Material_Record *rec) {
  if (!rec) return;
  // The user's strength and modulus stay as they are; the single blank is trimmed to nothing by
  // the prints, so no class name appears.
  if (rec->user_defined) {
    strcpy(rec->name, " ");
    return;
  }
  // The strength has to be set first, because the modulus in the next step is calculated from it.
  rec->design_fy = Get_Concrete_fck(4, rec->grade);
  rec->E = Calc_Concrete_Ecm(CONCRETE_TYPE_EN1992, rec->grade, rec->design_fy, 2200.0, nullptr);
  snprintf(rec->name, sizeof(rec->name), "%s", Get_Concrete_Class_Name(rec->grade));
}

// Continues a line the caller has begun, so no line prefix is printed. A class without user values
// and without with_values ends after its name, with no line break.
void Print_Concrete_Record(const Steel_Material_Record *rec, FILE *doc, int with_values) {
  if (!rec || !doc) return;
  char name[STEEL_MATERIAL_NAME_SIZE];
  Trimmed_Name(rec, name);
  if (strlen(name) > 1) {
    Print_OLI_Text(doc, "%s", name);
    if (rec->user_defined) {
      Print_OLI_Text(doc, ", ");
      Print_OLI_Text(doc, "Betonparameter:");
    } else {
      if (!with_values) return;
      Print_OLI_Text(doc, ", Rechenparameter:");
    }
  } else if (rec->user_defined) {
    Print_OLI_Text(doc, "Betonparameter:");
  } else {
    if (!with_values) return;
    Print_OLI_Text(doc, ", Rechenparameter:");
  }
  Print_OLI_Text(doc, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²", rec->design_fy);
  Print_OLI_Text(doc, "\n");
}

// ---- High-strength list mode, catalogue maps and the pick list -------------

int32_t Steel_Grade_List_Mode = 0;
char Steel_Grade_Pick_List[STEEL_PICK_LIST_ROWS][STEEL_PICK_LIST_WIDTH];
static int Pick_List_Done = 0;

// Switches the group ranges between the full list and the high-strength list. The rule edition is
// looked at just here, so the call has to be repeated after the edition changes. The return value
// is the first grade of the flat group, 26 or 35.
int Set_Steel_Grade_List_Mode(int mode) {
  // The high-strength list exists for the newer rules alone; under the 2005 rules a requested mode
  // falls back to 0.
  Steel_Grade_List_Mode = EC3_NAD_Version != 0 ? mode : 0;
  Steel_Grade_Group *g = Steel_Grade_Groups;
  if (Steel_Grade_List_Mode) {
    // Grades 0 to 3 are now structural and 4 to 11 quenched, the numbers that
    // Map_Catalogue_Id_To_Steel_Grade yields in this mode. Grades 12 to 25 belong to no group.
    g[STEEL_GROUP_STRUCTURAL].count = 4;
    g[STEEL_GROUP_QUENCHED].first = 4;
    g[STEEL_GROUP_QUENCHED].count = 8;
    g[STEEL_GROUP_FLAT].first = 26;
  } else {
    g[STEEL_GROUP_STRUCTURAL].count = 26;
    g[STEEL_GROUP_QUENCHED].first = 31;
    g[STEEL_GROUP_QUENCHED].count = 4;
    g[STEEL_GROUP_FLAT].first = 35;
  }
  g[STEEL_GROUP_FLAT].count = 0;
  g[STEEL_GROUP_STAINLESS].first = 26;
  return g[STEEL_GROUP_FLAT].first;
}

int32_t Map_Catalogue_Id_To_Steel_Grade(int32_t id) {
  // As in the opposite mapping, the catalogue is switched to the table of the active rules first.
  Set_StGuete_Table_Mode(EC3_NAD_Version != 0 ? 1 : 0);
  if (Steel_Grade_List_Mode) {
    if (id >= 5 && id <= 7) return id - 5;
    // Ids 44 to 52 become grades 3 to 11, directly behind the three grades of ids 5 to 7.
    if (id >= 44 && id <= 52) return id - 41;
    return -1;
  }
  // Catalogue ids 5 to 51; -1 where the list has no grade.
  static const int8_t normal[47] = {0,  1,  2,  4,  8,  5,  9,  7,  11, -1, -1, -1, -1, -1, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3,  6,  10, -1, -1,
                                    -1, -1, -1, -1, -1, -1, -1, 6,  7,  31, 32, -1, 33, -1, 34};
  if (id < 5 || id > 51) return -1;
  // Id 32 reads entry 27 and gives grade 3, S450. Several grades share an id, so the way there and
  // back need not return the same grade: S235 W (12) has id 5, which leads to grade 0.
  return normal[id - 5];
}

int32_t Map_Catalogue_Id_To_Aluminium_Grade(int32_t id) {
  if (id < 0 || id > 96) return -1;
  // Id 80 has no position of its own and is shown as 70, which matches the refusal of position 80
  // in Map_Aluminium_Grade_To_Catalogue_Id.
  return id == 80 ? 70 : id;
}

void Init_Steel_Grade_Pick_List(void) {
  // The list is filled once; later calls leave the texts as they are.
  if (Pick_List_Done) return;
  static const int32_t ids[STEEL_PICK_LIST_ROWS] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
  for (int i = 0; i < STEEL_PICK_LIST_ROWS; ++i) {
    // A negative id stands for a separator row, so the row number of the pick list is not a grade
    // or a catalogue id.
    const char *name = ids[i] < 0 ? "---" : Get_StGuete_Name(ids[i]);
    snprintf(Steel_Grade_Pick_List[i], STEEL_PICK_LIST_WIDTH, "%.15s", name);
  }
  Pick_List_Done = 1;
}

// Rows S500 Q/QL/QL1 and S500 MC of the table.
int Is_Grade_S500(int32_t grade) {
  return grade == 31 || grade == 39;
}

// Rows S550 Q/QL/QL1 and S550 MC; like the family lists above, the numbers depend on the order of
// the table.
int Is_Grade_S550(int32_t grade) {
  return grade == 32 || grade == 40;
}
