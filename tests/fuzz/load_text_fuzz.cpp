// The text file of load combinations that the load editor imports: the
// keyword reader of the "#S" block, read in the layouts of the import (3,
// 5, 6, 9 and 12 values a combination with their names, room for 10000),
// without names on a table with gaps between its rows, and with little room.
// Any bytes are read without a crash, a leak or undefined behaviour; what is
// read fits the table (no value or name outside its room or its row, every
// value finite and single precision, every name terminated, at most 40
// printable bytes; a read error counts no row, whatever it had filled
// before), the report agrees with the result, a file read twice
// gives the same rows, less room gives the first rows of a fuller read, and
// a control line that ends the block is left for the next reader.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

enum { NAME_SLOT = 41, IMPORT_ROOM = 10000 };

// A value no reading gives: a NaN with a payload of its own.
const uint64_t Untouched_Bits = 0x7FF4A5A5A5A5A5A5ull;

double Untouched(void) {
  double value;
  memcpy(&value, &Untouched_Bits, sizeof value);
  return value;
}

int Is_Untouched(double value) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  return bits == Untouched_Bits;
}

// A table's room: exactly max_total values and a name slot for every row
// the room holds, untouched (the value above, bytes 0x01) between readings;
// a write past the room is the sanitizer's to see.
struct Room {
  int n = 0, stride = 0, max_total = 0, rows = 0, with_names = 0;
  std::vector<double> values;
  std::vector<char> names;
};

Room Make_Room(int n, int stride, int max_total, int with_names) {
  Room room;
  room.n = n;
  room.stride = stride;
  room.max_total = max_total;
  room.with_names = with_names;
  room.rows = max_total < n ? 0 : (max_total - n) / stride + 1;
  room.values.assign(static_cast<size_t>(max_total), Untouched());
  room.names.assign(static_cast<size_t>(room.rows) * NAME_SLOT, '\x01');
  return room;
}

struct Reading {
  int result = 0, rows = -1;
  Keyword_Read_Report report{};
  int next_byte = EOF; // the byte the file is left at
  // What a reading of the file can reach: every value takes a token and a
  // separator, so size bytes reach no further than (size / 2 + 1) / n + 2
  // rows (the last ones partly filled).
  size_t value_span = 0, name_span = 0;
};

Reading Read(Room &room, const std::string &path, size_t size) {
  Reading r;
  FILE *file = fopen(path.c_str(), "r");
  FUZZ_CHECK(file != nullptr);
  r.result =
      Read_Keyword_Values(file, room.values.data(), room.n, room.stride, room.max_total,
                          room.with_names ? room.names.data() : nullptr, NAME_SLOT, 'S', &r.rows);
  r.report = *Last_Keyword_Read_Report();
  r.next_byte = fgetc(file);
  fclose(file);
  const size_t rows = (size / 2 + 1) / room.n + 2;
  r.value_span = std::min(room.values.size(), rows * room.stride);
  r.name_span = std::min(room.names.size(), rows * NAME_SLOT);
  return r;
}

// The room untouched again.
void Clear(Room &room, const Reading &r) {
  std::fill(room.values.begin(), room.values.begin() + r.value_span, Untouched());
  std::fill(room.names.begin(), room.names.begin() + r.name_span, '\x01');
}

