/*
 * Checks the batch command line by running it in-process against files written into a temporary
 * directory, then comparing its status, output and error text. The expected values for calculated
 * output come from a second route: Reference drives the interactive Workflow through a scripted
 * screen and records each element as its result window opens. Run prepares the arguments, supplies
 * a configuration file where none is named and captures what the batch writes to its descriptor.
 * The tests set the two side by side for the report, JSON and CSV forms, and also cover refused
 * command lines, unwritable outputs and the explained variants.
 */
#include "batch/Batch.h"
#include "reports/RoomFormats.h"
#include "screen/Workflow.h"

#include "support/ScriptedUi.h"

#include "calc/FacadeCalculation.h"
#include "calc/RoomFacades.h"
#include "files/Configuration.h"
#include "files/FileAccess.h"
#include "files/InputFile.h"
#include "reports/FacadeReport.h"
#include "reports/RoomReport.h"
#include "support/ReportBytes.h"
#include "support/TempDir.h"
#include "text/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

using namespace dvor;

namespace {

using nlohmann::json;

// A room with two persons from 10 to 12, some lighting, accumulation, July, 8 to 18.
Input RoomInput() {
    // Fields not set here keep the defaults of Input. The tests rely on these giving the room's
    // own facade both a window and a wall, as the explained JSON shows.
    Input in;
    in.Job.JobName = "Skola";
    in.Job.JobNumber = "17";
    in.Room.RoomName = "Ucebna";
    in.Room.Month = 7;
    in.Room.OperFrom = 8;
    in.Room.OperTo = 18;
    in.Room.SurroundMass = 8000.0;
    in.Room.Overshoot = 2;
    in.Facade.FacadeName = "Jih 20\xC2\xB0"; // a code-page character in a name
    in.Loads.Persons = 2.0;
    in.Loads.PersonsFrom = 10;
    in.Loads.PersonsTo = 12;
    in.Loads.LightPower = 400.0;
    in.Loads.LightFrom = 8;
    in.Loads.LightTo = 18;
    in.Loads.TechFrom = 8;
    in.Loads.TechTo = 18;
    in.Loads.OtherFrom = 8;
    in.Loads.OtherTo = 18;
    return in;
}

// A file of another room whose facade faces east with two windows and no wall.
Input EastInput() {
    // Month, operating start and persons differ from RoomInput, yet Reference takes only the
    // facade, wall and window of an element file. A batch run that let an element file change the
    // room's hours or loads would therefore no longer match the reference.
    Input in = RoomInput();
    in.Room.Month = 1;
    in.Room.OperFrom = 1;
    in.Loads.Persons = 50.0;
    in.Facade.FacadeName = "Vychod";
    in.Facade.Azimuth = 90.0;
    in.Window.WindowCount = 2;
    in.Wall.Thickness = 0.0;
    return in;
}

// The fields stand in the order of the --inner argument, so InnerWall{1.8, 20.0, 4.0, 3.0} is the
// same element as "--inner 1.8,20,4,3".
struct InnerWall {
    double u, behind, width, height;
};
using Element = std::variant<Input, InnerWall>;

// The scripted screen of the reference: each facade result window keeps the element as the
// window shows it, with its number and values.
class RecordingUi : public ScriptedUi {
  public:
    // Both arguments are kept by reference, so the room and the workflow state must outlive this
    // object. Reference declares them before it for that reason.
    RecordingUi(BatchRoom& room, const WorkflowState& state)
        : ScriptedUi(room.input), room_(room), state_(state) {}
    // Recording happens at the moment the window is shown, when the input and the calculation
    // state both describe the element just finished. The entries therefore stand in the order of
    // calculation, starting with the room's own facade.
    bool ShowFacadeResults() override {
        room_.elements.push_back({CaptureElement(room_.input, state_.Element()),
                                  room_.input.Facade.CalcNumber, room_.calc.element});
        return ScriptedUi::ShowFacadeResults();
    }

  private:
    BatchRoom& room_;
    const WorkflowState& state_;
};

// The room as a user builds it on the screen: the room file loaded, Shift-F3 with every
// dialog confirmed (the load periods typed as the file has them), then F3 per facade file
// with its values typed into the facade, wall and window dialogs, or F4 per inner wall; every
// question answered yes.
BatchRoom Reference(const Input& roomFile, const std::vector<Element>& items,
                    const TParameters& parameters = TParameters{}) {
    BatchRoom r;
    // Passing the input through the file record gives the reference the values a loaded file would
    // have, including whatever the record format does to them. The batch side gets its values
    // through the same record.
    r.input = TInputFileRecord::FromInput(roomFile).data;
    // Must follow the load above, which replaces the whole input including its parameters.
    r.input.Parameters = parameters;
    WorkflowState state;
    RecordingUi ui(r, state);
    Workflow flow(r.input, r.calc, r.facades, state, ui);
    // A step stands for one dialog: it may edit the input, and returning true confirms it.
    const ScriptedUi::Step ok = [](Input&) { return true; };

    // The script must match the dialogs one for one and in order. With internal loads computed it
    // is 2 + 1 + 3 = 6 steps, without them 5, because the dialog with the load periods is then not
    // shown.
    ui.steps = {ok, ok};
    if (parameters.ComputeInternalLoads())
        ui.steps.push_back([&](Input& in) {
            // Runs inside RoomCalcCommand below, so the captured reference to roomFile is still
            // valid.
            in.Loads = roomFile.Loads;
            return true;
        });
    // These three confirm the dialogs of the room's own facade, which is calculated as part of the
    // room command. That is why a reference without items still has one element.
    ui.steps.insert(ui.steps.end(), {ok, ok, ok});
    EXPECT_EQ(flow.RoomCalcCommand(), StepOutcome::Done);
    for (const Element& e : items) {
        if (const Input* f = std::get_if<Input>(&e)) {
            // Only the name and the two angles are typed in. Copying the whole Facade would also
            // overwrite CalcNumber, which the recorder reads as the number of the element.
            ui.steps = {[f](Input& in) {
                            in.Facade.FacadeName = f->Facade.FacadeName;
                            in.Facade.Azimuth = f->Facade.Azimuth;
                            in.Facade.Slope = f->Facade.Slope;
                            return true;
                        },
                        [f](Input& in) {
                            in.Wall = f->Wall;
                            return true;
                        },
                        [f](Input& in) {
                            in.Window = f->Window;
                            return true;
                        }};
            EXPECT_EQ(flow.NextFacadeCommand(), StepOutcome::Done);
        } else {
            // The steps capture the wall by value, so they don't depend on this loop's variables.
            const InnerWall& w = std::get<InnerWall>(e);
            ui.steps = {[w](Input& in) {
                in.InnerWall.WallU = w.u;
                in.InnerWall.TempBehind = w.behind;
                in.InnerWall.WallWidth = w.width;
                in.InnerWall.WallHeight = w.height;
                return true;
            }};
            EXPECT_EQ(flow.InnerWallCommand(), StepOutcome::Done);
        }
        // A step left over means that a dialog expected for this element did not appear.
        EXPECT_TRUE(ui.steps.empty());
    }
    // The room window opens once after the room calculation and once after each added element, so
    // two items give a count of 3.
    EXPECT_EQ(ui.Count("room window"), static_cast<int>(1 + items.size()));
    return r;
}

// What one run returned and wrote. The out text stays empty when the caller passed its own
// descriptor, since only the capture file is read back.
struct Result {
    int status;
    std::string out;
    std::string err;
};

class BatchTest : public ::testing::Test {
  protected:
    // Gives each test a room, one further facade and a configuration holding the start-up
    // defaults. Run refers to DEFAULTS.CFG by name, so it has to exist before the first call.
    void SetUp() override {
        WriteInput("ROOM.DAT", RoomInput());
        WriteInput("EAST.DAT", EastInput());
        TParameters defaults;
        SetParameterDefaults(defaults);
        WriteConfig("DEFAULTS.CFG", defaults);
    }

