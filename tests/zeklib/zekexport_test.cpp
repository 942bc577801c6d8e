// Export objects: reading whole objects with kind data and texts, the
// member real lists, failures and the write/read round trip.
#include "zeklib/zekexport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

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

TEST(ZekExportObject, ReadsMemberAndSystemRealLists) {
  Text_File in(std::string(MEMBER_OBJECT) + SYSTEM_OBJECT + "END");
  ZekExportObject *member = Read_ZekExportObject(in.file);
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(member->header.type, 3);
  EXPECT_EQ(member->header.id, 11);
  EXPECT_STREQ(member->header.name, "St\x81tze");
  EXPECT_EQ(member->kind_table, &ZekExport_Kind1_Table);
  ASSERT_NE(member->kind_data, nullptr);
  EXPECT_EQ(member->values.ints[0], 42);
  EXPECT_STREQ(member->values.texts[0], "HEB 200");
  const double expected[16] = {0, 1, 2, 3, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0.5, 0.25, 4};
  for (int i = 0; i < 16; ++i)
    EXPECT_DOUBLE_EQ(Get_ZekExportObject_Double(member, 3, i), expected[i]);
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
  const ZekExport_Kind1_Data *data = static_cast<const ZekExport_Kind1_Data *>(object->kind_data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->flags, 1);
  ASSERT_EQ(data->values.int_count, 2);
  EXPECT_EQ(data->values.ints[1], 9);
  EXPECT_STREQ(data->values.texts[0], "k");
  EXPECT_EQ(in.Rest(), "END");
  Free_ZekExportObject(object);
}

struct Kind_Case {
  const char *input;
  bool has_table;
  bool has_data;
  const char *rest;
};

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
      EXPECT_EQ(data->values.ints, nullptr);
    }
    EXPECT_EQ(in.Rest(), c.rest);
    Free_ZekExportObject(object);
  }
}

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
  memset(&object, 0, sizeof object);
  void *data = Create_ZekExport_Kind1_Data(&object);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(static_cast<ZekExport_Kind1_Data *>(data)->flags, 0);
  Free_ZekExport_Kind1_Data(data);
}

TEST(ZekExportObject, WriteAndReadRoundTrip) {
  Text_File in(std::string("0x3 11 «Stütze» 2 1\nTXB2\n«hi»\n#EOC\n"
                           "268435457\n1 2 1\n 42\n 1.5 -2.0\n«HEB»\n"
                           "TXB1\n«x»\n#VMQ_OBJECT_EOC\n"
                           "1\n0 1 0\n 3.25\n#VMQ_OBJECT_EOD\n"));
  ZekExportObject *object = Read_ZekExportObject(in.file);
  ASSERT_NE(object, nullptr);
  Text_File out("");
  ASSERT_EQ(Write_ZekExportObject(out.file, object), 1);
  rewind(out.file);
  std::string bytes = out.Rest();
  EXPECT_EQ(bytes, "0x3 11 \xAESt\x81tze\xAF 2 1\nTXB2\n\xAEhi\xAF\n#EOC\n"
                   "268435457\n1 2 1\n 42\n 1.500000e+00 -2.000000e+00\n\xAEHEB\xAF\n"
                   "TXB1\n\xAEx\xAF\n#VMQ_OBJECT_EOC\n"
                   "1\n0 1 0\n 3.250000e+00\n#VMQ_OBJECT_EOD\n");
  Free_ZekExportObject(object);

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

} // namespace
