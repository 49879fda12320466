/*
 * Lets the user walk from a drive to a company folder and returns the path. A drive change, an
 * opened row and the system's folder dialog all end in setDirPath, the one place that changes
 * m_dirPath; it rebuilds the folder list and, when the folder differs, decides again whether Open
 * is enabled. Signals from the drive list are blocked wherever code changes it without wanting the
 * folder to jump to the drive's root. PickPastelFolder shows the order of use: construct,
 * Form_Load, show, then read SelectedPath.
 */
#include "accounting/windows/frmPastelPath.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/modDatabase.h"
#include "platform/system/Drives.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A folder as the lists keep it: absolute, without a closing '/' except for the system's root.
QString cleanFolder(const QString& folder) { return QDir::cleanPath(QDir(folder).absolutePath()); }

// A drive's whole text, kept beside the text the drive list has room for.
constexpr int WholeTextRole = Qt::UserRole + 1;

} // namespace

const QStringList& frmPastelPath::KnownFolders()
{
    // The order matters: Form_Load takes the first of these that exists, so Pastel09 wins over
    // Pas60 when a drive has both. Built once, so the returned reference stays valid.
    static const QStringList folders{u"Pastel09"_s, u"Pastel07"_s, u"Pastel05"_s,
                                     u"Pastel04"_s, u"Pas60"_s,    u"Pas52"_s};
    return folders;
}

frmPastelPath::frmPastelPath(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmPastelPath"_s);
    setWindowTitle(u"Select Pastel Path"_s);
    setWindowIcon(MainWindowIcon());

    lblMess = new QLabel(u"Please select your current Pastel company to enable Ostrel to import customers and invoices into Pastel"_s, this);
    lblMess->setObjectName(u"lblMess"_s);
    lblMess->setWordWrap(true);
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(u"Drive1"_s);
    // A mount point can be longer than any window is wide: the list takes the window's width and
    // shortens what does not fit (fitDriveTexts).
    Drive1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With the size policy above, the width asked for is that of about 12 characters, however long
    // the entries are.
    Drive1->setMinimumContentsLength(12);
    // The list's own resize events are needed, since its texts are cut to its width; eventFilter
    // picks them up.
    Drive1->installEventFilter(this);
    Dir1 = new QListWidget(this);
    Dir1->setObjectName(u"Dir1"_s);
    // A long folder path too is cut in the middle, whole in its row's tip.
    Dir1->setTextElideMode(Qt::ElideMiddle);
    Dir1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    btnOpen = new QPushButton(u"Open"_s, this);
    btnOpen->setObjectName(u"btnOpen"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnBrowse = new QPushButton(u"Browse..."_s, this);
    btnBrowse->setObjectName(u"btnBrowse"_s);
    // No button takes Enter, which is left to the folder list for opening an entry.
    for (QPushButton* b : {btnOpen, btnCancel, btnBrowse})
        b->setAutoDefault(false);

    auto* lblDrive = new QLabel(u"Drive"_s, this);
    lblDrive->setObjectName(u"lblDrive"_s);
    auto* lblDir = new QLabel(u"Folder"_s, this);
    lblDir->setObjectName(u"lblDir"_s);
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblMess, 0, 0, 1, 2);
    grid->addWidget(lblDrive, 1, 0);
    grid->addWidget(Drive1, 1, 1);
    grid->addWidget(lblDir, 2, 0, Qt::AlignTop);
    grid->addWidget(Dir1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBrowse);
    buttons->addStretch();
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    connect(Drive1, &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { openItem(item); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpen_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });

    SetFirstSize(*this, 6600, 5400);
}

