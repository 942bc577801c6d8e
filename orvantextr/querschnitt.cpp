// The general section engine: element headers, construction, the four element
// lists of a section, freeing, placement and the collected limit strains.
#include "orvantextr/querschnitt.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "orvantextr/querschnitt_text.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"

// Builds, numbers, prepares and frees cross-sections made of nodes, edges, stress-strain lines and
// groups. A section owns its elements through four lists; edges, groups and linked lines only hold
// counted references to what they use, and freeing goes by ownership, not by those counts.
// Prepare_Querschnitt brings placed coordinates, strain limits, prepared lines and initial planes
// up to date, guided by flags and by a comparison of placements. A file-wide solve scope hands out
// serial numbers, renewed when a change concerns the section being solved, so its begin and end
// calls must pair up.
const Element_Kind Element_Kinds[5] = {
    {"Spannungsdehnungslinie", "M", 0},
    {"Querschnittsknoten", "N", 1},
    {"Querschnittskante", "E", 2},
    {"Querschnittsgruppe", "G", 3},
    {"Querschnitt", "Q", 4},
};

int Querschnitt_Default_Flags = 0;
Group_Options Default_Group_Options = {0, 0, 1.0};
int Querschnitt_Calc_Mode = 0;
double Prestrain_Factor = 1.0;

int Get_Querschnitt_Calc_Mode(void) {
  return Querschnitt_Calc_Mode;
}

void Set_Querschnitt_Calc_Mode(int mode) {
  if (mode != Querschnitt_Calc_Mode) Touch_Querschnitt_Solve(nullptr);
  Querschnitt_Calc_Mode = mode;
}

// ---------------------------------------------------------------- solve scope

namespace {

// State of the one solve scope shared by the functions below. Solve_Serial is nonzero just while a
// scope with a section is open; Solve_Counter goes on across scopes, so a new scope does not
// repeat the serial of the one before it.
const Querschnitt *Solve_Section = nullptr;
int Solve_Depth = 0;
unsigned Solve_Serial = 0;
unsigned Solve_Counter = 0;

unsigned Next_Solve_Serial(void) {
  // 0 is kept to mean "no solve", so the counter steps over it on wrap-around: after the largest
  // unsigned value comes 1.
  if (++Solve_Counter == 0) ++Solve_Counter;
  return Solve_Counter;
}

} // namespace

void Begin_Querschnitt_Solve(const Querschnitt *section) {
  // Scopes nest by depth alone: an inner call does not change the section, even if it names
  // another one. The section and serial of the outermost call hold until its matching end.
  if (Solve_Depth++ > 0) return;
  Solve_Section = section;
  Solve_Serial = section ? Next_Solve_Serial() : 0;
}

void End_Querschnitt_Solve(void) {
  if (Solve_Depth <= 0 || --Solve_Depth > 0) return;
  Solve_Section = nullptr;
  Solve_Serial = 0;
}

unsigned Get_Querschnitt_Solve_Serial(const Querschnitt *section) {
  // 0 for null, outside a scope and for a section other than the one being solved, so a serial
  // other than 0 proves that this section is in its solve.
  return section && section == Solve_Section ? Solve_Serial : 0;
}

void Touch_Querschnitt_Solve(const Querschnitt *section) {
  if (Solve_Serial != 0 && (!section || section == Solve_Section))
    Solve_Serial = Next_Solve_Serial();
}

// ---------------------------------------------------------------- elements

void Init_Element(Querschnitt_Element *element, const Element_Kind *kind, int id, int references) {
  if (!element) return;
  element->kind = kind;
  element->id = id;
  element->number = 0;
  element->references = references;
}

void Set_Element_Number(Querschnitt_Element *element, int number) {
  if (element) element->number = number;
}

int Get_Element_Number(const Querschnitt_Element *element) {
  return element ? element->number : 0;
}

int Get_Element_Id(const Querschnitt_Element *element) {
  return element ? element->id : 0;
}

int Get_Element_Refcount(const Querschnitt_Element *element) {
  return element ? element->references : 0;
}

int Add_Element_Ref(Querschnitt_Element *element) {
  return element ? ++element->references : 0;
}

int Release_Element_Ref(Querschnitt_Element *element) {
  // Only counts. Reaching 0 frees nothing; the freeing functions decide that by ownership.
  return element ? --element->references : 0;
}

