#include "packrun/windows/frmSfx.h"

#include "packrun/UpdaterRun.h"
#include "packrun/WizardSteps.h"
#include "packrun/windows/UpdaterWizard.h"
#include "packrun/windows/frmInstall.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>

namespace qb::packrun {

using wizardpage::px;

namespace {

QLabel* pageLabel(QWidget* parent, const char* name, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(at);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

frmSfx::frmSfx(UpdaterWizard& wizard) : m_wizard(wizard)
{
    wizardpage::setUpPage(*this, "frmSfx");
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, width(), height() - px(700));
    Picture1->setAutoFillBackground(true);
    QLinearGradient sky(0, 0, 0, Picture1->height());
    sky.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    sky.setColorAt(1, QColor(0xDC, 0xE6, 0xF2));
    QPalette background = Picture1->palette();
    background.setBrush(QPalette::Window, QBrush(sky));
    Picture1->setPalette(background);

    // The band at the left stands where the welcome picture is drawn.
    auto* band = new QWidget(Picture1);
    band->setGeometry(0, 0, px(2100), Picture1->height());
    band->setAutoFillBackground(true);
    QPalette blue = band->palette();
    blue.setColor(QPalette::Window, QColor(0x1F, 0x4E, 0x79));
    band->setPalette(blue);

    const int left = px(2400);
    const int textWidth = width() - left - px(300);
    Label1 = pageLabel(Picture1, "Label1", QString(), QRect(left, px(300), textWidth, px(330)));
    QFont bold = Label1->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = pageLabel(Picture1, "Label2", QStringLiteral("Software Version :"), QRect(left, px(840), px(1800), px(255)));
    Label4 = pageLabel(Picture1, "Label4", QString(), QRect(left + px(1860), px(840), textWidth - px(1860), px(255)));
    Label3 = pageLabel(Picture1, "Label3", QStringLiteral("Database Version :"), QRect(left, px(1140), px(1800), px(255)));
    Label5 = pageLabel(Picture1, "Label5", QString(), QRect(left + px(1860), px(1140), textWidth - px(1860), px(255)));
    lbWelcome = pageLabel(Picture1, "lbWelcome", QString(), QRect(left, px(1560), textWidth, Picture1->height() - px(1700)));
    lbWelcome->setWordWrap(true);
    lbWelcome->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdNext = wizardpage::rowButton(*this, "cmdNext", QStringLiteral("&Next >"), 1);
    cmdCancel = wizardpage::rowButton(*this, "cmdCancel", QStringLiteral("&Cancel"), 2);
    cmdNext->setDefault(true);
    connect(cmdNext, &QPushButton::clicked, this, &frmSfx::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSfx::cmdCancel_Click);
}

void frmSfx::Form_Load()
{
    Label1->setText(updater().productName + QStringLiteral(" Upgrade Utility"));
}

void frmSfx::cmdNext_Click()
{
    const QString missing = FindMissingFramework();
    if (!missing.isEmpty()) {
        ui::prompts().msgBox(missing, ui::vbCritical, QStringLiteral("Quellbay"));
        return;
    }
    hide();
    m_wizard.install().show();
}

void frmSfx::cmdCancel_Click()
{
    LeaveUpdater();
}

} // namespace qb::packrun
