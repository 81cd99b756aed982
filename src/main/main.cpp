/*
 * Runs the hall's program through RunProgram and returns its result as the exit code.
 */
#include "main/Program.h"

int main(int argc, char** argv) {
  return vorla::RunProgram(vorla::HallProgram(), argc, argv);
}
