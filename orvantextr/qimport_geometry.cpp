// Geometry of imported sections: the line network, the cached line and
// polygon models with their queries, the mesh and the preview drawing.
#include "orvantextr/qimport_geometry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "orvantextr/qimport_list.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/catalogue/section_mesh_export.h"
#include "stahl_ec3/catalogue/section_polygon_collector.h"

// Text rows are read one line at a time: a row is copied up to its line
// break (and the end of the text), so a short row never takes the fields of
// the next one.
static const int Row_Size = 512;

static const char *Next_Row(const QImport_Section *section, char *row) {
  const char *line = Next_QImport_Text_Line();
  if (line == nullptr) return nullptr;
  const char *end = section->text + section->length;
  int n = 0;
  while (line + n < end && line[n] != '\n' && line[n] != '\0' && n < Row_Size - 1) n++;
  memcpy(row, line, (size_t)n);
  row[n] = '\0';
  return row;
}

static int Has_Text(const QImport_Section *section) {
  return section != nullptr && section->text != nullptr && section->length > 0;
}

// A count read from the text bounded by the rows the text can hold (each at
// least two bytes).
static int32_t Bounded_Count(const QImport_Section *section, int32_t count) {
  int32_t room = section->length / 2;
  return count > room ? room : count;
}

// Finds the tag as Find_QImport_Section_Tag does (the rows follow at the
// text cursor) and reads the count on the tag line itself, never a number
// of the next line; 0 when the tag or its count is missing.
static int Find_Tag_Count(QImport_Section *section, const char *tag, int32_t *count) {
  if (!Find_QImport_Section_Tag(section, tag, nullptr)) return 0;
  size_t n = strlen(tag);
  const char *end = section->text + section->length;
  for (const char *p = section->text; p < end; p++) {
    p = static_cast<const char *>(memchr(p, '\n', (size_t)(end - p)));
    if (p == nullptr) return 0;
    const char *line = p + 1;
    if ((size_t)(end - line) < n || strncmp(line, tag, n) != 0) continue;
    char row[Row_Size];
    int k = 0;
    while (line + n + k < end && line[n + k] != '\n' && line[n + k] != '\0' && k < Row_Size - 1)
      k++;
    memcpy(row, line + n, (size_t)k);
    row[k] = '\0';
    int value = 0;
    if (sscanf(row, "%d", &value) != 1) return 0;
    *count = value;
    return 1;
  }
  return 0;
}

// Length of an edge, 0 when it has none or none that a unit vector can be
// made of (an infinite or undefined length).
static double Edge_Length(double dy, double dz) {
  double length = hypot(dy, dz);
  return std::isfinite(length) ? length : 0.0;
}

static void Read_Centroid(QImport_Section *section, double *ey, double *ez) {
  *ey = 0.0;
  *ez = 0.0;
  Get_QImport_Section_Value(section, ".EY_", ey);
  Get_QImport_Section_Value(section, ".EZ_", ez);
}

struct Newline_Row {
  int id, start, end, kind;
  double d1, d2, d3, d6, d7, d8, d9, d4, d5;
};

// Next "NEWLINES" row; 0 at the end of the part (a negative first field, a
// row that cannot be read, the end of the text).
static int Next_Newline_Row(const QImport_Section *section, Newline_Row *r) {
  char row[Row_Size];
  if (Next_Row(section, row) == nullptr) return 0;
  int first = 0;
  if (sscanf(row, "%d", &first) != 1 || first < 0) return 0;
  return sscanf(row, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &r->id, &r->start, &r->end,
                &r->d1, &r->d2, &r->d3, &r->kind, &r->d6, &r->d7, &r->d8, &r->d9, &r->d4,
                &r->d5) == 13;
}

static int Find_Node(const int *ids, int count, int id) {
  for (int i = 0; i < count; i++)
    if (ids[i] == id) return i;
  return -1;
}

// A kind-0 row whose two node ids the node table holds.
static int Network_Row(const Newline_Row *r, const int *ids, int nodes, int *a, int *b) {
  if (r->kind != 0) return 0;
  *a = Find_Node(ids, nodes, r->start);
  *b = Find_Node(ids, nodes, r->end);
  return *a >= 0 && *b >= 0;
}

