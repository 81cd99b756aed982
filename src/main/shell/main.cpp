/*
 * Describes Doudizhu as a program of its own, with an identity, two games and the step that starts
 * its shell, and hands that to RunProgram, whose result becomes the exit code.
 */
#include "app/doudizhu/scenes/DoudizhuGame.h"
#include "app/doudizhu/standalone/ShellGame.h"
#include "main/Program.h"

int main(int argc, char** argv) {
  const vorla::Program shell{
      .identity = {.name = "vorla-doudizhu",
                   .title = "Vorla 斗地主",
                   .description =
                       "Doudizhu (斗地主) as an app of its own, for televisions and phones.",
                   .hallServers = false},
      .games =
          [] {
            return std::vector{vorla::ddz::DoudizhuGame(), vorla::ddz::ShellGame()};
          },
      .start = [](vorla::Application& /*application*/) { vorla::ddz::StartShell(); }};
  return vorla::RunProgram(shell, argc, argv);
}
