// The record blocks of the basic components and both T-stubs: the first
// input byte picks the block, the rest is read without a crash, a leak or
// undefined behaviour; a block read is written, read back and written
// again to the same bytes, copied, and its input echoed.
#include <cstdint>
#include <string>

#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

// One family: its initialiser and sample (the T-stubs have none of their
// own: their initialiser), block reader and writer, copy and echo.
template <class R> struct Family {
  // Part of the seed's name, and the label Run hands to the round trip.
  const char *name;
  void (*init)(R *);
  // Fills the record that Seed writes out. It gets no prior call of init, so it has to set by
  // itself everything the writer uses.
  void (*sample)(R *);
  int (*read)(FILE *, R *);
  // Returns 0 on success; Run treats any other value as a failure.
  int (*write)(FILE *, const R *);
  void (*copy)(const R *, R *);
  // The print functions differ in their trailing arguments. A small lambda fixes these, so that
  // one pointer type fits every family.
  void (*echo)(const R *, FILE *);
};

// Writes the family's sample as a block and puts the index in front as a single byte. That byte
// has to be the number under which With_Family finds the same family: the seed of gk5 starts with
// byte 4, which leads back to Gk5.
template <class R> void Seed(int index, const Family<R> &family) {
  R record;
  family.sample(&record);
  FILE *out = Fuzz_Open_Output("seed");
  family.write(out, &record);
  Fuzz_Seed(std::string(family.name) + "_sample",
            std::string(1, (char)index) + Fuzz_Close_Output(out, "seed"));
}

// Takes the input without its selecting byte. The round trip leaves the block it read in second;
// the copy and the echo are then tested on that record. A false result means there is no record to
// test, so the run ends there.
template <class R> void Run(const uint8_t *data, size_t size, const Family<R> &family) {
  R second;
  // The families' writers take a const record; this wrapper offers the same call with a plain
  // pointer.
  auto write = [&](FILE *f, R *r) { return family.write(f, r); };
  if (!Fuzz_Round_Trip(data, size, family.init, family.read, write, 0, 0, &second, family.name))
    return;
  R copy;
  // The target starts from the initialiser's values. A field that the copy function leaves out
  // therefore keeps its default, and shows up below as a difference whenever the input had set it
  // to something else and the writer puts it out.
  family.init(&copy);
  family.copy(&second, &copy);
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(family.write(out, &second) == 0);
  // The first text is taken out before the scratch output of the same name is opened again for the
  // copy.
  const std::string original = Fuzz_Close_Output(out, "written");
  out = Fuzz_Open_Output("written");
  FUZZ_CHECK(family.write(out, &copy) == 0);
  // Compares the written bytes and not the records in memory, so padding does not matter, but
  // neither does a field that the writer omits.
  Fuzz_Check_Same(original, Fuzz_Close_Output(out, "written"), "copied block");
  // Nothing is compared here; the echo only has to get through with the values that came from the
  // input.
  FILE *document = Fuzz_Document();
  family.echo(&second, document);
  fclose(document);
}

// The families in the order of their first byte.
#define ECHO(R, CALL) [](const R *r, FILE *d) { CALL; }
// The lambda made by ECHO captures nothing, which is what lets it convert to the plain function
// pointer in Family. The echo of this family and of Gk3 takes two trailing numbers, the others
// take one.
const Family<Gk1_Column_Web_Panel_Shear_Record> Gk1 = {
    "gk1",
    Init_Gk1_Column_Web_Panel_Shear,
    Init_Gk1_Column_Web_Panel_Shear_Sample,
    Read_Gk1_Column_Web_Panel_Shear,
    Write_Gk1_Column_Web_Panel_Shear,
    Copy_Gk1_Column_Web_Panel_Shear,
    ECHO(Gk1_Column_Web_Panel_Shear_Record, Print_Gk1_Column_Web_Panel_Shear_Input(r, d, 1, 1))};
const Family<Gk2_Column_Web_Compression_Record> Gk2 = {
    "gk2",
    Init_Gk2_Column_Web_Compression,
    Init_Gk2_Column_Web_Compression_Sample,
    Read_Gk2_Column_Web_Compression,
    Write_Gk2_Column_Web_Compression,
    Copy_Gk2_Column_Web_Compression,
    ECHO(Gk2_Column_Web_Compression_Record, Print_Gk2_Column_Web_Compression_Input(r, d, 1))};
const Family<Gk3_Column_Web_Tension_Record> Gk3 = {
    "gk3",
    Init_Gk3_Column_Web_Tension,
    Init_Gk3_Column_Web_Tension_Sample,
    Read_Gk3_Column_Web_Tension,
    Write_Gk3_Column_Web_Tension,
    Copy_Gk3_Column_Web_Tension,
    ECHO(Gk3_Column_Web_Tension_Record, Print_Gk3_Column_Web_Tension_Input(r, d, 1, 1))};
