#pragma once

#include "screen/CommandUi.h"
#include "screen/Session.h"
#include "files/FileResult.h"
#include "files/InputFile.h"

namespace dvor {

class Printer;

// The commands that move data between the session and files or the printer: the input file,
// the configuration and the two reports.
class FileCommands {
  public:
    FileCommands(Session& session, CommandUi& ui, Printer& printer)
        : s_(session), ui_(ui), printer_(printer) {}

    void LoadInput();
    void SaveInput();
    void SaveParameters(const std::string& file = kConfigurationFileName);
    void ResetParameters();

    void PrintRoomReport();
    void PrintFacadeReport();
    void SaveRoomReport();
    void SaveFacadeReport();

    // Tests the printer until it is ready or the user gives up at the printer box; with no
    // destination at all it says so once and answers false.
    bool PrinterReady();
    // Saves the room report with its chart as PDF through the file dialog.
    void SaveRoomPdf();

  private:
    enum class Kind { Room, Facade };
    void TakeLoadedInput(const Input& loaded, LoadAs as);
    void Print(Kind kind);
    void Save(Kind kind);
    FileResult WriteReport(Kind kind, class ReportFile& file) const;
    // Before a report is written to the chosen name: a refused name says so at once.
    bool MayWriteReport(const std::string& name);
    // The printer's status with the wait box up and Esc giving up the wait.
    std::uint8_t WaitForStatus(bool& abandoned);

    Session& s_;
    CommandUi& ui_;
    Printer& printer_;
};

namespace FileCommandText {
extern const char* const LoadAsFacadeQuestion;
} // namespace FileCommandText

// The question before a save over an existing file.
std::string FileExistsQuestion(const std::string& name);

// Before a save to a chosen name: Refused for a named pipe, a socket or a directory, which no
// save can take (the caller says so at once, without offering to overwrite it); else the
// overwrite question for a file that is there.
enum class Replace { Write, Declined, Refused };
Replace AskToReplace(CommandUi& ui, const std::string& name);

} // namespace dvor
