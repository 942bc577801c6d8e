/*
 * Checks the profile catalogue reader, its searches and the filling of a profile record, against
 * small files that each test writes itself. The helpers encode records byte by byte, the fixture
 * puts the files into temporary directories named by DATA and EXEC, and the calls under test find
 * them through these variables. The source is settled at the first opening: an executable
 * Kurlo.exe under EXEC selects ProfilData.bin, otherwise the built-in file PROFIL is read. That
 * choice and the nodes already found are state kept between calls, so a test must reset it before
 * it changes a file or the environment and expects a fresh answer.
 */
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/qimport.h"
#include "zeklib/zekalloc.h"

namespace {

// One record of ProfilData.bin as the profile manager writes it.
struct Catalogue_Record {
  // High four bits of byte 0. Code 0 reads back as D, 1 as U, 2 as T and 6 as Z; 10 gives no
  // letter.
  int shape_code;
  // Low four bits of byte 0: the number of bits by which each name byte is rotated left. 8 is a
  // full turn and writes the names as they are.
  int rotation;
  std::string name;
  // Stored directly behind the first name without a separator; the two length bytes tell them
  // apart. Together they have room for 39 bytes.
  std::string second_name;
  // Value index 0 to 38 to number; an index left out stays 0.0 in the record.
  std::map<int, float> values;
  int attribute = 0;
  // Bit 7 is read back as flag_a, bit 6 as flag_b, bits 3 to 5 as number_c and bits 0 to 2 as
  // number_d.
  int flag_byte = 0;
};

// Writes the low byte first whatever the byte order of the host: 1.0f is 0x3F800000 and becomes 00
// 00 80 3F. The four bytes must already exist in the string, as the index is not checked.
void Put_Float(std::string &bytes, size_t offset, float value) {
  uint32_t word;
  memcpy(&word, &value, sizeof word);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((word >> (8 * i)) & 0xFF);
}

// Lays out a record as five header bytes, 39 name bytes from offset 5 and the floats from offset
// 44. Nothing is validated, so that tests can also build records the reader must refuse.
std::string Record_Bytes(const Catalogue_Record &r) {
  std::string bytes(PROFILDATA_RECORD_SIZE, '\0');
  bytes[0] = static_cast<char>(r.shape_code << 4 | r.rotation);
  bytes[1] = static_cast<char>(r.name.size());
  bytes[2] = static_cast<char>(r.second_name.size());
  bytes[3] = static_cast<char>(r.attribute);
  bytes[4] = static_cast<char>(r.flag_byte);
  std::string names = r.name + r.second_name;
  int n = r.rotation % 8;
  // The cut at 39 keeps long names out of the values, while bytes 1 and 2 still hold the full
  // lengths. The tests of overlong names depend on that contradiction.
  for (size_t i = 0; i < names.size() && i < 39; ++i) {
    unsigned char c = static_cast<unsigned char>(names[i]);
    // Rotation to the left within one byte: H is 0x48, and with n = 3 it becomes 0x40 from the low
    // bits and 0x02 from the high bits, 0x42 together.
    bytes[5 + i] = static_cast<char>(n ? (c << n | c >> (8 - n)) & 0xFF : c);
  }
  for (const auto &v : r.values) Put_Float(bytes, 44 + 4 * v.first, v.second);
  return bytes;
}

// Keeps the order of the given records and does not sort, so a test can place a record where the
// bisection would miss it.
std::string File_Of(const std::vector<Catalogue_Record> &records) {
  std::string bytes;
  for (const auto &r : records) bytes += Record_Bytes(r);
  return bytes;
}

// One record of the built-in rolled-section file PROFIL.
std::string Profil_Record(const std::string &name, char shape, float first_value) {
  std::string bytes(PROFIL_RECORD_SIZE, '\0');
  std::string key = name;
  // Pads with blanks or cuts to 15 characters; byte 15 stays zero.
  key.resize(15, ' ');
  bytes.replace(0, 15, key);
  // Value i is first_value + i, so a value taken from the wrong position shows up. The 35 floats
  // fill offsets 16 to 155.
  for (int i = 0; i < 35; ++i) Put_Float(bytes, 16 + 4 * i, first_value + i);
  // The shape letter is the last of the four code bytes; the letters before it are filler that
  // must not be taken for the shape.
  bytes.replace(156, 4, std::string("XYZ") + shape);
  return bytes;
}

// A sorted catalogue; the middle records have no second name, so only the
// bisection finds them.
std::vector<Catalogue_Record> Sorted_Catalogue() {
  // Tests address these records by index, so keep the order: 0 and 6 carry second names, 4 and 5
  // are changed by the test of overlong names. The rotations differ so that a search has to decode
  // each name by its own header.
  return {
      {0, 3, "HEA100", "HE100A", {{0, 9.6f}}},   {0, 1, "HEB200", "", {{0, 20.0f}}},
      {1, 5, "IPE200", "", {{0, 20.5f}}},        {0, 7, "IPE220", "", {{0, 22.0f}}},
      {3, 0, "L 120 X 10", "", {{0, 12.0f}}},    {4, 8, "RHS100X5", "", {{0, 10.0f}}},
      {1, 2, "UPE100", "U 100 E", {{0, 10.5f}}},
  };
}

// Turns a missing node or name into an empty string, so that a failed search can be compared like
// a hit without following a null pointer.
std::string Name_Of(const Catalogue_Profile_Node *node) {
  return node && node->name ? node->name : "";
}

// Gives each test its own empty DATA and EXEC directories and a catalogue state without earlier
// results.
class ProfileCatalogueTest : public ::testing::Test {
protected:
  // Opening the catalogue sets both drawing modes to 1 for the whole process, so their values are
  // saved here and put back in TearDown.
  void SetUp() override {
    saved_extended = DWQB_Model_State.extended_mode;
    saved_exact = DWQB_Model_State.exact_rect_mode;
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    Reset_Profile_Catalogue_State();
    Set_DWQB_Extended_Mode(saved_extended);
    Set_DWQB_Exact_Rect_Mode(saved_exact);
  }
  // Does not touch the cache: a test that writes a second file must reset the state itself, or
  // earlier hits are still served. A failed assertion here leaves this helper but not the calling
  // test.
  void Write_Catalogue(const std::string &bytes) {
    ASSERT_TRUE(Write_File_Bytes(dir.file("ProfilData.bin"), bytes));
  }
  // EXEC with an executable Kurlo.exe: the catalogue is the source.
  void Install_Manager() {
    ASSERT_TRUE(Write_File_Bytes(exec.file("Kurlo.exe"), ""));
    // The execute permission matters, since a file that is merely present does not count as an
    // installed manager.
    chmod(exec.file("Kurlo.exe").c_str(), 0755);
  }

