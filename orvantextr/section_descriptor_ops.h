// Further routines of the section descriptor: copy and release, its text
// block in a data file, cutting and sampling a tapered descriptor, values of
// a prepared request, binding and editing an imported section, changing the
// shape type, the size of a flat bar and the profile family name lists.
#ifndef ORVANTEXTR_SECTION_DESCRIPTOR_OPS_H
#define ORVANTEXTR_SECTION_DESCRIPTOR_OPS_H

#include <cstdint>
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

// Section values of a prepared request through Calc_Querschnittswerte; an
// imported section (code 99) reads the Sektan.EIN beside the position. 1 on
// success.
int Calc_Section_Request_Values(const double *placement, const Section_Request *request,
                                const Section_Request_Dimensions *dims, const char *text,
                                uint32_t section_kind);
// Defaults, type 999, the two head words and the section bound (one use
// more); the old section loses its use. 0 for null.
int Set_Section_Descriptor_Imported(Section_Descriptor *descriptor, int32_t grade_id,
                                    int32_t caller_word, QImport_Section *section);
// The store loaded into the list and Sektan.EIN rewritten; 1 when Sektan.EIN
// is in place.
int Reload_QImport_Sections(void);
// Unused sections dropped, the store saved and Sektan.EIN rewritten; 1 when
// both files are in place.
int Save_QImport_Sections(void);
// Edits a copy of the descriptor's section in Sektan and binds the result; an
// unchanged copy merges back. Without Sektan the descriptor keeps its section
// and 0 is returned; 0 too when the descriptor is not of type 999.
int Edit_Section_Descriptor_Imported(Section_Descriptor *descriptor);
// New shape type keeping the main dimensions; a named profile takes a default
// name of the new type's family. 0 for null or a type outside 0 to 12 and 999.
int Set_Section_Descriptor_Type(int32_t type, Section_Descriptor *descriptor);
// Width and thickness of a flat bar at x (named from the catalogue, swapped
// when turned; or parametric type 10); 1 for a flat bar, else 0 with both
// outs 0. The outs may be null.
int Get_Section_Descriptor_Flat_Size(const Section_Descriptor *descriptor, double x, double *first,
                                     double *second);

// ---- Profile family name lists ------------------------------------------

enum { PROFILE_FAMILY_LIST_COUNT = 13 };

// Standard names of one family word in catalogue order. names holds all
// count names when the list is known in full, else null: then only the
// first and the last name are known.
struct Profile_Family_Name_List {
  int32_t count;
  const char *first;
  const char *last;
  const char *const *names;
};

// Families 1 to 13 at index 0 to 12.
extern const Profile_Family_Name_List Profile_Family_Name_Lists[PROFILE_FAMILY_LIST_COUNT];
// Name of the family word at the index limited to the list (negative gives
// the first); null for a family outside 1 to 13 or a name that is not known.
const char *Get_Profile_Family_Name(int32_t family, int32_t index);

#endif
