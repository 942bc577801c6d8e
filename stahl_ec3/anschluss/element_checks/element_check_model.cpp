// Initial values, the preset of a new model, the data-file block of the
// element checks and the links of the shared settings into the T-stubs.
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"

#include "material/bolt.h"
#include "material/bolted_connection_file.h"
#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekalloc.h"

namespace {

// Nulling the pointer lets the model be initialised, filled or freed again later: a second call
// finds null and releases nothing.
void Free_Model_Remarks(Output_Properties *output) {
  if (output->remarks) Zek_Free(__FILE__, __LINE__, "remarks", output->remarks);
  output->remarks = nullptr;
}

// Writes only the defaults of the fastener, the two thicknesses, the tension category and the
// spacings. The other fields keep what Init_Element_Check_Model gave them, so that call has to
// come first.
void Preset_Bolted(Bolted_Connection_Record *bolted) {
  Set_Bolt_Record_Defaults(&bolted->fastener);
  bolted->plate_1.t = 10.0;
  bolted->plate_2.t = 16.0;
  // Reads Large_Key_Width from the fastener, so it must stay behind the bolt defaults set above.
  bolted->tension_category = bolted->fastener.Large_Key_Width ? 5 : 4;
  bolted->e1_1 = 50.0;
  bolted->e1_2 = 40.0;
  bolted->e2_1 = 30.0;
  bolted->e2_2 = 30.0;
  bolted->p1 = 70.0;
  bolted->p2 = 80.0;
}

// Like the bolted preset, this relies on the record having been initialised. The two option bits
// are assigned, not added, so earlier options are dropped.
void Preset_Welded(Welded_Connection_Record *welded) {
  Init_Weld_Record_Preset(&welded->weld);
  welded->sides = WELD_BOTH_SIDES;
  welded->plate_1.t = 10.0;
  welded->plate_2.t = 16.0;
  welded->options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRIC;
}

void Preset_T_Stub_Tension(T_Stub_Tension_Record *stub) {
  stub->Single_Row = 1;
  stub->Inner_Row = 0;
  stub->e = 50.0;
  stub->m = 30.0;
  stub->e_1 = 60.0;
  stub->m_1 = 25.0;
  stub->Flange_Plate.t = 20.0;
  stub->Flange_Plate.l = 140.0;
  Set_Bolt_Record_Defaults(&stub->Bolt);
  // Every read of the T-stub's block sets the weld-check-off switch; a new
  // model holds it already, so that it reads back to the block it writes.
  stub->No_Weld_Check = 1;
}

void Preset_T_Stub_Compression(T_Stub_Compression_Record *stub) {
  stub->Plate.t = 20.0;
  stub->Plate.b = 250.0;
  stub->Plate.l = 400.0;
  stub->c_1 = 40.0;
  stub->c_2 = 0.0;
  stub->t_s = 10.0;
  stub->b_s = 250.0;
}

// The stored fields after the version; 0 read, 1 failed.
int Read_Model_Fields(FILE *file, Element_Check_Model *model, int version) {
  // A version 0 block has no rule edition in front and starts directly with the seven switches.
  // From version 1 on the edition is read first and made the global one before the records that
  // follow are read.
  if (version >= 1) {
    if (fscanf(file, "%d", &model->nad_version) != 1) return 1;
    Set_EC3_NAD_Version(model->nad_version);
  } else {
    model->nad_version = 0;
  }
  // With the edition these are the eight integers that Write_Element_Check_Model puts on one line.
  // Their order must match there.
  if (fscanf(file, "%d%d%d%d%d%d%d", &model->bolted_active, &model->welded_active,
             &model->tension_active, &model->compression_active, &model->file_state,
             &model->with_loads, &model->single_material) != 7)
    return 1;
  // The records follow in exactly the order they are written. The first failure ends the read and
  // leaves the later records at their initial values.
  if (Read_Safety_Factor_Record(file, &model->safety_factors)) return 1;
  if (Read_Steel_Material_Record(file, &model->material)) return 1;
  // The reader is given the bolted switch, so the switches have to be read before this record.
  if (Read_Bolted_Connection_Record(file, &model->bolted, model->bolted_active)) return 1;
  if (Read_Welded_Connection_Record(file, &model->welded)) return 1;
  if (Read_T_Stub_Tension(file, &model->t_stub_tension)) return 1;
  if (Read_T_Stub_Compression(file, &model->t_stub_compression)) return 1;
  if (Read_Output_Properties(file, &model->output)) return 1;
  // Both output switches are turned on for version 0 blocks. This has to follow
  // Read_Output_Properties, which fills the same record.
  if (version == 0) {
    model->output.intermediate_results = 1;
    model->output.explanatory_sketches = 1;
  }
  return 0;
}

} // namespace

