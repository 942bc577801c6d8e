// The joint data file and its load-table block. The input is read as a
// whole joint in one product mode (or as an import), chosen by its length,
// and as a load-table block: no crash, leak or undefined behaviour, the
// model is consistent on every result, a joint or block read is written,
// read back and written again to the same bytes, and a joint read goes
// through the product defaults, the data check and the input protocol as a
// calculation would. TRELIX_FUZZ_JOINT_ROUND_TRIP=0 leaves the joint's bytes
// uncompared, to look past a known difference.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>

#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_protocol.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/fuzz/fuzz_model_checks.h"
#include "tests/fuzz/fuzz_round_trip.h"
#include "zeklib/zekmode.h"

namespace {

const int Applications[] = {APPLICATION_BEAM_COLUMN, APPLICATION_FRAME_CORNER,
                            APPLICATION_THERMAL_LAYER, APPLICATION_COVER_PLATES};
// The readings of a joint: one per product mode and the import.
#define JOINT_READINGS (sizeof Applications / sizeof Applications[0] + 1)

void Use_Application(int number) {
  setenv("ZEK_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
}

std::string Written_Joint(const Joint_Model &model) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Joint_Data(out, &model) == 0, "joint write failed");
  return Fuzz_Close_Output(out, "written");
}

// TRELIX_FUZZ_JOINT_ROUND_TRIP=0: a joint read back may differ from the one
// written (it must still read); for looking past a known difference.
bool Compare_Round_Trip() {
  static const char *setting = getenv("TRELIX_FUZZ_JOINT_ROUND_TRIP");
  return !setting || strcmp(setting, "0") != 0;
}

// The written joint read back in the same mode and written again.
std::string Reread_And_Write(const std::string &written, const char *what) {
  Fuzz_Write_File(Fuzz_Path("TEMP/reread"), written);
  FILE *again = fopen(Fuzz_Path("TEMP/reread").c_str(), "r");
  FUZZ_CHECK(again != nullptr);
  Joint_Model *model = new Joint_Model{};
  const int result = Read_Joint_Data(again, model);
  fclose(again);
  if (result != JOINT_READ_OK) {
    fprintf(stderr, "joint written:\n%s\n", written.c_str());
    Fuzz_Fail(__FILE__, __LINE__, what, "joint data");
  }
  Fuzz_Check_Joint_Model(*model);
  const std::string bytes = Written_Joint(*model);
  Free_Joint_Model(model);
  delete model;
  return bytes;
}

// Read in one product mode; a joint read is written, read back, written
// again, and taken through what a calculation does first.
void Joint_Run(const uint8_t *data, size_t size, int application, int import) {
  Use_Application(application);
  Import_Mode = import;
  // The rule edition is process-wide: every reading starts after a new
  // joint has published the newer rules, as in a session.
  Set_EC3_NAD_Version(1);
  Joint_Model *first = new Joint_Model{};
  FILE *in = Fuzz_Open_Input(data, size);
  FUZZ_CHECK(in != nullptr);
  const int result = Read_Joint_Data(in, first);
  fclose(in);
  FUZZ_CHECK(result == JOINT_READ_OK || result == JOINT_READ_FAILED ||
                 result == JOINT_READ_NEW_JOINT,
             "unknown result");
  Fuzz_Check_Joint_Model(*first);
  if (result == JOINT_READ_OK) {
    const std::string once = Written_Joint(*first);
    const std::string twice = Reread_And_Write(once, "read back");
    if (twice != once) {
      fprintf(stderr, "product mode %d, import %d\n", application, import);
      if (Compare_Round_Trip()) Fuzz_Check_Same(once, twice, "joint data");
    }

    FILE *document = Fuzz_Document();
    Apply_Application_Defaults(first);
    const Joint_Geometry_Block &g = first->Geometry;
    const int horizontal = g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL;
    Check_Joint_Data(&first->Geometry, horizontal, nullptr, 0, 0);
    Check_Joint_Data(&first->Geometry, horizontal, document, 2, 0);
    Print_Input_Protocol(&first->Geometry, document, 1);
    fclose(document);
  }
  Free_Joint_Model(first);
  delete first;
  Import_Mode = 0;
}

std::string Written_Table(Load_Table *table) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Load_Table(out, table) == 0, "load-table write failed");
  return Fuzz_Close_Output(out, "written");
}

// Read as a block on its own; a block read is written, read back and
// written again. A refused block must leave a table as well.
void Load_Table_Run(const uint8_t *data, size_t size, int application) {
  Use_Application(application);
  Load_Table first{};
  Alloc_Load_Table(&first, 1, LOAD_KIND_NODE);
  FILE *in = Fuzz_Open_Input(data, size);
  FUZZ_CHECK(in != nullptr);
  const int result = Read_Load_Table(in, &first);
  fclose(in);
  FUZZ_CHECK(result == 0 || result == 1, "unknown result");
  Fuzz_Check_Load_Table(first);
  if (result == 0) {
    const std::string once = Written_Table(&first);
    Load_Table second{};
    FILE *again = Fuzz_Open_Scratch("written");
    FUZZ_CHECK(again != nullptr);
    const int reread = Read_Load_Table(again, &second);
    fclose(again);
    if (reread != 0) {
      fprintf(stderr, "load table written:\n%s\n", once.c_str());
      Fuzz_Fail(__FILE__, __LINE__, "read back", "load-table blocks");
    }
    Fuzz_Check_Load_Table(second);
    Fuzz_Check_Same(once, Written_Table(&second), "load-table blocks");
    Free_Load_Table(&second);
  }
  Free_Load_Table(&first);
}