    std::string Path(const std::string& name) const { return dir_.File(name); }

    // Writes the input in the encoded form the batch reads, replacing a file already written under
    // that name by the test.
    void WriteInput(const std::string& name, const Input& input) const {
        const auto bytes = TInputFileRecord::FromInput(input).Encode();
        TempDir::Write(Path(name), {bytes.begin(), bytes.end()});
    }

    void WriteConfig(const std::string& name, const TParameters& p) const {
        const auto bytes = EncodeParameters(p);
        TempDir::Write(Path(name), {bytes.begin(), bytes.end()});
    }

    // Runs the command line with the file names taken in the test's directory and, unless
    // given, a configuration file with the start-up defaults.
    Result Run(std::vector<std::string> args, int outFd = -1) const {
        // Only names with these three endings are moved into the test directory. Options, wall
        // values, an empty string and names such as "joined.txt" pass unchanged, so a test using
        // another ending has to call Path itself.
        for (std::string& a : args)
            if (a.size() > 4 && (a.ends_with(".DAT") || a.ends_with(".CFG") || a.ends_with(".out")))
                a = Path(a);
        // Only the separate form "--config" is recognised here, not one with an attached value.
        bool hasConfig = false;
        for (const std::string& a : args)
            hasConfig = hasConfig || a == "--config";
        // The pair goes straight after "--batch", ahead of any "--" that would end the options.
        // Nothing is added unless the first argument is exactly "--batch", so "--version" and
        // "--batch=true" run without it.
        if (!hasConfig && !args.empty() && args[0] == "--batch")
            args.insert(args.begin() + 1, {"--config", Path("DEFAULTS.CFG")});

        // The pointers refer to the strings in args, so args must not change from here until the
        // run has returned.
        std::vector<const char*> argv{"dvor35"};
        for (const std::string& a : args)
            argv.push_back(a.c_str());
        // The capture file is truncated at each run, so a second run in the same test does not see
        // the output of the first.
        const std::string outPath = Path("stdout");
        const int fd =
            outFd >= 0 ? outFd : ::open(outPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        std::ostringstream err;
        const int status =
            RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(), BatchIo{fd, err});
        std::string out;
        // A descriptor passed in by the caller stays open and remains the caller's to close. Only
        // the one opened here is closed, before its file is read.
        if (outFd < 0) {
            ::close(fd);
            const auto bytes = TempDir::ReadBytes(outPath);
            out.assign(bytes.begin(), bytes.end());
        }
        return {status, out, err.str()};
    }

