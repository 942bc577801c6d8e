// Working data of one weld-group check, shared by its three stages: the
// lines with their end points and stresses and the section values.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_WELD_GROUP_WORK_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_WELD_GROUP_WORK_H

#include <cstdio>

#include "stahl_ec3/anschluss/checks/weld_group.h"

enum { WELD_LINE_POINTS = 8 };

struct Weld_Line {
  int present;
  int along_z; // 0 along y (horizontal), 1 along z (vertical)
  double T;    // thickness of the profile part carrying the line
  double a, l;
  double y, z, d; // centre about the profile centroid; depth of the centre
  double A, I_y_own, I_z_own;
  double pt_y[WELD_LINE_POINTS], pt_d[WELD_LINE_POINTS]; // depth -1: free
  double sigma[WELD_LINE_POINTS], tau_y[WELD_LINE_POINTS], tau_z[WELD_LINE_POINTS];
  int contact[WELD_LINE_POINTS];
  double N, M_y, M_z; // distributed force [N] and own moments [Nmm]
};

struct Weld_Group_Work {
  Weld_Line line[WELD_GROUP_SLOTS];
  double N, M_y, M_z, V_y, V_z, M_x; // kN and kNm
  double y_s, z_s, h;                // of the member profile
  double A_w, A_w_y, A_w_z, S_y, S_z, I_y, I_z, I_yz, l_sum, a_min;
  int count;
  double y_w, z_w, I_w_y, I_w_z, I_w_yz, W_w_t, tau_T;
  double sigma_max, sigma_min, tau_y_max, tau_z_max;
  int symmetric, plate_lines, round, full_group, weld_checks_failed;
  const char *word; // "Naht" or "Linie"
};

// A slot of a symmetric group that is reported as its partner: the partner
// slot, else -1.
int Weld_Group_Partner(const Weld_Group_Work *w, int slot);
// The slot carrying the number 1-12, or -1 (round sections: slot 0 for 1).
int Weld_Group_Slot_Of(const Weld_Group_Record *g, const Weld_Group_Work *w, int number);

// Torsion, distribution, shear split and end-point stresses; the output of
// the torsion note after the design forces, the distribution and a failure.
// 1 when the forces cannot be carried (U_w -1).
void Weld_Group_Torsion(Weld_Group_Work *w, FILE *document, int printed);
int Weld_Group_Stresses(Weld_Group_Record *g, Weld_Group_Work *w, FILE *document, int level,
                        int distribution);
void Print_Weld_Group_Points(const Weld_Group_Record *g, const Weld_Group_Work *w, FILE *document,
                             int level, int weld_checks, int distribution);

// Output before the stresses: sketch, weld list, design forces, section values.
void Print_Weld_Group_Sketch_And_List(const Weld_Group_Record *g, const Weld_Group_Work *w,
                                      FILE *document, int level, int sketch);
void Print_Weld_Group_Forces(const Weld_Group_Work *w, FILE *document);
void Print_Weld_Group_Section_Values(const Weld_Group_Work *w, FILE *document, int level);
// The resistance at every end point, its output and the result; 1 when a
// point's check reported an error.
int Check_Weld_Group_Resistance(Weld_Group_Record *g, Weld_Group_Work *w, FILE *document,
                                int level);

#endif