int Match_Element_Id(const void *element, const void *key) {
  if (!element || !key) return 0;
  // List entries are cast straight to Querschnitt_Element, here and in Find_By_Number, so header
  // has to stand at the start of each element struct.
  return static_cast<const Querschnitt_Element *>(element)->id == *static_cast<const int *>(key);
}

int Format_Element_Ref(char *buffer, size_t size, const Querschnitt_Element *element) {
  if (!buffer || size == 0 || !element || !element->kind) return 0;
  return snprintf(buffer, size, "%s %d %d", element->kind->short_name, element->id,
                  element->number);
}

int Is_Two_Sided_Law(const Spannungsdehnungslinie *line) {
  if (!line) return 0;
  int typ = Get_Law_Typ(line->type);
  if (typ == 1) return 0;
  if (typ == 2) return 1;
  // Other types are told apart by the sign of the strain limit: -3.5 is one-sided, 150 and also 0
  // are two-sided.
  return line->params[Law_Epsu] >= 0.0;
}

// ---------------------------------------------------------------- construction

static void Free_Element_Block(void *element) {
  Zek_Free(__FILE__, __LINE__, "null", element);
}

void *Get_Querschnitt_Extra(Querschnitt *section) {
  // The extra bytes follow the struct in the same allocation, so they are freed with the section
  // and must never be freed alone. With extra_size 0 the pointer marks the end of the block and
  // must not be read.
  return section ? section + 1 : nullptr;
}

Querschnitt *New_Querschnitt(int id, int extra_size) {
  if (extra_size < 0) extra_size = 0;
  Querschnitt *section = static_cast<Querschnitt *>(Zek_Calloc(
      __FILE__, __LINE__, "Querschnitt", 1, sizeof(Querschnitt) + static_cast<size_t>(extra_size)));
  if (!section) return nullptr;
  Init_Element(&section->header, &Element_Kinds[Kind_Querschnitt], id, 0);
  section->flags = Querschnitt_Default_Flags;
  section->extra_size = extra_size;
  section->nodes = New_PtrArr(0);
  section->edges = New_PtrArr(0);
  section->lines = New_PtrArr(0);
  section->groups = New_PtrArr(0);
  if (!section->nodes || !section->edges || !section->lines || !section->groups) {
    Delete_Querschnitt(section);
    return nullptr;
  }
  return section;
}

Querschnittsknoten *New_Querschnittsknoten(int id, double y, double z) {
  Querschnittsknoten *node = static_cast<Querschnittsknoten *>(
      Zek_Calloc(__FILE__, __LINE__, "Querschnittsknoten", 1, sizeof(Querschnittsknoten)));
  if (!node) return nullptr;
  Init_Element(&node->header, &Element_Kinds[Kind_Querschnittsknoten], id, 0);
  // The current coordinates start equal to the given ones, so a node is usable before a placement
  // is applied. y and z stay the reference for every later placement.
  node->y = node->y_current = y;
  node->z = node->z_current = z;
  return node;
}

Querschnittskante *New_Querschnittskante(int id, Querschnittsknoten *anf, Querschnittsknoten *end,
                                         double stich) {
  if (!anf || !end) return nullptr;
  Querschnittskante *edge = static_cast<Querschnittskante *>(
      Zek_Calloc(__FILE__, __LINE__, "Querschnittskante", 1, sizeof(Querschnittskante)));
  if (!edge) return nullptr;
  Init_Element(&edge->header, &Element_Kinds[Kind_Querschnittskante], id, 0);
  edge->type = stich != 0.0 ? 1 : 0;
  edge->anf = anf;
  edge->end = end;
  edge->stich = stich;
  // Counted only now that nothing can fail any more; an earlier count would be left on the nodes
  // with no edge to release it.
  Add_Element_Ref(&anf->header);
  Add_Element_Ref(&end->header);
  return edge;
}

Spannungsdehnungslinie *New_Spannungsdehnungslinie(int id, int type, const char *name,
                                                   const double *params) {
  if (!params) return nullptr;
  Spannungsdehnungslinie *line = static_cast<Spannungsdehnungslinie *>(
      Zek_Calloc(__FILE__, __LINE__, "Spannungsdehnungslinie", 1, sizeof(Spannungsdehnungslinie)));
  if (!line) return nullptr;
  if (name) {
    line->name = Zek_Strdup(__FILE__, __LINE__, "Spannungsdehnungslinie", name);
    if (!line->name) {
      Free_Element_Block(line);
      return nullptr;
    }
  }
  Init_Element(&line->header, &Element_Kinds[Kind_Spannungsdehnungslinie], id, 0);
  line->type = type;
  memcpy(line->params, params, sizeof(line->params));
  line->linked = nullptr;
  line->linked_factor = -1.0;
  line->segment_count = 0;
  return line;
}