    // The framework builds a new fixture object for each test, so files left by one test are not
    // found by the next.
    TempDir dir_;
};

// The text ends with its own line break. The error table uses that to tell refusals with usage
// from plain one-line messages.
const char* const kUsage =
    "pouziti: dvor35 --batch [--config FILE] [--report room|facades|all] "
    "[--format report|json|csv] [--csv cs] [--explain] [-o FILE] ROOM.DAT [ITEM ...]\n";

// Each case must give status 2, exactly the expected error text, nothing on standard output and no
// output file. The inputs are prepared first, and the table then pairs each command line with its
// message.
TEST_F(BatchTest, ErrorsHaveStatus2AndTheirReasonAndNoOutput) {
    // An operating time from 12 to 8 can be stored in a file, so the refusal has to come from the
    // check before the calculation.
    Input reversed = RoomInput();
    reversed.Room.OperFrom = 12;
    reversed.Room.OperTo = 8;
    WriteInput("REVERSED.DAT", reversed);
    // Here the room's hours are in order and only the lighting period, 15 to 9, is reversed. The
    // same message is expected as for reversed operating hours.
    Input loadsReversed = RoomInput();
    loadsReversed.Loads.LightFrom = 15;
    loadsReversed.Loads.LightTo = 9;
    WriteInput("LOADS.DAT", loadsReversed);
    // With no window and no wall thickness the facade has nothing to calculate.
    Input nothing = RoomInput();
    nothing.Window.WindowCount = 0;
    nothing.Wall.Thickness = 0.0;
    WriteInput("NOTHING.DAT", nothing);
    Input badMonth = RoomInput();
    badMonth.Room.Month = 13;
    WriteInput("MONTH.DAT", badMonth);
    TempDir::Write(Path("SHORT.DAT"), std::vector<std::uint8_t>(394, 0));
    TempDir::Write(Path("EMPTY.DAT"), {});
    TempDir::Write(Path("BAD.CFG"), std::vector<std::uint8_t>(78, 0xFF));
    TempDir::Write(Path("EMPTY.CFG"), {});
    // The link points to itself, so opening it fails even though a directory entry with that name
    // exists.
    std::filesystem::create_symlink("LOOP.CFG", Path("LOOP.CFG"));

    const std::string fifty(49, 'x');
    // The facade in ROOM.DAT counts as the first element. Fifty further files make 51, one more
    // than a room can hold.
    std::vector<std::string> tooMany{"--batch", "ROOM.DAT"};
    for (int i = 0; i < 50; ++i)
        tooMany.push_back("EAST.DAT");

    // The err field may leave out the final line break, which the comparison adds. The args leave
    // out the output option, which the loop appends.
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // A refused command line: its reason, then the usage line.
    const auto Refused = [](const std::string& reason) { return reason + "\n" + kUsage; };
    // The refused value is repeated in the message as it was typed, so each wall case needs only
    // its own text.
    const auto Inner = [&](const std::string& wall) {
        return Refused("--inner " + wall +
                       ": U,TB,W,H, ctyri cisla v mezich dialogu vnitrni steny");
    };
    // The wall cases cover a missing, surplus or empty number, a wrong separator, trailing
    // characters, values beyond the limits and non-finite values. The later cases name files that
    // are absent, unreadable or hold unusable values.
    const Case cases[] = {
        {{"--batch"}, Refused("chybi vstupni soubor mistnosti ROOM.DAT")},
        {{"--report", "all", "ROOM.DAT"}, Refused("volby davky plati jen s --batch")},
        {{"--batch", "--frobnicate", "ROOM.DAT"}, Refused("neznama volba --frobnicate")},
        {{"--batch", "--report", "walls", "ROOM.DAT"},
         Refused("--report walls: mozne hodnoty jsou "
                 "room|facades|all|months|building|air|systems|project|schedule")},
        {{"--batch", "--format", "xml", "ROOM.DAT"},
         Refused("--format xml: mozne hodnoty jsou report|json|csv|svg|png|pdf")},
        {{"--batch", "ROOM.DAT", "-o"}, Refused("-o potrebuje hodnotu")},
        // The "-o" that follows is taken for the wall.
        {{"--batch", "ROOM.DAT", "--inner"}, Inner("-o")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,20,3"}, Inner("1.8,20,3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,20,3,3,3"}, Inner("1.8,20,3,3,3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,20,,3"}, Inner("1.8,20,,3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8;20;3;3"}, Inner("1.8;20;3;3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,20,3,3x"}, Inner("1.8,20,3,3x")},
        {{"--batch", "ROOM.DAT", "--inner", "99.5,20,3,3"}, Inner("99.5,20,3,3")},   // U above 99
        {{"--batch", "ROOM.DAT", "--inner", "1.8,30.5,3,3"}, Inner("1.8,30.5,3,3")}, // TB above 30
        {{"--batch", "ROOM.DAT", "--inner", "1.8,-31,3,3"}, Inner("1.8,-31,3,3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,20,1000,3"}, Inner("1.8,20,1000,3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,20,3,-1"}, Inner("1.8,20,3,-1")},
        {{"--batch", "ROOM.DAT", "--inner", "nan,20,3,3"}, Inner("nan,20,3,3")},
        {{"--batch", "ROOM.DAT", "--inner", "1.8,inf,3,3"}, Inner("1.8,inf,3,3")},
        {{"--batch", "MISSING.DAT"}, "CHYBA PRI CTENI DATOVEHO SOUBORU " + Path("MISSING.DAT")},
        // A name with a line break or an escape stays on the one line, quoted and escaped.
        {{"--batch", "new\nline\x1b.DAT"},
         "CHYBA PRI CTENI DATOVEHO SOUBORU '" + Path("new\\nline\\x1b.DAT") + "'"},
        {{"--batch", "SHORT.DAT"}, "CHYBA PRI CTENI DATOVEHO SOUBORU " + Path("SHORT.DAT")},
        {{"--batch", "EMPTY.DAT"}, "CHYBA PRI CTENI DATOVEHO SOUBORU " + Path("EMPTY.DAT")},
        {{"--batch", "MONTH.DAT"}, "CHYBA PRI CTENI DATOVEHO SOUBORU " + Path("MONTH.DAT")},
        {{"--batch", "ROOM.DAT", "EAST.DAT", "MISSING.DAT"},
         "CHYBA PRI CTENI DATOVEHO SOUBORU " + Path("MISSING.DAT")},
        {{"--batch", "--config", "BAD.CFG", "ROOM.DAT"}, "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
        // A configuration file named on the command line must be there and be read.
        {{"--batch", "--config", "NONE.CFG", "ROOM.DAT"}, "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
        {{"--batch", "--config", "", "ROOM.DAT"}, "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
        {{"--batch", "--config", "LOOP.CFG", "ROOM.DAT"}, "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
        {{"--batch", "--config", "EMPTY.CFG", "ROOM.DAT"},
         "CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"},
        {{"--batch", "REVERSED.DAT"}, "SPATNA PROVOZNI DOBA!"},
        {{"--batch", "LOADS.DAT"}, "SPATNA PROVOZNI DOBA!"},
        {{"--batch", "NOTHING.DAT"}, "NENI CO POCITAT! " + Path("NOTHING.DAT")},
        {{"--batch", "ROOM.DAT", "--inner", "1,20,2,2", "NOTHING.DAT"},
         "NENI CO POCITAT! " + Path("NOTHING.DAT")},
        {tooMany, "UZ JE TECH FASAD NA JEDNU MISTNOST PRILIS MNOHO !"},
    };
    // An output file is requested for each case so that the loop can also show that a failing run
    // creates none.
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("-o");
        args.push_back("result.out");
        // This is the case that tests "-o" without a value. Appending the usual pair would give it
        // one, so the arguments are restored as listed.
        if (c.args.size() > 2 && c.args.back() == "-o") args = c.args; // "-o" with no name
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << shown;
        // No expected text is empty, so looking at its last character is valid.
        EXPECT_EQ(r.err, c.err.back() == '\n' ? c.err : c.err + "\n") << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_FALSE(FileExists(Path("result.out"))) << shown;
    }
}

// An output that is one of the inputs, by any name, is refused before anything is written.
TEST_F(BatchTest, AnOutputThatIsAnInputIsRefused) {
    // Kept so that the file can be compared byte for byte after the refused runs.
    const std::string room = TempDir::Read(Path("ROOM.DAT"));
    std::filesystem::create_symlink(Path("EAST.DAT"), Path("ALIAS.DAT"));
    // A hard link has a different name and is no symbolic link, so neither comparing nor resolving
    // paths reveals that it is the room file. The file's identity has to be compared.
    ASSERT_EQ(::link(Path("ROOM.DAT").c_str(), Path("HARD.DAT").c_str()), 0);
    const std::vector<std::vector<std::string>> runs = {
        {"--batch", "-o", "ROOM.DAT", "ROOM.DAT"},
        {"--batch", "-o", "HARD.DAT", "ROOM.DAT"},
        {"--batch", "-o", "ALIAS.DAT", "ROOM.DAT", "EAST.DAT"},
        {"--batch", "--config", "DEFAULTS.CFG", "-o", "DEFAULTS.CFG", "ROOM.DAT"},
    };
    // Run works on its own copy of the arguments, so args[2] is still the short name when it
    // labels a failure.
    for (const auto& args : runs) {
        const Result r = Run(args);
        EXPECT_EQ(r.status, 2) << args[2];
        // A result of 0 from rfind with start 0 means that the text begins with this message. The
        // rest of the line is left open.
        EXPECT_EQ(r.err.rfind("VYSTUP BY PREPSAL VSTUPNI SOUBOR ", 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(TempDir::Read(Path("ROOM.DAT")), room);
    // The same room with an output that is not an input must still be accepted.
    EXPECT_EQ(Run({"--batch", "-o", "OTHER.out", "ROOM.DAT"}).status, 0);
}

// The file has the same reversed lighting period that gives status 2 among the error cases. Here
// the configuration has no option set, so the loads are not computed and their periods must not
// stop the run.
TEST_F(BatchTest, ReversedLoadPeriodsDoNotMatterWhenLoadsAreNotComputed) {
    Input loadsReversed = RoomInput();
    loadsReversed.Loads.LightFrom = 15;
    loadsReversed.Loads.LightTo = 9;
    WriteInput("LOADS.DAT", loadsReversed);
    TParameters noLoads;
    noLoads.Options = 0;
    WriteConfig("NOLOADS.CFG", noLoads);
    const Result r = Run({"--batch", "--config", "NOLOADS.CFG", "LOADS.DAT"});
    EXPECT_EQ(r.status, 0) << r.err;
}

// Neither command line has "--batch" or a room file, and both must still succeed with their text
// on standard output.
TEST_F(BatchTest, HelpAndVersion) {
    Result r = Run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "3.5c\n");
    EXPECT_EQ(r.err, "");
    r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("dvor35 --batch [--config FILE]"), std::string::npos);
    EXPECT_NE(r.out.find("--inner U,TB,W,H"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

// The forms of an option with its value attached read as the separate ones; a name that is
// only the beginning of an option's is not that option.
TEST_F(BatchTest, OptionsAreReadInEveryFormTheirNamesTake) {
    // Each pair must give identical output. The row with "--batch=true" also shows that
    // "--explain=false" equals leaving the option out, and the last row that "--" may stand before
    // the file names.
    const struct {
        std::vector<std::string> attached, separate;
    } same[] = {
        {{"--batch", "--format=csv", "ROOM.DAT"}, {"--batch", "--format", "csv", "ROOM.DAT"}},
        {{"--batch", "--report=all", "ROOM.DAT", "EAST.DAT"},
         {"--batch", "--report", "all", "ROOM.DAT", "EAST.DAT"}},
        {{"--batch", "--format", "json", "ROOM.DAT", "--inner=1.8,20,3,3"},
         {"--batch", "--format", "json", "ROOM.DAT", "--inner", "1.8,20,3,3"}},
        {{"--batch=true", "--explain=false", "--format=json", "ROOM.DAT"},
         {"--batch", "--format", "json", "ROOM.DAT"}},
        {{"--batch", "--", "ROOM.DAT", "EAST.DAT"}, {"--batch", "ROOM.DAT", "EAST.DAT"}},
    };
    for (const auto& c : same) {
        const Result attached = Run(c.attached);
        EXPECT_EQ(attached.status, 0) << c.attached[1];
        EXPECT_EQ(attached.out, Run(c.separate).out) << c.attached[1];
    }
    // The value is glued to the short option, so Run would not recognise it as a file name. The
    // full path is therefore built here.
    const Result joined = Run({"--batch", "-o" + Path("joined.txt"), "ROOM.DAT"});
    EXPECT_EQ(joined.status, 0);
    EXPECT_EQ(joined.out, "");
    EXPECT_TRUE(FileExists(Path("joined.txt")));

    // These cover a shortened name, a lengthened name, an option standing where a value is due, a
    // wall option after "--" and an unknown short option.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--batch", "--form", "json", "ROOM.DAT"},
          {"--batch", "--formats=json", "ROOM.DAT"},
          {"--batch", "--config", "--report", "all", "ROOM.DAT"},
          {"--batch", "ROOM.DAT", "--", "--inner", "1.8,20,3,3"},
          {"--batch", "-x", "ROOM.DAT"}}) {
        const Result r = Run(wrong);
        EXPECT_EQ(r.status, 2) << wrong[1];
        EXPECT_EQ(r.out, "") << wrong[1];
    }
}

// Decides from the arguments alone whether the batch mode takes the command line. An argument
// starting with a double dash is enough at either position tested, even a bare "--", while a file
// name or a single-dash option is not.
TEST_F(BatchTest, TheCommandLineBelongsToTheBatchModeWithADoubleDash) {
    // The vector is taken by value, so the program name can be put in front without touching the
    // caller's list.
    const auto is = [](std::vector<const char*> argv) {
        argv.insert(argv.begin(), "dvor35");
        return IsBatchCommandLine(static_cast<int>(argv.size()), argv.data());
    };
    EXPECT_FALSE(is({}));
    EXPECT_FALSE(is({"ROOM.DAT"}));
    EXPECT_FALSE(is({"-o", "x"}));
    EXPECT_TRUE(is({"--version"}));
    EXPECT_TRUE(is({"ROOM.DAT", "--batch"}));
    EXPECT_TRUE(is({"--"}));
}

// The report bytes are those the interactive program writes: the facade report of each
// element in order, then the room report.
TEST_F(BatchTest, ReportsAreThoseOfTheInteractiveProgram) {
    // The wall comes after the east facade, which decides the name it carries in the reports
    // checked below.
    const std::vector<Element> items{EastInput(), InnerWall{1.8, 20.0, 4.0, 3.0}};
    const BatchRoom ref = Reference(RoomInput(), items);
    std::string facades;
    // The loop follows the recorded order, so the concatenation is what "--report facades" has to
    // produce, beginning with the room's own facade.
    for (const ElementResult& e : ref.elements)
        facades += ReportBytes([&](ReportFile& f) { return WriteFacadeReport(f, ref, e); });
    const std::string room = ReportBytes(
        [&](ReportFile& f) { return WriteRoomReport(f, ref.input, ref.calc, ref.facades); });

    const std::vector<std::string> elements{"ROOM.DAT", "EAST.DAT", "--inner", "1.8,20,4,3"};
    // Places the options between "--batch" and the common list of elements, so that the runs below
    // differ only in their options.
    const auto run = [&](std::vector<std::string> options) {
        options.insert(options.begin(), "--batch");
        options.insert(options.end(), elements.begin(), elements.end());
        return Run(options);
    };
    // Without options the output is the room report, the same as with "--report room --format
    // report".
    Result r = run({});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out == room);
    EXPECT_TRUE(run({"--report", "room", "--format", "report"}).out == room);
    EXPECT_TRUE(run({"--report", "facades"}).out == facades);
    r = run({"--report", "all"});
    EXPECT_TRUE(r.out == facades + room);
    EXPECT_EQ(r.err, "");

    // The numbers 1, 2, 3; the inner wall takes the name of the facade before it.
    const std::string name = "Vychod" + std::string(24, ' ');
    // The name fills 30 characters: 6 letters and 24 spaces. The byte F8 is the degree sign in
    // code page 852, the encoding of the reports.
    EXPECT_NE(room.find("    2          " + name + "       90\xF8       90\xF8\r\n"),
              std::string::npos);
    // An inner wall has no orientation, so its row has dashes where the facade above has its two
    // angles.
    EXPECT_NE(room.find("    3          " + name + "        -         - \r\n"), std::string::npos);
    EXPECT_NE(facades.find("Vypocet cislo   3"), std::string::npos);
}

// The old content of 20000 bytes is far longer than the CSV of one room. If the file were
// overwritten without being cut, the remaining x characters would follow the table and the
// comparison would fail.
TEST_F(BatchTest, OutputToAFileReplacesItAndLeavesStandardOutputEmpty) {
    TempDir::Write(Path("result.out"), std::vector<std::uint8_t>(20000, 'x'));
    const Result r = Run({"--batch", "--format", "csv", "-o", "result.out", "ROOM.DAT"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto bytes = TempDir::ReadBytes(Path("result.out"));
    const std::string csv(bytes.begin(), bytes.end());
    // An empty item list gives the room with only the facade stored in its own file.
    EXPECT_EQ(csv, BatchCsv(Reference(RoomInput(), {})));
}

TEST_F(BatchTest, AnOutputThatCannotBeWrittenGivesStatus1) {
    // On Linux this device can be opened for writing, but writes to it fail as on a full disk.
    // Where it cannot be opened, this part is skipped.
    const int full = ::open("/dev/full", O_WRONLY);
    if (full >= 0) {
        const Result r = Run({"--batch", "ROOM.DAT"}, full);
        ::close(full);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.rfind("NEPOVEDLO SE ZAPSAT! ", 0), 0u) << r.err;
    }
    // The directory "missing" does not exist, so the failure comes from creating the file and not
    // from writing to it.
    const Result r = Run({"--batch", "-o", Path("missing/result.out"), "ROOM.DAT"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("NEPOVEDLO SE ZAPSAT! " + Path("missing/result.out"), 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);

    // A named pipe is refused at once, read or not; the name in the line is escaped.
    const std::string fifo = Path("pipe\nout");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nothing reads from this pipe. An ordinary blocking open for writing would wait for a reader,
    // and the test would hang instead of failing.
    const Result piped = Run({"--batch", "-o", fifo, "ROOM.DAT"});
    EXPECT_EQ(piped.status, 1);
    // The line break in the name appears as a backslash and an n, which keeps the message on one
    // line.
    EXPECT_EQ(piped.err, "NEPOVEDLO SE ZAPSAT! '" + Path("pipe\\nout") +
                             "' (create: not a regular file or a terminal)\n");

    // So are a pipe and a socket reached through /proc/self/fd (as /dev/stdout in "| cat"),
    // whose link reads "pipe:[N]" or "socket:[N]": they are no dangling links to create.
    int pipeEnds[2];
    int socketEnds[2];
    // Without blocking, the read further down returns at once on an empty pipe. The writing end is
    // still open then, so the result is -1 and not the 0 of a closed pipe.
    ASSERT_EQ(::pipe2(pipeEnds, O_NONBLOCK), 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, socketEnds), 0);
    // The writing end of the pipe and one end of the socket pair are the ones a program could
    // write to.
    for (const int fd : {pipeEnds[1], socketEnds[0]}) {
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const Result r = Run({"--batch", "-o", link, "ROOM.DAT"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err,
                  "NEPOVEDLO SE ZAPSAT! " + link + " (create: not a regular file or a terminal)\n");
    }
    char byte = 0;
    EXPECT_EQ(::read(pipeEnds[0], &byte, 1), -1); // nothing was written into the pipe
    for (const int fd : {pipeEnds[0], pipeEnds[1], socketEnds[0], socketEnds[1]})
        ::close(fd);
}

// Compares a JSON array with the operating hours of a calculated table. Array element i belongs to
// table index FirstHour + i, and hours outside the operating time must not appear. A failed ASSERT
// leaves only this function, so the calling test goes on with its next table.
void ExpectTable(const json& values, const CalcState& calc, const THourTable& table,
                 const std::string& what) {
    ASSERT_TRUE(values.is_array()) << what;
    // Both ends count: operation from 8 to 18 gives 11 values, not 10. The size is checked first
    // because the loop runs over the array's own length.
    ASSERT_EQ(values.size(), static_cast<std::size_t>(LastHour(calc) - FirstHour(calc) + 1))
        << what;
    for (std::size_t i = 0; i < values.size(); ++i) // shortest round trip: exact values back
        EXPECT_EQ(values[i].get<double>(), table[FirstHour(calc) + i]) << what << " " << i;
}

TEST_F(BatchTest, JsonHoldsTheTablesOfTheCalculation) {
    // With the wall ahead of the east file, the wall takes its name from the room's own facade.
    // This is the reverse of the order used for the reports.
    const std::vector<Element> items{InnerWall{1.8, 20.0, 4.0, 3.0}, EastInput()};
    const BatchRoom ref = Reference(RoomInput(), items);
    const Result r =
        Run({"--batch", "--format", "json", "ROOM.DAT", "--inner", "1.8,20,4,3", "EAST.DAT"});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.out.back(), '\n');
    const json j = json::parse(r.out);

    const json& room = j.at("room");
    const CalcState& c = ref.calc;
    EXPECT_EQ(room.at("month"), 7);
    EXPECT_EQ(room.at("summer_time"), true);
    // These are clock hours with both ends included. The other arrays of the room and its facades
    // run parallel to this one.
    EXPECT_EQ(room.at("hours"), json({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    ExpectTable(room.at("Qor"), c, c.room.qor, "Qor");
    ExpectTable(room.at("Qok"), c, c.room.qok, "Qok");
    ExpectTable(room.at("Qsk"), c, c.room.qsk, "Qsk");
    ExpectTable(room.at("Qvnitr"), c, c.room.qvnitr, "Qvnitr");
    ExpectTable(room.at("Qcelk"), c, c.room.qcelk, "Qcelk");
    EXPECT_EQ(room.at("max_load").get<double>(), c.room.maxLoad);
    EXPECT_EQ(room.at("max_hour"), c.room.maxHour);
    EXPECT_EQ(room.at("accumulation"), true);
    EXPECT_EQ(room.at("accum_reduction").get<double>(), c.room.accumReduction);
    EXPECT_EQ(room.at("design_load").get<double>(), c.room.designLoad);
    EXPECT_EQ(room.at("design_hour"), c.room.designHour);
    // The persons' load from 10 to 12 o'clock, as stored: not moved to the operating time.
    EXPECT_EQ(room.at("Qvnitr")[0].get<double>(), 400.0);
    // Index 2 is 10 o'clock, when the two persons arrive and add to the lighting's 400. Index 0 is
    // 8 o'clock, with the lighting alone.
    EXPECT_GT(room.at("Qvnitr")[2].get<double>(), 400.0);

    const json& facades = j.at("facades");
    // The room's own facade comes first, followed by the two elements of the command line.
    ASSERT_EQ(facades.size(), 3u);
    const char* kinds[] = {"outer", "inner", "outer"};
    const char* names[] = {"Jih 20\xC2\xB0", "Jih 20\xC2\xB0", "Vychod"};
    for (std::size_t n = 0; n < 3; ++n) {
        const json& f = facades[n];
        // The recorded elements and the JSON entries are matched by position, which the number n +
        // 1 confirms.
        const ElementValues& fe = ref.elements[n].values;
        EXPECT_EQ(f.at("number"), n + 1);
        EXPECT_EQ(f.at("name"), names[n]); // decoded from the code page
        EXPECT_EQ(f.at("kind"), kinds[n]);
        EXPECT_EQ(f.at("hours"), room.at("hours"));
        ExpectTable(f.at("Qor"), ref.calc, fe.qor, "facade Qor");
        ExpectTable(f.at("Qok"), ref.calc, fe.qok, "facade Qok");
        ExpectTable(f.at("Qsk"), ref.calc, fe.qsk, "facade Qsk");
        ExpectTable(f.at("Qcelk"), ref.calc, fe.qcelk, "facade Qcelk");
        EXPECT_EQ(f.at("max_load").get<double>(), fe.maxLoad);
        EXPECT_EQ(f.at("max_hour"), fe.maxHour);
    }
    // No sun passes through an inner wall, so its window gain is zero in each of the 11 operating
    // hours. The array is still written at full length.
    EXPECT_EQ(facades[1].at("Qor"), json(std::vector<double>(11, 0.0)));
}

// Czech letters stored in code page 852 come out of the JSON as UTF-8.
TEST_F(BatchTest, JsonCarriesCzechNamesAsUtf8) {
    Input in = RoomInput();
    in.Facade.FacadeName = "Ji\u017En\u00ED st\u011Bna \u0158\u00ED\u010Dany";
    WriteInput("CZ.DAT", in);
    const Result r = Run({"--batch", "--format", "json", "CZ.DAT"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(json::parse(r.out).at("facades")[0].at("name"),
              "Ji\u017En\u00ED st\u011Bna \u0158\u00ED\u010Dany");
}

TEST_F(BatchTest, WithoutMassTheAccumulationFieldsAreNull) {
    // Zero surrounding mass turns accumulation off. The three dependent fields must then be
    // present with null, since at() throws for a missing key.
    Input light = RoomInput();
    light.Room.SurroundMass = 0.0;
    WriteInput("LIGHT.DAT", light);
    const Result r = Run({"--batch", "--format", "json", "LIGHT.DAT"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json room = json::parse(r.out).at("room");
    EXPECT_EQ(room.at("accumulation"), false);
    EXPECT_TRUE(room.at("accum_reduction").is_null());
    EXPECT_TRUE(room.at("design_load").is_null());
    EXPECT_TRUE(room.at("design_hour").is_null());
}

// The parameters come from VORKAN.CFG in the current directory unless --config names a file;
// with internal loads off the four loads count as 0.
TEST_F(BatchTest, ParametersFromTheCurrentDirectory) {
    TParameters p;
    // Setting this one option leaves internal loads off, which makes the file differ from the
    // start-up defaults. Had the batch not read it, the load column would not be zero.
    p.Options = optAutoSaveInput;
    WriteConfig("VORKAN.CFG", p);
    const std::filesystem::path before = std::filesystem::current_path();
    // The current directory belongs to the whole process, so it is changed only for the length of
    // this call.
    std::filesystem::current_path(dir_.Path());
    // The batch is called directly because Run would insert "--config" and the search in the
    // current directory would not be tested.
    std::vector<const char*> argv{"dvor35", "--batch", "--format", "csv", "ROOM.DAT"};
    std::ostringstream err;
    const std::string outPath = Path("stdout");
    const int fd = ::open(outPath.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    const int status = RunBatchCommandLine(static_cast<int>(argv.size()), argv.data(), {fd, err});
    ::close(fd);
    // Restored before the ASSERT below, which may leave the test early. Later tests would
    // otherwise start in this test's directory.
    std::filesystem::current_path(before);
    ASSERT_EQ(status, 0) << err.str();
    const auto bytes = TempDir::ReadBytes(outPath);
    const std::string csv(bytes.begin(), bytes.end());
    // The reference gets the same parameters, so its script has no loads dialog and its internal
    // loads are off as well.
    EXPECT_EQ(csv, BatchCsv(Reference(RoomInput(), {}, p)));
    EXPECT_NE(csv.find("\n10,"), std::string::npos);
    EXPECT_NE(csv.find(",0.000,"), std::string::npos); // Qvnitr

    // The same file is now named with "--config", and the room report states in words that there
    // are no persons and no lighting load.
    const Result r = Run({"--batch", "--config", "VORKAN.CFG", "--report", "room", "ROOM.DAT"});
    EXPECT_NE(r.out.find("Zadne osoby"), std::string::npos);
    EXPECT_NE(r.out.find("Zadna zatez osvetlenim"), std::string::npos);
}

// The JSON written while the room is calculated, element by element, has the bytes of the
// whole room's JSON as the interactive program leaves the room, plain and explained.
TEST_F(BatchTest, JsonIsThatOfTheInteractiveProgramsRoom) {
    // The east facade appears twice with the wall between, so repeated elements and a change of
    // kind in both directions are covered.
    const std::vector<Element> items{EastInput(), InnerWall{1.8, 20.0, 4.0, 3.0}, EastInput()};
    const BatchRoom ref = Reference(RoomInput(), items);
    // The room's own facade and the three items.
    ASSERT_EQ(ref.elements.size(), 4u);
    for (const bool explain : {false, true}) {
        std::vector<std::string> options{"--batch",  "--format", "json",       "ROOM.DAT",
                                         "EAST.DAT", "--inner",  "1.8,20,4,3", "EAST.DAT"};
        if (explain) options.push_back("--explain");
        const Result r = Run(options);
        ASSERT_EQ(r.status, 0) << r.err;
        // AppendRoomJsonMembers writes only the members, so the enclosing braces and the final
        // line break are added here.
        std::string whole = "{";
        // A room of files explains its outdoor air with the air's defaults.
        const RoomAirMonth air = CalculateRoomAir(ref, TAirData{}, TAirParameters{}, {});
        // The outdoor air is passed only for the explained form. The plain form gets a null
        // pointer.
        AppendRoomJsonMembers(whole, ref, explain ? Explain::Yes : Explain::No,
                              explain ? &air : nullptr);
        whole += "}\n";
        EXPECT_EQ(r.out, whole) << explain;
    }
}

TEST_F(BatchTest, CsvIsTheRoomTable) {
    const BatchRoom ref = Reference(RoomInput(), {EastInput()});
    const Result r = Run({"--batch", "--format", "csv", "ROOM.DAT", "EAST.DAT"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "hour,Qor,Qok,Qsk,Qvnitr,Qcelk");
    const CalcState& c = ref.calc;
    // The table index counts from 0 and the printed hour from 1, so index h appears as h + 1.
    // Values are rounded to three decimals, unlike the JSON, which keeps them exactly.
    for (int h = FirstHour(c); h <= LastHour(c); ++h) {
        ASSERT_TRUE(std::getline(lines, line));
        const auto i = static_cast<std::size_t>(h);
        EXPECT_EQ(line, std::to_string(h + 1) + "," + FixedText(c.room.qor[i], 3) + "," +
                            FixedText(c.room.qok[i], 3) + "," + FixedText(c.room.qsk[i], 3) + "," +
                            FixedText(c.room.qvnitr[i], 3) + "," + FixedText(c.room.qcelk[i], 3));
    }
    // No row may follow the last operating hour, not even an empty one.
    EXPECT_FALSE(std::getline(lines, line));
    // The CSV ends its lines with a bare line feed, whereas the reports use carriage return and
    // line feed.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
}

TEST_F(BatchTest, FiftyElementsAreARoom) {
    std::vector<std::string> args{"--batch", "--format", "json", "ROOM.DAT"};
    // Counting starts at 2 because ROOM.DAT supplies element 1. The loop adds 49 more, even
    // numbers as inner walls and odd ones as east facades, which reaches the limit exactly.
    for (int i = 2; i <= MaxFacades; ++i) {
        if (i % 2) {
            args.push_back("EAST.DAT");
        } else {
            args.push_back("--inner");
            args.push_back("1.8,20,2,3");
        }
    }
    const Result r = Run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const json facades = json::parse(r.out).at("facades");
    ASSERT_EQ(facades.size(), 50u);
    for (std::size_t n = 0; n < 50; ++n)
        EXPECT_EQ(facades[n].at("number"), n + 1);
    // A run following the full one in the same process must succeed with all reports, so the count
    // of elements does not carry over.
    EXPECT_EQ(Run({"--batch", "--report", "all", "ROOM.DAT"}).status, 0);
}

// --explain adds the chain of every hour to the room and to each element; its values are the
// tables' own.
TEST_F(BatchTest, ExplainAddsTheChainOfEveryHourToTheJson) {
    const Result r = Run({"--batch", "--format", "json", "--explain", "ROOM.DAT", "EAST.DAT",
                          "--inner", "1.8,20,2,3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json doc = json::parse(r.out);
    const json& room = doc.at("room");
    const json& hours = room.at("hours");
    ASSERT_EQ(room.at("explain").size(), hours.size());
    for (std::size_t i = 0; i < hours.size(); ++i) {
        const json& x = room.at("explain")[i];
        EXPECT_EQ(x.at("hour"), hours[i]);
        // July has summer time, so solar time is one hour behind the clock: 8 o'clock is 7.
        EXPECT_EQ(x.at("solar_time"), hours[i].get<int>() - 1); // July
        EXPECT_EQ(x.at("sum").at("Qcelk"), room.at("Qcelk")[i]);
        ASSERT_EQ(x.at("elements").size(), 3u);
        EXPECT_EQ(x.at("elements")[1].at("name"), "Vychod");
        EXPECT_EQ(x.at("elements")[2].at("kind"), "inner");
        // The same figure appears in the room's chain and in the facade's table, and the two must
        // agree hour by hour.
        EXPECT_EQ(x.at("elements")[0].at("Qor"), doc.at("facades")[0].at("Qor")[i]);
        EXPECT_TRUE(x.at("internal").at("computed").is_boolean());
    }
    for (const json& e : doc.at("facades")) {
        SCOPED_TRACE(e.at("number").get<int>());
        ASSERT_EQ(e.at("explain").size(), hours.size());
        for (std::size_t i = 0; i < hours.size(); ++i) {
            const json& x = e.at("explain")[i];
            EXPECT_EQ(x.at("total").at("Qcelk"), e.at("Qcelk")[i]);
            // An inner wall has its own short chain with a single heat flow. The outer facades
            // have the sun and window steps instead.
            if (e.at("kind") == "inner") {
                EXPECT_EQ(x.at("inner_wall").at("Qsk"), e.at("Qsk")[i]);
                EXPECT_FALSE(x.contains("sun"));
            } else {
                EXPECT_EQ(x.at("window_sun").at("Qor"), e.at("Qor")[i]);
                EXPECT_EQ(x.at("window_conduction").at("Qok"), e.at("Qok")[i]);
                EXPECT_TRUE(x.at("sun").at("above_horizon").is_boolean());
            }
        }
    }
    // The east file has no wall, the room file has one.
    EXPECT_TRUE(doc.at("facades")[0].at("explain")[0].contains("wall"));
    // The wall step is left out altogether when the thickness is 0, as in the east file, and is
    // not written with zeros.
    EXPECT_FALSE(doc.at("facades")[1].at("explain")[0].contains("wall"));
    // The keys keep the order of the chain.
    const std::size_t first = r.out.find("\"explain\"", r.out.find("\"facades\""));
    // The order is read from the raw text because the parsed json object sorts its keys by name.
    // The search starts at the first chain after "facades", that of the room's own facade, which
    // has all of these steps.
    EXPECT_LT(r.out.find("\"sun\"", first), r.out.find("\"window_sun\"", first));
    EXPECT_LT(r.out.find("\"window_sun\"", first), r.out.find("\"wall\"", first));
    EXPECT_LT(r.out.find("\"wall\"", first), r.out.find("\"total\"", first));
    // Without the option the key is absent, not null or empty.
    EXPECT_FALSE(json::parse(Run({"--batch", "--format", "json", "ROOM.DAT"}).out)
                     .at("room")
                     .contains("explain"));
}

// With the reports, --explain appends the section to each report and leaves the rest as it
// was; the CSV has no explanation.
TEST_F(BatchTest, ExplainAppendsTheSectionToEachReport) {
    for (const char* kind : {"room", "facades"}) {
        SCOPED_TRACE(kind);
        const Result plain = Run({"--batch", "--report", kind, "ROOM.DAT"});
        const Result explained = Run({"--batch", "--report", kind, "--explain", "ROOM.DAT"});
        ASSERT_EQ(explained.status, 0) << explained.err;
        // An empty plain report would make the size minus one below wrap around to a huge number.
        ASSERT_FALSE(plain.out.empty());
        // The last byte of the plain report is left out, because the explained report continues at
        // that point and closes only after the added section.
        EXPECT_EQ(
            explained.out.compare(0, plain.out.size() - 1, plain.out, 0, plain.out.size() - 1), 0);
        const std::size_t section = explained.out.find("ROZBOR VYPOCTU");
        ASSERT_NE(section, std::string::npos);
        // The section may start no earlier than where the compared part ends, so it follows the
        // report and is not placed inside it.
        EXPECT_GE(section, plain.out.size() - 1);
        EXPECT_EQ(explained.out.back(), '\f');
    }
    // The option is accepted together with CSV and changes nothing in the output.
    EXPECT_EQ(Run({"--batch", "--format", "csv", "--explain", "ROOM.DAT"}).out,
              Run({"--batch", "--format", "csv", "ROOM.DAT"}).out);
}

} // namespace
