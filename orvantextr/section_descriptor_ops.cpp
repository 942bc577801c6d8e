// Copy, release, text block, cutting and sampling of a section descriptor;
// request values, imported sections, type changes and flat-bar sizes.
#include "orvantextr/section_descriptor_ops.h"

#include <cmath>
#include <cstring>

#include "orvantextr/profil.h"
#include "orvantextr/qimport_exchange.h"
#include "orvantextr/qimport_list.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/tube_names.h"
#include "zeklib/zektext.h"

// Carries section descriptors through copying, file text, cutting, type changes and evaluation
// while keeping the use counts of shared imported sections in step. A descriptor refers to its
// imported section by pointer, so binding one adds a use and letting it go takes one back. Tapered
// descriptors hold ten dimensions per end, and cutting, sampling and the flat size blend both ends
// linearly. A type change reads the main dimensions before it alters the descriptor and writes
// them back afterwards. Copying overwrites the destination's section pointer without taking its
// use back, so a destination that holds one must be released first.
int Copy_Section_Descriptor(Section_Descriptor *destination, const Section_Descriptor *source) {
  if (destination == nullptr || source == nullptr) return 0;
  if (destination != source) memcpy(destination, source, sizeof(*destination));
  Add_QImport_Section_Ref(destination->section, 1);
  return 1;
}

// The pointer stays in the descriptor, so a second call would take a second use for the same
// binding.
QImport_Section *Release_Section_Descriptor_Section(Section_Descriptor *descriptor) {
  if (descriptor == nullptr) return nullptr;
  return Add_QImport_Section_Ref(descriptor->section, -1);
}

// The ten words in their file order.
static int32_t *Descriptor_Word(Section_Descriptor *d, int i) {
  // This order is the file format: reader and writer both go through this table, so moving an
  // entry breaks the text blocks already written.
  int32_t *words[10] = {&d->parametric, &d->word_5,  &d->word_32, &d->two_ends, &d->spare_1,
                        &d->catalogue,  &d->spare_2, &d->mirror,  &d->spare_3,  &d->word_7319};
  return words[i];
}

// Fields are filled as they are read, so a failure halfway leaves the descriptor partly changed. A
// section bound before the call is replaced without its use being taken back.
int Read_Section_Descriptor(FILE *file, Section_Descriptor *descriptor) {
  if (file == nullptr || descriptor == nullptr) return 0;
  if (fscanf(file, "%d", &descriptor->type) != 1) return 0;
  if (fscanf(file, "%d", &descriptor->grade_id) != 1) return 0;
  if (fscanf(file, "%d", &descriptor->caller_word) != 1) return 0;
  for (int i = 0; i < 10; ++i)
    if (fscanf(file, "%d", Descriptor_Word(descriptor, i)) != 1) return 0;
  for (double &v : descriptor->doubles)
    if (fscanf(file, "%lf", &v) != 1) return 0;
  for (double &v : descriptor->end1)
    if (fscanf(file, "%lf", &v) != 1) return 0;
  for (double &v : descriptor->end2)
    if (fscanf(file, "%lf", &v) != 1) return 0;
  // The whole framed name is consumed; at most 35 characters are kept.
  char name[SECTION_NAME_SIZE];
  // A zero byte first leaves an empty name, which could not be read back.
  if (Read_Framed_Text(file, name, sizeof(name), GUILLEMET_OPEN, GUILLEMET_CLOSE) <= 0 ||
      name[0] == '\0')
    return 0;
  memcpy(descriptor->name, name, sizeof(name));
  int32_t number = 0;
  if (fscanf(file, "%d", &number) != 1) return 0;
  // The file holds the section's list number, not a pointer, so the imported sections must be in
  // the list before descriptors are read.
  descriptor->section = Get_QImport_Section_At(number);
  if (descriptor->type == SECTION_TYPE_IMPORTED && number != 0 && descriptor->section == nullptr)
    return 0;
  // The use is added as the last step, so no failing return leaves an extra use behind.
  Add_QImport_Section_Ref(descriptor->section, 1);
  return 1;
}

