// Section descriptor of a member: a rolled profile by name, a parametric
// shape with its dimensions at both ends, or an imported section; and the
// flat section request that the section-value routine computes.
#ifndef ORVANTEXTR_SECTION_DESCRIPTOR_H
#define ORVANTEXTR_SECTION_DESCRIPTOR_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/qimport.h"

// Type of a descriptor that refers to an imported section.
const int32_t SECTION_TYPE_IMPORTED = 999;
// Highest parametric shape type.
const int32_t SECTION_TYPE_MAX_PARAMETRIC = 12;
// Codes of a request beside the parametric shape codes 1 to 13.
enum { SECTION_CODE_NONE = -1, SECTION_CODE_NAMED = 0, SECTION_CODE_IMPORTED = 99 };

enum {
  SECTION_DIMENSION_SLOTS = 10, // per end, cm
  SECTION_NAME_SIZE = 36,
  SECTION_TEXT_SIZE = 41 // 40 characters and a zero
};

struct Section_Descriptor {
  int32_t type;        // 0 named profile, 0 to 12 parametric shape, 999 imported
  int32_t grade_id;    // material grade id
  int32_t caller_word; // passed by the owner with every setter
  int32_t parametric;  // 1 for a parametric shape
  int32_t word_5;      // kept at 5
  int32_t word_32;     // kept at 32
  int32_t two_ends;    // end 2 differs from end 1: interpolate along x
  int32_t spare_1;
  int32_t catalogue; // result of Get_Profil_Record for the name
  int32_t spare_2;
  int32_t mirror; // named profile passed on with a leading '-'
  int32_t spare_3;
  int32_t word_7319;  // kept at 7319
  double doubles[10]; // kept at 180.0, 1.0, 0, ...
  double end1[SECTION_DIMENSION_SLOTS];
  double end2[SECTION_DIMENSION_SLOTS];
  char name[SECTION_NAME_SIZE];
  QImport_Section *section; // type 999
};

struct Section_Request {
  int32_t leading;
  int32_t grade_id;
  int32_t word_2;
  int32_t catalogue; // named profile, else 0
  int32_t word_4;
  int32_t code;             // -1 none, 0 named, 1 to 13 parametric, 99 imported
  int32_t interaction_kind; // read by the cross-section check
};

// Dimension block of a request: twenty header words, then eight floats (cm).
struct Section_Request_Dimensions {
  int32_t header[20];
  float f[8];
};

int Init_Section_Descriptor(Section_Descriptor *descriptor);
int Set_Section_Descriptor_Profile(Section_Descriptor *descriptor, int32_t grade_id,
                                   int32_t caller_word, const char *name);
int Set_Section_Descriptor_Parametric(Section_Descriptor *descriptor, int32_t grade_id,
                                      int32_t caller_word, int32_t type, int32_t two_ends,
                                      const double *dims1, const double *dims2);
int Update_Section_Descriptor_Dimensions(Section_Descriptor *descriptor);
// Two dimension records of ten doubles from the descriptor.
void Get_Section_Descriptor_Dimensions(const Section_Descriptor *descriptor, double *dims1,
                                       double *dims2);
// The dimension records into the slots of the ends.
void Set_Section_Descriptor_Dimensions(Section_Descriptor *descriptor, const double *dims1,
                                       const double *dims2);
// Request at position x (0 end 1, 1 end 2); text holds 40 characters and a
// zero. 1 on success.
int Get_Section_Request(const Section_Descriptor *descriptor, double x, Section_Request *request,
                        Section_Request_Dimensions *dims, char *text);
// Section values at x through Calc_Querschnittswerte; 1 on success.
int Calc_Section_Descriptor_Values(const Section_Descriptor *descriptor, double x,
                                   const double *placement, uint32_t section_kind);
// Descriptor type of a catalogue name, -1 for no family.
int32_t Get_Section_Type_Of_Profile_Name(const char *name);

// The open "Sektan.EIN" used for imported sections, null when none is open.
extern FILE *Section_Descriptor_Sektan_File;

#endif
