#pragma once
// The backup and restore window of a company database kept as a file: the backup page packs the
// live database into a dated zip archive and writes it to a folder or onto removable disks; the
// restore page lists the archives in a folder and puts one back, then reloads the company database.

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

namespace qb {

class TextBox;

class frmBackUp : public QDialog {
    Q_OBJECT
public:
    explicit frmBackUp(QWidget* parent = nullptr);
    ~frmBackUp() override;

    void Form_Load();
    void Form_Unload();

    // Re-reads the figures of the chosen drive and fills the drive summary again.
    void DisplayDriveSummary();
    // Trimmed, with a closing separator; empty for an empty or blank path.
    static QString NormalizePath(const QString& path);

    void btnNavBackup_Click();
    void btnNavRestore_Click();
    void btnSelectDrive_Click();
    void btnBackup_Click();
    void btnFormat_Click();
    void btnClose_Click();
    void btnSelectRestoreSource_Click();
    void btnSelectRestoreDestination_Click();
    void fgZipFiles_Click(int row);
    void btnRestore_Click();

    // The root of the drive the backup works on, ending in '/'; empty before one is chosen.
    const QString& DriveRoot() const { return m_driveRoot; }

protected:
    void done(int result) override;

private:
    void setBusy(bool busy);
    void fillSummary(std::int64_t total, std::int64_t totalFree, std::int64_t available);
    void clearSummary();
    std::int64_t summaryDriveSize() const;
    void backupError(const QString& text, const QString& title);
    void restoreErrorPath(std::int32_t number, const QString& description);
    void clearRestoreLists();
    // Gathers the pieces of a backup over several disks into one archive in the work folder;
    // empty when the user stopped.
    QString gatherSplitArchive(const QString& firstPiece);
    bool isSplitPiece(const QString& path) const;

    QWidget* picTopPanel = nullptr;
    QLabel* lblPicCap = nullptr;
    QLabel* lblBackName = nullptr;
    QWidget* picNavPanel = nullptr;
    QPushButton* btnNavBackup = nullptr;
    QPushButton* btnNavRestore = nullptr;
    QGroupBox* frameBackup = nullptr;
    QGroupBox* frameRestore = nullptr;
    QLabel* lblBackupSource = nullptr;
    TextBox* txtBackupSource = nullptr;
    QLabel* lblBackupDestination = nullptr;
    TextBox* txtBackupDestination = nullptr;
    QPushButton* btnSelectDrive = nullptr;
    QTableWidget* fgDriveSummary = nullptr;
    QProgressBar* pbBackup = nullptr;
    QPushButton* btnFormat = nullptr;
    QPushButton* btnBackup = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnSelectRestoreSource = nullptr;
    QLabel* lblRestoreSource = nullptr;
    TextBox* txtRestoreSource = nullptr;
    QPushButton* btnSelectRestoreDestination = nullptr;
    QLabel* lblRestoreDestination = nullptr;
    TextBox* txtRestoreDestination = nullptr;
    QTableWidget* fgZipFiles = nullptr;
    QTableWidget* FgValidation = nullptr;
    QLabel* lblPathHolder = nullptr;
    QProgressBar* pbRestore = nullptr;
    QPushButton* btnRestore = nullptr;

    QString m_prefix;
    QString m_driveRoot;
    std::int64_t m_freeAvailable = 0;
    std::int64_t m_totalBytes = 0;
    std::int64_t m_totalFree = 0;
    std::int16_t m_pieceCount = 0;
    bool m_busy = false;
    bool m_loaded = false;
};

// Installs the windows of the backup (the disk window the split backup shows).
void InstallBackupWindows();

// "Backup Database": this window for a company database file, the SQL Server backup window in
// SQL Server mode; shown modally.
void ShowBackupDatabaseWindow();

} // namespace qb
