#include "core/windows/frmBackupSQL.h"

#include "controls/WindowSize.h"
#include "core/SqlServerBackup.h"
#include "core/clsParameters.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <exception>

namespace qb {

namespace {

const QString kNoPath = QStringLiteral("SELECT A PATH");

} // namespace

frmBackupSQL::frmBackupSQL(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackupSQL"));
    setWindowTitle(QStringLiteral("Backup Database"));
    if (MainWindow())
        setWindowIcon(MainWindow()->windowIcon());
    Label1 = new QLabel(QStringLiteral("Backup Path:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblSQLBackupPath = new QLabel(kNoPath, this);
    lblSQLBackupPath->setObjectName(QStringLiteral("lblSQLBackupPath"));
    Label2 = new QLabel(QStringLiteral("Status:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    lblOperation = new QLabel(QStringLiteral("Idle..."), this);
    lblOperation->setObjectName(QStringLiteral("lblOperation"));
    btnChangePath = new QPushButton(QStringLiteral("Change Backup Path "), this);
    btnChangePath->setObjectName(QStringLiteral("btnChangePath"));
    btnAccept = new QPushButton(QStringLiteral("Accept"), this);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(lblSQLBackupPath, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(lblOperation, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnChangePath);
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(btnChangePath, &QPushButton::clicked, this, &frmBackupSQL::btnChangePath_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmBackupSQL::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmBackupSQL::btnCancel_Click);

    if (Parameters() && !Parameters()->SQLPath().isEmpty())
        lblSQLBackupPath->setText(Parameters()->SQLPath());
    SetFirstSize(*this);
}

void frmBackupSQL::setStatus(const QString& text, const QColor& colour)
{
    lblOperation->setText(text);
    QPalette palette = lblOperation->palette();
    palette.setColor(QPalette::WindowText, colour);
    lblOperation->setPalette(palette);
}

void frmBackupSQL::reportError(const QString& description)
{
    m_failed = true;
    setStatus(QStringLiteral("Backup Failed."), QColor(255, 0, 0));
    QCoreApplication::processEvents();
    ui::prompts().msgBox(QStringLiteral("The following error ocurred while trying to back up the database:\r\n") + description,
                         ui::vbCritical, QStringLiteral("Quellbay"));
}

void frmBackupSQL::btnChangePath_Click()
{
    ui::FolderRequest request;
    request.title = QStringLiteral("Please choose a folder.");
    const QString folder = ui::prompts().browseFolder(request);
    if (folder.isEmpty())
        lblSQLBackupPath->clear();
    else
        lblSQLBackupPath->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

bool frmBackupSQL::BackupSqlDB()
{
    const QString folder = Parameters() ? Parameters()->SQLPath() : QString();
    if (folder.isEmpty()) {
        ui::prompts().msgBox(
            QStringLiteral("Please make sure a valid path is selected in Setup - Company, for the backup to work correctly."),
            ui::vbExclamation, QStringLiteral("Quellbay"));
        return false;
    }
    try {
        RunSqlServerBackup(folder);
        return true;
    } catch (const Error& e) {
        reportError(e.description());
        return false;
    }
}

void frmBackupSQL::btnAccept_Click()
{
    m_failed = false;
    try {
        setStatus(QStringLiteral("Backing up database..."), QColor(0, 128, 0));
        QCoreApplication::processEvents();
        const QString folder = lblSQLBackupPath->text() == kNoPath ? QString() : lblSQLBackupPath->text();
        if (Parameters())
            Parameters()->setSQLPath(folder);
        const bool done = BackupSqlDB();
        // The folder chosen here serves this run only.
        if (Parameters())
            Parameters()->Refresh();
        if (done) {
            ui::prompts().msgBox(QStringLiteral("Backup successfull."), ui::vbInformation, QStringLiteral("Quellbay"));
            setStatus(QStringLiteral("Idle..."), palette().color(QPalette::WindowText));
        } else if (!m_failed) {
            setStatus(QStringLiteral("Idle..."), palette().color(QPalette::WindowText));
        }
    } catch (const Error& e) {
        reportError(e.description());
    }
}

void frmBackupSQL::btnCancel_Click()
{
    done(QDialog::Rejected);
}

} // namespace qb