const Family<Gk4_Column_Flange_Bending_Record> Gk4 = {
    "gk4",
    Init_Gk4_Column_Flange_Bending,
    Init_Gk4_Column_Flange_Bending_Sample,
    Read_Gk4_Column_Flange_Bending,
    Write_Gk4_Column_Flange_Bending,
    Copy_Gk4_Column_Flange_Bending,
    ECHO(Gk4_Column_Flange_Bending_Record, Print_Gk4_Column_Flange_Bending_Input(r, d, 1))};
const Family<Gk5_End_Plate_Bending_Record> Gk5 = {
    "gk5",
    Init_Gk5_End_Plate_Bending,
    Init_Gk5_End_Plate_Bending_Sample,
    Read_Gk5_End_Plate_Bending,
    Write_Gk5_End_Plate_Bending,
    Copy_Gk5_End_Plate_Bending,
    ECHO(Gk5_End_Plate_Bending_Record, Print_Gk5_End_Plate_Bending_Input(r, d, 1))};
const Family<Gk6_Flange_Cleat_Bending_Record> Gk6 = {
    "gk6",
    Init_Gk6_Flange_Cleat_Bending,
    Init_Gk6_Flange_Cleat_Bending_Sample,
    Read_Gk6_Flange_Cleat_Bending,
    Write_Gk6_Flange_Cleat_Bending,
    Copy_Gk6_Flange_Cleat_Bending,
    ECHO(Gk6_Flange_Cleat_Bending_Record, Print_Gk6_Flange_Cleat_Bending_Input(r, d, 1))};
const Family<Gk7_Beam_Flange_Web_Compression_Record> Gk7 = {
    "gk7",
    Init_Gk7_Beam_Flange_Web_Compression,
    Init_Gk7_Beam_Flange_Web_Compression_Sample,
    Read_Gk7_Beam_Flange_Web_Compression,
    Write_Gk7_Beam_Flange_Web_Compression,
    Copy_Gk7_Beam_Flange_Web_Compression,
    ECHO(Gk7_Beam_Flange_Web_Compression_Record,
         Print_Gk7_Beam_Flange_Web_Compression_Input(r, d, 1))};
const Family<Gk8_Beam_Web_Tension_Record> Gk8 = {
    "gk8",
    Init_Gk8_Beam_Web_Tension,
    Init_Gk8_Beam_Web_Tension_Sample,
    Read_Gk8_Beam_Web_Tension,
    Write_Gk8_Beam_Web_Tension,
    Copy_Gk8_Beam_Web_Tension,
    ECHO(Gk8_Beam_Web_Tension_Record, Print_Gk8_Beam_Web_Tension_Input(r, d, 1))};
const Family<Gk9_Plate_Tension_Compression_Shear_Record> Gk9 = {
    "gk9",
    Init_Gk9_Plate_Tension_Compression_Shear,
    Init_Gk9_Plate_Tension_Compression_Shear_Sample,
    Read_Gk9_Plate_Tension_Compression_Shear,
    Write_Gk9_Plate_Tension_Compression_Shear,
    Copy_Gk9_Plate_Tension_Compression_Shear,
    ECHO(Gk9_Plate_Tension_Compression_Shear_Record,
         Print_Gk9_Plate_Tension_Compression_Shear_Input(r, d, 1))};
const Family<Gk10_Bolts_Tension_Record> Gk10 = {
    "gk10",
    Init_Gk10_Bolts_Tension,
    Init_Gk10_Bolts_Tension_Sample,
    Read_Gk10_Bolts_Tension,
    Write_Gk10_Bolts_Tension,
    Copy_Gk10_Bolts_Tension,
    ECHO(Gk10_Bolts_Tension_Record, Print_Gk10_Bolts_Tension_Input(r, d, 1))};
const Family<Gk11_Bolts_Shear_Record> Gk11 = {
    "gk11",
    Init_Gk11_Bolts_Shear,
    Init_Gk11_Bolts_Shear_Sample,
    Read_Gk11_Bolts_Shear,
    Write_Gk11_Bolts_Shear,
    Copy_Gk11_Bolts_Shear,
    ECHO(Gk11_Bolts_Shear_Record, Print_Gk11_Bolts_Shear_Input(r, d, 1))};
const Family<Gk12_Plate_Bearing_Record> Gk12 = {
    "gk12",
    Init_Gk12_Plate_Bearing,
    Init_Gk12_Plate_Bearing_Sample,
    Read_Gk12_Plate_Bearing,
    Write_Gk12_Plate_Bearing,
    Copy_Gk12_Plate_Bearing,
    ECHO(Gk12_Plate_Bearing_Record, Print_Gk12_Plate_Bearing_Input(r, d, 1))};
