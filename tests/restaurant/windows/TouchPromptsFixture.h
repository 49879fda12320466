#pragma once
// The restaurant windows' tests: a fresh company database with ten tables, a signed-in waiter
// with an open shift, and scripted answers for the touch prompt and the touch message box.

#include "../TableSittingsFixture.h"

#include "transactions/windows/frmRestSplitBills.h"

#include "controls/ModalHook.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/TaxArithmetic.h"

#include <QStringList>
#include <deque>

namespace qb::test {

class TouchWindowTest : public TableSittingsTest {
protected:
    void SetUp() override
    {
        TableSittingsTest::SetUp();
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET TableCount = 10"));
        Parameters() = std::make_shared<clsParameters>();
        TaxTypes()[0].TaxPercentage = QStringLiteral("0");
        modalHook<frmRestSplitBills>() = [this](frmRestSplitBills& w) {
            typedPresets << w.UserInput;
            ASSERT_FALSE(typed.empty()) << "unexpected prompt " << w.Prompt.toStdString();
            w.UserInput = typed.front();
            typed.pop_front();
        };
        modalHook<frmPOSDialogBox>() = [this](frmPOSDialogBox& box) {
            messages << box.PosPrompt;
            box.PosMsgResult = answers.empty() ? std::int16_t{1} : answers.front();
            if (!answers.empty())
                answers.pop_front();
        };
    }
    void TearDown() override
    {
        modalHook<frmRestSplitBills>() = {};
        modalHook<frmPOSDialogBox>() = {};
        Parameters().reset();
        TableSittingsTest::TearDown();
    }

    std::deque<QString> typed;            // what the touch prompt answers, in turn
    QStringList typedPresets;             // what it was preset with
    std::deque<std::int16_t> answers;     // what the message box answers
    QStringList messages;
};

} // namespace qb::test
