#include "packrun/windows/UpdaterWizard.h"

#include "packrun/windows/frmFinish.h"
#include "packrun/windows/frmInstall.h"
#include "packrun/windows/frmSfx.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace qb::packrun {

UpdaterWizard::UpdaterWizard()
    : m_welcome(std::make_unique<frmSfx>(*this)), m_install(std::make_unique<frmInstall>(*this)),
      m_finish(std::make_unique<frmFinish>(*this))
{
}

UpdaterWizard::~UpdaterWizard() = default;

void UpdaterWizard::setWelcomeText(const QString& text)
{
    // The first use of the page loads it, and its heading takes the product of the run.
    m_welcome->Form_Load();
    m_welcome->lbWelcome->setText(text);
}

void UpdaterWizard::setFinishText(const QString& text)
{
    m_finish->lbFinish->setText(text);
}

void UpdaterWizard::setSoftwareVersion(const QString& version)
{
    m_welcome->Label4->setText(version);
    if (version.isEmpty())
        m_welcome->Label2->setText(QString());
}

void UpdaterWizard::setDatabaseVersion(const QString& version)
{
    m_welcome->Label5->setText(version);
    if (version.isEmpty())
        m_welcome->Label3->setText(QString());
}

void UpdaterWizard::setPageCaption(const QString& caption)
{
    m_welcome->setWindowTitle(caption);
    m_install->setWindowTitle(caption);
    m_finish->setWindowTitle(caption);
}

void UpdaterWizard::showWelcome()
{
    m_welcome->show();
}

void UpdaterWizard::hideAll()
{
    m_welcome->hide();
    m_install->hide();
    m_finish->hide();
}

namespace wizardpage {

void setUpPage(QWidget& page, const char* name)
{
    page.setObjectName(QLatin1String(name));
    page.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                        | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    page.setFixedSize(px(7530), px(5400) - 30);   // the outer size less the title bar
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        page.move(screen->availableGeometry().center() - page.rect().center());
}

QPushButton* rowButton(QWidget& page, const char* name, const QString& caption, int position)
{
    auto* button = new QPushButton(caption, &page);
    button->setObjectName(QLatin1String(name));
    const int width = px(1215);
    const int height = px(375);
    const int gap = px(120);
    // Back and Next side by side, Cancel a little apart at the right.
    const int cancelX = page.width() - gap - width;
    const int x = position == 2 ? cancelX : cancelX - gap - (2 - position) * width;
    button->setGeometry(x, page.height() - height - px(150), width, height);
    return button;
}

void addBanner(QWidget& page, const QString& heading)
{
    auto* banner = new QFrame(&page);
    banner->setObjectName(QStringLiteral("Picture2"));
    banner->setGeometry(0, 0, page.width(), px(900));
    banner->setAutoFillBackground(true);
    QPalette white = banner->palette();
    white.setColor(QPalette::Window, Qt::white);
    banner->setPalette(white);
    banner->setFrameShape(QFrame::NoFrame);
    auto* label = new QLabel(heading, banner);
    label->setObjectName(QStringLiteral("Label3"));
    QFont bold = label->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(px(300), px(300), page.width() - px(600), px(300));
    auto* rule = new QFrame(&page);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(0, px(900), page.width(), 2);
}

} // namespace wizardpage

} // namespace qb::packrun
