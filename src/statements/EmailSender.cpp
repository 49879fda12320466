#include "statements/EmailSender.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

class MissingEmailSender : public EmailSender {
public:
    QString ErrorMessage() override { return u"The e-mail sender is not installed."_s; }
    void SendEmails(QString&, bool, bool, QString&, const std::map<std::int16_t, QString>&, bool) override {}
};

} // namespace

EmailSenderMaker& EmailSenders()
{
    static EmailSenderMaker maker;
    return maker;
}

std::unique_ptr<EmailSender> MakeEmailSender()
{
    if (EmailSenders())
        return EmailSenders()();
    return std::make_unique<MissingEmailSender>();
}

} // namespace qb