void frmPastelPath::Form_Load()
{
    const QString current = drives::DriveOf(QDir::currentPath()).rootPath;
    {
        // Clearing, adding the first entry and choosing one would each run Drive1_Change and fill
        // the folder list before the starting folder is known.
        const QSignalBlocker quiet(Drive1);
        Drive1->clear();
        for (const drives::DriveInfo& drive : drives::Drives()) {
            const QString shown = drive.volumeName.isEmpty() ? drive.rootPath
                                                             : drive.rootPath + u" ["_s + drive.volumeName + u']';
            // The root path is the entry's data, which DrivePath and findData work with. The
            // visible text cannot serve for that, because fitDriveTexts shortens it.
            Drive1->addItem(shown, drive.rootPath);
            Drive1->setItemData(Drive1->count() - 1, shown, WholeTextRole);
            Drive1->setItemData(Drive1->count() - 1, shown, Qt::ToolTipRole);
        }
        const int at = Drive1->findData(current);
        // Without a match for the working folder's drive the first one is chosen. With no drives
        // at all the index is -1 and DrivePath is empty.
        Drive1->setCurrentIndex(at >= 0 ? at : (Drive1->count() > 0 ? 0 : -1));
        fitDriveTexts();
    }
    const QString drive = DrivePath();
    QString start = drive;
    for (const QString& folder : KnownFolders()) {
        const QString candidate = cleanFolder(drive + u'/' + folder);
        // With an empty drive the candidate would be looked for at the root of the file system,
        // hence the first test.
        if (!drive.isEmpty() && QFileInfo(candidate).isDir()) {
            start = candidate;
            break;
        }
    }
    setDirPath(start);
    // Decided for the opening folder too, whether or not the list had to move.
    Dir1_Change();
}

QString frmPastelPath::DrivePath() const { return Drive1->currentData().toString(); }

void frmPastelPath::setDrivePath(const QString& rootPath)
{
    // A path that is not in the list leaves the choice as it is. A real change of index runs
    // Drive1_Change, which moves the folder list to that drive's root.
    const int at = Drive1->findData(rootPath);
    if (at >= 0)
        Drive1->setCurrentIndex(at);
}

void frmPastelPath::Drive1_Change()
{
    fitDriveTexts();
    // Goes to the drive's root; the known folders are tried only by Form_Load.
    setDirPath(DrivePath());
}

// Each drive's text as far as the list's field has room, cut in the middle so that the start of
// the path and its last folder stay; the whole text is the entry's tip, and the chosen drive's is
// the list's own.
void frmPastelPath::fitDriveTexts()
{
    QStyleOptionComboBox option;
    option.initFrom(Drive1);
    option.editable = false;
    option.frame = Drive1->hasFrame();
    // Asks the style for the part of the field that holds text, without arrow and frame, and keeps
    // back 2 pixels of it.
    const int room = Drive1->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Drive1)
                         .width() - 2;
    // Only texts change here, not the choice. The blocker restores the state it found, so signals
    // stay blocked afterwards when Form_Load has already blocked them.
    const QSignalBlocker quiet(Drive1);
    for (int i = 0; i < Drive1->count(); ++i) {
        const QString whole = Drive1->itemData(i, WholeTextRole).toString();
        // Always cut from the whole text, never from what is shown, so a wider window brings the
        // hidden part back. The width is held at 0 or more for a list that is still very narrow.
        Drive1->setItemText(i, Drive1->fontMetrics().elidedText(whole, Qt::ElideMiddle, std::max(room, 0)));
    }
    Drive1->setToolTip(Drive1->currentData(Qt::ToolTipRole).toString());
}

bool frmPastelPath::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Drive1 && event->type() == QEvent::Resize)
        fitDriveTexts();
    // The filter only watches; the base class's answer is passed on so that the list still handles
    // its own resize.
    return QDialog::eventFilter(watched, event);
}

void frmPastelPath::setDirPath(const QString& folder)
{
    // An empty path is kept empty, because QDir would take it to mean the working folder.
    const QString clean = folder.isEmpty() ? QString() : cleanFolder(folder);
    const bool changed = clean != m_dirPath;
    m_dirPath = clean;
    // Refilled even when the folder is the same, so opening the current folder's row again reads
    // its sub-folders afresh.
    fillFolderList();
    if (changed)
        Dir1_Change();
}

