#include "shell/main/startup.h"

int main(int argc, char **argv) {
  return Trelix_Main(argc, argv);
}
