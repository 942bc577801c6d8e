// The connection of a rib or stiffener welded into an I-section member that
// receives a force at its outer end: rib dimensions and lever arms, the
// plate class, the rib sections (component 9) and the welds at the flange
// and at the web (directional method or component 19).
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_RIB_CONNECTION_CHECK_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_RIB_CONNECTION_CHECK_H

#include <cstdio>

#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/profile/profile_record.h"

// Force kinds of the rib.
enum {
  RIB_COMPRESSION_CONTACT = 0, // compression stiffener bearing with contact
  RIB_TENSION = 1,
  RIB_COMPRESSION = 2,
  RIB_AT_COLUMN = 3 // rib at the column, compression
};

// Lengths in mm, forces in N. F is the force of all w ribs together;
// section selector <= 0 none, 1 both, 2 at the flange, 3 at the web; weld
// method 1 directional, other values component 19 with that method switch
// (negative: 0, no method line). r_R <= 0.01 takes the default corner cut,
// below -0.001 no cut. *U becomes the largest utilisation, *q (optional)
// the web load share. 0 when the checks could be made; 1 when the rib may
// buckle, a component calculation failed or the rib leaves no weld length.
int Check_Rib_Connection(const Profile_Record *member, int force_kind, int section_selector,
                         int weld_method, double F, int w, const Plate_Record *rib, double r_R,
                         double a_f, double a_w, double contact_share, double f_u_FM,
                         double gamma_M0, double gamma_M2, double *U, double *q, FILE *document,
                         int detail);

// One weld of a stiffener or rib, loaded per unit length (N/m). Method 1:
// the directional check of a welded connection of plate_1 and plate_2 with
// load_1 as F(σ⊥) and load_3 as F(τ∥) (the filler-metal strength f_u_FM
// under the newer rules when above 0.01). Other methods: component 19 with
// that method switch, its F_w,Rd against F_Ed and the utilisation line.
// *U is raised to the weld's utilisation; 1 when the calculation failed.
int Check_Stiffener_Weld(int method, const Weld_Record *weld, const Plate_Record *plate_1,
                         const Plate_Record *plate_2, double load_1, double load_3, double F_Ed,
                         double f_u_FM, double gamma_M2, double *U, FILE *document, int detail);

// u = F_Ed/F_Rd (1 for 1 < u < 1.001) with the line "F_Ed ≤ F_Rd → U ≤ 1"
// in the unit ("kN" or "kN/m"); 0 and no line when either is 0.001 or less.
double Print_Stiffener_Utilisation(double F_Ed, double F_Rd, const char *unit, FILE *document);

#endif
