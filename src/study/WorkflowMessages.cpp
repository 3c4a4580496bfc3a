#include "study/WorkflowMessages.h"

namespace dvor {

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
    case WorkflowMessage::DeleteProjectRoom:
        return "Odstranit mistnost z projektu ?";
    case WorkflowMessage::NoProjectRooms:
        return "PROJEKT NEMA ZADNOU MISTNOST !";
    }
    return "";
}

std::string WrongLoadPeriodText(LoadPeriod period) {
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

} // namespace dvor
