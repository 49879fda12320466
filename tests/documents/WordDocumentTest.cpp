/*
 * Checks that clsWordDocument fills a copy of a letter template from a booking. Each test writes a
 * small template and a template list to disk, sets the description and then the reservation, and
 * reads ErrorRaised and DocumentPath. The result is unzipped and its parts are flattened to text
 * in which bookmark names stay visible, so a value can be seen to land at the right place.
 * Failures are expected as a recorded error with an empty path, and opening is caught by a hook
 * that notes the path.
 */
#include "documents/clsWordDocument.h"

#include "bookings/clsReservation.h"
#include "contracts/HireDocumentsFixture.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Folders.h"
#include "support/TestEnvironment.h"
#include "support/ZipEntry.h"
#include "documents/WordTemplate.h"

#include <QCryptographicHash>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The texts of a part's runs, each bookmark's name written where its start stands: "[Name]".
QString partText(const QString& xml)
{
    QString out;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        // Element names are compared without their prefix, but the attribute is looked up by its
        // qualified name, so the part has to use the prefix w.
        if (r.isStartElement() && r.name() == u"bookmarkStart"_s)
            out += u"["_s + r.attributes().value(u"w:name"_s).toString() + u"]"_s;
        else if (r.isStartElement() && r.name() == u"t"_s)
            out += r.readElementText();
        else if (r.isEndElement() && r.name() == u"p"_s)
            out += u"\n"_s;
    }
    // Malformed XML also ends the loop above, so without this check a broken part would look like
    // one that is merely short.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// Adds booking 41, a scratch folder and a recording document opener to the hire fixture. The
// opener is global state, so it is set for each test and taken away again afterwards.
class WordDocumentTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        insertBooking(41, u"TRL1"_s, u"O"_s, u"1 March 2024"_s, u"5 March 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 1200, InvoiceNum = 'INV77', UserDefined1 = 'CA 123' "
                          u"WHERE BookingNumber = 41"_s);
        // The name holds an ampersand, angle brackets and quotes. They must be escaped when
        // written into the part and come back unchanged when it is parsed.
        ExecuteCompanySql(u"UPDATE CustomerMaster SET Description = 'Kaya & Sons <Pty> \"Ltd\"' WHERE Number = 'C1'"_s);
        m_folder = test::scratchFolder();
        setDocumentOpener([this](const QString& path) { m_opened << path; });
    }
    void TearDown() override
    {
        // The opener holds a pointer to this fixture, so it has to go before the fixture object
        // does.
        setDocumentOpener(nullptr);
        HireDocumentsFixture::TearDown();
    }

    // The body's text once the template of those bookmarks was filled from booking 41.
    QString filledBody(const QStringList& bookmarks)
    {
        // Template and list are written anew at the same place on each call, so a test can change
        // the database and fill the letter again.
        const QString path = QDir(m_folder).filePath(u"Letter.docx"_s);
        test::writeWordTemplate(path, bookmarks, u"vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"_s);
        test::listWordTemplates({{u"Letter"_s, path}});
        clsReservation booking;
        booking.LoadFromId(41);
        clsWordDocument document;
        document.setDescription(u"Letter"_s);
        // The description must be set first. The error and the path are read straight after this
        // call, with no separate step to start the filling.
        document.setReservation(booking);
        EXPECT_FALSE(document.ErrorRaised().has_value());
        return partText(test::zipEntryText(document.DocumentPath(), "word/document.xml"));
    }

    QString m_folder;
    QStringList m_opened;
};

