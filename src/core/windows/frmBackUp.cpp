/*
 * Backs up the company database as an archive to a folder or disk, and restores it from such an
 * archive, from one dialog with two pages. A backup runs from the chosen destination through the
 * drive summary table to a work folder, and from there as one copy or as pieces over several
 * disks. A restore runs from the source folder through the file list and the hidden path label to
 * RestoreArchive, while the live database is held exclusively. Both save the current user as
 * inactive before touching the database, and both empty the work folder afterwards. The window
 * also lends its progress bars, pointer and drive summary to other code through a link that lasts
 * from Form_Load to Form_Unload.
 */
#include "core/windows/frmBackUp.h"

#include "controls/PathBox.h"
#include "controls/WindowSize.h"
#include "core/CompanyConnection.h"
#include "core/DatabaseBackup.h"
#include "core/DatabaseInUse.h"
#include "core/SpltFile.h"
#include "core/clsUser.h"
#include "controls/TextBox.h"
#include "core/windows/frmBackupSQL.h"
#include "core/windows/frmDiskFormat.h"
#include "core/windows/frmMDIMain.h"
#include "platform/db/Connection.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/Drives.h"
#include "platform/system/ProfileStrings.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qb {

namespace {

// Background of the clicked row in fgZipFiles; fgZipFiles_Click paints the other rows white.
const QColor kSelectedRow(255, 224, 192);

// Ends a folder in exactly one added slash so that a file name can be appended directly: "C:/work"
// becomes "C:/work/", and "A:/" stays as it is.
QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Takes the text after the last forward slash, so "A:/DBTemp.001" gives "DBTemp.001". A path
// without a forward slash comes back whole.
QString fileNameOf(const QString& path)
{
    return path.section(QLatin1Char('/'), -1);
}

// Copies a file over one that may already be there. QFile::copy refuses to overwrite, so the old
// file goes first. A failed removal needs no check of its own, because the copy then fails too and
// raises error 75.
void copyReplacing(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to)) {
        // A read-only file cannot be removed on Windows, so the owner's write permission is added
        // to the existing ones first.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
        QFile::remove(to);
    }
    if (!QFile::copy(from, to))
        throw Error(75, QStringLiteral("Path/File access error"));
}

// Sets the current user's active mark and saves it at once. With no current user it does nothing.
// Save can raise an Error, which is why the callers run it inside a try.
void signInMark(bool active)
{
    if (CurrentUser()) {
        CurrentUser()->setActive(active);
        CurrentUser()->Save();
    }
}

// Closes both shared connections before btnRestore_Click asks for the exclusive hold, since a
// connection of this program's own would stand in its way. Events already queued are then
// processed before the caller goes on.
void closeCompanyConnections()
{
    closeAndRelease(CompanyConnection());
    closeAndRelease(ShapeConnection());
    QCoreApplication::processEvents();
}

} // namespace

