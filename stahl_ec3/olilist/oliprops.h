// Output properties: what the output list shows. Part of every joint model
// and stored as a block of the joint data file.
#ifndef STAHL_EC3_OLILIST_OLIPROPS_H
#define STAHL_EC3_OLILIST_OLIPROPS_H

#include <cstdio>

enum { OUTPUT_PROPERTIES_VERSION = 7 };
// Longest remarks text that a data file may hold.
enum { OUTPUT_REMARKS_MAX = 100000 };

struct Output_Properties {
  int graphics;
  int additional_information;
  int safety_factors;
  int input_parameters;
  int nad_parameters;
  int standards;
  int design_values;
  int intermediate_results;
  int explanatory_sketches;
  int result_extent;        // 0 minimal ... 4 governing combination
  int detailed_combination; // 0 none, 1 governing, -n combination n
  int no_section_numbers;
  int family_option;
  double scale;
  double tolerance; // percent, 0 to 10
  char *remarks;    // owned, or null
};

// Defaults for the current application number; frees the remarks.
void Init_Output_Properties(Output_Properties *props);
void Copy_Output_Properties(const Output_Properties *source, Output_Properties *target);
// 0 on success, 1 on a missing stream or record or a write error.
int Write_Output_Properties(FILE *stream, const Output_Properties *props);
// 0 on success, 1 on a read error or a refused version.
int Read_Output_Properties(FILE *stream, Output_Properties *props);
int Print_Vorbemerkungen(FILE *stream, const char *text);
// Change callback of the tolerance field: limits the value to 0 .. 10.
void Clamp_Tolerance_Percent(double *value);
// Breaks every line of 111 characters or more that ends with a line end at
// its last blank among the first 110 (without one, after 110 characters, so
// the text may be reallocated); returns the number of line ends.
int Rewrap_Vorbemerkungen(char **remarks);

#endif
