// A list model and view with 5,000 rows, each shown by a row widget from a view factory: the time
// to fill, the time to scroll from top to bottom, and the process's resident memory, for a view
// that makes every row's widget when the row is inserted and for the one that makes it when the
// row comes into view, the latter also with rows of their own heights (as a message list's
// delegate gives them). Prints plain lines.

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cstdio>

#include "kq_benchmemory.h"
#include "kq_common_abstractitemdata.h"
#include "kq_common_abstractitemwidget.h"
#include "kq_common_listmodel.h"
#include "kq_common_mvdfactory.h"
#include "kq_common_witemlistview.h"
#include "kq_testenv.h"

namespace {

const int kRows = 5000;
const int kRowHeight = 48;

class ContactData : public KQ_Common_AbstractItemData
{
public:
    explicit ContactData(int n)
        : name(QStringLiteral("联系人 %1").arg(n))
        , number(QStringLiteral("+37529%1").arg(1000000 + n))
    {
        m_itemType = ITEM_TYPE_CONTACT;
    }
    QString name;
    QString number;
};

class ContactModel : public KQ_Common_ListModel
{
public:
    void fill(int rows)
    {
        beginInsertRows(QModelIndex(), 0, rows - 1);
        for (int i = 0; i < rows; ++i)
            appendItemData(QSharedPointer<KQ_Common_AbstractItemData>(new ContactData(i)));
        endInsertRows();
    }
};

// A contact row of the usual make: avatar, name and number.
class ContactRow : public KQ_Common_AbstractItemWidget
{
public:
    explicit ContactRow(const QModelIndex& index)
        : m_index(index)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(8, 4, 8, 4);
        m_avatar = new QLabel(this);
        m_avatar->setFixedSize(36, 36);
        m_name = new QLabel(this);
        m_number = new QLabel(this);
        layout->addWidget(m_avatar);
        layout->addWidget(m_name, 1);
        layout->addWidget(m_number);
        refreshItem();
    }
    void refreshItem() override
    {
        const auto data = KQ_Common_AbstractItemModel::itemDataOf(m_index).staticCast<ContactData>();
        if (!data)
            return;
        m_name->setText(data->name);
        m_number->setText(data->number);
    }

private:
    QPersistentModelIndex m_index;
    QLabel* m_avatar;
    QLabel* m_name;
    QLabel* m_number;
};

class ContactFactory : public KQ_Common_MVDFactory
{
public:
    QWidget* createItemWidget(const QModelIndex& index) override
    {
        const auto data = KQ_Common_AbstractItemModel::itemDataOf(index);
        if (!data || data->type() != ITEM_TYPE_CONTACT)
            return nullptr;
        return new ContactRow(index);
    }
};

class FixedRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return QSize(1, kRowHeight); }
};

// Heights of 40 to 88 px, asked row by row as a message delegate is.
class OwnHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return QSize(1, 40 + 12 * (index.row() % 5));
    }
};

// The view as the module views do it when they follow the book: a widget for every inserted row.
class EagerListView : public QListView
{
public:
    explicit EagerListView(KQ_Common_MVDFactory* factory)
        : m_factory(factory)
    {
        setItemDelegate(new FixedRowDelegate(this));
        setUniformItemSizes(true);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override
    {
        QListView::rowsInserted(parent, start, end);
        for (int row = start; row <= end; ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            if (QWidget* widget = m_factory->createItemWidget(index))
                setIndexWidget(index, widget);
        }
    }

private:
    KQ_Common_MVDFactory* m_factory;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Scrolls from top to bottom a page at a time, letting the view do its work at every step.
qint64 scrollThrough(QAbstractItemView* view)
{
    QElapsedTimer timer;
    timer.start();
    QScrollBar* bar = view->verticalScrollBar();
    for (int value = 0; value <= bar->maximum(); value += view->viewport()->height()) {
        bar->setValue(value);
        settle();
        view->viewport()->repaint();
    }
    bar->setValue(bar->maximum());
    settle();
    return timer.elapsed();
}

void measure(const char* name, QAbstractItemView* view, ContactModel* model)
{
    const long before = rssKiB();
    view->setModel(model);
    view->resize(320, 600);
    view->show();
    settle();
    QElapsedTimer timer;
    timer.start();
    model->fill(kRows);
    settle();
    view->viewport()->repaint();
    const qint64 fillMs = timer.elapsed();
    const long afterFill = rssKiB();
    const int widgetsAfterFill = view->viewport()->findChildren<ContactRow*>().size();
    const qint64 scrollMs = scrollThrough(view);
    const long afterScroll = rssKiB();
    const int widgetsAfterScroll = view->viewport()->findChildren<ContactRow*>().size();
    std::printf("%s: fill %d rows %lld ms, row widgets %d, RSS +%ld kB\n", name, kRows, static_cast<long long>(fillMs),
                widgetsAfterFill, afterFill - before);
    std::printf("%s: scroll to the bottom %lld ms, row widgets %d, RSS +%ld kB\n", name, static_cast<long long>(scrollMs),
                widgetsAfterScroll, afterScroll - before);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    KqTest::isolateEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString which = app.arguments().value(1);
    if (which.isEmpty()) {
        // Each view in a process of its own, so that the memory of one does not hide the other's.
        std::printf("list view benchmark, %d rows of %d px\n", kRows, kRowHeight);
        std::fflush(stdout);
        for (const char* view : {"lazy", "heights", "eager"}) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(app.applicationFilePath(), {QString::fromLatin1(view)});
            run.waitForFinished(-1);
        }
        return 0;
    }
    KqTest::registerBundles();
    KqTest::pinFont();
    ContactFactory factory;
    ContactModel model;
    if (which == QLatin1String("lazy")) {
        KQ_Common_WItemListView lazy;
        lazy.setFactory(&factory);
        lazy.setRowHeight(kRowHeight);
        measure("rows as they come into view", &lazy, &model);
    } else if (which == QLatin1String("heights")) {
        KQ_Common_WItemListView lazy;
        lazy.setFactory(&factory);
        lazy.setItemDelegate(new OwnHeightDelegate(&lazy));
        measure("rows of their own heights as they come into view", &lazy, &model);
    } else {
        EagerListView eager(&factory);
        measure("every row at insertion", &eager, &model);
    }
    return 0;
}
