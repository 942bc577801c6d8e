// The general section engine: nodes, edges, stress-strain lines and groups
// of an arbitrary cross-section, their lists, life cycle, placement and the
// collected limit strains. Lengths are in the caller's unit, strains in
// per mille and stresses in kN/m²; compression is negative.
#ifndef ORVANTEXTR_QUERSCHNITT_H
#define ORVANTEXTR_QUERSCHNITT_H

#include <cstddef>
#include <cstdio>

struct PtrArr;
struct Querschnitt;

// ---------------------------------------------------------------- elements

// What an element is: long name, one-letter short name, kind number.
struct Element_Kind {
  const char *long_name;
  const char *short_name;
  int number;
};

enum Element_Kind_Number {
  Kind_Spannungsdehnungslinie = 0,
  Kind_Querschnittsknoten = 1,
  Kind_Querschnittskante = 2,
  Kind_Querschnittsgruppe = 3,
  Kind_Querschnitt = 4
};

// The five kinds, indexed by their kind number.
extern const Element_Kind Element_Kinds[5];

// Common header at the start of every element.
struct Querschnitt_Element {
  const Element_Kind *kind;
  int id;         // the caller's id, 0 = none
  int number;     // internal number, 0 until added to a section
  int references; // how many other elements refer to this one
};

void Init_Element(Querschnitt_Element *element, const Element_Kind *kind, int id, int references);
void Set_Element_Number(Querschnitt_Element *element, int number);
int Get_Element_Number(const Querschnitt_Element *element);
int Get_Element_Id(const Querschnitt_Element *element);
int Get_Element_Refcount(const Querschnitt_Element *element);
int Add_Element_Ref(Querschnitt_Element *element);
int Release_Element_Ref(Querschnitt_Element *element);
// Match function for Find_PtrArr_Item: entry is an element, key points to an int id.
int Match_Element_Id(const void *element, const void *key);

// Reference form "%s %d %d" (short name, id, number); returns snprintf's result.
int Format_Element_Ref(char *buffer, size_t size, const Querschnitt_Element *element);

// ---------------------------------------------------------------- records

struct Querschnittsknoten {
  Querschnitt_Element header;
  double y, z;                 // input coordinates
  double y_current, z_current; // after the section's placement
};

struct Querschnittskante {
  Querschnitt_Element header;
  int type; // 1 when the rise is nonzero, else 0 (straight)
  Querschnittsknoten *anf;
  Querschnittsknoten *end;
  double stich; // height of the circular arc over the chord; 0 straight
};

// Strain eps0 + curvature·(y·cos angle + z·sin angle) - d·h.
struct Strain_Plane {
  double angle; // radians
  double eps0;
  double curvature;
  double d;
};

const double Law_Open_End = 3.4028234663852886e38;
const int Law_Segment_Max = 10;
const int Law_Param_Count = 14;

// Sorted parameters t of a straight walk from strain ea to eb at which the
// strain passes one of the count upper strains of a law's segments (upper(i)
// gives the i-th; open ends and strains outside the walk are skipped), with 0
// first and 1 last. t holds count + 2 values; returns their number.
template <typename Upper>
inline int Law_Cut_Walk(int count, Upper upper, double ea, double eb, double *t) {
  int n = 0;
  t[n++] = 0.0;
  if (ea != eb) {
    const double lo = ea < eb ? ea : eb, hi = ea < eb ? eb : ea;
    for (int i = 0; i < count; ++i) {
      const double u = upper(i);
      if (u >= Law_Open_End || !(u > lo && u < hi)) continue;
      const double x = (u - ea) / (eb - ea);
      if (!(x > 0.0 && x < 1.0)) continue;
      int j = n;
      while (j > 1 && t[j - 1] > x) {
        t[j] = t[j - 1];
        --j;
      }
      t[j] = x;
      ++n;
    }
  }
  t[n++] = 1.0;
  return n;
}

// One shape function on a strain interval of a prepared law.
struct Law_Segment {
  double reference; // strain at which the shape argument is 0
  double upper;     // last strain of the segment (Law_Open_End for an open end)
  double stress_jump;
  double tangent_jump;
  double sigma0;
  double dsigma;
  double s; // strain scale: x = (strain - reference)·s
  double k; // shape parameter
  int type; // -1 none, 0 constant, 1 linear, 2 parabola, 3 power, 4 rational,
            // 5 cubic rational, 6 circular arc
};