// Builds both pages, wires the buttons and then loads the state. The small lambdas give each
// widget an object name equal to its member name. Widgets are children of the dialog or are taken
// over by a layout's owner, so Qt deletes them.
frmBackUp::frmBackUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackUp"));
    setWindowTitle(QStringLiteral("Backup/Restore Database"));

    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto box = [this](const char* name) {
        auto* b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        // Paths are not typed: the boxes are filled from the folder prompts and
        // CompanyDatabasePath.
        b->setLocked(true);
        return b;
    };
    const auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const auto grid = [this](const char* name, int columns) {
        auto* g = new QTableWidget(0, columns, this);
        g->setObjectName(QString::fromLatin1(name));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->hide();
        g->verticalHeader()->hide();
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        return g;
    };

    picTopPanel = new QWidget(this);
    picTopPanel->setObjectName(QStringLiteral("picTopPanel"));
    auto* top = new QHBoxLayout(picTopPanel);
    lblPicCap = label("lblPicCap", "BackUp");
    lblBackName = label("lblBackName", "");
    top->addWidget(lblPicCap);
    top->addWidget(lblBackName);

    picNavPanel = new QWidget(this);
    picNavPanel->setObjectName(QStringLiteral("picNavPanel"));
    auto* nav = new QVBoxLayout(picNavPanel);
    btnNavBackup = button("btnNavBackup", "Back Up Database");
    btnNavRestore = button("btnNavRestore", "Restore Database");
    nav->addWidget(btnNavBackup);
    nav->addWidget(btnNavRestore);
    nav->addStretch();

    frameBackup = new QGroupBox(QStringLiteral("BackUp Database"), this);
    frameBackup->setObjectName(QStringLiteral("frameBackup"));
    auto* backup = new QGridLayout(frameBackup);
    lblBackupSource = label("lblBackupSource", "Back Up File:");
    txtBackupSource = box("txtBackupSource");
    lblBackupDestination = label("lblBackupDestination", "Save Location");
    txtBackupDestination = box("txtBackupDestination");
    btnSelectDrive = button("btnSelectDrive", "Select Drive");
    btnSelectDrive->setToolTip(QStringLiteral("Select which Drive to Backup to"));
    fgDriveSummary = grid("fgDriveSummary", 2);
    pbBackup = new QProgressBar(this);
    pbBackup->setObjectName(QStringLiteral("pbBackup"));
    pbBackup->setRange(0, 100);
    pbBackup->setValue(0);
    btnFormat = button("btnFormat", "Format");
    btnBackup = button("btnBackup", "&Back Up");
    btnClose = button("btnClose", "&Close");
    backup->addWidget(lblBackupSource, 0, 0);
    backup->addWidget(txtBackupSource, 0, 1, 1, 2);
    backup->addWidget(lblBackupDestination, 1, 0);
    backup->addWidget(txtBackupDestination, 1, 1);
    backup->addWidget(btnSelectDrive, 1, 2);
    backup->addWidget(fgDriveSummary, 2, 0, 1, 3);
    backup->addWidget(pbBackup, 3, 0, 1, 3);
    backup->addWidget(btnFormat, 4, 0);
    backup->addWidget(btnBackup, 4, 1);
    backup->addWidget(btnClose, 4, 2);

    frameRestore = new QGroupBox(QStringLiteral("Restore Database"), this);
    frameRestore->setObjectName(QStringLiteral("frameRestore"));
    auto* restore = new QGridLayout(frameRestore);
    btnSelectRestoreSource = button("btnSelectRestoreSource", "Restore From:");
    lblRestoreSource = label("lblRestoreSource", "From:");
    txtRestoreSource = box("txtRestoreSource");
    btnSelectRestoreDestination = button("btnSelectRestoreDestination", "Restore To:");
    lblRestoreDestination = label("lblRestoreDestination", "To:");
    txtRestoreDestination = box("txtRestoreDestination");
    // All four boxes hold paths and get the same display treatment.
    for (TextBox* path : {txtBackupSource, txtBackupDestination, txtRestoreSource, txtRestoreDestination})
        ShowAsPathBox(*path);
    fgZipFiles = grid("fgZipFiles", 1);
    // Hidden list that runs beside fgZipFiles: btnSelectRestoreSource_Click gives it the same
    // rows, and gatherSplitArchive records the work copies of the pieces in it.
    FgValidation = grid("FgValidation", 1);
    FgValidation->hide();
    // Hidden label holding the full path of the clicked archive, where lblBackName shows just its
    // file name. btnRestore_Click reads the path here, and an empty text means that nothing is
    // chosen.
    lblPathHolder = label("lblPathHolder", "");
    lblPathHolder->hide();
    pbRestore = new QProgressBar(this);
    pbRestore->setObjectName(QStringLiteral("pbRestore"));
    pbRestore->setRange(0, 100);
    pbRestore->setValue(0);
    btnRestore = button("btnRestore", "Restore");
    restore->addWidget(btnSelectRestoreSource, 0, 0);
    restore->addWidget(lblRestoreSource, 0, 1);
    restore->addWidget(txtRestoreSource, 0, 2);
    restore->addWidget(btnSelectRestoreDestination, 1, 0);
    restore->addWidget(lblRestoreDestination, 1, 1);
    restore->addWidget(txtRestoreDestination, 1, 2);
    restore->addWidget(fgZipFiles, 2, 0, 1, 3);
    restore->addWidget(pbRestore, 3, 0, 1, 3);
    restore->addWidget(btnRestore, 4, 1);
    // The window opens on the backup page, whose grid holds btnClose at first.
    frameRestore->hide();

    auto* pages = new QVBoxLayout;
    pages->addWidget(frameBackup);
    pages->addWidget(frameRestore);
    auto* body = new QHBoxLayout;
    body->addWidget(picNavPanel);
    body->addLayout(pages, 1);
    auto* main = new QVBoxLayout(this);
    main->addWidget(picTopPanel);
    main->addLayout(body);

    connect(btnNavBackup, &QPushButton::clicked, this, &frmBackUp::btnNavBackup_Click);
    connect(btnNavRestore, &QPushButton::clicked, this, &frmBackUp::btnNavRestore_Click);
    connect(btnSelectDrive, &QPushButton::clicked, this, &frmBackUp::btnSelectDrive_Click);
    connect(btnBackup, &QPushButton::clicked, this, &frmBackUp::btnBackup_Click);
    connect(btnFormat, &QPushButton::clicked, this, &frmBackUp::btnFormat_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmBackUp::btnClose_Click);
    connect(btnSelectRestoreSource, &QPushButton::clicked, this, &frmBackUp::btnSelectRestoreSource_Click);
    connect(btnSelectRestoreDestination, &QPushButton::clicked, this, &frmBackUp::btnSelectRestoreDestination_Click);
    connect(fgZipFiles, &QTableWidget::cellClicked, this, [this](int row, int) { fgZipFiles_Click(row); });
    connect(btnRestore, &QPushButton::clicked, this, &frmBackUp::btnRestore_Click);

    // Has to follow the building of the widgets, because it writes to the boxes, tables and
    // buttons.
    Form_Load();
    SetFirstSize(*this);
}

