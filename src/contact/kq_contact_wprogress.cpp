#include "kq_contact_wprogress.h"

#include "kq_common_functions.h"
#include "kq_contact_csvcodec.h"
#include "kq_contact_csvtemplate.h"
#include "xs_contact.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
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
    saveContactDateToCsv(groups, fileName);
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("m_closeTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &QDialog::accept);
    timer->start(1000);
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

void KQ_Contact_WProgress::setProgressRange(const QStringList& groups)
{
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    int total = 0;
    for (const QString& name : groups) {
        const XS_ContactGroupSP group = service->getGroup(name);
        if (!group)
            return;
        total += int(group->getMemberIds().size());
    }
    m_slider->setRange(0, total);
}

void KQ_Contact_WProgress::saveContactDateToCsv(const QStringList& groups, const QString& path)
{
    static const char* const caller = "KQ_Contact_WProgress::saveContactDateToCsv";
    QFile templateFile(KQ_Contact_CsvTemplate::path());
    if (!templateFile.exists()) {
        qDebug() << caller << "demo csv is not exist";
        return;
    }
    QByteArray head;
    if (templateFile.open(QIODevice::ReadOnly))
        head = templateFile.readAll();
    QSaveFile out(path);
    if (!templateFile.isOpen() || !out.open(QIODevice::WriteOnly)) {
        qDebug() << caller << "copy file failed!";
        return;
    }
    if (!head.isEmpty() && !head.endsWith('\n'))
        head += "\r\n";
    if (out.write(head) != head.size()) {
        qDebug() << caller << "copy file failed!";
        return;
    }
    const XS_ContactServiceSP service = XS_ContactFactory::getService();
    if (!service)
        return;
    setProgressRange(groups);
    // Nothing is replaced unless every group and contact was written (QSaveFile discards the
    // new file when it is not committed).
    for (const QString& name : groups) {
        const XS_ContactGroupSP group = service->getGroup(name);
        if (!group)
            return;
        const QList<ZELQ_ULONG> ids = group->getMemberIds();
        for (const ZELQ_ULONG id : ids) {
            const XS_ContactSP contact = group->getContact(id);
            if (!contact)
                return;
            // A contact without a name (as written) would come back as a row the import refuses.
            const QStringList cells = KQ_Contact_CsvCodec::exportCells(name, contact->getData());
            if (cells.at(1).isEmpty())
                continue;
            const QByteArray line = KQ_Contact_CsvCodec::formatRow(cells);
            if (out.write(line) != line.size()) {
                qDebug() << caller << "insert failed!" << out.errorString();
                return;
            }
            m_slider->setValue(m_slider->value() + 1);
        }
    }
    if (!out.commit()) {
        qDebug() << caller << "insert failed!" << out.errorString();
        return;
    }
    m_isFinished = true;
}
