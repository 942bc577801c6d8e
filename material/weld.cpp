// The weld record: initialisation, copy and comparison, its file block, the
// check against the connected plates, the effective length and the printed
// description of the weld.
#include "material/weld.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

// Rows are picked by position: filler_metal_index selects the row, and Write_Weld_Record stores
// that index in the file. Reordering or inserting rows would give saved welds another filler
// metal, so new rows belong at the end, together with a larger FILLER_METAL_COUNT.
const Filler_Metal_Row Filler_Metal_Table[FILLER_METAL_COUNT] = {
    {{'G', '4', '2', ' '}, 500.0, 0.89},
    {{'G', '4', '6', ' '}, 530.0, 0.85},
    {{'G', '6', '9', ' '}, 770.0, 1.09},
    {{'G', '8', '9', ' '}, 940.0, 1.19},
};

// The record keeps angles in degrees, while sin and cos take radians.
static const double DEG_TO_RAD = 0.017453292519943295;

// Clears every field to zero and then sets the right angle, the one default that is not zero. The
// memset needs Weld_Record to stay a plain struct without members that manage memory.
void Init_Weld_Record(Weld_Record *weld) {
  if (!weld) return;
  memset(weld, 0, sizeof *weld);
  weld->opening_angle = 90.0;
}

int Init_Weld_Record_Preset(Weld_Record *weld) {
  if (!weld) return 0;
  Init_Weld_Record(weld);
  weld->type = WELD_FILLET;
  weld->a = 4.0;
  weld->l_w = 130.0;
  weld->full_length = 1;
  // With both thicknesses zero, no document and no message box, the plate checks are skipped and
  // the 4 mm throat passes the 3 mm minimum. What remains is that fu_FM is filled from table row
  // 0, here 500, and 0 is returned.
  return Check_Weld_Record(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// The target is reset before the assignment, so a null source leaves a default record rather than
// old values. For the same reason source and target must be two different records.
void Copy_Weld_Record(const Weld_Record *source, Weld_Record *target) {
  if (!target) return;
  Init_Weld_Record(target);
  if (source) *target = *source;
}

// Absolute tolerance in the unit of the field: 4.000 and 4.005 count as equal, 4.00 and 4.02 do
// not.
static int Differ(double a, double b) {
  return fabs(a - b) > 0.01;
}

// Returns 1 for equal records and 0 for different ones, the reverse of memcmp. A null pointer
// gives 0, even when both are null. Type, flags and filler index must match exactly; dimensions,
// angle and strength go through Differ.
int Compare_Weld_Record(const Weld_Record *a, const Weld_Record *b) {
  if (!a || !b) return 0;
  if (a->type != b->type || a->full_penetration != b->full_penetration ||
      a->full_length != b->full_length || a->high_strength_filler != b->high_strength_filler ||
      a->filler_metal_index != b->filler_metal_index ||
      a->user_filler_strength != b->user_filler_strength)
    return 0;
  if (Differ(a->a, b->a) || Differ(a->e, b->e) || Differ(a->l_w, b->l_w) ||
      Differ(a->opening_angle, b->opening_angle) || Differ(a->d, b->d) || Differ(a->l, b->l) ||
      Differ(a->fu_FM, b->fu_FM))
    return 0;
  return 1;
}

// Returns 0 on success and 1 on failure. The order of the values is the file format and must match
// Read_Weld_Record. The constant 0 after full_penetration holds a place that the reader scans into
// a variable it does not use, so dropping it would shift every later value.
int Write_Weld_Record(FILE *file, const Weld_Record *weld) {
  if (!file || !weld) return 1;
  if (fprintf(file, " %d\n", WELD_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->type, weld->a, weld->d, weld->l,
              weld->full_penetration, 0, weld->opening_angle, weld->l_w, weld->full_length,
              weld->e) < 0)
    return 1;
  if (fprintf(file, " %d %d %d %lf\n", weld->high_strength_filler, weld->filler_metal_index,
              weld->user_filler_strength, weld->fu_FM) < 0)
    return 1;
  return ferror(file) ? 1 : 0;
}

// Reads the block in stages, since each version appended values: version 0 ends with the opening
// angle, 1 adds l_w and full_length, 2 adds e, 3 adds the filler metal. On failure it returns 1,
// and the record may already be partly overwritten.
int Read_Weld_Record(FILE *file, Weld_Record *weld) {
  if (!file || !weld) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, WELD_BLOCK_VERSION, 0)) return 1;
  int reserved = 0;
  if (fscanf(file, "%d%lf%lf%lf%d%d%lf", &weld->type, &weld->a, &weld->d, &weld->l,
             &weld->full_penetration, &reserved, &weld->opening_angle) != 7 ||
      !All_Finite({weld->a, weld->d, weld->l, weld->opening_angle}))
    return 1;
  // The older block has no length or penetration values, so they are set to zero here instead of
  // keeping what the record held before.
  if (version < 1) {
    weld->full_length = 0;
    weld->l_w = 0.0;
    weld->e = 0.0;
    return 0;
  }
  if (fscanf(file, "%lf%d", &weld->l_w, &weld->full_length) != 2 || !All_Finite({weld->l_w}))
    return 1;
  if (version < 2) {
    weld->e = 0.0;
    return 0;
  }
  if (!Scan_Finite_Real(file, &weld->e)) return 1;
  // Blocks before version 3 leave the four filler fields as the caller passed them, so the record
  // should be initialised before reading.
  if (version < 3) return 0;
  if (fscanf(file, "%d%d%d%lf", &weld->high_strength_filler, &weld->filler_metal_index,
             &weld->user_filler_strength, &weld->fu_FM) != 4 ||
      !All_Finite({weld->fu_FM}))
    return 1;
  return 0;
}