int Write_Section_Descriptor(FILE *file, const Section_Descriptor *descriptor) {
  if (file == nullptr || descriptor == nullptr) return 0;
  // A local copy, because Descriptor_Word hands out writable pointers and the argument is const.
  Section_Descriptor d = *descriptor;
  if (fprintf(file, "%d %d %d\n", d.type, d.grade_id, d.caller_word) < 0) return 0;
  for (int i = 0; i < 10; ++i)
    if (fprintf(file, " %d", *Descriptor_Word(&d, i)) < 0) return 0;
  if (fputc('\n', file) == EOF) return 0;
  const double *rows[3] = {d.doubles, d.end1, d.end2};
  for (const double *row : rows) {
    for (int i = 0; i < 10; ++i)
      if (fprintf(file, " %lf", row[i]) < 0) return 0;
    if (fputc('\n', file) == EOF) return 0;
  }
  if (Write_Guillemet_Text(file, d.name) != 0) return 0;
  if (fputc('\n', file) == EOF) return 0;
  if (fprintf(file, "%d\n", Get_QImport_Section_Number(d.section)) < 0) return 0;
  return ferror(file) ? 0 : 1;
}

// (1 - t)·a + t·b for each of the ten dimensions.
static void Blend_Ends(const double *a, const double *b, double t, double *out) {
  for (int i = 0; i < SECTION_DIMENSION_SLOTS; ++i) out[i] = (1.0 - t) * a[i] + t * b[i];
}

// With dimensions 100 at end 1 and 200 at end 2, a cut from 0.25 to 0.75 leaves 125 and 175. A
// descriptor without taper is the same everywhere and stays as it is.
int Cut_Section_Descriptor(Section_Descriptor *descriptor, double a, double b) {
  if (descriptor == nullptr) return 0;
  if (descriptor->two_ends == 0) return 1;
  // Positions within 0.000001 of an end count as that end, so its dimensions are taken over
  // exactly and a cut over the full length changes nothing.
  const bool at_a = fabs(a) <= 0.000001;
  const bool at_b = fabs(b - 1.0) <= 0.000001;
  if (at_a && at_b) return 1;
  double new_a[SECTION_DIMENSION_SLOTS], new_b[SECTION_DIMENSION_SLOTS];
  // Both new ends are computed from the old ones before either is stored; writing end1 first would
  // falsify the second blend.
  Blend_Ends(descriptor->end1, descriptor->end2, at_a ? 0.0 : a, new_a);
  Blend_Ends(descriptor->end1, descriptor->end2, at_b ? 1.0 : b, new_b);
  memcpy(descriptor->end1, new_a, sizeof(new_a));
  memcpy(descriptor->end2, new_b, sizeof(new_b));
  return 1;
}

int Copy_Section_Descriptor_At(Section_Descriptor *destination, const Section_Descriptor *source,
                               double x) {
  if (destination == nullptr || source == nullptr) return 0;
  // Sampled before the copy, so the call also works when destination and source are the same
  // descriptor.
  double at[SECTION_DIMENSION_SLOTS];
  if (source->two_ends)
    Blend_Ends(source->end1, source->end2, x, at);
  else
    memcpy(at, source->end1, sizeof(at));
  Copy_Section_Descriptor(destination, source);
  // two_ends keeps its copied value; with equal ends a blend gives the same dimensions at every
  // position.
  memcpy(destination->end1, at, sizeof(at));
  memcpy(destination->end2, at, sizeof(at));
  return 1;
}

int Calc_Section_Request_Values(const double *placement, const Section_Request *request,
                                const Section_Request_Dimensions *dims, const char *text,
                                uint32_t section_kind) {
  if (request == nullptr) return 0;
  FILE *sektan = nullptr;
  // The file is opened for code 99 alone and closed here after the calculation; for the other
  // codes a null stream is passed on.
  if (request->code == SECTION_CODE_IMPORTED) sektan = Open_Sektan_EIN_File("r");
  int result = Calc_Querschnittswerte(placement, request, text, dims, section_kind, sektan);
  if (sektan != nullptr) fclose(sektan);
  // The calculation reports success with zero or a negative result, which is turned into 1 here.
  return result <= 0 ? 1 : 0;
}

