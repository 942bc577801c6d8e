// Plates of a joint (end plates, stiffeners, cleats, cover plates, fillers,
// anchor plates): the record with its family and the shear and tension
// resistance of a plate cross-section.
#ifndef MATERIAL_PLATE_H
#define MATERIAL_PLATE_H

#include <cstdio>

#include "material/stbmat.h"

enum {
  PLATE_BLOCK_VERSION = 0,
  // Dimension mask of the check and the print.
  PLATE_MATERIAL = 0x1,
  PLATE_PRINT_BETA_W = 0x2,
  PLATE_PRINT_E = 0x4,
  PLATE_LENGTH = 0x10,
  PLATE_WIDTH = 0x20,
  PLATE_THICKNESS = 0x40,
  PLATE_CIRCULAR = 0x100,
  PLATE_CONCRETE = 0x200
};

struct Plate_Record {
  Steel_Material_Record material;
  double t; // mm, thickness
  double b; // mm, width; diameter of a circular plate
  double l; // mm, length
};

void Init_Plate_Record(Plate_Record *plate);
// 0 when valid, 1 otherwise; a circular plate gets l = b.
int Check_Plate_Record(Plate_Record *plate, FILE *document, int messages, int mask,
                       const char *prefix);
void Copy_Plate_Record(const Plate_Record *source, Plate_Record *destination);
// 1 when equal within 0.01 (material by its own rules), 0 otherwise.
int Compare_Plate_Record(const Plate_Record *a, const Plate_Record *b);
// 0 on success, 1 on a null argument, failed write, missing item, refused
// version or failing material block.
int Write_Plate_Record(FILE *file, const Plate_Record *plate);
int Read_Plate_Record(FILE *file, Plate_Record *plate);
// The design strengths of the material for the plate's thickness, derived
// again after a read (the block does not hold them); every stored field of
// the material stays as it was read.
void Derive_Plate_Design_Strengths(Plate_Record *plate);
void Print_Plate_Record(const Plate_Record *plate, FILE *document, int mask, int with_values,
                        const char *index);

// V_Rd in N of a sheared plate section t x h (net length h_net).
double Calc_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net,
                                   double gamma_M0, double gamma_M2, FILE *document, int detail,
                                   const char *symbol);
// N_t,Rd in N of a plate b x t in tension (net width b_net).
double Calc_Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net,
                                     double k, int net_yield, double gamma_M0, double gamma_M2,
                                     FILE *document, int detail);

// 1 when the plate is thicker than the grade tables (above 80 mm): the
// material then needs the user's values (the flag is set). Up to 80.1 mm a
// thickness above 80 is set to 80 and 0 returned.
int Check_Plate_Thickness_Limit(Plate_Record *plate, const char *prefix, int show_message);
// Torsional moment resistance in Nmm of a plate strip t x h from the shear
// strength: W·f_y/(√3·γM0) with W = t·h²/6; 0 when it cannot be given.
double Print_Torsion_Shear_Line(double fy, double t, double h, double gamma_M0, FILE *document,
                                int detail, const char *label);

#endif
