#include "core/windows/frmAddPublicHoliday.h"

#include "controls/WindowSize.h"
#include "core/CodeDialogRules.h"
#include "core/clsPublicHoliday.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "controls/ControlHelpers.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Regional.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

frmAddPublicHoliday::frmAddPublicHoliday(std::shared_ptr<clsPublicHoliday> record, QWidget* parent)
    : QDialog(parent), PublicHoliday(std::move(record))
{
    setObjectName(u"frmAddPublicHoliday"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtID = textBox(this, "txtID");
    dtpHolidayDate = new QDateEdit(this);
    dtpHolidayDate->setObjectName(u"dtpHolidayDate"_s);
    dtpHolidayDate->setCalendarPopup(true);
    txtDescription = textBox(this, "txtDescription", 30);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblID", u"ID"_s), 0, 0);
    grid->addWidget(txtID, 0, 1);
    grid->addWidget(label(this, "lblDate", u"Date"_s), 1, 0);
    grid->addWidget(dtpHolidayDate, 1, 1);
    grid->addWidget(label(this, "lblDescription", u"Description"_s), 2, 0);
    grid->addWidget(txtDescription, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setTabOrder(txtID, txtDescription);
    setTabOrder(txtDescription, btnAccept);
    setTabOrder(btnAccept, btnCancel);
    setTabOrder(btnCancel, dtpHolidayDate);

    txtDescription->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    txtDescription->onGotFocus = [this] { SelectAllText(*txtDescription); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    m_add = PublicHoliday->IsNew();
    setWindowTitle(m_add ? u"Add Public Holiday"_s : u"Edit Public Holiday"_s);
    if (!m_add)
        PublicHoliday->BeginEdit();
    else
        dtpHolidayDate->setDate(clock::today());
    txtID->setEnabled(false);
    txtID->setText(QString::number(PublicHoliday->Id()));
    dtpHolidayDate->setDate(PublicHoliday->HolidayDate().date());
    txtDescription->setText(PublicHoliday->Description());
    SetFirstSize(*this);
}

void frmAddPublicHoliday::btnAccept_Click()
{
    const DateTime date = DateTime::fromDate(dtpHolidayDate->date());
    const QString description = txtDescription->text();
    // A holiday does not count against itself: an unchanged date needs no test.
    const bool testDate = m_add || date.date() != PublicHoliday->HolidayDate().date();
    try {
        if (testDate && clsPublicHoliday::PublicHolidaysExits(date)) {
            ui::prompts().msgBox(u"Duplicate Date"_s, ui::vbInformation, u"Quellbay"_s);
            return;
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (description.isEmpty()) {
        ui::prompts().msgBox(u"Description is a required field."_s, ui::vbExclamation, u"Quellbay"_s);
        txtDescription->setFocus();
        return;
    }
    if (const auto tooLong = ColumnTooSmall(description, 50)) {
        ui::prompts().msgBox(*tooLong, ui::vbExclamation, u"Quellbay"_s);
        txtDescription->setFocus();
        return;
    }

    const clsPublicHoliday before = *PublicHoliday;
    const QString shownNumber = txtID->text();
    bool saved = false;
    try {
        // The number is taken and the row written in one transaction, so two workstations
        // adding at once get different numbers.
        saved = SaveIfKeyFree(
            testDate, [&] { return clsPublicHoliday::PublicHolidaysExits(date); },
            [&] {
                if (txtID->text() == u"0"_s)
                    txtID->setText(QString::number(clsPublicHoliday::HighestId() + 1));
                PublicHoliday->setId(txtID->text().toInt());
                PublicHoliday->setHolidayDate(date);
                PublicHoliday->setDescription(description);
                PublicHoliday->Save();
            });
    } catch (const std::exception& e) {
        *PublicHoliday = before;
        txtID->setText(shownNumber);
        reportError(e);
        return;
    }
    if (!saved) {
        ui::prompts().msgBox(u"Duplicate Date"_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    accept();
}

void frmAddPublicHoliday::btnCancel_Click()
{
    if (!m_add)
        PublicHoliday->CancelEdit();
    QDialog::reject();
}

void frmAddPublicHoliday::reject() { btnCancel_Click(); }

} // namespace qb
