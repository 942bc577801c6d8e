// Input checks of the cover plates of one plate position of a splice:
// plate widths and heights against the two beams (with the derived lengths
// of the set), and the edge and hole distances of both bolt groups.
// Lengths in mm.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_COVER_PLATE_CHECK_H
#define STAHL_EC3_ANSCHLUSS_MODEL_COVER_PLATE_CHECK_H

#include <cstdio>

#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/profile/profile_record.h"

// Checks the plates of the set at position (COVER_PLATE_*) against the left
// and right beam profiles (either null: no profile checks) and derives e11,
// e22, w1, w2 and the face steps. dz_s: right beam's axis below the left
// beam's; c: centre of the web plates below the left beam's axis (0 for the
// flanges); gap: between the beam ends. unused is not read. The prefix heads
// the plate lines. 1 when a plate or a width is not acceptable, else 0 (also
// for no set or a set not present).
int Check_Cover_Plate_Widths(Cover_Plate_Set *set, const Profile_Record *left,
                             const Profile_Record *right, double dz_s, double c, double gap,
                             int position, FILE *document, int messages, int unused,
                             const char *prefix);

// Checks the spacings of the left and (when different) the right bolt group
// against zero and the minimum and recommended maximum distances; fills the
// fasteners' table values. The heading is written for level > 0. 1 when a
// spacing is zero, a minimum is not kept or a fastener is not admissible,
// else 0 (also for no set or a set not present).
int Check_Cover_Plate_Bolt_Spacing(Cover_Plate_Set *set, const Profile_Record *left,
                                   const Profile_Record *right, int position, FILE *document,
                                   int messages, int level);

// No count of a group exceeds this: with the spacing check off any spacing
// passes, and no real cover plate holds more bolt rows in either direction.
enum { COVER_PLATE_MAX_BOLT_ROWS = 50 };

// The most bolt rows of a group along the force (n_1) and across it (n_2,
// at a flange per flange half) that the set's plates hold. With the spacing
// check on (spacing_checked) they are the counts that can keep the minimum
// edge distance and spacings of the spacing check (e >= 1.2 d0, p1 >= 2.2
// d0, p2 >= 2.4 d0, its tolerance of 0.001 mm included) on the half plate
// length (l - gap)/2, on the web plate's height, on the inner plates' width
// and, for the outer flange plate, with one spacing left between the
// groups' bolt lines in the middle (w2) - never below 1, never above
// COVER_PLATE_MAX_BOLT_ROWS. With the check off they are that fixed bound.
struct Cover_Plate_Row_Limits {
  int n_1, n_2;
};
Cover_Plate_Row_Limits Get_Cover_Plate_Row_Limits(const Cover_Plate_Set *set,
                                                  const Cover_Plate_Bolt_Group *group, int position,
                                                  double gap, int spacing_checked);

// 1 when the group's counts lie within 0 and those limits and the splice
// check takes its pattern (Cover_Plate_Pattern_Taken): the pattern the
// verification and the sketches work with. 0 also for a missing argument.
int Cover_Plate_Pattern_Fits(const Cover_Plate_Set *set, const Cover_Plate_Bolt_Group *group,
                             int position, double gap, int spacing_checked);

// Checks the counts of the left and (when different) the right bolt group
// against those limits and against the bolts the splice check takes. Lines
// after the prefix go to the document, boxes with messages set. 1 when a
// pattern does not fit, else 0 (also for no set or a set not present).
int Check_Cover_Plate_Bolt_Counts(const Cover_Plate_Set *set, int position, double gap,
                                  int spacing_checked, FILE *document, int messages,
                                  const char *prefix);

#endif
