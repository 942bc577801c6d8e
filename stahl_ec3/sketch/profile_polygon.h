// The closed outline polygon of a profile's cross-section, with the root
// fillets and flange-tip roundings of rolled sections as short arcs, placed
// at a reference point, optionally mirrored and turned about its anchor.
#ifndef STAHL_EC3_SKETCH_PROFILE_POLYGON_H
#define STAHL_EC3_SKETCH_PROFILE_POLYGON_H

struct Profile_Record;

// Most points an outline has; the caller's x[] and y[] hold at least this many.
enum { PROFILE_POLYGON_MAX_POINTS = 44 };

// Outline of the profile in x[] and y[] (count points), y from the top
// flange towards the bottom flange. (x0, y0) is the reference point when
// both are given, else (0, 0); angle in degrees turns the outline about the
// profile's anchor, and the given reference point and extra point (px, py)
// are turned with it and written back. inner: the inner contour of hollow
// sections and box girders; mirror and flip reflect angles, T and Z shapes
// and flats as their shapes allow.
void Calc_Profile_Outline(const Profile_Record *profile, int mirror, int flip, int inner,
                          double *x0, double *y0, double angle, int *count, double *x, double *y,
                          double *px, double *py);

#endif
