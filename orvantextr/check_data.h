// Check-data record: what a host hands to the cross-section check of one
// element (check code, values with gamma_M first, options, extra slots), and
// the material flags and selector derived from it.
#ifndef ORVANTEXTR_CHECK_DATA_H
#define ORVANTEXTR_CHECK_DATA_H

#include <cstdint>

// Check codes: 211 steel to the older standard, 212-214 steel to EN 1993
// (214 the 2025 edition), 261 aluminium, 262 and 264 aluminium.
enum { CHECK_CODE_STEEL_OLD = 211, CHECK_CODE_STEEL_2025 = 214, CHECK_CODE_ALUMINIUM = 261 };

struct Check_Data_Record {
  uint32_t code;
  int32_t value_count;  // n doubles
  double *values;       // start of the one owned block
  int32_t option_count; // c int32 options behind the doubles
  int32_t *options;
  int32_t *extra;            // k further slots behind the options
  const int32_t *descriptor; // the host's; its third int32 is k
  int32_t reserved;
};

// Host record that refers to its check data through its check-data field.
struct Check_Data_Owner {
  Check_Data_Record *check_data;
};

// The host's descriptor for a code, or null.
typedef const int32_t *(*Check_Descriptor_Callback)(uint32_t code);

// Null when an allocation fails. Negative counts are taken as 0.
Check_Data_Record *New_Check_Data_Record(uint32_t code, int32_t n, int32_t c,
                                         Check_Descriptor_Callback descriptor);
void Free_Check_Data_Record(Check_Data_Record *record);

Check_Data_Record *Get_Owner_Check_Data(const Check_Data_Owner *owner);
const int32_t *Get_Owner_Check_Descriptor(const Check_Data_Owner *owner);
uint32_t Get_Owner_Check_Code(const Check_Data_Owner *owner);

// Kind word 1 steel, 2 aluminium with the QNW_CODE_* bits; 0 for an unknown code.
uint32_t Get_Check_Data_Flags(const Check_Data_Record *record);
uint32_t Get_Owner_Check_Data_Flags(const Check_Data_Owner *owner);
// selector[0] the flags, selector[1] 0x10000 for code 214, else 0.
void Get_Check_Data_Selector(const Check_Data_Record *record, uint32_t selector[2]);
void Get_Owner_Check_Data_Selector(const Check_Data_Owner *owner, uint32_t selector[2]);

#endif