// Covers a window destroyed without passing through done. After a normal close m_loaded is already
// false and the call does nothing.
frmBackUp::~frmBackUp()
{
    Form_Unload();
}

// Puts the window in its starting state and publishes the link. The work folder is emptied here as
// well as on unloading, so that files left by an interrupted run do not mix with new ones.
void frmBackUp::Form_Load()
{
    m_loaded = true;
    if (MainWindow())
        setWindowIcon(MainWindow()->windowIcon());
    txtBackupSource->setText(CompanyDatabasePath());
    fgDriveSummary->setRowCount(10);
    fgZipFiles->setRowCount(0);
    FgValidation->setRowCount(0);
    // Restore stays disabled until btnSelectRestoreSource_Click accepts a folder.
    btnRestore->setEnabled(false);
    m_prefix = BackupArchivePrefix();
    RemoveBackupWorkFolder();

    // These callbacks capture this window, so they must not outlive it; Form_Unload replaces them
    // with an empty link.
    BackupWindowLink link;
    link.driveRoot = [this] { return m_driveRoot; };
    link.setBackupProgress = [this](int v) { pbBackup->setValue(v); };
    link.setRestoreProgress = [this](int v) { pbRestore->setValue(v); };
    link.setBusyPointer = [this](bool busy) { setBusy(busy); };
    link.refresh = [this] { repaint(); };
    link.displayDriveSummary = [this] { DisplayDriveSummary(); };
    setBackupWindowLink(std::move(link));
}

// Undoes Form_Load once, however many closing paths reach it: btnClose_Click, done and the
// destructor all call it, and m_loaded lets the first one through.
void frmBackUp::Form_Unload()
{
    if (!m_loaded)
        return;
    m_loaded = false;
    // The override cursor belongs to the whole application, so it would stay a wait cursor after
    // the window had gone.
    setBusy(false);
    RemoveBackupWorkFolder();
    setBackupWindowLink({});
}

// Accepting, rejecting and closing a shown dialog pass through here, so unloading happens before
// exec returns and not just at destruction.
void frmBackUp::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

// Qt keeps override cursors on a stack, so each push needs one pop. Comparing with m_busy keeps
// the stack at one entry at most: two calls with true push once, and a call with false when not
// busy pops nothing. That is why the error and exit paths can call setBusy(false) freely.
void frmBackUp::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QString frmBackUp::NormalizePath(const QString& path)
{
    // The qb:: qualifier is needed; without it the method would call itself without end.
    return qb::NormalizePath(path);
}

void frmBackUp::btnNavBackup_Click()
{
    frameBackup->show();
    frameRestore->hide();
    lblPicCap->setText(QStringLiteral("Backup Database"));
    // There is a single Close button for both pages. Adding it to this grid takes it out of the
    // other one and gives it the visible frame as parent. Cell 4, 2 is kept free for it in both
    // grids, and the cast relies on the constructor having given the frame a QGridLayout.
    static_cast<QGridLayout*>(frameBackup->layout())->addWidget(btnClose, 4, 2);
}

void frmBackUp::btnNavRestore_Click()
{
    frameRestore->show();
    frameBackup->hide();
    lblPicCap->setText(QStringLiteral("Restore Database"));
    // Close moves along to this page; left in the hidden backup frame it would not be visible.
    static_cast<QGridLayout*>(frameRestore->layout())->addWidget(btnClose, 4, 2);
}

// Blanks the table without changing its ten rows: shrinking to one row deletes the items below,
// row 0 gets empty items, and the rows come back empty. Afterwards summaryDriveSize gives 0.
void frmBackUp::clearSummary()
{
    fgDriveSummary->setRowCount(1);
    fgDriveSummary->setItem(0, 0, new QTableWidgetItem());
    fgDriveSummary->setItem(0, 1, new QTableWidgetItem());
    fgDriveSummary->setRowCount(10);
}

