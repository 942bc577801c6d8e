// Records of the output-list stream: graphic heads, picture records with an
// embedded file, the picture-information record and its round trip through
// the picture tool, space and end records, and the further paragraph
// properties of the writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "common/test_util.h"
#include "stahl_ec3/olilist/olistream.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// Runs write on a fresh temporary file and returns the bytes it left there. Checks inside the
// lambda run during this call, so one statement can test the return value as well as the output.
template <typename F> std::string Written(F write) {
  FILE *stream = tmpfile();
  write(stream);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// Line hook that turns the positive count of fprintf into 1 for success. user_data must point to
// an int; with 50 the line reads "1 50 0".
int Write_Scale_Line(FILE *stream, void *user_data) {
  return fprintf(stream, "1 %d 0\n", *static_cast<int *>(user_data)) > 0;
}

// Reports failure through 0 and writes nothing, so whatever the stream holds afterwards was put
// there before the hook was called.
int Refuse_Line(FILE *, void *) {
  return 0;
}

TEST(OliStreamTest, GraficHeaderForms) {
  int scale = 50;
  // The missing first hook becomes the line "0 0 0". Nonzero flags select the long form: -999, the
  // flags in decimal (0x10000 is 65536) and the 3, then the second group of four, the first group
  // and 25.5.
  OLI_Grafic_Props both = {0x10000,      nullptr, Write_Scale_Line, 3,
                           {1, 2, 3, 4}, 25.5,    {5, 6, 7, 8},     &scale};
  // Zero flags select the short form, which ends after the 2 and the first group of four. The 9
  // and the empty second group do not reach the stream.
  OLI_Grafic_Props plain = {0, Write_Scale_Line, nullptr, 2, {0, 12.5, -1, 4}, 9, {}, &scale};
  struct Case {
    const OLI_Grafic_Props *props;
    const char *expected;
  } cases[] = {
      {nullptr, "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"},
      {&both, "\n\n#SHOWGRAFIC\n0 0 0\n1 50 0\n-999 65536 3\n5 6 7 8\n1 2 3 4\n25.5\n"},
      {&plain, "\n\n#SHOWGRAFIC\n1 50 0\n0 0 0\n2\n0 12.5 -1 4\n"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_OLI_Grafic_Header(f, c.props), 0); }),
              c.expected);

  // A header line writer that fails ends the head.
  OLI_Grafic_Props refused = plain;
  // The keyword line is already written when the hook is asked, so the refusal leaves a head of
  // that line alone, without the "0 0 0" a null hook would give.
  refused.first_line_writer = Refuse_Line;
  EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_OLI_Grafic_Header(f, &refused), -1); }),
            "\n\n#SHOWGRAFIC\n");
  EXPECT_EQ(Write_OLI_Grafic_Header(nullptr, nullptr), -1);
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(End_OLI_Grafic_Block(f), 0); }), "0\n\n");
  EXPECT_EQ(End_OLI_Grafic_Block(nullptr), -1);
}