// Indices of the fourteen law parameters.
enum Law_Param_Index {
  Law_BetaD = 0,
  Law_BetaZ = 1,
  Law_EpsD = 2,
  Law_EpsZ = 3,
  Law_Epsu = 4,
  Law_EpsV = 5,
  Law_Exponent = 6,
  Law_Steigung = 7,
  Law_Prestrain_Curvature = 8,
  Law_Prestrain_Angle = 9,
  Law_Tension_Ratio1 = 10,
  Law_Tension_Ratio2 = 11,
  Law_Extra1 = 12,
  Law_Extra2 = 13
};

// Type word of a line: bits 0-13 typ, bit 15 extern, bits 24-31 fkt.
const int Law_Typ_Mask = 0x3FFF;
const int Law_Extern = 0x8000;
inline int Get_Law_Typ(int type) {
  return type & Law_Typ_Mask;
}
inline int Get_Law_Fkt(int type) {
  return (type >> 24) & 0xFF;
}

struct Spannungsdehnungslinie {
  Querschnitt_Element header;
  int type;
  char *name; // owned copy, or null
  double params[Law_Param_Count];
  Spannungsdehnungslinie *linked; // counted reference, or null
  double linked_factor;           // -1.0 at creation
  int linked_number;
  // Prepared data
  Strain_Plane working_plane;
  Strain_Plane prestrain_plane;
  int segment_count;
  Law_Segment segments[Law_Segment_Max];
};

// Two-sided: typ 2, or a typ other than 1 and 2 with epsu >= 0.
int Is_Two_Sided_Law(const Spannungsdehnungslinie *line);

struct Group_Options {
  int flags; // nonzero: the steel factor of an integration applies to two-sided lines
  int second;
  double factor; // weight factor
};

const int Initial_Strain_Plane_Active = 0x10000;

// h = e0 + ky·y + kz·z over a group, in input coordinates.
struct Initial_Strain_Plane {
  double e0, ky, kz;
  int flags; // Initial_Strain_Plane_Active
};

enum Querschnittsgruppe_Kind {
  Group_Points = 0,
  Group_Area = 1,
  Group_Circle = 2,
  Group_Lines = 3
};

// Member of a point group.
struct Querschnittspunkt {
  Querschnittsknoten *node;
  double area;
};

// Member of a line group.
struct Querschnittslinie {
  Querschnittskante *edge;
  double thickness;
};

struct Querschnittsgruppe {
  Querschnitt_Element header;
  int kind;
  Spannungsdehnungslinie *line;
  PtrArr *members;            // kinds 0, 1, 3: points, edges in boundary order, lines
  Querschnittsknoten *centre; // kind 2
  double radius;              // kind 2
  Group_Options options;
  Initial_Strain_Plane initial;
};

// Law_Options flag bits.
const int Law_Residual_Stiffness = 0x1;
const int Law_Residual_Not_One_Sided = 0x2;
const int Law_Residual_Not_Two_Sided = 0x4;
const int Law_Ignore_Prestrain = 0x1000;
const int Law_Initial_Planes = 0x2000;

struct Law_Options {
  int flags;
  int second;
  double factor; // stiffness factor
};

struct Querschnitt_Placement {
  double ys, zs, angle;
};

// Flag bits of a section.
const int Querschnitt_Placed = 0x1;
const int Querschnitt_Ranges_Collected = 0x2;
const int Querschnitt_Lines_Prepared = 0x4;
const int Querschnitt_Hull_Valid = 0x800;
const int Querschnitt_Kept = 0x1000;
const int Querschnitt_Has_Prestrain = 0x2000;
const int Querschnitt_Hull_Prestrain = 0x4000;
const int Querschnitt_Hull_Walk_Limits = 0x8000;
const int Querschnitt_Initial_Planes_Examined = 0x10000;
const int Querschnitt_Has_Initial_Planes = 0x20000;

// The convex hull of a section; built and read by the limit-plane code.
struct Hull_Buffer;
void Free_Hull_Buffer(Hull_Buffer *hull);

