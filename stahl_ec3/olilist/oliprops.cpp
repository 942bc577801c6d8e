// Output properties: defaults by application number, copy, the block of the
// joint data file and the preliminary remarks in the output list.
#include "stahl_ec3/olilist/oliprops.h"

#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekscan.h"

namespace {

// Longest line of the remarks that stays unbroken.
const size_t REWRAP_LINE_MAX = 110;

void Free_Remarks(Output_Properties *props) {
  if (props->remarks) Zek_Free(__FILE__, __LINE__, "remarks", props->remarks);
  props->remarks = nullptr;
}

int Read_Int(FILE *stream, int *value) {
  return fscanf(stream, "%d", value) == 1;
}
// A real that is not a finite number is refused like one that cannot be read.
int Read_Double(FILE *stream, double *value) {
  return Scan_Finite_Real(stream, value);
}

// Reads the remarks by count: one separator, then exactly length characters
// (line ends included), '~' back to blanks. Null with ok 1 for no remarks.
int Read_Remarks(FILE *stream, char **remarks) {
  *remarks = nullptr;
  int length = 0;
  if (!Read_Int(stream, &length)) return 0;
  if (length < 0 || length > OUTPUT_REMARKS_MAX) return 0;
  if (length == 0) return 1;
  if (fgetc(stream) == EOF) return 0;
  char *text = static_cast<char *>(
      Zek_Malloc(__FILE__, __LINE__, "remarks", static_cast<size_t>(length) + 1));
  if (!text) Abort_Out_Of_Memory();
  if (fread(text, 1, static_cast<size_t>(length), stream) != static_cast<size_t>(length)) {
    Zek_Free(__FILE__, __LINE__, "remarks", text);
    return 0;
  }
  text[length] = '\0';
  Tilde_To_Blank(text);
  *remarks = text;
  return 1;
}

} // namespace

void Init_Output_Properties(Output_Properties *props) {
  if (!props) return;
  int application = CurOb_Application_Number();
  Free_Remarks(props);
  props->graphics = 1;
  props->additional_information = 0;
  props->safety_factors = 1;
  props->input_parameters = 1;
  props->nad_parameters = 0;
  props->standards = 1;
  props->design_values = 1;
  props->intermediate_results = 1;
  props->explanatory_sketches = 1;
  props->result_extent = (application == 150 || application == 152 || application == 162) ? 1 : 3;
  props->detailed_combination = 1;
  props->no_section_numbers = 0;
  props->family_option = (application == 157 || application == 170) ? 1 : 0;
  props->scale = 0.0;
  props->tolerance = 0.0;
}

void Copy_Output_Properties(const Output_Properties *source, Output_Properties *target) {
  // A copy onto itself would free the remarks it is about to copy.
  if (!source || !target || source == target) return;
  Init_Output_Properties(target);
  char *remarks = nullptr;
  if (source->remarks) {
    remarks = Zek_Strdup(__FILE__, __LINE__, "remarks", source->remarks);
    if (!remarks) Abort_Out_Of_Memory();
  }
  *target = *source;
  target->remarks = remarks;
}

int Write_Output_Properties(FILE *stream, const Output_Properties *props) {
  if (!stream || !props) return 1;
  const Output_Properties &p = *props;
  if (fprintf(stream, " %d\n", OUTPUT_PROPERTIES_VERSION) < 0) return 1;
  if (fprintf(stream, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", p.graphics,
              p.additional_information, p.safety_factors, p.input_parameters, p.result_extent,
              p.scale, p.nad_parameters, p.standards, p.design_values, p.intermediate_results,
              p.explanatory_sketches, p.detailed_combination, p.no_section_numbers, p.family_option,
              p.tolerance) < 0)
    return 1;
  int length = p.remarks ? static_cast<int>(strlen(p.remarks)) : 0;
  if (fprintf(stream, " %d", length) < 0) return 1;
  if (length > 0) {
    // Blanks go into the file as '~'; the record keeps its own text.
    char *copy = Zek_Strdup(__FILE__, __LINE__, "remarks", p.remarks);
    if (!copy) Abort_Out_Of_Memory();
    Blank_To_Tilde(copy);
    int written = fprintf(stream, " %s", copy);
    Zek_Free(__FILE__, __LINE__, "remarks", copy);
    if (written < 0) return 1;
  }
  if (fprintf(stream, "\n") < 0) return 1;
  return ferror(stream) ? 1 : 0;
}

