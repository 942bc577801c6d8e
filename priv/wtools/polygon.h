// Polygon geometry: lines, angles and distances.
#ifndef WTOOLS_POLYGON_H
#define WTOOLS_POLYGON_H

// Direction from P1 to P2 in [0, 2 pi), snapped to the axes within 1e-5.
double Line_Angle_Snapped(double x1, double y1, double x2, double y2);
// Moves every point to its orthogonal projection on the line P1 P2.
void Project_Points_On_Line(int count, double *x, double *y, double x1, double y1, double x2,
                            double y2);

#endif
