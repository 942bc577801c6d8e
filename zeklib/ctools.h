// Plane geometry and numeric helpers: points in polygons, intersections of
// segments, circles and polygons, distances, polygon properties,
// interpolation between two lines, Simpson integration, quadratic roots and
// rounding to a step. Polygons are n vertices in parallel arrays, closed
// implicitly; tolerances and lengths are unit-free doubles.
#ifndef ZEKLIB_CTOOLS_H
#define ZEKLIB_CTOOLS_H

// The helpers whose names the polygon tools of the drawing layer use with
// another meaning live in their own namespace.
namespace ctools {

// 1 when the point lies inside the polygon or within 0.01 of its boundary,
// 0 outside; n < 1 gives 0.
int Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// 0: the segments 1-2 and 3-4 meet at (*x, *y); 1: parallel (outputs 0);
// -1: the lines meet outside a segment (outputs 0).
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, double *x, double *y);
// The common part of polygons A and B into xo, yo (capacity points, in
// clockwise order) and its point count into *count.
void Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb,
                        const double *yb, int nb, double *xo, double *yo, int *count, int capacity);
// Distance of point (px, py) from the segment 1-2.
double Distance_Point_Segment(double x1, double y1, double x2, double y2, double px, double py);
double Point_Distance(double x1, double y1, double x2, double y2);
void Swap_Doubles(double *a, double *b);

} // namespace ctools

// As ctools::Point_In_Polygon with tol for the boundary band; a boundary
// point gives 1 when tol > -1e-6, else 0.
int Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double tol);
// 1 when point 3 lies on the line through points 1 and 2 (points 1 and 2
// closer than tol in both coordinates give 0).
int Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3, double tol);
// 1 when point 3 lies on segment 1-2 more than tol from both ends.
int Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3,
                         double tol);
// 1 when segment 1-2 crosses segment 3-4 (touching ends do not count).
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);
// 0 and one intersection point of the circles (side != 0: the one left of
// the direction from centre 1 to centre 2, y up), 1 when they do not meet.
int Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int side,
                      double *x, double *y);
// Centroid, area and perimeter of the polygon; each output may be null.
void Polygon_Properties(int n, const double *x, const double *y, double *cx, double *cy,
                        double *area, double *perimeter);
// Between curve 1 at parameter p1 (segment a-b) and curve 2 at p2: mode 1
// takes *x and writes the interpolated *y, any other mode takes *y and
// writes *x. 1 when p lies between p1 and p2, else 0.
int Interpolate_Between_Two_Segments(double p1, double x1a, double x1b, double y1a, double y1b,
                                     double p2, double x2a, double x2b, double y2a, double y2b,
                                     double p, double *y, double *x, int mode);
// Integral over [a, b] of n equidistant samples f[0..n-1] (Simpson from
// three samples on, an even count leaving its last one out; two samples by
// the trapezoid; one sample gives 0).
double Integrate_Simpson(double a, double b, int n, const double *f);
// Roots of x^2 + p x + q = 0: 0 with both real roots (x1 >= x2), else 1
// with both outputs 0.
int Solve_Quadratic(double p, double q, double *x1, double *x2);
// value rounded to a multiple of step, away from zero from 4/9 of a step on.
double Round_To_Step(double value, double step);
// -1 below -1e-6, +1 above 1e-6, else 0.
int Sign_With_Tolerance(double v);

// Section values of one closed polygon in the y-z plane (n points, the
// first not repeated). Sums are signed: positive counter-clockwise (y right,
// z up), negative clockwise, except the area.
struct Polygon_Centroid_Pair {
  double y, z;
};
// 0; the centroid into *yc, *zc (quiet NaN for n below 1).
int Calc_Polygon_Centroid_Arrays(int n, const double *y, const double *z, double *yc, double *zc);
Polygon_Centroid_Pair Calc_Polygon_Centroid(int n, const double *y, const double *z);
// Unsigned area; 0 for n below 1.
double Calc_Polygon_Area(int n, const double *y, const double *z);
double Calc_Polygon_Perimeter(int n, const double *y, const double *z);
// Integrals of z, y, z², y² and y z over the area.
double Calc_Polygon_Static_Moment_Sy(int n, const double *y, const double *z);
double Calc_Polygon_Static_Moment_Sz(int n, const double *y, const double *z);
double Calc_Polygon_Inertia_Iy(int n, const double *y, const double *z);
double Calc_Polygon_Inertia_Iz(int n, const double *y, const double *z);
double Calc_Polygon_Inertia_Iyz(int n, const double *y, const double *z);
// 0; shifts the points to the centroid (in place) and gives the principal-
// axis angle and the rectangle b x h of the same area whose ratio of
// principal moments (h / b)² is that of the polygon. When Iy and Iz agree
// (within 1e-12 of their sum) the angle is 0 without a product of area,
// else ±pi/4 by its sign (for the counter-clockwise listing). NaN in all three for n below 1.
int Calc_Polygon_Equivalent_Rectangle(int n, double *y, double *z, double *b, double *h,
                                      double *angle);

// Always 1 (counted as one record by the national-annex routines).
int Stub_Return_One(void);
// Always 0 (the national-annex component's close of its record files).
int Stub_Return_Zero(void);

#endif
