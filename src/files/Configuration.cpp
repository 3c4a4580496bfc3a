/*
 * Moves the calculation parameters between memory and a fixed-size file. The field coding works on
 * a whole Input, so encoding, decoding and range checking borrow a temporary one and use just its
 * Parameters. Reading tests presence, size and ranges in turn, and leaves the caller with either
 * the file's values or the defaults, not a mixture.
 */
#include "files/Configuration.h"

#include "files/FieldCoding.h"
#include "files/FileAccess.h"
#include "model/FieldTable.h"
#include "model/Input.h"

#include <algorithm>
#include <array>

namespace dvor {

namespace {

FileMessage Centred(FileMessage::Kind kind, const char* text) {
    return {kind, std::string(1, kCentre) + text};
}

} // namespace

std::array<std::uint8_t, kConfigurationSize> EncodeParameters(const TParameters& p) {
    Input holder;
    holder.Parameters = p;
    RecordWriter w;
    WriteFields(w, holder, StoredFields(StoredIn::Configuration));
    std::array<std::uint8_t, kConfigurationSize> out{};
    // Copies exactly 78 bytes without looking at the writer's length, so the configuration fields
    // must encode to at least that many.
    std::copy_n(w.Bytes().begin(), kConfigurationSize, out.begin());
    return out;
}

// The range verdict of ReadRecord is dropped, so values outside their range are returned as read;
// ValidateParameters can test them afterwards. Fewer bytes than the layout needs raise
// std::out_of_range.
TParameters DecodeParameters(std::span<const std::uint8_t> bytes) {
    Input holder;
    ReadRecord(bytes, holder, StoredIn::Configuration);
    return holder.Parameters;
}

bool ValidateParameters(const TParameters& parameters) {
    Input holder;
    holder.Parameters = parameters;
    return FieldsInRange(holder, StoredFields(StoredIn::Configuration));
}

ConfigOutcome ReadConfiguration(TParameters& parameters, const std::string& fileName,
                                ConfigName name) {
    // Every failing return goes through here, so the defaults are set together with the error
    // message.
    const auto failed = [&parameters](FileStep step) {
        SetParameterDefaults(parameters);
        return ConfigOutcome{
            FileResult::Failure(step, 0),
            Centred(FileMessage::Kind::Error, "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU")};
    };
    std::array<std::uint8_t, kConfigurationSize> bytes;
    const FilePrefix prefix = ReadFilePrefixIfPresent(fileName, bytes);
    if (prefix.missingOrEmpty) {
        if (name == ConfigName::Named) return failed(FileStep::Name);
        SetParameterDefaults(parameters);
        return {};
    }
    if (!prefix.size) return failed(FileStep::Read);
    // The array has its full length however little was read, so ReadRecord cannot notice a short
    // file; the size has to be tested before decoding.
    if (*prefix.size != kConfigurationSize) return failed(FileStep::Content);
    // Read into a record of its own, range-checked on the way, before it replaces anything.
    Input read;
    if (!ReadRecord(bytes, read, StoredIn::Configuration)) return failed(FileStep::Content);
    parameters = read.Parameters;
    return {};
}

ConfigOutcome WriteConfiguration(const TParameters& parameters, const std::string& fileName,
                                 KeepOld keep) {
    const auto bytes = EncodeParameters(parameters);
    // The view carries an explicit length, so zero bytes among the encoded values do not cut the
    // file short.
    const FileResult written = WriteFileAtomically(
        fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
        keep);
    if (!written.Ok())
        return {written,
                Centred(FileMessage::Kind::Error, "CHYBA PRI ZAPISU KONFIGURACNIHO SOUBORU")};
    return {written,
            Centred(FileMessage::Kind::Information, "PARAMETRY ULOZENY DO KONFIGURACNIHO SOUBORU")};
}

// Uses SetResetParameters, not the SetParameterDefaults of a failed read. The configuration file
// is left alone until WriteConfiguration is called.
FileMessage ResetParameters(TParameters& parameters) {
    SetResetParameters(parameters);
    return Centred(FileMessage::Kind::Information, "PARAMETRY NASTAVENY NA ZAKLADNI HODNOTY");
}

} // namespace dvor
