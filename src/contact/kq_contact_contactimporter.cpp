#include "kq_contact_contactimporter.h"

#include "kq_contact_sheetlimits.h"
#include "kq_contact_wcontactdetail_rcs.h"
#include "kq_contact_wcontactview.h"
#include "kq_contact_wcreatenewgroup.h"
#include "kq_contact_wloadindetail.h"
#include "kq_contact_wselectgroup.h"
#include "kq_platform_plaintext.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace {

// How long a slice may keep the event loop waiting, and the bounds of its rows.
constexpr qint64 kSliceMs = 30;
constexpr int kMinSliceRows = 8;
constexpr int kMaxSliceRows = 2000;

} // namespace

const char* const KQ_Contact_ContactImporter::CutNote = "cut";
const char* const KQ_Contact_ContactImporter::NotStoredNote = "notStored";

KQ_Contact_ContactImporter::KQ_Contact_ContactImporter(KQ_Contact_WContactView* tree, const QVector<Datastruct>& rows,
                                                       KQ_Contact_WLoadinDetail* window, const QString& source)
    : QObject(tree)
    , m_tree(tree)
    , m_rows(rows)
    , m_window(window)
{
    // The service counts the rows it is given; a row not read as written is only reported.
    const auto unread = std::count_if(m_rows.cbegin(), m_rows.cend(), &KQ_Contact_ContactImporter::isUnread);
    if (const XS_ContactServiceSP service = XS_ContactFactory::getService())
        m_import = service->createImport(source, int(m_rows.size() - unread));
}

// Dropped before its end (the tree went, the client is ending), the import stays unfinished for
// the service: the next sign-in tells how far it got.
KQ_Contact_ContactImporter::~KQ_Contact_ContactImporter() = default;

void KQ_Contact_ContactImporter::start()
{
    if (m_started)
        return;
    m_started = true;
    // Once the client is ending, no slice more: what the shutdown runs of the event queue stores
    // nothing, and the import stays cut short for the next sign-in.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { m_stopped = true; });
    QTimer::singleShot(0, this, &KQ_Contact_ContactImporter::runSlice);
}

bool KQ_Contact_ContactImporter::fitToForm(Datastruct& row, const QStringList& groups)
{
    bool cut = false;
    const auto fit = [&cut](QString& value, int length) {
        if (value.size() <= length)
            return;
        value.truncate(KQ_Contact_SheetLimits::cutLength(value, length));
        cut = true;
    };
    // A line break is a control character: the group name loses its breaks too.
    row.groupName = KQ_Platform_PlainText::withoutControls(row.groupName);
    if (!groups.contains(row.groupName))
        fit(row.groupName, KQ_Contact_WCreateNewGroup::NameMaxLength);
    XS_ContactData& c = row.contact;
    for (QString* value : {&c.name, &c.mobileNumber, &c.title, &c.department, &c.email, &c.companyNumber, &c.homeNumber,
                           &c.otherNumber, &c.faxNumber}) {
        // A line break or a tab, which a quoted cell keeps and no field of the form holds, parts the
        // words as a space.
        *value = KQ_Platform_PlainText::oneLine(*value);
        fit(*value, KQ_Contact_WContactDetail_RCS::FieldMaxLength);
    }
    return cut;
}

bool KQ_Contact_ContactImporter::isUnread(const Datastruct& row)
{
    return row.unclosedQuote || row.badBytes;
}

QString KQ_Contact_ContactImporter::askGroup(const Datastruct& row) const
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    auto* choice = new KQ_Contact_WSelectgroup(20, service ? service->getGroupNames() : QStringList());
    choice->setContactName(row.contact.name);
    QString group;
    if (choice->exec() == 1)
        group = choice->selectedGroup();
    delete choice;
    return group;
}

void KQ_Contact_ContactImporter::runSlice()
{
    if (m_finished || m_stopped)
        return;
    QElapsedTimer clock;
    clock.start();
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    const QStringList groups = service ? service->getGroupNames() : QStringList();
    QList<XS_ContactImportEntry> entries;
    QList<bool> cut;
    int handled = 0;
    while (m_next < m_rows.size() && handled < m_sliceRows) {
        Datastruct row = m_rows.at(m_next);
        if (isUnread(row)) {
            // Reported in its place among the rows: those before it are stored and reported first.
            if (!entries.isEmpty())
                break;
            // Its line names it as a stored row would be named: a quote that never closes takes
            // the rest of the file into the name, and laying out megabytes of it in the result
            // line would hold the window for a minute and take a gigabyte.
            fitToForm(row, groups);
            if (m_window && row.unclosedQuote)
                m_window->slotUnclosedQuote(row.contact.name, row.line);
            else if (m_window)
                m_window->slotBadBytes(row.contact.name, row.line);
            ++m_next;
            ++handled;
            continue;
        }
        // A group name of controls alone names no group.
        row.groupName = KQ_Platform_PlainText::withoutControls(row.groupName);
        if (row.groupName.isEmpty()) {
            // The rows before it are stored first; the user then chooses its group.
            if (!entries.isEmpty())
                break;
            row.groupName = askGroup(row);
            if (!m_tree)
                return;
        }
        cut.append(fitToForm(row, groups));
        XS_ContactImportEntry entry;
        entry.groupName = row.groupName;
        entry.data = row.contact;
        entries.append(entry);
        ++m_next;
        ++handled;
    }
    QStringList newGroups;
    const bool stored = !entries.isEmpty() && m_import && m_import->addBatch(entries, newGroups);
    if (stored && m_tree)
        m_tree->addImportedContacts(entries);
    // A batch the service could not write (its entries stay Pending), or an import it could not
    // start (on a full disk it cannot write its record): each row says so.
    const bool notStored = !entries.isEmpty() && !stored;
    if (notStored)
        m_notStored += int(entries.size());
    if (m_window) {
        for (int i = 0; i < entries.size(); ++i) {
            const XS_ContactImportEntry& entry = entries.at(i);
            switch (entry.result) {
            case XS_ContactImportEntry::Added:
                m_window->slotUpdateInfo(entry.data.name, true, cut.at(i) ? QLatin1String(CutNote) : QString());
                break;
            case XS_ContactImportEntry::Exists:
                m_window->slotUpdateInfo(entry.data.name, false, QStringLiteral("haveExit"));
                break;
            default:
                m_window->slotUpdateInfo(entry.data.name, false, notStored ? QLatin1String(NotStoredNote) : QString());
                break;
            }
        }
    }
    emit sigProgress(m_next, total());
    if (m_next >= m_rows.size()) {
        finish();
        return;
    }
    // The next slice as long as this one should have been.
    const qint64 spent = qMax<qint64>(1, clock.elapsed());
    if (spent < kSliceMs / 2 || spent > kSliceMs * 3 / 2)
        m_sliceRows = int(qBound(qint64(kMinSliceRows), qint64(handled) * kSliceMs / spent, qint64(kMaxSliceRows)));
    QTimer::singleShot(0, this, &KQ_Contact_ContactImporter::runSlice);
}

void KQ_Contact_ContactImporter::finish()
{
    m_finished = true;
    if (m_import)
        m_import->finish();
    if (m_notStored > 0)
        emit sigRowsNotStored(m_notStored);
    emit sigFinished();
    deleteLater();
}
