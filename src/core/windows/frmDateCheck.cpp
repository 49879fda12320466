#include "core/windows/frmDateCheck.h"

#include "controls/WindowSize.h"
#include "core/DateCheckWindow.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "platform/system/Regional.h"
#include "platform/types/DateParse.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qb {

namespace {

// The whole-number value of a numeric entry; nullopt for text that is not numeric or a number
// beyond a 16-bit whole number.
std::optional<std::int16_t> wholeNumber(const QString& text)
{
    const Variant value(text);
    if (text.trimmed().isEmpty() || !value.isNumeric())
        return std::nullopt;
    try {
        return value.toInt16();
    } catch (const Error&) {
        return std::nullopt;
    }
}

QLabel* label(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

frmDateCheck::frmDateCheck(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDateCheck"));
    setWindowTitle(QStringLiteral("Date Check"));
    // Topmost for as long as it stands; Qt keeps the flag, so activation need not set it again.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    lblHeader = label(this, "lblHeader",
                      QStringLiteral("Please check that the date is correct. Quellbay will not function correctly "
                                     "if the date is incorrect."));
    lblHeader->setWordWrap(true);
    lblCurrentSystemHeader = label(this, "lblCurrentSystemHeader", QStringLiteral("System Date : "));
    lblSystemDate = label(this, "lblSystemDate", QString());
    lblDay = label(this, "lblDay", QStringLiteral("Current Day"));
    lblMonth = label(this, "lblMonth", QStringLiteral("Current Month"));
    lblYear = label(this, "lblYear", QStringLiteral("Current Year"));
    txtDay = new TextBox(this);
    txtDay->setObjectName(QStringLiteral("txtDay"));
    cboMonth = new QComboBox(this);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboMonth->setEditable(false);
    txtYear = new TextBox(this);
    txtYear->setObjectName(QStringLiteral("txtYear"));
    btnSetDate = new QPushButton(QStringLiteral("Set Date"), this);
    btnSetDate->setObjectName(QStringLiteral("btnSetDate"));
    btnSetDate->setAutoDefault(false);
    btnCancel = new QPushButton(QStringLiteral("Next"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    tmrRefresh = new QTimer(this);
    tmrRefresh->setObjectName(QStringLiteral("tmrRefresh"));
    tmrRefresh->setInterval(1000);

    auto* grid = new QGridLayout;
    grid->addWidget(lblCurrentSystemHeader, 0, 0);
    grid->addWidget(lblSystemDate, 0, 1, 1, 2);
    grid->addWidget(lblDay, 1, 0);
    grid->addWidget(lblMonth, 1, 1);
    grid->addWidget(lblYear, 1, 2);
    grid->addWidget(txtDay, 2, 0);
    grid->addWidget(cboMonth, 2, 1);
    grid->addWidget(txtYear, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSetDate);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Load: the month names, then the date.
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(regional().locale.monthName(month, QLocale::LongFormat));
    ShowSystemDate();

    connect(txtDay, &QLineEdit::textChanged, this, [this] { txtDay_Change(); });
    connect(txtYear, &QLineEdit::textChanged, this, [this] { txtYear_Change(); });
    connect(cboMonth, &QComboBox::activated, this, [this] { cboMonth_Click(); });
    txtDay->onGotFocus = [this] { txtDay_GotFocus(); };
    txtYear->onGotFocus = [this] { txtYear_GotFocus(); };
    txtDay->onValidate = [this](bool& cancel) { txtDay_Validate(cancel); };
    txtYear->onValidate = [this](bool& cancel) { txtYear_Validate(cancel); };
    connect(btnSetDate, &QPushButton::clicked, this, [this] { btnSetDate_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(tmrRefresh, &QTimer::timeout, this, [this] { tmrRefresh_Timer(); });
    tmrRefresh->start();
    SetFirstSize(*this);
}

bool frmDateCheck::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void frmDateCheck::Form_Activate()
{
    // Brought to the front of the topmost windows without moving, sizing or activating it.
    raise();
}

void frmDateCheck::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_QueryUnload(cancel, event->spontaneous() ? vbFormControlMenu : vbFormCode);
    if (cancel)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void frmDateCheck::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    // The title bar's close is "Next": the start-up goes on.
    if (UnloadMode == vbFormControlMenu) {
        Cancel = true;
        hide();
    }
}

void frmDateCheck::txtDay_Change()
{
    UpdateSetDateButton();
}

void frmDateCheck::txtYear_Change()
{
    UpdateSetDateButton();
}

void frmDateCheck::cboMonth_Click()
{
    UpdateSetDateButton();
}

void frmDateCheck::txtDay_GotFocus()
{
    SelectAllText(*txtDay);
}

void frmDateCheck::txtYear_GotFocus()
{
    SelectAllText(*txtYear);
}

void frmDateCheck::txtDay_Validate(bool& Cancel)
{
    const std::optional<std::int16_t> day = wholeNumber(txtDay->text());
    if (day && *day >= 1 && *day <= 31)
        return;
    ui::prompts().msgBox(QStringLiteral("Invalid day. Please enter a valid day (1-31)."),
                         ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Invalid Day"));
    txtDay->selectAll();
    Cancel = true;
}

void frmDateCheck::txtYear_Validate(bool& Cancel)
{
    const std::optional<std::int16_t> year = wholeNumber(txtYear->text());
    if (year && *year > 2003)
        return;
    ui::prompts().msgBox(QStringLiteral("Invalid year. Please enter a valid year."),
                         ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Invalid Year"));
    txtYear->selectAll();
    Cancel = true;
}

void frmDateCheck::btnSetDate_Click()
{
    btnSetDate->setEnabled(false);
    SetSystemDate();
    ShowSystemDate();
}

void frmDateCheck::btnCancel_Click()
{
    hide();
}

void frmDateCheck::tmrRefresh_Timer()
{
    // Once the user has entered another valid date the entry is left alone for good.
    if (btnSetDate->isEnabled()) {
        tmrRefresh->stop();
        return;
    }
    ShowSystemDate();
}

std::optional<QDate> frmDateCheck::enteredDate() const
{
    const std::optional<std::int16_t> day = wholeNumber(txtDay->text());
    const std::optional<std::int16_t> year = wholeNumber(txtYear->text());
    if (!day || !year || cboMonth->currentIndex() < 0)
        return std::nullopt;
    // The entry must read as a date the way it is shown: day, month name, year. The month is named
    // in English for the reading, whatever language the list shows.
    const QString month = QLocale(QLocale::English).monthName(cboMonth->currentIndex() + 1, QLocale::LongFormat);
    const QString text = txtDay->text() + QLatin1Char(' ') + month + QLatin1Char(' ') + txtYear->text();
    const std::optional<DateTime> read = parseDateText(text, DateOrder::DayMonthYear);
    const QDate date(*year, cboMonth->currentIndex() + 1, *day);
    if (!read || !date.isValid())
        return std::nullopt;
    return date;
}

void frmDateCheck::UpdateSetDateButton()
{
    const std::optional<QDate> entered = enteredDate();
    btnSetDate->setEnabled(entered && *entered != m_shownDate);
}

void frmDateCheck::ShowSystemDate()
{
    const QDate today = clock::today();
    lblSystemDate->setText(regional().locale.toString(today, QStringLiteral("d MMMM yyyy")));
    txtYear->setText(QString::number(today.year()));
    cboMonth->setCurrentIndex(today.month() - 1);
    txtDay->setText(QString::number(today.day()));
    m_shownDate = today;
    btnSetDate->setEnabled(false);
}

void frmDateCheck::SetSystemDate()
{
    // Setting the computer's clock needs the administrator's rights and is the operating system's
    // business, so the program does not change it. This is the path of a refused change: nothing
    // is reported and the following ShowSystemDate shows the computer's own date again.
    if (const std::optional<QDate> entered = enteredDate())
        m_shownDate = *entered;
    btnSetDate->setEnabled(false);
}

void RunDateCheckWindow()
{
    frmDateCheck window;
    window.exec();
}

void InstallDateCheckWindow()
{
    setDateCheckWindow(&RunDateCheckWindow);
}

} // namespace qb