// A new joint as the shell stores it: the defaults, the derivation of the
// first edit and the silent data check of the page.
void New_Joint(Joint_Model *model) {
  Reset_Joint_Model(model);
  Apply_Application_Defaults(model);
  const Joint_Geometry_Block &g = model->Geometry;
  const int horizontal = g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL;
  Check_Joint_Data(&model->Geometry, horizontal, nullptr, 0, 0);
}

std::string Seed_Joint(const Joint_Model &model) {
  FILE *out = Fuzz_Open_Output("seed");
  Write_Joint_Data(out, &model);
  return Fuzz_Close_Output(out, "seed");
}

// The joint once for every reading: trailing line ends after the
// terminator change the length, not the joint.
void Seed_Joint_Readings(const std::string &name, const std::string &bytes) {
  for (size_t pad = 0; pad < JOINT_READINGS; pad++) {
    const std::string padded = bytes + std::string(pad, '\n');
    Fuzz_Seed(name + "_" + std::to_string(padded.size() % JOINT_READINGS), padded);
  }
}

// Every joint file of a folder of the source tree.
void Seed_Joint_Files(const std::string &folder) {
  DIR *dir = opendir(Fuzz_Source_Path(folder).c_str());
  if (!dir) return;
  while (dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".INP") != 0) continue;
    const std::string bytes = Fuzz_Read_File(Fuzz_Source_Path(folder + "/" + name));
    if (!bytes.empty()) Seed_Joint_Readings(name.substr(0, name.size() - 4), bytes);
  }
  closedir(dir);
}

std::string Seed_Table(Load_Table *table) {
  FILE *out = Fuzz_Open_Output("seed");
  Write_Load_Table(out, table);
  return Fuzz_Close_Output(out, "seed");
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  // Every product mode's new joint, and one with several combinations.
  for (int application : Applications) {
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
    Joint_Model *model = new Joint_Model{};
    New_Joint(model);
    Seed_Joint_Readings("new_joint_" + std::to_string(application), Seed_Joint(*model));
    Alloc_Load_Table(&model->Loads, 3, LOAD_KIND_NODE);
    for (int i = 0; i < 3; i++) {
      snprintf(model->Loads.Node[i].Name, LOAD_NAME_SIZE, "LK %d", i + 1);
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) model->Loads.Node[i].Values[v] = 1000.0 * (v + i);
    }
    Seed_Joint_Readings("loaded_joint_" + std::to_string(application), Seed_Joint(*model));
    Free_Joint_Model(model);
    delete model;
  }
  Use_Application(APPLICATION_BEAM_COLUMN);
  Seed_Joint_Files("tests/fixtures/joints");
  Seed_Joint_Files("tests/fixtures/joints/older");
  Seed_Joint_Readings("viewer_no_joint", " 9999\n");
  // Load-table blocks of the current version and of the older layouts.
  for (int kind = LOAD_KIND_CUT_AXES; kind <= LOAD_KIND_CUT_STATICS; kind++) {
    Load_Table table{};
    Alloc_Load_Table(&table, 2, kind);
    table.Further_Cut = kind & 1;
    table.Unhaunched_Axis = kind >> 1 & 1;
    snprintf(table.Cut_Axes[0].Name, LOAD_NAME_SIZE, "ständig + Wind");
    table.Cut_Axes[1].Values[LOAD_V_B2] = 2500.0;
    table.Node[0].Values[LOAD_M_B1] = -1.5e8;
    table.Cut_Normal[1].Values[LOAD_N_C2] = 4.25e5;
    Fuzz_Seed("load_table_" + std::to_string(kind), Seed_Table(&table));
    Free_Load_Table(&table);
  }
  const std::string values = " 1 2 3 4 5 6 7 8 9 10 11 12\n";
  Fuzz_Seed("load_table_v4", " 4\n 0 1 1\n 0 A" + values + " 0 B" + values + " 0 C" + values);
  Fuzz_Seed("load_table_v2",
            " 2\n 2 1\n 0 A" + values + " 0 B" + values + " 0 C 1 2 3 5 4 9 6 7 8 10 11 12 13\n");
  Fuzz_Seed("load_table_v0", " 0\n 1 1\n 0 A" + values + " 0 B" + values + " 0 C 1 2 3 5 4 9 6\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // One reading of the joint per input, chosen by its length so that a
  // finding replays alike: the input file in one of the product modes, or
  // the exchange file of another mode imported into the frame-corner mode.
  const size_t reading = size % (JOINT_READINGS);
  if (reading < sizeof Applications / sizeof Applications[0])
    Joint_Run(data, size, Applications[reading], 0);
  else
    Joint_Run(data, size, APPLICATION_FRAME_CORNER, 1);
  Load_Table_Run(data, size, APPLICATION_BEAM_COLUMN);
  Load_Table_Run(data, size, APPLICATION_COVER_PLATES);
  return 0;
}
