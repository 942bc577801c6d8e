// The forces of one load combination at the cuts of one joint side: the node,
// connection and column cuts, and the haunch cut, in the sign convention of
// EN 1993-1-8 (positive N is compression, positive M gives tension at the
// top). Forces in N, moments in Nmm, lengths in mm.
#ifndef STAHL_EC3_ANSCHLUSS_FORCES_CUT_FORCES_H
#define STAHL_EC3_ANSCHLUSS_FORCES_CUT_FORCES_H

#include <cstdio>

struct Joint_Model;
struct Joint_Geometry_Block;

// Result of the last force transformation of a side. Callers clear it
// (Clear_Cut_Forces) before every call and read it right after.
struct Cut_Forces_Record {
  double alpha_2;             // the other beam's axis angle at its connection, radians
  double M_ref2;              // moment of the other beam before the rotation
  double M_ref;               // moment of the own beam before the rotation
  double N_c2, M_c2, V_c2;    // column at the upper cut ("Anschnitt Stütze (oben)")
  double N_c, M_c, V_c;       // column at the lower cut ("Anschnitt Stütze (unten)")
  double N_d2, M_d2, V_d2;    // the other beam at its connection cut
  double N_v_d, M_v_d, V_v_d; // own beam at the haunch cut or end-plate splice
  double N_d, M_d, V_d;       // own beam at its connection cut: the design forces
};

extern Cut_Forces_Record Cut_Forces;

void Clear_Cut_Forces(void);

// The distances e_1 to e_7 that place the member cuts relative to the node,
// for the joint as entered. All seven are written on every call.
void Calc_Joint_Geometry_Values(const Joint_Geometry_Block *geometry, double *e_1, double *e_2,
                                double *e_2l, double *e_3, double *e_5, double *e_6, double *e_7);

// Turns the internal forces of one combination, as given in the load table,
// into the cut forces of one side (0 right, 1 left; a left side is computed
// as the mirrored right side) and fills Cut_Forces. mode is the joint's
// variant word (0 for the column-splice model). The document, the detail
// level and the two switches decide only what is printed.
void Transform_Node_Forces(Joint_Model *model, int combination, int side, FILE *document,
                           int detail, int geometry_switch, int protocol_switch, int mode);

#endif
