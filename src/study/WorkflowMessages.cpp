#include "study/WorkflowMessages.h"

#include "text/NumberFormat.h"

namespace dvor {

// The views point at string literals, so they stay valid for the whole run and the caller frees
// nothing. The switch has no default label, which lets a compiler warn when a new enumerator has
// no case.
std::string_view MessageText(WorkflowMessage message) {
    switch (message) {
    case WorkflowMessage::WrongOperatingTime:
        return "SPATNA PROVOZNI DOBA!";
    case WorkflowMessage::NothingToCalculate:
        return "NENI CO POCITAT!";
    case WorkflowMessage::TooManyFacades:
        return "UZ JE TECH FASAD NA JEDNU MISTNOST PRILIS MNOHO !";
    case WorkflowMessage::RoomNotSavedCalc:
        return "Vypocet posledni mistnosti neni zapsan ani vytisten a bude zapomenut !\r"
               "SKUTECNE POCITAT ?";
    case WorkflowMessage::RoomNotSavedExit:
        return "Vypocet posledni mistnosti neni zapsan ani vytisten a bude zapomenut !\r"
               "SKUTECNE SKONCIT ?";
    case WorkflowMessage::FacadeNotSaved:
        return "Vypocet posledni fasady neni zapsan ani vytisten a bude zapomenut !\r"
               "SKUTECNE POCITAT ?";
    case WorkflowMessage::IncludeQuestion:
        return "Zapocitat fasadu do mistnosti ?";
    case WorkflowMessage::AlreadyIncluded:
        return "Tato fasada uz je do mistnosti zapocitana !\rSKUTECNE PRIPOCITAT ?";
    case WorkflowMessage::DeleteElement:
        return "Odstranit prvek z mistnosti ?";
    case WorkflowMessage::LastElement:
        return "MISTNOST MUSI MIT ASPON JEDEN PRVEK !";
    case WorkflowMessage::FirstMustBeFacade:
        return "PRVNI PRVEK MISTNOSTI MUSI BYT FASADA !";
    case WorkflowMessage::ProjectNotSaved:
        return "PROJEKT NENI ULOZEN. ULOZIT ?";
    case WorkflowMessage::NoProjectRooms:
        return "PROJEKT NEMA ZADNOU MISTNOST !";
    case WorkflowMessage::OutOfMemory:
        return "NEDOSTATEK PAMETI: vypocet nelze dokoncit (out of memory)";
    }
    // Reached for a value that matches no enumerator; the caller then gets an empty text.
    return "";
}

std::string WrongLoadPeriodText(LoadPeriod period) {
    // Starts as an empty string, not null, so that the concatenation below stays valid whichever
    // value comes in.
    const char* name = "";
    switch (period) {
    case LoadPeriod::Persons:
        name = "osoby";
        break;
    case LoadPeriod::Light:
        name = "osvetleni";
        break;
    case LoadPeriod::Tech:
        name = "technologie";
        break;
    case LoadPeriod::Other:
        name = "jina zatez";
        break;
    }
    return std::string(MessageText(WorkflowMessage::WrongOperatingTime)) + " (" + name + ")";
}

std::string WindowsTooLargeText(const WindowsBeyondWall& areas) {
    // Both areas get the same number of decimals, chosen from the two values together. At one
    // decimal, 10.04 and 10.01 would both read 10.0, and the message would seem to contradict
    // itself.
    const int decimals = DecimalsTellingApart(areas.windows, areas.wall, 1);
    return "OKNA (" + FixedText(areas.windows, decimals) + " m2) JSOU VETSI NEZ STENA (" +
           FixedText(areas.wall, decimals) + " m2) !";
}

std::string RoomStoredText(const std::string& roomName, std::size_t roomCount) {
    const std::string name = roomName.empty() ? "(bez oznaceni)" : roomName;
    // Two forms are enough: without accents, the Czech plural after 2 to 4 and the one after 5 or
    // more are both spelt "mistnosti".
    return "Mistnost " + name + " ulozena do projektu (" + std::to_string(roomCount) +
           (roomCount == 1 ? " mistnost)" : " mistnosti)");
}

// On one line, the 18 characters of "Odstranit mistnost", a blank and a 20-character name would
// take 39.
std::string DeleteProjectRoomText(const std::string& roomName) {
    // The name on a line of its own: the box holds 34 characters a line, a name 20.
    return "Odstranit mistnost\r" + (roomName.empty() ? std::string("(bez oznaceni)") : roomName) +
           "\rz projektu ?";
}

std::string RoomNameTakenText(const std::string& roomName) {
    return "MISTNOST " + roomName + " UZ V PROJEKTU JE";
}

std::string ProjectFaultsTitle(const std::string& fileName) {
    return "CHYBA V PROJEKTU " + fileName;
}

std::string ProjectIncompleteText(const std::string& backupName) {
    return "PROJEKT JE NEUPLNY, PUVODNI OBSAH JE V " + backupName;
}

// The percentage is printed as passed, with no limiting to 0 to 100.
std::string ProjectLoadingText(const std::string& fileName, int percent) {
    return "Nacitam projekt " + fileName + " ... " + std::to_string(percent) + " %";
}

std::string HangupProjectSavedText(const std::string& path) {
    return "PRI PRERUSENI SPOJENI BYL PROJEKT\rULOZEN DO SOUBORU\r" + path;
}

// One line without carriage returns, since it goes to standard error and not to a box; it carries
// no line end of its own.
std::string HangupSaveFailedText(const std::string& path, const std::string& reason) {
    return "projekt se nepovedlo ulozit do " + path + ": " + reason + "; zmeny jsou ztraceny";
}

// The value is repeated in the text so that the user can see what was set beside the two accepted
// words.
std::string UnknownPrintFormatText(const std::string& variable, const std::string& value) {
    return variable + "=" + value +
           ":\rNEZNAMY ZPUSOB TISKU (raw nebo pdf),\rTISKNE SE PRIMO (raw)";
}

} // namespace dvor
