// Steel grades: built-in EN and older-standard tables, user grades, and the
// strengths and elastic constants by grade id. Unknown ids give "?????".
#ifndef ORVANTEXTR_STGUETE_H
#define ORVANTEXTR_STGUETE_H

#include <cstdint>

// Grade id: family in the high 16 bits, row index in the low 16 bits;
// bit 0x8000 marks a user grade whose number is id & 0x7fff.
const int32_t StGuete_User_Bit = 0x8000;
const int32_t StGuete_Table_Rows = 53; // rows 0 to 52; 53 is the fallback id

struct StGuete_Record {
  int32_t id;
  const char *name;
  double E;       // N/mm²
  double G;       // N/mm²
  double poisson; // Poisson's ratio
  double alpha_t; // thermal expansion, 1/K
  double fy_low;  // fy up to the band limit, N/mm²
  double fy_high; // fy above the band limit, N/mm²
  double t_limit; // band limit thickness, mm
  double t_max;   // maximum thickness, mm
  double fu;      // N/mm²
  double factor;  // 0.95, 0.8 or 0.6 for the built-in rows
};

// Sets the process-wide table mode (bit 0: EN table A); returns the previous word.
int32_t Set_StGuete_Table_Mode(int32_t mode);
int32_t Get_StGuete_Table_Mode(void);
const StGuete_Record *Get_Default_StGuete_Record(int32_t family);
// Never null: an id that names no grade gives the family's fallback.
const StGuete_Record *Get_StGuete_Record(int32_t id);
// Display name of the grade; "?????" for an unknown grade.
const char *Get_StGuete_Name(int32_t id);
double Get_StGuete_Fy(int32_t id, double t);
// E of the grade; G to *G when G is not null.
double Get_StGuete_E_G(int32_t id, double *G);
// Stores a copy under the number record->id & 0x7fff (overwriting an entry of
// that number); returns number | 0x8000, or 0 for a null record or no memory.
int32_t Register_User_StGuete(const StGuete_Record *record);

// Design strengths of a grade, N/mm².
struct Plate_Design_Strengths {
  double compression; // f/gamma_M
  double tension;     // f/gamma_M
  double shear;       // f/(gamma_M sqrt 3)
  double comparison;  // f/gamma_M
};
// f is fy of the band of thickness t [mm]; all 0 for gamma_M 0. 0 for a
// built-in index above 52 (then from the family's fallback), else 1.
int Get_StGuete_Design_Strengths(int32_t id, double t, double gamma_M, Plate_Design_Strengths *out);
// Appends the name of each of the n grades to the prop-sheet string list in
// black; the position of the last grade equal to current (0 when none or
// for null ids or n <= 0).
int Fill_StGuete_Name_List(int list, const int32_t *ids, int n, int32_t current);
// ids[position] for 0 <= position < n, else 5 (the row "S235").
int32_t Get_StGuete_Id_At(int position, const int32_t *ids, int n);
// 1 when the user grade of that number was removed; later entries keep their order.
int Remove_User_StGuete(int32_t id);
// Frees the user grades' names and empties the list (its storage stays).
void Clear_User_StGuete(void);
int Get_User_StGuete_Count(void);
// The entry at that position, or the EN fallback record outside 0..count-1.
const StGuete_Record *Get_User_StGuete_At(int position);

#endif
