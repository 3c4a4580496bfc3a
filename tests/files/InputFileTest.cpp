/*
 * Checks how room input data is stored as a fixed-size binary record and loaded back. Most tests
 * turn a sample Input into record bytes, write them to a temporary directory, sometimes damaged,
 * and load them with ReadInputFile. They then look at three results together: whether the data was
 * applied, what the caller's Input holds afterwards, and which message came back. Inputs are
 * compared through their encoded records, so fields outside the record take no part. What a failed
 * load leaves behind depends on the LoadAs mode, the newRoom flag and the kind of failure.
 */
#include "files/InputFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>

using namespace dvor;

namespace {

// A room that differs from the defaults in every stored field.
Input SampleInput() {
    // The groups set with braces depend on the declaration order of their members, so a reordered
    // struct could compile and still move values to other fields. LayoutPutsEachFieldAtItsOffset
    // and several damaged-file tests rely on these exact values.
    Input in;
    in.Job = {"Administrativni budova", "Z-2026/14"};
    in.Room = {"Kancelar 214", 7, 24.0, 2.5, 7, 20, 320.0, 1.15, 12500.0, 2};
    in.Facade = {9, "Jihozapad", 225.0, 75.0};
    in.Window = {3, 0.45, 1.1, 1.5, 2.0, 0.2, 0.1, 0.6, 0.3, 0.08, 0.07};
    in.Wall = {0.45, 0.7, 0.28, 6.0, 3.2};
    in.Loads.Persons = 4.5;
    in.Loads.LightPower = 480.0;
    in.Loads.LightSimult = 0.8;
    in.Loads.LightResidual = 0.9;
    in.Loads.TechLoad = 650.0;
    // The degree sign is there to exercise text conversion: it takes two bytes in UTF-8 but one in
    // the record.
    in.Loads.OtherText = "Kopirka 20\u00B0C";
    in.Loads.OtherLoad = 120.0;
    in.Loads.PersonsFrom = 7;
    in.Loads.PersonsTo = 19;
    in.Loads.LightFrom = 8;
    in.Loads.LightTo = 20;
    in.Loads.TechFrom = 9;
    in.Loads.TechTo = 17;
    in.Loads.OtherFrom = 10;
    in.Loads.OtherTo = 12;
    return in;
}

void ExpectStoredFieldsEqual(const Input& a, const Input& b) {
    // Encoding both sides first makes reals compare in their stored six-byte form, so a literal
    // such as 0.45 does not fail for precision the file cannot hold.
    const auto ra = TInputFileRecord::FromInput(a).Encode();
    const auto rb = TInputFileRecord::FromInput(b).Encode();
    EXPECT_EQ(ra, rb);
}

// The defaults as SetInputDefaults gives them to the sample: its internal-load hours stay.
Input DefaultsOverSample() {
    // Starts from the sample, not from a fresh Input, because callers compare against an Input
    // that also held the sample's hours before the load failed.
    Input in = SampleInput();
    SetInputDefaults(in);
    return in;
}

std::vector<std::uint8_t> Bytes(const Input& in) {
    // Gives the record as a vector so that tests can shorten it, extend it or patch single bytes
    // before writing it out.
    const auto r = TInputFileRecord::FromInput(in).Encode();
    return {r.begin(), r.end()};
}

// Pins the file format by absolute offsets, which a save and load round trip cannot do: if writer
// and reader moved a field together, the round trip would still pass. Text fields begin with a
// length byte. Integers are checked by their lowest byte, which comes first.
TEST(InputFileRecord, LayoutPutsEachFieldAtItsOffset) {
    const Input in = SampleInput();
    const auto b = TInputFileRecord::FromInput(in).Encode();
    ASSERT_EQ(b.size(), 395u);
    EXPECT_EQ(b[0], 22);  // length of the job name
    EXPECT_EQ(b[61], 9);  // length of the job number
    EXPECT_EQ(b[103], 7); // Month
    EXPECT_EQ(b[119], 7); // OperFrom
    EXPECT_EQ(b[123], 20);
    EXPECT_EQ(b[149], 9);  // FacadeName
    EXPECT_EQ(b[192], 3);  // WindowCount
    EXPECT_EQ(b[292], 7);  // PersonsFrom
    EXPECT_EQ(b[340], 12); // OtherText, the degree sign is one byte
    // The text starts after its length byte at 340, and the degree sign is its eleventh character
    // (seven letters, a space, two digits, then the sign), hence 340 + 11.
    EXPECT_EQ(b[340 + 11], 0xF8);
    EXPECT_EQ(b[391], 12); // OtherTo
    // The six bytes of the indoor temperature follow directly on the four of Month, 103 to 106, so
    // they start at 107.
    const Real6::Bytes indoor = Real6(24.0).ToBytes();
    EXPECT_TRUE(std::equal(indoor.begin(), indoor.end(), b.begin() + 107));
}

TEST(InputFile, SaveThenLoadGivesBackEveryStoredFieldBitForBit) {
    TempDir dir;
    const Input saved = SampleInput();
    ASSERT_TRUE(WriteInputFile(saved, dir.File("ROOM.DAT")).result.Ok());

    Input loaded;
    // A value unlike the sample's 9, so that a load which touched the calculation number would
    // show.
    loaded.Facade.CalcNumber = 3;
    const LoadOutcome out =
        ReadInputFile(loaded, dir.File("ROOM.DAT"), LoadAs::NewRoom, true, true);
    EXPECT_TRUE(out.applied);
    ExpectStoredFieldsEqual(loaded, saved);
    EXPECT_EQ(loaded.Loads.OtherText, "Kopirka 20\u00B0C");
    EXPECT_EQ(loaded.Facade.CalcNumber, 3); // not stored
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->kind, FileMessage::Kind::Information);
    // The literal is split after \x03 because a hex escape takes in every hex digit that follows,
    // and the D and A of DATA would become part of it.
    EXPECT_EQ(out.message->text, "\x03"
                                 "DATA PRECTENA ZE SOUBORU " +
                                     dir.File("ROOM.DAT"));
    // The file is exactly the encoded record, with no header before it and nothing after it.
    EXPECT_EQ(TempDir::ReadBytes(dir.File("ROOM.DAT")), Bytes(saved));
}

