/*
 * Lets the user walk a directory tree and makes the confirmed directory the working one. Show is
 * the one place that loads a directory: it rebuilds the tree, the list and the directory line
 * together, so list index i stands for tree_.entries[i]. Walking the list changes only the
 * directory line, and the two commands in HandleEvent call Show again. The process's directory
 * stays as it was until Valid accepts OK.
 */
#include "dialogs/ChDirDialog.h"

#include "dialogs/FileHistory.h"
#include "dialogs/FileHistoryButton.h"
#include "dialogs/FileListView.h"
#include "help/HelpContexts.h"
#include "sys/FileSystem.h"
#include "sys/PathText.h"
#include "tv/Button.h"
#include "tv/InputLine.h"
#include "tv/Label.h"
#include "tv/MessageBox.h"
#include "tv/Program.h"
#include "tv/ScrollBar.h"
#include "tv/Text.h"

#include <climits>
#include <memory>

namespace dvor {

namespace {

constexpr int kWidth = 50;
constexpr int kHeight = 17;
// PATH_MAX counts the terminating null, so the longest text is one shorter.
constexpr int kNameMax = PATH_MAX - 1;
const char* const kBadDirectory = "Spatny adresar";

TRect LabelRect(int x, int y, const std::string& text) {
    return TRect(x, y, x + TText::CStrLen(text) + 2, y + 1);
}

// Strips spaces only, not tabs, and keeps those inside: "  /tmp/a b " has its first other
// character at 2 and its last at 9, so 8 characters from 2 remain. A blank text gives an empty
// one.
std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

// Expects the path from the root down to tree.current first, then the subdirectories of that
// directory. One line is made per entry in the same order, which lets a list index serve as an
// entry index.
std::vector<std::string> DirTreeLines(const DirectoryTree& tree) {
    std::vector<std::string> lines;
    const std::size_t n = tree.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const DirectoryTreeEntry& e = tree.entries[i];
        if (e.depth == 0) {
            lines.push_back(e.name);
            continue;
        }
        // Depth 1 gets no indent and depth 3 gets 4 blanks. Depth 0 must have left the loop by
        // now, since a negative count would convert to a huge size.
        std::string line(static_cast<std::size_t>(2 * (e.depth - 1)), ' ');
        if (i <= tree.current) {
            // A directory on the way down: it branches when anything hangs below it.
            line += i + 1 < n ? "└─┬" : "└──";
        } else {
            // A subdirectory of the directory shown.
            line += i + 1 < n ? "├──" : "└──";
        }
        lines.push_back(line + e.name);
    }
    return lines;
}

TChDirDialog::TChDirDialog(TProgram& app, FileSystem& fs, FileHistory& history)
    : TDialog(TRect(0, 0, kWidth, kHeight), "Zmena adresare"), app_(app), fs_(fs),
      history_(history) {
    options |= ofCentered;
    helpCtx = hcChangeDirDialog;

    dirLine_ = Insert(std::make_unique<TInputLine>(TRect(3, 3, 43, 4), kNameMax));
    Insert(
        std::make_unique<TFileHistoryButton>(TRect(43, 3, 46, 4), dirLine_, history_, hlDirectory));
    Insert(std::make_unique<TLabel>(LabelRect(2, 2, "~J~meno adresare"), "~J~meno adresare",
                                    dirLine_));

    TScrollBar* bar = Insert(std::make_unique<TScrollBar>(TRect(33, 6, 34, 15)));
    treeView_ = Insert(std::make_unique<TFileListView>(TRect(3, 6, 33, 15), bar));
    Insert(std::make_unique<TLabel>(LabelRect(2, 5, "~A~dresare"), "~A~dresare", treeView_));
    treeView_->onFocusItem = [this](int index) { EntryFocused(index); };
    // Posts the command of the button instead of calling Show, so both take the same way through
    // HandleEvent and the list is not refilled from inside its own callback.
    treeView_->onChooseItem = [this](int) { PutEvent(TEvent::Command(cmChangeDir, this)); };

    Insert(std::make_unique<TButton>(TRect(36, 6, 48, 8), "O~K~", cmOK, bfDefault));
    Insert(std::make_unique<TButton>(TRect(36, 8, 48, 10), "~Z~men.adr.", cmChangeDir, bfNormal));
    Insert(std::make_unique<TButton>(TRect(36, 10, 48, 12), "Z~p~et", cmRevert, bfNormal));
    Insert(std::make_unique<TButton>(TRect(36, 12, 48, 14), "Help", cmHelp, bfNormal));

    // Kept unchanged for the dialog's life, so cmRevert leads back here however far the user has
    // walked.
    start_ = fs_.CurrentDirectory();
    if (start_.empty()) start_ = "/";
    Show(start_);
    dirLine_->Select();
}

void TChDirDialog::Show(const std::string& directory) {
    // The argument may be a path inside the old tree_, as with cmChangeDir, and this assignment
    // destroys it. Nothing below may read directory; shown_ is taken from the new tree.
    tree_ = BuildDirectoryTree(fs_, directory);
    shown_ = tree_.entries[tree_.current].path;
    treeView_->SetItems(DirTreeLines(tree_), static_cast<int>(tree_.current));
    dirLine_->SetText(shown_);
    dirLine_->SelectAll(true);
}

void TChDirDialog::EntryFocused(int index) {
    // While the user walks the tree, the directory line shows what OK would enter.
    if (treeView_->Focused())
        dirLine_->SetText(tree_.entries.at(static_cast<std::size_t>(index)).path);
}

void TChDirDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmChangeDir:
        Show(tree_.entries.at(static_cast<std::size_t>(treeView_->FocusedItem())).path);
        ClearEvent(event);
        break;
    case cmRevert:
        Show(start_);
        ClearEvent(event);
        break;
    default:
        break;
    }
}

bool TChDirDialog::Valid(TCommand command) {
    if (command != cmOK) return TDialog::Valid(command);
    // The base class checks first, because the step below already changes the process's directory
    // and could not be vetoed afterwards.
    if (!TDialog::Valid(command)) return false;
    const std::string typed = TrimBlanks(dirLine_->Text());
    if (!typed.empty()) {
        // Relative names count from the directory shown, which may differ from the working
        // directory: with /home/user shown, "a" means /home/user/a.
        const std::string path = ResolvePath(shown_, typed);
        if (fs_.ChangeDirectory(path).ok) {
            history_.Add(hlDirectory, path);
            return true;
        }
    }
    // Reached by a blank line as well as by a directory that cannot be entered.
    MessageBox(app_, kBadDirectory, mfError | mfOKButton);
    dirLine_->Select();
    return false;
}

void ChangeDirectory(TProgram& app, FileSystem& fs, FileHistory& history) {
    TChDirDialog dialog(app, fs, history);
    // The result is not needed: on OK, Valid has already changed the directory.
    app.ExecuteDialog(dialog);
}

void ChangeDirectory(TProgram& app, FileSystem& fs) {
    FileHistory history;
    ChangeDirectory(app, fs, history);
}

} // namespace dvor
