#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dvor {

// Help contexts: every view the user can reach carries one of these numbers, and F1 shows
// the help topic of that number. The help file holds one topic per number; the help source
// names the numbers by these names.
using THelpContext = std::uint16_t;

// Context 0 is the framework's hcNoContext (tv/Commands.h), carried by the desktop, the about
// box, the file dialog and the message boxes. Its topic is the contents, which leads to every
// other topic. The core names it HelpNoContext, so that a file may include both headers.
inline constexpr THelpContext HelpNoContext = 0;
inline constexpr THelpContext hcContents = HelpNoContext;

inline constexpr THelpContext hcJobDialog = 2;        // "Udaje o zakazce"
inline constexpr THelpContext hcRoomDialog = 3;       // "Zadej hodnoty pro celou mistnost"
inline constexpr THelpContext hcWindowDialog = 5;     // "Zadej hodnoty pro okno"
inline constexpr THelpContext hcFacadeDialog = 8;     // facade, wall and inner-wall dialogs
inline constexpr THelpContext hcInternalLoads = 9;    // "Vnitrni zateze"
inline constexpr THelpContext hcSystemMenu = 11;      // the system menu
inline constexpr THelpContext hcOutputMenu = 12;      // the menu "Vypis"
inline constexpr THelpContext hcWindowMenu = 13;      // the menu "Okno"
inline constexpr THelpContext hcParameters = 14;      // the menu "Parametry" and its dialog
inline constexpr THelpContext hcAbout = 15;           // item "Informace"
inline constexpr THelpContext hcExit = 16;            // item "Konec"
inline constexpr THelpContext hcChangeDirItem = 17;   // item "Zmena adresare"
inline constexpr THelpContext hcDosShell = 18;        // item "DOS shell"
inline constexpr THelpContext hcChangeDirDialog = 19; // the change-directory dialog
inline constexpr THelpContext hcPrintFacade = 20;     // item "Tiskarna-posledni fasada"
inline constexpr THelpContext hcSaveFacade = 21;      // item "Soubor-posledni fasada"
inline constexpr THelpContext hcPrintRoom = 22;       // item "Tiskarna-cela mistnost"
inline constexpr THelpContext hcSaveRoom = 23;        // item "Soubor-cela mistnost"
inline constexpr THelpContext hcInputFile = 24;       // items "Nacist zadani", "Zapis zadani"
inline constexpr THelpContext hcMoveWindow = 25;      // item "Presun"
inline constexpr THelpContext hcCloseWindow = 26;     // item "Zavrit"
inline constexpr THelpContext hcNextWindow = 27;      // item "Dalsi/predchozi"
inline constexpr THelpContext hcResults = 29;         // both result windows
inline constexpr THelpContext hcCalculation = 30;     // the menu "Vypocet" and its items

// The room's list windows, the charts and the project.
inline constexpr THelpContext hcElementsWindow = 50;   // the window "Prvky mistnosti"
inline constexpr THelpContext hcMonthsWindow = 51;     // the window "Prehled mesicu"
inline constexpr THelpContext hcRoomChart = 52;        // the window "Graf mistnosti"
inline constexpr THelpContext hcFacadeChart = 53;      // the window "Graf fasady"
inline constexpr THelpContext hcProjectMenu = 54;      // the menu "Projekt"
inline constexpr THelpContext hcNewProject = 55;       // item "Novy projekt"
inline constexpr THelpContext hcOpenProject = 56;      // item "Otevrit projekt..."
inline constexpr THelpContext hcSaveProject = 57;      // item "Ulozit projekt"
inline constexpr THelpContext hcSaveProjectAs = 58;    // item "Ulozit projekt jako..."
inline constexpr THelpContext hcAddRoomToProject = 59; // item "Pridat mistnost do projektu"
inline constexpr THelpContext hcProjectRooms = 60;     // the window "Mistnosti projektu"
inline constexpr THelpContext hcBuildingOverview = 61; // the window "Prehled budovy"
inline constexpr THelpContext hcElementsItem = 62;     // item "Prvky mistnosti"
inline constexpr THelpContext hcMonthsItem = 63;       // item "Prehled mesicu"
inline constexpr THelpContext hcRoomChartItem = 64;    // item "Graf mistnosti"
inline constexpr THelpContext hcProjectRoomsItem = 65; // item "Mistnosti projektu"
inline constexpr THelpContext hcBuildingItem = 66;     // item "Prehled budovy"
inline constexpr THelpContext hcProjectNotSaved = 67;  // the question of an unsaved project
inline constexpr THelpContext hcProjectFaults = 68;    // the box of a project's faults
inline constexpr THelpContext hcExplainHour = 70;      // the window "Rozbor hodiny" of a facade
inline constexpr THelpContext hcExplainRoomHour = 71;  // the window "Rozbor hodiny" of the room

