#pragma once

#include <string_view>

#include "stage/field/map_file.h"
#include "tests/fuzz/fuzz_target.h"

/// What the reader of either map grammar promises of any bytes: one row a line, and never more
/// cells than the bytes could hold.
inline void FuzzMapCells(std::string_view bytes, ostrel_game::MapFileKind kind) {
  const auto rows = ostrel_game::ReadMapCells(bytes, kind);
  std::size_t lines = 1;
  std::size_t cells = 0;
  for (const char byte : bytes) lines += byte == '\n';
  for (const auto& row : rows) cells += row.size();
  Require(rows.size() == lines);
  Require(cells <= bytes.size());
}
