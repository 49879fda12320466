#include "accounting/windows/frmSetupImportExport.h"

#include "controls/ControlHelpers.h"
#include "controls/Pictures.h"
#include "core/windows/frmMDIMain.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

frmSetupImportExport::frmSetupImportExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupImportExport"_s);
    setWindowTitle(u"Setup Import Export"_s);
    setWindowIcon(MainWindowIcon());

    auto* frame = new QFrame(this);
    frame->setObjectName(u"Frame1"_s);
    frame->setFrameShape(QFrame::StyledPanel);
    radImportExportCSV = new QRadioButton(u"Import/Export To and From CSV File"_s, frame);
    radImportExportCSV->setObjectName(u"radImportExportCSV"_s);
    radImportExportSQL = new QRadioButton(u"Import/Export To and From SQL Database"_s, frame);
    radImportExportSQL->setObjectName(u"radImportExportSQL"_s);
    lblPathH = new QLabel(u"Import/Export Path"_s, frame);
    lblPathH->setObjectName(u"lblPathH"_s);
    lblPath = new QLabel(frame);
    lblPath->setObjectName(u"lblPath"_s);
    lblPath->setAutoFillBackground(true);
    QPalette white = lblPath->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblPath->setPalette(white);
    lblPath->setFrameShape(QFrame::Panel);
    lblPath->setFrameShadow(QFrame::Sunken);
    lblPath->setMinimumWidth(240);
    btnSearch = new QPushButton(frame);
    btnSearch->setObjectName(u"btnSearch"_s);
    const frmMDIMain* main = MainWindow();
    btnSearch->setIcon(main ? main->ImageListCommon.value(u"Search"_s) : Picture(u"Search"_s));
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);

    auto* inner = new QGridLayout(frame);
    inner->addWidget(radImportExportCSV, 0, 0, 1, 2);
    inner->addWidget(radImportExportSQL, 1, 0, 1, 2);
    inner->addWidget(lblPathH, 2, 0, 1, 2);
    inner->addWidget(lblPath, 3, 0);
    inner->addWidget(btnSearch, 3, 1);
    inner->setColumnStretch(0, 1);
    auto* outer = new QGridLayout(this);
    outer->addWidget(frame, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    outer->addLayout(buttons, 1, 0);
}

} // namespace qb
