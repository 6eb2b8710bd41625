/*
 * Shows a paged grid of animated emoticons and tells the listener which one was pressed. Loading
 * reads the list line by line, makes a label and a movie for each picture found and puts the label
 * in the next free cell, opening a page table when the last one is full. Faces sit in m_faces in
 * the same order as in the cells, so a page, row and column convert back to an index by arithmetic
 * alone. The page slots move m_currentPage and the stack's index together, and that arithmetic
 * relies on the two agreeing.
 */
#include "kq_im_wfaceexpress.h"

#include "kq_common_functions.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kFolder = QStringLiteral(":/faceexpress/");

// One column of the page bar: space above, the widget, space below.
QVBoxLayout* barColumn(int above, QWidget* widget, int below)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(above);
    column->addWidget(widget);
    column->addSpacing(below);
    return column;
}

} // namespace

KQ_IM_WFaceExpress::KQ_IM_WFaceExpress(QWidget* parent)
    : KQ_IM_WFaceExpress(kFolder + QStringLiteral("facebox.txt"), parent)
{
}

KQ_IM_WFaceExpress::KQ_IM_WFaceExpress(QString listFile, QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // The widgets must exist before the rest of the constructor: the connections need the buttons,
    // and loading adds tables to the stack and writes the page labels.
    initUi();
    connect(m_prePage, &QPushButton::clicked, this, &KQ_IM_WFaceExpress::prePage);
    connect(m_nextPage, &QPushButton::clicked, this, &KQ_IM_WFaceExpress::nextPage);
    loadFaceList(listFile);
    // The picker filters its own events, which is how eventFilter gets to see its Hide event.
    installEventFilter(this);
    // Its size before the first showing: the chat window places it by its height.
    adjustSize();
}

KQ_IM_WFaceExpress::~KQ_IM_WFaceExpress()
{
    // The labels are children of the page tables by now, but this body runs before the base class
    // deletes the child widgets, and a deleted label leaves its parent, so none is deleted twice.
    // The movies have no parent and QLabel does not own them, so they must be deleted here.
    for (Face* face : m_faces) {
        delete face->label;
        delete face->movie;
        delete face;
    }
}

void KQ_IM_WFaceExpress::initUi()
{
    setObjectName(QStringLiteral("KQ_IM_WFaceExpress"));
    m_faceWidget = new QStackedWidget(this);
    m_faceWidget->setObjectName(QStringLiteral("m_faceWidget"));
    m_faceWidget->setContentsMargins(0, 0, 0, 0);
    m_showCurPage = new QLabel(this);
    m_showCurPage->setObjectName(QStringLiteral("m_showCurPage"));
    m_showCurPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_SeparatorIcon = new QLabel(this);
    m_SeparatorIcon->setObjectName(QStringLiteral("m_SeparatorIcon"));
    m_showTotalPages = new QLabel(this);
    m_showTotalPages->setObjectName(QStringLiteral("m_showTotalPages"));
    m_showTotalPages->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_prePage = new QPushButton(this);
    m_prePage->setObjectName(QStringLiteral("m_prePage"));
    m_prePage->setFlat(true);
    m_nextPage = new QPushButton(this);
    m_nextPage->setObjectName(QStringLiteral("m_nextPage"));
    m_nextPage->setFlat(true);

    m_pageBar = new QHBoxLayout;
    m_pageBar->setContentsMargins(0, 0, 0, 0);
    m_pageBar->setSpacing(0);
    // A page is 360 pixels wide (12 columns of 30), so the gaps of 258 and 10 leave 92 for the
    // five widgets of the bar before it would widen the picker.
    m_pageBar->addSpacing(258);
    m_pageBar->addLayout(barColumn(16, m_prePage, 2));
    m_pageBar->addLayout(barColumn(11, m_showCurPage, 8));
    m_pageBar->addLayout(barColumn(17, m_SeparatorIcon, 3));
    m_pageBar->addLayout(barColumn(25, m_showTotalPages, 3));
    m_pageBar->addLayout(barColumn(16, m_nextPage, 2));
    m_pageBar->addSpacing(10);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(3, 3, 3, 0);
    m_mainLayout->setSpacing(0);
    m_mainLayout->addWidget(m_faceWidget);
    m_mainLayout->addLayout(m_pageBar);
    applyQssFile(QStringLiteral(":/qss/kq_im_wfaceexpress.qss"), this);
}

// A list that cannot be opened leaves the picker without pages and with both page labels blank,
// since the labels are first written after the loop.
void KQ_IM_WFaceExpress::loadFaceList(const QString& listFile)
{
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    while (!file.atEnd()) {
        QString line = QString::fromLocal8Bit(file.readLine());
        // Every line ends with CR LF: the last two characters go unread.
        line.chop(2);
        // The code comes first, then the file name: "/a smile.gif" gives the code "/a" and the
        // picture ":/faceexpress/smile.gif". value() returns an empty string for a part that is
        // not there, so a short line does not read out of range.
        const QStringList parts = line.split(QLatin1Char(' '));
        addFace(kFolder + parts.value(1), parts.value(0));
    }
    file.close();
    updatePageLabels();
}

