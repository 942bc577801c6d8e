// Editing of a general section: the uniform names of the element lists,
// freeing and changing nodes and edges, group members, options and material.
#include "orvantextr/querschnitt.h"

#include <cstring>

#include "orvantextr/spannungsdehnung.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"

// Edits nodes, edges, groups and material in place and gives checked access to the members of a
// group. Setters call Touch_Querschnitt_Solve before they write, because Integrate_Querschnitt
// finds its kept results by a solve serial and a key that holds no geometry, options or material.
// An edge holds a reference on each end node and a group one on its law, so replacing or freeing
// the holder has to give them back. The two match functions share one signature but read the key
// differently: as the element's own address, or as the address of an int.
int Match_Element_Pointer(const void *element, const void *key) {
  return element && element == key;
}

// The key is the address of an int, not the number itself. A null element matches nothing, so
// empty slots can be passed in.
int Match_Element_Number(const void *element, const void *key) {
  if (!element || !key) return 0;
  return Get_Element_Number(static_cast<const Querschnitt_Element *>(element)) ==
         *static_cast<const int *>(key);
}

// The list family under its uniform names forwards to the section's lists.
#define QUERSCHNITT_UNIFORM_LIST(Type, Plural)                                                     \
  Type *Remove_##Type##_At(Querschnitt *section, int index) {                                      \
    return Remove_##Type(section, index);                                                          \
  }                                                                                                \
  int Count_##Plural(const Querschnitt *section) {                                                 \
    return Get_##Type##_Count(section);                                                            \
  }                                                                                                \
  int Find_##Type##_Index(const Querschnitt *section, const Type *element) {                       \
    return Get_##Type##_Index(section, element);                                                   \
  }                                                                                                \
  Type *Get_##Type##_At(const Querschnitt *section, int index) {                                   \
    return Get_##Type(section, index);                                                             \
  }                                                                                                \
  Type *Find_##Type##_By_Id(const Querschnitt *section, int id) {                                  \
    return Find_##Type(section, id);                                                               \
  }

// Each use defines five functions, for example Remove_Querschnittskante_At and
// Count_Querschnittskanten. The plural is a separate argument because it cannot be formed from the
// type name; for nodes both are the same word.
QUERSCHNITT_UNIFORM_LIST(Querschnittsknoten, Querschnittsknoten)
QUERSCHNITT_UNIFORM_LIST(Querschnittskante, Querschnittskanten)
QUERSCHNITT_UNIFORM_LIST(Spannungsdehnungslinie, Spannungsdehnungslinien)
QUERSCHNITT_UNIFORM_LIST(Querschnittsgruppe, Querschnittsgruppen)

#undef QUERSCHNITT_UNIFORM_LIST

// ---------------------------------------------------------------- nodes and edges

void Free_Querschnittsknoten(Querschnittsknoten *node) {
  Zek_Free(__FILE__, __LINE__, "Querschnittsknoten", node);
}

// Only the input coordinates change. y_current and z_current keep their values here; the
// integration reads those for a plane of angle 0 and turns y and z itself for any other angle.
int Set_Querschnittsknoten_Coordinates(Querschnittsknoten *node, double y, double z) {
  if (!node) return 0;
  // The node gives no way to its section here, so null is passed in place of one.
  Touch_Querschnitt_Solve(nullptr);
  node->y = y;
  node->z = z;
  return 1;
}

// The ends are read from the edge, so they must be released before its memory goes. Each end is
// released on its own, so an edge that starts and ends at one node gives back two references.
void Free_Querschnittskante(Querschnittskante *edge) {
  if (!edge) return;
  Release_Element_Ref(edge->anf ? &edge->anf->header : nullptr);
  Release_Element_Ref(edge->end ? &edge->end->header : nullptr);
  Zek_Free(__FILE__, __LINE__, "Querschnittskante", edge);
}

int Set_Querschnittskante_Stich(Querschnittskante *edge, double stich) {
  if (!edge) return 0;
  Touch_Querschnitt_Solve(nullptr);
  edge->stich = stich;
  // The type is derived from the value so that the two agree: 0.0 gives type 0, while 0.5 and -0.5
  // both give type 1.
  edge->type = stich != 0.0 ? 1 : 0;
  return 1;
}

// ---------------------------------------------------------------- groups

int Set_Querschnittsgruppe_Spannungsdehnungslinie(Querschnittsgruppe *group,
                                                  Spannungsdehnungslinie *line) {
  if (!group || !line) return 0;
  // Setting the law already in place changes nothing and still returns 1. Without this test the
  // release would run before the add, and a law referenced only by this group could drop to zero
  // references in between.
  if (group->line != line) {
    Touch_Querschnitt_Solve(nullptr);
    Release_Element_Ref(group->line ? &group->line->header : nullptr);
    group->line = line;
    Add_Element_Ref(&line->header);
  }
  return 1;
}

