// The table of the component record families: each family's test file
// registers one row (its sample, block writer and reader, copy and
// calculation), and one parameterised test runs every row through the same
// checks of the stored block.
#ifndef TESTS_STAHL_EC3_ANSCHLUSS_COMPONENTS_COMPONENT_RECORDS_TABLE_H
#define TESTS_STAHL_EC3_ANSCHLUSS_COMPONENTS_COMPONENT_RECORDS_TABLE_H

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One family, type-erased: every function works on a record of its own that
// the row creates. The main result is what the computation after the
// preparation gives (a resistance in N), compared between two records.
struct Component_Record_Row {
  std::string name;
  int block_version = 0;
  // Bytes of a block written from a fresh sample.
  std::function<std::string()> sample_block;
  // Reads the bytes into a freshly initialised record: the reader's result,
  // and the block written from that record again into *written.
  std::function<int(const std::string &, std::string *written)> read_fresh;
  // Reads the bytes into a sample record; the block written from it after
  // the read (also after a refused read) into *written.
  std::function<int(const std::string &, std::string *written)> read_into_sample;
  // The block of a fresh record copied from a sample, and from no source.
  std::function<std::string()> copied_sample_block;
  std::function<std::string()> copied_nothing_block;
  std::function<std::string()> defaults_block;
  // Prepares and computes a sample, and a record read from the sample's
  // block; both main results.
  std::function<void(double *from_sample, double *from_block)> compute_both;
};

// Adds a row; call it from a static initialiser of the family's test file.
bool Register_Component_Record_Row(Component_Record_Row row);
const std::vector<Component_Record_Row> &Component_Record_Rows(void);

// Everything written to a temporary stream by write, as bytes.
std::string Component_Block_Bytes(const std::function<int(FILE *)> &write);
// A temporary stream holding the bytes, positioned at the start; its reader's result.
int Read_Component_Block(const std::string &bytes, const std::function<int(FILE *)> &read);

// A row built from a record type and its routines. init brings a record to
// the live initialiser's values; prepare_compute prepares and computes it
// and returns the main result.
template <class R>
Component_Record_Row
Make_Component_Record_Row(const char *name, int block_version, std::function<void(R *)> init,
                          std::function<void(R *)> sample, std::function<void(const R *, R *)> copy,
                          std::function<int(FILE *, R *)> write,
                          std::function<int(FILE *, R *)> read,
                          std::function<double(R *)> prepare_compute) {
  Component_Record_Row row;
  row.name = name;
  row.block_version = block_version;
  auto fresh = [init] {
    auto r = std::make_shared<R>();
    init(r.get());
    return r;
  };
  auto sampled = [sample] {
    auto r = std::make_shared<R>();
    sample(r.get());
    return r;
  };
  auto bytes_of = [write](R *r) {
    return Component_Block_Bytes([&](FILE *f) { return write(f, r); });
  };
  row.sample_block = [=] { return bytes_of(sampled().get()); };
  row.read_fresh = [=](const std::string &bytes, std::string *written) {
    auto r = fresh();
    const int result = Read_Component_Block(bytes, [&](FILE *f) { return read(f, r.get()); });
    if (written) *written = bytes_of(r.get());
    return result;
  };
  row.read_into_sample = [=](const std::string &bytes, std::string *written) {
    auto r = sampled();
    const int result = Read_Component_Block(bytes, [&](FILE *f) { return read(f, r.get()); });
    if (written) *written = bytes_of(r.get());
    return result;
  };
  row.copied_sample_block = [=] {
    auto s = sampled();
    auto d = fresh();
    copy(s.get(), d.get());
    return bytes_of(d.get());
  };
  row.copied_nothing_block = [=] {
    auto d = sampled();
    copy(nullptr, d.get());
    return bytes_of(d.get());
  };
  row.defaults_block = [=] { return bytes_of(fresh().get()); };
  row.compute_both = [=](double *from_sample, double *from_block) {
    auto s = sampled();
    const std::string bytes = bytes_of(s.get());
    *from_sample = prepare_compute(s.get());
    auto r = fresh();
    // A block that does not read gives no result to compare.
    if (Read_Component_Block(bytes, [&](FILE *f) { return read(f, r.get()); }) != 0) {
      *from_block = -1.0;
      return;
    }
    *from_block = prepare_compute(r.get());
  };
  return row;
}

#endif
