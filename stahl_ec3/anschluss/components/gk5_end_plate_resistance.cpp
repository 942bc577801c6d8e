// EN 1993-1-8, 6.2.6.5 (T-stubs of 6.2.4)
// Basic component 5: the tension resistances of the end plate in bending,
// per bolt row and per group of rows, through equivalent T-stubs.
#include <algorithm>
#include <cmath>
#include <string>

#include "material/safety.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Lengths in mm and forces in N below this count as zero or undetermined.
const double TINY = 0.001;
// A large start value lets the first real length win the minimum in Compute_Single_Row; entries
// still holding it at the end are set back to 0. It also serves as the position of a stiffener
// that is not there, so that no row lies below it.
const double NOT_COMPUTED = 1e10;                 // l_eff_Min_Row of a row not reached
// About 1.131: a throat of 7 mm takes 7.92 mm off the distance between the bolt axis and the
// welded part.
const double WELD_LEG = 0.8 * 1.4142135623730951; // weld leg of a throat in the plate geometry

// What every row of the plate shares.
struct Plate_Context {
  // The context is passed as const, but the record behind this pointer is written: results, m and
  // m_2, and in Setup_Row even a bolt count.
  Gk5_End_Plate_Bending_Record *r;
  FILE *document;
  // Zero without a document, whatever detail the caller asked for.
  int level;
  int four;   // 4 bolts per row in the joint
  // 1 or 0 under the dissertation method, depending on whether the overhang is smaller than e_o;
  // -1 under the other methods.
  int ih2;    // four-bolt connection type of the T-stubs
  // Must be final before the first Setup_Row, which treats row n_eff - 1 as the last one on the
  // plate.
  int n_eff;  // rows that count
  double b_p; // plate width
  double d_p; // washer diameter
  double y[GK5_MAX_ROWS];
  int boundaries;       // tension flange, stiffener, other flange
  // Positions run from the tension edge of the plate to the centre of each part; a half zone is
  // half its thickness plus the weld leg. Entry 0 is the tension flange, and just the first
  // boundaries entries are filled.
  double s[3], half[3]; // their positions and half zones
};

// The T-stub fields common to every row and group.
void Fill_Common(const Plate_Context &c, T_Stub_Tension_Record *stub,
                 const Safety_Factor_Record *factors, double f_u_FM) {
  // Runs once per calculation; afterwards the same stub serves all rows and groups. It keeps the
  // pointer to factors, so those must live as long as the stub does.
  const Gk5_End_Plate_Bending_Record *r = c.r;
  Init_T_Stub_Tension(stub);
  Copy_Plate_Record(&r->End_Plate, &stub->Flange_Plate);
  Copy_Bolt_Record(&r->Bolt, &stub->Bolt);
  stub->t_2 = r->t_fc;
  stub->t_w = r->t_wb;
  Init_Plate_Record(&stub->Stiffener_Plate);
  Copy_Steel_Material_Record(&r->Beam_Material, &stub->Stiffener_Plate.material);
  // Flange width beyond the plate carries nothing here: a beam of 300 mm on a plate of 280 mm
  // counts with 280 mm.
  stub->Stiffener_Plate.b = std::min(r->b_b, c.b_p);
  // The four-bolt layout forces the alternative method, whatever the record asks for.
  stub->Alternative_Method = c.four ? 1 : r->Alternative_Method;
  stub->No_Weld_Check = r->No_Weld_Check;
  stub->Ultimate_Strength = r->Ultimate_Strength;
  stub->Weld_Simplified = r->Weld_Simplified;
  stub->f_u_Filler = f_u_FM;
  stub->Loads_Given = 0;
  stub->Safety_Factors = factors;
}

// The geometry head of a stub, Check_Mode from the record; the L-stub of
// the extension does not carry over to the next stub.
void Clear_Geometry(const Plate_Context &c, T_Stub_Tension_Record *stub) {
  // Needed before each row and each group, since values of the previous one would otherwise remain
  // in the shared stub. Check_Mode is set after the reset so that the record's choice stands.
  Clear_T_Stub_Tension_Geometry(stub);
  stub->Check_Mode = c.r->Check_Mode;
  stub->L_Stub = 0;
  stub->L_Stub_Share = 0.5;
}

// The part welded to the plate (tension flange or web): the beam steel with
// its design values for the thickness t.
void Set_Stiffener(const Gk5_End_Plate_Bending_Record *r, T_Stub_Tension_Record *stub, double t) {
  // The steel is copied afresh before its design values are worked out, because they are taken for
  // a thickness that changes: Compute_Extension passes the flange t_fb, the rows between the
  // flanges the web t_wb.
  Copy_Steel_Material_Record(&r->Beam_Material, &stub->Stiffener_Plate.material);
  Calc_Steel_Material_Design_Values(&stub->Stiffener_Plate.material, t, nullptr, 0, "");
  stub->Stiffener_Plate.t = t;
}

// A sub-title "Reihe %d" indented by 0.3; returns the indent to restore.
double Open_Row_Title(const Plate_Context &c, int i, int shown) {
  // The indent is returned even when no title is shown. Callers restore it under the same
  // condition that they passed as shown.
  const double indent = Get_OLI_Indent();
  if (!shown) return indent;
  Print_OLI_Text(c.document, "%s%sReihe %d", Line_Prefix, c.level > 1 ? "╬H" : "", i + 1);
  if (c.four) Print_OLI_Text(c.document, "  ╬r╬S(%d Schrauben je Reihe)", c.r->Bolts_Per_Row);
  Print_OLI_Text(c.document, "\n");
  Set_OLI_Indent(indent + 0.3);
  return indent;
}

// A skipped row is no error for Compute_Single_Row, which leaves its results at 0. Compute_Group
// needs all its rows and takes anything but ROW_READY as a failed group.
enum { ROW_READY = 0, ROW_FAILED = 1, ROW_SKIPPED = 2 };