struct Querschnitt {
  Querschnitt_Element header;
  int highest_number; // "Groesste interne Elementnummer"
  PtrArr *nodes;
  PtrArr *edges;
  PtrArr *lines;
  PtrArr *groups;
  Querschnitt_Placement placement;
  Querschnitt_Placement applied; // placement last applied to the nodes
  double limit_reserve;          // cleared when the limits are collected
  double one_sided_min, one_sided_max;
  double two_sided_min, two_sided_max;
  double limit_extra[4]; // cleared when the limits are collected
  Law_Options law_options;
  int flags;
  int extra_size;
  Hull_Buffer *hull; // owned, or null
  // The caller's extra area of extra_size bytes follows the record.
};

// Start of the caller's extra area, or null for a missing section.
void *Get_Querschnitt_Extra(Querschnitt *section);

// ---------------------------------------------------------------- settings

extern int Querschnitt_Default_Flags;       // flags of a new section, 0
extern Group_Options Default_Group_Options; // {0, 0, 1.0}
extern int Querschnitt_Calc_Mode;           // 0x10000: initial strain planes on
extern double Prestrain_Factor;             // 1.0

int Get_Querschnitt_Calc_Mode(void);
void Set_Querschnitt_Calc_Mode(int mode);

// ---------------------------------------------------------------- construction

Querschnitt *New_Querschnitt(int id, int extra_size);
Querschnittsknoten *New_Querschnittsknoten(int id, double y, double z);
Querschnittskante *New_Querschnittskante(int id, Querschnittsknoten *anf, Querschnittsknoten *end,
                                         double stich);
Spannungsdehnungslinie *New_Spannungsdehnungslinie(int id, int type, const char *name,
                                                   const double *params);
Querschnittsgruppe *New_Querschnittspunktgruppe(int id, Spannungsdehnungslinie *line);
Querschnittsgruppe *New_Querschnittsflaeche(int id, Spannungsdehnungslinie *line);
Querschnittsgruppe *New_Querschnittskreis(int id, Spannungsdehnungslinie *line,
                                          Querschnittsknoten *centre, double radius);
Querschnittsgruppe *New_Querschnittsliniengruppe(int id, Spannungsdehnungslinie *line);

// Appends a member; the node or edge gains a reference. Null for another group kind.
Querschnittspunkt *Add_Querschnittspunkt(Querschnittsgruppe *group, Querschnittsknoten *node,
                                         double area);
Querschnittslinie *Add_Querschnittslinie(Querschnittsgruppe *group, Querschnittskante *edge,
                                         double thickness);
int Add_Querschnittsflaeche_Kante(Querschnittsgruppe *group, Querschnittskante *edge);

int Set_Spannungsdehnungslinie_Params(Querschnitt *section, Spannungsdehnungslinie *line,
                                      const double *params);
int Make_Bilinear_Law_Params(double E, double fu, double epsu, double Eh, double *params);
int Set_Group_Initial_Strain_Plane(Querschnittsgruppe *group, const Initial_Strain_Plane *plane);

// ---------------------------------------------------------------- lists

int Add_Querschnittsknoten(Querschnitt *section, Querschnittsknoten *node);
Querschnittsknoten *Remove_Querschnittsknoten(Querschnitt *section, int index);
int Get_Querschnittsknoten_Count(const Querschnitt *section);
int Get_Querschnittsknoten_Index(const Querschnitt *section, const Querschnittsknoten *node);
Querschnittsknoten *Get_Querschnittsknoten(const Querschnitt *section, int index);
Querschnittsknoten *Find_Querschnittsknoten(const Querschnitt *section, int id);
Querschnittsknoten *Find_Querschnittsknoten_By_Number(const Querschnitt *section, int number);

int Add_Querschnittskante(Querschnitt *section, Querschnittskante *edge);
Querschnittskante *Remove_Querschnittskante(Querschnitt *section, int index);
int Get_Querschnittskante_Count(const Querschnitt *section);
int Get_Querschnittskante_Index(const Querschnitt *section, const Querschnittskante *edge);
Querschnittskante *Get_Querschnittskante(const Querschnitt *section, int index);
Querschnittskante *Find_Querschnittskante(const Querschnitt *section, int id);
Querschnittskante *Find_Querschnittskante_By_Number(const Querschnitt *section, int number);

