/*
 * Asks the user for a file name, with a list to browse and a line to type in. Load fills the list,
 * the info pane and the name line for one directory and wildcard, and keeps entries_ in step with
 * the list by index. Choosing a file in the list posts OK, and OK ends in Valid, which either
 * accepts a file name or moves the dialog elsewhere and keeps it open. Messages that arise while
 * loading wait in notices_ until Execute or MoveTo shows them.
 */
#include "dialogs/FileDialog.h"

#include "dialogs/FileHistory.h"
#include "dialogs/FileHistoryButton.h"
#include "dialogs/FileInfoPane.h"
#include "dialogs/FileListView.h"
#include "sys/FileList.h"
#include "sys/FileNameExpansion.h"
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
constexpr int kHeight = 20;
// A typed name may be as long as a path of this system.
constexpr int kNameMax = PATH_MAX - 1;

const char* const kBadDirectory = "Spatny drive nebo adresar.";
const char* const kBadName = "Spatne jmeno souboru.";
const char* const kTooMany = "Prilis mnoho souboru.";

// The corner is the label's top left; the width is what CStrLen counts plus two columns, and the
// height is one row.
TRect LabelRect(int x, int y, const std::string& text) {
    return TRect(x, y, x + TText::CStrLen(text) + 2, y + 1);
}

} // namespace

TFileDialog::TFileDialog(TProgram& app, FileSystem& fs, FileHistory& history,
                         const std::string& title, const std::string& wildcard,
                         const std::string& nameLabel)
    : TDialog(TRect(0, 0, kWidth, kHeight), title), app_(app), fs_(fs), history_(history) {
    options |= ofCentered;
    helpCtx = hcNoContext;

    nameLine_ = Insert(std::make_unique<TInputLine>(TRect(3, 3, 33, 4), kNameMax));
    Insert(
        std::make_unique<TFileHistoryButton>(TRect(33, 3, 36, 4), nameLine_, history_, hlFileName));
    Insert(std::make_unique<TLabel>(LabelRect(2, 2, nameLabel), nameLabel, nameLine_));

    TScrollBar* bar = Insert(std::make_unique<TScrollBar>(TRect(33, 6, 34, 16)));
    fileList_ = Insert(std::make_unique<TFileListView>(TRect(3, 6, 33, 16), bar));
    Insert(std::make_unique<TLabel>(LabelRect(2, 5, "~S~oubor"), "~S~oubor", fileList_));
    // Both callbacks use the index to look into entries_, so entries_ must match the list whenever
    // the list can report.
    fileList_->onFocusItem = [this](int index) { EntryFocused(index); };
    fileList_->onChooseItem = [this](int index) { EntryChosen(index); };

    Insert(std::make_unique<TButton>(TRect(37, 3, 47, 5), "O~K~", cmOK, bfDefault));
    Insert(std::make_unique<TButton>(TRect(37, 6, 47, 8), "Unik", cmCancel, bfNormal));
    infoPane_ = Insert(std::make_unique<TFileInfoPane>(TRect(1, 17, kWidth - 1, kHeight - 1)));

    // Empty when the working directory was removed: the dialog then lists nothing and takes
    // only absolute names.
    const std::string start = fs_.CurrentDirectory();
    // An empty wildcard would list nothing; it stands for every file.
    const std::string mask = wildcard.empty() ? "*" : wildcard;
    // A failed Load sets none of the members, so the branch gives the directory, the mask and both
    // views their values itself. The message is queued, since the dialog is not yet running;
    // Execute shows it.
    if (!Load(start, mask)) {
        directory_ = start;
        wildcard_ = mask;
        infoPane_->SetDirectory(directory_, wildcard_);
        nameLine_->SetText(wildcard_);
        notices_.push_back({kBadDirectory, mfError | mfOKButton});
    }
    nameLine_->Select();
}

// Returns false before anything is changed, so a directory that cannot be listed leaves the former
// listing in place. The caller reports the failure.
bool TFileDialog::Load(const std::string& directory, const std::string& wildcard) {
    FileList list = ListFileDialogEntries(fs_, directory, wildcard);
    if (!list.ok) return false;
    directory_ = list.directory;
    wildcard_ = wildcard;
    entries_ = std::move(list.entries);
    // Exactly kMaxEntries entries pass without a message; above that the tail is dropped and a
    // warning queued.
    if (entries_.size() > kMaxEntries) {
        entries_.resize(kMaxEntries);
        notices_.push_back({kTooMany, mfWarning | mfOKButton});
    }
    // One item for each entry in the same order. The slash belongs to the displayed text only;
    // entries_ keeps the bare name.
    std::vector<std::string> items;
    items.reserve(entries_.size());
    for (const DirEntry& e : entries_)
        items.push_back(e.IsDirectory() ? e.name + "/" : e.name);
    infoPane_->SetDirectory(directory_, wildcard_);
    infoPane_->SetEntry(std::nullopt); // the list reports its first entry, if it has one
    // Comes after entries_ is replaced, because the list reports its focused item to EntryFocused,
    // which reads entries_.
    fileList_->SetItems(std::move(items), 0);
    // The name line starts again from the wildcard, whatever the list just put there.
    nameLine_->SetText(wildcard_);
    nameLine_->SelectAll(true);
    return true;
}

