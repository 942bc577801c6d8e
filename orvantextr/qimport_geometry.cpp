// Geometry of imported sections: the line network, the cached line and
// polygon models with their queries, the mesh and the preview drawing.
#include "orvantextr/qimport_geometry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "orvantextr/qimport_list.h"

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
  if (!Find_QImport_Section_Tag(section, "NODES", &nodes) || nodes < 0) return nullptr;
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