  // The directories must be declared before the two environment guards, whose initialisers take
  // their paths. Destruction runs the other way, so the variables are restored before the
  // directories go.
  Temp_Dir dir;
  Temp_Dir exec;
  Scoped_Env data_env{"DATA", dir.path().c_str()};
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  int32_t saved_extended = 0;
  int32_t saved_exact = 0;
};

TEST_F(ProfileCatalogueTest, ReaderDecodesHeaderRotatedNamesAndValues) {
  Catalogue_Record z{6,
                     3,
                     "Z 160",
                     "Z160",
                     {{0, 16.0f}, {1, 6.5f}, {2, 0.75f}, {12, 40.0f}, {13, 2.5f}, {38, 7.0f}}};
  z.attribute = 42;
  // 0x80 + 0x28 + 0x03 = 0xAB, which must come back as flag_a 1, flag_b 0, number_c 5 and number_d
  // 3.
  z.flag_byte = 0x80 | (5 << 3) | 3;
  // Code 10 makes the first byte 10 · 16 = 160, the lowest one without a shape letter.
  Catalogue_Record high{10, 0, "X", "", {}};
  high.flag_byte = 0x40;
  Write_Catalogue(File_Of({z, high}));
  FILE *file = fopen(dir.file("ProfilData.bin").c_str(), "rb");
  ASSERT_NE(file, nullptr);

  Catalogue_Profile_Node node = {};
  ASSERT_EQ(Read_ProfilData_Record(file, &node), 1);
  EXPECT_STREQ(node.name, "Z 160");
  EXPECT_STREQ(node.second_name, "Z160");
  EXPECT_EQ(node.shape, 'Z');
  EXPECT_EQ(node.attribute, 42);
  EXPECT_EQ(node.flag_a, 1);
  EXPECT_EQ(node.flag_b, 0);
  EXPECT_EQ(node.number_c, 5);
  EXPECT_EQ(node.number_d, 3);
  EXPECT_FLOAT_EQ(node.values[0], 16.0f);
  // 2 · 6.5 - 0.75 = 12.25. Values 12 and 13 below are scaled by 0.1 on reading, the others
  // checked here are not.
  EXPECT_FLOAT_EQ(node.values[1], 2 * 6.5f - 0.75f); // Z: 2 b - t_w
  EXPECT_FLOAT_EQ(node.values[12], 4.0f);
  EXPECT_FLOAT_EQ(node.values[13], 0.25f);
  EXPECT_FLOAT_EQ(node.values[38], 7.0f);

  // A first byte of 160 or more gives no shape letter; no second name.
  ASSERT_EQ(Read_ProfilData_Record(file, &node), 1);
  EXPECT_STREQ(node.name, "X");
  EXPECT_EQ(node.second_name, nullptr);
  EXPECT_EQ(node.shape, 0);
  EXPECT_EQ(node.flag_a, 0);
  EXPECT_EQ(node.flag_b, 1);

  // The node still holds the name X from the read before, so the null name shows that a failed
  // read clears it.
  EXPECT_EQ(Read_ProfilData_Record(file, &node), 0);
  EXPECT_EQ(node.name, nullptr);
  fclose(file);
}

TEST_F(ProfileCatalogueTest, ReaderRejectsShortAndInvalidRecords) {
  struct Case {
    const char *what;
    std::string bytes;
  };
  // 30 + 10 = 40 characters, one more than the name area holds.
  Catalogue_Record too_long{0, 2, std::string(30, 'A'), std::string(10, 'B'), {}};
  Catalogue_Record no_name{0, 0, "", "ALIAS", {}};
  Catalogue_Record not_a_number{0, 0, "IPE200", "", {{5, std::nanf("")}}};
  // Index 38 is the last value of a record, so the check for finite numbers has to reach the end.
  Catalogue_Record infinite{0, 0, "IPE200", "", {{38, -INFINITY}}};
  // Z section: 2 b - t_w goes beyond the range of a float.
  Catalogue_Record z_too_wide{6, 0, "Z 160", "", {{1, 3e38f}, {2, -3e38f}}};
  // The Z record has finite inputs, but 2 · 3e38 + 3e38 = 9e38 exceeds the largest float, about
  // 3.4e38. The result must therefore be checked after the conversion too.
  const Case cases[] = {
      {"names longer than the name area", Record_Bytes(too_long)},
      {"no first name", Record_Bytes(no_name)},
      {"value that is no number", Record_Bytes(not_a_number)},
      {"infinite value", Record_Bytes(infinite)},
      {"Z width beyond a float", Record_Bytes(z_too_wide)},
      {"short record", Record_Bytes({0, 0, "IPE200", "", {}}).substr(0, 150)},
      {"empty file", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Write_Catalogue(c.bytes);
    FILE *file = fopen(dir.file("ProfilData.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Catalogue_Profile_Node node = {};
    EXPECT_EQ(Read_ProfilData_Record(file, &node), 0);
    EXPECT_EQ(node.name, nullptr);
    EXPECT_EQ(node.second_name, nullptr);
    fclose(file);
  }
}

// Calls the file search directly, without the cache. Keys match in either case; he100a and U 100 E
// are second names and come from the linear pass that follows the bisection.
TEST_F(ProfileCatalogueTest, SearchFindsFirstNamesByBisectionAndAliasesByLinearPass) {
  Write_Catalogue(File_Of(Sorted_Catalogue()));
  const struct {
    const char *key;
    const char *found;
  } cases[] = {
      {"HEA100", "HEA100"},
      {"HEB200", "HEB200"},
      {"IPE200", "IPE200"},
      {"ipe200", "IPE200"},
      {"IPE220", "IPE220"},
      {"l 120 x 10", "L 120 X 10"},
      {"RHS100X5", "RHS100X5"},
      {"UPE100", "UPE100"},
      {"he100a", "HEA100"},
      {"U 100 E", "UPE100"},
      {"IPE240", ""},
      {"AAA", ""},
      {"ZZZ", ""},
      {"", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    Catalogue_Profile_Node *node = Search_ProfilData_File(c.key);
    EXPECT_EQ(Name_Of(node), c.found);
    if (node) {
      // This search hands the node over to the caller. The strings are released first because
      // their pointers are inside the node. Nodes from Find_Catalogue_Profile stay with the cache
      // and must not be released like this.
      Zek_Free(__FILE__, __LINE__, "test", node->name);
      if (node->second_name) Zek_Free(__FILE__, __LINE__, "test", node->second_name);
      Zek_Free(__FILE__, __LINE__, "test", node);
    }
  }
}

TEST_F(ProfileCatalogueTest, FirstAndLastRecordsAreFoundWithoutBisection) {
  // Out of order at both ends: only the direct tests of the first and the
  // last record can find them.
  std::vector<Catalogue_Record> records = Sorted_Catalogue();
  // ZZ FIRST sorts after the middle record and AA LAST before it, so a bisection would walk away
  // from both.
  records.front().name = "ZZ FIRST";
  records.back().name = "AA LAST";
  Write_Catalogue(File_Of(records));
  EXPECT_EQ(Name_Of(Find_Catalogue_Profile("zz first")), "ZZ FIRST");
  EXPECT_EQ(Name_Of(Find_Catalogue_Profile("AA LAST")), "AA LAST");
  EXPECT_EQ(Name_Of(Find_Catalogue_Profile("IPE220")), "IPE220");
}

TEST_F(ProfileCatalogueTest, FilesOfOneAndTwoRecords) {
  std::vector<Catalogue_Record> all = Sorted_Catalogue();
  for (size_t count : {1u, 2u}) {
    SCOPED_TRACE(count);
    // Without the reset the second round would get HEA100 from the cache and not from the new
    // file.
    Reset_Profile_Catalogue_State();
    // Both end records have a second name, so the aliases can be tested even when no record lies
    // between the ends.
    std::vector<Catalogue_Record> records = {all[0], all[6]};
    records.resize(count);
    Write_Catalogue(File_Of(records));
    EXPECT_EQ(Name_Of(Find_Catalogue_Profile("HEA100")), "HEA100");
    EXPECT_EQ(Name_Of(Find_Catalogue_Profile("HE100A")), "HEA100");
    EXPECT_EQ(Name_Of(Find_Catalogue_Profile("UPE100")), count == 2 ? "UPE100" : "");
    EXPECT_EQ(Name_Of(Find_Catalogue_Profile("U 100 E")), count == 2 ? "UPE100" : "");
    EXPECT_EQ(Find_Catalogue_Profile("HEB200"), nullptr);
  }
}

TEST_F(ProfileCatalogueTest, CacheServesEitherNameWithoutTheFile) {
  Write_Catalogue(File_Of(Sorted_Catalogue()));
  // Found by its second name; the comparisons of pointers below show that one cached node answers
  // to both names.
  Catalogue_Profile_Node *alias = Find_Catalogue_Profile("u 100 e");
  Catalogue_Profile_Node *ipe = Find_Catalogue_Profile("IPE200");
  ASSERT_EQ(Name_Of(alias), "UPE100");
  ASSERT_EQ(Name_Of(ipe), "IPE200");
  ASSERT_EQ(remove(dir.file("ProfilData.bin").c_str()), 0);
  EXPECT_EQ(Find_Catalogue_Profile("UPE100"), alias);
  EXPECT_EQ(Find_Catalogue_Profile("U 100 E"), alias);
  EXPECT_EQ(Find_Catalogue_Profile("Ipe200"), ipe);
  // Never asked for while the file existed, so it is not in the cache.
  EXPECT_EQ(Find_Catalogue_Profile("HEA100"), nullptr);
}

TEST_F(ProfileCatalogueTest, MissingFileOrDataGivesNotFound) {
  EXPECT_EQ(Search_ProfilData_File("IPE200"), nullptr);
  Write_Catalogue(File_Of(Sorted_Catalogue()));
  // Hides the variable of the fixture until the end of the test; the file itself is still there.
  Scoped_Env no_data("DATA", nullptr);
  EXPECT_EQ(Find_Catalogue_Profile("IPE200"), nullptr);
}

TEST_F(ProfileCatalogueTest, ShortTailOfTheFileIsNotARecord) {
  // 120 stray bytes after the last record: the last whole record is still
  // found and the bisection stays on record boundaries.
  // The last record is out of order, so only the direct test finds it.
  std::vector<Catalogue_Record> records = Sorted_Catalogue();
  std::vector<Catalogue_Record> unsorted = records;
  unsorted.back().name = "AA LAST";
  // 7 · 200 + 120 = 1520 bytes hold seven whole records, so the last one starts at 1200. Counting
  // 200 back from the end would give 1320, in the middle of a record.
  Write_Catalogue(File_Of(unsorted) + std::string(120, 'Q'));
  for (const Catalogue_Record &r : unsorted) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(Name_Of(Find_Catalogue_Profile(r.name.c_str())), r.name);
  }

  // A truncated last record with an alias: the pass stops before it.
  Reset_Profile_Catalogue_State();
  std::string bytes = File_Of(records);
  // 1400 - 60 = 1340 bytes leave six whole records, and RHS100X5 becomes the last. The reset
  // before this is needed because the loop has cached AA LAST, which carries the alias U 100 E.
  Write_Catalogue(bytes.substr(0, bytes.size() - 60));
  EXPECT_EQ(Find_Catalogue_Profile("U 100 E"), nullptr);
  EXPECT_EQ(Find_Catalogue_Profile("UPE100"), nullptr);
  EXPECT_EQ(Name_Of(Find_Catalogue_Profile("HE100A")), "HEA100");
  EXPECT_EQ(Name_Of(Find_Catalogue_Profile("RHS100X5")), "RHS100X5");
}

TEST_F(ProfileCatalogueTest, RecordWithOverlongNamesEndsTheLinearPass) {
  std::vector<Catalogue_Record> records = Sorted_Catalogue();
  records[4].second_name = std::string(35, 'W'); // 10 + 35 > 39
  // AFTER is a second name, so only the linear pass could find it, and that pass ends at the
  // unreadable record 4. HE100A at record 0 is reached before it.
  records[5].second_name = "AFTER";
  Write_Catalogue(File_Of(records));
  EXPECT_EQ(Name_Of(Find_Catalogue_Profile("HE100A")), "HEA100");
  EXPECT_EQ(Find_Catalogue_Profile("AFTER"), nullptr);
  EXPECT_EQ(Find_Catalogue_Profile(std::string(35, 'W').c_str()), nullptr);
}

TEST_F(ProfileCatalogueTest, ManagerInstalledStateIsSettledOnce) {
  EXPECT_EQ(Is_Profile_Manager_Installed(), 0); // catalogue not in use
  Install_Manager();
  // The 0 given before the catalogue is enabled is not kept as the final answer. It is the first
  // question after enabling that looks for the file and settles the state.
  EXPECT_EQ(Is_Profile_Manager_Installed(), 0);
  Enable_Profile_Catalogue();
  EXPECT_EQ(Is_Profile_Manager_Installed(), 1);
  ASSERT_EQ(remove(exec.file("Kurlo.exe").c_str()), 0);
  EXPECT_EQ(Is_Profile_Manager_Installed(), 1);

  const struct {
    const char *what;
    bool write;
    mode_t mode;
    bool unset;
  } cases[] = {
      {"no Kurlo.exe", false, 0, false},
      {"Kurlo.exe not executable", true, 0644, false},
      {"EXEC not set", true, 0755, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the settled answer of the part above or of the previous case; otherwise the file would
    // not be looked for again.
    Reset_Profile_Catalogue_State();
    remove(exec.file("Kurlo.exe").c_str());
    if (c.write) {
      ASSERT_TRUE(Write_File_Bytes(exec.file("Kurlo.exe"), ""));
      chmod(exec.file("Kurlo.exe").c_str(), c.mode);
    }
    // In the last case an executable file is present, so the 0 can come only from the missing
    // variable. The variable has to be set up before the state is settled below.
    Scoped_Env exec_var("EXEC", c.unset ? nullptr : exec.path().c_str());
    Enable_Profile_Catalogue();
    EXPECT_EQ(Is_Profile_Manager_Installed(), 0);
  }
}

TEST_F(ProfileCatalogueTest, OpenSwitchesOnOnceAndClearsTheLookup) {
  Install_Manager();
  // Both modes start at 0 so that the 1 expected later must come from the opening.
  Set_DWQB_Extended_Mode(0);
  Set_DWQB_Exact_Rect_Mode(0);
  Catalogue_Profile_Lookup lookup;
  // Fills the lookup with leftovers to show that opening clears the name and both pointers.
  snprintf(lookup.name, sizeof lookup.name, "IPE200");
  Catalogue_Profile_Entry entry = {};
  Catalogue_Profile_Node node = {};
  lookup.entry = &entry;
  lookup.node = &node;
  EXPECT_EQ(Open_Profile_Catalogue(&lookup), 1);
  EXPECT_STREQ(lookup.name, "");
  EXPECT_EQ(lookup.entry, nullptr);
  EXPECT_EQ(lookup.node, nullptr);
  EXPECT_EQ(DWQB_Model_State.extended_mode, 1);
  EXPECT_EQ(DWQB_Model_State.exact_rect_mode, 1);
  EXPECT_EQ(Is_QImport_Enabled(), 1);
  // The result of the first opening is kept.
  ASSERT_EQ(remove(exec.file("Kurlo.exe").c_str()), 0);
  // A null lookup is allowed and just opens the catalogue.
  EXPECT_EQ(Open_Profile_Catalogue(nullptr), 1);
}

TEST_F(ProfileCatalogueTest, CatalogueEntryTakesNodeValuesAndSecondName) {
  Install_Manager();
  Open_Profile_Catalogue(nullptr);
  std::map<int, float> values;
  // Value k is 100 + k, so each entry value tells which node value it was copied from.
  for (int i = 0; i < 39; ++i) values[i] = 100.0f + i;
  std::vector<Catalogue_Record> records = {
      {0, 4, "HEA100", "HE 100 A", values},
      {2, 6, "T100", "T 100 X 100 X 11 LONG", values},
      {1, 0, "UPE100", "", values},
  };
  Write_Catalogue(File_Of(records));

  Catalogue_Profile_Entry *entry = Get_Catalogue_Entry("hea100");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shape, 'D');
  EXPECT_STREQ(entry->name, "HE 100 A");
  for (int i = 0; i < 27; ++i) {
    SCOPED_TRACE(i);
    // Entry values 9 to 26 come from node values 10 to 27. Entry value 11, for example, is node
    // value 12, scaled by the reader to 112 · 0.1 = 11.2.
    int k = i < 9 ? i : i + 1; // node value 9 is left out
    float expected = 100.0f + k;
    if (k == 12 || k == 13) expected *= 0.1f;
    EXPECT_FLOAT_EQ(entry->values[i], expected);
  }
  entry = Get_Catalogue_Entry("UPE100");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->shape, 'U');
  // A record without a second name gets this fixed text of 15 characters, not its first name.
  EXPECT_STREQ(entry->name, "neues Profil   ");
  entry = Get_Catalogue_Entry("T100");
  ASSERT_NE(entry, nullptr);
  EXPECT_STREQ(entry->name, "T 100 X 100 X 11 L"); // cut to the 18 characters of the field

  // With the manager installed the built-in file is not tried.
  ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), Profil_Record("IPE200", 'D', 1.0f)));
  EXPECT_EQ(Get_Catalogue_Entry("IPE200"), nullptr);
  EXPECT_EQ(Get_Catalogue_Entry(nullptr), nullptr);
  Catalogue_Profile_Entry own;
  // The catalogue written above has no such record, and this call does not turn to the built-in
  // file either. The second name is accepted as a key in the next call.
  EXPECT_EQ(Copy_Catalogue_Node_To_Entry("IPE200", &own), 0);
  EXPECT_EQ(Copy_Catalogue_Node_To_Entry("he 100 a", &own), 1);
  EXPECT_STREQ(own.name, "HE 100 A");
}

