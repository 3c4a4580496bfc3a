#include "batch/Batch.h"

#include "files/Configuration.h"
#include "files/InputFile.h"
#include "model/Input.h"
#include "render/RenderFixtures.h"
#include "support/CapturedBatch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

using namespace dvor;
using dvor::test::CommandResult;
using dvor::test::HaveTool;
using dvor::test::RunCommand;
using nlohmann::json;

namespace {

// Two offices and a corridor wall. 1.01 has a south facade with two windows and a west one;
// 1.02 an east window. The parameters are the project's, so no configuration is read.
std::string Project(const std::string& southWindow, const std::string& variants) {
    return R"({ "format": "dvor35-project", "version": 1,
      "parameters": { "PageLength": 65 },
      "rooms": [
        { "JobName": "Kancelare", "RoomName": "1.01", "Month": 7, "LightPower": 400,
          "TechLoad": 300, "Persons": 2, "SurroundMass": 2000,
          "Elements": [
            { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 2,
              "GlassWidth": 1.5, "GlassHeight": 1.5, )" +
           southWindow + R"( },
            { "Kind": "facade", "FacadeName": "Zapad", "Azimuth": 270, "WindowCount": 1,
              "GlassWidth": 1.2, "GlassHeight": 1.5 },
            { "Kind": "inner", "FacadeName": "Chodba" } ] },
        { "RoomName": "1.02", "Month": 7, "LightPower": 300,
          "Elements": [
            { "Kind": "facade", "FacadeName": "Vychod", "Azimuth": 90, "WindowCount": 1,
              "GlassWidth": 2, "GlassHeight": 1.5 } ] } ])" +
           (variants.empty() ? "" : ", \"variants\": " + variants) + "}";
}

class VariantBatchTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = dir_.File(name);
        TempDir::Write(path, {text.begin(), text.end()});
        return path;
    }
    TempDir dir_;
};

// The building and every room of a project run as it stands, over all months.
struct PlainRun {
    json building;
    std::map<std::string, std::pair<int, double>> rooms; // governing month, design value
};

PlainRun RunPlain(const std::string& path) {
    const CapturedBatch r = RunBatchCaptured(
        {"--batch", "--project", path.c_str(), "--months", "all", "--format", "json"});
    EXPECT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    PlainRun out{j["building"], {}};
    for (const json& room : j["rooms"]) {
        const int month = room["governing_month"];
        double design = 0.0;
        for (const json& m : room["months"])
            if (m["month"] == month) design = m["room"]["design_value"];
        out.rooms[room["name"]] = {month, design};
    }
    return out;
}

// A variant that sets values is the project edited by hand and run again: every room's
// governing month and design value, and the building's peak, month and hour, to the bit.
TEST_F(VariantBatchTest, AVariantEqualsTheProjectEditedByHand) {
    const std::string variant = R"([{ "name": "Solarni sklo na jihu",
        "changes": [ { "rooms": "*", "kind": "facade", "azimuth": [135, 225],
                       "set": { "ShadingCoef": 0.35, "WindowU": 1.1 } } ] },
      { "name": "LED", "changes": [ { "rooms": ["1.01", "1.02"], "kind": "room",
                                      "scale": { "LightPower": 0.5 } } ] }])";
    const std::string withVariants = Write("v.json", Project("\"ShadingCoef\": 0.6", variant));
    const CapturedBatch r = RunBatchCaptured(
        {"--batch", "--project", withVariants.c_str(), "--variants", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j["variants"].size(), 2u);

    const PlainRun base = RunPlain(Write("base.json", Project("\"ShadingCoef\": 0.6", "")));
    const PlainRun glass =
        RunPlain(Write("glass.json", Project("\"ShadingCoef\": 0.35, \"WindowU\": 1.1", "")));
    EXPECT_EQ(j["base"]["peak_load"], base.building["peak_load"]);
    EXPECT_EQ(j["base"]["peak_month"], base.building["peak_month"]);
    EXPECT_EQ(j["base"]["peak_hour"], base.building["peak_hour"]);
    EXPECT_EQ(j["base"]["months"], base.building["months"]);

    const json& v = j["variants"][0];
    EXPECT_EQ(v["name"], "Solarni sklo na jihu");
    for (const char* key : {"peak_load", "peak_month", "peak_hour", "sum_of_room_peaks"})
        EXPECT_EQ(v["building"][key], glass.building[key]) << key;
    EXPECT_EQ(v["building"]["difference"].get<double>(),
              glass.building["peak_load"].get<double>() - base.building["peak_load"].get<double>());
    ASSERT_EQ(v["rooms"].size(), 2u);
    for (const json& room : v["rooms"]) {
        const auto& [month, design] = glass.rooms.at(room["name"]);
        EXPECT_EQ(room["governing_month"], month);
        EXPECT_EQ(room["design_value"].get<double>(), design);
        EXPECT_EQ(room["difference"].get<double>(), design - base.rooms.at(room["name"]).second);
    }
    // The west facade and the east room are untouched: 1.02 stays as it was.
    EXPECT_EQ(v["rooms"][1]["difference"], 0.0);
    // The lighting halved takes 1.02's 300 W light down by 150 W at every hour it is on.
    EXPECT_NEAR(j["variants"][1]["rooms"][1]["difference"].get<double>(), -150.0, 1e-6);
}

