// The beam's web weld over d_w as the limit of a plate's shear resistance
// (end plate, beam web): its resistance F_w,Rd and the lines that compare it
// with the plate's value.
#ifndef STAHL_EC3_ANSCHLUSS_RESISTANCE_WEB_WELD_SHEAR_H
#define STAHL_EC3_ANSCHLUSS_RESISTANCE_WEB_WELD_SHEAR_H

#include <cstdio>

struct Joint_Model;
struct Plate_Record;
struct Weld_Record;

struct Web_Weld_Shear {
  const Joint_Model *model;  // weld method, γM2
  const Weld_Record *weld;   // the web weld; a full-penetration butt weld is type 2, welded through
  const Plate_Record *plate; // the part the web is welded to
  const Plate_Record *web;   // the beam web (material and t_w)
  double d_w;                // weld length l_eff = d_w
  double fu_FM;              // f_u of the filler metal, 0 none
  FILE *document;            // null: silent
  int detail;
  FILE *strength_document; // where the weld strengths are derived (null: silent)
};

// F_w,Rd = f_sw,d·a·d_w (butt weld), 2·f_vw,d·a·d_w (simplified method) or
// (2/√3)·f_1w,d·a·d_w.
double Calc_Web_Weld_Shear_Resistance(const Web_Weld_Shear *w);

// Compares F_w,Rd with *V: a weld at least 0.01 N weaker replaces *V and
// sets Weld_Governs. The lines "Schweißnähte: F_w,Rd ..." at detail level
// >= 1 with symbol ("V╬\ep,Rd╬r") in the governing line. 1 when the weld
// governs.
int Limit_Shear_By_Web_Weld(const Web_Weld_Shear *w, const char *symbol, double *V);

#endif
