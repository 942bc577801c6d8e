// Steel grades: three constant tables of 53 rows, their fallbacks and the
// process-wide list of user grades.
#include "orvantextr/stguete.h"

#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "zeklib/zekalloc.h"

namespace {

// Resolves a steel grade id to a record and derives names, strengths and moduli from it. The upper
// 16 bits of an id give the family and the lower ones a table row, unless the user bit sends the
// lookup to the process-wide list. Get_StGuete_Record makes that choice and falls back to a
// default record instead of returning null, so the other getters read its result unchecked.
// Registering, removing and clearing change the list in place or move it, so a pointer to a user
// record holds only until the next such change.
const char Source[] = "orvantextr/stguete.cpp";
// Ownership is decided by the address of this array, not by its text: a name pointing here is
// never freed, while a user grade whose own text is also five question marks has an allocated
// copy.
const char Unknown_Name[] = "?????";

// Rows of EN tables A and B (both tables share them).
const StGuete_Record En_Rows[StGuete_Table_Rows] = {
    {0, "S235JR (St37-2)", 210000.0, 81000.0, 0.3, 1.2e-05, 235.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {1, "S235JRG1 (USt37-2)", 210000.0, 81000.0, 0.3, 1.2e-05, 235.0, 215.0, 40.0, 100.0, 360.0,
     0.95},
    {2, "S235JRG2 (RSt37-2)", 210000.0, 81000.0, 0.3, 1.2e-05, 235.0, 215.0, 40.0, 100.0, 360.0,
     0.95},
    {3, "S235J0 (St37-3)", 210000.0, 81000.0, 0.3, 1.2e-05, 235.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {4, "S355J0 (St52-3)", 210000.0, 81000.0, 0.3, 1.2e-05, 355.0, 335.0, 40.0, 80.0, 490.0, 0.8},
    {5, "S235", 210000.0, 81000.0, 0.3, 1.2e-05, 235.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {6, "S275", 210000.0, 81000.0, 0.3, 1.2e-05, 275.0, 255.0, 40.0, 80.0, 430.0, 0.95},
    {7, "S355", 210000.0, 81000.0, 0.3, 1.2e-05, 355.0, 335.0, 40.0, 80.0, 490.0, 0.8},
    {8, "S275 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 275.0, 255.0, 40.0, 80.0, 390.0, 0.95},
    {9, "S275 M/ML", 210000.0, 81000.0, 0.3, 1.2e-05, 275.0, 255.0, 40.0, 80.0, 370.0, 0.95},
    {10, "S355 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 355.0, 335.0, 40.0, 80.0, 490.0, 0.8},
    {11, "S355 M/ML", 210000.0, 81000.0, 0.3, 1.2e-05, 355.0, 335.0, 40.0, 80.0, 470.0, 0.8},
    {12, "S460 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 460.0, 430.0, 40.0, 80.0, 540.0, 0.6},
    {13, "S460 M/ML", 210000.0, 81000.0, 0.3, 1.2e-05, 460.0, 430.0, 40.0, 80.0, 540.0, 0.6},
    {14, "S 240 GP", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 80.0, 340.0, 0.95},
    {15, "S 270 GP", 210000.0, 81000.0, 0.3, 1.2e-05, 270.0, 250.0, 40.0, 80.0, 410.0, 0.95},
    {16, "S 320 GP", 210000.0, 81000.0, 0.3, 1.2e-05, 320.0, 295.0, 40.0, 80.0, 440.0, 0.95},
    {17, "S 355 GP", 210000.0, 81000.0, 0.3, 1.2e-05, 355.0, 330.0, 40.0, 80.0, 480.0, 0.8},
    {18, "S 390 GP", 210000.0, 81000.0, 0.3, 1.2e-05, 390.0, 365.0, 40.0, 80.0, 490.0, 0.8},
    {19, "S 430 GP", 210000.0, 81000.0, 0.3, 1.2e-05, 430.0, 400.0, 40.0, 80.0, 510.0, 0.6},
    {20, "St Sp 460", 210000.0, 81000.0, 0.3, 1.2e-05, 460.0, 430.0, 40.0, 80.0, 550.0, 0.6},
    {21, "St Sp 500", 210000.0, 81000.0, 0.3, 1.2e-05, 500.0, 460.0, 40.0, 80.0, 590.0, 0.6},
    {22, "FK 3.6", 210000.0, 81000.0, 0.3, 1.2e-05, 180.0, 180.0, 80.0, 80.0, 300.0, 0.6},
    {23, "FK 4.6", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 240.0, 80.0, 80.0, 400.0, 0.6},
    {24, "FK 4.8", 210000.0, 81000.0, 0.3, 1.2e-05, 320.0, 320.0, 80.0, 80.0, 400.0, 0.6},
    {25, "FK 5.6", 210000.0, 81000.0, 0.3, 1.2e-05, 300.0, 300.0, 80.0, 80.0, 500.0, 0.6},
    {26, "FK 5.8", 210000.0, 81000.0, 0.3, 1.2e-05, 400.0, 400.0, 80.0, 80.0, 500.0, 0.6},
    {27, "FK 8.8", 210000.0, 81000.0, 0.3, 1.2e-05, 640.0, 640.0, 80.0, 80.0, 800.0, 0.6},
    {28, "FK 10.9", 210000.0, 81000.0, 0.3, 1.2e-05, 900.0, 900.0, 80.0, 80.0, 1000.0, 0.6},
    {29, "S235 (1052)", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {30, "S275 (1052)", 210000.0, 81000.0, 0.3, 1.2e-05, 275.0, 255.0, 40.0, 80.0, 430.0, 0.95},
    {31, "S355 (1052)", 210000.0, 81000.0, 0.3, 1.2e-05, 360.0, 335.0, 40.0, 80.0, 510.0, 0.8},
    {32, "S450", 210000.0, 81000.0, 0.3, 1.2e-05, 440.0, 410.0, 40.0, 80.0, 550.0, 0.6},
    {33, "S420 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 420.0, 390.0, 40.0, 80.0, 520.0, 0.6},
    {34, "S420 M/ML", 210000.0, 81000.0, 0.3, 1.2e-05, 420.0, 390.0, 40.0, 80.0, 520.0, 0.6},
    {35, "S220GD", 210000.0, 81000.0, 0.3, 1.2e-05, 220.0, 220.0, 40.0, 100.0, 300.0, 0.6},
    {36, "S250GD", 210000.0, 81000.0, 0.3, 1.2e-05, 250.0, 250.0, 40.0, 100.0, 330.0, 0.6},
    {37, "S280GD", 210000.0, 81000.0, 0.3, 1.2e-05, 280.0, 280.0, 40.0, 100.0, 360.0, 0.6},
    {38, "S320GD", 210000.0, 81000.0, 0.3, 1.2e-05, 320.0, 320.0, 40.0, 100.0, 390.0, 0.6},
    {39, "S350GD", 210000.0, 81000.0, 0.3, 1.2e-05, 350.0, 350.0, 40.0, 100.0, 420.0, 0.6},
    {40, "S390GD", 210000.0, 81000.0, 0.3, 1.2e-05, 390.0, 390.0, 40.0, 100.0, 460.0, 0.6},
    {41, "S420GD", 210000.0, 81000.0, 0.3, 1.2e-05, 420.0, 420.0, 40.0, 100.0, 480.0, 0.6},
    {42, "S450GD", 210000.0, 81000.0, 0.3, 1.2e-05, 450.0, 450.0, 40.0, 100.0, 510.0, 0.6},
    {43, "S550GD", 210000.0, 81000.0, 0.3, 1.2e-05, 550.0, 550.0, 40.0, 100.0, 560.0, 0.6},
    {44, "S420", 210000.0, 81000.0, 0.3, 1.2e-05, 420.0, 390.0, 40.0, 80.0, 490.0, 0.6},
    {45, "S460", 210000.0, 81000.0, 0.3, 1.2e-05, 460.0, 410.0, 40.0, 80.0, 510.0, 0.6},
    {46, "S500", 210000.0, 81000.0, 0.3, 1.2e-05, 500.0, 450.0, 40.0, 80.0, 580.0, 0.6},
    {47, "S550", 210000.0, 81000.0, 0.3, 1.2e-05, 550.0, 500.0, 40.0, 80.0, 600.0, 0.6},
    {48, "S600", 210000.0, 81000.0, 0.3, 1.2e-05, 600.0, 550.0, 40.0, 80.0, 650.0, 0.6},
    {49, "S620", 210000.0, 81000.0, 0.3, 1.2e-05, 620.0, 560.0, 40.0, 80.0, 700.0, 0.6},
    {50, "S650", 210000.0, 81000.0, 0.3, 1.2e-05, 650.0, 560.0, 40.0, 80.0, 700.0, 0.6},
    {51, "S690", 210000.0, 81000.0, 0.3, 1.2e-05, 690.0, 630.0, 40.0, 80.0, 770.0, 0.6},
    {52, "S700", 210000.0, 81000.0, 0.3, 1.2e-05, 700.0, 630.0, 40.0, 80.0, 750.0, 0.6},
};

// Rows in which the older-standard table (every family other than 1)
// differs from the EN rows; all other rows are the same.
const StGuete_Record Old_Differing_Rows[] = {
    {0, "S235JR (St37-2)", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {1, "S235JRG1 (USt37-2)", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 100.0, 360.0,
     0.95},
    {2, "S235JRG2 (RSt37-2)", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 100.0, 360.0,
     0.95},
    {3, "S235J0 (St37-3)", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {4, "S355J0 (St52-3)", 210000.0, 81000.0, 0.3, 1.2e-05, 360.0, 335.0, 40.0, 80.0, 490.0, 0.8},
    {5, "S235 (St37)", 210000.0, 81000.0, 0.3, 1.2e-05, 240.0, 215.0, 40.0, 100.0, 360.0, 0.95},
    {6, "S275 (St44)", 210000.0, 81000.0, 0.3, 1.2e-05, 275.0, 255.0, 40.0, 80.0, 410.0, 0.95},
    {7, "S355 (St52)", 210000.0, 81000.0, 0.3, 1.2e-05, 360.0, 335.0, 40.0, 80.0, 490.0, 0.8},
    {8, "S275 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 275.0, 255.0, 40.0, 80.0, 370.0, 0.95},
    {10, "S355 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 360.0, 335.0, 40.0, 80.0, 470.0, 0.8},
    {11, "S355 M/ML", 210000.0, 81000.0, 0.3, 1.2e-05, 360.0, 335.0, 40.0, 80.0, 450.0, 0.8},
    {12, "S460 N/NL", 210000.0, 81000.0, 0.3, 1.2e-05, 460.0, 430.0, 40.0, 80.0, 550.0, 0.6},
    {13, "S460 M/ML", 210000.0, 81000.0, 0.3, 1.2e-05, 460.0, 430.0, 40.0, 80.0, 530.0, 0.6},
};

// Row of the older-standard table.
const StGuete_Record *Old_Row(int index) {
  // The search goes by id because the list has gaps: row 9 and rows 14 to 52 are absent. Index 7
  // yields the row with 360.0, index 9 falls through to the EN row.
  for (const StGuete_Record &row : Old_Differing_Rows)
    if (row.id == index) return &row;
  // This needs the index to be within the table, which Get_StGuete_Record checks first, and the EN
  // rows to be stored in the order of their ids.
  return &En_Rows[index];
}

// The id 53 is one past the last row, so a fallback can be told from a real row by its id. This
// record differs from the B fallback only in 80.0 against 100.0.
const StGuete_Record En_A_Fallback = {53,    Unknown_Name, 210000.0, 81000.0, 0.3,   1.2e-05,
                                      235.0, 215.0,        40.0,     80.0,    360.0, 0.95};
const StGuete_Record En_B_Fallback = {53,    Unknown_Name, 210000.0, 81000.0, 0.3,   1.2e-05,
                                      235.0, 215.0,        40.0,     100.0,   360.0, 0.95};
// Same values as the B fallback except for 240.0 in place of 235.0, in line with the older rows
// for S235.
const StGuete_Record Old_Fallback = {53,    Unknown_Name, 210000.0, 81000.0, 0.3,   1.2e-05,
                                     240.0, 215.0,        40.0,     100.0,   360.0, 0.95};

// Only bit 0 is evaluated, and only to choose the fallback of family 1; the table rows do not
// depend on it.
int32_t Table_Mode = 0;

// User grades; each entry owns its name unless it is Unknown_Name.
int User_Count = 0;
// Number of allocated entries, at least User_Count. Removing and clearing leave it alone, so the
// memory is reused by later registrations.
int User_Capacity = 0;
StGuete_Record *User_Grades = nullptr;
int User_Last_Hit = 0; // position of the last found entry, tried first

// For example, 65543 is 0x10007 and gives family 1 with row 7, whereas plain 7 gives family 0 and
// so the older-standard row 7.
int32_t Family_Of(int32_t id) {
  return id >> 16;
}

// Position of the entry with that stored id, or -1.
int Find_User_Position(int32_t stored_id) {
  // The remembered position is only a hint. The range check keeps it inside the list and the id
  // check confirms it, so an outdated hint costs no more than a full search.
  if (User_Last_Hit >= 0 && User_Last_Hit < User_Count &&
      User_Grades[User_Last_Hit].id == stored_id)
    return User_Last_Hit;
  for (int i = 0; i < User_Count; ++i)
    if (User_Grades[i].id == stored_id) {
      User_Last_Hit = i;
      return i;
    }
  return -1;
}

// The result points into the array, which may move when Register_User_StGuete enlarges it and
// whose entries shift on removal, so it must not be kept across those calls.
StGuete_Record *Find_User_Grade(int32_t stored_id) {
  int position = Find_User_Position(stored_id);
  return position < 0 ? nullptr : &User_Grades[position];
}

// Leaves the entry with the shared placeholder, so a second call on the same entry frees nothing.
void Free_User_Name(StGuete_Record *entry) {
  if (entry->name && entry->name != Unknown_Name)
    Zek_Free(Source, __LINE__, "StGuete_Name", const_cast<char *>(entry->name));
  entry->name = Unknown_Name;
}

} // namespace

// Any value is stored as given. The previous mode is returned so that a caller can switch
// temporarily and restore it.
int32_t Set_StGuete_Table_Mode(int32_t mode) {
  int32_t previous = Table_Mode;
  Table_Mode = mode;
  return previous;
}

int32_t Get_StGuete_Table_Mode(void) {
  return Table_Mode;
}

const StGuete_Record *Get_Default_StGuete_Record(int32_t family) {
  if (family != 1) return &Old_Fallback;
  // Mode 1 or 3 selects fallback A, mode 0 or 2 fallback B.
  return (Table_Mode & 1) ? &En_A_Fallback : &En_B_Fallback;
}

const StGuete_Record *Get_StGuete_Record(int32_t id) {
  // The family is needed for user ids too, as it picks the fallback when the list has no such
  // entry.
  int32_t family = Family_Of(id);
  if (id & StGuete_User_Bit) {
    // List entries are stored without their family, so one user grade is found through ids of any
    // family.
    const StGuete_Record *user = Find_User_Grade((id & 0x7fff) | StGuete_User_Bit);
    return user ? user : Get_Default_StGuete_Record(family);
  }
  // Masking makes the index non-negative even for a negative id, so the upper bound is the only
  // check needed.
  int32_t index = id & 0xffff;
  if (index >= StGuete_Table_Rows) return Get_Default_StGuete_Record(family);
  // Tables A and B differ only in their fallback, so family 1 reads one row set.
  return family == 1 ? &En_Rows[index] : Old_Row(index);
}

const char *Get_StGuete_Name(int32_t id) {
  const char *name = Get_StGuete_Record(id)->name;
  return name ? name : Unknown_Name;
}

double Get_StGuete_Fy(int32_t id, double t) {
  const StGuete_Record *record = Get_StGuete_Record(id);
  // The limit itself still counts as thin: for row 5 of family 1, a t of 40.0 gives 235.0 and 40.1
  // gives 215.0.
  return t > record->t_limit ? record->fy_high : record->fy_low;
}

double Get_StGuete_E_G(int32_t id, double *G) {
  const StGuete_Record *record = Get_StGuete_Record(id);
  if (G) *G = record->G;
  return record->E;
}

// Adds a grade or overwrites the one with the same low 15 bits, and returns the id under which it
// is stored. An id of 0x10003 is stored as 3 plus the user bit. The result is 0 for a missing
// record or when the list cannot grow.
int32_t Register_User_StGuete(const StGuete_Record *record) {
  if (!record) return 0;
  StGuete_Record copy = *record; // the record may be an entry of the list itself
  int32_t stored_id = (copy.id & 0x7fff) | StGuete_User_Bit;
  StGuete_Record *entry = Find_User_Grade(stored_id);
  if (!entry) {
    if (User_Count >= User_Capacity) {
      // The list grows in steps of ten, from 0 to 10 to 20 entries.
      int capacity = User_Count + 10;
      void *grown = Zek_Realloc(Source, __LINE__, "StGuete_Record", User_Grades,
                                sizeof(StGuete_Record) * static_cast<size_t>(capacity));
      // The old array is still valid after a failed enlargement, and since pointer and capacity
      // are assigned only below, the list stays as it was.
      if (!grown) return 0;
      User_Grades = static_cast<StGuete_Record *>(grown);
      User_Capacity = capacity;
    }
    entry = &User_Grades[User_Count++];
    // Newly allocated memory has no defined content. Without this, Free_User_Name below would read
    // a random pointer and try to free it.
    entry->name = Unknown_Name;
  }
  // Copy the new name before the old one is freed: both may be the same text.
  const char *name = copy.name ? Zek_Strdup(Source, __LINE__, "StGuete_Name", copy.name) : nullptr;
  // Running out of memory for the name does not fail the registration; the grade is kept under the
  // placeholder name.
  if (!name) name = Unknown_Name;
  Free_User_Name(entry);
  *entry = copy;
  // The assignment above brought in the caller's id and name pointer. Both must be replaced,
  // otherwise lookups by stored id would miss the entry and the list would later free a string it
  // does not own.
  entry->id = stored_id;
  entry->name = name;
  return stored_id;
}

int Get_StGuete_Design_Strengths(int32_t id, double t, double gamma_M,
                                 Plate_Design_Strengths *out) {
  if (!out) return 0;
  // A row index past the table still gets strengths, taken from the fallback record; the result 0
  // is the only sign of it.
  int found = (id & StGuete_User_Bit) || (id & 0xffff) < StGuete_Table_Rows;
  double f = Get_StGuete_Fy(id, t);
  // A partial factor of 0 yields zero strengths instead of a division by zero.
  if (gamma_M != 0.0) {
    double limit = f / gamma_M;
    out->compression = limit;
    out->tension = limit;
    out->comparison = limit;
    // The factor is 1 divided by the square root of 3, the von Mises ratio of shear to tensile
    // yield stress. With f 235 and gamma_M 1.1 the limit is about 213.6 and the shear strength
    // about 123.3.
    out->shear = limit * 0.5773502691896258;
  } else {
    out->compression = out->tension = out->shear = out->comparison = 0.0;
  }
  return found;
}

int Fill_StGuete_Name_List(int list, const int32_t *ids, int n, int32_t current) {
  if (!ids || n <= 0) return 0;
  int position = 0;
  for (int i = 0; i < n; i++) {
    Fill_Stringlist_of_PS(list, BLACK_CI, Get_StGuete_Name(ids[i]));
    // The loop runs on after a match because every name has to be added. If current occurs more
    // than once the last position wins, and if it is absent the result is 0.
    if (ids[i] == current) position = i;
  }
  return position;
}

int32_t Get_StGuete_Id_At(int position, const int32_t *ids, int n) {
  // Id 5 stands in for an invalid position. It has family 0, so it resolves to row 5 of the
  // older-standard table, S235 (St37).
  if (!ids || position < 0 || position >= n) return 5;
  return ids[position];
}

int Remove_User_StGuete(int32_t id) {
  if (User_Count <= 0) return 0;
  int position = Find_User_Position((id & 0x7fff) | StGuete_User_Bit);
  if (position < 0) return 0;
  Free_User_Name(&User_Grades[position]);
  // The entries behind the gap move down together with their name pointers, so no name is copied
  // or freed. With 5 entries and position 1, three records move; for the last position none do.
  // The unused slot at the end keeps an old name pointer, which registration overwrites before
  // reading it.
  std::memmove(&User_Grades[position], &User_Grades[position + 1],
               sizeof(StGuete_Record) * static_cast<size_t>(User_Count - position - 1));
  --User_Count;
  // Positions have shifted, so the hint goes back to the start.
  User_Last_Hit = 0;
  return 1;
}

// Frees the names but keeps the array and its capacity for the next registrations.
void Clear_User_StGuete(void) {
  for (int i = 0; i < User_Count; ++i) Free_User_Name(&User_Grades[i]);
  User_Count = 0;
  User_Last_Hit = 0;
}

int Get_User_StGuete_Count(void) {
  return User_Count;
}

const StGuete_Record *Get_User_StGuete_At(int position) {
  // An invalid position gives the family 1 fallback rather than null, so callers that need to tell
  // the difference should stay below Get_User_StGuete_Count.
  if (position < 0 || position >= User_Count) return Get_Default_StGuete_Record(1);
  return &User_Grades[position];
}