// A record of the built-in file whose values are not all finite numbers is
// no profile.
TEST_F(ProfileCatalogueTest, BuiltInRecordWithValuesThatAreNoNumbersIsNotFound) {
  Open_Profile_Catalogue(nullptr); // no Kurlo.exe under EXEC
  std::string bad = Profil_Record("IPE200", 'D', 2.0f);
  // Index 26 is the last value an entry takes, and the infinite value below is at index 0, so both
  // ends of the range are checked.
  Put_Float(bad, 16 + 4 * 26, std::nanf(""));
  std::string infinite = Profil_Record("IPE220", 'D', 3.0f);
  Put_Float(infinite, 16, INFINITY);
  ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), Profil_Record("HEA100", 'D', 1.0f) + bad +
                                                       infinite +
                                                       Profil_Record("UPE100", 'U', 4.0f)));
  EXPECT_EQ(Get_Catalogue_Entry("IPE200"), nullptr);
  EXPECT_EQ(Get_Catalogue_Entry("IPE220"), nullptr);
  // Stands behind both bad records: they are passed over and do not end the search.
  Catalogue_Profile_Entry *entry = Get_Catalogue_Entry("UPE100");
  ASSERT_NE(entry, nullptr);
  EXPECT_FLOAT_EQ(entry->values[26], 30.0f);
}

