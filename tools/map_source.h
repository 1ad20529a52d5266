#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Map sources are text a person edits: a legend that gives each character of the grid a chip and
// an object, then the grid, one character a cell.
//
//   base                          event over stage01_ev01.map
//   legend                        legend
//   . grass                       g group
//   # thicket wall                grid
//   1 grass start1                (the base map's grid, with the wave's objects written in)
//   grid
//   #####
//   #.1.#
//
// A chip is a name of tools/map_chips.cpp; a ground with edges picks the chip of the sides on
// which it meets other ground, a ground with several chips picks one by the cell. Objects are
// wall, start1, start2, group, marker, subordinate, spawner, provisional, snow-burst, snow-fan,
// boss-marker. In an event map every cell that still shows the base map's character places
// nothing. Lines beginning with ';' before the grid are comments.
namespace tools {

using ReadSource = std::function<std::string(const std::filesystem::path&)>;

/// The map file of `source`, which names its base map relative to `folder`. Throws on any fault.
std::string CompileMap(std::string_view source, const std::filesystem::path& folder,
                       const ReadSource& read);

}  // namespace tools