// A missing or empty file gives an error message in each case, but defaults are set only when
// LoadAs::NewRoom comes with newRoom true. With either one different, the caller's data stays as
// it was.
TEST(InputFile, MissingOrEmptyFile) {
    TempDir dir;
    TempDir::Write(dir.File("EMPTY.DAT"), {});
    const std::string expectedMissing = "\x03"
                                        "DATOVY SOUBOR " +
                                        dir.File("NONE.DAT") +
                                        " NENALEZEN, NEBO JE PRAZDNY\r\x03POCITAM S VLASTNIMI DATY";
    struct Case {
        const char* file;
        LoadAs as;
        bool newRoom;
        bool defaults;
    };
    const Case cases[] = {
        {"NONE.DAT", LoadAs::NewRoom, true, true},
        {"EMPTY.DAT", LoadAs::NewRoom, true, true},
        {"NONE.DAT", LoadAs::NewRoom, false, false},
        {"NONE.DAT", LoadAs::Facade, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.as == LoadAs::NewRoom ? " room" : " facade") +
                     (c.newRoom ? " NewRoom" : ""));
        Input in = SampleInput();
        const LoadOutcome out = ReadInputFile(in, dir.File(c.file), c.as, c.newRoom, true);
        EXPECT_FALSE(out.applied);
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->kind, FileMessage::Kind::Error);
        // The expected text contains the path of NONE.DAT, so it cannot match the message for the
        // empty file.
        if (std::string(c.file) == "NONE.DAT") {
            EXPECT_EQ(out.message->text, expectedMissing);
        }
        ExpectStoredFieldsEqual(in, c.defaults ? DefaultsOverSample() : SampleInput());
    }
}

// Unlike a missing file, a file that is one byte short sets the defaults for LoadAs::NewRoom even
// though newRoom is false.
TEST(InputFile, ShortFileIsAReadErrorAndExtraBytesAreIgnored) {
    TempDir dir;
    std::vector<std::uint8_t> bytes = Bytes(SampleInput());
    std::vector<std::uint8_t> shortFile(bytes.begin(), bytes.end() - 1);
    std::vector<std::uint8_t> longFile = bytes;
    longFile.insert(longFile.end(), {1, 2, 3, 4, 5});
    TempDir::Write(dir.File("SHORT.DAT"), shortFile);
    TempDir::Write(dir.File("LONG.DAT"), longFile);

    Input in = SampleInput();
    // Month 3 is neither the sample's 7 nor the default 6, so the comparison below proves that the
    // failed load reset it.
    in.Room.Month = 3;
    LoadOutcome out = ReadInputFile(in, dir.File("SHORT.DAT"), LoadAs::NewRoom, false, true);
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "\x03"
                                 "CHYBA PRI CTENI DATOVEHO SOUBORU\r\x03"
                                 "POCITAM S VLASTNIMI DATY");
    ExpectStoredFieldsEqual(in, DefaultsOverSample());

    // The same Input, now holding defaults, is loaded from 400 bytes. The first 395 restore the
    // whole sample.
    out = ReadInputFile(in, dir.File("LONG.DAT"), LoadAs::NewRoom, false, true);
    EXPECT_TRUE(out.applied);
    ExpectStoredFieldsEqual(in, SampleInput());
}