// A group of the given kind on the line; a member list for every kind but the circle.
static Querschnittsgruppe *New_Group(int id, int kind, Spannungsdehnungslinie *line) {
  if (!line) return nullptr;
  Querschnittsgruppe *group = static_cast<Querschnittsgruppe *>(
      Zek_Calloc(__FILE__, __LINE__, "Querschnittsgruppe", 1, sizeof(Querschnittsgruppe)));
  if (!group) return nullptr;
  Init_Element(&group->header, &Element_Kinds[Kind_Querschnittsgruppe], id, 0);
  group->kind = kind;
  group->options = Default_Group_Options;
  // A circle is described by centre and radius and keeps members null, so counting its members
  // must yield 0 for a null list, as Free_Querschnittsgruppe counts before it looks at the kind.
  if (kind != Group_Circle) {
    group->members = New_PtrArr(0);
    if (!group->members) {
      Free_Element_Block(group);
      return nullptr;
    }
  }
  group->line = line;
  Add_Element_Ref(&line->header);
  return group;
}

Querschnittsgruppe *New_Querschnittspunktgruppe(int id, Spannungsdehnungslinie *line) {
  return New_Group(id, Group_Points, line);
}

Querschnittsgruppe *New_Querschnittsflaeche(int id, Spannungsdehnungslinie *line) {
  return New_Group(id, Group_Area, line);
}

Querschnittsgruppe *New_Querschnittsliniengruppe(int id, Spannungsdehnungslinie *line) {
  return New_Group(id, Group_Lines, line);
}

Querschnittsgruppe *New_Querschnittskreis(int id, Spannungsdehnungslinie *line,
                                          Querschnittsknoten *centre, double radius) {
  if (!centre) return nullptr;
  Querschnittsgruppe *group = New_Group(id, Group_Circle, line);
  if (!group) return nullptr;
  group->centre = centre;
  group->radius = radius;
  Add_Element_Ref(&centre->header);
  return group;
}

// Appends at the end; 1 when the entry then stands at the new last index.
static int Append_Item(PtrArr *array, void *item) {
  if (!array || !item) return 0;
  // Set_PtrArr_Item gives no result that is used here, so success is read back from the list: the
  // count must have grown by one and the entry must be the item.
  int index = Get_PtrArr_Count(array);
  Set_PtrArr_Item(array, index, item);
  return Get_PtrArr_Count(array) == index + 1 && Get_PtrArr_Item(array, index) == item;
}

Querschnittspunkt *Add_Querschnittspunkt(Querschnittsgruppe *group, Querschnittsknoten *node,
                                         double area) {
  if (!group || group->kind != Group_Points || !node) return nullptr;
  Querschnittspunkt *member = static_cast<Querschnittspunkt *>(
      Zek_Malloc(__FILE__, __LINE__, "Querschnittspunkt", sizeof(Querschnittspunkt)));
  if (!member) return nullptr;
  member->node = node;
  member->area = area;
  // Until it is in the list the block belongs to this function and is freed on failure; afterwards
  // it belongs to the group. The node is counted last, so a failure leaves its count unchanged.
  if (!Append_Item(group->members, member)) {
    Free_Element_Block(member);
    return nullptr;
  }
  Add_Element_Ref(&node->header);
  return member;
}

Querschnittslinie *Add_Querschnittslinie(Querschnittsgruppe *group, Querschnittskante *edge,
                                         double thickness) {
  if (!group || group->kind != Group_Lines || !edge) return nullptr;
  Querschnittslinie *member = static_cast<Querschnittslinie *>(
      Zek_Malloc(__FILE__, __LINE__, "Querschnittslinie", sizeof(Querschnittslinie)));
  if (!member) return nullptr;
  member->edge = edge;
  member->thickness = thickness;
  if (!Append_Item(group->members, member)) {
    Free_Element_Block(member);
    return nullptr;
  }
  Add_Element_Ref(&edge->header);
  return member;
}

