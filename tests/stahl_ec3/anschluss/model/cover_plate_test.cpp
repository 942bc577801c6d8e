/*
 * Exercises the cover plate record from clearing and defaults through comparison and copying to
 * the text block it is stored in. The block tests write a set to a temporary stream, compare or
 * alter the bytes, and feed them back to the reader with a file version number. Expected texts
 * take the plate and bolt parts from their own writers, so these tests pin the order and number
 * format of the set's own fields and not the inside of the sub-blocks. Readers and writers return
 * 0 on success and 1 on refusal, while the compare functions return 1 for equal.
 */
#include "stahl_ec3/anschluss/model/cover_plate.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// Tied to the refusal test further down, which lists 55 as the first version too high. When the
// format version rises, both numbers have to move together.
const int Current_Version = 54;

// Text of one plate exactly as the plate writer emits it, with its leading version line. The check
// is an EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns a string.
std::string Plate_Block(const Plate_Record &plate) {
  FILE *out = tmpfile();
  EXPECT_EQ(Write_Plate_Record(out, &plate), 0);
  // The bytes must be fetched before fclose, since a tmpfile is deleted when it is closed.
  std::string bytes = Stream_Bytes(out);
  fclose(out);
  return bytes;
}

std::string Bolt_Block(const Bolt_Record &bolt) {
  FILE *out = tmpfile();
  EXPECT_EQ(Write_Bolt_Record(out, &bolt), 0);
  std::string bytes = Stream_Bytes(out);
  fclose(out);
  return bytes;
}

// Text of a whole set in the current format. The writer takes no version, so blocks of older files
// have to be put together by hand.
std::string Written(const Cover_Plate_Set &set) {
  FILE *out = tmpfile();
  EXPECT_EQ(Write_Cover_Plate_Set(out, &set), 0);
  std::string bytes = Stream_Bytes(out);
  fclose(out);
  return bytes;
}

// Reads one block from a string. The result is kept in a variable so that the stream is closed
// whether or not the reader refuses the text.
int Read(const std::string &text, Cover_Plate_Set *set, int version) {
  FILE *in = Text_Stream(text);
  const int result = Read_Cover_Plate_Set(in, set, version);
  fclose(in);
  return result;
}

// A set unlike the defaults in every written field.
Cover_Plate_Set Distinct_Set() {
  Cover_Plate_Set set;
  // Fields not assigned below keep the top flange defaults. The left group thus ends as n_1 2, n_2
  // 1, e1 35.5, p1 60, e2 50, p2 0 and the right one as 3, 2, 30, 60, 50, 70.25. The block tests
  // spell these numbers out as literal text, so a change here has to be repeated there.
  Set_Cover_Plate_Defaults(&set, COVER_PLATE_TOP_FLANGE);
  set.Inner_Plates = 0;
  set.Outer_Plate.t = 12;
  set.Inner_Plate.b = 110;
  set.Left_Bolts.n_1 = 2;
  // 35.5, like 70.25 below, is exact in binary and in six decimals, so writing and reading it back
  // loses nothing.
  set.Left_Bolts.e1 = 35.5;
  set.Left_Bolts.Bolt_Thread = 1;
  set.Right_Bolts.n_2 = 2;
  set.Right_Bolts.p2 = 70.25;
  set.Right_Bolts.Bolt.Size_Index = 5;
  set.Right_Bolts.Bolt_Thread = 1;
  set.Chamfered = 1;
  return set;
}

TEST(CoverPlateSet, InitClearsEveryField) {
  Cover_Plate_Set set;
  // Fills the set with a non-zero pattern first, so a field that the init function skips shows up
  // instead of being zero by chance.
  memset(&set, 0x5a, sizeof(set));
  Init_Cover_Plate_Set(&set);
  Plate_Record plate;
  Init_Plate_Record(&plate);
  Bolt_Record bolt;
  Init_Bolt_Record(&bolt);
  EXPECT_EQ(set.Present, 0);
  EXPECT_EQ(set.Inner_Plates, 0);
  EXPECT_EQ(set.Chamfered, 0);
  EXPECT_TRUE(Compare_Plate_Record(&set.Outer_Plate, &plate));
  EXPECT_TRUE(Compare_Plate_Record(&set.Inner_Plate, &plate));
  for (const Cover_Plate_Bolt_Group *group : {&set.Left_Bolts, &set.Right_Bolts}) {
    EXPECT_TRUE(Compare_Bolt_Record(&group->Bolt, &bolt));
    EXPECT_EQ(group->n_1, 0);
    EXPECT_EQ(group->n_2, 0);
    EXPECT_EQ(group->Bolt_Thread, 0);
    // Includes e11 and e22, which the text block does not carry. After a read they hold whatever
    // the caller put there, so the clearing matters for them.
    for (double length : {group->e1, group->p1, group->e2, group->p2, group->e11, group->e22})
      EXPECT_EQ(length, 0.0);
  }
  for (double derived : {set.Outer_Face_Step, set.Inner_Face_Step, set.w1, set.w2})
    EXPECT_EQ(derived, 0.0);
}