// A row between the flanges as a stub of kind 1: bolts, m_2, the four-bolt
// reduction, inner or end row, e and m. last: an end row (the last row of
// the plate, or the first or last row of a group), inner only next to a
// stiffener.
int Setup_Row(const Plate_Context &c, T_Stub_Tension_Record *stub, int i, int last,
              const char *reduction_text) {
  // The steps build on each other: e and w_2 give a provisional m, that decides whether m_2
  // counts, and m_2 decides on the four-bolt reduction, which can change e again before the final
  // m. The callers then add p or e_min and run the T-stub calculation.
  Gk5_End_Plate_Bending_Record *r = c.r;
  FILE *doc = c.document;
  const int level = c.level;
  stub->Stub_Kind = T_STUB_END_PLATE;
  stub->Four_Bolt_IH2 = c.ih2;
  Set_Stiffener(r, stub, r->t_wb);
  stub->a_st = r->a_w;
  stub->n_b = 1;
  double e;
  const int count = r->Row_Bolt_Count[i];
  if (count == 4) {
    stub->n_sr = 4;
    stub->w_2 = r->w_2;
    stub->Four_Bolt_Method = r->Four_Bolt_Method;
    e = r->e_2;
  } else if (count == 2) {
    stub->n_sr = 2;
    stub->w_2 = 0.0;
    // In a four-bolt layout, a row of two bolts can sit at the inner or the outer places: with e_2
    // = 50 and w_2 = 60, e is 110 for the inner pair and 50 for the outer. In a two-bolt layout,
    // Row_Inner_Bolts has no effect.
    e = c.four && r->Row_Inner_Bolts[i] ? r->e_2 + r->w_2 : r->e_2;
  } else {
    if (doc)
      Print_OLI_Text(doc, "%s%d Schrauben je Reihe: Schraubenreihe %d wird ignoriert\n",
                     Line_Prefix, count, i + 1);
    return ROW_SKIPPED;
  }

  const double w_s = WELD_LEG * r->a_w;
  double m_2 = Calc_Row_Distance_To_Stiffener(i, c.n_eff, c.y, c.half, c.boundaries, c.s);
  if (m_2 > TINY) {
    if (doc && level > 1)
      Print_OLI_Text(doc, "%sAbstand der Schraubenachse von der Steife m╬\\2╬r = %.1lf mm",
                     Line_Prefix, m_2);
    // Provisional m of the bolt nearest the web (e + w_2), worked out without output. Beyond 2m a
    // stiffener no longer counts: with m = 40 an m_2 of 70 stays, an m_2 of 90 becomes 0. An m_pre
    // near zero skips this limit, and the final m below then reports the failure.
    const double m_pre =
        Calc_T_Stub_m(T_STUB_END_PLATE, c.b_p, r->t_wb, w_s, e + stub->w_2, 0.0, 0.0, nullptr, 0);
    if (m_pre > TINY && m_2 > 2.0 * m_pre + TINY) {
      if (doc && level > 1)
        Print_OLI_Text(doc, " > 2%sm = %.1lf mm  ê  m╬\\2╬r = 0", Mult_Dot, 2.0 * m_pre);
      m_2 = 0.0;
    } else {
      stub->Next_To_Stiffener = 1;
    }
    if (doc && level > 1) Print_OLI_Text(doc, "\n");
  } else {
    m_2 = 0.0;
  }
  r->m_2_Row[i] = m_2;
  stub->m_2 = m_2;

  // Away from a stiffener, just the textbook method keeps a row of four bolts. The other methods
  // go on with one pair, inner or outer, as a two-bolt row.
  if (stub->n_sr == 4 && !stub->Next_To_Stiffener &&
      r->Four_Bolt_Method != T_STUB_FOUR_BOLT_TEXTBOOK) {
    const int inner = r->Row_Inner_Bolts[i];
    e = inner ? r->e_2 + r->w_2 : r->e_2;
    if (doc && level > 0)
      Print_OLI_Text(doc, "%s%s%sschrauben berücksichtigt.\n", Line_Prefix, reduction_text,
                     inner ? "Innen" : "Außen");
    // The record changes along with the stub. Later readers of Row_Bolt_Count, such as the group
    // pass or the result list, therefore see a two-bolt row, and Row_Inner_Bolts still tells which
    // pair is meant.
    r->Row_Bolt_Count[i] = 2;
    stub->n_sr = 2;
    stub->w_2 = 0.0;
  }

  stub->e_1 = 0.0;
  if (last) {
    stub->Inner_Row = 0;
    // The free edge matters for the last counted row alone, and i > 0 ensures that a spacing above
    // exists. With a plate of 400 mm, the row at 350 mm and 80 mm to the row above, e_1 is 50. An
    // edge as far away as that spacing or further is ignored and e_1 stays 0.
    if (r->Lower_Edge_Free && i > 0 && i == c.n_eff - 1) {
      const double e_1 = r->End_Plate.l - c.y[i];
      if (e_1 > 0.1 && e_1 < r->p_rows[i - 1]) {
        stub->e_1 = e_1;
        if (doc && level > 1)
          Print_OLI_Text(doc, "%sAbstand der Schraubenachse vom freien Rand e╬\\1╬r = %.1lf mm\n",
                         Line_Prefix, e_1);
      }
    }
    // An end row beside a stiffener is treated like an inner row, unless a free edge was found for
    // it; the edge takes precedence.
    if (stub->Next_To_Stiffener && stub->e_1 < TINY) stub->Inner_Row = 1;
  } else {
    stub->Inner_Row = 1;
  }

  stub->e = e;
  if (doc && level > 1)
    Print_OLI_Text(doc, "%sAbstand der Schraubenachse vom Flanschrand e = %.1lf mm\n", Line_Prefix,
                   e);
  // Repeated because the reduction may have changed e and w_2 since the provisional value. This
  // call gets the document and so gives the printed derivation.
  const double m =
      Calc_T_Stub_m(T_STUB_END_PLATE, c.b_p, r->t_wb, w_s, e + stub->w_2, 0.0, 0.0, doc, level);
  // Without a positive distance between the bolt axis and the weld at the web, no effective length
  // can be found.
  if (m < TINY) {
    Print_T_Stub_Leff_Undetermined(doc);
    return ROW_FAILED;
  }
  r->m_Row[i] = m;
  stub->m = m;
  stub->m_used = m;
  stub->b_p = c.b_p;
  stub->l_f = std::min(r->b_b, c.b_p);
  return ROW_READY;
}