int Add_Querschnittsflaeche_Kante(Querschnittsgruppe *group, Querschnittskante *edge) {
  if (!group || group->kind != Group_Area || !edge) return 0;
  // An area lists the edges themselves, without a member block around them, so freeing the group
  // must release these entries and not free them.
  if (!Append_Item(group->members, edge)) return 0;
  Add_Element_Ref(&edge->header);
  return 1;
}

int Set_Spannungsdehnungslinie_Params(Querschnitt *section, Spannungsdehnungslinie *line,
                                      const double *params) {
  if (!line || !params) return 0;
  memcpy(line->params, params, sizeof(line->params));
  Touch_Querschnitt_Solve(section);
  // Makes the next Prepare_Querschnitt prepare the lines again. With a null section only the
  // running solve is renewed and no flag changes.
  if (section) section->flags &= ~Querschnitt_Lines_Prepared;
  return 1;
}

int Make_Bilinear_Law_Params(double E, double fu, double epsu, double Eh, double *params) {
  if (!params) return 0;
  // Cleared before the checks, so a return of 0 leaves zeros in params, not the caller's old
  // values.
  for (int i = 0; i < Law_Param_Count; ++i) params[i] = 0.0;
  double limit = epsu > 0.0 ? epsu : 150.0;
  double stress = 1000.0 * fu; // N/mm² to kN/m²
  // If fu cannot be reached within the limit strain, E is raised until it is: E = 1000 and limit
  // 150 reach 150000 of the 235000 for fu = 235, so E becomes 1566.67 and the yield strain equals
  // the limit.
  if (stress > E * limit) E = stress / limit;
  // Hardening is held between 0 and 0.9999 E, which keeps the divisor E - m above 0 for a positive
  // E.
  double m = Eh >= 0.9999 * E ? 0.9999 * E : (Eh > 0.0 ? Eh : 0.0);
  // Without a positive modulus there is no elastic branch to end at a yield strain.
  if (!(E - m > 0.0)) return 0;
  // The yield strain is where the elastic branch meets the hardening branch that arrives at fu at
  // the limit strain. E = 210000, fu = 235, limit 150 and m = 1000 give 85000 / 209000 = 0.4067
  // and a yield stress of 85407; 1000 x 149.593 more makes 235000 again. With m = 0 the strain is
  // 1.119.
  double epsy = (stress - limit * m) / (E - m);
  params[Law_BetaD] = E * epsy;
  params[Law_BetaZ] = E * epsy;
  params[Law_EpsD] = -epsy;
  params[Law_EpsZ] = epsy;
  params[Law_Epsu] = limit;
  params[Law_Exponent] = 1.0;
  params[Law_Steigung] = m;
  return 1;
}

int Set_Group_Initial_Strain_Plane(Querschnittsgruppe *group, const Initial_Strain_Plane *plane) {
  if (!group) return 0;
  Touch_Querschnitt_Solve(nullptr);
  // Has_Initial_Strain_Plane also asks for bit 0x10000 of the calculation mode, so a plane given
  // while that bit is off is stored as zeros.
  if (plane && Has_Initial_Strain_Plane(plane)) {
    group->initial = *plane;
  } else {
    group->initial = Initial_Strain_Plane{0.0, 0.0, 0.0, 0};
  }
  return 1;
}

// ---------------------------------------------------------------- lists

// Appends and numbers the element: number 0 or below gets the highest plus one.
static int Add_Element(Querschnitt *section, PtrArr *list, Querschnitt_Element *element) {
  if (!section || !list || !element) return 0;
  // No number is left above the highest one to give.
  if (element->number <= 0 && section->highest_number == INT_MAX) return 0;
  if (!Append_Item(list, element)) return 0;
  if (element->number <= 0) {
    // One count serves all four lists of the section. In a new section, elements arriving with
    // numbers 0, 7 and 0 end up with 1, 7 and 8.
    element->number = ++section->highest_number;
  } else if (element->number > section->highest_number) {
    section->highest_number = element->number;
  }
  return 1;
}

static void *Remove_Item(PtrArr *list, int index) {
  int count = Get_PtrArr_Count(list);
  if (index < 0 || index >= count) return nullptr;
  // The element is handed back, not freed, and its references stay as they are; the caller owns it
  // now. Later entries move down one index, and highest_number is not lowered, so Add_Element does
  // not give its number out again.
  void *item = list->table[index];
  for (int i = index; i + 1 < count; ++i) list->table[i] = list->table[i + 1];
  list->table[count - 1] = nullptr;
  list->count = count - 1;
  return item;
}

