// The verification of a beam splice with cover plates (the two connection
// sides are the left and the right beam; the first Side_Result block holds
// the left beam, the second the right beam): the load split over flanges
// and web, the point stresses of the net section, the check of one flange
// splice and of the web splice, the whole splice of one combination and its
// utilisation table. Forces in N and Nmm, stresses in N/mm².
#ifndef STAHL_EC3_ANSCHLUSS_VERIFICATION_COVER_PLATE_SPLICE_H
#define STAHL_EC3_ANSCHLUSS_VERIFICATION_COVER_PLATE_SPLICE_H

#include <cstdio>

struct Combination_Result;
struct Cover_Plate_Set;
struct Joint_Geometry_Block;
struct Joint_Model;
struct Profile_Record;

// The partial forces of a load split, in this order.
enum {
  SPLIT_N_TOP = 0,    // N_fo, top flange
  SPLIT_N_WEB = 1,    // N_w
  SPLIT_M_WEB = 2,    // M_y,w
  SPLIT_V_WEB = 3,    // V_z,w
  SPLIT_N_BOTTOM = 4, // N_fu, bottom flange
  SPLIT_FORCES = 5
};

// The point stresses of a beam's net section (signed, tension positive).
enum { POINT_WEB = 0, POINT_TOP = 1, POINT_BOTTOM = 2, POINT_STRESSES = 3 };

// Splits N, M_y, V_z of the beam over top flange, web and bottom flange in
// proportion to the stiffness of the cover plates; a contact flag lets that
// flange's compression pass by contact. 0 done, non-zero when the line
// section failed (the forces are then 0).
int Split_Loads_By_Plate_Stiffness(const Profile_Record *beam, const Cover_Plate_Set *top,
                                   const Cover_Plate_Set *web, const Cover_Plate_Set *bottom,
                                   int top_contact, int bottom_contact, double N, double M_y,
                                   double V_z, double forces[SPLIT_FORCES], FILE *document,
                                   int level, int sketches);
// The same split in proportion to the beam's own gross section; the flags
// name the parts that carry load.
int Split_Loads_By_Profile_Stiffness(const Profile_Record *beam, int top, int web, int bottom,
                                     double N, double M_y, double V_z,
                                     double forces[SPLIT_FORCES], FILE *document, int level,
                                     int sketches);
// The elastic stresses of the net section of the right (right_beam 1) or
// left beam under N and M_y; in plate mode of one web plate under its
// forces. 0 done (also for negligible forces), 1 not possible.
int Calc_Cover_Plate_Point_Stresses(const Joint_Geometry_Block *geometry, int right_beam,
                                    double stresses[POINT_STRESSES], double N, double M_y,
                                    int plate_mode, FILE *document, int level, int intermediate);

// One flange splice (flange 1 top, 3 bottom) of the right or left beam:
// beam flange, outer and inner plates, bolts in shear and bearing, into
// the beam's Side_Result block of result. 0 done or nothing to check, 1 on
// a component error, a missing resistance or a bolt pattern too large.
int Check_Cover_Plate(const Joint_Geometry_Block *geometry, const double stresses[POINT_STRESSES],
                      Combination_Result *result, double gamma_M0, double gamma_M2,
                      double gamma_M3, int right_beam, int flange, FILE *document, int extent,
                      int sketches, int additional, int intermediate);
// The web splice of the right or left beam under N_w, M_y,w, V_z,w: beam
// web, web plates, bolts in shear and bearing and the shear in the middle
// of the bolt pattern; web_offset is e_w, the offset of the web centre.
// 0 done, 1 when the beam fails (its U_max then -1).
int Check_Cover_Plate_Web_Splice(const Joint_Geometry_Block *geometry, Combination_Result *result,
                                 double gamma_M0, double gamma_M2, int right_beam, double N_w,
                                 double M_w, double V_w, double web_offset, FILE *document,
                                 int extent, int details, int intermediate, int sketches);

// The cover-plate splice of the model (the driver's working copy) for the
// 0-based combination: both beams (or one for a symmetric splice), their
// governing utilisation U_max and the name of the governing check. 0 when
// the verification ran, 1 when it cannot be carried out.
int Check_Cover_Plates(Joint_Model *model, int combination, Combination_Result *result,
                       FILE *document, int interactive);
// The table "Ausnutzungen" of a cover-plate splice; nothing without a
// document.
void Print_Cover_Plate_Utilisation_Table(const Joint_Model *model, FILE *document);

#endif
