// Section descriptor and thin-walled section model of a profile: a profile
// turned into the shared section code's descriptor, or into a line model
// whose analysis gives the section values written back in mm units.
#ifndef STAHL_EC3_PROFILE_PROFILE_MODEL_H
#define STAHL_EC3_PROFILE_PROFILE_MODEL_H

#include <cstdint>

#include "orvantextr/section_descriptor.h"
#include "stahl_ec3/profile/profile_record.h"

struct Steel_Material_Record;
struct Plate_Stiffening;
struct Hole_Row;
struct Section_Stress_Point;

// Nine line values in mm: thickness at start and end, arc value, two spare
// values, root sizes start A, start B, end A, end B.
struct DWQB_Line_Properties {
  double v[9];
};

// Grade id of the shared grade catalogue for a profile's material, or -1.
int32_t Get_Profile_Grade_Catalogue_Id(const Steel_Material_Record *material);

// Descriptor of a profile with computed section values, or null. mode 0
// normal, 1 section values, 2 and 3 the two thin-walled models of a flat.
Section_Descriptor *Build_Profile_Section_Descriptor(const Profile_Record *profile, int32_t mode);

// Stress extremes of the eight internal forces q (kN, kNm, kNm²); the outputs
// given get the largest and smallest normal stress, the largest shear stress
// (N/mm²) and the fourth result of the shared code. 0, or 1 when the
// descriptor cannot be built.
int Calc_Profile_Stress_Extremes(const Profile_Record *profile, const double *q, double *sigma_max,
                                 double *sigma_min, double *tau_max, double *fourth);

// Sets the process-wide switch that asks for plastic moduli; returns it.
int Set_Plastic_Moduli_Switch(int on);
extern int Plastic_Moduli_Switch;

// Section values of a profile from its line model (or in closed form for
// stocky flats and round bars). 0 on success, else 1 or the analysis status;
// 1 also when a stress point taking part lies on no line of the model.
int Calc_Profile_Section_Values(Profile_Record *profile, const Plate_Stiffening *plates,
                                const Hole_Row *holes, int32_t mode, int32_t point_count,
                                Section_Stress_Point *points);

// Resets the current thin-walled model and builds the nodes and lines of the
// profile, its plates divided at stiffeners and interrupted at holes, and
// gives the stress points their lines; a Sektan section builds nothing, nor
// do stiffener counts outside 0..199 or point counts outside 0..49.
void Build_Profile_Section_Model(const Profile_Record *profile, const Plate_Stiffening *plates,
                                 const Hole_Row *holes, int32_t mode, int32_t point_count,
                                 Section_Stress_Point *points);

// Straight line of the model from property values in mm.
void Add_Profile_Model_Line(int32_t id, int32_t start_id, int32_t end_id,
                            const DWQB_Line_Properties *properties);

// Nodes and lines of one stiffener standing on a plate of thickness s at
// (y0, z0) mm, hung on the attachment node; d is +1 or -1, orientation 0 for
// a plate along z and 1 for one along y. Advances both id counters; leaves
// thickness and roots of props at 0.
void Add_Stiffener_To_Section_Model(DWQB_Line_Properties *props, const Profile_Record *stiffener,
                                    int32_t *next_node, double s, int32_t *next_line,
                                    int32_t attach, double y0, double z0, double d,
                                    int32_t orientation);

// Geometry of an inclined web above a plate of thickness s: angle, horizontal
// web thickness, horizontal run a and half width b; each output may be null.
void Calc_Inclined_Web_Geometry(const Profile_Record *profile, double *alpha, double *t_horizontal,
                                double s, double *a, double *b);

#endif