// Writes the four lines of the drive summary. Used space is total less total free, so 1000 bytes
// with 400 free shows 600. Free bytes available can be lower than total free where the user has a
// quota, hence the separate line.
void frmBackUp::fillSummary(std::int64_t total, std::int64_t totalFree, std::int64_t available)
{
    clearSummary();
    const QString names[] = {QStringLiteral(" Total Number of Bytes:"), QStringLiteral(" Total Free Bytes:"),
                             QStringLiteral(" Free Bytes Available:"), QStringLiteral(" Total Space Used :")};
    const std::int64_t values[] = {total, totalFree, available, total - totalFree};
    for (int row = 0; row < 4; ++row) {
        fgDriveSummary->setItem(row, 0, new QTableWidgetItem(names[row]));
        // summaryDriveSize reads row 0 back by cutting six characters from the end, so the ending
        // " Bytes" must keep that length, and the number must stay free of digit grouping.
        auto* value = new QTableWidgetItem(QString::number(values[row]) + QStringLiteral(" Bytes"));
        value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        fgDriveSummary->setItem(row, 1, value);
    }
}

// Gets the drive's total size from the table text and not from m_totalBytes: "1457664 Bytes" loses
// its last six characters and gives 1457664. A missing cell, a blank cell or text that is no
// number gives 0, which btnBackup_Click takes as no disk.
std::int64_t frmBackUp::summaryDriveSize() const
{
    const QTableWidgetItem* cell = fgDriveSummary->item(0, 1);
    if (!cell)
        return 0;
    const QString text = cell->text();
    return text.left(std::max<qsizetype>(0, text.size() - 6)).trimmed().toLongLong();
}

// Keeps two things from one choice: the folder in the box, used for fixed drives, and the drive
// root in m_driveRoot, used for removable ones. An empty folder leaves the box empty, and
// btnBackup_Click then refuses to start.
void frmBackUp::btnSelectDrive_Click()
{
    const QString folder = ui::prompts().browseFolder(ui::FolderRequest{});
    txtBackupDestination->setText(folder);
    const drives::DriveInfo drive = drives::DriveOf(folder);
    m_driveRoot = drive.rootPath;
    lblPicCap->setText(QStringLiteral("BackUp to Drive: ") + m_driveRoot);
    m_freeAvailable = drive.freeBytesAvailable;
    m_totalBytes = drive.totalBytes;
    m_totalFree = drive.totalFreeBytes;
    fillSummary(m_totalBytes, m_totalFree, m_freeAvailable);
}

// Reads the drive at m_driveRoot again without asking for a folder. It serves btnFormat_Click and,
// through the link, code outside this window, after the disk in the drive may have changed.
void frmBackUp::DisplayDriveSummary()
{
    const drives::DriveInfo drive = drives::DriveOf(m_driveRoot);
    m_freeAvailable = drive.freeBytesAvailable;
    m_totalBytes = drive.totalBytes;
    m_totalFree = drive.totalFreeBytes;
    fillSummary(m_totalBytes, m_totalFree, m_freeAvailable);
}

void frmBackUp::backupError(const QString& text, const QString& title)
{
    ui::prompts().msgBox(text, ui::vbCritical, title);
}

