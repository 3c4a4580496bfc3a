#pragma once

#include "files/FileResult.h"
#include "reports/ReportFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace dvor {

// The bytes a report writes, collected as for a file; the write and the close must both
// succeed.
inline std::string ReportBytes(const std::function<FileResult(ReportFile&)>& write) {
    std::string bytes;
    EXPECT_TRUE(CollectReport(write, bytes));
    return bytes;
}

} // namespace dvor
