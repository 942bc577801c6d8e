// The text block of a section descriptor: read without a crash, a leak or
// undefined behaviour against a list of three imported sections;
// read-write-read gives the same block; the block read is then cut, sampled,
// given every shape type and asked for its flat-bar size.
#include <cstring>

#include "orvantextr/profil.h"
#include "orvantextr/qimport_list.h"
#include "orvantextr/section_descriptor_ops.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

void Init(Section_Descriptor *descriptor) {
  Init_Section_Descriptor(descriptor);
}

std::string Block(const Section_Descriptor &descriptor) {
  FILE *out = Fuzz_Open_Output("seed");
  Write_Section_Descriptor(out, &descriptor);
  return Fuzz_Close_Output(out, "seed");
}

} // namespace

void Fuzz_Setup(void) {
  // The three sections are made once and stay in the list for every later input. The name is
  // padded or cut to 24 characters, so "Erster" is followed by 18 blanks; snprintf ends it with a
  // zero even if the field is shorter.
  for (const char *name : {"Erster", "Zweiter", "Dritter"}) {
    QImport_Section *section = New_QImport_Section();
    FUZZ_CHECK(section != nullptr);
    section->kind = 1;
    snprintf(section->name, sizeof section->name, "%-24.24s", name);
  }
}

void Fuzz_Write_Seeds(void) {
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  Fuzz_Seed("default", Block(d));
  // The two ends differ only in their first value, 30 against 60, so a mix-up of end1 and end2
  // would show in the block.
  const double A[10] = {30, 15, 0, 0, 0, 1.07, 0.71, 0, 0, 0};
  const double B[10] = {60, 15, 0, 0, 0, 1.07, 0.71, 0, 0, 0};
  Init_Section_Descriptor(&d);
  d.type = 0;
  d.parametric = 1;
  d.two_ends = 1;
  memcpy(d.end1, A, sizeof A);
  memcpy(d.end2, B, sizeof B);
  Fuzz_Seed("tapered", Block(d));
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  // Fuzz_Setup must have run before this, since it makes the sections looked up here.
  d.section = Get_QImport_Section_At(2);
  Fuzz_Seed("imported", Block(d));
  Init_Section_Descriptor(&d);
  strcpy(d.name, "FL100X10");
  d.mirror = 1;
  d.word_32 = PROFIL_FROM_CATALOGUE;
  Fuzz_Seed("flat_turned", Block(d));
  // Written by hand to reach values the other seeds lack: 1e300, nan and inf among the numbers,
  // and a name of 50 letters between the quote bytes.
  Fuzz_Seed("long_name", "6 5 110\n 0 5 13 1 9 311 0 0 0 7319\n 180 1 0 0 0 0 0 0 0 0\n"
                         " 1e300 -0.5 nan inf 0 0 0 0 0 0\n 1 2 3 4 5 6 7 8 9 10\n\xAE" +
                             std::string(50, 'N') + "\xAF\n3\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Section_Descriptor d;
  bool read = Fuzz_Round_Trip(data, size, Init, Read_Section_Descriptor, Write_Section_Descriptor,
                              1, 1, &d, "section descriptor blocks");
  // The descriptor has no values of its own before the round trip, so it is used only when a block
  // was read.
  if (read) {
    FUZZ_CHECK(Fuzz_Terminated(d.name, sizeof d.name), "name not terminated");
    FUZZ_CHECK(d.name[0] != '\0', "empty name read");
    Section_Descriptor at;
    // The cut from 0.25 to 0.75 works on the copy taken at 0.5, so the steps below still see the
    // block as it was read.
    Copy_Section_Descriptor_At(&at, &d, 0.5);
    Cut_Section_Descriptor(&at, 0.25, 0.75);
    double first, second;
    Get_Section_Descriptor_Flat_Size(&d, 0.5, &first, &second);
    // Each type is set on a fresh copy of the block read, so no change builds on the one before.
    // The copy is a plain assignment and shares the section pointer with the original.
    for (int32_t type : {0, 1, 2, 3, 4, 5, 6, 7, 10, 12, SECTION_TYPE_IMPORTED}) {
      Section_Descriptor changed = d;
      Set_Section_Descriptor_Type(type, &changed);
      FUZZ_CHECK(Fuzz_Terminated(changed.name, sizeof changed.name), "name not terminated");
    }
  }
  // The sections outlive the input, so their use counts go back to 0 here, also when no block was
  // read. Otherwise the next input would start with counts left by this one.
  for (QImport_Section *s = QImport_First; s != nullptr; s = s->next) s->use_count = 0;
  return 0;
}
