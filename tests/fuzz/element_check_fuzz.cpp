// The element-check model block: read without a crash, a leak or undefined
// behaviour; a model read is written, read back and written again to the
// same bytes, and its elements are checked silently and with a protocol.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "material/bolted_connection_file.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/element_check_protocol.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/fuzz/fuzz_round_trip.h"

namespace {

std::string Written(Element_Check_Model *model) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Element_Check_Model(out, model) == 0, "model write failed");
  return Fuzz_Close_Output(out, "written");
}

void Check_Results(const Element_Check_Model &model) {
  FUZZ_CHECK(!std::isnan(model.max_utilisation), "maximum utilisation is not a number");
}

// ---- Seeds ----------------------------------------------------------------

// Words the bolted block of each version adds after its value lines: none
// in version 0, then the distance switch, the check switches, the filler,
// e1 of plate 2, L_j, the three of version 6 and alpha_M of version 7.
const int Bolted_Tail_Words[BOLTED_CONNECTION_BLOCK_VERSION + 1] = {0, 1, 6, 7, 8, 9, 12, 13};

// The current bolted block cut back to an older version: version word and
// the words of the last line that the older block did not have.
std::string Bolted_Block(Bolted_Connection_Record *bolted, int version) {
  FILE *out = Fuzz_Open_Output("bolted");
  Write_Bolted_Connection_Record(out, bolted);
  std::string block = Fuzz_Close_Output(out, "bolted");
  if (version >= BOLTED_CONNECTION_BLOCK_VERSION) return block;
  const size_t tail = block.rfind('\n', block.size() - 2) + 1;
  std::istringstream words(block.substr(tail));
  std::string kept, word;
  for (int i = 0; i < Bolted_Tail_Words[version] && words >> word; i++) kept += " " + word;
  const size_t head = block.find('\n');
  return " " + std::to_string(version) + block.substr(head, tail - head) + kept + "\n";
}

// The model block of the version (0: no rule edition in the settings) with
// the bolted block of its version.
std::string Model_Block(Element_Check_Model *m, int version, int bolted_version) {
  FILE *out = Fuzz_Open_Output("seed");
  fprintf(out, " %d\n", version);
  if (version >= 1) fprintf(out, " %d", m->nad_version);
  fprintf(out, " %d %d %d %d %d %d %d\n", m->bolted_active, m->welded_active, m->tension_active,
          m->compression_active, m->file_state, m->with_loads, m->single_material);
  Write_Safety_Factor_Record(out, &m->safety_factors);
  Write_Steel_Material_Record(out, &m->material);
  fputs(Bolted_Block(&m->bolted, bolted_version).c_str(), out);
  Write_Welded_Connection_Record(out, &m->welded);
  Write_T_Stub_Tension(out, &m->t_stub_tension);
  Write_T_Stub_Compression(out, &m->t_stub_compression);
  Write_Output_Properties(out, &m->output);
  return Fuzz_Close_Output(out, "seed");
}

void Seed_Model(const std::string &name, Element_Check_Model *model) {
  Fuzz_Seed(name, Written(model));
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  Element_Check_Model model;
  Set_Element_Check_Model_Defaults(&model);
  Seed_Model("preset", &model);
  static const char *const kinds[] = {"bolt", "rivet", "injection", "pin", "anchor"};
  for (int kind = BOLT_KIND_BOLT; kind <= BOLT_KIND_ANCHOR; kind++) {
    Set_Element_Check_Model_Defaults(&model);
    model.bolted.fastener.Kind = kind;
    model.bolted.shear_category = 1 + kind % 3;
    model.bolted.F_Ed = 40000.0;
    model.bolted.F_t_Ed = 20000.0;
    Seed_Model(std::string("fastener_") + kinds[kind], &model);
  }
  static const char *const welds[] = {"fillet", "slot", "butt", "plug"};
  for (int type = WELD_FILLET; type <= WELD_PLUG; type++) {
    Set_Element_Check_Model_Defaults(&model);
    model.welded.weld.type = type;
    model.welded.weld.d = 20.0;
    model.welded.weld.l = 60.0;
    model.welded.load_input = type % 3;
    model.welded.N_Ed = 50000.0;
    model.welded.sigma_perp_Ed = 100.0;
    model.welded.F_w_Ed_given = 300000.0;
    Seed_Model(std::string("weld_") + welds[type], &model);
  }
  for (int kind = T_STUB_COLUMN_FLANGE; kind <= T_STUB_EXTENSION; kind++) {
    for (int bolts = 2; bolts <= 4; bolts += 2) {
      Set_Element_Check_Model_Defaults(&model);
      T_Stub_Tension_Record &stub = model.t_stub_tension;
      stub.Stub_Kind = kind;
      stub.n_sr = bolts;
      stub.n_b = bolts == 4 ? 2 : 1;
      stub.w_2 = 60.0;
      stub.l_f = 200.0;
      stub.Four_Bolt_Method = kind;
      stub.F_t_Ed[0] = 50000.0;
      model.t_stub_compression.c_2 = kind == 2 ? 40.0 : 0.0;
      model.t_stub_compression.F_c_Ed = 100000.0;
      Seed_Model("t_stub_" + std::to_string(kind) + "_" + std::to_string(bolts), &model);
    }
  }
  Set_Element_Check_Model_Defaults(&model);
  model.bolted.plate_2.t = 20.0;
  model.bolted.shear_planes = 2;
  for (int version = 0; version < BOLTED_CONNECTION_BLOCK_VERSION; version++)
    Fuzz_Seed("bolted_v" + std::to_string(version), Model_Block(&model, 1, version));
  Fuzz_Seed("model_v0", Model_Block(&model, 0, BOLTED_CONNECTION_BLOCK_VERSION));
  Fuzz_Seed("model_v0_bolted_v0", Model_Block(&model, 0, 0));
  Fuzz_Seed("new_model", " -1\n");
  Free_Element_Check_Model(&model);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Element_Check_Model *first = new Element_Check_Model;
  FILE *in = Fuzz_Open_Input(data, size);
  FUZZ_CHECK(in != nullptr);
  const int result = Read_Element_Check_Model(in, first);
  fclose(in);
  FUZZ_CHECK(result == 0 || result == 1, "unknown result");
  FUZZ_CHECK(first->file_state == 0, "file state after a read");
  if (result == 0) {
    const std::string once = Written(first);
    Element_Check_Model *second = new Element_Check_Model;
    FILE *again = Fuzz_Open_Scratch("written");
    FUZZ_CHECK(again != nullptr);
    if (Read_Element_Check_Model(again, second) != 0) {
      fprintf(stderr, "element checks written:\n%s\n", once.c_str());
      Fuzz_Fail(__FILE__, __LINE__, "read back", "element checks");
    }
    fclose(again);
    Fuzz_Check_Same(once, Written(second), "element checks");

    Run_Element_Checks(first, nullptr);
    Check_Results(*first);
    FILE *document = Fuzz_Document();
    Reset_OLI_Writer_State();
    Run_Element_Checks(second, document);
    fclose(document);
    Check_Results(*second);
    // The protocol computes what the silent run computes. (An element the
    // silent run refused may pass in the protocol: its drawing's input check
    // corrects refused file values before the resistance.)
    if (first->max_utilisation > -0.001)
      FUZZ_CHECK(first->max_utilisation == second->max_utilisation,
                 "silent and printed runs differ");
    Free_Element_Check_Model(second);
    delete second;
  }
  Free_Element_Check_Model(first);
  delete first;
  return 0;
}
