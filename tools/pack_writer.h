#pragma once

#include <string>
#include <vector>

namespace tools {

struct PackedFile {
  std::string name;
  std::string bytes;
};

/// The bytes of a pack. Throws when a name or the whole is too long for the format.
std::string BuildPack(const std::vector<PackedFile>& files);

}  // namespace tools
