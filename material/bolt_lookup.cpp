// Single values of the bolt size and strength-class tables and the minimum
// pitches and distances of a fastener's holes.
#include <cmath>

#include "material/bolt.h"

static const double PI_4 = 0.78539816339744830962;
// Sizes from M12 on (rows 4 and up) have a large key-width series.
static const int FIRST_LARGE_SIZE = 4;

static int Valid_Class(int class_index) {
  return class_index >= 0 && class_index < BOLT_CLASS_COUNT;
}

static int Valid_Size(int size_index) {
  return size_index >= 0 && size_index < BOLT_SIZE_COUNT;
}

double Get_Bolt_Class_fyb(int class_index, double user_value) {
  return Valid_Class(class_index) ? Bolt_Class_Tables[class_index].f_yb : user_value;
}

double Get_Bolt_Class_fub(int class_index, double user_value) {
  return Valid_Class(class_index) ? Bolt_Class_Tables[class_index].f_ub : user_value;
}

double Get_Bolt_Class_Elongation(int class_index, double d, double L, double user_value) {
  if (!Valid_Class(class_index)) return user_value;
  // The stainless classes 50, 70 and 80 depend on the ratio d / L.
  static const double stainless_factor[3] = {0.6, 0.4, 0.3};
  if (class_index >= 7)
    return L > 0.001 ? 100.0 * stainless_factor[class_index - 7] * d / L : user_value;
  return Bolt_Class_Tables[class_index].Elongation;
}

double Get_Bolt_Hole_Clearance(int size_index, double user_value, int fitted, int clearance_2mm,
                               int oversize) {
  if (!Valid_Size(size_index)) return user_value;
  if (fitted) return 0.0;
  if (oversize) return Bolt_Size_Tables[size_index].Oversize_Delta_d;
  if (clearance_2mm) return 2.0;
  return Bolt_Size_Tables[size_index].Delta_d;
}

double Get_Bolt_Shank_Area(int size_index, double user_value, int plus_one) {
  if (!Valid_Size(size_index)) return user_value;
  double d = Bolt_Size_Tables[size_index].d + (plus_one ? 1.0 : 0.0);
  return PI_4 * d * d;
}

double Get_Bolt_Stress_Area(int size_index, double user_value) {
  if (!Valid_Size(size_index)) return user_value;
  return Bolt_Size_Tables[size_index].A_s_cm2 * 100.0;
}

// The normal or, from M12 on with the switch, the large value of a row.
static double Size_Value(int size_index, double user_value, int large,
                         double Bolt_Size_Row::*normal, double Bolt_Size_Row::*large_value) {
  if (!Valid_Size(size_index)) return user_value;
  const Bolt_Size_Row &row = Bolt_Size_Tables[size_index];
  return large && size_index >= FIRST_LARGE_SIZE ? row.*large_value : row.*normal;
}

double Get_Bolt_Key_Width(int size_index, double user_value, int large_key_width) {
  return Size_Value(size_index, user_value, large_key_width, &Bolt_Size_Row::s,
                    &Bolt_Size_Row::Large_s);
}

double Get_Bolt_Corner_Size(int size_index, double user_value, int large_key_width) {
  return Size_Value(size_index, user_value, large_key_width, &Bolt_Size_Row::e,
                    &Bolt_Size_Row::Large_e);
}

double Get_Bolt_Washer_Thickness(int size_index, double user_value, int large_key_width) {
  return Size_Value(size_index, user_value, large_key_width, &Bolt_Size_Row::t_p,
                    &Bolt_Size_Row::Large_t_p);
}

double Get_Bolt_Washer_Diameter(int size_index, double user_value, int large_key_width) {
  return Size_Value(size_index, user_value, large_key_width, &Bolt_Size_Row::d_p,
                    &Bolt_Size_Row::Large_d_p);
}

double Get_Bolt_Head_Height(int size_index, double user_value, int large_key_width) {
  return Size_Value(size_index, user_value, large_key_width, &Bolt_Size_Row::t_k,
                    &Bolt_Size_Row::Large_t_k);
}

double Get_Bolt_Nut_Height(int size_index, double user_value, int large_key_width) {
  return Size_Value(size_index, user_value, large_key_width, &Bolt_Size_Row::t_m,
                    &Bolt_Size_Row::Large_t_m);
}

// Hole diameter: a rivet's own, else d with the oversize allowance of hole
// type 1 or the table clearance kept in the record.
static double Hole_Diameter(const Bolt_Record *bolt) {
  if (!bolt) return 0.0;
  if (bolt->Kind == BOLT_KIND_RIVET) return bolt->d0;
  return bolt->d + (bolt->Hole_Type == BOLT_HOLE_OVERSIZE ? bolt->Hole_Allowance : bolt->Delta_d);
}

double Calc_Min_Pitch_p1(const Bolt_Record *bolt) {
  return 2.2 * Hole_Diameter(bolt);
}

double Calc_Min_Pitch_p2(const Bolt_Record *bolt) {
  return 2.4 * Hole_Diameter(bolt);
}

double Calc_Min_Distance_1_2_d0(const Bolt_Record *bolt) {
  return 1.2 * Hole_Diameter(bolt);
}
