// Descriptor copies and use counts, the text block round trip, cutting and
// sampling a tapered descriptor; request values, imported sections edited in
// the stand-in Sektan, type changes, flat-bar sizes and the family lists.
#include "orvantextr/section_descriptor_ops.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "orvantextr/qimport_list.h"
#include "orvantextr/querschnittswerte.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/basepath.h"

namespace {

// Reads the whole file from its start and leaves the position at the end, so a caller that wants
// to parse the same file must rewind it again. The character is held in an int because a char
// could not tell the byte 0xFF from EOF.
std::string File_Text(FILE *file) {
  rewind(file);
  std::string text;
  for (int c; (c = fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Gives a parametric descriptor whose ends differ by 20 in each slot: slot i runs from 10 + i to
// 30 + i. The value at position t is therefore 10 + i + 20 t, which is where the expected numbers
// of the taper tests come from.
Section_Descriptor Tapered(void) {
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.parametric = 1;
  d.two_ends = 1;
  for (int i = 0; i < SECTION_DIMENSION_SLOTS; ++i) {
    d.end1[i] = 10.0 + i;
    d.end2[i] = 30.0 + i;
  }
  return d;
}

// Only two dimensions differ from the defaults, so the text checks pin the default header words
// while the values read back prove that both end rows keep their slot order.
TEST(SectionDescriptorText, DefaultRoundTripEndsWithSectionNumberZero) {
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.end1[0] = 30.0;
  d.end2[3] = 1.07;
  FILE *file = tmpfile();
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(Write_Section_Descriptor(file, &d), 1);
  const std::string text = File_Text(file);
  // The 46 characters are the first line (8), the second line (27) and the first number of the
  // third (11). The whole header layout is fixed here, including the leading blanks.
  EXPECT_EQ(text.substr(0, 46), "0 5 110\n 0 5 32 0 0 311 0 0 0 7319\n 180.000000");
  // The bytes AE and AF bracket the name, and the line after it holds the section number, which is
  // 0 when no section is bound.
  EXPECT_NE(text.find("\n\xAEIPE300\xAF\n0\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "0\n");

  Section_Descriptor back;
  // Filling the target with a junk pattern shows that the read sets each field checked below by
  // itself. The section pointer is junk as well and has to come back as null.
  memset(&back, 0x5A, sizeof(back));
  rewind(file);
  ASSERT_EQ(Read_Section_Descriptor(file, &back), 1);
  fclose(file);
  EXPECT_EQ(back.type, 0);
  EXPECT_EQ(back.grade_id, 5);
  EXPECT_EQ(back.caller_word, 110);
  EXPECT_EQ(back.word_5, 5);
  EXPECT_EQ(back.word_32, 32);
  EXPECT_EQ(back.catalogue, 311);
  EXPECT_EQ(back.word_7319, 7319);
  EXPECT_DOUBLE_EQ(back.doubles[0], 180.0);
  EXPECT_DOUBLE_EQ(back.doubles[1], 1.0);
  EXPECT_DOUBLE_EQ(back.end1[0], 30.0);
  EXPECT_DOUBLE_EQ(back.end2[3], 1.07);
  EXPECT_STREQ(back.name, "IPE300");
  EXPECT_EQ(back.section, nullptr);
}

// A section is stored as its place in the section list, counted from 1, and not as a pointer. The
// two sections must therefore exist in this order when the block is read back.
TEST(SectionDescriptorText, BindsTheNumberedSectionAndRejectsBadBlocks) {
  QImport_Section *first = New_QImport_Section();
  QImport_Section *second = New_QImport_Section();
  ASSERT_TRUE(first && second);
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  d.section = second;
  FILE *file = tmpfile();
  ASSERT_EQ(Write_Section_Descriptor(file, &d), 1);
  rewind(file);
  Section_Descriptor back;
  Init_Section_Descriptor(&back);
  ASSERT_EQ(Read_Section_Descriptor(file, &back), 1);
  EXPECT_EQ(back.section, second);
  // The pointer in d was assigned by hand, which counts nothing, so this one use was added by the
  // read.
  EXPECT_EQ(second->use_count, 1);
  fclose(file);

  // The same block once the second section is gone names no section.
  Delete_QImport_Section(second);
  // Type 999 is the imported type. With only the first section left in the list, number 2 points
  // past its end and the read has to fail, although the name before it has already been taken
  // over.
  const char *dangling = "999 5 110\n 0 5 32 0 0 311 0 0 0 7319\n"
                         " 180 1 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0 0 0\n"
                         "\xAEX\xAF\n2\n";
  // The replacement is as long as the text it replaces, so the rest of the block stays as it was.
  // With type 0 the same dangling number 2 does no harm and the read succeeds.
  const std::string plain = std::string(dangling).replace(0, 3, "0  "); // not imported
  const std::string at = "\xAEX\xAF";
  // The cases cover a refused section number, an empty name, a name that starts with a zero byte,
  // a name too long for its field, which is cut and still accepted, and a block that breaks off in
  // its second line.
  struct Case {
    std::string text;
    int result;
    const char *name; // after the read; fields read before a failure stay
  } cases[] = {
      {dangling, 0, "X"},
      {plain, 1, "X"},
      {std::string(plain).replace(plain.find(at), 3, "\xAE\xAF"), 0, "IPE300"},
      // A name that starts with a zero byte would be written as «».
      {std::string(plain).replace(plain.find(at), 3, std::string("\xAE\0N\xAF", 4)), 0, "IPE300"},
      {std::string(plain).replace(plain.find(at), 3, "\xAE" + std::string(40, 'N') + "\xAF"), 1,
       "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"},
      {"0 5 110\n 0 5 x", 0, "IPE300"},
  };
  for (const Case &c : cases) {
    FILE *in = tmpfile();
    // Written by size and not as a C string, because one case has a zero byte inside its name.
    fwrite(c.text.data(), 1, c.text.size(), in);
    rewind(in);
    Section_Descriptor r;
    // The defaults put IPE300 into the name, so finding IPE300 after a failed read shows that the
    // name was never replaced.
    Init_Section_Descriptor(&r);
    EXPECT_EQ(Read_Section_Descriptor(in, &r), c.result) << c.text;
    EXPECT_STREQ(r.name, c.name) << c.text;
    fclose(in);
  }
  Delete_QImport_Section(first);
}

// Each descriptor that holds a section counts as one use of it. Both ways of copying must add a
// use, or releasing one copy would take away the use of another.
TEST(SectionDescriptorCopy, CopiesAddUsesAndReleaseTakesOne) {
  QImport_Section *section = New_QImport_Section();
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  d.section = section;
  // Assigning the pointer directly counts nothing, so the use of d is entered by hand. The two
  // copies then bring the count from 1 to 3.
  section->use_count = 1;
  Section_Descriptor copy, at;
  ASSERT_EQ(Copy_Section_Descriptor(&copy, &d), 1);
  ASSERT_EQ(Copy_Section_Descriptor_At(&at, &d, 0.5), 1);
  EXPECT_EQ(section->use_count, 3);
  EXPECT_EQ(Release_Section_Descriptor_Section(&copy), section);
  // Release lowers the count and returns the section but leaves the pointer in the descriptor. A
  // pointer that is set is thus no proof that the descriptor still holds a use.
  EXPECT_EQ(copy.section, section);
  EXPECT_EQ(section->use_count, 2);
  EXPECT_EQ(Copy_Section_Descriptor(nullptr, &d), 0);
  EXPECT_EQ(Copy_Section_Descriptor(&copy, nullptr), 0);
  Delete_QImport_Section(section);
}

// A cut turns the values at positions a and b into the new ends, while a sample writes the value
// at one position into both ends. Positions run from 0 at the first end to 1 at the second.
TEST(SectionDescriptorTaper, CutAndSampleBlendTheEnds) {
  struct Case {
    double a, b;
    double end1_0, end2_0; // first dimension, ends 10 and 30
  } cases[] = {
      {0.0, 1.0, 10.0, 30.0},  {0.0000005, 0.9999995, 10.0, 30.0}, {0.0, 0.5, 10.0, 20.0},
      {0.25, 1.0, 15.0, 30.0}, {0.25, 0.75, 15.0, 25.0},
  };
  // For the cut 0.25 to 0.75, slot 0 becomes 10 + 0.25 * 20 = 15 and 10 + 0.75 * 20 = 25. In the
  // second case plain blending would give 10.00001, so the exact 10 shows that a position this
  // close to an end is taken as the end itself.
  for (const Case &c : cases) {
    Section_Descriptor d = Tapered();
    ASSERT_EQ(Cut_Section_Descriptor(&d, c.a, c.b), 1);
    EXPECT_DOUBLE_EQ(d.end1[0], c.end1_0) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(d.end2[0], c.end2_0) << c.a << " " << c.b;
    // Slot 9 starts as 19 and 39, the same distance apart as slot 0, so equal differences show
    // that the last slot is cut in the same proportion as the first.
    EXPECT_DOUBLE_EQ(d.end2[9] - d.end1[9], c.end2_0 - c.end1_0);
  }
  // Without the two-ends flag a cut changes nothing. End 2 keeps its 30 even though it has no
  // meaning then.
  Section_Descriptor constant = Tapered();
  constant.two_ends = 0;
  Cut_Section_Descriptor(&constant, 0.25, 0.75);
  EXPECT_DOUBLE_EQ(constant.end1[0], 10.0);
  EXPECT_DOUBLE_EQ(constant.end2[0], 30.0);

  // Slot 2 runs from 12 to 32, so position 0.25 gives 12 + 0.25 * 20 = 17, and both ends of the
  // result get it.
  Section_Descriptor src = Tapered(), out;
  Copy_Section_Descriptor_At(&out, &src, 0.25);
  EXPECT_DOUBLE_EQ(out.end1[2], 17.0);
  EXPECT_DOUBLE_EQ(out.end2[2], 17.0);
  // With the flag cleared the second end of the source is ignored, and both ends of the result
  // take the 12 of the first end.
  src.two_ends = 0;
  Copy_Section_Descriptor_At(&out, &src, 0.25);
  EXPECT_DOUBLE_EQ(out.end1[2], 12.0);
  EXPECT_DOUBLE_EQ(out.end2[2], 12.0);
  EXPECT_EQ(Cut_Section_Descriptor(nullptr, 0, 1), 0);
}

// A PROFIL record whose first four values are given, the rest 0.
std::string Profil_Record(const char *name, float c0, float c1, float c2, float c3) {
  // The record has 16 bytes for the name, 35 floats of 4 bytes up to byte 156, and 4 blanks at the
  // end. A name longer than 16 characters would be overwritten by the first values.
  std::string record(160, ' ');
  memcpy(&record[0], name, strlen(name));
  const float c[4] = {c0, c1, c2, c3};
  for (int i = 0; i < 35; i++) {
    float v = i < 4 ? c[i] : 0.0f;
    // The float is taken apart through its bit pattern and stored with the low byte first, so the
    // record is the same whatever the byte order of the machine.
    uint32_t bits;
    memcpy(&bits, &v, 4);
    for (int b = 0; b < 4; b++)
      record[16 + 4 * i + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
  }
  return record;
}

// A plate 20 cm deep and 2 cm thick on the z axis.
const char Plate_Text[] = "\nOBJECT\n1 0 1\n\xAE"
                          "Blech                   \xAF\n"
                          "NODES 2\n 1 0 -10\n 2 0 10\nLINES 1\n 1 1 2 2.0\n";
// A plate 10 cm deep and 1 cm thick, different from the plate above so that a test can tell the
// edited section from the original. The name is padded to 24 characters, as it is in the sections
// built by the fixture.
const char Sektan_Text[] = "\nOBJECT\n1 4 5\n\xAE"
                           "Vom Sektan              \xAF\n"
                           "NODES 2\n 1 0 -5\n 2 0 5\nLINES 1\n 1 1 2 1.0\n";

// Position B001 in a private folder, a PROFIL with a flat bar and IPE300 in
// DATA, and the stand-in Sektan in EXEC once installed.
class SectionDescriptorImported : public ::testing::Test {
protected:
  // The catalogue state and the PROFIL cache are global, so they are cleared before each test;
  // otherwise a profile could still come from the folder of an earlier test.
  void SetUp() override {
    saved_base = Get_Base_Path();
    Set_Base_Path(dir.file("B001").c_str());
    ZekSetQuietMode(1);
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
    ASSERT_TRUE(
        Write_File_Bytes(dir.file("PROFIL"), Profil_Record("FL100X10", 10, 1, 3, 4) +
                                                 Profil_Record("IPE300", 30, 15, 0.71f, 1.07f)));
  }
  void TearDown() override {
    while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
    Set_Base_Path(saved_base.c_str());
    Reset_QImport_Switches();
    Clear_Profil_Cache();
    Invalidate_Querschnittswerte_Cache();
  }
  // Puts a link to the fake program where Sektan is looked for below EXEC. Tests that don't call
  // this run with Sektan missing, which is a case of its own.
  void Install_Sektan() {
    std::filesystem::create_directory(dir.file("Sektan"));
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_sektan", dir.file("Sektan/Vexa.EXE").c_str()), 0);
  }
  // Adds a section to the end of the global list with a use count of 0, so some tests can ignore
  // the returned pointer. The text is a heap copy, and TearDown deletes whatever is still in the
  // list.
  QImport_Section *Section(const char *name, const char *text) {
    QImport_Section *s = New_QImport_Section();
    s->kind = 1;
    // Pads a short name and cuts a long one, so the name always has exactly 24 characters.
    snprintf(s->name, sizeof s->name, "%-24.24s", name);
    // The length includes the closing zero byte. The saved file shows the same number, which is
    // why a test below can compare it with sizeof of the text.
    s->length = static_cast<int32_t>(strlen(text)) + 1;
    s->text = static_cast<char *>(malloc(s->length));
    memcpy(s->text, text, s->length);
    return s;
  }
  std::string saved_base;
  // Must stay above the environment entries, because members are built in the order of declaration
  // and those entries use the path of this folder.
  Temp_Dir dir;
  Scoped_Env data{"DATA", dir.path().c_str()};
  Scoped_Env exec{"EXEC", dir.path().c_str()};
  // The text the fake Sektan hands back when it is started with its default mode.
  Scoped_Env text{"FAKE_SEKTAN_TEXT", Sektan_Text};
};

// The key ends in the number of the section, and the values are looked up under it in the file
// written for Sektan. The list in memory alone is not enough, as the first call shows.
TEST_F(SectionDescriptorImported, RequestValuesReadTheSektanFileOfThePosition) {
  Section("Blech", Plate_Text);
  Section_Request request = {};
  request.code = SECTION_CODE_IMPORTED;
  const char *key = "    #Q000001";
  // Without the file the imported section has no values.
  EXPECT_EQ(Calc_Section_Request_Values(nullptr, &request, nullptr, key, SECTION_KIND_PLAIN), 0);
  // This function returns 0 for success, unlike its neighbours here, which return 1.
  ASSERT_EQ(Write_Sektan_EIN_File(), 0);
  // Drops what the failed request may have left in the cache, so that the next one really reads
  // the new file.
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(Calc_Section_Request_Values(nullptr, &request, nullptr, key, SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 40.0, 1e-9);
  // The plate is 2 cm wide and 20 cm deep: the area is 2 * 20 = 40 and the second moment 2 * 20³ /
  // 12 = 1333.33.
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_IY], 2.0 * 20 * 20 * 20 / 12, 1e-6);
  // A parametric flat bar 20 x 2 needs no file.
  remove(dir.file("B001Sektan.EIN").c_str());
  Section_Request flat = {};
  // A request names the flat bar by code 11, while the type of a flat bar in a descriptor is 10.
  flat.code = 11;
  Section_Request_Dimensions dims = {};
  dims.f[0] = 20.0f;
  dims.f[1] = 2.0f;
  // The flat bar has the same area of 40 as the imported plate, so a value left over from the
  // plate would pass unnoticed without this.
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(Calc_Section_Request_Values(nullptr, &flat, &dims, "", SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(DWQB_Model_State.section.values.v[DWQB_V_A], 40.0, 1e-9);
  EXPECT_EQ(Calc_Section_Request_Values(nullptr, nullptr, &dims, "", SECTION_KIND_PLAIN), 0);
}

// Binding puts the descriptor back to its defaults, yet the section it held before must still lose
// its use. The new section gains one, so the counts move from a to b and then to nobody.
TEST_F(SectionDescriptorImported, BindingMovesTheUseFromTheOldSection) {
  QImport_Section *a = Section("A", Plate_Text);
  QImport_Section *b = Section("B", Plate_Text);
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  ASSERT_EQ(Set_Section_Descriptor_Imported(&d, 7, 120, a), 1);
  EXPECT_EQ(d.type, SECTION_TYPE_IMPORTED);
  EXPECT_EQ(d.grade_id, 7);
  EXPECT_EQ(d.caller_word, 120);
  EXPECT_EQ(d.section, a);
  EXPECT_EQ(a->use_count, 1);
  // A value away from the default, so that the check after the next call shows the reset.
  d.word_32 = 3;
  ASSERT_EQ(Set_Section_Descriptor_Imported(&d, 5, 110, b), 1);
  EXPECT_EQ(a->use_count, 0);
  EXPECT_EQ(b->use_count, 1);
  EXPECT_EQ(d.word_32, 32); // back to the defaults
  // A null section is allowed: the old use is given back and the descriptor stays of the imported
  // type, with no section.
  ASSERT_EQ(Set_Section_Descriptor_Imported(&d, 5, 110, nullptr), 1);
  EXPECT_EQ(b->use_count, 0);
  EXPECT_EQ(d.section, nullptr);
  EXPECT_EQ(d.type, SECTION_TYPE_IMPORTED);
  EXPECT_EQ(Set_Section_Descriptor_Imported(nullptr, 5, 110, a), 0);
}

// Editing works on a copy of the section. When Sektan can't be started, that copy has to leave the
// list again, and the descriptor must keep the old section with its single use.
TEST_F(SectionDescriptorImported, WithoutSektanTheDescriptorKeepsItsSection) {
  QImport_Section *a = Section("A", Plate_Text);
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  Set_Section_Descriptor_Imported(&d, 5, 110, a);
  EXPECT_EQ(Edit_Section_Descriptor_Imported(&d), 0);
  EXPECT_EQ(d.section, a);
  EXPECT_EQ(a->use_count, 1);
  EXPECT_EQ(Count_QImport_Sections(), 1); // the copy is gone
  // The section survives the clean-up of unused sections.
  Drop_Unused_QImport_Sections();
  EXPECT_EQ(QImport_First, a);
  EXPECT_STREQ(a->text, Plate_Text);
  // Only imported descriptors are edited.
  Section_Descriptor named;
  Init_Section_Descriptor(&named);
  EXPECT_EQ(Edit_Section_Descriptor_Imported(&named), 0);
  EXPECT_EQ(Edit_Section_Descriptor_Imported(nullptr), 0);
}

// Walks through the possible ends of an edit: a changed section, an unchanged one, a cancelled
// one, and a descriptor that starts without a section. In each case the list must end with a
// single section.
TEST_F(SectionDescriptorImported, EditedSectionReplacesTheOldAndAnUnchangedEditMergesBack) {
  Install_Sektan();
  QImport_Section *a = Section("A", Plate_Text);
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  Set_Section_Descriptor_Imported(&d, 5, 110, a);
  // The old section had this descriptor as its only user, so it is deleted once the edited copy
  // takes its place. The pointer a must not be used after this call.
  ASSERT_EQ(Edit_Section_Descriptor_Imported(&d), 1);
  QImport_Section *edited = d.section;
  ASSERT_NE(edited, nullptr);
  ASSERT_EQ(Count_QImport_Sections(), 1); // the old section was dropped
  EXPECT_EQ(QImport_First, edited);
  EXPECT_EQ(edited->use_count, 1);
  EXPECT_STREQ(edited->name, "Vom Sektan              ");
  EXPECT_STREQ(edited->text, Sektan_Text);
  // The edited section is number 1 in the file because the old one has left the list, so the file
  // has to be written again after the removal.
  EXPECT_NE(Read_File_Bytes(dir.file("B001Sektan.EIN")).find("\n#Q000001\n 1 0 /\n 'Vom Sektan"),
            std::string::npos);

  // Sektan gives the same section back: the copy merges into it.
  ASSERT_EQ(Edit_Section_Descriptor_Imported(&d), 1);
  EXPECT_EQ(d.section, edited);
  EXPECT_EQ(edited->use_count, 1);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  // Cancelled in Sektan: nothing changes either.
  Scoped_Env mode("FAKE_SEKTAN_MODE", "none");
  // Cancelling counts as success when the descriptor already has a section, since that one stays
  // valid.
  ASSERT_EQ(Edit_Section_Descriptor_Imported(&d), 1);
  EXPECT_EQ(d.section, edited);
  EXPECT_EQ(edited->use_count, 1);
  EXPECT_EQ(Count_QImport_Sections(), 1);

  // A descriptor without a section gets the one Sektan makes, unless
  // cancelled.
  Section_Descriptor empty;
  Init_Section_Descriptor(&empty);
  Set_Section_Descriptor_Imported(&empty, 5, 110, nullptr);
  // The mode is still set to cancel. With no old section to fall back on, the result is 0 and no
  // empty section may stay in the list.
  EXPECT_EQ(Edit_Section_Descriptor_Imported(&empty), 0);
  EXPECT_EQ(empty.section, nullptr);
  EXPECT_EQ(Count_QImport_Sections(), 1);
  // Hides the cancel mode set above. The two entries are undone in reverse order at the end of the
  // test.
  Scoped_Env drawn("FAKE_SEKTAN_MODE", "draw");
  ASSERT_EQ(Edit_Section_Descriptor_Imported(&empty), 1);
  // Sektan draws the same text as before, so the new section is merged into the existing one,
  // which now has two descriptors using it.
  EXPECT_EQ(empty.section, edited); // the same section as the first: merged
  EXPECT_EQ(edited->use_count, 2);
  EXPECT_EQ(Count_QImport_Sections(), 1);
}

// Sections are numbered without gaps when saved: the third one in the list gets number 2 because
// the unused one before it is left out. The store and the file for Sektan must agree on these
// numbers.
TEST_F(SectionDescriptorImported, SavedSectionsAreTheUsedOnesAndReloadBack) {
  QImport_Section *a = Section("Used", Plate_Text);
  Section("Unused", Plate_Text);
  QImport_Section *c = Section("Also used", Sektan_Text);
  Add_QImport_Section_Ref(a, 1);
  Add_QImport_Section_Ref(c, 2);
  ASSERT_EQ(Save_QImport_Sections(), 1);
  const std::string store = Read_File_Bytes(dir.file("B001.ZVD"));
  // The literal is split after the byte AE because the A of the name is a hex digit and would
  // otherwise be read as part of the escape.
  EXPECT_NE(store.find("@SYNC2@\n1 " + std::to_string(sizeof(Sektan_Text)) +
                       " \xAE"
                       "Also used               \xAF"),
            std::string::npos);
  EXPECT_EQ(store.find("Unused"), std::string::npos);
  EXPECT_EQ(store.find("@SYNC3@"), std::string::npos);
  EXPECT_NE(Read_File_Bytes(dir.file("B001Sektan.EIN")).find("#Q000002\n 1 0 /\n 'Also used"),
            std::string::npos);

  // The file is removed and the list emptied, so whatever is found afterwards was rebuilt from the
  // store by the reload. The sections are deleted although their use counts are not 0.
  remove(dir.file("B001Sektan.EIN").c_str());
  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
  ASSERT_EQ(Reload_QImport_Sections(), 1);
  ASSERT_EQ(Count_QImport_Sections(), 2);
  EXPECT_STREQ(Get_QImport_Section_At(1)->text, Plate_Text);
  EXPECT_STREQ(Get_QImport_Section_At(2)->text, Sektan_Text);
  EXPECT_NE(Read_File_Bytes(dir.file("B001Sektan.EIN")).find("#Q000002"), std::string::npos);

  // A position in a folder that does not exist: neither file is written.
  Set_Base_Path(dir.file("missing/B001").c_str());
  // Gives the first section a use, so there is something to save and the failure can only come
  // from the folder.
  Add_QImport_Section_Ref(QImport_First, 1);
  EXPECT_EQ(Save_QImport_Sections(), 0);
  EXPECT_EQ(Reload_QImport_Sections(), 0);
}

// The index is limited to the range of the family before the lookup: -3 in family 8 gives its
// first name and 5000 its last, at index 389. Families outside 1 to 13 give null, and so does an
// index whose name is not held.
TEST(ProfileFamilyNames, CountsEndsAndLimitedIndex) {
  int32_t total = 0;
  for (const Profile_Family_Name_List &list : Profile_Family_Name_Lists) total += list.count;
  // Pins the number of names over all families, so a lost or doubled entry in the tables shows up
  // here.
  EXPECT_EQ(total, 1126);
  struct Case {
    int32_t family, index;
    const char *name; // null: not known
  } cases[] = {{1, 0, "1/2I300"},       {1, 42, "1/2IPE600"},       {4, 192, "HX1000R"},
               {8, -3, "MSH40X40X2.6"}, {8, 389, "MSH260X260X8.8"}, {8, 5000, "MSH260X260X8.8"},
               {9, 5, "S75X60X8.5"},    {12, 174, "W1000X450X488"}, {13, 8, "Z160"},
               {7, 1, nullptr},         {8, 32, nullptr},           {0, 0, nullptr},
               {14, 0, nullptr}};
  for (const Case &c : cases) {
    const char *name = Get_Profile_Family_Name(c.family, c.index);
    if (c.name == nullptr)
      EXPECT_EQ(name, nullptr) << c.family << " " << c.index;
    else
      EXPECT_STREQ(name, c.name) << c.family << " " << c.index;
  }
}

// A type change keeps the family if it fits the new shape and otherwise switches to the shape's
// default family; the index is then fitted to that family. For type 2, family 11 stays and index
// 30 is limited to 23, while family 5 becomes family 2.
TEST_F(SectionDescriptorImported, NamedProfileTakesTheDefaultNameOfTheNewFamily) {
  struct Case {
    int32_t type, family, index; // before
    int32_t family_after, index_after;
    const char *name;
  } cases[] = {
      {0, 5, 113, 5, 113, "IPN550"},
      {0, 8, 0, 5, 0, "I100"},
      {1, 5, 389, 8, 389, "MSH260X260X8.8"},
      {1, 5, 32, 8, 0, "MSH40X40X2.6"}, // a name between the ends is not held
      {1, 5, -7, 8, 0, "MSH40X40X2.6"},
      {2, 11, 30, 11, 23, "U400"},
      {2, 5, 0, 2, 0, "C150X51X12.2"},
      {3, 1, 42, 1, 42, "1/2IPE600"},
      {3, 5, 18, 10, 18, "TB60"},
      {4, 5, 108, 6, 108, "L200X24"},
      {5, 5, 0, 13, 0, "Z30"},
      // From the profile manager's catalogue the name and index stay.
      {0, 8, PROFIL_FROM_CATALOGUE, 5, PROFIL_FROM_CATALOGUE, "IPE300"},
      {4, 5, PROFIL_FROM_CATALOGUE, 6, PROFIL_FROM_CATALOGUE, "IPE300"},
      {6, 5, PROFIL_FROM_CATALOGUE, 4096, PROFIL_FROM_CATALOGUE, "IPE300"},
      {10, 5, PROFIL_FROM_CATALOGUE, 4097, PROFIL_FROM_CATALOGUE, "IPE300"},
  };
  for (const Case &c : cases) {
    Section_Descriptor d;
    Init_Section_Descriptor(&d);
    Set_Section_Descriptor_Profile(&d, 5, 110, "IPE300");
    // Family and index are set after the profile, so that they are the values the type change
    // starts from.
    d.word_5 = c.family;
    d.word_32 = c.index;
    // Set on purpose, so that the check for 0 below shows that the type change clears it.
    d.two_ends = 1;
    ASSERT_EQ(Set_Section_Descriptor_Type(c.type, &d), 1);
    EXPECT_EQ(d.type, c.type) << c.name;
    EXPECT_EQ(d.parametric, 0) << c.name;
    EXPECT_EQ(d.word_5, c.family_after) << c.name;
    EXPECT_EQ(d.word_32, c.index_after) << c.name;
    EXPECT_STREQ(d.name, c.name);
    EXPECT_EQ(d.two_ends, 0) << c.name;
    // End A from IPE300's main values 1, 2, 4, 3; end B the same.
    EXPECT_DOUBLE_EQ(d.end1[0], 30.0) << c.name;
    EXPECT_DOUBLE_EQ(d.end1[1], 15.0) << c.name;
    // The PROFIL record holds 30, 15, 0.71 and 1.07, so slot 5 takes the fourth value and slot 6
    // the third. The dimensions remain those of IPE300 even when the name has become another, such
    // as IPN550.
    EXPECT_FLOAT_EQ(static_cast<float>(d.end1[5]), 1.07f) << c.name;
    EXPECT_FLOAT_EQ(static_cast<float>(d.end1[6]), 0.71f) << c.name;
    EXPECT_EQ(memcmp(d.end1, d.end2, sizeof d.end1), 0) << c.name;
  }
}

// Covers the type changes that do not simply pick a family name. One descriptor is used
// throughout, so the order of the steps matters.
TEST_F(SectionDescriptorImported, TubeOtherShapesAndParametricTypeChanges) {
  // A tube whose thickness is outside its diameter's row has no name; the
  // tapered flag stays.
  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  Set_Section_Descriptor_Profile(&d, 5, 110, "IPE300");
  d.word_32 = 13; // 42.4 mm: thicknesses 1 to 19
  // For a tube this field holds the thickness index. 0 lies below the row of 1 to 19, so no name
  // fits, yet the change still succeeds with a placeholder name.
  d.spare_1 = 0;
  d.two_ends = 1;
  ASSERT_EQ(Set_Section_Descriptor_Type(6, &d), 1);
  EXPECT_STREQ(d.name, " ??? ");
  EXPECT_EQ(d.type, 6);
  EXPECT_EQ(d.word_5, 5);
  EXPECT_EQ(d.two_ends, 1);

  // A named profile turned into shape 7 becomes parametric with its values.
  Set_Section_Descriptor_Profile(&d, 5, 110, "IPE300");
  ASSERT_EQ(Set_Section_Descriptor_Type(7, &d), 1);
  EXPECT_EQ(d.parametric, 1);
  EXPECT_EQ(d.type, 7);
  EXPECT_FLOAT_EQ(static_cast<float>(d.end1[3]), 30.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(d.end1[2]), 15.0f);
  // Twice the third value of the record: 2 * 0.71 = 1.42.
  EXPECT_FLOAT_EQ(static_cast<float>(d.end1[4]), 1.42f);

  // Tapered flat bar 20 x 2 to 40 x 4 as an I shape: both ends keep their
  // own dimensions; as a tube (6) the taper goes and end B follows end A.
  const double A[10] = {20, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  const double B[10] = {40, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  // No dimensions are passed here; both ends are filled by the copies that follow. The 1 after the
  // type marks the descriptor as having two ends.
  Set_Section_Descriptor_Parametric(&d, 5, 110, 10, 1, nullptr, nullptr);
  memcpy(d.end1, A, sizeof A);
  memcpy(d.end2, B, sizeof B);
  ASSERT_EQ(Set_Section_Descriptor_Type(0, &d), 1);
  EXPECT_EQ(d.type, 0);
  EXPECT_EQ(d.two_ends, 1);
  // The first flat-bar value goes to slots 0 and 1 and the second to slots 5 and 6, so 20 x 2
  // becomes 20, 20, 2, 2. The conversion runs separately for each end.
  const double i_a[4] = {20, 20, 2, 2}, i_b[4] = {40, 40, 4, 4}; // slots 0, 1, 5, 6
  const int slots[4] = {0, 1, 5, 6};
  for (int i = 0; i < 4; i++) {
    EXPECT_DOUBLE_EQ(d.end1[slots[i]], i_a[i]) << slots[i];
    EXPECT_DOUBLE_EQ(d.end2[slots[i]], i_b[i]) << slots[i];
  }
  ASSERT_EQ(Set_Section_Descriptor_Type(6, &d), 1);
  EXPECT_EQ(d.two_ends, 0);
  EXPECT_EQ(memcmp(d.end1, d.end2, sizeof d.end1), 0);
  EXPECT_DOUBLE_EQ(d.end1[0], 20.0);

  // Type 999 only sets the type; types outside the shapes are refused.
  ASSERT_EQ(Set_Section_Descriptor_Type(SECTION_TYPE_IMPORTED, &d), 1);
  EXPECT_EQ(d.type, SECTION_TYPE_IMPORTED);
  EXPECT_DOUBLE_EQ(d.end1[0], 20.0);
  EXPECT_EQ(Set_Section_Descriptor_Type(13, &d), 0);
  EXPECT_EQ(Set_Section_Descriptor_Type(-1, &d), 0);
  // A refused type leaves the descriptor as it was, here still imported from the step before.
  EXPECT_EQ(d.type, SECTION_TYPE_IMPORTED);
  EXPECT_EQ(Set_Section_Descriptor_Type(0, nullptr), 0);
}

// The size is taken from the catalogue for a named profile and blended between the ends for a
// parametric one. If the descriptor is no flat bar, the result is 0 and both outputs are set to 0.
TEST_F(SectionDescriptorImported, FlatBarSizes) {
  Section_Descriptor d;
  double a = -1, b = -1;
  Init_Section_Descriptor(&d);
  Set_Section_Descriptor_Profile(&d, 5, 110, "FL100X10");
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.5, &a, &b), 1);
  EXPECT_FLOAT_EQ(static_cast<float>(a), 10.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(b), 1.0f);
  d.mirror = 1;
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.5, &a, &b), 1);
  // Mirroring swaps the two sizes: the bar of 10 x 1 is reported as 1 x 10.
  EXPECT_FLOAT_EQ(static_cast<float>(a), 1.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(b), 10.0f);
  // Both outputs may be null, for a caller that only asks whether the section is a flat bar.
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.5, nullptr, nullptr), 1);
  // A stale catalogue code is no flat bar.
  d.catalogue = 77;
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.5, &a, &b), 0);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  Set_Section_Descriptor_Profile(&d, 5, 110, "IPE300");
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.0, &a, &b), 0);

