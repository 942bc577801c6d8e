// Record routines of the column flange in bending: clear, factor refresh,
// sample, copy, the versioned text block and the echo of the inputs into
// the output list.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_records.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_print.h"

namespace {

// Maintains a Gk4_Column_Flange_Bending_Record around the calculation: it resets the results,
// refreshes the partial factors, fills a sample, copies the inputs, stores and reloads them as a
// versioned text block and echoes them into the output list. No resistance is computed here.
// Writer and reader share one fixed field order, and the version number at the head of the block
// tells the reader how far to read. Row and stiffener counts pass the same range checks when
// written and when read, because they drive the loops over fixed tables. The echo branches on
// bolted or welded connection and starts its lines with the global Line_Prefix.
typedef Gk4_Column_Flange_Bending_Record Record;

// Groups considered: the governing group, or all groups.
enum { GROUPS_GOVERNING = 0, GROUPS_ALL = 2 };

// The counts index the row tables (20 rows, 20 spacings after the first
// row's distance) and the 20 stiffener spacings.
int Row_Count_Valid(int count) {
  // Zero rows is accepted. With the full 20 rows the spacing loops end at p[18], so neither p nor
  // the row tables are overrun.
  return count >= 0 && count <= GK4_MAX_ROWS;
}
int Stiffener_Count_Valid(int k) {
  // The limit is one above the table size because k stiffeners have k-1 spacings: 21 stiffeners
  // fill p_st[0] to p_st[19], and a 22nd would run past the end.
  return k >= 0 && k <= GK4_MAX_ROWS + 1;
}

// The spacings n .. m-1 follow the profile; the first n-1 go with the
// first row's distance. Spacing i (from 1) lies between rows i and i+1.
int Second_Spacings_Start(int n) {
  // With n = 3 and m = 5 the first list holds spacings 1 and 2 and the second starts at 3 and
  // holds 3 and 4, together the m-1 = 4 spacings. For n = 0 or 1 the first list is empty, so the
  // second must start at 1 and not at 0, which would index p[-1].
  return n > 1 ? n : 1;
}

// End plate and flange cleat both count as bolted; kind 0 is the welded beam flange.
int Bolted(const Record *r) {
  return r->Connection_Kind > 0;
}

// The order of the fields is the file format, and Read_Block must take them in the same order. A
// new field belongs at the end, with a higher GK4_BLOCK_VERSION and a matching version test in the
// reader. Weld_Method, Stiffener_Welds_Counted, Ultimate_Flange_Strength and Sum_p_st are not part
// of the block. The counts must already be checked, as the loops here trust them. Returns 1 at the
// first failed write, which leaves a partial block in the file.
int Write_Block(FILE *f, const Record *r) {
  const int n = r->Tension_Row_Count, m = r->Row_Count, k = r->Stiffener_Count;
  if (fprintf(f, " %d\n", GK4_BLOCK_VERSION) < 0) return 1;
  if (fprintf(f, " %d %d %d %d\n", r->Connection_Kind, r->Backing_Plates, n,
              r->Stiffeners_Present) < 0)
    return 1;
  // The %lf format keeps six decimals, so a value comes back rounded to that and not bit for bit.
  if (fprintf(f, " %lf %lf %lf %lf %lf %lf\n", r->gamma_M0, r->gamma_M2, r->s, r->b_ep, r->e_1c,
              r->e) < 0)
    return 1;
  // Only the spacings inside the tension zone go here, n-1 of them; the others follow after the
  // profile.
  for (int i = 1; i < n; ++i)
    if (fprintf(f, " %lf", r->p[i - 1]) < 0) return 1;
  fprintf(f, "\n");
  if (fprintf(f, " %lf %lf %lf %lf\n", r->t_st_1, r->Stiffener_Offset, r->a_st, r->t_wc) < 0)
    return 1;
  if (Write_Bolt_Record(f, &r->Bolt)) return 1;
  if (Write_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  if (Write_Plate_Record(f, &r->Backing_Plate)) return 1;
  if (Write_Plate_Record(f, &r->Column_Flange)) return 1;
  if (Write_Plate_Record(f, &r->Beam_Flange)) return 1;
  if (fprintf(f, " %d", r->genormt) < 0) return 1;
  if (fprintf(f, " %lf", r->t_ep) < 0) return 1;
  // The row count stands in the block twice, here and again before the second list of spacings.
  // Both places belong to the format: the reader expects the first from version 4 and the second
  // from version 7.
  if (fprintf(f, " %d", m) < 0) return 1;
  if (fprintf(f, " %d %lf", r->Bolts_Per_Row, r->w_2) < 0) return 1;
  if (fprintf(f, " %d\n", r->Profiles_Given) < 0) return 1;
  if (Write_Profile_Record(f, &r->Column_Profile)) return 1;
  if (fprintf(f, " %d", m) < 0) return 1;
  // Continues the list begun after e, so that no spacing is written twice. When n is equal to or
  // above m nothing is left and the line stays empty.
  for (int i = Second_Spacings_Start(n); i < m; ++i)
    if (fprintf(f, " %lf", r->p[i - 1]) < 0) return 1;
  fprintf(f, "\n");
  if (fprintf(f, " %lf %d %d", r->gamma_M7, r->End_Plate_Option, k) < 0) return 1;
  // Writes k-1 spacings; for zero or one stiffener the list is empty, and the reader's loop then
  // runs zero times as well.
  for (int j = 1; j < k; ++j)
    if (fprintf(f, " %lf", r->p_st[j - 1]) < 0) return 1;
  fprintf(f, "\n");
  if (fprintf(f, " %lf %d %lf %d\n", r->t_st_i, r->Bolt_Groups, r->e_fb, r->Four_Bolt_Type) < 0)
    return 1;
  // Uses the row count m and not the tension rows n, and the reader loops over Row_Count
  // accordingly.
  for (int i = 0; i < m; ++i)
    if (fprintf(f, " %d %d", r->Row_Bolts[i], r->Row_Inner_Pair[i]) < 0) return 1;
  fprintf(f, "\n");
  if (fprintf(f, " %d", r->Group_Mode) < 0) return 1;
  if (fprintf(f, " %d %lf %lf", r->Row_Option, r->a_f, r->a_st_1) < 0) return 1;
  if (fprintf(f, " %lf %lf\n", r->c_st, r->d_c) < 0) return 1;
  return fprintf(f, " %d %d %d %lf\n", r->Use_Filler_Metal, r->Filler_Metal_Index,
                 r->Filler_Metal_User_Value, r->f_u_FM) < 0;
}

// A count of the block, kept only when it fits its table.
int Read_Count(FILE *f, int (*valid)(int), int32_t *count) {
  int value;
  // The range test runs only on a number that was really read, and *count keeps its old value on
  // failure. So a count outside the table never reaches the record or the loops that index with
  // it.
  if (fscanf(f, "%d", &value) != 1 || !valid(value)) return 1;
  *count = value;
  return 0;
}

// Reads as many fields as the block's version has. A version 5 block, for example, ends with
// Bolts_Per_Row and w_2; every later test is then false and those fields keep what the record held
// before. The caller therefore has to set defaults first if it needs defined values there. On a
// failure the fields read so far stay changed, so a record that came back with 1 is a mixture of
// old and new values.
int Read_Block(FILE *f, Record *r) {
  int v;
  if (fscanf(f, "%d", &v) != 1) return 1;
  if (!Check_Data_Version(v, GK4_BLOCK_VERSION, 0)) return 1;
  // Version numbers above 9998 are read with the current layout, so all the version tests below
  // hold for them.
  if (v > 9998) v = GK4_BLOCK_VERSION;
  // A version of zero or less counts as an empty block: success, with no further field read.
  if (v <= 0) return 0;
  if (fscanf(f, "%d%d", &r->Connection_Kind, &r->Backing_Plates) != 2) return 1;
  if (Read_Count(f, Row_Count_Valid, &r->Tension_Row_Count)) return 1;
  if (fscanf(f, "%d", &r->Stiffeners_Present) != 1) return 1;
  if (fscanf(f, "%lf%lf%lf%lf%lf%lf", &r->gamma_M0, &r->gamma_M2, &r->s, &r->b_ep, &r->e_1c,
             &r->e) != 6)
    return 1;
  // Fixed here because the second list of spacings starts where this one ended, and the start is
  // worked out from the same n.
  const int n = r->Tension_Row_Count;
  for (int i = 1; i < n; ++i)
    if (fscanf(f, "%lf", &r->p[i - 1]) != 1) return 1;
  if (fscanf(f, "%lf%lf%lf%lf", &r->t_st_1, &r->Stiffener_Offset, &r->a_st, &r->t_wc) != 4)
    return 1;
  if (Read_Bolt_Record(f, &r->Bolt)) return 1;
  if (Read_Plate_Record(f, &r->Stiffener_Plate)) return 1;
  if (Read_Plate_Record(f, &r->Backing_Plate)) return 1;
  if (Read_Plate_Record(f, &r->Column_Flange)) return 1;
  if (Read_Plate_Record(f, &r->Beam_Flange)) return 1;
  if (v >= 2 && fscanf(f, "%d", &r->genormt) != 1) return 1;
  if (v >= 3 && fscanf(f, "%lf", &r->t_ep) != 1) return 1;
  // In versions 4 to 6 this is the only row count, and the block has no spacings beyond the
  // tension rows.
  if (v >= 4 && Read_Count(f, Row_Count_Valid, &r->Row_Count)) return 1;
  if (v >= 5 && fscanf(f, "%d%lf", &r->Bolts_Per_Row, &r->w_2) != 2) return 1;
  if (v >= 6) {
    if (fscanf(f, "%d", &r->Profiles_Given) != 1) return 1;
    if (Read_Profile_Record(f, &r->Column_Profile)) return 1;
  }
  if (v >= 7) {
    // Replaces the count read above. It has to be checked again, because the loops over p and over
    // the row bolts run up to this one.
    if (Read_Count(f, Row_Count_Valid, &r->Row_Count)) return 1;
    for (int i = Second_Spacings_Start(n); i < r->Row_Count; ++i)
      if (fscanf(f, "%lf", &r->p[i - 1]) != 1) return 1;
  }
  if (v >= 8 && fscanf(f, "%lf", &r->gamma_M7) != 1) return 1;
  if (v >= 9 && fscanf(f, "%d", &r->End_Plate_Option) != 1) return 1;
  if (v >= 10) {
    if (Read_Count(f, Stiffener_Count_Valid, &r->Stiffener_Count)) return 1;
    for (int j = 1; j < r->Stiffener_Count; ++j)
      if (fscanf(f, "%lf", &r->p_st[j - 1]) != 1) return 1;
  }
  if (v >= 11 && fscanf(f, "%lf", &r->t_st_i) != 1) return 1;
  if (v >= 12 && fscanf(f, "%d", &r->Bolt_Groups) != 1) return 1;
  if (v >= 13) {
    if (fscanf(f, "%lf%d", &r->e_fb, &r->Four_Bolt_Type) != 2) return 1;
    // Relies on Row_Count from the version 7 part, which any block of version 13 or later has
    // passed through.
    for (int i = 0; i < r->Row_Count; ++i)
      if (fscanf(f, "%d%d", &r->Row_Bolts[i], &r->Row_Inner_Pair[i]) != 2) return 1;
  }
  if (v >= 14) {
    if (fscanf(f, "%d", &r->Group_Mode) != 1) return 1;
    // Mode 1 of a block becomes 2, the value this file uses for all groups. A record written with
    // mode 1 therefore comes back with mode 2.
    if (r->Group_Mode == 1) r->Group_Mode = GROUPS_ALL;
  }
  if (v >= 15 && fscanf(f, "%d", &r->Row_Option) != 1) return 1;
  if (v >= 16 && fscanf(f, "%lf", &r->a_f) != 1) return 1;
  if (v >= 17 && fscanf(f, "%lf", &r->a_st_1) != 1) return 1;
  if (v >= 18 && fscanf(f, "%lf%lf", &r->c_st, &r->d_c) != 2) return 1;
  if (v >= 19 && fscanf(f, "%d%d%d%lf", &r->Use_Filler_Metal, &r->Filler_Metal_Index,
                        &r->Filler_Metal_User_Value, &r->f_u_FM) != 4)
    return 1;
  return 0;
}

// A plate after a lead text on the same line: its line prefix is the lead's.
void Print_Plate_After(FILE *doc, const char *lead, const Plate_Record *plate, int mask,
                       int with_values, const char *index) {
  // The lead text takes the line prefix, and the prefix is then blanked while the plate prints,
  // since Print_Plate_Record would otherwise put it in the middle of the line. Line_Prefix is
  // global, so the saved copy must be put back before returning, or the rest of the output would
  // lose its indentation.
  Print_OLI_Text(doc, "%s%s", Line_Prefix, lead);
  char saved[sizeof Line_Prefix];
  memcpy(saved, Line_Prefix, sizeof saved);
  Line_Prefix[0] = '\0';
  Print_Plate_Record(plate, doc, mask, with_values, index);
  memcpy(Line_Prefix, saved, sizeof saved);
}

void Print_Column(const Record *r, FILE *doc, int with_values) {
  // With a given profile its own description replaces the single dimensions, so t_wc, s and d_c
  // are not echoed in that case.
  if (r->Profiles_Given) {
    Print_OLI_Text(doc, "%sStütze:\n", Line_Prefix);
    Print_Profile_Description(&r->Column_Profile, doc, 1, with_values, 1);
    return;
  }
  Print_OLI_Text(doc, "%sStützenflansch:\n", Line_Prefix);
  Print_Plate_Record(&r->Column_Flange, doc, 97, with_values, "fc");
  if (r->d_c > 0.001)
    Print_OLI_Text(doc, "%sSteghöhe zwischen den Ausrundungen d╬\\c╬r = %.1lf mm\n", Line_Prefix,
                   r->d_c);
  Print_OLI_Text(doc, "%sDicke des Stützenstegs t╬\\wc╬r = %.1lf mm\n", Line_Prefix, r->t_wc);
  Print_OLI_Text(doc,
                 "%sAusrundung bzw. Länge des Schweißnahtschenkels am Steg s╬\\c╬r = %.1lf mm\n",
                 Line_Prefix, r->s);
}

// The rows of a four-bolt joint that do not all hold four bolts.
void Print_Row_Bolts(const Record *r, FILE *doc) {
  const int m = r->Row_Count;
  for (int i = 0; i < m; ++i) {
    // Three rows go on one line: before rows 4, 7 and so on the separator ends the line, and the
    // next text then starts with the prefix.
    if (i > 0) Print_OLI_Text(doc, i % 3 == 0 ? ",\n" : ", ");
    // Code 2 marks a row without bolts and is printed as 0 whatever Row_Bolts says. A row of four
    // is plain "Schrauben"; a row with another count is named as the inner pair for code 1 and as
    // the outer pair otherwise. The strings end in "s" because the format supplies the rest,
    // "chrauben".
    const int code = r->Row_Inner_Pair[i];
    const int count = code == 2 ? 0 : r->Row_Bolts[i];
    const char *kind = code == 2 || r->Row_Bolts[i] == 4 ? "S" : code == 1 ? "Innens" : "Außens";
    Print_OLI_Text(doc, "%sReihe %d: %d %schrauben", i % 3 == 0 ? Line_Prefix : "", i + 1, count,
                   kind);
  }
  if (m > 0) Print_OLI_Text(doc, "\n");
}

void Print_Bolts(const Record *r, FILE *doc, int with_values) {
  // The thickness is optional: up to 0.1 mm it counts as not given, and both the word and the
  // value are dropped together.
  const int thick = r->t_ep > 0.1;
  Print_OLI_Text(doc, "%sBreite", Line_Prefix);
  if (thick) Print_OLI_Text(doc, ", Dicke");
  Print_OLI_Text(doc, " des Stirnblechs oder Flanschwinkels b╬\\ep╬r = %.1lf mm", r->b_ep);
  if (thick) Print_OLI_Text(doc, ",  t╬\\ep╬r = %.1lf mm", r->t_ep);
  Print_OLI_Text(doc, "\n");
  Print_OLI_Text(doc, "%sVerbindungsmittel:\n", Line_Prefix);
  Print_Bolt_Record(&r->Bolt, -1, 6, doc, with_values);
  if (r->Backing_Plates)
    Print_Plate_After(doc, "Flanschverstärkung: ", &r->Backing_Plate, 113, with_values, "bp");
  Print_OLI_Text(doc, "%sInsgesamt %d Schraubenreihen", Line_Prefix, r->Row_Count);
  Print_OLI_Text(doc, ", davon maximal %d Schraubenreihen für die Gruppenbildung",
                 r->Tension_Row_Count);
  Print_OLI_Text(doc, "\n");
  const int four = r->Bolts_Per_Row == 4;
  if (r->Bolt_Groups) {
    Print_OLI_Text(doc, "%sSchraubengruppen automatisch bilden", Line_Prefix);
    if (four) Print_OLI_Text(doc, " (nicht bei 4 Schrauben je Reihe)");
    Print_OLI_Text(doc, ", Berücks. ");
    // Any mode other than 0 is reported as all groups.
    Print_OLI_Text(doc,
                   r->Group_Mode == GROUPS_GOVERNING ? "der maßgebenden Gruppe" : "aller Gruppen");
    Print_OLI_Text(doc, "\n");
  }
  if (four) {
    // One row with another number of bolts, or one with code 2, is enough to call the 4 a maximum
    // and to list the rows one by one.
    int all_four = 1;
    for (int i = 0; i < r->Row_Count; ++i)
      if (r->Row_Bolts[i] != 4 || r->Row_Inner_Pair[i] == 2) all_four = 0;
    Print_OLI_Text(doc, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", Line_Prefix, 4);
    if (!all_four) Print_OLI_Text(doc, " (maximal)");
    Print_OLI_Text(doc, "\n");
    if (!all_four) Print_Row_Bolts(r, doc);
    const char *citation = Get_Four_Bolt_Method_Citation(r->Four_Bolt_Type);
    Print_OLI_Text(doc, "%sBerechnungsmethode nach ", Line_Prefix);
    // A method without a citation prints an empty text, as a null pointer must not reach %s.
    Print_OLI_Text(doc, "%s", citation ? citation : "");
    Print_OLI_Text(doc, "\n");
  }
}

void Print_Positions(const Record *r, FILE *doc) {
  if (r->e_1c > 0.001)
    Print_OLI_Text(doc,
                   "%sAbstand der ersten Schraubenreihe vom freien Rand der Stütze e╬\\1s╬r = "
                   "%.1lf mm\n",
                   Line_Prefix, r->e_1c);
  if (r->Row_Count > 1) {
    Print_OLI_Text(doc, "%sAbstand der Schraubenreihen voneinander", Line_Prefix);
    for (int i = 1; i < r->Row_Count; ++i) {
      // Breaks the line after every third spacing. The prefix is passed in both cases, but only
      // the format with the line break uses it.
      if (i > 1) Print_OLI_Text(doc, (i - 1) % 3 == 0 ? ",\n%s" : ",", Line_Prefix);
      Print_OLI_Text(doc, " p╬\\%d-%d╬r = %.1lf mm", i, i + 1, r->p[i - 1]);
    }
    Print_OLI_Text(doc, "\n");
  }
  const double b_fc = r->Column_Flange.b;
  Print_OLI_Text(
      doc,
      "%sAbstand der äußeren Schrauben vom seitl. Rand des Stützenflanschs e╬\\2s╬r = %.1lf mm",
      Line_Prefix, r->e);
  // The bolts are fixed in space, so the edge distance on the plate differs by half the difference
  // in width. With e = 75, a flange of 280 and a plate of 260 it is 75 + (260 - 280)/2 = 65 mm.
  // Widths within 0.1 mm count as equal and the addition is left out.
  if (std::fabs(b_fc - r->b_ep) > 0.1)
    Print_OLI_Text(doc, " (des Stirnblechs e╬\\2╬r = %.1lf mm)", r->e + (r->b_ep - b_fc) / 2.0);
  Print_OLI_Text(doc, "\n");
  // The inner distance w_1 is what remains of the flange width: with a flange of 300, e = 50 and
  // w_2 = 60 it is 300 - 2·110 = 80 mm.
  if (r->Bolts_Per_Row == 4)
    Print_OLI_Text(doc,
                   "%sAbstand der Schrauben voneinander w╬\\2╬r = %.1lf mm,  w╬\\1╬r = %.1lf mm\n",
                   Line_Prefix, r->w_2, b_fc - 2.0 * (r->e + r->w_2));
}

void Print_Bolted_Stiffeners(const Record *r, FILE *doc, int with_values) {
  const int k = r->Stiffener_Count;
  const double t_st = r->Stiffener_Plate.t;
  Print_OLI_Text(doc, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", Line_Prefix);
  // Shifts the echo of the stiffeners to the right; the matching Outdent at the end has to be
  // reached on each path, so no early return belongs in between.
  Indent_Component_Echo();
  Print_Plate_Record(&r->Stiffener_Plate, doc, 97, with_values, "st");
  if (k > 1) {
    Print_OLI_Text(doc, "%sInsgesamt %d Steifen", Line_Prefix, k);
    // The first and last stiffener are not counted as intermediate: of 4 stiffeners 2 are, which
    // also selects the plural ending.
    if (k > 2) Print_OLI_Text(doc, ", davon %d Zwischensteife%s", k - 2, k - 2 > 1 ? "n" : "");
    // The thickness of the others appears only when it is given and differs from the plate
    // thickness printed above.
    if (r->t_st_i > 0.001 && std::fabs(r->t_st_i - t_st) > 0.001)
      Print_OLI_Text(doc, " der Dicke t╬\\st,z╬r = %.1lf mm", r->t_st_i);
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(doc, "%sAbstand der Steifen voneinander", Line_Prefix);
    // The second condition keeps the index within p_st even if the count was never checked,
    // because the echo does not validate the record.
    for (int j = 1; j < k && j <= GK4_MAX_ROWS; ++j)
      Print_OLI_Text(doc, "%s p╬\\st,%d-%d╬r = %.1lf mm", j > 1 ? "," : "", j, j + 1,
                     r->p_st[j - 1]);
    Print_OLI_Text(doc, "\n");
  } else if (r->Sum_p_st > 0.001) {
    Print_OLI_Text(doc, "%sAbstand der Quersteifen voneinander d╬\\st╬r = %.1lf mm\n", Line_Prefix,
                   r->Sum_p_st);
  } else {
    Print_OLI_Text(doc, "%sQuersteifen in Höhe von Druck- und Zugflansch des Trägers\n",
                   Line_Prefix);
  }
  Print_OLI_Text(
      doc, "%sAbstand der obersten Steife von der ersten Schraubenreihe e╬\\st╬r = %.1lf mm\n",
      Line_Prefix, r->Stiffener_Offset);
  if (r->a_st > 0.1)
    Print_OLI_Text(
        doc, "%sDicke der Schweißnaht zwischen Steife%s und Stützenflansch a╬\\st╬r = %.1lf mm\n",
        Line_Prefix, k >= 2 ? "n" : "", r->a_st);
  Outdent_Component_Echo();
}

// Echo for the welded kind. The beam flange and its weld are printed in any case, stiffener data
// only when stiffeners are present, and the cut-out and weld size only when they are above 0.001.
void Print_Welded(const Record *r, FILE *doc, int with_values) {
  Print_OLI_Text(doc, "%sTrägerflansch:\n", Line_Prefix);
  Print_Plate_Record(&r->Beam_Flange, doc, 97, with_values, "b");
  Print_OLI_Text(doc,
                 "%sSchweißnahtdicke zum Anschluss des Trägers an die Stütze a╬\\b╬r = %.1lf mm\n",
                 Line_Prefix, r->a_f);
  if (!r->Stiffeners_Present) return;
  Print_OLI_Text(doc, "%sVerstärkung des Stützenstegs durch Quersteifen:\n", Line_Prefix);
  Print_Plate_Record(&r->Stiffener_Plate, doc, 97, with_values, "st");
  if (r->c_st > 0.001)
    Print_OLI_Text(doc, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", Line_Prefix, r->c_st);
  if (r->a_st > 0.001)
    Print_OLI_Text(doc, "%sNahtdicke an den Steifen a╬\\st╬r = %.1lf mm\n", Line_Prefix, r->a_st);
}

} // namespace

Gk4_Column_Flange_Bending_Record *
Clear_Gk4_Column_Flange_Bending_Result(Gk4_Column_Flange_Bending_Record *record) {
  // Hands null back, so the call can be chained without a test of its own.
  if (!record) return nullptr;
  Record *r = record;
  r->Rows_Above_Stiffener = r->Governing_Group_Rows = 0;
  r->F_t_fc_Rd_Above_Stiffener = r->l_eff_Above_Stiffener = 0.0;
  r->F_t_fc_Rd_Group_Gov = r->l_eff_Group_Gov = 0.0;
  r->F_t_fc_Rd = r->b_eff_b_fc = 0.0;
  for (int i = 0; i < GK4_MAX_ROWS; ++i) {
    r->F_t_fc_Rd_Row[i] = r->l_eff_Row[i] = r->l_eff_1_Row[i] = 0.0;
    r->psi_F_Row[i] = r->m_2_Row[i] = r->m_Row[i] = 0.0;
    r->l_eff_Group[i] = r->F_t_fc_Rd_Group[i] = 0.0;
    // Uses -1 because 0 is itself a row index; a cleared entry can thus not be taken for a group
    // starting at the first row.
    r->Group_First_Row[i] = r->Group_Last_Row[i] = -1;
  }
  return record;
}

// The two null arguments stand for factors this record has no field for. The genormt field selects
// the source, so it must be set before the call.
void Update_Gk4_Column_Flange_Bending_NAD_Factors(Gk4_Column_Flange_Bending_Record *record) {
  if (record)
    Take_Component_NAD_Factors(record->genormt, &record->gamma_M0, nullptr, &record->gamma_M2,
                               nullptr, &record->gamma_M7);
}

void Init_Gk4_Column_Flange_Bending_Sample(Gk4_Column_Flange_Bending_Record *record) {
  if (!record) return;
  Record *r = record;
  Init_Gk4_Column_Flange_Bending(r);
  r->Connection_Kind = GK4_END_PLATE;
  r->Tension_Row_Count = 2;
  r->Row_Count = 2;
  r->Bolts_Per_Row = 2;
  for (int i = 0; i < r->Row_Count; ++i) r->Row_Bolts[i] = 2;
  r->Profiles_Given = 1;
  Init_Profile_HE280A(&r->Column_Profile);
  // Has to run before the flange width is used below, since PREPARE takes the column data from the
  // profile just set. It runs silently, without document or message box.
  Prepare_Gk4_Column_Flange_Bending(r, nullptr, 0, nullptr);
  r->Beam_Flange.t = 12.5;
  r->Beam_Flange.b = 260.0;
  Reset_Steel_Material_Record(&r->Beam_Flange.material);
  r->b_ep = r->Column_Flange.b;
  r->t_ep = 20.0;
  r->e_fb = 50.0;
  r->e_1c = 0.0;
  r->e = 75.0;
  r->p[0] = 95.0;
  // With two rows only p[0] is in use; the other spacings are preset for a user who adds rows.
  for (int i = 1; i < GK4_MAX_ROWS; ++i) r->p[i] = 80.0;
  Set_Bolt_Record_Defaults(&r->Bolt);
  r->Backing_Plates = 0;
  r->Stiffeners_Present = 0;
  r->Bolt_Groups = 1;
  r->Group_Mode = GROUPS_ALL;
  Update_Gk4_Column_Flange_Bending_NAD_Factors(r);
}

void Copy_Gk4_Column_Flange_Bending(const Gk4_Column_Flange_Bending_Record *source,
                                    Gk4_Column_Flange_Bending_Record *destination) {
  if (!destination) return;
  // The destination is reset first, which also clears its results. Source and destination must
  // therefore be two different records, or the source would be wiped before it is read. A null
  // source leaves the plain defaults.
  Init_Gk4_Column_Flange_Bending(destination);
  if (!source) return;
  const Record *s = source;
  Record *d = destination;
  d->genormt = s->genormt;
  d->gamma_M0 = s->gamma_M0;
  d->gamma_M2 = s->gamma_M2;
  d->gamma_M7 = s->gamma_M7;
  d->t_wc = s->t_wc;
  Copy_Plate_Record(&s->Column_Flange, &d->Column_Flange);
  d->s = s->s;
  d->Profiles_Given = s->Profiles_Given;
  Copy_Profile_Record(&s->Column_Profile, &d->Column_Profile);
  d->Connection_Kind = s->Connection_Kind;
  d->Row_Count = s->Row_Count;
  d->Tension_Row_Count = s->Tension_Row_Count;
  Copy_Bolt_Record(&s->Bolt, &d->Bolt);
  d->Backing_Plates = s->Backing_Plates;
  Copy_Plate_Record(&s->Backing_Plate, &d->Backing_Plate);
  d->e_1c = s->e_1c;
  // The arrays as far as rows and stiffeners are present (within the tables).
  const int rows = s->Row_Count > s->Tension_Row_Count ? s->Row_Count : s->Tension_Row_Count;
  // One spacing fewer than rows: 5 rows copy p[0] to p[3]. The counts above are copied unchanged,
  // while the loops stop at the table size, so an excessive count cannot run past the arrays here.
  for (int i = 0; i + 1 < rows && i < GK4_MAX_ROWS; ++i) d->p[i] = s->p[i];
  for (int i = 0; i < rows && i < GK4_MAX_ROWS; ++i) {
    d->Row_Bolts[i] = s->Row_Bolts[i];
    d->Row_Inner_Pair[i] = s->Row_Inner_Pair[i];
  }
  d->e = s->e;
  d->Stiffeners_Present = s->Stiffeners_Present;
  d->Stiffener_Count = s->Stiffener_Count;
  Copy_Plate_Record(&s->Stiffener_Plate, &d->Stiffener_Plate);
  d->Stiffener_Offset = s->Stiffener_Offset;
  d->a_st_1 = s->a_st_1;
  d->a_st = s->a_st;
  d->t_st_1 = s->t_st_1;
  for (int j = 0; j + 1 < s->Stiffener_Count && j < GK4_MAX_ROWS; ++j) d->p_st[j] = s->p_st[j];
  d->t_st_i = s->t_st_i;
  d->b_ep = s->b_ep;
  d->t_ep = s->t_ep;
  d->End_Plate_Option = s->End_Plate_Option;
  d->Row_Option = s->Row_Option;
  d->Bolt_Groups = s->Bolt_Groups;
  d->Group_Mode = s->Group_Mode;
  d->Bolts_Per_Row = s->Bolts_Per_Row;
  d->w_2 = s->w_2;
  d->Four_Bolt_Type = s->Four_Bolt_Type;
  d->e_fb = s->e_fb;
  Copy_Plate_Record(&s->Beam_Flange, &d->Beam_Flange);
  d->a_f = s->a_f;
  d->c_st = s->c_st;
  d->d_c = s->d_c;
  d->Use_Filler_Metal = s->Use_Filler_Metal;
  d->Filler_Metal_Index = s->Filler_Metal_Index;
  d->Filler_Metal_User_Value = s->Filler_Metal_User_Value;
  d->f_u_FM = s->f_u_FM;
  d->Ultimate_Flange_Strength = s->Ultimate_Flange_Strength;
  d->Weld_Method = s->Weld_Method;
  d->Stiffener_Welds_Counted = s->Stiffener_Welds_Counted;
  d->Sum_p_st = s->Sum_p_st;
}

int Write_Gk4_Column_Flange_Bending(FILE *file, const Gk4_Column_Flange_Bending_Record *record) {
  if (!file || !record) return 1;
  // Checked before anything is written, so a refused record leaves the file untouched. Without the
  // test the loops would read beyond the tables and produce a block the reader rejects.
  if (!Row_Count_Valid(record->Row_Count) || !Row_Count_Valid(record->Tension_Row_Count) ||
      !Stiffener_Count_Valid(record->Stiffener_Count))
    return 1;
  return Write_Block(file, record);
}

int Read_Gk4_Column_Flange_Bending(FILE *file, Gk4_Column_Flange_Bending_Record *record) {
  if (!record) return 1;
  const int result = file ? Read_Block(file, record) : 1;
  // These three settings are made even after a failed read or without a file. The a_st_1 and
  // t_st_1 from the block are thereby replaced by the values of the common stiffener, so a
  // different first stiffener has to be set after reading.
  record->Ultimate_Flange_Strength = 0;
  record->a_st_1 = record->a_st;
  record->t_st_1 = record->Stiffener_Plate.t;
  return result;
}

int Print_Gk4_Column_Flange_Bending_Input(const Gk4_Column_Flange_Bending_Record *record,
                                          FILE *document, int with_values) {
  if (!record || !document) return 0;
  const Record *r = record;
  Print_Column(r, document, with_values);
  if (Bolted(r)) {
    Print_Bolts(r, document, with_values);
    Print_Positions(r, document);
    if (r->Stiffeners_Present) Print_Bolted_Stiffeners(r, document, with_values);
  }
  Print_OLI_Text(document,
                 "%sDie Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem %sVerfahren.\n",
                 Line_Prefix, r->Row_Option ? "alternativen " : "Standard-");
  if (Bolted(r) && r->End_Plate_Option)
    Print_OLI_Text(document,
                   "%sDie Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
                   "berücksichtigt.\n",
                   Line_Prefix);
  if (!Bolted(r)) Print_Welded(r, document, with_values);
  // The filler metal matters only where a weld exists: the beam flange weld of a welded
  // connection, or stiffener welds of either kind. Without one, or with EC3_NAD_Version 0, its
  // line is left out.
  const int weld = (!Bolted(r) && r->a_f > 0.01) || (r->Stiffeners_Present && r->a_st > 0.1);
  if (EC3_NAD_Version != 0 && r->Use_Filler_Metal && weld)
    Print_Filler_Metal_Line(document, r->Filler_Metal_User_Value, r->Filler_Metal_Index, r->f_u_FM,
                            with_values);
  Print_OLI_Text(document,
                 "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf,  "
                 "└╬\\M7╬r = %.2lf",
                 Line_Prefix, r->gamma_M0, r->gamma_M2, r->gamma_M7);
  return Print_Component_Factor_Tail(document, r->genormt);
}
