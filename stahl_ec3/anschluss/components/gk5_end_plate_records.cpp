// Record routines of basic component 5, the end plate in bending: clear,
// partial factors, sample, copy, the versioned text block and the echo of
// the inputs into the output list.
#include <cmath>
#include <cstdio>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"

namespace {

// Row counts index the spacing and per-row tables of 20 entries.
int Row_Count_Valid(int count) {
  // Both bounds are allowed: 0 rows is a valid block, and 20 fills the tables, whose last row then
  // has index 19. Write_Gk5_End_Plate_Bending and Read_Groups reject a count outside this range
  // instead of clamping it.
  return count >= 0 && count <= GK5_MAX_ROWS;
}

// Spacings p[first .. last - 1], each with one leading blank.
int Write_Spacings(FILE *f, const double *p, int first, int last) {
  for (int i = first; i < last; ++i)
    if (fprintf(f, " %lf", p[i]) < 0) return 1;
  // The line break is written even for an empty range, such as n_g = 0 with last = -1. That leaves
  // a blank line, which fscanf in the reader skips as white space.
  return fprintf(f, "\n") < 0;
}

// Counterpart of Write_Spacings. An empty range reads nothing and succeeds; line ends do not
// matter because %lf skips leading white space. Entries read before a failure stay changed in p.
int Read_Spacings(FILE *f, double *p, int first, int last) {
  for (int i = first; i < last; ++i)
    if (fscanf(f, "%lf", &p[i]) != 1) return 1;
  return 0;
}

// Asks for the layout of the whole joint. A single row can still have fewer bolts through
// Row_Bolt_Count, so a yes here does not mean four bolts in every row.
int Four_Bolts(const Gk5_End_Plate_Bending_Record *r) {
  return r->Bolts_Per_Row == 4;
}

// Clamps where the block routines reject: -3 gives 0 and 25 gives 20. The echo and the copy walk
// the row tables with this count, so a record with an unchecked count does not lead them past the
// arrays.
int Rows_In_Tables(const Gk5_End_Plate_Bending_Record *r) {
  return r->Row_Count < 0 ? 0 : (r->Row_Count > GK5_MAX_ROWS ? GK5_MAX_ROWS : r->Row_Count);
}

// A row among the first n whose bolts differ from the four of the layout.
int Has_Other_Row_Count(const Gk5_End_Plate_Bending_Record *r) {
  const int n = Rows_In_Tables(r);
  // A Row_Inner_Bolts of 2 makes a row count as different even while its Row_Bolt_Count is 4,
  // since Print_Four_Bolt_Rows shows such a row with 0 bolts.
  for (int i = 0; i < n; ++i)
    if (r->Row_Bolt_Count[i] != 4 || r->Row_Inner_Bolts[i] == 2) return 1;
  return 0;
}

// Either the profile description or the typed dimensions appear; the stiffener lines follow in
// both cases. The typed flange width and the beam steel are added just for the four-bolt layout.
void Print_Beam(const Gk5_End_Plate_Bending_Record *r, FILE *doc, int values) {
  const int four = Four_Bolts(r);
  if (r->Profiles_Given) {
    Print_Profile_Description(&r->Beam_Profile, doc, 1, values, four ? 1 : 0);
  } else {
    Print_OLI_Text(doc, "%sHöhe h╬\\b╬r = %.1lf mm", Line_Prefix, r->h_b);
    // Plate length left below the overhang. With a plate of 400 mm and an overhang of 80 mm, 320
    // mm remain: a beam of 270 mm fits, one of 360 mm brings the note that a single beam flange
    // counts. The 0.001 keeps rounding from raising that note.
    const double l_free = r->End_Plate.l - r->h_po;
    if (r->h_b > l_free + 0.001) {
      Print_OLI_Text(doc, " > l╬\\p╬r");
      // Same limit of 0.1 as in Print_Overhang, so the formula does not subtract an overhang that
      // the echo otherwise leaves out.
      if (r->h_po > 0.1) Print_OLI_Text(doc, "-h╬\\pü╬r");
      Print_OLI_Text(doc, " = %.1lf mm  ê  Es wird nur ein Trägerflansch berücksichtigt.", l_free);
      Print_OLI_Text(doc, "\n%s", Line_Prefix);
    } else {
      Print_OLI_Text(doc, ",  ");
    }
    Print_OLI_Text(doc, "Flanschdicke t╬\\fb╬r = %.1lf mm,  ", r->t_fb);
    if (four) Print_OLI_Text(doc, "-breite b╬\\fb╬r = %.1lf mm,  ", r->b_b);
    Print_OLI_Text(doc, "Stegdicke t╬\\wb╬r = %.1lf mm", r->t_wb);
    if (four) {
      Print_OLI_Text(doc, ",  ");
      Print_Steel_Material_Line_Checked(&r->Beam_Material, doc, 0, values, "b");
    } else {
      Print_OLI_Text(doc, "\n");
    }
  }
  if (r->Intermediate_Stiffener) {
    Print_OLI_Text(doc,
                   "%sZwischensteife im Abstand p╬\\st╬r = %.1lf mm vom oberen Trägerflansch\n",
                   Line_Prefix, r->p_st);
    Print_OLI_Text(doc,
                   "%sDicke der Steife t╬\\st╬r = %.1lf mm, Dicke der Schweißnähte an der Steife "
                   "a╬\\st╬r = %.1lf mm\n",
                   Line_Prefix, r->t_st, r->a_st);
  }
}

// An overhang of up to 0.1 mm counts as none and hides the rib too, even with Rib_Present set. The
// indent opened for the rib has to be closed at the end, because the later lines of the echo would
// inherit it.
void Print_Overhang(const Gk5_End_Plate_Bending_Record *r, FILE *doc, int values) {
  if (r->h_po <= 0.1) return;
  Print_OLI_Text(doc, "%sÜberstand des Stirnblechs h╬\\pü╬r = %.1lf mm\n", Line_Prefix, r->h_po);
  if (!r->Rib_Present) return;
  Print_OLI_Text(doc, "%sDreieckrippe im Überstand:\n", Line_Prefix);
  Indent_Component_Echo();
  // The two masks differ in bit 0x20 alone, which is set once the rib plate has a width above
  // 0.001.
  Print_Plate_Record(&r->Rib_Plate, doc, r->Rib_Plate.b <= 0.001 ? 0x53 : 0x73, values, "R");
  if (r->Rib_Recess > 0.1)
    Print_OLI_Text(doc, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n", Line_Prefix,
                   r->Rib_Recess);
  if (r->a_R > 0.1)
    Print_OLI_Text(doc, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n", Line_Prefix, r->a_R);
  Outdent_Component_Echo();
}

// The filler metal matters under the newer rules for a weld that counts.
int Filler_Line_Shown(const Gk5_End_Plate_Bending_Record *r) {
  if (!EC3_NAD_Version || !r->Use_Filler_Metal) return 0;
  // No_Weld_Check takes the flange, web and rib welds out of the question, and the rib weld also
  // needs Rib_Present. The weld of the intermediate stiffener is tested apart and can bring the
  // line on its own.
  const int welds =
      !r->No_Weld_Check && (r->a_f > 0.01 || r->a_w > 0.01 || (r->Rib_Present && r->a_R > 0.01));
  return welds || (r->Intermediate_Stiffener && r->a_st > 0.01);
}

// Called for the four-bolt layout, hence the fixed 4 in the first line. Once Has_Other_Row_Count
// finds a deviating row, that 4 is marked as a maximum and the rows are listed with their own
// counts.
void Print_Four_Bolt_Rows(const Gk5_End_Plate_Bending_Record *r, FILE *doc) {
  const int other = Has_Other_Row_Count(r);
  Print_OLI_Text(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", Line_Prefix, 4);
  if (other) Print_OLI_Text(doc, " (maximal)");
  Print_OLI_Text(doc, "\n");
  if (other) {
    const int n = Rows_In_Tables(r);
    Print_OLI_Text(doc, "%s", Line_Prefix);
    for (int i = 0; i < n; ++i) {
      const int kind = r->Row_Inner_Bolts[i];
      const int count = kind == 2 ? 0 : r->Row_Bolt_Count[i];
      // The format below is %s followed by "chrauben", so these pieces carry the s of the word:
      // "S" gives Schrauben, "Innens" gives Innenschrauben.
      const char *bolts = count == 4 || kind == 2 ? "S" : (kind == 1 ? "Innens" : "Außens");
      Print_OLI_Text(doc, "Reihe %d: %d %schrauben", i + 1, count, bolts);
      if (i + 1 < n) {
        Print_OLI_Text(doc, ",  ");
        // Breaks after row 4 and then after every third row (i = 3, 6, 9), which gives rows 1-4,
        // 5-7, 8-10. The test around it leaves out the last row, so the list does not end in an
        // empty line.
        if (i >= 3 && i % 3 == 0) Print_OLI_Text(doc, "\n%s", Line_Prefix);
      }
    }
    Print_OLI_Text(doc, "\n");
  }
  Print_OLI_Text(doc, "%sBerechnungsmethode nach ", Line_Prefix);
  const char *citation = Get_Four_Bolt_Method_Citation(r->Four_Bolt_Method);
  // Without a citation the line simply ends after "nach".
  if (citation) Print_OLI_Text(doc, "%s", citation);
  Print_OLI_Text(doc, "\n");
}

// The spacings, the line broken once after the fourth.
void Print_Spacings(const Gk5_End_Plate_Bending_Record *r, FILE *doc) {
  const int n = Rows_In_Tables(r);
  if (n <= 1) return;
  Print_OLI_Text(doc, "%sAbstand der Schraubenreihen voneinander", Line_Prefix);
  // n rows have n - 1 spacings, and the labels count from 1: p_rows[0] prints as the distance
  // between rows 1 and 2.
  for (int i = 0; i + 1 < n; ++i) {
    if (i == 4)
      Print_OLI_Text(doc, "\n%s", Line_Prefix);
    else if (i > 0)
      Print_OLI_Text(doc, ",");
    Print_OLI_Text(doc, " p╬\\%d-%d╬r = %.1lf mm", i + 1, i + 2, r->p_rows[i]);
  }
  Print_OLI_Text(doc, "\n");
}

void Print_L_Stub(const Gk5_End_Plate_Bending_Record *r, FILE *doc) {
  // L_Stub_Share is a fraction, so 0.5 prints as 50%.
  if (r->L_Stub) {
    Print_OLI_Text(doc,
                   "%sFalls erforderlich, Berechnung mit dem L-Stummel-Modell (Reduktion der "
                   "T-Stummel-Tragfähigkeit auf %.0lf%%)\n",
                   Line_Prefix, 100.0 * r->L_Stub_Share);
    return;
  }
  Print_OLI_Text(doc,
                 "%sSchraubenreihe im Überstand: keine Kontrolle der korrespondierenden Reihe "
                 "(T-Stummel-Modell) %s\n",
                 Line_Prefix, Verdict_Violet_Mark());
  if (!EC3_NAD_Version)
    Print_OLI_Text(doc, " %s\n", Verdict_Violet_Mark());
  else
    Print_OLI_Text(doc, "\n");
}

} // namespace

// Resets results and leaves the inputs alone. Unused groups get -1 because 0 is a valid row index.
// The record is returned so that the call can stand inside an expression.
Gk5_End_Plate_Bending_Record *Clear_Gk5_End_Plate_Bending_Result(Gk5_End_Plate_Bending_Record *r) {
  if (!r) return nullptr;
  r->Group_Row_Count = 0;
  r->F_t_ep_Rd = r->l_eff_Group = 0.0;
  for (int i = 0; i < GK5_MAX_ROWS; ++i) {
    r->F_ep_Rd_Row[i] = r->l_eff_Row[i] = r->l_eff_Min_Row[i] = r->psi_F_Row[i] = 0.0;
    r->m_2_Row[i] = r->m_Row[i] = 0.0;
    r->l_eff_Groups[i] = r->F_ep_Rd_Groups[i] = 0.0;
    r->Group_First_Row[i] = r->Group_Last_Row[i] = -1;
  }
  return r;
}

// The record has fields for M0, M2 and M7; the two null arguments stand for factors it does not
// keep. The record's own genormt is passed along, so it must be set before this call.
void Update_Gk5_End_Plate_Bending_NAD_Factors(Gk5_End_Plate_Bending_Record *r) {
  if (r)
    Take_Component_NAD_Factors(r->genormt, &r->gamma_M0, nullptr, &r->gamma_M2, nullptr,
                               &r->gamma_M7);
}

// Row 1 lies 40 mm from the plate edge inside an overhang of 80 mm, row 2 follows 95 mm further
// down at 135 mm. The sample thus has one row in the overhang and one below it.
void Init_Gk5_End_Plate_Bending_Sample(Gk5_End_Plate_Bending_Record *r) {
  if (!r) return;
  Init_Gk5_End_Plate_Bending(r);
  r->Row_Count = r->Tension_Row_Count = 2;
  r->Bolts_Per_Row = 2;
  r->Profiles_Given = 1;
  Init_Profile_HE280A(&r->Beam_Profile);
  Prepare_Gk5_End_Plate_Bending(r, nullptr, 0, nullptr);
  // Set after Prepare_Gk5_End_Plate_Bending, so these values stand whatever that call put into the
  // fields.
  r->a_f = 7.0;
  r->a_w = 4.0;
  r->h_po = 80.0;
  r->End_Plate.t = 20.0;
  r->End_Plate.b = 280.0;
  r->End_Plate.l = 400.0;
  Reset_Steel_Material_Record(&r->End_Plate.material);
  // With the column flange as wide as the plate, the echo leaves out the separate edge distance
  // for the flange.
  r->b_fc = r->End_Plate.b;
  r->t_fc = r->End_Plate.t;
  r->e_o = 40.0;
  r->e_2 = 70.0;
  r->p_rows[0] = 95.0;
  // Fills entries 1 to 18 although two rows need just entry 0, so a sample whose Row_Count is
  // raised still has a spacing for each new row.
  for (int i = 1; i < GK5_MAX_ROWS - 1; ++i) r->p_rows[i] = 80.0;
  // Rows 1 to 19 by number.
  for (int i = 0; i < GK5_MAX_ROWS - 1; ++i) {
    r->Row_Bolt_Count[i] = 2;
    r->Row_Inner_Bolts[i] = 1;
  }
  Set_Bolt_Record_Defaults(&r->Bolt);
  Update_Gk5_End_Plate_Bending_NAD_Factors(r);
}

// d is initialised before s is read, so the two must be different records; a null s leaves d in
// its initial state. Resistances, effective lengths and the group tables are not copied, so d
// needs a calculation of its own.
void Copy_Gk5_End_Plate_Bending(const Gk5_End_Plate_Bending_Record *s,
                                Gk5_End_Plate_Bending_Record *d) {
  if (!d) return;
  Init_Gk5_End_Plate_Bending(d);
  if (!s) return;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->gamma_M7 = s->gamma_M7;
  Copy_Plate_Record(&s->End_Plate, &d->End_Plate);
  d->Row_Count = s->Row_Count;
  d->Tension_Row_Count = s->Tension_Row_Count;
  Copy_Bolt_Record(&s->Bolt, &d->Bolt);
  d->e_o = s->e_o;
  const int n = Rows_In_Tables(s);
  // The block holds n_g - 1 spacings even with fewer rows.
  const int spacings = (n > s->Tension_Row_Count ? n : s->Tension_Row_Count) - 1;
  // With 2 rows and a Tension_Row_Count of 5, four spacings are copied, entries 0 to 3. With both
  // counts at 0 the limit is -1 and the loop does not run. The second bound holds even when
  // Tension_Row_Count exceeds the tables.
  for (int i = 0; i < spacings && i < GK5_MAX_ROWS; ++i) d->p_rows[i] = s->p_rows[i];
  d->e_2 = s->e_2;
  d->h_b = s->h_b;
  d->t_fb = s->t_fb;
  d->t_fb_2 = s->t_fb_2;
  d->t_wb = s->t_wb;
  d->a_f = s->a_f;
  d->a_w = s->a_w;
  d->a_f_2 = s->a_f_2;
  d->h_po = s->h_po;
  d->b_fc = s->b_fc;
  d->t_fc = s->t_fc;
  d->Lower_Edge_Free = s->Lower_Edge_Free;
  d->Bolts_Per_Row = s->Bolts_Per_Row;
  d->w_2 = s->w_2;
  d->b_b = s->b_b;
  Copy_Steel_Material_Record(&s->Beam_Material, &d->Beam_Material);
  d->Four_Bolt_Method = s->Four_Bolt_Method;
  d->Profiles_Given = s->Profiles_Given;
  Copy_Profile_Record(&s->Beam_Profile, &d->Beam_Profile);
  d->No_Weld_Check = s->No_Weld_Check;
  d->L_Stub = s->L_Stub;
  d->L_Stub_Share = s->L_Stub_Share;
  d->Alternative_Method = s->Alternative_Method;
  d->Intermediate_Stiffener = s->Intermediate_Stiffener;
  d->t_st = s->t_st;
  d->p_st = s->p_st;
  d->a_st = s->a_st;
  d->Groups_Individually = s->Groups_Individually;
  d->Group_Result_Mode = s->Group_Result_Mode;
  // Rows from n on keep what the initialisation gave them.
  for (int i = 0; i < n; ++i) {
    d->Row_Bolt_Count[i] = s->Row_Bolt_Count[i];
    d->Row_Inner_Bolts[i] = s->Row_Inner_Bolts[i];
  }
  d->Rib_Present = s->Rib_Present;
  Copy_Plate_Record(&s->Rib_Plate, &d->Rib_Plate);
  d->a_R = s->a_R;
  d->Rib_Recess = s->Rib_Recess;
  d->Use_Filler_Metal = s->Use_Filler_Metal;
  d->Filler_Metal_Index = s->Filler_Metal_Index;
  d->Filler_Metal_User_Value = s->Filler_Metal_User_Value;
  d->f_u_FM = s->f_u_FM;
  // Ultimate_Strength, Weld_Simplified, Selected_Row and Check_Mode travel with a copy but are not
  // part of the text block, so writing and reading a record does not carry them over.
  d->Ultimate_Strength = s->Ultimate_Strength;
  d->Weld_Simplified = s->Weld_Simplified;
  d->Selected_Row = s->Selected_Row;
  d->Check_Mode = s->Check_Mode;
}

// The order of the fields is the file format: Read_Groups takes them in the same sequence, so a
// new field belongs at the end, together with a higher GK5_BLOCK_VERSION. Returns 0 on success and
// 1 on failure; a failure midway leaves part of a block in f. %lf keeps six decimals.
int Write_Gk5_End_Plate_Bending(FILE *f, const Gk5_End_Plate_Bending_Record *r) {
  if (!f || !r) return 1;
  const int n_g = r->Tension_Row_Count, n = r->Row_Count;
  // Tested before the first write, so a bad count adds nothing to the file.
  if (!Row_Count_Valid(n_g) || !Row_Count_Valid(n)) return 1;
  if (fprintf(f, " %d\n", GK5_BLOCK_VERSION) < 0) return 1;
  if (fprintf(f, " %d\n", n_g) < 0) return 1;
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", r->t_fb, r->t_wb, r->h_b,
              r->b_fc, r->a_f, r->a_w, r->h_po, r->e_2, r->e_o, r->gamma_M0, r->gamma_M2) < 0)
    return 1;
  // The spacings sit in two places. With n_g = 2 and n = 5, entry 0 is written here and entries 1
  // to 3 follow after n further down. When n is not above n_g, the second range is empty.
  if (Write_Spacings(f, r->p_rows, 0, n_g - 1)) return 1;
  if (Write_Bolt_Record(f, &r->Bolt)) return 1;
  if (Write_Plate_Record(f, &r->End_Plate)) return 1;
  if (fprintf(f, " %d %lf %d %d %lf %lf\n", r->genormt, r->t_fc, r->Lower_Edge_Free,
              r->Bolts_Per_Row, r->w_2, r->b_b) < 0)
    return 1;
  if (Write_Steel_Material_Record(f, &r->Beam_Material)) return 1;
  if (fprintf(f, " %d\n", r->Profiles_Given) < 0) return 1;
  if (Write_Profile_Record(f, &r->Beam_Profile)) return 1;
  if (fprintf(f, " %d %d", r->Four_Bolt_Method, n) < 0) return 1;
  if (Write_Spacings(f, r->p_rows, n_g > 0 ? n_g - 1 : 0, n - 1)) return 1;
  if (fprintf(f, " %lf %d %d %lf %lf %lf %d %d\n", r->gamma_M7, r->No_Weld_Check,
              r->Intermediate_Stiffener, r->t_st, r->p_st, r->a_st, r->Groups_Individually,
              r->Alternative_Method) < 0)
    return 1;
  for (int i = 0; i < n; ++i)
    if (fprintf(f, " %d %d", r->Row_Bolt_Count[i], r->Row_Inner_Bolts[i]) < 0) return 1;
  if (fprintf(f, "\n") < 0) return 1;
  if (fprintf(f, " %d %lf %lf %d %d %lf %lf\n", r->Group_Result_Mode, r->t_fb_2, r->a_f_2,
              r->L_Stub, r->Rib_Present, r->a_R, r->Rib_Recess) < 0)
    return 1;
  if (Write_Plate_Record(f, &r->Rib_Plate)) return 1;
  return fprintf(f, " %d %d %d %lf %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
                 r->Filler_Metal_User_Value, r->f_u_FM, r->L_Stub_Share) < 0;
}

