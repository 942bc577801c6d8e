// The verifications of one joint side for one load combination that follow
// the basic components: the chapter "Nachweise" with its closing
// "Nachweisergebnis".
#ifndef STAHL_EC3_ANSCHLUSS_RUNNER_SIDE_SEQUENCE_H
#define STAHL_EC3_ANSCHLUSS_RUNNER_SIDE_SEQUENCE_H

#include <cstdio>

struct Joint_Model;
struct Combination_Result;

// Failure bits collected by Run_Side_Verification.
enum {
  SIDE_FAILED_JOINT_RESISTANCE = 0x1,
  SIDE_FAILED_PARTIAL_FORCES = 0x4,
  SIDE_FAILED_WELDS = 0x8,
  SIDE_FAILED_STIFFENERS = 0x10,
  SIDE_FAILED_SHEAR_PANEL = 0x20,
  SIDE_FAILED_BUCKLING = 0x40,
  SIDE_FAILED_THERMAL_LAYER = 0x80,
  SIDE_FAILED_INTERMEDIATE_PLATE = 0x100
};

// Runs the checks of side (0 right, 1 left) in results (block side) after
// the basic components: joint resistance, partial internal forces, welds,
// thermal separating layer and intermediate plate (right side only),
// stiffeners, shear panel and buckling; the side's maximum U and the
// combination's maximum follow every utilisation (sticky). variant: 1
// vertical, 2 horizontal frame corner, else 0; member_word names the member
// (null: "Träger"). With a document writes the chapter "Nachweise" at
// Heading_Level (closed by bookmark 0x11); Heading_Level is unchanged on
// return. failures (optional) receives the SIDE_FAILED_* bits. 1 when a
// check failed or could not be computed, else 0; 0 when the model has no
// loaded combination.
int Run_Side_Verification(Joint_Model *model, int side, Combination_Result *results, int variant,
                          const char *member_word, FILE *document, int level, int sketches,
                          int *failures = nullptr);

#endif
