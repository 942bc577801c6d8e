// Section descriptor: setters, the uniform dimension records of the profile
// pages and the flat request that the section-value routine computes.
#include "orvantextr/section_descriptor.h"

#include <cstdio>
#include <cstring>

#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"

// Keeps a section description in one of three forms (named profile, parametric shape, imported
// section) and turns it into the flat request that Calc_Querschnittswerte computes. The setters
// reset the descriptor, then fill the slots end1 and end2; dimensions travel to and from callers
// as a uniform record of ten values whose order differs from that of the slots. For a calculation
// the slots are interpolated at a position x, mapped to the request's own order and passed on. The
// slot mappings of a shape type sit in three switches that must agree with one another.
FILE *Section_Descriptor_Sektan_File = nullptr;

// Fallback record for an imported section, a name that is not found or a parametric type out of
// range.
static const double Unknown_Dimensions[SECTION_DIMENSION_SLOTS] = {20, 10, 1, 1, 10,
                                                                   10, 2,  2, 1, 1};

// Parametric shape type 0 to 12 to the request code (the shape family).
static const int32_t Parametric_Code[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

static int Is_Named(const Section_Descriptor *d) {
  return d->parametric == 0 && d->type != SECTION_TYPE_IMPORTED;
}

static int Is_Parametric_Type(const Section_Descriptor *d) {
  return d->parametric != 0 && d->type >= 0 && d->type <= SECTION_TYPE_MAX_PARAMETRIC;
}

// Overwrites everything without releasing an imported section, so it suits raw memory; a
// descriptor already in use goes through Reset_Section_Descriptor. The result is a named IPE300
// whose end slots stay 0 until Update_Section_Descriptor_Dimensions runs.
int Init_Section_Descriptor(Section_Descriptor *descriptor) {
  if (descriptor == nullptr) return 0;
  memset(descriptor, 0, sizeof(*descriptor));
  descriptor->grade_id = 5;
  descriptor->caller_word = 110;
  descriptor->word_5 = 5;
  descriptor->word_32 = 32;
  descriptor->catalogue = 311;
  descriptor->word_7319 = 7319;
  descriptor->doubles[0] = 180.0;
  descriptor->doubles[1] = 1.0;
  strcpy(descriptor->name, "IPE300");
  return 1;
}

// Releases the imported section held and resets to the defaults.
static void Reset_Section_Descriptor(Section_Descriptor *descriptor) {
  // The reference has to be dropped first, since the initialisation zeroes the section field. The
  // descriptor must therefore have been initialised before.
  Add_QImport_Section_Ref(descriptor->section, -1);
  Init_Section_Descriptor(descriptor);
}

// The name is cut to 35 characters and looked up at once. With a null name the default name stays
// and no lookup is made.
int Set_Section_Descriptor_Profile(Section_Descriptor *descriptor, int32_t grade_id,
                                   int32_t caller_word, const char *name) {
  if (descriptor == nullptr) return 0;
  Reset_Section_Descriptor(descriptor);
  descriptor->grade_id = grade_id;
  descriptor->caller_word = caller_word;
  if (name != nullptr) {
    snprintf(descriptor->name, sizeof(descriptor->name), "%.35s", name);
    Update_Section_Descriptor_Dimensions(descriptor);
  }
  return 1;
}

// The type is stored unchecked; one outside 0 to 12 is refused later by Get_Section_Request. Both
// dimension records must be given, otherwise the end slots stay 0. two_ends is set before the
// dimensions because their setter reads it.
int Set_Section_Descriptor_Parametric(Section_Descriptor *descriptor, int32_t grade_id,
                                      int32_t caller_word, int32_t type, int32_t two_ends,
                                      const double *dims1, const double *dims2) {
  if (descriptor == nullptr) return 0;
  Reset_Section_Descriptor(descriptor);
  descriptor->type = type;
  descriptor->grade_id = grade_id;
  descriptor->caller_word = caller_word;
  descriptor->parametric = 1;
  descriptor->two_ends = two_ends != 0 ? 1 : 0;
  if (dims1 != nullptr && dims2 != nullptr) {
    Set_Section_Descriptor_Dimensions(descriptor, dims1, dims2);
    Update_Section_Descriptor_Dimensions(descriptor);
  }
  return 1;
}

// Only a named profile is refreshed; the other forms return 1 unchanged. The lookup result is
// stored as the catalogue even if the name is not found, and the slots then come from the fallback
// record: 20, 10, 1 and 1 in slots 0, 1, 5 and 6.
int Update_Section_Descriptor_Dimensions(Section_Descriptor *descriptor) {
  if (descriptor == nullptr) return 0;
  if (!Is_Named(descriptor)) return 1;
  float values[PROFIL_VALUE_COUNT];
  char code[PROFIL_CODE_SIZE];
  descriptor->catalogue = Get_Profil_Record(descriptor->name, values, code);
  double dims1[SECTION_DIMENSION_SLOTS], dims2[SECTION_DIMENSION_SLOTS];
  Get_Section_Descriptor_Dimensions(descriptor, dims1, dims2);
  descriptor->end1[0] = dims1[0];
  descriptor->end1[1] = dims1[1];
  descriptor->end1[5] = dims1[3];
  descriptor->end1[6] = dims1[2];
  memcpy(descriptor->end2, descriptor->end1, sizeof(descriptor->end2));
  return 1;
}

// Dimension record of a named profile; 0 when the name is not found.
static int Named_Dimensions(const Section_Descriptor *d, double *D) {
  float c[PROFIL_VALUE_COUNT];
  char code[PROFIL_CODE_SIZE];
  // D is still untouched at this point, so the caller can fall back to the default record.
  if (Get_Profil_Record(d->name, c, code) < 1) return 0;
  D[0] = c[0];
  D[1] = c[1];
  D[2] = c[2];
  D[3] = c[3];
  // Slots 4 and 5 repeat D[1], and 6 and 7 are twice D[2]; the special cases below rewrite them
  // together to keep this relation.
  D[4] = D[5] = c[1];
  D[6] = D[7] = 2.0 * c[2];
  D[8] = D[9] = c[3];
  char first = d->name[0];
  if (first == 'Z' || first == 'z') {
    // With c[1] = 130 and c[2] = 10 this gives 70: two widths of 70 that overlap by 10 span 130
    // again.
    D[1] = D[4] = D[5] = (static_cast<double>(c[1]) + c[2]) / 2.0;
  } else if (first == 'F' || first == 'f') {
    if (d->mirror) {
      D[0] = c[1];
      D[2] = c[0];
      D[6] = D[7] = 2.0 * c[0];
    } else {
      D[1] = c[2];
      D[2] = c[1];
      D[4] = D[5] = c[2];
      D[6] = D[7] = 2.0 * c[1];
    }
  }
  return 1;
}

// Dimension record of one end of a parametric shape.
static void Parametric_Dimensions(int32_t type, const double *e, double *D) {
  // Slots to record; Set_End_Dimensions is the way back and must read each slot from a place that
  // holds it unscaled. Callers check the type first, so the default case sees only 0 to 6.
  switch (type) {
  case 7: {
    const double r[] = {e[3], e[2], e[1], e[0], e[2], 2 * e[4], e[4], e[4], e[0], e[0]};
    memcpy(D, r, sizeof(r));
    return;
  }
  case 8: {
    const double r[] = {e[0], e[1], e[3], e[4], e[1], e[2], e[6], e[7], e[4], e[5]};
    memcpy(D, r, sizeof(r));
    return;
  }
  case 9: {
    const double r[] = {e[0], e[1], e[2], e[3], e[1], 2 * e[6], e[5], e[6], e[3], e[4]};
    memcpy(D, r, sizeof(r));
    return;
  }
  case 10: {
    const double r[] = {e[0],       e[0],       e[1],       e[1], e[0],
                        0.4 * e[0], 0.2 * e[0], 0.2 * e[0], e[1], e[1]};
    memcpy(D, r, sizeof(r));
    return;
  }
  case 11: {
    // One value drives the whole record: 12 gives 120, 120, 12, 12, 120, 48, 24, 24, 12, 12. The
    // way back therefore reads D[2], not D[0].
    const double r[] = {10 * e[0], 10 * e[0], e[0],     e[0], 10 * e[0],
                        4 * e[0],  2 * e[0],  2 * e[0], e[0], e[0]};
    memcpy(D, r, sizeof(r));
    return;
  }
  case 12: {
    const double r[] = {e[0], e[1], e[6], e[5], e[1], e[2], 0.2 * e[1], 0.2 * e[1], e[5], e[4]};
    memcpy(D, r, sizeof(r));
    return;
  }
  default: { // 0 to 6
    // Slots 300, 150, 10 and 7 at 0, 1, 5 and 6 give 300, 150, 7, 10, 150, 60, 30, 30, 10, 10.
    const double r[] = {e[0],       e[1],       e[6],       e[5], e[1],
                        0.4 * e[1], 0.2 * e[1], 0.2 * e[1], e[5], e[5]};
    memcpy(D, r, sizeof(r));
    return;
  }
  }
}

// Unless a pointer is null, both records are filled completely. Different ends are possible only
// for a parametric shape with two_ends set; otherwise the second record is a copy of the first.
void Get_Section_Descriptor_Dimensions(const Section_Descriptor *descriptor, double *dims1,
                                       double *dims2) {
  if (descriptor == nullptr || dims1 == nullptr || dims2 == nullptr) return;
  const size_t bytes = SECTION_DIMENSION_SLOTS * sizeof(double);
  if (Is_Parametric_Type(descriptor)) {
    Parametric_Dimensions(descriptor->type, descriptor->end1, dims1);
    if (descriptor->two_ends)
      Parametric_Dimensions(descriptor->type, descriptor->end2, dims2);
    else
      memcpy(dims2, dims1, bytes);
    return;
  }
  if (Is_Named(descriptor) && Named_Dimensions(descriptor, dims1)) {
    memcpy(dims2, dims1, bytes);
    return;
  }
  memcpy(dims1, Unknown_Dimensions, bytes);
  memcpy(dims2, Unknown_Dimensions, bytes);
}

// Slots of one end from a dimension record.
static void Set_End_Dimensions(const Section_Descriptor *d, const double *D, double *e) {
  // Named profiles and types 0 to 6 share one layout, in which D[2] and D[3] cross over to slots 6
  // and 5. Slots that a case does not write keep their old values.
  if (!d->parametric || d->type <= 6) {
    e[0] = D[0];
    e[1] = D[1];
    e[5] = D[3];
    e[6] = D[2];
    return;
  }
  switch (d->type) {
  case 7:
    e[0] = D[3];
    e[1] = D[2];
    e[2] = D[1];
    e[3] = D[0];
    e[4] = D[6];
    break;
  case 8:
    e[0] = D[0];
    e[1] = D[4];
    e[2] = D[5];
    e[3] = D[2];
    e[4] = D[8];
    e[5] = D[9];
    e[6] = D[6];
    e[7] = D[7];
    break;
  case 9:
    e[0] = D[0];
    e[1] = D[4];
    e[2] = D[2];
    e[3] = D[8];
    e[4] = D[9];
    e[5] = D[6];
    e[6] = D[7];
    break;
  case 10:
    e[0] = D[0];
    e[1] = D[2];
    break;
  case 11:
    e[0] = D[2];
    break;
  case 12:
    e[0] = D[0];
    e[1] = D[4];
    e[2] = D[5];
    e[4] = D[9];
    e[5] = D[8];
    e[6] = D[2];
    break;
  default:
    break;
  }
}

// A null dims1 changes nothing, while a null dims2 makes the second end a copy of the first. The
// copy takes the whole slot array, including the slots the mapping leaves alone.
void Set_Section_Descriptor_Dimensions(Section_Descriptor *descriptor, const double *dims1,
                                       const double *dims2) {
  if (descriptor == nullptr || dims1 == nullptr) return;
  Set_End_Dimensions(descriptor, dims1, descriptor->end1);
  // A type-6 shape keeps one set of dimensions for both ends.
  int own_end2 = descriptor->two_ends && dims2 != nullptr &&
                 !(descriptor->parametric && descriptor->type == 6);
  if (own_end2)
    Set_End_Dimensions(descriptor, dims2, descriptor->end2);
  else
    memcpy(descriptor->end2, descriptor->end1, sizeof(descriptor->end2));
}

// Returns 0 for a null argument, an imported section without a number or a parametric type out of
// range; in the last two cases the code stays SECTION_CODE_NONE. Bytes of the request that are not
// set here are left to the caller.
int Get_Section_Request(const Section_Descriptor *descriptor, double x, Section_Request *request,
                        Section_Request_Dimensions *dims, char *text) {
  if (descriptor == nullptr || request == nullptr || dims == nullptr || text == nullptr) return 0;
  // Working on a copy keeps the caller's slots intact during interpolation. The copy takes no
  // reference to an imported section, so it must not be released.
  Section_Descriptor d = *descriptor;
  if (d.two_ends) {
    for (int i = 0; i < SECTION_DIMENSION_SLOTS; i++) {
      // x runs from 0 at end 1 to 1 at end 2 and is not clamped: 200 and 400 at x = 0.25 give 250.
      double v = (1.0 - x) * descriptor->end1[i] + x * descriptor->end2[i];
      d.end1[i] = d.end2[i] = v;
    }
  }
  request->grade_id = d.grade_id;
  request->catalogue = 0;
  request->code = SECTION_CODE_NONE;
  request->interaction_kind = 0;
  text[0] = '\0';
  for (int i = 0; i < 8; i++) dims->f[i] = 0.0f;

  if (d.type == SECTION_TYPE_IMPORTED) {
    // Number 0 means there is no imported section to name; number 12 becomes "#Q000012" after four
    // blanks.
    int32_t number = Get_QImport_Section_Number(d.section);
    if (number == 0) return 0;
    snprintf(text, SECTION_TEXT_SIZE, "    #Q%06d", static_cast<int>(number));
    request->code = SECTION_CODE_IMPORTED;
    return 1;
  }
  if (d.parametric) {
    if (!Is_Parametric_Type(&d)) return 0;
    const double *e = d.end1;
    double F[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    switch (d.type) {
    case 6:
      F[0] = e[0];
      F[2] = e[5];
      break;
    case 7: {
      // Type 7 repeats the pair e[2], e[0] in places 0, 1 and 4, 5, where types 8 and 9 may put
      // two different pairs. Place 6 takes twice the slot value in all three.
      const double r[8] = {e[2], e[0], e[4], 0, e[2], e[0], 2 * e[1], e[3]};
      memcpy(F, r, sizeof(F));
      break;
    }
    case 8: {
      const double r[8] = {e[2], e[5], e[6], e[7], e[1], e[4], 2 * e[3], e[0]};
      memcpy(F, r, sizeof(F));
      break;
    }
    case 9: {
      const double r[8] = {e[1], e[4], e[5], e[6], e[1], e[3], 2 * e[2], e[0]};
      memcpy(F, r, sizeof(F));
      break;
    }
    case 10:
      F[0] = e[0];
      F[1] = e[1];
      break;
    case 11:
      F[0] = e[0];
      break;
    case 12: {
      const double r[8] = {e[0], e[5], e[4], e[6], e[1], e[2], 0, 0};
      memcpy(F, r, sizeof(F));
      break;
    }
    default: // 0 to 5
      F[0] = e[0];
      F[1] = e[1];
      F[2] = e[6];
      F[3] = e[5];
      break;
    }
    for (int i = 0; i < 8; i++) dims->f[i] = static_cast<float>(F[i]);
    request->code = Parametric_Code[d.type];
    return 1;
  }
  // The name starts after four characters, the first of which is the mirror mark: "-   IPE300"
  // when mirrored, a blank otherwise. The catalogue is the one stored by the last update, so a
  // changed name needs Update_Section_Descriptor_Dimensions first.
  snprintf(text, SECTION_TEXT_SIZE, "    %.36s", d.name);
  if (d.mirror) text[0] = '-';
  request->catalogue = d.catalogue;
  request->code = SECTION_CODE_NAMED;
  return 1;
}

// Returns 1 on success and 0 on failure, the reverse of the status of Calc_Querschnittswerte; the
// values themselves are left in the shared state Querschnittswerte.
int Calc_Section_Descriptor_Values(const Section_Descriptor *descriptor, double x,
                                   const double *placement, uint32_t section_kind) {
  Section_Request request;
  Section_Request_Dimensions dims;
  char text[SECTION_TEXT_SIZE];
  memset(&request, 0, sizeof(request));
  memset(&dims, 0, sizeof(dims));
  if (!Get_Section_Request(descriptor, x, &request, &dims, text)) return 0;
  FILE *sektan = nullptr;
  int opened = 0;
  if (request.code == SECTION_CODE_IMPORTED) {
    // A file already held in the global is used and left open for its owner; only one opened here
    // is closed below.
    sektan = Section_Descriptor_Sektan_File;
    if (sektan == nullptr) {
      sektan = Open_Sektan_EIN_File("r");
      opened = sektan != nullptr;
    }
  }
  int result = Calc_Querschnittswerte(placement, &request, text, &dims, section_kind, sektan);
  if (opened) fclose(sektan);
  return result <= 0 ? 1 : 0;
}

// Gives the parametric type that matches the family of a named profile, or -1 when the family lies
// outside 1 to 13. Families count from 1, hence the shifted index.
int32_t Get_Section_Type_Of_Profile_Name(const char *name) {
  static const int32_t Type_Of_Family[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  int32_t family = Get_Profil_Family(name);
  if (family < 1 || family > 13) return -1;
  return Type_Of_Family[family - 1];
}