Section_Line_Network *Build_QImport_Line_Network(QImport_Section *section) {
  if (!Has_Text(section)) return nullptr;
  if (!Find_QImport_Section_Tag(section, "NEWLINES", nullptr)) return nullptr;
  double ey, ez;
  Read_Centroid(section, &ey, &ez);
  int32_t nodes = -1;
  if (!Find_Tag_Count(section, "NODES", &nodes) || nodes < 0) return nullptr;
  nodes = Bounded_Count(section, nodes);
  size_t room = (size_t)(nodes > 0 ? nodes : 1);
  int *ids = (int *)malloc(sizeof(int) * room);
  double *ys = (double *)malloc(sizeof(double) * room);
  double *zs = (double *)malloc(sizeof(double) * room);
  Section_Line_Network *net = nullptr;
  int ok = ids != nullptr && ys != nullptr && zs != nullptr;
  for (int i = 0; ok && i < nodes; i++) {
    char row[Row_Size];
    ok = Next_Row(section, row) != nullptr && sscanf(row, "%d%lf%lf", &ids[i], &ys[i], &zs[i]) == 3;
  }
  // A row that names a node the part does not hold is left out, so the
  // network is made for the lines that can be set.
  Newline_Row r;
  int a, b, lines = 0;
  if (ok) {
    Find_QImport_Section_Tag(section, "NEWLINES", nullptr);
    while (Next_Newline_Row(section, &r))
      if (Network_Row(&r, ids, nodes, &a, &b)) lines++;
    net = New_Section_Line_Network(nodes, lines);
  }
  if (net != nullptr) {
    for (int i = 0; i < nodes; i++) Set_Section_Line_Network_Node(net, i, ys[i] - ey, zs[i] - ez);
    Find_QImport_Section_Tag(section, "NEWLINES", nullptr);
    int set = 0;
    while (set < lines && Next_Newline_Row(section, &r))
      if (Network_Row(&r, ids, nodes, &a, &b))
        Set_Section_Line_Network_Line(net, set++, a, b, r.d3, r.d1, r.d2, r.d4, r.d5, r.d6, r.d8,
                                      r.d7, r.d9);
  }
  free(ids);
  free(ys);
  free(zs);
  return net;
}

// The line model of one section: nodes and lines of "NODES" and "LINES".
struct QImport_Line_Node {
  int32_t id;
  double y, z;
};
struct QImport_Line {
  int32_t id;
  double t;
  int32_t start, end; // indices into the node table
};
static const QImport_Section *Line_Model_Section = nullptr;
static int32_t Line_Model_Node_Count = 0;
static QImport_Line_Node *Line_Model_Nodes = nullptr;
static int32_t Line_Model_Line_Count = 0;
static QImport_Line *Line_Model_Lines = nullptr;

static void Empty_Line_Model(void) {
  free(Line_Model_Nodes);
  free(Line_Model_Lines);
  Line_Model_Nodes = nullptr;
  Line_Model_Lines = nullptr;
  Line_Model_Node_Count = 0;
  Line_Model_Line_Count = 0;
  Line_Model_Section = nullptr;
}

// Index of the node with the id, -1 when the model has none.
static int32_t Find_Node_Id(int32_t id) {
  for (int32_t i = 0; i < Line_Model_Node_Count; i++)
    if (Line_Model_Nodes[i].id == id) return i;
  return -1;
}

