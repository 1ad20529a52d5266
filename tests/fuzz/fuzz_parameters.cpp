/*
 * Binds the tunables from arbitrary bytes and requires one bound text to decode from CP932 into no
 * more units than it has bytes.
 */
#include "engine/parameter_file.h"
#include "frontend/all_tunables.h"
#include "platform/encoding.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  BindTunables(ParameterFile(bytes));
  const std::string& text = tunables::ScenarioNames[0];
  Require(platform::DecodeCp932(text).size() <= text.size());
}