// The extension row (index 0) as a stub of kind 2; 0, or 1 on a failure.
int Compute_Extension(const Plate_Context &c, T_Stub_Tension_Record *stub) {
  // The extension is welded along the beam flange, so t_fb and a_f take the place of the web and
  // its weld, and e_1 is e_o. Position check, effective lengths and resistance must follow in this
  // order on the same stub. The results go into entry 0 of the row tables.
  Gk5_End_Plate_Bending_Record *r = c.r;
  FILE *doc = c.document;
  const int level = c.level;
  if (doc && level > 0) {
    Print_OLI_Text(doc, "%s╬HÜberstehender Teil des Stirnblechs\n", Line_Prefix);
    Print_OLI_Text(doc,
                   "%s╬SIm überstehenden Teil des Stirnblechs wird nur eine Schraubenreihe "
                   "(n╬\\b╬r╬S = 1) betrachtet",
                   Line_Prefix);
    if (c.four) Print_OLI_Text(doc, " (%d Schrauben je Reihe)", r->Bolts_Per_Row);
    Print_OLI_Text(doc, ".\n");
  }
  Clear_Geometry(c, stub);
  stub->Stub_Kind = T_STUB_EXTENSION;
  stub->n_sr = r->Row_Bolt_Count[0];
  stub->n_b = 1;
  stub->Single_Row = 1;
  stub->Inner_Row = 0;
  stub->Next_To_Stiffener = 1;
  stub->Four_Bolt_IH2 = 0;
  Set_Stiffener(r, stub, r->t_fb);
  stub->a_st = r->a_f;
  stub->e_1 = r->e_o;
  double e = r->e_2;
  if (r->Row_Bolt_Count[0] == 4) {
    stub->w_2 = r->w_2;
    stub->Four_Bolt_Method = r->Four_Bolt_Method;
  } else {
    stub->w_2 = 0.0;
    if (c.four && r->Row_Inner_Bolts[0]) e = r->e_2 + r->w_2;
  }
  stub->e = e;

  if (r->Rib_Present) {
    const double l_R = r->Rib_Plate.l;
    // The rib has to reach past the bolt axis by Bolt.d: with d = 20, an overhang of 80 and e_o =
    // 40 it needs 60 mm. A rib of 50 mm is reported as ineffective and the row is calculated
    // without it.
    const double needed = r->Bolt.d + r->h_po - r->e_o;
    if (l_R >= TINY && l_R >= needed - TINY) {
      stub->Extension_Stiffener = 1;
      // With an effective rib, m is the sideways distance from the bolt to the rib weld: a plate
      // of 280, a rib of 10, a_R = 4 and e = 70 give 135 - 4.5 - 70 = 60.5 mm.
      stub->m = (c.b_p - r->Rib_Plate.t) / 2.0 - WELD_LEG * r->a_R - e;
    } else if (doc && level > 1) {
      Print_OLI_Text(doc, "%sDreieckrippe: l = %.1lf mm  <  %.1lf mm  ê  nicht wirksam\n",
                     Line_Prefix, l_R, needed);
    }
  }

  // Distance from the bolt axis to the flange weld; the sample record gives 80 - 40 - 7.9 = 32.1
  // mm. A value near zero means that the bolt sits at the weld, and the row fails.
  const double m_1 = r->h_po - r->e_o - WELD_LEG * r->a_f;
  if (doc && level > 1)
    Print_OLI_Text(doc, "%sAbstand der Schraubenachse vom Trägerflansch m╬\\1╬r = %.1lf mm\n",
                   Line_Prefix, m_1);
  if (m_1 < TINY) {
    Print_T_Stub_Leff_Undetermined(doc);
    return 1;
  }
  r->m_Row[0] = m_1;
  stub->m_1 = m_1;
  stub->b_p = c.b_p;
  stub->l_f = std::min(r->b_b, c.b_p);
  if (Check_T_Stub_Bolt_Positions(stub, T_STUB_EXTENSION, c.d_p, doc, 0) ||
      Calc_T_Stub_Effective_Lengths(stub, T_STUB_EXTENSION, c.d_p, doc, level) ||
      stub->l_eff_1 < TINY || stub->l_eff_2 < TINY) {
    Print_T_Stub_Leff_Undetermined(doc);
    return 1;
  }
  r->l_eff_Min_Row[0] = std::min(stub->l_eff_1, stub->l_eff_2);
  stub->e_min = r->e_o;
  stub->m_used = m_1;

  // The extension counts as a T-stub when the first inner row mirrors it.
  if (!EC3_NAD_Version || r->L_Stub) {
    // a and b are the distances from the bolt axes to the flange faces above and below, welds left
    // out. With h_po = 80, e_o = 40, a spacing of 95 and a flange of 13, a is 40 and b is 95 + 40
    // - 13 - 80 = 42. With a single row the plate length stands in for b.
    const double a = r->h_po - r->e_o;
    const double b = r->Row_Count > 1 ? r->p_rows[0] + r->e_o - r->t_fb - r->h_po : r->End_Plate.l;
    double e_inner = r->e_2;
    if (r->Row_Count > 1 && r->Row_Bolt_Count[1] != 4 && c.four && r->Row_Inner_Bolts[1])
      e_inner = r->e_2 + r->w_2;
    const double apart = fabs(b - a);
    const double edge_apart = fabs(e_inner - e);
    // Two tests for a missing counterpart: the flange distances differ by more than a, or the edge
    // distances by more than a quarter of e. In the example above 2 is within 40. Without L_Stub a
    // miss adds a marked line to the document, and the resistance is calculated as usual.
    if (apart > a || edge_apart > 0.25 * e) {
      if (r->L_Stub) {
        stub->L_Stub = 1;
        stub->L_Stub_Share = r->L_Stub_Share;
      } else if (doc) {
        const int by_spacing = apart > a;
        Print_OLI_Text(
            doc,
            "%sT-Stummel-Modell: korrespondierende Schraubenreihe nicht vorhanden (%.2lf > "
            "%.2lf) %s\n",
            Line_Prefix, by_spacing ? apart : edge_apart, by_spacing ? a : 0.25 * e,
            Verdict_Red_Mark());
      }
    }
  }

  // Comes after the comparison because the L-stub fields have to be in the stub before its
  // resistance is calculated.
  if (Compute_T_Stub_Tension(stub, doc, level, 1)) {
    Print_T_Stub_Resistance_Undetermined(doc);
    return 1;
  }
  // Forces are stored in N; the factor 0.001 in the output turns them into kN.
  r->F_ep_Rd_Row[0] = stub->F_T_Rd;
  r->l_eff_Row[0] = stub->l_eff_Governing;
  r->psi_F_Row[0] = stub->psi_F;
  if (doc) {
    const double l_eff = r->l_eff_Row[0];
    Print_OLI_Text(doc, "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (Überstand)\n",
                   Line_Prefix, level > 1 ? "╬H" : "", l_eff > TINY ? " und effektive Länge" : "");
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(doc, "%sF╬\\t,ep,Rd,%d╬r = %.2lf kN", Line_Prefix, 1, r->F_ep_Rd_Row[0] * 0.001);
    if (l_eff > TINY) Print_OLI_Text(doc, ",  l╬\\eff,%d╬r = %.1lf mm", 1, l_eff);
    Print_OLI_Text(doc, "\n");
    Set_OLI_Indent(indent);
  }
  return Check_Component_Resistance(doc, r->F_ep_Rd_Row[0]);
}

