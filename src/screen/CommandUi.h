#pragma once

#include "dialogs/ProjectJobDialog.h"
#include "screen/WorkflowUi.h"
#include "files/FileMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

// What the file, report and settings commands need from the screen beyond the workflow's
// dialogs and questions.
class CommandUi : public WorkflowUi {
  public:
    using WorkflowUi::Confirm;
    // A yes/no question (Esc is no); the text carries the centring and line-break bytes.
    virtual bool Confirm(const std::string& text) = 0;
    // The file dialog: lists the wildcard, its name line holds the offered name (the wildcard
    // when none); on OK name holds the full path of the chosen file and the answer is true;
    // false when cancelled.
    virtual bool PromptFileName(const std::string& title, std::string& name,
                                const std::string& wildcard, const std::string& offered = {}) = 0;
    // A scrollable window of lines under a title (the faults of a project), closed with Enter
    // or Esc.
    virtual void ShowFaults(const std::string& title, const std::vector<std::string>& lines) = 0;
    // An error box or an untitled information box, as the message says.
    virtual void Show(const FileMessage& message) = 0;
    // The printer-off question ("Ano" / "Unik"); true for Ano.
    virtual bool PrinterOffRetry() = 0;
    // A question with "Ano", "Ne" and "Zrus" (Esc is Zrus).
    enum class Answer { Yes, No, Cancel };
    virtual Answer YesNoCancel(WorkflowMessage question) = 0;
    // The dialog "Kopirovat mistnost": the copy's name (proposed in name) and its turn, 0, 90,
    // 180 or 270 degrees clockwise; false when cancelled.
    virtual bool AskRoomCopy(std::string& name, int& degrees) {
        (void)name;
        (void)degrees;
        return false;
    }

    // "Udaje o zakazce" of the project: its job's name and number and its author, each with
    // whether the user edited it; false when cancelled.
    virtual bool EditProjectJob(ProjectJobFields& fields) {
        (void)fields;
        return false;
    }

    // The floor area of the named room in m2, none when the line is left empty; false when
    // the dialog was left with Cancel or Esc (the area is then unchanged).
    virtual bool EditFloorArea(const std::string& room, std::optional<double>& area) = 0;

    // "Vzduch a vlhkost": a room's outdoor air and moisture; the project's outdoor moisture
    // and supply air; false when cancelled (the values are then unchanged).
    virtual bool EditRoomAir(TAirData& air) {
        (void)air;
        return false;
    }
    virtual bool EditAirParameters(TAirParameters& parameters) {
        (void)parameters;
        return false;
    }
    // The name of a system, for a room (proposed in name; empty: no system) or for a system
    // renamed; false when cancelled.
    virtual bool AskSystemName(const std::string& title, std::string& name) {
        (void)title;
        (void)name;
        return false;
    }

    // A box that says what the program waits for (the spooler), shown until EndWait.
    virtual void BeginWait(const std::string& text) { (void)text; }
    virtual void EndWait() {}
    // Asked while the wait lasts: true when the user gave up waiting (Esc).
    virtual bool WaitCancelled() { return false; }
};

} // namespace dvor