// Message box with a formatted text (the GUI call takes plain text).
static void Show_Message(int message_box, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Does nothing when message_box is 0, which lets the checks call it without a test of their own.
// Text beyond 399 characters is cut off by vsnprintf.
static void Show_Message(int message_box, const char *format, ...) {
  if (!message_box) return;
  char text[400];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

// The German rules apply only when a NAD record exists and its variant is not zero; a null record
// counts as rules off.
static int NA_DE_Rules(void) {
  NAD_EC3_Record *rec = Get_NAD_EC3_Record();
  return rec && rec->variant != 0;
}

// A thickness up to 0.01 mm means that no plate is given and is not checked. *result is only ever
// set to 1 and never cleared, so the calls for both plates can share one variable.
static void Check_Plate_Thickness(double t, int number, double t_req, int hollow, FILE *document,
                                  int message_box, const char *prefix, int print_all, int *result) {
  if (t <= 0.01) return;
  const char *hollow_text = hollow ? "Hohlprofil: " : "";
  int ok = t >= t_req - 0.001;
  if (!ok) *result = 1;
  if (document && (!ok || print_all)) {
    Print_OLI_Text(document, "%s%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s %.1lf mm", Line_Prefix,
                   prefix, hollow_text, number, t, Relation_Sign_LE(t, t_req), t_req);
    Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
  }
  if (!ok)
    Show_Message(message_box, "%sBlechdicke t%d = %.1lf mm < %.1lf mm", hollow_text, number, t,
                 t_req);
}

// Checks the throat of a fillet weld against its minimum. It returns nothing: a throat that is too
// small sets EC3_Condition_Pending and may show a message, but does not change the result of
// Check_Weld_Record.
static void Check_Fillet_Throat(const Weld_Record *weld, double t1, double t2, double t_req,
                                int hollow, FILE *document, int message_box, const char *prefix,
                                int print_all) {
  double a = weld->a;
  double t_min = t1 < t2 ? t1 : t2;
  double t_max = t1 > t2 ? t1 : t2;
  int general = 1;
  if (NA_DE_Rules()) {
    double t_min_present = t_min;
    // A plate that is absent or too thin must not set the maximum throat. With t1 = 0, t2 = 10 and
    // t_req = 3 the thickness used becomes 10, so a_max is 7 mm instead of 0.
    if (t_min < t_req - 0.001) t_min_present = t1 > t_req - 0.001 ? t1 : t2;
    if (t_max > 30.0 - 0.001) {
      int ok = a >= 4.999;
      if (document && (!ok || print_all)) {
        Print_OLI_Text(document,
                       "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s "
                       "a╬\\min╬r = %.0lf mm",
                       Line_Prefix, prefix, a, Relation_Sign_LE(a, 5.0), 5.0);
        Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_EC3_Condition());
      }
      if (!ok) {
        EC3_Condition_Pending = 1;
        Show_Message(message_box,
                     "%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm",
                     prefix, a, Relation_Sign_LE(a, 5.0), 5.0);
      }
      // The 5 mm just checked already covers the general 3 mm minimum, so the general check is
      // dropped for thick plates.
      general = 0;
    } else if (t_max > 3.0 - 0.001) {
      // For t_max = 16 mm this gives 4 - 0.5 = 3.5 mm. Below 12.25 mm the formula yields less than
      // 3 mm, for example 2.5 mm at 9 mm, and the general check further down, which still runs,
      // then governs.
      double a_min = sqrt(t_max) - 0.5;
      int ok = a >= a_min - 0.001;
      if (document && (!ok || print_all)) {
        Print_OLI_Text(document,
                       "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s "
                       "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm",
                       Line_Prefix, prefix, a, Relation_Sign_LE(a, a_min), a_min);
        Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_EC3_Condition());
      }
      if (!ok) {
        EC3_Condition_Pending = 1;
        Show_Message(message_box,
                     "%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm",
                     prefix, a, Relation_Sign_LE(a, a_min), a_min);
      }
    }
    // The maximum throat is a welding-practice note only.
    if (!hollow && t_min_present > 0.001) {
      double a_max = 0.7 * t_min_present;
      if (document && (a > a_max + 0.1 || print_all)) {
        Print_OLI_Text(document,
                       "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm",
                       Line_Prefix, prefix, a, Relation_Sign_LE(a, a_max), Mult_Dot, a_max);
        Print_OLI_Text(document, " (Schweißtechnik, s. DIN 18800)");
        Print_OLI_Text(document, "  %s\n",
                       a > a_max + 0.001 ? Verdict_Violet_Mark() : Verdict_Ok_Violet());
      }
    }
  }
  if (!general) return;
  // Except under EC3_NAD_Version 0, hollow sections thinner than 3 mm are exempt from the 3 mm
  // minimum throat.
  if (hollow && EC3_NAD_Version != 0 && t_min < 2.999) return;
  int ok = a >= 2.999;
  if (document && (!ok || print_all)) {
    Print_OLI_Text(document, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm", Line_Prefix,
                   prefix, a, Relation_Sign_GE(a, 3.0), 3.0);
    Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_EC3_Condition());
  }
  if (!ok) {
    EC3_Condition_Pending = 1;
    Show_Message(message_box, "%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", prefix, a,
                 Relation_Sign_GE(a, 3.0), 3.0);
  }
}

