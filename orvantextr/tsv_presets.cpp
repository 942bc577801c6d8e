// Applicability and presets of the partial-internal-forces methods, and the
// line list of the extended method.
#include "orvantextr/tsv_presets.h"

#include <cstring>

#include "orvantextr/check_settings.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/nchwdata.h"
#include "orvantextr/plo.h"
#include "orvantextr/profil.h"
#include "zeklib/zekalloc.h"

namespace {

// Request code that the two part-based checks refuse outright, while Is_TSV_Ex_Applicable accepts
// it whenever the general path is on.
const int32_t Code_Imported = 99;

// Decides where the shape comes from: a positive catalogue number means the family is looked up
// from the text, zero or below means request->code is used.
bool Is_Catalogue_Request(const Section_Request *request) {
  return request->catalogue > 0;
}

} // namespace

// Whether the method applies, 1 or 0. The option opens some shapes (RHS, codes 4, 8, 9, 10, 14)
// and closes others (L, Z, codes 2 and 5).
int Is_TSV_Applicable(const Section_Request *request, int enable, const char *text,
                      int option_bit) {
  if (!enable || !request || !text || request->code == Code_Imported) return 0;
  // Reduced to 0 or 1 because it is returned directly below; an option_bit of 0x20 gives 1.
  int option = option_bit != 0;
  if (Is_Catalogue_Request(request)) {
    // A leading '-' matters only with the option set, and in opposite ways: T is then refused with
    // the sign, U without it.
    bool turned = text[0] == '-';
    switch (Get_Section_Text_Family(request, text)) {
    case PROFIL_FAMILY_I:
    case PROFIL_FAMILY_CHS:
    case PROFIL_FAMILY_FLAT:
    case PROFIL_FAMILY_ROUND:
      return 1;
    case PROFIL_FAMILY_T:
      return !(turned && option);
    case PROFIL_FAMILY_U:
      return !(!turned && option);
    case PROFIL_FAMILY_RHS:
      return option;
    case PROFIL_FAMILY_L:
    case PROFIL_FAMILY_Z:
      return !option;
    default:
      return 0;
    }
  }
  switch (request->code) {
  case 1:
  case 3:
  case 6:
  case 7:
  case 11:
  case 12:
  case 13:
    return 1;
  case 4:
  case 8:
  case 9:
  case 10:
  case 14:
    return option;
  case 2:
  case 5:
    return !option;
  default:
    return 0;
  }
}

// Gives the same answers as Is_TSV_Applicable with option_bit 0, so a shape added to one list must
// be weighed for the other.
int Is_TSV_Section_Type(const Section_Request *request, int enable, const char *text) {
  if (!enable || !request || !text || request->code == Code_Imported) return 0;
  if (Is_Catalogue_Request(request)) {
    switch (Get_Section_Text_Family(request, text)) {
    case PROFIL_FAMILY_I:
    case PROFIL_FAMILY_T:
    case PROFIL_FAMILY_U:
    case PROFIL_FAMILY_L:
    case PROFIL_FAMILY_Z:
    case PROFIL_FAMILY_CHS:
    case PROFIL_FAMILY_FLAT:
    case PROFIL_FAMILY_ROUND:
      return 1;
    default:
      return 0;
    }
  }
  switch (request->code) {
  case 1:
  case 2:
  case 3:
  case 5:
  case 6:
  case 7:
  case 11:
  case 12:
  case 13:
    return 1;
  default:
    return 0;
  }
}

int Run_TSV_I_Section(int32_t caller_value, const Section_Request *request,
                      Section_Check_Block *block, const char *text) {
  return Prepare_TSV_Section(caller_value, request, block, text, 0);
}

// The enable argument is ignored; the general path setting decides instead. Shapes are accepted
// unless they are flat or round bars.
int Is_TSV_Ex_Applicable(const Section_Request *request, int, const char *text) {
  if (!Is_DWQB_General_Path() || !request || !text) return 0;
  if (request->code == Code_Imported) return 1;
  int32_t kind =
      Is_Catalogue_Request(request) ? Get_Section_Text_Family(request, text) : request->code;
  return kind != PROFIL_FAMILY_FLAT && kind != PROFIL_FAMILY_ROUND;
}