int Read_Output_Properties(FILE *stream, Output_Properties *props) {
  if (!stream || !props) return 1;
  int version = 0;
  if (!Read_Int(stream, &version)) return 1;
  if (!Check_Data_Version(version, OUTPUT_PROPERTIES_VERSION, 0)) return 1;

  // Read into a copy so that a broken block leaves the record as it was.
  Output_Properties p = *props;
  if (!Read_Int(stream, &p.graphics) || !Read_Int(stream, &p.additional_information) ||
      !Read_Int(stream, &p.safety_factors) || !Read_Int(stream, &p.input_parameters) ||
      !Read_Int(stream, &p.result_extent) || !Read_Double(stream, &p.scale) ||
      !Read_Int(stream, &p.nad_parameters) || !Read_Int(stream, &p.standards) ||
      !Read_Int(stream, &p.design_values))
    return 1;
  if (version >= 1 && !Read_Int(stream, &p.intermediate_results)) return 1;
  if (version >= 2 && !Read_Int(stream, &p.explanatory_sketches)) return 1;
  if (version >= 3 && !Read_Int(stream, &p.detailed_combination)) return 1;
  if (version >= 4 && !Read_Int(stream, &p.no_section_numbers)) return 1;
  if (version >= 6 && !Read_Int(stream, &p.family_option)) return 1;
  if (version >= 7 && !Read_Double(stream, &p.tolerance)) return 1;
  if (version >= 5) {
    char *remarks = nullptr;
    if (!Read_Remarks(stream, &remarks)) return 1;
    Free_Remarks(props);
    p.remarks = remarks;
  }
  *props = p;
  return 0;
}

int Print_Vorbemerkungen(FILE *stream, const char *text) {
  if (!stream || !text || !text[0]) return 0;
  if (Print_OLI_Text(stream, "╬HVorbemerkungen\n") < 0) return -1;
  int result = Print_OLI_Wrapped_Text(stream, text);
  Add_OLI_Space_Before(0.3);
  return result < 0 ? -1 : 0;
}

void Clamp_Tolerance_Percent(double *value) {
  if (!value) return;
  if (*value < 0.0) *value = 0.0;
  if (*value > 10.0) *value = 10.0;
}

int Rewrap_Vorbemerkungen(char **remarks) {
  if (!remarks || !*remarks) return 0;
  char *text = *remarks;
  size_t length = strlen(text);
  size_t start = 0;
  for (;;) {
    const char *end = strchr(text + start, '\n');
    if (!end) break; // a last line without line end stays as it is
    size_t line = static_cast<size_t>(end - (text + start));
    if (line <= REWRAP_LINE_MAX) {
      start += line + 1;
      continue;
    }
    size_t blank = REWRAP_LINE_MAX;
    while (blank > 0 && text[start + blank - 1] != ' ') --blank;
    if (blank > 0) {
      text[start + blank - 1] = '\n';
      start += blank;
      continue;
    }
    // No blank to break at: a line end is inserted after 110 characters.
    char *grown = static_cast<char *>(Zek_Realloc(__FILE__, __LINE__, "remarks", text, length + 2));
    if (!grown) Abort_Out_Of_Memory();
    text = grown;
    *remarks = text;
    size_t at = start + REWRAP_LINE_MAX;
    memmove(text + at + 1, text + at, length - at + 1);
    text[at] = '\n';
    ++length;
    start = at + 1;
  }
  int count = 0;
  for (const char *p = text; *p; ++p)
    if (*p == '\n') ++count;
  return count;
}
