/*
 * Hands the command line to Scenex_Main, whose result becomes the exit code.
 */
#include "viewer/scenex.h"

int main(int argc, char **argv) {
  return Scenex_Main(argc, argv);
}
