// Section drawings on screen and into the output list.
#include "stahl_ec3/catalogue/section_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zeklineal.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/catalogue/profile_view_transform.h"
#include "stahl_ec3/catalogue/section_polygons.h"
#include "zeklib/zekalloc.h"

// Of a catalogue record the drawings read only the shape letter ('O' a
// round bar, drawn as a circle) and, for a round bar, d (values[0]); the
// outline of every other shape comes from Build_Catalogue_Profile_Outline.
// The record's value numbers and the type code of a shape letter are those
// of catalogue_profile_utils.

namespace {

// Scales a section into a rectangle and draws it wall by wall, on screen or as text records of the
// output list. A catalogue name is first turned into a line network; a round bar has none and is
// drawn as a circle instead. Fit_Network computes the outlines and the scale, then each wall is
// filled and its edges drawn, apart from those touching a shared node. The screen drawings also
// store their placement for the ruler's conversions. Polygon regions bypass the network and come
// from the polygon store. The style records keep their values from one drawing to the next.
struct Section_Screen_Style {
  int fill;
  int outline;
  int ruler;
  int ruler_1;
  int ruler_2;
};
// In force until Set_Section_Screen_Colors is called; the ruler is on from the start.
Section_Screen_Style Screen_Style = {0x20BA9D81, 0, 1, 0x20CBE4ED, 0x203989A8};

// Read by the list drawing of networks only; round bars and polygon regions write fixed colours
// and a fixed line width.
struct Section_Plot_Style {
  int fill_rgb[3];
  int outline_rgb[3];
  int line_width;
  int fill_index;
};
Section_Plot_Style Plot_Style = {{79, 133, 162}, {0, 0, 0}, 2, 0};

// Tied to Circle_Step: the points times the step must make one full turn, or the closing edge from
// the last point to the first would have a different length from the others.
const int Circle_Points = 60;
const double Circle_Step = 0.10471975511965977; // 2 pi / 60
const int Ruler_Margin = 20;

// The fitted placement of a network: its extents and the scale.
struct Section_Fit {
  double y_min, y_max, z_min, z_max;
  double width, height;
  double scale;
};

// Computes the outlines and fits them into the rectangle; 0 when the
// outline has no extent in y or in z.
int Fit_Network(Section_Line_Network *net, double x0, double y0, double x1, double y1,
                Section_Fit *fit) {
  // Has to run before the extents are copied, because they and the outline points drawn later are
  // its results.
  Calc_Section_Line_Network_Outlines(net);
  fit->y_min = net->y_min;
  fit->y_max = net->y_max;
  fit->z_min = net->z_min;
  fit->z_max = net->z_max;
  fit->width = net->y_max - net->y_min;
  fit->height = net->z_max - net->z_min;
  // Written as a negated comparison so that a NaN extent is refused as well as a zero or negative
  // one. The scale stays unset on this path, so callers must stop on 0.
  if (!(fit->width > 0.0) || !(fit->height > 0.0)) return 0;
  // The tighter direction decides, which keeps the proportions. A section 10 wide and 20 high in a
  // rectangle of 200 by 100 gets min(20, 5) = 5 and covers 50 by 100, starting at (x0, y0) without
  // centring.
  fit->scale = std::min((x1 - x0) / fit->width, (y1 - y0) / fit->height);
  return 1;
}

// True when the point lies exactly on a node that more than one line end uses.
bool On_Shared_Node(const Section_Line_Network *net, int node, double y, double z) {
  // A line end without a valid node index counts as not shared, so its edges are drawn.
  if (node < 0 || node >= net->node_count) return false;
  const Section_Network_Node *n = net->nodes[node];
  // The coordinates are compared exactly, without a tolerance: an outline point matches only when
  // it carries the very same values as the node.
  return n->use_count > 1 && n->y == y && n->z == z;
}

// Edge k of the line's outline (to point k + 1, the last to the first) is
// left out when one of its ends is a shared start or end node.
bool Skipped_Joint_Edge(const Section_Line_Network *net, const Section_Network_Line *line, int k) {
  // Must not be zero because of the remainder below; both callers pass over lines with fewer than
  // two outline points.
  const int n = line->outline_count;
  const int a = k, b = (k + 1) % n;
  for (int p : {a, b}) {
    const double y = line->outline_y[p], z = line->outline_z[p];
    // One matching point removes both edges that meet in it. If only point 2 of a five-point
    // outline is a shared node, edges 1 (points 1 to 2) and 2 (points 2 to 3) are left out and the
    // other three remain.
    if (On_Shared_Node(net, line->start_node, y, z) || On_Shared_Node(net, line->end_node, y, z))
      return true;
  }
  return false;
}

// The values stay in place after the drawing has finished, so the conversions describe the latest
// placement until another drawing replaces it.
void Set_View_Transform(int x0, int y0, double y_max, double z_min, double scale) {
  Profile_View_Transform.x0 = x0;
  Profile_View_Transform.y0 = y0;
  Profile_View_Transform.y_max = (float)y_max;
  Profile_View_Transform.z_min = (float)z_min;
  Profile_View_Transform.scale = (float)scale;
}

void Draw_Screen_Ruler(int x0, int y0, double scale, double width, double height) {
  if (!Screen_Style.ruler) return;
  Set_Lineal_Type(15);
  Set_Lineal_Color(Screen_Style.ruler_1, Screen_Style.ruler_2, 4);
  // The viewport follows the fitted section, not the whole target rectangle. With x0 = 100, scale
  // 5 and width 10 it runs from 80 to 170 in x, the margin of 20 included on both sides.
  Set_Lineal_Viewport(17, x0 - Ruler_Margin, y0 - Ruler_Margin,
                      (int)(x0 + scale * width) + Ruler_Margin,
                      (int)(y0 + scale * height) + Ruler_Margin);
  // The ruler receives functions rather than numbers, and these read the shared transform.
  // Set_View_Transform must therefore have been called for the same section beforehand.
  Set_Lineal_Transform(Profile_View_To_Screen_X, Profile_View_To_Screen_Y,
                       Profile_View_From_Screen_X, Profile_View_From_Screen_Y);
  Draw_Lineal();
}

// The round bar's circle point k about the origin.
void Circle_Point(double r, int k, double *y, double *z) {
  *y = r * cos(k * Circle_Step);
  *z = r * sin(k * Circle_Step);
}

// The two calls together form one record of the list; the first deliberately ends without a line
// break.
void Write_Edge(FILE *oli, double xa, double ya, double xb, double yb) {
  fprintf(oli, "1 %f %f", xa, ya);
  fprintf(oli, " %f %f\n", xb, yb);
}

} // namespace

