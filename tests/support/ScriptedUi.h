#pragma once

#include "screen/CommandUi.h"
#include "model/Input.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dvor {

// A scripted screen for the workflow and the file commands. Every dialog takes the next
// scripted step (which may edit the input and answers whether the dialog was confirmed),
// every question the next scripted answer, every file prompt the next name ("" cancels),
// every printer box the next answer. Unscripted dialogs are confirmed unchanged, unscripted
// questions answered yes, unscripted prompts cancelled, unscripted printer boxes given up.
// What the screen was asked to do is logged in order.
class ScriptedUi : public CommandUi {
  public:
    explicit ScriptedUi(Input& input) : input_(input) {}

    using Step = std::function<bool(Input&)>;
    std::deque<Step> steps;
    std::deque<bool> answers;
    std::deque<std::string> fileNames;
    std::deque<bool> printerAnswers;
    std::deque<Answer> choices; // the three-way questions; unscripted ones are Zrus
    // The answers of the copy dialog, name and turn; unscripted ones are Zrus.
    std::deque<std::pair<std::string, int>> copies;
    std::vector<std::string> log;
    // The program's commands enabled at start-up.
    std::set<TCommand> enabled{
        cmAbout,     cmRoomCalc,        cmNextFacade,     cmParameters,      cmDosShell,
        cmSaveInput, cmChangeDirDialog, cmSaveParameters, cmResetParameters, cmLoadInput,
        cmExit};
    bool closeDisabled = false;

    static std::set<TCommand> AllCommands() {
        std::set<TCommand> all;
        for (TCommand c = cmAbout; c <= cmInnerWall; ++c)
            all.insert(c);
        return all;
    }
    // The program's commands that are not enabled.
    std::set<TCommand> Disabled() const {
        std::set<TCommand> off;
        for (TCommand c : AllCommands())
            if (!enabled.count(c)) off.insert(c);
        return off;
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    bool EditJobData() override { return Dialog("job"); }
    bool EditRoomData() override { return Dialog("room"); }
    bool EditInternalLoads() override { return Dialog("loads"); }
    bool EditFacadeData() override { return Dialog("facade"); }
    bool EditWallData() override { return Dialog("wall"); }
    bool EditWindowData() override { return Dialog("window"); }
    bool EditInnerWallData() override { return Dialog("inner"); }
    bool Confirm(const std::string& text) override {
        log.push_back("? " + text);
        return Next(answers, true);
    }
    bool Confirm(WorkflowMessage question) override {
        return Confirm(std::string(MessageText(question)));
    }
    void Error(WorkflowMessage error) override {
        log.push_back("! " + std::string(MessageText(error)));
    }
    void WindowsTooLarge(const WindowsBeyondWall& areas) override {
        log.push_back("! " + WindowsTooLargeText(areas));
    }
    bool ShowFacadeResults() override {
        log.push_back("facade window");
        return true;
    }
    bool ShowRoomResults() override {
        log.push_back("room window");
        return true;
    }
    void CloseFacadeResults() override { log.push_back("facade window closed"); }
    void EnableCommands(std::initializer_list<TCommand> c) override { enabled.insert(c); }
    void DisableCommands(std::initializer_list<TCommand> c) override {
        for (TCommand x : c)
            enabled.erase(x);
    }
    void DisableWindowClose() override { closeDisabled = true; }
    bool PromptFileName(const std::string& title, std::string& name, const std::string& wildcard,
                        const std::string& offered = {}) override {
        log.push_back("prompt " + title + " " + wildcard + (offered.empty() ? "" : " " + offered));
        const std::string chosen = Next(fileNames, std::string());
        if (chosen.empty()) return false;
        name = chosen;
        return true;
    }
    bool AskRoomCopy(std::string& name, int& degrees) override {
        log.push_back("copy " + name);
        if (copies.empty()) return false;
        std::tie(name, degrees) = copies.front();
        copies.pop_front();
        return true;
    }
    void Show(const FileMessage& m) override {
        log.push_back((m.kind == FileMessage::Kind::Error ? "error " : "info ") + m.text);
    }
    void ShowFaults(const std::string& title, const std::vector<std::string>& lines) override {
        std::string entry = "faults " + title;
        for (const std::string& line : lines)
            entry += "\r" + line;
        log.push_back(entry);
    }
    Answer YesNoCancel(WorkflowMessage question) override {
        log.push_back("?? " + std::string(MessageText(question)));
        return Next(choices, Answer::Cancel);
    }
    // The answers of the project's job dialog; an empty queue answers Cancel.
    std::deque<ProjectJobFields> jobs;
    bool EditProjectJob(ProjectJobFields& fields) override {
        log.push_back("project job " + fields.jobName + "|" + fields.jobNumber + "|" +
                      fields.author);
        if (jobs.empty()) return false;
        fields = jobs.front();
        jobs.pop_front();
        return true;
    }
    // The areas the test types, in order; an empty queue answers Cancel.
    std::deque<std::optional<double>> floorAreas;
    bool EditFloorArea(const std::string& room, std::optional<double>& area) override {
        log.push_back("floor area " + room);
        if (floorAreas.empty()) return false;
        area = floorAreas.front();
        floorAreas.pop_front();
        return true;
    }
    // The air the test types and the system names, in order; an empty queue answers Cancel.
    std::deque<TAirData> roomAirs;
    bool EditRoomAir(TAirData& air) override {
        log.push_back("room air");
        if (roomAirs.empty()) return false;
        air = roomAirs.front();
        roomAirs.pop_front();
        return true;
    }
    std::deque<std::string> systemNames;
    bool AskSystemName(const std::string& title, std::string& name) override {
        log.push_back("system " + title + " [" + name + "]");
        if (systemNames.empty()) return false;
        name = systemNames.front();
        systemNames.pop_front();
        return true;
    }
    bool PrinterOffRetry() override {
        log.push_back("printer box");
        return Next(printerAnswers, false);
    }

  private:
    template <class T> static T Next(std::deque<T>& queue, T otherwise) {
        if (queue.empty()) return otherwise;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    bool Dialog(const char* name) {
        log.push_back(name);
        if (steps.empty()) return true;
        Step s = steps.front();
        steps.pop_front();
        return s(input_);
    }
    Input& input_;
};

} // namespace dvor
