// Element references and the plain-text form of a general section: every
// element is its reference line followed by its record; elements name each
// other by internal number, so what refers must follow what it refers to.
#include "orvantextr/querschnitt_text.h"

#include <cstring>

#include "orvantextr/spannungsdehnung.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"

// Name brackets of a stress-strain line record (« and » in code page 850).
#define NAME_OPEN "\xAE"
// Both brackets are separate literals joined to their neighbours by the compiler. That ends the
// hex escape at the closing quote; written in one literal, a following letter from A to F or a
// digit would be taken into the escape. The writer and the reader of line records must use the
// same pair.
#define NAME_CLOSE "\xAF"

namespace {

// Flag bits of a written line record: a parameter count, a reference follows.
const int Record_Has_Count = 0x400000;
const int Record_Has_Reference = 0x800000;
// Tied to the width 99 in the scan format of Read_Spannungsdehnungslinie, whose buffer has one
// more byte for the terminator; change both together.
const int Record_Name_Max = 99;

// Number 0 stands for a missing element in the text, so elements that can be referred to need
// numbers from 1 upwards.
int Number_Of(const Querschnitt_Element *element) {
  return element ? element->number : 0;
}

// Appends a read element to its list by the section's numbering rule.
int Add_Read_Element(Querschnitt *section, Querschnitt_Element *element) {
  // The casts turn a pointer to the header back into a pointer to the whole element, which holds
  // only while the header is the first member of each of these structs.
  switch (element->kind->number) {
  case Kind_Querschnittsknoten:
    return Add_Querschnittsknoten(section, reinterpret_cast<Querschnittsknoten *>(element));
  case Kind_Querschnittskante:
    return Add_Querschnittskante(section, reinterpret_cast<Querschnittskante *>(element));
  case Kind_Spannungsdehnungslinie:
    return Add_Spannungsdehnungslinie(section, reinterpret_cast<Spannungsdehnungslinie *>(element));
  case Kind_Querschnittsgruppe:
    return Add_Querschnittsgruppe(section, reinterpret_cast<Querschnittsgruppe *>(element));
  default:
    return 0;
  }
}

} // namespace

// ---------------------------------------------------------------- references

int Copy_Element_Ref(Querschnitt_Element *element, const Querschnitt_Element *reference) {
  // Takes over the whole header, reference count included. The readers therefore call it on a new
  // element before that element joins the section and others can refer to it.
  if (!element || !reference) return 0;
  *element = *reference;
  return 1;
}

const Querschnitt_Element_Kind *Get_Element_Kind(const Querschnitt_Element *element) {
  return element ? element->kind : nullptr;
}

int Write_Element_Ref(FILE *stream, const Querschnitt_Element *element) {
  if (!stream || !element || !element->kind) return 0;
  char text[64];
  if (Format_Element_Ref(text, sizeof text, element) <= 0) return 0;
  return fprintf(stream, "%s\n", text) >= 0;
}

// Reads the kind word, id and number and accepts them only if the word is the short name of the
// expected kind. This is how a reader notices that the text is out of step with the order it
// expects. The reference starts with a count of 0, because counts are not stored in the text.
int Read_Element_Ref(FILE *stream, const Querschnitt_Element_Kind *kind,
                     Querschnitt_Element *reference) {
  if (!stream || !kind || !reference) return 0;
  // Room for the 20 characters the scan format admits and the terminator.
  char word[21];
  int id = 0, number = 0;
  if (fscanf(stream, " %20s %d %d", word, &id, &number) != 3) return 0;
  if (strcmp(word, kind->short_name) != 0) return 0;
  *reference = Querschnitt_Element{kind, id, number, 0};
  return 1;
}

// Output for people: it uses the long name and shows the reference count. Read_Element_Ref cannot
// take it back, since the bracket before the number stops the scan.
void Dump_Element_Ref(FILE *stream, const Querschnitt_Element *element) {
  if (!stream || !element || !element->kind) return;
  fprintf(stream, " %s %d (%d, R%d)\n", element->kind->long_name, element->id, element->number,
          element->references);
}