static int Index_Of_Item(const PtrArr *list, const void *item) {
  if (!item) return -1;
  int count = Get_PtrArr_Count(list);
  for (int i = 0; i < count; ++i)
    if (list->table[i] == item) return i;
  return -1;
}

static void *Find_By_Id(const PtrArr *list, int id) {
  return Find_PtrArr_Item(list, &id, Match_Element_Id, nullptr);
}

static void *Find_By_Number(const PtrArr *list, int number) {
  int count = Get_PtrArr_Count(list);
  for (int i = 0; i < count; ++i) {
    const Querschnitt_Element *element = static_cast<const Querschnitt_Element *>(list->table[i]);
    if (element && element->number == number) return list->table[i];
  }
  return nullptr;
}

// One set of seven list functions per element type. Add passes the header's address and the others
// cast the stored pointer back to Type, which again needs header at the start. A null section
// yields 0, null or, for the index, -1.
#define QUERSCHNITT_LIST_FAMILY(Type, field)                                                       \
  int Add_##Type(Querschnitt *section, Type *element) {                                            \
    return section && element ? Add_Element(section, section->field, &element->header) : 0;        \
  }                                                                                                \
  Type *Remove_##Type(Querschnitt *section, int index) {                                           \
    return section ? static_cast<Type *>(Remove_Item(section->field, index)) : nullptr;            \
  }                                                                                                \
  int Get_##Type##_Count(const Querschnitt *section) {                                             \
    return section ? Get_PtrArr_Count(section->field) : 0;                                         \
  }                                                                                                \
  int Get_##Type##_Index(const Querschnitt *section, const Type *element) {                        \
    return section ? Index_Of_Item(section->field, element) : -1;                                  \
  }                                                                                                \
  Type *Get_##Type(const Querschnitt *section, int index) {                                        \
    return section ? static_cast<Type *>(Get_PtrArr_Item(section->field, index)) : nullptr;        \
  }                                                                                                \
  Type *Find_##Type(const Querschnitt *section, int id) {                                          \
    return section ? static_cast<Type *>(Find_By_Id(section->field, id)) : nullptr;                \
  }                                                                                                \
  Type *Find_##Type##_By_Number(const Querschnitt *section, int number) {                          \
    return section ? static_cast<Type *>(Find_By_Number(section->field, number)) : nullptr;        \
  }

QUERSCHNITT_LIST_FAMILY(Querschnittsknoten, nodes)
QUERSCHNITT_LIST_FAMILY(Querschnittskante, edges)
QUERSCHNITT_LIST_FAMILY(Spannungsdehnungslinie, lines)
QUERSCHNITT_LIST_FAMILY(Querschnittsgruppe, groups)

#undef QUERSCHNITT_LIST_FAMILY

void Print_Querschnitt_Elements(FILE *stream, const Querschnitt *section) {
  if (!stream || !section) return;
  Dump_Element_Ref(stream, &section->header);
  const PtrArr *lists[4] = {section->nodes, section->edges, section->lines, section->groups};
  for (const PtrArr *list : lists) {
    int count = Get_PtrArr_Count(list);
    for (int i = 0; i < count; ++i)
      Dump_Element_Ref(stream, static_cast<const Querschnitt_Element *>(list->table[i]));
  }
}

// ---------------------------------------------------------------- life cycle

void Free_Querschnittsgruppe(Querschnittsgruppe *group) {
  // The group releases what it points to, so its nodes, edges and line must still be alive. It
  // does not take itself out of a section's list; Remove_Querschnittsgruppe has to do that
  // beforehand if the section lives on.
  if (!group) return;
  int count = Get_PtrArr_Count(group->members);
  switch (group->kind) {
  case Group_Points:
    for (int i = 0; i < count; ++i) {
      Querschnittspunkt *member = static_cast<Querschnittspunkt *>(group->members->table[i]);
      if (!member) continue;
      // Point and line members are blocks owned by the group and are freed; the node or edge
      // behind them only loses a reference.
      Release_Element_Ref(member->node ? &member->node->header : nullptr);
      Free_Element_Block(member);
    }
    break;
  case Group_Area:
    for (int i = 0; i < count; ++i) {
      Querschnittskante *edge = static_cast<Querschnittskante *>(group->members->table[i]);
      Release_Element_Ref(edge ? &edge->header : nullptr);
    }
    break;
  case Group_Circle:
    Release_Element_Ref(group->centre ? &group->centre->header : nullptr);
    break;
  case Group_Lines:
    for (int i = 0; i < count; ++i) {
      Querschnittslinie *member = static_cast<Querschnittslinie *>(group->members->table[i]);
      if (!member) continue;
      Release_Element_Ref(member->edge ? &member->edge->header : nullptr);
      Free_Element_Block(member);
    }
    break;
  default:
    break;
  }
  Delete_PtrArr(group->members);
  Release_Element_Ref(group->line ? &group->line->header : nullptr);
  Free_Element_Block(group);
}