TEST_F(WordDocumentTest, EachRecognisedBookmarkReceivesItsValueInBodyHeaderAndFooter)
{
    // The apostrophe in the name is deliberate: a lookup that put the description between single
    // quotes without escaping it would break here.
    const QString path = QDir(m_folder).filePath(u"O'Brien lease.dotx"_s);
    // The first two bookmarks differ in case alone and the third is all capitals. Matching must
    // ignore case, while the name in the document stays as it was typed.
    test::writeWordTemplate(path, {u"CustomerCode"_s, u"customercode"_s, u"CUSTOMERDESCRIPTION"_s, u"ReservationRentalAmount"_s,
                         u"ReservationVehicleRegNo"_s, u"ReservationUserDefined1"_s, u"ReservationInvoiceNumber"_s},
                  u"vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"_s);
    // A hash of the template before and after shows that the filling works on a copy and leaves
    // the user's template untouched.
    const QByteArray before = QCryptographicHash::hash(
        [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }(), QCryptographicHash::Sha1);
    // The wanted template is the second row, so taking the first row of the list would lead to a
    // file that does not exist.
    test::listWordTemplates({{u"Agreement"_s, u"/nowhere.docx"_s}, {u"O'Brien lease"_s, path}});

    clsReservation booking;
    booking.LoadFromId(41);
    clsWordDocument document;
    document.setDescription(u"O'Brien lease"_s);
    document.setReservation(booking);
    ASSERT_FALSE(document.ErrorRaised().has_value());
    const QString made = document.DocumentPath();
    EXPECT_TRUE(made.startsWith(temporaryFolder()));

    // Each value follows the start of its bookmark, and the bookmark itself survives. A name
    // outside the vocabulary keeps its own text, hence \"kept\" on the last line.
    EXPECT_EQ(partText(test::zipEntryText(made, "word/document.xml")),
              u"CustomerCode: [CustomerCode]C1\n"_s
              u"customercode: [customercode]C1\n"_s
              u"CUSTOMERDESCRIPTION: [CUSTOMERDESCRIPTION]Kaya & Sons <Pty> \"Ltd\"\n"_s
              u"ReservationRentalAmount: [ReservationRentalAmount]1200.00\n"_s
              u"ReservationVehicleRegNo: [ReservationVehicleRegNo]CA 123\n"_s
              u"ReservationUserDefined1: [ReservationUserDefined1]CA 123\n"_s
              u"ReservationInvoiceNumber: [ReservationInvoiceNumber]INV77\n"_s
              u"[Unknown]kept\n"_s);
    // The template already has \"Ltd\" inside this bookmark. The value goes in front of it and
    // does not replace it, which is why no blank stands between the two.
    EXPECT_EQ(partText(test::zipEntryText(made, "word/header1.xml")), u"[CompanyName]Winelands HireLtd\n"_s);
    EXPECT_EQ(partText(test::zipEntryText(made, "word/footer1.xml")), u"[ItemDescription]Box Trailer\n"_s);
    // The source was declared as a template. The copy must be declared as a document, or a word
    // processor would not take it for an ordinary letter.
    EXPECT_TRUE(test::zipEntryText(made, "[Content_Types].xml").contains(u"wordprocessingml.document.main+xml"_s));
    EXPECT_FALSE(test::zipEntryText(made, "_rels/.rels").isEmpty());

    const QByteArray after = QCryptographicHash::hash(
        [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }(), QCryptographicHash::Sha1);
    EXPECT_EQ(before, after);

    document.DisplayDocument();
    EXPECT_EQ(m_opened, QStringList{made});
}

TEST_F(WordDocumentTest, ControlCharactersPastedIntoAFieldAreLeftOutSoTheDocumentStaysReadable)
{
    // A form feed and a bell pasted into the description; tab and line break are XML's own.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Description = ? WHERE Number = 'C1'"_s,
                      {Variant(u"Kaya\f Sons\a\tLtd"_s)});
    // Form feed and bell are not allowed in XML 1.0 even when escaped, so they must be dropped.
    // The blank after the form feed and the tab after the bell remain.
    EXPECT_EQ(filledBody({u"CustomerDescription"_s}).toStdString(), "CustomerDescription: [CustomerDescription]Kaya Sons\tLtd\n[Unknown]kept\n");
}