// ---------------------------------------------------------------- writers

int Write_Querschnittsknoten(FILE *stream, const Querschnittsknoten *node) {
  if (!stream || !node || !Write_Element_Ref(stream, &node->header)) return 0;
  // Six significant digits are kept, so 1234.5678 is written as 1234.57 and reading back does not
  // restore every coordinate exactly.
  return fprintf(stream, "%.6g %.6g\n", node->y, node->z) >= 0;
}

int Write_Querschnittskante(FILE *stream, const Querschnittskante *edge) {
  if (!stream || !edge || !Write_Element_Ref(stream, &edge->header)) return 0;
  return fprintf(stream, "%d %d %d %.6g\n", edge->type,
                 Number_Of(edge->anf ? &edge->anf->header : nullptr),
                 Number_Of(edge->end ? &edge->end->header : nullptr), edge->stich) >= 0;
}

int Write_Spannungsdehnungslinie(FILE *stream, const Spannungsdehnungslinie *line) {
  if (!stream || !line || !Write_Element_Ref(stream, &line->header)) return 0;
  // The reference bit is derived from the linked pointer and not from the stored type, so the
  // reader looks for a factor and number exactly when they are written. The count bit is set in
  // every record, even for an external law that has no parameter list; the reader ignores it
  // there.
  int flags = (line->type & ~Record_Has_Reference) | Record_Has_Count;
  if (line->linked) flags |= Record_Has_Reference;
  if (fprintf(stream, "%d " NAME_OPEN "%s" NAME_CLOSE "\n", flags,
              line->name ? line->name : "???") < 0)
    return 0;
  // An external law is written by name only; the reader fetches its parameters from the built-in
  // law of that name.
  if (!(line->type & Law_Extern)) {
    if (fprintf(stream, " %d", Law_Param_Count) < 0) return 0;
    for (int i = 0; i < Law_Param_Count; ++i)
      if (fprintf(stream, " %.6g", line->params[i]) < 0) return 0;
    if (fputs("\n", stream) < 0) return 0;
  }
  // The reader looks this number up among the lines already read, so a linked line must stand
  // earlier in the list than the line that uses it.
  if (line->linked &&
      fprintf(stream, " %lf %d\n", line->linked_factor, Number_Of(&line->linked->header)) < 0)
    return 0;
  return 1;
}

int Write_Querschnittsgruppe(FILE *stream, const Querschnittsgruppe *group) {
  if (!stream || !group || !Write_Element_Ref(stream, &group->header)) return 0;
  if (fprintf(stream, "%d %d\n", group->kind,
              Number_Of(group->line ? &group->line->header : nullptr)) < 0)
    return 0;
  // Used by the three kinds with a member list; a circle writes its centre and radius instead.
  int count = Get_PtrArr_Count(group->members);
  switch (group->kind) {
  case Group_Points:
    if (fprintf(stream, "%d\n", count) < 0) return 0;
    for (int i = 0; i < count; ++i) {
      const Querschnittspunkt *member =
          static_cast<const Querschnittspunkt *>(group->members->table[i]);
      if (!member) return 0;
      if (fprintf(stream, "%d %.6g\n", Number_Of(member->node ? &member->node->header : nullptr),
                  member->area) < 0)
        return 0;
    }
    return 1;
  case Group_Area:
    if (fprintf(stream, "%d\n", count) < 0) return 0;
    for (int i = 0; i < count; ++i) {
      const Querschnittskante *edge =
          static_cast<const Querschnittskante *>(group->members->table[i]);
      // The members of an area are the edges themselves, while point and line groups hold small
      // records that pair a node or an edge with a value.
      if (!edge || fprintf(stream, "%d\n", edge->header.number) < 0) return 0;
    }
    return 1;
  case Group_Circle:
    return fprintf(stream, "%d %.6g\n", Number_Of(group->centre ? &group->centre->header : nullptr),
                   group->radius) >= 0;
  case Group_Lines:
    if (fprintf(stream, "%d\n", count) < 0) return 0;
    for (int i = 0; i < count; ++i) {
      const Querschnittslinie *member =
          static_cast<const Querschnittslinie *>(group->members->table[i]);
      if (!member) return 0;
      if (fprintf(stream, "%d %.6g\n", Number_Of(member->edge ? &member->edge->header : nullptr),
                  member->thickness) < 0)
        return 0;
    }
    return 1;
  default:
    return 0;
  }
}

