/*
 * Carries the session's records through the start and the end of a run. StartSession resets the
 * flags, reads the configuration and then the input, and gathers the messages and the first
 * command for the caller to show and post. Files that fail to load are noted in s.unread, which
 * EndSession asks how the old file is to be treated.
 */
#include "screen/Session.h"

#include "files/Configuration.h"
#include "files/InputFile.h"
#include "study/WorkflowMessages.h"
#include "text/QuotedName.h"
#include "tv/MessageBox.h"

#include <filesystem>
#include <fstream>

namespace dvor {

StartUpResult StartSession(Session& s, const std::vector<std::string>& args,
                           const std::string& configFile) {
    StartUpResult result;
    s.flow = WorkflowState{};
    s.calc.room.accumulationOn = false;
    s.calc.room.designHour = 0;

    // A file that exists but failed to load is noted, and the start-up says once where its
    // old content will be kept.
    const auto noteFailed = [&s, &result](const FileResult& read, const std::string& file) {
        if (read.Ok()) return;
        // Note answers a name only for a newly noted file, so the same file failing twice gives
        // one message.
        if (const std::optional<std::string> backup = s.unread.Note(file))
            result.messages.push_back(KeptAsBackupMessage(*backup));
    };
    const ConfigOutcome config = ReadConfiguration(s.input.Parameters, configFile);
    if (config.message) result.messages.push_back(*config.message);
    noteFailed(config.result, configFile);

    s.input.Facade.CalcNumber = 0;
    // No argument, or more than one, leads to the default file. The conditional makes a temporary
    // string, which the reference keeps alive until the function returns.
    const std::string& inputFile = args.size() == 1 ? args[0] : std::string(kDefaultInputFile);
    const bool named = args.size() == 1;
    const LoadOutcome load =
        ReadInputFile(s.input, inputFile, LoadAs::NewRoom, s.flow.NewRoom, named);
    if (load.message) result.messages.push_back(*load.message);
    noteFailed(load.result, inputFile);
    result.first = named ? cmRoomCalc : cmAbout;

    // The project the last run saved when its terminal hung up.
    if (std::ifstream note{kHangupNoteFile}) {
        std::string path;
        std::getline(note, path);
        note.close();
        std::error_code e;
        // The note is removed before its message is shown, so it is reported once. The error code
        // form makes a failed removal pass without an exception.
        std::filesystem::remove(kHangupNoteFile, e);
        if (!path.empty())
            result.messages.push_back({FileMessage::Kind::Information,
                                       CentredLines(HangupProjectSavedText(QuotedName(path)))});
    }
    return result;
}

std::vector<FileMessage> EndSession(const Session& s, const std::string& inputFile) {
    std::vector<FileMessage> messages;
    if (!s.input.Parameters.AutoSaveInput()) return messages;
    const SaveOutcome saved = WriteInputFile(s.input, inputFile, s.unread.KeepFor(inputFile));
    if (saved.message) messages.push_back(*saved.message);
    return messages;
}

} // namespace dvor