TEST_F(ProfileCatalogueTest, BuiltInFileIsSearchedByPrefix) {
  Open_Profile_Catalogue(nullptr); // no Kurlo.exe under EXEC
  // The stored name ipe200 is in lower case on purpose, as the comparison must ignore case on the
  // file's side too.
  std::string bytes = Profil_Record("HEA100", 'D', 1.0f) + Profil_Record("ipe200", 'D', 2.0f) +
                      Profil_Record("IPE220", 'D', 3.0f) + Profil_Record("UPE100", 'U', 4.0f) +
                      Profil_Record("RO 100X5", 'K', 5.0f).substr(0, 100);
  ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), bytes));

  const struct {
    const char *key;
    // Zero can serve as the mark for not found because the stored first values run from 1 to 5.
    float first_value; // 0: not found
    const char *name;
    char shape;
  } cases[] = {
      {"IPE20", 2.0f, "IPE20          ", 'D'},
      {"  Ipe220 ", 3.0f, "IPE220         ", 'D'},
      {"UPE100", 4.0f, "UPE100         ", 'U'},
      {"IPE", 2.0f, "IPE            ", 'D'},
      {"IPE240", 0.0f, "", 0},
      {"RO 100X5", 0.0f, "", 0}, // short record
      {"   ", 0.0f, "", 0},
      {"", 0.0f, "", 0},
  };
  // The key is stripped and matched against the start of the stored names, and the first hit wins:
  // IPE gives ipe200 with 2.0, not IPE220. The entry is named after the key in upper case, padded
  // to 15 characters.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    Catalogue_Profile_Entry *entry = Get_Catalogue_Entry(c.key);
    if (c.first_value == 0.0f) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->name, c.name);
    EXPECT_EQ(entry->shape, c.shape);
    EXPECT_FLOAT_EQ(entry->values[0], c.first_value);
    EXPECT_FLOAT_EQ(entry->values[26], c.first_value + 26);
  }
  Scoped_Env no_data("DATA", nullptr);
  EXPECT_EQ(Get_Catalogue_Entry("IPE200"), nullptr);
}

