// The governing resistance F_Rd of one basic component of a side for one
// force index, with the line that names it, and the shear utilisations of a
// side (column web panel, member shear, beam web, end plate, column flange).
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_GOVERNING_RESISTANCE_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_GOVERNING_RESISTANCE_H

#include <cstdio>

struct Joint_Model;
struct Side_Result;

// F_Rd in N; 0 when the component was not computed for the side (bit k-1 of
// Computed_Components; 41 and 51 use the bits of 4 and 5), the force index
// does not apply or the component number has no case. Index 0, 1, 2 as the
// design forces of the component count them (welds: web, tension flange,
// compression flange). Writes "F_Rd = ..." with a document when F_Rd > 0.001;
// group_detail non-zero adds the group derivation of component 5.
double Print_Governing_Resistance(int component, int force_index, const Joint_Model *model,
                                  int side, const Side_Result *results, FILE *document,
                                  int group_detail);

// Row-sum resistance Σ F_r·h_r / z of count rows (at most 20): F_r =
// min(limit, row_resistance[r]); the member rows (group[r] != 0) share
// group_resistance in row order when more than one row is a member and it
// exceeds 0.001. limit below 0.001 means no limit. reduced (optional)
// receives F_r per row. 0 when z <= 0.001.
double Calc_Row_Sum_Resistance(const double *row_resistance, const double *h, const int *group,
                               int count, double group_resistance, double limit, double z,
                               double *reduced);

// Computes U_wp, U_pl, U_bw, U_ep and U_cf of the side (stored with or
// without a document) from V_c,w,Ed, V_Ed and V_b,w,Ed (N) and writes their
// lines; member_word names the member ("Träger" when null); at level 2 and
// above each line gets its heading.
void Print_Shear_Utilisations(Side_Result *results, const char *member_word, FILE *document,
                              double V_Ed, double V_c_w_Ed, double V_b_w_Ed, int level);

#endif