namespace {

// The groups after the version; 1 on a short group, a failing sub-record or
// a row count outside the tables.
int Read_Groups(FILE *f, Gk5_End_Plate_Bending_Record *r, int v) {
  // Each test on v takes in the fields that came with that version, in file order; a block of
  // version 5 ends after the beam steel. Fields newer than v keep what the record held before the
  // call, so defaults must be in place first. Version 0 has no groups at all.
  if (v < 1) return 0;
  int n_g;
  // Read into a local first, so a rejected count does not reach the record.
  if (fscanf(f, "%d", &n_g) != 1 || !Row_Count_Valid(n_g)) return 1;
  r->Tension_Row_Count = n_g;
  if (fscanf(f, "%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &r->t_fb, &r->t_wb, &r->h_b, &r->b_fc, &r->a_f,
             &r->a_w, &r->h_po, &r->e_2, &r->e_o, &r->gamma_M0, &r->gamma_M2) != 11)
    return 1;
  if (Read_Spacings(f, r->p_rows, 0, n_g - 1)) return 1;
  if (Read_Bolt_Record(f, &r->Bolt)) return 1;
  if (Read_Plate_Record(f, &r->End_Plate)) return 1;
  if (v >= 2 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 3 && fscanf(f, "%lf", &r->t_fc) != 1) return 1;
  if (v >= 4 && fscanf(f, "%d", &r->Lower_Edge_Free) != 1) return 1;
  if (v >= 5) {
    if (fscanf(f, "%d%lf%lf", &r->Bolts_Per_Row, &r->w_2, &r->b_b) != 3) return 1;
    if (Read_Steel_Material_Record(f, &r->Beam_Material)) return 1;
  }
  if (v >= 6) {
    if (fscanf(f, "%d", &r->Profiles_Given) != 1) return 1;
    if (Read_Profile_Record(f, &r->Beam_Profile)) return 1;
  }
  if (v >= 7) {
    int n;
    if (fscanf(f, "%d%d", &r->Four_Bolt_Method, &n) != 2 || !Row_Count_Valid(n)) return 1;
    r->Row_Count = n;
    // The start index has to match the writer, which continues where the n_g - 1 spacings of the
    // first part ended.
    if (Read_Spacings(f, r->p_rows, n_g > 0 ? n_g - 1 : 0, n - 1)) return 1;
  }
  if (v >= 8 && fscanf(f, "%lf", &r->gamma_M7) != 1) return 1;
  if (v >= 9 && fscanf(f, "%d", &r->No_Weld_Check) != 1) return 1;
  if (v >= 10 &&
      fscanf(f, "%d%lf%lf%lf", &r->Intermediate_Stiffener, &r->t_st, &r->p_st, &r->a_st) != 4)
    return 1;
  if (v >= 11 && fscanf(f, "%d", &r->Groups_Individually) != 1) return 1;
  if (v >= 12 && fscanf(f, "%d", &r->Alternative_Method) != 1) return 1;
  // A version of 13 or more has passed the branch for version 7, so Row_Count comes from this
  // block and lies within the tables.
  if (v >= 13)
    for (int i = 0; i < r->Row_Count; ++i)
      if (fscanf(f, "%d%d", &r->Row_Bolt_Count[i], &r->Row_Inner_Bolts[i]) != 2) return 1;
  if (v >= 14) {
    if (fscanf(f, "%d", &r->Group_Result_Mode) != 1) return 1;
    // A stored 1 becomes 2, so a mode read from a block does not start the row reduction that
    // Compute_Groups does for mode 1.
    if (r->Group_Result_Mode == 1) r->Group_Result_Mode = 2;
  }
  if (v >= 15 && fscanf(f, "%lf%lf", &r->t_fb_2, &r->a_f_2) != 2) return 1;
  if (v >= 16 && fscanf(f, "%d", &r->L_Stub) != 1) return 1;
  if (v >= 17) {
    if (fscanf(f, "%d%lf%lf", &r->Rib_Present, &r->a_R, &r->Rib_Recess) != 3) return 1;
    if (Read_Plate_Record(f, &r->Rib_Plate)) return 1;
  }
  if (v >= 18 && fscanf(f, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                        &r->Filler_Metal_User_Value, &r->f_u_FM) != 4)
    return 1;
  if (v >= 19 && fscanf(f, "%lf", &r->L_Stub_Share) != 1) return 1;
  return 0;
}

} // namespace

