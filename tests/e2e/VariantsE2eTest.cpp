#include "E2eTest.h"
#include "ScreenDialogs.h"
#include "TmuxSession.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace dvor;

namespace {

const std::string kProgram = std::string(DVOR_BINARY_DIR) + "/dvor35";

// Two offices: a south one with three windows and an east one.
const char* const kProject = R"({
  "format": "dvor35-project", "version": 1,
  "rooms": [
    { "JobName": "Kancelare", "RoomName": "1.01", "Month": 7, "LightPower": 400,
      "Elements": [ { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 3 } ] },
    { "JobName": "Kancelare", "RoomName": "1.02", "Month": 7, "LightPower": 300,
      "Elements": [ { "Kind": "facade", "FacadeName": "Vychod", "Azimuth": 90, "WindowCount": 2 } ] }
  ]
}
)";

class VariantsE2e : public E2eTest {
  protected:
    void SetUp() override { Write("BUDOVA.JSON", kProject); }
};

// A variant added on the screen shows beside the base and room by room, is saved with the
// project, and is there again when the project is opened anew; the batch mode computes the
// same difference from the saved file.
TEST_F(VariantsE2e, AVariantAddedOnTheScreenIsComparedSavedAndReloaded) {
    std::string shown;
    {
        TmuxSession tmux(kProgram + " BUDOVA.JSON", dir_.Path().string());
        ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "1.02"));
        tmux.Keys("M-j");
        tmux.Keys("v");
        ASSERT_TRUE(tmux.WaitFor("zaklad")) << tmux.Screen();
        tmux.Keys("IC"); // Ins: a new variant
        ASSERT_TRUE(tmux.WaitFor("Nova varianta")) << tmux.Screen();
        tmux.Keys("C-y");
        tmux.Keys("Zaluzie", true);
        tmux.Keys("Tab");
        tmux.Keys("Tab"); // every room
        tmux.Keys("C-y");
        tmux.Keys("facade", true);
        tmux.Keys("Tab");
        tmux.Keys("135-225", true); // the south only
        tmux.Keys("Tab");
        tmux.Keys("Tab"); // every slope
        tmux.Keys("ShadingCoef", true);
        tmux.Keys("Tab");
        tmux.Keys("0.2", true);
        tmux.Keys("Tab");
        tmux.Keys("WindowU", true);
        tmux.Keys("Tab");
        tmux.Keys("*0.8", true);
        tmux.Keys("Enter");
        ASSERT_TRUE(tmux.WaitFor("Zaluzie")) << tmux.Screen();
        ASSERT_TRUE(tmux.WaitFor(" %")) << tmux.Screen();
        tmux.Keys("Down");
        tmux.Keys("Enter"); // the variant room by room
        ASSERT_TRUE(tmux.WaitFor("Varianta: Zaluzie")) << tmux.Screen();
        ASSERT_TRUE(tmux.WaitFor("budova (soucasne)")) << tmux.Screen();
        shown = tmux.Screen();
        // Every row with its % within 80 columns, the months in three letters; the east
        // room is the base's.
        for (const char* row : {" 1.01 ", " 1.02 ", " budova (soucasne) "}) {
            const std::size_t at = shown.find(row);
            ASSERT_NE(at, std::string::npos) << row << "\n" << shown;
            const std::string line = shown.substr(at, shown.find('\n', at) - at);
            EXPECT_NE(line.find(" %"), std::string::npos) << line;
        }
        EXPECT_EQ(shown.find("Cerve"), std::string::npos) << shown;
        EXPECT_NE(shown.find("0.0 %"), std::string::npos) << shown;
        ASSERT_NO_FATAL_FAILURE(SaveTheProjectAndQuit(tmux));
    }

    const nlohmann::json saved = nlohmann::json::parse(std::ifstream(File("BUDOVA.JSON")));
    ASSERT_EQ(saved["variants"].size(), 1u) << saved.dump();
    const nlohmann::json& v = saved["variants"][0];
    EXPECT_EQ(v["name"], "Zaluzie");
    EXPECT_EQ(v["changes"][0]["rooms"], "*");
    EXPECT_EQ(v["changes"][0]["kind"], "facade");
    EXPECT_EQ(v["changes"][0]["set"]["ShadingCoef"], 0.2);
    EXPECT_EQ(v["changes"][0]["scale"]["WindowU"], 0.8);
    EXPECT_EQ(v["changes"][0]["azimuth"], nlohmann::json::parse("[135, 225]"));

    // The batch mode's building difference is the one the screen showed, to the watt.
    const std::string out = BatchOutput("--project BUDOVA.JSON --variants --format json");
    const nlohmann::json compared = nlohmann::json::parse(out, nullptr, false);
    ASSERT_TRUE(compared.is_object()) << out;
    const double difference = compared["variants"][0]["building"]["difference"];
    std::ostringstream watts;
    watts << static_cast<long>(std::lround(difference));
    EXPECT_NE(shown.find(" " + watts.str() + " "), std::string::npos) << shown << watts.str();

    TmuxSession again(kProgram + " BUDOVA.JSON", dir_.Path().string());
    ASSERT_TRUE(again.WaitFor("Mistnosti projektu")) << again.Screen();
    again.Keys("M-j");
    again.Keys("v");
    ASSERT_TRUE(again.WaitFor("Zaluzie")) << again.Screen();
    again.Keys("M-x");
    ASSERT_TRUE(again.WaitFor("EXIT=0")) << again.Screen();
}

// "Doporuceni" of the building lists the levers; Enter on the first makes it a variant.
TEST_F(VariantsE2e, ALeverBecomesAVariant) {
    TmuxSession tmux(kProgram + " BUDOVA.JSON", dir_.Path().string());
    ASSERT_NO_FATAL_FAILURE(WaitForProjectRooms(tmux, "1.02"));
    tmux.Keys("M-j");
    tmux.Keys("d");
    ASSERT_TRUE(tmux.WaitFor("Co nejvic snizi navrhovou zatez")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor("stineni o 0,1 nizsi")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor(", vse")) << tmux.Screen();
    ASSERT_TRUE(tmux.WaitFor(" %")) << tmux.Screen();
    ASSERT_NO_FATAL_FAILURE(SaveTheProjectAndQuit(tmux));
    const nlohmann::json saved = nlohmann::json::parse(std::ifstream(File("BUDOVA.JSON")));
    ASSERT_EQ(saved["variants"].size(), 1u) << saved.dump();
    EXPECT_EQ(saved["variants"][0]["changes"][0]["rooms"], "*");
}

} // namespace
