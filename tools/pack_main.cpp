/*
 * Packs the files named on the command line, read from under the root folder, into one pack. They
 * keep the order and the names given there, and all their bytes are in memory before the pack is
 * written.
 */
#include <span>

#include "tools/pack_writer.h"
#include "tools/tool_main.h"

int main(int argc, char** argv) {
  return tools::RunTool(argc, argv, 2, "PACK ROOT [NAME...]",
                        [](const tools::Arguments& arguments) {
                          const std::filesystem::path root = arguments[1];
                          std::vector<tools::PackedFile> files;
                          for (const std::string& name : std::span(arguments).subspan(2)) {
                            files.push_back({name, tools::ReadInput(root / name)});
                          }
                          tools::WriteOutput(arguments[0], tools::BuildPack(files));
                        });
}