TEST_F(ProfileCatalogueTest, LookupStripsTheNameAndKeepsItOnlyWhenFound) {
  Install_Manager();
  Open_Profile_Catalogue(nullptr);
  Write_Catalogue(File_Of(Sorted_Catalogue()));
  Catalogue_Profile_Lookup lookup;
  // The lookup is declared without initial values, so it has to be opened before its pointers are
  // used.
  Open_Profile_Catalogue(&lookup);
  Lookup_Catalogue_Profile(&lookup, "  ipe200  ");
  // Blanks around the key are removed, its case is kept, and the field is padded to 39 characters:
  // 6 + 33.
  EXPECT_EQ(std::string(lookup.name), "ipe200" + std::string(33, ' '));
  ASSERT_NE(lookup.entry, nullptr);
  ASSERT_NE(lookup.node, nullptr);
  EXPECT_STREQ(lookup.node->name, "IPE200");

  Lookup_Catalogue_Profile(&lookup, "IPE999");
  EXPECT_EQ(lookup.entry, nullptr);
  EXPECT_EQ(lookup.node, nullptr);
  // After a miss the pointers are null but the name is still that of the last hit. Test the entry,
  // not the name, to learn whether a lookup succeeded.
  EXPECT_EQ(std::string(lookup.name), "ipe200" + std::string(33, ' '));
  Lookup_Catalogue_Profile(&lookup, nullptr); // ignored
  Lookup_Catalogue_Profile(nullptr, "IPE200");
  EXPECT_EQ(lookup.entry, nullptr);
}

