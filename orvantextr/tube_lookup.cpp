// Choice lists of the round-tube tables and the lookup of a tube's name in
// the rolled-section file.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "orvantextr/profil.h"
#include "orvantextr/tube_names.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "zeklib/zeksave.h"

// Offers the standard tube sizes as choice lists and turns a chosen pair of indices into the
// tube's name in PROFIL. Thickness indices here are absolute positions in Tube_Thickness_Texts,
// limited by the first and last of the diameter's row. The name lookup finds the start of the tube
// run by binary search and then walks it record by record, comparing numbers instead of text.
int Fill_Tube_Diameter_List(int list, int color) {
  int result = 0;
  for (const Tube_Diameter_Row &row : Tube_Diameter_Table)
    result = Fill_Stringlist_of_PS(list, color, row.diameter);
  return result;
}

int Fill_Tube_Thickness_List(int32_t diameter, int list, int color) {
  if (diameter < 0 || diameter >= TUBE_DIAMETER_COUNT) return 0;
  const Tube_Diameter_Row &row = Tube_Diameter_Table[diameter];
  int result = 0;
  // Both ends belong to the row: diameter index 13 (42.4) has 1 to 19, so 19 texts are added, from
  // " 1.2" to "10.0".
  for (int32_t t = row.first; t <= row.last; ++t)
    result = Fill_Stringlist_of_PS(list, color, Tube_Thickness_Texts[t]);
  return result;
}

// Name field of record k (from 0) without its trailing blanks; empty when
// the record cannot be read.
static void Read_Tube_Record_Name(FILE *file, long k, char name[PROFIL_NAME_FIELD]) {
  name[0] = '\0';
  if (fseek(file, k * PROFIL_RECORD_BYTES, SEEK_SET) != 0) return;
  // A short read may leave part of a name behind; emptied, it sorts before "R0" in the search and
  // ends the walk in Get_Tube_Profile_Name.
  if (fread(name, 1, PROFIL_NAME_FIELD, file) != PROFIL_NAME_FIELD) {
    name[0] = '\0';
    return;
  }
  name[PROFIL_NAME_FIELD - 1] = '\0';
  for (int n = PROFIL_NAME_FIELD - 2; n >= 0 && name[n] == ' '; --n) name[n] = '\0';
}

// The first of the sorted records whose name sorts at or after "R0", where
// the run of tube names "R<d>X<t>" begins.
static long Find_First_Tube_Record(FILE *file, long records) {
  // Records before lo sort before "R0", those from hi on do not; with no such record the result
  // equals records, and the caller's walk does not start.
  long lo = 0, hi = records;
  char name[PROFIL_NAME_FIELD];
  while (lo < hi) {
    long mid = lo + (hi - lo) / 2;
    Read_Tube_Record_Name(file, mid, name);
    if (strcmp(name, "R0") < 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

void Get_Tube_Profile_Name(int32_t diameter, int32_t thickness, char *name) {
  if (name == nullptr) return;
  // Set first, so that each early return and an unsuccessful walk leave this text as the answer.
  strcpy(name, " ??? ");
  if (diameter < 0 || diameter >= TUBE_DIAMETER_COUNT) return;
  const Tube_Diameter_Row &row = Tube_Diameter_Table[diameter];
  if (thickness < row.first || thickness > row.last) return;
  const char *data = ZekGetEnv("DATA");
  if (data == nullptr) return;
  char path[600];
  int n = snprintf(path, sizeof(path), "%s\\PROFIL", data);
  if (n < 0 || n >= static_cast<int>(sizeof(path))) return;
  FILE *file = Open_Zek_Input_File(path, "rb");
  if (file == nullptr) return;
  long records = 0;
  if (fseek(file, 0, SEEK_END) == 0) {
    long size = ftell(file);
    // The division drops an incomplete record at the end; a failed ftell (-1) leaves records at 0.
    if (size > 0) records = size / PROFIL_RECORD_BYTES;
  }
  if (records > PROFIL_MAX_RECORDS) records = PROFIL_MAX_RECORDS;
  const double outer = atof(row.diameter), wall = atof(Tube_Thickness_Texts[thickness]);
  char record[PROFIL_NAME_FIELD];
  long first = Find_First_Tube_Record(file, records);
  // Names sort as text, "R101.6" before "R88.9", so a larger diameter is no reason to stop early.
  for (long k = first; k < records && k < first + TUBE_PROFIL_RECORDS; ++k) {
    Read_Tube_Record_Name(file, k, record);
    float d = 0.0f, t = 0.0f;
    if (sscanf(record, "R%fX%f", &d, &t) != 2) break;
    // d and t are floats and differ slightly from the doubles of atof; 0.01 absorbs that and stays
    // far below the smallest thickness step of 0.2.
    if (fabs(d - outer) < 0.01 && fabs(t - wall) < 0.01) {
      snprintf(name, PROFIL_NAME_FIELD, "%s", record);
      break;
    }
  }
  fclose(file);
}
