// Export objects: reading whole objects with kind data and texts, the
// member real lists, failures and the write/read round trip.
#include "zeklib/zekexport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "platform/orvantwin/orvantwin.h"

#include "text_file_test_util.h"

namespace {

// Reals of a member (type 3): 0 unused, 1-3 origin, 4-12 axes, 13 angle,
// 14 fraction before the origin, 15 length.
const char MEMBER_OBJECT[] = "0x3 11 «Stütze» 0 0\n"
                             "1\n"
                             "1 16 1\n 42\n"
                             " 0 1.0 2.0 3.0 0 0 1 1 0 0 0 1 0 0.5 2.5e-01 4.000000e+000\n"
                             "«HEB 200»\n"
                             "0\n"
                             "#VMQ_OBJECT_EOD\n";
// Reals of a plain system (type 4): 0-2 origin, 3-11 axes.
const char SYSTEM_OBJECT[] = "0x4 12 «System» 0 0\n"
                             "1\n"
                             "0 12 0\n"
                             " 5 6 7 1 0 0 0 -1 0 0 0 -1\n"
                             "0\n"
                             "#VMQ_OBJECT_EOD\n";

// Two objects stand back to back in one stream, so the first read must stop exactly behind its end
// line for the second to succeed. The head line holds type, id, framed name, extra number and a
// text flag; then come the kind word, the counts of integers, reals and texts, and the values.
TEST(ZekExportObject, ReadsMemberAndSystemRealLists) {
  Text_File in(std::string(MEMBER_OBJECT) + SYSTEM_OBJECT + "END");
  ZekExportObject *member = Read_ZekExportObject(in.file);
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->header.type, 3);
  EXPECT_EQ(member->header.id, 11);
  // The name is held in the file's single-byte encoding, where byte 81 is the u umlaut.
  EXPECT_STREQ(member->header.name, "St\x81tze");
  EXPECT_EQ(member->kind_table, &ZekExport_Kind1_Table);
  ASSERT_NE(member->kind_data, nullptr);
  EXPECT_EQ(member->values.ints[0], 42);
  EXPECT_STREQ(member->values.texts[0], "HEB 200");
  const double expected[16] = {0, 1, 2, 3, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0.5, 0.25, 4};
  for (int i = 0; i < 16; ++i)
    EXPECT_DOUBLE_EQ(Get_ZekExportObject_Double(member, 3, i), expected[i]);
  // Index 16 is one past the 16 reals, and on the next line the requested type 4 differs from the
  // object's type 3. Both give 0.0, so a caller cannot tell them from a stored zero.
  EXPECT_EQ(Get_ZekExportObject_Double(member, 3, 16), 0.0);
  EXPECT_EQ(Get_ZekExportObject_Double(member, 4, 15), 0.0);

  ZekExportObject *system = Read_ZekExportObject(in.file);
  ASSERT_NE(system, nullptr);
  const double axes[12] = {5, 6, 7, 1, 0, 0, 0, -1, 0, 0, 0, -1};
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(Get_ZekExportObject_Double(system, 4, i), axes[i]);
  EXPECT_EQ(in.Rest(), "END");
  Free_ZekExportObject(member);
  Free_ZekExportObject(system);
  EXPECT_EQ(Get_ZekExportObject_Double(nullptr, 3, 1), 0.0);
}

TEST(ZekExportObject, ReadsTextsAndKindDataList) {
  // The number after TXB is the byte length of the text: 2 for "hi", 3 for the a, the byte 1 and
  // the b. Byte 1 stands for a line break inside a text. The literal is split behind \x01 because
  // the following b would otherwise be read as another hex digit. The kind word 268435457 is
  // 268435456, the object-text bit, plus kind 1.
  Text_File in("0x3 1 «M» 5 1\nTXB2\n«hi»\n#EOC\n"
               "268435457\n" // kind 1 with the object-text bit
               "0 1 0\n 2.0\n"
               "TXB3\n«a\x01"
               "b»\n#VMQ_OBJECT_EOC\n"
               "1\n2 0 1\n 8 9\n«k»\n"
               "#VMQ_OBJECT_EOD\nEND");
  ZekExportObject *object = Read_ZekExportObject(in.file);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->header.extra, 5);
  EXPECT_STREQ(object->header.text_block, "hi");
  EXPECT_STREQ(object->object_text, "a\nb");
  // kind_data is an untyped pointer; the cast holds because the low part of the kind word is 1.
  const ZekExport_Kind1_Data *data = static_cast<const ZekExport_Kind1_Data *>(object->kind_data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->flags, 1);
  // Flag 1 announces a value list of the kind data's own, with the same counts line as the object:
  // two integers, no reals, one text.
  ASSERT_EQ(data->values.int_count, 2);
  EXPECT_EQ(data->values.ints[1], 9);
  EXPECT_STREQ(data->values.texts[0], "k");
  EXPECT_EQ(in.Rest(), "END");
  Free_ZekExportObject(object);
}

// One input with the expected table and kind data, and in rest what must still be unread after the
// object.
struct Kind_Case {
  const char *input;
  bool has_table;
  bool has_data;
  const char *rest;
};

