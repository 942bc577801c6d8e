// EN 1991 wind and snow tables: the definitions <DATA>\NAD\WUSL-Tabs.def
// (first part of the input) and the values <DATA>\NAD\WUSL-Tabs.val and
// <DRAM>\WUSL-NADs.def (second part, after a line "%%") are read without a
// crash, a leak or undefined behaviour, and every table kept has a size
// within the limits and values that are numbers.
#include <cmath>

#include "nad/nad_ec1.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

// Runs after each stage of a reading, so it accepts tables that are defined but not yet loaded:
// empty slots are skipped, and the set's name is required only once the loaded flag is set.
void Check_Tables(const NAD_EC1_Tables &tables) {
  for (int i = 0; i < NAD_EC1_TABLES; i++) {
    const NAD_EC1_Table *table = tables.tables[i];
    if (!table) continue;
    FUZZ_CHECK(table->columns >= 0 && table->columns <= 42, "columns out of range");
    FUZZ_CHECK(table->rows >= 0 && table->rows <= 100, "rows out of range");
    FUZZ_CHECK(table->values != nullptr, "a table without values");
    FUZZ_CHECK(table->title && table->subtitle && table->name, "a table without its texts");
    FUZZ_CHECK(!table->loaded || table->value_set_name, "loaded without the set's name");
    // The range checks above bound the product to 42 * 100 = 4200 before it is used as the index
    // limit. Values are checked even in a table that is not loaded.
    for (int k = 0; k < table->columns * table->rows; k++)
      FUZZ_CHECK(std::isfinite(table->values[k]), "a value that is not a finite number");
  }
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  std::string parts[2];
  // "2 3 WZ" matches the three lines of two numbers under ~TAB1 below, six values in all.
  parts[0] = "header line\n#TAB1\nWindzonen\nStaudruck\n10 20 30 40\n15 27 50 60\n2 3 WZ\n"
             "#TAB11\nnot a table\n#TAB9\nSchnee\nZonen\n0 0 0 0\n5 5 0 0\n1 2 SN\n";
  // Also covers the uneven cases: ~TAB99 has no definition in the first part, and "Mein Satz"
  // gives three numbers for the six of table 1.
  parts[1] = "#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 4 5\n\n~TAB1\nstd-wind\n"
             "  1.000  2.000\n  3.000  4.000\n  5.000  6.000\n\n~TAB99\n"
             " 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n#NAD\nDeutschland\n7\n~TAB9\nde-snow\n 2.5 3.5\n"
             "#NAD\nMein Satz\n2\n~TAB1\nmine\n 7 8 9\n";
  Fuzz_Seed("tables", Fuzz_Join(parts, 2));
  parts[0] = "#TAB2\nGel\xE4nde\nKategorien\n0 0 0 0\n0 0 0 0\n4 5 GK\n";
  parts[1] = "#NAD\nEC-Standardparameter\n2\n~TAB2\nstd\n";
  // Twenty numbers, 0 to 4.75, fill the 4 by 5 table defined above.
  for (int k = 0; k < 20; k++) parts[1] += " " + std::to_string(k * 0.25);
  parts[1] += "\n";
  Fuzz_Seed("terrain", Fuzz_Join(parts, 2));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string parts[2];
  Fuzz_Split(data, size, parts, 2);
  Fuzz_Write_File(Fuzz_Path("DATA/NAD/WUSL-Tabs.def"), parts[0]);
  Fuzz_Write_File(Fuzz_Path("DATA/NAD/WUSL-Tabs.val"), parts[1]);
  // The same bytes serve as both value files, so one input exercises both sources.
  Fuzz_Write_File(Fuzz_Path("DRAM/WUSL-NADs.def"), parts[1]);

  // Zeroed so that slots without a definition stay null, which Check_Tables relies on.
  NAD_EC1_Tables tables = {};
  int count = Read_WUSL_Table_Definitions(&tables);
  FUZZ_CHECK(count >= 0 && count <= NAD_EC1_TABLES);
  Check_Tables(tables);
  Init_NAD_EC1_Standard(&tables);
  Check_Tables(tables);
  Load_NAD_EC1_Values(1, "Deutschland", &tables);
  Load_NAD_EC1_Values(2, "Mein Satz", &tables);
  Check_Tables(tables);
  Apply_NAD_EC1_Variant(&tables, 1);
  Apply_NAD_EC1_Variant(&tables, 0);
  Check_Tables(tables);
  // Needed for every input, as the tables live only for this call and would otherwise count as a
  // leak.
  Free_NAD_EC1_Tables(&tables);
  return 0;
}
