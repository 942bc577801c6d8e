// The dispatches of the national-annex tables: each Eurocode's output
// driver is called only when the running program cites entries of it.
#include "nad/nad_output_dispatch.h"

#include "nad/nad_ec0_page.h"
#include "nad/nad_ec2_tables.h"
#include "nad/nad_ec5_page.h"
#include "nad/nad_ec6_page.h"
#include "nad/nad_ec9_page.h"
#include "nad/nad_tables.h"

// Passes the output list to the table drivers of those Eurocodes whose count of cited entries is
// not zero. The parameter tables follow in a fixed order; the load-factor tables are requested
// once per call if at least one of the same five counts is set.
int Write_NAD_Parameter_Tables(FILE *document) {
  if (!document) return 0;
  const int ec2 = Count_EC2_NAD_Entries();
  const int ec3 = Count_EC3_NAD_Entries();
  const int ec5 = Count_EC5_NAD_Entries();
  const int ec6 = Count_EC6_NAD_Entries();
  const int ec9 = Count_EC9_NAD_Entries();
  if (ec2) Write_EC2_NAD_Tables(document);
  if (ec3) Write_EC3_NAD_Tables(document);
  if (ec5) Write_EC5_NAD_Tables(document);
  if (ec6) Write_EC6_NAD_Tables(document);
  if (ec9) Write_EC9_NAD_Tables(document);
  return 0;
}

// The EN 1990 entries have no say here: Count_EC0_NAD_Entries is not asked, although the tables
// are those of EN 1990.
int Write_NAD_Load_Factor_Tables(FILE *document) {
  if (!document) return 0;
  if (Count_EC2_NAD_Entries() || Count_EC3_NAD_Entries() || Count_EC5_NAD_Entries() ||
      Count_EC6_NAD_Entries() || Count_EC9_NAD_Entries())
    return Write_EC0_NAD_Tables(document);
  return 0;
}

void Write_NAD_Load_Factor_Output(FILE *document) {
  Write_NAD_Load_Factor_Tables(document);
}

void Write_NAD_Load_Factor_Output_2(FILE *document) {
  Write_NAD_Load_Factor_Tables(document);
}