// Holds just the values that depend on the position; the rest is checked as constants in the loop.
// The web numbers fit together as 30 + 2·65 + 30 = 190, the plate width, while a flange has one
// bolt across and therefore a p2 of 0.
struct Default_Case {
  int position;
  double outer_b;
  int n_2;
  double e2, p2;
};

TEST(CoverPlateSet, DefaultsOfEachPosition) {
  const Default_Case cases[] = {{COVER_PLATE_TOP_FLANGE, 260, 1, 50, 0},
                                {COVER_PLATE_WEB, 190, 3, 30, 65},
                                {COVER_PLATE_BOTTOM_FLANGE, 260, 1, 50, 0}};
  Bolt_Record bolt;
  Set_Bolt_Record_Defaults(&bolt);
  for (const Default_Case &c : cases) {
    SCOPED_TRACE(c.position);
    Cover_Plate_Set set;
    // The defaults are set on a garbage-filled record, which shows that callers need no init call
    // first and that the derived fields are cleared as well.
    memset(&set, 0x5a, sizeof(set));
    Set_Cover_Plate_Defaults(&set, c.position);
    EXPECT_EQ(set.Present, 1);
    EXPECT_EQ(set.Inner_Plates, 1);
    EXPECT_EQ(set.Chamfered, 0);
    EXPECT_DOUBLE_EQ(set.Outer_Plate.t, 8);
    EXPECT_DOUBLE_EQ(set.Outer_Plate.b, c.outer_b);
    EXPECT_DOUBLE_EQ(set.Outer_Plate.l, 400);
    EXPECT_DOUBLE_EQ(set.Inner_Plate.t, 8);
    EXPECT_DOUBLE_EQ(set.Inner_Plate.b, 100);
    EXPECT_DOUBLE_EQ(set.Inner_Plate.l, 400);
    for (const Cover_Plate_Bolt_Group *group : {&set.Left_Bolts, &set.Right_Bolts}) {
      EXPECT_TRUE(Compare_Bolt_Record(&group->Bolt, &bolt));
      EXPECT_DOUBLE_EQ(group->Bolt.d, 20); // M20
      EXPECT_EQ(group->n_1, 3);
      EXPECT_EQ(group->n_2, c.n_2);
      EXPECT_EQ(group->Bolt_Thread, 0);
      EXPECT_DOUBLE_EQ(group->e1, 30);
      EXPECT_DOUBLE_EQ(group->p1, 60);
      EXPECT_DOUBLE_EQ(group->e2, c.e2);
      EXPECT_DOUBLE_EQ(group->p2, c.p2);
      EXPECT_EQ(group->e11, 0.0);
      EXPECT_EQ(group->e22, 0.0);
    }
    EXPECT_EQ(set.w1, 0.0);
    EXPECT_EQ(set.w2, 0.0);
    EXPECT_EQ(set.Outer_Face_Step, 0.0);
    EXPECT_EQ(set.Inner_Face_Step, 0.0);
  }
}

