// Element references of the general section engine, the plain-text form of a
// whole section (written and read back with the same structure, ids and
// numbers) and human-readable dumps for diagnosis.
#ifndef ORVANTEXTR_QUERSCHNITT_TEXT_H
#define ORVANTEXTR_QUERSCHNITT_TEXT_H

#include <cstdio>

#include "orvantextr/querschnitt.h"

// The descriptor of an element kind (long name, tag, kind number).
typedef Element_Kind Querschnitt_Element_Kind;

// ---------------------------------------------------------------- references

// All four header fields of the element from the reference; 1, or 0 for a null argument.
int Copy_Element_Ref(Querschnitt_Element *element, const Querschnitt_Element *reference);
// The element's kind, null for a null element.
const Querschnitt_Element_Kind *Get_Element_Kind(const Querschnitt_Element *element);
// One line "tag id number\n"; 1 when written.
int Write_Element_Ref(FILE *stream, const Querschnitt_Element *element);
// Reads "tag id number" for the kind into *reference as {kind, id, number, 0};
// 1 when read, 0 (reference unchanged) otherwise.
int Read_Element_Ref(FILE *stream, const Querschnitt_Element_Kind *kind,
                     Querschnitt_Element *reference);
// " long-name id (number, Rreferences)\n".
void Dump_Element_Ref(FILE *stream, const Querschnitt_Element *element);

// ---------------------------------------------------------------- text form

// Writers: element line and record; 1 when everything was written.
int Write_Querschnitt(FILE *stream, const Querschnitt *section);
int Write_Querschnittsknoten(FILE *stream, const Querschnittsknoten *node);
int Write_Querschnittskante(FILE *stream, const Querschnittskante *edge);
int Write_Spannungsdehnungslinie(FILE *stream, const Spannungsdehnungslinie *line);
int Write_Querschnittsgruppe(FILE *stream, const Querschnittsgruppe *group);

// Readers: the new element, added to the section when one is given; null on
// failure, with nothing left behind.
Querschnitt *Read_Querschnitt(FILE *stream);
Querschnittsknoten *Read_Querschnittsknoten(FILE *stream, Querschnitt *section);
Querschnittskante *Read_Querschnittskante(FILE *stream, Querschnitt *section);
Spannungsdehnungslinie *Read_Spannungsdehnungslinie(FILE *stream, Querschnitt *section);
Querschnittsgruppe *Read_Querschnittsgruppe(FILE *stream, Querschnitt *section);

// ---------------------------------------------------------------- dumps

void Dump_Querschnitt(FILE *stream, const Querschnitt *section);
void Dump_Querschnittsknoten(FILE *stream, const Querschnittsknoten *node);
void Dump_Querschnittskante(FILE *stream, const Querschnittskante *edge);
void Dump_Spannungsdehnungslinie(FILE *stream, const Spannungsdehnungslinie *line);
void Dump_Querschnittsgruppe(FILE *stream, const Querschnittsgruppe *group);

#endif