// One row between the flanges as a single T-stub; 0, or 1 on a failure.
int Compute_Single_Row(const Plate_Context &c, T_Stub_Tension_Record *stub, int i, int titled) {
  // A failed step ends the chain for this row and leaves its resistance at 0 from the reset. The
  // caller notes the status and still runs the remaining rows.
  Gk5_End_Plate_Bending_Record *r = c.r;
  FILE *doc = c.document;
  const double indent = Open_Row_Title(c, i, titled && doc && c.level > 0);
  Clear_Geometry(c, stub);
  stub->Single_Row = 1;
  int status = 0;
  const int setup =
      Setup_Row(c, stub, i, i == c.n_eff - 1, "4 Schrauben je Reihe: Es werden nur die beiden ");
  if (setup == ROW_FAILED) status = 1;
  if (setup == ROW_READY) {
    if (Check_T_Stub_Bolt_Positions(stub, T_STUB_END_PLATE, c.d_p, doc, 0) ||
        Calc_T_Stub_Effective_Lengths(stub, T_STUB_END_PLATE, c.d_p, doc, c.level) ||
        stub->l_eff_1 < TINY || stub->l_eff_2 < TINY) {
      Print_T_Stub_Leff_Undetermined(doc);
      status = 1;
    } else {
      // Stored before the resistance is known, so the shortest length survives a later failure.
      // The group pass does not touch this table.
      r->l_eff_Min_Row[i] = std::min({stub->l_eff_1, stub->l_eff_2, r->l_eff_Min_Row[i]});
      stub->e_min =
          Calc_T_Stub_e_min(T_STUB_END_PLATE, c.b_p, r->b_fc, stub->e, stub->e_1, doc, c.level);
      if (stub->e_min < TINY) {
        Print_T_Stub_Leff_Undetermined(doc);
        status = 1;
      } else if (Compute_T_Stub_Tension(stub, doc, c.level, 1)) {
        Print_T_Stub_Resistance_Undetermined(doc);
        status = 1;
      } else {
        r->F_ep_Rd_Row[i] = stub->F_T_Rd;
        r->l_eff_Row[i] = stub->l_eff_Governing;
        r->psi_F_Row[i] = stub->psi_F;
      }
    }
  }
  // Same condition as in the call of Open_Row_Title, so an indent is put back exactly when one was
  // set.
  if (titled && doc && c.level > 0) Set_OLI_Indent(indent);
  return status;
}

// The spacing p of row i within the group first .. last; 1 when the group
// closes at the row.
int Group_Row_Spacing(const Plate_Context &c, int i, int first, int last, double p_max, double *p) {
  const Gk5_End_Plate_Bending_Record *r = c.r;
  FILE *doc = c.document;
  // p_rows[i - 1] is the gap above row i and p_rows[i] the one below. The outer rows of a group
  // take their single gap, a row in between takes the mean: 95 above and 80 below give 87.5.
  const double above = i > first ? r->p_rows[i - 1] : 0.0;
  const double below = i < last ? r->p_rows[i] : 0.0;
  if (i == first) {
    *p = below;
  } else if (i == last) {
    *p = above;
  } else {
    *p = 0.5 * (above + below);
    // The two gaps of an inner row may differ by half the largest spacing at most. With p_max =
    // 150, gaps of 150 and 60 differ by 90, more than 75, and close the group; 150 and 100 do not.
    if (fabs(above - below) > p_max / 2.0 + TINY) {
      if (doc)
        Print_OLI_Text(doc,
                       "%sAbstand der Schraubenreihen voneinander zu groß (p╬\\%d-%d╬r = %.1lf mm, "
                       "p╬\\%d-%d╬r = %.1lf mm)  ê  Gruppe geschlossen\n",
                       Line_Prefix, i, i + 1, above, i + 1, i + 2, below);
      return 1;
    }
  }
  if (*p > 1.5 * p_max + TINY) {
    if (doc)
      Print_OLI_Text(doc,
                     "%sAbstand der Schraubenreihen voneinander zu groß (p = %.1lf mm > "
                     "úp╬\\max╬r = %.1lf mm)  ê  Gruppe geschlossen\n",
                     Line_Prefix, *p, p_max);
    return 1;
  }
  if (doc && c.level > 1)
    Print_OLI_Text(doc, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", Line_Prefix,
                   *p);
  return 0;
}

// A closed group is no failure: Compute_Groups starts again below the closing row and leaves the
// status as it is.
enum { GROUP_DONE = 0, GROUP_FAILED = 1, GROUP_CLOSED = 2 };