// The unread rest shows how far each kind reads. For kind 0 the reader stops right behind the last
// value, so the line break remains; for kinds 1 and 7 the end line is consumed with its line
// break.
TEST(ZekExportObject, KindsGetTheirTableOnlyForKindOne) {
  const Kind_Case cases[] = {
      // Flags 0: kind data without a value list.
      {"0x3 1 «M»\n1\n0 0 0\n0\n#VMQ_OBJECT_EOD\nEND", true, true, "END"},
      // Kind 0: no table, no data, nothing skipped.
      {"0x3 1 «M»\n0\n0 1 0\n 1.0\nEND", false, false, "\nEND"},
      // Another kind: no table, its data skipped up to the end line.
      {"0x3 1 «M»\n7\n0 0 0\n9 9 «x»\n#VMQ_OBJECT_EOD\nEND", false, false, "END"},
  };
  for (const Kind_Case &c : cases) {
    SCOPED_TRACE(c.input);
    Text_File in(c.input);
    ZekExportObject *object = Read_ZekExportObject(in.file);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kind_table != nullptr, c.has_table);
    EXPECT_EQ(object->kind_data != nullptr, c.has_data);
    if (c.has_data) {
      const ZekExport_Kind1_Data *data =
          static_cast<const ZekExport_Kind1_Data *>(object->kind_data);
      EXPECT_EQ(data->flags, 0);
      // Flags 0 means that no list follows, so the pointer stays null.
      EXPECT_EQ(data->values.ints, nullptr);
    }
    EXPECT_EQ(in.Rest(), c.rest);
    Free_ZekExportObject(object);
  }
}

// The announced counts decide how much is read: the second case has the complete tail of an object
// and still fails, as one real is missing. A failed read returns null, so there is nothing for the
// caller to free.
TEST(ZekExportObject, BrokenObjectsGiveAbsent) {
  const char *cases[] = {
      "0x3 1 «M»\n1\n0 3 0\n 1.0 2.0\n", // 3 reals announced, 2 present
      "0x3 1 «M»\n1\n0 3 0\n 1.0 2.0\n0\n#VMQ_OBJECT_EOD\n",
      "0x3 1 «M»\n",                           // no kind word
      "0x3 1 «M»\n1\n1 0 0\n 4\n",             // kind-1 flags missing
      "0x3 1 «M»\n1\n0 0 0\n1\n2 0 0\n 4\n",   // kind-1 list short
      "0x3 1 M\n1\n0 0 0\n0\n",                // name not framed
      "0x3 1 «M» 0 1\nTXB2\n«hi»\n#EOC\n1\nx", // value counts missing
  };
  for (const char *input : cases) {
    SCOPED_TRACE(input);
    Text_File in(input);
    EXPECT_EQ(Read_ZekExportObject(in.file), nullptr);
  }
  EXPECT_EQ(Read_ZekExportObject(nullptr), nullptr);
  Free_ZekExportObject(nullptr);
}

TEST(ZekExportObject, Kind1CreateNeedsAnObject) {
  EXPECT_EQ(Create_ZekExport_Kind1_Data(nullptr), nullptr);
  ZekExportObject object;
  // A zeroed object is enough for creating the data. The data is not attached to this stack
  // object, so it is freed on its own below.
  memset(&object, 0, sizeof object);
  void *data = Create_ZekExport_Kind1_Data(&object);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(static_cast<ZekExport_Kind1_Data *>(data)->flags, 0);
  Free_ZekExport_Kind1_Data(data);
}

// Reads a hand-written object, compares the written bytes exactly, then reads those bytes again.
// The written form differs from the input in the empty lines and in the reals, which come out with
// six decimals and an exponent.
TEST(ZekExportObject, WriteAndReadRoundTrip) {
  Text_File in(std::string("0x3 11 «Stütze» 2 1\nTXB2\n«hi»\n#EOC\n"
                           "268435457\n1 2 1\n 42\n 1.5 -2.0\n«HEB»\n"
                           "TXB1\n«x»\n#VMQ_OBJECT_EOC\n"
                           "1\n0 1 0\n 3.25\n#VMQ_OBJECT_EOD\n"));
  ZekExportObject *object = Read_ZekExportObject(in.file);
  ASSERT_NE(object, nullptr);
  Text_File out("");
  ASSERT_EQ(Write_ZekExportObject(out.file, object), 1);
  // The stream was just written to, and C requires repositioning before it is read.
  rewind(out.file);
  std::string bytes = out.Rest();
  // An empty line before the head and before the end-of-data line.
  EXPECT_EQ(bytes, "\n0x3 11 \xAESt\x81tze\xAF 2 1\nTXB2\n\xAEhi\xAF\n#EOC\n"
                   "268435457\n1 2 1\n 42\n 1.500000e+00 -2.000000e+00\n\xAEHEB\xAF\n"
                   "TXB1\n\xAEx\xAF\n#VMQ_OBJECT_EOC\n"
                   "1\n0 1 0\n 3.250000e+00\n\n#VMQ_OBJECT_EOD\n");
  Free_ZekExportObject(object);

  // The written bytes begin with an empty line, so this also shows that the reader skips it. END
  // behind them proves that the end line is consumed.
  Text_File again(bytes + "END");
  object = Read_ZekExportObject(again.file);
  ASSERT_NE(object, nullptr);
  EXPECT_STREQ(object->object_text, "x");
  EXPECT_DOUBLE_EQ(Get_ZekExportObject_Double(object, 3, 1), -2.0);
  const ZekExport_Kind1_Data *data = static_cast<const ZekExport_Kind1_Data *>(object->kind_data);
  EXPECT_DOUBLE_EQ(Get_ZekParam_Double(&data->values, 0), 3.25);
  EXPECT_EQ(again.Rest(), "END");
  Free_ZekExportObject(object);
  EXPECT_EQ(Write_ZekExportObject(nullptr, nullptr), 0);
}