int Preset_TSV_Ex_Method(const uint32_t *template_word, const Section_Request *request,
                         Section_Check_Block *block, const char *text) {
  if (!Is_DWQB_General_Path() || !request || !block || !text) return 2;
  float *record = Get_Check_Partial_Section_Block(request, block);
  // Cleared before the applicability test, so a refused section keeps no factors from an earlier
  // run. The early return above leaves the block untouched.
  record[TSV_ALPHA_PL_Y] = record[TSV_ALPHA_PL_Z] = 0.0f;
  if (!Is_TSV_Ex_Applicable(request, 1, text)) return 2;
  record[TSV_ALPHA_PL_Y] = record[TSV_ALPHA_PL_Z] = 1.0f;
  uint32_t word = template_word ? *template_word : 0;
  // Keeps the low 20 bits of the template and sets bit 24: 0x12345678 becomes 0x1045678, and no
  // template gives 0x1000000. Make_Check_Reference_Record reads this word back.
  Set_Check_Method_Word(request, block, (word & 0xfffff) | TSV_KIND_VALID);
  return 5;
}

// Makes room for count records, creating the list when none is given; list->count stays as it was.
// Growth may move the items, so pointers from Find_TSV_Ex_Line must be fetched again. Null means
// failure, and a list passed in still belongs to the caller, who should not overwrite the only
// pointer to it.
TSV_Line_List *Reserve_TSV_Ex_Line_List(TSV_Line_List *list, int32_t count) {
  TSV_Line_List *made = nullptr;
  if (!list) {
    made = static_cast<TSV_Line_List *>(
        Zek_Calloc(__FILE__, __LINE__, "TSV_Line_List", 1, sizeof(TSV_Line_List)));
    if (!made) return nullptr;
    list = made;
  }
  if (list->capacity >= count) return list;
  void *items = Zek_Realloc(__FILE__, __LINE__, "TSV_Line_Record", list->items,
                            (size_t)count * sizeof(TSV_Line_Record));
  if (!items) {
    // Only a list created in this call is released; made is null when the caller supplied one.
    Zek_Free(__FILE__, __LINE__, "TSV_Line_List", made);
    return nullptr;
  }
  list->items = static_cast<TSV_Line_Record *>(items);
  list->capacity = count;
  return list;
}

void Free_TSV_Ex_Line_List(TSV_Line_List *list) {
  if (!list) return;
  Zek_Free(__FILE__, __LINE__, "TSV_Line_List", list->items);
  Zek_Free(__FILE__, __LINE__, "TSV_Line_List", list);
}

// Returns the first match if an id occurs twice. The pointer refers into the list and must not be
// freed.
TSV_Line_Record *Find_TSV_Ex_Line(const TSV_Line_List *list, int32_t id) {
  if (!list || !list->items) return nullptr;
  for (int32_t i = 0; i < list->count && i < list->capacity; i++)
    if (list->items[i].line.id == id) return &list->items[i];
  return nullptr;
}

DWQB_PLO_Options Make_Check_Reference_Record(const Section_Request *request,
                                             const Section_Check_Block *block) {
  return Current_Section_PLO_Options((int32_t)Get_Check_Method_Word(request, block));
}

int Calc_TSV_Ex_Forces_With_Reference(const double *forces, const double *limits,
                                      const Section_Request *request,
                                      const Section_Check_Block *block, const void *,
                                      TSV_Line_Result *result, TSV_Line_List **lines) {
  if (!result) return 0;
  // Lives on the stack and is handed over by address, so it must not be kept beyond the call.
  DWQB_PLO_Options reference = Make_Check_Reference_Record(request, block);
  return Calc_TSV_Ex_Section(forces, limits, &reference, result, lines);
}
