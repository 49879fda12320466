#pragma once
// The point-of-sale database of the shift tests, with helpers that seed money documents and
// voided payments of a shift.

#include "pos/PosFixture.h"

#include "core/modGeneral/SqlText.h"
#include "shifts/ShiftReopening.h"
#include "support/ScriptedPromptsFixture.h"

namespace qb::test {

using namespace Qt::StringLiterals;

class ShiftsFixture : public PosFixture {
protected:
    // A money document of the shift; returns its id.
    static std::int32_t document(const QString& shift, int type, int payment, const char* price,
                                 const char* account = "0", const QString& more = {}, const QString& moreValues = {})
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                          u"AccountAmount"_s + more + u") VALUES ("_s + SqlString(shift) + u", "_s +
                          QString::number(type) + u", "_s + QString::number(payment) + u", "_s +
                          QString::fromUtf8(price) + u", "_s + QString::fromUtf8(account) + moreValues + u")"_s);
        return count(u"SELECT MAX(Id) FROM TransactionHeader"_s);
    }
    static void voided(const QString& shift, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (ShiftNum, Amount) VALUES ("_s +
                          SqlString(shift) + u", "_s + QString::fromUtf8(amount) + u")"_s);
    }
    static void shift(const QString& number, int userId, bool open, const char* total = "0", bool cashedUp = false)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftTotal, CashUpStatus) "
                          u"VALUES ("_s + SqlString(number) + u", "_s + QString::number(userId) + u", "_s +
                          SqlBoolean(open) + u", "_s + QString::fromUtf8(total) + u", "_s + SqlBoolean(cashedUp) +
                          u")"_s);
    }
    // The supervisor's answers to "Open Updated Shift", the shift's number typed.
    static void answerReopening(const QString& number)
    {
        prompts().expectMsgBox(ui::TextMatch::contains(u"re-opens a previously updated shift"_s)).answer(ui::vbYes);
        prompts().expectInputBox(u"Please enter the Shift Number ex SFT00089 :"_s).answer(number);
        prompts().expectMsgBox(u"Would you like to proceed?"_s).answer(ui::vbYes);
    }
    // The supervisor's "Open Updated Shift" of the shift; what it told.
    static QString reopenUpdatedShift(const QString& number)
    {
        answerReopening(number);
        prompts().expectMsgBox(ui::TextMatch::any());
        EXPECT_TRUE(ShiftReopening::ReopenUpdatedShift());
        return prompts().recorded().back().text;
    }
};

} // namespace qb::test
