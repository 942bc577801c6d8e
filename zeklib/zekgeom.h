// Small numeric and geometric routines of the drawing layer, the sketches
// and the checks. Angles in radians unless stated; no state is kept.
#ifndef ZEKLIB_ZEKGEOM_H
#define ZEKLIB_ZEKGEOM_H

double Square(double x);
double Cube(double x);
// Halves round towards +infinity; n is 0 or more.
double Round_To_Decimals(double value, int n);
int Find_MinMax_Index(int count, const double *values, int largest);
int Interpolate_On_Segment(double x1, double y1, double x2, double y2, double x, double *y);
int Interpolate_On_Segment_2(double x1, double y1, double x2, double y2, double x, double *y);
// 1 for parallel lines (outputs 0), else 0 with the intersection.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                    double y4, double *x, double *y);
double Line_Angle(double x1, double y1, double x2, double y2);
void Transform_Points_To_Local(double *x, double *y, int n, double x0, double y0, double a,
                               double s);
void Transform_Points_To_Global(double *x, double *y, int n, double x0, double y0, double a,
                                double s);
double Calc_Drawing_Scale(double width, double height, double available_width,
                          double available_height, int fixed);
// 0, or 1 when the polygon is left unchanged.
int Offset_Polygon(int n, double *x, double *y, double d);
// One step of Brent's root finder: b the best point so far, a the previous
// one, c the other end of the bracket, xm = (c - b) / 2. Chooses inverse
// interpolation or bisection, updates the step d and the step before it e,
// and returns the next abscissa (at least tol away from b).
double Brent_Next_Point(double a, double fa, double b, double fb, double c, double fc, double xm,
                        double tol, double *d, double *e);

#endif
