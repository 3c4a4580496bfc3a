#pragma once

#include "screen/CommandUi.h"
#include "screen/Session.h"
#include "dialogs/FileHistory.h"

#include <functional>
#include <optional>

namespace dvor {

class FileSystem;
class TProgram;
class TResultsWindow;
class TView;

// The screen side of the workflow and the file commands: the input dialogs, message boxes,
// the file dialog, the result windows and the program's set of enabled commands.
class AppUi : public CommandUi {
  public:
    AppUi(TProgram& program, Session& session, FileSystem& fs)
        : program_(program), s_(session), fs_(fs) {}

    bool EditJobData() override;
    bool EditRoomData() override;
    bool EditInternalLoads() override;
    bool EditFacadeData() override;
    bool EditWallData() override;
    bool EditWindowData() override;
    bool EditInnerWallData() override;

    bool Confirm(WorkflowMessage question) override;
    void Error(WorkflowMessage error) override;
    void WrongLoadPeriod(LoadPeriod period) override;
    void WindowsTooLarge(const WindowsBeyondWall& areas) override;
    bool Confirm(const std::string& text) override;
    bool ShowFacadeResults() override;
    bool ShowRoomResults() override;
    bool ShowMonthResults() override;
    void CloseFacadeResults() override;
    void EnableCommands(std::initializer_list<TCommand> commands) override;
    void DisableCommands(std::initializer_list<TCommand> commands) override;
    void DisableWindowClose() override;

    bool PromptFileName(const std::string& title, std::string& name, const std::string& wildcard,
                        const std::string& offered = {}) override;
    void ShowFaults(const std::string& title, const std::vector<std::string>& lines) override;
    void Show(const FileMessage& message) override;
    bool EditFloorArea(const std::string& room, std::optional<double>& area) override;
    bool EditRoomAir(TAirData& air) override;
    bool EditAirParameters(TAirParameters& parameters) override;
    bool AskSystemName(const std::string& title, std::string& name) override;
    bool EditProjectJob(ProjectJobFields& fields) override;
    bool PrinterOffRetry() override;
    Answer YesNoCancel(WorkflowMessage question) override;
    bool AskRoomCopy(std::string& name, int& degrees) override;
    void BeginWait(const std::string& text) override;
    void EndWait() override;
    bool WaitCancelled() override;

    // The history lists of the file dialog and the change-directory dialog, kept for the run.
    FileHistory& History() { return history_; }

  private:
    void FollowRoomReport();

    TProgram& program_;
    Session& s_;
    FileSystem& fs_;
    TResultsWindow* facadeWindow_ = nullptr;
    TResultsWindow* roomWindow_ = nullptr;
    TView* waitBox_ = nullptr;
    FileHistory history_;
    // The reversed period that the next internal-loads dialog focuses.
    std::optional<LoadPeriod> loadsFocus_;
};

} // namespace dvor
