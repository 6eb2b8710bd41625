/*
 * Shows the progress and outcome of a contact import while its results arrive. A result enters
 * through one of three slots, which raise the counters, choose a text and end in addLine. From
 * there the name and text go into the Lines model, and the totals, counter and bar are refreshed.
 * The model itself hands no text to the view: the list asks LineFactory for a row's widget, and
 * the factory calls back into lineWidget, which reads both texts from the model. The counters must
 * be raised before addLine, since it only displays them.
 */
#include "kq_contact_wloadindetail.h"

#include "kq_common_elidedlabel.h"
#include "kq_common_functions.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_scrollbar.h"
#include "kq_common_witemlistview.h"
#include "kq_common_wtitlebar.h"
#include "kq_contact_contactimporter.h"
#include "kq_model_uisetting.h"

#include <QAbstractListModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace {

constexpr int kLineHeight = 30;

// The list of the lines. Lines come one at a time, thousands in a row: the list view would lay
// out every row again for each to place its row widgets, so they are placed once the event loop
// turns, with the other rows that came meanwhile.
class LineList : public KQ_Common_WItemListView
{
public:
    using KQ_Common_WItemListView::KQ_Common_WItemListView;

protected:
    // The flag is up only while the base class handles the insertion, so that
    // updateEditorGeometries can tell a call caused by new rows from one with another cause, such
    // as a resize.
    void rowsInserted(const QModelIndex& parent, int start, int end) override
    {
        m_inserting = true;
        KQ_Common_WItemListView::rowsInserted(parent, start, end);
        m_inserting = false;
    }
    void updateEditorGeometries() override
    {
        // Qt merges repeated requests for a delayed layout: 500 rows appended before the event
        // loop turns lead to one pass, not 500. Outside an insertion the row widgets are placed at
        // once.
        if (m_inserting)
            scheduleDelayedItemsLayout();
        else
            KQ_Common_WItemListView::updateEditorGeometries();
    }

private:
    bool m_inserting = false;
};

// Makes the widget of a row when the list shows it.
class LineFactory : public KQ_Common_MVDFactory
{
public:
    // Takes the maker as a function, so the factory needs to know neither the window nor its
    // model.
    LineFactory(std::function<QWidget*(int)> make, QObject* parent)
        : KQ_Common_MVDFactory(parent)
        , m_make(std::move(make))
    {
    }
    QWidget* createItemWidget(const QModelIndex& index) override { return m_make(index.row()); }

private:
    std::function<QWidget*(int)> m_make;
};

} // namespace

// The results so far: a name and a result text per line.
class KQ_Contact_WLoadinDetail::Lines : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The list is flat: a valid parent is one of its rows, and rows have no children.
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    // Empty for every role, because the texts are shown by the row widgets, which get them through
    // name() and result().
    QVariant data(const QModelIndex&, int) const override { return QVariant(); }

    void append(const QString& name, const QString& result)
    {
        // The new row's index equals the old count: with three lines stored, first and last
        // inserted row are both 3. The vector may change only between the begin and end calls, or
        // the view's idea of the rows goes wrong.
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        m_lines.push_back({name, result});
        endInsertRows();
    }
    // The row must exist, as at() throws otherwise. The reference is good only until the next
    // append, which may move the vector's contents.
    const QString& name(int row) const { return m_lines.at(size_t(row)).first; }
    const QString& result(int row) const { return m_lines.at(size_t(row)).second; }

private:
    std::vector<std::pair<QString, QString>> m_lines;
};

// total is the number of results expected. It is stored before initUi runs, which needs it for the
// bar's range and the width of the counter.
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

KQ_Contact_WLoadinDetail::~KQ_Contact_WLoadinDetail()
{
    // The list's widgets go before the model they show.
    delete m_listview;
}

