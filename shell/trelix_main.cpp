#include "shell/main/startup.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

int main(int argc, char **argv) {
  const int code = Trelix_Main(argc, argv);
  // The program's end: the joint's tables go with it.
  Free_Joint_Model(&Current_Joint_Model);
  return code;
}