// Negative radii are accepted: the integration takes the absolute value and reverses the weight,
// so a radius of -0.2 subtracts a disc of radius 0.2.
int Set_Querschnittskreis_Radius(Querschnittsgruppe *group, double radius) {
  if (!group || group->kind != Group_Circle) return 0;
  Touch_Querschnitt_Solve(nullptr);
  group->radius = radius;
  return 1;
}

// A group of another kind counts as having no members, which is what makes Get_Member refuse every
// index for it.
static int Count_Members(const Querschnittsgruppe *group, int kind) {
  return group && group->kind == kind ? Get_PtrArr_Count(group->members) : 0;
}

// The range test also covers a null group and a wrong kind, since both give a count of 0 and even
// index 0 then fails. The casts in the typed getters depend on this.
static void *Get_Member(const Querschnittsgruppe *group, int kind, int index) {
  if (index < 0 || index >= Count_Members(group, kind)) return nullptr;
  return Get_PtrArr_Item(group->members, index);
}

int Count_Querschnittspunkte(const Querschnittsgruppe *group) {
  return Count_Members(group, Group_Points);
}

int Count_Querschnittsflaeche_Kanten(const Querschnittsgruppe *group) {
  return Count_Members(group, Group_Area);
}

int Count_Querschnittslinien(const Querschnittsgruppe *group) {
  return Count_Members(group, Group_Lines);
}

Querschnittspunkt *Get_Querschnittspunkt(const Querschnittsgruppe *group, int index) {
  return static_cast<Querschnittspunkt *>(Get_Member(group, Group_Points, index));
}

// An area holds its edges directly, whereas point and line groups hold records that pair a node or
// edge with an area or thickness.
Querschnittskante *Get_Querschnittsflaeche_Kante(const Querschnittsgruppe *group, int index) {
  return static_cast<Querschnittskante *>(Get_Member(group, Group_Area, index));
}

Querschnittslinie *Get_Querschnittslinie(const Querschnittsgruppe *group, int index) {
  return static_cast<Querschnittslinie *>(Get_Member(group, Group_Lines, index));
}

// The overload is chosen by the member's pointer type, so a bare nullptr does not compile; a typed
// null pointer returns 0.
int Set_Querschnittsgruppe_Member_Value(Querschnittspunkt *member, double value) {
  if (!member) return 0;
  Touch_Querschnitt_Solve(nullptr);
  member->area = value;
  return 1;
}

int Set_Querschnittsgruppe_Member_Value(Querschnittslinie *member, double value) {
  if (!member) return 0;
  Touch_Querschnitt_Solve(nullptr);
  member->thickness = value;
  return 1;
}

// Returns the replaced options so that a caller can put them back later. If either argument is
// null nothing changes and the defaults are returned, not the group's current options.
Group_Options Set_Querschnittsgruppe_Options(Querschnittsgruppe *group,
                                             const Group_Options *options) {
  if (!group || !options) return Default_Group_Options;
  Touch_Querschnitt_Solve(nullptr);
  Group_Options previous = group->options;
  group->options = *options;
  return previous;
}

Group_Options Get_Querschnittsgruppe_Options(const Querschnittsgruppe *group) {
  return group ? group->options : Default_Group_Options;
}

// There are three cases: a group with a law gives that law's parameters and 1, a group without one
// gives zeros and 0, and a null group gives the built-in "B35" parameters, also with 0. The result
// therefore tells whether the group has a law, not whether params was filled.
int Get_Querschnittsgruppe_Material(const Querschnittsgruppe *group, double *params) {
  const Spannungsdehnungslinie *source =
      group ? group->line : Find_Builtin_Spannungsdehnungslinie("B35");
  if (params) {
    if (source) {
      memcpy(params, source->params, Law_Param_Count * sizeof(double));
    } else {
      for (int i = 0; i < Law_Param_Count; ++i) params[i] = 0.0;
    }
  }
  return group && group->line ? 1 : 0;
}

int Set_Querschnittsgruppe_Material(Querschnittsgruppe *group, const double *params,
                                    double *previous) {
  double old[Law_Param_Count];
  int found = Get_Querschnittsgruppe_Material(group, old);
  // previous is written before params is read, so the two must be different arrays; with one array
  // for both, the old values would be written back.
  if (previous) memcpy(previous, old, sizeof(old));
  if (found && params) {
    Touch_Querschnitt_Solve(nullptr);
    // The values go into the law itself, so every group that shares it changes too. params must
    // hold Law_Param_Count doubles.
    memcpy(group->line->params, params, sizeof(old));
  }
  return found;
}
