#include "study/PreparedProject.h"

#include "files/Configuration.h"
#include "files/ProjectFile.h"

namespace dvor {

std::variant<PreparedProject, std::vector<Fault>> PrepareProject(const std::string& projectFile,
                                                                 const std::string& config,
                                                                 bool configNamed,
                                                                 ProjectRoomTaker* taker) {
    ProjectReadResult read = ReadProjectFile(projectFile, taker);
    if (!read.project) return std::move(read.faults);
    PreparedProject prepared{std::move(*read.project), {}};
    if (prepared.project.Parameters) {
        prepared.parameters = *prepared.project.Parameters;
    } else if (!ReadConfiguration(prepared.parameters, config,
                                  configNamed ? ConfigName::Named : ConfigName::Usual)
                    .result.Ok()) {
        return std::vector<Fault>{MakeFault(FaultKind::ConfigurationUnreadable)};
    }
    return prepared;
}

} // namespace dvor
