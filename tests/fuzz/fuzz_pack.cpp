/*
 * Writes the input as a pack in a scratch directory and requires every listed file that loads to
 * be a contiguous piece of the input.
 */
#include "engine/file_pack_loader.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/fixtures.h"

void Fuzz(std::string_view bytes) {
  const test_support::ScratchDirectory directory;
  test_support::WriteFile("pack", bytes);
  varnellibrary::FilePackLoader pack("pack");
  for (const std::u16string& name : pack.Names()) {
    varnellibrary::LoadedFile file;
    if (Succeeded(pack.Load(std::string(name.begin(), name.end()), file))) {
      Require(bytes.find(file.Bytes()) != bytes.npos);
    }
  }
}
