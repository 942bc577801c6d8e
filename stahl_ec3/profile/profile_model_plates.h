// Plates of a profile's line model that stiffeners divide and holes
// interrupt, and the stress points that the plate lines carry. Used by the
// model builder of profile_model.cpp only.
#ifndef STAHL_EC3_PROFILE_PROFILE_MODEL_PLATES_H
#define STAHL_EC3_PROFILE_PROFILE_MODEL_PLATES_H

#include <cstdint>

#include "stahl_ec3/profile/profile_builtup.h"

// One model build: the next free node and line ids and the stress points
// (none when points is null).
struct Section_Model_Build {
  int32_t next_node;
  int32_t next_line;
  int32_t point_count;
  Section_Stress_Point *points;
};

// A plate line between two nodes already in the model. Positions along the
// plate are z (plates along z) or y (plates along y) in mm; holes and
// stiffeners are measured from their origins towards the end node.
struct Section_Model_Plate {
  int32_t start_node, end_node;
  int along_y;                        // 0 the plate runs along z, 1 along y
  double start, end;                  // positions of the two nodes
  double across, slope;               // the other coordinate: across + slope * position
  double hole_origin;                 // position of hole centre 0
  double stiffener_origin;            // position from which the spacings count
  double t;                           // plate thickness
  double roots[4];                    // start A, start B, end A, end B of the undivided plate
  const Plate_Stiffening *stiffening; // null: no stiffeners
  const Hole_Row *holes;              // null: no holes
  int divide;                         // 0: the stiffeners neither divide the plate nor stand on it
  int direction_count;                // stiffeners per position (0 to 2)
  double directions[2];               // d of each
  int32_t point_flag;                 // plate flag of the stress points it carries, 0 none
  double range_start, range_end;      // stress-point range of the first and last segment
};

// Adds the plate's segment lines, hole gaps and stiffeners.
void Walk_Section_Model_Plate(Section_Model_Build *build, const Section_Model_Plate *plate);

// Gives line_id to every point taking part that has the flag and whose z
// (along_y 0) or y (along_y 1) lies between start and end.
void Assign_Section_Stress_Points(Section_Model_Build *build, int32_t line_id, int32_t flag,
                                  int along_y, double start, double end);

// Points with the web flag on a ring of 32 lines (round bars and tubes): the
// first line whose end nodes bound both coordinates of the point.
void Assign_Ring_Stress_Points(Section_Model_Build *build, const double *y, const double *z);

#endif