// btnOpen_Click does not repeat this check, so the button's state is what keeps an unsuitable or
// empty folder from being returned.
void frmPastelPath::Dir1_Change() { btnOpen->setEnabled(!m_dirPath.isEmpty() && PastelFilesExist(m_dirPath)); }

// As the system's folder list shows it: the folders from the drive's root down to the open one,
// then the open folder's sub-folders one step further in. Double-click or Enter opens an entry.
void frmPastelPath::fillFolderList()
{
    Dir1->clear();
    if (m_dirPath.isEmpty())
        return;
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QString root = DrivePath().isEmpty() ? QString() : cleanFolder(DrivePath());
    QStringList chain;
    // Climbs from the open folder and puts each parent in front, up to the drive's root, or to the
    // file system's root, where cdUp fails. With the drive /mnt/d, the folder /mnt/d/Pastel07/Demo
    // gives three rows at depths 0, 1 and 2, and its sub-folders follow at depth 3, indented by
    // six spaces.
    for (QDir dir(m_dirPath);; ) {
        chain.prepend(dir.absolutePath());
        if (cleanFolder(dir.absolutePath()) == root || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : chain) {
        // The top row shows its whole path, since a root such as / has no file name to show.
        const QString name = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto* item = new QListWidgetItem(open, QString(depth * 2, u' ') + name, Dir1);
        // openItem reads the path from here; the row's text is indented and holds only a name.
        item->setData(Qt::UserRole, folder);
        item->setToolTip(folder);
        ++depth;
    }
    // The open folder is the last row only until its sub-folders are added, so it is selected now.
    Dir1->setCurrentRow(Dir1->count() - 1);
    // Hidden folders are left out, as the filter does not ask for them.
    QStringList subFolders = QDir(m_dirPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(subFolders.begin(), subFolders.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& name : subFolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, u' ') + name, Dir1);
        item->setData(Qt::UserRole, QDir(m_dirPath).filePath(name));
        item->setToolTip(QDir(m_dirPath).filePath(name));
    }
}

void frmPastelPath::openItem(QListWidgetItem* item)
{
    // The path is copied out of the row before setDirPath clears the list, which deletes the row.
    if (item)
        setDirPath(item->data(Qt::UserRole).toString());
}

void frmPastelPath::btnBrowse_Click()
{
    ui::FolderRequest request;
    request.title = windowTitle();
    request.initialFolder = m_dirPath;
    const QString chosen = ui::prompts().browseFolder(request);
    // An empty answer means no folder was chosen; drive and folder stay as they are.
    if (chosen.isEmpty())
        return;
    const QString drive = drives::DriveOf(chosen).rootPath;
    if (!drive.isEmpty() && drive != DrivePath()) {
        // Drive1_Change would first move the folder list to the new drive's root. As it is held
        // off, fitDriveTexts is called by hand to bring the drive list's tip up to date.
        const QSignalBlocker quiet(Drive1);
        setDrivePath(drive);
        fitDriveTexts();
    }
    // Comes after the drive is set, because the folder list climbs to the root of the drive shown.
    setDirPath(chosen);
}

void frmPastelPath::btnOpen_Click()
{
    // Set before the window closes, as the caller reads it once the modal call returns.
    SelectedPath = m_dirPath;
    hide();
    done(QDialog::Accepted);
}

void frmPastelPath::btnCancel_Click()
{
    // Cleared so that a path from an earlier Open is not returned after Cancel.
    SelectedPath.clear();
    hide();
    done(QDialog::Rejected);
}

void frmPastelPath::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handling of Escape would reject without clearing SelectedPath.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString PickPastelFolder(QWidget* parent)
{
    frmPastelPath picker(parent);
    picker.Form_Load();
    showModal(picker);
    // The picker is new on each call, so a close by the close box returns the empty path it
    // started with.
    return picker.SelectedPath;
}

} // namespace qb
