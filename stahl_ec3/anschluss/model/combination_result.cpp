// The result array of a joint model: one cleared record per load
// combination, and the reset of the model's result extremes.
#include "stahl_ec3/anschluss/model/combination_result.h"

#include <cstring>

#include "stahl_ec3/anschluss/model/joint_model.h"
#include "zeklib/zekalloc.h"

namespace {

const char Source[] = "c:/src/stahl_ec3/anschluss/combination_result";

// Words of Result_Extremes_Record in their order; the values are the
// maximum utilisation followed by the eight stiffness extremes.

} // namespace

void Alloc_Combination_Results(Joint_Model *model) {
  if (!model) return;
  if (model->Loads.Count <= 0) model->Loads.Count = 1;
  // The array of the last calculation is resized and cleared where it lies:
  // a fresh array of some megabytes costs its pages anew on every run.
  const size_t bytes = static_cast<size_t>(model->Loads.Count) * sizeof(Combination_Result);
  void *block = Zek_Realloc(Source, __LINE__, "Combination_Result", model->Results, bytes);
  if (!block) {
    Zek_Free(Source, __LINE__, "Combination_Result", model->Results);
    model->Results = nullptr;
    Abort_Out_Of_Memory();
  }
  memset(block, 0, bytes);
  model->Results = static_cast<Combination_Result *>(block);
  Result_Extremes_Record *extremes = &model->Result_Extremes;
  for (double &value : extremes->Values) value = 0;
  extremes->Words[EXTREME_GOVERNING] = -1;
  extremes->Words[EXTREME_FAILED] = 0;
  extremes->Words[EXTREME_VERIFICATIONS] = 0;
  extremes->Words[EXTREME_NON_EMPTY] = 0;
}

void Free_Combination_Results(Joint_Model *model) {
  if (!model) return;
  Zek_Free(Source, __LINE__, "Combination_Result", model->Results);
  model->Results = nullptr;
}

void Clear_Side_Component_Results(Side_Component_Results *components) {
  if (!components) return;
  int32_t row_flags[RESULT_ROWS];
  int32_t closing[7];
  std::memcpy(row_flags, components->Row_Flags, sizeof row_flags);
  std::memcpy(closing, components->Closing_Words, sizeof closing);
  std::memset(components, 0, sizeof *components);
  std::memcpy(components->Row_Flags, row_flags, sizeof row_flags);
  std::memcpy(components->Closing_Words, closing, sizeof closing);
}

Side_Result *Clear_Side_Result_Tail(Side_Result *result) {
  if (!result) return result;
  for (int32_t &word : result->Components.Closing_Words) word = 0;
  return result;
}

void Raise_Utilisation(double *maximum, double u) {
  if (!maximum) return;
  if (u < -0.001)
    *maximum = u;
  else if (*maximum >= -0.001 && u > *maximum)
    *maximum = u;
}
