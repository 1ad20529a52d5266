#pragma once

#include <string_view>

namespace test_support {

/// Every conversation the stages load, in the order of the story.
inline constexpr std::string_view kConversationFiles[] = {
    "data2/stage/stage01_conv_begin.dat",    "data2/stage/stage01_conv_end.dat",
    "data/stage/stage02_conv_begin.dat",     "data/stage/stage02_conv_end.dat",
    "data/stage/stage03_conv_begin.dat",     "data/stage/stage03_conv_beforeboss.dat",
    "data/stage/stage03_conv_afterboss.dat", "data/stage/stage03_conv_end.dat",
    "data/stage/stage04_conv_begin.dat",     "data/stage/stage04_conv_end.dat",
    "data/stage/stage05_conv_begin.dat",     "data/stage/stage05_conv_end.dat",
    "data/stage/stage06_conv_begin.dat",     "data/stage/stage06_conv_beforeboss.dat",
    "data/stage/stage06_conv_afterboss.dat",
};

}  // namespace test_support