// Makes the archive in the work folder, then copies it whole or splits it, depending on its size
// against the drive's. The two checks at the top return before the user mark or any file is
// touched. Past them, success, cancelling and an Error all end in the same cleanup.
void frmBackUp::btnBackup_Click()
{
    if (txtBackupDestination->text().isEmpty()) {
        ui::prompts().msgBox(QStringLiteral("Please Select a Drive to BackUp to"), ui::vbInformation,
                             QStringLiteral("No Drive Selected"));
        pbBackup->setValue(0);
        return;
    }
    pbBackup->setValue(10);
    // This is the total size from the summary, not the free space; free space is looked at later,
    // for removable disks.
    const std::int64_t driveSize = summaryDriveSize();
    if (driveSize == 0) {
        pbBackup->setValue(0);
        ui::prompts().msgBox(QStringLiteral("Please Insert a Floppy Disk in the ") + m_driveRoot, ui::vbCritical,
                             QStringLiteral("Insert Disk"));
        setBusy(false);
        clearSummary();
        lblPicCap->setText(QStringLiteral("BackUp Database"));
        return;
    }

    // Becomes true only once the inactive mark has been saved, so the mark is set back after the
    // backup just when it was really taken off.
    bool signedOut = false;
    try {
        // The mark is saved before the archive is made, because the archive is a copy of the
        // database at that moment.
        signInMark(false);
        signedOut = true;
        // A folder for which no drive root was found counts as DRIVE_NO_ROOT_DIR and is handled
        // below like a fixed drive.
        const std::int32_t driveType = m_driveRoot.isEmpty() ? drives::DRIVE_NO_ROOT_DIR : drives::DriveOf(m_driveRoot).driveType;
        pbBackup->setValue(30);
        setBusy(true);
        const QString work = BackupWorkFolder();
        const QString name = BackupArchiveName(txtBackupSource->text(), clock::now().date());
        const QString archive = MakeBackupArchive(txtBackupSource->text(), work, name, databasePassword());
        pbBackup->setValue(50);
        const std::int64_t length = QFileInfo(archive).size();
        // Compares the archive with the whole capacity. On a disk of 1457664 bytes an archive of
        // 1200000 is copied in one piece, while one of 2000000 goes to SplitArchiveToDisks with a
        // limit of 1457664 - 50000 = 1407664 bytes.
        if (driveSize >= length) {
            bool cancelled = false;
            // Here the archive goes into the chosen folder. On other drive types it goes to the
            // root of the drive, whatever folder was picked.
            if (driveType == drives::DRIVE_FIXED || driveType == drives::DRIVE_NO_ROOT_DIR) {
                pbBackup->setValue(70);
                copyReplacing(archive, NormalizePath(txtBackupDestination->text()) + name);
            } else {
                // The archive fits the disk's capacity, but files already there may leave too
                // little room. The prompt repeats until enough is free or the response is 2; the
                // free space is read anew each time because the disk may have been exchanged or
                // formatted.
                std::int64_t free = drives::DriveOf(m_driveRoot).totalFreeBytes;
                while (free < length) {
                    ShowDiskFormatWindow();
                    if (DiskPromptResponse() == 2) {
                        cancelled = true;
                        break;
                    }
                    free = drives::DriveOf(m_driveRoot).totalFreeBytes;
                }
                if (!cancelled) {
                    pbBackup->setValue(60);
                    copyReplacing(archive, m_driveRoot + name);
                    pbBackup->setValue(90);
                    // Leaves a marker file in the disk's root giving one disk in total. A marker
                    // that cannot be written counts as a failed backup.
                    if (!WritePrivateProfileString(DiskMarkerSection(), QStringLiteral("Total Disk"), QStringLiteral("1"),
                                                   m_driveRoot + DiskMarkerFileName()))
                        throw Error(75, QStringLiteral("Path/File access error"));
                }
            }
            if (!cancelled) {
                pbBackup->setValue(100);
                ui::prompts().msgBox(QStringLiteral("BackUp Successful"), ui::vbInformation, QStringLiteral("Complete"));
            }
        } else {
            SplitArchiveToDisks(archive, NormalizePath(work), driveSize - 50000, [this](int v) { pbBackup->setValue(v); },
                                m_pieceCount);
        }
    } catch (const Error& e) {
        // The wait cursor goes before the message box, so the person does not answer it under a
        // busy pointer.
        setBusy(false);
        backupError(QString::number(e.number()) + QStringLiteral(": ") + e.description(), e.description());
        btnRestore->setEnabled(false);
        pbBackup->setValue(0);
    }
    // Runs after success, cancelling and a caught Error alike. It has its own try, so a failing
    // save is reported and the cleanup below still runs.
    if (signedOut) {
        try {
            signInMark(true);
        } catch (const Error& e) {
            backupError(QString::number(e.number()) + QStringLiteral(": ") + e.description(), e.description());
        }
    }
    setBusy(false);
    RemoveBackupWorkFolder();
    pbBackup->setValue(0);
}

void frmBackUp::btnFormat_Click()
{
    FormatRemovableDisk();
    // btnBackup_Click takes the disk size from the summary table, so the table is refreshed after
    // a format.
    DisplayDriveSummary();
}

// Unloads and closes in one step, calling the base class done directly because Form_Unload has
// already run.
void frmBackUp::btnClose_Click()
{
    Form_Unload();
    QDialog::done(QDialog::Rejected);
}

void frmBackUp::clearRestoreLists()
{
    fgZipFiles->setRowCount(0);
    FgValidation->setRowCount(0);
}

// Tells a piece of a split backup by two signs: the name, DBTemp with an extension of exactly
// three digits in any letter case, and the marker file in the root of its drive. "dbtemp.002"
// passes the name test, "DBTemp.2" does not. A path without a drive root is never a piece.
bool frmBackUp::isSplitPiece(const QString& path) const
{
    static const QRegularExpression piece(QStringLiteral("^DBTemp\\.\\d{3}$"), QRegularExpression::CaseInsensitiveOption);
    if (!piece.match(fileNameOf(path)).hasMatch())
        return false;
    const QString root = drives::DriveOf(path).rootPath;
    return !root.isEmpty() && QFileInfo::exists(root + DiskMarkerFileName());
}

