// Further routines of the section descriptor: copy and release, its text
// block in a data file, cutting and sampling a tapered descriptor.
#ifndef ORVANTEXTR_SECTION_DESCRIPTOR_OPS_H
#define ORVANTEXTR_SECTION_DESCRIPTOR_OPS_H

#include <cstdio>

#include "orvantextr/section_descriptor.h"

// Copies all fields; the imported section gains a use. 0 for a null argument.
int Copy_Section_Descriptor(Section_Descriptor *destination, const Section_Descriptor *source);
// Takes one use from the imported section; the reference stays. Returns it.
QImport_Section *Release_Section_Descriptor_Section(Section_Descriptor *descriptor);
// Reads the text block; binds the numbered imported section (one use more).
// 1 on success, 0 on a bad number, an empty name or a dangling section.
int Read_Section_Descriptor(FILE *file, Section_Descriptor *descriptor);
// Writes the text block; 0 when a write fails.
int Write_Section_Descriptor(FILE *file, const Section_Descriptor *descriptor);
// Cuts a tapered descriptor to the piece between relative positions a and b.
int Cut_Section_Descriptor(Section_Descriptor *descriptor, double a, double b);
// Copy whose ends both hold the dimensions at x of a tapered source.
int Copy_Section_Descriptor_At(Section_Descriptor *destination, const Section_Descriptor *source,
                               double x);

#endif
