// EN 1993-1-8, Table 6.1; the bolted branch 6.2.4 and 6.2.6.4
// Basic component 4: the column flange in bending. The bolted branch models
// the flange as equivalent T-stubs per bolt row and per group of rows; the
// welded branch lies in gk4_column_flange_welded.cpp.
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "material/safety.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

// It also serves as the tolerance when welds and plate sizes are compared with their limits.
const double INPUT_LIMIT = 0.01; // inputs below count as missing
// In comparisons of distances it is added or subtracted as slack, so a value exactly on a limit
// does not tip over through rounding.
const double TINY = 0.001;       // distances and forces below count as absent
// Zone half-width of a stiffener: t/2 + 0.8·√2·a.
const double WELD_ZONE_FACTOR = 1.1313708498984762;

// Yields 1 if the caller passed a switch, the switch is on and Refresh_Mode is off. A null pointer
// therefore means no message boxes.
int Boxes(const int *message_box) {
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// A finding of PREPARE: the line to the document, the box text with the switch.
void Finding(FILE *document, int boxes, const char *line, const char *box) {
  // The line is already formatted and may itself contain percent signs, so it goes through "%s"
  // instead of serving as the format.
  if (document) Print_OLI_Text(document, "%s", line);
  if (boxes) PrintMessage(box);
}

// Declared apart from its definition to carry the attribute, which makes the compiler check the
// arguments against the format string.
std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char *format, ...) {
  // vsnprintf cuts a text that is longer than the buffer and still terminates it, so long findings
  // arrive shortened and do not overrun.
  char text[OLI_TEXT_BUFFER];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Stiffener 0 has a thickness of its own and the others share t_st_i; a value up to 0.1 falls back
// to the plate thickness. With t_st_1 = 0, t_st_i = 12 and a plate of 10, stiffener 0 gets 10 and
// the rest 12.
double Stiffener_Thickness(const Gk4_Column_Flange_Bending_Record *r, int j) {
  const double t = j == 0 ? r->t_st_1 : r->t_st_i;
  return t <= 0.1 ? r->Stiffener_Plate.t : t;
}

// The weld of stiffener j that widens its zone; 0 when not counted.
double Stiffener_Weld(const Gk4_Column_Flange_Bending_Record *r, int j) {
  if (!r->Stiffener_Welds_Counted) return 0.0;
  const double a = j == 0 ? r->a_st_1 : r->a_st;
  // A weld counts while it is thinner than the stiffener: for t = 10, a = 5 yields 5 and a = 10
  // yields 0.
  return a < Stiffener_Thickness(r, j) - TINY ? a : 0.0;
}

// The upper bound keeps the loops over local arrays of GK4_MAX_ROWS entries within range; a count
// of 0 or 1 is treated as 2, so there is at least one stiffener spacing to read.
int Stiffener_Count(const Gk4_Column_Flange_Bending_Record *r) {
  return std::min(std::max(r->Stiffener_Count, 2), (int)GK4_MAX_ROWS);
}

// Completes and checks the record for the bolted branch. Most checks set status and go on, so one
// run reports several findings at once. The record is changed along the way, and later checks and
// Compute_Bolted rely on the corrected counts, spacings and bolt numbers.
int Prepare_Bolted(Gk4_Column_Flange_Bending_Record *r, FILE *document, int boxes) {
  int status = 0;
  const double d_p = r->Bolt.d_p;
  if (r->Bolts_Per_Row != 2 && r->Bolts_Per_Row != 4) r->Bolts_Per_Row = 2;
  // The counts are capped before the loops below, which index p and Row_Bolts with them.
  if (r->Row_Count > GK4_MAX_ROWS) r->Row_Count = GK4_MAX_ROWS;
  if (r->Tension_Row_Count > GK4_MAX_ROWS) r->Tension_Row_Count = GK4_MAX_ROWS;
  if (r->Connection_Kind == GK4_FLANGE_CLEAT) {
    // A cleat has a single row whatever was entered, so no group of rows can form later.
    r->Tension_Row_Count = r->Row_Count = 1;
    if (r->e < INPUT_LIMIT) status = 1;
  } else {
    // Tension rows are a subset of the rows, so the larger count wins: 3 rows with 5 in tension
    // become 5 rows.
    if (r->Row_Count < r->Tension_Row_Count) r->Row_Count = r->Tension_Row_Count;
    if (r->Row_Count == 0 || r->Tension_Row_Count == 0 || r->e < INPUT_LIMIT) status = 1;
  }
  if (r->b_ep < INPUT_LIMIT || r->t_ep < INPUT_LIMIT) {
    Finding(document, boxes,
            Format("%sAbmessungen des Stirnblechs überrpüfen %s\n", Line_Prefix, Verdict_Red_Mark())
                .c_str(),
            "Abmessungen des Stirnblechs überrpüfen");
    status = 1;
  }
  if (r->Bolts_Per_Row == 4 && r->w_2 < d_p) {
    Finding(
        document, boxes,
        Format("%sAbstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm < d╬\\p╬r = "
               "%.1lf mm\n",
               Line_Prefix, r->w_2, d_p)
            .c_str(),
        Format("Abstand zwischen Außen- und Innenschraube w2 = %.1lf mm < %.1lf mm", r->w_2, d_p)
            .c_str());
    status = 1;
  }
  // A negative row count is treated as 0 here, which makes the loops over the rows run empty.
  const int n = std::max(r->Row_Count, 0);
  // p[i] is the spacing between rows i and i + 1, so n rows have n - 1 spacings to test.
  for (int i = 0; i + 1 < n; ++i) {
    if (r->p[i] < d_p) {
      Finding(document, boxes,
              Format("%sAbstand zwischen den Schraubenreihen p╬\\%d-%d╬r = %.1lf mm < d╬\\p╬r = "
                     "%.1lf mm\n",
                     Line_Prefix, i + 1, i + 2, r->p[i], d_p)
                  .c_str(),
              Format("Abstand zwischen den Schraubenreihen p%d-%d = %.1lf mm < %.1lf mm", i + 1,
                     i + 2, r->p[i], d_p)
                  .c_str());
      status = 1;
    }
  }
  // Spacings past the last row are cleared so that stale input cannot enter later sums. With 3
  // rows p[0] and p[1] stay and p[2] onwards become 0; with no rows everything is cleared.
  for (int i = std::max(n - 1, 0); i < GK4_MAX_ROWS; ++i) r->p[i] = 0.0;

  if (Check_Plate_Record(&r->Column_Flange, document, boxes, 0x61, "Stützenflansch: ")) status = 1;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) status = 1;

  if (r->Backing_Plates) {
    if (Check_Plate_Record(&r->Backing_Plate, document, boxes, 0x40, "Flanschverstärkung: "))
      status = 1;
    // With version 0 the width and length of the backing plate are neither filled in nor tested
    // against a minimum.
    if (EC3_NAD_Version != 0) {
      // The flange width left beside web and fillets, for both sides together. For b = 200, t_wc =
      // 10 and s = 20 this is 150, so a missing plate width becomes 75.
      const double w = r->Column_Flange.b - r->t_wc - 2.0 * r->s;
      if (w < 0.02) {
        status = 1;
      } else {
        if (r->Backing_Plate.b < INPUT_LIMIT) {
          r->Backing_Plate.b = w / 2.0;
        } else if (r->Backing_Plate.b < w / 2.0 - INPUT_LIMIT && document) {
          // A plate that is too narrow does not count as an error: status stays as it is, and the
          // pending condition is set together with the printed line.
          Print_OLI_Text(document,
                         "%sBreite der Flanschverstärkung b╬\\bp╬r = %.1lf mm < %.1lf mm %s\n",
                         Line_Prefix, r->Backing_Plate.b, w / 2.0, Verdict_EC3_Condition());
          EC3_Condition_Pending = 1;
        }
        // The minimum length is twice the bolt diameter, so without a diameter no length can be
        // derived. With d = 20 a missing length becomes 40.
        if (r->Bolt.d < 0.005) {
          status = 1;
        } else if (r->Backing_Plate.l < INPUT_LIMIT) {
          r->Backing_Plate.l = 2.0 * r->Bolt.d;
        } else if (r->Backing_Plate.l < 2.0 * r->Bolt.d - INPUT_LIMIT && document) {
          Print_OLI_Text(document,
                         "%sLänge der Flanschverstärkung l╬\\bp╬r = %.1lf mm < %.1lf mm %s\n",
                         Line_Prefix, r->Backing_Plate.l, 2.0 * r->Bolt.d, Verdict_EC3_Condition());
          EC3_Condition_Pending = 1;
        }
      }
    }
  }

  // An e_1c of 0 means no distance was given and passes. Any other value must exceed the bolt
  // diameter: with d = 20, 15 and 20 are rejected and 25 is accepted.
  if (r->e_1c > TINY && r->e_1c < TINY + r->Bolt.d) {
    Finding(document, boxes,
            Format("%sDie erste Schraubenreihe befindet sich nicht an der Stütze (e╬\\1╬r' = %.1lf "
                   "mm < d = %.1lf mm)\n",
                   Line_Prefix, r->e_1c, r->Bolt.d)
                .c_str(),
            "Die erste Schraubenreihe befindet sich nicht an der Stütze");
    status = 1;
  }
  if (r->Connection_Kind == GK4_FLANGE_CLEAT && r->e_fb < TINY) {
    Finding(
        document, boxes,
        Format("%sDie erste Schraubenreihe befindet sich nicht am Flanschwinkel (e╬\\fb╬r ¾ 0)\n",
               Line_Prefix)
            .c_str(),
        "Die erste Schraubenreihe befindet sich nicht am Flanschwinkel");
    status = 1;
  }

  if (r->Stiffeners_Present) {
    // The weld is limited to the plate thickness before Stiffener_Weld reads it in the loop below.
    if (r->a_st > r->Stiffener_Plate.t - INPUT_LIMIT) r->a_st = r->Stiffener_Plate.t;
    const int m = Stiffener_Count(r);
    if (r->Stiffener_Count < 2) r->Stiffener_Count = 2;
    // Thicknesses and counted welds are gathered once and used both for the spacing test and for
    // the check of the bolt rows against the stiffeners.
    double t[GK4_MAX_ROWS], w[GK4_MAX_ROWS];
    r->Sum_p_st = 0.0;
    for (int j = 0; j < m; ++j) {
      t[j] = Stiffener_Thickness(r, j);
      w[j] = Stiffener_Weld(r, j);
    }
    // The spacing must exceed the thickness of the upper stiffener, or the two plates would
    // overlap. This is tested for end plates, while the sum is formed for cleats as well.
    for (int j = 0; j + 1 < m; ++j) {
      if (r->Connection_Kind == GK4_END_PLATE && r->p_st[j] <= t[j] + TINY) {
        Finding(document, boxes,
                Format("%sAbstand zwischen den Steifen p╬\\st,%d-%d╬r = %.1lf mm ¾ t╬\\st╬r = "
                       "%.1lf mm\n",
                       Line_Prefix, j + 1, j + 2, r->p_st[j], t[j])
                    .c_str(),
                Format("Abstand zwischen den Steifen pst,%d-%d = %.1lf mm ¾ %.1lf mm", j + 1, j + 2,
                       r->p_st[j], t[j])
                    .c_str());
        status = 1;
      }
      r->Sum_p_st += r->p_st[j];
    }
    // Catches stiffeners whose spacings were left empty, which would all lie at the same height.
    if (r->Sum_p_st < INPUT_LIMIT) status = 1;
    if (Check_Plate_Record(&r->Stiffener_Plate, document, boxes, 0x41, "Quersteifen: ")) status = 1;
    if (Check_Bolt_Rows_At_Stiffener(r->Row_Count, r->p, r->e_1c, m, r->p_st, r->Stiffener_Offset,
                                     t, w, d_p, document, boxes)) {
      status = 1;
    }
    if (r->Tension_Row_Count > r->Row_Count) r->Tension_Row_Count = r->Row_Count;
  }

  // The plate must reach at least to the outer edge of the outer bolts' d_p on both sides. For a
  // flange of 200, e = 40 and d_p = 30 the minimum is 200 - 2·(40 - 15) = 150.
  const double b_min = r->Column_Flange.b - 2.0 * (r->e - 0.5 * d_p);
  if (r->b_ep < b_min) {
    Finding(document, boxes,
            Format("%sStirnblech bzw. Flanschwinkel: Blechbreite b╬\\ep╬r = %.1lf mm < b╬\\fc╬r - "
                   "2%s(e╬\\2s╬r-0.5%sd╬\\p╬r) = %.1lf mm\n",
                   Line_Prefix, r->b_ep, Mult_Dot, Mult_Dot, b_min)
                .c_str(),
            Format("%sBlechbreite bep = %.1lf mm < %.1lf mm\n", "", r->b_ep, b_min).c_str());
    status = 1;
  }

  // Groups of rows with four bolts are computed for the textbook type alone. The note is printed
  // if groups had been requested, and Compute_Bolted applies the same condition again.
  if (r->Bolts_Per_Row == 4 && r->Four_Bolt_Type != T_STUB_FOUR_BOLT_TEXTBOOK) {
    if (r->Bolt_Groups && document)
      Print_OLI_Text(document,
                     "%sSchraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht "
                     "untersucht.\n",
                     Line_Prefix);
    r->Bolt_Groups = 0;
  }
  for (int i = 0; i < GK4_MAX_ROWS; ++i) {
    if (i < n) {
      // A row with no bolts stays as entered, and Compute_Bolted skips it.
      if (r->Row_Bolts[i] <= 0) continue;
      if (r->Bolts_Per_Row == 2) {
        // With two bolts per row any positive entry is corrected to 2. With four, an entry of 4
        // forces the inner pair on, while an entry of 2 keeps the given choice between inner and
        // outer pair.
        r->Row_Bolts[i] = 2;
        r->Row_Inner_Pair[i] = 0;
      } else if (r->Row_Bolts[i] == 4) {
        r->Row_Inner_Pair[i] = 1;
      }
    } else {
      // Entries beyond the rows in use get neutral defaults, so that a row added later does not
      // start with leftovers.
      r->Row_Bolts[i] = r->Bolts_Per_Row;
      r->Row_Inner_Pair[i] = 0;
      r->p[i] = 0.0;
    }
  }
  return status;
}