// The PDF of the room.
inline constexpr THelpContext hcSaveRoomPdf = 80; // item "Zapis PDF mistnosti..."
// The gbXML import and the copy of a project's room.
inline constexpr THelpContext hcImportGbxml = 81;   // item "Importovat gbXML..."
inline constexpr THelpContext hcImportSummary = 82; // the window "Vysledek importu"
inline constexpr THelpContext hcCopyRoom = 83;      // the dialog "Kopirovat mistnost"
// The project report and a room's floor area.
inline constexpr THelpContext hcSaveProjectPdf = 84; // item "Tisk projektu do PDF..."
inline constexpr THelpContext hcFloorArea = 85;      // the dialog of a room's floor area
// The design variants and the advisor.
inline constexpr THelpContext hcVariants = 88;      // item and window "Varianty"
inline constexpr THelpContext hcVariantRooms = 89;  // the window of one variant's rooms
inline constexpr THelpContext hcVariantDialog = 90; // the dialog "Nova varianta"
inline constexpr THelpContext hcAdvice = 91;        // items and window "Doporuceni"
// The job of the project.
inline constexpr THelpContext hcProjectJob = 96; // item and dialog "Udaje o zakazce..."

// A topic of the help file alone: no view carries it, the other topics lead to it by
// cross references.
inline constexpr THelpContext hcKeys = 40; // the keys of the program

struct THelpContextName {
    std::string_view name;
    THelpContext context;
};

// Every context by its name, in the order of the numbers.
inline constexpr std::array<THelpContextName, 58> HelpContextNames{{
    {"hcContents", hcContents},
    {"hcJobDialog", hcJobDialog},
    {"hcRoomDialog", hcRoomDialog},
    {"hcWindowDialog", hcWindowDialog},
    {"hcFacadeDialog", hcFacadeDialog},
    {"hcInternalLoads", hcInternalLoads},
    {"hcSystemMenu", hcSystemMenu},
    {"hcOutputMenu", hcOutputMenu},
    {"hcWindowMenu", hcWindowMenu},
    {"hcParameters", hcParameters},
    {"hcAbout", hcAbout},
    {"hcExit", hcExit},
    {"hcChangeDirItem", hcChangeDirItem},
    {"hcDosShell", hcDosShell},
    {"hcChangeDirDialog", hcChangeDirDialog},
    {"hcPrintFacade", hcPrintFacade},
    {"hcSaveFacade", hcSaveFacade},
    {"hcPrintRoom", hcPrintRoom},
    {"hcSaveRoom", hcSaveRoom},
    {"hcInputFile", hcInputFile},
    {"hcMoveWindow", hcMoveWindow},
    {"hcCloseWindow", hcCloseWindow},
    {"hcNextWindow", hcNextWindow},
    {"hcResults", hcResults},
    {"hcCalculation", hcCalculation},
    {"hcKeys", hcKeys},
    {"hcElementsWindow", hcElementsWindow},
    {"hcMonthsWindow", hcMonthsWindow},
    {"hcRoomChart", hcRoomChart},
    {"hcFacadeChart", hcFacadeChart},
    {"hcProjectMenu", hcProjectMenu},
    {"hcNewProject", hcNewProject},
    {"hcOpenProject", hcOpenProject},
    {"hcSaveProject", hcSaveProject},
    {"hcSaveProjectAs", hcSaveProjectAs},
    {"hcAddRoomToProject", hcAddRoomToProject},
    {"hcProjectRooms", hcProjectRooms},
    {"hcBuildingOverview", hcBuildingOverview},
    {"hcElementsItem", hcElementsItem},
    {"hcMonthsItem", hcMonthsItem},
    {"hcRoomChartItem", hcRoomChartItem},
    {"hcProjectRoomsItem", hcProjectRoomsItem},
    {"hcBuildingItem", hcBuildingItem},
    {"hcProjectNotSaved", hcProjectNotSaved},
    {"hcProjectFaults", hcProjectFaults},
    {"hcExplainHour", hcExplainHour},
    {"hcExplainRoomHour", hcExplainRoomHour},
    {"hcSaveRoomPdf", hcSaveRoomPdf},
    {"hcImportGbxml", hcImportGbxml},
    {"hcImportSummary", hcImportSummary},
    {"hcCopyRoom", hcCopyRoom},
    {"hcSaveProjectPdf", hcSaveProjectPdf},
    {"hcFloorArea", hcFloorArea},
    {"hcVariants", hcVariants},
    {"hcVariantRooms", hcVariantRooms},
    {"hcVariantDialog", hcVariantDialog},
    {"hcAdvice", hcAdvice},
    {"hcProjectJob", hcProjectJob},
}};

constexpr std::optional<THelpContext> HelpContextByName(std::string_view name) {
    for (const auto& entry : HelpContextNames)
        if (entry.name == name) return entry.context;
    return std::nullopt;
}

// The name of a context, or an empty text for a number that has none.
constexpr std::string_view HelpContextName(THelpContext context) {
    for (const auto& entry : HelpContextNames)
        if (entry.context == context) return entry.name;
    return {};
}

} // namespace dvor