TEST(OliStreamTest, PictureRecordLinkedAndEmbedded) {
  Temp_Dir dir;
  std::string bytes;
  // The values run from 0 to 192. Those above 127 are negative where char is signed and must still
  // come out as two hex digits.
  for (int i = 0; i < 65; ++i) bytes += static_cast<char>(i * 3);
  const std::string picture = dir.file("bild.bmp");
  ASSERT_TRUE(Write_File_Bytes(picture, bytes));
  ASSERT_TRUE(Write_File_Bytes(dir.file("bild"), "ab"));

  std::string hex;
  for (int i = 0; i < 65; ++i) {
    char two[3];
    snprintf(two, sizeof two, "%.2x", i * 3);
    hex += two;
    // The hex text breaks after the 64th byte, so the 65th, c0, stands alone on a second line.
    // Without it the break would not be tested.
    if (i == 63) hex += "\n";
  }
  // Bit 0x1000 alone embeds the file: the record names just the extension, which is empty for
  // "bild", and the 7 and both pairs stay out of the line.
  const OLI_Picture_Options embed = {0x1000, 7, {2, 3}, {4, 5}};
  // The three bits add up to 37, the decimal flags in the record, and bring in the 150 and both
  // pairs.
  const OLI_Picture_Options all = {0x1 | 0x4 | 0x20, 150, {1.5, 2}, {12, 8.25}};
  // Bit 0x10 by itself brings in the number 72 but neither pair.
  const OLI_Picture_Options extra_only = {0x10, 72, {0, 0}, {0, 0}};
  struct Case {
    std::string path;
    const OLI_Picture_Options *options;
    std::string expected;
  } cases[] = {
      {picture, nullptr, "75 0 1.5 -2 \xAE" + picture + "\xAF\n"},
      {picture, &all, "75 37 1.5 -2 150 1.5 2 12 8.25 \xAE" + picture + "\xAF\n"},
      {picture, &extra_only, "75 16 1.5 -2 72 \xAE" + picture + "\xAF\n"},
      {picture, &embed, "75 4096 1.5 -2 \xAE.bmp\xAF\n{" + hex + "}\n"},
      {dir.file("bild"), &embed, "75 4096 1.5 -2 \xAE\xAF\n{6162}\n"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Written([&](FILE *f) {
                EXPECT_EQ(Write_OLI_Picture_Record(f, 1.5, -2.0, c.path.c_str(), c.options), 0);
              }),
              c.expected);

  // An embedded file that cannot be read fails after the record line.
  const std::string missing = dir.file("fehlt.bmp");
  EXPECT_EQ(Written([&](FILE *f) {
              EXPECT_EQ(Write_OLI_Picture_Record(f, 0, 0, missing.c_str(), &embed), -1);
            }),
            "75 4096 0 0 \xAE.bmp\xAF\n");
  EXPECT_EQ(Write_OLI_Picture_Record(nullptr, 0, 0, picture.c_str(), nullptr), -1);
  // A real stream is used here to show that a missing path is refused before the record line is
  // begun.
  FILE *stream = tmpfile();
  EXPECT_EQ(Write_OLI_Picture_Record(stream, 0, 0, nullptr, nullptr), -1);
  EXPECT_EQ(Stream_Bytes(stream), "");
  fclose(stream);
}

void Expect_Info(const OLI_Picture_Info &info, const char *text, int first, int second, int third,
                 double first_real, double second_real) {
  EXPECT_STREQ(info.text, text);
  EXPECT_EQ(info.first, first);
  EXPECT_EQ(info.second, second);
  EXPECT_EQ(info.third, third);
  EXPECT_DOUBLE_EQ(info.first_real, first_real);
  EXPECT_DOUBLE_EQ(info.second_real, second_real);
}

TEST(OliStreamTest, PictureInfoRecordWrittenAndRead) {
  // The reals have no more than four decimals because the writer prints four. Further digits would
  // be lost and the same record could not be expected back from the reader below.
  const OLI_Picture_Info info = {"BMP", 640, 480, 96, 16.9333, 12.7};
  const std::string record = "OLI_GRAPHIC_Picture_Info\n\xAE"
                             "BMP\xAF\n640 480\n96\n16.9333 12.7000\n";
  EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_OLI_Picture_Info(f, &info), 1); }), record);
  // A missing record is no failure: the defaults are written, the same ones the reader falls back
  // to. This pair returns 1 for success and 0 for failure, unlike the 0 and -1 of the writers
  // above.
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_OLI_Picture_Info(f, nullptr), 1); }),
            "OLI_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
  EXPECT_EQ(Write_OLI_Picture_Info(nullptr, &info), 0);

  struct Case {
    std::string text;
    int result;
    OLI_Picture_Info expected;
  } cases[] = {
      {record, 1, info},
      // The first word must be the record's.
      {"OLI_GRAPHIC_Picture\n\xAE"
       "BMP\xAF\n640 480\n96\n1 2\n",
       0,
       {"???", 0, 0, 300, 0, 0}},
      // An empty text is refused, also one that a zero byte ends at once.
      {"OLI_GRAPHIC_Picture_Info \xAE\xAF 1 2 3 4 5", 0, {"???", 0, 0, 300, 0, 0}},
      {std::string("OLI_GRAPHIC_Picture_Info \xAE") + '\0' + "?\xAF 1 2 3 4 5",
       0,
       {"???", 0, 0, 300, 0, 0}},
      // What was read before the first failure is kept.
      {"OLI_GRAPHIC_Picture_Info \xAEJPG\xAF 7 x", 0, {"JPG", 7, 0, 300, 0, 0}},
      {"OLI_GRAPHIC_Picture_Info \xAEJPG\xAF 7 8 9 1.5", 0, {"JPG", 7, 8, 9, 1.5, 0}},
      // A text longer than the field keeps its first 19 characters.
      {"OLI_GRAPHIC_Picture_Info \xAE" + std::string(30, 'n') + "\xAF 1 2 3 4 5",
       1,
       {"nnnnnnnnnnnnnnnnnnn", 1, 2, 3, 4, 5}},
      {"", 0, {"???", 0, 0, 300, 0, 0}},
  };
  for (const Case &c : cases) {
    FILE *file = Text_Stream(c.text);
    // No case expects these values, so a field that the reader neither fills nor sets to its
    // default shows up in the comparison.
    OLI_Picture_Info read = {"x", -1, -1, -1, -1, -1};
    EXPECT_EQ(Read_OLI_Picture_Info(file, &read), c.result) << Show_Bytes(c.text);
    const OLI_Picture_Info &e = c.expected;
    Expect_Info(read, e.text, e.first, e.second, e.third, e.first_real, e.second_real);
    fclose(file);
  }
  EXPECT_EQ(Read_OLI_Picture_Info(stdin, nullptr), 0);
}