// The counterpart of Prepare_Bolted for welded beam flanges. Sizes that are too large are cut back
// without a finding, and each cut comes before the plate check so that the check sees the final
// values.
int Prepare_Welded(Gk4_Column_Flange_Bending_Record *r, FILE *document, int boxes) {
  int status = 0;
  if (Check_Plate_Record(&r->Column_Flange, document, boxes, 0x41, "Stützenflansch: ")) status = 1;
  if (Check_Plate_Record(&r->Beam_Flange, document, boxes, 0x61, "Trägerflansch: ")) status = 1;
  if (r->t_wc < INPUT_LIMIT) status = 1;
  if (r->a_f > r->Beam_Flange.t - INPUT_LIMIT) r->a_f = r->Beam_Flange.t;
  // What follows concerns the stiffeners alone.
  if (!r->Stiffeners_Present) return status;
  if (r->d_c < INPUT_LIMIT) return 1;
  // A missing corner cut-out is taken as 1.5·s.
  const double c = r->c_st <= TINY ? 1.5 * r->s : r->c_st;
  // The clear depth between the flanges less the cut-out, which counts at least as s. For d_c =
  // 200, s = 20 and no c_st, c is 30 and l_max = 240 - 30 = 210.
  const double l_max = r->d_c + 2.0 * r->s - std::max(r->s, c);
  Plate_Record *st = &r->Stiffener_Plate;
  if (st->l > r->d_c + 2.0 * r->s - TINY || st->l > l_max) st->l = l_max;
  // Half of what the web leaves of the flange width, as a stiffener plate stands on one side of
  // the web: (200 - 10) / 2 = 95.
  const double b_max = (r->Column_Flange.b - r->t_wc) / 2.0;
  if (st->b > b_max) st->b = b_max;
  if (r->a_st > st->t - INPUT_LIMIT) r->a_st = st->t;
  if (Check_Plate_Record(st, document, boxes, 0x41, "Quersteifen: ")) status = 1;
  return status;
}

