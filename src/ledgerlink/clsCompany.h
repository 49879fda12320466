#pragma once
// The version detector of one Pastel Partner company folder: which marker files the folder holds
// and, for the newest layouts, the Version field of its system parameters; the shared detector
// behind GetCompanyVersion; the public Company and the private dispatcher SystemParameters.

#include "core/AccountingLink.h"
#include "ledgerlink/BackEndChoice.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class clsCompany {
public:
    // Stores the folder and detects its version anew.
    void SetPath(const QString& folder);
    const QString& Path() const { return m_path; }
    // The version as decimal text, "0" before detection.
    QString Version() const { return QString::number(m_version); }
    std::int16_t versionNumber() const { return m_version; }
    bool LinesHasCostSyncDoneField() const { return m_linesHasCostSyncDoneField; }
    bool DeliveryAddressFourFields() const { return m_deliveryAddressFourFields; }
    bool Past1215() const { return m_past1215; }

private:
    void DetectCompanyVersion();
    std::int16_t ReadSystemParametersVersion();
    static bool FileExists(const QString& path);

    QString m_path;
    std::int16_t m_version = 0;
    bool m_linesHasCostSyncDoneField = false;
    bool m_deliveryAddressFourFields = false;
    bool m_past1215 = false;
};

// What a system-parameter class of one layout answers; a member it lacks raises error 438.
class SystemParametersImplementation {
public:
    virtual ~SystemParametersImplementation() = default;
    virtual std::int16_t SetDataPath(const QString&) { MemberNotSupported("SetDataPath"); }
    virtual void Load() { MemberNotSupported("Load"); }
    virtual QString Version() const { MemberNotSupported("Version"); }
};

// The reader of the Version field, chosen by the folder's version: version 6 has a layout of its
// own.
class SystemParameters : public LinkFacade<SystemParametersImplementation> {
public:
    SystemParameters() : LinkFacade(false, false) {}
    std::int16_t SetDataPath(const QString& pstrDataPath);
    void Load() { implementation().Load(); }
    QString Version() const { return implementation().Version(); }
};

// The version of the folder through the one shared detector, which detects again only when
// another folder is asked for.
std::int16_t GetCompanyVersion(const QString& folder);
bool GetLinesHasCostSyncDoneField(const QString& folder);

class Company : public ledgerlink::Company {
public:
    void SetCompanyPath(const QString& pstrPath) override { m_company.SetPath(pstrPath); }
    std::int16_t Version() const override { return m_company.versionNumber(); }
    bool DeliveryAddressFourFields() const override { return m_company.DeliveryAddressFourFields(); }
    bool Past1215() const override { return m_company.Past1215(); }

private:
    clsCompany m_company;
};

} // namespace qb::ledgerlink::lib
