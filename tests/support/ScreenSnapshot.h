#pragma once

#include "term/Screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace dvor {

// The screen as a snapshot file keeps it: the rows' glyphs, and a second block with the
// attribute of every cell as two hex digits, so that colours and the focus are compared too.
inline std::string ScreenSnapshot(const Screen& s) {
    std::ostringstream out;
    out << s.Text() << "\n--\n";
    static const char* hex = "0123456789ABCDEF";
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const std::uint8_t a = s.At(x, y).attr;
            out << hex[a >> 4] << hex[a & 15];
        }
        out << '\n';
    }
    return out.str();
}

// Compares with the file at path (below the source tree); DVOR_UPDATE_SNAPSHOTS=1 writes it.
inline void ExpectScreenSnapshot(const std::string& path, const std::string& actual) {
    const std::string file = std::string(DVOR_SOURCE_DIR) + "/" + path;
    if (std::getenv("DVOR_UPDATE_SNAPSHOTS")) std::ofstream(file, std::ios::binary) << actual;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no snapshot " << file;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(actual.substr(0, actual.find("\n--\n")),
              expected.str().substr(0, expected.str().find("\n--\n")))
        << path;
    EXPECT_EQ(actual, expected.str()) << path << " (attributes)";
}

} // namespace dvor
