#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_pack_loader.h"

namespace varnellibrary {

/// The registered packs, in the order they are searched.
std::vector<std::shared_ptr<FilePackLoader>>& PackFileList();

void AddPackFile(const std::filesystem::path& path);

/// Registers "data.dat" and "data2.dat" of the working directory; later calls do nothing.
void OpenPackFiles();

/// Reads a data file from the first pack that has it. A failure leaves `out` unchanged.
HResult LoadFileFromPacks(std::string_view name, LoadedFile& out);

/// A line for each pack that is missing, unreadable or damaged, naming it and the folder where it
/// was looked for, each line after a line feed; empty when all are well.
std::string DescribePackProblems();

}  // namespace varnellibrary
