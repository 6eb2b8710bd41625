#pragma once

#include "kq_common_qssdialog.h"

#include <QString>

class QLabel;
class QProgressBar;
class QWidget;
class KQ_Common_MVDFactory;
class KQ_Common_WItemListView;
class KQ_Common_WTitleBar;

// The result window of an import: progress "n/total", one line per contact in arrival order
// ("导入成功", "联系人已存在" or "导入失败"; a row whose values were cut to the contact form's
// lengths says so, a row left out for a quote that does not close or for bytes that are no UTF-8
// names its line) and the totals
// line above them. The lines are rows of a list that makes the widgets of the rows in view only,
// so that an import of many thousands of rows stays cheap.
class KQ_Contact_WLoadinDetail : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Contact_WLoadinDetail(int total, QWidget* parent = nullptr);
    ~KQ_Contact_WLoadinDetail() override;

    // The list of the lines, one row per result.
    KQ_Common_WItemListView* listView() const { return m_listview; }

signals:
    void sigClose();

public slots:
    // failRes "haveExit": the contact exists already; with isSuccess, "cut" (the importer's
    // KQ_Contact_ContactImporter::CutNote): imported with values cut to the form's lengths.
    void slotUpdateInfo(QString name, bool isSuccess, QString failRes);
    // A row of the file that was not imported because a quote in it does not close: a failure whose
    // line tells the file's line, for the user to mend it there.
    void slotUnclosedQuote(QString name, int line);
    // A row of a UTF-8 file that was not imported because its values hold bytes that are no UTF-8
    // (the name shows them as U+FFFD): a failure whose line tells the file's line.
    void slotBadBytes(QString name, int line);

private:
    void initUi();
    // The line of a row that was not imported as it was not read as written, counted as a failure.
    void addUnreadLine(const QString& name, const QString& result);
    // The line of a result counted already, and the totals and progress with it.
    void addLine(const QString& name, const QString& result);
    // The widget of a row of the list.
    QWidget* lineWidget(int row);

    int m_count = 0;
    int m_total = 0;
    int m_successCount = 0;
    int m_failCount = 0;
    KQ_Common_WTitleBar* m_titlebar = nullptr;
    QWidget* m_topWidget = nullptr;
    QLabel* m_textLab = nullptr;
    QLabel* m_progressLab = nullptr;
    QLabel* m_lineLab = nullptr;
    QProgressBar* m_progressbar = nullptr;
    KQ_Common_WItemListView* m_listview = nullptr;
    QLabel* m_result = nullptr;
    class Lines;
    Lines* m_lines = nullptr;
    KQ_Common_MVDFactory* m_lineFactory = nullptr;
};