// Sets the edition in the model only. The global EC3_NAD_Version is set by the defaults, the read
// and the run.
void Init_Element_Check_Model(Element_Check_Model *model) {
  if (!model) return;
  model->nad_version = 0;
  Init_Safety_Factor_Record(&model->safety_factors);
  // Set between initialising and updating, so that the update already finds the switch.
  model->safety_factors.Standardised = 1;
  Update_Safety_Factor_Record(&model->safety_factors);
  model->single_material = 0;
  Init_Steel_Material_Record(&model->material);
  model->file_state = 0;
  model->with_loads = 0;
  model->bolted_active = 1;
  Init_Bolted_Connection_Record(&model->bolted);
  model->welded_active = 1;
  Init_Welded_Connection_Record(&model->welded);
  model->tension_active = 1;
  Init_T_Stub_Tension(&model->t_stub_tension);
  model->compression_active = 1;
  Init_T_Stub_Compression(&model->t_stub_compression);
  model->max_utilisation = 0.0;
  Init_Output_Properties(&model->output);
}

// The presets overwrite selected fields only, so the full initialisation comes first and the
// values that differ follow it.
void Set_Element_Check_Model_Defaults(Element_Check_Model *model) {
  if (!model) return;
  Init_Element_Check_Model(model);
  model->nad_version = 1;
  // Keeps the global edition in step with the field just set.
  Set_EC3_NAD_Version(1);
  model->single_material = 0;
  model->with_loads = 1;
  model->file_state = 0;
  Reset_Steel_Material_Record(&model->material);
  Preset_Bolted(&model->bolted);
  Preset_Welded(&model->welded);
  Preset_T_Stub_Tension(&model->t_stub_tension);
  Preset_T_Stub_Compression(&model->t_stub_compression);
}

void Free_Element_Check_Model(Element_Check_Model *model) {
  if (!model) return;
  Free_Model_Remarks(&model->output);
}

// Stops at the first failed write, which leaves an incomplete block in the file. A new field needs
// a higher block version and a matching branch in Read_Model_Fields.
int Write_Element_Check_Model(FILE *file, Element_Check_Model *model) {
  if (!file || !model) return 1;
  if (fprintf(file, " %d\n", ELEMENT_CHECK_MODEL_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %d %d %d %d %d %d %d %d\n", model->nad_version, model->bolted_active,
              model->welded_active, model->tension_active, model->compression_active,
              model->file_state, model->with_loads, model->single_material) < 0)
    return 1;
  if (Write_Safety_Factor_Record(file, &model->safety_factors)) return 1;
  if (Write_Steel_Material_Record(file, &model->material)) return 1;
  if (Write_Bolted_Connection_Record(file, &model->bolted)) return 1;
  if (Write_Welded_Connection_Record(file, &model->welded)) return 1;
  if (Write_T_Stub_Tension(file, &model->t_stub_tension)) return 1;
  if (Write_T_Stub_Compression(file, &model->t_stub_compression)) return 1;
  return Write_Output_Properties(file, &model->output) ? 1 : 0;
}

int Read_Element_Check_Model(FILE *file, Element_Check_Model *model) {
  if (!file || !model) return 1;
  // Initialising first gives defined values to every field that a failed or older block does not
  // supply.
  Init_Element_Check_Model(model);
  int version = 0;
  // Starts as failed, so an unreadable or unaccepted version number is reported without a branch
  // of its own.
  int result = 1;
  if (fscanf(file, "%d", &version) == 1) {
    if (version < 0) {
      // No data were stored: a new model.
      Set_Element_Check_Model_Defaults(model);
      result = 0;
    } else if (Check_Data_Version(version, ELEMENT_CHECK_MODEL_BLOCK_VERSION, 0)) {
      result = Read_Model_Fields(file, model, version);
    }
  }
  // Read_Model_Fields has stored the file's value here, so the reset comes last, and it also
  // applies after a failure.
  model->file_state = 0;
  return result;
}

// Stores a pointer to the model's own safety factors in the stub, so the model must stay in place
// while the stub is in use. The fields set here are overwritten on every call, whatever was read
// or entered before.
void Link_T_Stub_Tension(Element_Check_Model *model) {
  if (!model) return;
  T_Stub_Tension_Record &stub = model->t_stub_tension;
  stub.Link_Setting = model->single_material;
  stub.Loads_Given = model->with_loads;
  stub.Print_Verdict = 1;
  stub.Safety_Factors = &model->safety_factors;
  stub.Ultimate_Strength = 0;
  stub.Weld_Simplified = 1;
  stub.f_u_Filler = 0.0;
}

void Link_T_Stub_Compression(Element_Check_Model *model) {
  if (!model) return;
  T_Stub_Compression_Record &stub = model->t_stub_compression;
  stub.Link_Setting = model->single_material;
  stub.Loads_Given = model->with_loads;
  stub.Print_Verdict = 1;
  stub.Safety_Factors = &model->safety_factors;
  // A stub not classed as a base plate gets its effective area from the plate: with b = 250, c_2 =
  // 0, c_1 = 40 and t_s = 10, l_eff is 250 and b_eff is 0 + 40 + 10 = 50. For a base plate both
  // are cleared, so no values of an earlier link remain.
  if (!Is_T_Stub_Compression_Base_Plate(&stub)) {
    stub.l_eff = stub.Plate.b;
    stub.b_eff = stub.c_2 + stub.c_1 + stub.t_s;
  } else {
    stub.l_eff = 0.0;
    stub.b_eff = 0.0;
  }
}
