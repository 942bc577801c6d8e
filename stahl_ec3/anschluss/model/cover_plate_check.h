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

#endif
