#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/profile/profile_block.h"

namespace {

class ProfileBlock : public ::testing::Test {
protected:
  void SetUp() override {
    Install_Zek_Stdio_Table();
    Reset_Profile_Block_Notices();
    stream = tmpfile();
    ASSERT_NE(stream, nullptr);
  }
  void TearDown() override { fclose(stream); }
  // Replaces the stream's content with text and rewinds it.
  void Feed(const std::string &text) {
    fclose(stream);
    stream = tmpfile();
    fputs(text.c_str(), stream);
    rewind(stream);
  }
  // The material block of a default material, as the writer produces it.
  std::string Material_Block() {
    Steel_Material_Record m;
    Init_Steel_Material_Record(&m);
    FILE *f = tmpfile();
    Write_Steel_Material_Record(f, &m);
    long n = ftell(f);
    rewind(f);
    std::string s(static_cast<size_t>(n), '\0');
    fread(&s[0], 1, s.size(), f);
    fclose(f);
    return s;
  }
  FILE *stream = nullptr;
};

Profile_Record Welded_I() {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_I;
  p.h = 400;
  p.t_w = 10;
  p.b_fo = 200;
  p.t_fo = 16;
  p.b_fu = 250;
  p.t_fu = 20;
  p.a_o = 5;
  p.a_u = 6;
  p.r_o = 1.5;
  p.r_u = 2.5;
  p.r_2o = 0.5;
  p.r_2u = 0.75;
  p.overhang_o = 12;
  p.overhang_u = 14;
  p.weld_kind_o = 1;
  p.weld_kind_u = 0;
  p.hot_formed = 1;
  memcpy(p.name, "WELDED GIRDER", 13);
  return p;
}

TEST_F(ProfileBlock, RoundTripsAtCurrentVersion) {
  Profile_Record p = Welded_I();
  p.material.grade += 1;
  ASSERT_EQ(Write_Profile_Record(stream, &p), 0);
  // The record's name is restored after the write.
  EXPECT_EQ(std::string(p.name, 13), "WELDED GIRDER");
  rewind(stream);
  char first[64] = {};
  ASSERT_NE(fgets(first, sizeof first, stream), nullptr);
  EXPECT_STREQ(first, " 11\n");
  char line2[256] = {};
  ASSERT_NE(fgets(line2, sizeof line2, stream), nullptr);
  EXPECT_STREQ(line2, " 0 4 400.000000 10.000000 200.000000 16.000000 250.000000 20.000000 0 "
                      "1.500000 5.000000 6.000000\n");
  char line3[64] = {};
  ASSERT_NE(fgets(line3, sizeof line3, stream), nullptr);
  EXPECT_EQ(std::string(line3), " WELDED~GIRDER" + std::string(26, '~') + "\n");
  rewind(stream);
  Profile_Record q;
  ASSERT_EQ(Read_Profile_Record(stream, &q), 0);
  EXPECT_EQ(q.profile_class, p.profile_class);
  EXPECT_EQ(q.type, p.type);
  EXPECT_EQ(memcmp(q.name, p.name, PROFILE_NAME_SIZE), 0);
  EXPECT_DOUBLE_EQ(q.h, 400);
  EXPECT_DOUBLE_EQ(q.t_fu, 20);
  EXPECT_DOUBLE_EQ(q.a_u, 6);
  EXPECT_DOUBLE_EQ(q.r_u, 2.5);
  EXPECT_DOUBLE_EQ(q.r_2o, 0.5);
  EXPECT_DOUBLE_EQ(q.r_2u, 0.75);
  EXPECT_DOUBLE_EQ(q.overhang_o, 12);
  EXPECT_DOUBLE_EQ(q.overhang_u, 14);
  EXPECT_EQ(q.weld_kind_o, 1);
  EXPECT_EQ(q.weld_kind_u, 0);
  EXPECT_EQ(q.hot_formed, 1);
  EXPECT_EQ(q.manager, p.manager);
  EXPECT_EQ(Compare_Steel_Material_Record(&q.material, &p.material), 1);
}

TEST_F(ProfileBlock, BlankNameIsWrittenAsTildesAndReadBack) {
  Profile_Record p = Welded_I();
  memset(p.name, ' ', PROFILE_NAME_SIZE - 1);
  p.name[PROFILE_NAME_SIZE - 1] = '\0';
  ASSERT_EQ(Write_Profile_Record(stream, &p), 0);
  rewind(stream);
  char line[256];
  fgets(line, sizeof line, stream);
  fgets(line, sizeof line, stream);
  fgets(line, sizeof line, stream);
  EXPECT_EQ(std::string(line), " " + std::string(39, '~') + "\n");
  rewind(stream);
  Profile_Record q;
  ASSERT_EQ(Read_Profile_Record(stream, &q), 0);
  EXPECT_EQ(std::string(q.name), std::string(39, ' '));
}

TEST_F(ProfileBlock, OverlongNamesAreCutToTheField) {
  // An unterminated name field is written cut to 39 characters; the record
  // itself is left as it was.
  Profile_Record p = Welded_I();
  memset(p.name, 'N', PROFILE_NAME_SIZE);
  ASSERT_EQ(Write_Profile_Record(stream, &p), 0);
  EXPECT_EQ(p.name[PROFILE_NAME_SIZE - 1], 'N');
  rewind(stream);
  Profile_Record q;
  ASSERT_EQ(Read_Profile_Record(stream, &q), 0);
  EXPECT_EQ(std::string(q.name), std::string(39, 'N'));

  // A stored token longer than the field is cut on reading, never overrun.
  Feed(" 1\n 0 1 100 10 0 0 0 0 0 0 0 0\n " + std::string(60, 'X') + "\n" + Material_Block());
  Profile_Record r;
  EXPECT_EQ(Read_Profile_Record(stream, &r), 1);
  EXPECT_EQ(std::string(r.name), std::string(39, 'X'));
}

TEST_F(ProfileBlock, ShortNamesGoPaddedSoABlockReadBackWritesItsBytes) {
  // The reader pads a name to its field; the writer pads it too, so a block
  // written from a trimmed name and one written after reading it agree.
  Profile_Record p = Welded_I();
  std::memset(p.name, 0, PROFILE_NAME_SIZE);
  std::strcpy(p.name, "HE280A");
  ASSERT_EQ(Write_Profile_Record(stream, &p), 0);
  EXPECT_STREQ(p.name, "HE280A");
  const std::string once = Stream_Bytes(stream);
  EXPECT_NE(once.find(" HE280A" + std::string(PROFILE_NAME_SIZE - 1 - 6, '~') + "\n"),
            std::string::npos);
  rewind(stream);
  Profile_Record q;
  ASSERT_EQ(Read_Profile_Record(stream, &q), 0);
  Feed("");
  ASSERT_EQ(Write_Profile_Record(stream, &q), 0);
  EXPECT_EQ(Stream_Bytes(stream), once);
}

TEST_F(ProfileBlock, OlderVersionsReadDefaults) {
  // Version 5: overhangs but no weld kinds, hot-formed flag or bottom radii.
  Feed(" 5\n 0 4 400 10 200 16 200 16 1 15 0 0\n IPE~~\n" + Material_Block() + " 3.5 0\n 7 8\n");
  Profile_Record p;
  ASSERT_EQ(Read_Profile_Record(stream, &p), 0);
  EXPECT_EQ(std::string(p.name, 5), "IPE  ");
  EXPECT_DOUBLE_EQ(p.overhang_o, 7);
  EXPECT_DOUBLE_EQ(p.overhang_u, 8);
  EXPECT_EQ(p.weld_kind_o, 0);
  EXPECT_EQ(p.hot_formed, 0);
  EXPECT_DOUBLE_EQ(p.r_u, 15);
  EXPECT_DOUBLE_EQ(p.r_2u, 3.5);
}

TEST_F(ProfileBlock, Version1RenumbersParametricTypes) {
  // The old types end with 16, which becomes the trapezoid 17; a larger
  // type is none of the old numbering and is refused.
  struct Case {
    int stored, expected, result;
  } cases[] = {{1, 1, 0}, {2, 3, 0}, {5, 6, 0}, {16, 17, 0}, {17, 17, 1}, {2147483647, 0, 1}};
  for (const Case &c : cases) {
    Feed(" 1\n 0 " + std::to_string(c.stored) + " 100 10 100 10 0 0 0 0 0 0\n ~~~\n" +
         Material_Block());
    Profile_Record p;
    ASSERT_EQ(Read_Profile_Record(stream, &p), c.result) << c.stored;
    if (c.result == 0) {
      EXPECT_EQ(p.type, c.expected) << c.stored;
    }
  }
  // Version 0 has no name.
  Feed(" 0\n 0 2 100 10 100 10 0 0 0 0 0 0\n" + Material_Block());
  Profile_Record p;
  ASSERT_EQ(Read_Profile_Record(stream, &p), 0);
  EXPECT_EQ(p.type, 3);
}

TEST_F(ProfileBlock, NewerVersionIsRefused) {
  Feed(" 12\n 0 4 400 10 200 16 200 16 1 15 0 0\n");
  Profile_Record p;
  ZekClearMessageLog();
  testing::internal::CaptureStderr();
  EXPECT_EQ(Read_Profile_Record(stream, &p), 1);
  testing::internal::GetCapturedStderr();
  std::string out = ZekGetMessageLog();
  EXPECT_NE(out.find("Die Eingabedatei ist aktueller als die Programmversion"), std::string::npos);
  EXPECT_EQ(p.type, 0); // stays initialised
}

TEST_F(ProfileBlock, ShortBlocksAndMissingArgumentsFail) {
  Profile_Record p;
  EXPECT_EQ(Read_Profile_Record(nullptr, &p), 1);
  EXPECT_EQ(Read_Profile_Record(stream, nullptr), 1);
  EXPECT_EQ(Write_Profile_Record(nullptr, &p), 1);
  EXPECT_EQ(Write_Profile_Record(stream, nullptr), 1);
  Feed(" 11\n 0 4 400 10 200\n");
  EXPECT_EQ(Read_Profile_Record(stream, &p), 1);
  EXPECT_DOUBLE_EQ(p.b_fo, 200); // keeps what was read so far
  // Everything up to the last line, which lacks r_2u.
  Feed(" 11\n 0 4 400 10 200 16 200 16 1 15 0 0\n IPE\n" + Material_Block() +
       " 0 0\n 0 0 0 0\n 0 15\n");
  EXPECT_EQ(Read_Profile_Record(stream, &p), 1);
}

// Every real of the block, those of the material block included, is refused
// when it is not a finite number.
TEST_F(ProfileBlock, NonFiniteRealsAreRefused) {
  Profile_Record written = Welded_I();
  ASSERT_EQ(Write_Profile_Record(stream, &written), 0);
  const std::vector<std::string> words = Block_Words(Stream_Bytes(stream));
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [this](const std::string &text) {
        Feed(text);
        Profile_Record p;
        return Read_Profile_Record(stream, &p);
      },
      1);
  // Nine reals of the dimension line, 13 of the material block, r_2o, the
  // two overhangs, r_u and r_2u.
  EXPECT_EQ(reals, 27);
  Feed(With_Word(words, words.size(), ""));
  Profile_Record p;
  EXPECT_EQ(Read_Profile_Record(stream, &p), 0);
  EXPECT_DOUBLE_EQ(p.r_2u, 0.75);
}

TEST_F(ProfileBlock, StoredManagerWordWithoutManagerMakesProfileParametric) {
  Profile_Record probe;
  Init_Profile_Record(&probe);
  if (probe.manager) GTEST_SKIP() << "profile manager installed here";
  std::string block = " 11\n 1 4 400 10 200 16 200 16 1 15 0 0\n IPE~400\n" + Material_Block() +
                      " 0 1\n 0 0 0 0\n 0 15 0\n";
  ZekClearMessageLog();
  testing::internal::CaptureStderr();
  Feed(block + block);
  Profile_Record p;
  ASSERT_EQ(Read_Profile_Record(stream, &p), 0);
  EXPECT_EQ(p.profile_class, PROFILE_CLASS_PARAMETRIC);
  EXPECT_EQ(p.manager, 0);
  ASSERT_EQ(Read_Profile_Record(stream, &p), 0);
  EXPECT_EQ(p.profile_class, PROFILE_CLASS_PARAMETRIC);
  testing::internal::GetCapturedStderr();
  std::string out = ZekGetMessageLog();
  const std::string notice = "Der neue Profilmanager ist nicht verf";
  size_t at = out.find(notice);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(out.find(notice, at + 1), std::string::npos); // once per run
}

} // namespace
