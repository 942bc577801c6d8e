// Output-list pages of imported sections. Every number comes from the
// section's stored text (lengths in cm, printed in mm as cm x 10); the pages
// are written as list markup straight into the document.
#include "orvantextr/qimport_pages.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "orvantextr/qimport_geometry.h"
#include "orvantextr/qimport_list.h"
#include "stahl_ec3/catalogue/section_drawing.h"

// Glyphs of the list font used by the value tables.
#define LF_ETA_TEXT "\xC1"
// Each glyph is a literal of its own, joined to its neighbours by adjacency. A \x escape takes
// every hex digit that follows, so written inline before a letter A to F it would swallow that
// letter.
#define LF_ZETA_TEXT "\xD3"
#define LF_ALPHA_TEXT "\xBA"
#define LF_OMEGA_TEXT "\xD0"

static int32_t QImport_Graphic_Factor = 1710;

int32_t Set_QImport_Graphic_Factor(int32_t factor) {
  QImport_Graphic_Factor = factor;
  return factor;
}

namespace {

struct Page_Node {
  int id;
  double y, z;
};

// The end nodes are stored as table places, resolved from ids once while reading, so the drawing
// code can index the node table without a search or a check. The thickness t is in cm.
struct Page_Line {
  int id;
  int start, end; // indices into the node table
  double t;
};

// The section's name without bytes that would break the list's markup.
void Page_Name(const QImport_Section *section, char *name) {
  snprintf(name, 25, "%s", section->name);
  Clean_QImport_Name(name);
}

void Print_Caption(FILE *oli, const QImport_Section *section, int32_t flags) {
  if (flags & QIMPORT_PAGE_NO_CAPTION) {
    fprintf(oli, "0 0 0\n");
    return;
  }
  char name[25];
  Page_Name(section, name);
  fprintf(oli, "1 0 1\n");
  fprintf(oli, " Sonderquerschnitt: %s\n", name);
  fprintf(oli, " importiert aus dem Programm ╬H╬_Sektan╬r,  Typ: dünnwandig\n");
}

int Find_Node(const Page_Node *nodes, int count, int id) {
  for (int i = 0; i < count; i++)
    if (nodes[i].id == id) return i;
  return -1;
}

// Reads "NODES" and "LINES"; 0 (and nothing allocated) when a part is
// missing or damaged, a line names an unknown node or memory is missing.
int Read_Line_Parts(QImport_Section *section, Page_Node **nodes_out, int *node_count,
                    Page_Line **lines_out, int *line_count) {
  int32_t n = 0, m = 0;
  // Every row takes a line of the text: a count beyond its length is damaged.
  if (!Find_QImport_Section_Tag(section, "NODES", &n) || n <= 0 || n > section->length) return 0;
  Page_Node *nodes = static_cast<Page_Node *>(calloc(n, sizeof *nodes));
  if (nodes == nullptr) return 0;
  for (int i = 0; i < n; i++) {
    // Next_QImport_Text_Line takes no argument, so it reads on from a position kept elsewhere. The
    // rows have to be read straight after their tag is found and before the next tag is looked up.
    const char *line = Next_QImport_Text_Line();
    if (line == nullptr || sscanf(line, "%d%lf%lf", &nodes[i].id, &nodes[i].y, &nodes[i].z) != 3) {
      free(nodes);
      return 0;
    }
  }
  // Zero lines are accepted here, while "NODES" needs at least one row: a section made of nodes
  // alone still passes.
  if (!Find_QImport_Section_Tag(section, "LINES", &m) || m < 0 || m > section->length) {
    free(nodes);
    return 0;
  }
  // calloc of zero elements may return null, which the next test would take for lack of memory, so
  // at least one row is asked for.
  Page_Line *lines = static_cast<Page_Line *>(calloc(m > 0 ? m : 1, sizeof *lines));
  if (lines == nullptr) {
    free(nodes);
    return 0;
  }
  for (int i = 0; i < m; i++) {
    int a = 0, b = 0;
    const char *line = Next_QImport_Text_Line();
    if (line == nullptr || sscanf(line, "%d%d%d%lf", &lines[i].id, &a, &b, &lines[i].t) != 4 ||
        (lines[i].start = Find_Node(nodes, n, a)) < 0 ||
        (lines[i].end = Find_Node(nodes, n, b)) < 0) {
      // On failure both tables are freed here and the output pointers are left unset; on 1 the
      // caller owns both tables and must free them.
      free(nodes);
      free(lines);
      return 0;
    }
  }
  *nodes_out = nodes;
  *node_count = n;
  *lines_out = lines;
  *line_count = m;
  return 1;
}

// Band corners (mm) of a line in the order start left, start right, end
// right, end left; 0 for a line of length 0.
int Band_Corners(const Page_Node *nodes, const Page_Line &line, double corner[4][2]) {
  const Page_Node &s = nodes[line.start];
  const Page_Node &e = nodes[line.end];
  double dy = e.y - s.y, dz = e.z - s.z;
  double length = std::sqrt(dy * dy + dz * dz);
  // Written as a negation so that a length that is not a number is refused too; corner is then
  // left unfilled, and callers must skip the line.
  if (!(length > 0.0)) return 0;
  // Half the thickness along the unit normal. A line from (0, 0) to (10, 0) with t = 0.8 has ny =
  // 0 and nz = 0.4, so its corners are (0, 4), (0, -4), (100, -4) and (100, 4) mm.
  double ny = -dz / length * line.t / 2.0, nz = dy / length * line.t / 2.0;
  corner[0][0] = (s.y + ny) * 10.0;
  corner[0][1] = (s.z + nz) * 10.0;
  corner[1][0] = (s.y - ny) * 10.0;
  corner[1][1] = (s.z - nz) * 10.0;
  corner[2][0] = (e.y - ny) * 10.0;
  corner[2][1] = (e.z - nz) * 10.0;
  corner[3][0] = (e.y + ny) * 10.0;
  corner[3][1] = (e.z + nz) * 10.0;
  return 1;
}

void Print_Table_Head(FILE *oli, const char *title, const char *head, const char *units) {
  fprintf(oli, "#SHOWTABLE\n 0 1 0\n %s\n 1 1 -1 -1 1\n 5.4\n%s\n%s\n", title, head, units);
}

} // namespace