TEST_F(ProfileCatalogueTest, FillConvertsCatalogueValuesToMillimetres) {
  Install_Manager();
  Open_Profile_Catalogue(nullptr);
  // An unequal angle with tan α = 0.5: sin 2α = 0.8, α = 26.5650512°.
  Catalogue_Record angle{3, 5, "L 150 X 90 X 10", "L150X90X10", {}};
  // Catalogue units are cm and its powers. The numbers are exact in binary, which lets the results
  // be compared as doubles without a tolerance.
  const float v[28] = {15.0f,  9.0f,   1.0f,  1.25f, 23.25f, 0,     10.0f, 2.0f,  0.5f, 0.75f,
                       500.0f, 140.0f, 0,     0,     600.0f, 0,     0,     80.0f, 0,    40.0f,
                       0,      0,      25.0f, 0,     7.5f,   64.0f, 1.5f,  -0.5f};
  for (int i = 0; i < 28; ++i) angle.values[i] = v[i];
  Write_Catalogue(File_Of({angle}));

  Catalogue_Profile_Lookup lookup;
  Open_Profile_Catalogue(&lookup);
  // Only the name is set and no lookup is made, so filling has to search for the entry itself.
  snprintf(lookup.name, sizeof lookup.name, "l 150 x 90 x 10");
  Profile_Record p = {};
  Fill_Profile_From_Catalogue(&lookup, &p); // looked up from its own name
  ASSERT_NE(lookup.entry, nullptr);
  EXPECT_EQ(p.rolled, 1);
  EXPECT_DOUBLE_EQ(p.h, 150.0);
  EXPECT_DOUBLE_EQ(p.b_fo, 90.0);
  EXPECT_DOUBLE_EQ(p.b_fu, 90.0);
  EXPECT_DOUBLE_EQ(p.t_w, 10.0);
  EXPECT_DOUBLE_EQ(p.t_fo, 12.5);
  EXPECT_DOUBLE_EQ(p.t_fu, 12.5);
  // Areas take the factor 100: 23.25 cm² is 2325 mm². Second moments below take 1e4, plastic
  // moduli 1e3 and the warping constant 1e6.
  EXPECT_DOUBLE_EQ(p.A, 2325.0);
  // Value 7 with its sign turned: 2.0 cm becomes -20 mm.
  EXPECT_DOUBLE_EQ(p.y_s, -20.0);
  // Measured from the other edge: 150 less value 6, which is 100 mm, gives 50.
  EXPECT_DOUBLE_EQ(p.z_s, 50.0);
  // Comes from node value 9, which an entry does not contain, so the node is needed besides the
  // entry.
  EXPECT_DOUBLE_EQ(p.y_M, 7.5);
  EXPECT_DOUBLE_EQ(p.z_M, 0.0);
  EXPECT_DOUBLE_EQ(p.I_y, 5.0e6);
  EXPECT_DOUBLE_EQ(p.I_z, 1.4e6);
  // Value 8 is the tangent, and the result is in degrees: atan 0.5 = 26.565°.
  EXPECT_NEAR(p.alpha, 26.565051177, 1e-8);
  // -sin 2α (I_ξ - I_η)/2 = -0.8 · (600 - 40)/2 cm⁴, in mm⁴
  EXPECT_NEAR(p.I_yz, -0.8 * (600.0 - 40.0) / 2 * 1e4, 1e-6);
  EXPECT_DOUBLE_EQ(p.W_pl_y, 80000.0);
  EXPECT_DOUBLE_EQ(p.W_pl_z, 25000.0);
  EXPECT_DOUBLE_EQ(p.I_T, 7.5e4);
  EXPECT_DOUBLE_EQ(p.I_w, 64.0e6);
  EXPECT_DOUBLE_EQ(p.r_o, 15.0);
  EXPECT_DOUBLE_EQ(p.r_u, 15.0);
  EXPECT_DOUBLE_EQ(p.r_2o, 0.0); // negative toe radius
  EXPECT_DOUBLE_EQ(p.r_2u, 0.0);
  EXPECT_EQ(std::string(p.name), "l 150 x 90 x 10" + std::string(24, ' '));
}

