/*
 * Renders a score file to a stereo WAV file, taking each instrument that the score names from a
 * folder given on the command line.
 */
#include <regex>
#include <stdexcept>

#include "tools/score_render.h"
#include "tools/tool_main.h"
#include "tools/wave_writer.h"

int main(int argc, char** argv) {
  return tools::RunTool(
      argc, argv, 3, "SCORE INSTRUMENT_FOLDER WAV", [](const tools::Arguments& arguments) {
        const std::filesystem::path folder = arguments[1];
        const auto instruments = [&](const std::string& name) {
          // The name becomes part of a path, so these characters keep slashes and dots out of it.
          if (!std::regex_match(name, std::regex("[a-z0-9_]+"))) {
            throw std::runtime_error("an instrument's name is made of a-z, 0-9 and _");
          }
          return tools::ReadInstrument(tools::ReadInput(folder / (name + ".instrument")));
        };
        std::vector<std::int16_t> samples;
        try {
          const auto score = tools::ParseScore(tools::ReadInput(arguments[0]));
          samples = tools::MasterScore(score, tools::MixScore(score, instruments));
        } catch (const tools::ScoreError& error) {
          // Puts the score's path before the message, which already gives the line.
          throw std::runtime_error(arguments[0] + ": " + error.what());
        }
        tools::WriteOutput(arguments[2],
                           tools::BuildWave(samples, tools::kSynthSamplesPerSecond, 2));
      });
}