void Plot_QImport_Axis_Arrow(FILE *oli, double y0, double z0, double y1, double z1,
                             const char *label, double y_left, double y_right, double z_low,
                             double z_high, double scale, double size) {
  if (oli == nullptr) return;
  double dy = y1 - y0, dz = z1 - z0;
  double length = std::sqrt(dy * dy + dz * dz);
  // Only the direction to the second point is used, so a point equal to the start gives no arrow.
  if (!(length > 0.0)) return;
  double ey = dy / length, ez = dz / length;
  double reach =
      std::fmin(std::fmin(z_high - z0, z0 - z_low), std::fmin(y_right - y0, y0 - y_left));
  // With the start at (0, 0) in a window of -5 to 5 by -10 to 10 the least room is 5 and the shaft
  // is 2.5 long; at scale 10 it ends 25 units from the start.
  reach *= 0.5;
  double cy = scale * (y0 + ey * reach), cz = scale * (z0 + ez * reach);
  fprintf(oli, " 6 0.04\n");
  fprintf(oli, " 1 %f %f %f %f\n", scale * y0, scale * z0, cy, cz);
  fprintf(oli, " 6 0.01\n 20 10\n");
  // The head is a triangle: its tip lies 0.3 size beyond the end of the shaft, its base corners
  // 0.1 size to either side of that end. size is in drawing units and is not multiplied by scale.
  fprintf(oli, "18 3 %f %f %f %f %f %f\n", cy + 0.3 * size * ey, cz + 0.3 * size * ez,
          cy + 0.1 * size * ez, cz - 0.1 * size * ey, cy - 0.1 * size * ez, cz + 0.1 * size * ey);
  // size is divided by scale because the sum is scaled again in the next step. The label ends up
  // 0.6 size beyond the shaft, clear of the head's tip at 0.3 size.
  double at = 0.6 * size / scale + reach;
  double ly = scale * (y0 + ey * at), lz = scale * (z0 + ez * at);
  fprintf(oli, " 7 5\n 23 0 0\n");
  fprintf(oli, " 9 %f %f %f %f 210 «%s»\n", ly, lz, ly, lz, label != nullptr ? label : "");
}

