#pragma once
// The updater's run: its folders, the package it carries and its start routine.

#include "packrun/UpdatePackage.h"

#include <QString>

#include <functional>

namespace qb::packrun {

// The updater ends here: nothing more of the run takes place.
struct UpdaterEnd {};

// The pages as start-up fills them; the wizard windows provide them.
class UpdaterPages {
public:
    virtual ~UpdaterPages() = default;
    virtual void setWelcomeText(const QString& text) = 0;
    virtual void setFinishText(const QString& text) = 0;
    virtual void setSoftwareVersion(const QString& version) = 0;
    virtual void setDatabaseVersion(const QString& version) = 0;
    virtual void setPageCaption(const QString& caption) = 0;
    virtual void showWelcome() = 0;
};

struct UpdaterState {
    UpdatePackage package;
    QString productName;            // kept at start-up for the welcome page's heading
    QString ownFile;                // empty: the running executable
    QString tempFilePath;           // the package copy, later the clean-up script
    QString programFilesFolder;
    QString systemFolder;
    QString tempFolder;             // with its trailing '/'
    QString processorWidth;         // empty until the first processor query
    bool installing = false;
    bool ended = false;
    std::int64_t entryPauseMs = 1000;
    std::int64_t endPauseMs = 10;
};
UpdaterState& updater();

// The Program Files folder is the folder that holds the program folder; no trailing '/'.
QString GetProgramFilesFolder();
// The system folder: "System" beside the install folder; no trailing '/'.
QString GetSystemFolder();
// The platform's temporary folder with its trailing '/'; kept for the entries written there.
QString GetTempFolder();
QString AddBackslash(const QString& path);
// Program Files folder + "/" + the package's product.
QString InstallFolder();

// A plain recursive copy; its result is not looked at.
void CopyFolderWithProgress(const QString& source, const QString& target, const QString& title);

// The start routine: finds and reads the package, fills and shows the pages, and runs the edition
// migration. Throws UpdaterEnd where the updater ends; returns once the welcome page waits.
void ReadPackage(UpdaterPages& pages);

// How the program ends (the windows hide and the event loop stops); tests record it.
std::function<void()>& UpdaterEndHook();
// Marks the run ended and calls the hook.
void EndUpdater();

} // namespace qb::packrun
