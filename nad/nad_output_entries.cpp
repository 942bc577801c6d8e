// Cited output entries per Eurocode: each entry number counts when the
// entry query answers for it. Kept apart from the dispatch so that the
// counts need none of the output drivers.
#include "nad/nad_output_dispatch.h"

#include "zeklib/ctools.h"

// The query takes no number; every entry of the list is asked once.
static int Count_Cited_Entries(const int *numbers, int count) {
  int cited = 0;
  for (int i = 0; i < count; i++)
    if (numbers[i] > 0 && Stub_Return_One()) cited++;
  return cited;
}

#define COUNT_OF(list) ((int)(sizeof(list) / sizeof((list)[0])))

int Count_EC0_NAD_Entries(void) {
  static const int entries[] = {988, 989, 998, 999};
  return Count_Cited_Entries(entries, COUNT_OF(entries));
}

int Count_EC2_NAD_Entries(void) {
  static const int entries[] = {41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99};
  return Count_Cited_Entries(entries, COUNT_OF(entries));
}

int Count_EC3_NAD_Entries(void) {
  static const int entries[] = {211, 212, 213, 214};
  return Count_Cited_Entries(entries, COUNT_OF(entries));
}

int Count_EC5_NAD_Entries(void) {
  static const int entries[] = {221, 222, 224, 225};
  return Count_Cited_Entries(entries, COUNT_OF(entries));
}

// EN 1996 has no output entries.
int Count_EC6_NAD_Entries(void) {
  return 0;
}

int Count_EC9_NAD_Entries(void) {
  static const int entries[] = {261, 262};
  return Count_Cited_Entries(entries, COUNT_OF(entries));
}