// What every reading must leave.
void Check_Reading(const Room &room, const Reading &r) {
  const Keyword_Read_Report &report = r.report;
  FUZZ_CHECK(report.End >= KEYWORD_END_FILE && report.End <= KEYWORD_ERROR_SIZE, "end code");
  FUZZ_CHECK(r.rows >= 0 && r.rows <= room.rows, "rows outside the room");
  FUZZ_CHECK(r.result == (r.rows > 0 ? 1 : 0), "result disagrees with the rows");
  if (report.End >= KEYWORD_ERROR_LINE) FUZZ_CHECK(r.rows == 0, "rows after a read error");
  if (report.End == KEYWORD_END_LIMIT) FUZZ_CHECK(r.rows == room.rows, "limit before the room");
  FUZZ_CHECK(report.Pending_Values >= 0 && report.Pending_Values < room.n, "pending values");
  FUZZ_CHECK(Fuzz_Terminated(report.Token, sizeof report.Token), "token");
  FUZZ_CHECK(report.Line >= 0, "line");
  // A control line after the block is where the file stands.
  if (report.End == KEYWORD_END_CONTROL) FUZZ_CHECK(r.next_byte == '#', "control line consumed");

  // A read error may leave values of rows it does not count, never outside
  // the room or its rows.
  const int error = report.End >= KEYWORD_ERROR_LINE;
  for (size_t i = 0; i < r.value_span; i++) {
    const int row = static_cast<int>(i / room.stride), column = static_cast<int>(i % room.stride);
    const double value = room.values[i];
    if (column >= room.n || row >= room.rows || (row > r.rows && !error)) {
      FUZZ_CHECK(Is_Untouched(value), "value outside the rows");
    } else if (row < r.rows) {
      FUZZ_CHECK(std::isfinite(value), "value not finite");
      FUZZ_CHECK(static_cast<double>(static_cast<float>(value)) == value, "not single precision");
    }
  }
  for (size_t at = 0; at < r.name_span; at += NAME_SLOT) {
    const char *name = &room.names[at];
    const int row = static_cast<int>(at / NAME_SLOT);
    if (!room.with_names || (row >= r.rows && !error)) {
      for (int i = 0; i < NAME_SLOT; i++) FUZZ_CHECK(name[i] == '\x01', "name without a row");
      continue;
    }
    if (row >= r.rows) continue;
    FUZZ_CHECK(Fuzz_Terminated(name, NAME_SLOT), "name not terminated");
    const size_t length = strlen(name);
    FUZZ_CHECK(length <= FORCES_ROW_NAME_LENGTH, "name longer than 40");
    for (size_t i = 0; i < length; i++) {
      const unsigned char c = static_cast<unsigned char>(name[i]);
      FUZZ_CHECK(c >= 0x20 && c != 0x7F, "control byte in a name");
    }
  }
}

// The rows of a reading: its result, values and names.
struct Rows {
  Reading reading;
  std::vector<double> values;
  std::vector<char> names;
};

Rows Take_Rows(const Room &room, const Reading &r) {
  Rows rows;
  rows.reading = r;
  rows.values.assign(room.values.begin(),
                     room.values.begin() + static_cast<size_t>(r.rows) * room.stride);
  if (room.with_names)
    rows.names.assign(room.names.begin(),
                      room.names.begin() + static_cast<size_t>(r.rows) * NAME_SLOT);
  return rows;
}