// The group of rows first .. last; its resistance and length into F and
// l_eff. *closed_at: the row at which a closed group closed.
int Compute_Group(const Plate_Context &c, T_Stub_Tension_Record *stub, int g, int first, int last,
                  double p_max, double *F, double *l_eff, int *closed_at) {
  // Works in two stages: each row gets its effective lengths as a member of the group and these
  // are summed, then one stub with the sums gives the resistance. F and l_eff are written on
  // GROUP_DONE alone, closed_at on GROUP_CLOSED alone.
  Gk5_End_Plate_Bending_Record *r = c.r;
  FILE *doc = c.document;
  const int level = c.level;
  const int rows = last - first + 1;
  if (doc && level > 0) {
    Add_OLI_Space_Before(0.3);
    if (r->Groups_Individually)
      Print_OLI_Text(doc, "%s╬HÄquivalenter T-Stummelflansch (Schraubengruppe %d):\n", Line_Prefix,
                     g + 1);
    else
      Print_OLI_Text(doc, "%s╬HÄquivalenter T-Stummelflansch (Gruppe von Schraubenreihen):\n",
                     Line_Prefix);
    Print_OLI_Text(doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = %d", Line_Prefix, rows);
    if (level == 1) {
      Print_OLI_Text(doc, " (");
      for (int i = first; i <= last; ++i) Print_OLI_Text(doc, "%sR%d", i > first ? "+" : "", i + 1);
      Print_OLI_Text(doc, ")");
    }
    Print_OLI_Text(doc, "\n");
  }

  double sum_1 = 0.0, sum_2 = 0.0;
  // The group stub takes e, e_1, m and the bolt count from its last row, so the rows of a group
  // are treated as alike in these values.
  double e_last = 0.0, e_1_last = 0.0, m_last = 0.0;
  int n_sr_last = 2;
  for (int i = first; i <= last; ++i) {
    const double indent = Open_Row_Title(c, i, doc && level > 1);
    Clear_Geometry(c, stub);
    stub->Single_Row = 0;
    int result = GROUP_DONE;
    const int setup = Setup_Row(c, stub, i, i == first || i == last,
                                "4 Schraube je Reihe: Es werden nur die beiden ");
    double p = 0.0;
    if (setup != ROW_READY) {
      result = GROUP_FAILED;
    } else if (Group_Row_Spacing(c, i, first, last, p_max, &p)) {
      *closed_at = i;
      result = GROUP_CLOSED;
    } else {
      stub->p = p;
      if (Check_T_Stub_Bolt_Positions(stub, T_STUB_END_PLATE, c.d_p, doc, 0) ||
          Calc_T_Stub_Effective_Lengths(stub, T_STUB_END_PLATE, c.d_p, doc, level) ||
          stub->l_eff_1 < TINY || stub->l_eff_2 < TINY) {
        Print_T_Stub_Leff_Undetermined(doc);
        result = GROUP_FAILED;
      } else {
        sum_1 += stub->l_eff_1;
        sum_2 += stub->l_eff_2;
        e_last = stub->e;
        e_1_last = stub->e_1;
        m_last = stub->m;
        n_sr_last = stub->n_sr;
      }
    }
    // Restored ahead of the early return, so that a failed or closed group does not leave the
    // following output indented.
    if (doc && level > 1) Set_OLI_Indent(indent);
    if (result != GROUP_DONE) return result;
  }

  // Mode 1 takes the smaller sum, mode 2 the non-circular one. Sums of 300 and 260 give 260 for
  // both modes; sums of 240 and 260 give 240 and 260.
  const double l_eff_1 = std::min(sum_1, sum_2), l_eff_2 = sum_2;
  if (doc && level > 0) {
    // The text starts with "irksame" because the formats supply the first letter: a capital W for
    // the title, a small w for the running line.
    if (level > 1)
      Print_OLI_Text(doc, "%s╬HW%s\n", Line_Prefix,
                     "irksame Länge des T-Stummelflanschs (Stirnblech)");
    else
      Print_OLI_Text(doc, "%sw%s:\n", Line_Prefix,
                     "irksame Länge des T-Stummelflanschs (Stirnblech)");
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(doc,
                   "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm,  "
                   "▓l╬\\eff,cp╬r = %.1lf mm\n",
                   Line_Prefix, l_eff_1, sum_1);
    Print_OLI_Text(doc, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", Line_Prefix,
                   sum_2);
    Set_OLI_Indent(indent);
  }

  // The stub still holds the last row, so it is cleared and filled again for the group as a whole,
  // with n_b as the number of rows.
  Clear_Geometry(c, stub);
  stub->Stub_Kind = T_STUB_END_PLATE;
  stub->Four_Bolt_IH2 = c.ih2;
  Set_Stiffener(r, stub, r->t_wb);
  stub->a_st = r->a_w;
  stub->n_sr = n_sr_last;
  stub->n_b = rows;
  stub->e = e_last;
  stub->e_1 = e_1_last;
  stub->m = m_last;
  stub->b_p = c.b_p;
  stub->l_f = std::min(r->b_b, c.b_p);
  // Goes with the two sums below, which stand for all rows of the group and not for a single one.
  stub->Leff_Given = 1;
  stub->l_eff_1 = l_eff_1;
  stub->l_eff_2 = l_eff_2;
  stub->e_min = Calc_T_Stub_e_min(T_STUB_END_PLATE, c.b_p, r->b_fc, e_last, e_1_last, doc, level);
  stub->m_used = m_last;
  if (stub->e_min < TINY) {
    Print_T_Stub_Leff_Undetermined(doc);
    return GROUP_FAILED;
  }
  if (Compute_T_Stub_Tension(stub, doc, level, 1)) {
    Print_T_Stub_Resistance_Undetermined(doc);
    return GROUP_FAILED;
  }
  *F = stub->F_T_Rd;
  *l_eff = stub->l_eff_Governing;
  return GROUP_DONE;
}

// The groups of the tension rows first .. last (step of the groups).
int Compute_Groups(const Plate_Context &c, T_Stub_Tension_Record *stub, int first, int last,
                   int extension) {
  Gk5_End_Plate_Bending_Record *r = c.r;
  FILE *doc = c.document;
  const int level = c.level;
  // Largest spacing over the full range first .. last. The limits in Group_Row_Spacing keep
  // referring to it even after a restart further down.
  double p_max = 0.0;
  for (int i = first; i < last; ++i) p_max = std::max(p_max, r->p_rows[i]);

  int status = 0, g = 0, start = first;
  // Individual groups start with two rows and grow downwards: first = 1 and last = 3 give the
  // index ranges 1-2 and 1-3. Otherwise one group takes the whole range.
  int end = r->Groups_Individually ? first + 1 : last;
  int kept = -1;
  while (end <= last && g < GK5_MAX_ROWS) {
    double F = 0.0, l_eff = 0.0;
    int closed_at = -1;
    const int result = Compute_Group(c, stub, g, start, end, p_max, &F, &l_eff, &closed_at);
    // A new group needs two rows below the closing one. With last = 5, a close at 3 restarts with
    // rows 4 and 5, a close at 4 ends the search. g stays as it is, since nothing was stored, and
    // start has moved on, so the loop comes to an end.
    if (result == GROUP_CLOSED) {
      if (last - closed_at < 2) break;
      start = closed_at + 1;
      end = r->Groups_Individually ? start + 1 : last;
      continue;
    }
    if (result == GROUP_FAILED) {
      status = 1;
    } else {
      const int rows = end - start + 1;
      r->F_ep_Rd_Groups[g] = F;
      r->l_eff_Groups[g] = l_eff;
      r->Group_First_Row[g] = start;
      r->Group_Last_Row[g] = end;
      if (!r->Groups_Individually) {
        r->F_t_ep_Rd = F;
        r->l_eff_Group = l_eff;
        r->Group_Row_Count = rows;
        if (doc) {
          Print_OLI_Text(doc, "%sTragfähigkeit%s eines Stirnblechs mit Biegung (Schraubengruppe)\n",
                         Line_Prefix, l_eff > TINY ? " und effektive Länge" : "");
          const double indent = Get_OLI_Indent();
          Set_OLI_Indent(indent + 0.3);
          if (level <= 0)
            Print_OLI_Text(doc, "%sF╬\\t,ep,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm", Line_Prefix,
                           F * 0.001, l_eff);
          else
            Print_OLI_Text(doc, "%seffektive Länge:  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen",
                           Line_Prefix, l_eff, rows);
          Print_OLI_Text(doc, "\n");
          Set_OLI_Indent(indent);
        }
        if (Check_Component_Resistance(doc, F)) status = 1;
      } else if (r->Group_Result_Mode == 0) {
        // The governing group is the one with the least resistance per row, not the least total:
        // 300 kN over 2 rows is 150 each, 390 kN over 3 rows is 130 each, so the second replaces
        // the first.
        const double share = F / rows;
        if (kept < 0 || (share > TINY && share < r->F_t_ep_Rd / r->Group_Row_Count)) {
          kept = g;
          r->F_t_ep_Rd = F;
          r->l_eff_Group = l_eff;
          r->Group_Row_Count = rows;
        }
      } else if (r->Group_Result_Mode == 1) {
        // Works on the row resistances themselves. The list of single rows has been output by
        // then, so the table at the end of this function is where the changed values appear.
        Reduce_Rows_By_Group_Excess(r->F_ep_Rd_Row, start, end, F);
      }
    }
    // Also advanced after a failed group, whose table entry stays at 0 and is passed over in the
    // output below.
    ++g;
    if (r->Groups_Individually)
      ++end;
    else
      break;
  }
  if (!r->Groups_Individually || !doc) {
    // Same end state as on the path with a document: from mode 1 on, no single group stands for
    // the joint, so the overall values are 0 and the group tables hold the result.
    if (r->Groups_Individually && r->Group_Result_Mode >= 1) {
      r->F_t_ep_Rd = r->l_eff_Group = 0.0;
      r->Group_Row_Count = 0;
    }
    return status;
  }

  const double indent = Get_OLI_Indent();
  if (r->Group_Result_Mode == 0) {
    if (kept >= 0) {
      Print_OLI_Text(doc,
                     "%s%sTragfähigkeit%s eines Stirnblechs mit Biegung (maßgebende "
                     "Schraubengruppe)\n",
                     Line_Prefix, level > 1 ? "╬H" : "",
                     r->l_eff_Group > TINY ? " und effektive Länge" : "");
      Set_OLI_Indent(indent + 0.3);
      Print_OLI_Text(doc, "%sF╬\\t,ep,Rd╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm,  %d Reihen\n",
                     Line_Prefix, r->F_t_ep_Rd * 0.001, r->l_eff_Group, r->Group_Row_Count);
      Set_OLI_Indent(indent);
    }
    return status;
  }
  r->F_t_ep_Rd = r->l_eff_Group = 0.0;
  r->Group_Row_Count = 0;
  int lengths = 0;
  for (int k = 0; k < g; ++k)
    if (r->l_eff_Groups[k] > TINY) lengths = 1;
  Print_OLI_Text(doc, "%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je Schraubengruppe):\n",
                 Line_Prefix, lengths ? " und effektive Längen" : "");
  Set_OLI_Indent(indent + 0.3);
  for (int k = 0; k < g; ++k) {
    if (r->F_ep_Rd_Groups[k] < TINY) continue;
    Print_OLI_Text(doc, "%sF╬\\ep,Rd,%d-%d╬r = %.2lf kN,  ▓l╬\\eff╬r = %.1lf mm", Line_Prefix,
                   r->Group_First_Row[k] + 1, r->Group_Last_Row[k] + 1,
                   r->F_ep_Rd_Groups[k] * 0.001, r->l_eff_Groups[k]);
    if (level > 1)
      Print_OLI_Text(doc, ",  %d Reihen", r->Group_Last_Row[k] - r->Group_First_Row[k] + 1);
    Print_OLI_Text(doc, "\n");
  }
  Set_OLI_Indent(indent);
  const int n_t = std::min(r->Tension_Row_Count, c.n_eff);
  // With an extension, row 1 of the table lies outside the groups, so three tension rows are
  // needed before two of them can form a group; without it two are enough.
  if (r->Group_Result_Mode == 1 && n_t > (extension ? 2 : 1)) {
    Print_OLI_Text(doc,
                   "%sTragfähigkeiten eines Stirnblechs mit Biegung (einschl. Schraubengruppen, je "
                   "Schraubenreihe):\n",
                   Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
    for (int i = 0; i < n_t; ++i) {
      // Four rows to a line: the first gets the line prefix, the others a comma. The line ends
      // after the fourth or the last row.
      Print_OLI_Text(doc, "%s%sF╬\\ep,Rd,%d╬r = %.2lf kN", i % 4 == 0 ? Line_Prefix : "",
                     i % 4 == 0 ? "" : ",  ", i + 1, r->F_ep_Rd_Row[i] * 0.001);
      if (i % 4 == 3 || i == n_t - 1) Print_OLI_Text(doc, "\n");
    }
    Set_OLI_Indent(indent);
  }
  return status;
}

} // namespace

// Runs in a fixed order: reset, shared context, extension row, boundaries, single rows, groups.
// Returns 1 without a record, without rows or when a part fails; parts that succeeded keep their
// results. The inputs are not left wholly untouched, because Setup_Row can lower a bolt count.
int Compute_Gk5_End_Plate_Bending(Gk5_End_Plate_Bending_Record *r, FILE *document, int detail) {
  if (!r) return 1;
  const int n = std::min(std::max(r->Row_Count, 0), static_cast<int>(GK5_MAX_ROWS));
  Plate_Context c = {};
  c.r = r;
  c.document = document;
  c.level = document ? detail : 0;
  FILE *doc = document;
  const int level = c.level;

  // Comes before the test for rows, so a record without rows does not keep the results of an
  // earlier run. Unlike Clear_Gk5_End_Plate_Bending_Result, it starts l_eff_Min_Row of the
  // existing rows at NOT_COMPUTED.
  r->Group_Row_Count = 0;
  r->F_t_ep_Rd = r->l_eff_Group = 0.0;
  for (int i = 0; i < GK5_MAX_ROWS; ++i) {
    r->F_ep_Rd_Row[i] = r->l_eff_Row[i] = r->psi_F_Row[i] = 0.0;
    r->m_2_Row[i] = r->m_Row[i] = 0.0;
    r->l_eff_Groups[i] = r->F_ep_Rd_Groups[i] = 0.0;
    r->Group_First_Row[i] = r->Group_Last_Row[i] = -1;
    r->l_eff_Min_Row[i] = i < n ? NOT_COMPUTED : 0.0;
  }
  if (n < 1) return 1;

  c.four = r->Bolts_Per_Row == 4;
  if (r->Four_Bolt_Method == T_STUB_FOUR_BOLT_DISSERTATION)
    c.ih2 = r->h_po < r->e_o ? 1 : 0;
  else
    c.ih2 = -1;
  if (c.four) Print_Four_Bolt_Row_Note(r->Four_Bolt_Method, c.ih2, doc, level);
  // In a four-bolt layout, groups are formed with the textbook method alone; the other methods
  // stay with single rows.
  const int groups_allowed = !c.four || r->Four_Bolt_Method == T_STUB_FOUR_BOLT_TEXTBOOK;
  const double f_u_FM = EC3_NAD_Version && r->Use_Filler_Metal ? r->f_u_FM : 0.0;
  c.b_p = r->End_Plate.b;
  // The derived bolt values are worked out on a local copy, so the bolt in the record stays as
  // entered; d_p is what is needed from it.
  Bolt_Record bolt;
  Copy_Bolt_Record(&r->Bolt, &bolt);
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  c.d_p = bolt.d_p;
  Calc_Cumulative_Positions(n, c.y, r->e_o, r->p_rows);

  Safety_Factor_Record factors;
  Init_Safety_Factor_Record(&factors);
  factors.gamma_M0 = r->gamma_M0;
  factors.gamma_M2 = r->gamma_M2;
  factors.gamma_M7 = r->gamma_M7;
  T_Stub_Tension_Record stub;
  Fill_Common(c, &stub, &factors, f_u_FM);

  // Counts the rows down to the lower edge of the beam and stops at the first one beyond it. An
  // overhang of 80 and a beam of 270 put that limit at 350 mm.
  int n_eff = 0;
  while (n_eff < n && c.y[n_eff] <= r->h_po + r->h_b) ++n_eff;
  c.n_eff = n_eff;

  if (!c.four && r->b_b > 0.1) {
    // Sideways distance from the bolt axis to the edge of the beam flange. With e_2 = 70 and a
    // plate of 280, a beam of 160 mm leaves 10, one of 120 mm gives -10 and brings the note. The
    // status is not affected.
    const double delta_e_2 = r->e_2 + (r->b_b - c.b_p) / 2.0;
    if (delta_e_2 < -TINY && doc && level > 0) {
      Print_OLI_Text(doc,
                     "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs "
                     "beträgt úe╬\\2╬r = %.1lf mm < 0.\n",
                     Line_Prefix, delta_e_2);
      Print_Note_Message(doc, "Die Gültigkeit des Verfahrens ist nicht gewährleistet");
    }
  }

  int status = 0;
  const int extension = r->h_po > r->e_o;
  // A negative Selected_Row stands for all rows and 0 for the first, so both reach the extension.
  // A first row without bolts leaves it out.
  if (extension && r->Row_Bolt_Count[0] && r->Selected_Row < 1 && n_eff >= 1) {
    if (Compute_Extension(c, &stub)) status = 1;
  }
  const int first = extension ? 1 : 0;

  // Selected row 0 is the extension row when the first row lies in it.
  if (n_eff - first >= 1 && !(extension && r->Selected_Row == 0)) {
    // The boundaries of the rows: tension flange, stiffener, other flange.
    const double weld_f = r->Check_Mode ? r->a_f : 0.0;
    double thickness[3], weld[3], spacing[2];
    int m = 0;
    // With an overhang of 80, a flange of 13 and a throat of 7, the tension flange lies at 86.5
    // and its half zone is 6.5 + 7.9 = 14.4 mm.
    c.s[m] = r->h_po + r->t_fb / 2.0;
    c.half[m] = r->t_fb / 2.0 + WELD_LEG * r->a_f;
    thickness[m] = r->t_fb;
    weld[m++] = weld_f;
    // Distance between the centres of the two flanges: 270 - 13 = 257 for equal flanges of 13 mm.
    // A stiffener takes its p_st off this, so the other flange stays in place: with p_st = 100 it
    // is 186.5 + 157, the same 343.5 as 86.5 + 257.
    double rest = r->h_b - (r->t_fb + r->t_fb_2) / 2.0;
    double stiffener_at = NOT_COMPUTED;
    if (r->Intermediate_Stiffener && c.s[0] + r->p_st < r->End_Plate.l) {
      stiffener_at = c.s[0] + r->p_st;
      c.s[m] = stiffener_at;
      c.half[m] = r->t_st / 2.0 + WELD_LEG * r->a_st;
      spacing[m - 1] = r->p_st;
      thickness[m] = r->t_st;
      weld[m++] = r->Check_Mode ? r->a_st : 0.0;
      rest -= r->p_st;
    }
    // With a free lower edge there is no second flange on the plate, which leaves one boundary, or
    // two with a stiffener.
    if (!r->Lower_Edge_Free) {
      c.s[m] = c.s[m - 1] + rest;
      c.half[m] = r->t_fb_2 / 2.0 + WELD_LEG * r->a_f_2;
      spacing[m - 1] = rest;
      thickness[m] = r->t_fb_2;
      weld[m++] = r->Check_Mode ? r->a_f_2 : 0.0;
    }
    c.boundaries = m;
    // A free lower edge leaves the rows below the last boundary on the plate.
    if (!r->Lower_Edge_Free) {
      // Counted on a copy, so the reduction can be noticed and reported. c.n_eff must follow
      // n_eff, because Setup_Row finds the last row through the context.
      int counted = n_eff;
      Count_Rows_Above_Stiffener(&counted, r->p_rows, r->e_o, m, spacing,
                                 r->h_po + r->t_fb / 2.0 - r->e_o, thickness, weld, c.d_p);
      if (counted < n_eff) {
        n_eff = counted;
        c.n_eff = n_eff;
        if (doc && level > 0) {
          Print_OLI_Text(doc, "%swirksame Anzahl Schraubenreihen n = %d\n", Line_Prefix, n_eff);
          Add_OLI_Space_Before(0.3);
        }
      }
    }

    if (doc && level > 0) {
      Print_OLI_Text(doc, "%s╬HTeil des Stirnblechs zwischen den Trägerflanschen\n", Line_Prefix);
      Print_OLI_Text(doc, "%s╬HÄquivalenter T-Stummelflansch (jede einzelne Schraubenreihe):\n",
                     Line_Prefix);
      Print_OLI_Text(doc, "%s╬Shier: Anzahl Schraubenreihen n╬\\b╬r╬S = 1\n", Line_Prefix);
    }
    int computed[GK5_MAX_ROWS] = {0};
    for (int i = first; i < n_eff; ++i) {
      if (!r->Row_Bolt_Count[i] || (r->Selected_Row >= 0 && r->Selected_Row != i)) continue;
      if (Compute_Single_Row(c, &stub, i, n_eff - first > 1)) status = 1;
      // Rows with another count than 2 or 4 were ignored and must not enter the list or the
      // minimum. Read after the call, when a reduction may have turned 4 into 2; both are
      // accepted.
      computed[i] = r->Row_Bolt_Count[i] == 2 || r->Row_Bolt_Count[i] == 4;
    }

    int any = 0, lengths = 0;
    double smallest = NOT_COMPUTED;
    for (int i = first; i < n_eff; ++i) {
      if (!computed[i]) continue;
      any = 1;
      if (r->l_eff_Row[i] > TINY) lengths = 1;
      // A computed row that failed enters with 0 and pulls the minimum down with it, so the check
      // below sees the failure as well.
      smallest = std::min(smallest, r->F_ep_Rd_Row[i]);
    }
    if (doc && any) {
      Print_OLI_Text(doc,
                     "%s%sTragfähigkeiten%s eines Stirnblechs mit Biegung (je %sSchraubenreihe):\n",
                     Line_Prefix, level > 0 ? "╬H" : "", lengths ? " und effektive Längen" : "",
                     level <= 0 && extension && r->Row_Bolt_Count[0] ? "weitere " : "");
      const double indent = Get_OLI_Indent();
      Set_OLI_Indent(indent + 0.3);
      for (int i = first; i < n_eff; ++i) {
        if (!computed[i]) continue;
        Print_OLI_Text(doc, "%sF╬\\ep,Rd,%d╬r = %.2lf kN", Line_Prefix, i + 1,
                       r->F_ep_Rd_Row[i] * 0.001);
        if (r->l_eff_Row[i] > TINY)
          Print_OLI_Text(doc, ",  l╬\\eff,%d╬r = %.1lf mm", i + 1, r->l_eff_Row[i]);
        Print_OLI_Text(doc, "\n");
      }
      Set_OLI_Indent(indent);
    }
    if (any && Check_Component_Resistance(doc, smallest)) status = 1;

    // Groups of the tension rows between the flanges (above a stiffener).
    int last = std::min(r->Tension_Row_Count, n_eff) - 1;
    while (last > first && c.y[last] > stiffener_at) --last;
    // A group needs two rows left in the range, and a single selected row rules groups out. They
    // come after the single rows, whose resistances mode 1 then reduces.
    if (groups_allowed && r->Selected_Row < 0 && last > first && r->Tension_Row_Count > first + 1)
      if (Compute_Groups(c, &stub, first, last, extension && r->Row_Bolt_Count[0])) status = 1;
  }

  // Rows that were not reached still hold the large start value, which must not leave this
  // function as a length.
  for (int i = 0; i < n; ++i)
    if (r->l_eff_Min_Row[i] > 1e9) r->l_eff_Min_Row[i] = 0.0;
  return status;
}