// Naming a variant compares that one alone; an unknown name and a project without variants
// are refused and nothing is written.
TEST_F(VariantBatchTest, NamedVariantsAndRefusals) {
    const std::string variants = R"([{ "name": "A", "changes": [ { "rooms": "*", "kind": "room",
        "scale": { "LightPower": 0.5 } } ] }, { "name": "B", "changes": [ { "rooms": "*",
        "kind": "facade", "add": { "ShadeDepthH": 1 } } ] }])";
    const std::string path = Write("v.json", Project("\"ShadingCoef\": 0.6", variants));
    CapturedBatch r = RunBatchCaptured(
        {"--batch", "--project", path.c_str(), "--variants", "B", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json j = json::parse(r.out);
    ASSERT_EQ(j["variants"].size(), 1u);
    EXPECT_EQ(j["variants"][0]["name"], "B");
    EXPECT_LT(j["variants"][0]["building"]["difference"].get<double>(), 0.0);

    r = RunBatchCaptured({"--batch", "--project", path.c_str(), "--variants", "C"});
    EXPECT_EQ(r.status, kBatchInputError);
    EXPECT_EQ(r.err, "NEZNAMA VARIANTA \"C\"\n");
    EXPECT_EQ(r.out, "");

    const std::string plain = Write("plain.json", Project("\"ShadingCoef\": 0.6", ""));
    r = RunBatchCaptured({"--batch", "--project", plain.c_str(), "--variants"});
    EXPECT_EQ(r.status, kBatchInputError);
    EXPECT_EQ(r.err, "PROJEKT NEMA ZADNE VARIANTY\n");

    // The variants are a project's, and go with no other report.
    EXPECT_EQ(RunBatchCaptured({"--batch", "--variants", "x.DAT"}).status, kBatchInputError);
    EXPECT_EQ(RunBatchCaptured(
                  {"--batch", "--project", path.c_str(), "--variants", "--report", "building"})
                  .status,
              kBatchInputError);
}

// The report names each variant with its rooms and the building, the difference in W and %,
// then the base's peak month hour by hour beside each variant; the CSV holds the same.
TEST_F(VariantBatchTest, ReportAndCsvCarryTheNumbers) {
    const std::string variants = R"([{ "name": "Bez osvetleni", "changes": [ { "rooms": ["1.02"],
        "kind": "room", "set": { "LightPower": 0 } } ] }])";
    const std::string path = Write("v.json", Project("\"ShadingCoef\": 0.6", variants));
    const CapturedBatch report =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--variants"});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("VARIANTA 1: Bez osvetleni\r\n"), std::string::npos);
    // 1.02 loses its 300 W of light: -300 W of its design value.
    EXPECT_NE(report.out.find("-300"), std::string::npos);
    EXPECT_NE(report.out.find("HODINOVA ZATEZ BUDOVY [W]"), std::string::npos);

    const CapturedBatch csv =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--variants", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("variant,kind,room,month,hour,load,difference,percent\n", 0), 0u);
    EXPECT_NE(csv.out.find("\nBez osvetleni,room,1.02,"), std::string::npos);
    const std::size_t row = csv.out.find("\nBez osvetleni,room,1.02,");
    const std::string line = csv.out.substr(row + 1, csv.out.find('\n', row + 1) - row - 1);
    EXPECT_NE(line.find(",-300.000,"), std::string::npos) << line;
}

