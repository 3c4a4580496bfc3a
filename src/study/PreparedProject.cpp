/*
 * Reads a project file and settles the parameters it is calculated with: the project's own when it
 * carries them, otherwise the configuration's. A caller tells success from failure by which
 * alternative the variant holds.
 */
#include "study/PreparedProject.h"

#include "files/Configuration.h"
#include "files/ProjectFile.h"
#include "text/QuotedName.h"

namespace dvor {

std::variant<PreparedProject, std::vector<std::string>>
PrepareProject(const std::string& projectFile, const std::string& config, bool configNamed,
               ProjectRoomTaker* taker) {
    ProjectReadResult read = ReadProjectFile(projectFile, taker);
    if (!read.project) {
        // The reader names the file as given; standard error gets it quoted.
        const std::string prefix = projectFile + ": ";
        // Only a fault that begins with the name and a colon is rewritten; the others pass on
        // unchanged.
        for (std::string& fault : read.faults)
            if (fault.starts_with(prefix))
                fault = QuotedName(projectFile) + ": " + fault.substr(prefix.size());
        return std::move(read.faults);
    }
    PreparedProject prepared{std::move(*read.project), {}};
    // With parameters in the project the configuration is not read, so a broken one does no harm.
    if (prepared.project.Parameters) {
        prepared.parameters = *prepared.project.Parameters;
    } else if (!ReadConfiguration(prepared.parameters, config,
                                  configNamed ? ConfigName::Named : ConfigName::Usual)
                    .result.Ok()) {
        return std::vector<std::string>{"CHYBA PRI CTENI KONFIGURACNIHO SOUBORU"};
    }
    return prepared;
}

} // namespace dvor