// Shows the messages at once, as the dialog is already running. After a failed Load the user is
// told and stays in the directory listed before.
void TFileDialog::MoveTo(const std::string& directory, const std::string& wildcard) {
    if (!Load(directory, wildcard)) notices_.push_back({kBadDirectory, mfError | mfOKButton});
    std::vector<Message> shown = std::move(notices_);
    // A moved-from vector has no promised content, so it is cleared. Emptying it before the
    // messages appear keeps each from being shown twice.
    notices_.clear();
    for (const Message& m : shown)
        Tell(m);
}

void TFileDialog::Tell(const Message& message) {
    MessageBox(app_, message.text, message.options);
}

std::string TFileDialog::NameOf(const DirEntry& entry) const {
    return entry.IsDirectory() ? entry.name + "/" + wildcard_ : entry.name;
}

void TFileDialog::EntryFocused(int index) {
    const DirEntry& entry = entries_.at(static_cast<std::size_t>(index));
    // The pane follows the focus even while the list is not the active view; only the name line
    // depends on that.
    infoPane_->SetEntry(entry);
    // While the user walks the list, the name line shows what OK would take.
    if (fileList_->Focused()) nameLine_->SetText(NameOf(entry));
}

void TFileDialog::EntryChosen(int index) {
    const DirEntry& entry = entries_.at(static_cast<std::size_t>(index));
    if (entry.IsDirectory()) {
        // Loading replaces entries_, so entry must not be used after this call. The path is built
        // before it starts.
        MoveTo(ResolvePath(directory_, entry.name), wildcard_);
    } else {
        // Set here too, because EntryFocused writes the line only while the list has the focus.
        // The posted cmOK then takes the name through Valid, just as the button does.
        nameLine_->SetText(entry.name);
        PutEvent(TEvent::Command(cmOK, this));
    }
}

// Shows what the constructor queued before the dialog starts; the queue is emptied, so another run
// does not repeat it.
TCommand TFileDialog::Execute() {
    std::vector<Message> shown = std::move(notices_);
    notices_.clear();
    for (const Message& m : shown)
        Tell(m);
    return TDialog::Execute();
}

// Commands other than OK skip the name check, so cancelling works with any text in the line. For
// OK only the File case returns true and sets fileName_; the other cases act or report, then
// return to the name line.
bool TFileDialog::Valid(TCommand command) {
    if (command != cmOK) return TDialog::Valid(command);
    if (!TDialog::Valid(command)) return false;
    const ExpandedFileName name = ExpandFileName(fs_, directory_, nameLine_->Text(), wildcard_);
    switch (name.kind) {
    case FileNameKind::File:
        fileName_ = name.path;
        history_.Add(hlFileName, name.path);
        return true;
    case FileNameKind::Directory:
        // A plain directory keeps the current mask, while the Wildcard case below brings its own.
        MoveTo(name.path, wildcard_);
        break;
    case FileNameKind::Wildcard:
        MoveTo(name.path, name.wildcard);
        break;
    case FileNameKind::BadDirectory:
        Tell({kBadDirectory, mfError | mfOKButton});
        break;
    case FileNameKind::BadName:
        Tell({kBadName, mfError | mfOKButton});
        break;
    }
    nameLine_->Select();
    return false;
}

bool PromptFileName(TProgram& app, FileSystem& fs, const std::string& title, std::string& fileName,
                    const std::string& wildcard, FileHistory& history, const std::string& offered) {
    TFileDialog dialog(app, fs, history, title, wildcard);
    // Must follow the constructor, which has put the wildcard into the line, and precede the run.
    if (!offered.empty()) dialog.NameLine()->SetText(offered);
    // On cancel the caller's fileName stays untouched; any other result counts as confirmed.
    if (app.ExecuteDialog(dialog) == cmCancel) return false;
    fileName = dialog.FileName();
    return true;
}

bool PromptFileName(TProgram& app, FileSystem& fs, const std::string& title, std::string& fileName,
                    const std::string& wildcard) {
    // Lives just for this call, so no name is remembered for the next one.
    FileHistory history;
    return PromptFileName(app, fs, title, fileName, wildcard, history);
}

} // namespace dvor
