/*
 * Turns the recipe file named first into a mono WAV file named second, writing nothing unless
 * synthesis succeeds.
 */
#include "tools/synth.h"
#include "tools/tool_main.h"
#include "tools/wave_writer.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 2, "RECIPE WAV", [](const tools::Arguments& arguments) {
    const auto samples = tools::Synthesize(tools::ReadInput(arguments[0]));
    tools::WriteOutput(arguments[1], tools::BuildWave(samples, tools::kSynthSamplesPerSecond));
  });
}
