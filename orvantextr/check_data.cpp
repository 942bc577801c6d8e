// Check-data record: one block holds the doubles, the options and the extra
// slots; the flags follow the check code and the first three options.
#include "orvantextr/check_data.h"

#include <cstring>

#include "orvantextr/nchwdata.h"
#include "zeklib/zekalloc.h"

namespace {

const char Source[] = "nchwdata";

} // namespace

Check_Data_Record *New_Check_Data_Record(uint32_t code, int32_t n, int32_t c,
                                         Check_Descriptor_Callback descriptor) {
  Check_Data_Record *record = static_cast<Check_Data_Record *>(
      Zek_Malloc(Source, __LINE__, "Check_Data_Record", sizeof(Check_Data_Record)));
  if (!record) return nullptr;
  std::memset(record, 0, sizeof *record);
  if (n < 0) n = 0;
  if (c < 0) c = 0;
  record->code = code;
  record->value_count = n;
  record->option_count = c;
  record->descriptor = descriptor ? descriptor(code) : nullptr;
  int32_t k = record->descriptor ? record->descriptor[2] : 0;
  if (k < 0) k = 0;
  size_t bytes = sizeof(double) * static_cast<size_t>(n) +
                 sizeof(int32_t) * (static_cast<size_t>(c) + static_cast<size_t>(k));
  // One byte at least, so that an empty block is still a block to free.
  void *block = Zek_Malloc(Source, __LINE__, "Check_Data_Block", bytes ? bytes : 1);
  if (!block) {
    Zek_Free(Source, __LINE__, "Check_Data_Record", record);
    return nullptr;
  }
  std::memset(block, 0, bytes ? bytes : 1);
  record->values = static_cast<double *>(block);
  record->options = reinterpret_cast<int32_t *>(record->values + n);
  record->extra = record->options + c;
  return record;
}

void Free_Check_Data_Record(Check_Data_Record *record) {
  if (!record) return;
  Zek_Free(Source, __LINE__, "Check_Data_Block", record->values);
  Zek_Free(Source, __LINE__, "Check_Data_Record", record);
}

Check_Data_Record *Get_Owner_Check_Data(const Check_Data_Owner *owner) {
  return owner ? owner->check_data : nullptr;
}

const int32_t *Get_Owner_Check_Descriptor(const Check_Data_Owner *owner) {
  const Check_Data_Record *record = Get_Owner_Check_Data(owner);
  return record ? record->descriptor : nullptr;
}

uint32_t Get_Owner_Check_Code(const Check_Data_Owner *owner) {
  const Check_Data_Record *record = Get_Owner_Check_Data(owner);
  return record ? record->code : 0;
}

uint32_t Get_Check_Data_Flags(const Check_Data_Record *record) {
  if (!record) return 0;
  const int32_t *options = record->option_count > 0 ? record->options : nullptr;
  int32_t c = options ? record->option_count : 0;
  uint32_t flags;
  switch (record->code) {
  case 211:
  case 261:
    flags = record->code == 211 ? 1u : 2u;
    if (c > 0 && options[0] != 0) flags |= QNW_CODE_NO_BUCKLING_FIRST;
    break;
  case 212:
  case 213:
    flags = 0x10001;
    break;
  case 214:
    // The 2025 edition: the check cites its clauses by this bit.
    flags = 0x10001 | QNW_CODE_NEW_EDITION;
    break;
  case 262:
  case 264:
    flags = 0x10002;
    break;
  default:
    return 0;
  }
  if (c > 1 && options[1] != 0) flags |= QNW_CODE_NO_METHODS;
  if (c > 2 && options[2] != 0) flags |= QNW_CODE_NO_BUCKLING;
  return flags;
}

uint32_t Get_Owner_Check_Data_Flags(const Check_Data_Owner *owner) {
  return Get_Check_Data_Flags(Get_Owner_Check_Data(owner));
}

void Get_Check_Data_Selector(const Check_Data_Record *record, uint32_t selector[2]) {
  selector[0] = Get_Check_Data_Flags(record);
  selector[1] = record && record->code == CHECK_CODE_STEEL_2025 ? 0x10000u : 0u;
}

void Get_Owner_Check_Data_Selector(const Check_Data_Owner *owner, uint32_t selector[2]) {
  Get_Check_Data_Selector(Get_Owner_Check_Data(owner), selector);
}