  const double A[10] = {20, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  const double B[10] = {40, 4, 0, 0, 0, 0, 0, 0, 0, 0};
  Set_Section_Descriptor_Parametric(&d, 5, 110, 10, 1, nullptr, nullptr);
  memcpy(d.end1, A, sizeof A);
  memcpy(d.end2, B, sizeof B);
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.25, &a, &b), 1);
  // Position 0.25 gives 20 + 0.25 * 20 = 25 and 2 + 0.25 * 2 = 2.5. The sizes are not swapped, so
  // the mirror flag set further up has been cleared by the setters since then.
  EXPECT_DOUBLE_EQ(a, 25.0);
  EXPECT_DOUBLE_EQ(b, 2.5);
  d.two_ends = 0;
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.25, &a, &b), 1);
  // Without the two-ends flag the position has no effect and the first end counts.
  EXPECT_DOUBLE_EQ(a, 20.0);
  // Type 2 still has the dimensions of the flat bar, but the type decides, so no size is given.
  d.type = 2;
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.25, &a, &b), 0);
  d.type = SECTION_TYPE_IMPORTED;
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(&d, 0.25, &a, &b), 0);
  EXPECT_EQ(Get_Section_Descriptor_Flat_Size(nullptr, 0.25, &a, &b), 0);
  EXPECT_EQ(a, 0.0);
}

} // namespace