void Print_QImport_Line_Section(FILE *oli, QImport_Section *section, int32_t flags) {
  if (oli == nullptr || section == nullptr) return;
  Page_Node *nodes = nullptr;
  Page_Line *lines = nullptr;
  int n = 0, m = 0;
  // All reading comes before the first write, so a damaged section leaves no half-written block in
  // the document.
  if (!Read_Line_Parts(section, &nodes, &n, &lines, &m)) return;

  double ymin = nodes[0].y, ymax = nodes[0].y, zmin = nodes[0].z, zmax = nodes[0].z;
  for (int i = 1; i < n; i++) {
    ymin = std::fmin(ymin, nodes[i].y);
    ymax = std::fmax(ymax, nodes[i].y);
    zmin = std::fmin(zmin, nodes[i].z);
    zmax = std::fmax(zmax, nodes[i].z);
  }
  double yc = (ymin + ymax) / 2.0, zc = (zmin + zmax) / 2.0;
  double tmax = 0.0;
  for (int j = 0; j < m; j++) tmax = std::fmax(tmax, lines[j].t);
  // A band reaches half its thickness beyond its nodes on either side, so the largest thickness is
  // added once to each extent.
  double w = ymax + tmax - ymin, h = zmax + tmax - zmin;
  double s = w + h;
  // d is the positive root of (w + d)(h + d) = 1.5 w h: the same margin on both extents makes the
  // window half as large again in area. For w = h = 10, s is 20, d is 2.247 and 12.247 squared is
  // 150.
  double d = std::sqrt(s * s / 4.0 + w * h / 2.0) - s / 2.0;
  w += d;
  h += d;
  if (!(w > 0.0) && !(h > 0.0)) { // a single node: nothing to scale
    free(nodes);
    free(lines);
    return;
  }
  double W, H, M;
  // The drawing is fitted into a box of 7 by 9, whose ratio is the limit 0.7778. w = 20, h = 10
  // gives W = 7, H = 3.5; w = 10, h = 20 gives W = 4.5, H = 9. M is W + 1.5 in both branches and
  // later becomes the margin of the tables. h is tested first to keep it out of the division when
  // it is 0.
  if (!(h > 0.0) || w / h > 0.7777777777777778) {
    W = 7.0;
    H = 7.0 * h / w;
    M = 8.5;
  } else {
    H = 9.0;
    W = 9.0 * w / h;
    M = W + 1.5;
  }
  // Millimetres of the section per unit of drawing width, so offsets given in u keep their printed
  // size whatever the section measures: w = 20 and W = 7 give 28.57. W is 0 when all nodes share
  // one y and no line has thickness.
  double u = W > 0.0 ? 10.0 * w / W : 0.0;

  fprintf(oli, "#SETFLAGS\n %d\n\n", 4295);
  fprintf(oli, "#SETYPOS\n%d 1\n", 768);
  fprintf(oli, "#SHOWGRAFIC\n");
  Print_Caption(oli, section, flags);
  fprintf(oli, "0 0 0\n");
  // For W = 7, H = 3.5 and the starting factor 1710 this is 24.5 x 1710 = 41895; the cast drops
  // any fraction.
  fprintf(oli, "%d\n", (int)(W * H * QImport_Graphic_Factor));
  double y_left = yc - w / 2.0, y_right = yc + w / 2.0;
  double z_low = zc - h / 2.0, z_high = zc + h / 2.0;
  fprintf(oli, "%f %f %f %f\n", y_right * 10.0, y_left * 10.0, z_high * 10.0, z_low * 10.0);

  double corner[4][2];
  fprintf(oli, "20 11\n");
  // First pass: the bands alone. Outlines, axes and numbers follow in a second pass, so none of
  // them stands before a later band in the markup.
  for (int j = 0; j < m; j++) {
    if (!Band_Corners(nodes, lines[j], corner)) continue;
    fprintf(oli, "18 4\n");
    for (int k = 0; k < 3; k++) fprintf(oli, "%.2f %.2f  ", corner[k][0], corner[k][1]);
    fprintf(oli, "%.2f %.2f\n", corner[3][0], corner[3][1]);
  }
  fprintf(oli, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
  for (int j = 0; j < m; j++) {
    if (!Band_Corners(nodes, lines[j], corner)) continue;
    fprintf(oli, " 6 0.01\n");
    for (int k = 0; k < 4; k++)
      fprintf(oli, " 1 %f %f %f %f\n", corner[k][0], corner[k][1], corner[(k + 1) % 4][0],
              corner[(k + 1) % 4][1]);
    const Page_Node &a = nodes[lines[j].start];
    const Page_Node &b = nodes[lines[j].end];
    fprintf(oli, " 6 0.03\n");
    fprintf(oli, " 1 %f %f %f %f\n", a.y * 10.0, a.z * 10.0, b.y * 10.0, b.z * 10.0);
    fprintf(oli, " 4 1\n");
    double my = (a.y + b.y) * 5.0, mz = (a.z + b.z) * 5.0;
    fprintf(oli, " 9 %f %f %f %f 210 «%d »\n", my, mz, my, mz, lines[j].id);
  }
  fprintf(oli, " 7 2\n");
  for (int i = 0; i < n; i++) {
    double y = nodes[i].y * 10.0, z = nodes[i].z * 10.0;
    fprintf(oli, " 34 %f %f Global_Node_Mask\n", y, z);
    double ty = y - 0.2 * u, tz = z - 0.1 * u;
    fprintf(oli, " 9 %f %f %f %f 210 « %d  »\n", ty, tz, ty, tz, nodes[i].id);
  }
  double ey = 0.0, ez = 0.0;
  // Without both coordinates of the centroid the axes and the mark "S" are left out.
  if (Get_QImport_Section_Value(section, ".EY_", &ey) &&
      Get_QImport_Section_Value(section, ".EZ_", &ez)) {
    // The added 1000 only gives the direction; the arrow's length comes from the window limits.
    Plot_QImport_Axis_Arrow(oli, ey, ez, ey + 1000.0, ez, "m", y_left, y_right, z_low, z_high, 10.0,
                            u);
    Plot_QImport_Axis_Arrow(oli, ey, ez, ey, ez + 1000.0, "n", y_left, y_right, z_low, z_high, 10.0,
                            u);
    fprintf(oli, " 34 %f %f Global_Node_Mask\n", ey * 10.0, ez * 10.0);
    double ty = ey * 10.0 - 0.3 * u, tz = ez * 10.0 - 0.1 * u;
    fprintf(oli, " 9 %f %f %f %f 210 «S»\n", ty, tz, ty, tz);
  }
  fprintf(oli, "-1\n\n");
  // M moves the tables beside the drawing; the same entry is written again with 0 after them, so
  // later output does not keep the indent.
  fprintf(oli, "#SETMARGINS\n%d %f 0\n", 257, M);
  fprintf(oli, "#SETYPOS\n%d 1\n", 1024);
  if (!(flags & QIMPORT_PAGE_NO_CAPTION)) fprintf(oli, "#SETYPOS\n%d 1.0\n", 256);

  Print_Table_Head(oli, " ╬H╬_Punktkoordinaten╬r", "   Nr.      y       z",
                   "    -      mm      mm");
  for (int i = 0; i < n; i++)
    fprintf(oli, " ╬b%4d╬r %8.1f%8.1f\n", nodes[i].id, nodes[i].y * 10.0, nodes[i].z * 10.0);
  fprintf(oli, "#END_OF_TEXT\n");
  Print_Table_Head(oli, " ╬H╬_Linienelemente╬r", "   Nr.  PktA PktE Dicke",
                   "    -     -    -    mm");
  for (int j = 0; j < m; j++)
    fprintf(oli, " ╬b%4d╬r %5d%5d %6.1f\n", lines[j].id, nodes[lines[j].start].id,
            nodes[lines[j].end].id, lines[j].t * 10.0);
  fprintf(oli, "#END_OF_TEXT\n");
  fprintf(oli, "#SETMARGINS\n%d 0 0\n", 257);
  fprintf(oli, "#SETYPOS\n%d 0\n", 4);
  free(nodes);
  free(lines);
}

int32_t Print_QImport_Solid_Section(FILE *oli, QImport_Section *section) {
  if (oli == nullptr || section == nullptr) return -1;
  char name[25];
  Page_Name(section, name);
  fprintf(oli, "#SHOWTABLE\n1 0 1\n");
  fprintf(oli, " Sonderquerschnitt: %s\n", name);
  fprintf(oli, " importiert aus dem Programm ╬H╬_Sektan╬r,  Typ: dickwandig (ohne Abbildung)\n");
  fprintf(oli, " 1 0 -1 -1 0\n Kennwerte\n");
  struct Solid_Row {
    const char *key;
    const char *format;
    int absolute;
  };
  // Every format is passed to fprintf with a single double, so a row must hold one floating-point
  // conversion and no other.
  static const Solid_Row rows[] = {
      {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", 0},
      {".ALF", "     Hauptachsenwinkel          " LF_ALPHA_TEXT "   = %12.2f °\n", 0},
      {".I11", "     Trägheitsmoment            I╬\\" LF_ETA_TEXT "╬r  = %12.2f cm╬/4╬r\n", 0},
      {".I22", "     Trägheitsmoment            I╬\\" LF_ZETA_TEXT "╬r  = %12.2f cm╬/4╬r\n", 0},
      {".W1+", "     Widerstandsmoment          W" LF_ETA_TEXT "+ = %12.2f cm╬/3╬r\n", 1},
      {".W1-", "     Widerstandsmoment          W" LF_ETA_TEXT "- = %12.2f cm╬/3╬r\n", 1},
      {".W2+", "     Widerstandsmoment          W" LF_ZETA_TEXT "+ = %12.2f cm╬/3╬r\n", 1},
      {".W2-", "     Widerstandsmoment          W" LF_ZETA_TEXT "- = %12.2f cm╬/3╬r\n", 1},
  };
  for (const Solid_Row &row : rows) {
    double value = 0.0;
    if (!Get_QImport_Section_Value(section, row.key, &value)) continue;
    fprintf(oli, row.format, row.absolute ? std::fabs(value) : value);
  }
  return fprintf(oli, "#END_OF_TEXT\n");
}

void Print_QImport_Section(FILE *oli, QImport_Section *section) {
  Print_QImport_Line_Section(oli, section, 0);
}

void Print_QImport_Section_Flags(FILE *oli, QImport_Section *section, int32_t flags) {
  if (flags & QIMPORT_PAGE_VALUES)
    Print_QImport_Section_Values(oli, section, flags);
  else
    Print_QImport_Line_Section(oli, section, flags);
}

void Print_Marked_QImport_Sections(FILE *oli, int32_t flags) {
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next) {
    if (!s->marked) continue;
    // The flags reach only sections of kind 1; the solid table takes none.
    if (s->kind == 1)
      Print_QImport_Section_Flags(oli, s, flags);
    else
      Print_QImport_Solid_Section(oli, s);
  }
}

void Print_Marked_QImport_Sections_Plain(FILE *oli) {
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next) {
    if (!s->marked) continue;
    if (s->kind == 1)
      Print_QImport_Line_Section(oli, s, 0);
    else
      Print_QImport_Solid_Section(oli, s);
  }
}