// ------------------------------------------------------------------ styles

int Set_Section_Screen_Colors(int fill_colour, int outline_colour, int ruler, int ruler_colour_1,
                              int ruler_colour_2) {
  // Each colour is resolved on its own, so defaults and given colours can be mixed. The result is
  // stored ready for drawing, and the marker value itself never reaches the px calls.
  Screen_Style.fill =
      fill_colour == SECTION_DEFAULT_COLOUR ? Nearest_RGB_Color(129, 157, 186) : fill_colour;
  Screen_Style.outline =
      outline_colour == SECTION_DEFAULT_COLOUR ? Nearest_RGB_Color(0, 0, 0) : outline_colour;
  Screen_Style.ruler = ruler;
  Screen_Style.ruler_1 =
      ruler_colour_1 == SECTION_DEFAULT_COLOUR ? Nearest_RGB_Color(237, 228, 203) : ruler_colour_1;
  Screen_Style.ruler_2 =
      ruler_colour_2 == SECTION_DEFAULT_COLOUR ? Nearest_RGB_Color(168, 137, 57) : ruler_colour_2;
  return Screen_Style.ruler;
}

void Set_Section_Plot_Style(int fill_red, int fill_green, int fill_blue, int outline_red,
                            int outline_green, int outline_blue, int line_width, int fill_index) {
  // The numbers are stored as given, without a range check, and apply to network list drawings
  // made after this call.
  Plot_Style.fill_rgb[0] = fill_red;
  Plot_Style.fill_rgb[1] = fill_green;
  Plot_Style.fill_rgb[2] = fill_blue;
  Plot_Style.outline_rgb[0] = outline_red;
  Plot_Style.outline_rgb[1] = outline_green;
  Plot_Style.outline_rgb[2] = outline_blue;
  Plot_Style.line_width = line_width;
  Plot_Style.fill_index = fill_index;
}

// ------------------------------------------------------- catalogue outline

