/*
 * Checks the fuzzer's bytes as the cells of a base map.
 */
#include "tests/fuzz/map_cells.h"

void Fuzz(std::string_view bytes) { FuzzMapCells(bytes, ostrel_game::MapFileKind::Base); }