// Runs the writer on a temporary stream and returns all the bytes it produced. The callers check
// the writer's own result inside the lambda, since only the bytes come back.
std::string Written(const std::function<void(FILE *)> &write) {
  Text_File out("");
  write(out.file);
  rewind(out.file);
  return out.Rest();
}

TEST(ZekExportWriter, SectionTags) {
  // Numbers 1 to 4 have a tag. 0, 5 and -1 fall outside and get the placeholder, and the writer
  // writes that too and still reports 1.
  const char *expected[] = {"#VMQ_??????",  "#VMQ_HEADER", "#VMQ_EINWNCHW",
                            "#VMQ_OBJECTS", "#VMQ_PARAM",  "#VMQ_??????"};
  for (int i = 0; i <= 5; ++i) EXPECT_STREQ(Get_ZekExport_Section_Tag(i), expected[i]) << i;
  EXPECT_STREQ(Get_ZekExport_Section_Tag(-1), "#VMQ_??????");
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_ZekExport_Section_Tag(f, 7), 1); }),
            "\n#VMQ_??????\n");
  EXPECT_EQ(Write_ZekExport_Section_Tag(nullptr, 1), 0);

  // The search passes over the header section and stops behind the line of the wanted tag. Section
  // 4 has no tag in this text, so the last search gives 0.
  Text_File in("x\n#VMQ_HEADER\nh\n#VMQ_OBJECTS\nrest");
  EXPECT_EQ(Find_ZekExport_Section(in.file, 3, 1), 1);
  EXPECT_EQ(in.Rest(), "rest");
  EXPECT_EQ(Find_ZekExport_Section(in.file, 4, 1), 0);
}

TEST(ZekExportWriter, KindOneObjectEndsWithEndOfData) {
  // The arguments are type, id, extra number, name, kind and kind data. Kind 1 attaches its table
  // and creates the data itself, although null is passed.
  ZekExportObject *object = New_ZekExportObject(3, 5, 7, "M", 1, nullptr);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->header.id, 5);
  EXPECT_EQ(object->header.extra, 7);
  ASSERT_EQ(object->kind_table, &ZekExport_Kind1_Table);
  ASSERT_NE(object->kind_data, nullptr);
  EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_ZekExportObject(f, object), 1); }),
            "\n0x3 5 «M» 7 0\n1\n0 0 0\n0\n\n#VMQ_OBJECT_EOD\n");
  Free_ZekExportObject(object);

  // Without a kind table an extra text sets the bit alone; no end-of-data.
  int caller_data = 0;
  // With kind 0 there is no table, and the caller's pointer is kept as it is.
  object = New_ZekExportObject(4, 1, 2, "S", 0, &caller_data);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->kind_table, nullptr);
  EXPECT_EQ(object->kind_data, &caller_data);
  ASSERT_EQ(Set_ZekExportObject_Extra_Text(object, "abc"), 1);
  EXPECT_STREQ(Get_ZekExportObject_Extra_Text(object), "abc");
  EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_ZekExportObject(f, object), 1); }),
            "\n0x4 1 «S» 2 0\n268435456\n0 0 0\nTXB3\n«abc»\n#VMQ_OBJECT_EOC\n");
  // Null removes the text again and counts as success; a missing object is the failure.
  EXPECT_EQ(Set_ZekExportObject_Extra_Text(object, nullptr), 1);
  EXPECT_EQ(Get_ZekExportObject_Extra_Text(object), nullptr);
  EXPECT_EQ(Set_ZekExportObject_Extra_Text(nullptr, "x"), 0);
  EXPECT_EQ(Get_ZekExportObject_Extra_Text(nullptr), nullptr);
  // The pointer leads to a local variable, so it is detached before the object is freed.
  object->kind_data = nullptr;
  Free_ZekExportObject(object);
}

// The end object is an ordinary object of type 1: the number becomes its id, the extra number is
// -1, and it has kind 0 and no values.
TEST(ZekExportWriter, EndObjectTakesEachNumber) {
  EXPECT_EQ(Written([](FILE *f) {
              EXPECT_EQ(Write_ZekExportBlock_End(f, 3), 1);
              EXPECT_EQ(Write_ZekExportBlock_End(f, 4), 1);
            }),
            "\n0x1 3 «End_Of_ZekExportBlock» -1 0\n0\n0 0 0\n"
            "\n0x1 4 «End_Of_ZekExportBlock» -1 0\n0\n0 0 0\n");
  EXPECT_EQ(Write_ZekExportBlock_End(nullptr, 5), 0);
}