// Returns 0 on success and 1 on failure. After a failure the record may be partly overwritten, so
// the caller should not go on with it.
int Read_Gk5_End_Plate_Bending(FILE *f, Gk5_End_Plate_Bending_Record *r) {
  if (!f || !r) return 1;
  int v;
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK5_BLOCK_VERSION, 0)) return 1;
  if (Read_Groups(f, r, v)) return 1;
  // Older blocks knew one flange thickness and one flange weld.
  if (v < 15) {
    // Without these two lines the second flange and its weld would keep their former values beside
    // freshly read ones for the first flange.
    r->t_fb_2 = r->t_fb;
    r->a_f_2 = r->a_f;
  }
  return 0;
}

// Reads the record without changing it. Each indent is closed before the next section, because the
// following lines take their prefix from it. The result is that of the closing factor line, or 0
// without a record or document.
int Print_Gk5_End_Plate_Bending_Input(const Gk5_End_Plate_Bending_Record *r, FILE *doc,
                                      int values) {
  if (!r || !doc) return 0;
  const int four = Four_Bolts(r);
  Print_OLI_Text(doc, "%sStirnblech:\n", Line_Prefix);
  Indent_Component_Echo();
  Print_Plate_Record(&r->End_Plate, doc, 113, values, "ep");
  Outdent_Component_Echo();

  Print_OLI_Text(doc, "%sTräger:\n", Line_Prefix);
  Indent_Component_Echo();
  Print_Beam(r, doc, values);
  Outdent_Component_Echo();

  const int with_t_fc = r->t_fc > 0.1;
  Print_OLI_Text(doc, "%sBreite%s des Stützenflanschs b╬\\fc╬r = %.1lf mm", Line_Prefix,
                 with_t_fc ? ", Dicke" : "", r->b_fc);
  if (with_t_fc) Print_OLI_Text(doc, ",  t╬\\fc╬r = %.1lf mm", r->t_fc);
  Print_OLI_Text(doc, "\n");
  Print_Overhang(r, doc, values);

  Print_OLI_Text(doc, "%sSchweißnaht zwischen Stirnblech und Trägerflansch a╬\\f╬r = %.1lf mm\n",
                 Line_Prefix, r->a_f);
  Print_OLI_Text(doc, "%sSchweißnaht zwischen Stirnblech und Trägersteg a╬\\w╬r = %.1lf mm\n",
                 Line_Prefix, r->a_w);
  // One weld above 0.1 is enough for the sentence; No_Weld_Check turns it into its negation by
  // inserting "nicht".
  if (r->a_f > 0.1 || r->a_w > 0.1)
    Print_OLI_Text(doc,
                   "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit %s "
                   "berücksichtigt.\n",
                   Line_Prefix, r->No_Weld_Check ? "nicht" : "");
  if (Filler_Line_Shown(r))
    Print_Filler_Metal_Line(doc, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                            values);

  Print_OLI_Text(doc, "%sVerbindungsmittel:\n", Line_Prefix);
  Indent_Component_Echo();
  Print_Bolt_Record(&r->Bolt, -1, 6, doc, values);
  Outdent_Component_Echo();

  Print_OLI_Text(doc, "%sInsgesamt %d Schraubenreihen", Line_Prefix, r->Row_Count);
  if (!four)
    Print_OLI_Text(doc, ", davon maximal %d Schraubenreihen für die Gruppenbildung",
                   r->Tension_Row_Count);
  Print_OLI_Text(doc, "\n");
  if (r->Groups_Individually) {
    Print_OLI_Text(doc, "%sSchraubengruppen automatisch bilden", Line_Prefix);
    if (four) Print_OLI_Text(doc, " (nicht bei 4 Schrauben je Reihe)");
    // Modes 1 and 2 read the same here, although Compute_Groups lowers the row resistances in mode
    // 1 alone.
    Print_OLI_Text(doc, ", Berücks. %s\n",
                   r->Group_Result_Mode == 0 ? "der maßgebenden Gruppe" : "aller Gruppen");
  }
  if (four) Print_Four_Bolt_Rows(r, doc);

  Print_OLI_Text(doc,
                 "%sAbstand der äußeren Schrauben vom seitl. Rand des Stirnblechs e╬\\2╬r = "
                 "%.1lf mm",
                 Line_Prefix, r->e_2);
  // The bolts keep their place while the flange edge moves by half the difference in width: with
  // e_2 = 70, a plate of 280 mm and a flange of 300 mm, the distance to the flange edge is 80 mm.
  const double b_p = r->End_Plate.b;
  if (fabs(r->b_fc - b_p) > 0.1)
    Print_OLI_Text(doc, " (des Stützenflanschs e╬\\2s╬r = %.1lf mm)",
                   r->e_2 + (r->b_fc - b_p) / 2.0);
  Print_OLI_Text(doc, "\n");
  // w_1, the gap between the two inner bolts, is derived and not stored: a plate of 300 mm with
  // e_2 = 50 and w_2 = 60 leaves 300 - 220 = 80 mm.
  if (four)
    Print_OLI_Text(doc,
                   "%sAbstand der Schrauben einer Reihe w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n",
                   Line_Prefix, r->w_2, b_p - 2.0 * (r->e_2 + r->w_2));
  // The symbol printed as e_1 is the field e_o. In the resistance calculation, e_1 of a stub can
  // also be the distance to the free lower edge.
  Print_OLI_Text(doc,
                 "%sAbstand der ersten Schraubenreihe vom Zugrand des Stirnblechs e╬\\1╬r = "
                 "%.1lf mm\n",
                 Line_Prefix, r->e_o);
  Print_Spacings(r, doc);
  if (r->Lower_Edge_Free)
    Print_OLI_Text(doc, "%sDie letzte Schraubenreihe befindet sich am freien Stirnblechrand\n",
                   Line_Prefix);
  Print_OLI_Text(doc, "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n",
                 Line_Prefix, r->Alternative_Method ? "alternativen " : "Standard-");
  Print_L_Stub(r, doc);
  Print_OLI_Text(doc,
                 "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  "
                 "└╬\\M7╬r = %.2lf",
                 Line_Prefix, r->gamma_M0, r->gamma_M2, r->gamma_M7);
  return Print_Component_Factor_Tail(doc, r->genormt);
}
