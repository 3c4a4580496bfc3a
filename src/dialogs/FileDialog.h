#pragma once

#include "sys/FileSystem.h"
#include "tv/Dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dvor {

class FileHistory;
class TFileInfoPane;
class TFileListView;
class TInputLine;
class TProgram;

// Asks for a file name in the file dialog, which starts in the process's working directory
// with the name line holding the wildcard. Answers false when the user cancelled (fileName is
// then unchanged), true with fileName the full path of the chosen file; a typed name without
// an extension receives the wildcard's (MISTN1 with "*.M" -> /dir/MISTN1.M). The chosen name
// enters the history list hlFileName of the given history.
// With an offered name, the name line starts with it (the list still shows the wildcard).
bool PromptFileName(TProgram& app, FileSystem& fs, const std::string& title, std::string& fileName,
                    const std::string& wildcard, FileHistory& history,
                    const std::string& offered = {});
// The same with a history of its own for this one call: nothing is remembered between calls.
bool PromptFileName(TProgram& app, FileSystem& fs, const std::string& title, std::string& fileName,
                    const std::string& wildcard);

// The file dialog: the name line ("~J~meno" unless told otherwise) with its history, the
// list of the directory's subdirectories and matching files ("~S~oubor"), the buttons "O~K~"
// and "Unik", and the information pane. Choosing a directory in the list, or confirming a
// directory name or a wildcard in the name line, moves the dialog and stays open; a file
// name ends it with cmOK.
class TFileDialog : public TDialog {
  public:
    // A directory with more entries than this lists the first ones and warns.
    static constexpr std::size_t kMaxEntries = 1000;

    TFileDialog(TProgram& app, FileSystem& fs, FileHistory& history, const std::string& title,
                const std::string& wildcard, const std::string& nameLabel = "~J~meno");

    // The full name of the chosen file, once the dialog ended with cmOK.
    const std::string& FileName() const { return fileName_; }
    // Where the dialog is and what it lists.
    const std::string& Directory() const { return directory_; }
    const std::string& Wildcard() const { return wildcard_; }
    const std::vector<DirEntry>& Entries() const { return entries_; }

    TInputLine* NameLine() const { return nameLine_; }
    TFileListView* ListView() const { return fileList_; }
    TFileInfoPane* InfoPane() const { return infoPane_; }

    TCommand Execute() override;
    bool Valid(TCommand command) override;

  private:
    struct Message {
        std::string text;
        std::uint16_t options = 0;
    };
    // Lists a directory; false (and nothing changed) when it cannot be read. A list cut to
    // kMaxEntries leaves the warning in notices_.
    bool Load(const std::string& directory, const std::string& wildcard);
    // Moves the dialog to a directory, or tells the user why it cannot.
    void MoveTo(const std::string& directory, const std::string& wildcard);
    void EntryFocused(int index);
    void EntryChosen(int index);
    void Tell(const Message& message);
    // The name line's text for an entry of the list.
    std::string NameOf(const DirEntry& entry) const;

    TProgram& app_;
    FileSystem& fs_;
    FileHistory& history_;
    std::string directory_;
    std::string wildcard_;
    std::vector<DirEntry> entries_;
    std::string fileName_;
    std::vector<Message> notices_; // shown as soon as the dialog runs
    TInputLine* nameLine_ = nullptr;
    TFileListView* fileList_ = nullptr;
    TFileInfoPane* infoPane_ = nullptr;
};

} // namespace dvor
