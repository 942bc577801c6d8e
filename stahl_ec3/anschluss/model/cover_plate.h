// Cover plates of a bolted beam splice: one set per plate position (top
// flange, web, bottom flange) with the plates and the bolts of the left and
// of the right beam, its family and its block of the joint data file.
// Lengths in mm.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_COVER_PLATE_H
#define STAHL_EC3_ANSCHLUSS_MODEL_COVER_PLATE_H

#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"

enum {
  COVER_PLATE_TOP_FLANGE = 0,
  COVER_PLATE_WEB = 1,
  COVER_PLATE_BOTTOM_FLANGE = 2,
  COVER_PLATE_POSITION_COUNT = 3
};

// The most bolts of one group that the splice checks take (a web group;
// a flange half holds fewer than 500): neither count of a group can exceed
// it and pass, so the inputs hold n_1 and n_2 within it.
enum { COVER_PLATE_MAX_GROUP_BOLTS = 1999 };
// A flange half of the splice check holds fewer bolts than this.
enum { COVER_PLATE_MAX_HALF_BOLTS = 500 };

// The bolts of one beam (left or right) at one plate position.
struct Cover_Plate_Bolt_Group {
  int n_1;          // bolt rows along the beam axis (force direction)
  int n_2;          // bolts per row across it; at a flange per flange half
  int Bolt_Thread;  // 0 shank in the shear plane ("Schaft"), else thread ("Gewinde")
  Bolt_Record Bolt; // fastener
  double e1;        // first bolt row to the plate end
  double p1;        // spacing of the rows in force direction
  double e2;        // first bolt line to the plate edge across the force
  double p2;        // spacing of the bolt lines across the force
  double e11;       // derived: innermost bolt row to the beam end
  double e22;       // derived: last bolt line to the opposite plate edge
};

// The plates and bolts of one plate position.
struct Cover_Plate_Set {
  int Present;                        // 0: no cover plates here (all else ignored)
  int Inner_Plates;                   // flanges: two inner plates besides the outer one
  Plate_Record Outer_Plate;           // flange: outer plate; web: each of the two web plates
  Plate_Record Inner_Plate;           // one of the two inner plates of a flange
  Cover_Plate_Bolt_Group Left_Bolts;  // bolts in the left beam
  Cover_Plate_Bolt_Group Right_Bolts; // bolts in the right beam
  int Chamfered;                      // plate edges chamfered to follow the profile
  double Outer_Face_Step;             // derived: step between the faces of the outer plate
  double Inner_Face_Step;             // derived, flanges: step of the inner flange faces
  double w1;                          // derived: middle distance in force direction
  double w2;                          // derived, flanges: middle distance across the force
};

// 1 when the group's pattern n_1·n_2 is one the splice check takes: no
// negative count, and fewer than COVER_PLATE_MAX_HALF_BOLTS in a flange half
// or at most COVER_PLATE_MAX_GROUP_BOLTS at the web (position as below). The
// counts come unchecked from the data file: the product is formed in 64 bits.
int Cover_Plate_Pattern_Taken(const Cover_Plate_Bolt_Group *group, int position);

void Init_Cover_Plate_Set(Cover_Plate_Set *set);
// position 0 top flange, 1 web, 2 bottom flange.
void Set_Cover_Plate_Defaults(Cover_Plate_Set *set, int position);
void Copy_Cover_Plate_Set(const Cover_Plate_Set *source, Cover_Plate_Set *target);
void Copy_Cover_Plate_Bolt_Group(const Cover_Plate_Bolt_Group *source,
                                 Cover_Plate_Bolt_Group *target);
// 1 when equal (lengths within 0.01 mm), 0 otherwise.
int Compare_Cover_Plate_Bolt_Group(const Cover_Plate_Bolt_Group *a,
                                   const Cover_Plate_Bolt_Group *b);
// 1 when equal (derived face steps, w1 and w2 not compared), 0 otherwise.
int Compare_Cover_Plate_Set(const Cover_Plate_Set *a, const Cover_Plate_Set *b);

// 0 on success, 1 on a missing argument or a failed write.
int Write_Cover_Plate_Set(FILE *file, const Cover_Plate_Set *set);
int Write_Cover_Plate_Bolt_Group(FILE *file, const Cover_Plate_Bolt_Group *group);
// 0 on success, 1 on a missing argument, a failing sub-block or a short line.
// joint_data_version decides which flags the block holds.
int Read_Cover_Plate_Set(FILE *file, Cover_Plate_Set *set, int joint_data_version);

#endif
