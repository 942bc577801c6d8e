// Record routines of the tension T-stub: copy, the versioned text block,
// the L-stub test and the echo of the inputs into the output list.
#include <cstdio>
#include <cstring>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

namespace {

// The two counters rise separately: this one covers the whole block, HEAD_VERSION the geometry
// head nested in it. The writers put out the current numbers, and the readers use the stored ones
// to decide which fields follow. A new field therefore needs a higher counter, a place after the
// existing fields of its group, and a matching version test in the reader.
const int BLOCK_VERSION = 9;
const int HEAD_VERSION = 6;
const double INDENT_STEP = 0.3;

// Works relative to the current indent, so each positive step needs an equal negative one before
// the routine ends. Otherwise the shift carries over into whatever is printed next.
void Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Rows index the load table: a count outside it is refused.
int Row_Count_Valid(int n_b) {
  // The lower bound matters as well: the block always carries the load of the first row, so a stub
  // with zero rows cannot be stored.
  return n_b >= 1 && n_b <= T_STUB_MAX_ROWS;
}

// Returns 0 on success and 1 on a failed write. The order of the fields is the format and must
// match Read_Head. Line breaks carry no meaning to fscanf, but the leading blanks do: without the
// one before e, an l_eff_2 of 120 and an e of 40 would run together as 120.00000040.000000.
int Write_Head(FILE *f, const T_Stub_Tension_Record *s) {
  if (fprintf(f, " %d\n", HEAD_VERSION) < 0) return 1;
  if (fprintf(f, " %d %d %d\n", s->Leff_Given, s->Inner_Row, s->Next_To_Stiffener) < 0) return 1;
  if (fprintf(f, " %lf %lf", s->l_eff_1, s->l_eff_2) < 0) return 1;
  if (fprintf(f, " %lf %lf %d %lf %lf %lf %lf %lf\n", s->e, s->e_1, s->n_b, s->p, s->m, s->b_p,
              s->m_2, s->m_1) < 0)
    return 1;
  if (fprintf(f, " %d", s->Single_Row) < 0) return 1;
  if (fprintf(f, " %d %lf %lf %lf", s->n_sr, s->w_2, s->l_f, s->a_st) < 0) return 1;
  if (fprintf(f, " %d", s->Four_Bolt_Method) < 0) return 1;
  if (fprintf(f, " %lf", s->w) < 0) return 1;
  return fprintf(f, " %d %d\n", s->Extension_Stiffener, s->Free_Edge_Row) < 0;
}

int Read_Head(FILE *f, T_Stub_Tension_Record *s) {
  // Clearing comes first because an older head ends early. Fields behind a version test that fails
  // are not assigned below and keep what this call left in them.
  Clear_T_Stub_Tension_Geometry(s);
  int g;
  if (fscanf(f, "%d", &g) != 1) return 1;
  if (!Check_Data_Version(g, HEAD_VERSION, 0)) return 1;
  if (fscanf(f, "%d%d%d", &s->Leff_Given, &s->Inner_Row, &s->Next_To_Stiffener) != 3) return 1;
  // The %lf conversion also accepts inf and nan, so the match count alone would let them through.
  // The reals are therefore tested for finiteness as well.
  if (fscanf(f, "%lf%lf", &s->l_eff_1, &s->l_eff_2) != 2 || !All_Finite({s->l_eff_1, s->l_eff_2}))
    return 1;
  if (fscanf(f, "%lf%lf%d%lf%lf%lf%lf%lf", &s->e, &s->e_1, &s->n_b, &s->p, &s->m, &s->b_p, &s->m_2,
             &s->m_1) != 8 ||
      !All_Finite({s->e, s->e_1, s->p, s->m, s->b_p, s->m_2, s->m_1}))
    return 1;
  // Must pass before the caller goes on: Read_T_Stub_Tension uses n_b as the loop limit when it
  // fills F_t_Ed, and a larger count from the file would write past the table.
  if (!Row_Count_Valid(s->n_b)) return 1;
  // From here on each test names the head version that introduced the field. A head of version 2,
  // for example, supplies Single_Row and the four values from n_sr to a_st, then stops before
  // Four_Bolt_Method.
  if (g >= 1 && fscanf(f, "%d", &s->Single_Row) != 1) return 1;
  if (g >= 2 && (fscanf(f, "%d%lf%lf%lf", &s->n_sr, &s->w_2, &s->l_f, &s->a_st) != 4 ||
                 !All_Finite({s->w_2, s->l_f, s->a_st})))
    return 1;
  if (g >= 3 && fscanf(f, "%d", &s->Four_Bolt_Method) != 1) return 1;
  if (g >= 4 && !Scan_Finite_Real(f, &s->w)) return 1;
  if (g >= 5 && fscanf(f, "%d", &s->Extension_Stiffener) != 1) return 1;
  if (g >= 6 && fscanf(f, "%d", &s->Free_Edge_Row) != 1) return 1;
  return 0;
}

// The format must hold a %s for the prefix and then one conversion for a double, in that order. It
// arrives as a variable, so a mismatch is easily missed when compiling.
void Print_Line(FILE *doc, const char *format, double value) {
  Print_OLI_Text(doc, format, Line_Prefix, value);
}

// The lines of the bolt rows, not for a free T-stub.
void Print_Rows(const T_Stub_Tension_Record *s, FILE *doc) {
  int kind = s->Stub_Kind;
  // A count of zero or below also takes this path. It returns early because spacing and group
  // membership have meaning only from two rows on.
  if (s->n_b <= 1) {
    Print_OLI_Text(doc,
                   "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n",
                   Line_Prefix);
    // Starts a line without ending it. The branches below may add a location, and the newline
    // after them closes it. An end plate with Inner_Row and Next_To_Stiffener set gives "innere
    // Schraubenreihe neben dem Trägerzugflansch"; with both clear and Free_Edge_Row set it gives
    // "äußere Schraubenreihe am freien Zugrand".
    Print_OLI_Text(doc, s->Inner_Row ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe",
                   Line_Prefix);
    if (kind == T_STUB_END_PLATE) {
      if (s->Inner_Row && s->Next_To_Stiffener)
        Print_OLI_Text(doc, " neben dem Trägerzugflansch");
      else if (!s->Inner_Row && s->Free_Edge_Row)
        Print_OLI_Text(doc, " am freien Zugrand");
    } else if (kind == T_STUB_COLUMN_FLANGE) {
      if (s->Next_To_Stiffener) Print_OLI_Text(doc, " neben einer Steife");
    } else if (s->Inner_Row && s->Next_To_Stiffener) {
      Print_OLI_Text(doc, " neben dem Trägerzugflansch");
    }
    Print_OLI_Text(doc, "\n");
    return;
  }
  if (kind == T_STUB_END_PLATE)
    Print_OLI_Text(doc, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n",
                   Line_Prefix, s->n_b);
  else
    Print_OLI_Text(doc, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n",
                   Line_Prefix, s->n_sr, s->n_b);
  Print_Line(doc, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", s->p);
  Print_OLI_Text(doc,
                 s->Single_Row ? "%sSchraubenreihe einzeln betrachtet\n"
                               : "%sSchraubenreihe als Teil einer Gruppe von "
                                 "Schraubenreihen betrachtet\n",
                 Line_Prefix);
  // The same flag has two readings: for an end plate the neighbour is the tension flange of the
  // beam, for the other kinds it is a stiffener.
  if (s->Next_To_Stiffener)
    Print_OLI_Text(doc,
                   kind == T_STUB_END_PLATE
                       ? "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"
                       : "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n",
                   Line_Prefix);
}

// These formats are shared by several branches of the input echo, so a change of wording here
// shows up in more than one kind of stub.
const char *W_Line = "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n";
const char *M2_Line = "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = "
                      "%.1lf mm\n";
const char *E_Plate_Line =
    "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n";

} // namespace

// The phrases are in the dative because the echo sets them directly after "Berechnungsmethode
// nach". An unknown method yields nullptr, which the caller has to test before printing.
const char *Get_Four_Bolt_Method_Citation(int four_bolt_method) {
  switch (four_bolt_method) {
  case T_STUB_FOUR_BOLT_REPORT:
    return "dem Abschlussbericht eines Forschungsvorhabens";
  case T_STUB_FOUR_BOLT_DISSERTATION:
    return "einer Dissertation";
  case T_STUB_FOUR_BOLT_TEXTBOOK:
    return "einem Lehrbuch des Stahlbaus";
  default:
    return nullptr;
  }
}

// Longer counterpart of the citation, selected by the same constants, so a new method needs a case
// in both. The text has inner line breaks but none at the end, and it is nullptr for an unknown
// method.
const char *Get_Four_Bolt_Method_Literature(int four_bolt_method) {
  switch (four_bolt_method) {
  case T_STUB_FOUR_BOLT_REPORT:
    return "Abschlussbericht zum Forschungsvorhaben: Entwicklung eines Bemessungsmodells für\n"
           "biegesteife Stirnblechverbindungen mit 4 Schrauben in einer Schraubenreihe\n"
           "auf der Grundlage der prEN 1993-1-8:2003";
  case T_STUB_FOUR_BOLT_DISSERTATION:
    return "Dissertation: Zum Tragverhalten biegesteifer Stirnblechverbindungen mit\n"
           "4 Schrauben in jeder Schraubenreihe";
  case T_STUB_FOUR_BOLT_TEXTBOOK:
    return "Handbuch für die Stahlbaupraxis nach Eurocode 3, Band 3";
  default:
    return nullptr;
  }
}

// The destination is initialised before anything is read from the source, so the two must not be
// the same record: its values would be gone before they were copied. A null source leaves a
// freshly initialised destination. Fields are copied one by one, so a new member missing from this
// list would keep its initial value in the copy.
void Copy_T_Stub_Tension(const T_Stub_Tension_Record *source, T_Stub_Tension_Record *destination) {
  if (!destination) return;
  Init_T_Stub_Tension(destination);
  if (!source) return;
  T_Stub_Tension_Record *d = destination;
  const T_Stub_Tension_Record *s = source;
  d->n_sr = s->n_sr;
  d->n_b = s->n_b;
  d->Single_Row = s->Single_Row;
  d->Inner_Row = s->Inner_Row;
  d->Next_To_Stiffener = s->Next_To_Stiffener;
  d->Free_Edge_Row = s->Free_Edge_Row;
  d->Extension_Stiffener = s->Extension_Stiffener;
  d->e = s->e;
  d->p = s->p;
  d->m = s->m;
  d->m_2 = s->m_2;
  d->e_1 = s->e_1;
  d->m_1 = s->m_1;
  d->w = s->w;
  d->b_p = s->b_p;
  d->w_2 = s->w_2;
  d->l_f = s->l_f;
  d->a_st = s->a_st;
  d->Four_Bolt_Method = s->Four_Bolt_Method;
  d->Leff_Given = s->Leff_Given;
  d->Check_Mode = s->Check_Mode;
  d->l_eff_1 = s->l_eff_1;
  d->l_eff_2 = s->l_eff_2;
  Copy_Plate_Record(&s->Flange_Plate, &d->Flange_Plate);
  Copy_Plate_Record(&s->Stiffener_Plate, &d->Stiffener_Plate);
  d->t_bp = s->t_bp;
  Copy_Bolt_Record(&s->Bolt, &d->Bolt);
  d->Backing_Plates = s->Backing_Plates;
  d->Stub_Kind = s->Stub_Kind;
  // Takes the whole table rather than the first n_b entries, so loads stored beyond the current
  // row count survive the copy.
  memcpy(d->F_t_Ed, s->F_t_Ed, sizeof d->F_t_Ed);
  d->t_2 = s->t_2;
  d->t_w = s->t_w;
  d->Four_Bolt_IH2 = s->Four_Bolt_IH2;
  d->No_Weld_Check = s->No_Weld_Check;
  d->L_Stub = s->L_Stub;
  d->One_Bolt_Extension = s->One_Bolt_Extension;
  d->Alternative_Method = s->Alternative_Method;
  d->L_Stub_Share = s->L_Stub_Share;
  d->Link_Setting = s->Link_Setting;
  d->Loads_Given = s->Loads_Given;
  d->Print_Verdict = s->Print_Verdict;
  d->Safety_Factors = s->Safety_Factors;
  d->e_min = s->e_min;
  d->m_used = s->m_used;
  d->Ultimate_Strength = s->Ultimate_Strength;
  d->Weld_Simplified = s->Weld_Simplified;
  d->f_u_Filler = s->f_u_Filler;
}

// Bad arguments and an invalid row count are refused before the first character is written; a
// later failure leaves a partial block in the file. Reals go out with six decimals, so finer
// digits are lost. Run-time settings such as Check_Mode, Loads_Given and Safety_Factors have no
// place in the block.
int Write_T_Stub_Tension(FILE *file, const T_Stub_Tension_Record *stub) {
  if (!file || !stub || !Row_Count_Valid(stub->n_b)) return 1;
  const T_Stub_Tension_Record *s = stub;
  if (fprintf(file, " %d\n", BLOCK_VERSION) < 0) return 1;
  if (Write_Head(file, s)) return 1;
  if (Write_Plate_Record(file, &s->Flange_Plate)) return 1;
  // The format holds a full plate record at this position although the stub keeps just the
  // thickness. A temporary plate carries t_bp, and the reader takes t back out of it.
  Plate_Record backing;
  Init_Plate_Record(&backing);
  backing.t = s->t_bp;
  if (Write_Plate_Record(file, &backing)) return 1;
  if (Write_Bolt_Record(file, &s->Bolt)) return 1;
  if (fprintf(file, " %d %d %lf", s->Stub_Kind, s->Alternative_Method, s->F_t_Ed[0]) < 0) return 1;
  // The first load went out with the line above, so the loop starts at 1. With n_b = 3 it adds two
  // values, and the reader knows the count from the head.
  for (int i = 1; i < s->n_b; i++)
    if (fprintf(file, " %lf", s->F_t_Ed[i]) < 0) return 1;
  fprintf(file, "\n");
  if (fprintf(file, " %d", s->Backing_Plates) < 0) return 1;
  if (fprintf(file, " %lf\n", s->t_2) < 0) return 1;
  if (Write_Plate_Record(file, &s->Stiffener_Plate)) return 1;
  return fprintf(file, " %lf %d %d %d %d %lf\n", s->t_w, s->Four_Bolt_IH2, s->No_Weld_Check,
                 s->L_Stub, s->One_Bolt_Extension, s->L_Stub_Share) < 0;
}

// Fills the caller's record directly, so a return of 1 can leave it partly overwritten. The fields
// are read in file order first; the fallbacks for older blocks come afterwards because they draw
// on values already read.
int Read_T_Stub_Tension(FILE *file, T_Stub_Tension_Record *stub) {
  if (!file || !stub) return 1;
  T_Stub_Tension_Record *s = stub;
  int v;
  if (fscanf(file, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, BLOCK_VERSION, 0)) return 1;
  if (Read_Head(file, s)) return 1;
  if (Read_Plate_Record(file, &s->Flange_Plate)) return 1;
  Plate_Record backing;
  Init_Plate_Record(&backing);
  if (Read_Plate_Record(file, &backing)) return 1;
  s->t_bp = backing.t;
  if (Read_Bolt_Record(file, &s->Bolt)) return 1;
  if (fscanf(file, "%d%d%lf", &s->Stub_Kind, &s->Alternative_Method, &s->F_t_Ed[0]) != 3 ||
      !All_Finite({s->F_t_Ed[0]}))
    return 1;
  // Blocks of version 0 hold the load of the first row only, whatever n_b says. Reading further
  // loads there would swallow the numbers that come next.
  if (v >= 1)
    for (int i = 1; i < s->n_b; i++)
      if (!Scan_Finite_Real(file, &s->F_t_Ed[i])) return 1;
  if (v >= 3 && fscanf(file, "%d", &s->Backing_Plates) != 1) return 1;
  if (v >= 4 && !Scan_Finite_Real(file, &s->t_2)) return 1;
  if (v >= 5) {
    if (Read_Plate_Record(file, &s->Stiffener_Plate)) return 1;
    if (fscanf(file, "%lf%d", &s->t_w, &s->Four_Bolt_IH2) != 2 || !All_Finite({s->t_w})) return 1;
  }
  // The value is overwritten with 1 further down, but it still has to be consumed here. Otherwise
  // L_Stub would pick up this number and all later fields would shift by one.
  if (v >= 6 && fscanf(file, "%d", &s->No_Weld_Check) != 1) return 1;
  if (v >= 7 && fscanf(file, "%d", &s->L_Stub) != 1) return 1;
  if (v >= 8 && fscanf(file, "%d", &s->One_Bolt_Extension) != 1) return 1;
  if (v >= 9 && !Scan_Finite_Real(file, &s->L_Stub_Share)) return 1;

  // Blocks of versions 0 and 1 carry the flange length in the width field. A stored b of 200
  // becomes l = 200 and b = 0.
  if (v <= 1) {
    s->Flange_Plate.l = s->Flange_Plate.b;
    s->Flange_Plate.b = 0.0;
  }
  // Before version 3 there was no flag, so it is derived from the thickness: t_bp = 10 gives 1,
  // t_bp = 0 gives 0. The margin of 0.1 keeps a tiny remainder from counting as a plate.
  if (v <= 2) s->Backing_Plates = s->t_bp > 0.1 ? 1 : 0;
  if (v <= 3) s->t_2 = 0.0;
  // Without a stored stiffener the plate is initialised and takes its length from l_f, which
  // Read_Head has set by now.
  if (v <= 4) {
    Init_Plate_Record(&s->Stiffener_Plate);
    s->Stiffener_Plate.l = s->l_f;
    s->Four_Bolt_IH2 = 0;
  }
  s->No_Weld_Check = 1;
  // Runs after the field was read, so with a nonzero EC3_NAD_Version even a stored 1 ends up as 0.
  if (EC3_NAD_Version) s->One_Bolt_Extension = 0;
  return 0;
}

// The L_Stub switch alone is not enough: the model applies to a stub with given effective lengths
// or to the extension of the end plate. The input echo repeats this condition in l_stub_model, so
// both have to change together.
int Is_L_Stub_Model_Active(const T_Stub_Tension_Record *stub) {
  if (!stub || !stub->L_Stub) return 0;
  if (stub->Leff_Given) return 1;
  return stub->Stub_Kind == T_STUB_EXTENSION ? 1 : 0;
}

void Print_T_Stub_Tension_Input(const T_Stub_Tension_Record *stub, FILE *document,
                                int with_values) {
  if (!stub || !document) return;
  const T_Stub_Tension_Record *s = stub;
  FILE *doc = document;
  int kind = s->Stub_Kind, four = s->n_sr == 4, free_stub = s->Leff_Given;
  int method_1 = s->Four_Bolt_Method == T_STUB_FOUR_BOLT_DISSERTATION;
  const int with_length = PLATE_THICKNESS | PLATE_LENGTH | PLATE_MATERIAL;
  const int without_length = PLATE_THICKNESS | PLATE_MATERIAL;

  Print_OLI_Text(doc, "%s╬HT-Stummelflansch╬r mit ", Line_Prefix);
  // The flange length is listed only where it belongs to the input: for the extension, and for
  // four bolts per row with the dissertation method.
  Print_Plate_Record(&s->Flange_Plate, doc,
                     (kind == T_STUB_EXTENSION || (four && method_1)) ? with_length
                                                                      : without_length,
                     with_values, "f");
  if (s->n_sr == 2 && kind == T_STUB_COLUMN_FLANGE && s->Backing_Plates) {
    Indent(INDENT_STEP);
    Print_OLI_Text(doc, "%sVerstärkungsblech mit ", Line_Prefix);
    Print_OLI_Text(doc, "Dicke t╬\\p╬r = %.1lf mm\n", s->t_bp);
    Indent(-INDENT_STEP);
  } else if (four) {
    Print_OLI_Text(doc, "%s╬HZugsteife╬r mit ", Line_Prefix);
    Print_Plate_Record(&s->Stiffener_Plate, doc,
                       (kind == T_STUB_COLUMN_FLANGE || !method_1) ? without_length : with_length,
                       with_values, "st");
  }

  Print_OLI_Text(doc, "%s╬HVerbindungsmittel\n", Line_Prefix);
  Indent(INDENT_STEP);
  Print_Bolt_Record(&s->Bolt, -1, 6, doc, with_values);
  // A thickness of 0.1 mm or less counts as not given. Blocks older than version 4 load with t_2 =
  // 0 and so print no line.
  if (s->t_2 > 0.1) Print_Line(doc, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", s->t_2);
  Indent(-INDENT_STEP);

  if (s->Loads_Given) {
    Print_OLI_Text(doc, "%s╬HBelastung\n", Line_Prefix);
    Indent(INDENT_STEP);
    // The record may come from somewhere other than the reader, so the count is limited again
    // before it indexes F_t_Ed: below 1 no row is printed, above the maximum just the rows the
    // table holds.
    int rows = Row_Count_Valid(s->n_b) ? s->n_b : (s->n_b < 1 ? 0 : T_STUB_MAX_ROWS);
    for (int i = 0; i < rows; i++) {
      Print_OLI_Text(doc, "%sBemessungswert der Zugkraft je Schraube ", Line_Prefix);
      if (rows > 1) Print_OLI_Text(doc, "in Reihe %d ", i + 1);
      // Forces are held in N and listed in kN: 125000 appears as 125.0.
      Print_OLI_Text(doc, "F╬\\t,Ed╬r = %.1lf kN\n", s->F_t_Ed[i] / 1000.0);
    }
    Indent(-INDENT_STEP);
  }

  Print_OLI_Text(doc, "%s╬HNachweisparameter\n", Line_Prefix);
  Indent(INDENT_STEP);
  if (!free_stub) {
    if (kind == T_STUB_COLUMN_FLANGE)
      Print_OLI_Text(doc, "%sNachweis des Stützenflanschs\n", Line_Prefix);
    else if (kind == T_STUB_END_PLATE)
      Print_OLI_Text(doc,
                     "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n",
                     Line_Prefix);
    else if (kind == T_STUB_EXTENSION) {
      Print_OLI_Text(doc, "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n",
                     Line_Prefix);
      if (s->Extension_Stiffener) {
        Print_OLI_Text(doc, "%szusätzliche Steife im Stirnblechüberstand:", Line_Prefix);
        Print_OLI_Text(doc, "  Die Höhe der Steife sollte der Überstandhöhe entsprechen.\n");
        Print_OLI_Text(doc,
                       "%s  Die Dicke der Steife sollte nicht kleiner sein als die "
                       "Trägerstegdicke.\n",
                       Line_Prefix);
      }
    }
  }
  if (four) {
    Print_OLI_Text(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", Line_Prefix, 4);
    if (s->Inner_Row && s->Next_To_Stiffener)
      Print_OLI_Text(doc, " (%s-Anschluss)", s->Four_Bolt_IH2 ? "IH2" : "IH4");
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(doc, "%sBerechnungsmethode nach ", Line_Prefix);
    const char *citation = Get_Four_Bolt_Method_Citation(s->Four_Bolt_Method);
    if (citation) Print_OLI_Text(doc, "%s", citation);
    Print_OLI_Text(doc, "\n");
  } else {
    Print_OLI_Text(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n", Line_Prefix,
                   s->n_sr);
  }
  // The stored choice counts from 0 and the printed one from 1, so 0 reads "Verfahren 1". With
  // four bolts per row the line appears for the dissertation method only.
  if (!four || method_1)
    Print_OLI_Text(doc, "%sAnwendung von Verfahren %d\n", Line_Prefix, s->Alternative_Method + 1);

  // A stub with given effective lengths lists these in place of the edge distances e_1 and m_1 and
  // the bolt rows.
  if (free_stub) {
    if (four) {
      Print_Line(doc, W_Line, s->w_2);
      Print_Line(doc,
                 "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n",
                 s->e);
      Print_Line(doc, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n",
                 s->m);
      if (s->Next_To_Stiffener) Print_Line(doc, M2_Line, s->m_2);
    } else {
      Print_Line(doc, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", s->e);
      Print_Line(doc, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", s->m);
    }
    Print_Line(doc, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n",
               s->l_eff_1);
    Print_Line(doc, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n",
               s->l_eff_2);
  } else {
    if (four) {
      if (kind == T_STUB_EXTENSION)
        Print_Line(doc, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n", s->a_st);
      Print_Line(doc, W_Line, s->w_2);
    }
    if (kind == T_STUB_EXTENSION) {
      Print_Line(doc, E_Plate_Line, s->e);
      Print_Line(
          doc, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n",
          s->e_1);
      Print_Line(doc,
                 "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = "
                 "%.1lf mm\n",
                 s->m_1);
    } else if (kind == T_STUB_END_PLATE) {
      Print_Line(doc, E_Plate_Line, s->e);
      // For an end plate e_1 matters to an end row only, and a value up to 0.1 mm means there is
      // none. The column flange below prints its e_1 in every case.
      if (s->e_1 > 0.1)
        Print_Line(doc,
                   "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) "
                   "e╬\\1╬r = %.1lf mm\n",
                   s->e_1);
      Print_Line(doc, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n",
                 s->m);
      if (s->Next_To_Stiffener) Print_Line(doc, M2_Line, s->m_2);
      if (four) Print_Line(doc, "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n", s->t_w);
      Print_Rows(s, doc);
    } else {
      Print_Line(doc, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n",
                 s->e);
      Print_Line(doc,
                 "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) "
                 "e╬\\1╬r = %.1lf mm\n",
                 s->e_1);
      Print_Line(doc, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n",
                 s->m);
      if (s->Next_To_Stiffener)
        Print_Line(doc,
                   "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = "
                   "%.1lf mm\n",
                   s->m_2);
      if (four) Print_Line(doc, "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n", s->t_w);
      Print_Rows(s, doc);
    }
  }

  int l_stub_model = free_stub || kind == T_STUB_EXTENSION;
  // The share is a fraction and is printed as a whole percentage: 0.8 becomes 80%.
  if (s->L_Stub && l_stub_model)
    Print_OLI_Text(doc,
                   "%sBerechnung mit dem L-Stummel-Modell (Reduktion der T-Stummel-Tragfähigkeit "
                   "auf %.0lf%%)\n",
                   Line_Prefix, 100.0 * s->L_Stub_Share);
  if (!(s->L_Stub && !l_stub_model) && kind == T_STUB_EXTENSION && s->n_sr == 2 &&
      s->One_Bolt_Extension && s->Loads_Given)
    Print_OLI_Text(doc, "%sNachweis für nur eine Schraube im Überstand\n", Line_Prefix);
  Print_OLI_Text(doc, "\n");
  Indent(-INDENT_STEP);
}