TEST(CoverPlateBoltGroup, LengthsWithinOneHundredthAreEqual) {
  // Pointers to members let one loop apply the same limits to the six lengths. A length added to
  // the group has to be added here to be covered.
  double Cover_Plate_Bolt_Group::*lengths[] = {
      &Cover_Plate_Bolt_Group::e1, &Cover_Plate_Bolt_Group::p1,  &Cover_Plate_Bolt_Group::e2,
      &Cover_Plate_Bolt_Group::p2, &Cover_Plate_Bolt_Group::e11, &Cover_Plate_Bolt_Group::e22};
  Cover_Plate_Set set;
  Set_Cover_Plate_Defaults(&set, COVER_PLATE_WEB);
  const Cover_Plate_Bolt_Group &a = set.Left_Bolts;
  for (auto length : lengths) {
    // The limit needs a little slack: in floating point 30.01 - 30 is not exactly 0.01, yet a
    // difference of 0.01 must count as equal and 0.011 as different.
    for (double delta : {0.01, -0.01, 0.011, -0.011}) {
      Cover_Plate_Bolt_Group b = a;
      b.*length += delta;
      const int equal = delta == 0.01 || delta == -0.01;
      // Tested in both directions, because the result must not depend on which group comes first.
      EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), equal) << delta;
      EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&b, &a), equal) << delta;
    }
  }
  // e1 of 30 against 30.01 and 30.011 as typed.
  Cover_Plate_Bolt_Group b = a;
  b.e1 = 30.01;
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), 1);
  b.e1 = 30.011;
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), 0);
}

TEST(CoverPlateBoltGroup, CountsThreadAndBoltMustMatch) {
  Cover_Plate_Set set;
  Set_Cover_Plate_Defaults(&set, COVER_PLATE_TOP_FLANGE);
  const Cover_Plate_Bolt_Group &a = set.Left_Bolts;
  // Both groups of a fresh set get the same defaults, so left and right start out equal.
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &set.Right_Bolts), 1);
  Cover_Plate_Bolt_Group b = a;
  b.n_1 = 4;
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), 0);
  b = a;
  b.n_2 = 2;
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), 0);
  b = a;
  b.Bolt_Thread = 1;
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), 0);
  b = a;
  // Counted up from the present index, so the classes differ whatever the default class is.
  b.Bolt.Class_Index = a.Bolt.Class_Index + 1;
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, &b), 0);
  // A missing group on either side counts as unequal and is not dereferenced.
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&a, nullptr), 0);
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(nullptr, &a), 0);
}

// Only the four set-level derived values are ignored. The group's e11 and e22 do take part in the
// comparison, although the text block leaves them out.
TEST(CoverPlateSet, CompareIgnoresOnlyTheDerivedSetFields) {
  Cover_Plate_Set a;
  Set_Cover_Plate_Defaults(&a, COVER_PLATE_TOP_FLANGE);
  Cover_Plate_Set b = a;
  b.w1 = 100;
  b.w2 = 160;
  b.Outer_Face_Step = 3;
  b.Inner_Face_Step = -2;
  EXPECT_EQ(Compare_Cover_Plate_Set(&a, &b), 1);

  std::vector<void (*)(Cover_Plate_Set *)> changes = {
      [](Cover_Plate_Set *s) { s->Present = 0; },
      [](Cover_Plate_Set *s) { s->Inner_Plates = 0; },
      [](Cover_Plate_Set *s) { s->Outer_Plate.t += 0.02; },
      [](Cover_Plate_Set *s) { s->Inner_Plate.l -= 0.02; },
      [](Cover_Plate_Set *s) { s->Left_Bolts.e22 += 0.011; },
      [](Cover_Plate_Set *s) { s->Right_Bolts.p1 += 0.011; },
      [](Cover_Plate_Set *s) { s->Chamfered = 1; },
  };
  // Every change starts from a new copy of a, so each field alone has to be enough to make the
  // sets unequal.
  for (size_t k = 0; k < changes.size(); k++) {
    Cover_Plate_Set c = a;
    changes[k](&c);
    EXPECT_EQ(Compare_Cover_Plate_Set(&a, &c), 0) << "change " << k;
  }
  // The left group is compared with the left one, not with the right one.
  Cover_Plate_Set swapped = a;
  // Compared crosswise, the counts would pair as 2 with 2 and 3 with 3 and the sets would pass as
  // equal. Compared side by side, 2 meets 3.
  swapped.Left_Bolts.n_1 = 2;
  Cover_Plate_Set other = a;
  other.Right_Bolts.n_1 = 2;
  EXPECT_EQ(Compare_Cover_Plate_Set(&swapped, &other), 0);
}