// A bitmap head of the given size (the tool reads no further).
std::string Bmp_Head(int width, int height) {
  // 54 bytes are the 14 of the file header and the 40 of the information header; there is no pixel
  // data.
  std::string head(54, '\0');
  head[0] = 'B';
  head[1] = 'M';
  // Width and height are stored low byte first: 600 is 0x0258, so offset 18 gets 0x58 and offset
  // 19 gets 0x02.
  for (int i = 0; i < 4; ++i) {
    head[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
    head[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
  }
  return head;
}

// The picture tool in an EXEC folder of its own; answers go to TEMP.
class PictureToolTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_verlook", exec_.file("verlook").c_str()), 0);
    ASSERT_TRUE(Write_File_Bytes(pictures_.file("plan.bmp"), Bmp_Head(600, 300)));
  }
  // tool_mode lives until the function returns, so the setting is in place for the whole call of
  // the tool.
  int Info(const char *mode, OLI_Picture_Info *out) {
    Scoped_Env tool_mode("FAKE_VERLOOK_MODE", mode);
    return Get_Picture_Info(pictures_.file("plan.bmp").c_str(), out);
  }
  // The folders must be declared before the two environment members, whose initialisers ask them
  // for their paths. Destruction runs the other way round, so the folders outlive those members.
  Temp_Dir exec_, temp_, pictures_;
  Scoped_Env exec_env_{"EXEC", exec_.path().c_str()};
  Scoped_Env temp_env_{"TEMP", temp_.path().c_str()};
};

TEST_F(PictureToolTest, InfoRoundTripAndFailures) {
  // One record serves all cases without being cleared, so after the good answer the failing modes
  // must overwrite 600 and 300 with the defaults.
  OLI_Picture_Info info;
  // The expected lengths follow from the picture size: 600 / 300 * 2.54 is 5.08 and 300 / 300 *
  // 2.54 is 2.54.
  struct Case {
    const char *mode;
    int result;
    OLI_Picture_Info expected;
  } cases[] = {
      {nullptr, 1, {"BMP", 600, 300, 300, 5.08, 2.54}},
      {"bad", 0, {"???", 0, 0, 300, 0, 0}},  // a record of the wrong kind
      {"none", 0, {"???", 0, 0, 300, 0, 0}}, // no answer
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Info(c.mode, &info), c.result) << (c.mode ? c.mode : "record");
    const OLI_Picture_Info &e = c.expected;
    Expect_Info(info, e.text, e.first, e.second, e.third, e.first_real, e.second_real);
    // The answer file is gone in every case.
    EXPECT_TRUE(Folder_Entries(temp_.path()).empty());
  }
  EXPECT_EQ(Get_Picture_Info(nullptr, &info), 0);
  EXPECT_EQ(Get_Picture_Info("plan.bmp", nullptr), 0);
}

TEST_F(PictureToolTest, NoToolOrNoTempGivesDefaults) {
  OLI_Picture_Info info;
  {
    Scoped_Env no_exec("EXEC", nullptr);
    EXPECT_EQ(Info(nullptr, &info), 0);
    Expect_Info(info, "???", 0, 0, 300, 0, 0);
    EXPECT_TRUE(Folder_Entries(temp_.path()).empty());
  }
  {
    Scoped_Env no_temp("TEMP", nullptr);
    EXPECT_EQ(Info(nullptr, &info), 0);
    Expect_Info(info, "???", 0, 0, 300, 0, 0);
  }
}

