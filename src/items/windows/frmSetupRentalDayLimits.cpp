/*
 * Edits the rental-day limit settings: two switches, four captions and seven day values. The
 * constructor loads the stored entry into the controls and only then connects their handlers.
 * Typing is checked box by box as it happens, while Accept gathers everything into a new entry,
 * has it checked as a whole and saves it only if there is no refusal. Cancel leaves the stored
 * entry as it was.
 */
#include "items/windows/frmSetupRentalDayLimits.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmPOSDialogBox.h"
#include "items/RentalDayLimits.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmSetupRentalDayLimits::frmSetupRentalDayLimits(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupRentalDayLimits"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Setup Rental Day Limits"_s);
    chkDayLimitRate = new QCheckBox(u"Activate Rental Day Limits"_s, this);
    chkDayLimitRate->setObjectName(u"chkDayLimitRate"_s);
    chkDayLimitRateItem = new QCheckBox(u"Activate Rental Day Limits on Item Level"_s, this);
    chkDayLimitRateItem->setObjectName(u"chkDayLimitRateItem"_s);
    auto* grid = new QGridLayout(this);
    grid->addWidget(chkDayLimitRate, 0, 0, 1, 4);
    grid->addWidget(chkDayLimitRateItem, 1, 0, 1, 4);
    grid->addWidget(new QLabel(u"Caption"_s, this), 2, 1);
    grid->addWidget(new QLabel(u"Start Day"_s, this), 2, 2);
    grid->addWidget(new QLabel(u"End Day"_s, this), 2, 3);
    auto box = [this](const QString& name) {
        auto* b = new TextBox(this);
        b->setObjectName(name);
        return b;
    };
    // Builds the four ranges. Range r, counted from 0, keeps its start day at index 2r and its end
    // day at 2r + 1, so the second range uses 2 and 3. The last range has only a start, at index
    // 6, which makes seven boxes in all.
    for (int r = 0; r < 4; ++r) {
        const QString n = QString::number(r + 1);
        grid->addWidget(new QLabel(u"Range "_s + n, this), 3 + r, 0);
        txtRentalCaption[static_cast<std::size_t>(r)] = box(u"txtRentalCaption"_s + n);
        grid->addWidget(txtRentalCaption[static_cast<std::size_t>(r)], 3 + r, 1);
        TextBox* start = box(u"txtRental"_s + n + u"Start"_s);
        txtRentalDay[static_cast<std::size_t>(2 * r)] = start;
        grid->addWidget(start, 3 + r, 2);
        if (r < 3) {
            TextBox* end = box(u"txtRental"_s + n + u"End"_s);
            txtRentalDay[static_cast<std::size_t>(2 * r + 1)] = end;
            grid->addWidget(end, 3 + r, 3);
        }
    }
    // The last range has a fixed end. This box is kept out of txtRentalDay, so it is neither
    // loaded, checked nor saved with the others.
    txtRental4End = box(u"txtRental4End"_s);
    txtRental4End->setText(u"999999999"_s);
    txtRental4End->setEnabled(false);
    grid->addWidget(txtRental4End, 6, 3);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 7, 0, 1, 4);

    // Filled before the signals are connected; otherwise each stored text put into a day box would
    // run txtDay_Change and could raise its message while the window is being built.
    const RentalDayLimitEntry stored = LoadRentalDayLimits();
    chkDayLimitRate->setChecked(stored.DayLimitRate);
    chkDayLimitRateItem->setVisible(stored.DayLimitRate);
    chkDayLimitRateItem->setChecked(stored.DayLimitRateItem);
    for (std::size_t i = 0; i < 4; ++i)
        txtRentalCaption[i]->setText(stored.Captions[i]);
    for (std::size_t i = 0; i < 7; ++i)
        txtRentalDay[i]->setText(stored.Days[i]);

    for (TextBox* b : txtRentalCaption)
        b->onGotFocus = [b] { SelectAllText(*b); };
    // Day boxes select their text on focus like the captions, and are also checked at each change.
    for (TextBox* b : txtRentalDay) {
        b->onGotFocus = [b] { SelectAllText(*b); };
        connect(b, &QLineEdit::textChanged, this, [this, b] { txtDay_Change(*b); });
    }
    // The clicked signal comes from the user and not from setChecked, so loading or changing the
    // switch in code does not run the handler.
    connect(chkDayLimitRate, &QCheckBox::clicked, this, [this] { chkDayLimitRate_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

frmSetupRentalDayLimits::~frmSetupRentalDayLimits() = default;

// The item-level switch depends on this one. Turning this off also unticks it, so that a hidden
// tick is not saved; turning this on again shows it unticked.
void frmSetupRentalDayLimits::chkDayLimitRate_Click()
{
    const bool on = chkDayLimitRate->isChecked();
    chkDayLimitRateItem->setVisible(on);
    if (!on)
        chkDayLimitRateItem->setChecked(false);
}

// Runs at each change of the text, so emptying a box already raises the message. "12" passes,
// while "1x" or blanks do not. The text is left as typed and the focus returns to the box; this
// does not block Accept, which makes its own check.
void frmSetupRentalDayLimits::txtDay_Change(TextBox& box)
{
    if (Variant(box.text()).isNumeric() && !box.text().trimmed().isEmpty())
        return;
    ui::prompts().msgBox(u"Numerical value required!"_s, ui::vbCritical, u"Quellbay"_s);
    box.setFocus();
}

void frmSetupRentalDayLimits::btnAccept_Click()
{
    RentalDayLimitEntry entry;
    entry.DayLimitRate = chkDayLimitRate->isChecked();
    entry.DayLimitRateItem = chkDayLimitRateItem->isChecked();
    for (std::size_t i = 0; i < 4; ++i)
        entry.Captions[i] = txtRentalCaption[i]->text();
    for (std::size_t i = 0; i < 7; ++i)
        entry.Days[i] = txtRentalDay[i]->text();
    // A refusal holds the message to show. The window then stays open with all that was typed, and
    // nothing is saved.
    if (const auto refusal = RentalDayLimitRefusal(entry)) {
        POSMessageBox(*refusal, 10, 0);
        return;
    }
    SaveRentalDayLimits(entry);
    hide();
    accept();
}

void frmSetupRentalDayLimits::btnCancel_Click()
{
    hide();
    reject();
}

// A new window is built for each call, so the stored limits are read afresh each time.
void OpenRentalDayLimits(QWidget* parent)
{
    frmSetupRentalDayLimits window(parent);
    showModal(window);
}

} // namespace qb