// The value of the key, 0 when it is missing.
static double Value_Or_Zero(QImport_Section *section, const char *key) {
  double value = 0.0;
  if (!Get_QImport_Section_Value(section, key, &value)) value = 0.0;
  return value;
}

static void Print_Dimension_Table(FILE *oli, QImport_Section *section, int32_t flags, double b,
                                  double h) {
  const int mm = (flags & QIMPORT_PAGE_MM) != 0;
  // Both units show tenths of a millimetre: 12.34 cm is printed as 12.34 cm or as 123.4 mm.
  const double k = mm ? 10.0 : 1.0;
  const char *unit = mm ? "mm" : "cm";
  const int digits = mm ? 1 : 2;
  fprintf(oli, "#SHOWTABLE\n");
  Print_Caption(oli, section, flags);
  fprintf(oli, " 0 0 -1 -1 0\n");
  fprintf(oli,
          " Querschnittsabmessungen:  y╬\\min╬r = %.*f %s, y╬\\max╬r = %.*f %s, z╬\\min╬r = %.*f "
          "%s, z╬\\max╬r = %.*f %s\n",
          digits, Value_Or_Zero(section, ".YMN") * k, unit, digits,
          Value_Or_Zero(section, ".YMX") * k, unit, digits, Value_Or_Zero(section, ".ZMN") * k,
          unit, digits, Value_Or_Zero(section, ".ZMX") * k, unit);
  fprintf(oli, " Querschnittsbreite/höhe:  b = %.*f %s, h = %.*f %s\n", digits, b * k, unit, digits,
          h * k, unit);
  const double ey = Value_Or_Zero(section, ".EY_"), ez = Value_Or_Zero(section, ".EZ_");
  fprintf(
      oli,
      " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.*f %s, e╬\\z╬r = %.*f %s, " LF_ALPHA_TEXT
      " = %.2f °\n",
      digits, ey * k, unit, digits, ez * k, unit,
      Value_Or_Zero(section, ".ALF") * 57.29577951308232);
  // The stored shear centre shares the origin of the centroid, so the centroid is taken off: .YM_
  // = 3 and .EY_ = 1 print 2.
  if (flags & QIMPORT_PAGE_WARPING)
    fprintf(oli,
            " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.*f %s, z╬\\SM╬r = %.*f %s\n",
            digits, (Value_Or_Zero(section, ".YM_") - ey) * k, unit, digits,
            (Value_Or_Zero(section, ".ZM_") - ez) * k, unit);
  fprintf(oli, "#END_OF_TEXT\n");
}

