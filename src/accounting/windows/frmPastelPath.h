#pragma once
// Picks the folder of the Pastel Partner company whose files the system reads and writes. Opens
// on the first of the package's usual installation folders found on the drive, lets the user walk
// drives and folders, and offers Open only on a folder that holds the company's data files. The
// chosen folder comes back in SelectedPath; the window stores nothing.

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace qb {

class frmPastelPath : public QDialog {
    Q_OBJECT
public:
    explicit frmPastelPath(QWidget* parent = nullptr);

    // The chosen folder; empty after Cancel. A close with the close box leaves it as it was.
    QString SelectedPath;

    // The package's installation folders, in the order they are tried on a drive.
    static const QStringList& KnownFolders();

    // Fills the drive list and opens the folder list on the first known folder of the drive.
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void btnOpen_Click();
    void btnCancel_Click();
    // Lets the user name the folder through the system's folder dialog.
    void btnBrowse_Click();

    // The folder the folder list is on (its full path), and moving it there.
    QString DirPath() const { return m_dirPath; }
    void setDirPath(const QString& folder);
    // The drive the drive list shows (its mount point), and choosing another.
    QString DrivePath() const;
    void setDrivePath(const QString& rootPath);

protected:
    // Escape answers Cancel; the close box only closes.
    void keyPressEvent(QKeyEvent* event) override;
    // The drive list's texts follow its width.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillFolderList();
    void fitDriveTexts();
    void openItem(QListWidgetItem* item);

    QString m_dirPath;
    QLabel* lblMess = nullptr;
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnBrowse = nullptr;
};

// Shows the picker modally and returns the folder chosen; empty when none was.
QString PickPastelFolder(QWidget* parent);

} // namespace qb
