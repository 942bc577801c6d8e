/*
 * Runs Trelix_Main, then Trelix_End, and returns the former's code.
 */
#include "shell/main/startup.h"

int main(int argc, char **argv) {
  const int code = Trelix_Main(argc, argv);
  Trelix_End();
  return code;
}