int Add_Spannungsdehnungslinie(Querschnitt *section, Spannungsdehnungslinie *line);
Spannungsdehnungslinie *Remove_Spannungsdehnungslinie(Querschnitt *section, int index);
int Get_Spannungsdehnungslinie_Count(const Querschnitt *section);
int Get_Spannungsdehnungslinie_Index(const Querschnitt *section,
                                     const Spannungsdehnungslinie *line);
Spannungsdehnungslinie *Get_Spannungsdehnungslinie(const Querschnitt *section, int index);
Spannungsdehnungslinie *Find_Spannungsdehnungslinie(const Querschnitt *section, int id);
Spannungsdehnungslinie *Find_Spannungsdehnungslinie_By_Number(const Querschnitt *section,
                                                              int number);

int Add_Querschnittsgruppe(Querschnitt *section, Querschnittsgruppe *group);
Querschnittsgruppe *Remove_Querschnittsgruppe(Querschnitt *section, int index);
int Get_Querschnittsgruppe_Count(const Querschnitt *section);
int Get_Querschnittsgruppe_Index(const Querschnitt *section, const Querschnittsgruppe *group);
Querschnittsgruppe *Get_Querschnittsgruppe(const Querschnitt *section, int index);
Querschnittsgruppe *Find_Querschnittsgruppe(const Querschnitt *section, int id);
Querschnittsgruppe *Find_Querschnittsgruppe_By_Number(const Querschnitt *section, int number);

// Listing " %s %d (%d, R%d)\n" of the section and every element in its lists.
void Print_Querschnitt_Elements(FILE *stream, const Querschnitt *section);

// ---------------------------------------------------------------- life cycle

void Free_Querschnittsgruppe(Querschnittsgruppe *group);
void Free_Querschnitt(Querschnitt *section);
// Frees the section unless it is marked kept.
void Delete_Querschnitt(Querschnitt *section);

// ---------------------------------------------------------------- state

// Bit 0 of the mode inverts the values first: the section is then turned by
// the angle and moved by the shifts instead of the coordinate system.
int Set_Querschnitt_Placement(Querschnitt *section, double ys, double zs, double angle, int mode);
int Set_Querschnitt_Placement_Record(Querschnitt *section, const Querschnitt_Placement *placement,
                                     int mode);
int Apply_Querschnitt_Placement(Querschnitt *section);

int Set_Querschnitt_Law_Options(Querschnitt *section, const Law_Options *options);
int Get_Querschnitt_Law_Options(const Querschnitt *section, Law_Options *options);

int Has_Initial_Strain_Plane(const Initial_Strain_Plane *plane);
int Has_Group_Initial_Strain_Planes(const Querschnitt *section);

int Collect_Querschnitt_Strain_Limits(Querschnitt *section);
int Prepare_Querschnitt(Querschnitt *section, int mask);
int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie *line, const Law_Options *options);

int Transform_Initial_Strain_Plane(const Initial_Strain_Plane *plane, double a, double b, double c,
                                   Initial_Strain_Plane *out);
int Combine_Strain_Planes(const Strain_Plane *first, const Strain_Plane *second, Strain_Plane *out);

// ---------------------------------------------------------------- solve scope

// While a solving operation runs on a section (the strain-plane iteration),
// its geometry, lines and settings stay as they are, and the integration and
// the limit code keep what they computed for it. Scopes nest; the outermost
// one names the section. Changing a line, a group's initial strain plane, the
// law options or the calculation mode ends what was kept.
void Begin_Querschnitt_Solve(const Querschnitt *section);
void End_Querschnitt_Solve(void);
// Nonzero while a scope runs on this section; it changes whenever what was
// kept must be forgotten.
unsigned Get_Querschnitt_Solve_Serial(const Querschnitt *section);
// What was kept for the section (null: for any section) is forgotten.
void Touch_Querschnitt_Solve(const Querschnitt *section);

// ---------------------------------------------------------------- list family and editing

// Match functions for Find_PtrArr_Item: the same element; an element whose
// internal number equals the int the key points to.
int Match_Element_Pointer(const void *element, const void *key);
int Match_Element_Number(const void *element, const void *key);

