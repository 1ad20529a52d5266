// Looks names up across two packs, as the game does with "data.dat" and "data2.dat", and a third
// that is whatever the input leaves over.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/pack_files.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/fixtures.h"

namespace {

using tools::PackedFile;

/// Names of up to 30 pieces, multibyte ones among them: never beyond the 256 units a pack holds.
std::string MakeName(FuzzedDataProvider& input) {
  static constexpr const char* kPieces[] = {"data/", "texture/", "./", "/", ".", "a", "A",
                                            "あ",    "漢",       "é",  "𝄞", " ", "_", "0"};
  std::string name;
  const int pieces = input.ConsumeIntegralInRange(0, 30);
  for (int i = 0; i < pieces; ++i) {
    name += kPieces[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1)];
  }
  return name;
}

std::vector<PackedFile> MakeFiles(FuzzedDataProvider& input) {
  std::vector<PackedFile> files(input.ConsumeIntegralInRange(0, 6));
  for (PackedFile& file : files) {
    file.name = MakeName(input);
    file.bytes = input.ConsumeRandomLengthString(64);
  }
  return files;
}

/// What the first of `packs` that holds `name` holds under it.
std::optional<std::string> Expected(const std::vector<std::vector<PackedFile>>& packs,
                                    std::string_view name) {
  if (name.starts_with("./")) name.remove_prefix(2);
  for (const auto& pack : packs) {
    for (const PackedFile& file : pack) {
      if (file.name == name) return file.bytes;
    }
  }
  return std::nullopt;
}

}  // namespace

void Fuzz(std::string_view bytes) {
  const test_support::ScratchDirectory directory;
  FuzzedDataProvider input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const std::vector<std::vector<PackedFile>> packs = {MakeFiles(input), MakeFiles(input)};
  std::vector<std::string> names = {MakeName(input)};
  for (const auto& pack : packs) {
    for (const PackedFile& file : pack) names.push_back(file.name);
  }
  test_support::WriteFile("data.dat", tools::BuildPack(packs[0]));
  test_support::WriteFile("data2.dat", tools::BuildPack(packs[1]));
  test_support::WriteFile("rest.dat", input.ConsumeRemainingBytesAsString());
  varnellibrary::PackFileList().clear();
  for (const char* pack : {"data.dat", "data2.dat", "rest.dat"}) varnellibrary::AddPackFile(pack);
  // A pack as the pack tool writes it is never told as damaged.
  for (const std::size_t built : {0, 1}) {
    Require(varnellibrary::PackFileList()[built]->Condition() ==
            varnellibrary::PackCondition::Usable);
  }

  for (const std::string& name : names) {
    varnellibrary::LoadedFile file;
    const bool found = Succeeded(varnellibrary::LoadFileFromPacks(name, file));
    if (const auto expected = Expected(packs, name)) Require(found && file.Bytes() == *expected);
  }
  varnellibrary::PackFileList().clear();
  varnellibrary::ForgetFileProblems();
}