TEST_F(ProfileCatalogueTest, FillTakesRadiiAndNoProductMomentWithoutRotation) {
  Open_Profile_Catalogue(nullptr); // built-in file, no node
  std::string record = Profil_Record("IPE200", 'D', 0.0f);
  // In this file the toe radius is value 26 and the root radius value 25, left at 0. Value 13 is
  // 50 while value 18 is 0, so a product moment would appear if the small angle were not cut off.
  const std::map<int, float> values = {{0, 20.0f},   {1, 10.0f},  {2, 0.5625f}, {3, 0.875f},
                                       {8, 0.0001f}, {13, 50.0f}, {26, 0.5f}};
  // Profil_Record fills in rising numbers; they are cleared first so that only the values listed
  // above count.
  for (int i = 0; i < 27; ++i) Put_Float(record, 16 + 4 * i, 0.0f);
  for (const auto &v : values) Put_Float(record, 16 + 4 * v.first, v.second);
  ASSERT_TRUE(Write_File_Bytes(dir.file("PROFIL"), record));

  Catalogue_Profile_Lookup lookup;
  Open_Profile_Catalogue(&lookup);
  Lookup_Catalogue_Profile(&lookup, "IPE200");
  ASSERT_NE(lookup.entry, nullptr);
  EXPECT_EQ(lookup.node, nullptr);
  Profile_Record p = {};
  // A preset that must be overwritten: without a node there is no shear centre offset, and the
  // result is 0 rather than the old 3.0.
  p.y_M = 3.0;
  Fill_Profile_From_Catalogue(&lookup, &p);
  EXPECT_DOUBLE_EQ(p.r_o, 8.75); // no root radius: the flange thickness
  EXPECT_DOUBLE_EQ(p.r_u, 8.75);
  EXPECT_DOUBLE_EQ(p.r_2o, 5.0);
  EXPECT_DOUBLE_EQ(p.r_2u, 5.0);
  EXPECT_DOUBLE_EQ(p.y_M, 0.0);
  // atan 0.0001 is about 0.00573°, which stays in alpha although it is too small for a product
  // moment.
  EXPECT_NEAR(p.alpha, 0.0057295779, 1e-9); // below 0.01°: no product moment
  EXPECT_DOUBLE_EQ(p.I_yz, 0.0);
  // Value 6 is 0 here, so the full height of 200 mm remains.
  EXPECT_DOUBLE_EQ(p.z_s, 200.0);
  EXPECT_EQ(std::string(p.name), "IPE200" + std::string(33, ' '));
}