// The column flange as a T-stub: geometry, plates, bolt and partial factors.
void Setup_Stub(const Gk4_Column_Flange_Bending_Record *r, const Safety_Factor_Record *factors,
                T_Stub_Tension_Record *stub) {
  // Each row and each group fills a fresh stub, so nothing carries over from the one before. The
  // caller then adds what differs between them: bolts, number of rows, e, m, p and, for groups,
  // the effective lengths.
  Init_T_Stub_Tension(stub);
  stub->Flange_Plate.t = r->Column_Flange.t;
  // The stub's plate runs across the column, so the flange width b becomes its length l; the
  // stiffener width is handed over as a length in the same way.
  stub->Flange_Plate.l = r->Column_Flange.b;
  Copy_Steel_Material_Record(&r->Column_Flange.material, &stub->Flange_Plate.material);
  Copy_Steel_Material_Record(&r->Stiffener_Plate.material, &stub->Stiffener_Plate.material);
  stub->Stiffener_Plate.l = r->Stiffener_Plate.b;
  Copy_Bolt_Record(&r->Bolt, &stub->Bolt);
  stub->Stub_Kind = T_STUB_COLUMN_FLANGE;
  // The stub keeps a pointer, not a copy, so the factors must outlive it. They live in
  // Compute_Bolted, which encloses all uses.
  stub->Safety_Factors = factors;
  stub->t_2 = r->t_ep;
  stub->t_w = r->t_wc;
  stub->Backing_Plates = r->Backing_Plates;
  stub->t_bp = r->Backing_Plate.t;
  stub->No_Weld_Check = 1;
  // The geometry is cleared before b_p, w_2 and the callers' values are written; moving the call
  // further down could wipe them.
  Clear_T_Stub_Tension_Geometry(stub);
  stub->b_p = r->b_ep;
  stub->w_2 = r->w_2;
  stub->Four_Bolt_Method = r->Four_Bolt_Type;
  stub->Alternative_Method = r->Row_Option;
  stub->Four_Bolt_IH2 = r->End_Plate_Option;
}

