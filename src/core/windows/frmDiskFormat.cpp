#include "core/windows/frmDiskFormat.h"

#include "controls/WindowSize.h"
#include "core/SpltFile.h"
#include "core/windows/frmMDIMain.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace qb {

frmDiskFormat::frmDiskFormat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDiskFormat"));
    setWindowTitle(QStringLiteral("Not Enough Space"));
    if (MainWindow())
        setWindowIcon(MainWindow()->windowIcon());
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(32, 32));
    Label1 = new QLabel(QStringLiteral("Insufficient Space on Disk. Format the current Disk or insert another."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    cmdFormat = new QPushButton(QStringLiteral("&Format"), this);
    cmdFormat->setObjectName(QStringLiteral("cmdFormat"));
    cmdRetry = new QPushButton(QStringLiteral("&Retry"), this);
    cmdRetry->setObjectName(QStringLiteral("cmdRetry"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(Image1, 0, 0);
    grid->addWidget(Label1, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFormat);
    buttons->addWidget(cmdRetry);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 1, 0, 1, 2);
    connect(cmdFormat, &QPushButton::clicked, this, &frmDiskFormat::cmdFormat_Click);
    connect(cmdRetry, &QPushButton::clicked, this, &frmDiskFormat::cmdRetry_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDiskFormat::cmdCancel_Click);

    DiskPromptResponse() = 0;
    SetFirstSize(*this);
}

void frmDiskFormat::cmdFormat_Click()
{
    FormatRemovableDisk();
    if (BackupWindow().displayDriveSummary)
        BackupWindow().displayDriveSummary();
}

void frmDiskFormat::cmdRetry_Click()
{
    DiskPromptResponse() = 1;
    done(QDialog::Accepted);
}

void frmDiskFormat::cmdCancel_Click()
{
    if (ui::prompts().msgBox(QStringLiteral("Clicking Cancel will Terminate the BackUp Process, Continue?"),
                             ui::vbCritical | ui::vbYesNo, QStringLiteral("Stop BackUp Process?")) != ui::vbYes)
        return;
    DiskPromptResponse() = 2;
    if (BackupWindow().setBusyPointer)
        BackupWindow().setBusyPointer(false);
    done(QDialog::Rejected);
}

void frmDiskFormat::Form_Unload()
{
    const BackupWindowLink& w = BackupWindow();
    if (w.setBusyPointer)
        w.setBusyPointer(false);
    if (w.setBackupProgress)
        w.setBackupProgress(0);
    if (w.setRestoreProgress)
        w.setRestoreProgress(0);
}

void frmDiskFormat::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

} // namespace qb