// Fills the restore list from a chosen folder. The old list and the chosen archive are cleared
// before the prompt, so leaving the prompt empty also leaves nothing selected.
void frmBackUp::btnSelectRestoreSource_Click()
{
    clearRestoreLists();
    lblBackName->clear();
    lblPathHolder->clear();
    const QString folder = ui::prompts().browseFolder(ui::FolderRequest{});
    if (folder.isEmpty())
        return;
    txtRestoreSource->setText(folder);
    lblPicCap->setText(QStringLiteral("Restore Database ") + folder.right(3));

    const drives::DriveInfo drive = drives::DriveOf(folder);
    // Stops before the folder is listed when the drive has no disk in it. A path without a drive
    // root skips this test.
    if (!drive.rootPath.isEmpty() && !drive.isReady) {
        ui::prompts().msgBox(QStringLiteral("Unable to Detect the Required File"), ui::vbCritical,
                             QStringLiteral("File Missing"));
        return;
    }
    // Removable, fixed and network drives and paths without a root are accepted; the remaining
    // types, such as CD-ROM, end in error 75.
    const std::int32_t type = drive.rootPath.isEmpty() ? drives::DRIVE_NO_ROOT_DIR : drive.driveType;
    if (type != drives::DRIVE_NO_ROOT_DIR && type != drives::DRIVE_REMOVABLE && type != drives::DRIVE_FIXED &&
        type != drives::DRIVE_REMOTE) {
        restoreErrorPath(75, QStringLiteral("Path/File access error"));
        return;
    }
    // Enabled before the files are known. If none turns up or none is clicked, btnRestore_Click
    // still refuses, because lblPathHolder is empty.
    btnRestore->setEnabled(true);
    const QStringList zips = GetFolderFileList(folder, QStringLiteral("*.zip"));
    // A backup over several disks is offered by the piece on the disk in the drive.
    QString piece;
    for (const QString& candidate : GetFolderFileList(folder, QStringLiteral("DBTemp.*"))) {
        if (isSplitPiece(candidate)) {
            piece = candidate;
            break;
        }
    }
    if (zips.isEmpty() && piece.isEmpty()) {
        ui::prompts().msgBox(QStringLiteral("The Specified Path does not contain any Restore Files"), ui::vbInformation,
                             QStringLiteral("Files Not Found"));
        return;
    }
    QStringList rows;
    // Zip files whose name lacks the backup prefix are dropped. A folder holding just such files
    // passes the check above and ends at the second message, below.
    for (const QString& zip : zips) {
        if (fileNameOf(zip).contains(m_prefix))
            rows.append(zip);
    }
    if (!piece.isEmpty())
        rows.append(piece);
    for (const QString& path : rows) {
        const int row = fgZipFiles->rowCount();
        fgZipFiles->insertRow(row);
        fgZipFiles->setItem(row, 0, new QTableWidgetItem(path));
        FgValidation->insertRow(row);
        FgValidation->setItem(row, 0, new QTableWidgetItem(path));
    }
    if (rows.isEmpty())
        ui::prompts().msgBox(QStringLiteral("The Specified Path does not contain any Restore Files"), ui::vbInformation,
                             QStringLiteral("No Files"));
}

// Makes the clicked row the archive to restore: its full path goes to lblPathHolder and its file
// name to lblBackName, which the confirmation question shows. Rows outside the list and empty
// cells change nothing.
void frmBackUp::fgZipFiles_Click(int row)
{
    if (row < 0 || row >= fgZipFiles->rowCount() || !fgZipFiles->item(row, 0) || fgZipFiles->item(row, 0)->text().isEmpty())
        return;
    const QString path = fgZipFiles->item(row, 0)->text();
    lblBackName->setText(fileNameOf(path));
    lblPathHolder->setText(path);
    for (int r = 0; r < fgZipFiles->rowCount(); ++r) {
        if (QTableWidgetItem* item = fgZipFiles->item(r, 0))
            item->setBackground(r == row ? kSelectedRow : QColor(Qt::white));
    }
}

void frmBackUp::btnSelectRestoreDestination_Click()
{
    txtRestoreDestination->setText(ui::prompts().browseFolder(ui::FolderRequest{}));
}