int Set_Section_Descriptor_Imported(Section_Descriptor *descriptor, int32_t grade_id,
                                    int32_t caller_word, QImport_Section *section) {
  if (descriptor == nullptr) return 0;
  // Without a name the profile setter only releases and resets.
  Set_Section_Descriptor_Profile(descriptor, grade_id, caller_word, nullptr);
  // The type has to follow the profile setter, which resets the descriptor. With a null section
  // the descriptor is left as type 999 with nothing newly bound.
  descriptor->type = SECTION_TYPE_IMPORTED;
  if (section != nullptr) {
    descriptor->section = Add_QImport_Section_Ref(section, 1);
    Update_Section_Descriptor_Dimensions(descriptor);
  }
  return 1;
}

int Reload_QImport_Sections(void) {
  Load_QImport_Store(-1);
  return Write_Sektan_EIN_File() == 0 ? 1 : 0;
}

int Save_QImport_Sections(void) {
  // Dropping comes first so that both files are written from the same reduced list. Sektan.EIN is
  // written even when saving the store fails.
  Drop_Unused_QImport_Sections();
  int32_t store = Save_QImport_Store(-1);
  int32_t ein = Write_Sektan_EIN_File();
  return store == 0 && ein == 0 ? 1 : 0;
}

int Edit_Section_Descriptor_Imported(Section_Descriptor *descriptor) {
  if (descriptor == nullptr || descriptor->type != SECTION_TYPE_IMPORTED) return 0;
  QImport_Section *old = descriptor->section;
  // Other descriptors may share the section, so the exchange works on a copy and the original is
  // not altered under them.
  QImport_Section *copy = Copy_QImport_Section(old);
  if (old != nullptr && copy == nullptr) return 0;
  QImport_Section *result = Run_Sektan_Exchange(1, copy);
  if (result == nullptr) {
    // Sektan did not run (or was cancelled without a section): the
    // descriptor keeps what it had, only the copy goes.
    Delete_QImport_Section(copy);
    return 0;
  }
  result = Merge_Duplicate_QImport_Section(result);
  if (result != old) {
    // The new section gains its use before the old one loses its own. When the merge returns the
    // old section, the descriptor's existing use still counts and nothing changes.
    Add_QImport_Section_Ref(result, 1);
    Add_QImport_Section_Ref(old, -1);
    descriptor->section = result;
  }
  // Runs after the rebinding, when the old section may have lost its last use.
  Drop_Unused_QImport_Sections();
  Write_Sektan_EIN_File();
  return 1;
}

static void Tube_Name(int32_t diameter, int32_t thickness, char *name) {
  if (diameter < 0) diameter = 0;
  if (diameter > TUBE_DIAMETER_COUNT - 1) diameter = TUBE_DIAMETER_COUNT - 1;
  if (thickness < 0) thickness = 0;
  if (thickness > TUBE_THICKNESS_COUNT - 1) thickness = TUBE_THICKNESS_COUNT - 1;
  // The placeholder stays as the name if the lookup leaves the buffer untouched.
  char tube[PROFIL_NAME_FIELD] = " ??? ";
  Get_Tube_Profile_Name(diameter, thickness, tube);
  snprintf(name, SECTION_NAME_SIZE, "%.15s", tube);
}

// Family word of a named profile of the new type 0 to 5.
static int32_t Family_For_Type(int32_t type, int32_t family) {
  // Families 1 to 13 each belong to one of the types 0 to 5. A family that already fits the new
  // type is kept, otherwise the type's default is taken: for type 0, family 7 stays 7 and family 8
  // becomes 5. The result can therefore index the family lists after subtracting 1.
  switch (type) {
  case 0:
    return family == 3 || family == 4 || family == 5 || family == 7 || family == 9 || family == 12
               ? family
               : 5;
  case 1:
    return 8;
  case 2:
    return family == 2 || family == 11 ? family : 2;
  case 3:
    return family == 1 ? family : 10;
  case 4:
    return 6;
  default:
    return 13;
  }
}

