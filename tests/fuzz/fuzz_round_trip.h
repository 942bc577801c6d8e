// Read-write-read of a data-file block: the input is read into a fresh
// record; when that succeeds, the record is written, the written block must
// read back, and writing that record again must give the same bytes.
#ifndef TESTS_FUZZ_FUZZ_ROUND_TRIP_H
#define TESTS_FUZZ_FUZZ_ROUND_TRIP_H

#include "tests/fuzz/fuzz_common.h"

// init(Record *), read(FILE *, Record *) == read_ok on success,
// write(FILE *, Record *) == write_ok on success. The record read back is
// left in *second; true when the input was read.
template <typename Record, typename Init, typename Read, typename Write>
bool Fuzz_Round_Trip(const uint8_t *data, size_t size, Init init, Read read, Write write,
                     int read_ok, int write_ok, Record *second, const char *what) {
  Record first;
  init(&first);
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return false;
  int result = read(in, &first);
  fclose(in);
  if (result != read_ok) return false;

  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(write(out, &first) == write_ok, "write failed");
  std::string once = Fuzz_Close_Output(out, "written");
  init(second);
  FILE *again = Fuzz_Open_Scratch("written");
  FUZZ_CHECK(again != nullptr);
  result = read(again, second);
  fclose(again);
  if (result != read_ok) {
    fprintf(stderr, "%s written:\n%s\n", what, once.c_str());
    Fuzz_Fail(__FILE__, __LINE__, "read back", what);
  }
  out = Fuzz_Open_Output("written");
  FUZZ_CHECK(write(out, second) == write_ok, "second write failed");
  Fuzz_Check_Same(once, Fuzz_Close_Output(out, "written"), what);
  return true;
}

// A document for the printed forms (a scratch file, rewritten every run).
inline FILE *Fuzz_Document(void) {
  return Fuzz_Open_Output("document");
}

#endif
