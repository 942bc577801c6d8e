// Copy, release, text block, cutting and sampling of a section descriptor.
#include "orvantextr/section_descriptor_ops.h"

#include <cmath>
#include <cstring>

#include "orvantextr/qimport_list.h"
#include "zeklib/zektext.h"

int Copy_Section_Descriptor(Section_Descriptor *destination, const Section_Descriptor *source) {
  if (destination == nullptr || source == nullptr) return 0;
  if (destination != source) memcpy(destination, source, sizeof(*destination));
  Add_QImport_Section_Ref(destination->section, 1);
  return 1;
}

QImport_Section *Release_Section_Descriptor_Section(Section_Descriptor *descriptor) {
  if (descriptor == nullptr) return nullptr;
  return Add_QImport_Section_Ref(descriptor->section, -1);
}

// The ten words in their file order.
static int32_t *Descriptor_Word(Section_Descriptor *d, int i) {
  int32_t *words[10] = {&d->parametric, &d->word_5,  &d->word_32, &d->two_ends, &d->spare_1,
                        &d->catalogue,  &d->spare_2, &d->mirror,  &d->spare_3,  &d->word_7319};
  return words[i];
}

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
  if (Read_Framed_Text(file, name, sizeof(name), GUILLEMET_OPEN, GUILLEMET_CLOSE) <= 0) return 0;
  memcpy(descriptor->name, name, sizeof(name));
  int32_t number = 0;
  if (fscanf(file, "%d", &number) != 1) return 0;
  descriptor->section = Get_QImport_Section_At(number);
  if (descriptor->type == SECTION_TYPE_IMPORTED && number != 0 && descriptor->section == nullptr)
    return 0;
  Add_QImport_Section_Ref(descriptor->section, 1);
  return 1;
}

int Write_Section_Descriptor(FILE *file, const Section_Descriptor *descriptor) {
  if (file == nullptr || descriptor == nullptr) return 0;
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

int Cut_Section_Descriptor(Section_Descriptor *descriptor, double a, double b) {
  if (descriptor == nullptr) return 0;
  if (descriptor->two_ends == 0) return 1;
  const bool at_a = fabs(a) <= 0.000001;
  const bool at_b = fabs(b - 1.0) <= 0.000001;
  if (at_a && at_b) return 1;
  double new_a[SECTION_DIMENSION_SLOTS], new_b[SECTION_DIMENSION_SLOTS];
  Blend_Ends(descriptor->end1, descriptor->end2, at_a ? 0.0 : a, new_a);
  Blend_Ends(descriptor->end1, descriptor->end2, at_b ? 1.0 : b, new_b);
  memcpy(descriptor->end1, new_a, sizeof(new_a));
  memcpy(descriptor->end2, new_b, sizeof(new_b));
  return 1;
}

int Copy_Section_Descriptor_At(Section_Descriptor *destination, const Section_Descriptor *source,
                               double x) {
  if (destination == nullptr || source == nullptr) return 0;
  double at[SECTION_DIMENSION_SLOTS];
  if (source->two_ends)
    Blend_Ends(source->end1, source->end2, x, at);
  else
    memcpy(at, source->end1, sizeof(at));
  Copy_Section_Descriptor(destination, source);
  memcpy(destination->end1, at, sizeof(at));
  memcpy(destination->end2, at, sizeof(at));
  return 1;
}
