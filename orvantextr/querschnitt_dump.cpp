// Diagnostic listings of a general section and its elements: ids, internal
// numbers and reference counts side by side, law parameters by name. They
// are for reading only and never read back.
#include "orvantextr/querschnitt_text.h"

#include "zeklib/ptrarr.h"

namespace {

// The law parameters shown, with their explanations.
const char *const Law_Param_Lines[8] = {
    "     betaD = %.6g (Druckfestigkeit in kN/m2)\n",
    "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n",
    "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
    "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
    "     epsu = %.6g (Grenzdehnung in mm/m)\n",
    "     epsV = %.6g (Vordehnung in mm/m)\n",
    "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
    "     steigung = %.6g (Steigung ftd/fyk)\n",
};

// An edge may lack an end, so a missing node prints as id 0 instead of being read through a null
// pointer.
int Id_Of(const Querschnittsknoten *node) {
  return node ? node->header.id : 0;
}

} // namespace

// A null node prints nothing. Dump_Querschnitt hands over its table entries unchecked and relies
// on this, so an empty slot still counts in the heading but has no entry below it.
void Dump_Querschnittsknoten(FILE *stream, const Querschnittsknoten *node) {
  if (!stream || !node) return;
  Dump_Element_Ref(stream, &node->header);
  // These are the input coordinates. The placed ones in y_current and z_current, which the
  // integration may use, are not shown, so a moved or turned section lists the same values here.
  fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Dump_Querschnittskante(FILE *stream, const Querschnittskante *edge) {
  if (!stream || !edge) return;
  Dump_Element_Ref(stream, &edge->header);
  fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type,
          Id_Of(edge->anf), Id_Of(edge->end), edge->stich);
}

void Dump_Spannungsdehnungslinie(FILE *stream, const Spannungsdehnungslinie *line) {
  if (!stream || !line) return;
  Dump_Element_Ref(stream, &line->header);
  // Typ, fkt and the extern mark are all decoded from the one type word of the line.
  fprintf(stream, "     typ = %d, fkt = %d (%s)\n", Get_Law_Typ(line->type),
          Get_Law_Fkt(line->type), (line->type & Law_Extern) ? "extern" : "intern");
  // A null pointer must not reach a %s conversion, so an unnamed law needs the replacement text.
  fprintf(stream, "     name = %s\n", line->name ? line->name : "???");
  // The table row is itself the format, so each row must hold exactly one floating-point
  // conversion. Row i must also describe params[i]; reordering the rows would mislabel the values
  // without any error.
  for (int i = 0; i < 8; ++i) fprintf(stream, Law_Param_Lines[i], line->params[i]);
}

void Dump_Querschnittsgruppe(FILE *stream, const Querschnittsgruppe *group) {
  if (!stream || !group) return;
  Dump_Element_Ref(stream, &group->header);
  // Only the reference of the law is printed here; its parameters appear once in the law list of
  // Dump_Querschnitt, even when several groups share it.
  if (group->line) Dump_Element_Ref(stream, &group->line->header);
  int count = Get_PtrArr_Count(group->members);
  // The member table holds untyped pointers and the kind alone tells what they point to: point
  // records, edges themselves, or line records. A circle uses centre and radius instead. A cast
  // under the wrong kind would read a foreign structure.
  switch (group->kind) {
  case Group_Points:
    fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", count);
    for (int i = 0; i < count; ++i) {
      const Querschnittspunkt *member =
          static_cast<const Querschnittspunkt *>(group->members->table[i]);
      // The test must come before the area is printed, because that text opens a line which the
      // node reference continues. The heading counts skipped entries too: with 3 members, one of
      // them without a node, it says 3 and two entries follow.
      if (!member || !member->node) continue;
      fprintf(stream, " Flaeche %.6g bei ", member->area);
      Dump_Element_Ref(stream, &member->node->header);
    }
    break;
  case Group_Area:
    fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", count);
    for (int i = 0; i < count; ++i) {
      const Querschnittskante *edge =
          static_cast<const Querschnittskante *>(group->members->table[i]);
      if (edge) Dump_Element_Ref(stream, &edge->header);
    }
    break;
  case Group_Circle:
    // Without a centre not even the radius is printed; the group then shows only its own reference
    // and that of its law.
    if (!group->centre) break;
    fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
    Dump_Element_Ref(stream, &group->centre->header);
    break;
  case Group_Lines:
    fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", count);
    for (int i = 0; i < count; ++i) {
      const Querschnittslinie *member =
          static_cast<const Querschnittslinie *>(group->members->table[i]);
      if (!member || !member->edge) continue;
      fprintf(stream, " Dicke %.6g bei ", member->thickness);
      Dump_Element_Ref(stream, &member->edge->header);
    }
    break;
  default:
    break;
  }
}

void Dump_Querschnitt(FILE *stream, const Querschnitt *section) {
  if (!stream || !section) return;
  Dump_Element_Ref(stream, &section->header);
  fprintf(stream, " Groesste interne Elementnummer: %d\n", section->highest_number);
  // The same count variable serves all four lists, so it must be fetched again before each heading
  // and loop. Nodes come before edges and laws before groups, so that what an entry refers to has
  // already been listed.
  int count = Get_PtrArr_Count(section->nodes);
  fprintf(stream, " *** %d Querschnittsknoten ***\n", count);
  for (int i = 0; i < count; ++i)
    Dump_Querschnittsknoten(stream,
                            static_cast<const Querschnittsknoten *>(section->nodes->table[i]));
  count = Get_PtrArr_Count(section->edges);
  fprintf(stream, " *** %d Querschnittskanten ***\n", count);
  for (int i = 0; i < count; ++i)
    Dump_Querschnittskante(stream,
                           static_cast<const Querschnittskante *>(section->edges->table[i]));
  count = Get_PtrArr_Count(section->lines);
  fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", count);
  for (int i = 0; i < count; ++i)
    Dump_Spannungsdehnungslinie(
        stream, static_cast<const Spannungsdehnungslinie *>(section->lines->table[i]));
  count = Get_PtrArr_Count(section->groups);
  fprintf(stream, " *** %d Querschnittsgruppen ***\n", count);
  for (int i = 0; i < count; ++i)
    Dump_Querschnittsgruppe(stream,
                            static_cast<const Querschnittsgruppe *>(section->groups->table[i]));
}
