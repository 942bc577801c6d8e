// The whole-joint data check ("Datencheck"): brings the geometry block of a
// joint into a consistent state for its configuration and checks every part,
// bolt row and distance. Findings go to the output document (or none) and,
// with the message switch, to message boxes; corrections of limits and
// defaults are made silently and are no error.
//
// Check_Joint_Data runs the phases in this order, each for every present
// side, right side first:
//   general corrections, normalisation by configuration, Beam_Top_Offset,
//   heading, profile families and cover plates, column, side loop (beam
//   parts, then connection parts), tension-strap bolts, stiffener positions,
//   bolt distances; last the other side record of a frame corner is made a
//   copy of its one side again.
// The phase functions below work on one Joint_Check_Run and may be called
// alone on a prepared block (tests); each returns 1 when it found an error
// and records that error in the run (Mark_Joint_Check_Error).
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_DATA_CHECK_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_DATA_CHECK_H

#include <cstdint>
#include <cstdio>

#include "stahl_ec3/anschluss/model/joint_geometry.h"

// Set to 1 by the bolt distances when the lateral distance of the bolts to
// the beam flange edge is negative; the verification driver clears it before
// a run, the final result table repeats the note and clears it.
extern int32_t T_Stub_Validity_Note;

// One run of the data check.
struct Joint_Check_Run {
  Joint_Geometry_Block *Geometry;
  int Horizontal_Variant; // derive the end plate of frame corners and T-joints horizontally
  FILE *Document;         // output document or null
  int Detail;             // detail level, handed on to the part checks
  int Messages;           // show message boxes
  int Heading;            // document given and detail above 0: headings are written
  int Error;              // an error was found in the checking phases
  int Side_Error;         // an error was found in the current side block
  int Side_Output;        // lines written in the current side block
};

// A run over the block with the given switches; Error, Side_Error and
// Side_Output 0.
void Init_Joint_Check_Run(Joint_Check_Run *run, Joint_Geometry_Block *geometry,
                          int horizontal_variant, FILE *document, int detail, int messages);
// Records an error of the run and of its current side block.
void Mark_Joint_Check_Error(Joint_Check_Run *run);
// With the run's message switch, formats the text and shows it as a message
// box; nothing otherwise.
void Show_Joint_Check_Box(const Joint_Check_Run *run, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// 1 for a beam splice whose right side has cover plates.
int Is_Cover_Plate_Splice(const Joint_Geometry_Block *geometry);
// 1 when the joint has a column (every configuration but the beam splice).
int Joint_Has_Column(const Joint_Geometry_Block *geometry);

// ---- Entry, general corrections and normalisation ----------------------

// The whole check on the geometry block. 1 when any check found an error,
// else 0; 0 for no block. The heading "Datencheck" is written with a
// document and a detail level above 0.
int Check_Joint_Data(Joint_Geometry_Block *geometry, int horizontal_variant, FILE *document,
                     int detail, int messages);

// Group reference, contact shares, filler-metal strength and L-stub
// reduction; silent.
void Apply_General_Check_Corrections(Joint_Geometry_Block *geometry);
// The normalisation of the configuration in effect (the four below); silent.
void Normalise_Joint_Configuration(Joint_Geometry_Block *geometry);
void Normalise_Beam_To_Column_Joint(Joint_Geometry_Block *geometry);
void Normalise_Beam_Splice(Joint_Geometry_Block *geometry);
void Normalise_Frame_Corner(Joint_Geometry_Block *geometry);
void Normalise_T_Joint(Joint_Geometry_Block *geometry);

// ---- Profiles, column, beams, ribs, thermal layer, welds ---------------

// The admitted profile families of the column and, for cover-plate splices,
// of both beams.
int Check_Joint_Profile_Families(Joint_Check_Run *run);
// Cover plates of a cover-plate splice: present sets, offsets, gap, plate
// widths and contact compression; 0 for other joints.
int Check_Cover_Plate_Splice(Joint_Check_Run *run);
// The column part, the intermediate stiffeners the sides add to it, the free
// column ends e1', the plate at the beam's tension flange and the beam web
// plates; nothing for the column of a beam splice.
int Check_Joint_Column_Parts(Joint_Check_Run *run);
// The side loop: for every present side its heading (two-sided joints),
// Check_Side_Beam_Parts, Check_Side_Connection_Parts and the closing "ok"
// line of a side without error; then Check_Tension_Strap_Bolts.
int Check_Joint_Sides(Joint_Check_Run *run);
// One side, before its connection parts: flange angles, haunch flags, the
// beam check, the intermediate plate, haunch width, triangular rib, thermal
// layer and the welds; the document is told when the right side of a
// straight frame corner loses its top flange weld.
int Check_Side_Beam_Parts(Joint_Check_Run *run, int side);
// The kinds, throats and opening angles of the side's three welds; silent.
void Complete_Side_Welds(Joint_Check_Run *run, int side);

// ---- End plate, bolt rows and connection parts -------------------------

// One side after its beam parts: end-plate geometry, bolt rows and groups,
// rows outside the end plate or the angle leg, 4 bolts per row, row tables,
// filler plate, plate, profile and bolt checks, fitted bolts, rows in the
// overhangs and the preload. Writes neither the side heading nor its closing
// line (the side loop does).
int Check_Side_Connection_Parts(Joint_Check_Run *run, int side);
// The strap bolts of a frame corner of variant 1 or 2 with a tension strap,
// once after both sides; 0 for other joints.
int Check_Tension_Strap_Bolts(Joint_Check_Run *run);

// ---- Stiffener positions and intermediate stiffeners -------------------

// Intermediate stiffeners lying on each other, the stiffener positions of
// column and beams, the intermediate stiffener distances and the column
// web-plate length.
int Check_Stiffener_Positions(Joint_Check_Run *run);

// ---- Bolt distances ----------------------------------------------------

// The whole bolt-distance phase: cover-plate bolt spacing, and for every
// side with an end plate or flange angles its side block with the distances
// to beam, column and welds, the T-stub rows and Check_Side_Distance_Groups.
// Nothing with Check_Bolt_Spacing 0, for T-joints and for frame corners of
// variant 2.
int Check_Bolt_Distances(Joint_Check_Run *run);
// The EN 1993-1-8 steps of one side inside its side block: the four below,
// each for the connection kind it concerns.
int Check_Side_Distance_Groups(Joint_Check_Run *run, int side);
// Edge distances and pitches of the end plate and the column edge.
int Check_End_Plate_Distance_Groups(Joint_Check_Run *run, int side);
// The beam flanges crossing the end plate as its stiffeners.
int Check_End_Plate_Flange_Stiffeners(Joint_Check_Run *run, int side);
// Edge distances and pitches of the tension strap.
int Check_Tension_Strap_Distances(Joint_Check_Run *run, int side);
// Flange angles: distances to column flange, beam flange and angle edges,
// and the groups of both legs.
int Check_Flange_Angle_Distances(Joint_Check_Run *run, int side);

#endif