// Values equal bit for bit (a zero keeps its sign).
bool Same_Bits(const std::vector<double> &a, const std::vector<double> &b) {
  return a.size() == b.size() &&
         (a.empty() || memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// A file read again into the same table gives the same rows.
void Check_Again(Room &room, const std::string &path, size_t size, const Rows &first) {
  const Reading second = Read(room, path, size);
  Check_Reading(room, second);
  const Rows again = Take_Rows(room, second);
  Clear(room, second);
  FUZZ_CHECK(second.result == first.reading.result && second.rows == first.reading.rows,
             "second reading differs in its rows");
  FUZZ_CHECK(memcmp(&second.report, &first.reading.report, sizeof second.report) == 0,
             "second reading's report differs");
  FUZZ_CHECK(Same_Bits(again.values, first.values), "second reading differs in its values");
  FUZZ_CHECK(again.names == first.names, "second reading differs in its names");
}

// Room for fewer rows than a full reading found gives its first rows, ends
// at the limit and knows that more follow.
void Check_Prefix(const Room &full_room, const std::string &path, size_t size, const Rows &full) {
  if (full.reading.rows < 3) return; // room for a single row reads nothing
  const int fewer = full.reading.rows - 1, stride = full_room.stride, n = full_room.n;
  Room room = Make_Room(n, stride, (fewer - 1) * stride + n, full_room.with_names);
  const Reading less = Read(room, path, size);
  Check_Reading(room, less);
  FUZZ_CHECK(less.rows == fewer, "less room, other rows");
  FUZZ_CHECK(less.report.End == KEYWORD_END_LIMIT, "less room does not end at the limit");
  FUZZ_CHECK(less.report.More_Data == 1, "less room does not see the further rows");
  for (int k = 0; k < fewer; k++)
    FUZZ_CHECK(memcmp(&room.values[static_cast<size_t>(k) * stride],
                      &full.values[static_cast<size_t>(k) * stride], n * sizeof(double)) == 0,
               "less room, other values");
  if (room.with_names)
    FUZZ_CHECK(memcmp(room.names.data(), full.names.data(), room.names.size()) == 0,
               "less room, other names");
}

// Reads the file into the table, again, and into less room.
void Check_Table(Room &room, const std::string &path, size_t size) {
  const Reading first = Read(room, path, size);
  Check_Reading(room, first);
  const Rows rows = Take_Rows(room, first);
  Clear(room, first);
  Check_Again(room, path, size, rows);
  Check_Prefix(room, path, size, rows);
}

std::vector<Room> Tables;

} // namespace

void Fuzz_Setup(void) {
  // The import's layouts (frame corner, splice, equilibrium, one side, both
  // sides) with the import's room; without names, where the numbers run on,
  // on rows with gaps between them; and little room.
  for (int n : {5, 3, 6, 9, 12}) Tables.push_back(Make_Room(n, n, n * IMPORT_ROOM, 1));
  Tables.push_back(Make_Room(4, 6, 6 * 40 + 4, 0));
  Tables.push_back(Make_Room(2, 2, 7, 1));
}

void Fuzz_Write_Seeds(void) {
  // The examples of the format: a right side's nine values with a name;
  // nine values over two lines; a long control word and the block's end.
  Fuzz_Seed("right_side", "#S\n12,5; 30 0 1 2 3 4 5 6 Lk Wind links\n");
  Fuzz_Seed("two_lines", "#S\n1 2 3 4 5\n6 7 8 9\n");
  Fuzz_Seed("blocks", "Kopfzeile 99 99 99\n#SCHNITTE\n1 2 3 A\n#E\n4 5 6 B\n");
  Fuzz_Seed("token", "#S\n12a 1 2 erste\n3 4 5 zweite\n6 Lk 8\n");
  Fuzz_Seed("precision", "#S\n1234.567891 0,1234567891 -0,5 1e-3 0x10 7\n");
  Fuzz_Seed("skipped", "1 2 3\n#E\n9 9 9\n#S\n\n4 5 6\n#S\n7 8 9\n");
  Fuzz_Seed("windows", "#S\r\n1;2;3;; Name mit CR\r\n4 5 6 " + std::string(50, 'n') + "\r\n");
  Fuzz_Seed("long_line", "#S\n" + std::string(250, ' ') + "1234567 2 3\n");
  Fuzz_Seed("non_finite", "#S\n1 2 3\n4 nan 6\n7 inf 1e39\n");
  // Both sides of a joint, as the analysis programs write them.
  std::string both = "Schnittgrößen Pos. 12\r\n#SCHNITTE\r\n";
  for (int k = 0; k < 12; k++) {
    for (int i = 0; i < 12; i++)
      both += std::to_string((k * 7 + i * 13) % 900 - 450) + "," + std::to_string(k * 31 % 1000) +
              (i < 11 ? "; " : "");
    both += " LK " + std::to_string(k + 1) + " Wind\r\n";
  }
  Fuzz_Seed("both_sides", both + "#E\r\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string path = Fuzz_Path("TEMP/input");
  Fuzz_Write_File(path, data, size);
  for (Room &room : Tables) Check_Table(room, path, size);

  // A block that ends at a control line leaves it to the reader of the
  // next block.
  FILE *file = fopen(path.c_str(), "r");
  FUZZ_CHECK(file != nullptr);
  static double values[3 * 64];
  int rows = 0;
  Read_Keyword_Values(file, values, 3, 3, 3 * 64, nullptr, 0, 'S', &rows);
  if (Last_Keyword_Read_Report()->End == KEYWORD_END_CONTROL) {
    const long at = ftell(file);
    const int hash = fgetc(file), letter = fgetc(file);
    FUZZ_CHECK(hash == '#');
    if (letter != EOF && letter != '\n') {
      fseek(file, at, SEEK_SET);
      Read_Keyword_Values(file, values, 3, 3, 3 * 64, nullptr, 0, static_cast<char>(letter), &rows);
      FUZZ_CHECK(rows >= 0 && rows <= 64, "next block's rows");
    }
  }
  fclose(file);
  return 0;
}
