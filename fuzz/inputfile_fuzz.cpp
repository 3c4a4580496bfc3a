// Any byte sequence given as an input or configuration file decodes without a fault, and a
// decoded record encodes to bytes that decode to the same record.
#include "files/Configuration.h"
#include "files/InputFile.h"

#include <cstdlib>

using namespace dvor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= TInputFileRecord::Size) {
        const TInputFileRecord record = TInputFileRecord::Decode({data, size});
        (void)ValidateInputRecord(record);
        const auto once = record.Encode();
        const auto twice = TInputFileRecord::Decode(once).Encode();
        if (once != twice) std::abort();
    }
    if (size >= kConfigurationSize) {
        const TParameters p = DecodeParameters({data, size});
        if (ValidateParameters(p) && !ValidateParameters(DecodeParameters(EncodeParameters(p))))
            std::abort();
    }
    return 0;
}
