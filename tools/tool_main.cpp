/*
 * Gives command-line tools a single place where failures end: file helpers throw with the path in
 * the message, and RunTool turns that into a line on stderr and a failing exit code.
 */
#include "tools/tool_main.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "platform/file.h"

namespace tools {

int RunTool(int argc, char** argv, std::size_t minArguments, std::string_view usage,
            const std::function<void(const Arguments&)>& tool) {
  const Arguments arguments(argv + 1, argv + argc);
  // Only too few arguments are refused; extra ones reach the tool, which may use or ignore them.
  if (arguments.size() < minArguments) {
    std::cerr << "usage: " << argv[0] << ' ' << usage << '\n';
    return EXIT_FAILURE;
  }
  try {
    tool(arguments);
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

std::string ReadInput(const std::filesystem::path& path) {
  auto bytes = platform::ReadFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  // Without the move, returning the string held by the optional would copy the whole file.
  return std::move(*bytes);
}

void WriteOutput(const std::filesystem::path& path, std::string_view bytes) {
  if (const auto error = platform::ReplaceFile(path, bytes)) {
    throw std::system_error(error, "cannot write " + path.string());
  }
}

}  // namespace tools