static void Print_Value_Table(FILE *oli, QImport_Section *section, int32_t flags) {
  struct Value_Row {
    const char *key;
    const char *format;
    int absolute;
    int warping; // only with the warping values
    int glyph;   // the format takes the omega glyph first
  };
  // The glyph column must agree with the format: rows with 1 hold %s before the number and are
  // given the omega text as an extra argument. A mismatch would make fprintf read arguments of the
  // wrong type.
  static const Value_Row rows[] = {
      {".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", 0, 0, 0},
      {".I11", " Biegeträgheitsmoment       I╬\\" LF_ETA_TEXT "╬r  = %12.2f cm╬/4╬r\n", 0, 0, 0},
      {".I22", " Biegeträgheitsmoment       I╬\\" LF_ZETA_TEXT "╬r  = %12.2f cm╬/4╬r\n", 0, 0, 0},
      {".W1+", " Widerstandsmoment          W" LF_ETA_TEXT "+ = %12.2f cm╬/3╬r\n", 1, 0, 0},
      {".W1-", " Widerstandsmoment          W" LF_ETA_TEXT "- = %12.2f cm╬/3╬r\n", 1, 0, 0},
      {".W2+", " Widerstandsmoment          W" LF_ZETA_TEXT "+ = %12.2f cm╬/3╬r\n", 1, 0, 0},
      {".W2-", " Widerstandsmoment          W" LF_ZETA_TEXT "- = %12.2f cm╬/3╬r\n", 1, 0, 0},
      {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", 0, 0, 0},
      {".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n", 0, 1, 1},
      {".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", 0, 1, 0},
      {".r1_", " Querschnittsstrecke        r╬\\" LF_ETA_TEXT "╬r  = %12.2f cm\n", 0, 1, 0},
      {".r2_", " Querschnittsstrecke        r╬\\" LF_ZETA_TEXT "╬r  = %12.2f cm\n", 0, 1, 0},
      {".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n", 0, 1, 1},
  };
  fprintf(oli, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
  for (const Value_Row &row : rows) {
    double value = 0.0;
    if (row.warping && !(flags & QIMPORT_PAGE_WARPING)) continue;
    if (!Get_QImport_Section_Value(section, row.key, &value)) continue;
    if (row.absolute) value = std::fabs(value);
    if (row.glyph)
      fprintf(oli, row.format, LF_OMEGA_TEXT, value);
    else
      fprintf(oli, row.format, value);
  }
  fprintf(oli, "#END_OF_TEXT\n");
}

void Print_QImport_Section_Values(FILE *oli, QImport_Section *section, int32_t flags) {
  if (oli == nullptr || section == nullptr) return;
  // Once built, the network belongs to this function; each later way out has to free it once.
  Section_Line_Network *net = Build_QImport_Line_Network(section);
  if (net == nullptr) {
    Print_QImport_Line_Section(oli, section, flags);
    return;
  }
  // The extents read in the next step are taken from the network after this call, so it has to
  // come first.
  Calc_Section_Line_Network_Outlines(net);
  const double b = net->y_max - net->y_min, h = net->z_max - net->z_min;
  if (!(b > 0.0) || !(h > 0.0)) { // no outline to scale
    Free_Section_Line_Network(net);
    Print_QImport_Line_Section(oli, section, flags);
    return;
  }
  double W, H;
  // Fitted into a box of 6 by 4.5, ratio 1.3333: b = 20, h = 10 gives W = 6, H = 3, and b = 10, h
  // = 20 gives W = 2.25, H = 4.5.
  if (b / h > 1.3333333333333333) {
    W = 6.0;
    H = 6.0 * h / b;
  } else {
    W = 4.5 * b / h;
    H = 4.5;
  }
  Print_Dimension_Table(oli, section, flags, b, h);
  fprintf(oli, "#SETFLAGS\n %d\n\n", 4231);
  fprintf(oli, "#SETYPOS\n%d 1\n", 768);
  fprintf(oli, "#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", -1);
  fprintf(oli, "%f %f %f %f\n", 0.0, W, 0.0, H);
  Draw_Section_Line_Network_Outlines(oli, net, 0.0, 0.0, W, H);
  fprintf(oli, "%d\n", -1);
  Free_Section_Line_Network(net);
  fprintf(oli, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
  fprintf(oli, "#SETYPOS\n%d 1\n", 1024);
  fprintf(oli, "#SETYPOS\n%d -0.25\n", 256);
  Print_Value_Table(oli, section, flags);
  fprintf(oli, "#SETMARGINS\n%d 0 0\n", 257);
  fprintf(oli, "#SETYPOS\n%d 0\n", 4);
}
