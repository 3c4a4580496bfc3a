/*
 * Writes rendered bytes to the named file through a ReportFile; missing bytes or a failed close
 * bring up an error box and false.
 */
#include "screen/DrawnFile.h"

#include "reports/ReportFile.h"

namespace dvor {

bool WriteDrawnFile(CommandUi& ui, const std::string& name,
                    const std::optional<std::string>& bytes) {
    ReportFile file;
    file.OpenFile(name);
    if (bytes) file.Write(*bytes);
    const bool closed = file.Close().Ok();
    if (bytes && closed) return true;
    ui.Show({FileMessage::Kind::Error, std::string(1, kCentre) + "NEPOVEDLO SE ZAPSAT!"});
    return false;
}

} // namespace dvor