int32_t Load_QImport_Line_Model(QImport_Section *section) {
  Empty_Line_Model();
  if (!Has_Text(section)) return 0;
  double ey, ez;
  Read_Centroid(section, &ey, &ez);
  int32_t nodes = -1, lines = -1;
  if (!Find_Tag_Count(section, "NODES", &nodes) || nodes < 0) return 0;
  nodes = Bounded_Count(section, nodes);
  Line_Model_Nodes =
      (QImport_Line_Node *)calloc((size_t)(nodes > 0 ? nodes : 1), sizeof(QImport_Line_Node));
  if (Line_Model_Nodes == nullptr) return 0;
  char row[Row_Size];
  for (int32_t i = 0; i < nodes; i++) {
    QImport_Line_Node *n = &Line_Model_Nodes[i];
    if (Next_Row(section, row) == nullptr || sscanf(row, "%d%lf%lf", &n->id, &n->y, &n->z) != 3) {
      Empty_Line_Model();
      return 0;
    }
    n->y -= ey;
    n->z -= ez;
  }
  Line_Model_Node_Count = nodes;
  if (!Find_Tag_Count(section, "LINES", &lines) || lines < 0) {
    Empty_Line_Model();
    return 0;
  }
  lines = Bounded_Count(section, lines);
  Line_Model_Lines = (QImport_Line *)calloc((size_t)(lines > 0 ? lines : 1), sizeof(QImport_Line));
  if (Line_Model_Lines == nullptr) {
    Empty_Line_Model();
    return 0;
  }
  for (int32_t i = 0; i < lines; i++) {
    QImport_Line *l = &Line_Model_Lines[i];
    int start = 0, end = 0;
    if (Next_Row(section, row) == nullptr ||
        sscanf(row, "%d%d%d%lf", &l->id, &start, &end, &l->t) != 4) {
      Empty_Line_Model();
      return 0;
    }
    l->start = Find_Node_Id(start);
    l->end = Find_Node_Id(end);
    if (l->start < 0 || l->end < 0) {
      Empty_Line_Model();
      return 0;
    }
  }
  Line_Model_Line_Count = lines;
  Line_Model_Section = section;
  return lines;
}

static const double Sqrt_Half = 0.7071067811865475;

// Line of the section's model (loaded when another section is cached), or
// null.
static const QImport_Line *Model_Line(QImport_Section *section, int32_t line) {
  if (section == nullptr) return nullptr;
  if (section != Line_Model_Section) Load_QImport_Line_Model(section);
  if (section != Line_Model_Section || line < 0 || line >= Line_Model_Line_Count) return nullptr;
  return &Line_Model_Lines[line];
}

// Unit direction u from start to end and right normal n; 0 for length 0.
static int Line_Frame(const QImport_Line *l, double u[2], double n[2]) {
  const QImport_Line_Node *a = &Line_Model_Nodes[l->start];
  const QImport_Line_Node *b = &Line_Model_Nodes[l->end];
  double dy = b->y - a->y, dz = b->z - a->z;
  double length = Edge_Length(dy, dz);
  if (!(length > 0.0)) return 0;
  u[0] = dy / length;
  u[1] = dz / length;
  n[0] = dz / length;
  n[1] = -dy / length;
  return 1;
}

static void Put_Vector(double out[3], double y, double z) {
  out[0] = 0.0;
  out[1] = y;
  out[2] = z;
}

int32_t Get_QImport_Line_Side_Count(QImport_Section *section, int32_t line) {
  return Model_Line(section, line) != nullptr ? 4 : 0;
}

int32_t Get_QImport_Line_Side_Normal(QImport_Section *section, int32_t line, int32_t side,
                                     double vector[3]) {
  const QImport_Line *l = Model_Line(section, line);
  double u[2], n[2];
  if (l == nullptr || side < 0 || side > 4 || vector == nullptr || !Line_Frame(l, u, n)) return 0;
  switch (side % 4) {
  case 0:
    Put_Vector(vector, n[0], n[1]);
    break;
  case 1:
    Put_Vector(vector, u[0], u[1]);
    break;
  case 2:
    Put_Vector(vector, -n[0], -n[1]);
    break;
  default:
    Put_Vector(vector, -u[0], -u[1]);
    break;
  }
  return 1;
}

