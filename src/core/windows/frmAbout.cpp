#include "core/windows/frmAbout.h"

#include "controls/WindowSize.h"
#include "core/ProgramVersion.h"
#include "core/clsFileVersion.h"
#include "core/clsParameters.h"
#include "core/clsSpecialFolders.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/VbFormat.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Quellbay"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);

    frameMain = new QFrame(this);
    frameMain->setObjectName(QStringLiteral("frameMain"));
    frameMain->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(frameMain);
    const auto label = [this, frameLayout](const char* name) {
        auto* l = new QLabel(QStringLiteral("Label"), frameMain);
        l->setObjectName(QString::fromLatin1(name));
        frameLayout->addWidget(l);
        return l;
    };
    lblHeader = label("lblHeader");
    QFont headerFont = lblHeader->font();
    headerFont.setBold(true);
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.5);
    lblHeader->setFont(headerFont);
    lblVersion = label("lblVersion");
    lblDBVersion = label("lblDBVersion");
    lblLedgerlinkVersion = label("lblLedgerlinkVersion");

    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &frmAbout::btnClose_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameMain);
    layout->addWidget(btnClose, 0, Qt::AlignRight);

    Form_Load();
}

void frmAbout::Form_Load()
{
    // The button-face colour for the window and the Close button.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    btnClose->setPalette(face);

    lblHeader->setText(QStringLiteral("Quellbay"));
    lblVersion->setText(QStringLiteral("Version ") + ProgramVersionText());
    const QString schema = Parameters() ? Parameters()->Version() : QString();
    lblDBVersion->setText(QStringLiteral("Database Version ") + vbFormat(Variant(schema), QStringLiteral("0.000")));
    lblLedgerlinkVersion->setText(QStringLiteral("Ledgerlink.dll Version ") + GetLedgerlinkVersion());

    // Sized to its texts, then centred on the main window's size, not its position: over it only
    // when it is maximised.
    SetFirstSize(*this);
    if (const frmMDIMain* main = MainWindow())
        move(main->width() / 2 - width() / 2, main->height() / 2 - height() / 2);
}

QString frmAbout::GetLedgerlinkVersion()
{
    QString folder = clsSpecialFolders().GetSystemFolder();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return clsFileVersion().GetFileVersion(folder + QStringLiteral("Ledgerlink.dll"));
}

void frmAbout::btnClose_Click() { close(); }

} // namespace qb
