/*
 * Prepares the shared session state before the first command and, at the end, writes the input
 * back if the parameters ask for it. Both functions hand their messages to the caller and show
 * nothing themselves.
 */
#include "app/Session.h"

#include "files/Configuration.h"
#include "files/InputFile.h"

namespace dvor {

StartUpResult StartSession(Session& s, const std::vector<std::string>& args,
                           const std::string& configFile) {
    StartUpResult result;
    s.flow = WorkflowState{};
    s.calc.AccumulationOn = false;
    s.calc.DesignHour = 0;

    const ConfigOutcome config = ReadConfiguration(s.input.Parameters, configFile);
    if (config.message) result.messages.push_back(*config.message);

    s.input.Facade.CalcNumber = 0;
    // Exactly one argument counts as a file to open. With none, or with two, the default input
    // file is read and its outcome is dropped.
    if (args.size() == 1) {
        const LoadOutcome load =
            ReadInputFile(s.input, args[0], LoadAs::NewRoom, s.flow.NewRoom, true);
        if (load.message) result.messages.push_back(*load.message);
        result.first = cmRoomCalc;
    } else {
        ReadInputFile(s.input, kDefaultInputFile, LoadAs::NewRoom, s.flow.NewRoom, false);
        result.first = cmAbout;
    }
    return result;
}

std::vector<FileMessage> EndSession(const Session& s, const std::string& inputFile) {
    std::vector<FileMessage> messages;
    // An empty list also means that saving is switched off.
    if (!s.input.Parameters.AutoSaveInput()) return messages;
    const SaveOutcome saved = WriteInputFile(s.input, inputFile);
    if (saved.message) messages.push_back(*saved.message);
    return messages;
}

} // namespace dvor
