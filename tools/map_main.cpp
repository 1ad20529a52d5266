/*
 * Compiles the map source named by the first argument into the second, looking for a base map in
 * the source's own folder.
 */
#include "tools/map_source.h"
#include "tools/tool_main.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 2, "SOURCE ME4", [](const tools::Arguments& arguments) {
    const std::filesystem::path source(arguments[0]);
    tools::WriteOutput(arguments[1], tools::CompileMap(tools::ReadInput(source),
                                                       source.parent_path(), tools::ReadInput));
  });
}
