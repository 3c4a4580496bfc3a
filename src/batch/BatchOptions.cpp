/*
 * Puts the text of --help together: a heading with the program's version, the usage lines, the
 * option list and the exit statuses.
 */
#include "batch/BatchOptions.h"

#include "batch/BatchOptionTable.h"
#include "batch/BatchUsageText.h"
#include "model/Version.h"

namespace dvor {

std::string BatchHelpText() {
    return std::string("dvor35 ") + kProgramVersion +
           " - VYPOCET TEPELNYCH ZATEZI podle CSN 73 0548\n\n" + BatchHelpUsage() + "\n" +
           BatchHelpOptions() +
           "\n"
           "Navratovy kod: 0 v poradku, 1 vystup nelze zapsat, 2 chyba zadani (nic se nezapise).\n";
}

} // namespace dvor