// The m_2 of row i with stiffeners: kept when the row lies next to one.
double Row_m_2(const Gk4_Column_Flange_Bending_Record *r, int i, int n, const double *y,
               const double *h, int m, const double *s, double m_row, FILE *document, int report) {
  // A result of 0 means that the row is not next to a stiffener; callers derive Next_To_Stiffener
  // from it.
  if (!r->Stiffeners_Present) return 0.0;
  const double m_2 = Calc_Row_Distance_To_Stiffener(i, n, y, h, m, s);
  if (m_2 <= TINY) return 0.0;
  // A stiffener farther away than twice m is treated as absent. For m = 30, an m_2 of 50 is kept
  // and one of 70 becomes 0. If m is unknown, the distance is kept.
  const int next = m_row <= TINY || m_2 <= 2.0 * m_row + TINY;
  if (document && report) {
    Print_OLI_Text(document, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm",
                   Line_Prefix, m_2);
    if (!next)
      Print_OLI_Text(document, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", Mult_Dot, 2.0 * m_row);
    Print_OLI_Text(document, "\n");
  }
  return next ? m_2 : 0.0;
}

// The geometry shared by Compute_Row and Compute_Group, filled once in Compute_Bolted and then
// only read. Row positions y and stiffener positions s are measured from the same origin, which
// makes them directly comparable; h is the half-width of each stiffener's zone.
struct Layout {
  int n; // rows computed
  // Stays 0 without stiffeners, so that no stiffener is found between rows.
  int m; // stiffeners
  double y[GK4_MAX_ROWS], s[GK4_MAX_ROWS], h[GK4_MAX_ROWS];
  // Formed with the edge distance r->e. Compute_Row works out its own m, because a row that uses
  // the inner pair has a larger edge distance.
  double m_stub; // m of the flange T-stub
};

// Whether a stiffener lies between the rows first and last: the rows on
// either side of a stiffener are separate T-stubs, never one group.
bool Stiffener_Between(const Layout &L, int first, int last) {
  // The comparison is strict on both sides: for rows at 50 and 130 a stiffener at 90 separates
  // them, one at 130 does not.
  for (int j = 0; j < L.m; ++j)
    if (L.s[j] > L.y[first] + TINY && L.s[j] < L.y[last] - TINY) return true;
  return false;
}

void Print_Heading(FILE *document, int detail, const char *text) {
  if (!document || detail < 1) return;
  Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, detail > 1 ? "╬H" : "", text);
}

// The group rows first .. last as one T-stub; 0, 1 on a T-stub failure, 2
// when the spacings close the group.
int Compute_Group(Gk4_Column_Flange_Bending_Record *r, const Layout &L,
                  const Safety_Factor_Record *factors, int first, int last, FILE *document,
                  int detail, double *F, double *l_eff) {
  *F = *l_eff = 0.0;
  // The outputs are already 0 here, so a closed group leaves the caller with zero resistance and
  // zero length.
  const int closes = Check_Gk4_Group_Spacings(r->p, first, last, document);
  if (closes) return 2;
  const int level = document ? detail : 0;
  // The lengths of the non-circular (nc) and circular (cp) yield patterns are added up separately
  // over the rows, since a pattern must hold for the group as a whole.
  double sum_nc = 0.0, sum_cp = 0.0;
  for (int i = first; i <= last; ++i) {
    T_Stub_Row_Lengths row = {};
    row.Single_Row = 0;
    row.Inner_Row = i > first && i < last;
    row.m = L.m_stub;
    // If the inner pair is counted, the edge distance grows by the bolt spacing w_2: e = 40 and
    // w_2 = 50 give 90.
    row.e = r->Row_Inner_Pair[i] && r->Row_Bolts[i] == 4 ? r->e + r->w_2 : r->e;
    // The free end of the column concerns the topmost row alone, and only if a distance was given.
    row.e_1 = i == 0 && r->e_1c > 0.1 ? r->e_1c : 0.0;
    // An end row takes the spacing towards its neighbour in the group, an inner row the mean of
    // both. With spacings 80 and 100 the three rows get 80, 90 and 100.
    if (i == first)
      row.p = r->p[i];
    else if (i == last)
      row.p = r->p[i - 1];
    else
      row.p = 0.5 * (r->p[i - 1] + r->p[i]);
    row.m_2 = Row_m_2(r, i, L.n, L.y, L.h, L.m, L.s, L.m_stub, document, level >= 2);
    row.Next_To_Stiffener = row.m_2 > TINY;
    // A group spans no stiffener, so a row of it next to one has the
    // stiffener beyond the group: the row adjacent to a stiffener of the
    // group formulas, not the end row that a stiffener parts from the others.
    if (row.Next_To_Stiffener) row.Inner_Row = 1;
    Calc_T_Stub_Leff_Column_Flange(&row, document, level >= 2 ? level : 0);
    double nc, cp;
    // Picks the pair of lengths that fits the row's position; the helper has put each case into
    // fields of its own.
    if (row.Inner_Row && row.Next_To_Stiffener) {
      nc = row.l_eff_nc_si;
      cp = row.l_eff_cp_si;
    } else if (row.Inner_Row) {
      nc = row.l_eff_nc_i;
      cp = row.l_eff_cp_i;
    } else if (row.Next_To_Stiffener) {
      nc = row.l_eff_nc_sa;
      cp = row.l_eff_cp_sa;
    } else {
      nc = row.l_eff_nc_a;
      cp = row.l_eff_cp_a;
    }
    sum_nc += nc;
    sum_cp += cp;
  }
  T_Stub_Tension_Record stub;
  Setup_Stub(r, factors, &stub);
  // The first row's bolt number stands for the whole group.
  stub.n_sr = r->Row_Bolts[first] == 4 ? 4 : 2;
  stub.n_b = last - first + 1;
  stub.Single_Row = 0;
  stub.e = r->e;
  stub.m = L.m_stub;
  stub.p = r->p[first];
  // The lengths come from the sums above, so the stub must not derive its own as it does for a
  // single row.
  stub.Leff_Given = 1;
  // The minimum is taken over the sums, not row by row. With nc lengths 100 and 140 and cp lengths
  // 130 and 90 the sums are 240 and 220: mode 1 gets 220, mode 2 gets 240, whereas row-wise minima
  // would give 190.
  stub.l_eff_1 = std::min(sum_nc, sum_cp);
  stub.l_eff_2 = sum_nc;
  if (document && detail >= 1) {
    Print_OLI_Text(document,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
                   "▓l╬\\eff,cp╬r = %.1lf mm\n",
                   Line_Prefix, stub.l_eff_1, sum_cp);
    Print_OLI_Text(document, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n",
                   Line_Prefix, stub.l_eff_2);
  }
  // Without effective lengths there is no resistance to compute, and the failure ends the whole
  // calculation.
  if (stub.l_eff_1 < TINY || stub.l_eff_2 < TINY) {
    Print_T_Stub_Leff_Undetermined(document);
    return 1;
  }
  stub.m_used = L.m_stub;
  stub.e_min =
      Calc_T_Stub_e_min(T_STUB_COLUMN_FLANGE, r->Column_Flange.b, r->b_ep, r->e, 0.0, nullptr, 0);
  if (stub.e_min < TINY) {
    Print_T_Stub_Leff_Undetermined(document);
    return 1;
  }
  if (Compute_T_Stub_Tension(&stub, document, detail, 1)) {
    Print_T_Stub_Resistance_Undetermined(document);
    return 1;
  }
  *F = stub.F_T_Rd;
  *l_eff = stub.l_eff_1;
  if (document && detail >= 1) {
    Print_OLI_Text(
        document,
        "%sTragfähigkeit eines Stützenflanschs mit Biegung (Schraubengruppe, %d Reihen)\n",
        Line_Prefix, last - first + 1);
    // Resistances are held in N and converted to kN for printing.
    Print_OLI_Text(document, "%sF╬\\t,fc,Rd╬r = %.2lf kN,  l╬\\eff╬r = %.1lf mm\n", Line_Prefix,
                   *F * 0.001, *l_eff);
  }
  return 0;
}

