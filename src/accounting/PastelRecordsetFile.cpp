// The accounting recordset's members on a Pastel Partner file: the data source over the
// company's data files, opened through the data dictionaries in the program folder.

#include "accounting/PastelDataSource.h"
#include "accounting/PastelRecordset.h"

#include "core/ProgramEnd.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The dictionary folder of the company's version, inside the program folder.
QString dictionaryFolder()
{
    // The company's version number picks the folder, and a number without a case of its own reads
    // Ver6. Versions 11, 14, 17, 18 and 19 share Ver11 and fall back on Ver10 when the program
    // folder has no Ver11. The result is not checked here; fileOpen does that by opening File.DDF.
    const QString root = AppFolder() + u"/DDF/"_s;
    switch (PastelCompanyVersion()) {
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return QDir(root + u"Ver11"_s).exists() ? root + u"Ver11"_s : root + u"Ver10"_s;
    case 10:
        return root + u"Ver10"_s;
    case 9:
        return root + u"Ver9"_s;
    case 8:
        return root + u"Ver8"_s;
    case 7:
        return root + u"Ver7"_s;
    default:
        return root + u"Ver6"_s;
    }
}

const QString kEngineMessage = u"Quellbay cannot communicate with the Pervasive data engine. "_s + u"\r\n"_s +
                               u"\r\n"_s + u"1. Please make use of a workstation with Pervasive installed. "_s +
                               u"\r\n"_s + u"2. Please ensure that Pervasive is installed and the engine is "_s +
                               u"running. "_s + u"\r\n"_s + u"\r\n"_s +
                               u"If the problem persists rebooting your system is "_s + u"recommended. "_s +
                               u"\r\n"_s + u"\r\n"_s + u"Quellbay will now terminate."_s;

// Values as the batches compare them: numbers as numbers, text exactly and with case.
int compareKey(const Variant& have, const QString& sought)
{
    // Numbers must not be compared as text: a stored 10 against a sought "9" gives 1 here, while
    // as text "10" would sort before "9" and give -1. Sought text that is no number falls through
    // to the text comparison.
    if (have.isNumberType()) {
        bool ok = false;
        const double want = sought.toDouble(&ok);
        if (ok) {
            const double v = have.toDouble();
            return v < want ? -1 : v > want ? 1 : 0;
        }
    }
    const int r = have.toString().compare(sought, Qt::CaseSensitive);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

} // namespace

// Opens the table and chooses between two ways of reading, which the other file members tell apart
// by m_batchMode. The key field has to be known before the query's field list and filter are
// parsed, because both parses take it.
void PastelRecordset::fileOpen(const QString& text, std::int32_t lockMode)
{
    PastelDataSource& file = *m_file;
    file.setDdfPath(dictionaryFolder());
    // The file is opened only to prove that it can be read; the temporary QFile closes it again at
    // the end of the condition. Without the dictionaries no table can be opened, so the program
    // ends here.
    if (!QFile(file.DdfPath() + u"/File.DDF"_s).open(QIODevice::ReadOnly)) {
        ui::prompts().msgBox(u"Data dictionary files not found  -  Application will be terminated"_s, ui::vbCritical,
                             u"Application Terminating"_s);
        throw ProgramEnd(0);
    }
    file.setTableName(ParsePastelQuery(text, 2));
    file.setLocation(m_companyFolder + u"/"_s + file.Location());
    // The two numberings run opposite ways: lock mode 1, for update, becomes open mode 0, and any
    // other lock mode becomes open mode 1.
    file.setOpenMode(lockMode == 1 ? 0 : 1);
    file.Open();
    file.setIndexNumber(0);

    // Cleared first, so that a lookup that fails or finds no named segment leaves an empty name
    // and not the one of an earlier opening. The first named segment of the current index is
    // taken, so of a key made of several fields only the leading one is used.
    m_keyField.clear();
    try {
        for (const PastelDataSource::KeySegment& segment : file.KeyTable())
            if (segment.keyNumber == file.IndexNumber() && segment.fieldName != u"Unknown"_s) {
                m_keyField = segment.fieldName;
                break;
            }
    } catch (const Error& e) {
        // The error is not raised again. Except for the case below, it is shown and logged and the
        // opening goes on with an empty key field.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u" - "_s + e.description(), ui::vbOKOnly);
        WriteErrorLog(ErrorLogEntry{70, Variant(u"PastelRecordset"_s), u"GetIndex "_s, u"Not registered"_s,
                                    QString::number(e.number()), e.description()});
        const std::shared_ptr<clsUser>& user = CurrentUser();
        // A type mismatch while reading the keys is taken as the sign that the data engine does
        // not answer. The user is saved as inactive before ShutDown, so that the user record does
        // not stay active after the program has ended.
        if (e.number() == err::TypeMismatch && user && user->UsePastel()) {
            user->setActive(false);
            user->Save();
            ui::prompts().msgBox(kEngineMessage, ui::vbCritical);
            ShutDown(true);
        }
    }

    const QString fields = ParsePastelQuery(text, 1, m_keyField);
    const QString filter = ParsePastelQuery(text, 3, m_keyField);
    // Either a field list or a filter is enough for batch mode. Only a query for all fields
    // without a filter is read record by record.
    if (!fields.isEmpty() || !filter.isEmpty()) {
        m_batchMode = true;
        file.setBatchMode(true);
        file.setMaxBatchRecords(65535);
        file.setFieldList(fields);
        file.setFilter(filter);
        file.GetFirst();
        file.RestartBatches();
        file.ReadBatch();
    } else {
        fileMoveFirst();
    }
}

