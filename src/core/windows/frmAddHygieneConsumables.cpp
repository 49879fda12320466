/*
 * Adds or edits one hygiene consumable held in a record shared with the caller. The record's IsNew
 * state picks the mode at construction: a new one gets its code from a rate search, an existing
 * one goes into edit and keeps its code. Typed values stay in the controls until Accept has
 * checked them, and are then copied to the record and saved. Leaving any other way runs the cancel
 * path, which ends the edit of an existing record.
 */
#include "core/windows/frmAddHygieneConsumables.h"

#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "hygiene/clsHygieneConsumables.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "controls/frmSelectAgent.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

// The record must not be null, as the body uses it unchecked. It is moved into the member, so the
// body has to read HygieneConsumable and not the emptied parameter.
frmAddHygieneConsumables::frmAddHygieneConsumables(std::shared_ptr<clsHygieneConsumables> record, QWidget* parent)
    : QDialog(parent), HygieneConsumable(std::move(record))
{
    setObjectName(u"frmAddHygieneConsumables"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    btnSearchCharge = button(this, "btnSearchCharge", QString());
    btnSearchCharge->setIcon(Picture(u"Search"_s));
    btnSearchCharge->setToolTip(u"Search"_s);
    btnSearchCharge->setAutoDefault(false);
    txtCode = textBox(this, "txtCode");
    // The code can be clicked into but not typed over, and Tab skips it; its text comes from the
    // record or from the search.
    txtCode->setLocked(true);
    txtCode->setFocusPolicy(Qt::ClickFocus);
    // This 100 matches the limit passed to ColumnTooSmall in btnAccept_Click; change both
    // together.
    txtDescription = textBox(this, "txtDescription", 100);
    txtAbbreviation = textBox(this, "txtAbbreviation", 15);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    grid->addWidget(txtCode, 0, 1);
    grid->addWidget(btnSearchCharge, 0, 2);
    grid->addWidget(label(this, "lblDescription", u"Description"_s), 1, 0);
    grid->addWidget(txtDescription, 1, 1, 1, 2);
    grid->addWidget(label(this, "lblAbbreviation", u"Abbreviation"_s), 2, 0);
    grid->addWidget(txtAbbreviation, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 3);
    // Each call links one pair, so their order matters: search, abbreviation, Accept, Cancel, then
    // description.
    setTabOrder(btnSearchCharge, txtAbbreviation);
    setTabOrder(txtAbbreviation, btnAccept);
    setTabOrder(btnAccept, btnCancel);
    setTabOrder(btnCancel, txtDescription);

    connect(btnSearchCharge, &QPushButton::clicked, this, [this] { btnSearchCharge_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // Read once and kept, so Accept and Cancel follow the mode the window opened in.
    m_add = HygieneConsumable->IsNew();
    setWindowTitle(m_add ? u"Add Hygiene Consumable"_s : u"Edit Hygiene Consumable"_s);
    // Pairs with CancelEdit in btnCancel_Click, which tests the same flag.
    if (!m_add)
        HygieneConsumable->BeginEdit();
    btnSearchCharge->setVisible(m_add);
    txtCode->setText(HygieneConsumable->Code());
    txtDescription->setText(HygieneConsumable->Description());
    txtAbbreviation->setText(HygieneConsumable->Abbreviation());
    SetFirstSize(*this);
}

void frmAddHygieneConsumables::btnSearchCharge_Click()
{
    frmSelectAgent list(this);
    list.ItemType = u"Rate"_s;
    try {
        list.ShowModal();
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    // An empty code means nothing was picked, and the fields stay as they were; a pick also
    // replaces any description already typed.
    if (!list.Code.isEmpty()) {
        txtCode->setText(list.Code);
        txtDescription->setText(list.Description);
    }
}

void frmAddHygieneConsumables::btnAccept_Click()
{
    const QString code = txtCode->text();
    const QString description = txtDescription->text();
    const QString abbreviation = txtAbbreviation->text();
    std::optional<EntryRefusal> refusal;
    try {
        refusal = CheckCodeEntry({u"Code is required in field."_s, u"Description is a required field."_s}, code,
                                 description, m_add, &clsHygieneConsumables::CodeExists);
        // The length is tested once the required fields and the code have passed, so the user gets
        // one message at a time, with focus put on the field at fault.
        if (!refusal) {
            if (auto tooLong = ColumnTooSmall(description, 100))
                refusal = EntryRefusal{EntryField::Second, *tooLong};
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (refusal) {
        ui::prompts().msgBox(refusal->message, ui::vbExclamation, u"Quellbay"_s);
        (refusal->field == EntryField::Code ? txtCode : txtDescription)->setFocus();
        return;
    }

    // The record's fields are set inside the save callback, so an entry refused above leaves it
    // untouched. A false result keeps the window open with the typed values.
    if (!saveCodeRecord(*HygieneConsumable, m_add, [&] { return clsHygieneConsumables::CodeExists(code); },
                        [&] {
                            HygieneConsumable->setCode(code);
                            HygieneConsumable->setDescription(description);
                            HygieneConsumable->setAbbreviation(abbreviation);
                            HygieneConsumable->Save();
                        },
                        txtCode))
        return;
    accept();
}

void frmAddHygieneConsumables::btnCancel_Click()
{
    if (!m_add)
        HygieneConsumable->CancelEdit();
    // The base class is named on purpose: a plain reject() would call the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// Qt sends Escape and the close box here, so they cancel the edit just as the button does.
void frmAddHygieneConsumables::reject() { btnCancel_Click(); }

} // namespace qb