// One row as a single T-stub; 0, 1 on a failure, 2 for an ignored row.
int Compute_Row(Gk4_Column_Flange_Bending_Record *r, const Layout &L,
                const Safety_Factor_Record *factors, int i, FILE *document, int detail) {
  // Without a document the detail level drops to 0, so the helpers have nothing to print.
  const int level = document ? detail : 0;
  int bolts = r->Row_Bolts[i];
  if (bolts != 2 && bolts != 4) {
    if (document)
      Print_OLI_Text(document, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n",
                     Line_Prefix, bolts, i + 1);
    // Distinct from a failure: Compute_Bolted stops on 1 but goes on to the next row after 2.
    return 2;
  }
  if (document && detail >= 1 && L.n > 1)
    Print_OLI_Text(document, "%sReihe %d\n", Line_Prefix, i + 1);
  // Uses the common m_stub because the row's own m is not known yet; it is worked out further
  // below.
  const double m_2 = Row_m_2(r, i, L.n, L.y, L.h, L.m, L.s, L.m_stub, nullptr, 0);
  if (m_2 > TINY) r->m_2_Row[i] = m_2;
  int inner_pair = r->Row_Inner_Pair[i];
  // Away from a stiffener, the types other than the textbook one count a single pair of a
  // four-bolt row. Row_Inner_Pair decides which pair, and through stub.e also the edge distance.
  if (bolts == 4 && m_2 <= TINY && r->Four_Bolt_Type != T_STUB_FOUR_BOLT_TEXTBOOK) {
    if (document)
      Print_OLI_Text(
          document,
          "%s4 Schrauben je Reihe: Es werden nur die beiden %sschrauben berücksichtigt.\n",
          Line_Prefix, inner_pair ? "Innen" : "Außen");
    bolts = 2;
  }
  T_Stub_Tension_Record stub;
  Setup_Stub(r, factors, &stub);
  stub.n_sr = bolts;
  stub.n_b = 1;
  stub.Single_Row = 1;
  // Row 0 is the end row; every row below it counts as inner.
  stub.Inner_Row = i > 0;
  stub.e = inner_pair ? r->e + r->w_2 : r->e;
  stub.e_1 = i == 0 && r->e_1c > 0.1 ? r->e_1c : 0.0;
  // The spacing to the next row, for the last row the one above, and 0 for a lone row. With
  // spacings 80 and 100 the three rows get 80, 100 and 100.
  stub.p = i + 1 < L.n ? r->p[i] : (i > 0 ? r->p[i - 1] : 0.0);
  stub.m_2 = m_2;
  stub.Next_To_Stiffener = m_2 > TINY;
  const double m = Calc_T_Stub_m(T_STUB_COLUMN_FLANGE, r->Column_Flange.b, r->t_wc, 0.8 * r->s,
                                 stub.e, 0.0, 0.0, document, level >= 2 ? level : 0);
  r->m_Row[i] = m;
  stub.m = m;
  // The order matters: the effective lengths are written by the third call and read by the tests
  // after it, and || stops at the first failure.
  if (m <= TINY ||
      Check_T_Stub_Bolt_Positions(&stub, T_STUB_COLUMN_FLANGE, r->Bolt.d_p, document, 0) ||
      Calc_T_Stub_Effective_Lengths(&stub, T_STUB_COLUMN_FLANGE, r->Bolt.d_p, document, level) ||
      stub.l_eff_1 < TINY || stub.l_eff_2 < TINY) {
    Print_T_Stub_Leff_Undetermined(document);
    return 1;
  }
  // The entry starts at 1e10, so the first computed length replaces it.
  r->l_eff_1_Row[i] = std::min(r->l_eff_1_Row[i], stub.l_eff_1);
  stub.m_used = m;
  // Takes the row's own edge and end distances, unlike the group, which passes r->e and no end
  // distance.
  stub.e_min = Calc_T_Stub_e_min(T_STUB_COLUMN_FLANGE, r->Column_Flange.b, r->b_ep, stub.e,
                                 stub.e_1, document, level >= 2 ? level : 0);
  if (stub.e_min < TINY) {
    Print_T_Stub_Leff_Undetermined(document);
    return 1;
  }
  if (Compute_T_Stub_Tension(&stub, document, level, 1)) {
    Print_T_Stub_Resistance_Undetermined(document);
    return 1;
  }
  // The results are stored after the last check, so a row that fails leaves no partial resistance
  // behind.
  r->F_t_fc_Rd_Row[i] = stub.F_T_Rd;
  r->l_eff_Row[i] = stub.l_eff_Governing;
  r->psi_F_Row[i] = stub.psi_F;
  return 0;
}

