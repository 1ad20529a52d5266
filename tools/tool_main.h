#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the build tools share. Unlike the game, they report any failure by throwing.
namespace tools {

using Arguments = std::vector<std::string>;

/// Runs `tool` with at least `minArguments`, prints what it throws and returns the exit code.
int RunTool(int argc, char** argv, std::size_t minArguments, std::string_view usage,
            const std::function<void(const Arguments&)>& tool);

std::string ReadInput(const std::filesystem::path& path);
/// Atomic, so that an interrupted build leaves no half file and a running game keeps its packs.
void WriteOutput(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tools