// The identity texts of the running program, cleared again afterwards.
class ZekExportHeader : public ::testing::Test {
protected:
  // The environment variable is removed so that the expected header does not depend on the shell
  // running the tests. The id 77 becomes the third integer of the header; the three names become
  // texts 0, 3 and 5.
  void SetUp() override {
    unsetenv("ZEK_APPLICATION_NUMBER");
    Set_CurOb_Object_Id(77);
    Set_CurOb_Filername("rahmen");
    Set_CurOb_Programname("Trelix");
    Set_CurOb_Versionstring("V 3.1");
  }
  // The identity is global state of the process, so it is reset for the tests that follow.
  void TearDown() override {
    Set_CurOb_Object_Id(0);
    Set_CurOb_Filername(nullptr);
    Set_CurOb_Programname(nullptr);
    Set_CurOb_Versionstring(nullptr);
  }
};

TEST_F(ZekExportHeader, WrittenAndReadBack) {
  // A header is an object of type 2 with three integers and six texts. Texts that were not set are
  // written as an empty frame.
  const std::string expected = "\n0x2 1 «ZekExportObject_Header» 0 0\n0\n3 0 6\n 1 153 77\n"
                               "«rahmen»\n«»\n«»\n«Trelix»\n«»\n«V 3.1»\n";
  // Without a header object the writer builds the header from the running program's identity.
  EXPECT_EQ(Written([](FILE *f) { EXPECT_EQ(Write_ZekExport_Header(f, nullptr), 1); }), expected);
  EXPECT_EQ(Write_ZekExport_Header(nullptr, nullptr), 0);

  ZekExportObject *header = New_ZekExport_Header_Object();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->kind_table, nullptr);
  // In memory an unset text is null; the empty frame exists only in the file.
  EXPECT_EQ(header->values.texts[1], nullptr);
  EXPECT_STREQ(header->values.texts[3], "Trelix");
  Free_ZekExportObject(header);

  // The second object is of type 3 and is there for the last check: the header reader returns null
  // for any type but 2.
  Text_File in(expected + "\n0x3 1 «M» 0 0\n0\n0 0 0\n");
  header = Read_ZekExport_Header_Object(in.file);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->values.ints[2], 77);
  EXPECT_STREQ(header->values.texts[5], "V 3.1");
  // The header that was read gives the same bytes as the one built from the identity.
  EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_ZekExport_Header(f, header), 1); }), expected);
  Free_ZekExportObject(header);
  // The next object is not a header.
  EXPECT_EQ(Read_ZekExport_Header_Object(in.file), nullptr);
}