// A variant that changes a room by a fraction of a watt: its difference rounds to none and
// shows no direction, 0 W and 0.0 %, in the report and in the document.
TEST_F(VariantBatchTest, ADifferenceThatRoundsToNoneHasNoMinus) {
    const std::string variants = R"([{ "name": "O chlup mene", "changes": [ { "rooms": ["1.02"],
        "kind": "room", "set": { "LightPower": 299.9 } } ] }])";
    const std::string path = Write("v.json", Project("\"ShadingCoef\": 0.6", variants));
    const CapturedBatch report =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--variants"});
    ASSERT_EQ(report.status, 0) << report.err;
    const std::size_t variant = report.out.find("VARIANTA 1: O chlup mene\r\n");
    ASSERT_NE(variant, std::string::npos) << report.out;
    const std::size_t room = report.out.find(" 1.02 ", variant);
    ASSERT_NE(room, std::string::npos) << report.out;
    const std::string line = report.out.substr(room, report.out.find('\r', room) - room);
    EXPECT_EQ(line.substr(line.size() - 20), "           0     0.0") << line;
    EXPECT_EQ(report.out.find("-0.0"), std::string::npos) << report.out;

    if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string pdf = dir_.File("v.pdf");
    const CapturedBatch document = RunBatchCaptured(
        {"--batch", "--project", path.c_str(), "--variants", "--format", "pdf", "-o", pdf.c_str()});
    ASSERT_EQ(document.status, 0) << document.err;
    const CommandResult text = RunCommand("pdftotext -layout " + pdf + " -");
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("O chlup mene"), std::string::npos);
    EXPECT_EQ(text.out.find("-0.0"), std::string::npos) << text.out;
    EXPECT_EQ(text.out.find("-0 "), std::string::npos) << text.out;
}

// A window's sunlit gain is proportional to its glass: with no shade at all, half the glass
// width gives half the gain at every hour.
TEST_F(VariantBatchTest, HalfTheGlassWidthHalvesTheSunlitGain) {
    const auto room = [&](const char* width) {
        return Write(std::string("r") + width + ".json",
                     std::string(R"({ "format": "dvor35-project", "version": 1,
          "parameters": { "Options": 0 },
          "rooms": [ { "RoomName": "S", "Month": 7, "Elements": [
            { "Kind": "facade", "FacadeName": "Jih", "Azimuth": 180, "WindowCount": 1,
              "GlassWidth": )") +
                         width +
                         R"(, "GlassHeight": 1.5, "FrameWidthH": 0, "FrameWidthV": 0,
              "Thickness": 0 } ] } ] })");
    };
    const auto sunlit = [](const std::string& path) {
        const CapturedBatch r =
            RunBatchCaptured({"--batch", "--project", path.c_str(), "--format", "json"});
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out)["rooms"][0]["months"][0]["facades"][0]["Qor"];
    };
    const json full = sunlit(room("2"));
    const json half = sunlit(room("1"));
    ASSERT_EQ(full.size(), half.size());
    double largest = 0.0;
    for (std::size_t h = 0; h < full.size(); ++h) {
        EXPECT_NEAR(half[h].get<double>(), full[h].get<double>() / 2, 1e-6 * full[h].get<double>())
            << h;
        largest = std::max(largest, full[h].get<double>());
    }
    EXPECT_GT(largest, 100.0); // the sun does shine on it

    // The advisor's "glass 10% narrower" is the difference of two ordinary runs, to the watt.
    const std::string narrower = room("1.8");
    const PlainRun before = RunPlain(room("2"));
    const PlainRun after = RunPlain(narrower);
    const std::string path = room("2");
    const CapturedBatch advice =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--advise", "--format", "json"});
    ASSERT_EQ(advice.status, 0) << advice.err;
    const json a = json::parse(advice.out);
    bool found = false;
    for (const json& lever : a["rooms"][0]["levers"])
        if (lever["lever"] == "glass_narrower") {
            found = true;
            EXPECT_EQ(lever["element"], 1);
            EXPECT_EQ(lever["element_name"], "Jih");
            const double expected = before.rooms.at("S").second - after.rooms.at("S").second;
            EXPECT_EQ(std::lround(lever["reduction"].get<double>()), std::lround(expected));
            EXPECT_NEAR(lever["reduction"].get<double>(), expected, 1e-9);
            EXPECT_EQ(lever["governing_month"], after.rooms.at("S").first);
        }
    EXPECT_TRUE(found);
}

