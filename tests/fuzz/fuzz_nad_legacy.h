// The legacy national-annex list in the harnesses of the list and of the
// joint data file's annex tail: seed blocks and the list's consistency.
#ifndef TESTS_FUZZ_FUZZ_NAD_LEGACY_H
#define TESTS_FUZZ_FUZZ_NAD_LEGACY_H

#include <cstring>
#include <string>

#include "nad/nad_ec0.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec5.h"
#include "nad/nad_legacy.h"
#include "tests/fuzz/fuzz_common.h"

// The EN 1992, 1993, 1995 and 1990 blocks of one legacy entry, written with
// the program's writers.
inline std::string Fuzz_Legacy_NAD_Blocks(double gamma_M0, int variant) {
  FILE *out = Fuzz_Open_Output("seed");
  NAD_EC2_Record ec2;
  memset(&ec2, 0, sizeof ec2);
  Init_NAD_EC2_Standard(&ec2);
  Write_NAD_EC2_Record(out, &ec2);
  NAD_EC3_Record ec3;
  Init_NAD_EC3_Standard(&ec3);
  ec3.ec3_1.gamma_M0 = gamma_M0;
  fprintf(out, " EC3 Parameter %d\n", variant);
  Write_NAD_EC3_Record(out, &ec3);
  NAD_EC5_Record ec5;
  Init_NAD_EC5_Standard(&ec5);
  fprintf(out, " EC5 Parameter\n");
  Write_NAD_EC5_Record(out, &ec5);
  NAD_EC0_Record ec0;
  Init_NAD_EC0_Standard(&ec0);
  fprintf(out, "\n Lastfaktoren 1\n");
  for (int i = 0; i < 28; i++) fprintf(out, " %.2f %.2f\n", ec0.value[2 * i], ec0.value[2 * i + 1]);
  for (int c = 0; c < 12; c++) {
    const double *psi = ec0.value + NAD_EC0_BUILDING_PSI + 4 * c;
    fprintf(out, " %.2f %.2f %.2f\n", psi[0], psi[1], psi[2]);
  }
  return Fuzz_Close_Output(out, "seed");
}

// The list's links, names and count hold; returns the count.
inline int Fuzz_Check_Legacy_NAD_List(void) {
  int count = 0;
  const Legacy_NAD *previous = nullptr;
  for (const Legacy_NAD *node = Legacy_NADs.first; node; node = node->next) {
    FUZZ_CHECK(node->prev == previous, "broken links of the legacy list");
    FUZZ_CHECK(Fuzz_Terminated(node->name, sizeof node->name), "legacy name");
    previous = node;
    count++;
  }
  FUZZ_CHECK(previous == Legacy_NADs.last && count == Legacy_NADs.count, "legacy list count");
  return count;
}

#endif