int32_t Get_QImport_Line_Corner(QImport_Section *section, int32_t line, int32_t side, int32_t *flag,
                                double point[3], double vector[3]) {
  const QImport_Line *l = Model_Line(section, line);
  double u[2], n[2];
  if (l == nullptr || side < 0 || side > 4 || point == nullptr || vector == nullptr ||
      !Line_Frame(l, u, n))
    return 0;
  // Corners run start +n, end +n, end -n, start -n; the diagonal points out
  // of the band at each.
  const int at_end[4] = {0, 1, 1, 0};
  const double across[4] = {1, 1, -1, -1};
  const double along[4] = {-1, 1, 1, -1};
  int c = side % 4;
  const QImport_Line_Node *p = &Line_Model_Nodes[at_end[c] ? l->end : l->start];
  double h = across[c] * l->t / 2.0;
  Put_Vector(point, p->y + n[0] * h, p->z + n[1] * h);
  Put_Vector(vector, (along[c] * u[0] + across[c] * n[0]) * Sqrt_Half,
             (along[c] * u[1] + across[c] * n[1]) * Sqrt_Half);
  if (flag != nullptr) *flag = 1;
  return 1;
}

// The polygon model of one section: rings of points, arcs expanded.
struct QImport_Polygon_Point {
  double y, z;
  double rise; // 0 for a straight edge to the next point
  QImport_Polygon_Point *next;
};
struct QImport_Polygon {
  int32_t count;
  QImport_Polygon_Point *first;
};
static const int32_t Polygon_Model_Room = 100;
static const QImport_Section *Polygon_Model_Section = nullptr;
static int32_t Polygon_Model_Count = 0;
static QImport_Polygon Polygon_Model[Polygon_Model_Room];

static void Empty_Polygon_Model(void) {
  for (int32_t i = 0; i < Polygon_Model_Count; i++) {
    QImport_Polygon_Point *p = Polygon_Model[i].first;
    while (p != nullptr) {
      QImport_Polygon_Point *next = p->next;
      free(p);
      p = next;
    }
    Polygon_Model[i].first = nullptr;
    Polygon_Model[i].count = 0;
  }
  Polygon_Model_Count = 0;
  Polygon_Model_Section = nullptr;
}

static QImport_Polygon_Point *New_Point(double y, double z, double rise) {
  QImport_Polygon_Point *p = (QImport_Polygon_Point *)calloc(1, sizeof(QImport_Polygon_Point));
  if (p != nullptr) {
    p->y = y;
    p->z = z;
    p->rise = rise;
  }
  return p;
}

// Replaces the arc from p to q by points on its circle inserted after p; the
// number inserted, -1 when memory runs out.
static int32_t Expand_Arc(QImport_Polygon_Point *p, const QImport_Polygon_Point *q) {
  double dy = q->y - p->y, dz = q->z - p->z;
  double length = Edge_Length(dy, dz);
  if (p->rise == 0.0 || !(length > 0.0)) return 0;
  double h = p->rise * length;
  // An arc of no defined height stays a straight edge.
  if (!std::isfinite(h)) return 0;
  if (fabs(h) < 0.00001 * length) h = 0.00001 * length;
  double c = h / 2.0 - length * length / (8.0 * h);
  double cy = (p->y + q->y) / 2.0 - c * dz / length;
  double cz = (p->z + q->z) / 2.0 + c * dy / length;
  double phi = h > 0.0 ? atan2(length, -2.0 * c) : atan2(length, 2.0 * c);
  int32_t k = (int32_t)(10.0 * phi);
  if (k < 3) k = 3;
  double step = (h > 0.0 ? -2.0 : 2.0) * phi / (k + 1);
  double py = p->y - cy, pz = p->z - cz;
  QImport_Polygon_Point *at = p;
  for (int32_t j = 1; j <= k; j++) {
    double co = cos(j * step), si = sin(j * step);
    QImport_Polygon_Point *n = New_Point(cy + co * py - si * pz, cz + co * pz + si * py, 0.0);
    if (n == nullptr) return -1;
    n->next = at->next;
    at->next = n;
    at = n;
  }
  return k;
}

static int Expand_Polygon_Arcs(QImport_Polygon *polygon) {
  QImport_Polygon_Point *p = polygon->first;
  while (p != nullptr) {
    QImport_Polygon_Point *next = p->next;
    int32_t k = Expand_Arc(p, next != nullptr ? next : polygon->first);
    if (k < 0) return 0;
    polygon->count += k;
    p = next;
  }
  return 1;
}

