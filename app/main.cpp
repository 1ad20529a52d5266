/*
 * Runs the start-up before creating the system, then turns the application's result into the
 * process's exit code.
 */
#include <cstdlib>

#include "app/application.h"
#include "frontend/all_tunables.h"
#include "frontend/kestavar_content.h"

int main() {
  if (Failed(ostrel_game::InitProgram())) return EXIT_FAILURE;
  const auto system = platform::CreateSystem();
  ostrel_game::KestavarContent content;
  return Succeeded(ostrel_game::RunApplication(*system, content)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