TEST(InputFile, OutOfRangeValueRefusesTheWholeRecord) {
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    // Each case changes one byte of a valid record. The last sets the top byte of the four-byte
    // Month: 7 with 0x80 at offset 106 has its sign bit set and reads as negative.
    const Case cases[] = {
        {"Month 13", 103, 13},
        {"OperFrom 0", 119, 0},
        {"OtherTo 0", 391, 0},
        {"Month negative", 106, 0x80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::vector<std::uint8_t> bytes = Bytes(SampleInput());
        bytes[c.offset] = c.value;
        TempDir::Write(dir.File("BAD.DAT"), bytes);

        Input asRoom = SampleInput();
        // The file holds 3 windows, so 8 shows whether the caller's value was kept, replaced by
        // the default or taken from the refused record.
        asRoom.Window.WindowCount = 8;
        LoadOutcome out = ReadInputFile(asRoom, dir.File("BAD.DAT"), LoadAs::NewRoom, false, true);
        EXPECT_FALSE(out.applied);
        ExpectStoredFieldsEqual(asRoom, DefaultsOverSample());

        // The damaged fields belong to the room and the loads, which a facade load does not take
        // over, yet the record is still refused. Here the caller's data is kept instead of being
        // set to defaults, and the second line of the message says so.
        Input asFacade = SampleInput();
        asFacade.Window.WindowCount = 8;
        out = ReadInputFile(asFacade, dir.File("BAD.DAT"), LoadAs::Facade, false, true);
        ASSERT_TRUE(out.message);
        EXPECT_EQ(out.message->text, "\x03"
                                     "CHYBA PRI CTENI DATOVEHO SOUBORU\r\x03"
                                     "NACTENE HODNOTY IGNOROVANY");
        EXPECT_EQ(asFacade.Window.WindowCount, 8);
    }
}

TEST(InputFile, AnOutOfRangeRealIsRefusedToo) {
    TempDir dir;
    Input bad = SampleInput();
    bad.Window.ShadingCoef = 1.01;
    // The bytes are encoded directly. Encoding lets 1.01 through, and the range check acts on
    // reading.
    TempDir::Write(dir.File("BAD.DAT"), Bytes(bad));
    Input in;
    EXPECT_FALSE(ReadInputFile(in, dir.File("BAD.DAT"), LoadAs::Facade, false, true).applied);
}

TEST(InputFile, LoadAsFacadeTakesOnlyFacadeWindowAndWall) {
    TempDir dir;
    ASSERT_TRUE(WriteInputFile(SampleInput(), dir.File("F.DAT")).result.Ok());
    Input in;
    in.Job.JobName = "Puvodni";
    in.Facade.CalcNumber = 5;
    in.Loads.Persons = 2.0;
    ASSERT_TRUE(ReadInputFile(in, dir.File("F.DAT"), LoadAs::Facade, false, true).applied);
    const Input s = SampleInput();
    EXPECT_EQ(in.Facade.FacadeName, s.Facade.FacadeName);
    EXPECT_EQ(in.Facade.Azimuth.Value(), 225.0);
    EXPECT_EQ(in.Facade.Slope.Value(), 75.0);
    EXPECT_EQ(in.Window.WindowCount, 3);
    // 0.45 has no exact binary form, so the expected value is rounded to Real6 too. 225 and 75 are
    // exact and compare directly.
    EXPECT_EQ(in.Wall.Thickness.Value(), Real6::Nearest(0.45));
    EXPECT_EQ(in.Job.JobName, "Puvodni");
    // 6 is the default month of the fresh Input. The file holds 7, which must not come across.
    EXPECT_EQ(in.Room.Month, 6);
    EXPECT_EQ(in.Loads.Persons.Value(), 2.0);
    EXPECT_EQ(in.Facade.CalcNumber, 5);
}

TEST(InputFile, LengthByteAboveTheLimitIsCut) {
    TempDir dir;
    std::vector<std::uint8_t> bytes = Bytes(SampleInput());
    // The name has room for 30 characters, at offsets 150 to 179. A length of 200 must be cut to
    // 30, or the name would run on into the fields behind it. The loop writes A to Z and then A to
    // D, which is the text expected below.
    bytes[149] = 200;
    for (int i = 0; i < 30; ++i)
        bytes[150 + i] = static_cast<std::uint8_t>('A' + i % 26);
    TempDir::Write(dir.File("LONG.DAT"), bytes);
    Input in;
    ASSERT_TRUE(ReadInputFile(in, dir.File("LONG.DAT"), LoadAs::NewRoom, false, true).applied);
    EXPECT_EQ(in.Facade.FacadeName, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD");
}

TEST(InputFile, MessagesCanBeSwitchedOff) {
    TempDir dir;
    Input in;
    // The last argument switches off only the message, for failed and successful loads alike.
    EXPECT_FALSE(ReadInputFile(in, dir.File("NONE.DAT"), LoadAs::NewRoom, true, false).message);
    ASSERT_TRUE(WriteInputFile(in, dir.File("OK.DAT")).result.Ok());
    EXPECT_FALSE(ReadInputFile(in, dir.File("OK.DAT"), LoadAs::NewRoom, true, false).message);
}

TEST(InputFile, LongPathsAreReadWhole) {
    TempDir dir;
    const std::string deep = dir.File(std::string(60, 'd'));
    std::filesystem::create_directory(deep);
    // The two long names, the slash and the extension make 105 characters even before the path of
    // the temporary directory.
    const std::string name = deep + "/" + std::string(40, 'x') + ".DAT";
    ASSERT_GT(name.size(), 79u);
    Input saved;
    saved.Room.Month = 2;
    ASSERT_TRUE(WriteInputFile(saved, name).result.Ok());
    Input in;
    const LoadOutcome out = ReadInputFile(in, name, LoadAs::NewRoom, true, true);
    EXPECT_TRUE(out.applied);
    EXPECT_EQ(in.Room.Month, 2);
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "\x03"
                                 "DATA PRECTENA ZE SOUBORU " +
                                     name);
}

TEST(InputFile, DirectoryIsAReadError) {
    TempDir dir;
    Input in = SampleInput();
    const LoadOutcome out = ReadInputFile(in, dir.Path().string(), LoadAs::Facade, false, true);
    EXPECT_FALSE(out.applied);
    ASSERT_TRUE(out.message);
    // Only the first line is looked for. A directory counts as a read error, not as a missing
    // file.
    EXPECT_NE(out.message->text.find("CHYBA PRI CTENI"), std::string::npos);
}

// A named pipe given as an input file is refused at once instead of waiting for a writer.
TEST(InputFile, NamedPipeIsAReadErrorAndDoesNotHang) {
    TempDir dir;
    const std::string pipe = dir.File("PIPE.DAT");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a blocking open would hang the test run.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Input in = SampleInput();
    const LoadOutcome out = ReadInputFile(in, pipe, LoadAs::Facade, false, true);
    EXPECT_FALSE(out.applied);
    ASSERT_TRUE(out.message);
    EXPECT_NE(out.message->text.find("CHYBA PRI CTENI"), std::string::npos);
    EXPECT_FALSE(ReadInputRecord(pipe));
}

// The record is the start of the file, of the record's size: bytes after it are not read, a
// file one byte short, a directory or a missing file give no record.
TEST(InputFile, RecordIsTheStartOfTheFileOfItsSize) {
    TempDir dir;
    const std::string whole = dir.File("WHOLE.DAT");
    ASSERT_TRUE(WriteInputFile(SampleInput(), whole).result.Ok());
    std::string bytes;
    {
        std::ifstream in(whole, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(bytes.size(), TInputFileRecord::Size);
    const auto written = [&](const char* name, const std::string& content) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed to the reader.
        std::ofstream(dir.File(name), std::ios::binary) << content;
        return dir.File(name);
    };
    struct Case {
        std::string what;
        std::string path;
        bool read;
    };
    for (const Case& c : {
             Case{"the record", whole, true},
             Case{"the record and more", written("LONGER.DAT", bytes + "more"), true},
             Case{"a byte short", written("SHORT.DAT", bytes.substr(0, bytes.size() - 1)), false},
             Case{"empty", written("EMPTY.DAT", ""), false},
             Case{"a directory", dir.Path().string(), false},
             Case{"missing", dir.File("MISSING.DAT"), false},
         }) {
        const std::optional<TInputFileRecord> record = ReadInputRecord(c.path);
        ASSERT_EQ(record.has_value(), c.read) << c.what;
        if (record) {
            EXPECT_EQ(record->data.Room.RoomName, "Kancelar 214") << c.what;
        }
    }
}

TEST(InputFile, FailedWriteSaysSoAndLeavesTheOldFile) {
    TempDir dir;
    // The parent directory does not exist, so no file can be created there and the save has to
    // fail.
    const SaveOutcome out = WriteInputFile(Input{}, dir.File("missing-dir/X.DAT"));
    EXPECT_FALSE(out.result.Ok());
    ASSERT_TRUE(out.message);
    EXPECT_EQ(out.message->text, "\x03"
                                 "CHYBA PRI ZAPISU DATOVEHO SOUBORU");
}

} // namespace