TEST(CoverPlateSet, CopyTakesEveryFieldWithTheDerivedOnes) {
  Cover_Plate_Set source = Distinct_Set();
  source.Left_Bolts.e11 = 50;
  source.Right_Bolts.e22 = 30;
  source.w1 = 100;
  source.w2 = 160;
  source.Outer_Face_Step = 1.5;
  source.Inner_Face_Step = -0.5;
  Cover_Plate_Set target;
  // The target starts with web defaults, for instance n_2 3 and e2 30, so a field the copy misses
  // keeps a value that differs from the source.
  Set_Cover_Plate_Defaults(&target, COVER_PLATE_WEB);
  Copy_Cover_Plate_Set(&source, &target);
  EXPECT_EQ(Compare_Cover_Plate_Set(&source, &target), 1);
  EXPECT_EQ(target.Inner_Plates, 0);
  EXPECT_EQ(target.Chamfered, 1);
  EXPECT_DOUBLE_EQ(target.Left_Bolts.e11, 50);
  EXPECT_DOUBLE_EQ(target.Right_Bolts.e22, 30);
  EXPECT_DOUBLE_EQ(target.Right_Bolts.p2, 70.25);
  EXPECT_EQ(target.Right_Bolts.Bolt.Size_Index, 5);
  // The set comparison above skips w1, w2 and the face steps, so they need checks of their own.
  EXPECT_DOUBLE_EQ(target.w1, 100);
  EXPECT_DOUBLE_EQ(target.w2, 160);
  EXPECT_DOUBLE_EQ(target.Outer_Face_Step, 1.5);
  EXPECT_DOUBLE_EQ(target.Inner_Face_Step, -0.5);
  EXPECT_DOUBLE_EQ(target.Outer_Plate.t, 12);
  EXPECT_DOUBLE_EQ(target.Inner_Plate.b, 110);

  // The left group onto the right one, as the input pages do.
  Copy_Cover_Plate_Bolt_Group(&target.Left_Bolts, &target.Right_Bolts);
  EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&target.Left_Bolts, &target.Right_Bolts), 1);
  EXPECT_EQ(target.Right_Bolts.Bolt_Thread, 1);
  EXPECT_DOUBLE_EQ(target.Right_Bolts.e1, 35.5);
  EXPECT_DOUBLE_EQ(target.Right_Bolts.e11, 50);
}

TEST(CoverPlateBlock, WrittenLinesInTheirOrder) {
  const Cover_Plate_Set set = Distinct_Set();
  // The first line holds Present and Inner_Plates. Inner_Plates is 0 here and the inner plate is
  // still written, so the reader must take it in either case. Each group follows as its bolt
  // block, a line of two counts and four lengths, and a line with the thread flag; the chamfered
  // flag ends the block.
  const std::string expected = " 1 0\n" + Plate_Block(set.Outer_Plate) +
                               Plate_Block(set.Inner_Plate) + Bolt_Block(set.Left_Bolts.Bolt) +
                               " 2 1 35.500000 60.000000 50.000000 0.000000\n 1\n" +
                               Bolt_Block(set.Right_Bolts.Bolt) +
                               " 3 2 30.000000 60.000000 50.000000 70.250000\n 1\n" + " 1\n";
  EXPECT_EQ(Written(set), expected);
}

TEST(CoverPlateBlock, RoundTripAtTheCurrentVersion) {
  for (int position = 0; position < COVER_PLATE_POSITION_COUNT; position++) {
    Cover_Plate_Set written;
    Set_Cover_Plate_Defaults(&written, position);
    // Top and bottom flange share the same defaults, so the last pass is used for the set with
    // unusual values.
    if (position == COVER_PLATE_BOTTOM_FLANGE) written = Distinct_Set();
    Cover_Plate_Set read;
    // Sets e11 and e22 to 0. They are not in the block but are compared below, so without this
    // step the comparison would look at uninitialised numbers.
    Init_Cover_Plate_Set(&read);
    ASSERT_EQ(Read(Written(written), &read, Current_Version), 0);
    EXPECT_EQ(Compare_Cover_Plate_Set(&written, &read), 1) << position;
    // Compares the rewritten text as well, since the record comparison alone would let a length
    // drift by 0.01.
    EXPECT_EQ(Written(read), Written(written));
  }
}

// A block of an older file: the thread flags only from version 32, the
// chamfered flag only from 30. Followed by a marker that must stay unread.
std::string Old_Block(const Cover_Plate_Set &set, bool chamfered) {
  // The group lines are literal numbers of Distinct_Set, so this text matches no other set. Plates
  // and bolts come from the present sub-block writers, because only the set's own flags differ
  // here.
  std::string text =
      " 1 0\n" + Plate_Block(set.Outer_Plate) + Plate_Block(set.Inner_Plate) +
      Bolt_Block(set.Left_Bolts.Bolt) + " 2 1 35.500000 60.000000 50.000000 0.000000\n" +
      Bolt_Block(set.Right_Bolts.Bolt) + " 3 2 30.000000 60.000000 50.000000 70.250000\n";
  if (chamfered) text += " 1\n";
  return text + " 4711\n";
}