TEST(OliStreamTest, SpaceAndEndRecords) {
  // The writer works out bits 0x1000 and 0x4 itself and passes the others through. A space other
  // than zero adds 0x1000 to the 0x3; properties to follow add 0x4, giving 0x1007.
  const OLI_Space_Record spaced = {0x3, 0.5, 1};
  // With a space of zero the caller's 0x1000 is dropped, and 0x4 stays only where properties
  // follow. That leaves 0x8 alone and 0xc with them.
  const OLI_Space_Record flagged_zero = {0x1000 | 0x4 | 0x8, 0.0, 2};
  const OLI_Space_Record unit_default = {0, 1.25, 0};
  struct Case {
    const OLI_Space_Record *space;
    const char *alone, *with_props;
  } cases[] = {
      {nullptr, "0x0\n-1\n", "0x4\n"},
      {&spaced, "0x1003\n1 0.5\n-1\n", "0x1007\n1 0.5\n"},
      {&flagged_zero, "0x8\n-1\n", "0xc\n"},
      {&unit_default, "0x1000\n4 1.25\n-1\n", "0x1004\n4 1.25\n"},
  };
  const std::string default_props = Written([](FILE *f) { Write_OLI_Para_Block(f, nullptr, 0); });
  EXPECT_EQ(default_props, "0x0\n4\n");
  for (const Case &c : cases) {
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_OLI_Space_Record(f, c.space), 0); }), c.alone);
    EXPECT_EQ(
        Written([&](FILE *f) { EXPECT_EQ(Write_OLI_Space_And_Para(f, c.space, nullptr), 0); }),
        c.with_props + default_props);
  }
  EXPECT_EQ(Write_OLI_Space_Record(nullptr, nullptr), -1);
  EXPECT_EQ(Write_OLI_Space_And_Para(nullptr, nullptr, nullptr), -1);

  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_OLI_Para_Header(f, nullptr), 0); }),
            "\n#SHOWPARA\n" + default_props);
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_OLI_Para_End_Mark(f), 0); }), "-1\n");
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_OLI_End_Of_Text(f), 0); }), "#END_OF_TEXT\n");
  // Unit words become codes: 3 has bit 1 set and gives 2, while 8 has neither of the two low bits
  // and gives 4. Success is 1 here, not 0.
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_OLI_Tab_Width_Record(f, 3, 1.5), 1); }),
            "0x2\n2 1.5\n");
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_OLI_Tab_Width_Record(f, 8, 2), 1); }),
            "0x2\n4 2\n");
  EXPECT_EQ(Write_OLI_Para_End_Mark(nullptr), -1);
  EXPECT_EQ(Write_OLI_End_Of_Text(nullptr), -1);
  EXPECT_EQ(Write_OLI_Tab_Width_Record(nullptr, 2, 1), 0);
}

TEST(OliStreamTest, ParagraphPropertiesStartTheWriterLazily) {
  Reset_OLI_Writer_State();
  EXPECT_EQ(Get_OLI_Scale(), 1.0); // the getter starts the writer too
  Reset_OLI_Writer_State();
  // The first setter after a reset returns 0 and the later ones 1; Force_OLI_Para_Change shows the
  // same pattern below.
  EXPECT_EQ(Set_OLI_Scale(0.8), 0);
  EXPECT_EQ(Set_OLI_Second_Space(0.4), 1);
  EXPECT_EQ(Set_OLI_Second_Indent(1.5), 1);
  EXPECT_EQ(Get_OLI_Scale(), 0.8);
  EXPECT_EQ(Get_OLI_Second_Space(), 0.4);
  EXPECT_EQ(Get_OLI_Second_Indent(), 1.5);
  // Setters touch only the current properties. The written ones keep the default until a record
  // goes out, and that difference is what calls for a new record.
  EXPECT_EQ(OLI_Writer.written.scale, 1.0);

  Reset_OLI_Writer_State();
  // Only the bits in 0x188 can be set this way; the rest of 0xFFFF is ignored.
  EXPECT_EQ(Set_OLI_Para_Style_Bits(0xFFFF), 0x188u);
  OLI_Writer.current.flags |= 0x3;
  // The call replaces the bits in its own mask and keeps the others: 0x18B loses 0x188, keeps 0x3
  // and gains 0x80, which makes 0x83.
  EXPECT_EQ(Set_OLI_Para_Style_Bits(0x80), 0x83u);

  Reset_OLI_Writer_State();
  EXPECT_EQ(Force_OLI_Para_Change(), 0);
  // The mark goes into the written flags, not the current ones, so the two sets differ although no
  // property has changed.
  EXPECT_EQ(OLI_Writer.written.flags, 0x2000u);
  EXPECT_EQ(Force_OLI_Para_Change(), 1);
  Reset_OLI_Writer_State();
}

TEST(OliStreamTest, ForcedChangeWritesNewProperties) {
  Reset_OLI_Writer_State();
  const std::string bytes = Written([](FILE *f) {
    Print_OLI_Text(f, "a\n");
    Force_OLI_Para_Change();
    Print_OLI_Text(f, "b\n");
  });
  // Without the force both lines would share one block.
  EXPECT_EQ(bytes, "\n#SHOWPARA\n0x0\n4\n-1\n a\n#END_OF_TEXT\n0x2004\n0x0\n4\n-1\n b\n")
      << Show_Bytes(bytes);
  Reset_OLI_Writer_State();
}

TEST(OliStreamTest, StartUpTwinInstallsThePrintTable) {
  // The table pointer is global, so it is put back at the end for the tests that run later in the
  // same process.
  const Zek_Stdio_Functions *saved = Zek_STDIO_FCT;
  Zek_STDIO_FCT = nullptr;
  Init_Stdio_And_Mouse_Wheel_2();
  EXPECT_EQ(Zek_STDIO_FCT, &Zek_Stdio_Table);
  Zek_STDIO_FCT = saved;
}

} // namespace