// Lays out rows and stiffeners, computes each row as its own T-stub and then the groups. The rows
// must come first, because with Group_Mode 1 the group results reduce the row resistances already
// stored. It expects a prepared record with cleared results and returns 1 on a failure.
int Compute_Bolted(Gk4_Column_Flange_Bending_Record *r, FILE *document, int detail) {
  const int level = document ? detail : 0;
  // A start value above any real length; what is still there at the end marks a row that was not
  // computed and is turned into 0.
  for (int i = 0; i < GK4_MAX_ROWS; ++i) r->l_eff_1_Row[i] = 1e10;
  Safety_Factor_Record factors;
  Init_Safety_Factor_Record(&factors);
  factors.gamma_M0 = r->gamma_M0;
  factors.gamma_M2 = r->gamma_M2;
  factors.gamma_M7 = r->gamma_M7;
  const int four = r->Bolts_Per_Row == 4;
  if (four) Print_Four_Bolt_Row_Note(r->Four_Bolt_Type, r->End_Plate_Option, document, level);

  Layout L = {};
  L.n = std::min(std::max(r->Row_Count, 0), (int)GK4_MAX_ROWS);
  Calc_Cumulative_Positions(L.n, L.y, r->e_1c, r->p);
  if (r->Stiffeners_Present) {
    L.m = Stiffener_Count(r);
    // Adding e_1c and the offset puts the stiffeners on the same scale as the rows.
    Calc_Cumulative_Positions(L.m, L.s, r->e_1c + r->Stiffener_Offset, r->p_st);
    double t[GK4_MAX_ROWS], w[GK4_MAX_ROWS];
    for (int j = 0; j < L.m; ++j) {
      t[j] = Stiffener_Thickness(r, j);
      w[j] = Stiffener_Weld(r, j);
      // For t = 10 and a counted weld of 5 the half-width is 5 + 1.1314·5 = 10.66.
      L.h[j] = t[j] / 2.0 + WELD_ZONE_FACTOR * w[j];
    }
    // The helper works on a copy, and only a lower count is adopted. The reduced number applies to
    // this calculation; Row_Count in the record stays as entered.
    int n = L.n;
    Count_Rows_Above_Stiffener(&n, r->p, r->e_1c, L.m, r->p_st, r->Stiffener_Offset, t, w,
                               r->Bolt.d_p);
    if (n < L.n) {
      if (document)
        Print_OLI_Text(document, "%swirksame Anzahl Schraubenreihen n = %d\n", Line_Prefix, n);
      L.n = n;
    }
  }
  // Needed before the rows, since Row_m_2 measures the distance to a stiffener against it.
  L.m_stub = Calc_T_Stub_m(T_STUB_COLUMN_FLANGE, r->Column_Flange.b, r->t_wc, 0.8 * r->s, r->e, 0.0,
                           0.0, nullptr, 0);

  // Single rows.
  const double indent = Get_OLI_Indent();
  Print_Heading(document, level, "Äquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):");
  if (document && level >= 1) {
    Print_OLI_Text(document, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }
  int status = 0;
  for (int i = 0; i < L.n && !status; ++i) {
    if (r->Row_Bolts[i] <= 0) continue;
    if (Compute_Row(r, L, &factors, i, document, level) == 1) status = 1;
  }
  // The indent is restored before the return on failure, otherwise the rest of the document would
  // stay shifted.
  if (document && level >= 1) Set_OLI_Indent(indent);
  if (status) return 1;
  if (document && level >= 1) {
    Print_OLI_Text(document,
                   "%sTragfähigkeiten und effektive Längen eines Stützenflanschs mit Biegung (je "
                   "Schraubenreihe)\n",
                   Line_Prefix);
    for (int i = 0; i < L.n; ++i)
      Print_OLI_Text(document, "%sF╬\\t,fc,Rd,%d╬r = %.2lf kN,  l╬\\eff,%d╬r = %.1lf mm\n",
                     Line_Prefix, i + 1, r->F_t_fc_Rd_Row[i] * 0.001, i + 1, r->l_eff_Row[i]);
  }

  // The rows' own resistances; a row that a group takes down to 0 is no fault.
  for (int i = 0; i < L.n; ++i)
    if (r->Row_Bolts[i] == 2 || r->Row_Bolts[i] == 4)
      if (Check_Component_Resistance(document, r->F_t_fc_Rd_Row[i])) status = 1;

  // Groups.
  const int tension = std::min(r->Tension_Row_Count, L.n);
  // Takes at least two tension rows, and with four bolts per row the textbook type. A cleat with
  // its single row has no groups.
  const int groups = tension > 1 && (!four || r->Four_Bolt_Type == T_STUB_FOUR_BOLT_TEXTBOOK);
  // With stiffeners the groups of the tension zone lie between them, from
  // the first row below the first stiffener.
  int above = 0;
  if (groups && r->Stiffeners_Present) {
    while (above < L.n && L.y[above] < L.s[0]) ++above;
    // Two or more rows above the first stiffener form one group, whatever Bolt_Groups says. Its
    // result has fields of its own and takes part neither in the search for the governing group
    // nor in the reduction of the rows.
    if (above >= 2) {
      if (document && level >= 1)
        Print_OLI_Text(document,
                       "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n%s╬Shier: "
                       "Anzahl Schraubenreihen n╬\\b╬r╬S = %d (oberhalb einer Steife)\n",
                       Line_Prefix, Line_Prefix, above);
      double F, l;
      if (Compute_Group(r, L, &factors, 0, above - 1, document, level, &F, &l) == 1) return 1;
      r->F_t_fc_Rd_Above_Stiffener = F;
      r->l_eff_Above_Stiffener = l;
    } else {
      r->Rows_Above_Stiffener = above;
    }
  }
  int count = 0;
  double governing_share = 0.0;
  if (groups) {
    // Starts below the first stiffener, as the rows above it have been dealt with.
    for (int first = above; first + 1 < tension && count < GK4_MAX_ROWS; ++first) {
      // Runs end before the next stiffener.
      int end = tension - 1;
      while (end > first && Stiffener_Between(L, first, end)) --end;
      // With Bolt_Groups every run of neighbouring rows is tried: three rows without stiffeners
      // give 1-2, 1-3 and 2-3. Otherwise one run from the first row to the end is computed. If a
      // stiffener follows the first row directly, end equals first and no group arises.
      for (int last = r->Bolt_Groups ? first + 1 : end; last <= end && last > first; ++last) {
        // The group arrays are used with indices below GK4_MAX_ROWS, and several runs per first
        // row can exceed that number.
        if (count >= GK4_MAX_ROWS) break;
        if (document && level >= 1) {
          if (r->Bolt_Groups)
            Print_OLI_Text(document, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):%s\n",
                           Line_Prefix, count + 1,
                           r->Stiffeners_Present ? " (zwischen den Steifen)" : "");
          else
            Print_OLI_Text(document,
                           "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):%s\n",
                           Line_Prefix, r->Stiffeners_Present ? " (zwischen den Steifen)" : "");
        }
        double F, l;
        const int result = Compute_Group(r, L, &factors, first, last, document, level, &F, &l);
        if (result == 1) return 1;
        // A group closed by its spacings is recorded too, with F = 0; the later steps pass over it
        // by testing F against TINY.
        r->Group_First_Row[count] = first;
        r->Group_Last_Row[count] = last;
        r->F_t_fc_Rd_Group[count] = F;
        r->l_eff_Group[count] = l;
        const int rows = last - first + 1;
        // The group with the lowest resistance per row governs, not the one with the lowest total.
        // Two rows with 400 kN give 200 per row, three rows with 540 kN give 180, so the three
        // rows govern. A share of 0 means that none has been found yet.
        if (result == 0 && r->Group_Mode == 0 && F > TINY &&
            (governing_share <= 0.0 || F / rows < governing_share)) {
          governing_share = F / rows;
          r->F_t_fc_Rd_Group_Gov = F;
          r->l_eff_Group_Gov = l;
          r->Governing_Group_Rows = rows;
        }
        ++count;
      }
      if (!r->Bolt_Groups) break;
    }
  }
  if (groups && r->Group_Mode == 0 && document && level >= 1 && r->Governing_Group_Rows > 0)
    Print_OLI_Text(
        document,
        "%sTragfähigkeit eines Stützenflanschs mit Biegung (maßgebende "
        "Schraubengruppe)\n%sF╬\\t,fc,Rd╬r = %.1lf kN,  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen\n",
        Line_Prefix, Line_Prefix, r->F_t_fc_Rd_Group_Gov * 0.001, r->l_eff_Group_Gov,
        r->Governing_Group_Rows);
  if (groups && r->Group_Mode == 1) {
    // The groups are applied in the order of their creation, and each works on the row values left
    // by the one before, so changing the order can change the result.
    for (int g = 0; g < count; ++g)
      if (r->F_t_fc_Rd_Group[g] > TINY)
        Reduce_Rows_By_Group_Excess(r->F_t_fc_Rd_Row, r->Group_First_Row[g], r->Group_Last_Row[g],
                                    r->F_t_fc_Rd_Group[g]);
    if (document && level >= 1) {
      Print_OLI_Text(document,
                     "%sTragfähigkeiten eines Stützenflanschs mit Biegung (je Schraubengruppe):\n",
                     Line_Prefix);
      for (int g = 0; g < count; ++g)
        Print_OLI_Text(document,
                       "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen\n",
                       Line_Prefix, r->Group_First_Row[g] + 1, r->Group_Last_Row[g] + 1,
                       r->F_t_fc_Rd_Group[g] * 0.001, r->l_eff_Group[g],
                       r->Group_Last_Row[g] - r->Group_First_Row[g] + 1);
      Print_OLI_Text(document,
                     "%sTragfähigkeiten eines Stützenflanschs mit Biegung (einschl. "
                     "Schraubengruppen, je Schraubenreihe):\n%s",
                     Line_Prefix, Line_Prefix);
      for (int i = 0; i < L.n; ++i)
        Print_OLI_Text(document, "%sF╬\\fc,Rd,%d╬r = %.2lf kN", i % 4 ? ",  " : "", i + 1,
                       r->F_t_fc_Rd_Row[i] * 0.001);
      Print_OLI_Text(document, "\n");
    }
  }

  // Rows that were not computed show 0 in the record instead of the start value.
  for (int i = 0; i < GK4_MAX_ROWS; ++i)
    if (r->l_eff_1_Row[i] > 1e9) r->l_eff_1_Row[i] = 0.0;
  return status;
}

} // namespace