int Read_Then_Marker(const std::string &text, Cover_Plate_Set *set, int version, int *marker) {
  FILE *in = Text_Stream(text);
  const int result = Read_Cover_Plate_Set(in, set, version);
  *marker = 0;
  // Shows how far the reader got. Were it to take a chamfered flag from a version 29 block, it
  // would swallow 4711 and nothing would be left, which gives -1.
  if (fscanf(in, "%d", marker) != 1) *marker = -1;
  fclose(in);
  return result;
}

TEST(CoverPlateBlock, OlderVersionsKeepTheFlagsTheyDoNotHold) {
  const Cover_Plate_Set source = Distinct_Set();
  struct Case {
    int version;
    bool chamfered_in_file;
    // 29 is the oldest version accepted and holds no flags, so the preset 7 must survive; from 30
    // on the file's 1 replaces it.
    int chamfered_after;
  } cases[] = {{29, false, 7}, {30, true, 1}, {31, true, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Cover_Plate_Set set;
    Init_Cover_Plate_Set(&set);
    // 5, 6 and 7 are values the file never holds, which tells a flag left alone from one reset to
    // 0 or read from the wrong place.
    set.Left_Bolts.Bolt_Thread = 5;
    set.Right_Bolts.Bolt_Thread = 6;
    set.Chamfered = 7;
    int marker = 0;
    ASSERT_EQ(Read_Then_Marker(Old_Block(source, c.chamfered_in_file), &set, c.version, &marker),
              0);
    EXPECT_EQ(marker, 4711);
    EXPECT_EQ(set.Left_Bolts.Bolt_Thread, 5);
    EXPECT_EQ(set.Right_Bolts.Bolt_Thread, 6);
    EXPECT_EQ(set.Chamfered, c.chamfered_after);
    EXPECT_EQ(set.Present, 1);
    EXPECT_EQ(set.Inner_Plates, 0);
    EXPECT_EQ(set.Left_Bolts.n_1, 2);
    EXPECT_DOUBLE_EQ(set.Left_Bolts.e1, 35.5);
    EXPECT_EQ(set.Right_Bolts.n_2, 2);
    EXPECT_DOUBLE_EQ(set.Right_Bolts.p2, 70.25);
    EXPECT_TRUE(Compare_Bolt_Record(&set.Right_Bolts.Bolt, &source.Right_Bolts.Bolt));
    EXPECT_DOUBLE_EQ(set.Outer_Plate.t, 12);
  }
}

TEST(CoverPlateBlock, VersionsWithoutThisBlockAreRefused) {
  const std::string text = Written(Distinct_Set());
  // 28 and 55 lie directly outside the accepted range. 9998 lies directly below the marker 9999
  // and makes sure that only that exact number is treated as current.
  for (int version : {-1, 0, 28, 55, 9998}) {
    Cover_Plate_Set set;
    Set_Cover_Plate_Defaults(&set, COVER_PLATE_WEB);
    const Cover_Plate_Set before = set;
    EXPECT_EQ(Read(text, &set, version), 1) << version;
    // Compared byte by byte, because the record comparison has a tolerance and skips the derived
    // fields. A refused version must leave the caller's set as it was.
    EXPECT_EQ(memcmp(&set, &before, sizeof(set)), 0) << version;
  }
  // The marker of a file without a version is read as the current format.
  Cover_Plate_Set set;
  Init_Cover_Plate_Set(&set);
  EXPECT_EQ(Read(text, &set, 9999), 0);
  const Cover_Plate_Set distinct = Distinct_Set();
  EXPECT_EQ(Compare_Cover_Plate_Set(&set, &distinct), 1);
}

TEST(CoverPlateBlock, NewerSubBlocksAreRefused) {
  const Cover_Plate_Set set = Distinct_Set();
  const std::string plate = Plate_Block(set.Outer_Plate);
  const std::string bolt = Bolt_Block(set.Left_Bolts.Bolt);
  // The replacements below rely on these version lines. If a sub-block format moves on, the test
  // stops here instead of altering some other text.
  ASSERT_EQ(plate.compare(0, 3, " 0\n"), 0);
  ASSERT_EQ(bolt.compare(0, 3, " 9\n"), 0);
  std::string text = Written(set);
  // The inner plate's version, then the right group's fastener version.
  const size_t inner = text.find(plate.substr(0, 3), text.find(plate) + plate.size());
  std::string newer_plate = text;
  newer_plate.replace(inner, 3, " 1\n");
  // The sub-blocks' own version message is not part of this test.
  const int quiet = ZekGetQuietMode();
  ZekSetQuietMode(1);
  Cover_Plate_Set read;
  Init_Cover_Plate_Set(&read);
  EXPECT_EQ(Read(newer_plate, &read, Current_Version), 1);
  const size_t right = text.rfind(" 9\n");
  // Starts again from the intact text, so that the bolt version is the only reason for a refusal.
  std::string newer_bolt = text;
  newer_bolt.replace(right, 3, " 10\n");
  Init_Cover_Plate_Set(&read);
  EXPECT_EQ(Read(newer_bolt, &read, Current_Version), 1);
  ZekSetQuietMode(quiet);
}

TEST(CoverPlateBlock, ShortAndNonFiniteBlocksAreRefused) {
  const std::string text = Written(Distinct_Set());
  const std::vector<std::string> words = Block_Words(text);
  // Tries every length from no words at all to one word short. The complete block is left out, as
  // it would be accepted.
  for (size_t cut = 0; cut < words.size(); cut++) {
    std::string shorter;
    for (size_t k = 0; k < cut; k++) shorter += " " + words[k];
    Cover_Plate_Set set;
    Init_Cover_Plate_Set(&set);
    EXPECT_EQ(Read(shorter, &set, Current_Version), 1) << cut << " words";
  }
  // The returned count is checked at the end against the reals found in the text, so the helper
  // cannot pass without having tried them all.
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [](const std::string &block) {
        Cover_Plate_Set set;
        Init_Cover_Plate_Set(&set);
        return Read(block, &set, Current_Version);
      },
      1);
  const Cover_Plate_Set set = Distinct_Set();
  // Less one for the version word at the head of the plate block.
  const int plate_reals = static_cast<int>(Block_Words(Plate_Block(set.Outer_Plate)).size()) - 1;
  EXPECT_GT(plate_reals, 3);
  // e1, p1, e2, p2 of both groups besides the reals of the sub-blocks.
  int sub_reals = 0;
  for (const std::string &block :
       {Plate_Block(set.Outer_Plate), Plate_Block(set.Inner_Plate), Bolt_Block(set.Left_Bolts.Bolt),
        Bolt_Block(set.Right_Bolts.Bolt)})
    for (const std::string &word : Block_Words(block))
      if (word.find('.') != std::string::npos) sub_reals++;
  // Words with a decimal point count as reals. Each of the two groups adds four lengths of its
  // own, hence 8.
  EXPECT_EQ(reals, sub_reals + 8);
}

