// Reader and writer of the loads block: version, reference-axis flag and
// input kind, the two counts, then every row with its name token.
#include "stahl_ec3/konsole/last_konsole.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/data_file_fields.h"
#include "stahl_ec3/konsole/konsole_null.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"
#include "zeklib/zekscan.h"

namespace {

using data_file_fields::Int;

// Stops at the first value that does not scan as a finite number. The values read before it are
// already stored, so after false the target is partly overwritten.
bool Reals(FILE *file, double *values, int count) {
  for (int i = 0; i < count; i++)
    if (Scan_Finite_Real(file, &values[i]) != 1) return false;
  return true;
}

// One whitespace-free token; a longer one than the field is cut to it.
bool Name(FILE *file, char *name) {
  // Kept as int so that EOF stays distinct from every character, and so that isspace receives a
  // valid argument.
  int c;
  do c = fgetc(file);
  while (c != EOF && isspace(c));
  if (c == EOF) return false;
  int n = 0;
  while (c != EOF && !isspace(c)) {
    // Characters beyond the field are still consumed, just not stored. Otherwise the rest of a
    // long name would be taken for the first number of the row.
    if (n < BRACKET_LOAD_NAME_SIZE - 1) name[n++] = static_cast<char>(c);
    c = fgetc(file);
  }
  name[n] = '\0';
  // Tildes stand for blanks inside the token: "LK~1~~~" becomes "LK 1". A name made of tildes
  // alone ends up empty and is replaced by a single blank.
  Tilde_To_Blank(name);
  Trim_Blanks(name);
  if (name[0] == '\0') strcpy(name, " ");
  return true;
}

// The ten side values in groups of 2, 3, 2 and 3.
bool Side_Values(FILE *file, Bracket_Load_Combination *row) {
  // The groups are F, H and N, M, V of the first side, then the same for the second. The fixed
  // starts 5 and 7 agree with Write_Side_Values only while the side stride is 5.
  return Reals(file, &row->Values[0], 2) && Reals(file, &row->Values[2], 3) &&
         Reals(file, &row->Values[5], 2) && Reals(file, &row->Values[7], 3);
}

bool Out(FILE *file, const char *format, double value) {
  return fprintf(file, format, value) >= 0;
}

// Pads the name to 40 characters, writes it as one token and leaves the
// name in memory trimmed.
bool Write_Name(FILE *file, char *name) {
  // The work is done on a copy of the full field, so name must point to a whole field of
  // BRACKET_LOAD_NAME_SIZE characters, not to a shorter string.
  char token[BRACKET_LOAD_NAME_SIZE];
  memcpy(token, name, sizeof token);
  token[sizeof token - 1] = '\0';
  Pad_With_Blanks(token, BRACKET_LOAD_NAME_STORED + 1);
  // Numbers follow the name separated by whitespace, so a blank within the name would split it and
  // shift all later values. A blank name is written as a run of tildes and still yields a token
  // for Name to read.
  Blank_To_Tilde(token);
  const bool ok = fprintf(file, " %s\n", token) >= 0;
  Tilde_To_Blank(token);
  Trim_Blanks(token);
  memcpy(name, token, sizeof token);
  return ok;
}

bool Write_Side_Values(FILE *file, const Bracket_Load_Combination &row) {
  bool ok = true;
  for (int s = 0; s < BRACKET_SIDE_COUNT; s++) {
    const double *v = &row.Values[s * BRACKET_LOAD_SIDE_STRIDE];
    // The plain format writes six decimals; finer digits do not survive a round trip through the
    // file.
    ok = ok && fprintf(file, " %lf %lf", v[0], v[1]) >= 0 &&
         fprintf(file, " %lf %lf %lf", v[2], v[3], v[4]) >= 0;
    fprintf(file, "\n");
  }
  return ok;
}

} // namespace

