#include "stage/field/map_file.h"
#include "tests/fuzz/fuzz_target.h"

void Fuzz(std::string_view bytes) {
  using namespace ostrel_game;
  const auto rows = ReadMapCells(bytes, MapFileKind::Base);
  // One row a line, never more cells than the bytes could hold.
  std::size_t lines = 1;
  std::size_t cells = 0;
  for (const char byte : bytes) lines += byte == '\n';
  for (const auto& row : rows) cells += row.size();
  Require(rows.size() == lines);
  Require(cells <= bytes.size());
}
