// The values of the program's text data files (the joint and the bracket
// file): numbers read with their range checked, records through their own
// block readers and writers, every written value with a leading blank.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_DATA_FILE_FIELDS_H
#define STAHL_EC3_ANSCHLUSS_MODEL_DATA_FILE_FIELDS_H

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "material/bolt.h"
#include "material/plate.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "zeklib/zekscan.h"

namespace data_file_fields {

// An integer outside the range of the field is refused like one that
// cannot be read.
inline bool Int(FILE *file, int32_t *value) {
  long read = 0;
  if (fscanf(file, "%ld", &read) != 1 || read < INT32_MIN || read > INT32_MAX) return false;
  *value = static_cast<int32_t>(read);
  return true;
}

inline bool Real(FILE *file, double *value) {
  return Scan_Finite_Real(file, value) == 1;
}

inline bool Ints(FILE *file, std::initializer_list<int32_t *> values) {
  for (int32_t *value : values)
    if (!Int(file, value)) return false;
  return true;
}

inline bool Reals(FILE *file, std::initializer_list<double *> values) {
  for (double *value : values)
    if (!Real(file, value)) return false;
  return true;
}

inline bool Plate(FILE *file, Plate_Record *plate) {
  return Read_Plate_Record(file, plate) == 0;
}

inline bool Profile(FILE *file, Profile_Record *profile) {
  return Read_Profile_Record(file, profile) == 0;
}

inline bool Bolt(FILE *file, Bolt_Record *bolt) {
  return Read_Bolt_Record(file, bolt) == 0;
}

__attribute__((format(printf, 2, 3))) inline bool Out(FILE *file, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const int written = vfprintf(file, format, args);
  va_end(args);
  return written >= 0;
}

// The profile writer marks blanks in the name while it writes; it gets a
// copy so that the model stays untouched. The name goes padded to its field,
// as the reader keeps it, so that a file reads back to the same bytes.
inline bool Profile(FILE *file, const Profile_Record &profile) {
  Profile_Record copy = profile;
  Pad_With_Blanks(copy.name, PROFILE_NAME_SIZE);
  return Write_Profile_Record(file, &copy) == 0;
}

inline bool Plate(FILE *file, const Plate_Record &plate) {
  return Write_Plate_Record(file, &plate) == 0;
}

inline bool Bolt(FILE *file, const Bolt_Record &bolt) {
  return Write_Bolt_Record(file, &bolt) == 0;
}

} // namespace data_file_fields

#endif