TEST(CoverPlateBlock, MissingArgumentsAndFailedWrites) {
  Cover_Plate_Set set;
  Set_Cover_Plate_Defaults(&set, COVER_PLATE_TOP_FLANGE);
  EXPECT_EQ(Write_Cover_Plate_Set(nullptr, &set), 1);
  EXPECT_EQ(Write_Cover_Plate_Bolt_Group(nullptr, &set.Left_Bolts), 1);
  FILE *out = tmpfile();
  EXPECT_EQ(Write_Cover_Plate_Set(out, nullptr), 1);
  EXPECT_EQ(Write_Cover_Plate_Bolt_Group(out, nullptr), 1);
  EXPECT_EQ(Read_Cover_Plate_Set(nullptr, &set, Current_Version), 1);
  EXPECT_EQ(Read_Cover_Plate_Set(out, nullptr, Current_Version), 1);
  fclose(out);
  // A stream open only for reading refuses every write.
  Temp_Dir dir;
  const std::string path = dir.file("block.txt");
  // The file has to exist beforehand, since fopen with mode "r" does not create one.
  ASSERT_TRUE(Write_File_Bytes(path, ""));
  FILE *read_only = fopen(path.c_str(), "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Cover_Plate_Set(read_only, &set), 1);
  EXPECT_EQ(Write_Cover_Plate_Bolt_Group(read_only, &set.Left_Bolts), 1);
  fclose(read_only);
}

} // namespace
