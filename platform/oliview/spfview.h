// The plot file viewer: reads the plot file (.SPF) that the drawing layer
// writes for the plan tool (header, tables, entities) into a model, and
// draws it on one A4 page, scaled to fit within 1.5 cm margins.
//
// Units: entity coordinates are drawing units; a coordinate system maps
// them to plot units (paper centimetres of the plan) by x * 100 / ratio +
// offset. Pen widths, dash lengths, hatch spacings and text heights are
// millimetres of the plan's paper. Pens, dashes and hatchings keep their
// size on the page; texts scale with the drawing.
#ifndef OLIVIEW_SPFVIEW_H
#define OLIVIEW_SPFVIEW_H

#include <cairo.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

enum {
  SPF_TABLE_SIZE = 256, // indexes 0..255 in every table
  SPF_TITLE_MAX = 255,
  SPF_NAME_MAX = 63,
  SPF_DASH_MAX = 16, // dash and gap lengths of one line type
  SPF_HATCH_MAX = 4, // line families of one filling
  SPF_TEXT_LINES_MAX = 64
};

// Colour 0 is not in the table: it is black.
struct Spf_Color {
  int defined;
  int r, g, b; // 0..255
};

struct Spf_Pen {
  int defined;
  double width_mm;
  int color;
};

// " 1 1 0 2.0 1.0": index, pairs of dash and gap, a flag, then the lengths.
struct Spf_Linetype {
  int defined;
  int pairs;
  int flag;
  double dash_mm[SPF_DASH_MAX];
};

// " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1"
struct Spf_Font {
  int defined;
  char name[SPF_NAME_MAX + 1];
  int field_a;
  int field_b;
  double height_mm; // height of the capitals
  double width_factor;
  double field_c;
  double slant_deg; // 15 for the slanted ("kursiv") fonts
  int field_d;
};

// One family of parallel hatch lines; "turned" adds 90 degrees to the
// filling's angle (the second family of a cross hatching).
struct Spf_Hatch {
  int turned;
  double spacing_mm;
  int pen;
  int linetype;
};

struct Spf_Filling {
  int defined;
  double angle_deg;
  int count;
  Spf_Hatch hatch[SPF_HATCH_MAX];
};

// " 0 «1:100» 100 0 0.000000 0.000000 0 0.0 0.0 0 0.0 0.0"
struct Spf_Coorsys {
  int defined;
  char name[SPF_NAME_MAX + 1];
  double ratio; // plot units per drawing unit = 100 / ratio
  int field_a;
  double offset_x, offset_y; // plot units
};

// " 0 «Folie 1» 1 1 «Schnitt»"; every layer is shown.
struct Spf_Layer {
  int defined;
  char name[SPF_NAME_MAX + 1];
  int field_a;
  int field_b;
  char description[SPF_NAME_MAX + 1];
};

// A straight or circular piece from (x, y) to (end_x, end_y) in drawing
// units. A radius above 0 runs counter-clockwise, below 0 clockwise, along
// the shorter arc. Invisible edges bound an area without being drawn.
struct Spf_Edge {
  int object;
  int point;
  int end_point;
  double x, y;
  double end_x, end_y;
  int pen;
  int linetype;
  int visible;
  double radius;
};

enum { SPF_ENTITY_LINE = 1, SPF_ENTITY_AREA = 2, SPF_ENTITY_TEXT = 3 };

struct Spf_Entity {
  int kind;
  int line; // line number in the file where the entity starts
  int layer;
  int coorsys;
  int group_depth; // groups open around it

  // SPF_ENTITY_LINE: edges[0]. SPF_ENTITY_AREA: the edges of all boundaries
  // in order; boundary_start holds the first edge of each boundary (the
  // first is the outline, the others are holes).
  std::vector<Spf_Edge> edges;
  std::vector<int> boundary_start;
  int filling;

  // SPF_ENTITY_TEXT: the lines of the text in code page 850.
  int font;
  int alignment; // 1..9: rows bottom, middle, top; columns left, centre, right
  double x, y;
  double angle_deg;
  double line_spacing; // line pitch times the text height
  std::vector<std::string> text;
};

struct Spf_Plot {
  int has_header;
  char title[SPF_TITLE_MAX + 1];
  double width, height; // of the plotted area in plot units
  Spf_Color colors[SPF_TABLE_SIZE];
  Spf_Pen pens[SPF_TABLE_SIZE];
  Spf_Linetype linetypes[SPF_TABLE_SIZE];
  Spf_Font fonts[SPF_TABLE_SIZE];
  Spf_Filling fillings[SPF_TABLE_SIZE];
  Spf_Coorsys coorsys[SPF_TABLE_SIZE];
  Spf_Layer layers[SPF_TABLE_SIZE];
  int table_rows[7]; // rows read: colours, pens, line types, fonts,
                     // fillings, coordinate systems, layers
  std::vector<Spf_Entity> entities;
  int groups;   // groups opened
  int problems; // damaged records reported while reading
};

void Init_Spf_Plot(Spf_Plot *plot);
// Reads the bytes of a plot file. Every problem is reported once on the
// report stream (null: standard error) as "name:line: what"; what can be
// read is kept. 0 when something of a plot file was found, 1 when nothing.
int Read_Spf_Bytes(const std::string &bytes, const char *name, FILE *report, Spf_Plot *plot);
// 1 also when the file cannot be read.
int Read_Spf_File(const char *path, FILE *report, Spf_Plot *plot);

// A4 in points, landscape when the plot is wider than high.
void Spf_Page_Size(const Spf_Plot *plot, double *width_pt, double *height_pt);
// Draws the page (white ground, title, plot) in points, y downwards.
void Draw_Spf_Page(cairo_t *cr, const Spf_Plot *plot);

#endif