// Returns 0 on success and 1 on failure. The header is checked completely before anything in the
// record changes. From the first allocation on, a failure leaves tables that are new and partly
// filled, while axis flag and input kind keep their former values, since these are set last.
int Read_Bracket_Loads(FILE *file, Bracket_Record *record) {
  if (!file || !record) return 1;
  int32_t version = 0, reference = 0, kind = 0, main_count = 0, fatigue_count = 0;
  if (!Int(file, &version) || !Check_Data_Version(version, BRACKET_LOADS_VERSION, 0)) return 1;
  if (!Int(file, &reference) || !Int(file, &kind) || !Int(file, &main_count) ||
      !Int(file, &fatigue_count))
    return 1;
  // A count beyond any table is damage; the rows stored are read, and a
  // table below its minimum gets empty rows.
  if (main_count > BRACKET_LOAD_COUNT_MAX || fatigue_count > BRACKET_LOAD_COUNT_MAX) return 1;
  // A negative count is treated as an empty table, so neither the allocation nor the loop sees it.
  const int main_rows = main_count > 0 ? main_count : 0;
  const int fatigue_rows = fatigue_count > 0 ? fatigue_count : 0;
  Alloc_Bracket_Load_Table(record, main_rows, 0);
  for (int i = 0; i < main_rows; i++) {
    Bracket_Load_Combination *row = &record->Main_Loads[i];
    if (!Name(file, row->Name) || !Side_Values(file, row) ||
        !Reals(file, &row->Values[BRACKET_LOAD_COLUMN_LOWER], 3) ||
        !Reals(file, &row->Values[BRACKET_LOAD_COLUMN_UPPER], 3))
      return 1;
  }
  Alloc_Bracket_Load_Table(record, fatigue_rows, 1);
  for (int i = 0; i < fatigue_rows; i++) {
    Bracket_Load_Combination *row = &record->Fatigue_Loads[i];
    // Fatigue rows end after the side values; the column forces are stored for main combinations
    // only. Write_Bracket_Loads keeps the same difference.
    if (!Name(file, row->Name) || !Side_Values(file, row)) return 1;
  }
  record->Reference_Axis = reference;
  record->Input_Kind = kind;
  return 0;
}

// Both tables must exist, even if a count is 0; otherwise 1 is returned before anything is
// written. The record is not const because Write_Name trims the names in place. The first failure
// noted in ok ends the loops, so the file may then hold a partial block.
int Write_Bracket_Loads(FILE *file, Bracket_Record *record) {
  if (!file || !record || !record->Main_Loads || !record->Fatigue_Loads) return 1;
  bool ok = fprintf(file, " %d\n", BRACKET_LOADS_VERSION) >= 0 &&
            fprintf(file, " %d %d", record->Reference_Axis, record->Input_Kind) >= 0 &&
            fprintf(file, " %d %d\n", record->Main_Count, record->Fatigue_Count) >= 0;
  for (int i = 0; ok && i < record->Main_Count; i++) {
    Bracket_Load_Combination &row = record->Main_Loads[i];
    ok = Write_Name(file, row.Name) && Write_Side_Values(file, row);
    // One run covers both column ends, lower then upper, which the reader takes as two groups of
    // three.
    for (int v = BRACKET_LOAD_COLUMN_LOWER; ok && v < BRACKET_LOAD_VALUE_COUNT; v++)
      ok = Out(file, " %lf", row.Values[v]);
    fprintf(file, "\n");
  }
  for (int i = 0; ok && i < record->Fatigue_Count; i++) {
    Bracket_Load_Combination &row = record->Fatigue_Loads[i];
    ok = Write_Name(file, row.Name) && Write_Side_Values(file, row);
    fprintf(file, "\n");
  }
  return ok ? 0 : 1;
}

