#include "main/Application.h"
#include "main/Games.h"
#include "main/Program.h"

int main(int argc, char** argv) {
  const vorla::Program hall{.games = vorla::BuiltInGames,
                            .start = [](vorla::Application& application) { application.Start(); }};
  return vorla::RunProgram(hall, argc, argv);
}