void Free_Querschnitt(Querschnitt *section) {
  if (!section) return;
  // Order matters: users go before what they use, since each release writes to the element it
  // points to. Groups come before lines, edges and nodes, and edges before nodes; the reverse
  // order would write to freed memory.
  int count = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < count; ++i)
    Free_Querschnittsgruppe(static_cast<Querschnittsgruppe *>(section->groups->table[i]));
  // Linked lines may stand anywhere in the list: release every link before
  // any line is freed.
  count = Get_PtrArr_Count(section->lines);
  for (int i = 0; i < count; ++i) {
    Spannungsdehnungslinie *line = static_cast<Spannungsdehnungslinie *>(section->lines->table[i]);
    if (line && line->linked) {
      Release_Element_Ref(&line->linked->header);
      line->linked = nullptr;
    }
  }
  for (int i = 0; i < count; ++i) {
    Spannungsdehnungslinie *line = static_cast<Spannungsdehnungslinie *>(section->lines->table[i]);
    if (!line) continue;
    Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line->name);
    Free_Element_Block(line);
  }
  count = Get_PtrArr_Count(section->edges);
  for (int i = 0; i < count; ++i) {
    Querschnittskante *edge = static_cast<Querschnittskante *>(section->edges->table[i]);
    if (!edge) continue;
    Release_Element_Ref(edge->anf ? &edge->anf->header : nullptr);
    Release_Element_Ref(edge->end ? &edge->end->header : nullptr);
    Free_Element_Block(edge);
  }
  count = Get_PtrArr_Count(section->nodes);
  for (int i = 0; i < count; ++i) Free_Element_Block(section->nodes->table[i]);
  Delete_PtrArr(section->groups);
  Delete_PtrArr(section->lines);
  Delete_PtrArr(section->edges);
  Delete_PtrArr(section->nodes);
  Free_Hull_Buffer(section->hull);
  Free_Element_Block(section);
}

void Delete_Querschnitt(Querschnitt *section) {
  if (!section || (section->flags & Querschnitt_Kept)) return;
  Free_Querschnitt(section);
}

// ---------------------------------------------------------------- placement

int Set_Querschnitt_Placement(Querschnitt *section, double ys, double zs, double angle, int mode) {
  if (!section) return 0;
  if (mode & 1) {
    if (ys != 0.0 || zs != 0.0) {
      double c = cos(angle), s = sin(angle);
      // Apply_Querschnitt_Placement computes R (x - shift); its inverse has the opposite angle and
      // the shift -R shift. With ys = 1, zs = 0 and 90 degrees the inverse is (0, 1) and -90
      // degrees: the point (3, 0) goes to (0, -2) and from there back to (3, 0).
      double inverted_ys = -(ys * c + zs * s);
      double inverted_zs = ys * s - zs * c;
      ys = inverted_ys;
      zs = inverted_zs;
    }
    angle = -angle;
  }
  // Only recorded here; the nodes move when Prepare_Querschnitt sees that placement and applied
  // differ.
  section->placement = Querschnitt_Placement{ys, zs, angle};
  return 1;
}

int Set_Querschnitt_Placement_Record(Querschnitt *section, const Querschnitt_Placement *placement,
                                     int mode) {
  if (!section || !placement) return 0;
  return Set_Querschnitt_Placement(section, placement->ys, placement->zs, placement->angle, mode);
}

