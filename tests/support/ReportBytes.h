#pragma once

#include "files/FileResult.h"
#include "reports/ReportFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace dvor {

// The bytes a report writes, collected from a device stream; the write and the close must
// both succeed.
inline std::string ReportBytes(const std::function<FileResult(ReportFile&)>& write) {
    std::string bytes;
    ReportFile file;
    file.OpenDevice(
        [&](std::string_view piece) {
            bytes.append(piece);
            return FileResult::Success();
        },
        "memory");
    EXPECT_TRUE(write(file).Ok());
    EXPECT_TRUE(file.Close().Ok());
    return bytes;
}

} // namespace dvor