namespace {

// Lever arms of the load point about the node and the axis of one side.
struct Side_Lever {
  // Horizontal and vertical distance in mm from the load point to the node.
  double a_e, h_e;
  double t; // +1 right, -1 left
  double cos_a, sin_a;
  int unhaunched_axis; // node forces refer to the bracket axis without haunch
};

// Both directions of the conversion use this one set of values, so they stay inverse to each
// other.
Side_Lever Lever_Of_Side(const Bracket_Record *record, int side) {
  const Bracket_Geometry &g = record->Geometry;
  const Bracket_Side &s = g.Side[side];
  const Profile_Record &column = g.Column.Profile;
  Side_Lever v{};
  // Distance from the column's centroidal axis to its face on this side. For h = 300 and z_s = 140
  // it is 160 on the right and 140 on the left.
  const double e = side == BRACKET_RIGHT ? column.h - column.z_s : column.z_s;
  // The arm adds up from the column axis outwards. With e = 150, Delta_a = 200 and an end plate of
  // 20 it is 370 mm; for another connection kind the plate is left out and 350 remain.
  v.a_e = e + s.Delta_a;
  if (s.Connection_Kind == BRACKET_END_PLATE) v.a_e += s.End_Plate.t;
  v.t = side == BRACKET_RIGHT ? 1.0 : -1.0;
  // Needs both the record's flag and a haunch on this side. With only one side haunched, the two
  // sides can therefore use different axes.
  v.unhaunched_axis = record->Reference_Axis && s.Haunched;
  if (v.unhaunched_axis) {
    v.cos_a = 1.0;
    v.sin_a = 0.0;
    v.h_e = s.Profile.z_s + s.Delta_h;
  } else {
    const double alpha = s.Axis_Inclination * M_PI / 180.0;
    v.cos_a = cos(alpha);
    v.sin_a = sin(alpha);
    // An inclined axis meets the column axis at another height than at the column face. For e =
    // 150 and 10 degrees the first term is about 26.4 mm.
    v.h_e = e * tan(alpha) + Calc_Bracket_Depth_Term(&s) + s.Delta_h;
  }
  return v;
}

const char *Separator(int written) {
  return written ? ",  " : "";
}

// Converts one combination of one side; documents its line with a document.
void Convert_Combination(const Bracket_Record *record, double *v, const Side_Lever &lever,
                         int fatigue, int j, FILE *document) {
  // Fatigue combinations are not turned into the inclined axis: with c = 1 and s = 0, N is -H and
  // V is F with the sign of the side.
  const double c = fatigue ? 1.0 : lever.cos_a;
  const double s = fatigue ? 0.0 : lever.sin_a;
  const double t = lever.t;
  // References into the row, so the conversion writes straight into the record. Only the form that
  // was not entered is overwritten, so a repeated call starts from the same input and gives the
  // same result.
  double &F = v[BRACKET_LOAD_F], &H = v[BRACKET_LOAD_H];
  double &N = v[BRACKET_LOAD_N], &M = v[BRACKET_LOAD_M], &V = v[BRACKET_LOAD_V];
  int written = 0;
  if (document) Print_OLI_Text(document, "%s", Line_Prefix);
  if (record->Input_Kind == 0) {
    // Forces are in N and moments in Nmm. With F = 100000, H = 10000, a_e = 370, h_e = 150 and no
    // inclination, M = 1500000 - 37000000 = -35.5 kNm, N = -10 kN, and V = 100 kN on the right or
    // -100 kN on the left.
    M = H * lever.h_e - F * lever.a_e;
    N = -F * s - H * c;
    V = t * (F * c - H * s);
    if (document) {
      if (fatigue && fabs(N) < 0.001 && fabs(M) < 0.001 && fabs(V) < 0.001) {
        Print_OLI_Text(document, "%sN╬\\j,b%d,Ed╬r = M╬\\j,b%d,Ed╬r = V╬\\j,b%d,Ed╬r = 0",
                       Separator(written), j, j, j);
        written = 1;
      } else {
        if (fabs(N) > 0.001) {
          Print_OLI_Text(document, "%sN╬\\j,b%d,Ed╬r = %.2lf kN", Separator(written), j, N * 0.001);
          written = 1;
        }
        if (fabs(M) > 0.001) {
          Print_OLI_Text(document, "%sM╬\\j,b%d,Ed╬r = %.2lf kNm", Separator(written), j, M * 1e-6);
          written = 1;
        }
        if (fabs(V) > 0.001) {
          Print_OLI_Text(document, "%sV╬\\j,b%d,Ed╬r = %.2lf kN", Separator(written), j, V * 0.001);
          written = 1;
        }
      }
    }
  } else {
    // The inverse of the rotation above; the sign t cancels because its square is 1. Two forces
    // follow from N and V alone, so M is left over as a condition.
    F = t * V * c - N * s;
    H = -N * c - t * V * s;
    // Zero when the entered M fits the load point. With F = 100000, H = 10000 and arms 370 and
    // 150, an M of -35.5 kNm gives 0 and one of -36 kNm gives -0.5 kNm, far above the limit of
    // 0.036 kNm. The deviation appears only in the document; M is not corrected and no caller is
    // told.
    const double error = M + F * lever.a_e - H * lever.h_e;
    const double limit = 0.001 * fabs(M);
    if (document) {
      if (fatigue && fabs(F) < 0.001 && fabs(N) < 0.001) {
        Print_OLI_Text(document, "%sF╬\\%d,Ed╬r = H╬\\%d,Ed╬r = 0", Separator(written), j, j);
        written = 1;
      } else {
        if (fabs(F) > 0.001) {
          Print_OLI_Text(document, "%sF╬\\%d,Ed╬r = %.2lf kN", Separator(written), j, F * 0.001);
          written = 1;
        }
        if (fabs(H) > 0.001) {
          Print_OLI_Text(document, "%sH╬\\%d,Ed╬r = %.2lf kN", Separator(written), j, H * 0.001);
          written = 1;
        }
      }
      if (fabs(error) > limit) {
        Print_OLI_Text(document, "%súM╬\\%d,Ed╬r = %.2lf kNm", Separator(written), j, error * 1e-6);
        Print_OLI_Text(document, " > %.1lf kNm  %s", limit * 1e-6, Verdict_Not_Ok());
        written = 1;
      }
    }
  }
  if (document) Print_OLI_Text(document, "\n");
}

void Convert_Side(Bracket_Record *record, int side, int main, int fatigue, FILE *document) {
  const Side_Lever lever = Lever_Of_Side(record, side);
  const int *o = record->Options;
  // Loads are converted only if a check that uses them is switched on. After switching an option
  // on, the conversion has to run again before the derived form can be relied on.
  const int do_main =
      main && (o[BRACKET_OPTION_CONNECTION_CHECK] || o[BRACKET_OPTION_LOAD_INTRODUCTION_CHECK]) &&
      record->Main_Count >= 1 && record->Main_Loads;
  const int do_fatigue = fatigue && o[BRACKET_OPTION_FATIGUE_CHECKS] &&
                         record->Fatigue_Count >= 1 && record->Fatigue_Loads;
  const char *axis = lever.unhaunched_axis ? " bezogen auf die ungevoutete Trägerachse" : "";
  double indent = 0.0;
  if (document) {
    if (record->Input_Kind == 0) {
      Print_OLI_Text(document, "%sUmrechnung Konsollasten -> Knotenschnittgrößen%s:\n", Line_Prefix,
                     axis);
    } else {
      Print_OLI_Text(document, "%sUmrechnung Knotenschnittgrößen%s -> Konsollasten\n", Line_Prefix,
                     axis);
      Print_OLI_Text(document,
                     "%sMomentenfehler úM╬\\Ed╬r = M╬\\j,b,Ed╬r+F╬\\Ed╬r%súa-H╬\\Ed╬r%súh mit "
                     "úa = %.1lf mm, úh = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, lever.a_e, lever.h_e);
    }
    // The indent is saved and restored, so the text after the conversion starts where the caller
    // had it.
    indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
  }
  // The row pointer is moved to the side's block, so Convert_Combination can use the same value
  // indices for both sides. The offset and the lever must belong to the same side.
  const int offset = side * BRACKET_LOAD_SIDE_STRIDE;
  if (do_main)
    for (int k = 0; k < record->Main_Count; k++)
      Convert_Combination(record, record->Main_Loads[k].Values + offset, lever, 0, k + 1, document);
  if (do_fatigue)
    for (int k = 0; k < record->Fatigue_Count; k++)
      Convert_Combination(record, record->Fatigue_Loads[k].Values + offset, lever, 1, k + 1,
                          document);
  if (document) {
    Set_OLI_Indent(indent);
    End_OLI_Text(document);
  }
}

} // namespace

void Convert_Bracket_Loads(Bracket_Record *record, int main, int fatigue, FILE *document) {
  if (!record) return;
  const int mode = record->Geometry.Sides_Mode;
  // Tested against the opposite side, so the two-sided mode passes both conditions and is
  // converted right first, then left.
  if (mode != BRACKET_SIDES_LEFT) Convert_Side(record, BRACKET_RIGHT, main, fatigue, document);
  if (mode != BRACKET_SIDES_RIGHT) Convert_Side(record, BRACKET_LEFT, main, fatigue, document);
}

// Tells whether a combination gives a side something to check. An index outside the table, a
// missing table or a switched-off check counts as no load, so callers need no tests of their own.
int Has_Bracket_Load_Values(const Bracket_Record *record, int side, int index, int fatigue) {
  if (!record || side < 0 || side >= BRACKET_SIDE_COUNT || index < 0) return 0;
  const int *o = record->Options;
  const Bracket_Load_Combination *table;
  if (fatigue) {
    if (!o[BRACKET_OPTION_FATIGUE_CHECKS]) return 0;
    if (index >= record->Fatigue_Count || !record->Fatigue_Loads) return 0;
    table = record->Fatigue_Loads;
  } else {
    if (!o[BRACKET_OPTION_CONNECTION_CHECK] && !o[BRACKET_OPTION_LOAD_INTRODUCTION_CHECK]) return 0;
    if (index >= record->Main_Count || !record->Main_Loads) return 0;
    table = record->Main_Loads;
  }
  const double *v = table[index].Values + side * BRACKET_LOAD_SIDE_STRIDE;
  // Only the entered form is examined, so the answer does not depend on whether the conversion has
  // run.
  if (record->Input_Kind == 1) {
    if (fabs(v[BRACKET_LOAD_N]) > 0.001 || fabs(v[BRACKET_LOAD_M]) > 0.001 ||
        fabs(v[BRACKET_LOAD_V]) > 0.001)
      return 1;
  } else if (fabs(v[BRACKET_LOAD_F]) > 0.001 || fabs(v[BRACKET_LOAD_H]) > 0.001) {
    return 1;
  }
  // Column forces belong to no side. In a main combination with the connection check on, they make
  // either side count as loaded, even one without bracket load.
  if (!fatigue && o[BRACKET_OPTION_CONNECTION_CHECK])
    for (int i = BRACKET_LOAD_COLUMN_LOWER; i < BRACKET_LOAD_VALUE_COUNT; i++)
      if (fabs(table[index].Values[i]) > 0.001) return 1;
  return 0;
}

namespace {

// One candidate column of a load table, in the order of the captions.
struct Load_Column {
  int value;  // index into the combination's values
  // The column ends are told apart as well: 2 is the first end, 3 the second. Write_Load_Table
  // counts them separately to place its rules.
  int side;   // 0, 1, or 2 for a column force
  int kind;   // 0 bracket load, 1 node force, 2 column force
  int moment; // printed in kNm
  const char *caption;
  const char *legend;
};

// The order carries meaning: the first ten entries are the side forces, the last six the column
// forces. Print_Bracket_Load_Table splits a wide table at index 10.
const Load_Column LOAD_COLUMNS[] = {
    {BRACKET_LOAD_F, 0, 0, 0, "    F╬\\1,Ed╬r ", "F╬\\1,Ed╬r"},
    {BRACKET_LOAD_H, 0, 0, 0, "    H╬\\1,Ed╬r ", "H╬\\1,Ed╬r"},
    {BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_F, 1, 0, 0, "    F╬\\2,Ed╬r ", "F╬\\2,Ed╬r"},
    {BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_H, 1, 0, 0, "    H╬\\2,Ed╬r ", "H╬\\2,Ed╬r"},
    {BRACKET_LOAD_N, 0, 1, 0, "  N╬\\j,b1,Ed╬r", "N╬\\j,b1,Ed╬r"},
    {BRACKET_LOAD_M, 0, 1, 1, "  M╬\\j,b1,Ed╬r", "M╬\\j,b1,Ed╬r"},
    {BRACKET_LOAD_V, 0, 1, 0, "  V╬\\j,b1,Ed╬r", "V╬\\j,b1,Ed╬r"},
    {BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_N, 1, 1, 0, "  N╬\\j,b2,Ed╬r", "N╬\\j,b2,Ed╬r"},
    {BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_M, 1, 1, 1, "  M╬\\j,b2,Ed╬r", "M╬\\j,b2,Ed╬r"},
    {BRACKET_LOAD_SIDE_STRIDE + BRACKET_LOAD_V, 1, 1, 0, "  V╬\\j,b2,Ed╬r", "V╬\\j,b2,Ed╬r"},
    {BRACKET_LOAD_COLUMN_LOWER, 2, 2, 0, "  N╬\\j,c1,Ed╬r", "N╬\\j,c1,Ed╬r"},
    {BRACKET_LOAD_COLUMN_LOWER + 1, 2, 2, 1, "  M╬\\j,c1,Ed╬r", "M╬\\j,c1,Ed╬r"},
    {BRACKET_LOAD_COLUMN_LOWER + 2, 2, 2, 0, "  V╬\\j,c1,Ed╬r", "V╬\\j,c1,Ed╬r"},
    {BRACKET_LOAD_COLUMN_UPPER, 3, 2, 0, "  N╬\\j,c2,Ed╬r", "N╬\\j,c2,Ed╬r"},
    {BRACKET_LOAD_COLUMN_UPPER + 1, 3, 2, 1, "  M╬\\j,c2,Ed╬r", "M╬\\j,c2,Ed╬r"},
    {BRACKET_LOAD_COLUMN_UPPER + 2, 3, 2, 0, "  V╬\\j,c2,Ed╬r", "V╬\\j,c2,Ed╬r"},
};
const int LOAD_COLUMN_COUNT = sizeof LOAD_COLUMNS / sizeof LOAD_COLUMNS[0];

// Turns N into kN and Nmm into kNm. The limit of 0.001 used on these values is therefore 1 N,
// coarser than in Has_Bracket_Load_Values: a force of 0.5 N counts as a load there but shows as
// dashes here.
double Table_Value(const Bracket_Load_Combination &c, const Load_Column &column) {
  return c.Values[column.value] * (column.moment ? 1e-6 : 0.001);
}

// One table of the present columns among first .. last; s1, s, c1, c2 the
// numbers of right-side, side, column end 1 and column end 2 columns.
void Write_Load_Table(FILE *document, const Bracket_Load_Combination *table, int n,
                      const int *present, int first, int last) {
  int (*out)(FILE *, const char *, ...) = Zek_STDIO_FCT->fprintf_fct;
  int s1 = 0, s = 0, c1 = 0, c2 = 0;
  for (int i = first; i < last; i++) {
    if (!present[i]) continue;
    const Load_Column &column = LOAD_COLUMNS[i];
    if (column.side == 0) s1++;
    // Includes the right-side columns already counted in s1, so s is the total of both sides.
    if (column.side <= 1) s++;
    if (column.side == 2) c1++;
    if (column.side == 3) c2++;
  }
  out(document, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6");
  if (s + c1 + c2 > 8 || n > 20) out(document, " 0 0 0 0 0 0 0 %d", 2);
  // Each column takes ten characters after the five of the row number. Two right-side columns, one
  // left-side column and one at the first column end give s1 = 2, s = 3, c1 = 1, c2 = 0 and so
  // 24.5, 34.5, 44.5 and 44.5.
  out(document, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10.0 * s1 + 4.5, 10.0 * s + 4.5,
      10.0 * (s + c1) + 4.5, 10.0 * (s + c1 + c2) + 4.5);
  out(document, " Lk  ");
  for (int i = first; i < last; i++)
    if (present[i]) out(document, "%s", LOAD_COLUMNS[i].caption);
  out(document, "\n --  ");
  for (int i = first; i < last; i++)
    if (present[i]) out(document, "%s", LOAD_COLUMNS[i].moment ? "     kNm  " : "     kN   ");
  out(document, "\n");
  for (int k = 0; k < n; k++) {
    out(document, " %-4d", k + 1);
    for (int i = first; i < last; i++) {
      if (!present[i]) continue;
      const double value = Table_Value(table[k], LOAD_COLUMNS[i]);
      if (fabs(value) > 0.001)
        out(document, "%9.2lf ", value);
      else
        out(document, "     ---  ");
    }
    char name[BRACKET_LOAD_NAME_SIZE];
    // Trimming changes the string and the table is const, hence the copy. The terminator is set by
    // hand in case the stored field is full.
    memcpy(name, table[k].Name, sizeof name);
    name[sizeof name - 1] = '\0';
    Trim_Blanks(name);
    if (name[0]) out(document, "  %s", name);
    out(document, "\n");
  }
  out(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.5);
}

// The legend line of the present columns of the kinds from .. to.
void Write_Legend(FILE *document, const int *present, int from, int to, const char *what) {
  // Collects legends across all columns, even if the forces were split over two tables. If no
  // column of these kinds is present, nothing is written, not even an empty line.
  std::string text;
  for (int i = 0; i < LOAD_COLUMN_COUNT; i++) {
    if (!present[i] || LOAD_COLUMNS[i].kind < from || LOAD_COLUMNS[i].kind > to) continue;
    if (!text.empty()) text += ",";
    text += LOAD_COLUMNS[i].legend;
  }
  if (text.empty()) return;
  text += what;
  Print_OLI_Text(document, "%s", Line_Prefix);
  Print_List_Item(document, 0, 2, text.c_str());
  Print_OLI_Text(document, "\n");
}

} // namespace

void Print_Bracket_Load_Table(const Bracket_Record *record, int fatigue, FILE *document,
                              int result_extent) {
  (void)result_extent;
  if (!record || !document) return;
  const int kind = record->Input_Kind;
  const int n = fatigue ? record->Fatigue_Count : record->Main_Count;
  const Bracket_Load_Combination *table = fatigue ? record->Fatigue_Loads : record->Main_Loads;
  if (n < 1 || !table) return;
  // A single fatigue combination gets a message in place of the table, because fatigue needs at
  // least two combinations to compare.
  if (fatigue && n == 1) {
    Print_OLI_Text(document, "%sErmüdung: Weniger als 2 %s vorhanden\n", Line_Prefix,
                   kind == 0 ? "Lastkombinationen" : "Schnittgrößenkombinationen");
    return;
  }
  const int mode = record->Geometry.Sides_Mode;
  // With both sides present the main loads get no sketch; the fatigue loads do.
  if (record->Output.explanatory_sketches && (mode != BRACKET_SIDES_BOTH || fatigue)) {
    const double width = mode == BRACKET_SIDES_BOTH ? 4.0 : 3.0;
    const double margin = mode == BRACKET_SIDES_BOTH ? 13.0 : 14.0;
    char name[32];
    // The name is put together from input kind, side mode and load type. Node forces on a left
    // bracket for fatigue give "kos_lasten1a_e", bracket loads on a right bracket for main loads
    // give "kos_lasten2_1".
    snprintf(name, sizeof name, "kos_lasten%c%s_%c", kind == 1 ? '1' : '2',
             mode == BRACKET_SIDES_LEFT   ? "a"
             : mode == BRACKET_SIDES_BOTH ? "b"
                                          : "",
             fatigue ? 'e' : '1');
    End_OLI_Text(document);
    // Position and margin are put back after the sketch, so the heading and table continue from
    // the height where it began.
    OLI_storeYPosition(document, 1);
    OLI_setMarginsCM(document, 1, static_cast<float>(margin), 0);
    Print_Font_Symbol_Grafic(document, name, width, 2.5);
    OLI_restoreYPosition(document, 1);
    OLI_setMarginsCM(document, 1, 0, 0);
  }

  int haunched = 0;
  for (int side = 0; side < BRACKET_SIDE_COUNT; side++)
    if ((side == BRACKET_RIGHT ? mode != BRACKET_SIDES_LEFT : mode != BRACKET_SIDES_RIGHT) &&
        record->Geometry.Side[side].Haunched)
      haunched = 1;
  const char *axis =
      record->Reference_Axis && haunched ? " bezogen auf die ungevoutete Trägerachse" : "";
  Print_OLI_Text(document, "%s╬H", Line_Prefix);
  if (kind == 0 && fatigue)
    Print_OLI_Text(document, "Konsolbelastung (GZE)");
  else if (kind == 0)
    Print_OLI_Text(document,
                   "Konsolbelastung und Schnittgrößen im Schnittpunkt der "
                   "Systemachsen%s (GZT)",
                   axis);
  else
    Print_OLI_Text(document, "Schnittgrößen im Schnittpunkt der Systemachsen%s (%s)", axis,
                   fatigue ? "GZE" : "GZT");
  Print_OLI_Text(document, "\n");

  int present[LOAD_COLUMN_COUNT] = {};
  int count = 0;
  for (int i = 0; i < LOAD_COLUMN_COUNT; i++) {
    const Load_Column &column = LOAD_COLUMNS[i];
    // The condition says what to skip: column forces in a fatigue table, and side forces of the
    // form that was not entered.
    if (column.kind == 2 ? fatigue : column.kind != kind) continue;
    if (column.side == 0 && mode == BRACKET_SIDES_LEFT) continue;
    if (column.side == 1 && mode == BRACKET_SIDES_RIGHT) continue;
    // A column is shown as soon as one combination has a value in it; the search ends there, so
    // count rises by at most one per column.
    for (int k = 0; k < n && !present[i]; k++)
      if (fabs(Table_Value(table[k], column)) > 0.001) present[i] = 1;
    count += present[i];
  }

  End_OLI_Text(document);
  OLI_setFlags(document, 640);
  OLI_setBookmark(document, 14, nullptr);
  const int first_column_force = 10;
  // Bracket loads reach at most 4 + 6 = 10 columns and fit one table. More arise only from node
  // forces on both sides, six, with at least five column forces. The second table then repeats the
  // row numbers and names.
  if (count <= 10) {
    Write_Load_Table(document, table, n, present, 0, LOAD_COLUMN_COUNT);
  } else {
    Write_Load_Table(document, table, n, present, 0, first_column_force);
    Write_Load_Table(document, table, n, present, first_column_force, LOAD_COLUMN_COUNT);
  }
  OLI_setFlags(document, 896);
  Set_OLI_Font_Size(3);
  Write_Legend(document, present, 0, 0, ": Belastung der Konsole");
  Write_Legend(document, present, 1, 2, ": Knotenschnittgrößen");
  Set_OLI_Font_Size(4);
}
