// Material factor epsilon and the cross-section class of one plate part by
// its width-to-thickness ratio (steel and aluminium limits), with the two
// short entries of the joint checks for plates and stiffeners.
#ifndef STAHL_EC3_PROFILE_PROFILE_CLASS_H
#define STAHL_EC3_PROFILE_PROFILE_CLASS_H

#include <cstdio>

#include "material/stbmat.h"

// Kinds of plate part.
enum {
  CT_PART_INTERNAL = 0,  // supported on both sides, ratio c/t
  CT_PART_OUTSTAND = 1,  // supported on one side, ratio c/t
  CT_PART_CHS = 2,       // circular hollow section, ratio d/t
  CT_PART_ANGLE_LEG = 3, // angle, single-leg condition h/t
  CT_PART_ANGLE_MEAN = 4 // angle, mean-leg condition (b+h)/(2t)
};

// alpha at or above this value: the whole part is compressed.
#define CT_ALPHA_FULL_COMPRESSION 1000.0

// epsilon = sqrt(235/fy * E/210000); 0 for fy < 0.001; E < 0.001 counts as
// 210000. With a document the formula and result are written.
double Calc_Epsilon(double fy, double E, FILE *document);

// Class 1..4 of one plate part, 0 when not classified. alpha is the
// compressed fraction of the width (>= 1000 all compressed; negative for an
// outstand compressed at its supported edge), sigma_com the largest
// compressive stress in N/mm² for the enlargement of the class-3 limit.
int Calc_Part_CT_Class(const Steel_Material_Record *material, int kind, int unwelded, double ratio,
                       double alpha, double sigma_com, double gamma_M0, int reference_class,
                       double *utilisation, FILE *document, int detail, const char *caption);

// Class of a plate part c x t in uniform compression by the force N (N,
// compression positive); 0 when c or t is missing.
int Classify_Plate_Part(int kind, double c, double t, const Steel_Material_Record *material,
                        double N, double gamma_M0, FILE *document, int detail);

// 1 when a stiffener b x t under N is class 4 (may buckle locally), else 0.
int Check_Stiffener_Class(double b, double t, const Steel_Material_Record *material, double N,
                          double gamma_M0, FILE *document, int detail);

#endif