// Returns 1 if the spacings rule out a common group and 0 if the rows may act together. Rows first
// to last are joined by the spacings p[first] to p[last - 1]; a single row has none and passes.
int Check_Gk4_Group_Spacings(const double *p, int first, int last, FILE *document) {
  if (last <= first) return 0;
  double p_min = p[first];
  for (int i = first; i < last; ++i) p_min = std::min(p_min, p[i]);
  for (int i = first; i < last; ++i) {
    // No spacing may exceed 1.5 times the smallest. For 80, 100 and 130 the limit is 120, so 130
    // closes the group.
    if (p[i] > 1.5 * p_min + TINY) {
      if (document)
        Print_OLI_Text(document,
                       "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > úp = "
                       "%.1lf mm)  ê  Gruppe geschlossen\n",
                       Line_Prefix, p[i], 1.5 * p_min);
      return 1;
    }
  }
  for (int i = first + 1; i < last; ++i) {
    if (std::fabs(p[i - 1] - p[i]) > p_min / 2.0 + TINY) {
      if (document)
        Print_OLI_Text(document,
                       "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                       "p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n",
                       Line_Prefix, i, i + 1, p[i - 1], i + 1, i + 2, p[i]);
      return 1;
    }
  }
  return 0;
}

// Measures from row i to the edge of the nearest stiffener zone. It looks for the first stiffener
// below the row and takes the one before it as the stiffener above, so s and y must be in
// ascending order. A row with no stiffener below it gets 0.
double Calc_Row_Distance_To_Stiffener(int i, int n, const double *y, const double *h, int m,
                                      const double *s) {
  if (i < 0 || i >= n || m <= 0) return 0.0;
  const double yi = y[i];
  int j = 0;
  while (j < m && !(yi < s[j])) ++j;
  if (j >= m || std::fabs(s[j] - yi) <= TINY) return 0.0;
  double e = 0.0, g = 0.0;
  if (j > 0 && h[j - 1] > TINY) {
    // With a stiffener at 90, h = 10.66 and the row at 130 the distance is 130 - 100.66 = 29.34.
    // It is dropped if the row lies inside the zone or the row above is nearer than the zone edge.
    e = yi - (s[j - 1] + h[j - 1]);
    // Only a row above has a neighbour to compare with.
    if (e < 0.0 || (i > 0 && e > yi - y[i - 1])) e = 0.0;
  }
  if (h[j] > TINY) {
    // The same measure downwards, compared with the spacing to the next row; the last row has no
    // such neighbour and keeps its distance.
    g = s[j] - yi - h[j];
    if (g < 0.0 || (i + 1 < n && g > y[i + 1] - yi)) g = 0.0;
  }
  // Between two stiffeners the nearer one decides; if one side was dropped, the other is returned
  // alone.
  if (e > TINY && g > TINY) return std::min(e, g);
  if (e > TINY) return e;
  if (g > TINY) return g;
  return 0.0;
}

