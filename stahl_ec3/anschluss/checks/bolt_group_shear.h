// Elastic distribution of an in-plane force on a bolt group: V_y, V_z and
// M_x acting at a point are carried as forces in the centroid plus the
// eccentricity moment, shared by the polar second moment of the positions.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_BOLT_GROUP_SHEAR_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_BOLT_GROUP_SHEAR_H

#include <cstdio>

// Centroid y_s', z_s', count A' = n and the sums of the squared distances
// about the centroid, I_p' = sum_y2 + sum_z2 [mm²], of n points (mm). n up to
// 0: every value 0. Any out pointer may be null.
void Calc_Point_Group_Moments(int n, const double *y, const double *z, double *y_s, double *z_s,
                              double *A, double *sum_z2, double *sum_y2, double *I_p);

// Bolt forces of the group of n positions (y, z in mm) under V_y, V_z [N]
// and M_x [Nmm] acting at (y_F, z_F). With bolt >= 0 and both T_y and T_z
// given: the force T_i of that bolt, its components in *T_y, *T_z; else
// (bolt -1, an index outside the group, or T_y or T_z null) the largest T_i.
// *residual gets the moment about the centroid that the group cannot carry
// (I_p' = 0), else 0. Out values may be null and are set to 0 first. With a
// document: the head of the derivation for level > 0, the line of the bolt
// or of the maximum, and the note of an uncarried moment.
double Check_Bolt_Group_Eccentric_Shear(int n, const double *y, const double *z, double V_y,
                                        double V_z, double M_x, double y_F, double z_F, int bolt,
                                        double *T_y, double *T_z, double *residual, FILE *document,
                                        int level);

#endif
