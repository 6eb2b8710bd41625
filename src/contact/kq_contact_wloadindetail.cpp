#include "kq_contact_wloadindetail.h"

#include "kq_common_functions.h"
#include "kq_common_scrollbar.h"
#include "kq_common_wtitlebar.h"
#include "kq_model_uisetting.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

KQ_Contact_WLoadinDetail::KQ_Contact_WLoadinDetail(int total, QWidget* parent)
    : KQ_Common_QssDialog(parent)
    , m_total(total)
{
    setObjectName(QStringLiteral("KQ_Contact_WLoadinDetail"));
    applyQssFile(QStringLiteral(":/qss/kq_contact_wloadindetail.qss"), this);
    initUi();
    connect(m_titlebar, &KQ_Common_WTitleBar::sigShowMin, this, &QWidget::showMinimized);
    connect(m_titlebar, &KQ_Common_WTitleBar::sigClose, this, &QWidget::close);
}

KQ_Contact_WLoadinDetail::~KQ_Contact_WLoadinDetail() = default;

void KQ_Contact_WLoadinDetail::initUi()
{
    const auto label = [](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    m_titlebar = new KQ_Common_WTitleBar(this, KQ_Common_WTitleBar::MinButton | KQ_Common_WTitleBar::CloseButton,
                                        KQ_Common_WTitleBar::OnLightSurface);
    m_titlebar->setObjectName(QStringLiteral("m_titlebar"));
    m_topWidget = new QWidget(this);
    m_topWidget->setObjectName(QStringLiteral("m_topWidget"));
    m_textLab = label(m_topWidget, "m_textLab");
    m_progressLab = label(m_topWidget, "m_progressLab");
    m_progressLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_progressLab->setWordWrap(true);
    m_lineLab = label(m_topWidget, "m_lineLab");
    m_progressbar = new QProgressBar(m_topWidget);
    m_progressbar->setObjectName(QStringLiteral("m_progressbar"));
    m_progressbar->setRange(0, m_total);
    m_progressbar->setValue(0);
    m_progressbar->setTextVisible(false);
    m_listview = new QListWidget(this);
    m_listview->setObjectName(QStringLiteral("m_listview"));
    m_listview->setFrameShape(QFrame::NoFrame);
    m_listview->setFocusPolicy(Qt::NoFocus);
    m_listview->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_listview));
    m_result = label(this, "m_result");
    m_result->setAutoFillBackground(true);
    m_result->setWordWrap(true);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progressbar, 1);
    progressRow->addWidget(m_progressLab);
    auto* top = new QVBoxLayout(m_topWidget);
    top->setContentsMargins(20, 0, 20, 0);
    top->addWidget(m_textLab);
    top->addLayout(progressRow);
    top->addWidget(m_lineLab);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addWidget(m_titlebar);
    outer->addWidget(m_topWidget);
    outer->addWidget(m_listview, 1);

    const QString title = tr("导入联系人详情");
    setWindowTitle(title);
    m_textLab->setText(title);
    m_progressLab->setText(QStringLiteral("%1/%2").arg(m_count).arg(m_total));
    m_result->setText(tr("导入结果："));

    // Row 0: the totals; longer translations get two lines.
    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    const bool chinese = setting && setting->getLanguage() == QLatin1String("zh_CN");
    auto* resultItem = new QListWidgetItem(m_listview);
    resultItem->setSizeHint(QSize(0, chinese ? 30 : 60));
    m_result->setProperty("Type", chinese ? 0 : 1);
    m_listview->setItemWidget(resultItem, m_result);
    // Row 1: the separator.
    auto* separator = new QWidget;
    auto* separatorLayout = new QVBoxLayout(separator);
    separatorLayout->setContentsMargins(0, 0, 0, 5);
    auto* line = new QLabel(separator);
    line->setObjectName(QStringLiteral("lineLab"));
    separatorLayout->addWidget(line);
    auto* separatorItem = new QListWidgetItem(m_listview);
    separatorItem->setSizeHint(QSize(0, 6));
    m_listview->setItemWidget(separatorItem, separator);
}

void KQ_Contact_WLoadinDetail::slotUpdateInfo(QString name, bool isSuccess, QString failRes)
{
    ++m_count;
    QString result;
    if (isSuccess) {
        ++m_successCount;
        result = tr("导入成功");
    } else {
        ++m_failCount;
        result = failRes == QLatin1String("haveExit") ? tr("联系人已存在") : tr("导入失败");
    }
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("itemwidget"));
    line->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* nameLab = new QLabel(name, line);
    nameLab->setObjectName(QStringLiteral("nameLab"));
    nameLab->setTextFormat(Qt::PlainText);
    auto* rtnLab = new QLabel(result, line);
    rtnLab->setObjectName(QStringLiteral("rtnLab"));
    layout->addWidget(nameLab);
    layout->addWidget(rtnLab);
    auto* item = new QListWidgetItem;
    item->setSizeHint(QSize(0, 30));
    m_listview->insertItem(qMin(m_count + 1, m_listview->count()), item);
    m_listview->setItemWidget(item, line);
    m_result->setText(tr("导入结果：成功%1条，失败%2条").arg(m_successCount).arg(m_failCount));
    m_progressLab->setText(QStringLiteral("%1/%2").arg(m_count).arg(m_total));
    m_progressbar->setValue(m_count);
}