// Unwelded gap of a plate of thickness x: both-side welds keep 3 mm up to
// 15 mm, one-side welds always 0.2 x.
static double Unwelded_Gap(double x, int both_sides) {
  // The two rules meet at 15 mm, where 0.2 x is also 3 mm, so the gap does not jump. A both-side
  // weld gets 3 mm at x = 10 and 4 mm at x = 20; a one-side weld gets 2 mm at x = 10.
  if (both_sides && x <= 15.0) return 3.0;
  return 0.2 * x;
}

// Limits the throat of a butt weld that is not fully penetrated to the plate thickness less the
// unwelded gap, halved when welded from both sides (mode 0). Returns 1 when the throat is too
// large. A throat below 0.1 mm counts as not entered and returns 0.
static int Check_Partial_Butt_Throat(const Weld_Record *weld, double t1, double t2, double t_req,
                                     int mode, FILE *document, int message_box, const char *prefix,
                                     int print_all) {
  double a = weld->a;
  if (a < 0.1) {
    if (document)
      Print_OLI_Text(document, "%s%sNahtdicke a = 0  ê  kein Check\n", Line_Prefix, prefix);
    return 0;
  }
  double angle = weld->opening_angle;
  double t2_across = t2;
  // An inclined plate is cut along a longer line than its thickness: t2 = 10 at 60° gives about
  // 11.5 mm. An angle of zero keeps t2 as it is, since the sine would be zero.
  if (fabs(angle) >= 0.01)
    t2_across = mode == 2 ? t2 / sin((90.0 - angle) * DEG_TO_RAD) : t2 / sin(angle * DEG_TO_RAD);
  // The sine can be negative, as in mode 2 with an angle above 90°, but only the length matters.
  t2_across = fabs(t2_across);
  double t = t1 > t2_across ? t1 : t2_across;
  if (t <= t_req - 0.001) return 0;
  int both_sides = mode == 0;
  // T is the usable thickness and delta the gap taken off it. Each plate may only lower T, so the
  // stricter one governs. Example for mode 0, angle 0, t1 = 10, t2 = 20: T starts at 20, plate 1
  // lowers it to 10 - 3 = 7, plate 2 would allow 16 and changes nothing, and the limit is 3.5 mm.
  double T = t, delta = 0.0;
  // The first plate limits the throat only at an opening angle of about zero, the case
  // Print_Weld_Record names "Stoß".
  if (t1 > t_req - 0.001 && angle < 0.1) {
    double gap = Unwelded_Gap(t1, both_sides);
    if (T > t1 - gap) {
      T = t1 - gap;
      delta = gap;
    }
  }
  if (t2_across > t_req - 0.001) {
    double gap = Unwelded_Gap(t2_across, both_sides);
    if (T > t2_across - gap) {
      T = t2_across - gap;
      delta = gap;
    }
  }
  // T + delta in the texts below gives back the full thickness of the governing plate, since delta
  // is always the gap belonging to the current T.
  double limit = both_sides ? T / 2.0 : T;
  int ok = a <= limit + 0.001;
  if (document && (!ok || print_all)) {
    if (both_sides)
      Print_OLI_Text(document,
                     "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, "
                     "t = %.1lf mm, út = %.1lf mm",
                     Line_Prefix, prefix, a, Relation_Sign_GE(a, limit), limit, T + delta, delta);
    else
      Print_OLI_Text(document,
                     "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, "
                     "t = %.1lf mm, út = %.1lf mm",
                     Line_Prefix, prefix, a, Relation_Sign_GE(a, limit), limit, T + delta, delta);
    Print_OLI_Text(document, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
  }
  if (ok) return 0;
  if (both_sides)
    Show_Message(message_box,
                 "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf "
                 "mm, út = %.1lf mm",
                 a, limit, T + delta, delta);
  else
    Show_Message(message_box,
                 "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, "
                 "út = %.1lf mm",
                 a, limit, T + delta, delta);
  return 1;
}

// Keeps fu_FM in step with the chosen table row, for example 530 for index 1. A strength entered
// by the user, an index outside the table and the slot and plug types leave the field untouched.
static void Refresh_Filler_Strength(Weld_Record *weld) {
  if (weld->type != WELD_FILLET && weld->type != WELD_BUTT) return;
  if (weld->user_filler_strength) return;
  int index = weld->filler_metal_index;
  if (index >= 0 && index < FILLER_METAL_COUNT) weld->fu_FM = Filler_Metal_Table[index].fu_FM;
}

// Checks the weld and also corrects the record: it may change the opening angle, the length of a
// plug weld and fu_FM, so callers must expect changed input. Returns 1 for a plate that is too
// thin, too large a partial butt throat or too short a slot. A fillet throat that is too small is
// reported through EC3_Condition_Pending instead.
int Check_Weld_Record(Weld_Record *weld, double t1, double t2, int mode, int hollow, FILE *document,
                      int message_box, const char *prefix, int print_all) {
  if (!weld) return 0;
  if (!prefix) prefix = "";
  double t_req;
  if (EC3_NAD_Version == 0)
    t_req = hollow ? 2.5 : 4.0;
  else
    t_req = hollow ? 1.5 : 3.0;
  // Hollow sections count as welded from one side, whatever mode the caller passes.
  if (hollow) mode = 1;
  if (weld->type == WELD_BUTT && weld->full_penetration) {
    // This branch returns before the plate and throat checks, so the strength has to be refreshed
    // here as well as at the end.
    Refresh_Filler_Strength(weld);
    return 0;
  }
  if (weld->type == WELD_FILLET) {
    if (weld->opening_angle < 0.1) weld->opening_angle = 90.0;
    // The angle is held between 60° and 120° only when both plates are known. An entry of 45°
    // becomes 60° with two plates but stays 45° while one thickness is still zero.
    if (t1 > 0.1 && t2 > 0.1 && weld->opening_angle > 0.1) {
      if (weld->opening_angle < 60.0) weld->opening_angle = 60.0;
      if (weld->opening_angle > 120.0) weld->opening_angle = 120.0;
    }
  } else if (weld->type == WELD_SLOT || weld->type == WELD_PLUG) {
    weld->opening_angle = 90.0;
  }
  int result = 0;
  Check_Plate_Thickness(t1, 1, t_req, hollow, document, message_box, prefix, print_all, &result);
  Check_Plate_Thickness(t2, 2, t_req, hollow, document, message_box, prefix, print_all, &result);
  switch (weld->type) {
  case WELD_FILLET:
    if (weld->a >= 0.1)
      Check_Fillet_Throat(weld, t1, t2, t_req, hollow, document, message_box, prefix, print_all);
    break;
  case WELD_BUTT:
    if (Check_Partial_Butt_Throat(weld, t1, t2, t_req, mode, document, message_box, prefix,
                                  print_all))
      result = 1;
    break;
  case WELD_SLOT:
    // The length must exceed the diameter, because the effective length of a slot weld is 2 (l -
    // d) and would be zero for l = d.
    if (weld->l < weld->d + 0.001) {
      result = 1;
      if (document)
        Print_OLI_Text(document, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", Line_Prefix,
                       prefix, weld->l);
    }
    break;
  case WELD_PLUG:
    if (weld->l < weld->d) {
      if (document)
        Print_OLI_Text(document, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n",
                       Line_Prefix, prefix, weld->l);
      // A plug that is too short is corrected and not reported as a failure, so result stays
      // unchanged. Unlike the slot, l = d is allowed here.
      weld->l = weld->d;
    } else if (document && print_all) {
      Print_OLI_Text(document, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", Line_Prefix,
                     prefix, weld->l, Verdict_Ok_Violet());
    }
    break;
  default:
    break;
  }
  Refresh_Filler_Strength(weld);
  return result;
}

// Examples: a slot with l = 60 and d = 20 gives 80 mm. A fillet with l_w = 130 and a = 4 gives 122
// mm, because one throat is deducted at each end, or the full 130 mm with full_length set. The
// formula used is also printed when a document is given.
double Calc_Weld_Effective_Length(const Weld_Record *weld, FILE *document) {
  if (!weld) return 0.0;
  double l_eff;
  if (weld->type == WELD_SLOT) {
    l_eff = 2.0 * (weld->l - weld->d);
    if (document)
      Print_OLI_Text(document, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, l_eff);
  } else if (weld->type == WELD_PLUG) {
    l_eff = weld->l;
    if (document)
      Print_OLI_Text(document, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", Line_Prefix,
                     l_eff);
  } else if (weld->l_w <= 0.001) {
    l_eff = 0.0;
  } else if (weld->type == WELD_BUTT || weld->full_length) {
    l_eff = weld->l_w;
    if (document)
      Print_OLI_Text(document, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", Line_Prefix,
                     l_eff);
  } else {
    l_eff = weld->l_w - 2.0 * weld->a;
    if (document)
      Print_OLI_Text(document, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, l_eff);
  }
  return l_eff;
}

// Returns 1 when the weld is too short to count, with or without a document. Both limits are
// tested, since either can govern: with a = 6 a length of 33 mm passes 30 mm but fails 6a = 36 mm.
// Other weld types, fully penetrated butt welds and a length of zero return 0.
int Check_Weld_Effective_Length(int weld_type, int full_penetration, double a, double l_eff,
                                FILE *document, const char *prefix, int print_all) {
  if (weld_type != WELD_FILLET && !(weld_type == WELD_BUTT && !full_penetration)) return 0;
  if (l_eff < 0.001) return 0;
  if (!prefix) prefix = "";
  int too_short = l_eff < 30.0;
  int below_6a = l_eff < 6.0 * a;
  if (document && (too_short || print_all)) {
    Print_OLI_Text(document, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", Line_Prefix,
                   prefix, l_eff, Relation_Sign_LE(l_eff, 30.0));
    if (too_short)
      Print_OLI_Text(document, "  ê  statisch nicht wirksam %s\n", Verdict_Violet_Mark());
    else
      Print_OLI_Text(document, "  %s\n", Verdict_Ok_Violet());
  }
  if (document && (below_6a || print_all)) {
    Print_OLI_Text(document, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm",
                   Line_Prefix, prefix, l_eff, Relation_Sign_LE(l_eff, 6.0 * a), Mult_Dot, 6.0 * a);
    if (below_6a)
      Print_OLI_Text(document, "  ê  statisch nicht wirksam %s\n", Verdict_Violet_Mark());
    else
      Print_OLI_Text(document, "  %s\n", Verdict_Ok_Violet());
  }
  return too_short || below_6a;
}

static void Print_Side_Word(FILE *document, int side) {
  if (side == 0)
    Print_OLI_Text(document, ", beidseitig");
  else if (side == 1 || side == 2)
    Print_OLI_Text(document, ", einseitig");
}

// The filter sets the amount of text: 0 and 2 print everything, 3 leaves out the words about the
// sides, and any other value starts with the throat thickness without naming the weld type.
// Filtering by weld type is done in Print_Weld_Record_Filtered, not here.
void Print_Weld_Record(const Weld_Record *weld, int side, int no_penetration_line,
                       int high_strength_plates, FILE *document, int print_tensile_strength,
                       int filter) {
  if (!weld || !document) return;
  int full_form = filter == 0 || filter == 2 || filter == 3;
  int side_words = filter == 0 || filter == 2;
  int fillet = weld->type == WELD_FILLET;
  int butt = weld->type == WELD_BUTT;
  int partial_butt = butt && !weld->full_penetration;
  if (full_form) {
    switch (weld->type) {
    case WELD_FILLET:
      Print_OLI_Text(document, "%sKehlnaht", Line_Prefix);
      if (side_words) Print_Side_Word(document, side);
      break;
    case WELD_SLOT:
      Print_OLI_Text(document, "%sSchlitznaht", Line_Prefix);
      Print_OLI_Text(document, ", Schlitzdurchmesser d = %.1lf mm", weld->d);
      if (weld->l > 0.001) Print_OLI_Text(document, ", Schlitzlänge l = %.1lf mm", weld->l);
      break;
    case WELD_BUTT:
      Print_OLI_Text(document, "%sStumpfnaht (", Line_Prefix);
      if (partial_butt) Print_OLI_Text(document, "nicht ");
      Print_OLI_Text(document, "durchgeschweißt");
      if (partial_butt && side_words) Print_Side_Word(document, side);
      Print_OLI_Text(document, ")");
      break;
    case WELD_PLUG:
      Print_OLI_Text(document, "%sLochschweißung", Line_Prefix);
      Print_OLI_Text(document, ", Lochdurchmesser d = %.1lf mm", weld->d);
      if (weld->l > 0.001) Print_OLI_Text(document, ", Lochlänge l = %.1lf mm", weld->l);
      break;
    default:
      Print_OLI_Text(document, "%s", Line_Prefix);
      break;
    }
  } else {
    Print_OLI_Text(document, "%s", Line_Prefix);
  }
  // A fully penetrated butt weld has no throat of its own to state.
  if (!(butt && weld->full_penetration)) {
    if (full_form) Print_OLI_Text(document, ", ");
    if (weld->type == WELD_PLUG)
      Print_OLI_Text(document, "Dicke der Lochschweißung a = %.1lf mm", weld->a);
    else {
      if (fillet && weld->e > 0.1) Print_OLI_Text(document, "wirks. ");
      Print_OLI_Text(document, "Nahtdicke a = %.1lf mm", weld->a);
    }
  }
  // Length, opening angle, penetration and filler metal are printed for fillet and butt welds
  // only, so slots and plugs end their line here.
  if (!fillet && !butt) {
    Print_OLI_Text(document, "\n");
    return;
  }
  int length_printed = weld->l_w > 0.1;
  if (length_printed) {
    Print_OLI_Text(document, ", Nahtlänge l╬\\w╬r = %.1lf mm", weld->l_w);
    if (fillet && weld->full_length) Print_OLI_Text(document, " (voll ausgeführt)");
  }
  double angle = weld->opening_angle;
  if (angle < 0.1) {
    Print_OLI_Text(document, ", Stoß");
  } else if (angle > 0.1 && fabs(angle - 90.0) > 0.1) {
    // These cases have already filled much of the line, so the angle moves to a new one, which
    // needs its own Line_Prefix.
    if ((length_printed && fillet && weld->full_length) || partial_butt)
      Print_OLI_Text(document, ",\n%s", Line_Prefix);
    else
      Print_OLI_Text(document, ", ");
    Print_OLI_Text(document, "Öffnungswinkel ┌ = %.0lf°", angle);
    // The second side of a both-side weld has the supplementary angle: 60° prints as 60° / 120°.
    if (side_words && side == 0) Print_OLI_Text(document, " / %.0lf°", 180.0 - angle);
  }
  Print_OLI_Text(document, "\n");
  if (fillet && weld->e > 0.1 && !no_penetration_line) {
    int right_angle = fabs(angle - 90.0) <= 0.1;
    // The penetration is projected onto the throat with half the opening angle of each side. For a
    // = 6, e = 2 and 60° this gives a1 = 6 - 2 cos 30° = 4.3 mm and a2 = 6 - 2 cos 60° = 5.0 mm.
    double a1 = weld->a - weld->e * cos(angle / 2.0 * DEG_TO_RAD);
    double a2 = weld->a - weld->e * cos((180.0 - angle) / 2.0 * DEG_TO_RAD);
    Print_OLI_Text(document, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt",
                   Line_Prefix, weld->e);
    // At a right angle a1 and a2 are equal, so one value is printed for any side. Otherwise side 0
    // prints both, side 1 only a' and side 2 only a''.
    if (side == 0 || side == 1 || right_angle) Print_OLI_Text(document, " a' = %.1lf mm", a1);
    if (!right_angle && side == 0) {
      Print_OLI_Text(document, " (links), ");
      Print_OLI_Text(document, " a'' = %.1lf mm", a2);
      Print_OLI_Text(document, " (rechts)");
    } else if (!right_angle && side == 2) {
      Print_OLI_Text(document, " a'' = %.1lf mm", a2);
    }
    Print_OLI_Text(document, "\n");
  }
  if (high_strength_plates && weld->high_strength_filler)
    Print_Filler_Metal_Line(document, weld->user_filler_strength, weld->filler_metal_index,
                            weld->fu_FM, print_tensile_strength);
}

// The line always carries a name or a strength. The table name appears for a known class not
// overridden by the user; the strength appears for a user value, an index outside the table, or
// when values is set.
void Print_Filler_Metal_Line(FILE *document, int user_defined, int class_index, double f_u_fm,
                             int values) {
  if (!document) return;
  Print_OLI_Text(document, "%sSchweißzusatzwerkstoff bei hochfesten Blechen", Line_Prefix);
  const int known = class_index >= 0 && class_index < FILLER_METAL_COUNT;
  if (!user_defined && known) Print_OLI_Text(document, " %s", Get_Filler_Metal_Name(class_index));
  if (user_defined || !known || values) {
    Print_OLI_Text(document, ": ");
    Print_OLI_Text(document, "Zugfestigkeit");
    Print_OLI_Text(document, " f╬\\u,FM╬r = %.1lf N/mm²", f_u_fm);
  }
  Print_OLI_Text(document, "\n");
}

// Filter 1 lets only fillet welds through, 2 and 3 fillet and butt welds, and any other value
// every type. A null record never passes.
int Weld_Record_Passes_Filter(const Weld_Record *weld, int filter) {
  if (!weld) return 0;
  if (filter == 1) return weld->type == WELD_FILLET;
  if (filter == 2 || filter == 3) return weld->type == WELD_FILLET || weld->type == WELD_BUTT;
  return 1;
}

// A weld that the filter rejects prints nothing at all, not even an empty line. The same filter
// value is then passed on to choose the form of the text.
void Print_Weld_Record_Filtered(const Weld_Record *weld, int side, int no_penetration_line,
                                int high_strength_plates, FILE *document,
                                int print_tensile_strength, int filter) {
  if (!document || !Weld_Record_Passes_Filter(weld, filter)) return;
  Print_Weld_Record(weld, side, no_penetration_line, high_strength_plates, document,
                    print_tensile_strength, filter);
}
