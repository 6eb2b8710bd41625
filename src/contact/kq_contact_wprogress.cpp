#include "kq_contact_wprogress.h"

#include "kq_common_functions.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_csvtemplate.h"
#include "kq_platform_chosenfile.h"
#include "xs_contact.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

KQ_Contact_WProgress::KQ_Contact_WProgress(QStringList groups, QString fileName, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_fileName(fileName)
{
    setObjectName(QStringLiteral("KQ_Contact_WProgress"));
    // An opaque panel whose margins are its own white room inside its edge, not a shadow: a
    // translucent one loses them, edge and all, where no compositor runs.
    setAttribute(Qt::WA_TranslucentBackground, false);
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_contact_wprogress.qss")));
    initUi();
    m_closeTimer = new QTimer(this);
    m_closeTimer->setObjectName(QStringLiteral("m_closeTimer"));
    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(1000);
    // Not before the export has ended: closed early, it would be cut short.
    connect(m_closeTimer, &QTimer::timeout, this, [this] {
        if (m_done)
            accept();
    });
    m_sliceTimer = new QTimer(this);
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, &KQ_Contact_WProgress::writeSlice);
    if (!start(groups, fileName)) {
        finish(false);
        return;
    }
    writeSlice();
    if (!m_done)
        m_sliceTimer->start();
}

KQ_Contact_WProgress::~KQ_Contact_WProgress() = default;

bool KQ_Contact_WProgress::isFinished() const
{
    return m_isFinished;
}

void KQ_Contact_WProgress::initUi()
{
    m_label = new QLabel(tr("正在导出联系人……"), this);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setAlignment(Qt::AlignCenter);
    m_slider = new QProgressBar(this);
    m_slider->setObjectName(QStringLiteral("m_slider"));
    m_slider->setValue(0);
    m_slider->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    layout->addSpacing(40);
    layout->addWidget(m_label);
    layout->addSpacing(18);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(20, 0, 20, 0);
    barRow->addWidget(m_slider);
    layout->addLayout(barRow);
    layout->addSpacing(44);
}

bool KQ_Contact_WProgress::start(const QStringList& groups, const QString& path)
{
    static const char* const caller = "KQ_Contact_WProgress::start";
    QFile templateFile(KQ_Contact_CsvTemplate::path());
    if (!templateFile.exists()) {
        qDebug() << caller << "demo csv is not exist";
        return false;
    }
    QByteArray head;
    if (templateFile.open(QIODevice::ReadOnly))
        head = templateFile.readAll();
    // The list goes only where the user chose: another user's link or file at the name is never
    // written through, the user's own file there (the dialog has asked) is replaced whole.
    m_out = std::make_unique<KQ_Platform_ChosenFile>(path);
    if (!templateFile.isOpen() || !m_out->open()) {
        qDebug() << caller << "copy file failed!" << m_out->detail();
        return false;
    }
    if (!head.isEmpty() && !head.endsWith('\n'))
        head += "\r\n";
    if (!m_out->write(head)) {
        qDebug() << caller << "copy file failed!" << m_out->detail();
        return false;
    }
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return false;
    // Nothing is replaced unless every group and contact was written (the new file goes with its
    // writer when it is not committed).
    int total = 0;
    for (const QString& name : groups) {
        const XS_ContactGroupSP group = service->getGroup(name);
        if (!group)
            return false;
        m_pending.append({name, group, group->getMemberIds(), 0});
        total += int(m_pending.last().ids.size());
    }
    m_slider->setRange(0, total);
    return true;
}

void KQ_Contact_WProgress::writeSlice()
{
    static const char* const caller = "KQ_Contact_WProgress::writeSlice";
    if (m_done)
        return;
    QElapsedTimer slice;
    slice.start();
    while (!m_pending.isEmpty()) {
        Pending& group = m_pending.first();
        if (group.next >= group.ids.size()) {
            m_pending.removeFirst();
            continue;
        }
        if (slice.elapsed() >= SliceMs) {
            m_slider->setValue(m_written);
            return;
        }
        const XS_ContactSP contact = group.group->getContact(group.ids.at(group.next++));
        if (!contact) {
            finish(false);
            return;
        }
        ++m_written;
        // A contact without a name (as written) would come back as a row the import refuses.
        const QStringList cells = KQ_Contact_CsvCodec::exportCells(group.name, contact->getData());
        if (cells.at(1).isEmpty())
            continue;
        const QByteArray line = KQ_Contact_CsvCodec::formatRow(cells);
        if (!m_out->write(line)) {
            qDebug() << caller << "insert failed!" << m_out->detail();
            finish(false);
            return;
        }
    }
    m_slider->setValue(m_written);
    if (!m_out->commit()) {
        qDebug() << caller << "insert failed!" << m_out->detail();
        finish(false);
        return;
    }
    finish(true);
}

void KQ_Contact_WProgress::finish(bool written)
{
    m_sliceTimer->stop();
    // A file not committed is discarded with its writer.
    m_out.reset();
    m_pending.clear();
    m_isFinished = written;
    m_done = true;
    m_closeTimer->start();
}