// The advisor for a room from its files: the list names each lever with its element; JSON and
// CSV have every lever that applies, largest first.
TEST_F(VariantBatchTest, AdvisorForAProjectRanksTheLevers) {
    const std::string path = Write("p.json", Project("\"ShadingCoef\": 0.6", ""));
    const CapturedBatch j =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--advise", "--format", "json"});
    ASSERT_EQ(j.status, 0) << j.err;
    const json a = json::parse(j.out);
    ASSERT_EQ(a["rooms"].size(), 2u);
    for (const json& room : a["rooms"]) {
        double last = INFINITY;
        for (const json& lever : room["levers"]) {
            EXPECT_LE(lever["reduction"].get<double>(), last);
            last = lever["reduction"];
            const std::string key = lever["lever"];
            const bool roomLever = key == "lighting" || key == "equipment" || key == "mass";
            EXPECT_EQ(lever["element"].is_null(), roomLever) << key;
        }
    }
    // 1.02 has no accumulation and no equipment: those levers do not apply to it.
    for (const json& lever : a["rooms"][1]["levers"])
        EXPECT_TRUE(lever["lever"] != "mass" && lever["lever"] != "equipment");
    // The lighting 20% lower saves 20% of 1.02's 300 W, as it is on at the governing hour.
    for (const json& lever : a["rooms"][1]["levers"]) {
        if (lever["lever"] == "lighting") {
            EXPECT_NEAR(lever["reduction"].get<double>(), 60.0, 1e-6);
        }
    }
    ASSERT_FALSE(a["building"]["levers"].empty());
    EXPECT_TRUE(a["building"]["levers"][0].contains("peak_month"));

    const CapturedBatch report =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--advise"});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("Co nejvic snizi navrhovou zatez"), std::string::npos);
    EXPECT_NE(report.out.find("sklo o 10 % uzsi"), std::string::npos);
    EXPECT_NE(report.out.find("1 Jih"), std::string::npos);

    const CapturedBatch csv =
        RunBatchCaptured({"--batch", "--project", path.c_str(), "--advise", "--format", "csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out.rfind("room,lever,element,element_name,reduction,percent,month\n", 0), 0u);
    EXPECT_NE(csv.out.find("\n1.01,glass_narrower,1,Jih,"), std::string::npos);
}

// The advisor for a room from its files gives the room's levers, no building, and the same
// levers as the room written as a project.
TEST_F(VariantBatchTest, AdvisorForARoomFromItsFiles) {
    Input in;
    in.Job.JobName = "Skola";
    in.Room.RoomName = "Ucebna";
    in.Room.SurroundMass = 8000.0;
    in.Facade.FacadeName = "Jih";
    in.Window.WindowCount = 2;
    in.Loads.LightPower = 400.0;
    const auto bytes = TInputFileRecord::FromInput(in).Encode();
    const std::string room = dir_.File("ROOM.DAT");
    TempDir::Write(room, {bytes.begin(), bytes.end()});
    const auto config = EncodeParameters(TParameters{});
    const std::string cfg = dir_.File("DEFAULTS.CFG");
    TempDir::Write(cfg, {config.begin(), config.end()});

    const CapturedBatch files = RunBatchCaptured(
        {"--batch", "--config", cfg.c_str(), "--advise", "--format", "json", room.c_str()});
    ASSERT_EQ(files.status, 0) << files.err;
    const json a = json::parse(files.out);
    ASSERT_EQ(a["rooms"].size(), 1u);
    EXPECT_FALSE(a.contains("building"));
    EXPECT_EQ(a["rooms"][0]["name"], "Ucebna");
    ASSERT_FALSE(a["rooms"][0]["levers"].empty());

    const std::string project = dir_.File("room.json");
    ASSERT_EQ(RunBatchCaptured({"--batch", "--config", cfg.c_str(), "--to-project", room.c_str(),
                                "-o", project.c_str()})
                  .status,
              0);
    const CapturedBatch p = RunBatchCaptured({"--batch", "--config", cfg.c_str(), "--project",
                                              project.c_str(), "--advise", "--format", "json"});
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_EQ(json::parse(p.out)["rooms"][0], a["rooms"][0]);

    // The report lists the room; a room's advisor takes no variants.
    const CapturedBatch report =
        RunBatchCaptured({"--batch", "--config", cfg.c_str(), "--advise", room.c_str()});
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("MISTNOST: Ucebna"), std::string::npos);
    EXPECT_EQ(RunBatchCaptured(
                  {"--batch", "--config", cfg.c_str(), "--advise", "--variants", room.c_str()})
                  .status,
              kBatchInputError);
}

// The thread count changes no byte of the comparison or of the advice.
TEST_F(VariantBatchTest, ThreadCountChangesNoByte) {
    const std::string variants = R"([{ "name": "A", "changes": [ { "rooms": "*", "kind": "facade",
        "scale": { "GlassWidth": 0.5 } } ] }])";
    const std::string path = Write("v.json", Project("\"ShadingCoef\": 0.6", variants));
    for (const char* what : {"--variants", "--advise"})
        for (const char* format : {"report", "json", "csv"}) {
            const CapturedBatch one = RunBatchCaptured(
                {"--batch", "--project", path.c_str(), what, "--format", format, "--threads", "1"});
            const CapturedBatch many = RunBatchCaptured(
                {"--batch", "--project", path.c_str(), what, "--format", format, "--threads", "7"});
            ASSERT_EQ(one.status, 0) << one.err;
            EXPECT_EQ(one.out, many.out) << what << " " << format;
        }
}

} // namespace