// Writes the section's reference, then four lists, each led by its count, which is written even
// when it is 0. The first failure ends the work with 0 and leaves the part already written in the
// stream.
int Write_Querschnitt(FILE *stream, const Querschnitt *section) {
  if (!stream || !section || !Write_Element_Ref(stream, &section->header)) return 0;
  // The order is part of the format: edges name nodes, and groups name lines, nodes and edges.
  // Read_Querschnitt runs through the same order and resolves each number at once, so moving a
  // list here would break reading.
  const PtrArr *lists[4] = {section->nodes, section->edges, section->lines, section->groups};
  for (int k = 0; k < 4; ++k) {
    int count = Get_PtrArr_Count(lists[k]);
    if (fprintf(stream, "%d\n", count) < 0) return 0;
    for (int i = 0; i < count; ++i) {
      void *item = lists[k]->table[i];
      if (!item) return 0;
      int written = 0;
      switch (k) {
      case 0:
        written = Write_Querschnittsknoten(stream, static_cast<const Querschnittsknoten *>(item));
        break;
      case 1:
        written = Write_Querschnittskante(stream, static_cast<const Querschnittskante *>(item));
        break;
      case 2:
        written =
            Write_Spannungsdehnungslinie(stream, static_cast<const Spannungsdehnungslinie *>(item));
        break;
      default:
        written = Write_Querschnittsgruppe(stream, static_cast<const Querschnittsgruppe *>(item));
        break;
      }
      if (!written) return 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------- readers

Querschnittsknoten *Read_Querschnittsknoten(FILE *stream, Querschnitt *section) {
  Querschnitt_Element reference;
  if (!Read_Element_Ref(stream, &Element_Kinds[Kind_Querschnittsknoten], &reference))
    return nullptr;
  double y = 0.0, z = 0.0;
  if (fscanf(stream, " %lf %lf", &y, &z) != 2) return nullptr;
  Querschnittsknoten *node = New_Querschnittsknoten(0, y, z);
  if (!node) return nullptr;
  Copy_Element_Ref(&node->header, &reference);
  // Without a section the node is returned unattached and belongs to the caller. With one, a node
  // the section refuses is freed here, so a null result leaves nothing to release.
  if (section && !Add_Read_Element(section, &node->header)) {
    Zek_Free(__FILE__, __LINE__, "Querschnittsknoten", node);
    return nullptr;
  }
  return node;
}

Querschnittskante *Read_Querschnittskante(FILE *stream, Querschnitt *section) {
  if (!section) return nullptr;
  Querschnitt_Element reference;
  if (!Read_Element_Ref(stream, &Element_Kinds[Kind_Querschnittskante], &reference)) return nullptr;
  int type = 0, anf = 0, end = 0;
  double stich = 0.0;
  if (fscanf(stream, " %d %d %d %lf", &type, &anf, &end, &stich) != 4) return nullptr;
  // The end nodes are found by their numbers in the section, so both must have been read before
  // the edge. The id 0 is a placeholder until the header from the text is copied in.
  Querschnittskante *edge =
      New_Querschnittskante(0, Find_Querschnittsknoten_By_Number(section, anf),
                            Find_Querschnittsknoten_By_Number(section, end), stich);
  if (!edge) return nullptr;
  Copy_Element_Ref(&edge->header, &reference);
  if (!Add_Read_Element(section, &edge->header)) {
    // The references to both end nodes are given back first, because the nodes are reached through
    // the edge that is freed next.
    Release_Element_Ref(&edge->anf->header);
    Release_Element_Ref(&edge->end->header);
    Zek_Free(__FILE__, __LINE__, "Querschnittskante", edge);
    return nullptr;
  }
  return edge;
}

Spannungsdehnungslinie *Read_Spannungsdehnungslinie(FILE *stream, Querschnitt *section) {
  Querschnitt_Element reference;
  if (!Read_Element_Ref(stream, &Element_Kinds[Kind_Spannungsdehnungslinie], &reference))
    return nullptr;
  int flags = 0, closed = -1;
  char name[Record_Name_Max + 1];
  // The %n at the end is not counted among the conversions; it sets closed only once the closing
  // bracket has matched. A name of 120 characters stops after 99, the bracket does not match,
  // closed stays -1 and the record is refused although two values were read. An empty name fails
  // as well, since the set needs at least one character.
  if (fscanf(stream, " %i " NAME_OPEN "%99[^" NAME_CLOSE "]" NAME_CLOSE "%n", &flags, name,
             &closed) != 2 ||
      closed < 0 || name[0] == '\0')
    return nullptr;

  double params[Law_Param_Count] = {};
  if (flags & Law_Extern) {
    const Spannungsdehnungslinie *builtin = Find_Builtin_Spannungsdehnungslinie(name);
    if (!builtin) return nullptr;
    memcpy(params, builtin->params, sizeof params);
  } else {
    // Records without the count bit carry ten values.
    int count = 10;
    if ((flags & Record_Has_Count) && fscanf(stream, " %d", &count) != 1) return nullptr;
    for (int i = 0; i < count; ++i) {
      double value = 0.0;
      if (fscanf(stream, " %lf", &value) != 1) return nullptr;
      // Surplus values are still read, so that the next scan starts behind them, and then dropped.
      // If the record has fewer values than the law has parameters, the rest keep the 0.0 from the
      // initialiser.
      if (i < Law_Param_Count) params[i] = value;
    }
  }

  // Both record bits describe only the text and are removed, so that the type in memory holds law
  // flags alone.
  Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(
      0, flags & ~(Record_Has_Count | Record_Has_Reference), name, params);
  if (!line) return nullptr;
  if (flags & Record_Has_Reference) {
    double value = 0.0;
    int number = 0;
    if (fscanf(stream, " %lf %d", &value, &number) != 2) {
      Free_Spannungsdehnungslinie(line);
      return nullptr;
    }
    line->linked_factor = value;
    // Number 0 keeps the factor but links nothing. A number from 1 upwards must be found,
    // otherwise the whole record is refused.
    if (number >= 1) {
      Spannungsdehnungslinie *linked = Find_Spannungsdehnungslinie_By_Number(section, number);
      if (!linked) {
        Free_Spannungsdehnungslinie(line);
        return nullptr;
      }
      line->linked = linked;
      line->linked_number = number;
      // Counts this line as a user of the linked one, to match the pointer just stored.
      Add_Element_Ref(&linked->header);
    }
  }
  // Done before the line is added, so that the section's numbering rule sees the id and number
  // from the text.
  Copy_Element_Ref(&line->header, &reference);
  if (section && !Add_Read_Element(section, &line->header)) {
    Free_Spannungsdehnungslinie(line);
    return nullptr;
  }
  return line;
}

Querschnittsgruppe *Read_Querschnittsgruppe(FILE *stream, Querschnitt *section) {
  if (!section) return nullptr;
  Querschnitt_Element reference;
  if (!Read_Element_Ref(stream, &Element_Kinds[Kind_Querschnittsgruppe], &reference))
    return nullptr;
  int kind = 0, line_number = 0;
  if (fscanf(stream, " %d %d", &kind, &line_number) != 2) return nullptr;
  Spannungsdehnungslinie *line = Find_Spannungsdehnungslinie_By_Number(section, line_number);
  // A group cannot be read without its stress-strain line, so an unknown number ends the reading
  // before anything is allocated.
  if (!line) return nullptr;

  Querschnittsgruppe *group = nullptr;
  int count = 0, read = 1;
  switch (kind) {
  case Group_Circle: {
    int centre = 0;
    double radius = 0.0;
    if (fscanf(stream, " %d %lf", &centre, &radius) != 2) return nullptr;
    group =
        New_Querschnittskreis(0, line, Find_Querschnittsknoten_By_Number(section, centre), radius);
    if (!group) return nullptr;
    break;
  }
  case Group_Points:
  case Group_Area:
  case Group_Lines:
    group = kind == Group_Points ? New_Querschnittspunktgruppe(0, line)
            : kind == Group_Area ? New_Querschnittsflaeche(0, line)
                                 : New_Querschnittsliniengruppe(0, line);
    if (!group) return nullptr;
    // From here on the group exists, so failures are noted in read instead of returning at once;
    // the common exit below then frees the group with the members it already has.
    if (fscanf(stream, " %d", &count) != 1) read = 0;
    // Stops at the first member that cannot be read or added. A count of 0 gives an empty group,
    // which is accepted.
    for (int i = 0; read && i < count; ++i) {
      int number = 0;
      double value = 0.0;
      if (kind == Group_Area) {
        // The second part runs only if the number was read, so a broken entry never leads to a
        // search for edge 0.
        read =
            fscanf(stream, " %d", &number) == 1 &&
            Add_Querschnittsflaeche_Kante(group, Find_Querschnittskante_By_Number(section, number));
      } else if (fscanf(stream, " %d %lf", &number, &value) != 2) {
        read = 0;
      } else if (kind == Group_Points) {
        read = Add_Querschnittspunkt(group, Find_Querschnittsknoten_By_Number(section, number),
                                     value) != nullptr;
      } else {
        read = Add_Querschnittslinie(group, Find_Querschnittskante_By_Number(section, number),
                                     value) != nullptr;
      }
    }
    break;
  default:
    return nullptr;
  }
  // The group joins the section only when complete, so a failed one can be freed without having to
  // be taken out of the section's list.
  if (read) {
    Copy_Element_Ref(&group->header, &reference);
    read = Add_Read_Element(section, &group->header);
  }
  if (!read) {
    Free_Querschnittsgruppe(group);
    return nullptr;
  }
  return group;
}

Querschnitt *Read_Querschnitt(FILE *stream) {
  Querschnitt_Element reference;
  if (!Read_Element_Ref(stream, &Element_Kinds[Kind_Querschnitt], &reference)) return nullptr;
  Querschnitt *section = New_Querschnitt(0, 0);
  if (!section) return nullptr;
  Copy_Element_Ref(&section->header, &reference);
  // The four rounds read nodes, edges, lines and groups, as Write_Querschnitt puts them out. Every
  // number is looked up in what the section already holds, which is why the section is created
  // first and filled as the text is read.
  for (int k = 0; k < 4; ++k) {
    int count = 0;
    if (fscanf(stream, " %d", &count) != 1) {
      Delete_Querschnitt(section);
      return nullptr;
    }
    for (int i = 0; i < count; ++i) {
      // The pointer serves only to detect failure, since each reader has already added its element
      // to the section.
      void *element = k == 0   ? static_cast<void *>(Read_Querschnittsknoten(stream, section))
                      : k == 1 ? static_cast<void *>(Read_Querschnittskante(stream, section))
                      : k == 2 ? static_cast<void *>(Read_Spannungsdehnungslinie(stream, section))
                               : static_cast<void *>(Read_Querschnittsgruppe(stream, section));
      if (!element) {
        // One bad element discards the whole section, so a caller receives either a complete
        // section or null.
        Delete_Querschnitt(section);
        return nullptr;
      }
    }
  }
  return section;
}