int Set_Section_Descriptor_Type(int32_t type, Section_Descriptor *descriptor) {
  if (descriptor == nullptr) return 0;
  if (type != SECTION_TYPE_IMPORTED && (type < 0 || type > SECTION_TYPE_MAX_PARAMETRIC)) return 0;
  double main1[SECTION_DIMENSION_SLOTS], main2[SECTION_DIMENSION_SLOTS];
  // Read while the old type and slots are still in place, since they are overwritten below.
  Get_Section_Descriptor_Dimensions(descriptor, main1, main2);
  if (type == SECTION_TYPE_IMPORTED) {
    descriptor->type = type;
    return 1;
  }
  const bool from_catalogue = descriptor->word_32 == PROFIL_FROM_CATALOGUE;
  const bool named_10 = type == 10 && from_catalogue;
  // Types from 7 up have no named form here, except type 10 from the catalogue, so the descriptor
  // becomes parametric.
  if (descriptor->parametric == 0 && type >= 7 && !named_10) descriptor->parametric = 1;
  if (descriptor->parametric != 0) {
    if (type == 6) descriptor->two_ends = 0;
    descriptor->type = type;
    Set_Section_Descriptor_Dimensions(descriptor, main1, main2);
    return 1;
  }
  if (type <= 5) {
    descriptor->word_5 = Family_For_Type(type, descriptor->word_5);
    if (!from_catalogue) {
      const Profile_Family_Name_List &list = Profile_Family_Name_Lists[descriptor->word_5 - 1];
      // Outside the catalogue case word_32 is the position in the family list. It is limited to
      // the new list: 25 in a list of 20 names becomes 19.
      int32_t index = descriptor->word_32;
      if (index < 0) index = 0;
      if (index > list.count - 1) index = list.count - 1;
      const char *name = Get_Profile_Family_Name(descriptor->word_5, index);
      // A name between the known ends of a list is not held: the first one.
      if (name == nullptr) {
        index = 0;
        name = list.first;
      }
      descriptor->word_32 = index;
      snprintf(descriptor->name, sizeof(descriptor->name), "%.35s", name);
    }
  } else if (type == 6) {
    if (from_catalogue)
      descriptor->word_5 = 4096;
    else
      Tube_Name(descriptor->word_32, descriptor->spare_1, descriptor->name);
  } else {
    // Reached by type 10 from the catalogue alone; other types from 7 up were made parametric
    // above.
    descriptor->word_5 = 4097;
  }
  descriptor->type = type;
  descriptor->end1[0] = main1[0];
  descriptor->end1[1] = main1[1];
  // Record entries 2 and 3 cross over: entry 3 goes to slot 5 and entry 2 to slot 6.
  descriptor->end1[5] = main1[3];
  descriptor->end1[6] = main1[2];
  memcpy(descriptor->end2, descriptor->end1, sizeof(descriptor->end2));
  if (type != 6 || from_catalogue) descriptor->two_ends = 0;
  return 1;
}

int Get_Section_Descriptor_Flat_Size(const Section_Descriptor *descriptor, double x, double *first,
                                     double *second) {
  double a = 0.0, b = 0.0;
  int flat = 0;
  if (descriptor != nullptr && descriptor->type != SECTION_TYPE_IMPORTED) {
    if (descriptor->parametric == 0) {
      float values[PROFIL_VALUE_COUNT];
      char code[PROFIL_CODE_SIZE];
      // The name must be a flat bar and its lookup must still give the stored catalogue result;
      // otherwise no size is reported.
      if (Get_Section_Type_Of_Profile_Name(descriptor->name) == 10 &&
          Get_Profil_Record(descriptor->name, values, code) == descriptor->catalogue) {
        a = descriptor->mirror ? values[1] : values[0];
        b = descriptor->mirror ? values[0] : values[1];
        flat = 1;
      }
    } else if (descriptor->type == 10) {
      // Without taper x is ignored and end 1 counts. With 100 and 60 at the ends, x = 0.25 gives
      // 90.
      const double t = descriptor->two_ends ? x : 0.0;
      a = (1.0 - t) * descriptor->end1[0] + t * descriptor->end2[0];
      b = (1.0 - t) * descriptor->end1[1] + t * descriptor->end2[1];
      flat = 1;
    }
  }
  if (first != nullptr) *first = a;
  if (second != nullptr) *second = b;
  return flat;
}
