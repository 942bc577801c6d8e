// EN 1993-1-8, 6.2.4
// The T-stub record, the distances m and e_min, and the input checks of
// the bolt positions and flange dimensions.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// Prepares and checks the geometry of a T-stub in tension: defaults, the distances m and e_min,
// and the tests of bolt positions and flange sizes. The flange check is the outer one; it settles
// stub kind, bolt type and l_f, then calls the bolt position check, which brings row counts and
// flags into line with the kind before it measures distances against the washer size. Both write
// corrected values back into the record and return 1 on an error. Findings go to the document as
// lines and, in an interactive run, to message boxes.
const double TINY = 0.001; // mm; smaller distances count as absent

// A message box, only on request and never in the batch run.
void Box(int messages, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Box(int messages, const char *format, ...) {
  // Leaves before any formatting, so callers can pass their texts without testing the mode
  // themselves.
  if (!messages || Refresh_Mode) return;
  char text[OLI_TEXT_BUFFER];
  va_list args;
  va_start(args, format);
  // Bounded by the buffer size: a longer text is cut, not written past the end.
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

// Name for the title of the message boxes; an unknown kind gives an empty string, not null, so it
// can go straight into a format.
const char *Stub_Kind_Name(int stub_kind) {
  switch (stub_kind) {
  case T_STUB_COLUMN_FLANGE:
    return "Stützenflansch";
  case T_STUB_END_PLATE:
    return "Stirnblech (zw. den Flanschen)";
  case T_STUB_EXTENSION:
    return "Stirnblech (Überstand)";
  default:
    return "";
  }
}

// Findings of the distance checks: the lines go out at once, the box names
// the pair after all its distances were tested.
struct Position_Report {
  // May be null; the test then still records its finding but prints nothing.
  FILE *document;
  const char *line_prefix;
  double h; // half the washer diameter
  // Set by a violated distance and not reset between tests, so it sums up the whole run.
  int found;
};

// One tested distance against the limit; 1 and its line when violated.
int Test_Distance(Position_Report *r, double value, double limit, const char *line) {
  // A shortfall of up to 0.001 mm passes: against a limit of 15, a distance of 14.9995 is accepted
  // and 14.99 is not.
  if (value >= limit - TINY) return 0;
  if (r->document) Print_OLI_Text(r->document, line, Line_Prefix, r->line_prefix, value, limit);
  r->found = 1;
  return 1;
}

} // namespace

// Resets the geometry inputs and method settings but leaves plates, bolt and safety factors alone,
// so it can be used on a record that is already filled.
void Clear_T_Stub_Tension_Geometry(T_Stub_Tension_Record *stub) {
  if (!stub) return;
  stub->n_sr = 0;
  // One row is the smallest valid count; the position check raises smaller values to 1 as well.
  stub->n_b = 1;
  stub->Single_Row = stub->Inner_Row = stub->Next_To_Stiffener = 0;
  stub->Free_Edge_Row = stub->Extension_Stiffener = 0;
  stub->e = stub->p = stub->m = stub->m_2 = stub->e_1 = stub->m_1 = 0.0;
  stub->w = stub->b_p = stub->w_2 = stub->l_f = stub->a_st = 0.0;
  stub->Four_Bolt_Method = T_STUB_FOUR_BOLT_TEXTBOOK;
  stub->Leff_Given = 0;
  stub->Check_Mode = T_STUB_CHECK_ERROR;
  stub->l_eff_1 = stub->l_eff_2 = 0.0;
}

void Init_T_Stub_Tension(T_Stub_Tension_Record *stub) {
  if (!stub) return;
  // Clears everything first, since the geometry reset covers just part of the record; defaults
  // other than zero are set afterwards.
  memset(stub, 0, sizeof(*stub));
  Clear_T_Stub_Tension_Geometry(stub);
  Init_Plate_Record(&stub->Flange_Plate);
  Init_Plate_Record(&stub->Stiffener_Plate);
  Init_Bolt_Record(&stub->Bolt);
  stub->Safety_Factors = nullptr;
  // 0.5 is the lower end of the range 0.5 to 0.9 that the flange check enforces.
  stub->L_Stub_Share = 0.5;
  stub->Weld_Simplified = 1;
}

// Picks m in a fixed order: an extension uses m_1 even when m_given is set, other kinds use
// m_given if it is at least 0.001, and otherwise m is calculated. A given m is returned without a
// line in the document.
double Calc_T_Stub_m(int stub_kind, double b_f, double t_w, double w_s, double e, double m_1,
                     double m_given, FILE *document, int level) {
  if (stub_kind == T_STUB_EXTENSION) {
    if (document && level >= 2)
      Print_OLI_Text(document,
                     "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n",
                     Line_Prefix, m_1);
    return m_1;
  }
  if (m_given >= TINY) return m_given;

  // Half the flange width beside the web, less w_s and the edge distance: b_f = 200, t_w = 10, w_s
  // = 5 and e = 40 give 95 - 5 - 40 = 50 mm.
  double m = 0.5 * (b_f - t_w) - w_s - e;
  // Rounding noise around zero becomes a clean 0. A clearly negative m is returned as it is; this
  // function prints a line at level 2 but has no error code, so the caller has to judge the value.
  if (fabs(m) < TINY) m = 0.0;
  if (document && level >= 1) {
    Print_OLI_Text(document, "%sAbstand der Schraubenachse vom Stummelsteg m = ", Line_Prefix);
    if (level >= 2) {
      Print_OLI_Text(document, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", Mult_Dot);
      Print_OLI_Text(document, "%.1lf mm", m);
      Print_OLI_Text(document, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm\n", e, w_s);
      if (m < TINY)
        Print_OLI_Text(document, "%sAbstand m ¾ 0  ê  Fehler %s\n", Line_Prefix,
                       Verdict_Red_Mark());
    } else {
      Print_OLI_Text(document, "%.1lf mm\n", m);
    }
  }
  return m;
}

// An extension takes e_1 unchanged; for other kinds the nearer edge of the two connected plates
// decides. As with m, the result can be zero or negative and is returned without an error code.
double Calc_T_Stub_e_min(int stub_kind, double b_stub, double b_other, double e, double e_1,
                         FILE *document, int level) {
  if (stub_kind == T_STUB_EXTENSION) {
    if (document && level >= 2) {
      Print_OLI_Text(document,
                     "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = "
                     "%.1lf mm\n",
                     Line_Prefix, e_1);
      if (e_1 < TINY)
        Print_OLI_Text(document, "%sAbstand e╬\\min╬r ¾ 0  ê  Fehler %s\n", Line_Prefix,
                       Verdict_Red_Mark());
    }
    return e_1;
  }
  double e_min = e;
  // A narrower connected plate moves the edge inwards by half the difference.
  if (TINY <= b_other && b_other < b_stub) e_min = e + 0.5 * (b_other - b_stub);
  if (fabs(e_min) < TINY) e_min = 0.0;
  if (document && level >= 1) {
    Print_OLI_Text(document,
                   "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", Line_Prefix);
    Print_OLI_Text(document, "%.1lf mm\n", e_min);
    if (level >= 2 && e_min < TINY)
      Print_OLI_Text(document, "%sAbstand e╬\\min╬r = 0  ê  Fehler %s\n", Line_Prefix,
                     Verdict_Red_Mark());
  }
  return e_min;
}

// Corrects the record before testing it, so row counts and flags may differ after the call. The
// return value covers refused four-bolt layouts, missing effective lengths and, depending on
// Check_Mode, distances that are too small.
int Check_T_Stub_Bolt_Positions(T_Stub_Tension_Record *stub, int stub_kind, double d_p,
                                FILE *document, int messages) {
  if (!stub) return 0;
  // Rows with 2 or 4 bolts are known; any other number is treated as 2.
  if (stub->n_sr != 2 && stub->n_sr != 4) stub->n_sr = 2;
  // The loads and sums hold at most 20 rows.
  if (stub->n_b < 1) stub->n_b = 1;
  if (stub->n_b > T_STUB_MAX_ROWS) stub->n_b = T_STUB_MAX_ROWS;

  // The title of the message boxes, which only an interactive run shows.
  char box_prefix[128] = "";
  if (messages && !Refresh_Mode)
    snprintf(box_prefix, sizeof box_prefix, "Äquivalenter T-Stummel - %s:\n",
             Stub_Kind_Name(stub_kind));
  const char *line_prefix = "Äquivalenter T-Stummel: ";

  // Brings the flags into line with the stub kind. This must come before the tests below, which
  // read them: an extension is one single row beside a stiffener, an inner end-plate row has no
  // free edge, an outer one no stiffener, and a column flange has two bolts per row.
  switch (stub_kind) {
  case T_STUB_EXTENSION:
    stub->n_b = 1;
    stub->Single_Row = 1;
    stub->Inner_Row = 0;
    stub->Next_To_Stiffener = 1;
    if (stub->n_sr == 4) stub->Extension_Stiffener = 0;
    break;
  case T_STUB_END_PLATE:
    if (stub->Inner_Row)
      stub->Free_Edge_Row = 0;
    else
      stub->Next_To_Stiffener = 0;
    break;
  case T_STUB_COLUMN_FLANGE:
    stub->n_sr = 2;
    break;
  default:
    break;
  }

  int result = 0;
  int four_bolt_refused = 0;
  // Only the textbook method knows four bolts in groups and at free rows.
  if (stub->n_sr == 4 && stub->Four_Bolt_Method != T_STUB_FOUR_BOLT_TEXTBOOK) {
    // Three slots are enough, one per condition. An outer end-plate group fills all of them, since
    // the switch above has cleared its stiffener flag. An extension fills none, because it was set
    // to one row beside a stiffener.
    const char *texts[3] = {nullptr, nullptr, nullptr};
    int count = 0;
    if (stub->n_b > 1)
      texts[count++] = "4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht "
                       "zugelassen!";
    if (stub_kind == T_STUB_END_PLATE && !stub->Inner_Row)
      texts[count++] = "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!";
    if (!stub->Next_To_Stiffener)
      texts[count++] =
          "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!";
    for (int i = 0; i < count; ++i) {
      Box(messages, "%s%s", box_prefix, texts[i]);
      if (document) Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, line_prefix, texts[i]);
    }
    if (count) four_bolt_refused = result = 1;
  }

  // Both lengths must be present when they are given instead of calculated. The distance tests
  // still follow, so their findings are reported in the same run.
  if (stub->Leff_Given && (stub->l_eff_1 < TINY || stub->l_eff_2 < TINY)) {
    Box(messages, "%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0", box_prefix);
    if (document)
      Print_OLI_Text(document, "%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n",
                     Line_Prefix, line_prefix);
    result = 1;
  }
  // A refused four-bolt layout ends here, so its distances are not measured. With the checks
  // switched off, an error from the effective lengths is still returned.
  if (four_bolt_refused || stub->Check_Mode == T_STUB_CHECK_NONE) return result;

  // Under the report mode the distances are printed but are no error.
  const int counts = stub->Check_Mode != T_STUB_CHECK_REPORT;
  // Report mode writes document lines but opens no boxes, and its findings are left out of the
  // return value at the end.
  if (!counts) messages = 0;
  // A washer reaches half its diameter from the bolt axis, so edges, web and flange must be at
  // least that far away: d_p = 30 gives a limit of 15 mm.
  const double h = 0.5 * d_p;
  Position_Report r = {document, line_prefix, h, 0};

  // Shared format texts for the distance test; the arguments it passes must keep matching their
  // placeholders.
  const char *const E_FREE =
      "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n";
  const char *const E_EDGE =
      "%s%sAbstand der Schraubenachse zum Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n";
  const char *const M_WEB =
      "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n";
  const char *const E1_FREE = "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm "
                              "< d╬\\p╬r/2 = %.1lf mm\n";
  const char *const M1_FLANGE = "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = "
                                "%.1lf mm < d╬\\p╬r/2 = %.1lf mm\n";
  const int extension = stub_kind == T_STUB_EXTENSION;

  // With given effective lengths just two distances are tested, e and m, or e_1 and m_1 for an
  // extension. Row spacing, stiffener distance and w_2 are tested only when the lengths are
  // calculated.
  if (stub->Leff_Given) {
    if (!extension) {
      int v = Test_Distance(&r, stub->e, h, E_FREE);
      v |= Test_Distance(&r, stub->m, h, M_WEB);
      if (v)
        Box(messages,
            "%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\n"
            "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
            box_prefix, h);
    } else {
      int v = Test_Distance(&r, stub->e_1, h, E1_FREE);
      v |= Test_Distance(&r, stub->m_1, h, M1_FLANGE);
      if (v)
        Box(messages,
            "%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"
            "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
            box_prefix, h);
    }
  } else if (!extension) {
    int v = Test_Distance(&r, stub->e, h, E_EDGE);
    v |= Test_Distance(&r, stub->m, h, M_WEB);
    if (v)
      Box(messages,
          "%sAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"
          "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
          box_prefix, h);
    // The end distance: of every column-flange row and of end-plate groups
    // when given, of a single end-plate row at the free edge always.
    const int groups = stub->n_b >= 2;
    // An end distance above 0.001 counts as given; 0 means there is none and is not an error here.
    // For a single end-plate row at the free edge the next condition tests even 0, so a missing
    // value is reported there.
    const int given_end =
        (stub_kind == T_STUB_COLUMN_FLANGE || (stub_kind == T_STUB_END_PLATE && groups)) &&
        stub->e_1 > TINY;
    const int free_edge =
        stub_kind == T_STUB_END_PLATE && !groups && !stub->Inner_Row && stub->Free_Edge_Row;
    // The flags stand on the left of &&, so the distance is tested and its line printed only when
    // it applies.
    if ((given_end || free_edge) && Test_Distance(&r, stub->e_1, h, E1_FREE))
      Box(messages, "%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", box_prefix,
          h);
    // Applies to a single row; a group skips it even when the stiffener flag is set.
    if ((stub_kind == T_STUB_COLUMN_FLANGE || stub_kind == T_STUB_END_PLATE) && !groups &&
        stub->Next_To_Stiffener &&
        Test_Distance(&r, stub->m_2, h,
                      "%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = "
                      "%.1lf mm < d╬\\p╬r/2 = %.1lf mm\n"))
      Box(messages, "%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", box_prefix, h);
    // Two neighbouring washers each need half a diameter, so the limit is the full d_p: with d_p =
    // 30, a pitch of 28 mm is reported.
    if ((stub_kind == T_STUB_COLUMN_FLANGE || stub_kind == T_STUB_END_PLATE) && groups &&
        Test_Distance(&r, stub->p, d_p,
                      "%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = "
                      "%.1lf mm\n"))
      Box(messages, "%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", box_prefix,
          d_p);
  } else {
    int v = Test_Distance(&r, stub->e_1, h, E1_FREE);
    v |= Test_Distance(&r, stub->m_1, h, M1_FLANGE);
    if (v)
      Box(messages,
          "%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\n"
          "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
          box_prefix, h);
  }
  // Stands outside the branches because it applies to an extension as well as to other kinds with
  // four bolts.
  if (!stub->Leff_Given && stub->n_sr == 4 &&
      Test_Distance(&r, stub->w_2, h,
                    "%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = "
                    "%.1lf mm\n"))
    Box(messages, "%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm",
        box_prefix, stub->w_2, h);

  // Joined with the earlier result, so an error in the effective lengths is kept even when the
  // distances pass.
  if (r.found && counts) result = 1;
  return result;
}

// The order matters: kind, bolt type and l_f are settled first, because the position check and the
// length test for extensions read them. Failures are collected and not returned at once, so one
// call reports all it finds.
int Check_T_Stub_Flange_Length(T_Stub_Tension_Record *stub, FILE *document, int messages) {
  if (!stub) return 0;
  // Box tests the batch mode itself, but the flag also goes to the plate and bolt checks, which
  // receive it as an argument.
  if (Refresh_Mode) messages = 0;
  stub->Flange_Plate.b = 0.0;
  stub->Stiffener_Plate.b = 0.0;

  // Taken before the position check, which sets n_sr back to 2 for a column flange; the steps
  // below keep going by the value found here.
  const int four = stub->n_sr == 4;
  if (four) {
    // Keeps Alternative_Method in step with the chosen method; a method other than these two
    // leaves it as it was.
    if (stub->Four_Bolt_Method == T_STUB_FOUR_BOLT_TEXTBOOK)
      stub->Alternative_Method = 0;
    else if (stub->Four_Bolt_Method == T_STUB_FOUR_BOLT_REPORT)
      stub->Alternative_Method = 1;
  }
  // The T-stub always works with an ordinary bolt in a normal hole.
  stub->Bolt.Kind = BOLT_KIND_BOLT;
  stub->Bolt.Hole_Type = BOLT_HOLE_NORMAL;
  stub->Bolt.Countersunk = 0;
  // With given effective lengths the stub kind follows from the bolt count alone: four bolts make
  // it an end plate, otherwise a column flange. The extension tests further down then do not
  // apply.
  if (stub->Leff_Given) stub->Stub_Kind = four ? T_STUB_END_PLATE : T_STUB_COLUMN_FLANGE;
  if (four && stub->Stub_Kind == T_STUB_COLUMN_FLANGE)
    Copy_Steel_Material_Record(&stub->Flange_Plate.material, &stub->Stiffener_Plate.material);

  const int method_1 = four && stub->Four_Bolt_Method == T_STUB_FOUR_BOLT_DISSERTATION;
  // This method takes l_f from the stiffener plate and uses the length of the flange plate as b_p.
  // Other methods take l_f from the flange plate and leave b_p unchanged.
  if (method_1) {
    stub->l_f = stub->Stiffener_Plate.l;
    stub->b_p = stub->Flange_Plate.l;
  } else {
    stub->l_f = stub->Flange_Plate.l;
  }

  const char *box_prefix = "Äquivalenter T-Stummel (Zug)\n";
  const char *line_prefix = "Äquivalenter T-Stummel (Zug): ";
  int result = 0;

  if (Check_T_Stub_Bolt_Positions(stub, stub->Stub_Kind, stub->Bolt.d_p, document, messages))
    result = 1;

  // Keeps the share within 0.5 to 0.9 without a message: 0 becomes 0.5 and 0.95 becomes 0.9.
  if (stub->L_Stub_Share < 0.5) stub->L_Stub_Share = 0.5;
  if (stub->L_Stub_Share > 0.9) stub->L_Stub_Share = 0.9;

  const int extension = stub->Stub_Kind == T_STUB_EXTENSION;
  const double t_f = stub->Flange_Plate.t;
  // Counts faults so that each gets its own line and box. A missing flange thickness meets both
  // conditions under method_1 and is then reported twice.
  int flange_faults = 0;
  if (t_f < TINY || (extension && stub->Flange_Plate.l < TINY)) ++flange_faults;
  if (method_1 && (stub->Stiffener_Plate.l < 0.1 || (extension && stub->a_st < 0.1) || t_f < TINY))
    ++flange_faults;
  for (int i = 0; i < flange_faults; ++i) {
    Box(messages, "%sFehler in den Abmessungen des T-Stummelflanschs", box_prefix);
    if (document)
      Print_OLI_Text(document, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", Line_Prefix,
                     line_prefix);
    result = 1;
  }

  if (extension) {
    const double d_p = stub->Bolt.d_p;
    if (!four) {
      // The bolts sit e from either end of the flange, so what remains between their axes must
      // hold one washer diameter: e = 40 and d_p = 30 need a length of 110 mm.
      const double need = 2.0 * stub->e + d_p;
      if (need > stub->l_f + TINY) {
        Box(messages, "%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", box_prefix, need,
            stub->l_f);
        if (document)
          Print_OLI_Text(document,
                         "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n",
                         Line_Prefix, line_prefix, Mult_Dot, need, stub->l_f);
        result = 1;
      }
    } else {
      // With four bolts the inner pair lies w_2 further in, and the same rule applies to it: e =
      // 40, w_2 = 60 and d_p = 30 need 230 mm.
      const double need = 2.0 * (stub->e + stub->w_2) + d_p;
      if (need > stub->l_f + TINY) {
        Box(messages, "%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", box_prefix,
            need, stub->l_f);
        if (document)
          Print_OLI_Text(document,
                         "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = "
                         "%.1lf mm\n",
                         Line_Prefix, line_prefix, Mult_Dot, need, stub->l_f);
        result = 1;
      }
    }
  }

  // Width is left out of the mask because it was set to 0 above and the T-stub does not use it
  // here.
  if (Check_Plate_Record(&stub->Flange_Plate, document, messages, PLATE_THICKNESS | PLATE_MATERIAL,
                         line_prefix))
    result = 1;
  // A stiffener plate of up to 0.1 mm counts as absent and is not checked. Its length is required
  // only for method_1, where it supplies l_f.
  if (four && stub->Stiffener_Plate.t > 0.1) {
    const int mask = method_1 ? PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL
                              : PLATE_THICKNESS | PLATE_MATERIAL;
    if (Check_Plate_Record(&stub->Stiffener_Plate, document, messages, mask, line_prefix))
      result = 1;
  }
  if (Calc_Bolt_Record_Values(&stub->Bolt, document, messages)) result = 1;
  return result;
}
