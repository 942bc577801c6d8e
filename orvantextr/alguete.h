// Aluminium grades: the built-in table and the accessors by grade id.
// Ids that name no grade give the fallback values ("?????", f0 180).
#ifndef ORVANTEXTR_ALGUETE_H
#define ORVANTEXTR_ALGUETE_H

#include <cstdint>

const int32_t AlGuete_Table_Rows = 97; // rows 0 to 96; 97 is the fallback id

struct AlGuete_Record {
  int32_t id;
  const char *name;
  const char *alloy;
  const char *temper;
  double t_from; // thickness range, mm
  double t_to;
  double E; // N/mm²
  double G;
  double poisson;
  double alpha_t; // 1/K
  double f0;      // 0.2 % proof strength, N/mm²
  double fu;      // N/mm²
  double A;       // elongation, %
  double f0_haz;  // heat-affected zone
  double fu_haz;
  double rho0_haz; // reduction factors in the heat-affected zone
  double rhou_haz;
  const char *buckling_class; // "A" or "B"
  double np;                  // exponent of the stress-strain curve
};

double Get_AlGuete_F0(int32_t id);
double Get_AlGuete_Fu(int32_t id);
// E of the grade; G to *G when G is not null.
double Get_AlGuete_E_G(int32_t id, double *G);
const char *Get_AlGuete_Name(int32_t id);
const char *Get_AlGuete_Alloy(int32_t id);
const char *Get_AlGuete_Temper(int32_t id);
int Is_AlGuete_Buckling_Class_B(int32_t id);

// The user-grade list. A user grade's id has bit 0x8000 set and its number
// in the low 15 bits. Set stores an owned copy (replacing the grade with the
// same number) and returns its id, 0 for a null record or without memory;
// Remove returns 1 when the grade was there. Unknown grades give the
// fallback record (id 97, t_max 10).
int32_t Set_User_AlGuete(const AlGuete_Record *record);
int Remove_User_AlGuete(int32_t id);
void Clear_User_AlGuete_List(void);
int Get_User_AlGuete_Count(void);
int Get_User_AlGuete_Capacity(void); // entries allocated
const AlGuete_Record *Get_User_AlGuete_At(int position);
const AlGuete_Record *Get_Unknown_AlGuete_Record(void);
const AlGuete_Record *Get_AlGuete_Record(int32_t id);
double Get_AlGuete_T_Min(int32_t id);
double Get_AlGuete_T_Max(int32_t id);

#endif
