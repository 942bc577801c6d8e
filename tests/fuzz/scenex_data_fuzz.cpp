// scenex's data file as Trelix hands it over: the input is written as the
// data file in a folder of its own and scenex claims, reads and deletes it
// in one of the joint products or in the bracket product (chosen by the
// input's length). Any bytes are read without a crash, a leak or undefined
// behaviour, the read is told as read or failed, the folder is empty
// afterwards, the joint or bracket read is consistent, and it is drawn on
// the headless frame as scenex's window draws it.
#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <new>
#include <string>

#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_screen.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "tests/fuzz/fuzz_model_checks.h"
#include "viewer/scenex.h"
#include "zeklib/zekmode.h"

namespace {

// The products whose scenex reads the file: the four joint products and
// the bracket product, which hands over a bracket.
const int Applications[] = {153, 154, 161, 165, 181};
const size_t Products = sizeof Applications / sizeof Applications[0];

std::string Folder;

// The names left in the folder of the data file.
int Entries_Left(void) {
  int count = 0;
  if (DIR *dir = opendir(Folder.c_str())) {
    while (dirent *entry = readdir(dir))
      if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") count++;
    closedir(dir);
  }
  return count;
}

// Every run starts from the state of a new scenex: no joint, no bracket and
// no load data of bracket sides kept for the drawing.
void Clear_State(void) {
  Free_Joint_Model(&Current_Joint_Model);
  // The model is not copied: it is made anew where it stands.
  new (&Current_Joint_Model) Joint_Model{};
  Free_Bracket_Record(&Current_Bracket_Record);
  Current_Bracket_Record = Bracket_Record{};
  for (int side = 0; side < 2; side++)
    Set_Joint_Drawing_Side(side, 0.0, 0.0, nullptr, nullptr, 0.0, 0);
}

// A data file of the source tree once for every product: line ends after
// the file change its length, not what it holds.
void Seed_Product_Readings(const std::string &name, const std::string &bytes) {
  for (size_t pad = 0; pad < Products; pad++) {
    const std::string padded = bytes + std::string(pad, '\n');
    Fuzz_Seed(name + "_" + std::to_string(Applications[padded.size() % Products]), padded);
  }
}

void Seed_Folder(const std::string &folder, const std::string &suffix) {
  DIR *dir = opendir(Fuzz_Source_Path(folder).c_str());
  if (!dir) return;
  while (dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string bytes = Fuzz_Read_File(Fuzz_Source_Path(folder + "/" + name));
    if (!bytes.empty()) Seed_Product_Readings(name.substr(0, name.size() - suffix.size()), bytes);
  }
  closedir(dir);
}

} // namespace

void Fuzz_Setup(void) {
  Folder = Fuzz_Path("TEMP/scenex");
  mkdir(Folder.c_str(), 0700);
  snprintf(Viewer_Data_File, sizeof Viewer_Data_File, "%s/B7_03.tmp", Folder.c_str());
  FUZZ_CHECK(Is_Viewer_Data_File_Name(Viewer_Data_File));
  FUZZ_CHECK(Init_Grafik_Mode() == 1, "no headless frame");
  Init_RFont();
}

void Fuzz_Write_Seeds(void) {
  Seed_Folder("tests/fixtures/joints", ".INP");
  Seed_Folder("tests/fixtures/joints/older", ".INP");
  Seed_Folder("tests/fixtures/brackets", ".tmp");
  Seed_Product_Readings("no_joint", " 9999\n");
  Seed_Product_Readings("new_bracket", " -1\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const int application = Applications[size % Products];
  setenv("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  Bracket_Product_Flag = application == 181;
  Clear_State();
  Fuzz_Write_File(Viewer_Data_File, data, size);
  const int read = Read_Viewer_Data_File();
  FUZZ_CHECK(read == VIEWER_READ_OK || read == VIEWER_READ_FAILED, "a regular file not read");
  FUZZ_CHECK(Entries_Left() == 0, "the data file or its claimed name is left");
  if (Bracket_Product_Flag) {
    Fuzz_Check_Bracket_Record(Current_Bracket_Record);
    if (read == VIEWER_READ_OK)
      Draw_Viewer_Bracket(10, 10, NPIXEL_X - 10, NPIXEL_Y - 10, &Current_Bracket_Record.Geometry);
  } else {
    Fuzz_Check_Joint_Model(Current_Joint_Model);
    if (read == VIEWER_READ_OK)
      Draw_Viewer_Joint(10, 10, NPIXEL_X - 10, NPIXEL_Y - 10, &Current_Joint_Model.Geometry);
  }
  Clear_State();
  Bracket_Product_Flag = 0;
  Refresh_Mode = 1;
  return 0;
}