TEST_F(ProfileCatalogueTest, FillWithUnknownNameZeroesTheProfile) {
  Install_Manager();
  Open_Profile_Catalogue(nullptr);
  Write_Catalogue(File_Of(Sorted_Catalogue()));
  Catalogue_Profile_Lookup lookup;
  Open_Profile_Catalogue(&lookup);
  snprintf(lookup.name, sizeof lookup.name, "IPE999");
  Profile_Record p;
  memset(&p, 0, sizeof p);
  double *fields[] = {&p.h,    &p.t_w,  &p.b_fo, &p.t_fo, &p.b_fu,  &p.t_fu,   &p.r_o,   &p.r_u,
                      &p.r_2o, &p.r_2u, &p.A,    &p.y_s,  &p.z_s,   &p.y_M,    &p.z_M,   &p.I_y,
                      &p.I_z,  &p.I_yz, &p.I_T,  &p.I_w,  &p.alpha, &p.W_pl_y, &p.W_pl_z};
  // Starting from 7 proves that the zeros are written by the call and were not there before.
  for (double *f : fields) *f = 7.0;
  p.rolled = 1;
  Fill_Profile_From_Catalogue(&lookup, &p);
  for (double *f : fields) EXPECT_EQ(*f, 0.0);
  EXPECT_EQ(p.rolled, 0);
  // Three question marks padded to the 39 characters of the name field replace the requested name.
  EXPECT_EQ(std::string(p.name), "???" + std::string(36, ' '));
  Fill_Profile_From_Catalogue(nullptr, &p); // ignored
}

TEST_F(ProfileCatalogueTest, ZSectionFlangeWidthIsTwiceTheFlangeLessTheWeb) {
  Install_Manager();
  Open_Profile_Catalogue(nullptr);
  Write_Catalogue(File_Of({{6, 1, "Z 160", "", {{0, 16.0f}, {1, 6.5f}, {2, 0.75f}}}}));
  Catalogue_Profile_Lookup lookup;
  Open_Profile_Catalogue(&lookup);
  Lookup_Catalogue_Profile(&lookup, "Z 160");
  Profile_Record p = {};
  Fill_Profile_From_Catalogue(&lookup, &p);
  EXPECT_EQ(lookup.entry->shape, 'Z');
  // The reader has already made 2 · 6.5 - 0.75 = 12.25 cm of the stored width, so filling merely
  // multiplies by 10.
  EXPECT_DOUBLE_EQ(p.b_fo, 122.5);
  EXPECT_DOUBLE_EQ(p.t_w, 7.5);
}

} // namespace
