// Joint-geometry accessors: the plates that stiffen the column at the beam's
// tension and compression flange, the free length of web plates, lever arms,
// beam depths and axes in the connection cut and the haunch geometry. They
// read the joint geometry and change nothing; side 0 is the right side, 1 the
// left side. Lengths in mm, angles in degrees unless a function says radians.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_ACCESSORS_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_ACCESSORS_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "stahl_ec3/profile/profile_record.h"

struct Joint_Geometry_Block;
struct Connection_Side;
struct Side_Result;
struct Bolt_Record;

// Plates at flange level. The swap flag selects the mirrored model (negative
// moment), where the two flanges exchange their roles. present and plate are
// required (nothing is written when either is null); cut_out, weld_flange and
// weld_web are optional. Every call clears the outputs it is given and
// initialises the plate; a plate that is not present stays initialised. A
// side index outside 0-1 gives no plate.
void Find_Tension_Flange_Plate(const Joint_Geometry_Block *geometry, int side, int swap,
                               int32_t *present, double *cut_out, double *weld_flange,
                               double *weld_web, Plate_Record *plate);
void Find_Compression_Flange_Plate(const Joint_Geometry_Block *geometry, int side, int swap,
                                   int32_t *present, double *cut_out, double *weld_flange,
                                   double *weld_web, Plate_Record *plate);

// The same rules without the entry guard: present and plate must be valid and
// the caller has cleared present and weld_flange (and initialised the plate).
void Locate_Tension_Flange_Plate(const Joint_Geometry_Block *geometry, int side, int swap,
                                 int32_t *present, double *cut_out, double *weld_flange,
                                 double *weld_web, Plate_Record *plate);
void Locate_Compression_Flange_Plate(const Joint_Geometry_Block *geometry, int side, int swap,
                                     int32_t *present, double *cut_out, double *weld_flange,
                                     double *weld_web, Plate_Record *plate);

// Free length of the supplementary web plate between its end stiffeners, the
// default length of the plate, never negative: mode 0 the column's plate,
// mode 1 the beam's plate; any other mode gives 0. haunch is the side's
// Haunch_Present flag or 0, swap the mirrored-model flag. Where the rules
// take one side from Sides (mode 1, mode 0 of frame corners), a joint with
// both sides (Sides 2) answers for the right side.
double Calc_Side_Plate_Length(const Joint_Geometry_Block *geometry, int haunch, int swap, int mode);
// The same for an explicit side (0 right, 1 left) in those rules; a side
// outside 0-1 gives 0.
double Calc_Side_Plate_Length_For_Side(const Joint_Geometry_Block *geometry, int side, int haunch,
                                       int swap, int mode);

// Clear web depth between the flanges less the roots or weld legs at both
// ends: weld throat a of a web plate of thickness t (t below 0.1: the web).
double Calc_Web_Clear_Depth(const Profile_Record *profile, double a, double t);

// 1 when the side's materials are high-strength steel (only under the newer
// rule edition): with any set when one of them is, else when all are. The
// beam decides alone in a beam splice; otherwise the column and the end plate
// or flange angle take part.
int Uses_High_Strength_Steel(const Joint_Geometry_Block *geometry, int side, int any);

// f_u,FM of the joint's filler metal under the newer rule edition when the
// joint names one ("Schweißzusatzwerkstoff"), else 0.
double Joint_Filler_Metal_fu(const Joint_Geometry_Block *geometry);

// Half the flange thickness t; an offset b below -0.1 counts as an added
// thickness: (t - b)/2.
double Calc_Half_Flange_Thickness(double t, double b);

// Inner lever arm z between the flange centres of the profile, with the
// offsets a (upper flange) and b (lower flange). upper receives the distance
// of the centroid from the upper flange centre, lower that of the lower
// flange centre from the centroid (each optional). At detail level above 1
// the document gets the line of z.
double Calc_Flange_Centre_Distance(const Profile_Record *profile, double a, double b, double *upper,
                                   double *lower, FILE *document, int level);