int Apply_Querschnitt_Placement(Querschnitt *section) {
  if (!section) return 0;
  const Querschnitt_Placement p = section->placement;
  double c = cos(p.angle), s = sin(p.angle);
  int count = Get_PtrArr_Count(section->nodes);
  for (int i = 0; i < count; ++i) {
    Querschnittsknoten *node = static_cast<Querschnittsknoten *>(section->nodes->table[i]);
    if (!node) continue;
    // Starts from y and z, never from the current coordinates, so repeated calls do not add up.
    // With ys = 1, zs = 0 and angle 0 a node at (3, 2) gets (2, 2).
    double dy = node->y - p.ys, dz = node->z - p.zs;
    node->y_current = c * dy + s * dz;
    node->z_current = c * dz - s * dy;
  }
  section->applied = p;
  section->flags |= Querschnitt_Placed;
  return 1;
}

// ---------------------------------------------------------------- state

int Set_Querschnitt_Law_Options(Querschnitt *section, const Law_Options *options) {
  if (!section) return 0;
  Law_Options given = options ? *options : Law_Options{0, 0, 0.0};
  const Law_Options &old = section->law_options;
  // Equal options keep the prepared lines and the serial. old refers into the section, so the
  // comparison has to precede the assignment below.
  if (given.flags != old.flags || given.second != old.second || given.factor != old.factor) {
    section->flags &= ~Querschnitt_Lines_Prepared;
    Touch_Querschnitt_Solve(section);
  }
  section->law_options = given;
  return 1;
}

int Get_Querschnitt_Law_Options(const Querschnitt *section, Law_Options *options) {
  if (!section || !options) return 0;
  *options = section->law_options;
  return 1;
}

int Has_Initial_Strain_Plane(const Initial_Strain_Plane *plane) {
  if (!plane || !(Querschnitt_Calc_Mode & 0x10000)) return 0;
  if (!(plane->flags & Initial_Strain_Plane_Active)) return 0;
  return plane->e0 != 0.0 || plane->ky != 0.0 || plane->kz != 0.0;
}

int Has_Group_Initial_Strain_Planes(const Querschnitt *section) {
  if (!section || !(Querschnitt_Calc_Mode & 0x10000)) return 0;
  // The flag is set by Prepare_Querschnitt; before that has run the answer says nothing about the
  // groups.
  return (section->flags & Querschnitt_Has_Initial_Planes) != 0;
}

int Collect_Querschnitt_Strain_Limits(Querschnitt *section) {
  if (!section) return 0;
  bool one_found = false, two_found = false;
  double one_min = 0.0, one_max = 0.0, two_min = 0.0, two_max = 0.0;
  int count = Get_PtrArr_Count(section->lines);
  for (int i = 0; i < count; ++i) {
    const Spannungsdehnungslinie *line =
        static_cast<const Spannungsdehnungslinie *>(section->lines->table[i]);
    if (!line) continue;
    // Both kinds end at -|epsu| below. Above, a two-sided law ends at +|epsu| and a one-sided one
    // at its EpsD. One-sided laws of -3.5 with EpsD -2.0 and -2.6 with EpsD -2.3 give the widest
    // range, -3.5 to -2.0.
    double lower = -fabs(line->params[Law_Epsu]);
    if (Is_Two_Sided_Law(line)) {
      double upper = fabs(line->params[Law_Epsu]);
      if (!two_found || lower < two_min) two_min = lower;
      if (!two_found || upper > two_max) two_max = upper;
      two_found = true;
    } else {
      double upper = line->params[Law_EpsD];
      if (!one_found || lower < one_min) one_min = lower;
      if (!one_found || upper > one_max) one_max = upper;
      one_found = true;
    }
  }
  // A missing kind takes over the range of the other one, so both pairs are usable with one kind
  // of law. With no lines at all every limit is 0.
  if (!one_found) {
    one_min = two_min;
    one_max = two_max;
  }
  if (!two_found) {
    two_min = one_min;
    two_max = one_max;
  }
  section->limit_reserve = 0.0;
  for (double &value : section->limit_extra) value = 0.0;
  section->one_sided_min = one_min;
  section->one_sided_max = one_max;
  section->two_sided_min = two_min;
  section->two_sided_max = two_max;
  section->flags |= Querschnitt_Ranges_Collected;
  return 1;
}