int32_t Load_QImport_Polygon_Model(QImport_Section *section) {
  Empty_Polygon_Model();
  if (!Has_Text(section)) return 0;
  double ey, ez;
  Read_Centroid(section, &ey, &ez);
  int32_t p = 0;
  if (!Find_Tag_Count(section, "POLYS", &p)) return 0;
  Polygon_Model_Section = section;
  if (p < 0) return 0;
  if (p > Polygon_Model_Room - 1) p = Polygon_Model_Room - 1;
  char row[Row_Size];
  for (int32_t i = 0; i <= p; i++) {
    QImport_Polygon *polygon = &Polygon_Model[Polygon_Model_Count++];
    int32_t points = 0;
    if (Next_Row(section, row) == nullptr || sscanf(row, "%d", &points) != 1 || points < 0 ||
        points > section->length / 2) {
      Empty_Polygon_Model();
      return 0;
    }
    QImport_Polygon_Point *last = nullptr;
    for (int32_t j = 0; j < points; j++) {
      int id;
      double y, z, rise;
      QImport_Polygon_Point *point = nullptr;
      if (Next_Row(section, row) == nullptr ||
          sscanf(row, "%d%lf%lf%lf", &id, &y, &z, &rise) != 4 ||
          (point = New_Point(y - ey, z - ez, rise)) == nullptr) {
        Empty_Polygon_Model();
        return 0;
      }
      if (last == nullptr)
        polygon->first = point;
      else
        last->next = point;
      last = point;
      polygon->count++;
    }
  }
  for (int32_t i = 0; i < Polygon_Model_Count; i++)
    if (!Expand_Polygon_Arcs(&Polygon_Model[i])) {
      Empty_Polygon_Model();
      return 0;
    }
  Polygon_Model_Section = section;
  return Polygon_Model_Count;
}

// Polygon of the section's model (loaded when another section is cached).
static const QImport_Polygon *Model_Polygon(QImport_Section *section, int32_t polygon) {
  if (section == nullptr) return nullptr;
  if (section != Polygon_Model_Section) Load_QImport_Polygon_Model(section);
  if (section != Polygon_Model_Section || polygon < 0 || polygon >= Polygon_Model_Count)
    return nullptr;
  return &Polygon_Model[polygon];
}

static const QImport_Polygon_Point *Point_At(const QImport_Polygon *polygon, int32_t k) {
  const QImport_Polygon_Point *p = polygon->first;
  for (int32_t i = 0; i < k && p != nullptr; i++) p = p->next;
  return p;
}

int32_t Get_QImport_Polygon_Point_Count(QImport_Section *section, int32_t polygon) {
  const QImport_Polygon *m = Model_Polygon(section, polygon);
  return m != nullptr ? m->count : 0;
}

int32_t Get_QImport_Polygon_Segment_Normal(QImport_Section *section, int32_t polygon, int32_t k,
                                           double vector[3]) {
  const QImport_Polygon *m = Model_Polygon(section, polygon);
  if (m == nullptr || k < 0 || k >= m->count || vector == nullptr) return 0;
  const QImport_Polygon_Point *a = Point_At(m, k);
  const QImport_Polygon_Point *b = a->next != nullptr ? a->next : m->first;
  double dy = b->y - a->y, dz = b->z - a->z;
  double length = Edge_Length(dy, dz);
  if (!(length > 0.0)) return 0;
  Put_Vector(vector, dz / length, -dy / length);
  return 1;
}

int32_t Get_QImport_Polygon_Corner(QImport_Section *section, int32_t polygon, int32_t k,
                                   int32_t *side, double point[3], double vector[3]) {
  const QImport_Polygon *m = Model_Polygon(section, polygon);
  if (m == nullptr || m->count <= 0 || k < 0 || k > m->count || point == nullptr ||
      vector == nullptr)
    return 0;
  int32_t at = k == m->count ? 0 : k;
  const QImport_Polygon_Point *p = Point_At(m, at);
  const QImport_Polygon_Point *prev = Point_At(m, at == 0 ? m->count - 1 : at - 1);
  const QImport_Polygon_Point *next = p->next != nullptr ? p->next : m->first;
  Put_Vector(point, p->y, p->z);
  int32_t out = 0;
  double ay = p->y - prev->y, az = p->z - prev->z;
  double by = p->y - next->y, bz = p->z - next->z;
  double la = Edge_Length(ay, az), lb = Edge_Length(by, bz);
  if (la > 0.0 && lb > 0.0) {
    ay /= la;
    az /= la;
    by /= lb;
    bz /= lb;
    double sy = ay + by, sz = az + bz;
    int32_t turn = sz * (ay - by) - sy * (az - bz) > 0.0 ? -1 : 1;
    double s2 = sy * sy + sz * sz;
    if (s2 > 0.04000000000000001) {
      double norm = turn * sqrt(s2);
      Put_Vector(vector, sy / norm, sz / norm);
      out = turn;
    } else {
      Put_Vector(vector, sy, sz);
    }
  }
  if (side != nullptr) *side = out;
  return 1;
}

