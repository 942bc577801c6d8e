// Versioned text data files: the input's first line is a recipe of reads,
// the rest is the data file, opened with Read_Data_Version and read item by
// item as the recipe says (items, texts of a small or large target, long
// texts, version lines, nested blocks, look-ahead and the old concrete and
// reinforcing-steel grade records). Any bytes are read without a crash, a
// leak or undefined behaviour; every text fits its target and is terminated,
// the block level stays on the stack, and a grade record read is written,
// reads back and writes the same bytes again.
//
// Recipe letters: c d i s t an item always present, C D I S T one introduced
// in version 1.1; x a text of version 1.2 with a default; l L a long text
// (always present / of version 1.1 with a default); n an integer; v an
// integer of version 1.1; k K skipped items; [ a block version line, ( a
// block without one, ] the end of a block; p P remember and return to the
// input position; # comments; b r a concrete and a reinforcing-steel grade
// record; 0-9 the room of the next text, 2 to 512 bytes; any other letter
// an item of an unknown type, which must be refused.
#include <cstring>
#include <string>
#include <vector>

#include "material/old_grades.h"
#include "priv/wtools/tamo.h"
#include "tests/fuzz/fuzz_common.h"
#include "widgets/data_version.h"

namespace {

const double Program_Version = 2.0;

template <typename Record> struct Grade_Reading {
  int (*read)(Record *);
  int (*write)(const Record *);
  std::vector<Record> read_ok;
};

Grade_Reading<Old_Concrete_Record> Concrete = {
    Read_Old_Concrete_Record, Write_Old_Concrete_Record, {}};
Grade_Reading<Old_Reinforcing_Steel_Record> Steel = {
    Read_Old_Reinforcing_Steel_Record, Write_Old_Reinforcing_Steel_Record, {}};

void Check_Level(void) {
  const int level = Get_Data_Version_Stack()->current_level;
  FUZZ_CHECK(level >= 0 && level < DATA_VERSION_LEVELS, "block level off the stack");
}

// A text read into a target of exactly its room, so that a byte past it
// is seen.
void Text_Item(int (*read)(char *, size_t), size_t room) {
  std::vector<char> target(room, '\x55');
  if (read(target.data(), room) == 0)
    FUZZ_CHECK(Fuzz_Terminated(target.data(), room), "a text not terminated in its room");
}

template <typename Record> void Grade_Record(Grade_Reading<Record> &reading) {
  Record record;
  memset(&record, 0, sizeof record);
  if (reading.read(&record) == 0) {
    FUZZ_CHECK(Fuzz_Terminated(record.name, sizeof record.name), "grade name");
    reading.read_ok.push_back(record);
  }
}

template <typename Record>
std::string Written_Grade(const char *name, const Grade_Reading<Record> &reading,
                          const Record &record) {
  FILE *out = Fuzz_Open_Output(name);
  FUZZ_CHECK(Write_Data_Version(out, Program_Version) == 0);
  FUZZ_CHECK(reading.write(&record) == 0, "grade record not written");
  return Fuzz_Close_Output(out, name);
}

// Each grade record read: written, read back from what was written, and
// written again to the same bytes.
template <typename Record>
void Grade_Round_Trips(Grade_Reading<Record> &reading, const char *what) {
  for (const Record &first : reading.read_ok) {
    const std::string once = Written_Grade("written", reading, first);
    FILE *again = Fuzz_Open_Scratch("written");
    FUZZ_CHECK(again != nullptr);
    Record second;
    memset(&second, 0, sizeof second);
    FUZZ_CHECK(Read_Data_Version(again, Program_Version) == 0);
    const int reread = reading.read(&second);
    fclose(again);
    if (reread != 0) {
      fprintf(stderr, "%s written:\n%s\n", what, once.c_str());
      Fuzz_Fail(__FILE__, __LINE__, "read back", what);
    }
    Fuzz_Check_Same(once, Written_Grade("rewritten", reading, second), what);
  }
  reading.read_ok.clear();
}

int Plain_Text(char *target, size_t room) {
  return Read_Versioned_Item(target, 't', 0.0, 0.0, room);
}
int Newer_Text(char *target, size_t room) {
  return Read_Versioned_Item(target, 't', 1.1, 0.0, room);
}
int Plain_Word(char *target, size_t room) {
  return Read_Versioned_Item(target, 's', 0.0, 0.0, room);
}
int Newer_Word(char *target, size_t room) {
  return Read_Versioned_Item(target, 's', 1.1, 0.0, room);
}
int Defaulted_Text(char *target, size_t room) {
  return Read_Versioned_Text(target, 1.2, "Vorgabe", room);
}

void Long_Text(double since, const char *default_text) {
  char *text = nullptr;
  const int result = Read_Versioned_Long_Text(&text, since, default_text);
  if (result != 0) FUZZ_CHECK(text == nullptr, "a failed long text left a block");
  if (text) FUZZ_CHECK(strlen(text) <= DATA_LONG_TEXT_MAX, "a long text past its limit");
  Mem_Free_Null(reinterpret_cast<void **>(&text));
}

void Run_Recipe(const std::string &recipe) {
  size_t room = 64;
  long position = 0;
  for (char letter : recipe) {
    double number = 0.0;
    int integer = 0;
    char character = 0;
    switch (letter) {
    case 'c':
    case 'C':
      Read_Versioned_Item(&character, 'c', letter == 'c' ? 0.0 : 1.1, 0.0, 1);
      break;
    case 'd':
    case 'D':
      Read_Versioned_Item(&number, 'd', letter == 'd' ? 0.0 : 1.1, 2.6, 0);
      break;
    case 'i':
    case 'I':
      Read_Versioned_Item(&integer, 'i', letter == 'i' ? 0.0 : 1.1, 2.6, 0);
      break;
    case 's':
      Text_Item(Plain_Word, room);
      break;
    case 'S':
      Text_Item(Newer_Word, room);
      break;
    case 't':
      Text_Item(Plain_Text, room);
      break;
    case 'T':
      Text_Item(Newer_Text, room);
      break;
    case 'x':
      Text_Item(Defaulted_Text, room);
      break;
    case 'l':
      Long_Text(0.0, nullptr);
      break;
    case 'L':
      Long_Text(1.1, "Vorgabe");
      break;
    case 'n':
      Read_Data_Int();
      break;
    case 'v':
      Read_Versioned_Int(1.1, 2.6);
      break;
    case 'k':
      Skip_Current_Item('t');
      break;
    case 'K':
      Skip_Versioned_Item('s', 1.1);
      break;
    case '[':
      Read_Struct_Version(1.2);
      break;
    case '(':
      Push_Struct_Version(0.0);
      break;
    case ']':
      Pop_Struct_Version();
      break;
    case 'p':
      position = Get_Data_Input_Position();
      break;
    case 'P':
      Set_Data_Input_Position(position);
      break;
    case '#':
      Skip_Data_Comments(Get_Data_Input_File());
      break;
    case 'b':
      Grade_Record(Concrete);
      break;
    case 'r':
      Grade_Record(Steel);
      break;
    default:
      if (letter >= '0' && letter <= '9') {
        room = size_t(2) << (letter - '0');
      } else {
        char scratch[8];
        FUZZ_CHECK(Read_Versioned_Item(scratch, letter, 0.0, 0.0, sizeof scratch) == 1,
                   "an item of unknown type read");
      }
      break;
    }
    Check_Level();
  }
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  // Files of the program's writer: two grade records, and one item of
  // every kind with a comment and a long text.
  FILE *out = Fuzz_Open_Output("seed");
  Write_Data_Version(out, 1.2);
  Old_Concrete_Record concrete;
  memset(&concrete, 0, sizeof concrete);
  Preset_Old_Concrete_Grade_EN(&concrete, 3, 0, 0);
  Write_Old_Concrete_Record(&concrete);
  Old_Reinforcing_Steel_Record steel;
  memset(&steel, 0, sizeof steel);
  Preset_Old_Reinforcing_Steel_Grade_EN(&steel, 1);
  Write_Old_Reinforcing_Steel_Record(&steel);
  Fuzz_Seed("grades", "br\n" + Fuzz_Close_Output(out, "seed"));

  out = Fuzz_Open_Output("seed");
  Write_Data_Version(out, 1.1);
  Write_Struct_Version(1.1);
  const char c = 'Q';
  const double d = -2.5e-3;
  const int i = 42;
  Write_Versioned_Item(&c, 'c');
  Write_Versioned_Item(&d, 'd');
  Write_Versioned_Item(&i, 'i');
  Write_Versioned_Item("Wort", 's');
  Write_Versioned_Item("Stahl S 235", 't');
  Write_Versioned_Item("", 't');
  Write_Data_Comment("Kommentar");
  Write_Versioned_Placeholder('d');
  char text[] = "Zeile 1\nZeile 2";
  char *long_text = text;
  Write_Versioned_Long_Text(&long_text);
  Write_Data_Line_End();
  Fuzz_Seed("items", "[cdis2tTx#Dlnv]pP\n" + Fuzz_Close_Output(out, "seed"));
  // A block written before structure versions, and the file's end marker.
  Fuzz_Seed("old_block", "b\n 1.0\n C20/25 20 0.85 0.002 0.0035 2 0 2400 0\n");
  Fuzz_Seed("end", "t\n -1\n");
  Fuzz_Seed("newer", "[\n 1.0 # Datenversionsnummer\n 3.5 # Strukturversionsnummer\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  const size_t end = bytes.find('\n');
  const std::string recipe = bytes.substr(0, end);
  const std::string file = end == std::string::npos ? std::string() : bytes.substr(end + 1);
  FILE *in = Fuzz_Open_Input(reinterpret_cast<const uint8_t *>(file.data()), file.size());
  FUZZ_CHECK(in != nullptr);
  const int version = Read_Data_Version(in, Program_Version);
  FUZZ_CHECK(version == 0 || version == 1 || version == -1 || version == 2, "unknown result");
  if (version == 0) Run_Recipe(recipe);
  Check_Level();
  fclose(in);
  Grade_Round_Trips(Concrete, "concrete grade records");
  Grade_Round_Trips(Steel, "reinforcing-steel grade records");
  return 0;
}