int Prepare_Querschnitt(Querschnitt *section, int mask) {
  if (!section) return 0;
  // The caller can force steps to run again by naming their flags; bits outside 0x10007 are
  // ignored, so the mask cannot clear other flags.
  if (mask) section->flags &= ~(mask & 0x10007);
  int ok = 1;
  const Querschnitt_Placement &p = section->placement, &a = section->applied;
  if (!(section->flags & Querschnitt_Placed) || p.ys != a.ys || p.zs != a.zs ||
      p.angle != a.angle) {
    if (!Apply_Querschnitt_Placement(section)) ok = 0;
  }
  if (!(section->flags & Querschnitt_Ranges_Collected)) {
    if (!Collect_Querschnitt_Strain_Limits(section)) ok = 0;
  }
  if (!(section->flags & Querschnitt_Lines_Prepared)) {
    Touch_Querschnitt_Solve(section);
    section->flags &= ~(Querschnitt_Hull_Valid | Querschnitt_Has_Prestrain);
    int count = Get_PtrArr_Count(section->lines);
    for (int i = 0; i < count; ++i) {
      Spannungsdehnungslinie *line =
          static_cast<Spannungsdehnungslinie *>(section->lines->table[i]);
      if (!Prepare_Spannungsdehnungslinie(line, &section->law_options)) {
        ok = 0;
        continue;
      }
      if (line->prestrain_plane.eps0 != 0.0 || line->prestrain_plane.curvature != 0.0)
        section->flags |= Querschnitt_Has_Prestrain;
    }
    section->flags |= Querschnitt_Lines_Prepared;
  }
  if (!(section->flags & Querschnitt_Initial_Planes_Examined)) {
    int saved = Get_Querschnitt_Calc_Mode();
    // Has_Initial_Strain_Plane answers 0 without bit 0x10000, so the bit is set for the search:
    // the flag then tells what the groups hold, whatever the mode. The saved mode has to be put
    // back on every way out of the loop, hence break and no return.
    Set_Querschnitt_Calc_Mode(0x10000);
    section->flags &= ~Querschnitt_Has_Initial_Planes;
    int count = Get_PtrArr_Count(section->groups);
    for (int i = 0; i < count; ++i) {
      const Querschnittsgruppe *group =
          static_cast<const Querschnittsgruppe *>(section->groups->table[i]);
      if (group && Has_Initial_Strain_Plane(&group->initial)) {
        section->flags |= Querschnitt_Has_Initial_Planes;
        break;
      }
    }
    Set_Querschnitt_Calc_Mode(saved);
    section->flags |= Querschnitt_Initial_Planes_Examined;
  }
  return ok;
}

// ---------------------------------------------------------------- strain planes

int Transform_Initial_Strain_Plane(const Initial_Strain_Plane *plane, double a, double b, double c,
                                   Initial_Strain_Plane *out) {
  if (!out) return 0;
  if (!plane) {
    *out = Initial_Strain_Plane{0.0, 0.0, 0.0, 0};
    return 0;
  }
  const Initial_Strain_Plane p = *plane; // out may be the plane itself
  double cs = cos(c), sn = sin(c);
  // The strain at the new origin (a, b): e0 = 1, ky = 2, kz = 0 and a = 3 give 7.
  out->e0 = p.e0 + a * p.ky + b * p.kz;
  out->ky = cs * p.ky + sn * p.kz;
  out->kz = cs * p.kz - sn * p.ky;
  out->flags = p.flags;
  return 1;
}

int Combine_Strain_Planes(const Strain_Plane *first, const Strain_Plane *second,
                          Strain_Plane *out) {
  if (!out) return 0;
  double ky = 0.0, kz = 0.0, eps0 = 0.0, d = 0.0;
  const Strain_Plane *planes[2] = {first, second};
  // Angles cannot be added, so each plane is split into ky and kz and those are summed. A null
  // plane counts as zero.
  for (const Strain_Plane *p : planes) {
    if (!p) continue;
    // cos(±0) is 1 and sin(±0) is ±0 exactly.
    ky += p->curvature * (p->angle == 0.0 ? 1.0 : cos(p->angle));
    kz += p->curvature * (p->angle == 0.0 ? p->angle : sin(p->angle));
    eps0 += p->eps0;
    d += p->d;
  }
  // Nothing is written before both planes are read, so out may be one of them.
  out->eps0 = eps0;
  out->d = d;
  // Opposite curvatures can cancel out; the angle then has no meaning and is set to 0 for a
  // definite result.
  if (ky == 0.0 && kz == 0.0) {
    out->angle = 0.0;
    out->curvature = 0.0;
  } else {
    // Curvature 3 at angle 0 and 4 at a right angle combine to 5 at 0.927.
    out->angle = atan2(kz, ky);
    out->curvature = sqrt(ky * ky + kz * kz);
  }
  return 1;
}
