#pragma once

#include "sys/DirectoryTree.h"
#include "tv/Dialog.h"

#include <string>

namespace dvor {

class FileHistory;
class FileSystem;
class TFileListView;
class TInputLine;
class TProgram;

// The change-directory command: runs the change-directory dialog, which makes the directory
// confirmed with OK the process's working directory. The directory enters the history list
// hlDirectory of the given history.
void ChangeDirectory(TProgram& app, FileSystem& fs, FileHistory& history);
// The same with a history of its own for this one call: nothing is remembered between calls.
void ChangeDirectory(TProgram& app, FileSystem& fs);

// The change-directory dialog: the directory line ("~J~meno adresare") with its history, the
// tree ("~A~dresare") from the root "/" down to the directory shown and its subdirectories,
// and the buttons "O~K~", "~Z~men.adr." (show the directory focused in the tree), "Z~p~et"
// (back to the directory of the start) and "Help". OK changes the working directory to the
// directory line's directory, taken against the directory shown when relative; one that
// cannot be entered gives "Spatny adresar" and the dialog stays.
class TChDirDialog : public TDialog {
  public:
    static constexpr TCommand cmChangeDir = 1030;
    static constexpr TCommand cmRevert = 1031;

    TChDirDialog(TProgram& app, FileSystem& fs, FileHistory& history);

    // The directory whose tree is shown.
    const std::string& Shown() const { return shown_; }
    const DirectoryTree& Tree() const { return tree_; }
    TInputLine* DirLine() const { return dirLine_; }
    TFileListView* TreeView() const { return treeView_; }

    void HandleEvent(TEvent& event) override;
    bool Valid(TCommand command) override;

  private:
    // Shows the tree of a directory with that directory focused and in the directory line.
    void Show(const std::string& directory);
    void EntryFocused(int index);

    TProgram& app_;
    FileSystem& fs_;
    FileHistory& history_;
    std::string start_;
    std::string shown_;
    DirectoryTree tree_;
    TInputLine* dirLine_ = nullptr;
    TFileListView* treeView_ = nullptr;
};

// The lines of the tree as the dialog draws them:
//   /
//   └─┬home
//     └─┬user
//       ├──a
//       └──b
std::vector<std::string> DirTreeLines(const DirectoryTree& tree);

} // namespace dvor