void Init_Gk4_Column_Flange_Bending(Gk4_Column_Flange_Bending_Record *record) {
  if (!record) return;
  // Must come first, as it would wipe the defaults that the following calls and assignments set.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Plate_Record(&record->Column_Flange);
  Init_Plate_Record(&record->Backing_Plate);
  Init_Plate_Record(&record->Stiffener_Plate);
  Init_Plate_Record(&record->Beam_Flange);
  Init_Profile_Record(&record->Column_Profile);
  record->Column_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
  Init_Bolt_Record(&record->Bolt);
  record->Row_Option = 1;
  record->Four_Bolt_Type = T_STUB_FOUR_BOLT_TEXTBOOK;
  record->Weld_Method = 1;
  record->Stiffener_Welds_Counted = 1;
  // Row indices start at 0, so -1 marks an unused group entry.
  for (int i = 0; i < GK4_MAX_ROWS; ++i)
    record->Group_First_Row[i] = record->Group_Last_Row[i] = -1;
}

int Prepare_Gk4_Column_Flange_Bending(Gk4_Column_Flange_Bending_Record *r, FILE *document,
                                      int additional_info, int *message_box) {
  (void)additional_info;
  // A null record counts as nothing to prepare and returns 0, whereas the compute function reports
  // 1 for it.
  if (!r) return 0;
  const int boxes = Boxes(message_box);
  // The looked-up strength replaces the stored one unless the user has entered a value.
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  // A given column profile overrides web, fillet and flange values entered by hand, and this must
  // happen before the branches check them.
  if (r->Profiles_Given) {
    Profile_Record *c = &r->Column_Profile;
    Check_Profile_Record(c, nullptr, 0, nullptr);
    r->d_c = c->d_w;
    r->t_wc = c->t_w;
    // A rolled section has a root radius; a welded one uses the leg length of its fillet weld,
    // √2·a, which is 7.07 for a = 5.
    r->s = c->rolled ? c->r_u : std::sqrt(2.0) * c->a_u;
    r->Column_Flange.t = c->t_fu;
    r->Column_Flange.b = c->b_fu;
    Copy_Steel_Material_Record(&c->material, &r->Column_Flange.material);
  }
  // Kinds from GK4_END_PLATE upwards are bolted and those below are welded, so the order of the
  // constants matters. The compute function splits in the same way.
  if (r->Connection_Kind >= GK4_END_PLATE) return Prepare_Bolted(r, document, boxes);
  return Prepare_Welded(r, document, boxes);
}

int Compute_Gk4_Column_Flange_Bending(Gk4_Column_Flange_Bending_Record *r, FILE *document,
                                      int detail) {
  if (!r) return 1;
  // Old results are cleared first, so a run that fails does not leave values from an earlier one.
  Clear_Gk4_Column_Flange_Bending_Result(r);
  if (r->Connection_Kind >= GK4_END_PLATE) {
    const int status = Compute_Bolted(r, document, detail);
    // Repeated here because Compute_Bolted can return early on a failure, before its own clean-up
    // of the 1e10 start values.
    for (int i = 0; i < GK4_MAX_ROWS; ++i)
      if (r->l_eff_1_Row[i] > 1e9) r->l_eff_1_Row[i] = 0.0;
    return status;
  }
  return Compute_Gk4_Welded_Column_Flange(r, document, detail);
}