Section_Line_Network *Convert_Catalogue_Profile_Outline(const Catalogue_Profile_Outline *outline) {
  // Lets Catalogue_Network pass on the result of a failed build without testing it first.
  if (!outline) return nullptr;
  Section_Line_Network *net = New_Section_Line_Network(outline->node_count, outline->line_count);
  if (!net) return nullptr;
  for (int i = 0; i < outline->node_count; i++)
    Set_Section_Line_Network_Node(net, i, outline->nodes[i]->y, outline->nodes[i]->z);
  // Tapers are the end angles; the radii keep the outline's order (right
  // side start, end, left side start, end), which the model loading turns
  // into the model's corner order.
  for (int j = 0; j < outline->line_count; j++) {
    const Outline_Line *e = outline->lines[j];
    // The sagitta is passed ahead of the thicknesses here, although it is the last field of
    // Outline_Line. Most of these arguments are plain numbers, so a swapped pair would still
    // compile.
    Set_Section_Line_Network_Line(net, j, e->start, e->end, e->sagitta, e->t_start, e->t_end,
                                  e->taper_1, e->taper_2, e->radius_1_start, e->radius_1_end,
                                  e->radius_2_start, e->radius_2_end);
  }
  // The outline knows how many lines meet at each node.
  for (int i = 0; i < outline->node_count; i++) net->nodes[i]->use_count = outline->nodes[i]->kind;
  return net;
}

// The network of a catalogue record, or null; the outline is freed here.
static Section_Line_Network *Catalogue_Network(const Catalogue_Profile_Node *node) {
  // May be null; the conversion then returns null and the freeing does nothing, so the three calls
  // need no check between them.
  Catalogue_Profile_Outline *outline = Build_Catalogue_Profile_Outline(node);
  Section_Line_Network *net = Convert_Catalogue_Profile_Outline(outline);
  Free_Catalogue_Profile_Outline(outline);
  return net;
}

// The catalogue profile's line network (the caller frees it); null for a
// profile without one, *d then the diameter of a round bar, else 0.
static Section_Line_Network *Profile_Network_Or_Bar(const char *name, double *d) {
  *d = 0.0;
  Catalogue_Profile_Node *node = Find_Catalogue_Profile(name);
  if (!node) return nullptr;
  // Tried first for every shape. Only an 'O' record without a network yields a diameter; if
  // another shape fails, *d stays 0 and the callers draw nothing.
  Section_Line_Network *net = Catalogue_Network(node);
  if (!net && node->shape == 'O') *d = node->values[0];
  return net;
}

// ------------------------------------------------------------------ screen

void Draw_Section_Line_Network_On_Screen(Section_Line_Network *net, int x0, int y0, int x1,
                                         int y1) {
  if (!net) return;
  Section_Fit fit;
  if (!Fit_Network(net, x0, y0, x1, y1, &fit)) return;
  Set_View_Transform(x0, y0, fit.y_max, fit.z_min, fit.scale);
  Draw_Screen_Ruler(x0, y0, fit.scale, fit.width, fit.height);
  for (int j = 0; j < net->line_count; j++) {
    const Section_Network_Line *line = net->lines[j];
    const int n = line->outline_count;
    // A single point has neither an area nor an edge.
    if (n <= 1) continue;
    int *x = (int *)Zek_Calloc(__FILE__, __LINE__, "section screen x", (size_t)n, sizeof(int));
    int *y = (int *)Zek_Calloc(__FILE__, __LINE__, "section screen y", (size_t)n, sizeof(int));
    // If either array is missing, this wall is left out and the remaining ones are still drawn.
    if (x && y) {
      for (int k = 0; k < n; k++) {
        // The fill and the edges use the same truncated pixels, so their borders coincide.
        x[k] = Profile_View_To_Screen_X((float)line->outline_y[k]);
        y[k] = Profile_View_To_Screen_Y((float)line->outline_z[k]);
      }
      // The fill comes first, otherwise it would cover the edges of its own wall.
      pxFgc(Screen_Style.fill);
      pxFill(n, x, y);
      pxFgc(Screen_Style.outline);
      for (int k = 0; k < n; k++)
        if (!Skipped_Joint_Edge(net, line, k)) pxLine(x[k], y[k], x[(k + 1) % n], y[(k + 1) % n]);
    }
    Zek_Free(__FILE__, __LINE__, "section screen x", x);
    Zek_Free(__FILE__, __LINE__, "section screen y", y);
  }
}