void PastelRecordset::fileMoveFirst()
{
    if (m_batchMode) {
        m_file->RestartBatches();
        m_file->GetFirst();
        m_file->ReadBatch();
    } else {
        m_file->GetFirst();
    }
}

void PastelRecordset::fileFind(const QString& criterion)
{
    // The criterion is split before the source moves, so a malformed one raises its error with the
    // current record unchanged.
    const PastelCriterion split = SplitPastelCriterion(criterion);
    fileMoveFirst();
    PastelDataSource& file = *m_file;
    if (!m_batchMode) {
        // Only a criterion on the field of key 0 can find a record.
        file.SetFieldValue(split.field, split.value);
        // A return of 4 is handled as no match: going to the last record and one step further puts
        // the source at EOF, which is how callers of Find recognise that nothing was found.
        if (file.GetEqual() == 4) {
            file.GetLast();
            file.GetNext();
        }
        return;
    }

    // Whatever field the criterion names, the batches are searched on the key field, relying on
    // the records arriving in key order.
    std::int16_t keyPosition = 0;
    // Batch positions count from 1, hence i + 1: in the list "Description,Code" with the key field
    // Code, i is 1 and the position 2.
    const QString list = file.FieldList();
    if (!list.isEmpty()) {
        const QStringList names = list.split(u',');
        const std::int16_t count = file.FieldCount();
        for (std::int16_t i = 0; i < count && i < names.size(); ++i)
            if (names.at(i).trimmed().compare(m_keyField, Qt::CaseInsensitive) == 0) {
                keyPosition = static_cast<std::int16_t>(i + 1);
                break;
            }
    } else {
        // FieldPosition takes no name, so the key field is read first to make it the field asked
        // about; the value itself is not used.
        file.FieldValue(m_keyField);
        keyPosition = file.FieldPosition();
    }
    while (!Eof()) {
        const std::int16_t count = file.BatchCount();
        // With ascending keys the last record decides for the whole batch. For batches A to D and
        // E to H and the sought key F, D is smaller, so the next batch is read; H is greater, so
        // that batch is scanned, F matches at i = 2 and one GetNext reaches it.
        const int last = compareKey(file.BatchValue(keyPosition, count), split.value);
        if (last == 0) {
            // The batch's last record is the one found.
            for (std::int16_t i = 1; i < count; ++i)
                file.GetNext();
            return;
        }
        if (last > 0) {
            for (std::int16_t i = 1; i <= count; ++i) {
                if (compareKey(file.BatchValue(keyPosition, i), split.value) == 0) {
                    for (std::int16_t j = 1; j < i; ++j)
                        file.GetNext();
                    return;
                }
            }
            // The key would have been in this batch, so it does not exist. The remaining batches
            // are read only to bring the source to EOF.
            while (!Eof())
                file.ReadBatch();
            return;
        }
        file.ReadBatch();
    }
}

std::int32_t PastelRecordset::fileRecordCount()
{
    if (!m_batchMode)
        return m_file->RecordCount();
    // Counting in batch mode reads the whole selection and so loses the current record. Its key is
    // kept and searched again afterwards; a source that was at EOF is at EOF again after the loop
    // and needs no search.
    Variant current;
    const bool remembered = !Eof();
    if (remembered)
        current = m_file->FieldValue(m_keyField);
    fileMoveFirst();
    std::int32_t total = 0;
    while (!Eof()) {
        total += m_file->BatchCount();
        m_file->ReadBatch();
    }
    if (remembered)
        fileFind(m_keyField + u" = '"_s + current.toString() + u"'"_s);
    return total;
}

void PastelRecordset::fileSetFields(const QString& name, const Variant& value)
{
    PastelDataSource& file = *m_file;
    if (m_batchMode && !m_adding) {
        // The batch holds only the selected fields: the whole record is read again by its key.
        const Variant key = file.FieldValue(m_keyField);
        file.SetFieldValue(m_keyField, key);
        file.GetEqual();
        // Tells fileUpdate to write the record back; without the flag a batch-mode update would
        // insert a record instead.
        m_changedInBatch = true;
    }
    file.SetFieldValue(name, value);
}

void PastelRecordset::fileUpdate()
{
    PastelDataSource& file = *m_file;
    // Outside batch mode m_adding decides between insert and update; in batch mode
    // m_changedInBatch does, which fileSetFields sets only for an existing record.
    if (!m_batchMode) {
        if (m_adding) {
            file.Insert();
            m_adding = false;
        } else {
            file.Update();
        }
        return;
    }
    if (m_changedInBatch) {
        file.Update();
        m_changedInBatch = false;
    } else {
        file.Insert();
        m_adding = false;
    }
    // The key is read with batch mode off, so that it comes from the record just written and not
    // from the batch. The search then starts again at the first batch, which also replaces the old
    // batch contents; if the filter now leaves the record out, the search does not meet it.
    file.setBatchMode(false);
    const Variant key = file.FieldValue(m_keyField);
    file.setBatchMode(true);
    fileFind(m_keyField + u" = '"_s + key.toString() + u"'"_s);
}

} // namespace qb
