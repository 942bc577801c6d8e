// IPE 300 as a joint model (kN, m): at each flange (z = +-0.14465, 377.175 kN)
// and each web half (z = +-0.06965, 232.422 kN) one tension and one
// compression item of equal resistance; tension items carry 100 kN shear.
#ifndef TESTS_ORVANTEXTR_JOINTNMV_IPE300_H
#define TESTS_ORVANTEXTR_JOINTNMV_IPE300_H

#include "orvantextr/jointNMV.h"

struct Ipe300_Joint {
  JointNMV_Model *model;
  JointNMV_Result *result;
  explicit Ipe300_Joint(int nGT = 0, int nGC = 0)
      : model(New_JointNMV_Model(4, 4, nGT, nGC)), result(New_JointNMV_Result(4, 4, nGT, nGC)) {
    const double z[4] = {0.14465, 0.06965, -0.06965, -0.14465};
    const double F[4] = {377.175, 232.422, 232.422, 377.175};
    for (int i = 0; i < 4; i++) {
      model->tension[i].F_Rd = model->compression[i].F_Rd = F[i];
      model->tension[i].z = model->compression[i].z = z[i];
      model->tension[i].V_Rd = 100.0;
    }
  }
  ~Ipe300_Joint() {
    Free_JointNMV_Model(model);
    Free_JointNMV_Result(result);
  }
};

#endif
