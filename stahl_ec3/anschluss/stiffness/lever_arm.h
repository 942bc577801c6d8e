// The inner lever arm of a joint side and the completed web plates of
// column and beam.
#ifndef STAHL_EC3_ANSCHLUSS_STIFFNESS_LEVER_ARM_H
#define STAHL_EC3_ANSCHLUSS_STIFFNESS_LEVER_ARM_H

#include <cstdio>

struct Joint_Geometry_Block;
struct Side_Result;
struct Plate_Record;

// 1 while the supplementary checks of a side run: end plates with two or
// more tension rows then take the approximate lever arm.
extern int Lever_Arm_Approximate;

// Inner lever arm z of the side (mm); z_t and z_c (optional) receive the
// distances from the connection section's centroid up to the centre of
// tension and down to the centre of compression, z_t + z_c = z. 0 without a
// result, for cover plates and unknown kinds. The derivation is printed at a
// detail level above 1.
double Calc_Inner_Lever_Arm(const Joint_Geometry_Block *geometry, int side,
                            const Side_Result *result, double *z_t, double *z_c, FILE *document,
                            int detail);

// The web plate of the column (member 0) or of the side's beam (member 1),
// missing dimensions filled from the member; count receives the number of
// web plates (0 none). Without count or plate it does nothing.
void Get_Web_Plate_Record(const Joint_Geometry_Block *geometry, int side, int mirrored, int *count,
                          double unused, Plate_Record *plate, int member);

#endif