// From here the selecting byte no longer follows the number in the name. The families gk1 to gk12
// have the indices 0 to 11, and gk15, gk19 and gk20 follow directly with 12, 13 and 14.
const Family<Gk15_End_Plate_Separating_Layer_Record> Gk15 = {
    "gk15",
    Init_Gk15_End_Plate_Separating_Layer,
    Init_Gk15_End_Plate_Separating_Layer_Sample,
    Read_Gk15_End_Plate_Separating_Layer,
    Write_Gk15_End_Plate_Separating_Layer,
    Copy_Gk15_End_Plate_Separating_Layer,
    ECHO(Gk15_End_Plate_Separating_Layer_Record,
         Print_Gk15_End_Plate_Separating_Layer_Input(r, d, 1))};
const Family<Gk19_Weld_Record> Gk19 = {"gk19",
                                       Init_Gk19_Weld,
                                       Init_Gk19_Weld_Sample,
                                       Read_Gk19_Weld,
                                       Write_Gk19_Weld,
                                       Copy_Gk19_Weld,
                                       ECHO(Gk19_Weld_Record, Print_Gk19_Weld_Input(r, d, 1))};
const Family<Gk20_Haunched_Beam_Compression_Record> Gk20 = {
    "gk20",
    Init_Gk20_Haunched_Beam_Compression,
    Init_Gk20_Haunched_Beam_Compression_Sample,
    Read_Gk20_Haunched_Beam_Compression,
    Write_Gk20_Haunched_Beam_Compression,
    Copy_Gk20_Haunched_Beam_Compression,
    ECHO(Gk20_Haunched_Beam_Compression_Record,
         Print_Gk20_Haunched_Beam_Compression_Input(r, d, 1))};
// With the initialiser in the place of the sample, the seed is the block of a freshly initialised
// record.
const Family<T_Stub_Tension_Record> Tension = {
    "t_stub_tension",
    Init_T_Stub_Tension,
    Init_T_Stub_Tension,
    Read_T_Stub_Tension,
    Write_T_Stub_Tension,
    Copy_T_Stub_Tension,
    ECHO(T_Stub_Tension_Record, Print_T_Stub_Tension_Input(r, d, 1))};
const Family<T_Stub_Compression_Record> Compression = {
    "t_stub_compression",
    Init_T_Stub_Compression,
    Init_T_Stub_Compression,
    Read_T_Stub_Compression,
    Write_T_Stub_Compression,
    Copy_T_Stub_Compression,
    ECHO(T_Stub_Compression_Record, Print_T_Stub_Compression_Input(r, d, 1))};
#undef ECHO

// Twelve families gk1 to gk12, three more gk records and two T-stubs. The number has to grow
// together with the switch in With_Family: if it stays too small, a new last case is not reached;
// if it is too large, the surplus indices run the default family a second time.
enum { FAMILY_COUNT = 17 };

// Calls f on the family of the index (0 .. FAMILY_COUNT - 1).
template <class F> void With_Family(int index, F f) {
  // Each family is a type of its own, so they cannot sit in one array. The switch makes the choice
  // at run time and f, a generic lambda at both call sites, is instantiated once for each record
  // type. The order of the cases gives the first input byte its meaning: moving one makes stored
  // inputs select another block.
  switch (index) {
  case 0:
    return f(Gk1);
  case 1:
    return f(Gk2);
  case 2:
    return f(Gk3);
  case 3:
    return f(Gk4);
  case 4:
    return f(Gk5);
  case 5:
    return f(Gk6);
  case 6:
    return f(Gk7);
  case 7:
    return f(Gk8);
  case 8:
    return f(Gk9);
  case 9:
    return f(Gk10);
  case 10:
    return f(Gk11);
  case 11:
    return f(Gk12);
  case 12:
    return f(Gk15);
  case 13:
    return f(Gk19);
  case 14:
    return f(Gk20);
  case 15:
    return f(Tension);
  // Index 16, the last one. As a default it would also take any number out of range, but both
  // callers stay below FAMILY_COUNT.
  default:
    return f(Compression);
  }
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  // Gives one seed for each family, so every block reader has a well-formed starting input.
  for (int i = 0; i < FAMILY_COUNT; i++)
    With_Family(i, [i](const auto &family) { Seed(i, family); });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // An empty input has no byte to select a family. One byte is enough: the reader then gets an
  // empty block.
  if (size < 1) return 0;
  // The remainder makes every byte value select a family: 3 and 20 both lead to Gk4, since 20 % 17
  // is 3. The selecting byte itself is not part of the block.
  With_Family(data[0] % FAMILY_COUNT, [&](const auto &family) { Run(data + 1, size - 1, family); });
  return 0;
}