void Draw_Section_On_Screen(Section_Line_Network *net, int x0, int y0, int x1, int y1) {
  if (net) Draw_Section_Line_Network_On_Screen(net, x0, y0, x1, y1);
}

void Draw_Catalogue_Profile_On_Screen(const char *name, int x0, int y0, int x1, int y1) {
  double d;
  Section_Line_Network *net = Profile_Network_Or_Bar(name, &d);
  if (net) {
    Draw_Section_Line_Network_On_Screen(net, x0, y0, x1, y1);
    // The network was made for this one drawing and belongs to this function, unlike in
    // Draw_Section_On_Screen, where it stays with the caller.
    Free_Section_Line_Network(net);
    return;
  }
  // Reached for unknown names, for shapes without a network and for bars without a positive
  // diameter; it also guards the divisions by d.
  if (!(d > 0.0)) return;
  const double r = d / 2.0;
  const double scale = std::min((x1 - x0) / d, (y1 - y0) / d);
  // The circle is centred on the origin, so its largest y is r and its smallest z is -r.
  Set_View_Transform(x0, y0, r, -r, scale);
  Draw_Screen_Ruler(x0, y0, scale, d, d);
  int x[Circle_Points], y[Circle_Points];
  for (int k = 0; k < Circle_Points; k++) {
    double cy, cz;
    Circle_Point(r, k, &cy, &cz);
    // The same mapping as Profile_View_To_Screen_X, worked out in double. With r = 5, scale 10 and
    // x0 = 100, point 0 (cy = 5, cz = 0) lands at x = 100 and y = y0 + 50, the middle of the left
    // edge.
    x[k] = (int)((r - cy) * scale + x0);
    y[k] = (int)((cz + r) * scale + y0);
  }
  pxFgc(Screen_Style.fill);
  pxFill(Circle_Points, x, y);
  pxFgc(Screen_Style.outline);
  for (int k = 0; k < Circle_Points; k++)
    pxLine(x[k], y[k], x[(k + 1) % Circle_Points], y[(k + 1) % Circle_Points]);
}

// -------------------------------------------------------------- list file

void Draw_Section_Line_Network_Outlines(FILE *oli, Section_Line_Network *net, double x0, double y0,
                                        double x1, double y1) {
  if (!oli || !net) return;
  Section_Fit fit;
  if (!Fit_Network(net, x0, y0, x1, y1, &fit)) return;
  const Section_Plot_Style &s = Plot_Style;
  fprintf(oli, "  4 %d\n", s.line_width);
  fprintf(oli, " 20 %d\n", s.fill_index);
  for (int j = 0; j < net->line_count; j++) {
    const Section_Network_Line *line = net->lines[j];
    const int n = line->outline_count;
    if (n < 2) continue;
    auto list_x = [&](int k) { return x0 + fit.scale * (fit.y_max - line->outline_y[k]); };
    // Measured from z_max, whereas the screen measures from z_min: z_max falls on y0 and z_min on
    // y0 + scale * height, so this coordinate grows as z falls. The x direction is mirrored as on
    // the screen.
    auto list_y = [&](int k) { return y0 + fit.scale * (fit.z_max - line->outline_z[k]); };
    fprintf(oli, " 61\n");
    fprintf(oli, " 50 %d %d %d\n", s.fill_rgb[0], s.fill_rgb[1], s.fill_rgb[2]);
    fprintf(oli, " 59\n 20 33\n 60\n");
    // The count must equal the number of point rows written after it.
    fprintf(oli, " 18 %d\n", n);
    for (int k = 0; k < n; k++) fprintf(oli, " %f %f\n", list_x(k), list_y(k));
    fprintf(oli, " 61\n");
    // The edges get their own colour record after the fill, and every wall repeats both because
    // the fill colour has to be restored.
    fprintf(oli, " 50 %d %d %d\n", s.outline_rgb[0], s.outline_rgb[1], s.outline_rgb[2]);
    fprintf(oli, " 60\n");
    for (int k = 0; k < n; k++)
      if (!Skipped_Joint_Edge(net, line, k))
        Write_Edge(oli, list_x(k), list_y(k), list_x((k + 1) % n), list_y((k + 1) % n));
  }
}