// Head row of a "NEWPOLYS" polygon: orientation word and point count; 0 at
// the end of the part (a negative word or a row that cannot be read).
static int Next_Polygon_Head(const QImport_Section *section, int *w, int *n) {
  char row[Row_Size];
  if (Next_Row(section, row) == nullptr) return 0;
  if (sscanf(row, "%d", w) != 1 || *w < 0) return 0;
  return sscanf(row, "%d%d", w, n) == 2 && *n >= 0 && *n <= section->length / 2;
}

// Puts the "NEWPOLYS" polygons into the collector as contours; 0 when they
// cannot be read or memory runs out.
static int Collect_New_Polygons(QImport_Section *section, int arc_mode) {
  int w, n, count = 0;
  char row[Row_Size];
  while (Next_Polygon_Head(section, &w, &n)) {
    count++;
    for (int i = 0; i < n; i++)
      if (Next_Row(section, row) == nullptr) return 0;
  }
  double ey, ez;
  if (!Init_Polygon_Collector(count, arc_mode)) return 0;
  Read_Centroid(section, &ey, &ez);
  Find_QImport_Section_Tag(section, "NEWPOLYS", nullptr);
  for (int c = 0; c < count; c++) {
    if (!Next_Polygon_Head(section, &w, &n)) return 0;
    Begin_Polygon_Collector_Contour();
    // A point goes in once its successor is known: its bulge is the rise
    // times the chord to that successor.
    double fy = 0, fz = 0, py = 0, pz = 0, prise = 0;
    for (int i = 0; i < n; i++) {
      int id;
      double y, z, rise;
      if (Next_Row(section, row) == nullptr || sscanf(row, "%d%lf%lf%lf", &id, &y, &z, &rise) != 4)
        return 0;
      y -= ey;
      z -= ez;
      if (i == 0) {
        fy = y;
        fz = z;
      } else {
        Add_Polygon_Collector_Point(py, pz, prise * hypot(y - py, z - pz));
      }
      py = y;
      pz = z;
      prise = rise;
    }
    if (n > 0) Add_Polygon_Collector_Point(py, pz, prise * hypot(fy - py, fz - pz));
    Close_Polygon_Collector_Contour(w != 0 ? 1 : -1);
  }
  Assemble_Polygon_Collector_Regions();
  return 1;
}

int32_t Write_QImport_Section_Mesh(FILE *document, QImport_Section *section, int face_code,
                                   int arc_mode, const double start[3], const double end[3],
                                   const double axes[9]) {
  if (section == nullptr) return 0;
  if (section->kind == 1) {
    Section_Line_Network *net = Build_QImport_Line_Network(section);
    if (net == nullptr) return 0;
    Write_Section_Mesh_Export(net, document, face_code, arc_mode, start, end, axes);
    Free_Section_Line_Network(net);
    return 1;
  }
  // Polygons that cannot be read leave the store empty: no faces.
  if (Find_QImport_Section_Tag(section, "NEWPOLYS", nullptr) &&
      !Collect_New_Polygons(section, arc_mode))
    Init_Polygon_Collector(0, arc_mode);
  Write_Section_Mesh_Export(nullptr, document, face_code, arc_mode, start, end, axes);
  return 1;
}

struct Picture_Frame {
  int scale, x0, y0;
};