void KQ_IM_WFaceExpress::addFace(QString path, QString code)
{
    // A missing picture takes no cell; an empty file name names the folder, not a picture.
    if (!QFileInfo(QDir::toNativeSeparators(path)).isFile())
        return;
    // Faces get their index here, after the check, so a skipped picture leaves no gap: the index
    // counts the faces shown, not the lines of the list.
    auto* face = new Face;
    face->path = path;
    face->code = code;
    face->label = new QLabel(nullptr);
    face->label->setAlignment(Qt::AlignCenter);
    face->movie = new QMovie(path);
    face->label->setMovie(face->movie);
    face->movie->start();
    m_faces.append(face);
    placeFace(face);
}

// m_nextRow and m_nextColumn name the next free cell, and (0, 0) means that a new page is due.
// Faces must arrive in the order of m_faces, or selectFace would report the wrong one.
void KQ_IM_WFaceExpress::placeFace(Face* face)
{
    if (m_nextRow == 0 && m_nextColumn == 0) {
        auto* table = new QTableWidget;
        initPageTable(Rows, Columns, table);
        table->setCellWidget(0, 0, face->label);
        m_faceWidget->addWidget(table);
        connect(table, &QTableWidget::cellPressed, this, &KQ_IM_WFaceExpress::selectFace);
        ++m_pageCount;
    } else if (auto* table = qobject_cast<QTableWidget*>(m_faceWidget->widget(m_faceWidget->count() - 1))) {
        table->setCellWidget(m_nextRow, m_nextColumn, face->label);
    }
    // The column runs fastest. The 12th face moves on to row 1, and the 48th wraps both counters
    // back to 0, so the 49th opens the second page.
    if (++m_nextColumn >= Columns) {
        m_nextColumn = 0;
        if (++m_nextRow >= Rows)
            m_nextRow = 0;
    }
}

// Cells are 30 pixels square and the table is fixed to their sum, 360 by 120 for 4 rows of 12.
// Headers, frame and scroll bars are switched off because they would take room from the cells or
// let the page scroll.
void KQ_IM_WFaceExpress::initPageTable(int rows, int columns, QTableWidget* table)
{
    table->setRowCount(rows);
    table->setColumnCount(columns);
    for (int r = 0; r < rows; ++r)
        table->setRowHeight(r, 30);
    for (int c = 0; c < columns; ++c)
        table->setColumnWidth(c, 30);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFrameShape(QFrame::NoFrame);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFixedSize(columns * 30, rows * 30);
}

// Pages count from 0 inside and from 1 on the label; without pages both labels show 0.
void KQ_IM_WFaceExpress::updatePageLabels()
{
    m_showCurPage->setText(QString::number(m_pageCount == 0 ? 0 : m_currentPage + 1));
    m_showTotalPages->setText(QString::number(m_pageCount));
}

void KQ_IM_WFaceExpress::selectFace(int row, int column)
{
    // sender() is null on a direct call, which is let through; a signal from a table other than
    // the visible one is dropped, because the index below is worked out from the current page.
    if (sender() && sender() != m_faceWidget->currentWidget())
        return;
    // Earlier pages count as rows above this one: page 1, row 2, column 5 gives (2 + 4) * 12 + 5 =
    // 77, the 78th face.
    const int index = (row + m_currentPage * Rows) * Columns + column;
    // The free cells of the last page end here: with 50 faces, row 0, column 2 of page 1 gives
    // index 50, one past the last.
    if (index < 0 || index >= m_faces.size())
        return;
    const Face* face = m_faces.at(index);
    // The choice is reported before hiding, so a listener receives it ahead of sigHide.
    emit sigInputExpress(face->code, face->path);
    hide();
}

void KQ_IM_WFaceExpress::prePage()
{
    if (m_currentPage <= 0)
        return;
    m_faceWidget->setCurrentIndex(--m_currentPage);
    updatePageLabels();
}

void KQ_IM_WFaceExpress::nextPage()
{
    // With no pages at all, 0 + 1 >= 0 also holds, so the current page stays 0.
    if (m_currentPage + 1 >= m_pageCount)
        return;
    m_faceWidget->setCurrentIndex(++m_currentPage);
    updatePageLabels();
}

// The event is passed on after the signal, so hiding goes on as usual; sigHide goes out before the
// widget's own hide handling.
bool KQ_IM_WFaceExpress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Hide)
        emit sigHide();
    return KQ_Common_QssWidget::eventFilter(watched, event);
}

QString KQ_IM_WFaceExpress::facePath(int index) const
{
    return index >= 0 && index < m_faces.size() ? m_faces.at(index)->path : QString();
}

QString KQ_IM_WFaceExpress::faceCode(int index) const
{
    return index >= 0 && index < m_faces.size() ? m_faces.at(index)->code : QString();
}

// The movie stays owned by the picker and dies with it; an index out of range gives null.
QMovie* KQ_IM_WFaceExpress::faceMovie(int index) const
{
    return index >= 0 && index < m_faces.size() ? m_faces.at(index)->movie : nullptr;
}

QTableWidget* KQ_IM_WFaceExpress::pageTable(int page) const
{
    return qobject_cast<QTableWidget*>(m_faceWidget->widget(page));
}
