#include "screen/LoadApp.h"
#include "model/FieldTable.h"
#include "sys/CommandShell.h"
#include "sys/PosixFileSystem.h"
#include "sys/Printer.h"
#include "term/Keys.h"
#include "term/Screen.h"
#include "term/ScriptedInput.h"

#include "support/NullServices.h"
#include "support/TempDir.h"
#include "support/WorkingDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <variant>
#include <vector>

using namespace dvor;

namespace {

using namespace Keys;

// Keys that stay inside the calculation: dialogs, questions, result windows and help, but no
// file dialog and no menu, so nothing is written outside the test's directory.
const std::uint16_t kKeys[] = {kbEnter, kbEnter,   kbEnter, kbEnter,   kbEsc,   kbTab,   kbShiftTab,
                               kbUp,    kbDown,    kbLeft,  kbRight,   kbHome,  kbEnd,   kbPgUp,
                               kbPgDn,  kbBack,    kbDel,   kbShiftF3, F(3),    kbAltF3, kbCtrlF3,
                               F(6),    kbShiftF6, F(1),    F(5),      kbCtrlF5};

std::vector<FieldId> AllFields() {
    std::vector<FieldId> ids;
    for (int i = 0; i < static_cast<int>(FieldId::Count); ++i)
        ids.push_back(static_cast<FieldId>(i));
    return ids;
}

const std::vector<FieldId> kAllFields = AllFields();

// Random keys and typed characters, seed after seed: the program never crashes, never
// leaves a value outside its field's range in a record, and always comes to its end.
TEST(RandomKeys, TheProgramSurvivesAndKeepsItsRecordsValid) {
    const TempDir dir;
    const WorkingDir here(dir.Path());

    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        MemoryScreen screen(80, 25);
        ScriptedInput keys;
        for (int i = 0; i < 600; ++i) {
            const unsigned pick = rng() % 10;
            if (pick < 6) {
                keys.Key(kKeys[rng() % std::size(kKeys)]);
            } else {
                const char typed[] = "0123456789.-e $ab";
                const char c = typed[rng() % (sizeof typed - 1)];
                keys.Key(static_cast<unsigned char>(c), static_cast<unsigned char>(c));
            }
        }
        NoPrinter printer;
        PosixFileSystem fs;
        NoShell shell;
        Session session;
        session.input.Parameters.Options = optComputeInternalLoads; // no automatic save
        AppServices services{printer, fs, shell, {}, {}};
        TLoadApp app(screen, keys, session, services, {});
        app.Run();
        app.Done();

        EXPECT_GT(keys.DryReads(), 0); // every key was read and the program ended
        EXPECT_TRUE(FieldsInRange(session.input, kAllFields));
        for (FieldId id : kAllFields) {
            const FieldDesc& d = Describe(id);
            const FieldId one[] = {id};
            EXPECT_TRUE(FieldsInRange(session.input, one))
                << d.name << " " << NumberOf(session.input, id);
            if (d.kind != FieldKind::Text) continue;
            const std::string& text = *std::get<std::string*>(Field(session.input, id));
            EXPECT_EQ(CutText(text, d.maxLen), text) << d.name;
        }
        EXPECT_LE(session.room.FacadeCount(), MaxFacades);
        for (int h = 0; h <= 24; ++h)
            EXPECT_TRUE(std::isfinite(session.calc.room.qcelk[h].Value()));
    }
}

} // namespace