// Lever arm of the centroid of the tension bolt rows of an end plate about
// the centre of the beam's lower flange; with a result the row layout of
// that load combination. 0 for other connections or rows without bolts.
double Calc_Tension_Row_Centroid(const Joint_Geometry_Block *geometry, int side,
                                 const Side_Result *result);

// Inclination in radians of the line between the beams' top edges across the
// column of a two-sided T-joint of variant 1 (flag 0); 0 otherwise.
double Calc_T_Joint_Offset_Angle(const Joint_Geometry_Block *geometry, int flag);

// Depth of an inclined or one-side haunched beam in the vertical connection
// cut, the extra depth x added to the beam; otherwise the beam depth h.
double Calc_Beam_Cut_Depth(const Connection_Side *side, double x);
// The side's beam section at the connection: the connection section when it
// holds one, else the beam cut to its depth there (haunch, inclination).
Profile_Record Joint_Sketch_Cut_Profile(const Connection_Side &side);
// A bolt row holds bolts unless it is a two-bolt row of a four-bolt layout
// marked as having none.
int Row_Active(const Connection_Side *side, int k);
// The bolt of the tension plate (head plate as tension plate): its own when
// sized, else the side's.
const Bolt_Record *Get_Tension_Plate_Bolt(const Joint_Geometry_Block *geometry, int side);

// The mitre angle θ of a diagonal frame corner in radians: the beam angle
// (when inclined) plus the connection angle.
double Mitre_Angle(const Connection_Side &side);
// A mitre at θ = 0 (or 180°) has no cut: its plate offset t / tan θ and the
// oblique section are left out.
int Mitre_Degenerate(const Connection_Side &side);

// Distance of the centroid line from the beam's upper edge in the vertical
// connection cut; beam_only leaves out a one-sided haunch.
double Get_Beam_Centroid_Depth(const Connection_Side *side, int beam_only);

// A member: its profile followed by its angle against the horizontal in
// degrees, laid out as Beam and Beam_Angle at the head of a side.
struct Member_Record {
  Profile_Record Profile;
  double Angle;
};

// Vertical depth of a member: the depth of I, H, flat, T and similar shapes
// (the leg in the flange-width field for an angle) over the cosine of its
// angle; 0 for imported sections and other shapes.
double Calc_Member_Vertical_Depth(const Member_Record *member);
// The side's beam at its beam angle.
double Calc_Member_Vertical_Depth(const Connection_Side *side);

// Haunch depth h_v = L_v·(tan α_v - tan α_b), 0 when the angles agree within
// 0.1° or L_v is 0.1 mm or less. When h_v is computed and a text buffer of
// text_size bytes is given, it receives the explaining line (cut to fit).
double Calc_Haunch_Depth(double L_v, double alpha_b, double alpha_v, char *text, size_t text_size);
// Without the explaining line.
double Calc_Haunch_Depth(double L_v, double alpha_b, double alpha_v);

// Haunch angle α_v (degrees) of the depth h_v over L_v on a beam at α_b; 0
// when L_v or h_v is 0.1 mm or less.
double Calc_Haunch_Angle(double L_v, double alpha_b, double h_v);

// Vertical distance between the system lines of the left and the right beam
// of a two-sided joint; 0 with one side.
double Calc_Beam_Axis_Offset(const Joint_Geometry_Block *geometry);

// Cover-plate splice: the offset Δz_s of the right beam's axis below the
// left beam's (0 for centred beams), and the offset c of the web plates'
// centre below the left beam's axis.
double Calc_Splice_Axis_Offset(const Joint_Geometry_Block *geometry);
// Cover-plate splice: how far the top edge of side 1's beam lies below that of
// side 0's, c_0 + Δz_s - c_1 with c the profiles' centroid depths.
double Calc_Splice_Top_Edge_Step(const Joint_Geometry_Block *geometry);
double Calc_Web_Cover_Offset(const Joint_Geometry_Block *geometry);

#endif
