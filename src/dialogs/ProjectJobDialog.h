#pragma once

#include <string>

namespace dvor {

class TProgram;

// The job of a project as its dialog edits it: the job's name and number, which every room of
// the project takes, and the author named in its documents. Each line tells whether the user
// edited it, so that a line left alone changes no room whose job differs from the one shown.
struct ProjectJobFields {
    std::string jobName;
    std::string jobNumber;
    std::string author;
    bool jobNameEdited = false;
    bool jobNumberEdited = false;
    bool authorEdited = false;
};

// "Udaje o zakazce" of the project: the three lines prefilled, the author's taking at most
// authorMaxLen characters; false when left with "Zrus", Esc or the close box (the fields are
// then unchanged).
bool EditProjectJobDialog(TProgram& program, ProjectJobFields& fields, int authorMaxLen);

} // namespace dvor