TEST(ZekExportLookup, FindsByIdAndType) {
  // The lookups compare the extra number, not the id: the ids here are 1, 2 and 3, the extra
  // numbers 10, 10 and 11. The first two share 10, so the type has to decide.
  ZekExportObject *objects[3] = {New_ZekExportObject(3, 1, 10, "a", 1, nullptr),
                                 New_ZekExportObject(4, 2, 10, "b", 1, nullptr),
                                 New_ZekExportObject(3, 3, 11, "c", 0, nullptr)};
  ZekExportBlock block = {New_PtrArr(0)};
  for (int i = 0; i < 3; ++i) Insert_PtrArr_Item(block.objects, i, objects[i]);
  EXPECT_EQ(Find_ZekExportObject(4, 10, &block), objects[1]);
  EXPECT_EQ(Find_ZekExportObject(3, 11, &block), objects[2]);
  testing::internal::CaptureStdout();
  // This lookup stays silent on a miss, which the captured output confirms; the key lookup below
  // prints a line instead.
  EXPECT_EQ(Find_ZekExportObject(4, 11, &block), nullptr);
  EXPECT_EQ(Find_ZekExportObject(3, 10, nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // A key starts with the extra number, followed by the type. The nines must be ignored, and as
  // the other key has just two elements, nothing beyond the second may be read.
  const int key[7] = {10, 3, 9, 9, 9, 9, 9};
  const int missing[2] = {12, 4};
  testing::internal::CaptureStdout();
  EXPECT_EQ(Find_ZekExportParam_Obj(key, &block), objects[0]);
  EXPECT_EQ(Find_ZekExportParam_Obj(missing, &block), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Find_ZekExportParam_Obj: (type=4, ID=12) nicht gefunden\n");
  // Deleting the array does not free the objects in it, so they are freed one by one.
  for (ZekExportObject *object : objects) Free_ZekExportObject(object);
  Delete_PtrArr(block.objects);
}

TEST(ZekExportLookup, IntegerAndTextAccessors) {
  // The second object has kind 0 and therefore no kind data, but it does have three integers.
  Text_File in(std::string(MEMBER_OBJECT) + "\n0x5 1 «P» 0 0\n0\n3 0 0\n 4 5 6\n");
  ZekExportObject *member = Read_ZekExportObject(in.file);
  ZekExportObject *plain = Read_ZekExportObject(in.file);
  ASSERT_NE(member, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(Get_ZekExportObject_Int(member, 3, 0), 42);
  EXPECT_EQ(Get_ZekExportObject_Int(member, 4, 0), 0);
  EXPECT_STREQ(Get_ZekExportObject_Text(member, 3, 0), "HEB 200");
  // This compares addresses: a missing text gives the shared empty text, not null, so callers can
  // use the result without a check.
  EXPECT_EQ(Get_ZekExportObject_Text(member, 3, 1), ZekParam_Empty_Text);
  EXPECT_EQ(Get_ZekExportObject_Text(nullptr, 3, 0), ZekParam_Empty_Text);
  // Without kind data the typed accessors answer nothing; Int2 needs type 3 or 4.
  EXPECT_EQ(Get_ZekExportObject_Int(plain, 5, 0), 0);
  // Int2 gives the integer at index 2 and works without kind data, but not for type 5. Once the
  // type is changed to 4, the same values 4, 5, 6 give 6.
  EXPECT_EQ(Get_ZekExportObject_Int2(plain), 0);
  plain->header.type = 4;
  EXPECT_EQ(Get_ZekExportObject_Int2(plain), 6);
  EXPECT_EQ(Get_ZekExportObject_Int2(member), 0); // a single integer
  Free_ZekExportObject(member);
  Free_ZekExportObject(plain);
}

// The extra record lives in the kind data of an object of type 3. Storing fails for another type,
// for a missing object and for an object without kind data.
TEST(ZekMemberExtraData, StoredReadAndCleared) {
  ZekExportObject *member = New_ZekExportObject(3, 1, 1, "Stab", 1, nullptr);
  ZekExportObject *node = New_ZekExportObject(4, 1, 1, "Knoten", 1, nullptr);
  ZekMember_Extra_Data record = {{1, 2, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5, 6, 7.25}, "IPE 300"};
  ASSERT_EQ(Set_ZekMember_Extra_Data(member, &record), 1);
  EXPECT_EQ(Set_ZekMember_Extra_Data(node, &record), 0);
  EXPECT_EQ(Set_ZekMember_Extra_Data(nullptr, &record), 0);
  ZekMember_Extra_Data back;
  ASSERT_EQ(Get_ZekMember_Extra_Data(member, &back), 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.ints[i], record.ints[i]);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(back.reals[i], record.reals[i]);
  EXPECT_STREQ(back.text, "IPE 300");
  // The text read back is not the caller's pointer, so the stored record does not depend on the
  // caller's string.
  EXPECT_NE(back.text, record.text);
  // Another type: cleared, but it has kind data.
  EXPECT_EQ(Get_ZekMember_Extra_Data(node, &back), 1);
  EXPECT_EQ(back.ints[0], 0);
  EXPECT_EQ(back.text, nullptr);

  // A null record clears bit 1 of the flags and zeroes the values, but the lists keep their sizes,
  // 5 integers and 8 reals. Reading afterwards still succeeds and gives zeros.
  ASSERT_EQ(Set_ZekMember_Extra_Data(member, nullptr), 1);
  const ZekExport_Kind1_Data *data = static_cast<const ZekExport_Kind1_Data *>(member->kind_data);
  EXPECT_EQ(data->flags & 1, 0);
  EXPECT_EQ(data->values.int_count, 5);
  EXPECT_EQ(data->values.ints[4], 0);
  EXPECT_EQ(data->values.reals[7], 0.0);
  EXPECT_EQ(data->values.texts[0], nullptr);
  ASSERT_EQ(Get_ZekMember_Extra_Data(member, &back), 1);
  EXPECT_EQ(back.reals[7], 0.0);

  ZekExportObject *bare = New_ZekExportObject(3, 1, 1, "x", 0, nullptr);
  EXPECT_EQ(Get_ZekMember_Extra_Data(bare, &back), 0);
  EXPECT_EQ(Set_ZekMember_Extra_Data(bare, &record), 0);
  EXPECT_EQ(Get_ZekMember_Extra_Data(member, nullptr), 0);
  Free_ZekExportObject(member);
  Free_ZekExportObject(node);
  Free_ZekExportObject(bare);
}

// Builds a key of seven values; those not given stay -1, which in a filter matches anything. The
// list must not have more than seven values, as the index is not checked.
ZekExport_Key Key(std::initializer_list<int> values) {
  ZekExport_Key key = {{-1, -1, -1, -1, -1, -1, -1}};
  int i = 0;
  for (int v : values) key.values[i++] = v;
  return key;
}

void Expect_Key(const ZekExport_Key &key, const ZekExport_Key &expected) {
  for (int i = 0; i < 7; ++i) EXPECT_EQ(key.values[i], expected.values[i]) << i;
}

// Exactly one character is consumed after a number. In "5 |7" that is the blank and in "5;7" the
// semicolon; neither is a separator or a line end, so the read fails and leaves "|7" or "7". An
// eighth value is ignored up to the line end, and leading blanks and empty lines are skipped.
TEST(ZekExportKey, ReadsKeyLines) {
  struct {
    const char *input;
    int ok;
    ZekExport_Key key;
    const char *rest;
  } cases[] = {
      {"5|7\nnext", 1, Key({5, 7}), "next"},
      {"1|2|3|4|5|6|7|8\nnext", 1, Key({1, 2, 3, 4, 5, 6, 7}), "next"},
      {"-1|-1|3|-1|-1|-1|0\nnext", 1, Key({-1, -1, 3, -1, -1, -1, 0}), "next"},
      {"  \n 4\nnext", 1, Key({4}), "next"},
      {"5 |7\n", 0, Key({5}), "|7\n"},
      {"5;7\n", 0, Key({5}), "7\n"},
      {"x|7\n", 0, Key({}), "x|7\n"},
      {"", 0, Key({}), ""},
  };
  for (const auto &c : cases) {
    Text_File in(c.input);
    // The nines would show up if the reader left old values in place; it must set all seven to -1
    // even when it fails.
    ZekExport_Key key = Key({9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(Read_ZekExport_Key(in.file, &key), c.ok) << c.input;
    Expect_Key(key, c.key);
    EXPECT_EQ(in.Rest(), c.rest) << c.input;
  }
  ZekExport_Key key = Key({-1, -1, 3, -1, -1, -1, 0});
  EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_ZekExport_Key(f, &key), 1); }),
            "-1|-1|3|-1|-1|-1|0\n");
  EXPECT_EQ(Write_ZekExport_Key(nullptr, &key), 0);
  EXPECT_EQ(Get_ZekExport_Key_Value(&key, 2), 3);
  EXPECT_EQ(Get_ZekExport_Key_Value(&key, 7), 0);
  EXPECT_EQ(Get_ZekExport_Key_Value(nullptr, 2), 0);

  // The first value of the filter matches anything; the second demands 3. The key has -1 there,
  // which is no wildcard on the key's side, so it matches only after being set to 3.
  const ZekExport_Key filter = Key({-1, 3});
  EXPECT_EQ(Match_ZekExport_Key(&key, &filter), 0);
  key.values[1] = 3;
  EXPECT_EQ(Match_ZekExport_Key(&key, &filter), 1);
  // A null filter accepts any key, whereas a null key matches nothing.
  EXPECT_EQ(Match_ZekExport_Key(&key, nullptr), 1);
  EXPECT_EQ(Match_ZekExport_Key(nullptr, &filter), 0);
}

TEST(ZekKeyedValues, FilterSkipsOtherRecordsAndStopsAtABrokenKey) {
  // Each record is a tag line, a key line, a counts line and the values. With the filter on the
  // second key value, 1|2 and 3|4 are passed over and 2|3 and 4|3 are returned; the blank in "5
  // |3" breaks the key.
  Text_File in("\n<VMQ\n1|2\n1 0 0\n 10\n"
               "\n<VMQ\n2|3\n1 1 0\n 20\n 2.5\n"
               "\n<VMQ\n3|4\n1 0 0\n 30\n"
               "\n<VMQ\n4|3\n0 0 1\n«vier»\n"
               "\n<VMQ\n5 |3\n0 0 0\n"
               "\n<VMQ\n6|3\n0 0 0\n");
  ZekKeyed_Values record;
  ASSERT_EQ(Init_ZekKeyed_Values(&record), 1);
  const ZekExport_Key filter = Key({-1, 3});
  ASSERT_EQ(Read_ZekKeyed_Values(in.file, &filter, &record), 1);
  Expect_Key(record.key, Key({2, 3}));
  EXPECT_EQ(Get_ZekKeyed_Int(&record, 0), 20);
  EXPECT_EQ(Get_ZekKeyed_Double(&record, 0), 2.5);
  ASSERT_EQ(Read_ZekKeyed_Values(in.file, &filter, &record), 1);
  Expect_Key(record.key, Key({4, 3}));
  EXPECT_STREQ(Get_ZekKeyed_Text(&record, 0), "vier");
  // The record is reused, and reading must replace its old lists: the 20 of the previous record is
  // gone, as this one has no integers.
  EXPECT_EQ(Get_ZekKeyed_Int(&record, 0), 0);
  // The malformed key ends the search although a match follows.
  EXPECT_EQ(Read_ZekKeyed_Values(in.file, &filter, &record), 0);
  Clear_ZekKeyed_Lists(&record);
  EXPECT_EQ(record.values.text_count, 0);
  // After the failure the stream stands inside the broken record. The next read goes on to the
  // following tag and, without a filter, takes 6|3.
  EXPECT_EQ(Read_ZekKeyed_Values(in.file, nullptr, &record), 1);
  Expect_Key(record.key, Key({6, 3}));
  EXPECT_EQ(Read_ZekKeyed_Values(in.file, nullptr, &record), 0);
  Clear_ZekKeyed_Lists(&record);
  EXPECT_EQ(Get_ZekKeyed_Text(nullptr, 0), ZekParam_Empty_Text);
  EXPECT_EQ(Init_ZekKeyed_Values(nullptr), 0);
}

TEST(ZekResultRecord, NameTablesAndCodes) {
  const ZekResult_Name_Table *member = Get_ZekResult_Name_Table(2);
  const ZekResult_Name_Table *node = Get_ZekResult_Name_Table(1);
  ASSERT_NE(member, nullptr);
  ASSERT_NE(node, nullptr);
  // Kind 0 shares the table of kind 2, and kind 3 that of kind 1; outside 0 to 3 there is none
  // here.
  EXPECT_EQ(Get_ZekResult_Name_Table(0), member);
  EXPECT_EQ(Get_ZekResult_Name_Table(3), node);
  EXPECT_EQ(Get_ZekResult_Name_Table(4), nullptr);
  EXPECT_EQ(Get_ZekResult_Name_Table(-1), nullptr);
  ASSERT_EQ(member->count, 13);
  ASSERT_EQ(node->count, 13);
  EXPECT_STREQ(member->entries[3].unit, "\x89");
  EXPECT_STREQ(member->entries[7].name, "V\xC1");
  EXPECT_STREQ(member->entries[11].name, "M\xD3");
  EXPECT_STREQ(member->entries[11].unit, "kN/m");
  // A code is not a position: code 24 stands at index 12, while 12 itself is not a code in this
  // table.
  EXPECT_EQ(Find_ZekResult_Code_Index(member, 24), 12);
  EXPECT_EQ(Find_ZekResult_Code_Index(member, 12), -1);
  EXPECT_EQ(Find_ZekResult_Code_Index(node, 18), 6);
  EXPECT_STREQ(Find_ZekResult_Code_Entry(node, 18)->name, "APr");
  EXPECT_EQ(Find_ZekResult_Code_Entry(node, 0), nullptr);
  EXPECT_EQ(Find_ZekResult_Code_Index(nullptr, 0), -1);

  ZekResult_Record *record = New_ZekResult_Record();
  ASSERT_NE(record, nullptr);
  Expect_Key(record->keyed.key, Key({}));
  EXPECT_EQ(record->names, nullptr);
  // The last key value is the kind, and it selects the name table when the record has none of its
  // own.
  record->keyed.key.values[6] = 1;
  ASSERT_EQ(Resize_ZekResult_Values(record, 1, 13, 0), 1);
  // Each real is 100 plus its index, so a result reveals where it was taken from: 106 means index
  // 6.
  for (int i = 0; i < 13; ++i) record->keyed.values.reals[i] = 100.0 + i;
  record->keyed.values.ints[0] = 8;
  EXPECT_EQ(Get_ZekResult_Record_Name_Table(record), node);
  // Codes 18 and 24 stand at indexes 6 and 12 of the node table, giving 106 and 112. Code 0 is not
  // in it and yields 0.0 without making the call fail.
  const int codes[3] = {18, 24, 0};
  double out[3] = {-1, -1, -1};
  ASSERT_EQ(Get_ZekResult_Values_By_Code(record, codes, 3, out), 1);
  EXPECT_EQ(out[0], 106.0);
  EXPECT_EQ(out[1], 112.0);
  EXPECT_EQ(out[2], 0.0);
  // Without codes the values are taken in order, so the second is real 1.
  ASSERT_EQ(Get_ZekResult_Values_By_Code(record, nullptr, 2, out), 1);
  EXPECT_EQ(out[1], 101.0);
  // kmod and integer 0 only for kinds 2 and 3.
  EXPECT_EQ(Get_ZekResult_kmod(record), 0.0);
  EXPECT_EQ(Get_ZekResult_Int0(record), 0);
  record->keyed.key.values[6] = 3;
  EXPECT_EQ(Get_ZekResult_kmod(record), 112.0);
  EXPECT_EQ(Get_ZekResult_Int0(record), 8);
  // The record's own table before the kind's.
  record->names = member;
  ASSERT_EQ(Get_ZekResult_Values_By_Code(record, codes, 3, out), 1);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(out[1], 112.0);
  // No table for kind 5.
  record->names = nullptr;
  record->keyed.key.values[6] = 5;
  // The -1 shows that the output is zeroed even when the call fails.
  out[0] = -1;
  EXPECT_EQ(Get_ZekResult_Values_By_Code(record, codes, 3, out), 0);
  EXPECT_EQ(out[0], 0.0);
  out[0] = -1;
  EXPECT_EQ(Get_ZekResult_Values_By_Code(nullptr, codes, 3, out), 0);
  EXPECT_EQ(out[0], 0.0);
  EXPECT_EQ(Get_ZekResult_Values_By_Code(record, codes, 3, nullptr), 0);
  Clear_ZekResult_Lists(record);
  EXPECT_EQ(record->keyed.values.real_count, 0);
  Delete_ZekResult_Record(record);
  Delete_ZekResult_Record(nullptr);
}

// A whole block as a sibling program writes it: header section, two
// members with extra data, keyed results, end object.
std::string Write_Block(ZekExportObject *header, ZekExportObject *const *members,
                        const ZekKeyed_Values *results, ZekExportObject *end) {
  return Written([&](FILE *f) {
    EXPECT_EQ(Write_ZekExport_Section_Tag(f, 1), 1);
    EXPECT_EQ(Write_ZekExport_Header(f, header), 1);
    EXPECT_EQ(Write_ZekExport_Section_Tag(f, 3), 1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Write_ZekExportObject(f, members[i]), 1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Write_ZekKeyed_Values(f, &results[i]), 1);
    // Without an end object the end is written from the number 2. On the second pass the end
    // object read back is passed instead, and both ways must give the same bytes.
    if (end) {
      EXPECT_EQ(Write_ZekExportObject(f, end), 1);
    } else {
      EXPECT_EQ(Write_ZekExportBlock_End(f, 2), 1);
    }
  });
}

// Builds a block in memory, writes it, reads it back in file order, and writes the read objects
// again. Comparing the two byte strings catches anything lost between writer and reader, even
// values that no single check looks at.
TEST_F(ZekExportHeader, WholeBlockReadByTheReaderAndWrittenAgain) {
  ZekExportObject *members[2];
  const ZekMember_Extra_Data extra[2] = {{{1, 2, 3, 4, 5}, {1.5, 0, 0, 0, 0, 0, 0, -2.25}, "HEA"},
                                         {{0, 0, 7, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, nullptr}};
  for (int i = 0; i < 2; ++i) {
    members[i] =
        New_ZekExportObject(3, 11 + i, 100 + i, i == 0 ? "St\x81tze" : "Riegel", 1, nullptr);
    ASSERT_NE(members[i], nullptr);
    // The lists must have their size before values are stored: one integer and the 16 reals of a
    // member, with the length at index 15.
    ASSERT_EQ(Resize_ZekParam_Values(&members[i]->values, 1, 16, 0), 1);
    members[i]->values.ints[0] = 40 + i;
    members[i]->values.reals[15] = 4000.0 + i;
    ASSERT_EQ(Set_ZekMember_Extra_Data(members[i], &extra[i]), 1);
  }
  ASSERT_EQ(Set_ZekExportObject_Extra_Text(members[1], "Zeile 1\nZeile 2"), 1);
  ZekKeyed_Values results[2];
  for (int i = 0; i < 2; ++i) {
    Init_ZekKeyed_Values(&results[i]);
    // The key refers to the member by its extra number, 100 or 101, and its type 3; the last value
    // is the result kind.
    results[i].key = Key({100 + i, 3, -1, -1, -1, -1, 2});
    ASSERT_EQ(Resize_ZekKeyed_Values(&results[i], 1, 13, 0), 1);
    results[i].values.ints[0] = 1;
    // Multiples of 0.5 up to 7 survive the six written decimals without loss, so they can be
    // compared exactly after reading.
    for (int k = 0; k < 13; ++k) results[i].values.reals[k] = 0.5 * k + i;
  }
  const std::string bytes = Write_Block(nullptr, members, results, nullptr);
  EXPECT_NE(
      bytes.find("\n#VMQ_HEADER\n\n0x2 1 «ZekExportObject_Header» 0 0\n0\n3 0 6\n 1 153 77\n"),
      std::string::npos);
  EXPECT_NE(bytes.find("\n<VMQ\n100|3|-1|-1|-1|-1|2\n1 13 0\n 1\n 0.000000e+00 5.000000e-01"),
            std::string::npos);
  // The end object is 44 bytes long, with each frame mark counting as one byte.
  EXPECT_EQ(bytes.substr(bytes.size() - 44), "\n0x1 2 «End_Of_ZekExportBlock» -1 0\n0\n0 0 0\n");

  // The live reader takes it back section by section.
  Text_File in(bytes);
  ASSERT_EQ(Find_ZekExport_Section(in.file, 1, 1), 1);
  ZekExportObject *header = Read_ZekExport_Header_Object(in.file);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->values.ints[1], 153);
  EXPECT_STREQ(header->values.texts[0], "rahmen");
  // The search goes on from behind the header; the objects and the keyed results both follow in
  // section 3.
  ASSERT_EQ(Find_ZekExport_Section(in.file, 3, 0), 1);
  ZekExportObject *read[2];
  for (int i = 0; i < 2; ++i) {
    read[i] = Read_ZekExportObject(in.file);
    ASSERT_NE(read[i], nullptr);
    EXPECT_EQ(read[i]->header.id, 11 + i);
    EXPECT_EQ(read[i]->header.extra, 100 + i);
    EXPECT_EQ(Get_ZekExportObject_Int(read[i], 3, 0), 40 + i);
    EXPECT_EQ(Get_ZekExportObject_Double(read[i], 3, 15), 4000.0 + i);
    ZekMember_Extra_Data back;
    ASSERT_EQ(Get_ZekMember_Extra_Data(read[i], &back), 1);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(back.ints[k], extra[i].ints[k]);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(back.reals[k], extra[i].reals[k]);
  }
  ZekMember_Extra_Data back;
  // Read once more, because the loop kept its copy local.
  Get_ZekMember_Extra_Data(read[0], &back);
  EXPECT_STREQ(back.text, "HEA");
  EXPECT_STREQ(read[0]->header.name, "St\x81tze");
  EXPECT_STREQ(Get_ZekExportObject_Extra_Text(read[1]), "Zeile 1\nZeile 2");
  ZekKeyed_Values keyed[2];
  for (int i = 0; i < 2; ++i) {
    Init_ZekKeyed_Values(&keyed[i]);
    ASSERT_EQ(Read_ZekKeyed_Values(in.file, nullptr, &keyed[i]), 1);
    Expect_Key(keyed[i].key, results[i].key);
    for (int k = 0; k < 13; ++k) EXPECT_EQ(Get_ZekKeyed_Double(&keyed[i], k), 0.5 * k + i);
  }
  // The end object is read like any other and recognised by its type 1.
  ZekExportObject *end = Read_ZekExportObject(in.file);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->header.type, 1);
  EXPECT_EQ(end->header.id, 2);
  EXPECT_EQ(end->header.extra, -1);
  EXPECT_EQ(in.Rest(), "\n"); // the end of the last value line

  // This time the header, members, results and end object all come from the file.
  EXPECT_EQ(Write_Block(header, read, keyed, end), bytes);

  Free_ZekExportObject(header);
  Free_ZekExportObject(end);
  for (int i = 0; i < 2; ++i) {
    Free_ZekExportObject(members[i]);
    Free_ZekExportObject(read[i]);
    // The keyed records are local structs, so only their lists are released.
    Clear_ZekKeyed_Lists(&results[i]);
    Clear_ZekKeyed_Lists(&keyed[i]);
  }
}

} // namespace