void Draw_Catalogue_Profile_Outlines(FILE *oli, const char *name, double x0, double y0, double x1,
                                     double y1) {
  if (!oli) return;
  double d;
  Section_Line_Network *net = Profile_Network_Or_Bar(name, &d);
  if (net) {
    Draw_Section_Line_Network_Outlines(oli, net, x0, y0, x1, y1);
    Free_Section_Line_Network(net);
    return;
  }
  // Neither a network nor a bar with a diameter: nothing to scale.
  if (!(d > 0.0)) return;
  const double r = d / 2.0;
  const double scale = std::min((x1 - x0) / d, (y1 - y0) / d);
  double x[Circle_Points], y[Circle_Points];
  for (int k = 0; k < Circle_Points; k++) {
    double cy, cz;
    Circle_Point(r, k, &cy, &cz);
    x[k] = x0 + scale * (r - cy);
    // Uses r - cz where the screen uses cz + r, the same reversal of z as in the list drawing of
    // networks.
    y[k] = y0 + scale * (r - cz);
  }
  fprintf(oli, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n");
  fprintf(oli, " 18 %d\n", Circle_Points);
  for (int k = 0; k < Circle_Points; k++) fprintf(oli, " %f %f\n", x[k], y[k]);
  fprintf(oli, " 61\n 50 0 0 0\n 60\n");
  for (int k = 0; k < Circle_Points; k++)
    Write_Edge(oli, x[k], y[k], x[(k + 1) % Circle_Points], y[(k + 1) % Circle_Points]);
}

// Placement of the store's regions in list coordinates.
struct Region_Placement {
  // The section point (y_max, z_max) is placed at (x0, y0); both list coordinates grow as y and z
  // fall.
  double x0, y0, y_max, z_max, scale;
};

static void Region_List_Point(int region, int contour, int k, const Region_Placement *place,
                              double *x, double *y) {
  double py = 0.0, pz = 0.0, bulge = 0.0;
  Get_Region_Contour_Point(region, contour, k, &py, &pz, &bulge);
  *x = place->x0 + place->scale * (place->y_max - py);
  *y = place->y0 + place->scale * (place->z_max - pz);
}

void Draw_Polygon_Regions(FILE *oli, double x0, double y0, double x1, double y1) {
  if (!oli) return;
  const int regions = Get_Polygon_Region_Count();
  if (regions <= 0) return;
  double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
  // The extents cover the whole store, so all regions share one scale and keep their positions
  // relative to each other.
  Get_Polygon_Store_Extents(&y_min, &y_max, &z_min, &z_max);
  if (!(y_max - y_min > 0.0) || !(z_max - z_min > 0.0)) return;
  const Region_Placement place = {
      x0, y0, y_max, z_max, std::min((x1 - x0) / (y_max - y_min), (y1 - y0) / (z_max - z_min))};
  fprintf(oli, " 4 2\n");
  for (int region = 0; region < regions; region++) {
    const int holes = Get_Region_Hole_Count(region);
    // Contour 0 is the outer one and must be written first, since the white holes are painted over
    // its fill. A region with two holes runs through j = 0, 1 and 2.
    for (int j = 0; j <= holes; j++) {
      const bool outer = j == 0;
      fprintf(oli, " 61\n%s 59\n%s 60\n", outer ? " 50 104 156 104\n" : " 50 255 255 255\n",
              outer ? " 20 33\n" : " 20  0\n");
      // A negative count becomes 0: the record then announces no points, both loops are passed
      // over and the remainder by n is not evaluated.
      const int n = std::max(0, Get_Region_Contour_Point_Count(region, j));
      fprintf(oli, " 18 %d\n", n);
      for (int k = 0; k < n; k++) {
        double px, py;
        Region_List_Point(region, j, k, &place, &px, &py);
        fprintf(oli, " %f %f\n", px, py);
      }
      fprintf(oli, " 61\n 50 0 0 0\n 60\n");
      for (int k = 0; k < n; k++) {
        double xa, ya, xb, yb;
        Region_List_Point(region, j, k, &place, &xa, &ya);
        // The remainder leads the last point back to the first, which closes the contour.
        Region_List_Point(region, j, (k + 1) % n, &place, &xb, &yb);
        Write_Edge(oli, xa, ya, xb, yb);
      }
    }
  }
}