// Common ending for restore errors: shows number and text, as in "75: Path/File access error", and
// disables Restore until a source folder is accepted again.
void frmBackUp::restoreErrorPath(std::int32_t number, const QString& description)
{
    ui::prompts().msgBox(QString::number(number) + QStringLiteral(": ") + description, ui::vbCritical, description);
    setBusy(false);
    btnRestore->setEnabled(false);
}

// Collects the pieces of a split backup from disks put one after another into the same drive,
// joins them in the work folder and returns the joined file's path. The argument serves only to
// find the drive. An empty result means that the person cancelled; an unusable disk count or a
// failed copy raises an Error. The work folder must exist already, which btnRestore_Click sees to.
QString frmBackUp::gatherSplitArchive(const QString& firstPiece)
{
    const QString root = drives::DriveOf(firstPiece).rootPath;
    const QString work = withSlash(BackupWorkFolder());
    // The count comes from the marker on the disk now in the drive. A missing file or entry gives
    // the default "0", and text that is no number also converts to 0, so both end in the error
    // below.
    const std::int32_t total =
        GetPrivateProfileString(DiskMarkerRestoreSection(), QStringLiteral("Total Disk"), QStringLiteral("0"),
                                root + DiskMarkerFileName())
            .toInt();
    if (total < 1)
        throw Error(err::FileNotFound, QStringLiteral("File not found"));
    // Cancelling at any prompt discards the pieces copied so far and gives the empty string that
    // btnRestore_Click reads as stopped.
    const auto stop = [this] {
        RemoveBackupWorkFolder();
        clearRestoreLists();
        btnRestore->setEnabled(false);
        return QString();
    };
    QStringList copied;
    for (int disk = 1; disk <= total; ++disk) {
        // Repeats for the same disk number until a new piece has been copied. A disk without a
        // piece and one already copied both prompt and look again, so disk moves on only after a
        // success.
        for (;;) {
            QString piece;
            for (const QString& candidate : GetFolderFileList(root, QStringLiteral("DBTemp.*"))) {
                if (isSplitPiece(candidate)) {
                    piece = candidate;
                    break;
                }
            }
            if (piece.isEmpty()) {
                if (ui::prompts().msgBox(QStringLiteral("Insert Disk #") + QString::number(disk) + QStringLiteral(" and click Ok"),
                                         ui::vbOKCancel, QStringLiteral("Next Disk")) == ui::vbCancel)
                    return stop();
                continue;
            }
            const QString name = fileNameOf(piece);
            // Pieces are told apart by file name. The same disk left in the drive would otherwise
            // be counted as the next one.
            if (copied.contains(name, Qt::CaseInsensitive)) {
                if (ui::prompts().msgBox(QStringLiteral("Current Disk has already been Copied, Please insert the next Disk"),
                                         ui::vbOKCancel, QStringLiteral("Duplicate Disk")) == ui::vbCancel)
                    return stop();
                continue;
            }
            copyReplacing(piece, work + name);
            copied.append(name);
            if (FgValidation->rowCount() < disk)
                FgValidation->setRowCount(disk);
            FgValidation->setItem(disk - 1, 0, new QTableWidgetItem(work + name));
            break;
        }
        // Asks for the next disk before looking for it. With three disks this appears after the
        // first and the second, and not after the last.
        if (disk < total &&
            ui::prompts().msgBox(QStringLiteral("Insert Disk #") + QString::number(disk + 1) + QStringLiteral(" and click Ok"),
                                 ui::vbOKCancel, QStringLiteral("Next Disk")) == ui::vbCancel)
            return stop();
    }
    // The pieces are passed on in the order in which they were copied.
    QStringList pieces;
    for (const QString& name : copied)
        pieces.append(work + name);
    const QString joined = work + QStringLiteral("ZIPBackUp.zip");
    JoinArchivePieces(pieces, joined);
    return joined;
}