// The uniform names of the four element lists (index from 0; removing
// neither frees nor releases; -1 and null for a missing section or element).
Querschnittsknoten *Remove_Querschnittsknoten_At(Querschnitt *section, int index);
int Count_Querschnittsknoten(const Querschnitt *section);
int Find_Querschnittsknoten_Index(const Querschnitt *section, const Querschnittsknoten *node);
Querschnittsknoten *Get_Querschnittsknoten_At(const Querschnitt *section, int index);
Querschnittsknoten *Find_Querschnittsknoten_By_Id(const Querschnitt *section, int id);

Querschnittskante *Remove_Querschnittskante_At(Querschnitt *section, int index);
int Count_Querschnittskanten(const Querschnitt *section);
int Find_Querschnittskante_Index(const Querschnitt *section, const Querschnittskante *edge);
Querschnittskante *Get_Querschnittskante_At(const Querschnitt *section, int index);
Querschnittskante *Find_Querschnittskante_By_Id(const Querschnitt *section, int id);

Spannungsdehnungslinie *Remove_Spannungsdehnungslinie_At(Querschnitt *section, int index);
int Count_Spannungsdehnungslinien(const Querschnitt *section);
int Find_Spannungsdehnungslinie_Index(const Querschnitt *section,
                                      const Spannungsdehnungslinie *line);
Spannungsdehnungslinie *Get_Spannungsdehnungslinie_At(const Querschnitt *section, int index);
Spannungsdehnungslinie *Find_Spannungsdehnungslinie_By_Id(const Querschnitt *section, int id);

Querschnittsgruppe *Remove_Querschnittsgruppe_At(Querschnitt *section, int index);
int Count_Querschnittsgruppen(const Querschnitt *section);
int Find_Querschnittsgruppe_Index(const Querschnitt *section, const Querschnittsgruppe *group);
Querschnittsgruppe *Get_Querschnittsgruppe_At(const Querschnitt *section, int index);
Querschnittsgruppe *Find_Querschnittsgruppe_By_Id(const Querschnitt *section, int id);

void Free_Querschnittsknoten(Querschnittsknoten *node);
// Input coordinates; the placed ones follow at the next placement.
int Set_Querschnittsknoten_Coordinates(Querschnittsknoten *node, double y, double z);
// Releases both nodes and frees the edge.
void Free_Querschnittskante(Querschnittskante *edge);
// Rise and type (1 for a rise other than 0).
int Set_Querschnittskante_Stich(Querschnittskante *edge, double stich);

int Set_Querschnittsgruppe_Spannungsdehnungslinie(Querschnittsgruppe *group,
                                                  Spannungsdehnungslinie *line);
int Set_Querschnittskreis_Radius(Querschnittsgruppe *group, double radius);
// Member counts of the right group kind, 0 for another kind.
int Count_Querschnittspunkte(const Querschnittsgruppe *group);
int Count_Querschnittsflaeche_Kanten(const Querschnittsgruppe *group);
int Count_Querschnittslinien(const Querschnittsgruppe *group);
Querschnittspunkt *Get_Querschnittspunkt(const Querschnittsgruppe *group, int index);
Querschnittskante *Get_Querschnittsflaeche_Kante(const Querschnittsgruppe *group, int index);
Querschnittslinie *Get_Querschnittslinie(const Querschnittsgruppe *group, int index);
// Area of a point member, thickness of a line member.
int Set_Querschnittsgruppe_Member_Value(Querschnittspunkt *member, double value);
int Set_Querschnittsgruppe_Member_Value(Querschnittslinie *member, double value);

// Returns the previous options and stores the new ones; the default options
// and nothing stored for a missing group or options.
Group_Options Set_Querschnittsgruppe_Options(Querschnittsgruppe *group,
                                             const Group_Options *options);
Group_Options Get_Querschnittsgruppe_Options(const Querschnittsgruppe *group);
// The 14 parameters of the group's line into previous (may be null), then
// the given ones (may be null) into that line. A missing group gives the
// parameters of the built-in "B35", a group without line zeros. 1 when a
// line was there.
int Set_Querschnittsgruppe_Material(Querschnittsgruppe *group, const double *params,
                                    double *previous);
int Get_Querschnittsgruppe_Material(const Querschnittsgruppe *group, double *params);

#endif