void KQ_Contact_WLoadinDetail::initUi()
{
    const auto label = [](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        // Plain text keeps Qt from reading anything in a label as markup.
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
    // A total of 0 gives the range 0 to 0, which QProgressBar shows as a busy indicator.
    m_progressbar->setRange(0, m_total);
    m_progressbar->setValue(0);
    m_progressbar->setTextVisible(false);

    const QSharedPointer<KQ_Model_UISetting> setting = KQ_Model_UISetting::getInstance();
    // Without settings the language counts as not Chinese, which gives the totals line the taller
    // layout.
    const bool chinese = setting && setting->getLanguage() == QLatin1String("zh_CN");
    m_lines = new Lines(this);
    // The lambda holds this window's pointer; the factory is the window's child and so does not
    // outlive it as a QObject.
    m_lineFactory = new LineFactory([this](int row) { return lineWidget(row); }, this);
    m_listview = new LineList(this);
    m_listview->setObjectName(QStringLiteral("m_listview"));
    m_listview->setFrameShape(QFrame::NoFrame);
    m_listview->setFocusPolicy(Qt::NoFocus);
    m_listview->setSelectionMode(QAbstractItemView::NoSelection);
    m_listview->setVerticalScrollBar(new KQ_Common_ScrollBar(0, Qt::Vertical, m_listview));
    m_listview->setRowHeight(kLineHeight);
    m_listview->setModel(m_lines);
    m_listview->setFactory(m_lineFactory);
    // The totals stand above the lines, however far they are scrolled; longer translations get
    // two lines.
    m_result = label(this, "m_result");
    m_result->setAutoFillBackground(true);
    m_result->setWordWrap(true);
    // A dynamic property can be matched by a style sheet selector, so the sheet can tell the
    // one-line form (0) from the two-line form (1).
    m_result->setProperty("Type", chinese ? 0 : 1);
    m_result->setFixedHeight(chinese ? 30 : 60);
    auto* separator = new QWidget(this);
    auto* separatorLayout = new QVBoxLayout(separator);
    separatorLayout->setContentsMargins(0, 0, 0, 5);
    separatorLayout->addWidget(label(separator, "lineLab"));
    separator->setFixedHeight(6);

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
    outer->addWidget(m_result);
    outer->addWidget(separator);
    outer->addWidget(m_listview, 1);

    const QString title = tr("导入联系人详情");
    setWindowTitle(title);
    m_textLab->setText(title);
    m_progressLab->setText(QStringLiteral("%1/%2").arg(m_count).arg(m_total));
    // Room for the progress at its widest, the total twice.
    m_progressLab->ensurePolished();
    // One arg() call replaces both %1 markers, so a total of 1200 is measured as "1200/1200". The
    // label was polished first so that the style sheet's font is the one measured, and qMax keeps
    // a minimum width that is already larger.
    m_progressLab->setMinimumWidth(
        qMax(m_progressLab->minimumWidth(), m_progressLab->fontMetrics().horizontalAdvance(QStringLiteral("%1/%1").arg(m_total)) + 4));
    m_result->setText(tr("导入结果："));
}

// Runs when the list asks for a row, which may be long after the result arrived, so it takes the
// texts from the model by row number. The row must be in the model already.
QWidget* KQ_Contact_WLoadinDetail::lineWidget(int row)
{
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("itemwidget"));
    line->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A name longer than its half of the line ends in "…"; the result is always whole.
    auto* nameLab = new KQ_Common_ElidedLabel(line);
    nameLab->setObjectName(QStringLiteral("nameLab"));
    nameLab->setTextFormat(Qt::PlainText);
    nameLab->setFullText(m_lines->name(row));
    auto* rtnLab = new QLabel(m_lines->result(row), line);
    rtnLab->setObjectName(QStringLiteral("rtnLab"));
    // Its style (font, padding) comes with the window's sheet once the line is in the list.
    rtnLab->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // Equal stretch aims at two halves. The Minimum policy keeps the result from going below its
    // size hint, so when space is short it is the name that gives way.
    layout->addWidget(nameLab, 1);
    layout->addWidget(rtnLab, 1);
    return line;
}

// The meaning of failRes depends on isSuccess: the cut note counts only with a success, the other
// two codes only with a failure. An unknown code falls back to the plain success or failure text.
void KQ_Contact_WLoadinDetail::slotUpdateInfo(QString name, bool isSuccess, QString failRes)
{
    ++m_count;
    QString result;
    if (isSuccess) {
        ++m_successCount;
        result = failRes == QLatin1String(KQ_Contact_ContactImporter::CutNote) ? tr("导入成功，过长内容已截短") : tr("导入成功");
    } else {
        ++m_failCount;
        if (failRes == QLatin1String("haveExit"))
            result = tr("联系人已存在");
        else if (failRes == QLatin1String(KQ_Contact_ContactImporter::NotStoredNote))
            result = tr("未能保存，磁盘空间可能不足");
        else
            result = tr("导入失败");
    }
    addLine(name, result);
}

void KQ_Contact_WLoadinDetail::slotUnclosedQuote(QString name, int line)
{
    addUnreadLine(name, tr("第%1行引号未闭合").arg(line));
}

void KQ_Contact_WLoadinDetail::slotBadBytes(QString name, int line)
{
    addUnreadLine(name, tr("第%1行含无法识别的字符").arg(line));
}

// Raises the overall and the failure count together, so that m_count stays the sum of successes
// and failures, as slotUpdateInfo keeps it too.
void KQ_Contact_WLoadinDetail::addUnreadLine(const QString& name, const QString& result)
{
    ++m_count;
    ++m_failCount;
    addLine(name, result);
}

// Expects counters that already include this result. With a total of 10, two successes and then
// one failure show 2 and 1 in the totals, "3/10" beside the bar and the bar at 3.
void KQ_Contact_WLoadinDetail::addLine(const QString& name, const QString& result)
{
    m_lines->append(name, result);
    m_result->setText(tr("导入结果：成功%1条，失败%2条").arg(m_successCount).arg(m_failCount));
    m_progressLab->setText(QStringLiteral("%1/%2").arg(m_count).arg(m_total));
    m_progressbar->setValue(m_count);
}