// A pixel far outside the screen stands for any coordinate beyond it, so the
// conversion to int stays defined.
static int Pixel(double v) {
  if (!(v > -1e6)) return -1000000;
  if (v > 1e6) return 1000000;
  return (int)v;
}
static int Pixel_X(const Picture_Frame &f, double y) {
  return Pixel(y * f.scale + f.x0);
}
static int Pixel_Y(const Picture_Frame &f, double z) {
  return Pixel(z * f.scale + f.y0);
}

// Bands of the thin-walled picture: y1 z1 y2 z2 t per line.
static void Draw_Picture_Lines(QImport_Section *section, const Picture_Frame &f, int count) {
  int fill = Nearest_Color_Index(128, 192, 192);
  int edge = Nearest_Color_Index(64, 96, 128);
  char row[Row_Size];
  for (int i = 0; i < count; i++) {
    double y1, z1, y2, z2, t;
    if (Next_Row(section, row) == nullptr ||
        sscanf(row, "%lf%lf%lf%lf%lf", &y1, &z1, &y2, &z2, &t) != 5)
      return;
    double dy = y2 - y1, dz = z2 - z1;
    double length = Edge_Length(dy, dz);
    if (!(length > 0.0)) continue;
    double ny = dz / length * t / 2.0, nz = -dy / length * t / 2.0;
    int x[4] = {Pixel_X(f, y1 - ny), Pixel_X(f, y1 + ny), Pixel_X(f, y2 + ny), Pixel_X(f, y2 - ny)};
    int y[4] = {Pixel_Y(f, z1 - nz), Pixel_Y(f, z1 + nz), Pixel_Y(f, z2 + nz), Pixel_Y(f, z2 - nz)};
    pxFgc(fill);
    pxFill(4, x, y);
    pxFgc(edge);
    for (int k = 0; k < 4; k++) pxLine(x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
  }
}

// Polygons of the solid picture: the first filled, the others holes in the
// background colour, every one outlined in black.
static void Draw_Picture_Polygons(QImport_Section *section, const Picture_Frame &f, int count,
                                  int background) {
  int fill = Nearest_Color_Index(200, 200, 170);
  char row[Row_Size];
  for (int p = 0; p <= count; p++) {
    int n = 0;
    if (Next_Row(section, row) == nullptr || sscanf(row, "%d", &n) != 1 || n < 0 ||
        n > section->length / 2)
      return;
    int *x = (int *)malloc(sizeof(int) * (size_t)(n > 0 ? n : 1));
    int *y = (int *)malloc(sizeof(int) * (size_t)(n > 0 ? n : 1));
    int read = 0;
    while (x != nullptr && y != nullptr && read < n) {
      double py, pz;
      if (Next_Row(section, row) == nullptr || sscanf(row, "%lf%lf", &py, &pz) != 2) break;
      x[read] = Pixel_X(f, py);
      y[read] = Pixel_Y(f, pz);
      read++;
    }
    if (read == n && n > 0) {
      pxFgc(p == 0 ? fill : background);
      pxFill(n, x, y);
      pxFgc(BLACK_CI);
      for (int k = 0; k < n; k++) pxLine(x[k], y[k], x[(k + 1) % n], y[(k + 1) % n]);
    }
    free(x);
    free(y);
    if (read != n) return;
  }
}

void Draw_QImport_Section_Picture(QImport_Section *section, int x0, int y0, int x1, int y1,
                                  int margin, int kind_filter) {
  int background = Nearest_Color_Index(255, 251, 240);
  pxFgc(background);
  pxRect(x0, y0, x1, y1);
  if (!Has_Text(section) || (kind_filter != 3 && kind_filter != section->kind)) return;
  int32_t count = 0;
  if (!Find_Tag_Count(section, "PICTURE", &count)) return;
  int w = x1 - x0 - 2 * margin, h = y1 - y0 - 2 * margin;
  Picture_Frame f = {w < h ? w : h, x0 + margin + w / 2, y0 + margin + h / 2};
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(x0, y0, x1, y1);
  if (section->kind == 1)
    Draw_Picture_Lines(section, f, count);
  else if (section->kind == 2)
    Draw_Picture_Polygons(section, f, count, background);
  pxView(vx1, vy1, vx2, vy2);
}