TEST_F(WordDocumentTest, ContractTermsWithAndWithoutADepositAndNoSubhire)
{
    const QStringList names{u"ContractNumber"_s, u"ContractInitialRentalAmount"_s, u"ContractDepositAmount"_s,
                            u"ContractDepositDueDate"_s, u"SubhireNumber"_s, u"SupplierCode"_s};
    // Without a contract the fields fall back to zero values: numbers print 0, amounts 0.00, the
    // supplier code nothing, and the zero date shows as a bare time because it has no day to
    // print.
    EXPECT_EQ(filledBody(names).toStdString(), QString(u"ContractNumber: [ContractNumber]0\n"_s
                                 u"ContractInitialRentalAmount: [ContractInitialRentalAmount]0.00\n"_s
                                 u"ContractDepositAmount: [ContractDepositAmount]0.00\n"_s
                                 u"ContractDepositDueDate: [ContractDepositDueDate]00:00:00\n"_s
                                 u"SubhireNumber: [SubhireNumber]0\n"_s
                                 u"SupplierCode: [SupplierCode]\n"_s
                                 u"[Unknown]kept\n"_s).toStdString());

    // A contract with an item amount but no deposit row: the rental amount becomes 500.00 while
    // both deposit fields keep their zero values.
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd) VALUES "_s
                      u"(9, 'C1', #1 March 2024#, #28 February 2025#)"_s);
    ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode, InitialAmount) VALUES (9, 'TRL1', 500)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 9 WHERE BookingNumber = 41"_s);
    // Only the start is compared, since the subhire lines after it were checked in full above.
    EXPECT_TRUE(filledBody(names).startsWith(u"ContractNumber: [ContractNumber]9\n"_s
                                             u"ContractInitialRentalAmount: [ContractInitialRentalAmount]500.00\n"_s
                                             u"ContractDepositAmount: [ContractDepositAmount]0.00\n"_s
                                             u"ContractDepositDueDate: [ContractDepositDueDate]00:00:00\n"_s));

    ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, DateDue) VALUES (9, 250, #15 March 2024#)"_s);
    const QString withDeposit = filledBody(names);
    EXPECT_TRUE(withDeposit.contains(u"[ContractDepositAmount]250.00\n"_s)) << withDeposit.toStdString();
    // The expected date is made by the same conversion to text, so no date format is fixed here.
    EXPECT_TRUE(withDeposit.contains(u"[ContractDepositDueDate]"_s + Variant(DateTime::fromDate(QDate(2024, 3, 15))).toString()));
}

TEST_F(WordDocumentTest, ATemplateNotFoundOrNotWordprocessingMLIsRecordedAndNothingOpens)
{
    const QString old = QDir(m_folder).filePath(u"Old.doc"_s);
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file exists and is listed, but it is not a zip package, so the failure comes from
        // reading it and not from looking it up.
        f.write("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 an old binary document");
    }
    test::listWordTemplates({{u"Old letter"_s, old}, {u"Gone"_s, QDir(m_folder).filePath(u"Gone.docx"_s)}});
    clsReservation booking;
    booking.LoadFromId(41);

    // Two different causes, a description that is not in the list and a listed file that is not on
    // disk, must give the same error.
    for (const QString& description : {u"Not listed"_s, u"Gone"_s}) {
        clsWordDocument missing;
        missing.setDescription(description);
        missing.setReservation(booking);
        ASSERT_TRUE(missing.ErrorRaised().has_value());
        EXPECT_EQ(missing.ErrorRaised()->Number, 1008);
        EXPECT_EQ(missing.ErrorRaised()->Source, u"Quellbay - Word Automation"_s);
        EXPECT_EQ(missing.ErrorRaised()->Description, u"Microsoft Word document not found"_s);
        EXPECT_TRUE(missing.DocumentPath().isEmpty());
    }

    clsWordDocument binary;
    binary.setDescription(u"Old letter"_s);
    binary.setReservation(booking);
    ASSERT_TRUE(binary.ErrorRaised().has_value());
    EXPECT_EQ(binary.ErrorRaised()->Source, u"Quellbay - Word Automation"_s);
    // Here the message has to name the file, as the template was found and the user needs to know
    // which one could not be read.
    EXPECT_TRUE(binary.ErrorRaised()->Description.contains(old));
    EXPECT_TRUE(binary.DocumentPath().isEmpty());
    // With no document made, displaying raises an error, and the opener must not have been called
    // for any of the three attempts.
    EXPECT_THROW(binary.DisplayDocument(), Error);
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST(WordBookmarkTableTest, HoldsTheVocabularyOnce)
{
    const auto& table = WordBookmarkTable();
    EXPECT_EQ(table.size(), 113u);
    // A repeated name would leave the set smaller than the table, so equal counts of 113 prove
    // that the names are distinct.
    QSet<QString> names;
    for (const auto& row : table)
        names.insert(row.first);
    EXPECT_EQ(names.size(), 113);
    EXPECT_TRUE(names.contains(u"RESERVATIONADDCOSTAMOUNT10"_s));
    EXPECT_TRUE(names.contains(u"ITEMERFNUMBER"_s));
}

} // namespace
} // namespace qb
