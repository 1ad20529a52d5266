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
/// was looked for, each line after a line feed; empty when all are well. When a pack is missing,
/// a last line says where to start the game.
std::string DescribePackProblems();

/// Remembers, for the box that tells of the failure it causes, that the data file `name` was read
/// but cannot be used; `why` ends the sentence ("は画像として読めません。").
void NoteUnusableFile(std::string_view name, std::string_view why);
/// A line for each data file that could not be read or used since `ForgetFileProblems`, naming
/// it and the pack it was looked up in, each line after a line feed; empty when there was none.
std::string DescribeFileProblems();
/// Called before a new attempt, so that its box tells only of what that attempt met.
void ForgetFileProblems();
/// What a box that tells of a failure adds: the files, then the packs.
inline std::string DescribeDataProblems() {
  return DescribeFileProblems() + DescribePackProblems();
}

}  // namespace varnellibrary