// Replaces the database from the chosen archive. The order matters: save the user as inactive
// while the connections are open, drop the user, close the connections, take the exclusive hold,
// then ask for confirmation and restore. From the hold onwards, every way out ends with
// ReloadCompanyDatabase, so the program gets its database back whether or not the restore took
// place.
void frmBackUp::btnRestore_Click()
{
    if (lblPathHolder->text().isEmpty()) {
        ui::prompts().msgBox(QStringLiteral("Select a Database to Restore"), ui::vbCritical, QStringLiteral("No File Selected"));
        return;
    }
    if (txtRestoreDestination->text().isEmpty()) {
        ui::prompts().msgBox(QStringLiteral("Restore destination not selected."), ui::vbExclamation, QStringLiteral("Quellbay"));
        return;
    }
    try {
        signInMark(false);
    } catch (const Error& e) {
        restoreErrorPath(e.number(), e.description());
        return;
    }
    // A blank user replaces the one signed in, since the record belongs to the database about to
    // be replaced. It must come after signInMark, which needs the real user.
    CurrentUser() = std::make_shared<clsUser>();
    closeCompanyConnections();

    const QString live = CompanyDatabasePath();
    const QString password = databasePassword();
    db::ConnectionPtr hold;
    try {
        // Kept until the restored file is in place, so that no workstation opens the database meanwhile.
        hold = HoldDatabaseFileExclusively(live, password);
    } catch (const Error& e) {
        // This number is reported as other users still being in the database; other errors are
        // shown with their own text.
        if (e.number() == err::AdoFail)
            ui::prompts().msgBox(QStringLiteral("One or more users are still in Quellbay. Ensure that Quellbay is closed on ALL "
                                                "Computers before restoring the Database"),
                                 ui::vbCritical, QStringLiteral("Unable to Restore"));
        else
            restoreErrorPath(e.number(), e.description());
        btnRestore->setEnabled(false);
        ReloadCompanyDatabase();
        return;
    }
    // Safe to call repeatedly: after the first call hold is empty. It is handed to RestoreArchive,
    // so the hold can be dropped in the middle of the restore, and the calls further down then do
    // nothing.
    const auto release = [&hold] {
        if (hold) {
            hold->close();
            hold.reset();
        }
    };

    if (ui::prompts().msgBox(QStringLiteral("Restore Backup: ") + lblBackName->text() + QStringLiteral(" ?"),
                             ui::vbOKCancel | ui::vbInformation, QStringLiteral("Restore Backup")) == ui::vbCancel) {
        // The hold is already in place when the question is asked, so declining has to give it up
        // before the database is loaded again.
        release();
        btnRestore->setEnabled(false);
        ReloadCompanyDatabase();
        return;
    }

    try {
        QDir().mkpath(BackupWorkFolder());
        pbRestore->setValue(2);
        setBusy(true);
        pbRestore->setValue(15);
        QString archive = lblPathHolder->text();
        bool stopped = false;
        // The list shows a single piece for a split backup, so the whole archive is put together
        // first. When that is cancelled, RestoreArchive is skipped and the cleanup below runs
        // without another message.
        if (isSplitPiece(archive)) {
            archive = gatherSplitArchive(archive);
            stopped = archive.isEmpty();
        }
        if (!stopped) {
            pbRestore->setValue(50);
            const RestoreResult result = RestoreArchive(archive, txtRestoreDestination->text(), BackupWorkFolder(), password, release);
            pbRestore->setValue(70);
            // Nothing has been replaced at this point. The restore lists and boxes keep their
            // contents, though the chosen archive is cleared below.
            if (result == RestoreResult::ExtractionFailed) {
                setBusy(false);
                ui::prompts().msgBox(QStringLiteral("The backup could not be extracted. The database was not changed."),
                                     ui::vbCritical, QStringLiteral("Restore Failed"));
            } else {
                clearRestoreLists();
                txtRestoreSource->clear();
                txtRestoreDestination->clear();
                setBusy(false);
                pbRestore->setValue(100);
                ui::prompts().msgBox(QStringLiteral("Restore Successful. Users may enter Quellbay."), ui::vbInformation,
                                     QStringLiteral("Restore Complete"));
                pbRestore->setValue(0);
            }
        }
        lblBackName->clear();
        lblPathHolder->clear();
        RemoveBackupWorkFolder();
        pbRestore->setValue(0);
        btnRestore->setEnabled(false);
    } catch (const Error& e) {
        // Gives up the hold before the message box, so the database is not locked while the
        // message waits for an answer.
        release();
        restoreErrorPath(e.number(), e.description());
        RemoveBackupWorkFolder();
    }
    // The exclusive hold must be gone before the reload, which could not open the database against
    // it.
    release();
    setBusy(false);
    ReloadCompanyDatabase();
}

// Chooses the window by the kind of database: mode 1 gets the SQL Server window, other values the
// file-based one. Both are modal and live on the stack, so they are destroyed before the function
// returns.
void ShowBackupDatabaseWindow()
{
    if (SqlServerMode() == 1) {
        frmBackupSQL window(MainWindow());
        window.exec();
        return;
    }
    frmBackUp window(MainWindow());
    window.exec();
}

// Supplies the window for the disk format prompt. Each call builds a fresh frmDiskFormat and
// blocks until it closes, which lets the waiting loop in btnBackup_Click read the person's
// response straight afterwards.
void InstallBackupWindows()
{
    setDiskFormatWindow([] {
        frmDiskFormat window;
        window.exec();
    });
}

} // namespace qb
